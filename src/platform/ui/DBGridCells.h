#pragma once
// The grid's richer cells and titles: drop-down cells that show a caption and store a
// code, cells typed in capitals or with a search button, and bands over the titles.

class QAbstractItemDelegate;
class QLineEdit;
class QWidget;

namespace platform::ui {

class DBGrid;
struct GridColumn;

// The in-place drop-down of a (code, caption) column: choosing an item writes its code
// and closes the editor (the grid then tells dropDownClosed).
QWidget* lookupCellEditor(QWidget* parent, const GridColumn& col, DBGrid* grid, QAbstractItemDelegate* delegate, int column);
// Capitals and the search button of a text cell's in-place editor.
void decorateCellEditor(QLineEdit* line, const GridColumn& col, DBGrid* grid, int column);

}  // namespace platform::ui
