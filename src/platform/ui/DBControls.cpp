/*
 * Implements data-aware widgets that each mirror one field of the current record. Every control
 * overrides refresh to show the field. A choice (check box, radio group, combo boxes) is written
 * at once through writeValue, and the user signal is emitted only when that write succeeds. Typed
 * text (memo, spin edit) sets pending_ and calls startEdit, and it is written later by
 * updateRecord; refresh skips while pending_ is set so the typed text is not overwritten. The
 * updating_ flag wraps changes made in code so that the widgets' own change signals are not taken
 * as user input. The look-up combo reads its rows straight from a query through LookupListModel,
 * which resets whenever the source's data set changes.
 */
#include "platform/ui/DBControls.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace platform::ui {

using platform::data::DatabaseError;
using platform::data::DataSource;
using platform::data::Field;
using platform::data::Query;

namespace {

// Matches two keys, comparing numerically when both convert to double and as text otherwise. For
// example, "02" and 2 match. A null on either side never matches, not even two nulls.
bool sameKey(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull()) return false;
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB) return da == db;
    return a.toString() == b.toString();
}

// Text of a value as the field's plain text would be.
QString plainText(const QVariant& v)
{
    // Doubles and date-times go through the default text functions so that a value compares
    // against the same text the field would show.
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::Double) return platform::data::defaultNumberText(v.toDouble());
    if (v.metaType().id() == QMetaType::QDateTime) return platform::data::defaultDateTimeText(v.toDateTime());
    return v.toString();
}

}  // namespace

// ---- DBMemo ----

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataControl(this)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // updating_ is set while refresh calls setPlainText, so only user edits get past this
        // check.
        if (updating_) return;
        dropExcess();
        // pending_ is set before startEdit because refresh returns early while it is set, so the
        // typed text cannot be replaced during entry into edit. If edit is refused, the flag is
        // cleared and refresh puts the field's text back.
        pending_ = true;
        if (link().isBound() && !link().isEditing() && !startEdit()) {
            pending_ = false;
            refresh();
        }
    });
}

DBMemo::DBMemo(DataSource* source, const QString& fieldName, QWidget* parent) : DBMemo(parent)
{
    bind(source, fieldName);
}

void DBMemo::dropExcess()
{
    // A limit of 0 or below means no limit, so text already longer than a limit is only trimmed
    // after it changes.
    if (maxLength_ <= 0) return;
    const int excess = int(toPlainText().size()) - maxLength_;
    if (excess <= 0) return;
    // What was just typed or pasted ends at the cursor: its last characters go.
    QTextCursor c = textCursor();
    const int end = c.position();
    // Example: maxLength 10, 13 characters, cursor at 13: from is 10 and characters 10..12 are
    // removed. When the cursor is nearer the start than the excess, the cut starts at 0.
    const int from = std::max(0, end - excess);
    c.setPosition(from);
    c.setPosition(from + excess, QTextCursor::KeepAnchor);
    // Blocks textChanged so that removing the excess does not run the edit handler a second time.
    const QSignalBlocker quiet(this);
    c.removeSelectedText();
    setTextCursor(c);
}

void DBMemo::updateRecord()
{
    // Writes only when fieldForPendingText yields a field. Otherwise nothing is written and
    // pending_ stays set.
    Field* f = fieldForPendingText(pending_);
    if (!f) return;
    f->setValue(toPlainText());
    pending_ = false;
}

void DBMemo::dataChanged()
{
    // A change of record or data discards pending text; pending_ must be cleared first or refresh
    // would return without showing the field.
    pending_ = false;
    refresh();
}

void DBMemo::refresh()
{
    if (!link().isBound() || pending_) return;
    const Field* f = field();
    const QString t = f ? f->asString() : QString();
    // Returns early when the text is unchanged, so the cursor and selection are kept.
    if (t == toPlainText()) return;
    updating_ = true;
    setPlainText(t);
    updating_ = false;
}

void DBMemo::setDataReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    applyReadOnlyLook(this, readOnly);
}

