#include "editor/commercial/TabGeral.h"

namespace editor {

TabGeral::TabGeral(QWidget* parent) : EditorTab(QStringLiteral("TabSheetGeral"), QStringLiteral("Parâmetros Gerais"), parent) {}

void TabGeral::ReabreListasRomaneio()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabGeral::AjustaGruposPermissao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
