#pragma once
// The editor's "Frete" tab. Its columns are generated from the catalogue until the tab's own screen comes.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabFrete : public EditorTab {
    Q_OBJECT

public:
    explicit TabFrete(TabHost& host, QWidget* parent = nullptr);
};

}  // namespace editor
