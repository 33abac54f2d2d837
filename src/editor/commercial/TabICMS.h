#pragma once
// The editor's "ICMS" tab. Its columns are generated from the catalogue until the tab's
// own screen comes; it owns the ledger-account queries that the ICMS commitment and the
// ICMS-ST advance account are checked with (the save reads them too).

#include "editor/shell/EditorTab.h"
#include "parameters/SaveRules.h"

#include <optional>

namespace platform::data {
class Query;
}

namespace editor {

class TabICMS : public EditorTab {
    Q_OBJECT

public:
    explicit TabICMS(TabHost& host, QWidget* parent = nullptr);

    platform::data::Query* Q_ContaContabil = nullptr;
    platform::data::Query* Q_ContaContabilAnt = nullptr;

    // Q_ContaContabilAnt as it was left; nothing while it is closed.
    std::optional<parameters::LedgerAccount> advanceAccount() const;
    // Reopens Q_ContaContabil for the commitment, enables the ICMS cost-object controls when
    // its account has a cost centre, and answers what it found.
    parameters::LedgerAccount checkCommitmentAccount(const QVariant& commitment);

private:
    static parameters::LedgerAccount ledgerAccountOf(const platform::data::Query& q);
};

}  // namespace editor
