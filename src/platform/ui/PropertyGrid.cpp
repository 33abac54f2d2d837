/*
 * Shows a vertical form of settings as a two-column tree: column 0 holds each row's caption and
 * column 1 a PropertyCell that wraps that row's data-aware editor. Each add*Row method builds and
 * configures its own editor, then hands it to addRow. addRow creates the tree item, records the
 * row in rows_, byName_ and byItem_, binds the editor to source_ and sizes the row. Two
 * connections keep the current item and the keyboard focus in step, and the event filter turns F3
 * into a click on a look-up row's button. drawRow paints the category shading and the grid lines
 * around the rows.
 */
#include "platform/ui/PropertyGrid.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Glyphs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

namespace platform::ui {

using platform::data::DataSource;

namespace {

// Both colours are shared: gridLine is drawn by PropertyCell and by drawRow, so the lines inside
// and outside the cells match.
const QColor categoryBackground(0xE4, 0xE9, 0xF0);
const QColor gridLine(0xD5, 0xDA, 0xE1);

// The value cell of a row: the editor on the window colour, with the grid lines the editor would cover.
class PropertyCell : public QWidget {
public:
    // The paint event fills the whole rect with the Base colour, so Qt need not erase the
    // background first.
    PropertyCell() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(gridLine);
        // The cell widget covers the area where drawRow draws its lines, so the cell redraws its
        // bottom and left lines itself. The 1-pixel layout margins keep the editor off these
        // pixels.
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(0, 0, 0, height() - 1);
    }
};

}  // namespace

// ---- PropertyRow ----

PropertyRow::PropertyRow(PropertyGrid* grid, const QString& name, PropertyEditor kind, const QString& field, PropertyRow* parent)
    : QObject(grid), grid_(grid), name_(name), kind_(kind), field_(field), parent_(parent)
{
    setObjectName(name);
}

// Scans every row of the grid, so the cost grows with the row count. It returns only direct
// children, in the order they were added.
QList<PropertyRow*> PropertyRow::childRows() const
{
    QList<PropertyRow*> out;
    for (PropertyRow* r : grid_->rows())
        if (r->parent_ == this) out << r;
    return out;
}

// The caption lives in the item's column-0 text. item_ is set by addRow right after the row is
// built, before anything reads it.
QString PropertyRow::caption() const
{
    return item_->text(0);
}

void PropertyRow::setCaption(const QString& caption)
{
    item_->setText(0, caption);
    // The tooltip defaults to the caption, so a caption elided on the right can still be read in
    // full.
    item_->setToolTip(0, caption);
}

void PropertyRow::setHint(const QString& hint)
{
    // An empty hint puts the caption back as the caption's tooltip. The editor's tooltip is set
    // even when the hint is empty, which clears it.
    item_->setToolTip(0, hint.isEmpty() ? caption() : hint);
    if (editor_) editor_->setToolTip(hint);
}

bool PropertyRow::isExpanded() const
{
    return item_->isExpanded();
}

void PropertyRow::setExpanded(bool expanded)
{
    item_->setExpanded(expanded);
}

bool PropertyRow::isVisible() const
{
    return !item_->isHidden();
}

void PropertyRow::setVisible(bool visible)
{
    item_->setHidden(!visible);
}

DataControl* PropertyRow::dataControl() const
{
    // A category has no editor, so this yields nullptr for it.
    return dynamic_cast<DataControl*>(editor_);
}

void PropertyRow::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // A default QBrush returns the caption to the palette's normal colour.
    item_->setForeground(0, readOnly ? QBrush(readOnlyText()) : QBrush());
    // Category rows have no data control, so for them only the flag and the caption colour change.
    if (DataControl* dc = dataControl()) {
        dc->setDataReadOnly(readOnly);
        applyReadOnlyLook(editor_, readOnly, readOnly);
    }
    // Disabling the button also blocks F3, because clickButton checks isEnabled.
    if (button_) button_->setEnabled(!readOnly);
}

void PropertyRow::clickButton()
{
    // A read-only row, a row without a button or a disabled button makes both the click and F3 do
    // nothing.
    if (readOnly_ || !button_ || !button_->isEnabled()) return;
    // Focus moves into the editor before the handler runs. The focus-change connection then makes
    // this row the current one.
    if (editor_ && editor_->isVisible()) editor_->setFocus(Qt::OtherFocusReason);
    try {
        if (onButtonClick) onButtonClick();
    } catch (...) {
        // An exception from the handler is reported against the editor (or against the grid) and
        // goes no further. buttonClicked is still emitted afterwards.
        reportCurrentException(editor_ ? editor_ : grid_);
    }
    emit buttonClicked();
}

