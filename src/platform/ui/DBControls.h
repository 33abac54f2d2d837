#pragma once
// The other data-aware controls: memo, label, check box, radio group, combo boxes
// (a fixed list, or the rows of a look-up query) and a numeric spin edit.
//
// Each shows the field of the current record and follows the query. A choice
// (check, radio, list, spin button) is written into the field at once, putting the
// query into edit when the data source allows it; typed text (memo, spin edit) is
// written when the focus leaves and before a post. Exit handlers: see DataControl.

#include "platform/ui/DataControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QStringList>

#include <optional>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace platform::ui {

class LookupListModel;

// Multi-line text; Enter is a new line.
class DBMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT

public:
    explicit DBMemo(QWidget* parent = nullptr);
    DBMemo(platform::data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    bool hasPendingText() const { return pending_; }
    // At most this many characters may be typed or pasted (0: no limit). A longer text
    // already stored is shown whole and kept until the user changes it.
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }
    void updateRecord() override;
    void setDataReadOnly(bool readOnly) override;
    bool isDataReadOnly() const override { return isReadOnly(); }

protected:
    void refresh() override;
    void dataChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void dropExcess();

    bool pending_ = false;
    int maxLength_ = 0;
};

// The display text of the field, read-only.
class DBText : public QLabel, public DataControl {
    Q_OBJECT

public:
    explicit DBText(QWidget* parent = nullptr);
    DBText(platform::data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    void setDataReadOnly(bool) override {}
    bool isDataReadOnly() const override { return true; }

protected:
    void refresh() override;
};

// Checked when the field holds the checked value ("1" unless set otherwise; several
// accepted values may be separated by ";", the first is written), unchecked for the
// unchecked value, for null and for anything else. Texts compare without regard to case.
class DBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT

public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    explicit DBCheckBox(const QString& text, QWidget* parent = nullptr);
    DBCheckBox(platform::data::DataSource* source, const QString& fieldName, const QString& text,
               QWidget* parent = nullptr);

    const QString& valueChecked() const { return checkedValue_; }
    void setValueChecked(const QString& value);
    const QString& valueUnchecked() const { return uncheckedValue_; }
    void setValueUnchecked(const QString& value);
    // The caption follows the state (e.g. "Sim" / "Não"); empty texts keep the caption.
    void setStateCaptions(const QString& checkedText, const QString& uncheckedText);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setDataReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool isDataReadOnly() const override { return readOnly_; }

    // Whether a field value counts as one of the ";"-separated values.
    static bool matches(const QVariant& value, const QString& values);

signals:
    // The user changed the state and the field took it.
    void changedByUser(bool checked);

protected:
    void refresh() override;
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateCaption();

    QString checkedValue_ = QStringLiteral("1");
    QString uncheckedValue_ = QStringLiteral("0");
    QString checkedText_, uncheckedText_;
    bool readOnly_ = false;
};

// Radio buttons, one per item, in columns. The field holds the value of the chosen
// item (the item's caption when there are no values); a value of no item, or null,
// chooses none; the first of equal values is shown.
class DBRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT

public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    DBRadioGroup(platform::data::DataSource* source, const QString& fieldName, const QString& caption,
                 const QStringList& items, const QStringList& values, QWidget* parent = nullptr);

    const QStringList& items() const { return items_; }
    void setItems(const QStringList& items);
    const QStringList& values() const { return values_; }
    void setValues(const QStringList& values);
    int columns() const { return columns_; }
    void setColumns(int columns);
    // Without frame and caption (a cell of a property grid).
    void setFrameless(bool frameless);

    int itemIndex() const { return index_; }
    // Chooses an item as a click would (the field takes its value); -1 chooses none.
    void setItemIndex(int index);
    QString valueOf(int index) const;
    QRadioButton* button(int index) const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setDataReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool isDataReadOnly() const override { return readOnly_; }

signals:
    // The chosen item changed (by the user or because the record shows another value).
    void itemIndexChanged(int index);
    // The user chose an item and the field took its value.
    void clickedByUser(int index);

protected:
    void refresh() override;
    QWidget* focusTarget() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void choose(int index);
    void showIndex(int index);

    QStringList items_, values_;
    int columns_ = 1;
    int index_ = -1;
    bool readOnly_ = false;
    bool frameless_ = false;
    QButtonGroup* group_;
    QGridLayout* grid_;
    QList<QRadioButton*> buttons_;
};

// A fixed list of captions with the values stored for them (the captions when there are no values).
class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT

public:
    explicit DBComboBox(QWidget* parent = nullptr);
    DBComboBox(platform::data::DataSource* source, const QString& fieldName, const QStringList& items,
               const QStringList& values = {}, QWidget* parent = nullptr);

    void setItems(const QStringList& items, const QStringList& values = {});
    const QStringList& values() const { return values_; }
    QString valueOf(int index) const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setDataReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool isDataReadOnly() const override { return readOnly_; }
    // Opens only while the value may be changed.
    void showPopup() override;

signals:
    void changedByUser(int index);

protected:
    void refresh() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QStringList values_;
    bool readOnly_ = false;
};

// The rows of a look-up query: shows the list fields of the row whose key field equals
// the data field (the first list field in the box, all of them in the drop-down) and
// writes the chosen row's key. Without a data field it keeps the key itself
// (keyValue). Choosing a row also moves the look-up query to it.
class DBLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT

public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    ~DBLookupComboBox() override;

    platform::data::DataSource* listSource() const;
    // listFields: one or more field names separated by ";".
    void setListSource(platform::data::DataSource* source, const QString& keyField, const QString& listFields);
    const QString& keyField() const;
    QStringList listFields() const;

    // The key shown: the data field's value, or the key kept without a data field.
    QVariant keyValue() const;
    // Shows the row of that key; with a data field, writes it as a choice would.
    void setKeyValue(const QVariant& key);
    // Row of the look-up query with that key, -1 when none.
    int rowOfKey(const QVariant& key) const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setDataReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool isDataReadOnly() const override { return readOnly_; }
    // Opens only while the value may be changed; the list is as wide as its columns.
    void showPopup() override;
    void hidePopup() override;

signals:
    // The drop-down closed (whether or not a row was chosen).
    void closeUp();
    // The user chose a row (its key went into the field or the kept key).
    void keyChosen(const QVariant& key);

protected:
    void refresh() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void chosen(int row);

    LookupListModel* model_;
    QVariant key_;
    bool readOnly_ = false;
};

// A number typed or stepped with the buttons (or Up/Down keys); empty is null.
class DBSpinEdit : public QAbstractSpinBox, public DataControl {
    Q_OBJECT

public:
    explicit DBSpinEdit(QWidget* parent = nullptr);
    DBSpinEdit(platform::data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setSingleStep(double step) { step_ = step; }
    double singleStep() const { return step_; }
    // Spin buttons shown (on by default).
    void setButtonsVisible(bool visible);

    // The number shown (null when empty).
    std::optional<double> number() const;
    QString textOf(double value) const;

    bool hasPendingText() const { return pending_; }
    void updateRecord() override;
    void setDataReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool isDataReadOnly() const override { return isReadOnly(); }

    void stepBy(int steps) override;

protected:
    void refresh() override;
    void dataChanged() override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textEditedByUser();

    double min_ = -1e15, max_ = 1e15, step_ = 1;
    int decimals_ = 0;
    bool pending_ = false;
};

}  // namespace platform::ui
