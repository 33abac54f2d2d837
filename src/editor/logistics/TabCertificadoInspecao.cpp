#include "editor/logistics/TabCertificadoInspecao.h"

namespace editor {

TabCertificadoInspecao::TabCertificadoInspecao(QWidget* parent) : EditorTab(QStringLiteral("TabSheetCertificado"), QStringLiteral("Certificado Inspeção Sanitária"), parent) {}

void TabCertificadoInspecao::ReabreCertificados()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
