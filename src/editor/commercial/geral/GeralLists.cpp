/*
 * Describes the two per-company user permission lists of the general tab, and the user search that
 * feeds them. Each spec pairs a query name, table, key column and sequence with the select built
 * by listSql. The accessors pick specs from the shared static vector by position. addPermittedUser
 * runs the search for the list's company and, on a pick, adds a row carrying only USUARIO.
 */
#include "editor/commercial/geral/GeralLists.h"

#include "editor/common/LookupInstance.h"

namespace editor {

namespace {

// The join keeps the list empty until the company's parameter row is stored.
QString listSql(const char* table, const char* key)
{
    // %1 is the table and %2 the key column, so the removal list reads "SELECT
    // T.ID_PERMISSAO_REMOV_PEDIDO_ROM, T.CODIGO_EMPRESA, T.USUARIO FROM
    // KORVA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM T ...", sorted by user name.
    return QStringLiteral("SELECT T.%2, T.CODIGO_EMPRESA, T.USUARIO\n"
                          "FROM %1 T\n"
                          "JOIN KORVA_VEN.PARAMETROS PP ON PP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                          "WHERE PP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "ORDER BY T.USUARIO")
        .arg(QString::fromUtf8(table), QString::fromUtf8(key));
}

CompanyListSpec list(const char* queryName, const char* table, const char* key, const char* sequence)
{
    CompanyListSpec spec;
    spec.queryName = QString::fromUtf8(queryName);
    spec.table = QString::fromUtf8(table);
    spec.keyColumn = QString::fromUtf8(key);
    spec.sequence = QString::fromUtf8(sequence);
    spec.selectSql = listSql(table, key);
    return spec;
}

}  // namespace

const QVector<CompanyListSpec>& geralLists()
{
    // Built once on first call. remocaoPedidoList reads index 0 and cancelamentoRomaneioList index
    // 1, so reordering these entries swaps the lists.
    static const QVector<CompanyListSpec> lists = {
        list("Q_RemocaoPedido", "KORVA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM", "ID_PERMISSAO_REMOV_PEDIDO_ROM",
             "KORVA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM"),
        list("Q_CancelamentoRomaneio", "KORVA_VEN.PERMISSAO_CANCELAR_ROMANEIO", "ID_PERMISSAO_CANCELAR_ROMANEIO",
             "KORVA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO"),
    };
    return lists;
}

const CompanyListSpec& remocaoPedidoList()
{
    return geralLists().at(0);
}

const CompanyListSpec& cancelamentoRomaneioList()
{
    return geralLists().at(1);
}

QString userSearchSql(const CompanyListSpec& list, const QVariant& company)
{
    // %2 is list.companyColumn, which list() never sets, so it keeps the spec's own default. The
    // NOT EXISTS leaves out only users already held for this company; a user held for another
    // company is still offered.
    const QString sql = QStringLiteral("SELECT F.USERNAME \"Usuário\"\n"
                                       "FROM KORVA_RH.FUNCIONARIO F\n"
                                       "WHERE F.USERNAME IS NOT NULL\n"
                                       "AND NOT EXISTS (SELECT 1 FROM %1 P\n"
                                       "                WHERE P.USUARIO = F.USERNAME\n"
                                       "                AND P.%2 = {EMPRESA})\n"
                                       "ORDER BY F.USERNAME")
                            .arg(list.table, list.companyColumn);
    // Replaces the {EMPRESA} mark with the company value.
    return withCompany(sql, company);
}

bool addPermittedUser(CompanyList& list)
{
    // A null result adds nothing and answers false. The user name comes back as the search's only
    // column.
    const QVariant user = openWordSearch(userSearchSql(list.spec(), list.company()), 1, 1, 1);
    if (user.isNull()) return false;
    list.add({{QStringLiteral("USUARIO"), user}});
    return true;
}

}  // namespace editor
