/*
 * Builds the column list once, by running every area's declarations on one builder in a fixed
 * order, and keeps it in a function-local static. The name index and the secret-name list are both
 * derived from that same vector.
 */
#include "parameters/ColumnCatalogue.h"

#include "parameters/ColumnCatalogueBuilder.h"

#include <QHash>

// The catalogue put together from its areas (one file each, on the builder of
// ColumnCatalogueBuilder.h), and the look-ups over it.

namespace parameters {

namespace {

QVector<Column> buildColumns()
{
    catalogue::Builder b;
    catalogue::declareGeneralColumns(b);
    catalogue::declareBillingColumns(b);
    catalogue::declareLogisticsColumns(b);
    catalogue::declareCreditColumns(b);
    catalogue::declareColumnsWithoutControl(b);
    return b.take();
}

}  // namespace

const QVector<Column>& columns()
{
    static const QVector<Column> all = buildColumns();
    return all;
}

const Column* findColumn(const QString& name)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const QVector<Column>& all = columns();
        // Keys are upper-cased so look-ups ignore case. On a duplicate name the later index
        // replaces the earlier one.
        for (qsizetype i = 0; i < all.size(); ++i) h.insert(all[i].name.toUpper(), i);
        return h;
    }();
    const auto it = index.constFind(name.toUpper());
    return it == index.constEnd() ? nullptr : &columns()[it.value()];
}

QStringList secretColumnNames()
{
    QStringList names;
    for (const Column& c : columns())
        if (c.secret) names << c.name;
    return names;
}

}  // namespace parameters
