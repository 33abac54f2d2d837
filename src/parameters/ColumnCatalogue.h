#pragma once
// The catalogue of every column of the sales-parameter row (KORVA_VEN.PARAMETROS).
// It is the single source for the table's DDL, the record query, the defaults,
// the captions and the grids: no other place lists these columns.

#include "platform/data/SqlType.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace parameters {

enum class ColumnKind {
    Key,          // CODIGO_EMPRESA
    Flag,         // number 1 = on, 0 = off (null counts as 0)
    Code,         // one value of a fixed list
    Reference,    // key of a row of another suite table
    Number,
    Text,
    LongText,
    Date,         // date typed by the user (date-time value)
    Time,         // time of day typed by the user (date-time value)
    DayFraction,  // job hour held as a fraction of a day, edited as HH:MM
};

struct CodeValue {
    QString value;    // stored value, e.g. "D" or "1"
    QString caption;  // what the editor shows for it
};

// A description column that the record query selects from the look-up table.
struct Description {
    QString alias;         // name of the column in the record, e.g. RAZAO_SOCIAL_TRANSPORTADORA
    QString sourceColumn;  // column of the look-up table, e.g. RAZAO_SOCIAL
};

struct Lookup {
    QString table;      // qualified, e.g. "KORVA_VEN.TRANSPORTADORA"
    QString keyColumn;  // column of the look-up table compared with the parameter column
    QVector<Description> descriptions;
    QString codeEntry;  // description alias into which the editor takes a typed code; empty when none
};

// Whether a column's value may be copied from one company's row into another's, and why
// not when it may not.
enum class CopyRule {
    Copied,
    Identity,          // the key: it names the row's company
    JobNumber,         // the number of a job the row's own save created or shares
    OwnRecord,         // a row of the company's own (warehouse, price table, bank account)
    OwnLedgerAccount,  // an account of the company's own chart: copied only while the chart is unified
};

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    QString caption;  // empty for columns no screen edits
    platform::data::SqlType type;
    QVector<CodeValue> codes;     // Code kind only
    std::optional<Lookup> lookup; // Reference kind only
    QString checkedValue;         // Flag kind: stored value when on ("1", or e.g. "P")
    QString uncheckedValue;       // Flag kind: stored value when off ("0", or e.g. "B")
    QString tab;                  // editor tab caption; empty when no control edits the column
    QStringList group;            // panels and pages inside the tab, outermost first
    QString note;                 // remaining remarks (who sets it, which control edits it)
    // DayFraction kind: the record's computed "HH:MM" text through which the user edits
    // the hour (the record query, the editor's control and the job families read it here).
    QString hourText;
    // A password or secret token of an outside service: the statement log and the
    // change log name the column but never hold its value.
    bool secret = false;
    CopyRule copy = CopyRule::Copied;
};

// Every column of the row, CODIGO_EMPRESA first, in a stable order.
const QVector<Column>& columns();

// The column of that name (case-insensitive), or nullptr.
const Column* findColumn(const QString& name);

// Names of the secret columns, in catalogue order.
QStringList secretColumnNames();

// The key column's name.
inline QString keyColumnName() { return QStringLiteral("CODIGO_EMPRESA"); }

// The table the row lives in.
inline QString tableName() { return QStringLiteral("KORVA_VEN.PARAMETROS"); }

}  // namespace parameters
