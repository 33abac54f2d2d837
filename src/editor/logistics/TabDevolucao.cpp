#include "editor/logistics/TabDevolucao.h"

namespace editor {

TabDevolucao::TabDevolucao(QWidget* parent) : EditorTab(QStringLiteral("TabSheetDevolucao"), QStringLiteral("Devolução Nota de Saída"), parent) {}

void TabDevolucao::AplicaAbatimento()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
