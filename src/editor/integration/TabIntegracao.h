#pragma once
// The editor's "Integração" tab. Its columns are generated from the catalogue until the
// tab's own screen comes; it keeps the Safe Trace customers the save looks at, the
// registration type the save reads as typed, and checks the Multi CTe settings before a
// save.

#include "editor/shell/EditorTab.h"

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace editor {

class TabIntegracao : public EditorTab {
    Q_OBJECT

public:
    explicit TabIntegracao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;

    platform::data::Query* Q_ClientesSafeTrace = nullptr;
    platform::data::DataSource* DS_ClientesSafeTrace = nullptr;

    bool safeTraceHasCustomers() const;
    // The text of the registration-type edit DBEdittipocadastro (the row's code while the
    // page is not built).
    QString registrationTypeText();
};

}  // namespace editor
