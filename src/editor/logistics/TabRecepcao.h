#pragma once
// The editor's "Recepção de Produtos" tab. Its columns are generated from the catalogue
// until the tab's own screen comes; it also shows the observation of the automatic block
// of labels received as returns, which the list window keeps per company.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabRecepcao : public EditorTab {
    Q_OBJECT

public:
    explicit TabRecepcao(TabHost& host, QWidget* parent = nullptr);

protected:
    void buildPage(PageBuilder& builder) override;
};

}  // namespace editor
