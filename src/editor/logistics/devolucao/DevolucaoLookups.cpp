/*
 * Defines the searches behind the return tab's code fields and the handlers that check a code when
 * its edit is left. Only the settlement type of the return reads its own description through its
 * instance. Each other handler looks up its code with BuscaValor under the same filter as its
 * search. It then writes the description or calls refuse, which warns, empties the named columns
 * and aborts with platform::data::Abort. A blank code either returns early or empties its columns,
 * depending on the handler.
 */
#include "editor/logistics/devolucao/TabDevolucao.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

namespace {

using platform::data::Query;
using platform::data::u;

// Searches of the tab's code fields; the leave steps that only read a description are
// the instances' own, the others are the tab's handlers below.
LookupInstance search(const char* codeColumn, const QString& sql, int defaultField, int defaultOperator)
{
    // Only the search part is filled here; table, key and writes are left unset, so such an
    // instance reads no description by itself.
    LookupInstance l;
    l.codeColumn = QString::fromLatin1(codeColumn);
    l.searchSql = sql;
    l.defaultField = defaultField;
    l.defaultOperator = defaultOperator;
    return l;
}

LookupInstance settlementSearch(const char* codeColumn, const char* side)
{
    // side names the flag column, so RECEBER gives the filter AND RECEBER = 1; descriptions are
    // cut to their first 60 characters.
    return search(codeColumn,
                  QStringLiteral("SELECT CODIGO_TIPO_BAIXA \"Código\", SUBSTR(DESCRICAO, 1, 60) \"Descrição\"\n"
                                 "  FROM KORVA_FIN.TIPO_BAIXA\n"
                                 " WHERE TIPO = 'CD'\n"
                                 "   AND %1 = 1\n"
                                 " ORDER BY CODIGO_TIPO_BAIXA")
                      .arg(QString::fromLatin1(side)),
                  1, 2);
}

QVariant lookUp(const char* table, const char* column, const char* key, const QVariant& code, const QString& condition)
{
    // Turns the C strings into QStrings for session::BuscaValor; every handler reads a null result
    // as not found.
    return session::BuscaValor(QString::fromLatin1(table), QString::fromLatin1(column), QString::fromLatin1(key), code, condition);
}

bool blank(const QVariant& v)
{
    // Null, empty and spaces-only codes are all blank, so a field holding a single space is
    // treated as having no code.
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// A refused code: its warning, the named columns emptied, the focus kept in the edit.
[[noreturn]] void refuse(Query& row, const QString& message, const QStringList& cleared)
{
    platform::ui::showWarning(message);
    for (const QString& c : cleared) setRowValue(row, c, QVariant());
    // Throwing Abort ends the calling handler at once, which is why callers need no return after
    // refuse.
    throw platform::data::Abort();
}

}  // namespace

const QVector<LookupInstance>& TabDevolucao::lookups() const
{
    // Built once, on first call, by an immediately invoked lambda; every later call returns the
    // same vector.
    static const QVector<LookupInstance> instances = [] {
        LookupInstance tipoBaixa = search("CODIGO_BAIXA_DEVOLUCAO",
                                          QStringLiteral("SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\"\n"
                                                         "  FROM KORVA_FIN.TIPO_BAIXA\n"
                                                         " WHERE Tipo = 'N'\n"
                                                         " ORDER BY Descricao"),
                                          2, 1);
        // Only this instance names a table, key and description column, so its description comes
        // from the instance, while the others come from the handlers.
        tipoBaixa.table = QStringLiteral("KORVA_FIN.TIPO_BAIXA");
        tipoBaixa.keyColumn = QStringLiteral("Codigo_Tipo_Baixa");
        tipoBaixa.writes = {{QStringLiteral("DESCRICAO_BAIXA_DEVOLUCAO"), QStringLiteral("Descricao")}};
        tipoBaixa.clearWhenEmpty = true;
        // The CONTA_BANCARIA search holds {EMPRESA}, so its list depends on the company; the two
        // settlement searches share settlementSearch.
        return QVector<LookupInstance>{
            tipoBaixa,
            search("INSTRUCAO_COB_CANCELAMENTO",
                   QStringLiteral("SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\"\n"
                                  "  FROM korva_fin.instrucao_cobranca\n"
                                  " WHERE campo_modificacao = 'A'\n"
                                  "   AND tipo_modificacao = 'S'\n"
                                  " ORDER BY codigo_instrucao_cobranca"),
                   1, 2),
            search("OCORRENCIA_PAGAR_CANCELAMENTO",
                   QStringLiteral("SELECT id_ocorrencia_pagar \"Código\", descricao \"Descrição\"\n"
                                  "  FROM korva_fin.ocorrencia_pagar\n"
                                  " WHERE campo_modificacao = 'A'\n"
                                  " ORDER BY id_ocorrencia_pagar"),
                   1, 2),
            search("CODIGO_ESPECIE_CREDITO",
                   QStringLiteral("SELECT codigo_especie \"Código\", nome \"Descrição\"\n"
                                  "  FROM korva_fin.especie_comissao\n"
                                  " WHERE operacao = 'C'\n"
                                  " ORDER BY codigo_especie"),
                   1, 2),
            search("CONTA_BANCARIA",
                   QStringLiteral("SELECT NUMERO_CONTA \"Número Conta\", NOME \"Nome\"\n"
                                  "  FROM KORVA_FIN.CONTA_CORRENTE\n"
                                  " WHERE ATIVA = 'S'\n"
                                  "   AND CODIGO_EMPRESA = {EMPRESA}\n"
                                  " ORDER BY NUMERO_CONTA"),
                   1, 2),
            settlementSearch("TIPO_BAIXA_COMPEN_DEV_RECEBER", "RECEBER"),
            settlementSearch("TIPO_BAIXA_COMPEN_DEV_PAGAR", "PAGAR"),
        };
    }();
    return instances;
}

void TabDevolucao::instrucaoCancelamentoExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("INSTRUCAO_COB_CANCELAMENTO")).value();
    // A blank code returns without touching the description column.
    if (blank(code)) return;
    // This is the same filter as the search, so a code the search would not list is also refused
    // here.
    const QString condition = QStringLiteral("campo_modificacao = 'A' and  tipo_modificacao  = 'S'");
    const QStringList cleared = {QStringLiteral("INSTRUCAO_COB_CANCELAMENTO"), QStringLiteral("DESC_CANC_COBRANCA_TITULO")};
    const QVariant description = lookUp("KORVA_FIN.INSTRUCAO_COBRANCA", "descricao", "codigo_instrucao_cobranca", code, condition);
    if (description.isNull()) refuse(row, u("Instrução de cobrança inválida ou não cadastrada como abatimento!"), cleared);
    // The description is written before the reversal check; a refusal there empties it again,
    // along with the code.
    setRowValue(row, QStringLiteral("DESC_CANC_COBRANCA_TITULO"), description);
    // A cancelled abatement must not take the agent's commission back.
    const QVariant reversal = lookUp("KORVA_FIN.INSTRUCAO_COBRANCA", "gera_estorno_comissao", "codigo_instrucao_cobranca", code, condition);
    // Any non-zero value refuses the code; a null or zero value lets it stand.
    if (!reversal.isNull() && reversal.toDouble() != 0)
        refuse(row, QStringLiteral("Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!"), cleared);
}

