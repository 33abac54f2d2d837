#include "platform/data/Dialect.h"

#include "platform/data/SqliteSupport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace platform::data {

namespace {

// Names that code places into statement text (sequences, procedures) are plain identifiers.
void requireIdentifier(const QString& name)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    if (!ident.match(name).hasMatch()) throw DatabaseError(QStringLiteral("Nome inválido: %1").arg(name));
}

QString placeholders(const QStringList& names)
{
    QStringList p;
    for (const QString& n : names) p << QLatin1Char(':') + n;
    return p.join(QStringLiteral(", "));
}

// Reads "NUMBER(8)", "NUMBER(15,2)", "VARCHAR2(100)", "DATE", "CLOB", "INTEGER", ... back into a SqlType.
ColumnInfo parseDeclaredType(const QString& declared)
{
    ColumnInfo info;
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty()) return info;
    static const QRegularExpression re(QStringLiteral("^([A-Z0-9 ]+?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return info;
    const QString base = m.captured(1);
    const int p = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    info.known = true;
    if (base == QLatin1String("NUMBER") || base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL")) {
        info.type = SqlType::number(p, s);
    } else if (base.contains(QLatin1String("INT"))) {
        info.type = SqlType::number(18);
    } else if (base == QLatin1String("REAL") || base.startsWith(QLatin1String("DOUBLE")) || base == QLatin1String("FLOAT")) {
        info.type = SqlType::number(0, 1);
    } else if (base == QLatin1String("DATE") || base.startsWith(QLatin1String("TIMESTAMP")) || base == QLatin1String("DATETIME")) {
        info.type = SqlType::date();
    } else if (base == QLatin1String("CLOB") || base == QLatin1String("TEXT") || base == QLatin1String("LONG")) {
        info.type = SqlType::longText();
    } else if (base == QLatin1String("BLOB")) {
        info.type = SqlType::blob();
    } else if (base.contains(QLatin1String("CHAR"))) {
        info.type = SqlType::varchar(p);
    } else {
        info.known = false;
    }
    return info;
}

// Column information from the driver's record (server engines report precision and scale).
ColumnInfo infoFromRecord(const QSqlQuery& q, int column)
{
    ColumnInfo info;
    const QSqlField f = q.record().field(column);
    if (!f.isValid()) return info;
    info.known = true;
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        info.type = SqlType::number(f.length() > 0 ? int(f.length()) : 0, f.precision() > 0 ? int(f.precision()) : 0);
        if (f.metaType().id() == QMetaType::Double && f.length() <= 0) info.type = SqlType::number(0, 1);
        if (f.metaType().id() != QMetaType::Double && f.length() <= 0) info.type = SqlType::number(18);
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: info.type = SqlType::date(); break;
    case QMetaType::QByteArray: info.type = SqlType::blob(); break;
    default: info.type = SqlType::varchar(f.length() > 0 ? int(f.length()) : 0); break;
    }
    return info;
}

class SqliteDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Sqlite; }
    QString callProcedure(const QString& name, const QStringList& params) const override
    {
        requireIdentifier(name);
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
        return QStringLiteral("SELECT NEXTVAL('") + sequence.toUpper() + QStringLiteral("') SEQUENCIAL");
    }
    QString serverTime() const override { return QStringLiteral("SELECT datetime('now', 'localtime') \"Data\""); }
    QString currentUser() const override { return QStringLiteral("SELECT SESSION_USER_NAME() \"USER\""); }
    Statement enableRole(const QString& role, const QString& password) const override
    {
        requireIdentifier(role);
        return {QStringLiteral("SELECT SET_ROLE(:role, :role_password)"),
                {{QStringLiteral("role"), role}, {QStringLiteral("role_password"), password}}};
    }
    QStringList createSequence(const QString& name) const override
    {
        requireIdentifier(name);
        return {QStringLiteral("INSERT OR IGNORE INTO main.SEQUENCES (NAME, LAST_VALUE, INCREMENT_BY) VALUES ('")
                + name.toUpper() + QStringLiteral("', 0, 1)")};
    }
    QString typeName(const SqlType& t) const override
    {
        switch (t.base) {
        case SqlType::Base::Number:
            if (t.precision == 0) return QStringLiteral("NUMBER");
            if (t.scale == 0) return QStringLiteral("NUMBER(%1)").arg(t.precision);
            return QStringLiteral("NUMBER(%1,%2)").arg(t.precision).arg(t.scale);
        case SqlType::Base::Varchar: return QStringLiteral("VARCHAR2(%1)").arg(t.precision > 0 ? t.precision : 4000);
        case SqlType::Base::Date: return QStringLiteral("DATE");
        case SqlType::Base::LongText: return QStringLiteral("CLOB");
        case SqlType::Base::Blob: return QStringLiteral("BLOB");
        }
        return QStringLiteral("VARCHAR2(4000)");
    }
    ColumnInfo columnInfo(const QSqlQuery& q, int column) const override
    {
        const QSqlResult* r = q.result();
        if (!r) return {};
        const QVariant h = r->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0) return {};
        sqlite3_stmt* st = *static_cast<sqlite3_stmt* const*>(h.constData());
        if (!st) return {};
        const char* decl = sqlite3_column_decltype(st, column);
        return decl ? parseDeclaredType(QString::fromUtf8(decl)) : ColumnInfo{};
    }
    QVariant toEngineValue(const QVariant& v) const override
    {
        if (v.isNull()) return v;
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        case QMetaType::QTime: return v.toTime().toString(QStringLiteral("1899-12-30 HH:mm:ss"));
        case QMetaType::Bool: return v.toBool() ? 1 : 0;
        default: return v;
        }
    }
    QString rewrite(const QString& sql) const override { return sqlite::rewriteCalls(sql); }
};

class PostgresDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Postgres; }
    QString callProcedure(const QString& name, const QStringList& params) const override
    {
        requireIdentifier(name);
        return QStringLiteral("SELECT ") + pgName(name) + QLatin1Char('(') + placeholders(params) + QLatin1Char(')');
    }
    QString functionCall(const QString& name, const QStringList& args) const override
    {
        requireIdentifier(name);
        return pgName(name) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    QString nextValue(const QString& sequence) const override
    {
        requireIdentifier(sequence);
        return QStringLiteral("SELECT nextval('") + sequence.toLower() + QStringLiteral("') AS \"SEQUENCIAL\"");
    }
    QString serverTime() const override { return QStringLiteral("SELECT LOCALTIMESTAMP(0) AS \"Data\""); }
    QString currentUser() const override { return QStringLiteral("SELECT upper(session_user) AS \"USER\""); }
    Statement enableRole(const QString& role, const QString& password) const override
    {
        requireIdentifier(role);
        return {QStringLiteral("SELECT korva.set_role(:role, :role_password)"),
                {{QStringLiteral("role"), role}, {QStringLiteral("role_password"), password}}};
    }
    QStringList createSequence(const QString& name) const override
    {
        requireIdentifier(name);
        return {QStringLiteral("CREATE SEQUENCE IF NOT EXISTS ") + name.toLower()};
    }
    QString typeName(const SqlType& t) const override
    {
        switch (t.base) {
        case SqlType::Base::Number:
            if (t.precision == 0) return QStringLiteral("numeric");
            return QStringLiteral("numeric(%1,%2)").arg(t.precision).arg(t.scale);
        case SqlType::Base::Varchar: return QStringLiteral("varchar(%1)").arg(t.precision > 0 ? t.precision : 4000);
        case SqlType::Base::Date: return QStringLiteral("timestamp(0)");
        case SqlType::Base::LongText: return QStringLiteral("text");
        case SqlType::Base::Blob: return QStringLiteral("bytea");
        }
        return QStringLiteral("text");
    }
    ColumnInfo columnInfo(const QSqlQuery& q, int column) const override { return infoFromRecord(q, column); }

private:
    // Package functions live in their schema as SCHEMA.PACKAGE_NAME.
    static QString pgName(const QString& name)
    {
        const QStringList parts = name.split(QLatin1Char('.'));
        if (parts.size() == 3) return parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('_') + parts[2];
        return name;
    }
};

class OracleDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Oracle; }
    QString callProcedure(const QString& name, const QStringList& params) const override
    {
        requireIdentifier(name);
        return QStringLiteral("BEGIN ") + name + QLatin1Char('(') + placeholders(params) + QStringLiteral("); END;");
    }
    QString nextValue(const QString& sequence) const override
    {
        requireIdentifier(sequence);
        return QStringLiteral("SELECT ") + sequence + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
    }
    QString selectWithoutTable(const QString& selectList) const override
    {
        return QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM DUAL");
    }
    QString serverTime() const override { return QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"); }
    CommittingStatement withCommit(const QString& statement) const override
    {
        // Inside the block every statement needs its terminator.
        QString body = statement.trimmed();
        if (!body.endsWith(QLatin1Char(';'))) body += QLatin1Char(';');
        return {QStringLiteral("begin\n") + body + QStringLiteral("\ncommit;\nend ;"), false};
    }
    QString currentUser() const override { return QStringLiteral("select user \"USER\" from dual"); }
    Statement enableRole(const QString& role, const QString& password) const override
    {
        requireIdentifier(role);
        // The server cannot bind a role password: it is checked to be letters and digits only.
        if (!isSafeRolePassword(password))
            throw DatabaseError(QStringLiteral("A senha do papel da aplicação é inválida."));
        return {QStringLiteral("SET ROLE ") + role + QStringLiteral(" IDENTIFIED BY ") + password, {}};
    }
    QStringList createSequence(const QString& name) const override
    {
        requireIdentifier(name);
        return {QStringLiteral("CREATE SEQUENCE ") + name};
    }
    QString typeName(const SqlType& t) const override
    {
        switch (t.base) {
        case SqlType::Base::Number:
            if (t.precision == 0) return QStringLiteral("NUMBER");
            if (t.scale == 0) return QStringLiteral("NUMBER(%1)").arg(t.precision);
            return QStringLiteral("NUMBER(%1,%2)").arg(t.precision).arg(t.scale);
        case SqlType::Base::Varchar: return QStringLiteral("VARCHAR2(%1)").arg(t.precision > 0 ? t.precision : 4000);
        case SqlType::Base::Date: return QStringLiteral("DATE");
        case SqlType::Base::LongText: return QStringLiteral("CLOB");
        case SqlType::Base::Blob: return QStringLiteral("BLOB");
        }
        return QStringLiteral("VARCHAR2(4000)");
    }
    ColumnInfo columnInfo(const QSqlQuery& q, int column) const override { return infoFromRecord(q, column); }
};

}  // namespace

QString Dialect::functionCall(const QString& qualifiedName, const QStringList& args) const
{
    requireIdentifier(qualifiedName);
    return qualifiedName + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList Dialect::createTable(const TableDef& table) const
{
    QStringList cols;
    for (const ColumnDef& c : table.columns) {
        QString d = c.name + QLatin1Char(' ') + typeName(c.type);
        if (!c.defaultSql.isEmpty()) d += QStringLiteral(" DEFAULT ") + c.defaultSql;
        if (c.notNull) d += QStringLiteral(" NOT NULL");
        cols << d;
    }
    if (!table.primaryKey.isEmpty()) cols << QStringLiteral("PRIMARY KEY (") + table.primaryKey.join(QStringLiteral(", ")) + QLatin1Char(')');
    return {QStringLiteral("CREATE TABLE ") + table.qualifiedName() + QStringLiteral(" (\n  ") + cols.join(QStringLiteral(",\n  "))
            + QStringLiteral("\n)")};
}

std::unique_ptr<Dialect> makeDialect(Engine engine)
{
    switch (engine) {
    case Engine::Sqlite: return std::make_unique<SqliteDialect>();
    case Engine::Postgres: return std::make_unique<PostgresDialect>();
    case Engine::Oracle: return std::make_unique<OracleDialect>();
    }
    return std::make_unique<SqliteDialect>();
}

bool isSafeRolePassword(const QString& password)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,128}$"));
    return re.match(password).hasMatch();
}

}  // namespace platform::data
