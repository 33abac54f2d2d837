// The data grid, and the Enter key rule of forms.

#include "UiFixture.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterKeyRule.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace ui_test {
namespace {

using GridTest = UiFixture;

// The grid is created without a parent and is reparented to `window` by `addWidget`, so the window
// deletes it with the form.
struct GridForm {
    QWidget window;
    DBGrid* grid = new DBGrid;

    GridForm(DataSource* source, const QVector<GridColumn>& columns)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        // An empty column list makes the grid show every field of the query, as the first test
        // checks.
        grid->setColumns(columns);
        grid->setDataSource(source);
        window.resize(600, 300);
    }
};

// The four columns are NOME, CODIGO, a hidden OBS at index 2 and a read-only DESCRICAO at index 3.
// The hidden column keeps its model index, so DESCRICAO stays column 3 for the header, the title
// click and the Enter wrap.
QVector<GridColumn> threeColumns()
{
    GridColumn nome{QStringLiteral("NOME"), QStringLiteral("Nome")};
    GridColumn codigo{QStringLiteral("CODIGO"), QStringLiteral("Código")};
    GridColumn hidden{QStringLiteral("OBS")};
    hidden.visible = false;
    GridColumn descricao{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")};
    descricao.readOnly = true;
    return {nome, codigo, hidden, descricao};
}

TEST_F(GridTest, ShowsTheRowsAndEveryFieldWithoutColumns)
{
    // Without columns, the model has one column per query field. Header 1 is the field name
    // "NOME", and cell (1, 1) holds the second row's "Dois".
    GridForm f(ds.get(), {});
    QAbstractItemModel* m = f.grid->model();
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->columnCount(), q->fieldCount());
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "NOME");
    EXPECT_EQ(m->index(1, 1).data().toString(), "Dois");

    GridForm g(ds.get(), threeColumns());
    // The hidden OBS still counts in `columnCount`, giving 4; it is only hidden in the view.
    EXPECT_EQ(g.grid->model()->columnCount(), 4);
    EXPECT_EQ(g.grid->model()->headerData(1, Qt::Horizontal).toString(), "Código");
    EXPECT_TRUE(g.grid->isColumnHidden(2));

    // `append` adds a fourth model row while the record is being inserted, and a value set on it
    // shows in row 3 at once. `cancel` removes that row again. `m` is still the first grid's
    // model.
    q->append();
    EXPECT_EQ(m->rowCount(), 4) << "the row being inserted is shown";
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Novo"));
    EXPECT_EQ(m->index(3, 1).data().toString(), "Novo");
    q->cancel();
    EXPECT_EQ(m->rowCount(), 3);
}

