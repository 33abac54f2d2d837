#include "platform/data/Connection.h"

#include "platform/data/Dialect.h"
#include "platform/data/SqlScan.h"
#include "platform/data/SqliteSupport.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUuid>

namespace platform::data {

namespace {

QString errorText(const QSqlError& e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.text().trimmed();
    // Server messages come as "ERROR:  text\n(SQLSTATE)"; the user sees the text.
    static const QRegularExpression severity(QStringLiteral("^(ERROR|FATAL|ERRO|PANIC):\\s+"));
    static const QRegularExpression state(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)\\s*$"));
    static const QRegularExpression detail(QStringLiteral("\\n(CONTEXT|DETAIL|HINT|LINE \\d+|QUERY|CONTEXTO|DETALHE|DICA):.*$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    t.remove(severity);
    t.remove(state);
    t.remove(detail);
    t = t.trimmed();
    if (t.isEmpty()) t = QStringLiteral("Erro de banco de dados desconhecido.");
    return t;
}

// A refused login reads the same on every engine, and never names more than the user.
DatabaseError loginError(const QSqlError& e)
{
    // The server driver gives no state for a refused connection: its text tells.
    static const QRegularExpression refused(
        QStringLiteral("password authentication failed|role \"[^\"]*\" does not exist|no password supplied|autentica\\S+ por senha falhou"),
        QRegularExpression::CaseInsensitiveOption);
    const QString code = e.nativeErrorCode();
    const QString text = e.databaseText() + QLatin1Char(' ') + e.driverText();
    if (code == QLatin1String("28P01") || code == QLatin1String("28000") || refused.match(text).hasMatch())
        return DatabaseError(QStringLiteral("ORA-01017: usuário/senha inválidos; logon negado."), QStringLiteral("1017"));
    // "connection to server at ... failed: FATAL:  text" reads as the text.
    QString t = errorText(e);
    static const QRegularExpression prefix(QStringLiteral("^.*\\bfailed:\\s*(FATAL|ERROR):\\s+"));
    t.remove(prefix);
    return DatabaseError(t, code);
}

DatabaseError failure(const QSqlError& e)
{
    return DatabaseError(errorText(e), e.nativeErrorCode());
}

// Placeholders of a statement in order of appearance, and the text with each
// replaced by "?" (so every driver binds the same way, and a name used twice
// binds twice). Quotes, comments, "::" casts and ":=" assignments are left alone.
struct Positional {
    QString sql;
    QStringList names;
};

Positional toPositional(const QString& sql)
{
    Positional r;
    r.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (const SqlSpan span = spanAt(sql, i); span.kind != SqlSpan::Kind::None) {
            r.sql += QStringView(sql).mid(i, span.length);
            i += span.length;
        } else if (c == QLatin1Char(':') && i + 1 < n
                   && (sql[i + 1].isLetterOrNumber() || sql[i + 1] == QLatin1Char('_'))
                   && (i == 0 || sql[i - 1] != QLatin1Char(':'))) {
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_'))) ++j;
            r.names << sql.mid(i + 1, j - i - 1);
            r.sql += QLatin1Char('?');
            i = j;
        } else {
            r.sql += c;
            ++i;
        }
    }
    return r;
}

const Positional& positionalCached(const QString& sql)
{
    static QHash<QString, Positional> cache;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    auto it = cache.constFind(sql);
    if (it != cache.constEnd()) return *it;
    if (cache.size() > 4096) cache.clear();
    return *cache.insert(sql, toPositional(sql));
}

QHash<int, QVector<Connection::SessionInitializer>>& initializers()
{
    static QHash<int, QVector<Connection::SessionInitializer>> map;
    return map;
}

QStringList& embeddedSchemas()
{
    static QStringList schemas = {
        QStringLiteral("KORVA"),     QStringLiteral("KORVA_VEN"), QStringLiteral("KORVA_FIN"), QStringLiteral("KORVA_FIS"),
        QStringLiteral("KORVA_MAT"), QStringLiteral("KORVA_GER"), QStringLiteral("KORVA_NFE"), QStringLiteral("KORVA_FRO"),
        QStringLiteral("KORVA_PCP"), QStringLiteral("KORVA_RH")};
    return schemas;
}

}  // namespace

Connection::Connection(const QString& connectionName) : name_(connectionName) {}

Connection::~Connection()
{
    close();
}

Engine Connection::engineFor(const QString& serverName)
{
    const QString s = serverName.trimmed();
    if (s.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) return Engine::Sqlite;
    if (s.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return Engine::Postgres;
    return Engine::Oracle;
}

void Connection::addSessionInitializer(Engine engine, SessionInitializer init)
{
    initializers()[int(engine)].push_back(std::move(init));
}

void Connection::setEmbeddedSchemas(const QStringList& schemas)
{
    embeddedSchemas() = schemas;
}

const QStringList& Connection::embeddedSchemaNames()
{
    return embeddedSchemas();
}

const Dialect& Connection::dialect() const
{
    if (!dialect_) throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    return *dialect_;
}

bool Connection::isOpen() const
{
    return db_.isValid() && db_.isOpen();
}

void Connection::open()
{
    if (isOpen()) close();
    if (beforeConnect) beforeConnect(*this);
    engine_ = engineFor(settings_.serverName);
    dialect_ = makeDialect(engine_);
    // A unique Qt connection name per object: several connections may share the logical name.
    const QString qtName = name_ + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        if (recorder_) {
            openRecording();
        } else switch (engine_) {
        case Engine::Sqlite: db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName); openSqlite(); break;
        case Engine::Postgres: db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), qtName); openPostgres(); break;
        case Engine::Oracle: openOracle(); break;
        }
        if (!recorder_)
            for (const SessionInitializer& init : initializers().value(int(engine_))) init(*this);
        if (afterConnect) afterConnect(*this);
    } catch (...) {
        close();
        throw;
    }
}

