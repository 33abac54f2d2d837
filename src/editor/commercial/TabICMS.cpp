#include "editor/commercial/TabICMS.h"

namespace editor {

TabICMS::TabICMS(QWidget* parent) : EditorTab(QStringLiteral("TabSheetICMS"), QStringLiteral("ICMS"), parent) {}

void TabICMS::VerificaContasContabeis()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabICMS::RotulosEmpenho(bool)
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabICMS::GrupoIcmsStAntecipado(bool)
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabICMS::HabilitaObjetoCusto(bool)
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabICMS::AplicaRegrasIcmsSt()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
