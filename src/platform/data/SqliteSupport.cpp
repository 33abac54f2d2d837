/*
 * Connects the application's Qt connections to the embedded SQLite engine. createDatabase makes
 * the main file and one file per embedded schema, each owner-only and stamped with an application
 * id that inspectFile later checks. openUri routes every open through a registered file layer
 * whose xOpen makes new files owner-only, and it registers that layer first. registerFunction
 * exposes C++ callables as SQL functions. Dotted names are flattened, and rewriteCalls edits
 * statement text to match before any statement is prepared. Queries reuse statements kept per
 * connection handle, which releaseStatements must finalize before that handle is closed.
 */
#include "platform/data/SqliteSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QStringList>
#include <QUrl>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::data::sqlite {

namespace {

// Shared by all connections and guarded by its mutex. The pattern is rebuilt from names on every
// new dotted name, and the cache maps original statement text to its rewritten form.
struct Registry {
    QMutex mutex;
    QStringList names;  // qualified, upper case
    QRegularExpression pattern;
    QHash<QString, QString> cache;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// SQLite storage classes map to QVariant types: integers become qlonglong, NULL becomes an invalid
// QVariant, and text is decoded using its byte count, so no terminator is needed.
QVariant fromValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}

// SQLITE_TRANSIENT makes the engine copy the bytes, which is required because each buffer is local
// and dies when the function returns. Dates are returned as "yyyy-MM-dd HH:mm:ss" text.
void setResult(sqlite3_context* ctx, const QVariant& r)
{
    if (r.isNull()) { sqlite3_result_null(ctx); return; }
    switch (r.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool: sqlite3_result_int64(ctx, r.toLongLong()); return;
    case QMetaType::Double: sqlite3_result_double(ctx, r.toDouble()); return;
    case QMetaType::QDateTime: {
        const QByteArray b = r.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = r.toByteArray();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray b = r.toString().toUtf8();
        sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    }
}

// Per-function user data, allocated in registerFunction. The engine owns it from then on and frees
// it through destroy.
struct Registered {
    Function fn;
    Connection* connection;
};

// Entry point for every registered function. The arguments are converted, the callable runs, and
// any exception becomes an SQL error, because exceptions must not unwind through the engine's C
// frames.
void call(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* reg = static_cast<Registered*>(sqlite3_user_data(ctx));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i) args << fromValue(argv[i]);
    // The handle comes from the calling context, so queries made inside a function run on the same
    // connection as the statement that called it.
    CallContext cc{sqlite3_context_db_handle(ctx), reg->connection};
    try {
        setResult(ctx, reg->fn(cc, args));
    } catch (const DatabaseError& e) {
        const QByteArray m = e.message().toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void destroy(void* p)
{
    delete static_cast<Registered*>(p);
}

// Engine parameters are numbered from 1, so list element i is bound at index i + 1. Types not
// listed are bound as the UTF-8 text of toString().
void bindAll(sqlite3_stmt* st, const QVariantList& binds)
{
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& v = binds[i];
        const int idx = i + 1;
        if (v.isNull()) { sqlite3_bind_null(st, idx); continue; }
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool: sqlite3_bind_int64(st, idx, v.toLongLong()); break;
        case QMetaType::Double: sqlite3_bind_double(st, idx, v.toDouble()); break;
        case QMetaType::QDateTime: {
            const QByteArray b = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray b = v.toString().toUtf8();
            sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        }
    }
}

// The statements the stored objects run are prepared once per connection and kept: a
// function called for every row of a query would otherwise prepare its statement again
// for each row. A statement still running (a nested call of the same text) gets a fresh one.
struct StatementCache {
    QMutex mutex;
    QHash<sqlite3*, QHash<QString, sqlite3_stmt*>> byConnection;
};

StatementCache& statementCache()
{
    static StatementCache* cache = new StatementCache;  // outlives every connection
    return *cache;
}

// Borrows a kept statement when one is idle. Otherwise it prepares its own and keeps it if no
// statement is stored under that text yet. On destruction a kept statement is reset for reuse and
// any other is finalized.
class Stmt {
public:
    Stmt(sqlite3* db, const QString& sql) : db_(db)
    {
        StatementCache& cache = statementCache();
        {
            QMutexLocker lock(&cache.mutex);
            QHash<QString, sqlite3_stmt*>& mine = cache.byConnection[db];
            // sqlite3_stmt_busy is true while a statement is between steps. A function called from
            // a row of the same query therefore gets a fresh prepare instead of disturbing the
            // running one.
            if (sqlite3_stmt* kept = mine.value(sql); kept && !sqlite3_stmt_busy(kept)) {
                st_ = kept;
                cached_ = true;
                return;
            }
        }
        // Calls are rewritten before preparing, while the cache is keyed by the original text, so
        // a hit skips the rewrite entirely.
        const QByteArray s = rewriteCalls(sql).toUtf8();
        if (sqlite3_prepare_v3(db, s.constData(), int(s.size()), SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(st_);
            throw DatabaseError(error);
        }
        QMutexLocker lock(&cache.mutex);
        QHash<QString, sqlite3_stmt*>& mine = cache.byConnection[db];
        // If a busy statement already holds this text, the fresh one stays uncached and is
        // finalized in the destructor.
        if (!mine.contains(sql)) {
            mine.insert(sql, st_);
            cached_ = true;
        }
    }
    ~Stmt()
    {
        if (!cached_) {
            sqlite3_finalize(st_);
            return;
        }
        // Resetting and clearing bindings leaves the kept statement ready for the next Stmt with
        // no leftover parameters.
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return st_; }
    // Returns true for each row and false at the end; any other engine code throws with the
    // connection's error message.
    bool step()
    {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    QVariantList row() const
    {
        QVariantList r;
        const int n = sqlite3_column_count(st_);
        for (int i = 0; i < n; ++i) r << fromValue(sqlite3_column_value(st_, i));
        return r;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    bool cached_ = false;
};

// Written into the header of every file createDatabase makes ("KORV").
constexpr quint32 kApplicationId = 0x4B4F5256;
// The file layer is registered under this name, and openUri puts it in the URI's vfs parameter.
constexpr char kFileLayerName[] = "korva-owner-only";

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The engine's own file layer, except that every file it creates is readable by its owner
// only. A rollback journal takes its database file's mode; the super-journal of a
// transaction across several attached files would get the process's default mode.
struct FileLayer {
    QMutex mutex;
    sqlite3_vfs vfs{};
    sqlite3_vfs* base = nullptr;
    bool registered = false;
    ~FileLayer()
    {
        if (registered) sqlite3_vfs_unregister(&vfs);
    }
};

FileLayer& fileLayer()
{
    static FileLayer layer;
    return layer;
}

int openOwnerOnly(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* base = fileLayer().base;
    // Only named files opened for creation count; files deleted on close are left as the base
    // layer makes them.
    const bool creates = name && (flags & SQLITE_OPEN_CREATE) && !(flags & SQLITE_OPEN_DELETEONCLOSE);
    if (creates && (flags & SQLITE_OPEN_EXCLUSIVE)) {
        // A new file (the super-journal) is made here, owner-only from its first moment,
        // and handed to the engine to open.
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (fd < 0) return SQLITE_CANTOPEN;
        // fchmod sets the mode exactly, whatever the umask removed. The base layer then opens the
        // now-existing file without EXCLUSIVE, since an exclusive open of an existing file would
        // fail.
        const bool protectedFile = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
        ::close(fd);
        const int rc = protectedFile ? base->xOpen(base, name, file, flags & ~SQLITE_OPEN_EXCLUSIVE, outFlags) : SQLITE_CANTOPEN;
        // A file the engine could not open is removed, so no stray empty file is left behind.
        if (rc != SQLITE_OK) ::unlink(name);
        return rc;
    }
    const int rc = base->xOpen(base, name, file, flags, outFlags);
    // A journal takes its database file's mode; it is made owner-only before the engine
    // writes anything into it, whatever that mode.
    if (rc == SQLITE_OK && creates) ::chmod(name, S_IRUSR | S_IWUSR);
    return rc;
}

// Idempotent under the mutex. The default layer is copied so every call except xOpen goes to it,
// and registering with makeDflt 0 leaves the engine's default unchanged.
void ensureFileLayer()
{
    FileLayer& layer = fileLayer();
    QMutexLocker lock(&layer.mutex);
    if (layer.registered) return;
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    if (!base) throw DatabaseError(QStringLiteral("O banco de dados embutido não oferece acesso a arquivos."));
    layer.base = base;
    layer.vfs = *base;
    layer.vfs.pNext = nullptr;
    layer.vfs.zName = kFileLayerName;
    layer.vfs.xOpen = &openOwnerOnly;
    if (sqlite3_vfs_register(&layer.vfs, 0) != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Não foi possível preparar o acesso aos arquivos do banco de dados embutido."));
    layer.registered = true;
}

// O_EXCL fails on an existing path and O_NOFOLLOW refuses a symbolic link as the last component,
// so only a brand-new regular file is made.
void createEmptyFile(const QString& file)
{
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw DatabaseError(QStringLiteral("Não foi possível criar o arquivo \"%1\" (%2).")
                                .arg(QDir::toNativeSeparators(file), systemText(errno)));
    // The process's file-creation mask may take bits away, never add them: the mode is set
    // exactly.
    const bool protectedFile = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // errno is saved because close() may overwrite it before the message is built.
    const int error = errno;
    ::close(fd);
    if (!protectedFile)
        throw DatabaseError(QStringLiteral("Não foi possível proteger o arquivo \"%1\" (%2).")
                                .arg(QDir::toNativeSeparators(file), systemText(error)));
}

// Opens the new file through openUri (owner-only layer, mode=rw) and writes the application id
// into its header. The error text is read before closing, because sqlite3_close discards it.
void markFile(const QString& file)
{
    sqlite3* db = nullptr;
    const QByteArray uri = openUri(file).toUtf8();
    int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray mark = QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId).toUtf8();
        rc = sqlite3_exec(db, mark.constData(), nullptr, nullptr, nullptr);
    }
    const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Não foi possível preparar o arquivo \"%1\" do banco de dados (%2).")
                                .arg(QDir::toNativeSeparators(file), why));
}

}  // namespace

// completeBaseName drops only the last suffix. For example, "/data/app.v2.db" with schema "X"
// gives "/data/app.v2_X.db".
QString schemaFile(const QString& mainFile, const QString& schema)
{
    const QFileInfo fi(mainFile);
    return fi.absoluteDir().filePath(fi.completeBaseName() + QLatin1Char('_') + schema + QStringLiteral(".db"));
}

// All or nothing. lstat refuses any existing path, including a dangling link. Every file is
// created before any is marked, and on any failure each file created so far is unlinked along with
// its "-journal" file before the error is rethrown.
void createDatabase(const QString& mainFile)
{
    if (mainFile.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("Caminho do banco de dados não informado."));
    const QString main = QFileInfo(mainFile).absoluteFilePath();
    QStringList files{main};
    for (const QString& schema : Connection::embeddedSchemaNames()) files << schemaFile(main, schema);
    for (const QString& f : files) {
        struct stat st {};
        if (::lstat(QFile::encodeName(f).constData(), &st) == 0)
            throw DatabaseError(QStringLiteral("O arquivo \"%1\" já existe; um banco de dados novo não é criado sobre ele.")
                                    .arg(QDir::toNativeSeparators(f)));
    }
    QStringList created;
    try {
        for (const QString& f : files) {
            createEmptyFile(f);
            created << f;
        }
        for (const QString& f : files) markFile(f);
    } catch (...) {
        for (const QString& f : std::as_const(created)) {
            ::unlink(QFile::encodeName(f).constData());
            ::unlink(QFile::encodeName(f + QStringLiteral("-journal")).constData());
        }
        throw;
    }
}

// Missing covers ENOENT and ENOTDIR; other stat or open failures give Unreadable and fill why when
// it is given. Non-regular files, short files, a wrong signature or a different application id all
// give Foreign.
FileState inspectFile(const QString& file, QString* why)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileState::Missing;
        if (why) *why = systemText(errno);
        return FileState::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) return FileState::Foreign;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = systemText(errno);
        return FileState::Unreadable;
    }
    // The engine's header: its name, then (at byte 68) the application id, big-endian.
    unsigned char header[100];
    ssize_t done = 0;
    while (done < ssize_t(sizeof header)) {
        const ssize_t n = ::read(fd, header + done, sizeof header - size_t(done));
        // A read interrupted by a signal is retried; end of file or a real error stops the loop
        // with whatever has been read.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    ::close(fd);
    static const char kMagic[] = "SQLite format 3";
    // sizeof kMagic includes the terminating NUL, so all 16 signature bytes are compared.
    if (done < ssize_t(sizeof header) || std::memcmp(header, kMagic, sizeof kMagic) != 0) return FileState::Foreign;
    return qFromBigEndian<quint32>(header + 68) == kApplicationId ? FileState::Marked : FileState::Foreign;
}

