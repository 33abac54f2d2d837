#pragma once
// The editor's "Pedido" tab. Its columns are generated from the catalogue until the
// tab's own screen comes; a new row starts with the price tables filtered by company.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabPedido : public EditorTab {
    Q_OBJECT

public:
    explicit TabPedido(TabHost& host, QWidget* parent = nullptr);
    void showStep(int step) override;
};

}  // namespace editor
