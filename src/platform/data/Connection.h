#pragma once
// A database connection over Qt's SQL drivers. The "SERVER NAME" setting picks
// the engine: "sqlite:PATH" (embedded: the suite's schemas are databases attached
// beside PATH), "postgresql://user@host:port/db" (server), anything else an
// Oracle service name. Every statement goes through here: it is counted and,
// when a sink is set, logged with secret parameters masked.

#include "platform/data/Errors.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace platform::data {

class Dialect;

enum class Engine { Sqlite, Postgres, Oracle };

// Connection settings as the host hands them over.
struct ConnectionSettings {
    QString serverName;
    QString userName;
    QString password;
    QMap<QString, QString> params;  // extra parameters, e.g. "DEFAULT COMPANY"
};

// One bound parameter: a name ("empresa", or "1" for ":1") and its value.
// A null QVariant of a given type binds a typed null. A secret value (a password
// column's, say) is masked in the log whatever the parameter's name.
struct Param {
    QString name;
    QVariant value;
    bool secret = false;
};
using Params = QVector<Param>;

class Connection {
public:
    explicit Connection(const QString& connectionName = QStringLiteral("OracleConnection"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return name_; }

    ConnectionSettings& settings() { return settings_; }
    const ConnectionSettings& settings() const { return settings_; }

    // Engine chosen by a "SERVER NAME" value.
    static Engine engineFor(const QString& serverName);

    // Opens with the current settings: before-connect hook, driver open,
    // engine set-up (SQLite: schemas attached, session initialisers), after-connect hook.
    // Throws DatabaseError; the connection stays closed on failure.
    void open();
    void close();
    bool isOpen() const;

    Engine engine() const { return engine_; }
    const Dialect& dialect() const;
    QSqlDatabase& database() { return db_; }

    // Hooks, one each, as the session module sets them.
    std::function<void(Connection&)> beforeConnect;
    std::function<void(Connection&)> afterConnect;

    // Runs for every SQLite connection right after its schemas are attached and before
    // the after-connect hook: the suite stand-in registers its functions and checks the login here.
    using SessionInitializer = std::function<void(Connection&)>;
    static void addSessionInitializer(Engine engine, SessionInitializer init);

    // Schemas attached to an embedded database (files beside the main file).
    static void setEmbeddedSchemas(const QStringList& schemas);
    static const QStringList& embeddedSchemaNames();

    // Transactions.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // Prepares (engine rewrites applied), binds and executes one statement. Throws DatabaseError.
    // The returned query is positioned before the first row.
    // exactNumbers: decimal columns of server engines come as text (no rounding through double).
    QSqlQuery exec(const QString& sql, const Params& params = {}, bool exactNumbers = false);
    // The same, returning the first column of the first row (null when there is none).
    QVariant scalar(const QString& sql, const Params& params = {});
    // The values of the first row (none when the statement returns no row).
    std::optional<QVariantList> firstRow(const QString& sql, const Params& params = {});
    // Runs a query and hands its result to reader, which reads all it needs before it
    // returns (the query object must not outlive the call). scalar, firstRow and read keep
    // their statement prepared on this connection for the next call with the same text: a
    // server then receives one message per statement instead of three (prepare, execute,
    // deallocate). The caching is invisible: counting and logging are as for exec.
    void read(const QString& sql, const Params& params, const std::function<void(QSqlQuery& q)>& reader, bool exactNumbers = false);

    // Statement counting and logging.
    qint64 statementCount() const { return statementCount_; }
    void resetStatementCount() { statementCount_ = 0; }
    using LogSink = std::function<void(const QString& line)>;
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }
    // Sees every statement sent, with its bound values (for measuring tools; never logged).
    using StatementObserver = std::function<void(const QString& sql, const Params& params)>;
    void setStatementObserver(StatementObserver observer) { observer_ = std::move(observer); }
    // Text of a statement with its bound values as it would be logged (secrets masked).
    static QString describe(const QString& sql, const Params& params);
    // A parameter whose name says password or senha never reaches a log.
    static bool isSecretParam(const QString& name);
    // Nor does one marked secret by its caller.
    static bool isSecretParam(const Param& param);

    // Recording mode, for checking the statements sent to an engine that is not at hand:
    // with a recorder set, open() reaches no server (the dialect still follows SERVER NAME)
    // and every statement is handed to the recorder, which answers with a SELECT (no
    // parameters) run on a private in-memory database, or an empty text for no rows.
    using Recorder = std::function<QString(const QString& sql, const Params& params)>;
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }
    bool isRecording() const { return bool(recorder_); }

    // Engine rewrites of a statement (for callers that prepare QSqlQuery themselves).
    QString prepareText(const QString& sql) const;
    // Counts (and logs) a statement that a caller executed itself on database().
    void noteStatement(const QString& sql, const Params& params);

private:
    void openSqlite();
    void dropPrepared();
    void openPostgres();
    void openOracle();
    void openRecording();

    QString name_;
    ConnectionSettings settings_;
    Engine engine_ = Engine::Sqlite;
    std::unique_ptr<Dialect> dialect_;
    QSqlDatabase db_;
    bool inTransaction_ = false;
    qint64 statementCount_ = 0;
    LogSink logSink_;
    StatementObserver observer_;
    Recorder recorder_;
    // Statements kept prepared by read: the statement and whether a reader is using it
    // (a reader that runs the same text again gets a statement of its own).
    struct Prepared {
        QSqlQuery query;
        QStringList names;
        bool busy = false;
        quint64 lastUse = 0;
    };
    QHash<QString, std::shared_ptr<Prepared>> prepared_;
    quint64 preparedUses_ = 0;
};

// Placeholders (:name, :1) of a statement in order of appearance, repeats included.
QStringList placeholderNames(const QString& sql);
// The statement with every placeholder replaced by "?".
QString positionalText(const QString& sql);
// Binds, in order, the value of each placeholder name (converted for the engine).
void bindParams(QSqlQuery& q, const QStringList& names, const Params& params, const Dialect& dialect);

}  // namespace platform::data
