#pragma once
// The save rules' context for a row as it is stored, with no editor open: what the
// rules read of the editor is read from the row and the database as the editor reads
// it when it opens on that row (its company, the agent permissions, the ledger
// accounts, the DANFE text as stored, the Safe Trace customers, the registration
// type, the returns-block observation). No control has the focus. Messages, questions
// and focus requests go to the handlers the caller sets: a dry run records them, a
// window shows them.

#include "parameters/SaveRules.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::data {
class Connection;
class Query;
}  // namespace platform::data

namespace parameters::health {

// Where a rule sends the user: the column (or the control, where the value is not a
// column of the row) and the tab and page that show it.
struct FocusRequest {
    QString target;
    QString tab;      // object name of the tab, when the rule names one
    QString subPage;  // object name of the page inside the tab, when the rule names one
};

class StoredRowContext : public SaveContext {
public:
    // row: the record query (mainTableSql), positioned on the row, in edit state while the rules run.
    StoredRowContext(platform::data::Connection& c, platform::data::Query& row);
    ~StoredRowContext() override;

    std::function<void(MessageType, const QString& text, const QString& caption)> onMessage;
    // The answer to a question; without a handler every question is answered Yes.
    std::function<bool(const QString& text)> onQuestion;
    std::function<void(const FocusRequest&)> onFocus;

    platform::data::Connection& connection() override { return c_; }
    platform::data::Query& row() override { return row_; }
    void showMessage(MessageType type, const QString& text, const QString& caption = {}) override;
    bool askYesNo(const QString& text, const QString& caption = {}) override;
    void focusControl(const QString& tab, const QString& subPage, const QString& control) override;
    void focusGridRow(const QString& tab, const QString& grid, const QString& rowField) override;
    QDateTime serverNow() override;

    QString companyName() override;
    bool reopenAgentPermissions(double company) override;
    int unifiedChartOfAccounts() override;
    std::optional<LedgerAccount> advanceAccount() override;
    LedgerAccount checkCommitmentAccount(const QVariant& commitment) override;
    QString danfeText() override;
    bool safeTraceHasCustomers() override;
    QString registrationTypeText() override;
    QString returnsBlockObservation() override;
    bool hasFocus(const QString& control) override;
    QString controlText(const QString& control) override;
    bool invoicingMethodM() override;

private:
    double company() const;

    platform::data::Connection& c_;
    platform::data::Query& row_;
    std::unique_ptr<platform::data::Query> observation_;
    // Read once per context: the suite's configuration does not change while rows are checked.
    std::optional<int> unifiedChart_;
    std::optional<bool> methodM_;
    std::optional<QDateTime> serverNow_;
};

// The caption of an editor tab named by its object name or by a column of the row;
// empty when there is none.
QString tabCaptionOf(const FocusRequest& focus);
// What the user reads for the target: the column's caption (or its name when it has
// none), or the control's description.
QString targetCaption(const QString& target);

}  // namespace parameters::health
