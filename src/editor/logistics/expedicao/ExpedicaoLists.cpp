/*
 * Describes the two company lists of the shipping tab as CompanyListSpec values and builds the SQL
 * around them: the select each dialog's grid shows, the search that offers rows not yet listed,
 * and the semicolon-joined texts the tab shows. Station lists share one table and differ only in
 * which permit flag column is tested, chosen by flagOf, so the grid, the search and the text for
 * one kind all filter on the same column. Specs are built once in function statics and returned by
 * reference.
 */
#include "editor/logistics/expedicao/ExpedicaoLists.h"

#include "editor/common/LookupInstance.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

namespace editor {

using platform::data::u;

namespace {

// Each kind's flag column; a row is created for one kind only.
QString flagOf(StationKind kind)
{
    // Every kind other than Box maps to the bone-in column, so BoneIn gives
    // PERMITE_CARNE_COM_OSSO.
    return kind == StationKind::Box ? QStringLiteral("PERMITE_CAIXARIA") : QStringLiteral("PERMITE_CARNE_COM_OSSO");
}

// A company that is not a whole number reads nothing.
QVariant companyParam(const QVariant& company)
{
    bool ok = false;
    const double value = company.toDouble(&ok);
    // The typed null keeps the parameter a double while binding NULL, and a comparison with NULL
    // is never true, so the WHERE matches no row. For example "12" binds 12.0, while "abc" binds
    // NULL.
    return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Double));
}

QString joined(platform::data::Connection& c, const QString& sql, const QVariant& company)
{
    QStringList items;
    // The company is bound by the :codigo_empresa name; each row's first column becomes one item,
    // and no rows give an empty string.
    for (QSqlQuery q = c.exec(sql, {{QStringLiteral("codigo_empresa"), companyParam(company)}}); q.next();)
        items << q.value(0).toString();
    // Rows "10-A" and "11-B" give "10-A;11-B".
    return items.join(QLatin1Char(';'));
}

}  // namespace

const CompanyListSpec& exceptionList()
{
    // The lambda runs only on the first call; later calls return the same spec.
    static const CompanyListSpec spec = [] {
        CompanyListSpec s;
        s.queryName = QStringLiteral("Q_ParametrosProdutoExpedicao");
        s.table = QStringLiteral("KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL");
        s.keyColumn = QStringLiteral("ID_PARAMETRO_EXPEDICAO_TENDAL");
        s.sequence = QStringLiteral("KORVA_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL");
        s.selectSql = QStringLiteral("SELECT T.ID_PARAMETRO_EXPEDICAO_TENDAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_PRODUTO,\n"
                                     "       PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
                                     "  FROM KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL T\n"
                                     "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
                                     " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                     " ORDER BY PR.CODIGO_PRODUTO");
        s.shownOnly = {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO")};
        s.removeQuestion = {};
        return s;
    }();
    return spec;
}

const CompanyListSpec& stationList(StationKind kind)
{
    // Both station specs come from this one builder and differ only in the flag put in as %1; for
    // BoneIn the filter reads AND E.PERMITE_CARNE_COM_OSSO = 1.
    static const auto make = [](StationKind k) {
        CompanyListSpec s;
        s.queryName = QStringLiteral("Q_ParametrosEstacao");
        s.table = QStringLiteral("KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO");
        s.keyColumn = QStringLiteral("ID_PARAMETRO_ESTACAO_EXPEDICAO");
        s.sequence = QStringLiteral("KORVA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO");
        s.selectSql = QStringLiteral("SELECT E.ID_PARAMETRO_ESTACAO_EXPEDICAO, E.ID_PARAMETRO_BALANCA, E.CODIGO_EMPRESA,\n"
                                     "       E.PERMITE_CAIXARIA, E.PERMITE_CARNE_COM_OSSO, B.ESTACAO, B.NOME_ALIAS\n"
                                     "  FROM KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO E\n"
                                     "  JOIN KORVA_PCP.PARAMETRO_BALANCA B ON B.ID_PARAMETRO_BALANCA = E.ID_PARAMETRO_BALANCA\n"
                                     " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                     "   AND E.%1 = 1\n"
                                     " ORDER BY B.ESTACAO")
                          .arg(flagOf(k));
        s.shownOnly = {QStringLiteral("ESTACAO"), QStringLiteral("NOME_ALIAS")};
        s.removeQuestion = {};
        return s;
    };
    // Both specs are built on the first call for either kind and live until the program ends, so
    // the reference returned for each kind stays valid.
    static const CompanyListSpec box = make(StationKind::Box);
    static const CompanyListSpec boneIn = make(StationKind::BoneIn);
    return kind == StationKind::Box ? box : boneIn;
}

QString exceptionProductSearchSql(const QVariant& company)
{
    // The {EMPRESA} placeholder is filled by withCompany, unlike the bound :codigo_empresa of the
    // text queries. The NOT EXISTS leaves out products the company already lists, so the search
    // never offers a product the company has already excepted.
    return withCompany(u("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
                         "  FROM KORVA_VEN.PRODUTO P\n"
                         " WHERE P.TIPO_CLASSIFICACAO = 'CCO'\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL T\n"
                         "                    WHERE T.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                         "                      AND T.CODIGO_EMPRESA = {EMPRESA})\n"
                         " ORDER BY P.CODIGO_PRODUTO"),
                       company);
}

QString stationSearchSql(StationKind kind, const QVariant& company)
{
    // Only the company's stations without a row that has this kind's flag set are offered; a
    // station allowed only for the other kind still shows, since its row holds this flag at 0.
    return withCompany(u("SELECT B.ESTACAO \"Nome Computador\", B.NOME_ALIAS \"Estação de Trabalho\", B.ID_PARAMETRO_BALANCA \"Id\"\n"
                         "  FROM KORVA_PCP.PARAMETRO_BALANCA B\n"
                         " WHERE B.CODIGO_EMPRESA = {EMPRESA}\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO E\n"
                         "                    WHERE E.ID_PARAMETRO_BALANCA = B.ID_PARAMETRO_BALANCA\n"
                         "                      AND E.%1 = 1)\n"
                         " ORDER BY B.NOME_ALIAS")
                           .arg(flagOf(kind)),
                       company);
}

QString exceptionsText(platform::data::Connection& c, const QVariant& company)
{
    // Same join and order as the exception grid's select, so the text lists the products in the
    // grid's order, each as code-description.
    return joined(c,
                  QStringLiteral("SELECT PR.CODIGO_PRODUTO || '-' || PR.DESCRICAO\n"
                                 "  FROM KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL T\n"
                                 "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
                                 " WHERE T.CODIGO_EMPRESA = :codigo_empresa\n"
                                 " ORDER BY PR.CODIGO_PRODUTO"),
                  company);
}

QString stationsText(platform::data::Connection& c, StationKind kind, const QVariant& company)
{
    // Orders by alias, not by station name as the dialog's grid does, so the text's order can
    // differ from the dialog's.
    return joined(c,
                  QStringLiteral("SELECT B.NOME_ALIAS\n"
                                 "  FROM KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO E\n"
                                 "  JOIN KORVA_PCP.PARAMETRO_BALANCA B ON B.ID_PARAMETRO_BALANCA = E.ID_PARAMETRO_BALANCA\n"
                                 " WHERE B.CODIGO_EMPRESA = :codigo_empresa\n"
                                 "   AND E.%1 = 1\n"
                                 " ORDER BY B.NOME_ALIAS")
                      .arg(flagOf(kind)),
                  company);
}

}  // namespace editor
