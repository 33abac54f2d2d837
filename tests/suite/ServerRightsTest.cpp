// What a login may do on the server: nothing before it enabled the application role, and
// with it, parameter rows only of its own companies and with its rights, except the copy
// of a shared job's hour into the other companies a save makes. No password in the
// server's log, even when it logs every statement.

#include "SuiteFixture.h"

#include "parameters/ParametrosVendaJobs.h"
#include "platform/data/Scram.h"
#include "suite/objects/postgres/PostgresObjects.h"

#include <QUrl>

using namespace suite_test;

namespace {

// The error of a statement that should fail (nullopt when it ran).
std::optional<DatabaseError> failure(Connection& c, const QString& sql, const Params& params = {})
{
    try {
        c.exec(sql, params);
    } catch (const DatabaseError& e) {
        return e;
    }
    return std::nullopt;
}

constexpr const char* kNoPrivilege = "42501";

// A job family's copy into the other companies, as a save sends it.
int copyJob(Connection& c, parameters::JobFamily family, qint64 company, double hour, qint64 job)
{
    const QString sql = parameters::copyQuerySql(family);
    Params params;
    for (const QString& name : platform::data::placeholderNames(sql)) {
        if (name.compare(QLatin1String("CODIGO_EMPRESA"), Qt::CaseInsensitive) == 0) params.push_back({name, company});
        else if (name.startsWith(QLatin1String("NUMERO"), Qt::CaseInsensitive)) params.push_back({name, job});
        else params.push_back({name, hour});
    }
    return c.exec(sql, params).numRowsAffected();
}

const parameters::JobFamily kCopiedFamilies[] = {
    parameters::JobFamily::DueTitleReminder, parameters::JobFamily::OrderCancellation, parameters::JobFamily::Punctuality,
    parameters::JobFamily::Inactivity,       parameters::JobFamily::Delinquency,       parameters::JobFamily::BiggestAccumulation,
};

const char* const kAllJobFlags =
    "NOTIFICAR_TITULO_VENCENDO = 1, CANCELAR_AUT_PEDIDOS = 1, ATIVA_POLITICA_PONTUALIDADE = 1, PROCESSA_BLOQUEIO_INATIVIDADE = 1, "
    "PROCESSA_BLOQUEIO_AUTOMATICO = 1, PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1";

}  // namespace

class ServerRightsTest : public SuiteTest {
protected:
    // A connection that writes past every check: the server's admin, the demo login on the
    // embedded engine (which enforces no company rights).
    std::unique_ptr<Connection> owner() const { return onServer() ? db->openAdmin() : admin(); }
};

TEST_F(ServerRightsTest, WithoutTheRoleALoginUsesNoTableSequenceOrView)
{
    if (!onServer()) GTEST_SKIP() << "the embedded engine does not enforce the application role";
    auto c = open(QStringLiteral("joao"), logins().joao);
    const QStringList statements = {
        QStringLiteral("SELECT setval('korva.sq_parametro_log', 1)"),
        QStringLiteral("SELECT nextval('korva.sq_parametro_log')"),
        QStringLiteral("SELECT * FROM KORVA.ALL_USERS"),
        QStringLiteral("SELECT * FROM KORVA.DBA_USERS"),
        QStringLiteral("SELECT * FROM KORVA.DBA_ROLE_PRIVS"),
        QStringLiteral("SELECT * FROM KORVA.EMPRESAS_PERMITIDAS"),
        QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS"),
        QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1"),
        QStringLiteral("DELETE FROM DBA_JOBS"),
    };
    for (const QString& sql : statements) {
        const auto e = failure(*c, sql);
        ASSERT_TRUE(e.has_value()) << sql.toStdString();
        EXPECT_EQ(e->nativeCode(), QLatin1String(kNoPrivilege)) << sql.toStdString() << ": " << e->message().toStdString();
    }
    for (const char* mode : {"ACCESS SHARE", "ROW SHARE", "ROW EXCLUSIVE", "SHARE UPDATE EXCLUSIVE", "SHARE", "SHARE ROW EXCLUSIVE",
                             "EXCLUSIVE", "ACCESS EXCLUSIVE"}) {
        c->startTransaction();
        const auto e = failure(*c, QStringLiteral("LOCK TABLE korva_ven.parametros IN %1 MODE").arg(QLatin1String(mode)));
        c->rollback();
        ASSERT_TRUE(e.has_value()) << mode;
        EXPECT_EQ(e->nativeCode(), QLatin1String(kNoPrivilege)) << mode << ": " << e->message().toStdString();
    }

    // A login may take korva_user on its own: the tables' rights, but still no row, and
    // no sequence moved back.
    c->exec(QStringLiteral("SET ROLE korva_user"));
    for (const char* view : {"ALL_USERS", "DBA_USERS", "DBA_ROLE_PRIVS", "EMPRESAS_PERMITIDAS"})
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA.") + QLatin1String(view)).toInt(), 0) << view;
    for (const QString& sql : {QStringLiteral("SELECT setval('korva.sq_parametro_log', 1)"), QStringLiteral("DELETE FROM DBA_JOBS")}) {
        const auto e = failure(*c, sql);
        ASSERT_TRUE(e.has_value()) << sql.toStdString();
        EXPECT_EQ(e->nativeCode(), QLatin1String(kNoPrivilege)) << sql.toStdString();
    }
}

