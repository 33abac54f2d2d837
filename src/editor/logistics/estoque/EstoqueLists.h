#pragma once
// The order categories that take part in the commercial stock quota (QryCategoriasHabilitadas).
// The flag belongs to the category, not to the company: every company's row shows the same
// list, and adding or removing a category changes the category at once, apart from the row.

#include <QString>
#include <QVariant>

namespace platform::data {
class Connection;
class Query;
}  // namespace platform::data

namespace editor {

// Reads the enabled categories: CATEGORIA and DESCRICAO, in category order.
QString enabledCategoriesSql();
// The search of the add button: the categories not enabled yet, "Categoria" and "Descrição".
QString disabledCategoriesSearchSql();

// Sets the category's UTILIZA_COTA_ESTOQUE (1 takes it into the quota, 0 leaves it out);
// a null category changes nothing.
void setCategoryInQuota(platform::data::Connection& connection, const QVariant& category, int inQuota);

}  // namespace editor