// The file layer is registered here because the URI names it. The path is made absolute and
// percent-encoded with '/' kept, so spaces or '?' in names cannot break the URI.
QString openUri(const QString& file)
{
    ensureFileLayer();
    // mode=rw: an existing file only; the engine would create a missing one otherwise.
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/"))
         + QStringLiteral("?mode=rw&vfs=") + QLatin1String(kFileLayerName);
}

QString readOnlyText()
{
    return QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY));
}

// An existing file must carry some write bit and be writable by this process. The folder must also
// accept writes, because the engine creates its journal files beside the database.
void requireWritable(const QString& file, const QString& what)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    // A file without any write permission is read-only even for a user the system would
    // let write it anyway.
    if (::stat(name.constData(), &st) == 0
        && (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) || ::access(name.constData(), W_OK) != 0))
        throw DatabaseError(QStringLiteral("%1 está somente para leitura e não pode ser usado (%2).").arg(what, readOnlyText()));
    const QString folder = QFileInfo(file).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        throw DatabaseError(QStringLiteral("%1 não pode ser usado: a pasta \"%2\" está somente para leitura (%3).")
                                .arg(what, QDir::toNativeSeparators(folder), readOnlyText()));
}

// sqlite3_db_readonly returns 1 for read-only, 0 for writable and -1 for an unknown schema name,
// so only 1 counts here.
bool openedReadOnly(Connection& c, const QString& schema)
{
    return sqlite3_db_readonly(handle(c), schema.toUtf8().constData()) == 1;
}

