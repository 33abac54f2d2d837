#include "editor/logistics/TabRecepcao.h"

namespace editor {

TabRecepcao::TabRecepcao(QWidget* parent) : EditorTab(QStringLiteral("TabSheet15"), QStringLiteral("Recepção de Produtos"), parent) {}

void TabRecepcao::ReabrePermissoesControleVida()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabRecepcao::AplicaRegrasRecepcao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabRecepcao::AplicaBloqueioDevolucao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
