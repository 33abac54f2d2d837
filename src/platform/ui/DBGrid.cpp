/*
 * Shows a data source's query as a table view. DataGridModel maps grid columns to query fields and
 * grid rows to records, DataGridDelegate supplies the in-place editors and draws checkbox columns,
 * and RowIndicatorHeader marks the current record with the query's state. Moving the view's
 * current cell moves the query's record through moveQueryTo, and record changes from the source
 * move the cell back through syncCurrent; syncing_ breaks the loop between the two. Edits go
 * through setData, which puts the source into edit and sets the field; with postOnCellExit_ set,
 * closing an editor also posts the row. Without explicit columns, the visible fields give the
 * columns, rebuilt whenever the query's fields change.
 */
#include "platform/ui/DBGrid.h"

#include "platform/data/DisplayFormat.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGridCells.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EditMask.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform::ui {

using platform::data::DataSetState;
using platform::data::DataSource;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Query;

namespace {

// Float and date-time values are edited in their default text rather than the field's display
// format, so the user changes a plain value; a null value gives an empty editor.
QString editTextOf(const Field& f, const QVariant& v)
{
    if (v.isNull()) return {};
    switch (f.type()) {
    case FieldType::Float: return platform::data::defaultNumberText(v.toDouble());
    case FieldType::DateTime: return platform::data::defaultDateTimeText(v.toDateTime());
    default: break;
    }
    if (v.metaType().id() == QMetaType::Double) return platform::data::defaultNumberText(v.toDouble());
    if (v.metaType().id() == QMetaType::QDateTime) return platform::data::defaultDateTimeText(v.toDateTime());
    return v.toString();
}

// What a cell shows of a value: the caption of a drop-down code, capitals where asked.
QString shownText(const GridColumn& col, const QString& text)
{
    // The first lookup code equal to the text gives its caption, which is not upper-cased; an
    // unmatched code is shown as it is, in capitals when the column asks for them.
    for (const auto& item : col.lookupItems)
        if (item.first == text) return item.second;
    return col.upperCase ? text.toUpper() : text;
}

// Numeric fields are right-aligned in the cells.
bool isNumeric(FieldType t)
{
    return t == FieldType::Int8 || t == FieldType::Int16 || t == FieldType::Int32 || t == FieldType::Int64 ||
           t == FieldType::Float;
}

}  // namespace

// ---- model ----

