#pragma once
// A data grid over the rows of a data source's query.
//
// The current row of the grid and the query's current record follow each other.
// Values are read cell by cell as they are painted (a query of a thousand rows of
// five hundred columns costs only the visible cells). When the grid is not
// read-only, a cell is edited in place (double click, F2 or typing): the query enters
// edit (as the data source allows) and the field takes the value; moving to another
// row posts the record as the query does. A row indicator at the left marks the
// current record (an arrow; "I" while editing, "*" while inserting).

#include "platform/data/DataSource.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVector>

namespace platform::ui {

class DataGridModel;
class DataGridDelegate;

struct GridColumn {
    GridColumn() = default;
    GridColumn(const QString& field, const QString& caption = {}, int pixels = -1)
        : fieldName(field), title(caption), width(pixels)
    {
    }

    QString fieldName;
    QString title;           // the field's display label when empty
    int width = -1;          // in pixels; -1: from the title and the field's size
    bool visible = true;
    bool readOnly = false;
    QString editMask;        // classic notation (see EditMask), for the in-place editor
    QString checkedValue;    // set: a check-box column, checked for these ";"-separated values
    QString uncheckedValue = QStringLiteral("0");
    QStringList pickList;    // set: the in-place editor offers these values
    // Set: a drop-down of (code, caption) pairs; the cell shows the caption and stores the code.
    QVector<QPair<QString, QString>> lookupItems;
    bool upperCase = false;     // shown and typed in capitals
    bool searchButton = false;  // the in-place editor carries a search button (cellButtonClicked)
};

// A caption over a run of adjacent columns, drawn above their titles.
struct GridBand {
    QString caption;
    int firstColumn = 0;
    int columnCount = 1;
};

class DBGrid : public QTableView {
    Q_OBJECT

public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    platform::data::DataSource* dataSource() const;
    void setDataSource(platform::data::DataSource* source);

    // The columns; without any, every visible field of the query is a column.
    void setColumns(const QVector<GridColumn>& columns);
    int addColumn(const GridColumn& column);
    const QVector<GridColumn>& columns() const;
    int gridColumnCount() const;
    int columnOfField(const QString& fieldName) const;
    QString fieldNameOf(int column) const;
    void setColumnVisible(int column, bool visible);
    void setColumnReadOnly(int column, bool readOnly);
    void setColumnTitle(int column, const QString& title);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    bool hasRowIndicator() const;
    void setRowIndicator(bool shown);
    // The whole current row is highlighted (the current column still counts).
    void setRowSelect(bool rowSelect);

    // The current column (an index into columns()).
    int selectedColumn() const;
    void setSelectedColumn(int column);
    // The next visible column to the right, or the first one from the last (same row).
    void selectNextColumn();

    // A cell left with its value taken (Tab, Enter, another cell) posts the row being
    // edited, as moving to another row does; Escape still drops the cell's entry.
    void setPostOnCellExit(bool post) { postOnCellExit_ = post; }
    bool postsOnCellExit() const { return postOnCellExit_; }

    // Bands over the column titles (none: a single row of titles).
    void setBands(const QVector<GridBand>& bands);
    const QVector<GridBand>& bands() const { return bands_; }

signals:
    void titleClicked(int column, const QString& fieldName);
    void recordDoubleClicked();
    // The search button of a cell's in-place editor was pressed.
    void cellButtonClicked(int column);
    // A value typed or chosen in a cell went into its field.
    void cellEdited(int column);
    // A drop-down cell closed on a choice.
    void dropDownClosed(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyboardSearch(const QString&) override {}

private:
    friend class DataGridDelegate;
    void applyColumnLayout();
    void syncCurrent();
    void moveQueryTo(int row);
    int firstVisibleColumn() const;
    int defaultWidth(int column) const;
    void updateEditTriggers();

    DataGridModel* model_;
    DataGridDelegate* delegate_;
    bool readOnly_ = false;
    bool syncing_ = false;
    int selectedColumn_ = 0;
    bool postOnCellExit_ = false;
    void postEditedRow();
    QVector<GridBand> bands_;
};

}  // namespace platform::ui
