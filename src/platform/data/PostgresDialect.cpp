// The PostgreSQL server. The suite's schemas are server schemas; package routines
// are functions named SCHEMA.PACKAGE_ROUTINE; unquoted names fold to lower case, so
// result columns come back in upper case for the datasets.

#include "platform/data/DialectSupport.h"
#include "platform/data/Scram.h"
#include "platform/data/SqlScan.h"

#include <QDateTime>

#include <cmath>
#include <QHash>
#include <QMutex>

namespace platform::data {

using namespace detail;

namespace {

// Type identifiers the server reports for result columns.
constexpr int kBool = 16;
constexpr int kInt8 = 20;
constexpr int kInt2 = 21;
constexpr int kInt4 = 23;
constexpr int kText = 25;
constexpr int kFloat4 = 700;
constexpr int kFloat8 = 701;
constexpr int kBpchar = 1042;
constexpr int kVarchar = 1043;
constexpr int kDate = 1082;
constexpr int kTime = 1083;
constexpr int kTimestamp = 1114;
constexpr int kTimestampTz = 1184;
constexpr int kNumeric = 1700;
constexpr int kBytea = 17;

// SCHEMA.PACKAGE.ROUTINE -> SCHEMA.PACKAGE_ROUTINE.
QString pgName(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() == 3) return (parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('_') + parts[2]).toLower();
    return name.toLower();
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Package routine calls written the suite's way (SCHEMA.PKG_NAME.ROUTINE, with or
// without an argument list) become calls of their functions, and quoted upper-case names
// their lower-case form; string literals and comments are left alone.
QString rewritePackageCalls(const QString& sql)
{
    static const QRegularExpression call(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_$#]*)\\.(PKG_[A-Za-z0-9_$#]*)\\.([A-Za-z_][A-Za-z0-9_$#]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (const SqlSpan span = spanAt(sql, i); span.kind != SqlSpan::Kind::None) {
            const QString text = sql.mid(i, span.length);
            i += span.length;
            // A quoted name in upper case names what the unquoted name does (as the suite's
            // programs expect); here that is its lower-case form.
            static const QRegularExpression upperName(QStringLiteral("^\"[A-Z_][A-Z0-9_$#]*\"$"));
            out += span.kind == SqlSpan::Kind::QuotedName && upperName.match(text).hasMatch() ? text.toLower() : text;
        } else if ((c.isLetter() || c == QLatin1Char('_')) && (i == 0 || (!isWordChar(sql[i - 1]) && sql[i - 1] != QLatin1Char('.')))) {
            qsizetype j = i;
            while (j < n && (isWordChar(sql[j]) || sql[j] == QLatin1Char('.'))) ++j;
            const QString word = sql.mid(i, j - i);
            const auto m = call.match(word);
            if (m.hasMatch() && m.capturedLength() == word.size()) {
                out += pgName(word);
                qsizetype k = j;
                while (k < n && sql[k].isSpace()) ++k;
                if (k >= n || sql[k] != QLatin1Char('(')) out += QStringLiteral("()");
            } else {
                out += word;
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

class PostgresDialect final : public Dialect {
public:
    // The stand-in keeps the variables in a table of that name.
    QString invoiceTextVariables() const override { return QStringLiteral("KORVA_NFE.PPL_VARIAVEIS_DADOS_INFCPL"); }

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
        return QStringLiteral("SELECT nextval('") + sequence.toLower() + QStringLiteral("') AS SEQUENCIAL");
    }
    QString serverTime() const override { return QStringLiteral("SELECT LOCALTIMESTAMP(0) AS \"Data\""); }
    QString currentUser() const override { return QStringLiteral("SELECT upper(session_user) AS \"USER\""); }
    // A lock of the transaction on a key of the suite's own (its saves' job changes), released at commit or rollback.
    QString serializeJobChanges() const override { return QStringLiteral("SELECT pg_advisory_xact_lock(5235290)"); }
    Statement enableRole(const QString& role, const QString& password) const override
    {
        Q_UNUSED(role);
        Q_UNUSED(password);
        throw DatabaseError(QStringLiteral("No servidor PostgreSQL o papel da aplicação é habilitado por desafio e resposta, "
                                           "não por um comando com a senha."));
    }
    // The driver sends bound values inside the statement text, which the server may log:
    // the password never travels. The server hands out a nonce for this session (with
    // the salt and iterations of the role's keys), and the answer proves the password
    // for that nonce alone; korva.set_role then sets the role korva_user for the session.
    void enableRoleOn(Connection& c, const QString& role, const QString& password) const override
    {
        requireIdentifier(role);
        QSqlQuery challenge =
            c.exec(QStringLiteral("SELECT nonce, sal, iteracoes FROM korva.desafio_papel(:role)"), {{QStringLiteral("role"), role}});
        if (!challenge.next()) throw DatabaseError(QStringLiteral("O servidor não enviou o desafio do papel %1.").arg(role));
        const QString nonce = challenge.value(0).toString();
        const QByteArray salt = QByteArray::fromBase64(challenge.value(1).toString().toLatin1());
        const int iterations = challenge.value(2).toInt();
        const QByteArray answer = scram::proof(password.toUtf8(), salt, iterations, (role.toUpper() + QLatin1Char(':') + nonce).toUtf8());
        c.exec(QStringLiteral("SELECT korva.set_role(:role, :role_proof)"),
               {{QStringLiteral("role"), role}, {QStringLiteral("role_proof"), QString::fromLatin1(answer.toBase64())}});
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
            // Whole numbers are the server's integers: their comparisons may use the keys'
            // indexes under row-level security, which decimal comparisons may not.
            if (t.scale == 0 && t.precision <= 4) return QStringLiteral("smallint");
            if (t.scale == 0 && t.precision <= 9) return QStringLiteral("integer");
            if (t.scale == 0 && t.precision <= 18) return QStringLiteral("bigint");
            return QStringLiteral("numeric(%1,%2)").arg(t.precision).arg(t.scale);
        case SqlType::Base::Varchar: return QStringLiteral("varchar(%1)").arg(t.precision > 0 ? t.precision : 4000);
        case SqlType::Base::Date: return QStringLiteral("timestamp(0)");
        // Long texts are unbounded varchar, so they stay apart from computed texts (text).
        case SqlType::Base::LongText: return QStringLiteral("varchar");
        case SqlType::Base::Blob: return QStringLiteral("bytea");
        }
        return QStringLiteral("text");
    }
    ColumnInfo columnInfo(const QSqlQuery&, const QSqlRecord& record, int column) const override
    {
        ColumnInfo info;
        const QSqlField f = record.field(column);
        if (!f.isValid()) return info;
        const int length = int(f.length());
        const int scale = int(f.precision());
        info.known = true;
        info.engineType = f.typeID();
        switch (f.typeID()) {
        case kNumeric:
            if (length <= 0) { info.known = false; break; }  // computed: typed by its values
            info.type = SqlType::number(length, scale > 0 ? scale : 0);
            break;
        case kBool:
        case kInt2: info.type = SqlType::number(4); break;
        case kInt4: info.type = SqlType::number(8); break;
        case kInt8: info.type = SqlType::number(18); break;
        case kFloat4:
        case kFloat8: info.type = SqlType::number(0, 1); break;
        case kVarchar:
        case kBpchar: info.type = length > 0 ? SqlType::varchar(length) : SqlType::longText(); break;
        case kText: info.known = false; break;
        case kDate:
        case kTime:
        case kTimestamp:
        case kTimestampTz: info.type = SqlType::date(); break;
        case kBytea: info.type = SqlType::blob(); break;
        default: info.known = false; break;
        }
        return info;
    }
    QVariant toEngineValue(const QVariant& v) const override
    {
        // Date-times travel as wall-clock text: the driver would send them as UTC
        // instants, which a column without time zone reads in the server's zone.
        if (v.isNull()) return v;
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        case QMetaType::QTime: return v.toTime().toString(QStringLiteral("1899-12-30 HH:mm:ss"));
        case QMetaType::Bool: return v.toBool() ? 1 : 0;
        default: return v;
        }
    }
    QString rewrite(const QString& sql) const override
    {
        static QHash<QString, QString> cache;
        static QMutex mutex;
        QMutexLocker lock(&mutex);
        auto it = cache.constFind(sql);
        if (it != cache.constEnd()) return *it;
        if (cache.size() > 4096) cache.clear();
        return *cache.insert(sql, rewritePackageCalls(sql));
    }
    QString resultName(const QString& name) const override
    {
        return name == name.toLower() ? name.toUpper() : name;
    }
    QVariant untypedValue(const ColumnInfo& column, const QVariant& v) const override
    {
        // Datasets read numbers exactly (as text): a computed number with a decimal part
        // is a double, a whole one an integer, as the other engines give them.
        if (column.engineType != kNumeric || v.isNull() || v.metaType().id() != QMetaType::QString) return v;
        const QString t = v.toString();
        bool ok = false;
        if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
            const qlonglong n = t.toLongLong(&ok);
            if (ok) return QVariant(n);
        }
        const double d = t.toDouble(&ok);
        return ok ? QVariant(d) : v;
    }
};

}  // namespace

std::unique_ptr<Dialect> makePostgresDialect()
{
    return std::make_unique<PostgresDialect>();
}

}  // namespace platform::data
