/*
 * Lists the sales-parameter rows, one per company, and drives the editor and the check, jobs,
 * history and comparison windows. MainTable is the record query. newEditor builds an editor from
 * the factory set by setEditorFactory and records it in F_ParametrosVendaDetalhe; the editor then
 * edits MainTable's current row. MainTable's before-post and after-post hooks read that global to
 * run the save rules, write the DANFE text and post the returns-block observation in the same
 * transaction. The side windows are created once and call back into openFinding or openWithValue,
 * which locate the company and leave a focus or a value for the next editor.
 */
#include "parameters/ui/U_ParametrosVenda.h"

#include "framework/PrintGrid.h"
#include "parameters/Record.h"
#include "parameters/SaveRules.h"
#include "parameters/history/ChangeHistory.h"
#include "parameters/ui/U_HistoricoParametros.h"
#include "parameters/ui/U_ComparaParametros.h"
#include "parameters/ui/U_SaudeParametros.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace parameters_ui {

using platform::data::Query;

// Guarded pointer: it becomes null once the editor is destroyed, so the hooks can tell whether an
// editor is posting the row.
QPointer<ParameterEditor> F_ParametrosVendaDetalhe;

namespace {

// A function-local static, built on first use and empty until setEditorFactory fills it.
EditorFactory& factory()
{
    static EditorFactory f;
    return f;
}

}  // namespace

// Replaces the factory for every later editor; while none is set, newEditor throws.
void setEditorFactory(EditorFactory f)
{
    factory() = std::move(f);
}

const EditorFactory& editorFactory()
{
    return factory();
}

TF_ParametrosVenda::TF_ParametrosVenda(QWidget* parent, platform::data::Connection* connection)
    : TCF_EntryGridXE(parent, connection)
{
    setObjectName(QStringLiteral("F_ParametrosVenda"));
    setWindowTitle(QString::fromUtf8("Parâmetros Módulo de Vendas"));
    resize(760, 480);

    btnFiltro->hide();
    btnImprime->hide();

    // The SQL depends on the connection's dialect, so without a connection no SQL is set.
    parameters::configureMainTable(*MainTable);
    if (platform::data::Connection* c = TCF_Global_FormXE::connection()) MainTable->setSql(parameters::mainTableSql(c->dialect()));
    // Insert and before-post are hooked by callback, while after-open and after-post are virtual
    // overrides.
    MainTable->onAfterInsert = [this](Query& q) { MainTableAfterInsert(q); };
    MainTable->onBeforePost = [this](Query& q) { MainTableBeforePost(q); };

    // Tied to MainTable's row, and handed to every editor by newEditor.
    Q_ObservacaoBloqueioDevolucao = new Query(TCF_Global_FormXE::connection(), this);
    parameters::configureObservacaoBloqueioDevolucao(*Q_ObservacaoBloqueioDevolucao, *MainTable);
    Q_ObservacaoBloqueioDevolucao->setObjectName(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
    DS_ObservacaoBloqueioDevolucao = new platform::data::DataSource(Q_ObservacaoBloqueioDevolucao, this);
    DS_ObservacaoBloqueioDevolucao->setObjectName(QStringLiteral("DS_ObservacaoBloqueioDevolucao"));

    cxGridParametros = new platform::ui::DBGrid(clientArea());
    cxGridParametros->setObjectName(QStringLiteral("cxGridParametros"));
    cxGridParametros->setDataSource(dsMainTable);
    cxGridParametros->setColumns({platform::ui::GridColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 90),
                                  platform::ui::GridColumn(QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8("Razão Social"))});
    cxGridParametros->setReadOnly(true);
    cxGridParametros->setRowSelect(true);
    cxGridParametros->horizontalHeader()->setStretchLastSection(true);
    // The filter on the viewport lets eventFilter catch double clicks, also where no row is drawn.
    cxGridParametros->viewport()->installEventFilter(this);
    clientLayout()->addWidget(cxGridParametros, 1);

    PrintGrid = new framework::TPrintGrid(this);
    PrintGrid->grid = cxGridParametros;
    PrintGrid->title = windowTitle();

    // Each new button is placed before Template_Separator3, grouped with the other commands.
    btnVerifica = ToolBar1->addButton(new framework::SpeedButton(QStringLiteral("btnVerifica"), QStringLiteral("&Verificar"),
                                                                 QString::fromUtf8("Verifica os parâmetros de todas as empresas contra as regras da gravação, sem gravar"),
                                                                 ToolBar1));
    btnJobs = ToolBar1->addButton(new framework::SpeedButton(QStringLiteral("btnJobs"), QStringLiteral("&Jobs"),
                                                             QString::fromUtf8("Confere os jobs agendados contra os parâmetros das empresas"), ToolBar1));
    ToolBar1->insertBefore(btnVerifica, Template_Separator3);
    ToolBar1->insertBefore(btnJobs, Template_Separator3);
    connect(btnVerifica, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnVerificaClick(); }); });
    connect(btnJobs, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnJobsClick(); }); });
    btnHistorico = ToolBar1->addButton(new framework::SpeedButton(QStringLiteral("btnHistorico"), QString::fromUtf8("&Histórico"),
                                                                  QString::fromUtf8("Mostra as alterações registradas dos parâmetros da empresa selecionada"),
                                                                  ToolBar1));
    ToolBar1->insertBefore(btnHistorico, Template_Separator3);
    connect(btnHistorico, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnHistoricoClick(); }); });

    // Several rows may be picked for a comparison; the current row stays the one the
    // other commands work on.
    cxGridParametros->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnCompara = ToolBar1->addButton(new framework::SpeedButton(QStringLiteral("btnCompara"), QStringLiteral("&Comparar"),
                                                                QString::fromUtf8("Compara os parâmetros das empresas selecionadas (Ctrl ou Shift e clique para selecionar várias)"),
                                                                ToolBar1));
    ToolBar1->insertBefore(btnCompara, Template_Separator3);
    connect(btnCompara, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnComparaClick(); }); });

    // Each time the window is shown, FormShow reopens the list.
    OnShow = [this] { FormShow(); };
}