void releaseFileLayer()
{
    FileLayer& layer = fileLayer();
    QMutexLocker lock(&layer.mutex);
    if (!layer.registered) return;
    sqlite3_vfs_unregister(&layer.vfs);
    layer.registered = false;
}

// The name is trimmed, upper-cased and its dots become "__"; for example " pkg.fn " gives
// "PKG__FN".
QString localName(const QString& qualifiedName)
{
    QString n = qualifiedName.trimmed().toUpper();
    n.replace(QLatin1Char('.'), QStringLiteral("__"));
    return n;
}

void registerFunction(Connection& c, const QString& qualifiedName, int nArgs, Function fn)
{
    sqlite3* db = handle(c);
    const QByteArray name = localName(qualifiedName).toUtf8();
    auto* reg = new Registered{std::move(fn), &c};
    if (sqlite3_create_function_v2(db, name.constData(), nArgs, SQLITE_UTF8, reg, &call, nullptr, nullptr, &destroy)
        != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Não foi possível registrar a função %1: %2")
                                .arg(qualifiedName, QString::fromUtf8(sqlite3_errmsg(db))));
    const QString upper = qualifiedName.trimmed().toUpper();
    // Undotted names are valid identifiers as they stand, so only dotted names enter the rewrite
    // pattern.
    if (!upper.contains(QLatin1Char('.'))) return;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    if (r.names.contains(upper)) return;
    r.names << upper;
    // Longest names first, so a package function wins over a shorter prefix.
    QStringList sorted = r.names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList escaped;
    for (const QString& n : sorted) escaped << QRegularExpression::escape(n);
    // The lookbehind skips names that follow a word character, '.', '$' or '"', and the lookahead
    // skips names that continue into a longer word. The second group captures an optional "("
    // together with any whitespace before it. The cache is cleared because rewrites made under the
    // old pattern may now be wrong.
    r.pattern = QRegularExpression(QStringLiteral("(?<![\\w.$\"])(") + escaped.join(QLatin1Char('|'))
                                       + QStringLiteral(")(?![\\w$])(\\s*\\()?"),
                                   QRegularExpression::CaseInsensitiveOption);
    r.cache.clear();
}

