#pragma once
// A stand-in database (embedded, or on the test server) with three companies and a
// user who may work in them, created once per test program and copied for each test;
// and the session module opened on the copy as the host would open it.

#include "platform/data/Connection.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "tests/common/TestServer.h"

#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace session_test {

using platform::data::Connection;

struct StandIn {
    suite::Credentials credentials = suite::generateCredentials();
    QString user = QStringLiteral("ANA");
    QString password = QUuid::createUuid().toString(QUuid::Id128);
    test_support::TestDatabase database{QStringLiteral("session")};

    StandIn()
    {
        auto admin = database.openAdmin();
        Connection& c = *admin;
        suite::createSchema(c, credentials);
        c.exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                              "(1, 'Empresa 1'), (3, 'Empresa 3'), (12, 'Empresa 12')"));
        c.exec(QStringLiteral("INSERT INTO KORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 3), (12, 3)"));
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) "
                              "VALUES (5, 'Venda', 1), (6, 'Bonificação', 0)"));
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (10, 'Ativa', 1), (11, 'Inativa', 0)"));
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (7, 'Etiqueta', 1), (8, 'Antiga', 0)"));
        c.exec(QStringLiteral("INSERT INTO KORVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, NOME_TABELA, NOME_CAMPO, VALOR_ATUAL) VALUES (1, 'T', 'C', 'texto')"));
        suite::UserOptions ana;
        ana.companies = {1, 3, 12};
        ana.hashIterations = 1000;
        suite::createUser(c, user, password, ana);
        // Nothing stays connected to a database that is copied.
    }
};

inline std::unique_ptr<StandIn>& standInHolder()
{
    static std::unique_ptr<StandIn> s;
    return s;
}

// Made on first use; released by the program's test environment before the application object goes.
inline StandIn& standIn()
{
    test_support::requireServerOrSkip();
    std::unique_ptr<StandIn>& s = standInHolder();
    if (!s) s = std::make_unique<StandIn>();
    return *s;
}

struct StandInRelease : ::testing::Environment {
    void TearDown() override { standInHolder().reset(); }
};

// Each test works on its own copy of the stand-in, with the role password in the
// environment, and no message box or clock of the real world.
class SessionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;  // files of the test (credentials, logs)
    std::unique_ptr<test_support::TestDatabase> database;
    QVector<session::MessageRequest> messages;

    void SetUp() override
    {
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("session"), standIn().database);
        qputenv("KORVA_ROLE_PASSWORD", standIn().credentials.rolePassword.toUtf8());
        qunsetenv("KORVA_CREDENTIALS");
        session::setMessageHandler([this](const session::MessageRequest& m) {
            messages << m;
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        session::setMessageHandler({});
        session::setLocalClock({});
        delete session::Global_Library;
        session::Global_Library = nullptr;
        qunsetenv("KORVA_ROLE_PASSWORD");
    }

    QString server() const { return database->serverName(); }

    // An admin connection to the test's database (to change its stored objects).
    std::unique_ptr<Connection> openAdmin() const { return database->openAdmin(); }

    // The host's settings text for the test user.
    QString settingsText(const QString& extraLines = {}) const
    {
        return QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n").arg(server(), standIn().user, standIn().password)
             + extraLines;
    }

    // Creates the session module and opens its main connection with the test user.
    session::TGlobal_Library& openSession(const QString& company = {})
    {
        if (!session::Global_Library) session::Global_Library = new session::TGlobal_Library();
        Connection& c = session::Global_Library->DBXConnection;
        c.settings().serverName = server();
        c.settings().userName = standIn().user;
        c.settings().password = standIn().password;
        if (!company.isEmpty()) c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), company);
        c.open();
        return *session::Global_Library;
    }
};

}  // namespace session_test
