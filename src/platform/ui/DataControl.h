#pragma once
// What every data-aware control shares: its field link, the exit handler that runs
// when the focus leaves it, and the reporting of errors raised while the user works.
//
// Leaving a control (the focus moves to another control of the same window) first
// writes what the user typed into the field, then runs the exit handler. When either
// fails, the error is reported (an Abort silently) and the focus returns to the
// control; the control that was about to get the focus sees no exit of its own.
// Switching to another window (a message box, a pop-up) is no exit.
//
// The handler can be taken away and given back (a save runs the focused control's
// check explicitly and must not run it twice); run explicitly, through runExit(), its
// exceptions reach the caller.

#include "platform/ui/FieldLink.h"

#include <QColor>
#include <QString>

#include <functional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

namespace platform::ui {

// Shows an error message to the user. The default shows a modal message box.
using ErrorReporter = std::function<void(QWidget* context, const QString& message)>;
// Replaces the reporter (an empty one restores the default); answers the previous one.
ErrorReporter setErrorReporter(ErrorReporter reporter);
void reportError(QWidget* context, const QString& message);
// Reports the exception being handled; call only inside a catch block. An Abort is silent.
void reportCurrentException(QWidget* context);

// Colours of editable, read-only and disabled controls.
QColor readOnlyBackground();
QColor readOnlyText();  // the grey text of rows made read-only in a property grid
// Gives an editing control the read-only look (light grey background) or takes it away;
// greyText also greys its text.
void applyReadOnlyLook(QWidget* control, bool readOnly, bool greyText = false);

// Keys that change a text: printable characters, deleting, pasting, cutting, undoing.
bool isEditingKey(const QKeyEvent* event);

class DataControl {
public:
    virtual ~DataControl() = default;
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // The control whose focus and key events this data control uses.
    QWidget* widget() const { return widget_; }
    FieldLink& link() const { return *link_; }

    void bind(platform::data::DataSource* source, const QString& fieldName);
    platform::data::DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(platform::data::DataSource* source) { link_->setDataSource(source); }
    const QString& dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    platform::data::Field* field() const { return link_->field(); }

    // Exit handler: runs when the focus leaves the control (see above).
    std::function<void()> onExit;
    // Hands the exit handler over and leaves the control without one.
    std::function<void()> takeOnExit();
    // Runs the exit handler once, if there is one; its exceptions pass on.
    void runExit();

    // Writes a value the user entered and did not write yet into the field.
    // Throws the field's conversion error (the entry stays for correction).
    virtual void updateRecord() {}
    // Read-only: the value is shown (light grey) but the user cannot change it.
    virtual void setDataReadOnly(bool readOnly) = 0;
    virtual bool isDataReadOnly() const = 0;

    // The data control that w is or belongs to (an inner widget of a composite control).
    static DataControl* of(QWidget* w);

protected:
    explicit DataControl(QWidget* self);

    // Shows the field's value again (editing state changed, look changed).
    virtual void refresh() = 0;
    // The record moved or the field was assigned: drop what the user typed and show the value.
    virtual void dataChanged() { refresh(); }
    // The widget that takes the focus back when an exit fails.
    virtual QWidget* focusTarget() const { return widget_; }

    // Called by the control's focus-out handling.
    void handleFocusOut(QFocusEvent* event);
    // Called when the user starts a change: false (and nothing happens) when the query may
    // not edit; an unbound control is free. Errors of entering edit are reported.
    bool startEdit();
    // Assigns a value chosen by the user (check, list, radio): enters edit and writes.
    // Errors are reported; answers whether the value went in. The control shows the field after.
    bool writeValue(const QVariant& value);

    // For a control holding typed text not yet written (pending): the field to write it
    // into, with the query in edit. Null, with pending cleared, when there is nothing to
    // write or the query may not edit (the control then shows the field's value again).
    platform::data::Field* fieldForPendingText(bool& pending);

    // Set while the control itself changes what it shows, so that its change signals are ignored.
    bool updating_ = false;

private:
    QWidget* widget_;
    FieldLink* link_;
};

}  // namespace platform::ui