// Each match is replaced by its local name, and "()" is added when no parenthesis follows. For
// example, "SELECT pkg.fn FROM t" becomes "SELECT PKG__FN() FROM t", while "pkg.fn (1)" becomes
// "PKG__FN (1)".
QString rewriteCalls(const QString& sql)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    if (r.names.isEmpty()) return sql;
    auto it = r.cache.constFind(sql);
    if (it != r.cache.constEnd()) return *it;
    QString out;
    out.reserve(sql.size());
    qsizetype last = 0;
    auto m = r.pattern.globalMatch(sql);
    while (m.hasNext()) {
        const auto match = m.next();
        out += QStringView(sql).mid(last, match.capturedStart() - last);
        out += localName(match.captured(1));
        out += match.captured(2).isEmpty() ? QStringLiteral("()") : match.captured(2);
        last = match.capturedEnd();
    }
    out += QStringView(sql).mid(last);
    // The cache is emptied once it holds more than 4096 texts, which keeps its memory bounded.
    if (r.cache.size() > 4096) r.cache.clear();
    r.cache.insert(sql, out);
    return out;
}

// The Qt SQLite driver exposes its handle as a QVariant holding a sqlite3*. The type name check
// rejects other drivers before the cast.
sqlite3* handle(Connection& c)
{
    const QVariant h = c.database().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        throw DatabaseError(QStringLiteral("A conexão não é de um banco de dados embutido."));
    return *static_cast<sqlite3* const*>(h.constData());
}