TEST_F(ServerRightsTest, ParameterRowsOnlyOfTheLoginsCompaniesAndWithItsRights)
{
    if (!onServer()) GTEST_SKIP() << "the embedded engine does not enforce company rights";
    {
        auto a = owner();
        for (int k : {6, 7}) a->exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (:k)"), {{QStringLiteral("k"), k}});
        a->exec(QStringLiteral("INSERT INTO DBA_JOBS (JOB, WHAT) VALUES (77, 'begin null; end;')"));
        suite::UserOptions limited;
        limited.companies = {1, 2, 5};
        limited.noUpdate = true;
        suite::createUser(*a, QStringLiteral("LIMITADO"), logins().joao, limited);
        suite::UserOptions restricted;
        restricted.companies = {1, 4};
        restricted.noInsert = true;
        restricted.noDelete = true;
        suite::createUser(*a, QStringLiteral("RESTRITO"), logins().maria, restricted);
    }
    auto limited = db->open(QStringLiteral("LIMITADO"), logins().joao, logins().demo.rolePassword);
    auto restricted = db->open(QStringLiteral("RESTRITO"), logins().maria, logins().demo.rolePassword);
    struct Case {
        const char* what;
        Connection& login;
        const char* sql;
        const char* refusal;  // a word of the message; nullptr: one row changes
    };
    const Case cases[] = {
        {"another company's row changed", *limited, "UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1 WHERE CODIGO_EMPRESA = 7", "alterar"},
        {"another company's row deleted", *limited, "DELETE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 6", "excluir"},
        {"another company's new row", *limited, "INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (8)", "incluir"},
        {"its own row without the right to change", *limited, "UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1 WHERE CODIGO_EMPRESA = 1",
         "alterar"},
        {"every row at once", *limited, "UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1", "alterar"},
        {"its credit rules copied to its group", *limited,
         "SELECT korva_ven.pkg_alcada_limite_credito_copiar_regras_analise_credito(1, 0, 0, 0)", "alterar"},
        {"its own new row", *limited, "INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (5)", nullptr},
        {"its own row deleted", *limited, "DELETE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 5", nullptr},
        {"its own new row without the right to insert", *restricted, "INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (4)", "incluir"},
        {"its own row without the right to delete", *restricted, "DELETE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1", "excluir"},
        {"its own row changed", *restricted, "UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1 WHERE CODIGO_EMPRESA = 1", nullptr},
    };
    for (const Case& k : cases) {
        if (!k.refusal) {
            EXPECT_EQ(k.login.exec(QString::fromLatin1(k.sql)).numRowsAffected(), 1) << k.what;
            continue;
        }
        const auto e = failure(k.login, QString::fromLatin1(k.sql));
        ASSERT_TRUE(e.has_value()) << k.what;
        EXPECT_EQ(e->nativeCode(), QLatin1String(kNoPrivilege)) << k.what;
        EXPECT_TRUE(e->message().contains(QLatin1String(k.refusal)) && e->message().contains(QStringLiteral("empresa")))
            << k.what << ": " << e->message().toStdString();
    }
    // Jobs leave the queue only through the job procedures.
    const auto e = failure(*limited, QStringLiteral("DELETE FROM DBA_JOBS"));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->nativeCode(), QLatin1String(kNoPrivilege));

    auto a = owner();
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA IN (6, 7) AND BLOQUEIO_REDE IS NULL")).toInt(), 2);
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS WHERE BLOQUEIO_REDE = 1")).toInt(), 1);
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 77")).toInt(), 1);
}

