#pragma once
// The rules run every time a parameter row is saved: values typed as codes are turned
// into keys, values that must not stay empty are filled, inconsistent rows are refused
// with their message, and the scheduled jobs are brought in line with the row. The
// first rule that refuses ends the sequence; every value derived before it stays in
// the row.
//
// A save is whole: checkSave runs every rule that can refuse (and every question)
// before anything is written and outside any transaction; writeSave then runs, inside
// the save's one transaction, what the rules write besides the row (jobs, copies into
// other companies' rows, customers leaving an integration), so that a failure anywhere
// undoes all of it.
//
// Everything here works on the row and a SaveContext: no window. The editor
// implements the context and runs checkSave before its save; the list window's
// before-post handler runs writeSave (or the whole sequence, for a post that was not
// checked) and throws platform::data::Abort when it answers false.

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

    // What the control of a column shows, without the blanks and separators of its mask.
    // Without an editor: the row's value as text; a job hour's, the time of its stored
    // fraction of a day (none when the fraction is null or negative).
    virtual QString shownText(const QString& column);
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
// The returns-block observation: a memo of the list window's observation query, not a column of the row.
inline const QString kReturnsBlockObservation = QStringLiteral("Memo_ObservacaoBloqueioEtiquetas");
}  // namespace editorNames

// A place a refusing rule sends the user to: the control that edits a column of the row
// (found by the editor on the column's tab), or a control of the editor by name where the
// value is not a column of the row; and the page of the tab that shows it, where the
// screen has one.
struct FocusTarget {
    QString target;   // a column of the catalogue, or an object name
    QString tab;      // object name of the tab, where the screen names it; empty when none
    QString subPage;  // object name of the page inside the tab; empty when none
};
// Every place a rule of the save can send the focus to.
const QVector<FocusTarget>& focusTargets();

// The check pass of the whole sequence, in order: the first checks (FirstSaveChecks.h),
// block one, block two, the due-title reminder and order cancellation jobs, the Safe Trace
// rule, the credit jobs, block three. False when a rule refused the save (its message has
// been shown and the focus requested) or the user answered No: the caller then cancels the
// save without a further message. Reads the database, writes nothing to it. Database errors propagate.
bool checkSave(SaveContext& ctx);
// The write pass, after checkSave answered true, inside the save's transaction: the
// reminder and cancellation jobs, the Safe Trace customers, the credit jobs, and the
// removal of jobs that no row names. Throws DatabaseError (the transaction is to be
// rolled back) when another save changed the shared jobs so that the check pass would
// now ask another question.
void writeSave(SaveContext& ctx);
// Both passes, one after the other (writeSave runs only when checkSave answered true).
bool runSaveSequence(SaveContext& ctx);

// The parts of the sequence, each also false on refusal.
// The blocks below run the pass that ctx.saveRun names (the checks of the blocks write
// nothing, so their write pass does nothing).
// General, fiscal and accounting checks: load list, job hours, delinquency routine, rural series,
// inactivity block, invoice cancellation, DANFE markers, receiving, categories,
// company name, client situations, agent visibility, title species and accounts,
// ICMS-ST advance, travel category, transfer category, accounting checks.
bool runGeneralRules(SaveContext& ctx);
// Price tables, stock movements, commission species, emitter, label layouts,
// expenses, freight closing, receiving warehouse, discount condition, active entities.
bool runLogisticsRules(SaveContext& ctx);
// The Safe Trace integration: its settings when on; when off, the settings are cleared
// and, in the write pass, unless another company still integrates, every customer
// leaves the integration.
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

// The price tables sharing their number (within the company when perCompany), as the
// warning that lists them; empty when there are none. The save and the editor's
// "Filtrar Tabelas de Preço por Empresa" box refuse with it, under its caption.
QString priceTableDuplicates(platform::data::Connection& c, bool perCompany, double company);
QString priceTableDuplicatesCaption();

// Whether the cost object is active and linked to the ledger account.
bool costObjectAllowed(platform::data::Connection& c, const QVariant& account, const QVariant& costObject);

// An entity identifier as BuscaValor gives it, as a number: without thousands
// separators, in the workstation's format; 0 when it does not convert (empty too).
double entityIdentifier(const QVariant& text);

}  // namespace parameters
