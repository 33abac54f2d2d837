#pragma once
// The change history of a company's parameters, from the suite's change log: every
// change of a column of its row, newest first, with the catalogue's tab, group and
// caption and the old and new values as stored and as the user reads them. The log
// holds every value as text; a secret column's values are logged as "(alterada)" and
// read no further. Restoring a change puts its old value back into the row being
// edited, as the editor would take it typed, so that the save rules judge it.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::data {
class Connection;
class Query;
}  // namespace platform::data

namespace parameters {
struct Column;
}

namespace parameters::history {

struct Change {
    qint64 id = 0;  // ID_PARAMETRO_LOG: orders the changes of one save
    QString user;
    QDateTime when;
    QString column;      // as logged
    bool known = false;  // the catalogue still has the column
    bool secret = false;
    QString tab;         // the editor's tab; empty for a column no screen edits
    QStringList group;   // panels and pages inside the tab, outermost first
    QString caption;     // the catalogue's caption; the column's name when it has none
    QVariant oldValue;   // as logged (null when the column was empty)
    QVariant newValue;
    QString oldText;     // as the user reads it
    QString newText;
};

struct Filter {
    QString column;  // one column only (a name of the catalogue); empty for every column
    QString tab;     // one tab only (a tab caption of the catalogue); empty for every tab
};

// Every change of the company's row, newest first (by date and time, then by the log's
// order, so that the changes of one save keep theirs). Throws DatabaseError, with the
// message the user reads, for a company that does not exist or that the user may not
// work in, a column the catalogue does not know and a tab no column is on.
QVector<Change> changesOf(platform::data::Connection& c, qint64 company, const Filter& filter = {});

// The tabs of the catalogue, in the order their first column comes.
QStringList tabCaptions();
// "Tab › caption" for a change; the caption alone when no tab shows the column.
QString placeText(const Change& change);

// Why the change's old value cannot be put back into a row whose column holds current
// now; empty when it can.
QString restoreRefusal(const Change& change, const QVariant& current);
// Puts the logged value into the row being edited (put in editing when browsing), in the
// fields the editor types it into: a reference's code where the editor takes it with the
// descriptions of the look-up table, a job hour's HH:MM text with the hour. Throws
// DatabaseError when the logged text does not fit the column.
void putValue(platform::data::Connection& c, platform::data::Query& row, const QString& column, const QVariant& logged);

}  // namespace parameters::history
