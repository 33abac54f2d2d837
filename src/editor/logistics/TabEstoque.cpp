/*
 * Constructs the stock tab with only its object name and caption.
 */
#include "editor/logistics/TabEstoque.h"

namespace editor {

TabEstoque::TabEstoque(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetEstoque"), QString::fromUtf8("Estoque"), host, parent) {}

}  // namespace editor