TEST_F(ServerRightsTest, ASaveCopiesSharedJobsIntoOtherCompaniesAndNothingElse)
{
    owner()->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ") + QLatin1String(kAllJobFlags));
    // JOAO works in companies 1 and 3: a save of company 1 copies into 2 and 3.
    auto joao = this->joao();
    qint64 job = 500;
    for (const parameters::JobFamily family : kCopiedFamilies)
        EXPECT_EQ(copyJob(*joao, family, 1, 0.75, ++job), 2) << int(family);
    auto a = owner();
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2 "
                                       "AND HORA_NOTIFICACAO_LEMBRETE_TIT = 0.75 AND NUMERO_JOB_CANCEL_PEDIDO = 502 "
                                       "AND HR_EXECUCAO_MAIOR_ACUMULO = 0.75 AND NUMERO_JOB_MAIOR_ACUMULO = 506"))
                  .toInt(),
              1);

    // The demo login (every company) saves any row as before.
    auto demo = admin();
    EXPECT_EQ(demo->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1")).numRowsAffected(), 3);
    EXPECT_EQ(demo->exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (3000)")).numRowsAffected(), 1);
    EXPECT_EQ(demo->exec(QStringLiteral("DELETE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3000")).numRowsAffected(), 1);

    if (!onServer()) return;
    a->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVA_POLITICA_PONTUALIDADE = 0 WHERE CODIGO_EMPRESA = 2"));
    const char* const refused[] = {
        // A copy that carries another column along.
        "UPDATE KORVA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.5, BLOQUEIO_REDE = 0 WHERE CODIGO_EMPRESA <> 1 "
        "AND CANCELAR_AUT_PEDIDOS = 1",
        // A job the save never copies.
        "UPDATE KORVA_VEN.PARAMETROS SET HR_EXECUCAO_MAIOR_EXPOSICAO = 0.5 WHERE CODIGO_EMPRESA = 2",
        // A job whose routine is off in that company.
        "UPDATE KORVA_VEN.PARAMETROS SET NUMERO_JOB_PONTUALIDADE = 9 WHERE CODIGO_EMPRESA = 2",
        // The routine itself.
        "UPDATE KORVA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 0 WHERE CODIGO_EMPRESA = 2",
    };
    for (const char* sql : refused) {
        const auto e = failure(*joao, QString::fromLatin1(sql));
        ASSERT_TRUE(e.has_value()) << sql;
        EXPECT_TRUE(e->message().contains(QStringLiteral("empresa 2"))) << e->message().toStdString();
    }
    // Without the right to change rows, not even the copy.
    auto maria = this->maria();
    const auto e = failure(*maria, parameters::copyQuerySql(parameters::JobFamily::Inactivity),
                           {{QStringLiteral("HORA_BLOQUEIO_INATIVIDADE"), 0.5},
                            {QStringLiteral("NUMERO_JOB_INATIVIDADE"), 9},
                            {QStringLiteral("CODIGO_EMPRESA"), 2}});
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->nativeCode(), QLatin1String(kNoPrivilege));
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2 AND BLOQUEIO_REDE = 1 "
                                       "AND HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.75 AND HR_EXECUCAO_MAIOR_EXPOSICAO IS NULL "
                                       "AND CANCELAR_AUT_PEDIDOS = 1 AND HORA_BLOQUEIO_INATIVIDADE = 0.75"))
                  .toInt(),
              1);
}

// What a log may show of enabling the role (the answer to a nonce) enables it nowhere
// else: not again in the same session, not after the session rolled it back, not in
// another session; and a wrong answer spends the nonce too.
TEST_F(ServerRightsTest, AnAnswerToTheRoleChallengeHoldsOnce)
{
    if (!onServer()) GTEST_SKIP() << "the embedded engine checks the role's password in the process";
    const QString role = QStringLiteral("KORVA_USER");
    const auto challenge = [&](Connection& c) {
        QSqlQuery q = c.exec(QStringLiteral("SELECT nonce, sal, iteracoes FROM korva.desafio_papel('KORVA_USER')"));
        EXPECT_TRUE(q.next());
        return platform::data::scram::proof(logins().demo.rolePassword.toUtf8(), QByteArray::fromBase64(q.value(1).toString().toLatin1()),
                                            q.value(2).toInt(), (role + QLatin1Char(':') + q.value(0).toString()).toUtf8())
            .toBase64();
    };
    const auto answer = [&](Connection& c, const QByteArray& proof) {
        const auto e = failure(c, QStringLiteral("SELECT korva.set_role(:r, :p)"),
                               {{QStringLiteral("r"), role}, {QStringLiteral("p"), QString::fromLatin1(proof)}});
        EXPECT_TRUE(!e || e->message().contains(QStringLiteral("ORA-01979"))) << e->message().toStdString();
        return !e.has_value();
    };
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA");

    auto c = open(QStringLiteral("joao"), logins().joao);
    const QByteArray heard = challenge(*c);
    c->startTransaction();
    EXPECT_TRUE(answer(*c, heard));
    EXPECT_EQ(c->scalar(rows).toInt(), 3);
    c->rollback();
    EXPECT_FALSE(failure(*c, rows) == std::nullopt) << "the rolled-back role is still on";
    EXPECT_FALSE(answer(*c, heard)) << "after a rollback";

    QByteArray wrong = challenge(*c);
    const QByteArray right = wrong;
    wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(answer(*c, wrong));
    EXPECT_FALSE(answer(*c, right)) << "after a wrong answer";

    auto other = open(QStringLiteral("joao"), logins().joao);
    EXPECT_FALSE(answer(*other, heard)) << "without a challenge of its own";
    challenge(*other);
    EXPECT_FALSE(answer(*other, heard)) << "for another session's nonce";

    EXPECT_TRUE(answer(*c, challenge(*c)));
    EXPECT_FALSE(answer(*c, heard)) << "once enabled";
    EXPECT_EQ(c->scalar(rows).toInt(), 3);
}