// Must run before the connection closes, since the engine refuses to close while prepared
// statements remain unfinalized.
void releaseStatements(sqlite3* db)
{
    StatementCache& cache = statementCache();
    QMutexLocker lock(&cache.mutex);
    for (sqlite3_stmt* st : cache.byConnection.take(db)) sqlite3_finalize(st);
}

// Only the first row is read, and an empty list means no row. Any remaining rows are dropped when
// the Stmt destructor resets the statement.
QVariantList queryRow(sqlite3* db, const QString& sql, const QVariantList& binds)
{
    Stmt st(db, sql);
    bindAll(st.get(), binds);
    return st.step() ? st.row() : QVariantList();
}

QVector<QVariantList> queryRows(sqlite3* db, const QString& sql, const QVariantList& binds)
{
    Stmt st(db, sql);
    bindAll(st.get(), binds);
    QVector<QVariantList> rows;
    while (st.step()) rows << st.row();
    return rows;
}

// Steps to completion and discards any rows; sqlite3_changes counts the rows changed by the last
// completed statement.
int execute(sqlite3* db, const QString& sql, const QVariantList& binds)
{
    Stmt st(db, sql);
    bindAll(st.get(), binds);
    while (st.step()) {
    }
    return sqlite3_changes(db);
}

void installBuiltins(Connection& c)
{
    // Sequences live in one table of the main database.
    execute(handle(c), QStringLiteral("CREATE TABLE IF NOT EXISTS main.SEQUENCES (NAME VARCHAR2(128) PRIMARY KEY, "
                                      "LAST_VALUE NUMBER(18) NOT NULL DEFAULT 0, INCREMENT_BY NUMBER(18) NOT NULL DEFAULT 1)"));
    // UPDATE ... RETURNING increments the value and reads it in one statement; with LAST_VALUE 0
    // and INCREMENT_BY 1 it returns 1. No row means no such sequence.
    registerFunction(c, QStringLiteral("NEXTVAL"), 1, [](CallContext& ctx, const QVariantList& a) -> QVariant {
        const QString name = a.value(0).toString().trimmed().toUpper();
        const QVariantList r = queryRow(ctx.db,
                                        QStringLiteral("UPDATE main.SEQUENCES SET LAST_VALUE = LAST_VALUE + INCREMENT_BY "
                                                       "WHERE NAME = ? RETURNING LAST_VALUE"),
                                        {name});
        if (r.isEmpty()) throw DatabaseError(QStringLiteral("sequence %1 does not exist").arg(name));
        return r.first();
    });
    // Letter case as the server engines see it: LIKE tells cases apart, and UPPER/LOWER
    // know accented letters.
    execute(handle(c), QStringLiteral("PRAGMA case_sensitive_like = ON"));
    // Replaces the engine's built-in UPPER and LOWER, which change ASCII letters only, with Qt's
    // full Unicode case mapping. NULL stays NULL.
    registerFunction(c, QStringLiteral("UPPER"), 1, [](CallContext&, const QVariantList& a) -> QVariant {
        return a.value(0).isNull() ? QVariant() : QVariant(a.value(0).toString().toUpper());
    });
    registerFunction(c, QStringLiteral("LOWER"), 1, [](CallContext&, const QVariantList& a) -> QVariant {
        return a.value(0).isNull() ? QVariant() : QVariant(a.value(0).toString().toLower());
    });
    // Takes no arguments and returns the connection settings' user name in upper case.
    registerFunction(c, QStringLiteral("SESSION_USER_NAME"), 0, [](CallContext& ctx, const QVariantList&) -> QVariant {
        return ctx.connection->settings().userName.toUpper();
    });
}

}  // namespace platform::data::sqlite
