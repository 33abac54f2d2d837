/*
 * Two per-company lists, the contingency authorisations and the entities allowed to download the
 * invoices' XML, are described as CompanyListSpec values built once and returned by reference,
 * together with the row functions that go with them. newContingency presets a new authorisation as
 * not expired. checkContingency refuses the first missing or inverted field with a warning and an
 * Abort, then derives the quantity. copyEntity re-reads the chosen entity's code, name and
 * formatted document into the row. xmlEntitySearchSql offers only entities the company has not
 * authorised yet, and formattedDocument keeps the list's SELECT and copyEntity showing the
 * document the same way.
 */
#include "editor/commercial/faturamento/FaturamentoLists.h"

#include "editor/common/LookupInstance.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// The entity's document as the suite prints it: CPF of a person, CNPJ of a company.
QString formattedDocument(const char* entity)
{
    // %1 is the entity alias. TIPO_ENTIDADE F is formatted as a CPF and J as a CNPJ; any other
    // type yields NULL. The result is cut to its first 19 characters.
    return QStringLiteral("SUBSTR(CASE %1.TIPO_ENTIDADE WHEN 'F' THEN KORVA.FORMATA_CPF(%1.CPF_CNPJ)"
                          " WHEN 'J' THEN KORVA.FORMATA_CNPJ(%1.CPF_CNPJ) END, 1, 19)")
        .arg(QString::fromLatin1(entity));
}

// True when the column is null or holds only whitespace, so a field of spaces counts as missing.
bool blank(const Query& q, const char* column)
{
    const QVariant v = q.fieldByName(QString::fromLatin1(column)).value();
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Shows the warning, then throws Abort, so the caller stops at the first failed check.
void refuse(const QString& message)
{
    platform::ui::showWarning(message);
    throw platform::data::Abort();
}

}  // namespace

const CompanyListSpec& contingencyList()
{
    // Filled by the lambda on the first call only; every later call returns the same object.
    static const CompanyListSpec spec = [] {
        CompanyListSpec s;
        s.queryName = QStringLiteral("Q_NFE_Contingencia");
        s.table = QStringLiteral("KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA");
        s.keyColumn = QStringLiteral("ID_PARAM_NFE_CONTINGENCIA");
        s.sequence = QStringLiteral("KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA");
        // descricao_vencido is computed from vencido in the query rather than read from the table,
        // and it is listed in shownOnly. newContingency keeps the two in step for a new row.
        s.selectSql = u("SELECT p.id_param_nfe_contingencia, p.codigo_empresa, p.numero_autorizacao, p.data_inicio,\n"
                        "       p.numero_inicial, p.numero_final, p.quantidade, p.vencido,\n"
                        "       CASE WHEN p.vencido = 1 THEN 'Sim' ELSE 'Não' END descricao_vencido\n"
                        "  FROM korva_ven.parametros_nfe_contingencia p\n"
                        " WHERE p.codigo_empresa = :codigo_empresa\n"
                        " ORDER BY p.data_inicio, p.id_param_nfe_contingencia");
        s.shownOnly = {QStringLiteral("DESCRICAO_VENCIDO")};
        s.removeQuestion = u("Deseja excluir o registro?");
        s.removeQuestionKind = platform::ui::MessageKind::Confirmation;
        return s;
    }();
    return spec;
}

