#pragma once
// The editor's "Recepção de Produtos" tab. Its columns are generated from the catalogue until the tab's own screen comes.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabRecepcao : public EditorTab {
    Q_OBJECT

public:
    explicit TabRecepcao(TabHost& host, QWidget* parent = nullptr);
};

}  // namespace editor
