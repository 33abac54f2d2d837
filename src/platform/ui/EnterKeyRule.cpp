/*
 * Turns Enter presses aimed at a form's focused control into grid column moves, newlines in
 * multi-line boxes, or focus moves like Tab. One filter object per form is installed on the
 * application, so it sees each key press before the focused control does. It is parented to the
 * form, and its destructor removes the filter when the form goes away.
 */
#include "platform/ui/EnterKeyRule.h"

#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace platform::ui {

namespace {

class EnterKeyRule : public QObject {
public:
    EnterKeyRule(QWidget* form, bool newLineInMultiLine)
        : QObject(form), form_(form), newLineInMultiLine_(newLineInMultiLine)
    {
        // A filter on qApp sees every object's events before delivery, including the copies that
        // propagate to parents.
        qApp->installEventFilter(this);
    }
    ~EnterKeyRule() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Ctrl, Alt or Meta with Enter passes through untouched; Shift does not stop the rule.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        auto* target = static_cast<QWidget*>(watched);
        // Only the first delivery, to the focused control of this form.
        if (target != QApplication::focusWidget() || (target != form_ && !form_->isAncestorOf(target))) return false;

        // The walk goes from the focused control up towards the form, and the nearest grid or text
        // box decides the outcome.
        for (QWidget* w = target; w && w != form_; w = w->parentWidget()) {
            if (auto* grid = qobject_cast<DBGrid*>(w)) {
                grid->selectNextColumn();
                // The grid itself takes the key; a cell editor was closed (and written) by the move.
                return w != target;
            }
            if (newLineInMultiLine_ && (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))) return false;
            if (w->isWindow()) break;
        }
        // A synthetic Tab sent to the focused control moves the focus through its normal tab
        // handling.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &tab);
        return true;
    }

private:
    QWidget* form_;
    bool newLineInMultiLine_;
};

}  // namespace

QObject* installEnterKeyRule(QWidget* form, bool newLineInMultiLine)
{
    // Parented to the form, so it is deleted with the form.
    return new EnterKeyRule(form, newLineInMultiLine);
}

}  // namespace platform::ui
