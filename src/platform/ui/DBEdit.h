#pragma once
// One-line data edits: a text edit, its masked, date and time variants.
//
// The edit shows the field of the current record (the display text; while it has the
// focus and may change the value, the plain text). Typing puts the query into edit
// when the data source allows it, and is refused otherwise. What the user typed is
// written into the field when the focus leaves the edit (before its exit handler runs),
// before a post and on Enter through the window's key rule; Escape restores the field's
// value. An edit without a data source works as a plain line edit.

#include "platform/ui/DataControl.h"
#include "platform/ui/EditMask.h"

#include <QLineEdit>

class QCalendarWidget;
class QFrame;

namespace platform::ui {

class DBEdit : public QLineEdit, public DataControl {
    Q_OBJECT

public:
    explicit DBEdit(QWidget* parent = nullptr);
    DBEdit(platform::data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    // Edit mask in the classic notation (see EditMask); empty for none.
    void setEditMask(const QString& mask);
    QString editMask() const { return mask_.classic(); }

    // The user changed the text and it is not in the field yet.
    bool hasPendingText() const { return pending_; }
    // Drops the typed text and shows the field again.
    void resetText();

    void updateRecord() override;
    void setDataReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool isDataReadOnly() const override { return isReadOnly(); }

protected:
    // Text shown for the field's current value; editing: the text to change, not the display text.
    virtual QString textOfField(const platform::data::Field& field, bool editing) const;
    // Value written for the text (the masked value for a masked edit). Throws DatabaseError when invalid.
    virtual QVariant valueOfText(const QString& text) const;
    // The text as the value sees it: a masked edit's shown text with its blanks, or the plain text.
    QString enteredText() const;

    void refresh() override;
    void dataChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textEditedByUser();

    EditMask mask_;
    QString shown_;  // the text last shown for the field
    bool pending_ = false;
};

// A text edit with an edit mask, e.g. "!90:00;1;_" for a time typed as HH:MM.
class DBMaskEdit : public DBEdit {
    Q_OBJECT

public:
    explicit DBMaskEdit(QWidget* parent = nullptr) : DBEdit(parent) {}
    DBMaskEdit(platform::data::DataSource* source, const QString& fieldName, const QString& mask,
               QWidget* parent = nullptr);
};

// A date typed as dd/MM/yyyy or picked from a calendar (the button in the edit).
// Writes a date-time at midnight, or the text for a text field; empty is null.
class DBDateEdit : public DBEdit {
    Q_OBJECT

public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    DBDateEdit(platform::data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    QDate date() const;
    // Opens the calendar under the edit.
    void showCalendar();

protected:
    QString textOfField(const platform::data::Field& field, bool editing) const override;
    QVariant valueOfText(const QString& text) const override;

private:
    void pick(const QDate& date);

    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

// A time of day typed as HH:MM. How the field holds it:
enum class TimeStorage {
    Automatic,    // by the field's type: text, date-time or number (fraction of a day)
    Text,         // the text "HH:MM"
    DateTime,     // a date-time with that time (the date kept, 30/12/1899 when there was none)
    DayFraction,  // hours / 24 + minutes / 1440
};

class DBTimeEdit : public DBEdit {
    Q_OBJECT

public:
    explicit DBTimeEdit(QWidget* parent = nullptr);
    DBTimeEdit(platform::data::DataSource* source, const QString& fieldName,
               TimeStorage storage = TimeStorage::Automatic, QWidget* parent = nullptr);

    TimeStorage storage() const { return storage_; }
    void setStorage(TimeStorage storage);
    // The storage in use for the bound field.
    TimeStorage effectiveStorage() const;

    // "HH:MM" of a day fraction and back (null for an empty text; throws DatabaseError for an invalid one).
    static QString textOfDayFraction(double fraction);
    static QTime parseTime(const QString& text);

protected:
    QString textOfField(const platform::data::Field& field, bool editing) const override;
    QVariant valueOfText(const QString& text) const override;

private:
    TimeStorage storage_ = TimeStorage::Automatic;
};

}  // namespace platform::ui