bool TF_ParametrosVenda::eventFilter(QObject* watched, QEvent* event)
{
    // A double click anywhere on the grid, also on an empty one, changes the row.
    if (watched == cxGridParametros->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        framework::runHandler([this] { cxGridParametrosDBTVDblClick(); });
        // Returning true consumes the double click, so the grid does not also handle it.
        return true;
    }
    return TCF_EntryGridXE::eventFilter(watched, event);
}

// ---- events ----

void TF_ParametrosVenda::FormShow()
{
    // Close and open re-read every row, so changes saved elsewhere appear.
    btnLocalizaClick();
}

void TF_ParametrosVenda::MainTableAfterOpen(Query& dataSet)
{
    // The base handling runs first, then the parameter rules' own after-open step.
    TCF_EntryGridXE::MainTableAfterOpen(dataSet);
    parameters::mainTableAfterOpen(dataSet);
}

void TF_ParametrosVenda::MainTableAfterInsert(Query& dataSet)
{
    parameters::mainTableAfterInsert(dataSet);
}

void TF_ParametrosVenda::MainTableBeforePost(Query&)
{
    // Only the editor posts the row, and the rules read it. Its save ran the checks before
    // the transaction began; what they decided is written now, inside it.
    if (!F_ParametrosVendaDetalhe) return;
    parameters::SaveContext& ctx = *F_ParametrosVendaDetalhe;
    // If the editor's save already ran the checks (saveRun.checked), only their decision is
    // written. Otherwise the whole sequence runs here, and a refusal throws Abort to cancel the
    // post.
    if (ctx.saveRun.checked) parameters::writeSave(ctx);
    else if (!parameters::runSaveSequence(ctx)) throw platform::data::Abort();
}

void TF_ParametrosVenda::MainTableAfterPost(Query& dataSet)
{
    // With an editor open its text is written. Without one, the row's own DADOS_ADICIONAIS_DANFE
    // value is written back unchanged.
    const QString danfe = F_ParametrosVendaDetalhe ? F_ParametrosVendaDetalhe->danfeText()
                                                   : dataSet.fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
    parameters::writeDanfeText(dataSet, danfe);
    TCF_EntryGridXE::MainTableAfterPost(dataSet);
    parameters::applyMainTable(dataSet);
    // The returns-block observation of the same row, in the same transaction.
    // It stays in editing, as the editor keeps it: a save that fails after this point posts
    // it again, which makes its change due again.
    Query& observation = *Q_ObservacaoBloqueioDevolucao;
    // Posted only when an editor is open and the observation is still being edited; edit() reopens
    // it at once.
    if (F_ParametrosVendaDetalhe && observation.state() == platform::data::DataSetState::Edit) {
        observation.post();
        observation.applyUpdates();
        observation.edit();
    }
}

