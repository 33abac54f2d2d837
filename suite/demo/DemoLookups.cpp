// Every look-up of the parameter row must offer something to choose. The demo
// writes real-looking rows for the tables it knows; any other look-up table
// that is still empty (a table added to the catalogue later, say) receives a
// few plain rows built from its declaration.

#include "suite/demo/DemoInternal.h"

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Dialect.h"
#include "suite/schema/Schema.h"

#include <QSet>

namespace suite::demo {

namespace {

using platform::data::ColumnDef;
using platform::data::SqlType;

// "KORVA_FRO.CATEGORIA_VIAGEM" -> "Categoria Viagem".
QString noun(const QString& table)
{
    QString name = table.section(QLatin1Char('.'), -1);
    if (name.startsWith(QLatin1String("V_"))) name = name.mid(2);
    QStringList words = name.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString& w : words) w[0] = w[0].toUpper();
    return words.join(QLatin1Char(' '));
}

QVariant genericValue(const ColumnDef& col, const TableDef& table, int i, int headCompany)
{
    const bool key = table.primaryKey.contains(col.name);
    const QString& n = col.name;
    if (n == QLatin1String("CODIGO_EMPRESA")) return headCompany;
    if (col.type.base == SqlType::Base::Number) {
        if (key || n.startsWith(QLatin1String("CODIGO")) || n.startsWith(QLatin1String("ID_")) || n.startsWith(QLatin1String("SEQUENCIAL")))
            return key ? QVariant(i) : QVariant();
        if ((n == QLatin1String("ATIVO") || n == QLatin1String("ATIVA"))) return 1;
        return col.notNull ? QVariant(0) : QVariant();
    }
    if (col.type.base == SqlType::Base::Varchar || col.type.base == SqlType::Base::LongText) {
        const int width = col.type.precision > 0 ? col.type.precision : 4000;
        if (key) return QString::number(i).left(width);
        if (n.contains(QLatin1String("DESCRICAO")) || n.contains(QLatin1String("NOME")) || n.contains(QLatin1String("RAZAO")))
            return QStringLiteral("%1 %2").arg(noun(table.qualifiedName())).arg(i).left(width);
        if (n.startsWith(QLatin1String("CODIGO"))) return QString::number(i).left(width);
        if (n == QLatin1String("ATIVO") || n == QLatin1String("ATIVA")) return QStringLiteral("S").left(width);
        return col.notNull ? QVariant(QStringLiteral("-")) : QVariant();
    }
    if (col.type.base == SqlType::Base::Date) return col.notNull ? QVariant(QDate::currentDate()) : QVariant();
    return {};
}

}  // namespace

void fillEmptyLookups(Group& g)
{
    QSet<QString> tables;
    for (const parameters::Column& col : parameters::columns())
        if (col.lookup) tables.insert(col.lookup->table.toUpper());
    // The job queue takes rows only from the job procedures.
    tables.remove(g.c.dialect().jobView().toUpper());

    QStringList sorted(tables.begin(), tables.end());
    sorted.sort();
    for (const QString& name : sorted) {
        const TableDef* def = findTable(name);
        if (!def || !g.catalog.isWritableTable(name) || g.catalog.rowCount(name) > 0) continue;
        QStringList columns;
        for (const ColumnDef& col : def->columns) columns << col.name;
        TableWriter w(g.c, name, columns);
        for (int i = 1; i <= 5; ++i) {
            QVariantList values;
            for (const ColumnDef& col : def->columns) values << genericValue(col, *def, i, g.head().code);
            w.row(values);
        }
    }
}

}  // namespace suite::demo
