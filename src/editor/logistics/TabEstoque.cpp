#include "editor/logistics/TabEstoque.h"

namespace editor {

TabEstoque::TabEstoque(QWidget* parent) : EditorTab(QStringLiteral("TabSheetEstoque"), QStringLiteral("Estoque"), parent) {}

void TabEstoque::HabilitaEstoqueNegativo()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabEstoque::AbreCategoriasHabilitadas()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
