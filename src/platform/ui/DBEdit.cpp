/*
 * Binds one-line edits to a field of a data source through the DataControl link. refresh copies
 * the field's text into the edit. Typing marks the text pending and starts an edit of the query,
 * and updateRecord writes the entered text back through valueOfText. pending_ stops refresh from
 * overwriting typed text until it is written or dropped, and updating_ keeps text set by the code
 * from counting as typing. The date and time edits only override textOfField and valueOfText, so
 * one refresh and write path serves every kind; the date edit adds a calendar popup that writes
 * the picked day itself.
 */
#include "platform/ui/DBEdit.h"

#include "platform/data/Errors.h"
#include "platform/ui/Glyphs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace platform::ui {

using platform::data::DatabaseError;
using platform::data::Field;
using platform::data::FieldType;

// ---- DBEdit ----

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), DataControl(this)
{
    // Only textEdited is hooked, not textChanged, so the setText calls made by refresh are not
    // taken as typing.
    connect(this, &QLineEdit::textEdited, this, [this] { textEditedByUser(); });
}

DBEdit::DBEdit(platform::data::DataSource* source, const QString& fieldName, QWidget* parent) : DBEdit(parent)
{
    bind(source, fieldName);
}

void DBEdit::setEditMask(const QString& mask)
{
    mask_ = EditMask(mask);
    // updating_ is raised while the input mask changes, so any text change it causes is not taken
    // as typing; text typed for the old mask is then dropped and the field shown again.
    updating_ = true;
    setInputMask(mask_.inputMask());
    updating_ = false;
    pending_ = false;
    refresh();
}

void DBEdit::resetText()
{
    pending_ = false;
    refresh();
}

QString DBEdit::enteredText() const
{
    // A masked edit reads displayText, which keeps the mask's blank characters, and lets
    // EditMask::valueOf derive the value from it; an unmasked edit reads text().
    return mask_.isEmpty() ? text() : mask_.valueOf(displayText());
}

QString DBEdit::textOfField(const Field& field, bool editing) const
{
    // While editing, the raw asString is offered so the user changes the value itself rather than
    // its formatted display text.
    return editing ? field.asString() : field.displayText();
}

QVariant DBEdit::valueOfText(const QString& text) const
{
    // The base edit writes the text unchanged; the date and time edits convert it and may throw.
    return text;
}

void DBEdit::updateRecord()
{
    // fieldForPendingText decides from pending_ whether there is a field to write to; when it
    // returns null nothing is written and pending_ is left as it is.
    Field* f = fieldForPendingText(pending_);
    if (!f) return;
    // If valueOfText throws, pending_ stays set, so refresh keeps the rejected text on screen
    // instead of replacing it.
    f->setValue(valueOfText(enteredText()));
    pending_ = false;
}

void DBEdit::dataChanged()
{
    // A change coming from the data side wins over typed text: the pending text is dropped before
    // the field is shown.
    pending_ = false;
    refresh();
}

void DBEdit::refresh()
{
    // An unbound edit keeps whatever text it has, and pending text is never overwritten.
    if (!link().isBound() || pending_) return;
    const Field* f = field();
    // The editing form of the text is used only when the user could change the value right now.
    const bool editing = hasFocus() && !isReadOnly() && link().canModify();
    const QString t = f ? textOfField(*f, editing) : QString();
    // setText is skipped when both the last shown text and the edit's current text already match,
    // so the cursor and selection are left alone.
    if (t == shown_ && t == enteredText()) return;
    updating_ = true;
    setText(t);
    // An unfocused edit shows a long text from its start.
    if (!hasFocus()) setCursorPosition(0);
    updating_ = false;
    shown_ = t;
}

void DBEdit::textEditedByUser()
{
    if (updating_) return;
    pending_ = true;
    // The first keystroke on a bound query that is not in edit tries startEdit; when that is
    // refused, the typed text is thrown away and the field shown again.
    if (link().isBound() && !link().isEditing() && !startEdit()) {
        pending_ = false;
        refresh();
    }
}

void DBEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken only while there is typed text to drop; otherwise it goes to the line edit.
    if (event->key() == Qt::Key_Escape && pending_) {
        resetText();
        event->accept();
        return;
    }
    // A key that would change the text is swallowed when the query cannot enter edit, so a refused
    // edit never alters the shown text; isEditingKey decides which keys count.
    if (!isReadOnly() && link().isBound() && isEditingKey(event) && !startEdit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    // hasFocus is already true here, so a modifiable edit switches from the display text to the
    // plain text on entry.
    refresh();
    QLineEdit::focusInEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // handleFocusOut runs after the base handler, and refresh runs last so the unfocused edit goes
    // back to the display text.
    handleFocusOut(event);
    refresh();
}

void DBEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange) {
        // The read-only state decides which form of the text is shown, so the text is refreshed
        // along with the look.
        applyReadOnlyLook(this, isReadOnly());
        refresh();
    }
}

// ---- DBMaskEdit ----

DBMaskEdit::DBMaskEdit(platform::data::DataSource* source, const QString& fieldName, const QString& mask, QWidget* parent)
    : DBEdit(parent)
{
    // The mask is set before bind; while the edit is unbound its refresh returns at once.
    setEditMask(mask);
    bind(source, fieldName);
}

// ---- DBDateEdit ----

namespace {

// Used for showing, parsing and writing dates; it keeps the same digit layout as the mask set in
// the date edit's constructor.
const QString dateFormat = QStringLiteral("dd/MM/yyyy");

bool isDateTimeField(const Field* f)
{
    return f && f->type() == FieldType::DateTime;
}

}  // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : DBEdit(parent)
{
    setEditMask(QStringLiteral("99/99/9999;1;_"));
    QAction* open = addAction(calendarGlyph(), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Calendário"));
    connect(open, &QAction::triggered, this, &DBDateEdit::showCalendar);
}

DBDateEdit::DBDateEdit(platform::data::DataSource* source, const QString& fieldName, QWidget* parent) : DBDateEdit(parent)
{
    bind(source, fieldName);
}

QDate DBDateEdit::date() const
{
    // Empty or partly typed text gives an invalid QDate; showCalendar then falls back to today.
    return QDate::fromString(enteredText(), dateFormat);
}

QString DBDateEdit::textOfField(const Field& field, bool editing) const
{
    // A null field shows as empty text, which valueOfText maps back to null.
    if (field.isNull()) return {};
    // A date-time field shows only its day part, both for display and for editing.
    if (isDateTimeField(&field)) return field.asDateTime().date().toString(dateFormat);
    return DBEdit::textOfField(field, editing);
}

QVariant DBDateEdit::valueOfText(const QString& text) const
{
    if (text.isEmpty()) return {};
    const QDate d = QDate::fromString(text, dateFormat);
    // An impossible day or month gives an invalid QDate, and the write is refused with
    // DatabaseError.
    if (!d.isValid()) throw DatabaseError(QStringLiteral("'%1' não é uma data válida.").arg(text));
    // A bound field that is not a date-time gets the text in dd/MM/yyyy; a date-time field, or an
    // edit with no field, gets a QDateTime at midnight.
    if (!isDateTimeField(field()) && field()) return d.toString(dateFormat);
    return QDateTime(d, QTime(0, 0));
}

void DBDateEdit::showCalendar()
{
    // No calendar is offered when the value could not be changed.
    if (isReadOnly() || !isEnabled() || (link().isBound() && !link().canModify())) return;
    // The popup is built once, on first use, as a child of the edit, and is reused afterwards.
    if (!popup_) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setGridVisible(true);
        calendar_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        layout->addWidget(calendar_);
        // Both a click and activation (Enter or a double click) pick the day.
        connect(calendar_, &QCalendarWidget::clicked, this, &DBDateEdit::pick);
        connect(calendar_, &QCalendarWidget::activated, this, &DBDateEdit::pick);
    }
    const QDate current = date();
    calendar_->setSelectedDate(current.isValid() ? current : QDate::currentDate());
    popup_->adjustSize();
    // The popup opens under the edit. It flips above when it would pass the bottom of the screen's
    // available area. Its x is clamped so the right edge stays on screen: with avail 0..1919,
    // width 300 and x 1800, x becomes 1619. qMax keeps the bounds in order when the popup is wider
    // than the screen.
    QPoint pos = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        if (pos.y() + popup_->height() > avail.bottom()) pos.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        pos.setX(qBound(avail.left(), pos.x(), qMax(avail.left(), avail.right() - popup_->width())));
    }
    popup_->move(pos);
    popup_->show();
    // Focus goes to the calendar so the arrow keys move the day.
    calendar_->setFocus();
}

