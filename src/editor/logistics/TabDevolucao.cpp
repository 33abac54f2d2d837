/*
 * Constructs the outbound-invoice return tab with only its object name and caption.
 */
#include "editor/logistics/TabDevolucao.h"

namespace editor {

TabDevolucao::TabDevolucao(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetDevolucao"), QString::fromUtf8("Devolução Nota de Saída"), host, parent) {}

}  // namespace editor
