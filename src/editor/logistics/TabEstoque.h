#pragma once
// The editor's "Estoque" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabEstoque : public EditorTab {
    Q_OBJECT

public:
    explicit TabEstoque(QWidget* parent = nullptr);

    // Enables "Não permitir incluir itens de pedido com saldo de estoque negativo" only while
    // "Utiliza Estoque Reservado" is checked.
    void HabilitaEstoqueNegativo();
    // Opens the enabled-categories list QryCategoriasHabilitadas.
    void AbreCategoriasHabilitadas();
};

}  // namespace editor