void Connection::openSqlite()
{
    const QString path = settings_.serverName.trimmed().mid(int(qstrlen("sqlite:")));
    if (path.isEmpty()) throw DatabaseError(QStringLiteral("Caminho do banco de dados não informado em SERVER NAME."));
    const QString mainFile = QFileInfo(path).absoluteFilePath();
    const QString mainName = QDir::toNativeSeparators(mainFile);
    struct File {
        QString schema;  // as the connection names it
        QString path;
        QString what;    // how messages name it
    };
    QVector<File> files{{QStringLiteral("main"), mainFile, QStringLiteral("O banco de dados \"%1\"").arg(mainName)}};
    for (const QString& schema : embeddedSchemas()) {
        const QString file = sqlite::schemaFile(mainFile, schema);
        files.push_back({schema, file, QStringLiteral("O arquivo \"%1\" do esquema %2").arg(QDir::toNativeSeparators(file), schema)});
    }
    // Every file is recognised from its header before the engine opens any: a file of
    // another program is refused untouched, and a missing one is never created here.
    for (const File& f : std::as_const(files)) {
        QString why;
        switch (sqlite::inspectFile(f.path, &why)) {
        case sqlite::FileState::Marked: break;
        case sqlite::FileState::Missing:
            if (f.schema == QLatin1String("main"))
                throw DatabaseError(QStringLiteral("%1 não existe. Verifique o caminho em SERVER NAME.").arg(f.what));
            throw DatabaseError(QStringLiteral("%1 não existe: o banco de dados \"%2\" está incompleto.").arg(f.what, mainName));
        case sqlite::FileState::Unreadable: throw DatabaseError(QStringLiteral("%1 não pôde ser lido (%2).").arg(f.what, why));
        case sqlite::FileState::Foreign:
            throw DatabaseError(QStringLiteral("%1 não é um banco de dados da suíte; foi recusado sem nenhuma alteração.").arg(f.what));
        }
        sqlite::requireWritable(f.path, f.what);
    }

    // The engine's texts are details of a message of our own from here on.
    const auto step = [](const File& f, const QString& failure, const std::function<void()>& work) {
        try {
            work();
        } catch (const DatabaseError& e) {
            throw DatabaseError(failure.arg(f.what, e.message()), e.nativeCode());
        }
    };
    const QString damaged = QStringLiteral("%1 está danificado ou não pôde ser lido (%2).");
    const auto readable = [&](const File& f) {
        step(f, damaged, [&] { exec(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(f.schema)).next(); });
        if (sqlite::openedReadOnly(*this, f.schema))
            throw DatabaseError(QStringLiteral("%1 está somente para leitura e não pode ser usado (%2).").arg(f.what, sqlite::readOnlyText()));
    };
    const QString unusable = QStringLiteral("%1 não pôde ser aberto (%2).");

    db_.setDatabaseName(sqlite::openUri(mainFile));
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_URI"));
    step(files.first(), unusable, [&] {
        if (!db_.open()) throw failure(db_.lastError());
    });
    readable(files.first());
    step(files.first(), unusable, [&] {
        sqlite::installBuiltins(*this);
        // The suite's schemas are files of their own, and a save writes several of them. Only a
        // rollback journal commits a transaction across attached files as one (through a
        // super-journal); write-ahead logs commit each file on its own.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    });
    for (const File& f : files.mid(1)) {
        step(f, unusable, [&] {
            exec(QStringLiteral("ATTACH DATABASE :file AS ") + f.schema, {{QStringLiteral("file"), sqlite::openUri(f.path)}});
        });
        readable(f);
        step(f, unusable, [&] { exec(QStringLiteral("PRAGMA ") + f.schema + QStringLiteral(".journal_mode=DELETE")); });
    }
}

void Connection::openRecording()
{
    const QString qtName = name_ + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName);
    db_.setDatabaseName(QStringLiteral(":memory:"));
    if (!db_.open()) throw failure(db_.lastError());
}

void Connection::openPostgres()
{
    // postgresql://user@host:port/database; the password comes from the settings only.
    const QUrl url(settings_.serverName.trimmed());
    const QString database = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || database.isEmpty() || database.contains(QLatin1Char('/')))
        throw DatabaseError(QStringLiteral("SERVER NAME inválido: %1 (use postgresql://usuário@servidor:porta/banco)")
                                .arg(url.toDisplayString(QUrl::RemovePassword)));
    if (!url.password().isEmpty())
        throw DatabaseError(QStringLiteral("SERVER NAME não pode conter a senha; informe-a em PASSWORD."));
    db_.setHostName(url.host());
    if (url.port() > 0) db_.setPort(url.port());
    db_.setDatabaseName(database);
    // Server logins are folded to lower case, as unquoted names are.
    const QString user = (settings_.userName.isEmpty() ? url.userName() : settings_.userName).toLower();
    db_.setConnectOptions(QStringLiteral("connect_timeout=15;application_name=korva"));
    if (!db_.open(user, settings_.password)) {
        const DatabaseError refused = loginError(db_.lastError());
        if (refused.nativeCode() == QLatin1String("1017")) throw refused;
        const QString where = QStringLiteral("%1:%2/%3").arg(url.host()).arg(url.port(5432)).arg(database);
        static const QRegularExpression missing(QStringLiteral("database \"[^\"]*\" does not exist|o banco de dados \"[^\"]*\" n\\S+o existe"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (missing.match(refused.message()).hasMatch())
            throw DatabaseError(QStringLiteral("O banco de dados \"%1\" não existe no servidor %2.").arg(database, url.host()),
                                refused.nativeCode());
        // The driver's own text (often in English) only as the detail.
        throw DatabaseError(QStringLiteral("Não foi possível conectar ao servidor de banco de dados %1 (%2).")
                                .arg(where, refused.message().simplified()),
                            refused.nativeCode());
    }
    // Unqualified names find the suite's objects in every schema, as on the embedded engine.
    QStringList path{QStringLiteral("public")};
    for (const QString& schema : embeddedSchemas()) path << schema.toLower();
    exec(QStringLiteral("SET search_path TO ") + path.join(QStringLiteral(", ")));
    // The list's statement reads hundreds of columns and descriptions: compiling it to
    // machine code would take the server far longer than running it.
    exec(QStringLiteral("SET jit TO off"));
}

void Connection::openOracle()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QOCI")))
        throw DatabaseError(QStringLiteral("O driver Oracle (QOCI) não está instalado; não é possível conectar ao serviço \"%1\".")
                                .arg(settings_.serverName));
    const QString qtName = name_ + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QOCI"), qtName);
    db_.setDatabaseName(settings_.serverName.trimmed());
    if (!db_.open(settings_.userName, settings_.password)) {
        const QSqlError e = db_.lastError();
        // A refused login reads as on the other engines; the driver's other texts (in the
        // client's language) only as the detail.
        if (e.nativeErrorCode().toInt() == 1017 || e.databaseText().contains(QLatin1String("ORA-01017")))
            throw DatabaseError(QStringLiteral("ORA-01017: usuário/senha inválidos; logon negado."), QStringLiteral("1017"));
        throw DatabaseError(QStringLiteral("Não foi possível conectar ao serviço Oracle \"%1\" (%2).")
                                .arg(settings_.serverName.trimmed(), errorText(e).simplified()),
                            e.nativeErrorCode());
    }
}

void Connection::dropPrepared()
{
    prepared_.clear();
}

void Connection::close()
{
    // The kept statements belong to the driver's connection: they go before it closes.
    dropPrepared();
    if (db_.isValid()) {
        const QString qtName = db_.connectionName();
        if (db_.isOpen()) {
            if (inTransaction_) db_.rollback();
            if (engine_ == Engine::Sqlite && !recorder_) sqlite::releaseStatements(sqlite::handle(*this));
            db_.close();
        }
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(qtName);
    }
    inTransaction_ = false;
}

void Connection::startTransaction()
{
    if (!isOpen()) throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    if (inTransaction_) throw DatabaseError(QStringLiteral("Já existe uma transação em andamento."));
    noteStatement(QStringLiteral("BEGIN TRANSACTION"), {});
    if (engine_ == Engine::Sqlite && !recorder_) {
        // A deferred transaction takes the write lock at its first write, and a lock taken
        // that late is refused at once when another session writes (the busy timeout does
        // not apply to it): every transaction here writes, so it takes the lock up front,
        // where the busy timeout waits for the other session.
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) throw failure(q.lastError());
    } else if (!db_.transaction()) {
        throw failure(db_.lastError());
    }
    inTransaction_ = true;
}

