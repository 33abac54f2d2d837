/*
 * Text helpers for a query's lines, and a cursor guard that shows the wait cursor for its
 * lifetime.
 */
#include "framework/SqlText.h"

#include <QApplication>
#include <QCursor>

namespace framework {

int lastLineContaining(const QStringList& lines, const QString& text)
{
    // Scans from the end, so the last matching line wins.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].contains(text)) return int(i);
    return -1;
}

QString quotedIdentifier(const QString& name)
{
    QString inner = name;
    // Doubling inner quotes: a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QStringList withOrderBy(QStringList lines, const QString& fieldName, bool markWhereWhenMissing)
{
    const int at = lastLineContaining(lines, kOrderByMarker);
    // For lines [SELECT, FROM t, marker, ORDER BY x], at is 2 and the first two lines are kept. If
    // the marker is missing and markWhereWhenMissing is false, nothing is removed before
    // appending.
    if (at > 0) lines = lines.mid(0, at);
    else if (markWhereWhenMissing) lines << kWhereMarker;
    lines << kOrderByMarker << QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName);
    return lines;
}

WaitCursor::WaitCursor()
{
    // Override cursors stack, and the destructor pops exactly the one pushed here.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

}  // namespace framework
