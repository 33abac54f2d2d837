#pragma once
// The scheduled jobs against the rows that name them: for every job family and
// company, the job number and hour of the row against the job queue. A finding is
// repaired by the job maintenance of a save of the row (the same two passes, its
// questions asked, the row's job columns written, in one transaction).

#include "parameters/ParametrosVendaJobs.h"
#include "parameters/RuleContext.h"

#include <QString>
#include <QVector>

#include <functional>

namespace platform::data {
class Connection;
}

namespace parameters::health {

enum class JobIssue {
    Missing,         // the routine is on and the row names no job of its family in the queue
    Orphan,          // a job of a family that no row names
    HourDiffers,     // the job runs at another hour than the row's
    IntervalDiffers, // the job's interval is not a daily run at an hour
    SharedDisagree,  // companies sharing the family's job name another job or hour
};

struct JobFinding {
    JobFamily family = JobFamily::DueTitleReminder;
    JobIssue issue = JobIssue::Missing;
    qint64 company = 0;  // 0 for a job no row names
    QString companyName;
    qint64 job = 0;
    QString text;
};

// Rows of the companies the user may see; the job queue as a whole (a job is named when
// any row the user can read names it).
QVector<JobFinding> checkJobs(platform::data::Connection& c);

QString issueCaption(JobIssue issue);

// The company whose save repairs the finding: its own; for a job no row names, the first
// company the user may see (any save removes the jobs no row names).
qint64 repairCompany(platform::data::Connection& c, const JobFinding& finding);

// The job maintenance of a save of the company's row. The job hour each family's job
// runs at in the queue counts as the hour the row had when the edit began, so that a
// job running at another hour than the row's is created again at the row's. False when a
// check refused (onMessage has shown why) or a question was answered No. The connection
// must not be in a transaction; a database error rolls everything back and propagates.
struct RepairInteraction {
    std::function<void(MessageType, const QString& text)> onMessage;
    std::function<bool(const QString& text)> onQuestion;
};
bool repairJobs(platform::data::Connection& c, qint64 company, const RepairInteraction& interaction);

}  // namespace parameters::health