TEST_F(GridTest, CurrentRowFollowsTheQueryBothWays)
{
    GridForm f(ds.get(), threeColumns());
    DBGrid* grid = f.grid;
    // A freshly bound grid sits on the query's current row, 0.
    EXPECT_EQ(grid->currentIndex().row(), 0);

    q->moveTo(2);
    EXPECT_EQ(grid->currentIndex().row(), 2);

    // Selecting cell (1, 3) moves the query to row 1 and records 3 as the selected column.
    grid->setCurrentIndex(grid->model()->index(1, 3));
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(grid->selectedColumn(), 3);

    // Leaving an edited row posts it.
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Alterado"));
    // Moving to another row posts the edit before the move. The query is back in Browse on row 0,
    // and row 1 shows the written "Alterado".
    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(q->recNo(), 0);
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "Alterado");

    // A row the query refuses to leave keeps the grid where it is.
    q->onBeforePost = [](Query&) { throw DatabaseError(QStringLiteral("Recusado")); };
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x"));
    // The before-post handler throws, so the post fails and its message goes to `errors`. Both the
    // query and the grid stay on row 0.
    grid->setCurrentIndex(grid->model()->index(2, 0));
    EXPECT_EQ(errors, QStringList({"Recusado"}));
    EXPECT_EQ(q->recNo(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(GridTest, TitleClickAndDoubleClickSignals)
{
    GridForm f(ds.get(), threeColumns());
    activate(f.window);
    QSignalSpy titles(f.grid, &DBGrid::titleClicked);
    QSignalSpy doubles(f.grid, &DBGrid::recordDoubleClicked);
    QHeaderView* header = f.grid->horizontalHeader();
    // The click lands 5 pixels into header section 3, so `titleClicked` carries the column 3 and
    // its field name DESCRICAO.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(3) + 5, 5));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles[0][0].toInt(), 3);
    EXPECT_EQ(titles[0][1].toString(), "DESCRICAO");

    // With the grid read-only, a double click on row 1 moves the query there and emits
    // `recordDoubleClicked` without entering Edit.
    f.grid->setReadOnly(true);
    const QRect cell = f.grid->visualRect(f.grid->model()->index(1, 0));
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(q->state(), DataSetState::Browse);
}

TEST_F(GridTest, EditsInPlaceUnlessReadOnly)
{
    GridForm f(ds.get(), threeColumns());
    DBGrid* grid = f.grid;
    activate(f.window);
    grid->setFocus();
    const QModelIndex nome = grid->model()->index(0, 0);
    const QModelIndex descricao = grid->model()->index(0, 3);

    // Read-only clears `ItemIsEditable` on every cell, and typing a letter leaves the query in
    // Browse.
    grid->setReadOnly(true);
    EXPECT_TRUE(grid->isReadOnly());
    EXPECT_FALSE(nome.flags() & Qt::ItemIsEditable);
    QTest::keyClicks(grid, QStringLiteral("Q"));
    EXPECT_EQ(q->state(), DataSetState::Browse);

    grid->setReadOnly(false);
    EXPECT_TRUE(nome.flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(descricao.flags() & Qt::ItemIsEditable) << "a read-only column stays so";
    grid->setCurrentIndex(nome);
    // On an editable cell, typing opens an editor that takes the focus and keeps the first letter.
    // "rs" is then added, and Return commits "Qrs" to NOME, leaving the query in Edit rather than
    // posting it.
    QTest::keyClicks(grid, QStringLiteral("Q"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, QStringLiteral("rs"));
    QTest::keyClick(editor, Qt::Key_Return);
    // `processEvents` runs whatever the Return left pending, so the commit has reached the query
    // before the checks.
    QApplication::processEvents();
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(text(QStringLiteral("NOME")), "Qrs");
}

TEST_F(GridTest, CheckColumnsToggleTheirValues)
{
    GridColumn ativo{QStringLiteral("ATIVO"), QStringLiteral("Ativo")};
    // `checkedValue` "1" makes ATIVO a check column. Row 0 stores 1, so the cell starts checked,
    // and one click on it writes 0.
    ativo.checkedValue = QStringLiteral("1");
    GridForm f(ds.get(), {ativo, {QStringLiteral("NOME")}});
    activate(f.window);
    const QModelIndex cell = f.grid->model()->index(0, 0);
    EXPECT_EQ(cell.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.grid->visualRect(cell).center());
    EXPECT_EQ(value(QStringLiteral("ATIVO")).toInt(), 0);
    EXPECT_EQ(cell.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(GridTest, EnterMovesTheSelectedColumnAndWrapsOnTheSameRow)
{
    GridForm f(ds.get(), threeColumns());
    installEnterKeyRule(&f.window);
    activate(f.window);
    // The walk starts on row 1, column 0. Enter goes 0, 1, 3, skipping the hidden column 2, then
    // wraps to 0 and 1 on the same row instead of moving to the next record.
    q->moveTo(1);
    f.grid->setFocus();
    f.grid->setSelectedColumn(0);

    QVector<int> visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(f.grid, Qt::Key_Return);
        visited << f.grid->selectedColumn();
    }
    EXPECT_EQ(visited, QVector<int>({1, 3, 0, 1})) << "the hidden column is skipped";
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.grid);

    // From a cell being edited, Enter also writes the cell.
    f.grid->setSelectedColumn(0);
    // Typing Z opens an editor on column 0. Enter in that editor both commits Z to NOME and moves
    // on to column 1, giving the focus back to the grid with the query still on row 1.
    QTest::keyClicks(f.grid, QStringLiteral("Z"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, f.grid);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.grid->selectedColumn(), 1);
    EXPECT_EQ(text(QStringLiteral("NOME")), "Z");
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.grid);
}

TEST_F(GridTest, EnterMovesTheFocusOnOrIsANewLineInAMemo)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* nome = new DBEdit(ds.get(), QStringLiteral("NOME"));
    auto* check = new DBCheckBox(ds.get(), QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
    auto* memo = new DBMemo(ds.get(), QStringLiteral("OBS"));
    auto* last = new DBEdit(ds.get(), QStringLiteral("DESCRICAO"));
    for (QWidget* w : {static_cast<QWidget*>(nome), static_cast<QWidget*>(check), static_cast<QWidget*>(memo),
                       static_cast<QWidget*>(last)})
        layout->addWidget(w);
    // The rule is installed once on the window. The checks below show it acting on an edit, a
    // check box and a memo, and the previous test shows it acting on a grid.
    installEnterKeyRule(&form);
    activate(form);

    nome->setFocus();
    nome->selectAll();
    // `selectAll` followed by typing replaces the stored name with "A". Enter then moves to the
    // next control in tab order and writes the text.
    QTest::keyClicks(nome, QStringLiteral("A"));
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), check);
    EXPECT_EQ(text(QStringLiteral("NOME")), "A") << "leaving by Enter writes like Tab";

    // The keypad Enter key moves the focus the same way Return does.
    QTest::keyClick(check, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    // In a memo, Enter stays a line break. With the cursor after "linha 1", Return plus typed text
    // gives two lines, and the focus does not move.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("linha 2"));
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), "linha 1\nlinha 2");
}

}  // namespace
}  // namespace ui_test
