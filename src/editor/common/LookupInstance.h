#pragma once
// The look-up of a code field: what its search button offers and what its exit handler
// does with the code. Every code field of the editor with a search button is one
// instance of this data; a tab declares its instances as one table, and a code field
// whose tab declares none gets the instance its catalogue column implies.

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace parameters {
struct Column;
}

namespace platform::data {
class Query;
}

namespace platform::ui {
class CodeLookupField;
}

namespace editor {

// One description the exit handler writes: row column := column `source` of the
// look-up table's row whose key equals the code (BuscaValor), empty when there is none.
struct LookupWrite {
    QString target;
    QString source;
};

struct LookupInstance {
    QString codeColumn{};  // the row's column the code edit edits

    // The search dialog: its statement (the text "{EMPRESA}" stands for the row's company,
    // a whole number), the column answered (from 1), the preset column (from 1) and the
    // preset comparison (from 1: "Iniciado", "Finalizado", "Contendo", "=", ...).
    QString searchSql{};
    int resultField = 1;
    int defaultField = 2;
    int defaultOperator = 1;

    // The exit handler's single-value look-ups: table, key column, extra condition.
    QString table{};
    QString keyColumn{};
    QString condition{};
    QVector<LookupWrite> writes{};  // the first write is the description that tells found from not found

    // An empty code: clear the writes' targets (true) or leave them (false).
    bool clearWhenEmpty = false;
    // Not empty: a code that names nothing shows this error, clears the code and the
    // targets, and keeps the focus in the edit.
    QString notFoundMessage{};
    // With a not-found message: the code stays as typed for correction (only the targets
    // are cleared), and the message is a warning rather than an error.
    bool notFoundKeepsCode = false;
    bool notFoundWarning = false;
    // Not empty: when found, the entity of the look-up row (column entityColumn of the
    // table) must be active; an inactive one shows this error and keeps the code and the
    // focus in the edit.
    QString entityColumn{};
    QString inactiveEntityMessage{};
    // Not empty: after the descriptions are written, a code that is not accepted shows this
    // error and keeps the code and the focus in the edit. Accepted: found in acceptedFrom
    // (a table, or tables joined, whose key column keyColumn is compared) under the
    // condition acceptedWhen; without them, found by the look-up itself.
    QString refusedMessage{};
    QString acceptedFrom{};
    QString acceptedWhen{};
};

// The instance a catalogue reference implies: search over its look-up table (key as
// "Código", first description as "Descrição"), the descriptions read back, no message.
LookupInstance defaultLookup(const parameters::Column& column);

// The search statement with the row's company in place of "{EMPRESA}".
QString searchStatement(const LookupInstance& instance, const platform::data::Query& row);
// A statement with the company in place of "{EMPRESA}": written as a whole number, or
// NULL when the company is not one (a row whose company is not chosen yet lists nothing).
QString withCompany(const QString& sql, const QVariant& company);

// Assigns a look-up's result to a column of the row only when it differs, so that a
// look-up that changes nothing leaves a browsing row browsing.
void setRowValue(platform::data::Query& row, const QString& column, const QVariant& value);

// The exit handler: reads the descriptions of the row's code and applies the instance's
// policy. Throws platform::data::Abort (after its message) when the code is refused.
void runLookupExit(const LookupInstance& instance, platform::data::Query& row);

// The global search dialog in word-search style on a statement: the chosen row's column
// resultField, null when the user cancels.
QVariant openWordSearch(const QString& sql, int resultField, int defaultField, int defaultOperator);

// Wires a code field to its instance: the button opens the global search dialog on the
// instance's statement (word search), a chosen value goes into the code column and the
// exit handler runs at once; the code edit's exit runs the exit handler. The field keeps
// a copy of the instance and a reference to the row, which must outlive it.
void attachLookup(platform::ui::CodeLookupField& field, const LookupInstance& instance, platform::data::Query& row);

}  // namespace editor