void Connection::commit()
{
    if (!inTransaction_) return;
    noteStatement(QStringLiteral("COMMIT"), {});
    if (!db_.commit()) throw failure(db_.lastError());
    inTransaction_ = false;
}

void Connection::rollback()
{
    if (!inTransaction_) return;
    inTransaction_ = false;
    noteStatement(QStringLiteral("ROLLBACK"), {});
    if (!db_.rollback()) throw failure(db_.lastError());
}

QString Connection::prepareText(const QString& sql) const
{
    return dialect_ ? dialect_->rewrite(sql) : sql;
}

void bindParams(QSqlQuery& q, const QStringList& names, const Params& params, const Dialect& dialect)
{
    for (const QString& n : names) {
        const Param* found = nullptr;
        for (const Param& p : params) {
            if (p.name.compare(n, Qt::CaseInsensitive) == 0) { found = &p; break; }
        }
        if (!found) throw DatabaseError(QStringLiteral("Parâmetro não informado: %1").arg(n));
        q.addBindValue(dialect.toEngineValue(found->value));
    }
}

QSqlQuery Connection::exec(const QString& sql, const Params& params, bool exactNumbers)
{
    if (!isOpen()) throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    if (recorder_) {
        noteStatement(sql, params);
        // Every placeholder must have a value, as on a server.
        QSqlQuery none(db_);
        bindParams(none, placeholderNames(sql), params, *dialect_);
        const QString answer = recorder_(sql, params);
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.exec(answer.isEmpty() ? QStringLiteral("SELECT NULL AS NADA WHERE 0 = 1") : answer))
            throw failure(q.lastError());
        return q;
    }
    const Positional& pos = positionalCached(prepareText(sql));
    QSqlQuery q(db_);
    // The server driver streams forward-only results row by row, and a statement sent
    // before the rows were all read would lose them: its results are read whole.
    q.setForwardOnly(engine_ != Engine::Postgres);
    if (exactNumbers && engine_ == Engine::Postgres) q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    noteStatement(sql, params);
    // The server prepares only queries and data changes; a statement without parameters
    // (DDL, SET, blocks) is sent as it is.
    if (pos.names.isEmpty() && engine_ == Engine::Postgres) {
        if (!q.exec(pos.sql)) throw failure(q.lastError());
        return q;
    }
    if (!q.prepare(pos.sql)) throw failure(q.lastError());
    bindParams(q, pos.names, params, *dialect_);
    if (!q.exec()) throw failure(q.lastError());
    return q;
}

