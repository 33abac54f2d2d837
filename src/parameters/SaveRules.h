#pragma once
// The rules run every time a parameter row is saved (MainTable's before post):
// values typed as codes are turned into keys, values that must not stay empty are
// filled, inconsistent rows are refused with their message, and the scheduled jobs
// are brought in line with the row. The first rule that refuses ends the sequence;
// every value derived before it stays in the row.
//
// Everything here works on the row and a SaveContext: no window. The editor
// implements the context; the list window's before-post handler calls
// runSaveSequence and throws platform::data::Abort when it answers false.

#include "parameters/RuleContext.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace platform::data {
class Query;
}

namespace parameters {

// What the editor's ledger-account queries (Q_ContaContabil for a commitment,
// Q_ContaContabilAnt for an account number) say about the account they found.
// An empty query reads as all zeros and nulls.
struct LedgerAccount {
    int possuiCentroCusto = 0;        // possui_centro_custo
    int possuiObjetoCusto = 0;        // number of cost objects linked to the account
    QVariant codigoObjetoCusto;       // the linked cost object when there is exactly one
    QVariant codigoContaContabil;     // the account's key
    QString descricaoObjetoCusto;     // that cost object's description
};

// Everything the save rules read from the editor besides the row (MainTable, through
// RuleContext::row()). Getters are called when the rule that needs them runs, so they
// answer the editor's state at that moment.
class SaveContext : public RuleContext {
public:
    // Column nome of the current record of the editor's company list Q_Empresa.
    virtual QString companyName() = 0;

    // Reopens the editor's Q_Permissao_Agente for the company (parameter id_parametro);
    // true when it returns a row.
    virtual bool reopenAgentPermissions(double company) = 0;

    // The editor's unified-chart flag plano_contas_unificado (1 = on).
    virtual int unifiedChartOfAccounts() = 0;

    // Q_ContaContabilAnt as the editor left it (the save does not reopen it); nothing
    // while that query is closed.
    virtual std::optional<LedgerAccount> advanceAccount() = 0;

    // The editor's commitment-account check: reopens Q_ContaContabil for the commitment,
    // enables or disables the ICMS cost-object controls accordingly, and answers what the
    // query found. The row values are set by applyCommitmentAccount (the save calls it
    // after this; the editor's own check calls it too).
    virtual LedgerAccount checkCommitmentAccount(const QVariant& commitment) = 0;

    // The whole text of the DANFE additional-data memo mmDados.
    virtual QString danfeText() = 0;

    // Whether the editor's Q_ClientesSafeTrace holds at least one customer.
    virtual bool safeTraceHasCustomers() = 0;

    // The text of the registration-type edit DBEdittipocadastro.
    virtual QString registrationTypeText() = 0;

    // OBSERVACAO of the list window's Q_ObservacaoBloqueioDevolucao (the returns-block
    // observation of the row's company, as being edited).
    virtual QString returnsBlockObservation() = 0;

    // Whether a control of the editor (an edit, or a grid or one of its rows) has the focus.
    virtual bool hasFocus(const QString& control) = 0;

    // The text a control of the editor shows (an edit's text, a label's caption).
    virtual QString controlText(const QString& control) = 0;

    // Moves the editor to a tab (when given), focuses a vertical grid and makes the row
    // of a column its focused row.
    virtual void focusGridRow(const QString& tab, const QString& grid, const QString& rowField) = 0;

    // Whether the suite invoices by method M (a configuration row with calculo_faturamento
    // 'METODO_M'). Reads the database through connection().
    virtual bool invoicingMethodM();
};

// Object names of the editor's tabs, pages and controls that the rules focus or read.
namespace editorNames {
inline const QString kTabFaturamento = QStringLiteral("TabSheetFaturamento");  // page 3 of PageControl1
inline const QString kTabFrete = QStringLiteral("TabSheet6");
inline const QString kTabRecepcao = QStringLiteral("TabSheet15");
inline const QString kPageFechamentoFreteVenda = QStringLiteral("tabFechamentoFreteVenda");      // of PageControl10
inline const QString kPageDevolucaoEntradaFisica = QStringLiteral("tabRecProdutoDevEntradaFisica");  // of PageControl7
inline const QString kBillingGrid = QStringLiteral("DBVerticalGrid_Faturamento");
inline const QString kShippingGrid = QStringLiteral("cxDBVerticalGrid1");
}  // namespace editorNames

// The whole sequence, in order: block one, block two, the due-title reminder and order
// cancellation jobs, the Safe Trace rule, the credit jobs, block three. False when a
// rule refused the save (its message has been shown and the focus requested): the
// caller then cancels the post without a further message. Database errors propagate.
bool runSaveSequence(SaveContext& ctx);

// The parts of the sequence, each also false on refusal.
// General, fiscal and accounting checks: load list, job hours, rural series,
// inactivity block, invoice cancellation, DANFE markers, receiving, categories,
// company name, client situations, agent visibility, title species and accounts,
// ICMS-ST advance, travel category, transfer category, accounting checks.
bool runGeneralRules(SaveContext& ctx);
// Price tables, stock movements, commission species, emitter, label layouts,
// expenses, freight closing, receiving warehouse, discount condition, active entities.
bool runLogisticsRules(SaveContext& ctx);
// The Safe Trace integration: its settings when on; when off, the settings are cleared
// and, unless another company still integrates, every customer leaves the integration
// (committed at once: it stays done when a later rule refuses the save).
bool runSafeTraceRule(SaveContext& ctx);
// Collection species, toll expense, billing quota and exit hour, pre-registration,
// Fundeinfra, registration type, order-entry hours, price-release notification,
// stock return, billing-date control, logistics e-mail text, returns block,
// flexible current account, Multi CTe.
bool runIntegrationRules(SaveContext& ctx);

// The row side of the commitment-account check: with a cost centre and exactly one
// linked cost object, that object and its description go to objectField and
// descriptionField; without a cost centre both are cleared; otherwise they stay.
void applyCommitmentAccount(platform::data::Query& row, const LedgerAccount& account,
                            const QString& objectField = QStringLiteral("OBJETO_CUSTO_ICMS"),
                            const QString& descriptionField = QStringLiteral("DESCRICAO_OBJETO_ICMS"));

// Whether the cost object is active and linked to the ledger account.
bool costObjectAllowed(platform::data::Connection& c, const QVariant& account, const QVariant& costObject);

// An entity identifier as BuscaValor gives it, as a number: without thousands
// separators, in the workstation's format; 0 when it does not convert (empty too).
double entityIdentifier(const QVariant& text);

}  // namespace parameters
