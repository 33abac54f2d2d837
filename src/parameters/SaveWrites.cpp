/*
 * Makes a save's side changes either for real or as a record. SaveWrites runs each change's
 * statement and takes job numbers from the queue. RecordedSaveWrites only keeps the changes and
 * numbers its jobs past those it has recorded, so a dry run numbers them in sequence as a save
 * would.
 */
#include "parameters/SaveWrites.h"

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"

#include <algorithm>

namespace parameters {

void SaveWrites::write(platform::data::Connection& c, const SaveChange& change)
{
    c.exec(change.statement.sql, change.statement.params);
}

qint64 SaveWrites::freeJobNumber(platform::data::Connection& c)
{
    return nextFreeJobNumber(c);
}

void RecordedSaveWrites::write(platform::data::Connection&, const SaveChange& change)
{
    // The reminder's number is fixed; the queue gives the others the greatest number plus 1.
    if (change.kind == SaveChangeKind::CreateJob && change.job != kReminderJobNumber) lastCreated_ = std::max(lastCreated_, change.job);
    changes.append(change);
}

// The queue stays unchanged during a dry run. If 7 is the greatest queued number and job 8 has
// been recorded, the next answer is max(8, 9) = 9.
qint64 RecordedSaveWrites::freeJobNumber(platform::data::Connection& c)
{
    return std::max(nextFreeJobNumber(c), lastCreated_ + 1);
}

bool reachesAny(platform::data::Connection& c, const SaveChange& change)
{
    if (!change.reach) return true;
    return c.firstRow(c.dialect().selectWithoutTable(QStringLiteral("1 AS ALCANCE")) + QStringLiteral(" WHERE EXISTS (") + change.reach->sql
                          + QLatin1Char(')'),
                      change.reach->params)
        .has_value();
}

SaveWrites& saveWritesOf(RuleContext& ctx)
{
    static SaveWrites run;
    return ctx.saveWrites ? *ctx.saveWrites : run;
}

}  // namespace parameters