void DBMemo::keyPressEvent(QKeyEvent* event)
{
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Escape with pending text reverts to the field's value instead of passing the key on.
    if (event->key() == Qt::Key_Escape && pending_) {
        dataChanged();
        event->accept();
        return;
    }
    // Enter is checked alongside isEditingKey because a new line is an edit in a memo. If
    // startEdit refuses, the key is swallowed so the text stays unchanged.
    if (!isReadOnly() && link().isBound() && (newLine || isEditingKey(event)) && !startEdit()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::insertFromMimeData(const QMimeData* source)
{
    // Paste and drop are blocked like typing when the record cannot be put into edit.
    if (link().isBound() && !startEdit()) return;
    QPlainTextEdit::insertFromMimeData(source);
}

void DBMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    handleFocusOut(event);
}

void DBMemo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // Reapplies the read-only look when QPlainTextEdit::setReadOnly is called directly rather than
    // through setDataReadOnly.
    if (event->type() == QEvent::ReadOnlyChange) applyReadOnlyLook(this, isReadOnly());
}

// ---- DBText ----

DBText::DBText(QWidget* parent) : QLabel(parent), DataControl(this)
{
    // Plain text, so a field value is never taken as rich-text markup.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

DBText::DBText(DataSource* source, const QString& fieldName, QWidget* parent) : DBText(parent)
{
    bind(source, fieldName);
}

void DBText::refresh()
{
    // When unbound, the label keeps whatever text was set on it.
    if (!link().isBound()) return;
    const Field* f = field();
    setText(f ? f->displayText() : QString());
}

// ---- DBCheckBox ----

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), DataControl(this) {}

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), DataControl(this) {}

DBCheckBox::DBCheckBox(DataSource* source, const QString& fieldName, const QString& text, QWidget* parent)
    : DBCheckBox(text, parent)
{
    bind(source, fieldName);
}

void DBCheckBox::setValueChecked(const QString& value)
{
    checkedValue_ = value;
    // Re-evaluates the checked state against the new value list.
    refresh();
}

void DBCheckBox::setValueUnchecked(const QString& value)
{
    uncheckedValue_ = value;
    refresh();
}

void DBCheckBox::setStateCaptions(const QString& checkedText, const QString& uncheckedText)
{
    checkedText_ = checkedText;
    uncheckedText_ = uncheckedText;
    updateCaption();
}

void DBCheckBox::updateCaption()
{
    // With both captions empty, the caption set on the box is left as it is.
    if (checkedText_.isEmpty() && uncheckedText_.isEmpty()) return;
    setText(isChecked() ? checkedText_ : uncheckedText_);
}

bool DBCheckBox::matches(const QVariant& value, const QString& values)
{
    if (value.isNull()) return false;
    const QString text = plainText(value);
    // Example: values "1", field double 1.0: the numeric test matches. Field string "1.0": the
    // text test fails and the numeric test is skipped because the value is a QString, so it does
    // not match.
    for (const QString& v : values.split(QLatin1Char(';'))) {
        if (v.compare(text, Qt::CaseInsensitive) == 0) return true;
        bool okA = false, okB = false;
        const double a = v.toDouble(&okA);
        const double b = value.toDouble(&okB);
        if (okA && okB && value.metaType().id() != QMetaType::QString && a == b) return true;
    }
    return false;
}

void DBCheckBox::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // No focus while read-only, so keyboard toggling is also impossible.
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    applyReadOnlyLook(this, readOnly_);
}

void DBCheckBox::refresh()
{
    if (link().isBound()) {
        const Field* f = field();
        // No field or a null value means unchecked, as does any value outside the checked list.
        const bool on = f && matches(f->value(), checkedValue_);
        if (on != isChecked()) {
            updating_ = true;
            setChecked(on);
            updating_ = false;
        }
    }
    updateCaption();
}

