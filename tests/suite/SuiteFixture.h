#pragma once
// A created stand-in database with a small company group and three users, built
// once per test program and copied for each test.

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "suite/Database.h"
#include "suite/objects/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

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
using platform::data::Param;
using platform::data::Params;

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
        if (templateDir()) return;
        suite::installEmbeddedObjects();
        templateDir() = std::make_unique<QTemporaryDir>();
        auto c = openAt(templateDir()->path(), QString(), QString(), {{suite::setupParameter(), QStringLiteral("1")}});
        suite::createSchema(*c, logins().demo);
        seed(*c);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QDir from(templateDir()->path());
        for (const QString& f : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(f), QDir(dir.path()).filePath(f)));
    }

    static std::unique_ptr<Connection> openAt(const QString& path, const QString& user, const QString& password,
                                              const QMap<QString, QString>& params = {})
    {
        auto c = std::make_unique<Connection>();
        c->settings().serverName = QStringLiteral("sqlite:") + path + QStringLiteral("/main.db");
        c->settings().userName = user;
        c->settings().password = password;
        c->settings().params = params;
        c->open();
        return c;
    }

    std::unique_ptr<Connection> open(const QString& user, const QString& password, const QMap<QString, QString>& params = {})
    {
        return openAt(dir.path(), user, password, params);
    }
    std::unique_ptr<Connection> admin() { return open(logins().demo.demoUser, logins().demo.demoPassword); }
    std::unique_ptr<Connection> joao() { return open(QStringLiteral("joao"), logins().joao); }
    std::unique_ptr<Connection> maria() { return open(QStringLiteral("MARIA"), logins().maria); }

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

    QTemporaryDir dir;

private:
    static std::unique_ptr<QTemporaryDir>& templateDir()
    {
        static std::unique_ptr<QTemporaryDir> d;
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
