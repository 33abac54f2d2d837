#pragma once
// The database engine a test program runs against. By default the embedded engine;
// with KORVA_TEST_ENGINE=postgresql a PostgreSQL server, whose admin address is
// KORVA_TEST_PG_URL (postgresql://admin@host:port) and admin password
// KORVA_TEST_PG_ADMIN_PASSWORD (scripts/test starts a throw-away server and sets both).
// Each test gets a database of its own: a folder of files on the embedded engine, a
// server database otherwise, made empty or as a copy of a template database.

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/SqliteSupport.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace test_support {

using platform::data::Connection;

inline bool onServer()
{
    return qEnvironmentVariable("KORVA_TEST_ENGINE").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

// Exit code CTest reads as "skipped".
constexpr int kSkipped = 77;

// On the server engine without a server configured, ends the program as skipped.
inline void requireServerOrSkip()
{
    if (!onServer()) return;
    if (qEnvironmentVariableIsEmpty("KORVA_TEST_PG_URL") || qEnvironmentVariableIsEmpty("KORVA_TEST_PG_ADMIN_PASSWORD")) {
        std::fprintf(stderr, "KORVA_TEST_ENGINE=postgresql, but KORVA_TEST_PG_URL / KORVA_TEST_PG_ADMIN_PASSWORD are not set: skipped.\n");
        std::exit(kSkipped);
    }
}

inline QString engineLabel()
{
    return onServer() ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
}

// The server's admin address and password.
inline QUrl serverAdminUrl()
{
    return QUrl(qEnvironmentVariable("KORVA_TEST_PG_URL"));
}
inline QString serverAdminPassword()
{
    return qEnvironmentVariable("KORVA_TEST_PG_ADMIN_PASSWORD");
}

// SERVER NAME of a database of the test server, with or without the admin login.
inline QString serverNameOf(const QString& database, bool withAdmin = false)
{
    QUrl url = serverAdminUrl();
    if (!withAdmin) url.setUserName(QString());
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

// An admin connection to a database of the test server.
inline std::unique_ptr<Connection> openServerAdmin(const QString& database)
{
    auto c = std::make_unique<Connection>(QStringLiteral("TestAdmin"));
    c->settings().serverName = serverNameOf(database, true);
    c->settings().password = serverAdminPassword();
    c->open();
    return c;
}

class TestDatabase {
public:
    // A new, empty database (on the embedded engine its files, which connections never create).
    explicit TestDatabase(const QString& label = QStringLiteral("t")) : label_(label)
    {
        if (onServer()) {
            name_ = uniqueName(label);
            maintenance().exec(QStringLiteral("CREATE DATABASE ") + name_ + QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
            server().live.insert(name_);
        } else {
            platform::data::sqlite::createDatabase(mainFile());
        }
    }
    // A copy of another database (nothing may be connected to it meanwhile).
    TestDatabase(const QString& label, const TestDatabase& from) : label_(label)
    {
        if (onServer()) {
            name_ = uniqueName(label);
            maintenance().exec(QStringLiteral("CREATE DATABASE ") + name_ + QStringLiteral(" TEMPLATE ") + from.name_
                               + QStringLiteral(" STRATEGY FILE_COPY"));
            server().live.insert(name_);
        } else {
            const QDir src(from.dir_.path());
            for (const QString& f : src.entryList(QDir::Files)) {
                const QString copy = QDir(dir_.path()).filePath(f);
                if (!QFile::copy(src.filePath(f), copy) || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner))
                    throw platform::data::DatabaseError(QStringLiteral("Não foi possível copiar %1").arg(f));
            }
        }
    }
    ~TestDatabase()
    {
        if (name_.isEmpty() || !server().live.contains(name_)) return;
        server().live.remove(name_);
        dropServerDatabase(name_);
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // SERVER NAME of this database (no login in it).
    QString serverName() const
    {
        return onServer() ? serverNameOf(name_) : QStringLiteral("sqlite:") + mainFile();
    }
    // Embedded engine: the main file and the folder of the files.
    QString mainFile() const { return QDir(dir_.path()).filePath(QStringLiteral("korva.db")); }
    QString folder() const { return dir_.path(); }
    // Server: the database's name.
    const QString& databaseName() const { return name_; }

    // A connection that may create the suite's schema here (embedded: the setup parameter;
    // server: the admin login).
    std::unique_ptr<Connection> openAdmin() const
    {
        if (onServer()) return openServerAdmin(name_);
        suite::installEmbeddedObjects();
        auto c = std::make_unique<Connection>(QStringLiteral("TestSetup"));
        c->settings().serverName = serverName();
        c->settings().params.insert(suite::setupParameter(), QStringLiteral("1"));
        c->open();
        return c;
    }

    // Opens c here for scratch tables of a test: as the server's admin, with the given
    // schemas created (the embedded engine has all of the suite's schemas already).
    void openScratch(Connection& c, const QStringList& schemas) const
    {
        c.settings().serverName = serverName();
        if (onServer()) {
            c.settings().userName = serverAdminUrl().userName();
            c.settings().password = serverAdminPassword();
        }
        c.open();
        if (onServer())
            for (const QString& schema : schemas) c.exec(QStringLiteral("CREATE SCHEMA ") + schema.toLower());
    }

    // Creates the suite's schema and the demo group here; answers the credentials.
    suite::Credentials createDemo(const suite::DemoOptions& options = {}) const
    {
        suite::installEmbeddedObjects();
        if (onServer())
            return suite::demo::createServerDemoDatabase(serverNameOf(name_, true), serverAdminPassword(), options, true,
                                                         QDir(dir_.path()).filePath(QStringLiteral("demo.credentials")));
        return suite::demo::createDemoDatabase(mainFile(), options, true);
    }

    // Opens a connection here as a user of the suite; with a role password, enables the
    // application role as the session module does (the server shows no rows without it).
    std::unique_ptr<Connection> open(const QString& user, const QString& password, const QString& rolePassword = {},
                                     const QString& name = QStringLiteral("OracleConnection")) const
    {
        suite::installEmbeddedObjects();
        auto c = std::make_unique<Connection>(name);
        c->settings().serverName = serverName();
        c->settings().userName = user;
        c->settings().password = password;
        c->open();
        if (!rolePassword.isEmpty()) c->dialect().enableRoleOn(*c, QStringLiteral("KORVA_USER"), rolePassword);
        return c;
    }

private:
    // The admin connection that creates and drops the databases, and the databases not
    // dropped yet. Databases held by static fixtures are dropped when the program exits,
    // before the SQL drivers go away (the handler is registered after they were loaded).
    struct Server {
        std::unique_ptr<Connection> maintenance;
        QSet<QString> live;
    };
    static Server& server()
    {
        static Server* s = new Server;  // outlives every static fixture
        return *s;
    }
    static Connection& maintenance()
    {
        requireServerOrSkip();
        Server& s = server();
        if (!s.maintenance) {
            s.maintenance = openServerAdmin(QStringLiteral("postgres"));
            std::atexit([] {
                Server& at = server();
                for (const QString& name : std::as_const(at.live)) dropServerDatabase(name);
                at.live.clear();
                at.maintenance.reset();
            });
        }
        return *s.maintenance;
    }
    static void dropServerDatabase(const QString& name)
    {
        if (!server().maintenance) return;
        try {
            server().maintenance->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
        } catch (const platform::data::DatabaseError&) {
            // A database left behind goes with the throw-away server.
        }
    }
    static QString uniqueName(const QString& label)
    {
        static QAtomicInt counter;
        QString l = label.toLower();
        l.remove(QRegularExpression(QStringLiteral("[^a-z0-9_]")));
        return QStringLiteral("korva_%1_%2_%3")
            .arg(QCoreApplication::applicationPid())
            .arg(counter.fetchAndAddOrdered(1) + 1)
            .arg(l.left(20));
    }

    QString label_;
    QString name_;
    QTemporaryDir dir_;
};

}  // namespace test_support
