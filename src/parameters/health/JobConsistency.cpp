/*
 * Compares every parameter row's routine settings with the job queue, and lists what disagrees for
 * each job family. checkJobs reads the rows (readRows) and the queue once, then checks each family
 * in three passes. The first pass looks at each permitted row with the routine on, against the job
 * it names. The second checks whether the rows agree on a shared job and hour. The last finds
 * queued jobs of these families that no row names. repairCompany picks the company a finding is
 * repaired through. repairJobs aligns that company's hours with its running jobs, then runs the
 * save's job rules for the row, first as checks and then as writes, committed in one transaction.
 */
#include "parameters/health/JobConsistency.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/Record.h"
#include "parameters/SaveRules.h"
#include "parameters/health/GroupCheck.h"
#include "parameters/health/JobQueue.h"
#include "parameters/health/StoredRowContext.h"
#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

#include <array>

namespace parameters::health {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Query;
using platform::data::u;

namespace {

// The order here fixes both the order of families in RowJobs::families and the column order
// readRows builds, so the two must match.
constexpr std::array<JobFamily, 7> kFamilies = {JobFamily::DueTitleReminder, JobFamily::OrderCancellation, JobFamily::Punctuality,
                                                JobFamily::Inactivity,       JobFamily::Delinquency,       JobFamily::BiggestAccumulation,
                                                JobFamily::BiggestExposure};

// One job per company: the job's text sets the company.
bool perCompany(JobFamily f)
{
    // The other five families share one job among the companies. Only these two have a job per
    // company, whose owner is checked against the row.
    return f == JobFamily::Delinquency || f == JobFamily::BiggestExposure;
}

// One routine of one row: flag, hour and job number as read. The flag counts as on only when it is
// exactly 1.
struct FamilyOfRow {
    bool on = false;
    double hour = 0;
    qint64 job = 0;  // 0 when the row names none
};

struct RowJobs {
    qint64 company = 0;
    QString name;
    bool permitted = false;
    std::array<FamilyOfRow, kFamilies.size()> families;
};

// Each family adds three columns after the first three, so family index i starts at 3 + 3·i. For
// example, Punctuality at index 2 reads columns 9, 10 and 11. A family with no job-number column
// selects NULL there, which reads as job 0.
QVector<RowJobs> readRows(Connection& c)
{
    QStringList select{QStringLiteral("P.CODIGO_EMPRESA"), QStringLiteral("E.NOME"),
                       QStringLiteral("CASE WHEN P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X) "
                                      "THEN 1 ELSE 0 END")};
    for (JobFamily f : kFamilies) {
        const JobColumns cols = jobColumns(f);
        select << QStringLiteral("P.") + cols.flag << QStringLiteral("P.") + cols.hour
               << (cols.jobNumber.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("P.") + cols.jobNumber);
    }
    QSqlQuery q = c.exec(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral("\n  FROM ") + tableName()
                         + QStringLiteral(" P\n  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n ORDER BY P.CODIGO_EMPRESA"));
    QVector<RowJobs> rows;
    while (q.next()) {
        RowJobs r;
        r.company = q.value(0).toLongLong();
        r.name = q.value(1).toString();
        r.permitted = q.value(2).toInt() == 1;
        for (size_t i = 0; i < kFamilies.size(); ++i) {
            const int at = 3 + int(i) * 3;
            r.families[i] = {q.value(at).toInt() == 1, q.value(at + 1).toDouble(), q.value(at + 2).toLongLong()};
        }
        rows.append(r);
    }
    return rows;
}

QString hourText(double hour)
{
    return hourToText(hour);
}

}  // namespace

// The queue is keyed by job number for lookups. ours keeps only the queued jobs that carry one of
// these families, for the orphan pass.
QVector<JobFinding> checkJobs(Connection& c)
{
    const QVector<RowJobs> rows = readRows(c);
    QHash<qint64, QueuedJob> queue;
    QVector<QueuedJob> ours;
    for (const QueuedJob& j : readJobQueue(c)) {
        queue.insert(j.job, j);
        if (j.family) ours.append(j);
    }

    QVector<JobFinding> findings;
    const auto add = [&findings](JobFamily family, JobIssue issue, const RowJobs* row, qint64 job, const QString& text) {
        findings.append({family, issue, row ? row->company : 0, row ? row->name : QString(), job, text});
    };

    for (size_t i = 0; i < kFamilies.size(); ++i) {
        const JobFamily family = kFamilies[i];
        const QString name = familyCaption(family);

        // Each company that has the routine on, against the job it names.
        for (const RowJobs& r : rows) {
            const FamilyOfRow& f = r.families[i];
            if (!r.permitted || !f.on) continue;
            // The reminder always uses the fixed kReminderJobNumber, whatever its job column
            // holds. A job number of zero or less means the row names none.
            const qint64 job = family == JobFamily::DueTitleReminder ? kReminderJobNumber : f.job;
            // The checks run in order and stop at the first failure, so a row gives at most one
            // finding per family here. For example, a job that exists but belongs to another
            // family is reported for its family and never reaches the hour comparison.
            if (job <= 0) {
                add(family, JobIssue::Missing, &r, 0, u("A rotina está ligada, mas a empresa não indica o número do job."));
                continue;
            }
            const auto it = queue.constFind(job);
            if (it == queue.constEnd()) {
                add(family, JobIssue::Missing, &r, job, u("O job %1 não existe na fila de jobs.").arg(job));
                continue;
            }
            if (it->family != family) {
                add(family, JobIssue::Missing, &r, job, u("O job %1 da fila não é de %2.").arg(job).arg(name));
                continue;
            }
            if (perCompany(family) && it->company != r.company) {
                add(family, JobIssue::Missing, &r, job, u("O job %1 roda para a empresa %2, não para esta.").arg(job).arg(it->company));
                continue;
            }
            // An interval that does not read as a daily hour is reported as IntervalDiffers. Only
            // a readable hour is compared, after rounding.
            const std::optional<double> at = intervalHour(it->interval);
            if (!at)
                add(family, JobIssue::IntervalDiffers, &r, job,
                    u("O job %1 tem o intervalo \"%2\", que não é o de uma execução diária no horário da empresa (%3).")
                        .arg(job)
                        .arg(it->interval, hourText(f.hour)));
            else if (hoursDifferAfterRounding(*at, f.hour))
                add(family, JobIssue::HourDiffers, &r, job,
                    u("O job %1 roda às %2; a empresa indica %3.").arg(job).arg(hourText(*at), hourText(f.hour)));
        }

        // A job shared by the companies: they all name the same job at the same hour (the
        // reminder's number is fixed: its hour only).
        if (!perCompany(family)) {
            QMap<QPair<qint64, qint64>, int> votes;
            // The hour is keyed at four decimal places: 8.5 becomes 85000. The reminder keys on
            // its hour alone, with job 0.
            const auto keyOf = [family](const FamilyOfRow& f) {
                return qMakePair(family == JobFamily::DueTitleReminder ? 0 : f.job, qint64(std::llround(f.hour * 10000)));
            };
            for (const RowJobs& r : rows)
                if (r.families[i].on) ++votes[keyOf(r.families[i])];
            // With a single key every row agrees and nothing is reported. With several, the winner
            // is the first key in map order with the highest count, so a tie goes to the lower job
            // and then the lower hour. For example, votes {(5,80000):2, (7,80000):2} pick job 5.
            if (votes.size() > 1) {
                auto best = votes.constBegin();
                for (auto v = votes.constBegin(); v != votes.constEnd(); ++v)
                    if (v.value() > best.value()) best = v;
                const double bestHour = best.key().second / 10000.0;
                for (const RowJobs& r : rows) {
                    const FamilyOfRow& f = r.families[i];
                    if (!r.permitted || !f.on || keyOf(f) == best.key()) continue;
                    const QString text = family == JobFamily::DueTitleReminder
                        ? u("A empresa indica o horário %1; %2 empresa(s) indicam %3.").arg(hourText(f.hour)).arg(best.value()).arg(hourText(bestHour))
                        : u("A empresa indica o job %1 às %2; %3 empresa(s) indicam o job %4 às %5.")
                              .arg(f.job)
                              .arg(hourText(f.hour))
                              .arg(best.value())
                              .arg(best.key().first)
                              .arg(hourText(bestHour));
                    add(family, JobIssue::SharedDisagree, &r, f.job, text);
                }
            }
        }
    }

    // Jobs of the families that no row names, as a save sees them when it removes them.
    QSet<qint64> named;
    bool reminderWanted = false;
    for (const RowJobs& r : rows)
        for (size_t i = 0; i < kFamilies.size(); ++i) {
            // The reminder is wanted as soon as any row has it on. For the other families, every
            // job number above zero a row names counts as named, whether or not its flag is on.
            if (kFamilies[i] == JobFamily::DueTitleReminder) reminderWanted = reminderWanted || r.families[i].on;
            else if (r.families[i].job > 0) named << r.families[i].job;
        }
    for (const QueuedJob& j : ours) {
        // A reminder job is an orphan only when it is the fixed number and no row wants the
        // reminder. Any other family's job is an orphan when no row names its number and it is not
        // the reminder number.
        const bool orphan = *j.family == JobFamily::DueTitleReminder ? j.job == kReminderJobNumber && !reminderWanted
                                                                     : !named.contains(j.job) && j.job != kReminderJobNumber;
        if (orphan)
            add(*j.family, JobIssue::Orphan, nullptr, j.job,
                u("O job %1 (%2) não é indicado por nenhuma empresa.").arg(j.job).arg(familyCaption(*j.family)));
    }
    return findings;
}

QString issueCaption(JobIssue issue)
{
    switch (issue) {
    case JobIssue::Missing: return u("Job ausente");
    case JobIssue::Orphan: return u("Job sem empresa");
    case JobIssue::HourDiffers: return u("Horário diferente");
    case JobIssue::IntervalDiffers: return u("Intervalo diferente");
    case JobIssue::SharedDisagree: return u("Job compartilhado divergente");
    }
    return {};
}

qint64 repairCompany(Connection& c, const JobFinding& finding)
{
    // A finding with no company, an orphan job for example, is repaired through the permitted
    // company with the lowest code.
    if (finding.company != 0) return finding.company;
    return c.scalar(QStringLiteral("SELECT MIN(P.CODIGO_EMPRESA) FROM ") + tableName()
                    + QStringLiteral(" P WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)"))
        .toLongLong();
}

bool repairJobs(Connection& c, qint64 company, const RepairInteraction& interaction)
{
    // The repair opens its own transaction and commits or rolls it back.
    if (c.inTransaction())
        throw DatabaseError(u("Há uma transação em andamento nesta conexão; o reparo não pode começar."));
    Query row(&c);
    setUpMainTable(row, QStringLiteral("P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    row.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(company));
    row.open();
    // The row is read through the record query filtered to the company, so a company whose row the
    // user may not see gets an error.
    if (row.isEmpty()) throw DatabaseError(rowNotVisibleText(company));

    // The hour a job runs at is the hour the row had for it, as far as the save can tell:
    // the save then moves the job to the row's hour.
    QHash<qint64, QueuedJob> queue;
    for (const QueuedJob& j : readJobQueue(c)) queue.insert(j.job, j);
    row.edit();
    bool runningElsewhere = false;
    for (JobFamily family : kFamilies) {
        const JobColumns cols = jobColumns(family);
        if (row.fieldByName(cols.flag).asInt() != 1) continue;
        const qint64 job = cols.jobNumber.isEmpty() ? kReminderJobNumber : row.fieldByName(cols.jobNumber).asLargeInt();
        const auto it = queue.constFind(job);
        // Only a job that exists, belongs to the family and, for per-company families, runs for
        // this company has its hour taken. For each such job, a readable hour that differs after
        // rounding replaces the row's hour.
        if (it == queue.constEnd() || it->family != family || (perCompany(family) && it->company != company)) continue;
        const std::optional<double> at = intervalHour(it->interval);
        platform::data::Field& hour = row.fieldByName(cols.hour);
        if (at && hoursDifferAfterRounding(*at, hour.asFloat())) {
            hour.setValue(*at);
            runningElsewhere = true;
        }
    }
    // Changed hours are posted and their cached updates committed in the query before editing
    // resumes, so the values the save starts from already include them.
    if (runningElsewhere) {
        row.post();
        row.commitUpdates();
        row.edit();
    }

    StoredRowContext ctx(c, row);
    ctx.onMessage = [&interaction](MessageType type, const QString& text, const QString&) {
        if (interaction.onMessage) interaction.onMessage(type, text);
    };
    ctx.onQuestion = [&interaction](const QString& text) { return interaction.onQuestion ? interaction.onQuestion(text) : false; };
    ctx.saveRun = {};
    // Check pass with no transaction open: a refusal or a No cancels the row's edit and returns
    // false without writing anything.
    if (!runDueTitleAndCancellationJobs(ctx) || !runCreditJobs(ctx)) {
        row.cancel();
        return false;
    }
    c.startTransaction();
    try {
        // Write pass: the same rules run again inside the transaction, after serializeJobChanges.
        // A refusal here throws, so the transaction is rolled back.
        ctx.saveRun.pass = SavePass::Write;
        serializeJobChanges(c);
        if (!runDueTitleAndCancellationJobs(ctx) || !runCreditJobs(ctx))
            throw DatabaseError(u("O reparo foi recusado depois das verificações; nada foi gravado."));
        row.post();
        applyMainTable(row);
        c.commit();
    } catch (...) {
        // Any exception, including the refusal above, rolls back the open transaction and is
        // passed on to the caller.
        if (c.inTransaction()) c.rollback();
        throw;
    }
    // Cached updates are committed only after the database commit has succeeded.
    row.commitUpdates();
    return true;
}

}  // namespace parameters::health