// Passwords with letters outside ASCII are prepared as the server's client library
// prepares them before it derives its keys (compatibility forms folded, other spaces
// made plain); text the preparation refuses is taken as it is, on both sides.
TEST_F(ServerRightsTest, LoginPasswordsBeyondAsciiOpenTheirSessions)
{
    auto a = onServer() ? db->openAdmin() : admin();
    const QString passwords[] = {
        QStringLiteral("Ação-final-1"),
        QStringLiteral("\uFB01cha\u00A0com espaço"),                 // the ligature fi, a no-break space
        QStringLiteral("\uFF26\uFF55\uFF4C\uFF4C-larga"),             // full-width letters
        QStringLiteral("ol\u00E1\x07sino"),                           // a control character: not prepared
    };
    int n = 0;
    for (const QString& password : passwords) {
        const QString user = QStringLiteral("UNICODE%1").arg(++n);
        suite::UserOptions options;
        options.companies = {1};
        options.hashIterations = 1000;
        suite::createUser(*a, user, password, options);
        EXPECT_NO_THROW(db->open(user, password)) << n;
        EXPECT_THROW(db->open(user, password + QLatin1Char('x')), DatabaseError) << n;
    }
}

// Every statement of these sessions is logged: creating a login, storing the role's
// keys, enabling the role (also with a wrong password), working with it.
TEST_F(ServerRightsTest, TheServerLogHoldsNoPassword)
{
    if (!onServer()) GTEST_SKIP() << "the embedded engine has no server log";
    auto a = db->openAdmin();
    const QString logFile = [&] {
        const QString current = a->scalar(QStringLiteral("SELECT pg_current_logfile()")).toString();
        const QString data = a->scalar(QStringLiteral("SHOW data_directory")).toString();
        // Without the log collector, the throw-away server writes beside its data folder.
        return current.isEmpty() ? data + QStringLiteral("/../server.log") : data + QLatin1Char('/') + current;
    }();
    const auto logSize = [&] {
        return a->scalar(QStringLiteral("SELECT (pg_stat_file(:f, true)).size"), {{QStringLiteral("f"), logFile}});
    };
    const QVariant before = logSize();
    if (before.isNull()) GTEST_SKIP() << "the server's log is not readable here: " << logFile.toStdString();
    a->exec(QStringLiteral("ALTER DATABASE ") + db->databaseName() + QStringLiteral(" SET log_statement = 'all'"));

    const QString loginPassword = suite::objects::randomPassword(16);
    const QString rolePassword = suite::objects::randomUpperAlnum(29);
    {
        auto admin = db->openAdmin();
        suite::UserOptions options;
        options.companies = {1};
        suite::createUser(*admin, QStringLiteral("LOGADO"), loginPassword, options);
        suite::objects::postgres::storeRolePassword(*admin, QStringLiteral("KORVA_USER"), rolePassword);
    }
    auto c = open(QStringLiteral("LOGADO"), loginPassword);
    EXPECT_THROW(c->dialect().enableRoleOn(*c, QStringLiteral("KORVA_USER"), rolePassword.toLower()), DatabaseError);
    c->dialect().enableRoleOn(*c, QStringLiteral("KORVA_USER"), rolePassword);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA.EMPRESAS_PERMITIDAS")).toInt(), 1);
    c->close();

    const qint64 from = before.toLongLong();
    const QString log = a->scalar(QStringLiteral("SELECT convert_from(pg_read_binary_file(:f, :o, :n), 'UTF8')"),
                                  {{QStringLiteral("f"), logFile}, {QStringLiteral("o"), from},
                                   {QStringLiteral("n"), logSize().toLongLong() - from}})
                            .toString();
    // The log did take these sessions' statements.
    EXPECT_TRUE(log.contains(QLatin1String("korva.cria_usuario"))) << log.left(2000).toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("korva.set_role")));
    for (const QString& secret : {loginPassword, rolePassword, rolePassword.toLower(), logins().demo.rolePassword})
        EXPECT_FALSE(log.contains(secret));
}
