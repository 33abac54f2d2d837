/*
 * Builds and drives the editor of one sales-parameter row. The constructor sets up the company
 * list and its combo, a PageBuilder whose code fields get their look-ups from attachLookup, and
 * the twelve tabs. Only Geral is built at once; each other tab is built when first selected.
 * FormShow, B_GravaClick and the close handlers run numbered steps over tabs_: at each step the
 * shell acts first and then every tab in tabs_ order, so a tab's step n sees every earlier step
 * done. A column reaches its control through the catalogue's tab caption, with the builder as
 * fallback.
 */
#include "editor/shell/U_ParametrosVendaDetalhe.h"

#include "editor/commercial/faturamento/TabFaturamento.h"
#include "editor/commercial/icms/TabICMS.h"
#include "editor/commercial/pedido/TabPedido.h"
#include "editor/commercial/geral/TabGeral.h"
#include "editor/common/LookupInstance.h"
#include "editor/integration/integracao/TabIntegracao.h"
#include "editor/logistics/certificado/TabCertificadoInspecao.h"
#include "editor/logistics/credito/TabCreditoCobranca.h"
#include "editor/logistics/devolucao/TabDevolucao.h"
#include "editor/logistics/estoque/TabEstoque.h"
#include "editor/logistics/expedicao/TabExpedicao.h"
#include "editor/logistics/frete/TabFrete.h"
#include "editor/logistics/recepcao/TabRecepcao.h"
#include "editor/shell/PageBuilder.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "session/DatabaseRoutines.h"
#include "platform/data/Text.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace editor {

using platform::data::DataSetState;
using platform::data::DataSource;
using platform::data::Field;
using platform::data::Query;

// Show step 11 sets this back to "N". It is declared at namespace level, so one flag serves every
// editor open at once, not one per window.
QString vExibiuMensagemValidacao = QStringLiteral("N");
QString vExcecoesExpedicao;

namespace {

using platform::data::u;

// True only for a non-null query in Edit or Insert, so the combo's close-up never writes to a
// browsing row.
bool editing(const Query* q)
{
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// The show sequence's steps, in order; each tab takes the ones it owns.
constexpr int kShowSteps = 53;
// The editor's own checks before the record editor's save: 1-6 may stop it, 7 posts
// pending sub-table rows.
constexpr int kSaveChecks = 7;

}  // namespace

// Each call of the factory makes a new editor over the data source and observation query it is
// given, with the owner passed as its parent.
void registerEditor()
{
    parameters_ui::setEditorFactory([](QWidget* owner, DataSource* dsMainTable, Query* observacao) -> parameters_ui::ParameterEditor* {
        return new TF_ParametrosVendaDetalhe(owner, dsMainTable, observacao);
    });
}

// The order of steps matters. The builder and its look-up hook exist before any tab is made. The
// Geral page is built before the first control is chosen, and that choice comes before FormCreate,
// which copies the active control into FirstTabField.
TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(QWidget* parent, DataSource* dsMainTable, Query* observacao)
    : ParameterEditor(parent), dsMainTable_(dsMainTable), observacao_(observacao)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalhe"));
    setWindowTitle(u("Detalhes Parâmetros Módulo de Vendas"));
    setSizeable(true);
    resize(1320, 800);
    platform::data::Connection* c = TCF_Global_FormXE::connection();

    // Without an observation query there is no observation source either: observationSource
    // returns null, and OnSaved and FormClose skip it.
    if (observacao_) {
        dsObservacao_ = new DataSource(observacao_, this);
        dsObservacao_->setObjectName(QStringLiteral("DS_ObservacaoBloqueioDevolucao"));
    }

