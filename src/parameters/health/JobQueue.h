#pragma once
// The job queue as the health checks read it: the jobs of this program's families
// (recognised by their text), their hour and the company a per-company job runs in.

#include "parameters/ParametrosVendaJobs.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace platform::data {
class Connection;
}

namespace parameters::health {

struct QueuedJob {
    qint64 job = 0;
    QString what;
    QString interval;
    QDateTime nextDate;
    std::optional<JobFamily> family;  // none: a job of another program
    qint64 company = 0;               // the company the job's text sets; 0 when it sets none
};

// Every job of the queue, by number.
QVector<QueuedJob> readJobQueue(platform::data::Connection& c);

// The hour of an interval written as a save writes it ("trunc(SYSDATE) + 1 +  0.25");
// none for any other interval.
std::optional<double> intervalHour(const QString& interval);

// The company a job's text sets (Set_Empresa(N )); 0 when it sets none.
qint64 jobTextCompany(const QString& what);

}  // namespace parameters::health
