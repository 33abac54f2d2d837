#pragma once
// The editor's "Pedido" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabPedido : public EditorTab {
    Q_OBJECT

public:
    explicit TabPedido(QWidget* parent = nullptr);

    // Reopens Q_ExcecaoPorAgenteVendas for the row's company.
    void ReabreExcecaoPorAgenteVendas();
    // Runs the order-cancellation click rule, the delivery-date validation rule, selects "Pedido
    // WEB", applies the order-entry hours and price-release notification rules and reopens the
    // user exception lists.
    void AplicaRegrasPedido();
    // Posts Q_ExcecaoPorAgenteVendas when it is being edited, and applies it.
    void PostaExcecoesPendentes();
};

}  // namespace editor
