#pragma once
// Every change that the write pass of a save makes to the database besides the row
// itself goes through one SaveWrites: the jobs it creates and drops, the hour and job
// number it copies into other companies' rows, the customers that leave an
// integration. A save runs them. A dry run (checking a stored row against the rules
// without saving it) hands the context a recorder instead: the write pass then runs
// exactly as in a save, reading what it reads, and only what it would change is kept.

#include "parameters/ParametrosVendaJobs.h"
#include "platform/data/Dialect.h"

#include <QString>
#include <QVector>

#include <optional>

namespace platform::data {
class Connection;
}

namespace parameters {

enum class SaveChangeKind {
    CreateJob,             // a job of the family at job, hour, running what
    DropJob,               // the job numbered job
    CopyToOtherCompanies,  // the family's hour (and job, except for the reminder) into the other companies that have it on
    LeaveIntegration,      // the customers leave the Safe Trace integration
};

struct SaveChange {
    SaveChangeKind kind = SaveChangeKind::CreateJob;
    std::optional<JobFamily> family;
    qint64 job = 0;
    double hour = 0;
    QString what;
    // The statement that makes the change.
    platform::data::Statement statement;
    // A statement answering a row when the change would touch one, where it may well touch
    // none (the customers leaving an integration that none of them takes part in).
    std::optional<platform::data::Statement> reach;
};

class SaveWrites {
public:
    virtual ~SaveWrites() = default;
    // Makes the change (runs its statement on the connection, inside the save's transaction).
    virtual void write(platform::data::Connection& c, const SaveChange& change);
    // The number a job created now would get: the greatest job number in the queue plus 1.
    virtual qint64 freeJobNumber(platform::data::Connection& c);
};

// Keeps the changes instead of making them. The numbers of the jobs it would create
// follow one another as the queue would give them.
class RecordedSaveWrites : public SaveWrites {
public:
    void write(platform::data::Connection& c, const SaveChange& change) override;
    qint64 freeJobNumber(platform::data::Connection& c) override;

    QVector<SaveChange> changes;

private:
    qint64 lastCreated_ = 0;
};

// Whether a change would touch a row: its reach answers one (a change without a reach
// always would). Asked as an existence, so that no engine sends the rows themselves.
bool reachesAny(platform::data::Connection& c, const SaveChange& change);

// The context's writes (RuleContext::saveWrites), or those of a save.
SaveWrites& saveWritesOf(RuleContext& ctx);

}  // namespace parameters
