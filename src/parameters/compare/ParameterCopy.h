#pragma once
// Copying chosen parameters of one company into the rows of other companies. A preview
// says, per company, which values would change (old and new, as the user reads them).
// Applying saves each target row on its own, through the whole save as the editor runs
// it (health::saveStoredRow with the writes of a save): a rule that refuses leaves that
// company untouched and the copy goes on with the next one. Columns that belong to their
// company (its key, its job numbers, its own records and accounts) are never copied; the
// descriptions and hour texts of a copied column follow it.

#include "parameters/ColumnCatalogue.h"
#include "parameters/RuleContext.h"
#include "parameters/health/StoredRowContext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace platform::data {
class Connection;
}

namespace parameters::compare {

// ---- which columns ----

// Every column of an editor tab, in the catalogue's order.
QStringList columnsOfTab(const QString& tab);
// Every column of a group of a tab (and of the groups inside it), in the catalogue's order.
QStringList columnsOfGroup(const QString& tab, const QStringList& group);

// Whether the suite's companies share one chart of accounts (their ledger accounts then
// may be copied).
bool unifiedChartOfAccounts(platform::data::Connection& c);

// Why a column is left out of every copy, in the user's words; empty when it is copied.
QString notCopiedReason(const Column& column, bool unifiedChart);

struct LeftOut {
    QString name;
    QString caption;  // the editor's caption, or the name
    QString reason;
};

struct CopyPlan {
    QVector<const Column*> copied;  // in the order chosen, each once
    QVector<LeftOut> leftOut;
};

// The chosen names split into those copied and those left out with the reason (a name
// that is no column of the row, a description or computed field, a column of the company's
// own).
CopyPlan planCopy(const QStringList& columns, bool unifiedChart);

// The companies whose parameter row the user may see, but the one left out, by code:
// those a copy can go to.
struct CompanyName {
    qint64 code = 0;
    QString name;
};
QVector<CompanyName> copyTargets(platform::data::Connection& c, qint64 leftOut);

// ---- preview ----

struct ValueChange {
    const Column* column = nullptr;
    QString before;  // how the target's value reads now (a secret masked)
    QString after;   // how it would read after the copy
};

struct TargetPreview {
    qint64 company = 0;
    QString companyName;
    QVector<ValueChange> changes;  // empty: nothing to change
    QString error;                 // the row could not be read
};

struct CopyPreview {
    qint64 source = 0;
    QString sourceName;
    CopyPlan plan;
    QVector<TargetPreview> targets;  // in the order given; the source is never one
};

// Reads the source's row and each target's through the record query. Throws DatabaseError
// when the source has no row the user may see; a target without one gets its error.
CopyPreview previewCopy(platform::data::Connection& c, qint64 source, const QStringList& columns, const QList<qint64>& targets);

// ---- apply ----

enum class CopyOutcome {
    Saved,      // written and committed
    Unchanged,  // the target already held every value: nothing saved
    Refused,    // a rule refused the save: nothing written
    Declined,   // a question was answered No: nothing written
    Failed,     // a database error: rolled back
};

struct TargetResult {
    qint64 company = 0;
    QString companyName;
    CopyOutcome outcome = CopyOutcome::Saved;
    int changed = 0;       // values put into the row
    QString message;       // the refusal, the question answered No, or the error
    health::FocusRequest focus;  // Refused: where the editor would send the user
    QStringList notices;   // messages the save showed without refusing
};

struct CopyReport {
    QVector<TargetResult> results;
    bool cancelled = false;
    int count(CopyOutcome outcome) const;
};

struct CopyInteraction {
    // The answer to a question the save of that company asks; without one, No.
    std::function<bool(qint64 company, const QString& companyName, const QString& question)> onQuestion;
    // After each company: done of total; false stops before the next company.
    std::function<bool(int done, int total)> onProgress;
};

// One transaction per target, in the order given. The connection must not be in a
// transaction. Throws DatabaseError when the source has no row the user may see.
CopyReport applyCopy(platform::data::Connection& c, qint64 source, const QStringList& columns, const QList<qint64>& targets,
                     const CopyInteraction& interaction = {});

// "gravada", "nada a alterar", "recusada", "interrompida", "erro".
QString outcomeCaption(CopyOutcome outcome);

}  // namespace parameters::compare