void DBCheckBox::nextCheckState()
{
    if (readOnly_) return;
    // Unbound, the box toggles itself and reports the change at once.
    if (!link().isBound()) {
        QCheckBox::nextCheckState();
        updateCaption();
        emit changedByUser(isChecked());
        return;
    }
    // Bound, the state is not set here; only the first of the ';'-separated values is written
    // (e.g. "S;Y" writes "S"), and changedByUser fires only when writeValue succeeds.
    const bool on = !isChecked();
    if (writeValue(on ? checkedValue_.section(QLatin1Char(';'), 0, 0) : uncheckedValue_.section(QLatin1Char(';'), 0, 0)))
        emit changedByUser(on);
}

void DBCheckBox::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
    handleFocusOut(event);
}

// ---- DBRadioGroup ----

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QGroupBox(parent), DataControl(this), group_(new QButtonGroup(this)), grid_(new QGridLayout(this))
{
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(4);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // idClicked fires for user clicks; updating_ additionally guards changes made in code.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (!updating_) choose(id);
    });
}

DBRadioGroup::DBRadioGroup(DataSource* source, const QString& fieldName, const QString& caption,
                           const QStringList& items, const QStringList& values, QWidget* parent)
    : DBRadioGroup(parent)
{
    setTitle(caption);
    values_ = values;
    setItems(items);
    bind(source, fieldName);
}

void DBRadioGroup::setItems(const QStringList& items)
{
    items_ = items;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList& values)
{
    values_ = values;
    refresh();
}

void DBRadioGroup::setColumns(int columns)
{
    // At least one column, so the row arithmetic in rebuild never divides by zero.
    columns_ = qMax(1, columns);
    rebuild();
}

void DBRadioGroup::setFrameless(bool frameless)
{
    setFlat(frameless);
    if (frameless) {
        setTitle(QString());
        setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0px; padding: 0px; }"));
        grid_->setContentsMargins(4, 0, 4, 0);
        grid_->setHorizontalSpacing(24);
    } else {
        setStyleSheet(QString());
        grid_->setContentsMargins(9, 9, 9, 9);
        grid_->setHorizontalSpacing(16);
    }
    frameless_ = frameless;
    rebuild();
}

// The buttons are rebuilt whole on every change of items, columns or frame style.
void DBRadioGroup::rebuild()
{
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    // Items fill the grid column by column. Example: 5 items in 2 columns give 3 rows; items 0-2
    // go in column 0 and items 3-4 in column 1. With no items rows is 0, and the guards below
    // avoid a modulo by zero.
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        // The filter lets eventFilter see each button's focus-out.
        b->installEventFilter(this);
        b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly_);
        b->setFocusPolicy(readOnly_ ? Qt::NoFocus : Qt::StrongFocus);
        group_->addButton(b, int(i));
        grid_->addWidget(b, rows ? int(i) % rows : 0, rows ? int(i) / rows : 0);
        buttons_ << b;
    }
    // Framed, the columns share the width; frameless (a grid cell), the items keep to the left.
    for (int c = 0; c < qMax(grid_->columnCount(), columns_ + 1); ++c)
        grid_->setColumnStretch(c, frameless_ ? (c == columns_ ? 1 : 0) : (c < columns_ ? 1 : 0));
    // Resetting index_ makes the refresh below emit itemIndexChanged when the field matches an
    // item of the new set.
    index_ = -1;
    refresh();
}

QString DBRadioGroup::valueOf(int index) const
{
    if (index < 0 || index >= items_.size()) return {};
    // Values shorter than items fall back to captions. Example: items A,B,C and values 1,2:
    // valueOf(2) is "C". An index out of range gives an empty string.
    return index < values_.size() ? values_[index] : items_[index];
}

QRadioButton* DBRadioGroup::button(int index) const
{
    return buttons_.value(index);
}

void DBRadioGroup::showIndex(int index)
{
    updating_ = true;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while all buttons are set; this allows index -1 to clear them all.
    group_->setExclusive(false);
    for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(i == index);
    group_->setExclusive(true);
    updating_ = false;
    // itemIndexChanged is emitted only when the index actually changes.
    if (index != index_) {
        index_ = index;
        emit itemIndexChanged(index);
    }
}