// ---- commands ----

ParameterEditor* TF_ParametrosVenda::newEditor(QWidget* owner)
{
    // Without a factory no editor can exist, so the command fails with a message and does nothing.
    if (!factory()) throw platform::data::DatabaseError(QString::fromUtf8("O editor de parâmetros não está disponível."));
    ParameterEditor* window = factory()(owner, dsMainTable, Q_ObservacaoBloqueioDevolucao);
    // Recorded before the caller uses it, so MainTable's hooks find this editor during its post.
    F_ParametrosVendaDetalhe = window;
    return window;
}

void TF_ParametrosVenda::btnLocalizaClick()
{
    // Closing before opening forces a fresh read even when the table is already open.
    MainTable->close();
    MainTable->open();
}

void TF_ParametrosVenda::btnNovoClick()
{
    // reload runs both on success and before rethrowing, so the list never keeps an aborted edit
    // or points at a dead editor.
    const auto reload = [this] {
        F_ParametrosVendaDetalhe.clear();
        MainTable->close();
        MainTable->open();
    };
    try {
        // The unique_ptr deletes the editor when the try block ends, before reload runs.
        const std::unique_ptr<ParameterEditor> window(newEditor(this));
        window->NovoRegistro(*MainTable);
    } catch (...) {
        reload();
        throw;
    }
    reload();
}

void TF_ParametrosVenda::btnAlteraClick()
{
    const auto reload = [this] {
        F_ParametrosVendaDetalhe.clear();
        btnLocalizaClick();
    };
    try {
        // Owned by the application object: a window without a parent.
        const std::unique_ptr<ParameterEditor> window(newEditor(nullptr));
        // std::exchange takes the pending focus and clears it, so it applies to this editor only,
        // even when opening fails.
        if (const std::optional<parameters::health::FocusRequest> focus = std::exchange(focusOnOpen_, std::nullopt)) {
            ParameterEditor* editor = window.get();
            // A zero-delay timer runs once control returns to the event loop with the editor open.
            // Using the editor as context drops the call if it is deleted first.
            QTimer::singleShot(0, editor, [editor, f = *focus] { editor->focusControl(f.tab, f.subPage, f.target); });
        }
        if (const std::optional<std::pair<QString, QVariant>> value = std::exchange(valueOnOpen_, std::nullopt)) {
            ParameterEditor* editor = window.get();
            // The value goes into the editor's row as typed input and is not saved; focus then
            // moves to that column. The pair is copied into the lambda, so &v stays valid during
            // the call.
            QTimer::singleShot(0, editor, [editor, v = *value] {
                framework::runHandler([editor, &v] {
                    parameters::SaveContext& ctx = *editor;
                    parameters::history::putValue(ctx.connection(), ctx.row(), v.first, v.second);
                    editor->focusControl({}, {}, v.first);
                });
            });
        }
        // Edits MainTable's current row, which openFinding and openWithValue have moved to the
        // company.
        window->AlteraRegistro(*MainTable);
    } catch (...) {
        reload();
        throw;
    }
    reload();
}

void TF_ParametrosVenda::cxGridParametrosDBTVDblClick()
{
    btnAlteraClick();
}

void TF_ParametrosVenda::btnVerificaClick()
{
    // Created once; the QPointer turns null if the window is destroyed, and the next click builds
    // a new one.
    if (!F_VerificacaoParametros) {
        F_VerificacaoParametros = new TF_VerificacaoParametros(this, TCF_Global_FormXE::connection());
        F_VerificacaoParametros->onOpenFinding = [this](qint64 company, const parameters::health::FocusRequest& focus) {
            openFinding(company, focus);
        };
    }
    F_VerificacaoParametros->show();
    F_VerificacaoParametros->raise();
}

