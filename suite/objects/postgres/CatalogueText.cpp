/*
 * Fills the one catalogue placeholder in a server script with a quoted SQL text array of the
 * catalogue's secret column names.
 */
#include "suite/objects/postgres/CatalogueText.h"

#include "parameters/ColumnCatalogue.h"

#include <QStringList>

namespace suite::objects::postgres {

namespace {

QString textArray(const QStringList& items)
{
    QStringList quoted;
    for (QString item : items) {
        // Doubling each single quote keeps a name a literal: O'X becomes 'O''X'.
        item.replace(QLatin1Char('\''), QStringLiteral("''"));
        quoted << QLatin1Char('\'') + item + QLatin1Char('\'');
    }
    // The cast gives the array a type even when the list is empty, where ARRAY[]::text[] results.
    return QStringLiteral("ARRAY[") + quoted.join(QStringLiteral(", ")) + QStringLiteral("]::text[]");
}

}  // namespace

QString withCatalogueText(const QString& script)
{
    QString s = script;
    s.replace(QStringLiteral("{{SECRET_PARAMETER_COLUMNS}}"), textArray(parameters::secretColumnNames()));
    return s;
}

}  // namespace suite::objects::postgres
