#include "editor/commercial/TabPedido.h"

namespace editor {

TabPedido::TabPedido(QWidget* parent) : EditorTab(QStringLiteral("TabSheetPedido"), QStringLiteral("Pedido"), parent) {}

void TabPedido::ReabreExcecaoPorAgenteVendas()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabPedido::AplicaRegrasPedido()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabPedido::PostaExcecoesPendentes()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