void DBDateEdit::pick(const QDate& date)
{
    if (popup_) popup_->hide();
    // An unbound edit simply shows the picked date as text.
    if (!link().isBound()) {
        setText(date.toString(dateFormat));
        return;
    }
    // A bound edit converts through valueOfText, so a picked day follows the same field-type rule
    // as a typed one.
    writeValue(valueOfText(date.toString(dateFormat)));
}

// ---- DBTimeEdit ----

DBTimeEdit::DBTimeEdit(QWidget* parent) : DBEdit(parent)
{
    setEditMask(QStringLiteral("!90:00;1;_"));
}

DBTimeEdit::DBTimeEdit(platform::data::DataSource* source, const QString& fieldName, TimeStorage storage, QWidget* parent)
    : DBTimeEdit(parent)
{
    // The storage is set before bind, so the first text shown already uses it.
    storage_ = storage;
    bind(source, fieldName);
}

void DBTimeEdit::setStorage(TimeStorage storage)
{
    storage_ = storage;
    // dataChanged drops pending text and shows the field again in the new storage.
    dataChanged();
}

TimeStorage DBTimeEdit::effectiveStorage() const
{
    // Automatic storage is decided by the field's type each time: no field or a textual field
    // gives Text, DateTime gives DateTime, and every other type gives DayFraction.
    if (storage_ != TimeStorage::Automatic) return storage_;
    const Field* f = field();
    if (!f) return TimeStorage::Text;
    switch (f->type()) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown: return TimeStorage::Text;
    case FieldType::DateTime: return TimeStorage::DateTime;
    default: return TimeStorage::DayFraction;
    }
}

QString DBTimeEdit::textOfDayFraction(double fraction)
{
    // Whole days are stripped first, so -0.25 becomes 0.75. The rest is rounded to minutes: 0.75
    // gives 1080 minutes, "18:00". 0.9999 rounds to 1440 and wraps to "00:00".
    fraction -= std::floor(fraction);
    const int minutes = int(std::lround(fraction * 1440)) % 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QTime DBTimeEdit::parseTime(const QString& text)
{
    QString t = text.trimmed();
    // An empty text, or one holding only the separator, is no time and is written as null.
    if (t.isEmpty() || t == QLatin1String(":")) return {};
    // Mask blanks and spaces count as zeros, so "1_:3_" reads as 10:30.
    t.replace(QLatin1Char('_'), QLatin1Char('0'));
    t.replace(QLatin1Char(' '), QLatin1Char('0'));
    const int colon = t.indexOf(QLatin1Char(':'));
    bool okH = false, okM = false;
    // Without a colon, the first two digits are hours and the next two minutes: "0930" gives
    // 09:30.
    const int h = (colon < 0 ? t.left(2) : t.left(colon)).toInt(&okH);
    const int m = (colon < 0 ? t.mid(2, 2) : t.mid(colon + 1, 2)).toInt(&okM);
    const QTime time(h, m);
    // Non-digits or an out-of-range time such as "25:00" are refused with DatabaseError.
    if (!okH || !okM || !time.isValid()) throw DatabaseError(QStringLiteral("'%1' não é um horário válido.").arg(text));
    return time;
}

QString DBTimeEdit::textOfField(const Field& field, bool) const
{
    if (field.isNull()) return {};
    switch (effectiveStorage()) {
    // A text field shows its first five characters, so "08:15:00" shows as "08:15".
    case TimeStorage::DateTime: return field.asDateTime().time().toString(QStringLiteral("HH:mm"));
    case TimeStorage::DayFraction: return textOfDayFraction(field.asFloat());
    default: return field.asString().left(5);
    }
}

QVariant DBTimeEdit::valueOfText(const QString& text) const
{
    const QTime t = parseTime(text);
    // Empty text writes null.
    if (!t.isValid()) return {};
    switch (effectiveStorage()) {
    case TimeStorage::DateTime: {
        const Field* f = field();
        // The field's own date is kept, so changing the time never changes the day; a null or
        // invalid date-time falls back to 30/12/1899.
        QDate day(1899, 12, 30);
        if (f && !f->isNull() && f->asDateTime().isValid()) day = f->asDateTime().date();
        return QDateTime(day, t);
    }
    // 18:30 gives 18/24 + 30/1440 = 0.7708...
    case TimeStorage::DayFraction: return t.hour() / 24.0 + t.minute() / 1440.0;
    default: return t.toString(QStringLiteral("HH:mm"));
    }
}

}  // namespace platform::ui
