#include "editor/commercial/TabPedido.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"

namespace editor {

TabPedido::TabPedido(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetPedido"), QStringLiteral("Pedido"), host, parent) {}

void TabPedido::showStep(int step)
{
    // "Filtrar Tabelas de Preço por Empresa" starts checked on a new row.
    if (step == 8 && host_.isInsert()) host_.row().fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).setValue(1);
}

}  // namespace editor
