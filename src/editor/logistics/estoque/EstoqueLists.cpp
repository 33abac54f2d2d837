/*
 * Holds the SQL that moves order categories in and out of the stock quota. The two reads split
 * KORVA_VEN.CATEGORIA_PEDIDO by UTILIZA_COTA_ESTOQUE, and the update flips that flag for one
 * category, so the category leaves one list and joins the other.
 */
#include "editor/logistics/estoque/EstoqueLists.h"

#include "platform/data/Connection.h"
#include "platform/data/Text.h"

namespace editor {

using platform::data::u;

QString enabledCategoriesSql()
{
    // The aliases CATEGORIA and DESCRICAO are the field names that the tab's grid columns and its
    // delete button read.
    return QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA, DESCRICAO\n"
                          "  FROM KORVA_VEN.CATEGORIA_PEDIDO\n"
                          " WHERE UTILIZA_COTA_ESTOQUE = 1\n"
                          " ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO");
}

QString disabledCategoriesSearchSql()
{
    // Quoted aliases keep their case and accents as the search's column headings.
    return u("SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria\", DESCRICAO \"Descrição\"\n"
             "  FROM KORVA_VEN.CATEGORIA_PEDIDO\n"
             " WHERE UTILIZA_COTA_ESTOQUE = 0");
}

void setCategoryInQuota(platform::data::Connection& connection, const QVariant& category, int inQuota)
{
    connection.exec(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO\n"
                                   "   SET UTILIZA_COTA_ESTOQUE = :UTILIZA_COTA_ESTOQUE\n"
                                   " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
                    {{QStringLiteral("UTILIZA_COTA_ESTOQUE"), inQuota}, {QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), category}});
}

}  // namespace editor
