#include "editor/logistics/TabFrete.h"

namespace editor {

TabFrete::TabFrete(QWidget* parent) : EditorTab(QStringLiteral("TabSheet6"), QStringLiteral("Frete"), parent) {}

void TabFrete::HabilitaCTe()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFrete::SelecionaEntradasCTRC()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFrete::AplicaRegrasFrete()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
