#pragma once
// Checking every company's parameter row against the save rules without saving it:
// for each row the user may see, the whole save sequence runs as a save of the
// unchanged row would run it (the check pass, then the write pass inside a
// transaction that is always rolled back), with the write pass's changes recorded
// instead of made (SaveWrites). Nothing is written: not the row, not a job, not
// another company's row, not the change log. No question is asked: each is reported
// and answered Yes, so that the job changes listed are those of a save that goes on.

#include "parameters/ParametrosVendaJobs.h"
#include "parameters/RuleContext.h"
#include "parameters/health/StoredRowContext.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace platform::data {
class Connection;
class Query;
}  // namespace platform::data

namespace parameters {
struct SaveChange;
class SaveWrites;
}  // namespace parameters

namespace parameters::health {

enum class FindingKind {
    Refusal,    // the save would be refused: its message and where the editor would focus
    Notice,     // a message the save would show without refusing
    Question,   // a question the save would ask
    JobChange,  // a change the save would make to the jobs or to other companies' rows
    Failure,    // the check itself failed on this row (a database error)
};

struct Finding {
    qint64 company = 0;
    QString companyName;
    FindingKind kind = FindingKind::Refusal;
    MessageType type = MessageType::Error;
    QString text;
    FocusRequest focus;  // Refusal: where the editor would send the user (target empty when nowhere)
};

struct CheckReport {
    int companies = 0;         // rows checked
    int refusedCompanies = 0;  // rows the save would refuse
    bool cancelled = false;
    QVector<Finding> findings;
};

// done rows of total; answer false to stop after the row being checked.
using CheckProgress = std::function<bool(int done, int total)>;

// Every row of the companies the user may see (the list window's query), in its order.
// The connection must not be in a transaction. Database errors of one row are reported
// as its finding and the check goes on.
CheckReport checkAllRows(platform::data::Connection& c, const CheckProgress& progress = {});

// ---- saving a stored row ----
//
// The one path by which a row with no editor goes through the save, as the editor's save
// runs it: every refusing rule and question first, with no transaction open; then, in one
// transaction, the write pass through the given writes, the DANFE text as the row holds it
// and the row itself, committed once. A save whose checks another session overtook runs
// again from its checks, as the editor's does.
//
// The check of the group runs it as a dry run: the write pass with a recorder, then the
// transaction rolled back before the row would be sent, so that not one write reaches the
// database. A copy between companies runs it with the writes of a save, to the commit.

enum class SaveEnd { DryRun, Commit };

struct StoredRowSave {
    struct Message {
        MessageType type = MessageType::Error;
        QString text;
    };
    bool checked = false;    // the check pass let the save go on
    bool committed = false;  // everything was written and committed
    bool declined = false;   // a question was answered No
    std::optional<QString> failure;  // the database error that undid the save
    QVector<Message> messages;       // in order; when refused, the refusal is the last
    QStringList questions;           // every question asked
    std::optional<FocusRequest> focus;  // where the refusing rule would send the user

    bool refused() const { return !checked && !failure; }
};

// row: the record query positioned on the row, in edit state, holding the values to save.
// answer: the answer to each of the save's questions. The session's own message boxes
// are taken as messages of the save. Afterwards the row is in browse state: holding what
// was written when committed, as stored otherwise. The connection must not be in a
// transaction.
StoredRowSave saveStoredRow(platform::data::Connection& c, platform::data::Query& row, StoredRowContext& ctx,
                            SaveWrites& writes, SaveEnd end, const std::function<bool(const QString& question)>& answer);

// Texts shown to the user.
QString kindCaption(FindingKind kind);
QString familyCaption(JobFamily family);
// What the changes of a write pass would do, in the user's words, one line each. A job
// dropped and created again at its number is one line; a change that would change
// nothing is left out (customers leaving an integration none of them takes part in, a
// job created again exactly as the queue holds it).
QStringList describeChanges(platform::data::Connection& c, const QVector<SaveChange>& changes);

}  // namespace parameters::health
