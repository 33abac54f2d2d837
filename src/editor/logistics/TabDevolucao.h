#pragma once
// The editor's "Devolução Nota de Saída" tab. Its columns are generated from the catalogue until the tab's own screen comes.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabDevolucao : public EditorTab {
    Q_OBJECT

public:
    explicit TabDevolucao(TabHost& host, QWidget* parent = nullptr);
};

}  // namespace editor