void DBRadioGroup::refresh()
{
    if (!link().isBound()) {
        // Unbound, the radio group re-shows its own index, for example after a rebuild.
        showIndex(index_);
        return;
    }
    int found = -1;
    // The first item whose value equals the field's text, or matches it as a key, wins; a null
    // field chooses none.
    if (const Field* f = field(); f && !f->isNull()) {
        const QString text = f->asString();
        for (int i = 0; found < 0 && i < items_.size(); ++i)
            if (valueOf(i) == text || sameKey(valueOf(i), f->value())) found = i;
    }
    showIndex(found);
}

void DBRadioGroup::choose(int index)
{
    // Read-only: refresh reverts any button the user managed to check back to the field.
    if (readOnly_) {
        refresh();
        return;
    }
    if (!link().isBound()) {
        showIndex(index);
        emit clickedByUser(index);
        return;
    }
    // Bound, the display is not changed here; -1 writes null, and clickedByUser fires only on a
    // successful write.
    if (writeValue(index < 0 ? QVariant() : QVariant(valueOf(index)))) emit clickedByUser(index);
}

void DBRadioGroup::setItemIndex(int index)
{
    choose(index);
}

void DBRadioGroup::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    for (QRadioButton* b : buttons_) {
        b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
        b->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    }
    applyReadOnlyLook(this, readOnly_);
}

QWidget* DBRadioGroup::focusTarget() const
{
    // Focus goes to the checked button, then the first button, or to nothing when there are no
    // items.
    if (QRadioButton* b = buttons_.value(index_)) return b;
    return buttons_.value(0, nullptr);
}

bool DBRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    // A focus-out from any of its buttons counts as leaving the group.
    if (event->type() == QEvent::FocusOut && buttons_.contains(static_cast<QRadioButton*>(watched)))
        handleFocusOut(static_cast<QFocusEvent*>(event));
    return QGroupBox::eventFilter(watched, event);
}

// ---- DBComboBox ----

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DataControl(this)
{
    // activated is emitted for user choices only; an unbound box just reports the choice.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (updating_) return;
        // Read-only: refresh restores the item that matches the field.
        if (readOnly_) {
            refresh();
            return;
        }
        if (!link().isBound() || writeValue(valueOf(index))) emit changedByUser(index);
    });
}

DBComboBox::DBComboBox(DataSource* source, const QString& fieldName, const QStringList& items,
                       const QStringList& values, QWidget* parent)
    : DBComboBox(parent)
{
    setItems(items, values);
    bind(source, fieldName);
}

void DBComboBox::setItems(const QStringList& items, const QStringList& values)
{
    // updating_ covers the index changes that clear and addItems cause; refresh then selects the
    // field's item.
    updating_ = true;
    clear();
    addItems(items);
    values_ = values;
    updating_ = false;
    refresh();
}

QString DBComboBox::valueOf(int index) const
{
    if (index < 0 || index >= count()) return {};
    return index < values_.size() ? values_[index] : itemText(index);
}

void DBComboBox::refresh()
{
    // Unbound, the combo keeps whatever the user chose.
    if (!link().isBound()) return;
    int found = -1;
    if (const Field* f = field(); f && !f->isNull()) {
        for (int i = 0; found < 0 && i < count(); ++i)
            if (valueOf(i) == f->asString() || sameKey(valueOf(i), f->value())) found = i;
    }
    // No match or a null field gives index -1, an empty box.
    if (found == currentIndex()) return;
    updating_ = true;
    setCurrentIndex(found);
    updating_ = false;
}

void DBComboBox::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    applyReadOnlyLook(this, readOnly);
}

void DBComboBox::showPopup()
{
    // The list also stays closed while the bound record cannot be modified.
    if (readOnly_ || (link().isBound() && !link().canModify())) return;
    QComboBox::showPopup();
}

