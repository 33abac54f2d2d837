#pragma once
// The editor's "Devolução Nota de Saída" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabDevolucao : public EditorTab {
    Q_OBJECT

public:
    explicit TabDevolucao(QWidget* parent = nullptr);

    // Runs the click rule of "Utiliza Abatimento de Título" and the abatement-cancellation
    // fields rule.
    void AplicaAbatimento();
};

}  // namespace editor
