/*
 * Constructs the sanitary inspection certificate tab with only its object name and caption.
 */
#include "editor/logistics/TabCertificadoInspecao.h"

namespace editor {

TabCertificadoInspecao::TabCertificadoInspecao(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetCertificado"), QString::fromUtf8("Certificado Inspeção Sanitária"), host, parent) {}

}  // namespace editor
