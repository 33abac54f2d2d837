#pragma once
// The editor's "Expedição" tab. Its columns are generated from the catalogue until the
// tab's own screen comes; it checks the label layouts before a save and before closing,
// and reads whether this workstation's scale may address a cold room.

#include "editor/shell/EditorTab.h"

namespace platform::data {
class Query;
}

namespace editor {

class TabExpedicao : public EditorTab {
    Q_OBJECT

public:
    explicit TabExpedicao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;
    // Refused while the customer label is printed without a layout.
    bool canClose();

    platform::data::Query* Q_PermiteCamara = nullptr;
    QString nomeTerminal;
    int permite_enderecar_camara = 0;

private:
    bool labelLayoutMissing();
};

}  // namespace editor