QVariant Connection::scalar(const QString& sql, const Params& params)
{
    QVariant value;
    read(sql, params, [&value](QSqlQuery& q) {
        if (q.isSelect() && q.next()) value = q.value(0);
    });
    return value;
}

std::optional<QVariantList> Connection::firstRow(const QString& sql, const Params& params)
{
    std::optional<QVariantList> row;
    read(sql, params, [&row](QSqlQuery& q) {
        if (!q.isSelect() || !q.next()) return;
        QVariantList values;
        const int n = q.record().count();
        values.reserve(n);
        for (int i = 0; i < n; ++i) values.append(q.value(i));
        row = std::move(values);
    });
    return row;
}

void Connection::read(const QString& sql, const Params& params, const std::function<void(QSqlQuery& q)>& reader, bool exactNumbers)
{
    if (!isOpen()) throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    const QString text = prepareText(sql);
    const Positional& pos = positionalCached(text);
    // On the server a statement without parameters is sent as it is: such texts are often
    // built around their values, and keeping each would cost a PREPARE and a DEALLOCATE
    // for one use. The recorder answers each statement with a query of its own. Texts that
    // differ only in their parameters' names are different statements.
    const bool keep = !recorder_ && (engine_ == Engine::Sqlite || !pos.names.isEmpty());
    const QString key = exactNumbers ? QStringLiteral("#") + text : text;
    std::shared_ptr<Prepared> p = keep ? prepared_.value(key) : nullptr;
    if (!keep || (p && p->busy)) {
        QSqlQuery q = exec(sql, params, exactNumbers);
        reader(q);
        return;
    }
    if (!p) {
        // Texts built around values would fill the cache: the least recently used half goes.
        constexpr qsizetype kKept = 256;
        if (prepared_.size() >= kKept) {
            QVector<quint64> uses;
            for (const auto& e : std::as_const(prepared_)) uses << e->lastUse;
            std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
            const quint64 median = uses[uses.size() / 2];
            for (auto it = prepared_.begin(); it != prepared_.end();) it = (*it)->lastUse < median && !(*it)->busy ? prepared_.erase(it) : ++it;
        }
        p = std::make_shared<Prepared>();
        p->query = QSqlQuery(db_);
        p->query.setForwardOnly(engine_ != Engine::Postgres);
        if (exactNumbers && engine_ == Engine::Postgres) p->query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!p->query.prepare(pos.sql)) throw failure(p->query.lastError());
        p->names = pos.names;
        prepared_.insert(key, p);
    }
    p->lastUse = ++preparedUses_;
    noteStatement(sql, params);
    QSqlQuery& q = p->query;
    for (qsizetype i = 0; i < p->names.size(); ++i) {
        const Param* found = nullptr;
        for (const Param& param : params)
            if (param.name.compare(p->names[i], Qt::CaseInsensitive) == 0) { found = &param; break; }
        if (!found) throw DatabaseError(QStringLiteral("Parâmetro não informado: %1").arg(p->names[i]));
        q.bindValue(int(i), dialect_->toEngineValue(found->value));
    }
    p->busy = true;
    // The statement leaves no result open: an embedded read left open would hold its
    // snapshot (and its lock) until the next use.
    const auto release = qScopeGuard([&p] {
        p->query.finish();
        p->busy = false;
    });
    if (!q.exec()) {
        const DatabaseError error = failure(q.lastError());
        // A statement that failed is prepared again next time (the server may have dropped it).
        prepared_.remove(key);
        throw error;
    }
    reader(q);
}

