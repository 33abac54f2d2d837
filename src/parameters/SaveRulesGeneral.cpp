// First block of the save rules: general, fiscal and accounting checks.

#include "parameters/ParametrosVendaJobs.h"
#include "parameters/SaveRulesInternal.h"
#include "platform/data/Dialect.h"

#include "session/DatabaseRoutines.h"

#include <QSet>

namespace parameters {

using namespace saverules;

namespace {

// Load-list date limit.
bool checkLoadListDays(SaveContext& ctx)
{
    const Field& days = col(ctx, "DIAS_DATA_ROMANEIO");
    // The day count must be present and above zero. For example, 0 and -3 are refused and 0.5
    // passes. This refusal names no focus target.
    if (on(col(ctx, "LIMITA_DATA_ROMANEIO")) && (days.isNull() || days.asFloat() <= 0))
        return refuse(ctx, MessageType::Error, u("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"));
    return true;
}

// Job hours that must not stay null.
void fillNullJobHours(SaveContext& ctx)
{
    for (const char* name : {"HR_EXECUCAO_MAIOR_ACUMULO", "HORA_BLOQUEIO_INATIVIDADE"}) {
        Field& f = col(ctx, name);
        // Only null hours become 0; an hour already set stays as it is.
        if (f.isNull()) f.setValue(0);
    }
}

// The delinquency block's routine.
void fillDelinquencyRoutine(SaveContext& ctx)
{
    Field& routine = col(ctx, "ROTINA_BLOQUEIO_INADIMPLENCIA");
    // The default routine goes in only when none is typed, so a typed routine is kept. Because
    // this runs before checkDelinquencyRoutine, the default is validated too.
    if (on(col(ctx, "PROCESSA_BLOQUEIO_AUTOMATICO")) && blank(routine))
        routine.setValue(QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
}

// The delinquency job runs the routine the row names: only a routine's qualified name may
// become part of the job's text, never a statement.
bool checkDelinquencyRoutine(SaveContext& ctx)
{
    // With automatic blocking off, the routine's text is not checked at all.
    if (!on(col(ctx, "PROCESSA_BLOQUEIO_AUTOMATICO")) || isQualifiedRoutineName(col(ctx, "ROTINA_BLOQUEIO_INADIMPLENCIA").asString()))
        return true;
    return refuse(ctx, MessageType::Warning,
                  u("O campo \"Rotina\" do Bloqueio por Inadimplência deve conter apenas o nome de uma rotina do banco de dados, "
                    "no formato ESQUEMA.PACOTE.ROTINA ou ESQUEMA.ROTINA. Verifique a aba Bloqueio / Desbloqueio."),
                  QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"));
}

// Rural-producer invoice series: 920 to 969. A series that is not a number is outside too.
bool checkRuralSeries(SaveContext& ctx)
{
    struct Series {
        const char* column;
        const char* message;
    };
    static const Series series[] = {
        {"SERIE_NFE_ENT_PRODUTOR_RURAL", "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
        {"SERIE_NFE_SAI_PRODUTOR_RURAL", "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
    };
    for (const Series& s : series) {
        const QString text = col(ctx, s.column).asString().trimmed();
        // An empty series is allowed and skipped. The entry series is checked before the exit
        // series, and the first one out of range ends the save.
        if (text.isEmpty()) continue;
        bool ok = false;
        const int number = text.toInt(&ok);
        // Example: " 935 " passes once trimmed, while "970", "919" and "93A" (which does not
        // convert) are refused.
        if (!ok || number < 920 || number > 969) return refuse(ctx, MessageType::Error, u(s.message));
    }
    return true;
}

// Inactivity block.
bool checkInactivityBlock(SaveContext& ctx)
{
    if (!on(col(ctx, "PROCESSA_BLOQUEIO_INATIVIDADE"))) return true;
    // Checked only with the inactivity block on. The unblocked-days field is checked before the
    // last-purchase field.
    if (col(ctx, "QUANTIDADE_DIAS_DESBLOQUEADO").isNull())
        return refuse(ctx, MessageType::Error,
                      u("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente"));
    if (col(ctx, "ULTIMA_COMPRA_REALIZADA").isNull())
        return refuse(ctx, MessageType::Error,
                      u("Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio Cliente"));
    return true;
}

// Invoice cancellation.
bool checkInvoiceCancellation(SaveContext& ctx)
{
    // Both cancellation fields are required on every save, whatever the rest of the row says.
    if (col(ctx, "CODIGO_BAIXA_CANCELAMENTO_NOTA").isNull())
        return refuse(ctx, MessageType::Error, u("É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"));
    if (col(ctx, "CODIGO_INSTRUCAO_CANCELAMENTO").isNull())
        return refuse(ctx, MessageType::Error, u("É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"));
    return true;
}

// The final-consumer passage of the DANFE text: its start marker before its end marker.
bool checkDanfeMarkers(SaveContext& ctx)
{
    const QString text = ctx.danfeText();
    // indexOf gives -1 for a missing marker, so adding 1 leaves 0 for missing and 1 and up for
    // found. Example: start found at index 10 gives 11 and end at index 4 gives 5; 5 < 11 is
    // refused. A start marker without an end gives 0 < start and is refused. A missing start
    // passes, whatever the end.
    const qsizetype start = text.indexOf(QStringLiteral("<inicio_trecho_consumidor_final>")) + 1;
    const qsizetype end = text.indexOf(QStringLiteral("<final_trecho_consumidor_final>")) + 1;
    if (start > 0 && end < start)
        return refuse(ctx, MessageType::Warning,
                      u("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.") + QStringLiteral("\r\n")
                          + u("A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
                              "<final_trecho_consumidor_final> "));
    return true;
}

// Receiving: what is not used cannot be required.
void clearUnusedReceivingDemands(SaveContext& ctx)
{
    // A demand is reset to 0 whenever its use is off, whatever the user left in it.
    if (!on(col(ctx, "UTILIZA_NUMERO_LOTE_RECEPCAO"))) col(ctx, "OBRIGA_NUMERO_LOTE_RECEPCAO").setValue(0);
    if (!on(col(ctx, "UTILIZA_DATA_VALIDADE_RECEPCAO"))) col(ctx, "OBRIGA_DATA_VALIDADE_RECEPCAO").setValue(0);
}

// Order categories of freight exit and transfer, checked when new or changed.
bool checkOrderCategories(SaveContext& ctx)
{
    for (const char* column : {"CATEGORIA_FRETE_SAIDA", "CATEGORIA_TRANSFERENCIA"}) {
        const Field& f = col(ctx, column);
        // A new row has both categories checked. An existing row has only the categories changed
        // since editing began.
        if (!isNewRow(ctx) && !changedSinceEditBegan(f)) continue;
        // CategoriaAtiva tells the user why a category cannot be used.
        if (!session::CategoriaAtiva(ctx.connection(), f.asFloat())) {
            // CategoriaAtiva has already shown its own message, so only the focus is moved and
            // false returned, without refuse.
            focusOn(ctx, f.name());
            return false;
        }
    }
    return true;
}

// The keys of several codes of one table, each as session::BuscaValor gives it (the key as
// text, null when no row has the code), read in one statement instead of one per code.
// The key is the table's primary key, never null: a null answer is a code not found.
QVector<QVariant> keysOfCodes(platform::data::Connection& c, const QString& table, const QString& keyColumn, const QString& codeColumn,
                              const QVector<QVariant>& codes)
{
    QStringList columns;
    platform::data::Params params;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString name = QStringLiteral("codigo_") + QString::number(i);
        // One scalar subquery per code. MIN keeps each subquery to one value when several rows
        // share a code. The names codigo_i and CHAVE_i keep parameters and columns in the order of
        // codes.
        columns << QStringLiteral("(SELECT MIN(") + keyColumn + QStringLiteral(") FROM ") + table + QStringLiteral(" WHERE ") + codeColumn
                + QStringLiteral(" = :") + name + QStringLiteral(") AS CHAVE_") + QString::number(i);
        params.append({name, codes[i]});
    }
    QVector<QVariant> keys(codes.size());
    // No codes means no statement. The answer is then an empty vector, which matches callers that
    // typed nothing.
    if (codes.isEmpty()) return keys;
    // Example with two codes: one select without a table, through the dialect, with the columns
    // CHAVE_0 and CHAVE_1. If no row comes back, every key stays null.
    const std::optional<QVariantList> row = c.firstRow(c.dialect().selectWithoutTable(columns.join(QStringLiteral(",\n       "))), params);
    for (qsizetype i = 0; row && i < codes.size(); ++i)
        if (!row->value(i).isNull()) keys[i] = row->value(i).toString();
    return keys;
}

// Client situations typed as codes.
void resolveClientSituations(SaveContext& ctx)
{
    struct Pair {
        const char* code;
        const char* key;
    };
    static const Pair pairs[] = {
        {"CODIGO_SITUACAO", "SITUACAO_CLIENTE_AUTO_BLOQUEIO"},
        {"CODIGO_SITUACAO_DESBLOQUEIO", "SITUACAO_CLIENTE_DESBLOQUEADO"},
        {"CODIGO_SITUACAO_INATIVO", "SITUACAO_CLIENTE_INATIVO"},
        {"COD_SIT_CLI_PRECAD", "SITUACAO_CLIENTE_PRECADASTRADO"},
    };
    QVector<const Pair*> typed;
    QVector<QVariant> codes;
    for (const Pair& p : pairs) {
        const Field& code = col(ctx, p.code);
        // A null code clears its key and asks nothing. typed and codes grow together, so keys[i]
        // belongs to typed[i].
        if (code.isNull()) {
            Field& key = col(ctx, p.key);
            if (!key.isNull()) key.clear();
            continue;
        }
        typed << &p;
        codes << code.value();
    }
    const QVector<QVariant> keys = keysOfCodes(ctx.connection(), QStringLiteral("korva_fin.situacao_cliente"),
                                               QStringLiteral("sequencial_situacao_cliente"), QStringLiteral("codigo_situacao"), codes);
    // A code that matches no row sets its key to null.
    for (qsizetype i = 0; i < typed.size(); ++i) col(ctx, typed[i]->key).setValue(keys[i]);
}

// A key looked up by a code typed as text; an empty code gives a null key.
void resolveByCode(SaveContext& ctx, const char* key, const QString& table, const QString& keyColumn, const QString& codeColumn,
                   const char* code)
{
    const QString text = col(ctx, code).asString();
    Field& target = col(ctx, key);
    // An empty code clears the key without a look-up.
    if (text.isEmpty()) {
        if (!target.isNull()) target.clear();
        return;
    }
    // The look-up's answer goes into the row as it comes, null included.
    target.setValue(session::BuscaValor(ctx.connection(), table, keyColumn, codeColumn, text));
}

// Title species and the ICMS-ST advance account typed as codes.
void resolveTitleSpecies(SaveContext& ctx)
{
    struct Species {
        const char* key;
        const char* code;
    };
    static const Species species[] = {
        {"ESPECIE_TITULO_ICMS", "CODIGO_ESPECIE"},
        {"ESPECIE_TITULO_ICMSST_ANT", "CODIGO_ESPECIE_ANT"},
        {"ESPECIE_TITULO_MEIA_NOTA", "CODIGO_ESPECIE_MEIA_NOTA"},
    };
    QVector<const Species*> typed;
    QVector<QVariant> codes;
    for (const Species& s : species) {
        const QString text = col(ctx, s.code).asString();
        // Here the test is on the code's text, not on null, so an empty string also clears the
        // key.
        if (text.isEmpty()) {
            Field& target = col(ctx, s.key);
            if (!target.isNull()) target.clear();
            continue;
        }
        typed << &s;
        codes << text;
    }
    const QVector<QVariant> keys = keysOfCodes(ctx.connection(), QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                                               QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"), codes);
    for (qsizetype i = 0; i < typed.size(); ++i) col(ctx, typed[i]->key).setValue(keys[i]);
    // An account number may repeat across companies: the first one found, as the editor's look-up.
    resolveByCode(ctx, "CONTA_CONTABIL_ICMSST_ANT", QStringLiteral("korva_fis.conta_contabil"), QStringLiteral("CODIGO_CONTA_CONTABIL"),
                  QStringLiteral("CONTA"), "CONTA");
}

// Rebate of titles on returns needs its settlement type.
bool checkReturnRebate(SaveContext& ctx)
{
    // A rebate on returns with no settlement type is refused, and the focus goes to that field.
    if (on(col(ctx, "ABATIMENTO_TITULO_DEVOLUCAO")) && col(ctx, "CODIGO_BAIXA_DEVOLUCAO").isNull())
        return refuse(ctx, MessageType::Error, u("Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"),
                      QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"));
    return true;
}

QString advanceFieldsMessage()
{
    return u("Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os demais "
             "também deverão conter valores! ");
}

// ICMS-ST paid in advance: local company, account and species all or none.
bool checkAdvanceFields(SaveContext& ctx, bool unifiedChart)
{
    const Field& company = col(ctx, "EMPRESA_LOCAL_ICMSST_ANT");
    const Field& account = col(ctx, "CONTA");
    const Field& species = col(ctx, "CODIGO_ESPECIE_ANT");
    // The three fields pass only together. For example, with the account null the row is not all
    // filled, so it passes only when the company and the species count as empty too.
    const bool allEmpty = zeroOrNull(company) && zeroOrNull(account) && blank(species);
    const bool allFilled = !company.isNull() && !account.isNull() && !blank(species);
    if (!allEmpty && !allFilled) return refuse(ctx, MessageType::Error, advanceFieldsMessage());
    // Outside the unified chart, a filled account also requires its cost object. The refusal uses
    // the same message.
    if (!unifiedChart && !account.isNull() && col(ctx, "OBJETO_CUSTO_ICMSST_ANT").isNull())
        return refuse(ctx, MessageType::Error, advanceFieldsMessage());
    return true;
}

// The cost object of the ICMS-ST advance account under the unified chart.
bool checkAdvanceCostObject(SaveContext& ctx, bool unifiedChart)
{
    if (!unifiedChart || col(ctx, "CONTA").isNull()) return true;
    // This reads the editor's query without reopening it. A closed query answers nothing and the
    // check passes.
    const std::optional<LedgerAccount> account = ctx.advanceAccount();
    if (!account) return true;
    const Field& object = col(ctx, "OBJETO_CUSTO_ICMSST_ANT");
    if (account->possuiCentroCusto == 1 && object.isNull())
        return refuse(ctx, MessageType::Error,
                      u("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado! "));
    // costObjectAllowed answers false on a null object, so an account with linked objects also
    // refuses an empty one here.
    if (account->possuiObjetoCusto >= 1 && !costObjectAllowed(ctx.connection(), account->codigoContaContabil, object.value()))
        return refuse(ctx, MessageType::Error,
                      u("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não permitido para esta "
                        "Conta Contábil! Verificar Tabela de Rateio! "));
    return true;
}

// Transfer exit category: an order category of operation R.
bool checkTransferCategory(SaveContext& ctx)
{
    const Field& category = col(ctx, "CATEGORIA_TRANSFERENCIA");
    // An empty category passes. A filled one must be a pedido category whose operation is R.
    if (category.isNull()) return true;
    if (!hasRow(ctx.connection(),
                QStringLiteral("SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO\n"
                               "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria AND OPERACAO = :operacao"),
                {{QStringLiteral("categoria"), category.value()}, {QStringLiteral("operacao"), QStringLiteral("R")}}))
        return refuse(ctx, MessageType::Error, u("Categoria de Saída de Transferência inválida! "));
    return true;
}

// The commitments and entry categories of the row that exist as the checks require them:
// a financial commitment active and of the financial type, an entry-note category active
// (a missing one is not). Asked in one statement; the checks then refuse in their order.
struct AccountingReferences {
    // Column names, as given to readAccountingReferences, whose reference exists as required.
    QSet<QString> valid;  // columns whose reference passes
};

AccountingReferences readAccountingReferences(SaveContext& ctx, const QStringList& commitments, const QStringList& categories)
{
    AccountingReferences r;
    QStringList columns, names;
    platform::data::Params params;
    const auto ask = [&](const QString& column, const QString& condition) {
        // Null references are not asked and so never enter valid. checkReference lets them pass
        // through its own null test.
        const Field& f = col(ctx, column.toLatin1().constData());
        if (f.isNull()) return;
        const QString name = QStringLiteral("ref_") + QString::number(names.size());
        // Each condition ends with the compared column, so " = :ref_i" completes its WHERE. names
        // and params grow from the same counter, so Ri, ref_i and names[i] stay aligned.
        columns << QStringLiteral("CASE WHEN EXISTS (") + condition + QStringLiteral(" = :") + name + QStringLiteral(") THEN 1 ELSE 0 END AS R")
                + QString::number(names.size());
        names << column;
        params.append({name, f.value()});
    };
    for (const QString& c : commitments)
        ask(c, QStringLiteral("SELECT 1 FROM KORVA_GER.EMPENHO WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1 AND CODIGO_EMPENHO"));
    for (const QString& c : categories)
        ask(c, QStringLiteral("SELECT 1 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE COALESCE(ATIVA, 0) <> 0 AND SEQUENCIAL_CATEGORIA_ENTRADA"));
    // With nothing to ask, there is no statement.
    if (names.isEmpty()) return r;
    const std::optional<QVariantList> row =
        ctx.connection().firstRow(ctx.connection().dialect().selectWithoutTable(columns.join(QStringLiteral(",\n       "))), params);
    // Without a row, valid stays empty and every filled reference is refused.
    for (qsizetype i = 0; row && i < names.size(); ++i)
        if (row->value(i).toInt() == 1) r.valid << names[i];
    return r;
}

// A reference that is empty passes; one typed must be among the valid ones.
bool checkReference(SaveContext& ctx, const AccountingReferences& refs, const char* column, const QString& message)
{
    if (col(ctx, column).isNull() || refs.valid.contains(QString::fromLatin1(column))) return true;
    return refuse(ctx, MessageType::Error, message);
}

// Accounting checks of the unified chart of accounts.
bool checkAccounting(SaveContext& ctx)
{
    // The editor reopens its account query and sets its controls. applyCommitmentAccount then sets
    // or clears OBJETO_CUSTO_ICMS, so the test below sees the derived object.
    const LedgerAccount account = ctx.checkCommitmentAccount(col(ctx, "EMPENHO_ICMS").value());
    applyCommitmentAccount(ctx.row(), account);
    // With no linked cost object, the object is not checked against the account.
    if (account.possuiObjetoCusto >= 1
        && !costObjectAllowed(ctx.connection(), account.codigoContaContabil, col(ctx, "OBJETO_CUSTO_ICMS").value()))
        return refuse(ctx, MessageType::Error, u("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));

    // One statement covers seven references. The refusals come in the order of the chain below,
    // not the order of the statement.
    const AccountingReferences refs = readAccountingReferences(
        ctx, {QStringLiteral("EMPENHO_ICMS"), QStringLiteral("EMPENHO_FRETE"), QStringLiteral("EMPENHO_RECEBER_DE_FRETE"), QStringLiteral("EMPENHO_RECEBER_FE_FRETE")},
        {QStringLiteral("CATEGORIA_FRETE_VENDA"), QStringLiteral("CATEGORIA_FRETE_TRANSFERENCIA"), QStringLiteral("CATEGORIA_ENTRADA")});
    const QString freightAccount =
        u("Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
          "cadastro de Plano de Contas! ");
    // The first reference that fails ends the chain with its message. The two freight receivable
    // commitments share one message.
    return checkReference(ctx, refs, "EMPENHO_ICMS",
                          u("Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                            "de Plano de Contas! "))
        && checkReference(ctx, refs, "CATEGORIA_FRETE_VENDA", u("Categoria de Entrada de venda não está ativa! "))
        && checkReference(ctx, refs, "CATEGORIA_FRETE_TRANSFERENCIA", u("Categoria de Entrada de transferência não está ativa! "))
        && checkReference(ctx, refs, "CATEGORIA_ENTRADA", u("Categoria de Entrada não está ativa! "))
        && checkReference(ctx, refs, "EMPENHO_FRETE",
                          u("Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                            "de Plano de Contas! "))
        && checkReference(ctx, refs, "EMPENHO_RECEBER_DE_FRETE", freightAccount)
        && checkReference(ctx, refs, "EMPENHO_RECEBER_FE_FRETE", freightAccount);
}

}  // namespace

bool runGeneralRules(SaveContext& ctx)
{
    if (!checkLoadListDays(ctx)) return false;
    // These two steps run before checkDelinquencyRoutine, so a routine filled in by default is
    // validated as well. Values set here stay in the row even when a later check refuses.
    fillNullJobHours(ctx);
    fillDelinquencyRoutine(ctx);
    if (!checkDelinquencyRoutine(ctx) || !checkRuralSeries(ctx) || !checkInactivityBlock(ctx) || !checkInvoiceCancellation(ctx)) return false;
    Field& webLine = col(ctx, "VALIDA_LINHA_PROD_PEDIDO_WEB");
    // A null web-line validation becomes 0; a value already set stays.
    if (webLine.isNull()) webLine.setValue(0);
    if (!checkDanfeMarkers(ctx)) return false;
    clearUnusedReceivingDemands(ctx);
    if (!checkOrderCategories(ctx)) return false;

    // The company name comes from the editor's current company record, not from the row.
    col(ctx, "RAZAO_SOCIAL").setValue(ctx.companyName());
    resolveClientSituations(ctx);
    // 1 when the agent permission query returns a row for the row's company, and 0 otherwise.
    col(ctx, "VISUALIZAR_TIPO_AGENTE").setValue(ctx.reopenAgentPermissions(col(ctx, "CODIGO_EMPRESA").asFloat()) ? 1 : 0);
    resolveTitleSpecies(ctx);
    if (!checkReturnRebate(ctx)) return false;

    // The flag is read once and passed to the checks that depend on it.
    const bool unifiedChart = ctx.unifiedChartOfAccounts() == 1;
    if (!checkAdvanceFields(ctx, unifiedChart) || !checkAdvanceCostObject(ctx, unifiedChart)) return false;
    resolveByCode(ctx, "ID_CATEGORIA_VIAGEM", QStringLiteral("KORVA_FRO.CATEGORIA_VIAGEM"), QStringLiteral("ID_CATEGORIA_VIAGEM"),
                  QStringLiteral("CODIGO"), "CODIGO_CATEGORIA_VIAGEM");
    if (!checkTransferCategory(ctx)) return false;
    // The accounting checks run only under the unified chart. Without it, the block ends here with
    // true.
    return !unifiedChart || checkAccounting(ctx);
}

}  // namespace parameters
