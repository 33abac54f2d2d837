/*
 * Reads every job of the queue through the dialect's job view, ordered by job number, and tags
 * each with the family its text belongs to and the company its Set_Empresa call names.
 * intervalHour and jobTextCompany parse that text, the first reading back the hour a save writes
 * into an interval.
 */
#include "parameters/health/JobQueue.h"

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace parameters::health {

QVector<QueuedJob> readJobQueue(platform::data::Connection& c)
{
    QVector<QueuedJob> jobs;
    QSqlQuery q = c.exec(QStringLiteral("SELECT JOB, WHAT, INTERVAL, NEXT_DATE FROM ") + c.dialect().jobView() + QStringLiteral(" ORDER BY JOB"));
    while (q.next()) {
        QueuedJob j;
        j.job = q.value(0).toLongLong();
        j.what = q.value(1).toString();
        j.interval = q.value(2).toString();
        j.nextDate = q.value(3).toDateTime();
        j.family = familyOfJobText(j.what);
        j.company = jobTextCompany(j.what);
        jobs.append(j);
    }
    return jobs;
}

std::optional<double> intervalHour(const QString& interval)
{
    static const QRegularExpression written(QStringLiteral("^\\s*trunc\\s*\\(\\s*SYSDATE\\s*\\)\\s*\\+\\s*1\\s*\\+\\s*([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = written.match(interval);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const double hour = m.captured(1).toDouble(&ok);
    // The hour is a fraction of a day, so only values from 0 up to but not including 1 count:
    // "trunc(SYSDATE) + 1 + 0.25" gives 0.25, while "+ 1 + 1.5" matches the pattern but gives
    // none.
    if (!ok || hour < 0 || hour >= 1) return std::nullopt;
    return hour;
}

qint64 jobTextCompany(const QString& what)
{
    static const QRegularExpression sets(QStringLiteral("Set_Empresa\\(\\s*([0-9]+)\\s*\\)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = sets.match(what);
    // Only the first Set_Empresa call in the text is read.
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

}  // namespace parameters::health
