#pragma once
// What the rules run when a parameter row is saved need besides the row itself:
// the database, the user (messages and questions) and the editor (focus). The
// editor window implements it; tests implement it without any window.

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace parameters {

class SaveWrites;

enum class MessageType { Error, Warning, Information };

// A save runs its rules in two passes. The check pass runs every rule: values derived
// from others go into the row, a refusal or a No ends the save, and nothing is written
// to the database (no transaction is open, so no lock is held while a question waits
// for the user). The write pass runs inside the save's transaction and makes the
// changes the checks decided: the jobs, the other companies' copies, the customers
// that leave an integration.
enum class SavePass { Check, Write };

// What the check pass decided that the write pass needs.
struct SaveRun {
    SavePass pass = SavePass::Check;
    // The check pass of this save ran and passed.
    bool checked = false;
    // Job families (by their JobFamily value) whose move to another hour than the other
    // companies' the user confirmed.
    QList<int> movesConfirmed;
    // The first other company of every job family's branch of Q_ValidaJob (by JobFamily
    // value; a family without one is absent), read at once by each pass at its first need:
    // the check pass outside the transaction, the write pass again inside it, after the
    // job lock. A family's writes touch only its own columns and jobs, so what the write
    // pass read at its start still holds for the families after it.
    std::optional<QHash<int, QVariantList>> othersChecked;
    std::optional<QHash<int, QVariantList>> othersWritten;
};

class RuleContext {
public:
    virtual ~RuleContext() = default;

    // The main connection of the session.
    virtual platform::data::Connection& connection() = 0;
    // MainTable, positioned on the row being saved (edit or insert state).
    virtual platform::data::Query& row() = 0;

    // A message box with one OK button.
    virtual void showMessage(MessageType type, const QString& text, const QString& caption = {}) = 0;
    // A confirmation box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& caption = {}) = 0;
    // Moves the editor to a tab (and a page inside it, when given) and focuses a control,
    // when that control can take the focus. Names are the editor's objectNames.
    virtual void focusControl(const QString& tab, const QString& subPage, const QString& control) = 0;

    // The database server's date and time.
    virtual QDateTime serverNow() = 0;

    // The save now running.
    SaveRun saveRun;
    // Where the write pass sends the changes it makes besides the row (SaveWrites.h):
    // null makes them, as a save does; a dry run puts a recorder here, and only here.
    SaveWrites* saveWrites = nullptr;
};

}  // namespace parameters
