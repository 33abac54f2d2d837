// Renders an edit form with every control, a data grid and a property grid to
// pictures in the build folder (ui_form.png, ui_property_grid.png), to be looked at.

#include "UiFixture.h"

#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/PropertyGrid.h"

#include <QCalendarWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui_test {
namespace {

using Snapshot = UiFixture;

// Puts a Latin-1 file name into the folder given at build time by KORVA_UI_SNAPSHOT_DIR.
QString snapshotPath(const char* name)
{
    return QStringLiteral(KORVA_UI_SNAPSHOT_DIR "/") + QString::fromLatin1(name);
}

TEST_F(Snapshot, EditFormAndGrids)
{
    // The record is put into edit state before the controls are built, so the picture shows them
    // on a record being edited.
    q->edit();
    // Widgets added to its layouts are reparented to it and go with it when the test ends.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Controles"));
    auto* columns = new QHBoxLayout(&window);
    auto* left = new QFormLayout;
    left->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With stretch 3 on the left and 4 on the right, spare width is shared 3:4.
    columns->addLayout(left, 3);

    left->addRow(QStringLiteral("Nome"), new DBEdit(ds.get(), QStringLiteral("NOME")));
    // DESCRICAO appears three times: editable, read-only and disabled, so the three looks can be
    // compared.
    auto* readOnly = new DBEdit(ds.get(), QStringLiteral("DESCRICAO"));
    readOnly->setReadOnly(true);
    left->addRow(QStringLiteral("Somente leitura"), readOnly);
    auto* disabled = new DBEdit(ds.get(), QStringLiteral("DESCRICAO"));
    disabled->setEnabled(false);
    left->addRow(QStringLiteral("Desabilitado"), disabled);
    auto* lookup = new CodeLookupField(ds.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    left->addRow(QStringLiteral("Código"), lookup);
    // The same look-up field disabled, beside the enabled one above.
    auto* lookupOff = new CodeLookupField(ds.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    lookupOff->setEnabled(false);
    left->addRow(QStringLiteral("Código (desab.)"), lookupOff);
    left->addRow(QStringLiteral("Data"), new DBDateEdit(ds.get(), QStringLiteral("DATA")));
    left->addRow(QStringLiteral("Horário"), new DBTimeEdit(ds.get(), QStringLiteral("HORA_JOB")));
    left->addRow(QStringLiteral("Máscara"), new DBMaskEdit(ds.get(), QStringLiteral("HORA"), QStringLiteral("!90:00;1;_")));
    auto* spin = new DBSpinEdit(ds.get(), QStringLiteral("DIAS"));
    // The range covers the stored DIAS values 5 and 12.
    spin->setRange(0, 99);
    left->addRow(QStringLiteral("Dias"), spin);
    auto* combo = new DBComboBox(ds.get(), QStringLiteral("SITUACAO"), {QStringLiteral("Pendente"), QStringLiteral("Baixado")},
                                 {QStringLiteral("P"), QStringLiteral("B")});
    left->addRow(QStringLiteral("Situação"), combo);
    auto* list = new DBLookupComboBox;
    // Same list as the Lista row of the property grid: key CODIGO, shown as "DESCRICAO;CODIGO",
    // then bound to PARAM.CODIGO.
    list->setListSource(listSource.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO;CODIGO"));
    list->bind(ds.get(), QStringLiteral("CODIGO"));
    left->addRow(QStringLiteral("Lista"), list);
    left->addRow(QStringLiteral("Texto"), new DBText(ds.get(), QStringLiteral("DESCRICAO")));
    auto* check = new DBCheckBox(ds.get(), QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
    auto* checkOff = new DBCheckBox(ds.get(), QStringLiteral("ATIVO"), QStringLiteral("Ativo (somente leitura)"));
    // One check box is editable and one read-only, side by side in a single row.
    checkOff->setReadOnly(true);
    auto* checks = new QHBoxLayout;
    checks->addWidget(check);
    checks->addWidget(checkOff);
    // An empty label puts the pair of check boxes in the field column.
    left->addRow(QString(), checks);
    auto* radio = new DBRadioGroup(ds.get(), QStringLiteral("TIPO"), QStringLiteral("Tipo Expedição"),
                                   {QStringLiteral("Leitor"), QStringLiteral("Balança"), QStringLiteral("Manual")},
                                   {QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("M")});
    // Three columns put the three choices on one line; addRow with only the widget lets it span
    // both form columns.
    radio->setColumns(3);
    left->addRow(radio);
    auto* memo = new DBMemo(ds.get(), QStringLiteral("OBS"));
    memo->setFixedHeight(60);
    left->addRow(QStringLiteral("Observação"), memo);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 4);
    auto* grid = new DBGrid;
    // Only this column sets checkedValue, to the same "1" that the check rows store for ATIVO.
    GridColumn ativo{QStringLiteral("ATIVO"), QStringLiteral("Ativo")};
    ativo.checkedValue = QStringLiteral("1");
    grid->setColumns({{QStringLiteral("ID"), QStringLiteral("Código")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")},
                      ativo,
                      {QStringLiteral("DATA"), QStringLiteral("Data")},
                      {QStringLiteral("HORA_JOB"), QStringLiteral("Fração")}});
    // The grid shows the same records as the form controls on the left.
    grid->setDataSource(ds.get());
    right->addWidget(grid, 1);

    auto* props = new PropertyGrid;
    props->setDataSource(ds.get());
    // A wider caption column gives room for the long captions below.
    props->setCaptionWidth(210);
    PropertyRow* cat = props->addCategory(QStringLiteral("catFaturamento"), QStringLiteral("Parâmetros Faturamento"));
    // Bound to SITUACAO with the values P and N; row 2's "B" matches neither.
    props->addRadioRow(QStringLiteral("rowDevolucao"), QStringLiteral("Devolução Mercadoria"), QStringLiteral("SITUACAO"),
                       {QStringLiteral("Pedido"), QStringLiteral("Nota Saída")}, {QStringLiteral("P"), QStringLiteral("N")}, cat);
    PropertyRow* sw = props->addCheckRow(QStringLiteral("rowCanhoto"), QStringLiteral("Imprimir Relação de Canhotos Pendentes por Cliente"),
                                         QStringLiteral("ATIVO"), QStringLiteral("1"), QStringLiteral("0"), cat,
                                         QStringLiteral("Sim"), QStringLiteral("Não"));
    // Dias and Data are children of the Canhoto check row; Dias hides its buttons and Data is
    // read-only, so both looks are pictured.
    PropertyRow* days = props->addSpinRow(QStringLiteral("rowDias"), QStringLiteral("Com quantos dias "), QStringLiteral("DIAS"), sw);
    days->editorAs<DBSpinEdit>()->setButtonsVisible(false);
    PropertyRow* date = props->addDateRow(QStringLiteral("rowData"), QStringLiteral("A partir da data"), QStringLiteral("DATA"), sw);
    date->setReadOnly(true);
    props->addLookupRow(QStringLiteral("rowTermo"), QStringLiteral("Termo Compromisso"), QStringLiteral("DESCRICAO"), cat);
    // DIAS also drives a combo with an empty value list.
    props->addComboRow(QStringLiteral("rowCasas"), QStringLiteral("Casas Decimais Peso na Nota"), QStringLiteral("DIAS"),
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, {}, cat);
    props->addTimeRow(QStringLiteral("rowHora"), QStringLiteral("Hora Início Faturamento"), QStringLiteral("HORA_JOB"),
                      TimeStorage::Automatic, cat);
    PropertyRow* cat2 = props->addCategory(QStringLiteral("catProduto"), QStringLiteral("Produto Predominante"));
    props->addLookupListRow(QStringLiteral("rowTipoCarga"), QStringLiteral("Tipo da Carga"), QStringLiteral("CODIGO"),
                            listSource.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO;CODIGO"), cat2);
    props->addTextRow(QStringLiteral("rowNome"), QStringLiteral("Nome"), QStringLiteral("NOME"), cat2);
    props->addMemoRow(QStringLiteral("rowObs"), QStringLiteral("Observação"), QStringLiteral("OBS"), 2, cat2);
    PropertyRow* cat3 = props->addCategory(QStringLiteral("catFechado"), QStringLiteral("Fechamento (recolhido)"));
    props->addCheckRow(QStringLiteral("rowX"), QStringLiteral("Oculto"), QStringLiteral("ATIVO"), QStringLiteral("1"),
                       QStringLiteral("0"), cat3);
    // The third category is folded so the picture also shows a collapsed one.
    cat3->setExpanded(false);
    right->addWidget(props, 2);

    window.resize(1180, 680);
    activate(window);
    // Model index (0, 1) is the Nome cell of the first record, so a current cell is drawn.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    props->setFocusedRow(props->row(QStringLiteral("rowCanhoto")));
    // Events are processed so layout and focus are painted before the grabs.
    QApplication::processEvents();

    const QString path = snapshotPath("ui_form.png");
    ASSERT_TRUE(window.grab().save(path)) << path.toStdString();
    // The property grid is also saved on its own, at its full size.
    ASSERT_TRUE(props->grab().save(snapshotPath("ui_property_grid.png")));
    // The drop-downs, each in its own picture.
    list->showPopup();
    QApplication::processEvents();
    // The popup is its own top-level window, so its window is grabbed rather than the combo.
    ASSERT_TRUE(list->view()->window()->grab().save(snapshotPath("ui_lookup_popup.png")));
    list->hidePopup();
    auto* dateEdit = window.findChild<DBDateEdit*>();
    dateEdit->showCalendar();
    QApplication::processEvents();
    // The calendar is looked up as a child of the date edit; the picture is taken of its window,
    // which is then hidden.
    auto* calendar = dateEdit->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar);
    ASSERT_TRUE(calendar->window()->grab().save(snapshotPath("ui_calendar.png")));
    calendar->window()->hide();

    // The top-left 320×110 of the grid is enlarged three times, to 960×330, so the details can be
    // seen.
    const QPixmap corner = grid->grab(QRect(0, 0, 320, 110));
    ASSERT_TRUE(corner.scaled(corner.size() * 3).save(snapshotPath("ui_grid_corner.png")));
}

}  // namespace
}  // namespace ui_test