// ---- PropertyGrid ----

PropertyGrid::PropertyGrid(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIndentation(14);
    // Rows differ in height (memo rows are taller), so each row keeps its own size hint.
    setUniformRowHeights(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Values are edited in the item widgets of column 1, never through the tree's own delegates.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    setAllColumnsShowFocus(false);
    setExpandsOnDoubleClick(true);
    header()->setStretchLastSection(true);
    header()->setMinimumSectionSize(60);
    // This is the initial caption width; setCaptionWidth changes it later.
    setColumnWidth(0, 300);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Focus moves into the new current row's editor only when the focus is already inside the
    // grid, so choosing a row from code does not pull focus from another window. A current item
    // that maps to no row emits nullptr.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        PropertyRow* r = rowOfItem(current);
        if (r && focusIsInside()) focusEditor(r);
        emit focusedRowChanged(r);
    });
    // This runs on every focus change in the application; rowOf drops widgets outside the grid at
    // once. Making the item current re-enters the handler above, and focusEditor does nothing
    // because the target already has focus, so the two connections cannot loop.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        PropertyRow* r = rowOf(now);
        if (r && currentItem() != r->item_) setCurrentItem(r->item_);
    });
}

PropertyGrid::~PropertyGrid() = default;

int PropertyGrid::rowHeight() const
{
    // Font height plus 10, with a floor of 24. For example, a font height of 16 gives 26 and a
    // font height of 12 gives 24.
    return qMax(fontMetrics().height() + 10, 24);
}

void PropertyGrid::setDataSource(DataSource* source)
{
    source_ = source;
    // Only rows that name a field are bound. Rows added afterwards bind to source_ in addRow.
    for (PropertyRow* r : rows_)
        if (DataControl* dc = r->dataControl(); dc && !r->field_.isEmpty()) dc->bind(source, r->field_);
}

PropertyRow* PropertyGrid::addCategory(const QString& name, const QString& caption, PropertyRow* parent)
{
    // A null editor is safe here because addRow returns for categories before it touches the
    // editor.
    return addRow(name, caption, PropertyEditor::Category, {}, parent, nullptr);
}

PropertyRow* PropertyGrid::addTextRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent)
{
    auto* e = new DBEdit;
    // Without a frame the editor blends into the cell that PropertyCell paints.
    e->setFrame(false);
    return addRow(name, caption, PropertyEditor::Text, field, parent, e);
}

PropertyRow* PropertyGrid::addCheckRow(const QString& name, const QString& caption, const QString& field,
                                       const QString& checkedValue, const QString& uncheckedValue, PropertyRow* parent,
                                       const QString& checkedText, const QString& uncheckedText)
{
    auto* e = new DBCheckBox;
    e->setValueChecked(checkedValue);
    e->setValueUnchecked(uncheckedValue);
    e->setStateCaptions(checkedText, uncheckedText);
    return addRow(name, caption, PropertyEditor::Check, field, parent, e);
}

PropertyRow* PropertyGrid::addComboRow(const QString& name, const QString& caption, const QString& field,
                                       const QStringList& items, const QStringList& values, PropertyRow* parent)
{
    auto* e = new DBComboBox;
    e->setFrame(false);
    e->setItems(items, values);
    return addRow(name, caption, PropertyEditor::Combo, field, parent, e);
}

PropertyRow* PropertyGrid::addRadioRow(const QString& name, const QString& caption, const QString& field,
                                       const QStringList& items, const QStringList& values, PropertyRow* parent)
{
    auto* e = new DBRadioGroup;
    e->setFrameless(true);
    e->setValues(values);
    // One column per item puts every option side by side on a single line.
    e->setColumns(int(items.size()));
    e->setItems(items);
    return addRow(name, caption, PropertyEditor::Radio, field, parent, e);
}

PropertyRow* PropertyGrid::addLookupRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent)
{
    auto* e = new DBEdit;
    e->setFrame(false);
    PropertyRow* r = addRow(name, caption, PropertyEditor::LookUp, field, parent, e);
    // Without a field the editor is not bound and cannot be typed into. Only the row's button
    // acts, because the row's own readOnly_ stays false and the button stays enabled.
    if (field.isEmpty()) e->setReadOnly(true);
    return r;
}

