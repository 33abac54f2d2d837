/*
 * Defines a list window over the sample table and an editor window for one sample. The list reads
 * the samples joined with their companies, holds changes as cached updates keyed on CODIGO, and
 * shows them in a read-only grid where a double-click acts as the Alter button. The New, Alter and
 * Delete buttons each build a SampleEditor on the list's own data source, so the editor's fields
 * edit the list's current row. After New and Alter the list reopens its query. The editor adds a
 * Duplica button that starts disabled, and a check when the user leaves the name field that can
 * refuse the name.
 */
#include "SampleWindows.h"

#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QScopeGuard>

#include <memory>

namespace framework_test {

using platform::data::Query;
using platform::data::UpdateFlags;

SampleList::SampleList(platform::data::Connection* connection, QWidget* parent)
    : TCF_EntryGridXE(parent, connection)
{
    setObjectName(QStringLiteral("F_Amostras"));
    setWindowTitle(QStringLiteral("Amostras"));
    btnFiltro->hide();
    btnImprime->hide();

    MainTable->setSql(mainSql());
    // Cached updates hold edits in the query; korva_ven.amostra is the table they are written to,
    // and CODIGO identifies the row.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateTable(QStringLiteral("korva_ven.amostra"));
    MainTable->setKeyFields(QStringLiteral("CODIGO"));

    grid = new platform::ui::DBGrid(clientArea());
    grid->setObjectName(QStringLiteral("gridAmostras"));
    grid->setDataSource(dsMainTable);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    auto column = [](const char* field, const char* title, int width) {
        platform::ui::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        return c;
    };
    grid->setColumns({column("CODIGO", "Código", 70), column("NOME", "Nome", 200), column("CIDADE", "Cidade", 140),
                      column("RAZAO_SOCIAL", "Empresa", 180)});
    clientLayout()->addWidget(grid);
    // A double-click on a row clicks btnAltera, so it follows the same path as the Alter button.
    connect(grid, &platform::ui::DBGrid::recordDoubleClicked, this, [this] { btnAltera->click(); });
    resize(640, 360);
}

QString SampleList::mainSql()
{
    // The LEFT JOIN keeps samples that have no matching company, and for them RAZAO_SOCIAL comes
    // back null.
    return QStringLiteral("SELECT A.CODIGO, A.NOME, A.CIDADE, A.CODIGO_EMPRESA, A.OBS, E.RAZAO_SOCIAL\n"
                          "  FROM KORVA_VEN.AMOSTRA A\n"
                          "  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"
                          "/* Clausula WHERE */\n"
                          "/* Clausula ORDER BY */\n"
                          "ORDER BY A.CODIGO");
}

void SampleList::MainTableAfterOpen(Query& dataSet)
{
    // The base class handles the open first. Then CODIGO is flagged as the key, and RAZAO_SOCIAL,
    // the one column taken from EMPRESA instead of the update table, gets default-built update
    // flags.
    TCF_EntryGridXE::MainTableAfterOpen(dataSet);
    SetFlagKey(dataSet, {QStringLiteral("CODIGO")});
    SetFlagField(dataSet, {QStringLiteral("RAZAO_SOCIAL")}, UpdateFlags());
}

void SampleList::btnNovoClick()
{
    const auto editor = std::make_unique<SampleEditor>(dsMainTable, connection(), this);
    // The guard is declared after the editor, so it runs first when the method exits, even by an
    // exception; the list reloads while the editor still exists.
    const auto reload = qScopeGuard([this] { btnLocalizaClick(); });
    editor->NovoRegistro(*MainTable);
}

void SampleList::btnAlteraClick()
{
    const auto editor = std::make_unique<SampleEditor>(dsMainTable, connection(), this);
    const auto reload = qScopeGuard([this] { btnLocalizaClick(); });
    editor->AlteraRegistro(*MainTable);
}

void SampleList::btnExcluiClick()
{
    const auto editor = std::make_unique<SampleEditor>(dsMainTable, connection(), this);
    // Unlike New and Alter, Delete does not reopen the query afterwards.
    editor->ExcluiRegistro(*MainTable, true, 0);
}

void SampleList::btnLocalizaClick()
{
    // Closing and then opening runs mainSql again, so the grid shows what is stored, including
    // changes made through the editor.
    MainTable->close();
    MainTable->open();
}

SampleEditor::SampleEditor(platform::data::DataSource* source, platform::data::Connection* connection, QWidget* parent)
    : TCF_DetailGridXE(parent, connection)
{
    setObjectName(QStringLiteral("F_AmostraDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Amostra"));

    btnDuplica = new framework::SpeedButton(QStringLiteral("btnDuplica"), QStringLiteral("&Duplica"),
                                            QStringLiteral("Duplica o registro"), ToolBar1);
    // The button goes into the toolbar before Template_Separator2.
    ToolBar1->insertBefore(btnDuplica, Template_Separator2);
    btnDuplica->setEnabled(false);

    auto* form = new QFormLayout();
    form->setContentsMargins(10, 10, 10, 10);
    edCodigo = new platform::ui::DBEdit(source, QStringLiteral("CODIGO"), clientArea());
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edNome = new platform::ui::DBEdit(source, QStringLiteral("NOME"), clientArea());
    edNome->setObjectName(QStringLiteral("edNome"));
    edCidade = new platform::ui::DBEdit(source, QStringLiteral("CIDADE"), clientArea());
    edCidade->setObjectName(QStringLiteral("edCidade"));
    mmObs = new platform::ui::DBMemo(source, QStringLiteral("OBS"), clientArea());
    mmObs->setObjectName(QStringLiteral("mmObs"));
    mmObs->setFixedHeight(60);
    form->addRow(QStringLiteral("Código"), edCodigo);
    form->addRow(QStringLiteral("Nome"), edNome);
    form->addRow(QStringLiteral("Cidade"), edCidade);
    form->addRow(QStringLiteral("Observação"), mmObs);
    clientLayout()->addLayout(form);
    gridAmostras = new platform::ui::DBGrid(clientArea());
    gridAmostras->setObjectName(QStringLiteral("gridAmostras"));
    gridAmostras->setDataSource(source);
    gridAmostras->setFixedHeight(120);
    clientLayout()->addWidget(gridAmostras);
    // The grid takes the Child_PopupMenu; the attach uses Qt::WidgetWithChildrenShortcut.
    Child_PopupMenu->attachTo(gridAmostras, Qt::WidgetWithChildrenShortcut);
    sortOnTitleClick(gridAmostras);

    edNome->onExit = [this] {
        ++exitRuns;
        // The name is recorded on each exit and is empty when the edit has no field; the exitRuns
        // count and this value let a caller see what the check saw.
        nameAtExit = edNome->field() ? edNome->field()->asString() : QString();
        // Only the exact text RECUSADO is refused: the warning is shown first, then Abort is
        // thrown.
        if (nameAtExit == QLatin1String("RECUSADO")) {
            platform::ui::showWarning(QStringLiteral("Nome recusado."));
            throw platform::data::Abort();
        }
    };

    setActiveControl(edNome);
    bindFormEvents();
    resize(460, 380);
}

}  // namespace framework_test