void TabDevolucao::ocorrenciaPagarExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("OCORRENCIA_PAGAR_CANCELAMENTO")).value();
    if (blank(code)) return;
    // Only occurrences with campo_modificacao 'A', the search's own filter, are accepted.
    const QVariant description = lookUp("KORVA_FIN.OCORRENCIA_PAGAR", "descricao", "id_ocorrencia_pagar", code, QStringLiteral("campo_modificacao = 'A'"));
    if (description.isNull())
        refuse(row, u("Ocorrência titulo pagar inválida ou não cadastrada como abatimento!"),
               {QStringLiteral("OCORRENCIA_PAGAR_CANCELAMENTO"), QStringLiteral("DESC_OCORRENCIA_CANCELAMENTO")});
    setRowValue(row, QStringLiteral("DESC_OCORRENCIA_CANCELAMENTO"), description);
}

void TabDevolucao::especieCreditoExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_ESPECIE_CREDITO")).value();
    if (blank(code)) return;
    const QVariant name = lookUp("KORVA_FIN.ESPECIE_COMISSAO", "nome", "codigo_especie", code, QStringLiteral("operacao = 'C'"));
    // The typed code stays for correction; what the row would store goes.
    if (name.isNull())
        refuse(row, u("Espédie inválida ou não cadastrada como crédito!"),
               {QStringLiteral("ESPECIE_COMISSAO_CANCELAMENTO"), QStringLiteral("DESC_ESPECIE_CANCEL")});
    // On success only the description column is written; the code stays as typed.
    setRowValue(row, QStringLiteral("DESC_ESPECIE_CANCEL"), name);
}