PropertyRow* PropertyGrid::addLookupListRow(const QString& name, const QString& caption, const QString& field,
                                            DataSource* listSource, const QString& keyField, const QString& listFields,
                                            PropertyRow* parent)
{
    auto* e = new DBLookupComboBox;
    e->setFrame(false);
    e->setListSource(listSource, keyField, listFields);
    return addRow(name, caption, PropertyEditor::LookupList, field, parent, e);
}

PropertyRow* PropertyGrid::addSpinRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent)
{
    auto* e = new DBSpinEdit;
    e->setFrame(false);
    return addRow(name, caption, PropertyEditor::Spin, field, parent, e);
}

PropertyRow* PropertyGrid::addDateRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent)
{
    auto* e = new DBDateEdit;
    e->setFrame(false);
    return addRow(name, caption, PropertyEditor::Date, field, parent, e);
}

PropertyRow* PropertyGrid::addTimeRow(const QString& name, const QString& caption, const QString& field,
                                      TimeStorage storage, PropertyRow* parent)
{
    auto* e = new DBTimeEdit;
    e->setFrame(false);
    e->setStorage(storage);
    return addRow(name, caption, PropertyEditor::Time, field, parent, e);
}

PropertyRow* PropertyGrid::addMemoRow(const QString& name, const QString& caption, const QString& field, int lines,
                                      PropertyRow* parent)
{
    auto* e = new DBMemo;
    e->setFrameShape(QFrame::NoFrame);
    // Line spacing times the number of lines, plus 8, with at least 1 line. For example, a spacing
    // of 17 and 3 lines gives 59 pixels; 0 or fewer lines count as 1.
    e->setFixedHeight(fontMetrics().lineSpacing() * qMax(1, lines) + 8);
    return addRow(name, caption, PropertyEditor::Memo, field, parent, e);
}

PropertyRow* PropertyGrid::addRow(const QString& name, const QString& caption, PropertyEditor kind, const QString& field,
                                  PropertyRow* parent, QWidget* editor)
{
    // The row is a QObject child of the grid, so it lives as long as the grid does.
    auto* r = new PropertyRow(this, name, kind, field, parent);
    r->item_ = parent ? new QTreeWidgetItem(parent->item_) : new QTreeWidgetItem(this);
    // The parent is expanded so that the new child is shown.
    if (parent) parent->item_->setExpanded(true);
    r->setCaption(caption);
    rows_ << r;
    // Rows with an empty name are not registered. A repeated name replaces the earlier entry, so
    // row(name) returns the newest row while rows_ keeps both.
    if (!name.isEmpty()) byName_.insert(name, r);
    byItem_.insert(r->item_, r);

    if (kind == PropertyEditor::Category) {
        // A category caption spans both columns, and drawRow draws no column separator for it.
        r->item_->setFirstColumnSpanned(true);
        QFont f = font();
        f.setBold(true);
        r->item_->setFont(0, f);
        r->item_->setExpanded(true);
        r->item_->setSizeHint(0, QSize(-1, rowHeight()));
        return r;
    }

    r->editor_ = editor;
    editor->setObjectName(name);
    auto* cell = new PropertyCell;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(1, 0, 0, 1);  // leaves the grid lines visible
    layout->setSpacing(0);
    layout->addWidget(editor, 1);
    // Only LookUp rows get the button.
    if (kind == PropertyEditor::LookUp) {
        auto* b = new QToolButton(cell);
        b->setObjectName(name + QStringLiteral("Button"));
        b->setIcon(searchGlyph());
        b->setAutoRaise(true);
        // NoFocus keeps Tab off the button and leaves the focus in the editor.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QStringLiteral("Pesquisar (F3)"));
        b->setFixedWidth(rowHeight());
        layout->addWidget(b);
        r->button_ = b;
        // Clicks go through clickButton, so the read-only and enabled checks apply to them too.
        connect(b, &QToolButton::clicked, r, &PropertyRow::clickButton);
    }
    r->cell_ = cell;
    // The filter sits on the editor widget itself; eventFilter maps it back to its row with rowOf
    // to handle F3.
    editor->installEventFilter(this);
    setItemWidget(r->item_, 1, cell);

    // The editor binds to whatever source_ holds now. setDataSource binds it again when the source
    // is set later.
    if (auto* dc = dynamic_cast<DataControl*>(editor)) {
        if (!field.isEmpty()) dc->bind(source_, field);
        // valueChanged relays every change of the bound field, whether the editor made it or not.
        connect(&dc->link(), &FieldLink::fieldChanged, r, &PropertyRow::valueChanged);
    }
    // This runs last because the cell's size hint needs the editor and the button already in the
    // layout.
    updateRowHeight(r);
    return r;
}

