/*
 * Holds the application-wide error reporter, the read-only colours, the editing-key test and the
 * shared behaviour of data-aware controls. A control's FieldLink signals are routed to
 * dataChanged, refresh and updateRecord. On focus loss the typed entry is written first and the
 * exit handler then runs; if either throws, the error is reported and the focus is sent back. A
 * file-wide flag stops the control that briefly received the focus from running its own exit while
 * it is being returned.
 */
#include "platform/ui/DataControl.h"

#include "platform/data/Errors.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include "platform/ui/Dialogs.h"

#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace platform::ui {

using platform::data::Abort;
using platform::data::DatabaseError;

namespace {

ErrorReporter& reporterSlot()
{
    // A function-local static, so it is created on first use and shared by every caller.
    static ErrorReporter reporter;
    return reporter;
}

void defaultReporter(QWidget* context, const QString& message)
{
    QWidget* parent = context ? context->window() : nullptr;
    messageBox({MessageKind::Error, QApplication::applicationDisplayName(), message, MessageButtons::Ok}, parent);
}

// While set, the focus is returning to a control whose exit failed: the control that
// had just received it leaves without an exit of its own.
bool returningFocus = false;

}  // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = std::move(reporterSlot());
    // The previous reporter is moved out first; an empty one handed back means the default was in
    // use.
    reporterSlot() = std::move(reporter);
    return previous;
}

void reportError(QWidget* context, const QString& message)
{
    if (reporterSlot()) reporterSlot()(context, message);
    else defaultReporter(context, message);
}

void reportCurrentException(QWidget* context)
{
    try {
        // Rethrows the exception being handled so the catch clauses below can sort it by type;
        // with no active exception, throw; terminates the program.
        throw;
    } catch (const Abort&) {
    } catch (const DatabaseError& e) {
        reportError(context, e.message());
    } catch (const std::exception& e) {
        reportError(context, QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(context, QStringLiteral("Erro desconhecido."));
    }
}

QColor readOnlyBackground()
{
    return QColor(0xEB, 0xED, 0xF0);
}

QColor readOnlyText()
{
    return QColor(0x80, 0x80, 0x80);
}

void applyReadOnlyLook(QWidget* control, bool readOnly, bool greyText)
{
    // The defaults come from the application palette for this widget's class, so clearing
    // read-only restores the style's colours rather than any earlier custom ones.
    const QPalette normal = QApplication::palette(control);
    QPalette p = control->palette();
    // Only the Active and Inactive groups change; disabled controls keep their own colours.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, readOnly ? readOnlyBackground() : normal.color(g, QPalette::Base));
        p.setColor(g, QPalette::Button, readOnly ? readOnlyBackground() : normal.color(g, QPalette::Button));
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(g, r, greyText ? readOnlyText() : normal.color(g, r));
    }
    control->setPalette(p);
    // A scroll area paints its text on its viewport, which does not always take the new
    // palette from its parent once shown.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->setPalette(p);
}

bool isEditingKey(const QKeyEvent* e)
{
    // Standard editing shortcuts are matched first, because the modifier check below would reject
    // them.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo) || e->matches(QKeySequence::DeleteEndOfWord) ||
        e->matches(QKeySequence::DeleteStartOfWord) || e->matches(QKeySequence::DeleteEndOfLine) ||
        e->matches(QKeySequence::DeleteCompleteLine))
        return true;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
    // Any other Ctrl, Alt or Meta combination is treated as a shortcut, not typing.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    // A letter counts; Tab or Enter give non-printable text and do not.
    return !t.isEmpty() && t.at(0).isPrint();
}

DataControl::DataControl(QWidget* self) : widget_(self), link_(new FieldLink(self))
{
    // A record move or field change drops the typed entry, an editing-state change only redraws,
    // and updateData asks for the pending entry to be written.
    QObject::connect(link_, &FieldLink::recordChanged, self, [this] { dataChanged(); });
    QObject::connect(link_, &FieldLink::fieldChanged, self, [this] { dataChanged(); });
    QObject::connect(link_, &FieldLink::editingChanged, self, [this] { refresh(); });
    QObject::connect(link_, &FieldLink::updateData, self, [this] { updateRecord(); });
}

void DataControl::bind(platform::data::DataSource* source, const QString& fieldName)
{
    link_->setFieldName(fieldName);
    link_->setDataSource(source);
    // Called directly so the control shows the newly bound field whether or not the link emits a
    // signal.
    dataChanged();
}

std::function<void()> DataControl::takeOnExit()
{
    std::function<void()> h = std::move(onExit);
    // A moved-from std::function is valid but unspecified, so it is cleared explicitly.
    onExit = nullptr;
    return h;
}

void DataControl::runExit()
{
    if (!onExit) return;
    // A copy, so the running handler survives if it assigns or clears onExit.
    const std::function<void()> h = onExit;  // the handler may replace itself
    h();
}

DataControl* DataControl::of(QWidget* w)
{
    // The walk stops at the window, so a widget never resolves to a control of an enclosing
    // window.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* dc = dynamic_cast<DataControl*>(w)) return dc;
    return nullptr;
}

void DataControl::handleFocusOut(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (returningFocus) return;
    QWidget* now = QApplication::focusWidget();
    // The focus went to this control or one of its inner widgets: still inside, no exit.
    if (now && (now == widget_ || widget_->isAncestorOf(now))) return;

    // Reporting may show a modal box, during which the widget can be destroyed; the pointer is
    // checked after each step.
    QPointer<QWidget> self = widget_;
    try {
        updateRecord();
        runExit();
    } catch (...) {
        if (!self) return;
        reportCurrentException(self);
        if (!self) return;
        QWidget* target = focusTarget();
        if (target && target->isVisible() && target->isEnabled()) {
            // Set only around setFocus, so the control losing the focus now skips its own exit.
            returningFocus = true;
            target->setFocus(Qt::OtherFocusReason);
            returningFocus = false;
        }
        refresh();
    }
}

bool DataControl::startEdit()
{
    if (!link_->isBound()) return true;
    try {
        // False when the data source does not allow the query to edit.
        return link_->edit();
    } catch (...) {
        reportCurrentException(widget_);
        return false;
    }
}

bool DataControl::writeValue(const QVariant& value)
{
    bool ok = false;
    if (!link_->isBound()) return true;
    try {
        // The value is written only when edit succeeds and the field exists; otherwise ok stays
        // false.
        if (link_->edit()) {
            if (platform::data::Field* f = link_->field()) {
                f->setValue(value);
                ok = true;
            }
        }
    } catch (...) {
        reportCurrentException(widget_);
    }
    // Runs for every bound control, even after an error, so the control shows what the field
    // actually holds.
    refresh();
    return ok;
}

platform::data::Field* DataControl::fieldForPendingText(bool& pending)
{
    if (!pending) return nullptr;
    platform::data::Field* f = field();
    if (!link().isBound() || !f) {
        pending = false;
        return nullptr;
    }
    // edit() is called only when the query is not already editing; its exceptions are not caught
    // here and reach the caller.
    if (!link().isEditing() && !link().edit()) {
        pending = false;
        refresh();
        return nullptr;
    }
    return f;
}

}  // namespace platform::ui