class DataGridModel : public QAbstractTableModel {
public:
    DataGridModel(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    void setSource(DataSource* source)
    {
        // Only this model's connections to the old source are removed.
        if (source_) disconnect(source_, nullptr, this, nullptr);
        source_ = source;
        if (source_) {
            connect(source_, &DataSource::dataSetChanged, this, [this] { sync(); });
            connect(source_, &DataSource::fieldChanged, this, [this](Field* f) { fieldChanged(f); });
            connect(source_, &QObject::destroyed, this, [this] { sync(); });
        }
        sync();
    }

    Query* query() const
    {
        // No source, or an inactive one, gives no query; every member treats that as an empty
        // grid.
        return source_ && source_->state() != DataSetState::Inactive ? source_->dataSet() : nullptr;
    }

    bool editing() const
    {
        const Query* q = query();
        return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
    }

    // Rows as the grid shows them: the stored rows, plus the row being inserted at its place.
    int computeRows() const
    {
        const Query* q = query();
        if (!q) return 0;
        // A query with 10 stored records that is inserting shows 11 grid rows.
        return q->recordCount() + (q->state() == DataSetState::Insert ? 1 : 0);
    }

    // The grid row of the query's current record (-1 without one).
    int currentRow() const
    {
        const Query* q = query();
        if (!q) return -1;
        const int r = q->recNo();
        // recNo is checked against rows_, the count the view has been told, so the model never
        // names a row the view does not know yet.
        return r >= 0 && r < rows_ ? r : -1;
    }

    // The stored row shown at a grid row; -1 for the row being inserted.
    int storedRow(int row) const
    {
        const Query* q = query();
        if (!q || q->state() != DataSetState::Insert) return row;
        const int at = q->recNo();
        // While inserting at recNo 3, grid row 3 is the new record (-1), grid row 5 reads stored
        // row 4, and grid row 2 reads stored row 2.
        return row == at ? -1 : (row > at ? row - 1 : row);
    }

    // A non-empty explicit list replaces the automatic columns; an empty one means automatic.
    const QVector<GridColumn>& columns() const { return explicit_.isEmpty() ? automatic_ : explicit_; }
    bool hasExplicitColumns() const { return !explicit_.isEmpty(); }

    void setExplicitColumns(const QVector<GridColumn>& columns)
    {
        beginResetModel();
        explicit_ = columns;
        // Going back to automatic columns needs them rebuilt from the fields known now.
        if (explicit_.isEmpty()) rebuildAutomatic();
        // fieldIndex_ runs parallel to the column list, so it is rebuilt inside the same reset.
        mapFields();
        endResetModel();
    }

    void rebuildAutomatic()
    {
        automatic_.clear();
        for (const Field* f : fields_) {
            // Fields marked invisible get no automatic column.
            if (!f->isVisible()) continue;
            GridColumn c;
            c.fieldName = f->name();
            automatic_ << c;
        }
    }
    // Gives a writable reference into whichever list is in use; the caller checks the range.
    GridColumn& column(int c) { return explicit_.isEmpty() ? automatic_[c] : explicit_[c]; }

    Field* fieldOf(int column) const
    {
        const Query* q = query();
        // A column with no mapped field, or beyond the map, has no field.
        const int idx = fieldIndex_.value(column, -1);
        return q && idx >= 0 ? q->field(idx) : nullptr;
    }

    void setReadOnly(bool readOnly)
    {
        readOnly_ = readOnly;
        // Every cell is repainted so flags and colors follow the new read-only state.
        if (rows_ > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }

    bool editable(int column) const
    {
        // Editing needs a writable grid, column and field, and either a query already in edit or a
        // browsing source with autoEdit, where setData starts the edit.
        if (readOnly_ || column < 0 || column >= columns().size() || columns()[column].readOnly) return false;
        const Field* f = fieldOf(column);
        if (!f || f->isReadOnly()) return false;
        return editing() || (source_->state() == DataSetState::Browse && source_->autoEdit());
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(columns().size()); }

    QVariant value(int row, int column) const
    {
        const Query* q = query();
        const Field* f = fieldOf(column);
        if (!q || !f) return {};
        // The query's current row reads the field's live value while editing, so entries not yet
        // posted show; other rows read stored values through storedRow.
        if (editing() && row == q->recNo()) return f->value();
        return q->valueAt(storedRow(row), f->index());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        const GridColumn& col = columns()[index.column()];
        const Field* f = fieldOf(index.column());
        if (!f) return {};
        switch (role) {
        case Qt::DisplayRole:
            // Checkbox columns show no text, only the indicator drawn by the delegate.
            if (!col.checkedValue.isEmpty()) return {};
            if (!col.lookupItems.isEmpty() || col.upperCase) return shownText(col, f->textOf(value(index.row(), index.column())));
            return f->textOf(value(index.row(), index.column()));
        case Qt::EditRole: return editTextOf(*f, value(index.row(), index.column()));
        case Qt::CheckStateRole:
            if (col.checkedValue.isEmpty()) return {};
            return DBCheckBox::matches(value(index.row(), index.column()), col.checkedValue) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | (isNumeric(f->type()) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::ForegroundRole:
            // Gray text marks columns made read-only one by one, not a read-only grid.
            if (!editable(index.column()) && !readOnly_ && col.readOnly) return QColor(0x55, 0x55, 0x55);
            return {};
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Row headers carry no text; RowIndicatorHeader draws the marker.
        if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
        if (section < 0 || section >= columns().size()) return {};
        const GridColumn& col = columns()[section];
        if (role == Qt::DisplayRole) {
            if (!col.title.isEmpty()) return col.title;
            const Field* f = fieldOf(section);
            // The header falls back from the column title to the field's label, and to the field
            // name when the name matches no field.
            return f ? f->displayLabel() : col.fieldName;
        }
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!index.isValid() || !editable(index.column())) return f;
        // Checkbox columns are user-checkable instead of editable, so no text editor opens on
        // them.
        return columns()[index.column()].checkedValue.isEmpty() ? f | Qt::ItemIsEditable : f | Qt::ItemIsUserCheckable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || !editable(index.column())) return false;
        Query* q = query();
        Field* f = fieldOf(index.column());
        // Only the query's current record can be written; the view moves the record first through
        // currentChanged.
        if (!q || !f || index.row() != q->recNo()) return false;
        const GridColumn& col = columns()[index.column()];
        QVariant v = value;
        if (role == Qt::CheckStateRole) {
            const bool on = value.toInt() == Qt::Checked;
            // Checking writes the first ';'-separated part of checkedValue ("S;s" writes "S");
            // unchecking writes uncheckedValue.
            v = on ? col.checkedValue.section(QLatin1Char(';'), 0, 0) : col.uncheckedValue;
        } else if (role != Qt::EditRole) {
            return false;
        }
        try {
            // edit may refuse or throw, and setValue may throw; errors are reported against the
            // grid and setData fails.
            if (!source_->edit()) return false;
            f->setValue(v);
        } catch (...) {
            reportCurrentException(grid_);
            return false;
        }
        return true;
    }

    // The rows or the fields changed: adjust the row count and repaint.
    void sync()
    {
        const Query* q = query();
        QVector<Field*> fields = q ? q->fields() : QVector<Field*>();
        // When the field list changes, automatic columns get a full reset and a new layout through
        // onLayoutReset; explicit columns keep their layout and are only mapped to the new fields.
        if (fields != fields_) {
            fields_ = fields;
            if (!hasExplicitColumns()) {
                beginResetModel();
                rebuildAutomatic();
                mapFields();
                rows_ = computeRows();
                endResetModel();
                if (onLayoutReset) onLayoutReset();
                return;
            }
            mapFields();
        }
        const int rows = computeRows();
        // Rows are added or removed at the end: with rows_ 10 and an insert giving 11, row 10 is
        // announced as inserted.
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
        // Every cell is repainted because which stored row sits at which grid row may have
        // shifted, as with a row inserted in the middle.
        if (rows_ > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }

    void mapFields()
    {
        const Query* q = query();
        fieldIndex_.clear();
        for (const GridColumn& c : columns()) {
            // A column whose field name is not found maps to -1 and stays empty.
            const Field* f = q ? q->findField(c.fieldName) : nullptr;
            fieldIndex_ << (f ? f->index() : -1);
        }
    }

    void fieldChanged(Field* f)
    {
        const int row = currentRow();
        if (!f || row < 0) return;
        // Several columns may show the same field, so each of them is repainted, only in the
        // current row.
        for (int c = 0; c < fieldIndex_.size(); ++c)
            if (fieldIndex_[c] == f->index()) emit dataChanged(index(row, c), index(row, c));
    }

    // Runs after the automatic columns were rebuilt (the grid lays them out again).
    std::function<void()> onLayoutReset;
    // A QPointer, so a destroyed source reads as null.
    QPointer<DataSource> source_;

private:
    DBGrid* grid_;
    QVector<GridColumn> explicit_, automatic_;
    QVector<int> fieldIndex_;
    QVector<Field*> fields_;
    int rows_ = 0;
    bool readOnly_ = false;
};

// ---- in-place editors ----

class DataGridDelegate : public QStyledItemDelegate {
public:
    explicit DataGridDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Lookup columns take precedence over pick lists, and both take precedence over the plain
        // line editor.
        const GridColumn& col = grid_->columns()[index.column()];
        QWidget* editor = nullptr;
        if (!col.lookupItems.isEmpty()) {
            editor = lookupCellEditor(parent, col, grid_, const_cast<DataGridDelegate*>(this), index.column());
        } else if (!col.pickList.isEmpty()) {
            auto* box = new QComboBox(parent);
            box->addItems(col.pickList);
            box->setFrame(false);
            editor = box;
        } else {
            auto* line = new QLineEdit(parent);
            line->setFrame(false);
            // The column's classic mask is converted into a Qt input mask.
            if (!col.editMask.isEmpty()) line->setInputMask(EditMask(col.editMask).inputMask());
            const Field* f = grid_->model_->fieldOf(index.column());
            // A string field with a size limits the entry to that many characters; size 0 or
            // another type sets no limit.
            if (f && f->type() == FieldType::String && f->size() > 0) line->setMaxLength(f->size());
            decorateCellEditor(line, col, grid_, index.column());
            editor = line;
        }
        // Remembered so setReadOnly can close the open editor.
        current_ = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        const GridColumn& col = grid_->columns()[index.column()];
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(col.lookupItems.isEmpty() ? box->findText(text) : box->findData(text));
        else if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QString text;
        const GridColumn& col = grid_->columns()[index.column()];
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // A lookup writes the code from the item data; a pick list writes the shown text.
            text = col.lookupItems.isEmpty() ? box->currentText() : box->currentData().toString();
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const QString mask = grid_->columns()[index.column()].editMask;
            // Masked text is read the same way as DBEdit::enteredText.
            text = mask.isEmpty() ? line->text() : EditMask(mask).valueOf(line->displayText());
            if (col.upperCase) text = text.toUpper();
        }
        // Unchanged text is not written, so merely opening and leaving a cell does not put the
        // query into edit.
        if (text == index.data(Qt::EditRole).toString()) return;
        // cellEdited is emitted only after a successful write.
        if (model->setData(index, text, Qt::EditRole)) emit grid_->cellEdited(index.column());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (grid_->columns()[index.column()].checkedValue.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The background and selection are drawn without text or the default indicator, then the
        // indicator is drawn on its own at the cell's center.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const Qt::CheckState state = opt.checkState;
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        QStyleOptionViewItem box = option;
        box.state = (option.state & QStyle::State_Enabled) | (state == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, w);
        const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight, &box, w);
        box.rect = QRect(option.rect.center().x() - iw / 2, option.rect.center().y() - ih / 2, iw, ih);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, w);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (grid_->columns()[index.column()].checkedValue.isEmpty())
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        // A cell that is not checkable, such as one in a read-only column, ignores the event.
        if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* me = static_cast<QMouseEvent*>(event);
            // Only a left-button release inside the cell toggles.
            toggle = me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // Double clicks are consumed so the view's double-click trigger does not act on a
            // checkbox cell.
            return true;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Select;
        }
        if (!toggle) return false;
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // Writes the opposite of the state currently shown.
        return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    mutable QPointer<QWidget> current_;

private:
    DBGrid* grid_;
};

