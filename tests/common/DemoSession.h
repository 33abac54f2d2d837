#pragma once
// Test programs that work on the demo group: the group is created once per program
// (a template), each test copies it and opens the session module on its copy as the
// demo user, the way the host opens it.

#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/TestServer.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace test_support {

struct DemoTemplate {
    std::unique_ptr<TestDatabase> database;
    suite::Credentials credentials;

    DemoTemplate()
    {
        requireServerOrSkip();
        database = std::make_unique<TestDatabase>(QStringLiteral("demo"));
        credentials = database->createDemo();
    }
};

inline DemoTemplate& demoTemplate()
{
    static DemoTemplate t;
    return t;
}

// Opens Global_Library on a demo database with the given "DEFAULT COMPANY", as the demo
// user, the way the host opens it.
inline platform::data::Connection& openSession(const TestDatabase& database, const suite::Credentials& credentials,
                                               qint64 defaultCompany)
{
    qputenv("KORVA_ROLE_PASSWORD", credentials.rolePassword.toUtf8());
    qunsetenv("KORVA_CREDENTIALS");

    session::Global_Library = new session::TGlobal_Library();
    platform::data::Connection& c = session::Global_Library->DBXConnection;
    c.settings().serverName = database.serverName();
    c.settings().userName = credentials.demoUser;
    c.settings().password = credentials.demoPassword;
    c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(defaultCompany));
    c.open();
    return c;
}

// Makes a copy of the template and opens Global_Library on it with the given
// "DEFAULT COMPANY", as the demo user.
inline bool openDemoSession(std::unique_ptr<TestDatabase>& copy, int defaultCompany)
{
    copy = std::make_unique<TestDatabase>(QStringLiteral("session"), *demoTemplate().database);
    openSession(*copy, demoTemplate().credentials, defaultCompany);
    return true;
}

inline void closeDemoSession()
{
    delete session::Global_Library;
    session::Global_Library = nullptr;
    qunsetenv("KORVA_ROLE_PASSWORD");
}

// A test on its own copy of the demo, in the session the host opens for company 1, with
// statements sent straight to the database to prepare rows and read them back.
class DemoSessionTest : public ::testing::Test {
public:
    std::unique_ptr<TestDatabase> database;

    void SetUp() override { ASSERT_TRUE(openDemoSession(database, 1)); }
    void TearDown() override { closeDemoSession(); }

    platform::data::Connection& connection() { return session::Global_Library->DBXConnection; }
    QVariant scalar(const QString& sql, const platform::data::Params& params = {}) { return connection().scalar(sql, params); }
    void exec(const QString& sql, const platform::data::Params& params = {}) { connection().exec(sql, params); }
};

}  // namespace test_support
