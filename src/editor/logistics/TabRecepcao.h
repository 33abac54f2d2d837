#pragma once
// The editor's "Recepção de Produtos" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabRecepcao : public EditorTab {
    Q_OBJECT

public:
    explicit TabRecepcao(QWidget* parent = nullptr);

    // Reopens Q_PermissoesControleVida for the row's company.
    void ReabrePermissoesControleVida();
    // Applies the automatic palletising, default receiving warehouse and pallet-return rules.
    void AplicaRegrasRecepcao();
    // Applies the returns-block rule.
    void AplicaBloqueioDevolucao();
};

}  // namespace editor