void TabDevolucao::contaBancariaExit()
{
    Query& row = host_.row();
    const QStringList account = {QStringLiteral("CONTA_COMPENSACAO_DEV"), QStringLiteral("CONTA_BANCARIA"), QStringLiteral("DESCRICAO_CONTA")};
    const QVariant number = row.fieldByName(QStringLiteral("CONTA_BANCARIA")).value();
    // Unlike the other handlers, a blank number empties the sequence, the number and the account
    // name.
    if (blank(number)) {
        for (const QString& c : account) setRowValue(row, c, QVariant());
        return;
    }
    // Only an account of the row's own company is accepted.
    const QVariant found = host_.connection().scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE\n"
                                                                    "  FROM KORVA_FIN.CONTA_CORRENTE\n"
                                                                    " WHERE NUMERO_CONTA = :CONTA\n"
                                                                    "   AND CODIGO_EMPRESA = :EMPRESA"),
                                                     {{QStringLiteral("CONTA"), number.toString().trimmed()},
                                                      {QStringLiteral("EMPRESA"), host_.company().toDouble()}});
    // A number with no match gives sequence 0, which is still written; whether the account is then
    // refused rests on the name lookup by that sequence.
    const double sequence = found.isNull() ? 0 : found.toDouble();
    setRowValue(row, QStringLiteral("CONTA_COMPENSACAO_DEV"), sequence);
    const QVariant name = lookUp("KORVA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", sequence, {});
    // A refusal empties all three account columns, the typed number included.
    if (name.isNull()) refuse(row, u("Conta Corrente não localizada ou não cadastrada!"), account);
    setRowValue(row, QStringLiteral("DESCRICAO_CONTA"), name);
}

void TabDevolucao::tipoBaixaCompensacaoExit(bool receivable)
{
    Query& row = host_.row();
    // One handler serves both sides: receivable picks the RECEBER columns, otherwise the PAGAR
    // ones.
    const QString codeColumn = receivable ? QStringLiteral("TIPO_BAIXA_COMPEN_DEV_RECEBER") : QStringLiteral("TIPO_BAIXA_COMPEN_DEV_PAGAR");
    const QString descriptionColumn = receivable ? QStringLiteral("DESCRICAO_RECEBER") : QStringLiteral("DESCRICAO_PAGAR");
    const QVariant code = row.fieldByName(codeColumn).value();
    // A blank code empties the code column too, so a value of only spaces does not stay in the
    // row.
    if (blank(code)) {
        setRowValue(row, codeColumn, QVariant());
        setRowValue(row, descriptionColumn, QVariant());
        return;
    }
    // The condition repeats the settlementSearch filter of the chosen side, for example TIPO =
    // 'CD' AND PAGAR = 1 for the payable code.
    const QVariant description = lookUp("KORVA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", code,
                                        receivable ? QStringLiteral("TIPO = 'CD' AND RECEBER = 1") : QStringLiteral("TIPO = 'CD' AND PAGAR = 1"));
    if (description.isNull())
        refuse(row,
               receivable ? u("Tipo de Baixa Receber não localizado ou não permitido para a Operação!")
                          : u("Tipo de Baixa Pagar não localizado ou não permitido para operação!"),
               {codeColumn, descriptionColumn});
    setRowValue(row, descriptionColumn, description);
}

}  // namespace editor
