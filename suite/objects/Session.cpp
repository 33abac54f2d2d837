// The session package of the suite (company, language settings, restrictions,
// permissions), the application role and the login check.

#include "suite/objects/ObjectsInternal.h"
#include "suite/objects/PasswordHash.h"
#include "suite/objects/StoredObjects.h"

#include <sqlite3.h>

#include <cmath>

namespace suite::objects {

namespace sq = platform::data::sqlite;

// ---- shared helpers -------------------------------------------------------------

QString sessionUser(const CallContext& ctx)
{
    // The login name from the connection settings, upper-cased. Every lookup below compares it
    // with USUARIO columns.
    return ctx.connection->settings().userName.toUpper();
}

std::optional<qint64> sessionCompany(const State& s)
{
    // Both null and 0 mean that no company is selected, as after SET_EMPRESA(0).
    if (s->company.isNull()) return std::nullopt;
    const qint64 c = s->company.toLongLong();
    if (c == 0) return std::nullopt;
    return c;
}

// Integer types are returned as they are. A double must be finite and is rounded half away from
// zero (2.5 → 3). Text is trimmed and a decimal comma is read as a point ("7,6" → 8).
std::optional<qint64> integerArg(const QVariant& v, const QString& what)
{
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    double d = 0;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return v.toLongLong();
    case QMetaType::Double: d = v.toDouble(); ok = std::isfinite(d); break;
    default: {
        QString t = v.toString().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        d = t.toDouble(&ok);
        // Checked after parsing, so empty text gives nullopt instead of reaching the error below.
        if (t.isEmpty()) return std::nullopt;  // an empty text is null
    }
    }
    // Unparsable text, or an infinite or NaN double, throws an error naming `what`.
    if (!ok) throw DatabaseError(QStringLiteral("ORA-06502: valor numérico inválido para %1.").arg(what));
    return qint64(std::llround(d));
}

std::optional<QDateTime> dateArg(const QVariant& v, const QString& what)
{
    if (v.isNull()) return std::nullopt;
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    // A plain date is taken at the start of that day.
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Formats with a time are tried in order and the first valid one wins. Only then are the
    // date-only forms tried, which give midnight.
    static const char* const formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm:ss",
                                          "dd/MM/yyyy HH:mm"};
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    for (const char* f : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d.startOfDay();
    }
    throw DatabaseError(QStringLiteral("ORA-01858: data inválida para %1: \"%2\".").arg(what, t));
}

