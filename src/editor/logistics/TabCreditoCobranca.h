#pragma once
// The editor's "Crédito e Cobrança" tab. Its columns are generated from the catalogue
// until the tab's own screen comes; a save needs the hour of the biggest-accumulation job.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabCreditoCobranca : public EditorTab {
    Q_OBJECT

public:
    explicit TabCreditoCobranca(TabHost& host, QWidget* parent = nullptr);
    bool saveStep(int step) override;
};

}  // namespace editor
