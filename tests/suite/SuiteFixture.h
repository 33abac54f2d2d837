#pragma once
// A created stand-in database with a small company group and three users, built once
// per test program (a template) and copied for each test. Runs on the embedded engine,
// or on the PostgreSQL server with KORVA_TEST_ENGINE=postgresql (see TestServer.h).

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "suite/Database.h"
#include "suite/objects/PasswordHash.h"
#include "../common/TestServer.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace suite_test {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Engine;
using platform::data::Param;
using platform::data::Params;
using test_support::onServer;
using test_support::TestDatabase;

// Logins of the template database, generated when the test program starts.
struct Logins {
    suite::Credentials demo = suite::generateCredentials();
    QString joao = suite::objects::randomPassword(16);   // companies 1 and 3
    QString maria = suite::objects::randomPassword(16);  // company 2, may not change rows
};

class SuiteTest : public ::testing::Test {
public:
    static Logins& logins()
    {
        static Logins l;
        return l;
    }

protected:
    static void SetUpTestSuite()
    {
        test_support::requireServerOrSkip();
        if (templateDb()) return;
        templateDb() = std::make_unique<TestDatabase>(QStringLiteral("suite_template"));
        auto c = templateDb()->openAdmin();
        suite::createSchema(*c, logins().demo);
        seed(*c);
    }

    void SetUp() override { db = std::make_unique<TestDatabase>(QStringLiteral("suite"), *templateDb()); }

    // A session of a user, as the connection opens it (the application role not enabled).
    std::unique_ptr<Connection> open(const QString& user, const QString& password) const { return db->open(user, password); }

    // Sessions of the three users with the application role enabled, as the session module opens them.
    std::unique_ptr<Connection> admin() const
    {
        return db->open(logins().demo.demoUser, logins().demo.demoPassword, logins().demo.rolePassword);
    }
    std::unique_ptr<Connection> joao() const { return db->open(QStringLiteral("joao"), logins().joao, logins().demo.rolePassword); }
    std::unique_ptr<Connection> maria() const { return db->open(QStringLiteral("MARIA"), logins().maria, logins().demo.rolePassword); }

    // Runs a stored procedure the way the engine's dialect calls it.
    static QVariant call(Connection& c, const QString& name, const QVariantList& args = {})
    {
        QStringList names;
        Params params;
        for (int i = 0; i < args.size(); ++i) {
            names << QStringLiteral("p%1").arg(i);
            params.push_back({names.last(), args[i]});
        }
        return c.scalar(c.dialect().callProcedure(name, names), params);
    }

    std::unique_ptr<TestDatabase> db;

private:
    static std::unique_ptr<TestDatabase>& templateDb()
    {
        static std::unique_ptr<TestDatabase> d;
        return d;
    }

    // Companies 1 (head, branch 2) and 3; a parameter row for each; two more users.
    static void seed(Connection& c)
    {
        for (int k : {1, 2, 3})
            c.exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:k, :n)"),
                   {{QStringLiteral("k"), k}, {QStringLiteral("n"), QStringLiteral("Empresa %1").arg(k)}});
        c.exec(QStringLiteral("INSERT INTO KORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)"));
        for (int k : {1, 2, 3})
            c.exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (:k)"), {{QStringLiteral("k"), k}});
        suite::UserOptions joao;
        joao.companies = {1, 3};
        joao.hashIterations = 1000;
        suite::createUser(c, QStringLiteral("Joao"), logins().joao, joao);
        suite::UserOptions maria;
        maria.companies = {2};
        maria.noUpdate = true;
        maria.hashIterations = 1000;
        suite::createUser(c, QStringLiteral("maria"), logins().maria, maria);
    }
};

}  // namespace suite_test