// ---- row indicator ----

class RowIndicatorHeader : public QHeaderView {
public:
    RowIndicatorHeader(DataGridModel* model, QWidget* parent) : QHeaderView(Qt::Vertical, parent), model_(model)
    {
        // A fixed, unclickable 16-pixel strip that only carries the current-row marker.
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setFixedWidth(16);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();  // the section painting leaves the painter clipped away
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        // Only the query's current row gets a marker.
        if (logicalIndex != model_->currentRow()) return;
        const Query* q = model_->query();
        if (!q) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(rect).center();
        const QColor ink(0x22, 0x2B, 0x38);
        // A bold asterisk marks an insert, an I-beam an edit, and an arrow any other state.
        switch (q->state()) {
        case DataSetState::Insert: {
            QFont f = painter->font();
            f.setBold(true);
            painter->setFont(f);
            painter->setPen(ink);
            painter->drawText(rect, Qt::AlignCenter, QStringLiteral("*"));
            break;
        }
        case DataSetState::Edit: {
            painter->setPen(QPen(ink, 1.2));
            // The I-beam's half-height is capped: a 24-pixel row gives min(18, 10) / 2 = 5, a
            // 10-pixel line.
            const qreal h = qMin<qreal>(rect.height() - 6, 10) / 2;
            painter->drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
            painter->drawLine(QPointF(c.x() - 2, c.y() - h), QPointF(c.x() + 2, c.y() - h));
            painter->drawLine(QPointF(c.x() - 2, c.y() + h), QPointF(c.x() + 2, c.y() + h));
            break;
        }
        default: {
            QPolygonF arrow;
            arrow << QPointF(c.x() - 2.5, c.y() - 4.5) << QPointF(c.x() + 3, c.y()) << QPointF(c.x() - 2.5, c.y() + 4.5);
            painter->setPen(Qt::NoPen);
            painter->setBrush(ink);
            painter->drawPolygon(arrow);
            break;
        }
        }
        painter->restore();
    }

private:
    DataGridModel* model_;
};

