/*
 * Builds, once, the table of look-up instances for the code fields of the "Frete" tab, and the
 * exit handlers for the fields whose check is more than a plain look-up. plain and supplier fill a
 * LookupInstance with its search, the table and key that the code is checked against, and the row
 * columns to write. searchOnly gives only the search, for fields whose exit is one of the handlers
 * below. freteLookup finds an instance by its code column in the static table. Each handler reads
 * the typed code from the edited row and writes its targets. On a refusal it shows a message and
 * throws platform::data::Abort; every refusal except the emitter's inactive entity clears the
 * targets first.
 */
#include "editor/logistics/frete/FreteLookups.h"

#include "platform/data/Connection.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Shared by the three commitment fields. The search offers only active rows of the given financial
// type, while the instances built with it set no condition of their own.
const QString kCommitmentSearch = u("SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\"\n"
                                    "  FROM KORVA_GER.EMPENHO\n"
                                    " WHERE ATIVO = 1\n"
                                    "   AND TIPO_EMPENHO_FINANCEIRO = 1");
const QString kCompanySearch = u("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                                 "  FROM KORVA_FIS.EMPRESA");
// Shared by the sales and transfer category fields; only active entry categories are offered.
const QString kEntryCategorySearch = u("SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Categoria\"\n"
                                       "  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                       " WHERE ATIVA = 1");
// The join with the entity view offers only suppliers that have an entity there. The supplier
// instances also name ID_ENTIDADE as their entity column.
const QString kSupplierSearch = u("SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Fornecedor\"\n"
                                  "  FROM KORVA_MAT.FORNECEDOR F\n"
                                  "  JOIN KORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE");
// Shared by the four nature-of-operation fields, ordered by name so a search by the start of the
// name reads in order.
const QString kNatureSearch = u("SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Natureza Operação\"\n"
                                "  FROM KORVA_MAT.NATUREZA_OPERACAO\n"
                                " ORDER BY NOME");
// Shared by the unloading and delivery-fee expense fields. It lists only credit expenses ('C'),
// the same type creditExpenseExit demands, so a code picked here passes that check.
const QString kCreditExpenseSearch = u("SELECT CODIGO_DESPESA \"Código\", DESCRICAO \"Descrição\"\n"
                                       "  FROM KORVA_FRO.TIPO_DESPESA\n"
                                       " WHERE TIPO_DESPESA = 'C'\n"
                                       " ORDER BY CODIGO_DESPESA");

// Comparisons preset in the search dialog.
constexpr int kStarting = 1;
constexpr int kEnding = 2;
constexpr int kContaining = 3;

// Table names that the exits check codes against; each pairs with the key column given in the call
// that uses it.
const QString kCompanyTable = QStringLiteral("KORVA_FIS.EMPRESA");
const QString kSupplierTable = QStringLiteral("KORVA_MAT.FORNECEDOR");
const QString kCommitmentTable = QStringLiteral("KORVA_GER.EMPENHO");
const QString kEntryCategoryTable = QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA");
const QString kNatureTable = QStringLiteral("KORVA_MAT.NATUREZA_OPERACAO");
const QString kExpenseTable = QStringLiteral("KORVA_FRO.TIPO_DESPESA");
// The carriers whose entity issues freight bills, by the entity's code.
const QString kEmitterTable = QStringLiteral("KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR");
// Used with kEmitterTable in both BuscaValor calls of emitterExit. The comma join needs this
// condition to pair each carrier with its own entity, and it keeps only the carriers that generate
// freight bills.
const QString kEmitterCondition = QStringLiteral("E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1");

// A code field whose exit writes one description read by the code (empty codes clear it).
LookupInstance plain(const char* codeColumn, const QString& search, int comparison, const QString& table, const char* key,
                     const char* target, const char* source = "DESCRICAO")
{
    LookupInstance i;
    i.codeColumn = QString::fromLatin1(codeColumn);
    i.searchSql = search;
    // Every instance built here presets the same search field; only the comparison differs, such
    // as kEnding for companies and kStarting for indices.
    i.defaultField = 2;
    i.defaultOperator = comparison;
    i.table = table;
    i.keyColumn = QString::fromLatin1(key);
    // One write: the row's target column takes the found row's source column. Instances that need
    // more append to writes afterwards, as CODIGO_DESPESA does.
    i.writes = {{QString::fromLatin1(target), QString::fromLatin1(source)}};
    // An emptied code clears the target instead of leaving the previous description in the row.
    i.clearWhenEmpty = true;
    return i;
}

LookupInstance supplier(const char* codeColumn, const char* target, const QString& inactive)
{
    // Suppliers are checked by CODIGO_FORNECEDOR and shown by their RAZAO_SOCIAL.
    LookupInstance i = plain(codeColumn, kSupplierSearch, kEnding, kSupplierTable, "CODIGO_FORNECEDOR", target, "RAZAO_SOCIAL");
    // With the entity column and the field's own message, the look-up also asks whether the
    // supplier's entity is active.
    i.entityColumn = QStringLiteral("ID_ENTIDADE");
    i.inactiveEntityMessage = inactive;
    return i;
}

// Only a code set apart by the exit handlers: searched here, checked there.
LookupInstance searchOnly(const char* codeColumn, const QString& search, int comparison)
{
    // No table, key or writes, so the instance checks nothing by itself. The handler attached to
    // the field in TabFrete does the checking.
    LookupInstance i;
    i.codeColumn = QString::fromLatin1(codeColumn);
    i.searchSql = search;
    i.defaultField = 2;
    i.defaultOperator = comparison;
    return i;
}

bool isBlank(const QVariant& value)
{
    // A whitespace-only code counts as blank, so "  " clears a field just as a null does.
    return value.isNull() || value.toString().trimmed().isEmpty();
}

void setTargets(Query& row, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    // Each pair goes through setRowValue in the order listed.
    for (const auto& [column, value] : values) setRowValue(row, QString::fromLatin1(column), value);
}

[[noreturn]] void refuseWith(const QString& warning)
{
    // The warning is shown before the throw, so the user sees why the exit was refused before
    // Abort unwinds it.
    platform::ui::showWarning(warning);
    throw platform::data::Abort();
}

QVariant codeOf(const Query& row, const char* column)
{
    return row.fieldByName(QString::fromLatin1(column)).value();
}

// A credit expense typed by its code: its description and key, or the field's refusal.
void creditExpenseExit(Query& row, const char* codeColumn, const char* descriptionColumn, const char* keyColumn, const QString& notFound)
{
    // Shared by the unloading and delivery-fee fields. The three column names and the not-found
    // message are the only differences between them.
    const QVariant code = codeOf(row, codeColumn);
    if (isBlank(code)) {
        // A blank code clears both the description and the stored key, and passes.
        setTargets(row, {{descriptionColumn, QVariant()}, {keyColumn, QVariant()}});
        return;
    }
    // A fresh query on the row's own connection reads the expense by its code, together with its
    // type, so that the credit rule can be checked.
    Query q(row.connection());
    q.setSql(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA, DESCRICAO, TIPO_DESPESA\n"
                            "  FROM KORVA_FRO.TIPO_DESPESA\n"
                            " WHERE CODIGO_DESPESA = :CODIGO_DESPESA"));
    q.paramByName(QStringLiteral("CODIGO_DESPESA")).setValue(code);
    q.open();
    QString refusal;
    // Checks run in order. An unknown code gets the field's own message. A known code whose type
    // is not 'C' gets the credit message: a debit expense typed in the unloading field is refused
    // with the credit text, not with "não cadastrado".
    if (q.isEmpty()) refusal = notFound;
    else if (q.fieldByName(QStringLiteral("TIPO_DESPESA")).asString() != QLatin1String("C"))
        refusal = u("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
    if (!refusal.isEmpty()) {
        // Both targets are cleared before the throw, so the row never keeps the description or key
        // of a refused code.
        setTargets(row, {{descriptionColumn, QVariant()}, {keyColumn, QVariant()}});
        refuseWith(refusal);
    }
    // On success the row keeps the expense's sequential key as well as its description.
    setTargets(row, {{descriptionColumn, q.fieldByName(QStringLiteral("DESCRICAO")).value()},
                     {keyColumn, q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value()}});
}

}  // namespace

const QVector<LookupInstance>& freteLookups()
{
    // The lambda runs on the first call only, and later calls return the same vector. References
    // into it, which freteLookup and TabFrete's exits keep, stay valid for the program's life.
    static const QVector<LookupInstance> instances = [] {
        QVector<LookupInstance> v;
        // ---- payable titles and entry notes of the freight bills received ----
        v << plain("EMPENHO_FRETE", kCommitmentSearch, kEnding, kCommitmentTable, "CODIGO_EMPENHO", "DESC_EMPENHO_FRETE");
        // The company fields show RAZAO_SOCIAL. Their exits go through localCompanyExit, which
        // deals with an empty code before the normal look-up.
        v << plain("CODIGO_EMPRESA_LOCAL", kCompanySearch, kEnding, kCompanyTable, "CODIGO_EMPRESA", "EMPRESA_LOCAL", "RAZAO_SOCIAL");
        v << plain("CATEGORIA_FRETE_VENDA", kEntryCategorySearch, kEnding, kEntryCategoryTable, "SEQUENCIAL_CATEGORIA_ENTRADA",
                   "DESC_CATEGORIA_FRETE_VENDA");
        v << plain("CATEGORIA_FRETE_TRANSFERENCIA", kEntryCategorySearch, kEnding, kEntryCategoryTable, "SEQUENCIAL_CATEGORIA_ENTRADA",
                   "DESC_CATEGORIA_FRETE_TRANSF");
        // Each supplier field carries its own inactive-entity message, so the refusal names the
        // field.
        v << supplier("FORNECEDOR_FRETE", "DESC_FORNECEDOR_FRETE",
                      u("Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        v << supplier("FORNECEDOR_TITULO_FRETE", "DESC_FORNECEDOR_TITULO_FRETE",
                      u("Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        v << supplier("FORNECEDOR_IMPORT_FRETE", "DESC_FORNECEDOR_IMPORT_FRETE",
                      u("Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));

        // ---- receivable titles and exit notes of the freight bills issued ----
        v << plain("CODIGO_EMPRESA_LOCAL_RECEBER", kCompanySearch, kEnding, kCompanyTable, "CODIGO_EMPRESA", "EMPRESA_LOCAL_RECEBER",
                   "RAZAO_SOCIAL");
        // Index, commitment, cost-object and collection-species searches on this page match from
        // the start of the typed text.
        v << plain("CODIGO_INDICE_TITULO_FRETE",
                   u("SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\"\n"
                     "  FROM KORVA_FIN.INDICE"),
                   kStarting, QStringLiteral("KORVA_FIN.INDICE"), "CODIGO_INDICE", "DESC_INDICE_TITULO_FRETE");
        v << plain("EMPENHO_RECEBER_DE_FRETE", kCommitmentSearch, kStarting, kCommitmentTable, "CODIGO_EMPENHO", "DESC_EMPENHO_REC_DE_FRETE");
        v << plain("EMPENHO_RECEBER_FE_FRETE", kCommitmentSearch, kStarting, kCommitmentTable, "CODIGO_EMPENHO", "DESC_EMPENHO_REC_FE_FRETE");
        v << plain("OBJETO_CUSTO_RECEBER_FRETE",
                   u("SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\"\n"
                     "  FROM KORVA_GER.OBJETO_CUSTO\n"
                     " WHERE ATIVO = 1"),
                   kStarting, QStringLiteral("KORVA_GER.OBJETO_CUSTO"), "CODIGO_OBJETO_CUSTO", "DESC_OBJETO_CUSTO_REC_FRETE");
        v << plain("ESPECIE_COBRANCA_FRETE",
                   u("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                     "  FROM KORVA_FIN.ESPECIE_COBRANCA"),
                   kStarting, QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), "ID_ESPECIE_COBRANCA", "DESC_ESPECIE_COBRANCA_FRETE");
        {
            // Built like a supplier, but by hand: representatives joined with the entity view,
            // with the entity column set so the agent's entity is checked. agentExit drops that
            // check for code 0.
            LookupInstance agent = plain("CODIGO_AGENTE_RECEBER_FRETE",
                                         u("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Descrição\"\n"
                                           "  FROM KORVA_FIN.REPRESENTANTE R\n"
                                           "  JOIN KORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"),
                                         kStarting, QStringLiteral("KORVA_FIN.REPRESENTANTE"), "CODIGO_REPRESENTANTE",
                                         "NOME_AGENTE_RECEBER_FRETE", "RAZAO_SOCIAL");
            agent.entityColumn = QStringLiteral("ID_ENTIDADE");
            agent.inactiveEntityMessage =
                u("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
            v << agent;
        }
        // The search shows a third column, the species code, but only DESCRICAO is written to the
        // row.
        v << plain("SEQUENCIAL_ESPECIE_TIT_FRETE",
                   u("SELECT SEQUENCIAL_ESPECIE_TITULO \"Código\", DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Espécie\"\n"
                     "  FROM KORVA_FIN.ESPECIE_TITULO"),
                   kStarting, QStringLiteral("KORVA_FIN.ESPECIE_TITULO"), "SEQUENCIAL_ESPECIE_TITULO", "DESC_ESPECIE_COB_TIT_FRETE");
        {
            LookupInstance exitCategory = plain("CATEGORIA_FRETE_SAIDA",
                                                u("SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Categoria\"\n"
                                                  "  FROM KORVA_VEN.CATEGORIA_PEDIDO\n"
                                                  " WHERE ATIVA = 1"),
                                                kEnding, QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"), "SEQUENCIAL_CATEGORIA_PEDIDO",
                                                "DESC_CATEGORIA_FRETE_SAIDA");
            // The instance gets the active filter of its search as its own condition.
            exitCategory.condition = QStringLiteral("ativa = 1");
            v << exitCategory;
        }

        // ---- CT-e ----
        v << searchOnly("CODIGO_EMITENTE",
                        u("SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\", E.FANTASIA \"Nome Fantasia\"\n"
                          "  FROM KORVA_VEN.V_ENTIDADE E\n"
                          "  JOIN KORVA_VEN.TRANSPORTADORA TR ON TR.ID_ENTIDADE = E.ID_ENTIDADE\n"
                          " WHERE TR.GERAR_CONHECIMENTO_TRANSPORTE = 1\n"
                          " ORDER BY E.NOME"),
                        kContaining);
        // collectionInstructionExit checks a typed code against CAMPO_MODIFICACAO = 'D' alone. The
        // other filters and the descending order shape only the search list.
        v << searchOnly("CODIGO_INSTRUCAO_COBRANCA",
                        u("SELECT CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                          "  FROM KORVA_FIN.INSTRUCAO_COBRANCA\n"
                          " WHERE TIPO_COMPLEMENTO = 'D'\n"
                          "   AND CAMPO_MODIFICACAO = 'D'\n"
                          "   AND ATUALIZA_TITULO = 1\n"
                          " ORDER BY CODIGO_INSTRUCAO_COBRANCA DESC"),
                        kContaining);

        // ---- natures of operation ----
        v << plain("CFOP_FRETE_DE", kNatureSearch, kStarting, kNatureTable, "CODIGO_NATUREZA_OPERACAO", "DESC_NATUREZA_DE", "NOME");
        // Each nature field writes the nature's NOME into its own description column.
        v << plain("CFOP_FRETE_FE", kNatureSearch, kStarting, kNatureTable, "CODIGO_NATUREZA_OPERACAO", "DESC_NATUREZA_FE", "NOME");
        v << plain("CFOP_NOTA_FRETE_DE", kNatureSearch, kStarting, kNatureTable, "CODIGO_NATUREZA_OPERACAO", "DESC_NATUREZA_DE_N", "NOME");
        v << plain("CFOP_NOTA_FRETE_FE", kNatureSearch, kStarting, kNatureTable, "CODIGO_NATUREZA_OPERACAO", "DESC_NATUREZA_FE_N", "NOME");

        // ---- closing of sales freight; the typed codes become the row's keys when it is saved ----
        v << plain("CODIGO_CATEGORIA_VIAGEM",
                   u("SELECT CODIGO \"Código\", DESCRICAO \"Categoria\"\n"
                     "  FROM KORVA_FRO.CATEGORIA_VIAGEM"),
                   kEnding, QStringLiteral("KORVA_FRO.CATEGORIA_VIAGEM"), "CODIGO", "DESC_CATEGORIA_VIAGEM");
        {
            // The only plain instance with two writes: the description and the expense's
            // sequential key, read from a column of the same name.
            LookupInstance monitoring = plain("CODIGO_DESPESA",
                                              u("SELECT CODIGO_DESPESA \"Código\", DESCRICAO \"Descrição\"\n"
                                                "  FROM KORVA_FRO.TIPO_DESPESA"),
                                              kEnding, kExpenseTable, "CODIGO_DESPESA", "DESCRICAO_DESPESA");
            // The key is appended after the description, so the writes happen in that order.
            monitoring.writes << LookupWrite{QStringLiteral("SEQUENCIAL_TIPO_DESPESA"), QStringLiteral("SEQUENCIAL_TIPO_DESPESA")};
            v << monitoring;
        }
        // The unloading and delivery-fee fields share the credit-only search. Their checks are
        // unloadingExpenseExit and deliveryFeeExpenseExit.
        v << searchOnly("CODIGO_DESPESA_DESCARGA", kCreditExpenseSearch, kEnding);
        // Lists only notification process 5, the process that logisticsEmailTextExit requires of a
        // typed id.
        v << searchOnly("ID_AUTO_TEXTO_LOGISTICA",
                        u("SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\"\n"
                          "  FROM KORVA.AUTO_TEXTO\n"
                          " WHERE ID_PROCESSO_NOTIFICACAO = 5\n"
                          " ORDER BY ID_AUTO_TEXTO"),
                        kStarting);
        v << searchOnly("CODIGO_DESPESA_TAXA_ENTREGA", kCreditExpenseSearch, kEnding);
        v << searchOnly("CATEGORIA_ENTRADA_FRETE",
                        u("SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\"\n"
                          "  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                          " WHERE ATIVA = 1\n"
                          " ORDER BY DESCRICAO"),
                        kEnding);
        // Lists every expense type with no credit filter; complementExpenseExit does not check the
        // type either.
        v << searchOnly("CODIGO_DESPESA_FRETE",
                        u("SELECT CODIGO_DESPESA \"Código\", DESCRICAO \"Descrição\"\n"
                          "  FROM KORVA_FRO.TIPO_DESPESA\n"
                          " ORDER BY CODIGO_DESPESA"),
                        kEnding);
        return v;
    }();
    return instances;
}

const LookupInstance& freteLookup(const QString& codeColumn)
{
    static const LookupInstance none;
    // A linear, case-insensitive match on the code column; the first instance listed wins.
    for (const LookupInstance& i : freteLookups())
        if (i.codeColumn.compare(codeColumn, Qt::CaseInsensitive) == 0) return i;
    // A column with no instance gets the static empty one, whose reference stays valid like the
    // table's.
    return none;
}

// ---- exits of their own ----

void localCompanyExit(const LookupInstance& instance, Query& row)
{
    // An empty company is not cleared, as a plain instance would clear it. Instead the first write
    // target, the only one for these instances, gets the text saying that the title's own company
    // is used.
    if (isBlank(row.fieldByName(instance.codeColumn).value())) {
        setRowValue(row, instance.writes.first().target, u("A Empresa Local será a mesma do título"));
        return;
    }
    // A typed code goes through the instance's normal look-up.
    runLookupExit(instance, row);
}

void agentExit(const LookupInstance& instance, Query& row)
{
    const QVariant code = row.fieldByName(instance.codeColumn).value();
    double number = -1;
    // Only a code that trims and parses to zero takes the unchecked path. " 0 " does; a blank code
    // and text that does not parse go through the full look-up.
    if (!isBlank(code) && platform::data::parseNumber(code.toString().trimmed(), number) && number == 0) {
        // A copy with the entity column cleared, so the shared instance in the static table keeps
        // its entity check for every other code.
        LookupInstance unchecked = instance;
        unchecked.entityColumn.clear();
        runLookupExit(unchecked, row);
        return;
    }
    runLookupExit(instance, row);
}

void emitterExit(Query& row)
{
    const QVariant code = codeOf(row, "CODIGO_EMITENTE");
    if (isBlank(code)) {
        // No emitter: the row no longer names the one it had.
        setTargets(row, {{"RAZAO_EMITENTE", QVariant()}, {"EMITENTE_ID_ENTIDADE", QVariant()}});
        return;
    }
    platform::data::Connection& c = *row.connection();
    // First query: the emitter's entity id among carriers that issue freight bills. A code of
    // another entity, or of a carrier without that flag, gives null.
    const QVariant entity = session::BuscaValor(c, kEmitterTable, QStringLiteral("E.ID_ENTIDADE"), QStringLiteral("E.CODIGO_ENTIDADE"),
                                                code, kEmitterCondition);
    if (entity.isNull()) {
        setTargets(row, {{"RAZAO_EMITENTE", QVariant()}, {"EMITENTE_ID_ENTIDADE", QVariant()}});
        refuseWith(u("ATENÇÃO! Emitente não localizado, por favor verifique!"));
    }
    // A second query, with the same table and condition, reads the name for the same code.
    setTargets(row, {{"RAZAO_EMITENTE", session::BuscaValor(c, kEmitterTable, QStringLiteral("E.NOME"), QStringLiteral("E.CODIGO_ENTIDADE"),
                                                             code, kEmitterCondition)},
                     {"EMITENTE_ID_ENTIDADE", entity}});
    // The row already holds the name and entity when the activity check runs. An inactive emitter
    // is therefore refused with an error, not a warning, but stays in the row.
    double id = 0;
    // An entity id that does not parse is treated as inactive.
    if (!platform::data::parseNumber(entity.toString(), id) || session::EntidadeAtiva(c, id) == 0) {
        platform::ui::showError(u("Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw platform::data::Abort();
    }
}

void collectionInstructionExit(Query& row)
{
    const QVariant code = codeOf(row, "CODIGO_INSTRUCAO_COBRANCA");
    if (isBlank(code)) {
        setTargets(row, {{"DESC_INSTRUCAO_COBRANCA", QVariant()}});
        return;
    }
    // The instruction must exist with CAMPO_MODIFICACAO = 'D'.
    const QVariant description = session::BuscaValor(*row.connection(), QStringLiteral("KORVA_FIN.INSTRUCAO_COBRANCA"),
                                                     QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), code,
                                                     QStringLiteral("CAMPO_MODIFICACAO = 'D'"));
    // The description is written before the check, so a refused code leaves it null.
    setTargets(row, {{"DESC_INSTRUCAO_COBRANCA", description}});
    if (description.isNull()) refuseWith(u("Instrução de Cobrança inválida ou não cadastrada."));
}

void unloadingExpenseExit(Query& row)
{
    creditExpenseExit(row, "CODIGO_DESPESA_DESCARGA", "DESCRICAO_DESPESA_DESCARGA", "SEQUENCIAL_TIPO_DESPESA_DESCAR",
                      u("Tipo Despesa inválido ou não cadastrado."));
}

void deliveryFeeExpenseExit(Query& row)
{
    creditExpenseExit(row, "CODIGO_DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA",
                      u("Tipo Despesa Taxa Entrega inválido ou não cadastrado."));
}

void logisticsEmailTextExit(Query& row)
{
    const QVariant id = codeOf(row, "ID_AUTO_TEXTO_LOGISTICA");
    double number = -1;
    // Zero means no text: "0" clears the description just as an empty id does.
    if (isBlank(id) || (platform::data::parseNumber(id.toString().trimmed(), number) && number == 0)) {
        setTargets(row, {{"DESC_AUTO_TEXTO_EMAIL", QVariant()}});
        return;
    }
    Query q(row.connection());
    q.setSql(QStringLiteral("SELECT NOME, ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO\n"
                            "  FROM KORVA.AUTO_TEXTO\n"
                            " WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO"));
    q.paramByName(QStringLiteral("ID_AUTO_TEXTO")).setValue(id);
    q.open();
    QString refusal;
    // An id that is not found gets the not-registered message. An id of any notification process
    // other than 5 gets the not-logistics message.
    if (q.isEmpty())
        refusal = u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.");
    else if (q.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).asFloat() != 5)
        refusal = u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.");
    if (!refusal.isEmpty()) {
        setTargets(row, {{"DESC_AUTO_TEXTO_EMAIL", QVariant()}});
        refuseWith(refusal);
    }
    // On success only the text's name is written; the id stays as typed.
    setTargets(row, {{"DESC_AUTO_TEXTO_EMAIL", q.fieldByName(QStringLiteral("NOME")).value()}});
}

void plannedEntryCategoryExit(Query& row, const QString& caption)
{
    const QVariant code = codeOf(row, "CATEGORIA_ENTRADA_FRETE");
    if (isBlank(code)) {
        setTargets(row, {{"DESCRICAO_CATEGORIA_FRETE", QVariant()}});
        return;
    }
    Query q(row.connection());
    // Only existence is checked; the row gets the category's description.
    q.setSql(QStringLiteral("SELECT T.SEQUENCIAL_CATEGORIA_ENTRADA, T.DESCRICAO, NVL(T.ATIVA, 0) ATIVA\n"
                            "  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
                            " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"));
    q.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(code);
    q.open();
    if (q.isEmpty()) {
        setTargets(row, {{"DESCRICAO_CATEGORIA_FRETE", QVariant()}});
        // The message starts with the field's caption: a caption of "Categoria" gives "Categoria
        // inválida ou não cadastrada.".
        refuseWith(caption + u(" inválida ou não cadastrada."));
    }
    setTargets(row, {{"DESCRICAO_CATEGORIA_FRETE", q.fieldByName(QStringLiteral("DESCRICAO")).value()}});
}

void complementExpenseExit(Query& row, const QString& caption)
{
    const QVariant code = codeOf(row, "CODIGO_DESPESA_FRETE");
    if (isBlank(code)) {
        setTargets(row, {{"DESCRICAO_DESPESA_FRETE", QVariant()}, {"TIPO_DESPESA_COMPLEMENTO", QVariant()}});
        return;
    }
    Query q(row.connection());
    // Any expense type is accepted here, with no credit check.
    q.setSql(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA, DESCRICAO, TIPO_DESPESA\n"
                            "  FROM KORVA_FRO.TIPO_DESPESA\n"
                            " WHERE CODIGO_DESPESA = :CODIGO_DESPESA"));
    q.paramByName(QStringLiteral("CODIGO_DESPESA")).setValue(code);
    q.open();
    if (q.isEmpty()) {
        setTargets(row, {{"DESCRICAO_DESPESA_FRETE", QVariant()}, {"TIPO_DESPESA_COMPLEMENTO", QVariant()}});
        // With a caption of "Despesa Complemento" the message reads "Tipo Despesa Complemento
        // inválido ou não cadastrado.".
        refuseWith(QStringLiteral("Tipo ") + caption + u(" inválido ou não cadastrado."));
    }
    // The sequential key goes to TIPO_DESPESA_COMPLEMENTO, the column whose control TabFrete
    // attaches this exit to.
    setTargets(row, {{"DESCRICAO_DESPESA_FRETE", q.fieldByName(QStringLiteral("DESCRICAO")).value()},
                     {"TIPO_DESPESA_COMPLEMENTO", q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value()}});
}

}  // namespace editor