void DBComboBox::keyPressEvent(QKeyEvent* event)
{
    // Read-only, only Tab and Backtab reach the combo; other keys are ignored and so pass to the
    // parent.
    if (readOnly_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DBComboBox::wheelEvent(QWheelEvent* event)
{
    // Without focus the wheel is ignored, so scrolling a form over the box does not change its
    // value.
    if (readOnly_ || !hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void DBComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    handleFocusOut(event);
}

// ---- DBLookupComboBox ----

// The rows of the look-up query, one column per list field, read as the view asks.
class LookupListModel : public QAbstractTableModel {
public:
    // Reads row count and cells live from the look-up query; the model stores no rows of its own.
    explicit LookupListModel(QObject* parent) : QAbstractTableModel(parent) {}

    void setSource(DataSource* source, const QString& keyField, const QStringList& listFields)
    {
        // Drops the connection to the previous source so that its changes no longer reset this
        // model.
        if (source_) disconnect(source_, nullptr, this, nullptr);
        source_ = source;
        keyField_ = keyField;
        listFields_ = listFields;
        if (source_) connect(source_, &DataSource::dataSetChanged, this, [this] { reload(); });
        reload();
    }

    void reload()
    {
        // An empty reset is enough because every read goes to the query; views and the combo's
        // refresh re-read after it.
        beginResetModel();
        endResetModel();
    }

    Query* query() const
    {
        // No source, or an inactive one, gives no query, and so 0 rows and empty cells.
        return source_ && source_->state() != platform::data::DataSetState::Inactive ? source_->dataSet() : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        const Query* q = query();
        return parent.isValid() || !q ? 0 : q->recordCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(listFields_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Query* q = query();
        if (!q || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        // An unknown list field name shows an empty cell; a value is shown as the field's text of
        // it.
        const Field* f = q->findField(listFields_.value(index.column()));
        return f ? f->textOf(q->valueAt(index.row(), f->index())) : QString();
    }

    QVariant keyAt(int row) const
    {
        const Query* q = query();
        const Field* f = q ? q->findField(keyField_) : nullptr;
        return f ? q->valueAt(row, f->index()) : QVariant();
    }

    int rowOfKey(const QVariant& key) const
    {
        const Query* q = query();
        const Field* f = q ? q->findField(keyField_) : nullptr;
        // A scan in row order returning the first match by sameKey; a null key or a missing key
        // field gives -1.
        if (!f || key.isNull()) return -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (sameKey(q->valueAt(r, f->index()), key)) return r;
        return -1;
    }

    QPointer<DataSource> source_;
    QString keyField_;
    QStringList listFields_;
};

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), DataControl(this), model_(new LookupListModel(this))
{
    auto* view = new QTableView(this);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setShowGrid(false);
    view->setWordWrap(false);
    // Rows are the font height plus 6 pixels.
    view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setModel(model_);
    setView(view);
    // Model column 0 is the first list field, the one shown in the closed box.
    setModelColumn(0);
    // After the query reloads, the current key is looked up again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { refresh(); });
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (!updating_) chosen(row);
    });
}

DBLookupComboBox::~DBLookupComboBox() = default;

DataSource* DBLookupComboBox::listSource() const
{
    return model_->source_;
}

void DBLookupComboBox::setListSource(DataSource* source, const QString& keyField, const QString& listFields)
{
    // Example: " Code ; Name;" gives ["Code", "Name"]. With no names the key field itself is
    // listed.
    QStringList fields = listFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : fields) f = f.trimmed();
    if (fields.isEmpty()) fields << keyField;
    model_->setSource(source, keyField, fields);
}

const QString& DBLookupComboBox::keyField() const
{
    return model_->keyField_;
}

QStringList DBLookupComboBox::listFields() const
{
    return model_->listFields_;
}

QVariant DBLookupComboBox::keyValue() const
{
    if (!link().isBound()) return key_;
    const Field* f = field();
    return f ? f->value() : QVariant();
}

int DBLookupComboBox::rowOfKey(const QVariant& key) const
{
    return model_->rowOfKey(key);
}

void DBLookupComboBox::setKeyValue(const QVariant& key)
{
    // Bound, only the field is written; unbound, the key is kept and shown at once.
    if (link().isBound()) {
        writeValue(key);
        return;
    }
    key_ = key;
    refresh();
}

void DBLookupComboBox::refresh()
{
    const int row = model_->rowOfKey(keyValue());
    // A key with no row gives -1, an empty box.
    if (row == currentIndex()) return;
    updating_ = true;
    setCurrentIndex(row);
    updating_ = false;
}

void DBLookupComboBox::chosen(int row)
{
    if (readOnly_) {
        refresh();
        return;
    }
    const QVariant key = model_->keyAt(row);
    // The look-up query is moved to the chosen row first. A failure to move is reported and the
    // key is still written.
    if (Query* q = model_->query(); q && row >= 0 && row < q->recordCount() && q->recNo() != row) {
        try {
            q->moveTo(row);
        } catch (...) {
            reportCurrentException(this);
        }
    }
    if (link().isBound()) {
        // A refused write ends here, with no keyChosen.
        if (!writeValue(key)) return;
    } else {
        key_ = key;
        refresh();
    }
    emit keyChosen(key);
}

void DBLookupComboBox::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    applyReadOnlyLook(this, readOnly);
}