void PropertyGrid::updateRowHeight(PropertyRow* r)
{
    if (!r->cell_) return;
    // The +1 leaves room for the bottom grid line. For example, a cell hint of 59 gives a height
    // of 60, while a short cell falls back to rowHeight. Both columns get the same height.
    const int h = qMax(rowHeight(), r->cell_->sizeHint().height() + 1);
    r->item_->setSizeHint(0, QSize(-1, h));
    r->item_->setSizeHint(1, QSize(-1, h));
}

PropertyRow* PropertyGrid::row(const QString& name) const
{
    return byName_.value(name, nullptr);
}

PropertyRow* PropertyGrid::rowOfItem(const QTreeWidgetItem* item) const
{
    return item ? byItem_.value(item, nullptr) : nullptr;
}

PropertyRow* PropertyGrid::rowOf(QWidget* w) const
{
    // isAncestorOf rejects widgets outside the grid cheaply. The loop then finds the cell that is,
    // or contains, the widget, such as a radio button inside a radio group or the look-up button.
    if (!w || !isAncestorOf(w)) return nullptr;
    for (PropertyRow* r : rows_)
        if (r->cell_ && (r->cell_ == w || r->cell_->isAncestorOf(w))) return r;
    return nullptr;
}

PropertyRow* PropertyGrid::focusedRow() const
{
    return rowOfItem(currentItem());
}

bool PropertyGrid::focusIsInside() const
{
    QWidget* f = QApplication::focusWidget();
    // The grid widget itself counts as inside.
    return f && (f == this || isAncestorOf(f));
}

void PropertyGrid::focusEditor(PropertyRow* r)
{
    // Category, read-only and hidden rows never take the focus.
    if (!r || !r->editor_ || r->readOnly_ || !r->isVisible()) return;
    QWidget* target = r->editor_;
    // In a radio group the focus goes to the checked button, or to the first one when itemIndex is
    // below 0.
    if (auto* radio = qobject_cast<DBRadioGroup*>(target)) target = radio->button(qMax(0, radio->itemIndex()));
    // The hasFocus test avoids refocusing, and that is what ends the round trip with the
    // focusChanged connection.
    if (target && target->focusPolicy() != Qt::NoFocus && !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

void PropertyGrid::setFocusedRow(PropertyRow* r)
{
    if (!r) return;
    // Every ancestor is expanded so that the item can be shown and scrolled to.
    for (PropertyRow* p = r->parent_; p; p = p->parent_) p->setExpanded(true);
    if (currentItem() != r->item_) setCurrentItem(r->item_);
    scrollToItem(r->item_);
    if (focusIsInside()) focusEditor(r);
}

void PropertyGrid::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // When focus lands on the tree itself, for example by Tab, it is passed on to the current
    // row's editor.
    if (PropertyRow* r = focusedRow()) focusEditor(r);
}

bool PropertyGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only F3 without modifiers is handled.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // The key is consumed only for rows that have a button, even when clickButton then does
        // nothing because the row is read-only. Any other key or row goes on to the base class.
        if (PropertyRow* r = rowOf(static_cast<QWidget*>(watched)); r && r->button_) {
            r->clickButton();
            return true;
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

void PropertyGrid::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PropertyRow* r = rowOfItem(itemFromIndex(index));
    // The category shading is painted before the base drawing, so the caption ends up on top of
    // it.
    if (r && r->isCategory()) painter->fillRect(option.rect, categoryBackground);
    QTreeWidget::drawRow(painter, option, index);
    painter->save();
    painter->setPen(gridLine);
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    if (r && !r->isCategory()) {
        // columnViewportPosition follows horizontal scrolling, so the separator stays on the start
        // of column 1.
        const int x = columnViewportPosition(1);
        painter->drawLine(x, option.rect.top(), x, option.rect.bottom());
    }
    painter->restore();
}

}  // namespace platform::ui
