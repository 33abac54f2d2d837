/*
 * Declares the lookups behind the code fields of the credit tab as one list, built once on first
 * call and shared by every caller. Four entries come from situation(), each pairing a code column
 * with its description column over the customer situation table. The fifth searches and reads auto
 * texts of notification process 1, warns when a code is not found and keeps the typed code.
 */
#include "editor/logistics/credito/CreditoLookups.h"

#include "platform/data/Text.h"

namespace editor {

namespace {

using platform::data::u;

// The four customer situations search and read the same table.
LookupInstance situation(const char* codeColumn, const char* descriptionColumn)
{
    // Each situation entry differs only in its two columns: on a match, the table's descricao goes
    // to the description column, and every entry sets clearWhenEmpty.
    return {.codeColumn = QString::fromLatin1(codeColumn),
            .searchSql = QStringLiteral("select codigo_situacao \"Código\", descricao \"Descrição\"\n"
                                        "  from korva_fin.situacao_cliente\n"
                                        " order by descricao"),
            .defaultField = 2,
            .defaultOperator = 1,
            .table = QStringLiteral("KORVA_FIN.SITUACAO_CLIENTE"),
            .keyColumn = QStringLiteral("codigo_situacao"),
            .writes = {{QString::fromLatin1(descriptionColumn), QStringLiteral("descricao")}},
            .clearWhenEmpty = true};
}

}  // namespace

const QVector<LookupInstance>& creditoLookups()
{
    // A function-local static, so the vector is built once, on the first call, and the returned
    // reference stays valid for the rest of the run.
    static const QVector<LookupInstance> instances = {
        situation("CODIGO_SITUACAO", "DESCRICAO_SITUACAO"),
        situation("CODIGO_SITUACAO_INATIVO", "DESCRICAO_SITUACAO_INATIVO"),
        situation("CODIGO_SITUACAO_DESBLOQUEIO", "DESCRICAO_SITUACAO_DESBLOQUEIO"),
        situation("COD_SIT_CLI_PRECAD", "DESC_SIT_CLI_PRECAD"),
        {.codeColumn = QStringLiteral("ID_AUTO_TEXTO"),
         .searchSql = QStringLiteral("SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\"\n"
                                     "  FROM KORVA.AUTO_TEXTO\n"
                                     " WHERE ID_PROCESSO_NOTIFICACAO = 1\n"
                                     " ORDER BY ID_AUTO_TEXTO"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA.AUTO_TEXTO"),
         .keyColumn = QStringLiteral("ID_AUTO_TEXTO"),
         .condition = QStringLiteral("ID_PROCESSO_NOTIFICACAO = 1"),
         .writes = {{QStringLiteral("DESC_AUTO_TEXTO_TITULO"), QStringLiteral("NOME")}},
         .clearWhenEmpty = true,
         .notFoundMessage = u("ATENÇÃO! Auto Texto não localizado. Por favor verifique."),
         .notFoundKeepsCode = true,
         .notFoundWarning = true},
    };
    return instances;
}

}  // namespace editor