QString dbDateTime(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dbDay(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

QString isoDay(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

bool tableExists(sqlite3* db, const QString& schema, const QString& table)
{
    // The schema is one of the attached names; it is checked before it goes into the text.
    if (!Connection::embeddedSchemaNames().contains(schema, Qt::CaseInsensitive) && schema.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0)
        return false;
    // The schema name cannot be bound as a parameter, so it goes into the statement only after the
    // check above. The table name is bound and compared upper-cased, so a match ignores case.
    const QVariantList r = sq::queryRow(
        db, QStringLiteral("SELECT 1 FROM ") + schema + QStringLiteral(".sqlite_master WHERE type IN ('table', 'view') AND upper(name) = ?"),
        {table.toUpper()});
    return !r.isEmpty();
}

void recordRun(const CallContext& ctx, const QString& routine, const std::optional<qint64>& company, qint64 rows)
{
    // The row id comes from the NEXTVAL sequence function. A missing company is stored as null.
    sq::execute(ctx.db,
                QStringLiteral("INSERT INTO KORVA.LOG_EXECUCAO_ROTINA (ID_LOG_EXECUCAO_ROTINA, ROTINA, CODIGO_EMPRESA, USUARIO, "
                               "DATA_EXECUCAO, REGISTROS) VALUES (NEXTVAL('KORVA.SQ_LOG_EXECUCAO_ROTINA'), ?, ?, ?, ?, ?)"),
                {routine, company ? QVariant(*company) : QVariant(), sessionUser(ctx),
                 dbDateTime(QDateTime::currentDateTime()), rows});
}

QVector<qint64> companiesWithFlag(const CallContext& ctx, const State& s, const QString& flagColumn)
{
    QVector<qint64> out;
    const std::optional<qint64> own = sessionCompany(s);
    // flagColumn goes into the statement text, so callers pass a fixed column name. The same value
    // is bound twice: null matches every flagged company, while a session company matches only
    // itself, and only when its flag is 1.
    const QString sql = QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS WHERE ") + flagColumn
        + QStringLiteral(" = 1 AND (? IS NULL OR CODIGO_EMPRESA = ?) ORDER BY CODIGO_EMPRESA");
    const QVariant c = own ? QVariant(*own) : QVariant();
    for (const QVariantList& r : sq::queryRows(ctx.db, sql, {c, c})) out << r.value(0).toLongLong();
    return out;
}

qint64 runForCompanies(const CallContext& ctx, const State& s, const QString& routine, const QString& flagColumn,
                       const std::function<qint64(qint64 company)>& perCompany)
{
    const QVector<qint64> companies = companiesWithFlag(ctx, s, flagColumn);
    // When no company qualifies, one run is still logged with 0 rows under the session company (or
    // null), so the routine's call leaves a trace.
    if (companies.isEmpty()) recordRun(ctx, routine, sessionCompany(s), 0);
    qint64 total = 0;
    for (qint64 company : companies) {
        const qint64 rows = perCompany(company);
        recordRun(ctx, routine, company, rows);
        total += rows;
    }
    return total;
}

// ---- session package --------------------------------------------------------------

namespace {

// The column name is placed in the statement text, and callers pass literals. When the user has no
// row, r is empty and value(0) gives null.
QVariant restriction(const CallContext& ctx, const char* column)
{
    const QVariantList r = sq::queryRow(
        ctx.db, QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM KORVA.USUARIO_BANCO WHERE USUARIO = ?"),
        {sessionUser(ctx)});
    return r.value(0);
}

PasswordHash storedHash(const QVariantList& row, int first)
{
    // Reads three consecutive columns starting at `first`: salt and hash as base64 text, then the
    // iteration count.
    return PasswordHash::fromText(row.value(first).toString(), row.value(first + 1).toString(), row.value(first + 2).toInt());
}

QVariant setRole(const CallContext& ctx, const State& s, const QVariantList& a)
{
    // The role name is trimmed and upper-cased. The role must then exist, be granted to the
    // session user and match its password, in that order, and each failure throws its own error
    // code.
    const QString role = a.value(0).toString().trimmed().toUpper();
    if (role.isEmpty()) throw DatabaseError(QStringLiteral("ORA-01919: papel não informado."), QStringLiteral("1919"));
    const QVariantList r = sq::queryRow(
        ctx.db, QStringLiteral("SELECT SENHA_SALT, SENHA_HASH, SENHA_ITERACOES FROM KORVA.PAPEL_BANCO WHERE PAPEL = ?"), {role});
    if (r.isEmpty()) throw DatabaseError(QStringLiteral("ORA-01919: o papel '%1' não existe.").arg(role), QStringLiteral("1919"));
    const QVariantList granted = sq::queryRow(
        ctx.db, QStringLiteral("SELECT 1 FROM KORVA.USUARIO_PAPEL WHERE USUARIO = ? AND PAPEL = ?"), {sessionUser(ctx), role});
    if (granted.isEmpty())
        throw DatabaseError(QStringLiteral("ORA-01924: o papel '%1' não foi concedido ao usuário ou não existe.").arg(role),
                            QStringLiteral("1924"));
    if (!verifyPassword(a.value(1).toString(), storedHash(r, 0)))
        throw DatabaseError(QStringLiteral("ORA-01979: senha ausente ou inválida para o papel '%1'.").arg(role), QStringLiteral("1979"));
    // The role is added once only, so repeated calls leave no duplicates.
    if (!s->roles.contains(role)) s->roles << role;
    return {};
}

}  // namespace

void registerSessionObjects(Connection& c, const State& s)
{
    sq::registerFunction(c, QStringLiteral("SET_ROLE"), 2,
                         [s](CallContext& ctx, const QVariantList& a) { return setRole(ctx, s, a); });

    sq::registerFunction(c, QStringLiteral("KORVA.SET_NLS_PARAMETERS"), 0, [s](CallContext&, const QVariantList&) -> QVariant {
        // This only records that the call happened; no settings change.
        s->nlsSet = true;
        return {};
    });

    sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), 1, [s](CallContext&, const QVariantList& a) -> QVariant {
        // A null or empty argument clears the company; text that is not a number throws.
        const std::optional<qint64> company = integerArg(a.value(0), QStringLiteral("a empresa"));
        s->company = company ? QVariant(*company) : QVariant();
        return {};
    });
    // Returns the stored value unchanged, which is null until SET_EMPRESA runs.
    sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_EMPRESA"), 0,
                         [s](CallContext&, const QVariantList&) -> QVariant { return s->company; });

    sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_INSERT"), 0,
                         [](CallContext& ctx, const QVariantList&) { return restriction(ctx, "NO_INSERT"); });
    sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_UPDATE"), 0,
                         [](CallContext& ctx, const QVariantList&) { return restriction(ctx, "NO_UPDATE"); });
    sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_DELETE"), 0,
                         [](CallContext& ctx, const QVariantList&) { return restriction(ctx, "NO_DELETE"); });

    sq::registerFunction(c, QStringLiteral("KORVA.PERMISSAO_EMPRESA"), 1, [](CallContext& ctx, const QVariantList& a) -> QVariant {
        const std::optional<qint64> company = integerArg(a.value(0), QStringLiteral("a empresa"));
        // A null company answers 0 without a lookup.
        if (!company) return 0;
        const QVariantList r = sq::queryRow(
            ctx.db, QStringLiteral("SELECT 1 FROM KORVA.USUARIO_EMPRESA WHERE USUARIO = ? AND CODIGO_EMPRESA = ?"),
            {sessionUser(ctx), *company});
        // Answers 1 when a USUARIO_EMPRESA row exists for the session user and that company, and 0
        // otherwise.
        return r.isEmpty() ? 0 : 1;
    });

    // The suite's statements use NVL, which the embedded engine does not have.
    sq::registerFunction(c, QStringLiteral("NVL"), 2, [](CallContext&, const QVariantList& a) -> QVariant {
        // Gives the first argument unless it is null, in which case it gives the second.
        return a.value(0).isNull() ? a.value(1) : a.value(0);
    });
}

