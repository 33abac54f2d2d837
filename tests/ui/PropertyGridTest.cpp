// The vertical property grid: rows bound to fields, read-only and hidden rows,
// categories that fold, the focused row.

#include "UiFixture.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/PropertyGrid.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui_test {
namespace {

// Builds two categories: general holds Tipo, Ativo, Situação and Hora, and other holds Nome, Lista
// and Descrição. Dias is a child of the Ativo row, not of a category.
class PropertyGridTest : public UiFixture {
protected:
    void SetUp() override
    {
        // Runs first, because ds and listSource must exist before the grid binds to them.
        UiFixture::SetUp();
        auto* layout = new QVBoxLayout(&form);
        grid = new PropertyGrid;
        layout->addWidget(grid);
        grid->setDataSource(ds.get());
        general = grid->addCategory(QStringLiteral("catGeral"), QStringLiteral("Parâmetros"));
        // Captions pair with the stored values by position, so "Leitor" stores "L"; row 1 has TIPO
        // "L" and shows item 0.
        grid->addRadioRow(QStringLiteral("rowTipo"), QStringLiteral("Tipo"), QStringLiteral("TIPO"),
                          {QStringLiteral("Leitor"), QStringLiteral("Balança")}, {QStringLiteral("L"), QStringLiteral("B")},
                          general);
        // "1" is stored when checked and "0" when not; the tests expect the caption to follow the
        // value, "Sim" for 1 and "Não" for 0.
        switchRow = grid->addCheckRow(QStringLiteral("rowAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"),
                                      QStringLiteral("1"), QStringLiteral("0"), general, QStringLiteral("Sim"),
                                      QStringLiteral("Não"));
        // Its parent is switchRow, which the hidden-row test reaches as child(1)->child(0) of the
        // first category.
        grid->addSpinRow(QStringLiteral("rowDias"), QStringLiteral("Com quantos dias"), QStringLiteral("DIAS"), switchRow);
        grid->addComboRow(QStringLiteral("rowSituacao"), QStringLiteral("Situação"), QStringLiteral("SITUACAO"),
                          {QStringLiteral("Pendente"), QStringLiteral("Baixado")},
                          {QStringLiteral("P"), QStringLiteral("B")}, general);
        // Row 1 stores 0.75 in HORA_JOB, and the test expects 18:00, three quarters of 24 hours.
        grid->addTimeRow(QStringLiteral("rowHora"), QStringLiteral("Hora"), QStringLiteral("HORA_JOB"),
                         TimeStorage::Automatic, general);
        other = grid->addCategory(QStringLiteral("catOutros"), QStringLiteral("Outros"));
        grid->addTextRow(QStringLiteral("rowNome"), QStringLiteral("Nome"), QStringLiteral("NOME"), other);
        // Stores CODIGO, shows DESCRICAO from the list, so row 1's code 10 appears as "Dez".
        grid->addLookupListRow(QStringLiteral("rowLista"), QStringLiteral("Lista"), QStringLiteral("CODIGO"),
                               listSource.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO;CODIGO"), other);
        lookup = grid->addLookupRow(QStringLiteral("rowDescricao"), QStringLiteral("Descrição"),
                                    QStringLiteral("DESCRICAO"), other);
        form.resize(640, 480);
        activate(form);
    }

    // Declared in the derived fixture, so it is destroyed before UiFixture's data sources; the
    // grid it owns through the layout goes first.
    QWidget form;
    PropertyGrid* grid = nullptr;
    PropertyRow *general = nullptr, *other = nullptr, *switchRow = nullptr, *lookup = nullptr;
};

TEST_F(PropertyGridTest, RowsShowTheirFieldsAndWriteThem)
{
    auto* tipo = grid->row(QStringLiteral("rowTipo"))->editorAs<DBRadioGroup>();
    auto* ativo = grid->row(QStringLiteral("rowAtivo"))->editorAs<DBCheckBox>();
    auto* dias = grid->row(QStringLiteral("rowDias"))->editorAs<DBSpinEdit>();
    auto* situacao = grid->row(QStringLiteral("rowSituacao"))->editorAs<DBComboBox>();
    auto* hora = grid->row(QStringLiteral("rowHora"))->editorAs<DBTimeEdit>();
    auto* lista = grid->row(QStringLiteral("rowLista"))->editorAs<DBLookupComboBox>();
    ASSERT_TRUE(tipo && ativo && dias && situacao && hora && lista);
    // Expected values come from PARAM row 1: TIPO L, ATIVO 1, DIAS 5, SITUACAO P, HORA_JOB 0.75
    // and CODIGO 10.
    EXPECT_EQ(tipo->itemIndex(), 0);
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(ativo->text(), "Sim");
    EXPECT_EQ(dias->text(), "5");
    EXPECT_EQ(situacao->currentText(), "Pendente");
    EXPECT_EQ(hora->text(), "18:00");
    EXPECT_EQ(lista->currentText(), "Dez");
    EXPECT_EQ(grid->row(QStringLiteral("rowNome"))->editorAs<DBEdit>()->objectName(), "rowNome");

    // Row 2 has TIPO "B" and ATIVO 0, so the editors follow the record to item 1 and "Não".
    q->next();
    EXPECT_EQ(tipo->itemIndex(), 1);
    EXPECT_EQ(ativo->text(), "Não");

    // The spy watches the row, not its editor, so this checks that the row re-emits the edit.
    QSignalSpy changed(switchRow, &PropertyRow::valueChanged);
    clickIndicator(ativo);
    EXPECT_EQ(value(QStringLiteral("ATIVO")).toInt(), 1) << "a choice is written at once";
    EXPECT_EQ(changed.count(), 1);
    // Row 2 held "B"; button 0 is "Leitor", which stores "L".
    clickIndicator(tipo->button(0));
    EXPECT_EQ(text(QStringLiteral("TIPO")), "L");
}

TEST_F(PropertyGridTest, ReadOnlyAndHiddenRows)
{
    PropertyRow* row = grid->row(QStringLiteral("rowAtivo"));
    row->setReadOnly(true);
    auto* box = row->editorAs<DBCheckBox>();
    // Row 1 has ATIVO 1; on a read-only row a click must neither uncheck it nor take the query out
    // of Browse.
    clickIndicator(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_TRUE(row->isReadOnly());
    PropertyRow* text = grid->row(QStringLiteral("rowNome"));
    text->setReadOnly(true);
    EXPECT_TRUE(text->editorAs<DBEdit>()->isReadOnly());
    lookup->setReadOnly(true);
    EXPECT_FALSE(lookup->button()->isEnabled());

    row->setReadOnly(false);
    // With the row writable again, the same click turns 1 into 0.
    clickIndicator(box);
    EXPECT_EQ(value(QStringLiteral("ATIVO")).toInt(), 0);

    PropertyRow* dias = grid->row(QStringLiteral("rowDias"));
    EXPECT_EQ(dias->parentRow(), row);
    dias->setVisible(false);
    EXPECT_FALSE(dias->isVisible());
    // topLevelItem(0) is the general category, child(1) is Ativo and child(0) is Dias; a hidden
    // row has no visible rectangle.
    EXPECT_TRUE(grid->visualItemRect(grid->topLevelItem(0)->child(1)->child(0)).isEmpty());
}

TEST_F(PropertyGridTest, CategoriesFold)
{
    EXPECT_TRUE(general->isExpanded());
    // Four, because Dias hangs under Ativo and is not counted as a child of general.
    EXPECT_EQ(general->childRows().size(), 4);
    PropertyRow* nome = grid->row(QStringLiteral("rowNome"));
    QWidget* cell = nome->editor()->parentWidget();
    EXPECT_TRUE(cell->isVisible());
    other->setExpanded(false);
    // Events are processed so the view can lay out again before visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(other->isExpanded());
    EXPECT_FALSE(cell->isVisible()) << "the rows of a folded category are not shown";
    grid->expandAll();
    QApplication::processEvents();
    EXPECT_TRUE(cell->isVisible());
}

TEST_F(PropertyGridTest, FocusedRowFollowsTheEditorsAndIsSetByName)
{
    QSignalSpy focused(grid, &PropertyGrid::focusedRowChanged);
    grid->setFocus();
    // Setting the focused row by name must also move keyboard focus into that row's editor.
    grid->setFocusedRow(grid->row(QStringLiteral("rowNome")));
    EXPECT_EQ(grid->focusedRow()->name(), "rowNome");
    EXPECT_EQ(QApplication::focusWidget(), grid->row(QStringLiteral("rowNome"))->editor());

    grid->row(QStringLiteral("rowDias"))->editor()->setFocus();
    EXPECT_EQ(grid->focusedRow()->name(), "rowDias");
    // Two changes were made, but the signal may fire more often, so only a lower bound is checked.
    EXPECT_GE(focused.count(), 2);

    // Down in an edit that has no use for it moves to the next row and into its editor.
    QWidget* nome = grid->row(QStringLiteral("rowNome"))->editor();
    nome->setFocus();
    QTest::keyClick(nome, Qt::Key_Down);
    // Lista follows Nome in the "other" category.
    EXPECT_EQ(grid->focusedRow()->name(), "rowLista");
    EXPECT_EQ(QApplication::focusWidget(), grid->row(QStringLiteral("rowLista"))->editor());
}

TEST_F(PropertyGridTest, LookUpRowButtonAndF3)
{
    int clicks = 0;
    // The button and F3 in the edit are both expected to call this same handler.
    lookup->onButtonClick = [&] { ++clicks; };
    QTest::mouseClick(lookup->button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), lookup->editor()) << "the button puts the focus into its edit";
    QTest::keyClick(lookup->editor(), Qt::Key_F3);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(grid->focusedRow(), lookup);
}

}  // namespace
}  // namespace ui_test
