#pragma once
// The comment lines that mark where a query's condition and sort go, and the
// small text operations that filtering and re-sorting do on a query's lines.

#include "platform/data/SqlMarkers.h"

#include <QString>
#include <QStringList>

namespace framework {

using platform::data::kOrderByMarker;
using platform::data::kWhereMarker;

// Index of the last line containing the text, or -1.
int lastLineContaining(const QStringList& lines, const QString& text);

// A column name as a quoted identifier (inner double quotes doubled).
QString quotedIdentifier(const QString& name);

// The lines with the sort replaced: everything from the last ORDER BY marker on is
// dropped (a marker on the first line does not count; without one the WHERE marker
// is appended), then the marker and "ORDER BY "<field>"" are appended.
QStringList withOrderBy(QStringList lines, const QString& fieldName, bool markWhereWhenMissing);

// Shows the hourglass while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace framework