    // ---- the company list ----
    Q_Empresa = new Query(c, this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    DS_Empresa = new DataSource(Q_Empresa, this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    // With no global connection the query is left without SQL. The list shows each company's code,
    // zero-padded to two digits and in parentheses, before its name, ordered by name. The
    // connection's dialect supplies the filter on codigo_empresa.
    if (c)
        Q_Empresa->setSql(QStringLiteral("SELECT codigo_empresa,\n"
                                         "       nome,\n"
                                         "       '(' || TO_CHAR(codigo_empresa, '09') || ') ' || nome razao_social\n"
                                         "  FROM korva_fis.empresa\n"
                                         " WHERE %1\n"
                                         " ORDER BY nome")
                              .arg(c->dialect().permittedCompany(QStringLiteral("codigo_empresa"))));

    // ---- the company panel ----
    PanelEmpresa = new QFrame(clientArea());
    PanelEmpresa->setObjectName(QStringLiteral("PanelEmpresa"));
    auto* panelLayout = new QHBoxLayout(PanelEmpresa);
    panelLayout->setContentsMargins(8, 4, 8, 4);
    LabelEmpresa = new QLabel(QStringLiteral("Empresa"), PanelEmpresa);
    LabelEmpresa->setObjectName(QStringLiteral("LabelEmpresa"));
    DBLookupComboBox1 = new platform::ui::DBLookupComboBox(PanelEmpresa);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->bind(dsMainTable_, QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListSource(DS_Empresa, QStringLiteral("codigo_empresa"), QStringLiteral("razao_social"));
    DBLookupComboBox1->setMinimumWidth(420);
    LabelEmpresa->setBuddy(DBLookupComboBox1);
    panelLayout->addWidget(LabelEmpresa);
    panelLayout->addWidget(DBLookupComboBox1);
    panelLayout->addStretch(1);
    clientLayout()->addWidget(PanelEmpresa);
    // The same copy runs when the list closes and when focus leaves the combo, so a company chosen
    // either way reaches the row. ExecutaOnExit also takes this exit handler and runs it before a
    // save.
    connect(DBLookupComboBox1, &platform::ui::DBLookupComboBox::closeUp, this,
            [this] { framework::runHandler([this] { DBLookupComboBox1CloseUp(); }); });
    DBLookupComboBox1->onExit = [this] { DBLookupComboBox1CloseUp(); };

    // ---- the tabs; a page is built when it is first needed ----
    builder_ = std::make_unique<PageBuilder>(dsMainTable_);
    // This is set before any tab builds its page, because the builder calls it for every code
    // field it creates.
    builder_->onLookupField = [this](platform::ui::CodeLookupField& f, const parameters::Column& column) { attachLookup(f, column); };
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(true);
    // All twelve captions stay readable in one row of the window's width.
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    clientLayout()->addWidget(PageControl1, 1);
    // The order of tabs_ is both the on-screen order and the order in which every show, save and
    // close step visits the tabs.
    tabs_ = {tabGeral = new TabGeral(*this, PageControl1),
             tabEstoque = new TabEstoque(*this, PageControl1),
             tabPedido = new TabPedido(*this, PageControl1),
             tabFaturamento = new TabFaturamento(*this, PageControl1),
             tabFrete = new TabFrete(*this, PageControl1),
             tabExpedicao = new TabExpedicao(*this, PageControl1),
             tabRecepcao = new TabRecepcao(*this, PageControl1),
             tabICMS = new TabICMS(*this, PageControl1),
             tabCreditoCobranca = new TabCreditoCobranca(*this, PageControl1),
             tabCertificadoInspecao = new TabCertificadoInspecao(*this, PageControl1),
             tabDevolucao = new TabDevolucao(*this, PageControl1),
             tabIntegracao = new TabIntegracao(*this, PageControl1)};
    for (EditorTab* tab : tabs_) PageControl1->addTab(tab, tab->caption());
    tabGeral->ensureBuilt();
    // The page is built before PageControl1Change, so a tab told it is now current already has its
    // controls.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (auto* tab = qobject_cast<EditorTab*>(PageControl1->currentWidget())) tab->ensureBuilt();
        framework::runHandler([this] { PageControl1Change(); });
    });

    // The save and save-and-new of this editor run its own sequences.
    disconnect(B_Grava, &QAbstractButton::clicked, this, nullptr);
    // The base window connected both buttons to its own handlers with this window as context.
    // Dropping those leaves one handler per click, and the menu shortcuts reach it too, since they
    // click the buttons.
    disconnect(B_Novo, &QAbstractButton::clicked, this, nullptr);
    connect(B_Grava, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_GravaClick(); }); });
    connect(B_Novo, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_NovoClick(); }); });

    // Looking up this control builds its tab's page if need be. FormCreate then takes the active
    // control as FirstTabField.
    setActiveControl(controlOf(QStringLiteral("PERCENTUAL_LIMITE_TROCA")));
    FormCreate();
    // Every save of the row (the save button, the close question, "save and new") runs
    // the row's checks before its transaction begins.
    OnBeforeSave = [this] { return parameters::checkSave(*this); };
    // This runs only after a committed save. The observation was written in that transaction, so
    // it drops its open edit and clears its cached changes.
    OnSaved = [this] {
        if (!observacao_) return;
        observacao_->cancel();
        observacao_->commitUpdates();
    };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    // FormCloseQuery starts from true and may veto the close. After a veto, neither FormClose nor
    // the base save question runs.
    OnClose = [this](framework::CloseAction& action) {
        bool canClose = true;
        FormCloseQuery(canClose);
        if (!canClose) {
            action = framework::CloseAction::None;
            return;
        }
        FormClose(action);
    };
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe()
{
    FormDestroy();
}

