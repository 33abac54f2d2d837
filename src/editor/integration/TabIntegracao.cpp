#include "editor/integration/TabIntegracao.h"

namespace editor {

TabIntegracao::TabIntegracao(QWidget* parent) : EditorTab(QStringLiteral("tabRoteirizacao"), QStringLiteral("Integração"), parent) {}

void TabIntegracao::ReabrePermissaoUsuario()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabIntegracao::DefineLayoutRoteirizacao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabIntegracao::AbreListasIntegracao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabIntegracao::AplicaRegrasIntegracao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabIntegracao::AplicaMultiCTe()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
