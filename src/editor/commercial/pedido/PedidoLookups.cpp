/*
 * Builds the lookups behind the tab's code fields that have a search button, and finds one by its
 * code column. Each entry gives the code column, the SQL the search lists, the table and key
 * column a typed code is read from, and the columns copied from the found row into the tab's row.
 * The api and autoText helpers fill the settings those entries share, so the API and
 * notification-text fields differ only in their columns and message. pedidoLookups builds the
 * vector on its first call. pedidoLookup scans it by code column.
 */
#include "editor/commercial/pedido/PedidoLookups.h"

#include "platform/data/Text.h"

namespace editor {

namespace {

using platform::data::u;

// Every entry in this file passes this as defaultOperator, so one name keeps them all the same.
constexpr int kFinalizado = 2;

// api() uses this one query for both the SMS and the link-shortener fields, so both search the
// same table of integration APIs.
const QString kApiSearch = u("SELECT I.ID_INTEGRACAO_API \"Código\", I.NOME \"Descrição\"\n"
                             "  FROM KORVA_MAT.INTEGRACAO_API I\n"
                             " ORDER BY I.NOME");

// The campaign's and the price release's texts are the suite's notification texts of process 7.
const QString kAutoTextSearch = u("SELECT AT.ID_AUTO_TEXTO \"Código\", AT.NOME \"Nome\"\n"
                                  "  FROM KORVA.AUTO_TEXTO AT\n"
                                  " WHERE AT.ID_PROCESSO_NOTIFICACAO = 7\n"
                                  " ORDER BY AT.NOME");

// Reads a typed code from KORVA_MAT.INTEGRACAO_API and copies the found NOME into the given
// description column. Only the not-found message differs between the SMS and link-shortener
// fields; the flags are the same ones autoText sets.
LookupInstance api(const char* code, const char* description, const QString& message)
{
    return {.codeColumn = QString::fromLatin1(code),
            .searchSql = kApiSearch,
            .resultField = 1,
            .defaultField = 1,
            .defaultOperator = kFinalizado,
            .table = QStringLiteral("KORVA_MAT.INTEGRACAO_API"),
            .keyColumn = QStringLiteral("ID_INTEGRACAO_API"),
            .writes = {{QString::fromLatin1(description), QStringLiteral("NOME")}},
            .clearWhenEmpty = true,
            .notFoundMessage = message,
            .notFoundKeepsCode = true,
            .notFoundWarning = true};
}

// Like api(), but on KORVA.AUTO_TEXTO. The condition repeats the search's WHERE clause for the
// read of a typed code.
LookupInstance autoText(const char* code, const char* description)
{
    return {.codeColumn = QString::fromLatin1(code),
            .searchSql = kAutoTextSearch,
            .resultField = 1,
            .defaultField = 1,
            .defaultOperator = kFinalizado,
            .table = QStringLiteral("KORVA.AUTO_TEXTO"),
            .keyColumn = QStringLiteral("ID_AUTO_TEXTO"),
            .condition = QStringLiteral("ID_PROCESSO_NOTIFICACAO = 7"),
            .writes = {{QString::fromLatin1(description), QStringLiteral("NOME")}},
            .clearWhenEmpty = true,
            .notFoundMessage = u("Auto Texto não localizado. Por favor verifique."),
            .notFoundKeepsCode = true,
            .notFoundWarning = true};
}

}  // namespace

const QVector<LookupInstance>& pedidoLookups()
{
    // A function-local static, so the vector is built once, on the first call, and the returned
    // reference stays valid for the program's lifetime. The first two entries have no helper; each
    // copies DESCRICAO into its own description column.
    static const QVector<LookupInstance> instances = {
        {.codeColumn = QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"),
         .searchSql = u("SELECT ID_ESPECIE_COBRANCA \"Espécie Cobrança\", DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA_FIN.ESPECIE_COBRANCA"),
         .resultField = 1,
         .defaultField = 1,
         .defaultOperator = kFinalizado,
         .table = QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"),
         .keyColumn = QStringLiteral("ID_ESPECIE_COBRANCA"),
         .writes = {{QStringLiteral("DESC_ESPECIE_COBRANCA_PADRAO"), QStringLiteral("DESCRICAO")}}},

        {.codeColumn = QStringLiteral("CODIGO_INDICE_TAXA_CUSTO"),
         .searchSql = u("SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA_FIN.INDICE"),
         .resultField = 1,
         .defaultField = 1,
         .defaultOperator = kFinalizado,
         .table = QStringLiteral("KORVA_FIN.INDICE"),
         .keyColumn = QStringLiteral("CODIGO_INDICE"),
         .writes = {{QStringLiteral("DESCRICAO_INDICE_TAXA_CUSTO"), QStringLiteral("DESCRICAO")}}},

        api("ID_API_INTEGRACAO_SMS", "NOME_API_INTEGRACAO_SMS", u("API SMS não localizada. Por favor verifique.")),
        autoText("ID_AUTO_TEXTO_SMS", "NOME_AUTO_TEXTO_SMS"),
        api("ID_API_INTEGRACAO_LINK_CURTO", "NOME_API_INTEGRACAO_LINK_CURTO", u("API Encurtador de Link não localizada. Por favor verifique.")),
        autoText("ID_AUTO_TEXTO_EMAIL_CAMPANHA", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA"),
        autoText("ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO"),
    };
    return instances;
}

// Compares names case-insensitively and returns the first match. With no match it returns a
// reference to a default-built instance, so callers get an empty codeColumn instead of a failure.
const LookupInstance& pedidoLookup(const QString& codeColumn)
{
    for (const LookupInstance& instance : pedidoLookups())
        if (instance.codeColumn.compare(codeColumn, Qt::CaseInsensitive) == 0) return instance;
    static const LookupInstance none;
    return none;
}

}  // namespace editor
