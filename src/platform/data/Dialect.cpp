/*
 * Builds engine-specific SQL text. makeDialect picks the SQLite implementation defined here or a
 * server one by Engine. The base Dialect supplies createTable and a server-style createIndex,
 * which createTable dispatches through the virtual createIndex. The SQLite dialect maps procedure
 * and function calls to local names, keeps sequences as rows of main.SEQUENCES, reads declared
 * column types from the raw statement, and turns dates, times and booleans into the text and
 * integers it stores.
 */
#include "platform/data/Dialect.h"

#include "platform/data/DialectSupport.h"
#include "platform/data/SqliteSupport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace platform::data {

using namespace detail;

std::unique_ptr<Dialect> makePostgresDialect();
std::unique_ptr<Dialect> makeOracleDialect();

namespace {

class SqliteDialect final : public Dialect {
public:
    // The stand-in keeps the variables in a table of that name.
    QString invoiceTextVariables() const override { return QStringLiteral("KORVA_NFE.PPL_VARIAVEIS_DADOS_INFCPL"); }

    Engine engine() const override { return Engine::Sqlite; }
    QString callProcedure(const QString& name, const QStringList& params) const override
    {
        requireIdentifier(name);
        // A procedure becomes a SELECT of a function with the placeholders built from params,
        // under its local name.
        return QStringLiteral("SELECT ") + sqlite::localName(name) + QLatin1Char('(') + placeholders(params) + QLatin1Char(')');
    }
    QString functionCall(const QString& name, const QStringList& args) const override
    {
        requireIdentifier(name);
        return sqlite::localName(name) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    QString nextValue(const QString& sequence) const override
    {
        requireIdentifier(sequence);
        // For example, sequence seq_x gives SELECT NEXTVAL('SEQ_X') SEQUENCIAL.
        return QStringLiteral("SELECT NEXTVAL('") + sequence.toUpper() + QStringLiteral("') SEQUENCIAL");
    }
    QString serverTime() const override { return QStringLiteral("SELECT datetime('now', 'localtime') \"Data\""); }
    QString currentUser() const override { return QStringLiteral("SELECT SESSION_USER_NAME() \"USER\""); }
    Statement enableRole(const QString& role, const QString& password) const override
    {
        requireIdentifier(role);
        // Role and password are bound rather than spliced in. The name role_password says
        // password, which keeps its value out of Connection's log.
        return {QStringLiteral("SELECT SET_ROLE(:role, :role_password)"),
                {{QStringLiteral("role"), role}, {QStringLiteral("role_password"), password}}};
    }
    QStringList createSequence(const QString& name) const override
    {
        requireIdentifier(name);
        // INSERT OR IGNORE leaves an existing sequence's LAST_VALUE as it is; a new sequence
        // starts at 0 and steps by 1.
        return {QStringLiteral("INSERT OR IGNORE INTO main.SEQUENCES (NAME, LAST_VALUE, INCREMENT_BY) VALUES ('")
                + name.toUpper() + QStringLiteral("', 0, 1)")};
    }
    QString typeName(const SqlType& t) const override { return declaredTypeName(t); }
    // A schema is an attached database: the index names it, its table may not.
    QString createIndex(const TableDef& table, const IndexDef& index) const override
    {
        requireIdentifier(index.name);
        // For example, schema FIN, index IX_A and table T give CREATE INDEX FIN.IX_A ON T (...).
        const QString name = table.schema.isEmpty() ? index.name : table.schema + QLatin1Char('.') + index.name;
        return QStringLiteral("CREATE INDEX ") + name + QStringLiteral(" ON ") + table.name + QStringLiteral(" (")
            + index.columns.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    ColumnInfo columnInfo(const QSqlQuery& q, const QSqlRecord&, int column) const override
    {
        const QSqlResult* r = q.result();
        if (!r) return {};
        const QVariant h = r->handle();
        // Only a raw sqlite3_stmt handle can be asked for a declared type; any other handle yields
        // empty info.
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0) return {};
        sqlite3_stmt* st = *static_cast<sqlite3_stmt* const*>(h.constData());
        if (!st) return {};
        const char* decl = sqlite3_column_decltype(st, column);
        // Expression columns have no declared type and also get empty info.
        return decl ? parseDeclaredType(QString::fromUtf8(decl)) : ColumnInfo{};
    }
    QVariant toEngineValue(const QVariant& v) const override
    {
        // A null is returned as it is, keeping its type for a typed null bind.
        if (v.isNull()) return v;
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A date is stored at midnight and a time on 1899-12-30; for example, 14:05 becomes
        // 1899-12-30 14:05:00.
        case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        case QMetaType::QTime: return v.toTime().toString(QStringLiteral("1899-12-30 HH:mm:ss"));
        // Booleans are stored as the integers 1 and 0.
        case QMetaType::Bool: return v.toBool() ? 1 : 0;
        default: return v;
        }
    }
    QString rewrite(const QString& sql) const override { return sqlite::rewriteCalls(sql); }
};

}  // namespace

QString Dialect::functionCall(const QString& qualifiedName, const QStringList& args) const
{
    detail::requireIdentifier(qualifiedName);
    // The server form keeps the qualified name verbatim.
    return qualifiedName + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList Dialect::createTable(const TableDef& table) const
{
    QStringList cols;
    for (const ColumnDef& c : table.columns) {
        // Each column reads name, type, then optional DEFAULT and NOT NULL; for example, QTD with
        // default 0 and notNull gets DEFAULT 0 NOT NULL after its type.
        QString d = c.name + QLatin1Char(' ') + typeName(c.type);
        if (!c.defaultSql.isEmpty()) d += QStringLiteral(" DEFAULT ") + c.defaultSql;
        if (c.notNull) d += QStringLiteral(" NOT NULL");
        cols << d;
    }
    if (!table.primaryKey.isEmpty()) cols << QStringLiteral("PRIMARY KEY (") + table.primaryKey.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The table statement comes first, so each index statement after it finds its table.
    QStringList ddl{QStringLiteral("CREATE TABLE ") + table.qualifiedName() + QStringLiteral(" (\n  ") + cols.join(QStringLiteral(",\n  "))
                    + QStringLiteral("\n)")};
    // Dispatches to the engine's createIndex, so SQLite qualifies the index name instead of the
    // table.
    for (const IndexDef& index : table.indexes) ddl << createIndex(table, index);
    return ddl;
}

// The server engines place an index beside its table and take its name unqualified.
QString Dialect::createIndex(const TableDef& table, const IndexDef& index) const
{
    requireIdentifier(index.name);
    return QStringLiteral("CREATE INDEX ") + index.name + QStringLiteral(" ON ") + table.qualifiedName() + QStringLiteral(" (")
        + index.columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

std::unique_ptr<Dialect> makeDialect(Engine engine)
{
    switch (engine) {
    case Engine::Sqlite: return std::make_unique<SqliteDialect>();
    case Engine::Postgres: return makePostgresDialect();
    case Engine::Oracle: return makeOracleDialect();
    }
    // Reached only for a value outside the three enumerators, which falls back to SQLite.
    return std::make_unique<SqliteDialect>();
}

bool isSafeRolePassword(const QString& password)
{
    // The password must be 1 to 128 ASCII letters or digits; an empty or longer text fails. The
    // pattern is compiled once.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,128}$"));
    return re.match(password).hasMatch();
}

}  // namespace platform::data
