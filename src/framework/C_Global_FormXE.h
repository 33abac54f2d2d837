#pragma once
// The root of every window of the library: the white tool strip at the top,
// the Enter key moving to the next field, the window events a descendant binds
// (show, activation, close), and the two routines that tell a query which of
// its columns are written and which locate the row.

#include "framework/Controls.h"
#include "platform/data/Field.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QVBoxLayout;

namespace platform::data {
class Connection;
class Query;
}  // namespace platform::data

namespace framework {

// What happens to a window whose close handler has run.
enum class CloseAction { None, Hide, Free };

// The session's main connection, or nullptr before the session module exists.
platform::data::Connection* libraryConnection();

// Runs a handler as the application runs the handler of a user action: a database or
// other error is shown in an error box, an abort ends the action silently. True when
// the handler ran to its end.
bool runHandler(const std::function<void()>& handler);

class TCF_Global_FormXE : public QDialog {
    Q_OBJECT

public:
    // The window's queries use `connection`, or the session's main connection when it is null.
    explicit TCF_Global_FormXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TCF_Global_FormXE() override;

    platform::data::Connection* connection() const;

    // For each named field: update flags exactly `flags`, and no value required.
    // Throws DatabaseError for a name the query does not have.
    static void SetFlagField(platform::data::Query& dataSet, const QStringList& fieldNames,
                             platform::data::UpdateFlags flags);
    // The named fields are written, locate the row and are its key; every other field
    // stops locating the row.
    static void SetFlagKey(platform::data::Query& dataSet, const QStringList& keyNames);

    // Window events, bound by the windows that handle them.
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void(CloseAction& action)> OnClose;

    // The control that the window's design gives the focus first.
    QWidget* activeControl() const { return activeControl_; }
    void setActiveControl(QWidget* control) { activeControl_ = control; }

    // Where a descendant places its controls, below the tool strip.
    QWidget* clientArea() const { return clientArea_; }
    QVBoxLayout* clientLayout() const { return clientLayout_; }

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    ToolBar* ToolBar1 = nullptr;
    ToolSeparator* Template_Separator1 = nullptr;

    // A window with a sizeable border may be resized by the user; the root's border is fixed.
    bool isSizeable() const { return sizeable_; }
    void setSizeable(bool sizeable) { sizeable_ = sizeable; }

    // Enter in a multi-line text box: a new line (true) or the next control, as
    // everywhere else (false, the root's rule).
    void setNewLineInMultiLine(bool newLine);

public slots:
    // Closing runs the close handler first; a handler that leaves CloseAction::None, or
    // that fails, keeps the window open.
    void done(int result) override;
    void reject() override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    platform::data::Connection* connection_ = nullptr;
    QWidget* activeControl_ = nullptr;
    QWidget* clientArea_ = nullptr;
    QVBoxLayout* clientLayout_ = nullptr;
    QObject* enterKeyRule_ = nullptr;
    bool sizeable_ = false;
    bool placed_ = false;
};

}  // namespace framework
