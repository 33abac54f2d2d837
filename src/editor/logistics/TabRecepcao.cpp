#include "editor/logistics/TabRecepcao.h"

namespace editor {

TabRecepcao::TabRecepcao(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheet15"), QString::fromUtf8("Recepção de Produtos"), host, parent) {}

}  // namespace editor