// ---- grid ----

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)), delegate_(new DataGridDelegate(this))
{
    // The indicator header is set before setModel, which passes the model to the headers.
    setVerticalHeader(new RowIndicatorHeader(model_, this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are the font height plus 6 pixels, the least a row may be.
    const int rowHeight = fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setStretchLastSection(false);
    // A title click reports the column and its field name.
    connect(titles, &QHeaderView::sectionClicked, this, [this](int column) { emit titleClicked(column, fieldNameOf(column)); });
    // Automatic columns rebuilt by the model get their widths and visibility laid out again.
    model_->onLayoutReset = [this] { applyColumnLayout(); };
    updateEditTriggers();
}

DBGrid::~DBGrid() = default;

DataSource* DBGrid::dataSource() const
{
    return model_->source_;
}

void DBGrid::setDataSource(DataSource* source)
{
    // Only the old source's connections to the grid are removed here; the model removes its own.
    if (DataSource* old = model_->source_) disconnect(old, nullptr, this, nullptr);
    model_->setSource(source);
    if (source) {
        connect(source, &DataSource::recordChanged, this, [this] { syncCurrent(); });
        // A state change only repaints the indicator, whose marker depends on the state.
        connect(source, &DataSource::stateChanged, this, [this] { verticalHeader()->viewport()->update(); });
    }
    applyColumnLayout();
    syncCurrent();
}

void DBGrid::setColumns(const QVector<GridColumn>& columns)
{
    model_->setExplicitColumns(columns);
    applyColumnLayout();
    syncCurrent();
}

int DBGrid::addColumn(const GridColumn& column)
{
    // Adding to automatic columns starts a new explicit list, so the automatic ones disappear: the
    // first column added becomes the only column, index 0.
    QVector<GridColumn> all = model_->hasExplicitColumns() ? model_->columns() : QVector<GridColumn>();
    all << column;
    setColumns(all);
    return int(all.size()) - 1;
}

const QVector<GridColumn>& DBGrid::columns() const
{
    return model_->columns();
}

int DBGrid::gridColumnCount() const
{
    return int(model_->columns().size());
}

int DBGrid::columnOfField(const QString& fieldName) const
{
    const QVector<GridColumn>& cols = model_->columns();
    for (int c = 0; c < cols.size(); ++c)
        if (cols[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QString DBGrid::fieldNameOf(int column) const
{
    const QVector<GridColumn>& cols = model_->columns();
    return column >= 0 && column < cols.size() ? cols[column].fieldName : QString();
}

void DBGrid::setColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= gridColumnCount()) return;
    model_->column(column).visible = visible;
    setColumnHidden(column, !visible);
    // Hiding the selected column moves the selection to the first visible column.
    if (!visible && selectedColumn() == column) setSelectedColumn(firstVisibleColumn());
}

void DBGrid::setColumnReadOnly(int column, bool readOnly)
{
    if (column < 0 || column >= gridColumnCount()) return;
    model_->column(column).readOnly = readOnly;
    // A repaint recomputes the gray text and the editable flags.
    viewport()->update();
}

void DBGrid::setColumnTitle(int column, const QString& title)
{
    if (column < 0 || column >= gridColumnCount()) return;
    model_->column(column).title = title;
    emit model_->headerDataChanged(Qt::Horizontal, column, column);
}

void DBGrid::setReadOnly(bool readOnly)
{
    // An open editor is closed with RevertModelCache, so its entry is dropped and closeEditor does
    // not post.
    if (readOnly && state() == QAbstractItemView::EditingState && delegate_->current_)
        closeEditor(delegate_->current_, QAbstractItemDelegate::RevertModelCache);
    readOnly_ = readOnly;
    model_->setReadOnly(readOnly);
    updateEditTriggers();
}

void DBGrid::updateEditTriggers()
{
    // A read-only grid opens no editors; otherwise any key starts editing the current cell.
    setEditTriggers(readOnly_ ? QAbstractItemView::NoEditTriggers
                              : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
}

bool DBGrid::hasRowIndicator() const
{
    return !verticalHeader()->isHidden();
}

void DBGrid::setRowIndicator(bool shown)
{
    verticalHeader()->setVisible(shown);
}

void DBGrid::setRowSelect(bool rowSelect)
{
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int DBGrid::firstVisibleColumn() const
{
    for (int c = 0; c < gridColumnCount(); ++c)
        if (!isColumnHidden(c)) return c;
    return -1;
}

int DBGrid::selectedColumn() const
{
    const QModelIndex cur = currentIndex();
    // With no current cell, the remembered column is reported.
    return cur.isValid() ? cur.column() : selectedColumn_;
}

void DBGrid::setSelectedColumn(int column)
{
    if (column < 0 || column >= gridColumnCount()) return;
    selectedColumn_ = column;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    const QModelIndex next = model_->index(cur.row(), column);
    // In row-select mode the selection covers the whole row.
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect |
                                                (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                                   : QItemSelectionModel::NoUpdate));
    scrollTo(next);
}

void DBGrid::selectNextColumn()
{
    const int n = gridColumnCount();
    int next = -1;
    // The search wraps: with 4 columns, column 1 hidden and column 3 selected, none follows, so
    // the first visible column, 0, is selected.
    for (int c = selectedColumn() + 1; next < 0 && c < n; ++c)
        if (!isColumnHidden(c)) next = c;
    if (next < 0) next = firstVisibleColumn();
    if (next >= 0) setSelectedColumn(next);
}

int DBGrid::defaultWidth(int column) const
{
    const GridColumn& col = columns()[column];
    const QFontMetrics fm = fontMetrics();
    const QString title = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int titleWidth = fm.horizontalAdvance(title) + 16;
    // The default content width is ten digits plus padding, for fields of other types and columns
    // with no field.
    int content = fm.horizontalAdvance(QLatin1Char('0')) * 10 + 10;
    if (!col.checkedValue.isEmpty()) {
        content = 40;
    } else if (const Field* f = model_->fieldOf(column)) {
        switch (f->type()) {
        // A string field is sized by its length, clamped to 4..40 characters: size 60 gives 40
        // characters, and size 0 gives 20.
        case FieldType::String: content = fm.averageCharWidth() * qBound(4, f->size() > 0 ? f->size() : 20, 40) + 10; break;
        case FieldType::Memo: content = fm.averageCharWidth() * 40 + 10; break;
        case FieldType::DateTime: content = fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 14; break;
        default: break;
        }
    }
    // The wider of the title and the content is used, never more than 320 pixels.
    return qMin(qMax(titleWidth, content), 320);
}

void DBGrid::applyColumnLayout()
{
    const QVector<GridColumn>& cols = columns();
    for (int c = 0; c < cols.size(); ++c) {
        setColumnHidden(c, !cols[c].visible);
        // A width of zero or less means the computed default.
        setColumnWidth(c, cols[c].width > 0 ? cols[c].width : defaultWidth(c));
    }
}

void DBGrid::syncCurrent()
{
    verticalHeader()->viewport()->update();
    const int row = model_->currentRow();
    if (row < 0) return;
    int col = currentIndex().isValid() ? currentIndex().column() : selectedColumn_;
    // The current or remembered column is kept unless it is out of range or hidden, then the first
    // visible column is used.
    if (col < 0 || col >= gridColumnCount() || isColumnHidden(col)) col = firstVisibleColumn();
    if (col < 0) return;
    const QModelIndex idx = model_->index(row, col);
    if (currentIndex() == idx) return;
    // syncing_ stops currentChanged from moving the query back while the cell follows the record.
    syncing_ = true;
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect |
                                               (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                                  : QItemSelectionModel::NoUpdate));
    syncing_ = false;
    scrollTo(idx);
}

void DBGrid::moveQueryTo(int row)
{
    Query* q = model_->query();
    if (!q || row == q->recNo()) return;
    try {
        if (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert) {
            const bool inserting = q->state() == DataSetState::Insert;
            const int at = q->recNo();
            const int before = q->recordCount();
            // The query leaves edit or insert through checkBrowseMode first. If leaving an insert
            // leaves the record count unchanged, the new row is gone and rows after it shift up:
            // inserting at 3 and clicking grid row 6 moves to stored row 5.
            q->checkBrowseMode();
            if (inserting && q->recordCount() == before && row > at) --row;  // the insert was dropped
        }
        // A target out of range after the shift leaves the record where it is.
        if (row >= 0 && row < q->recordCount() && row != q->recNo()) q->moveTo(row);
    } catch (...) {
        reportCurrentException(this);
    }
    // The current cell is resynced even after a failure, so it returns to the record the query
    // actually holds.
    syncCurrent();
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The column is remembered for when the view has no current cell.
    if (current.isValid()) selectedColumn_ = current.column();
    verticalHeader()->viewport()->update();
    if (syncing_ || !current.isValid()) return;
    if (current.row() != model_->currentRow()) moveQueryTo(current.row());
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Only double clicks on a cell, not on empty space, report the record.
    if (indexAt(event->position().toPoint()).isValid()) emit recordDoubleClicked();
}

// A reverted close, such as Escape or setReadOnly, never posts.
void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The entry was written into the field before the editor closes.
    if (postOnCellExit_ && hint != QAbstractItemDelegate::RevertModelCache) postEditedRow();
    QTableView::closeEditor(editor, hint);
}

void DBGrid::postEditedRow()
{
    Query* q = model_->query();
    // Nothing is posted unless the query is in edit or insert.
    if (!q || (q->state() != DataSetState::Edit && q->state() != DataSetState::Insert)) return;
    try {
        // A failed post is reported to the user rather than passed on.
        q->post();
    } catch (...) {
        reportCurrentException(this);
    }
}

void DBGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();  // Enter stays in the grid (the window's key rule moves the column)
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace platform::ui
