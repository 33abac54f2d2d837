/*
 * Writes demo rows and inspects the objects of an open database. TableWriter checks its table and
 * columns against the suite schema and prepares a single positional INSERT. Each row() call then
 * binds the values through the connection's dialect and runs that INSERT. Catalog finds an
 * object's type in sqlite_master on the embedded engine or in information_schema elsewhere, and
 * exists and isWritableTable compare that type. Failures throw DatabaseError carrying the driver's
 * message.
 */
#include "suite/demo/DemoWriter.h"

#include "platform/data/Dialect.h"
#include "suite/schema/Schema.h"

#include <QSqlError>

namespace suite::demo {

using platform::data::DatabaseError;

namespace {

QString errorText(const QSqlError& e)
{
    // Prefers the server's own message and falls back to the driver's text when it is empty.
    const QString t = e.databaseText().trimmed();
    return t.isEmpty() ? e.text().trimmed() : t;
}

}  // namespace

void splitName(const QString& qualifiedName, QString& schema, QString& name)
{
    // Only the first dot splits: "korva.a.b" gives schema KORVA and name A.B, and "cliente" gives
    // an empty schema.
    const QString up = qualifiedName.trimmed().toUpper();
    const qsizetype dot = up.indexOf(QLatin1Char('.'));
    schema = dot < 0 ? QString() : up.left(dot);
    name = dot < 0 ? up : up.mid(dot + 1);
}

TableWriter::TableWriter(platform::data::Connection& c, const QString& table, const QStringList& columns)
    : c_(c), table_(table.toUpper()), columnCount_(int(columns.size())), query_(c.database())
{
    const TableDef* def = findTable(table_);
    if (!def) throw DatabaseError(QStringLiteral("Tabela não declarada no esquema: %1").arg(table_));
    QStringList marks;
    for (const QString& col : columns) {
        bool found = false;
        // Columns match in upper case, but the INSERT below uses the names as passed.
        for (const platform::data::ColumnDef& cd : def->columns) found = found || cd.name == col.toUpper();
        if (!found) throw DatabaseError(QStringLiteral("Coluna %1 não declarada em %2").arg(col, table_));
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table_, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!query_.prepare(platform::data::positionalText(c_.prepareText(sql))))
        throw DatabaseError(QStringLiteral("%1: %2").arg(table_, errorText(query_.lastError())));
}

void TableWriter::row(const QVariantList& values)
{
    // Throwing here keeps a short row from running with values bound for the previous row.
    if (values.size() != columnCount_)
        throw DatabaseError(QStringLiteral("%1: %2 valores para %3 colunas").arg(table_).arg(values.size()).arg(columnCount_));
    const platform::data::Dialect& d = c_.dialect();
    for (int i = 0; i < columnCount_; ++i) query_.bindValue(i, d.toEngineValue(values[i]));
    if (!query_.exec()) throw DatabaseError(QStringLiteral("%1: %2").arg(table_, errorText(query_.lastError())));
    ++rows_;
}

QString Catalog::objectType(const QString& qualifiedName)
{
    QString schema, name;
    splitName(qualifiedName, schema, name);
    if (c_.engine() == platform::data::Engine::Sqlite) {
        // An attached SQLite database keeps its own sqlite_master, so a schema selects it.
        const QString master = schema.isEmpty() ? QStringLiteral("main.sqlite_master") : schema + QStringLiteral(".sqlite_master");
        return c_.scalar(QStringLiteral("SELECT type FROM ") + master + QStringLiteral(" WHERE upper(name) = :name"),
                         {{QStringLiteral("name"), name}})
            .toString();
    }
    // On other engines an empty schema defaults to PUBLIC.
    const QVariant v = c_.scalar(QStringLiteral("SELECT table_type FROM information_schema.tables "
                                                "WHERE upper(table_schema) = :schema AND upper(table_name) = :name"),
                                 {{QStringLiteral("schema"), schema.isEmpty() ? QStringLiteral("PUBLIC") : schema},
                                  {QStringLiteral("name"), name}});
    if (v.isNull()) return {};
    // A VIEW type maps to view and any other found type, such as BASE TABLE, to table.
    return v.toString().contains(QLatin1String("VIEW"), Qt::CaseInsensitive) ? QStringLiteral("view") : QStringLiteral("table");
}

bool Catalog::isWritableTable(const QString& qualifiedName)
{
    return objectType(qualifiedName) == QLatin1String("table");
}

bool Catalog::exists(const QString& qualifiedName)
{
    return !objectType(qualifiedName).isEmpty();
}

qint64 Catalog::rowCount(const QString& qualifiedName)
{
    // The name is only uppercased before it goes into the SQL text.
    return c_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + qualifiedName.toUpper()).toLongLong();
}

}  // namespace suite::demo
