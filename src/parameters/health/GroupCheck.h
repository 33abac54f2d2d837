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

namespace platform::data {
class Connection;
}

namespace parameters {
struct SaveChange;
}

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

// Texts shown to the user.
QString kindCaption(FindingKind kind);
QString familyCaption(JobFamily family);
// What the changes of a write pass would do, in the user's words, one line each. A job
// dropped and created again at its number is one line; a change that would change
// nothing is left out (customers leaving an integration none of them takes part in, a
// job created again exactly as the queue holds it).
QStringList describeChanges(platform::data::Connection& c, const QVector<SaveChange>& changes);

}  // namespace parameters::health