// ---- columns and their controls ----

EditorTab* TF_ParametrosVendaDetalhe::tabOf(const QString& column) const
{
    // A column unknown to the catalogue, or one with no tab caption, has no tab. Otherwise the
    // first tab whose caption equals the column's tab wins.
    const parameters::Column* c = parameters::findColumn(column);
    if (!c || c->tab.isEmpty()) return nullptr;
    for (EditorTab* tab : tabs_)
        if (tab->caption() == c->tab) return tab;
    return nullptr;
}

QWidget* TF_ParametrosVendaDetalhe::controlOf(const QString& column) const
{
    // A column no tab claims falls back to a control the builder made or was given through
    // addControl, and otherwise to nullptr.
    if (EditorTab* tab = tabOf(column)) return tab->controlOf(column);
    return builder_->controlOf(column);
}

void TF_ParametrosVendaDetalhe::attachLookup(platform::ui::CodeLookupField& f, const parameters::Column& column)
{
    // The tab's own instance for the code the field edits; else the one the catalogue implies.
    LookupInstance instance = defaultLookup(column);
    // The catalogue's default look-up is replaced by a tab's own instance for the same code
    // column, compared without case. If several match, the last one in the tab's list wins.
    // Nothing is attached while the data source has no data set.
    if (EditorTab* tab = tabOf(column.name))
        for (const LookupInstance& own : tab->lookups())
            if (own.codeColumn.compare(instance.codeColumn, Qt::CaseInsensitive) == 0) instance = own;
    if (dsMainTable_ && dsMainTable_->dataSet()) editor::attachLookup(f, instance, *dsMainTable_->dataSet());
}

// ---- helpers ----

int TF_ParametrosVendaDetalhe::coldRoomAddressing() const
{
    // This reads the shipping tab's value as set during the show sequence.
    return tabExpedicao->permite_enderecar_camara;
}

// Runs the same exit check and save as the save button, but does not close. Grava throws on a
// refusal or error, so the row returns to Edit only after a successful save has left it browsing.
void TF_ParametrosVendaDetalhe::saveRowAndEdit()
{
    ExecutaOnExit();
    Grava();
    if (MainTable->state() == DataSetState::Browse) MainTable->edit();
}

bool TF_ParametrosVendaDetalhe::isInsert() const
{
    return MainTable && MainTable->state() == DataSetState::Insert;
}

bool TF_ParametrosVendaDetalhe::isEdit() const
{
    return MainTable && MainTable->state() == DataSetState::Edit;
}

Field& TF_ParametrosVendaDetalhe::field(const char* name) const
{
    return MainTable->fieldByName(QString::fromLatin1(name));
}

QString TF_ParametrosVendaDetalhe::shownText(const QString& column)
{
    EditorTab* tab = tabOf(column);
    // The live text is used only when the control is a line edit on a built page. Any other
    // control, or an unbuilt page, answers from the row, and an unknown column gives an empty
    // string.
    auto* edit = tab && tab->isBuilt() ? qobject_cast<QLineEdit*>(tab->controlOf(column)) : nullptr;
    if (!edit) {
        // What the control would show: the row's value (a job hour's "HH:MM" text).
        const QString shown = PageBuilder::shownColumn(column);
        return MainTable && MainTable->findField(shown) ? MainTable->fieldByName(shown).asString().trimmed() : QString();
    }
    QString text = edit->text();
    // Only a masked edit loses its mask's separators and blanks: "12:__" becomes "12" and "08:30"
    // becomes "0830".
    if (auto* db = qobject_cast<platform::ui::DBEdit*>(edit); db && !db->editMask().isEmpty())
        text.remove(QLatin1Char(':')).remove(QLatin1Char('_'));
    return text.trimmed();
}

void TF_ParametrosVendaDetalhe::locateCompany(const QVariant& company)
{
    // Does nothing while the list is closed or the company is null, so the list stays where it
    // was.
    if (Q_Empresa->isActive() && !company.isNull())
        Q_Empresa->locate({QStringLiteral("codigo_empresa")}, {company});
}

// ---- creation, show, tab change ----

void TF_ParametrosVendaDetalhe::FormCreate()
{
    TCF_DetailGridXE::FormCreate();
}

