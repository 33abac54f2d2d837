/*
 * Constructs the "Frete" tab with its fixed name and caption only.
 */
#include "editor/logistics/TabFrete.h"

namespace editor {

TabFrete::TabFrete(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheet6"), QString::fromUtf8("Frete"), host, parent) {}

}  // namespace editor
