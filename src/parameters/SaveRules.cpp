// The order of the save sequence and what its blocks share.

#include "parameters/SaveRules.h"

#include "parameters/FirstSaveChecks.h"
#include "parameters/ParametrosVendaJobs.h"
#include "parameters/SaveRulesInternal.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"

#include <QScopeGuard>
#include <QSqlQuery>

namespace parameters {

using namespace saverules;
using platform::data::Connection;
using platform::data::DataSetState;
using platform::data::Params;

bool checkSave(SaveContext& ctx)
{
    // Starts from an empty SaveRun: the pass goes back to Check, and no confirmed move or
    // other-company read left by an earlier save reaches this one.
    ctx.saveRun = {};
    // The && chain stops at the first block that answers false, so no later block runs its checks
    // or asks its questions. The result is kept in checked, and the blocks run again by writeSave
    // read what this pass left in saveRun.
    ctx.saveRun.checked = runFirstChecks(ctx)
        && runGeneralRules(ctx)
        && runLogisticsRules(ctx)
        && runDueTitleAndCancellationJobs(ctx)
        && runSafeTraceRule(ctx)
        && runCreditJobs(ctx)
        && runIntegrationRules(ctx);
    return ctx.saveRun.checked;
}

void writeSave(SaveContext& ctx)
{
    // With the pass set to Write, the blocks shared with checkSave make the changes the check pass
    // decided instead of checking again.
    ctx.saveRun.pass = SavePass::Write;
    // The guard empties saveRun on every way out, including the DatabaseError below or one thrown
    // by a block, so nothing this save decided outlives it.
    const auto done = qScopeGuard([&ctx] { ctx.saveRun = {}; });
    // Job numbers and shared hours are decided by one save at a time, from here to the commit.
    serializeJobChanges(ctx.connection());
    // Refusals belong to the check pass: a write pass that refuses is a fault of ours.
    if (!runDueTitleAndCancellationJobs(ctx) || !runSafeTraceRule(ctx) || !runCreditJobs(ctx))
        throw platform::data::DatabaseError(u("A gravação foi recusada depois das verificações; nada foi gravado."));
}

// A false from checkSave returns before anything is written. A DatabaseError from writeSave is not
// caught here and reaches the caller, which holds the transaction.
bool runSaveSequence(SaveContext& ctx)
{
    if (!checkSave(ctx)) return false;
    writeSave(ctx);
    return true;
}

const QVector<FocusTarget>& focusTargets()
{
    using namespace editorNames;
    // Built once, on the first call. Entries with an empty tab and page leave the editor to find
    // the control on the column's tab. The last entry names a control of the editor, not a column
    // of the row.
    static const QVector<FocusTarget> targets = {
        {QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"), {}, {}},
        {QStringLiteral("CATEGORIA_FRETE_SAIDA"), {}, {}},
        {QStringLiteral("CATEGORIA_TRANSFERENCIA"), {}, {}},
        {QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"), {}, {}},
        {QStringLiteral("EMITENTE_ID_ENTIDADE"), {}, {}},
        {QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO"), {}, {}},
        {QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO"), {}, {}},
        {QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"), {}, {}},
        {QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"), {}, {}},
        {QStringLiteral("DESPESA_TAXA_ENTREGA"), {}, {}},
        {QStringLiteral("CATEGORIA_ENTRADA_FRETE"), kTabFrete, kPageFechamentoFreteVenda},
        {QStringLiteral("TIPO_DESPESA_COMPLEMENTO"), kTabFrete, kPageFechamentoFreteVenda},
        {QStringLiteral("ID_AUTO_TEXTO_LOGISTICA"), kTabFrete, kPageFechamentoFreteVenda},
        {QStringLiteral("COTA_QUANTIDADE_DIAS"), {}, {}},
        {QStringLiteral("HORA_SAIDA_FATURAMENTO"), {}, {}},
        {QStringLiteral("ID_TIPO_CADASTRO"), {}, {}},
        {QStringLiteral("ID_SETOR_INDUSTRIA"), kTabRecepcao, kPageDevolucaoEntradaFisica},
        {QStringLiteral("ID_MOTIVO_BLOQUEIO"), kTabRecepcao, kPageDevolucaoEntradaFisica},
        {kReturnsBlockObservation, kTabRecepcao, kPageDevolucaoEntradaFisica},
    };
    return targets;
}

bool SaveContext::invoicingMethodM()
{
    // True as soon as any configuration row has calculo_faturamento METODO_M. The value is bound
    // as a parameter, not written into the statement.
    return hasRow(connection(), QStringLiteral("SELECT 1 FROM KORVA.CONFIG_KORVA WHERE calculo_faturamento = :calculo_faturamento"),
                  {{QStringLiteral("calculo_faturamento"), QStringLiteral("METODO_M")}});
}

void applyCommitmentAccount(Query& row, const LedgerAccount& account, const QString& objectField, const QString& descriptionField)
{
    Field& object = row.fieldByName(objectField);
    Field& description = row.fieldByName(descriptionField);
    // possuiObjetoCusto counts the linked cost objects, so 1 means exactly one. With a cost centre
    // and 2 linked objects, neither branch runs and the object already in the row stays.
    if (account.possuiCentroCusto == 1 && account.possuiObjetoCusto == 1) {
        object.setValue(account.codigoObjetoCusto);
        description.setValue(account.descricaoObjetoCusto);
    } else if (account.possuiCentroCusto == 0) {
        // Fields that are already null are left as they are.
        if (!object.isNull()) object.clear();
        if (!description.isNull()) description.clear();
    }
}

bool costObjectAllowed(Connection& c, const QVariant& account, const QVariant& costObject)
{
    // A null account or cost object answers false without a query. A caller that tests
    // possuiObjetoCusto >= 1 therefore refuses an empty cost object.
    if (account.isNull() || costObject.isNull()) return false;
    // The object must be active and must have a link row for this very account; an active object
    // linked only to other accounts does not pass.
    return hasRow(c,
                  QStringLiteral("SELECT O.CODIGO_OBJETO_CUSTO\n"
                                 "FROM KORVA_GER.OBJETO_CUSTO O\n"
                                 "WHERE O.ATIVO = 1\n"
                                 "AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo\n"
                                 "AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo X\n"
                                 "            WHERE X.codigo_objeto_custo = O.CODIGO_OBJETO_CUSTO\n"
                                 "            AND X.codigo_conta_contabil = :codigo_conta_contabil)"),
                  {{QStringLiteral("codigo_objeto_custo"), costObject}, {QStringLiteral("codigo_conta_contabil"), account}});
}

double entityIdentifier(const QVariant& text)
{
    // The workstation writes numbers with a decimal comma: a "." can only group thousands.
    QString t = text.isNull() ? QString() : text.toString().trimmed();
    // Example: " 1.234,5 " is trimmed and becomes "1234,5" before parseNumber reads it.
    t.remove(QLatin1Char('.'));
    double value = 0;
    // Null, blank and unparsable text all give 0, so a caller cannot tell a zero identifier from a
    // failed conversion.
    if (t.isEmpty() || !platform::data::parseNumber(t, value)) return 0;
    return value;
}

namespace saverules {

bool changedSinceEditBegan(const Field& f)
{
    const QVariant now = f.value();
    const QVariant before = f.oldValue();
    // Null against non-null counts as a change, and two nulls do not. Two non-null values are
    // compared by the text textOf gives for each.
    if (now.isNull() || before.isNull()) return now.isNull() != before.isNull();
    return f.textOf(now) != f.textOf(before);
}

bool isNewRow(SaveContext& ctx)
{
    // Only the Insert state counts; a row in edit state is never new, whatever its values.
    return ctx.row().state() == DataSetState::Insert;
}

void focusOn(SaveContext& ctx, const QString& target)
{
    // The match ignores case, and the entry's tab and page go with it. The name passed on is the
    // caller's own spelling. A target that is not listed goes with an empty tab and page.
    for (const FocusTarget& t : focusTargets())
        if (t.target.compare(target, Qt::CaseInsensitive) == 0) return ctx.focusControl(t.tab, t.subPage, target);
    ctx.focusControl({}, {}, target);
}

bool refuse(SaveContext& ctx, MessageType type, const QString& text, const QString& target)
{
    // The message is shown before the focus moves. An empty target moves no focus. The answer is
    // always false, so a rule can return refuse(...) directly.
    ctx.showMessage(type, text);
    if (!target.isEmpty()) focusOn(ctx, target);
    return false;
}

bool hasRow(Connection& c, const QString& sql, const Params& params)
{
    // True when firstRow gives any row at all, whatever the row's values.
    return c.firstRow(sql, params).has_value();
}

ExpenseType findExpenseType(Connection& c, const QVariant& code)
{
    ExpenseType e;
    Query q(&c);
    q.setSql(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA, DESCRICAO, TIPO_DESPESA\n"
                            "FROM KORVA_FRO.TIPO_DESPESA\n"
                            "WHERE CODIGO_DESPESA = :codigo_despesa"));
    q.paramByName(QStringLiteral("codigo_despesa")).setValue(code);
    q.open();
    // No matching row gives a default ExpenseType whose found stays false. Otherwise the values
    // come from the row the query stands on after open.
    if (q.isEmpty()) return e;
    e.found = true;
    e.sequencial = q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value();
    e.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    e.tipo = q.fieldByName(QStringLiteral("TIPO_DESPESA")).asString();
    return e;
}

QString expenseNotFoundMessage()
{
    return u("Tipo Despesa inválido ou não cadastrado.");
}

QString expenseNotCreditMessage()
{
    return u("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
}

}  // namespace saverules

}  // namespace parameters
