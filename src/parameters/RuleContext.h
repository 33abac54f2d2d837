#pragma once
// What the rules run when a parameter row is saved need besides the row itself:
// the database, the user (messages and questions) and the editor (focus). The
// editor window implements it; tests implement it without any window.

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QString>

namespace parameters {

enum class MessageType { Error, Warning, Information };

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
};

}  // namespace parameters
