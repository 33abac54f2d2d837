#pragma once
// Small helpers shared by the save-rule blocks.

#include "parameters/SaveRules.h"
#include "platform/data/Connection.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

#include <QString>
#include <QVariant>

namespace parameters::saverules {

using platform::data::Field;
using platform::data::Query;

using platform::data::u;

inline Field& col(SaveContext& ctx, const char* name) { return ctx.row().fieldByName(QString::fromLatin1(name)); }

// A flag is on when it holds 1; null counts as 0.
inline bool on(const Field& f) { return !f.isNull() && f.asFloat() == 1; }
// Text empty (null included).
inline bool blank(const Field& f) { return f.asString().isEmpty(); }
// Text empty after trimming (null included).
inline bool blankTrimmed(const Field& f) { return f.asString().trimmed().isEmpty(); }
// Null or 0.
inline bool zeroOrNull(const Field& f) { return f.isNull() || f.asFloat() == 0; }

inline void setNull(SaveContext& ctx, const char* name)
{
    Field& f = col(ctx, name);
    if (!f.isNull()) f.clear();
}

// The value differs from its value when the edit began.
bool changedSinceEditBegan(const Field& f);
// The row is being inserted.
bool isNewRow(SaveContext& ctx);

// Sends the focus to a target of focusTargets() (a column, or an object name).
void focusOn(SaveContext& ctx, const QString& target);
// Shows the refusal's message, sends the focus to the target when one is named, and answers false.
bool refuse(SaveContext& ctx, MessageType type, const QString& text, const QString& target = {});

// Runs a query and answers whether it returned a row.
bool hasRow(platform::data::Connection& c, const QString& sql, const platform::data::Params& params);

// A row of KORVA_FRO.TIPO_DESPESA found by its code.
struct ExpenseType {
    bool found = false;
    QVariant sequencial;
    QString descricao;
    QString tipo;
};
ExpenseType findExpenseType(platform::data::Connection& c, const QVariant& code);

// The messages of an expense code that names nothing or a debit expense.
QString expenseNotFoundMessage();
QString expenseNotCreditMessage();

}  // namespace parameters::saverules