const CompanyListSpec& xmlDownloadList()
{
    static const CompanyListSpec spec = [] {
        CompanyListSpec s;
        s.queryName = QStringLiteral("Q_Autorizacao_Download_XML");
        s.table = QStringLiteral("KORVA_VEN.PARAMETROS_AUTORIZA_XML");
        s.keyColumn = QStringLiteral("ID_PARAMETROS_AUTORIZA_XML");
        s.sequence = QStringLiteral("KORVA_VEN.SQ_PARAMETROS_AUTORIZA_XML");
        // %1 becomes the formatted CPF or CNPJ of the joined entity E, shown under the name
        // CPF_CNPJ.
        s.selectSql = QStringLiteral("SELECT P.ID_PARAMETROS_AUTORIZA_XML, P.CODIGO_EMPRESA, P.ID_ENTIDADE,\n"
                                     "       E.CODIGO_ENTIDADE, E.NOME, E.TIPO_ENTIDADE,\n"
                                     "       %1 CPF_CNPJ\n"
                                     "  FROM KORVA_VEN.PARAMETROS_AUTORIZA_XML P\n"
                                     "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                                     " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                     " ORDER BY E.CODIGO_ENTIDADE")
                          .arg(formattedDocument("E"));
        // Each of these comes from the joined entity or the formatting expression, none from
        // PARAMETROS_AUTORIZA_XML itself.
        s.shownOnly = {QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("TIPO_ENTIDADE"), QStringLiteral("CPF_CNPJ")};
        s.removeQuestion = u("Deseja excluir o registro?");
        s.removeQuestionKind = platform::ui::MessageKind::Confirmation;
        return s;
    }();
    return spec;
}

void newContingency(Query& q)
{
    // VENCIDO 0 paired with Não matches what the SELECT's CASE gives for a saved row.
    q.fieldByName(QStringLiteral("VENCIDO")).setValue(0);
    q.fieldByName(QStringLiteral("DESCRICAO_VENCIDO")).setValue(u("Não"));
}

void checkContingency(Query& q)
{
    // Checked in this order. The first blank field is the one reported, and because refuse throws,
    // the later checks do not run.
    if (blank(q, "NUMERO_AUTORIZACAO")) refuse(u("É necessário informar o Número de Autorização"));
    if (blank(q, "DATA_INICIO")) refuse(u("É necessário informar a Data Início"));
    if (blank(q, "NUMERO_INICIAL")) refuse(u("É necessário informar o Número Inicial"));
    if (blank(q, "NUMERO_FINAL")) refuse(u("É necessário informar o Número Final"));
    const double first = q.fieldByName(QStringLiteral("NUMERO_INICIAL")).asFloat();
    const double last = q.fieldByName(QStringLiteral("NUMERO_FINAL")).asFloat();
    // Equal numbers are refused too, since the last number must be strictly greater than the
    // first.
    if (last <= first) refuse(u("O Número Inicial deve ser menor que o Número Final"));
    // The range counts both ends: 100 to 150 gives 51.
    q.fieldByName(QStringLiteral("QUANTIDADE")).setValue(last - first + 1);
}

QString xmlEntitySearchSql(const QVariant& company)
{
    // The company value is handed to withCompany along with the text holding {EMPRESA}. NOT EXISTS
    // drops entities already authorised for that company, so they are not offered again.
    return withCompany(u("SELECT E.CODIGO_ENTIDADE \"Código Entidade\", E.NOME \"Nome\", E.CPF_CNPJ \"CNPJ/CPF\", E.ID_ENTIDADE \"ID Entidade\"\n"
                         "  FROM KORVA_VEN.V_ENTIDADE E\n"
                         " WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_AUTORIZA_XML P\n"
                         "                    WHERE P.ID_ENTIDADE = E.ID_ENTIDADE\n"
                         "                      AND P.CODIGO_EMPRESA = {EMPRESA})\n"
                         " ORDER BY E.NOME"),
                       company);
}

void copyEntity(Query& q)
{
    // A separate query on the same connection reads the entity selected by the row's ID_ENTIDADE.
    Query entity(q.connection());
    entity.setSql(QStringLiteral("SELECT E.CODIGO_ENTIDADE, E.NOME, %1 CPF_CNPJ\n"
                                 "  FROM KORVA_VEN.ENTIDADE E\n"
                                 " WHERE E.ID_ENTIDADE = :ID_ENTIDADE")
                      .arg(formattedDocument("E")));
    entity.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(q.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    entity.open();
    // When no entity has that id, the row's copied columns are left as they were.
    if (entity.isEmpty()) return;
    for (const char* column : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ"})
        q.fieldByName(QString::fromLatin1(column)).setValue(entity.fieldByName(QString::fromLatin1(column)).value());
}

}  // namespace editor