void TF_ParametrosVendaDetalhe::shellShowStep(int step)
{
    // Each case runs before every tab's step of the same number.
    switch (step) {
    case 1:
        // The returns-block observation of the row's company.
        if (observacao_) {
            observacao_->close();
            observacao_->open();
        }
        break;
    case 8:
        // The company combo and the first focus control.
        if (isInsert()) {
            if (!Q_Empresa->isActive()) Q_Empresa->open();
            FirstTabField = DBLookupComboBox1;
            DBLookupComboBox1->setEnabled(true);
            DBLookupComboBox1->setKeyValue(session::EmpresaAtual());
            locateCompany(field("CODIGO_EMPRESA").value());
        } else {
            FirstTabField = controlOf(QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
            DBLookupComboBox1->setEnabled(false);
        }
        PageControl1->setCurrentWidget(tabGeral);
        break;
    case 11: vExibiuMensagemValidacao = QStringLiteral("N"); break;
    case 12: TCF_DetailGridXE::FormShow(); break;
    case 13:
        // The company list, on the row's company.
        Q_Empresa->close();
        Q_Empresa->open();
        locateCompany(field("CODIGO_EMPRESA").value());
        break;
    // Stored for unifiedChart, which tabs read in their later steps.
    case 19: plano_contas_unificado = session::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt(); break;
    case 53: vValidaObjetoCustoDaContaContabil = true; break;
    default: break;
    }
}

void TF_ParametrosVendaDetalhe::FormShow()
{
    if (!MainTable) return;
    // The loop is step-major: all tabs finish step n before any of them starts step n+1.
    for (int step = 1; step <= kShowSteps; ++step) {
        shellShowStep(step);
        for (EditorTab* tab : tabs_) tab->showStep(step);
    }
}

void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp()
{
    // Nothing is written unless the row is being edited and the list has a current company. An
    // unchanged company is not set again.
    if (!editing(MainTable) || !Q_Empresa->isActive() || Q_Empresa->isEmpty()) return;
    const QVariant chosen = Q_Empresa->fieldByName(QStringLiteral("codigo_empresa")).value();
    if (field("CODIGO_EMPRESA").value() != chosen) field("CODIGO_EMPRESA").setValue(chosen);
}

void TF_ParametrosVendaDetalhe::PageControl1Change()
{
    QWidget* current = PageControl1->currentWidget();
    // Every tab hears of each change, with true only for the tab now shown.
    for (EditorTab* tab : tabs_) tab->tabChanged(tab == current);
}

// ---- save ----

void TF_ParametrosVendaDetalhe::B_GravaClick()
{
    // 1-7. The tabs' checks, in the sequence's order, and their pending sub-table rows.
    for (int step = 1; step <= kSaveChecks; ++step)
        for (EditorTab* tab : tabs_)
            if (!tab->saveStep(step)) return;
    // 8. The returns-block observation goes into its cache and stays in editing.
    if (observacao_ && observacao_->state() == DataSetState::Edit) {
        observacao_->post();
        observacao_->edit();
    }
    // 9. The record editor's save: the row's checks, then one transaction with the jobs
    // (MainTable's before post), the DANFE text, the row and the returns-block
    // observation (its after post).
    ExecutaOnExit();
    // This is reached only when every tab has passed all seven steps; the first refusal returns
    // before anything is posted. Grava throws on a refusal or database error, so the window closes
    // only after a successful save.
    Grava();
    close();
}

void TF_ParametrosVendaDetalhe::B_NovoClick()
{
    TCF_DetailGridXE::B_NovoClick();
    // Set after the base handler has saved, inserted and run the whole show sequence for the new
    // row, so no show step overrides this default.
    field("RECOLHIMENTO_FUNDEINFRA").setValue(QStringLiteral("A"));
}

// ---- close ----

void TF_ParametrosVendaDetalhe::FormCloseQuery(bool& CanClose)
{
    if (!MainTable || !MainTable->isActive()) return;
    // Without an active row, CanClose stays as given. Otherwise the shipping tab alone decides.
    CanClose = tabExpedicao->canClose();
}

void TF_ParametrosVendaDetalhe::FormClose(framework::CloseAction& action)
{
    TCF_DetailGridXE::FormClose(action);
    // If the base save question was cancelled, the tabs and the observation are left untouched.
    if (action == framework::CloseAction::None) return;
    for (EditorTab* tab : tabs_) tab->closing();
    if (observacao_) {
        if (observacao_->state() == DataSetState::Edit) observacao_->post();
        observacao_->close();
    }
}

void TF_ParametrosVendaDetalhe::FormDestroy()
{
    // The sub-dialogs are children of their tabs and go with the editor.
}

}  // namespace editor