// ---- login ------------------------------------------------------------------------

namespace {

void checkLogin(Connection& c)
{
    sqlite3* db = sq::handle(c);
    if (!tableExists(db, QStringLiteral("KORVA"), QStringLiteral("USUARIO_BANCO"))) {
        // A database without the users table opens only when the setup parameter is exactly "1";
        // otherwise the login is refused.
        if (c.settings().params.value(setupParameter()) == QLatin1String("1")) return;  // database being created
        throw DatabaseError(QStringLiteral("ORA-01017: o banco de dados não tem usuários cadastrados; logon negado."),
                            QStringLiteral("1017"));
    }
    const QString user = c.settings().userName.toUpper();
    const QVariantList r = sq::queryRow(
        db, QStringLiteral("SELECT SENHA_SALT, SENHA_HASH, SENHA_ITERACOES, ACCOUNT_STATUS FROM KORVA.USUARIO_BANCO WHERE USUARIO = ?"),
        {user});
    // The same answer for an unknown user and a wrong password.
    if (user.isEmpty() || r.isEmpty() || !verifyPassword(c.settings().password, storedHash(r, 0)))
        throw DatabaseError(QStringLiteral("ORA-01017: usuário/senha inválidos; logon negado."), QStringLiteral("1017"));
    // The account status is checked only after the password has matched, and any value other than
    // OPEN (case ignored) refuses the login.
    if (r.value(3).toString().compare(QLatin1String("OPEN"), Qt::CaseInsensitive) != 0)
        throw DatabaseError(QStringLiteral("ORA-28000: a conta do usuário %1 está bloqueada; logon negado.").arg(user),
                            QStringLiteral("28000"));
}

}  // namespace

void initializeSession(Connection& c)
{
    // One SessionState per connection. Each registered lambda keeps a copy of the shared pointer,
    // so the state lives as long as those functions do. The login check runs after registration
    // and before the triggers, so a refused login throws before any trigger is created.
    const State s = std::make_shared<SessionState>();
    registerSessionObjects(c, s);
    registerFormattingObjects(c);
    registerJobObjects(c, s);
    registerFinanceObjects(c, s);
    checkLogin(c);
    installSessionTriggers(c);
}

}  // namespace suite::objects
