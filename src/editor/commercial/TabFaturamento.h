#pragma once
// The editor's "Faturamento" tab. Its columns are generated from the catalogue until the
// tab's own screen comes; it holds the DANFE additional-data memo the save reads, checks
// the Fundeinfra payable account before a save and gives a new row its Fundeinfra
// defaults.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabFaturamento : public EditorTab {
    Q_OBJECT

public:
    explicit TabFaturamento(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;

    // The whole text of the DANFE additional-data memo mmDados (the row's value while the
    // page is not built: the memo shows nothing else).
    QString danfeText();
};

}  // namespace editor
