#pragma once
// The editor's "Estoque" tab. Its columns are generated from the catalogue until the tab's own screen comes.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabEstoque : public EditorTab {
    Q_OBJECT

public:
    explicit TabEstoque(TabHost& host, QWidget* parent = nullptr);
};

}  // namespace editor
