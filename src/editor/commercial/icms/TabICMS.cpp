/*
 * Builds the "ICMS" tab's page from column controls and reacts to the host's numbered show steps.
 * Step 19 re-reads both accounts when editing with the unified chart, 20 relabels the commitment
 * field, 21 reads the advance setting and shows its group, and 29 and 30 re-apply the receivable
 * rules. The cost-object states may be computed before the page exists, so pageBuilt applies them
 * again once the controls do. The suppliers-per-state dialog is made on first use and kept.
 */
#include "editor/commercial/icms/TabICMS.h"

#include "editor/commercial/icms/IcmsLookups.h"
#include "editor/commercial/icms/U_ParametrosVendaDetalheFornecedorUF.h"
#include "editor/common/AccountCostObject.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

// Only the sheet's name and caption are set here; the controls appear later, in buildPage.
TabICMS::TabICMS(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetICMS"), QStringLiteral("ICMS"), host, parent)
{
}

TabICMS::~TabICMS() = default;

const QVector<LookupInstance>& TabICMS::lookups() const
{
    return icmsLookups();
}

void TabICMS::showStep(int step)
{
    switch (step) {
    case 19:
        // Only for a row being edited under the unified chart, so each cost object's lock state
        // matches the stored accounts before the page is shown.
        if (host_.isEdit() && host_.unifiedChart() == 1) {
            verifica_conta_contabil(host_.rowValue(QStringLiteral("EMPENHO_ICMS")));
            verifica_conta_contabil_st_antecipado(host_.rowValue(QStringLiteral("CONTA")));
        }
        break;
    case 20: applyLabels(); break;
    case 21:
        // Read from configuration each time this step runs. Before the page is built the group is
        // null; pageBuilt then applies the same visibility.
        utiliza_icms_st_antecipado_ = session::ValorConfiguracao(QStringLiteral("utiliza_icms_st_antecipado")).toInt();
        if (GroupBoxICMSSTAntecipado) GroupBoxICMSSTAntecipado->setVisible(advanceInUse());
        break;
    case 29:
        // The rules exist only after declareRules in pageBuilt, hence the isBuilt guard.
        if (isBuilt()) rules().apply(QStringLiteral("GERAR_TITULO_RECEBER_SEPARADO"));
        break;
    case 30:
        if (isBuilt()) rules().apply(QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER"));
        break;
    default: break;
    }
}

// ---- the page ----

void TabICMS::buildPage(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(this);
    auto* layout = new QVBoxLayout(content);

    GroupBoxGuiaICMS = new QGroupBox(u("Parâmetros para Pagamento da Guia de ICMS"), content);
    GroupBoxGuiaICMS->setObjectName(QStringLiteral("GroupBoxGuiaICMS"));
    // PageForm adds each named column's control and label through the builder, which controlOf and
    // labelOf later find by column.
    PageForm guide(builder, GroupBoxGuiaICMS);
    btnConfigurarUF = new QToolButton;
    btnConfigurarUF->setObjectName(QStringLiteral("btnConfigurarUF"));
    btnConfigurarUF->setText(u("&Configurar por UF..."));
    btnConfigurarUF->setToolTip(u("Abre tela de Configuração de fornecedor por UF"));
    btnConfigurarUF->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The configure button sits beside the supplier's code, since it edits suppliers per state.
    guide.addWithButton("FORNECEDOR_ICMS", btnConfigurarUF);
    guide.add("EMPENHO_ICMS");
    guide.add("OBJETO_CUSTO_ICMS");
    guide.add("ESPECIE_TITULO_ICMS");
    layout->addWidget(GroupBoxGuiaICMS);

    GroupBoxICMSSTAntecipado = new QGroupBox(u("Parâmetros para ICMS-ST Antecipado"), content);
    GroupBoxICMSSTAntecipado->setObjectName(QStringLiteral("GroupBoxICMSSTAntecipado"));
    auto* advance = new QVBoxLayout(GroupBoxICMSSTAntecipado);
    GroupBoxTituloPagar = new QGroupBox(u("Dados do Título a Pagar"), GroupBoxICMSSTAntecipado);
    GroupBoxTituloPagar->setObjectName(QStringLiteral("GroupBoxTituloPagar"));
    PageForm payable(builder, GroupBoxTituloPagar);
    payable.add("CONTA_CONTABIL_ICMSST_ANT");
    payable.add("OBJETO_CUSTO_ICMSST_ANT");
    payable.add("ESPECIE_TITULO_ICMSST_ANT");
    payable.add("EMPRESA_LOCAL_ICMSST_ANT");
    advance->addWidget(GroupBoxTituloPagar);
    auto* danfe = new QWidget(GroupBoxICMSSTAntecipado);
    PageForm danfeForm(builder, danfe);
    danfeForm.layout()->setContentsMargins(0, 0, 0, 0);
    danfeForm.add("EXIBIR_ICMS_ANTECIPADO_DANFE");
    advance->addWidget(danfe);
    GroupBoxTituloReceber = new QGroupBox(u("Dados do Título a Receber"), GroupBoxICMSSTAntecipado);
    GroupBoxTituloReceber->setObjectName(QStringLiteral("GroupBoxTituloReceber"));
    PageForm receivable(builder, GroupBoxTituloReceber);
    receivable.add("INCLUI_ICMS_ANTECIPADO_RECEBER");
    receivable.add("GERAR_TITULO_RECEBER_SEPARADO");
    receivable.add("DIA_VENCIMENTO_TITULO");
    advance->addWidget(GroupBoxTituloReceber);
    layout->addWidget(GroupBoxICMSSTAntecipado);
    layout->addStretch(1);

    // controlOf gives the inner code edit, whose parent is the look-up field. Missing controls or
    // parents that are not a look-up field are skipped, and the other code widths stay as they
    // are.
    for (QWidget* code : {controlOf(QStringLiteral("FORNECEDOR_ICMS")), controlOf(QStringLiteral("EMPENHO_ICMS")),
                          controlOf(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"))})
        if (auto* f = code ? qobject_cast<platform::ui::CodeLookupField*>(code->parentWidget()) : nullptr) f->setCodeWidth(110);
    // The click runs inside framework::runHandler rather than calling the handler directly.
    connect(btnConfigurarUF, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnConfigurarUFClick(); }); });
}

void TabICMS::pageBuilt()
{
    // Hooks come before the rules, and the rules are started last, after the labels, the group's
    // visibility and both cost-object states are in place.
    hookCodeFields();
    declareRules();
    applyLabels();
    GroupBoxICMSSTAntecipado->setVisible(advanceInUse());
    // Re-applies states that step 19 may have computed while applyCostObjectState still returned
    // early.
    applyCostObjectState(QStringLiteral("OBJETO_CUSTO_ICMS"), objectState_);
    applyCostObjectState(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"), advanceObjectState_);
    rules().start();
}

platform::ui::CodeLookupField* TabICMS::field(const QString& column) const
{
    // controlOf is not const, hence the cast. The walk goes up from the code edit to the first
    // CodeLookupField and yields null when the column has no control.
    QWidget* code = const_cast<TabICMS*>(this)->controlOf(column);
    for (QWidget* w = code; w; w = w->parentWidget())
        if (auto* f = qobject_cast<platform::ui::CodeLookupField*>(w)) return f;
    return nullptr;
}

void TabICMS::applyLabels()
{
    if (!isBuilt()) return;
    // Any non-zero unifiedChart relabels the commitment as an account; 0 keeps "Empenho".
    if (QLabel* label = host_.pageBuilder().labelOf(QStringLiteral("EMPENHO_ICMS")))
        label->setText(host_.unifiedChart() != 0 ? u("Conta Contábil") : QStringLiteral("Empenho"));
}

// ---- the account rules ----

TabICMS::CostObjectState TabICMS::stateFor(const parameters::LedgerAccount& account) const
{
    // Example: cost centre 1 with object 1 gives Locked (one object, filled in by the rule), cost
    // centre 1 with object 3 gives Free, and cost centre 0 gives Locked whatever the object count.
    if (account.possuiCentroCusto == 1 && account.possuiObjetoCusto == 1) return CostObjectState::Locked;
    return account.possuiCentroCusto != 0 ? CostObjectState::Free : CostObjectState::Locked;
}

void TabICMS::applyCostObjectState(const QString& column, CostObjectState state)
{
    if (!isBuilt()) return;
    // Free enables the cost-object control and Locked disables it. Before the page is built
    // nothing happens, and pageBuilt repeats the call.
    if (QWidget* edit = controlOf(column)) setControlEnabled(edit, state == CostObjectState::Free);
}

parameters::LedgerAccount TabICMS::checkCommitmentAccount(const QVariant& commitment)
{
    // A commitment with no account found gives a default-constructed LedgerAccount, and the state
    // is worked out from that.
    Q_ContaContabil = factsOfCommitment(host_.connection(), commitment).value_or(parameters::LedgerAccount{});
    objectState_ = stateFor(Q_ContaContabil);
    applyCostObjectState(QStringLiteral("OBJETO_CUSTO_ICMS"), objectState_);
    return Q_ContaContabil;
}

namespace {

void editRow(Query& row)
{
    if (row.state() != platform::data::DataSetState::Edit && row.state() != platform::data::DataSetState::Insert) row.edit();
}

}  // namespace

void TabICMS::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    const parameters::LedgerAccount account = checkCommitmentAccount(codigo_empenho);
    // The row is put into edit before applyCommitmentAccount writes the cost object and its
    // description.
    editRow(host_.row());
    parameters::applyCommitmentAccount(host_.row(), account, QStringLiteral("OBJETO_CUSTO_ICMS"), QStringLiteral("DESCRICAO_OBJETO_ICMS"));
}

void TabICMS::verifica_conta_contabil_st_antecipado(const QVariant& conta)
{
    // Always assigned, with a default account when none is found, so advanceAccount() is set from
    // this call on.
    Q_ContaContabilAnt = factsOfAccount(host_.connection(), conta, host_.company(), AccountScope::Company)
                             .value_or(parameters::LedgerAccount{});
    Query& row = host_.row();
    editRow(row);
    if (conta.toDouble() > 0) setRowValue(row, QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"), Q_ContaContabilAnt->codigoContaContabil);
    parameters::applyCommitmentAccount(row, *Q_ContaContabilAnt, QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"),
                                       QStringLiteral("NOME_OBJETO_CST_ANT"));
    advanceObjectState_ = stateFor(*Q_ContaContabilAnt);
    applyCostObjectState(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"), advanceObjectState_);
}

// ---- suppliers per state ----

TF_ParametrosVendaDetalheFornecedorUF* TabICMS::supplierDialog()
{
    // Made the first time it is asked for and kept with the editor.
    if (!F_ParametrosVendaDetalheFornecedorUF)
        F_ParametrosVendaDetalheFornecedorUF = new TF_ParametrosVendaDetalheFornecedorUF(host_, host_.ownerWindow());
    // Parented to the editor's owner window, so the same dialog, and its open query, is reused by
    // later clicks.
    return F_ParametrosVendaDetalheFornecedorUF;
}

void TabICMS::btnConfigurarUFClick()
{
    // Modal, so the row's editor waits until the supplier list is closed.
    platform::ui::showModal(*supplierDialog());
}

}  // namespace editor
