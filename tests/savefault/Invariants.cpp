/*
 * Reads every company's flag, hour and job number for each family from the parameters table in one
 * query, and every job with its text from the dialect's job view, then checks each side against
 * the other. Besides the rules stated in the header, it flags an exposure job named by two
 * companies, and a shared family whose rows that are on name more than one job. It keeps no state
 * beyond the connection and reports each breach as one sentence.
 */
#include "Invariants.h"

#include "parameters/ParametrosVendaJobs.h"
#include "platform/data/Dialect.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <cmath>

namespace savefault {

using parameters::JobFamily;

namespace {

// Order matters: the SELECT gets three columns per family in this order, and the reading loop
// walks the same order in steps of three.
const JobFamily kFamilies[] = {JobFamily::DueTitleReminder, JobFamily::OrderCancellation, JobFamily::Punctuality, JobFamily::Inactivity,
                               JobFamily::Delinquency,      JobFamily::BiggestAccumulation, JobFamily::BiggestExposure};

// The families whose one job every company with the routine on shares.
bool shared(JobFamily f) { return f != JobFamily::Delinquency && f != JobFamily::BiggestExposure; }

struct Setting {
    bool on = false;
    QVariant hour;
    qint64 job = 0;
};

// A null matches only a null. Other hours count as equal when they agree after scaling by 10000
// and rounding, so 0.5 and 0.50000001 both give 5000.
bool sameHour(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return std::llround(a.toDouble() * 10000) == std::llround(b.toDouble() * 10000);
}

}  // namespace

QStringList jobViolations(platform::data::Connection& c)
{
    QStringList columns{QStringLiteral("CODIGO_EMPRESA")};
    for (JobFamily f : kFamilies) {
        const parameters::JobColumns k = parameters::jobColumns(f);
        // A family with no job-number column selects a literal NULL, so every family still takes
        // three columns and the offsets below stay aligned.
        columns << k.flag << k.hour << (k.jobNumber.isEmpty() ? QStringLiteral("NULL") : k.jobNumber);
    }
    // family -> company -> its setting
    QHash<int, QHash<qint64, Setting>> settings;
    for (QSqlQuery q = c.exec(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM KORVA_VEN.PARAMETROS"));
         q.next();) {
        const qint64 company = q.value(0).toLongLong();
        // Column 0 is the company, so family k starts at 1 + 3k: the third family's flag, hour and
        // job are columns 7, 8 and 9.
        int i = 1;
        for (JobFamily f : kFamilies) {
            Setting s;
            // The routine counts as on only when the flag is exactly 1.
            s.on = q.value(i).toInt() == 1;
            s.hour = q.value(i + 1);
            // The reminder's job is always the fixed kReminderJobNumber, whatever its third column
            // holds.
            s.job = f == JobFamily::DueTitleReminder ? parameters::kReminderJobNumber : q.value(i + 2).toLongLong();
            settings[int(f)].insert(company, s);
            i += 3;
        }
    }
    QHash<qint64, QString> jobs;
    for (QSqlQuery q = c.exec(QStringLiteral("SELECT JOB, WHAT FROM ") + c.dialect().jobView()); q.next();)
        jobs.insert(q.value(0).toLongLong(), q.value(1).toString());

    QStringList violations;
    // Every job of a family is named by a row (the reminder: wanted by a row).
    for (auto it = jobs.cbegin(); it != jobs.cend(); ++it) {
        // A job whose text maps to no family is left out of every check.
        const std::optional<JobFamily> family = parameters::familyOfJobText(it.value());
        if (!family) continue;
        bool named = false;
        // Every row carries the same reminder number, so for the reminder only a row with the
        // routine on counts as naming it.
        for (const Setting& s : settings[int(*family)]) named = named || (s.job == it.key() && (s.on || *family != JobFamily::DueTitleReminder));
        if (!named) violations << QStringLiteral("job %1 (família %2) sem linha que o nomeie").arg(it.key()).arg(int(*family));
    }
    for (JobFamily f : kFamilies) {
        const QHash<qint64, Setting>& rows = settings[int(f)];
        // Holds the first hour seen for each job; each later company that names the same job is
        // compared against it.
        QHash<qint64, QVariant> hourOfJob;
        QSet<qint64> jobsOfFamily;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const Setting& s = it.value();
            if (!s.on) continue;
            // A routine that is on names a job of its family that exists.
            if (!jobs.contains(s.job) || parameters::familyOfJobText(jobs.value(s.job)) != f)
                violations << QStringLiteral("empresa %1 nomeia o job %2 (família %3), que não existe").arg(it.key()).arg(s.job).arg(int(f));
            // Companies that name the same job give it the same hour.
            if (hourOfJob.contains(s.job) && !sameHour(hourOfJob.value(s.job), s.hour))
                violations << QStringLiteral("empresa %1: horário do job %2 difere das outras empresas").arg(it.key()).arg(s.job);
            // An exposure job belongs to one company.
            if (f == JobFamily::BiggestExposure && hourOfJob.contains(s.job))
                violations << QStringLiteral("empresa %1 nomeia o job de exposição %2 de outra empresa").arg(it.key()).arg(s.job);
            hourOfJob.insert(s.job, s.hour);
            jobsOfFamily.insert(s.job);
        }
        // Only the shared families are limited to one job among the rows that are on.
        if (shared(f) && jobsOfFamily.size() > 1)
            violations << QStringLiteral("família %1 compartilhada com %2 jobs").arg(int(f)).arg(jobsOfFamily.size());
    }
    return violations;
}

}  // namespace savefault