void TF_ParametrosVenda::btnJobsClick()
{
    if (!F_ConsistenciaJobs) F_ConsistenciaJobs = new TF_ConsistenciaJobs(this, TCF_Global_FormXE::connection());
    F_ConsistenciaJobs->show();
    F_ConsistenciaJobs->raise();
}

void TF_ParametrosVenda::openFinding(qint64 company, const parameters::health::FocusRequest& focus)
{
    // locate moves MainTable's current row, so the editor opens on that company; a company not in
    // the list raises DatabaseError.
    if (!MainTable->isActive()) MainTable->open();
    if (!MainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {company}))
        throw platform::data::DatabaseError(QString::fromUtf8("A empresa %1 não está na lista de parâmetros.").arg(company));
    // A request with an empty target only opens the editor, with no focus change.
    if (!focus.target.isEmpty()) focusOnOpen_ = focus;
    btnAlteraClick();
}

QList<qint64> TF_ParametrosVenda::selectedCompanies() const
{
    // Sorted so the companies follow the list's order and not the order of the clicks.
    QList<int> rows;
    for (const QModelIndex& index : cxGridParametros->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    // With the table closed the key is -1 and the result is empty. Rows past recordCount are
    // skipped too.
    const int key = MainTable->isActive() ? MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).index() : -1;
    QList<qint64> out;
    for (int row : rows)
        if (key >= 0 && row < MainTable->recordCount()) out << MainTable->valueAt(row, key).toLongLong();
    return out;
}

void TF_ParametrosVenda::btnComparaClick()
{
    const QList<qint64> companies = selectedCompanies();
    // Fewer than two selected rows give nothing to compare; the user is told how to pick several.
    if (companies.size() < 2) {
        platform::ui::showWarning(QString::fromUtf8("Selecione ao menos duas empresas na lista para comparar os seus parâmetros: "
                                                    "clique numa e, com Ctrl (ou Shift) pressionado, nas outras."));
        return;
    }
    if (!F_ComparaParametros) F_ComparaParametros = new TF_ComparaParametros(this, TCF_Global_FormXE::connection());
    // The comparison is redone with the current selection each time, also when the window already
    // exists.
    F_ComparaParametros->compare(companies);
    F_ComparaParametros->show();
    F_ComparaParametros->raise();
}

void TF_ParametrosVenda::btnHistoricoClick()
{
    // An empty or closed list has no current company, so the history window is not opened.
    if (!MainTable->isActive() || MainTable->isEmpty()) {
        platform::ui::showWarning(QString::fromUtf8("Nenhuma empresa na lista para mostrar o histórico."));
        return;
    }
    const qint64 company = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asLargeInt();
    const QString name = MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    // The first click creates the window and wires its restore to openWithValue; later clicks
    // switch it to the current company.
    if (!F_HistoricoParametros) {
        F_HistoricoParametros = new TF_HistoricoParametros(this, TCF_Global_FormXE::connection(), company, name);
        F_HistoricoParametros->onRestore = [this](qint64 c, const QString& column, const QVariant& value) {
            openWithValue(c, column, value);
        };
    } else {
        F_HistoricoParametros->setCompany(company, name);
    }
    F_HistoricoParametros->show();
    F_HistoricoParametros->raise();
}

void TF_ParametrosVenda::openWithValue(qint64 company, const QString& column, const QVariant& value)
{
    if (!MainTable->isActive()) MainTable->open();
    if (!MainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {company}))
        throw platform::data::DatabaseError(QString::fromUtf8("A empresa %1 não está na lista de parâmetros.").arg(company));
    // Stored just before btnAlteraClick, which takes it for the editor it opens.
    valueOnOpen_ = std::make_pair(column, value);
    btnAlteraClick();
}

void TF_ParametrosVenda::btnExcluiClick()
{
    // The editor deletes the current row; it is destroyed on return, which nulls
    // F_ParametrosVendaDetalhe.
    std::unique_ptr<ParameterEditor> window(newEditor(this));
    window->ExcluiRegistro(*MainTable, true, 0);
}

void TF_ParametrosVenda::btnImprimeClick()
{
    // Prints the grid as it is shown, titled with the window's title.
    PrintGrid->Execute();
}

}  // namespace parameters_ui