void Connection::noteStatement(const QString& sql, const Params& params)
{
    ++statementCount_;
    if (logSink_) logSink_(describe(sql, params));
    if (observer_) observer_(sql, params);
}

bool Connection::isSecretParam(const QString& name)
{
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("senha"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("passwd"), Qt::CaseInsensitive);
}

bool Connection::isSecretParam(const Param& param)
{
    return param.secret || isSecretParam(param.name);
}

QString Connection::describe(const QString& sql, const Params& params)
{
    QString line = sql.simplified();
    // A role password travels inside the statement text on some engines.
    static const QRegularExpression identified(QStringLiteral("(IDENTIFIED\\s+BY\\s+)\\S+"),
                                               QRegularExpression::CaseInsensitiveOption);
    line.replace(identified, QStringLiteral("\\1****"));
    if (!params.isEmpty()) {
        QStringList parts;
        for (const Param& p : params) {
            QString v;
            if (isSecretParam(p)) v = QStringLiteral("****");
            else if (p.value.isNull()) v = QStringLiteral("NULL");
            else v = p.value.toString();
            parts << p.name + QLatin1Char('=') + v;
        }
        line += QStringLiteral(" [") + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return line;
}

QStringList placeholderNames(const QString& sql)
{
    return toPositional(sql).names;
}

QString positionalText(const QString& sql)
{
    return toPositional(sql).sql;
}

}  // namespace platform::data
