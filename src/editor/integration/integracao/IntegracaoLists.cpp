/*
 * Produces the SQL text and the one update behind the Integração tab's lists. These are constant
 * lists built from the column catalogue, the Safe Trace customer and candidate searches, the flag
 * that moves a customer in or out of Safe Trace, and the sales-channel look-up. The statements are
 * returned as text for callers to run. Only markSafeTraceCustomer touches the database, and it
 * joins the caller's transaction when one is open.
 */
#include "editor/integration/integracao/IntegracaoLists.h"

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Text.h"

#include <QStringList>

namespace editor {

using platform::data::u;

namespace {

// Doubles each single quote and wraps the text in quotes, so it's becomes 'it''s' inside the
// generated statement.
QString quoted(const QString& text)
{
    QString q = text;
    return QLatin1Char('\'') + q.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

QString fixedListSql(platform::data::Connection& c, const char* column)
{
    // The values are the program's own (the catalogue's), never a user's.
    const parameters::Column* col = parameters::findColumn(QString::fromLatin1(column));
    // Each catalogue code becomes one constant row numbered from 1, so the outer ORDER BY keeps
    // the catalogue's order; the dialect supplies the table-less SELECT form.
    QStringList rows;
    int order = 0;
    if (col)
        for (const parameters::CodeValue& v : col->codes)
            rows << c.dialect().selectWithoutTable(
                QStringLiteral("%1 ORDEM, %2 CODIGO, %3 DESCRICAO").arg(++order).arg(quoted(v.value), quoted(v.caption)));
    // An unknown column, or one without codes, still yields a valid statement: a single row with
    // an empty code and description.
    if (rows.isEmpty()) rows << c.dialect().selectWithoutTable(QStringLiteral("0 ORDEM, '' CODIGO, '' DESCRICAO"));
    return QStringLiteral("SELECT L.CODIGO, L.DESCRICAO\n  FROM (") + rows.join(QStringLiteral("\n        UNION ALL\n        "))
           + QStringLiteral(") L\n ORDER BY L.ORDEM");
}

QString safeTraceCustomersSql()
{
    return QStringLiteral("SELECT codigo_cliente, cgc, razao_social\n"
                          "  FROM korva_fin.cliente\n"
                          " WHERE ativo_safe_trace = 1\n"
                          " ORDER BY razao_social ASC");
}

// Candidates are the customers not yet in, so a customer marked with flag 1 leaves this list and
// joins the one of safeTraceCustomersSql.
QString safeTraceCandidatesSql()
{
    return u("SELECT codigo_cliente \"Código\", cgc \"CNPJ\", razao_social \"Razão Social\"\n"
             "  FROM korva_fin.cliente\n"
             " WHERE ativo_safe_trace = 0\n"
             " ORDER BY razao_social ASC");
}

void markSafeTraceCustomer(platform::data::Connection& c, int flag, const QVariant& customer)
{
    const QString sql = QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
    const platform::data::Params params = {{QStringLiteral("ATIVO_SAFE_TRACE"), double(flag)},
                                           {QStringLiteral("CODIGO_CLIENTE"), customer.toDouble()}};
    // The mark is the customer's, shared by every company: it holds whatever becomes of the row.
    if (c.inTransaction()) {
        // Inside the caller's transaction the update joins it and is committed or rolled back with
        // it.
        c.exec(sql, params);
        return;
    }
    // Otherwise a transaction of its own commits the update at once; any exception rolls it back
    // and is rethrown to the caller.
    c.startTransaction();
    try {
        c.exec(sql, params);
        c.commit();
    } catch (...) {
        c.rollback();
        throw;
    }
}

QString salesChannelSql()
{
    // Each link row gives a candidate: the link's channel if it has one, else the type's own. Rows
    // whose link has no service sort last, so the first row prefers a link made for the given
    // service.
    return QStringLiteral(
        "SELECT COALESCE(CVI.ID_CANAL_VENDAS, CVP.ID_CANAL_VENDAS) ID_CANAL_VENDAS,\n"
        "       COALESCE(CVI.DESCRICAO, CVP.DESCRICAO) DESCRICAO_CANAL_VENDAS\n"
        "  FROM KORVA_FIN.TIPO_CLIENTE TP\n"
        "  LEFT JOIN KORVA_FIN.TIPO_CLIENTE_CANAL IC ON IC.SEQUENCIAL_TIPO_CLIENTE = TP.SEQUENCIAL_TIPO_CLIENTE\n"
        "  LEFT JOIN KORVA_VEN.CANAL_VENDAS CVP ON CVP.ID_CANAL_VENDAS = TP.ID_CANAL_VENDAS\n"
        "  LEFT JOIN KORVA_VEN.CANAL_VENDAS CVI ON CVI.ID_CANAL_VENDAS = IC.ID_CANAL_VENDAS\n"
        " WHERE TP.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE\n"
        "   AND (IC.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO OR IC.ID_TIPO_ATENDIMENTO IS NULL)\n"
        "   AND COALESCE(CVI.ID_CANAL_VENDAS, CVP.ID_CANAL_VENDAS) IS NOT NULL\n"
        " ORDER BY CASE WHEN IC.ID_TIPO_ATENDIMENTO IS NULL THEN 1 ELSE 0 END");
}

}  // namespace editor