void DBLookupComboBox::showPopup()
{
    if (readOnly_ || (link().isBound() && !link().canModify())) return;
    auto* table = static_cast<QTableView*>(view());
    // Columns are fitted to their contents plus 16 pixels each; the list is at least the box's
    // width. Example: columns of 80 and 120 become 96 and 136, so the minimum width is 232+24 =
    // 256.
    table->resizeColumnsToContents();
    int width = 0;
    for (int c = 0; c < model_->columnCount(); ++c) {
        table->setColumnWidth(c, table->columnWidth(c) + 16);
        width += table->columnWidth(c);
    }
    table->setMinimumWidth(qMax(width + 24, this->width()));
    QComboBox::showPopup();
}

void DBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // closeUp fires on every close, chosen row or not.
    emit closeUp();
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    if (readOnly_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DBLookupComboBox::wheelEvent(QWheelEvent* event)
{
    if (readOnly_ || !hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void DBLookupComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    handleFocusOut(event);
}

// ---- DBSpinEdit ----

DBSpinEdit::DBSpinEdit(QWidget* parent) : QAbstractSpinBox(parent), DataControl(this)
{
    // textEdited is emitted only for user typing, not for the setText calls in refresh.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { textEditedByUser(); });
}

DBSpinEdit::DBSpinEdit(DataSource* source, const QString& fieldName, QWidget* parent) : DBSpinEdit(parent)
{
    bind(source, fieldName);
}

void DBSpinEdit::setRange(double minimum, double maximum)
{
    min_ = minimum;
    // The maximum never falls below the minimum; setRange(10, 5) gives 10..10.
    max_ = qMax(minimum, maximum);
    update();
}

void DBSpinEdit::setDecimals(int decimals)
{
    decimals_ = qMax(0, decimals);
    // Drops pending text and reformats the field with the new number of decimals.
    dataChanged();
}

void DBSpinEdit::setButtonsVisible(bool visible)
{
    setButtonSymbols(visible ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

QString DBSpinEdit::textOf(double value) const
{
    // With no decimals the value is rounded half away from zero (2.5 shows "3"); otherwise it is
    // fixed with a comma, e.g. 3.14159 at 2 decimals gives "3,14".
    if (decimals_ == 0) return QString::number(std::llround(value));
    return QString::number(value, 'f', decimals_).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> DBSpinEdit::number() const
{
    const QString t = text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    double d = 0;
    if (!platform::data::parseNumber(t, d)) return std::nullopt;
    return d;
}

void DBSpinEdit::updateRecord()
{
    Field* f = fieldForPendingText(pending_);
    if (!f) return;
    const std::optional<double> n = number();
    // Throws on unparsable or out-of-range text before writing, so pending_ and the typed text
    // remain. Empty text writes null.
    if (!text().trimmed().isEmpty() && !n) throw DatabaseError(QStringLiteral("'%1' não é um número válido.").arg(text()));
    if (n && (*n < min_ || *n > max_))
        throw DatabaseError(QStringLiteral("O valor %1 está fora do intervalo de %2 a %3.").arg(text(), textOf(min_), textOf(max_)));
    f->setValue(n ? QVariant(*n) : QVariant());
    pending_ = false;
}

void DBSpinEdit::dataChanged()
{
    pending_ = false;
    refresh();
}

void DBSpinEdit::refresh()
{
    if (!link().isBound() || pending_) return;
    const Field* f = field();
    QString t;
    if (f && !f->isNull()) {
        try {
            t = textOf(f->asFloat());
        } catch (const DatabaseError&) {
            t = f->asString();
        }
    }
    if (t == lineEdit()->text()) return;
    updating_ = true;
    lineEdit()->setText(t);
    updating_ = false;
}

void DBSpinEdit::textEditedByUser()
{
    if (updating_) return;
    // As in the memo, pending_ is set before startEdit so that refresh cannot replace the typed
    // text.
    pending_ = true;
    if (link().isBound() && !link().isEditing() && !startEdit()) {
        pending_ = false;
        refresh();
    }
}

QAbstractSpinBox::StepEnabled DBSpinEdit::stepEnabled() const
{
    if (isReadOnly() || (link().isBound() && !link().canModify())) return StepNone;
    const std::optional<double> n = number();
    // With empty or unparsable text both directions stay available; at the maximum only down is
    // enabled.
    if (!n) return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    if (*n < max_) e |= StepUpEnabled;
    if (*n > min_) e |= StepDownEnabled;
    return e;
}

void DBSpinEdit::stepBy(int steps)
{
    if (isReadOnly()) return;
    // Empty text starts from 0 clamped to the range. Example: range 5..10 and empty text, step +1:
    // from 5, to 6.
    const double from = number().value_or(qBound(min_, 0.0, max_));
    const double to = qBound(min_, from + steps * step_, max_);
    if (!link().isBound()) {
        lineEdit()->setText(textOf(to));
        return;
    }
    // Pending text is dropped and the stepped value is written directly; the selection lets the
    // next keystroke replace it.
    pending_ = false;
    writeValue(to);
    lineEdit()->selectAll();
}

QValidator::State DBSpinEdit::validate(QString& input, int&) const
{
    const QString t = input.trimmed();
    if (t.isEmpty()) return QValidator::Acceptable;
    // A lone sign or comma is accepted as unfinished only when negatives are allowed.
    if (t == QLatin1String("-") || t == QLatin1String(",")) return min_ < 0 ? QValidator::Intermediate : QValidator::Invalid;
    int separators = 0, decimalsTyped = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('-') && i == 0 && min_ < 0) continue;
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (decimals_ == 0 || ++separators > 1) return QValidator::Invalid;
            continue;
        }
        if (!c.isDigit()) return QValidator::Invalid;
        if (separators) ++decimalsTyped;
    }
    // Example: 2 decimals and "12,345": three digits after the separator, so Invalid; with 0
    // decimals any separator is Invalid.
    if (decimalsTyped > decimals_) return QValidator::Invalid;
    double d = 0;
    if (!platform::data::parseNumber(t, d)) return QValidator::Intermediate;
    // Above a non-negative maximum the text is refused; other out-of-range numbers are
    // Intermediate, e.g. min 10 and "1" while typing "15".
    if (d > max_ && max_ >= 0) return QValidator::Invalid;
    return d < min_ || d > max_ ? QValidator::Intermediate : QValidator::Acceptable;
}

void DBSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape with pending text restores the field's number.
    if (event->key() == Qt::Key_Escape && pending_) {
        dataChanged();
        event->accept();
        return;
    }
    if (!isReadOnly() && link().isBound() && isEditingKey(event) && !startEdit()) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DBSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    handleFocusOut(event);
}

void DBSpinEdit::changeEvent(QEvent* event)
{
    QAbstractSpinBox::changeEvent(event);
    // Keeps the read-only look in step with QAbstractSpinBox::setReadOnly calls.
    if (event->type() == QEvent::ReadOnlyChange) applyReadOnlyLook(this, isReadOnly());
}

}  // namespace platform::ui
