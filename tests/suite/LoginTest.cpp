// Logins of the stand-in: users, passwords, the application role, databases being created.

#include "SuiteFixture.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace suite_test;

namespace {

// Opens and expects a refusal; answers the error text.
QString refusal(const std::function<std::unique_ptr<Connection>()>& open)
{
    // Answers the DatabaseError text, or the marker <opened> when the connection opened, so a
    // check for an error code fails with a readable value.
    try {
        open();
    } catch (const DatabaseError& e) {
        return e.message();
    }
    return QStringLiteral("<opened>");
}

}  // namespace

TEST(PasswordHashing, Pbkdf2MatchesReferenceVectors)
{
    using suite::objects::pbkdf2Sha256;
    // RFC 7914, section 11 (two output blocks).
    EXPECT_EQ(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    // This case omits the length and gets the default single 32-byte block (64 hex digits) after
    // 4096 iterations.
    EXPECT_EQ(pbkdf2Sha256("senha de teste", "0123456789abcdef", 4096).toHex(),
              QByteArray("5800587d22ecc2a7e2d6409cd991af2f39ccfeaeb7902b9d4b0dc1a648c4e2f5"));
}

TEST(PasswordHashing, SaltedAndVerified)
{
    using namespace suite::objects;
    const QString pw = randomPassword(16);
    const PasswordHash a = hashPassword(pw, 1000);
    const PasswordHash b = hashPassword(pw, 1000);
    // Two hashes of the same password use different random salts, so the stored hashes differ too.
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(verifyPassword(pw, a));
    EXPECT_TRUE(verifyPassword(pw, a));  // a second time, from the process's memory of it
    EXPECT_FALSE(verifyPassword(pw + QLatin1Char('x'), a));
    // An empty password never verifies against a real hash.
    EXPECT_FALSE(verifyPassword(QString(), a));
    // A hash rebuilt from its text forms and iteration count verifies just like the original.
    const PasswordHash back = PasswordHash::fromText(a.saltText(), a.hashText(), a.iterations);
    EXPECT_TRUE(verifyPassword(pw, back));
}

TEST(Credentials, GeneratedFreshAndStrong)
{
    const suite::Credentials a = suite::generateCredentials();
    const suite::Credentials b = suite::generateCredentials();
    // The role password is exactly 29 upper-case letters or digits. On failure only its length is
    // printed, never its text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9]{29}$")).match(a.rolePassword).hasMatch()) << a.rolePassword.size();
    EXPECT_GE(a.demoPassword.size(), 16);
    EXPECT_NE(a.rolePassword, b.rolePassword);
    EXPECT_NE(a.demoPassword, b.demoPassword);
    EXPECT_FALSE(a.demoUser.isEmpty());
}

TEST_F(SuiteTest, RefusedLoginsSayWhyAndNeverShowThePassword)
{
    const QString demoUser = logins().demo.demoUser;
    const QString good = logins().demo.demoPassword;
    const QString wrong = good + QStringLiteral("9");
    struct Case {
        const char* name;
        QString user;
        QString password;
    };
    // Every case must produce the same refusal, so the error does not reveal whether the name
    // exists or which part was wrong.
    const Case cases[] = {
        {"unknown user", QStringLiteral("NINGUEM"), good},
        {"wrong password", demoUser, wrong},
        {"another user's password", QStringLiteral("JOAO"), good},
        {"empty password", demoUser, QString()},
        {"no user", QString(), good},
    };
    for (const Case& k : cases) {
        const QString msg = refusal([&] { return open(k.user, k.password); });
        EXPECT_TRUE(msg.contains(QStringLiteral("ORA-01017"))) << k.name << ": " << msg.toStdString();
        EXPECT_TRUE(msg.contains(QStringLiteral("logon negado"))) << k.name;
        // An empty password is contained in any string, so the check that the password is not
        // echoed is skipped for it.
        if (!k.password.isEmpty()) {
            EXPECT_FALSE(msg.contains(k.password)) << k.name;
        }
    }
}

TEST_F(SuiteTest, UserNamesAreCaseInsensitive)
{
    auto c = open(logins().demo.demoUser.toLower(), logins().demo.demoPassword);
    EXPECT_TRUE(c->isOpen());
    // A lower-case user name logs in, and the current user is reported in upper case.
    EXPECT_EQ(c->scalar(c->dialect().currentUser()).toString(), logins().demo.demoUser.toUpper());
    // The password, however, is compared exactly (generated ones have upper-case letters).
    EXPECT_TRUE(refusal([&] { return open(QStringLiteral("JOAO"), logins().joao.toLower()); }).contains(QStringLiteral("ORA-01017")));
}

TEST_F(SuiteTest, LockedAccountIsRefusedAfterThePasswordCheck)
{
    if (onServer()) GTEST_SKIP() << "the server checks its logins itself; the account status is not one of its role settings";
    // On the embedded engine, locking is a status column in the users table.
    admin()->exec(QStringLiteral("UPDATE KORVA.USUARIO_BANCO SET ACCOUNT_STATUS = 'LOCKED' WHERE USUARIO = 'MARIA'"));
    EXPECT_TRUE(refusal([&] { return maria(); }).contains(QStringLiteral("ORA-28000")));
    // The right password on a locked account gives ORA-28000, while a wrong one still gives the
    // ordinary refusal. The lock is therefore not revealed without the password.
    EXPECT_TRUE(refusal([&] { return open(QStringLiteral("MARIA"), logins().joao); }).contains(QStringLiteral("ORA-01017")));
}

TEST_F(SuiteTest, SetupParameterOpensOnlyADatabaseWithoutUsers)
{
    if (onServer()) GTEST_SKIP() << "embedded engine only: the server refuses unknown logins before any database is read";
    // Opens with explicit settings and adds the setup parameter only when a value is given. A null
    // QString means the parameter is absent.
    const auto openWith = [](const TestDatabase& d, const QString& user, const QString& password, const QString& setup) {
        auto c = std::make_unique<Connection>();
        c->settings().serverName = d.serverName();
        c->settings().userName = user;
        c->settings().password = password;
        if (!setup.isNull()) c->settings().params.insert(suite::setupParameter(), setup);
        c->open();
        return c;
    };
    // Created database: the setup parameter does not bypass the login.
    EXPECT_TRUE(refusal([&] { return openWith(*db, QStringLiteral("X"), QStringLiteral("y"), QStringLiteral("1")); })
                    .contains(QStringLiteral("ORA-01017")));

    TestDatabase empty;
    // On a database without users, a login is refused, and so is the setup parameter set to 0.
    // Only setup 1 with no user opens it.
    EXPECT_TRUE(refusal([&] { return openWith(empty, QStringLiteral("X"), QStringLiteral("y"), QString()); })
                    .contains(QStringLiteral("logon negado")));
    EXPECT_TRUE(refusal([&] { return openWith(empty, QString(), QString(), QStringLiteral("0")); }).contains(QStringLiteral("logon negado")));
    auto c = openWith(empty, QString(), QString(), QStringLiteral("1"));
    EXPECT_TRUE(c->isOpen());
}

TEST_F(SuiteTest, ApplicationRoleNeedsItsPassword)
{
    auto c = open(QStringLiteral("joao"), logins().joao);
    const QString role = QStringLiteral("KORVA_USER");
    const QString good = logins().demo.rolePassword;
    // A user holding the role enables it with the right password.
    EXPECT_NO_THROW(c->dialect().enableRoleOn(*c, role, good));

    QString wrong = good;
    // Only the first character changes, to B if it was A and to A otherwise, so the wrong password
    // always differs from the right one.
    wrong[0] = good[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    try {
        c->dialect().enableRoleOn(*c, role, wrong);
        FAIL() << "a wrong role password was accepted";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01979"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(wrong));
        EXPECT_FALSE(e.message().contains(good));
    }
    try {
        // An unknown role gives a different code from a wrong password.
        c->dialect().enableRoleOn(*c, QStringLiteral("OUTRO_PAPEL"), good);
        FAIL() << "an unknown role was enabled";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01919"))) << e.message().toStdString();
    }
    // A user who no longer holds the role cannot enable it, even with its password.
    (onServer() ? db->openAdmin() : admin())->exec(QStringLiteral("DELETE FROM KORVA.USUARIO_PAPEL WHERE USUARIO = 'MARIA'"));
    // Removing MARIA's grant leaves her login intact, so the refusal comes from the missing grant,
    // not from the login.
    try {
        auto m = open(QStringLiteral("maria"), logins().maria);
        m->dialect().enableRoleOn(*m, role, good);
        FAIL() << "a role not granted was enabled";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01924"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(good));
    }
}

TEST_F(SuiteTest, NewLoginsWithAnyPasswordAndNoSecondUserOfTheSameName)
{
    // Quotes, backslashes and dollar signs reach the server as the password itself.
    const QString password = QStringLiteral("a'b\\c$$d\"e") + suite::objects::randomPassword(8);
    // On the server, users are created through the database's admin connection. On the embedded
    // engine the fixture's admin is used.
    auto a = onServer() ? db->openAdmin() : admin();
    suite::UserOptions options;
    options.companies = {3};
    options.hashIterations = 1000;
    suite::createUser(*a, QStringLiteral("zeca"), password, options);
    // The new user logs in with the quoted password, enables the role, and sees only the one
    // company granted.
    auto z = db->open(QStringLiteral("ZECA"), password, logins().demo.rolePassword);
    EXPECT_EQ(z->scalar(z->dialect().currentUser()).toString(), QStringLiteral("ZECA"));
    EXPECT_EQ(z->scalar(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS")).toInt(), 3);
    // User names compare without regard to case, so Joao collides with the existing JOAO and is
    // refused without echoing the password.
    try {
        suite::createUser(*a, QStringLiteral("Joao"), password, options);
        ADD_FAILURE() << "a second JOAO was created";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01920"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(password));
    }
    // The existing JOAO keeps his password.
    EXPECT_NO_THROW(joao());

    // On the server a login is a server role: one that is not a login of the suite is
    // never taken over (the admin's password would be changed otherwise).
    if (!onServer()) return;
    // The server admin's login, the application role and another server role are all refused as
    // new suite users.
    for (const QString& name : {test_support::serverAdminUrl().userName(), QStringLiteral("KORVA_USER"), QStringLiteral("KORVA_DONO")}) {
        try {
            suite::createUser(*a, name, password, options);
            ADD_FAILURE() << name.toStdString() << ": taken over";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01920"))) << e.message().toStdString();
        }
    }
    // The admin still logs in, so its password was not changed.
    EXPECT_NO_THROW(db->openAdmin());
}

// On the server a login uses no table before it enabled the application role with its
// password; taking the role korva_user on its own (a member may) gives it the tables'
// rights, but no row shows or takes a write, and no routine runs.
TEST_F(SuiteTest, WithoutTheApplicationRoleASessionSeesAndWritesNothing)
{
    if (!onServer()) GTEST_SKIP() << "the embedded engine does not enforce the application role";
    const auto enable = [](Connection& c, const QString& password) { c.dialect().enableRoleOn(c, QStringLiteral("KORVA_USER"), password); };
    const auto refused = [](Connection& c, const QString& sql) {
        try {
            c.exec(sql);
        } catch (const DatabaseError& e) {
            return e.message();
        }
        return QString();
    };
    const QString count = QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA");
    const QString update = QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1");
    const QString insert = QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (8, 'Intrusa')");
    const QString createJob =
        QStringLiteral("SELECT korva.pkg_notificacao_criar_job_notificacao(5, LOCALTIMESTAMP, 'x', 'begin null; end;')");
    const QString routine = QStringLiteral("SELECT korva_fin.pkg_cliente_bloqueio_inatividade()");

    {
        auto c = open(QStringLiteral("joao"), logins().joao);
        // Before the role is enabled, every statement fails: reading, writing and calling
        // routines.
        for (const QString& sql : {count, update, insert, createJob, routine}) EXPECT_FALSE(refused(*c, sql).isEmpty()) << sql.toStdString();
        // A wrong password leaves it so.
        EXPECT_THROW(enable(*c, logins().demo.rolePassword.toLower()), DatabaseError);
        EXPECT_FALSE(refused(*c, count).isEmpty());

        // SET ROLE without the password grants the table rights. Still, the count is 0 and the
        // update touches no rows, because the row policies hide everything.
        c->exec(QStringLiteral("SET ROLE korva_user"));
        EXPECT_EQ(c->scalar(count).toInt(), 0);
        EXPECT_EQ(c->exec(update).numRowsAffected(), 0);
        // The insert is refused outright, and both routines give ORA-01031.
        EXPECT_FALSE(refused(*c, insert).isEmpty());
        EXPECT_TRUE(refused(*c, createJob).contains(QStringLiteral("ORA-01031")));
        EXPECT_TRUE(refused(*c, routine).contains(QStringLiteral("ORA-01031")));
    }
    {
        // A marker table of the user's own does not count, and blocks the real one.
        auto c = open(QStringLiteral("joao"), logins().joao);
        c->exec(QStringLiteral("CREATE TEMPORARY TABLE korva_papel_habilitado (papel varchar(30))"));
        // With the user's own marker table present, enabling with the right password fails, and
        // SET ROLE still shows no rows.
        EXPECT_THROW(enable(*c, logins().demo.rolePassword), DatabaseError);
        c->exec(QStringLiteral("SET ROLE korva_user"));
        EXPECT_EQ(c->scalar(count).toInt(), 0);
    }
    {
        // Every table carries the test itself: a call of the function, whose body the server
        // does not inline, would be planned again for every table of every statement.
        auto a = db->openAdmin();
        // The papel_habilitado policies name the marker table in their expressions, and none of
        // them calls a function of that name.
        EXPECT_GT(a->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_policies WHERE policyname = 'papel_habilitado' "
                                           "AND qual LIKE '%korva_papel_habilitado%'")).toInt(), 0);
        EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_policies WHERE policyname = 'papel_habilitado' "
                                           "AND (qual LIKE '%papel_habilitado(%' OR with_check LIKE '%papel_habilitado(%')")).toInt(), 0);
    }
    auto c = joao();
    // A session opened through joao() sees all three seeded companies, and the restricted update
    // reaches two rows.
    EXPECT_EQ(c->scalar(count).toInt(), 3);
    EXPECT_EQ(c->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET BLOQUEIO_REDE = 1 WHERE CODIGO_EMPRESA IN (1, 3)")).numRowsAffected(), 2);
    EXPECT_NO_THROW(c->exec(createJob));
    // Even then, the logins, the logs, the job queue and the role's keys are the stored code's.
    for (const QString& sql : {QStringLiteral("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('JOAO', 2)"),
                               QStringLiteral("UPDATE KORVA.USUARIO_BANCO SET NO_UPDATE = 0"),
                               QStringLiteral("DELETE FROM KORVA.PARAMETRO_LOG"), QStringLiteral("INSERT INTO DBA_JOBS (JOB, WHAT) VALUES (77, 'begin null; end;')"),
                               QStringLiteral("DELETE FROM DBA_JOBS"),
                               QStringLiteral("SELECT * FROM KORVA.PAPEL_BANCO"),
                               QStringLiteral("SELECT korva.grava_senha_papel('KORVA_USER', 'c2FsdHNhbHRzYWx0c2FsdA==', 4096, "
                                              "'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=')")})
        EXPECT_FALSE(refused(*c, sql).isEmpty()) << sql.toStdString();
}

TEST_F(SuiteTest, PasswordsAreStoredOnlyAsSaltedHashes)
{
    auto c = admin();
    // Every column of every user row is checked against every known plain password, including the
    // role password.
    const QStringList passwords = {logins().demo.demoPassword, logins().joao, logins().maria, logins().demo.rolePassword};
    QSqlQuery q = c->exec(QStringLiteral("SELECT * FROM KORVA.USUARIO_BANCO"));
    int rows = 0;
    QStringList hashes;
    while (q.next()) {
        ++rows;
        for (int i = 0; i < q.record().count(); ++i)
            for (const QString& pw : passwords) EXPECT_FALSE(q.value(i).toString().contains(pw)) << q.record().fieldName(i).toStdString();
        hashes << q.value(QStringLiteral("SENHA_HASH")).toString();
    }
    EXPECT_EQ(rows, 3);
    hashes.removeDuplicates();
    QString roleHash;
    if (onServer()) {
        // Login passwords are the server's business, kept as salted keys; the role's keys
        // are readable by no login.
        EXPECT_EQ(hashes, QStringList{QString()});
        // Even the admin login used here cannot read the role's key table on the server.
        EXPECT_THROW(c->exec(QStringLiteral("SELECT SENHA_HASH FROM KORVA.PAPEL_BANCO")), DatabaseError);
        auto a = db->openAdmin();
        QSqlQuery logins = a->exec(QStringLiteral("SELECT rolname, rolpassword FROM pg_authid WHERE rolname IN ('joao', 'maria')"));
        int stored = 0;
        while (logins.next()) {
            ++stored;
            // Server logins are stored in SCRAM-SHA-256 form with 4096 iterations.
            EXPECT_TRUE(logins.value(1).toString().startsWith(QLatin1String("SCRAM-SHA-256$4096:"))) << logins.value(0).toString().toStdString();
        }
        EXPECT_EQ(stored, 2);
        roleHash = a->scalar(QStringLiteral("SELECT SENHA_HASH FROM KORVA.PAPEL_BANCO WHERE PAPEL = 'KORVA_USER'")).toString();
        // The role key decodes from base64 to 32 bytes.
        EXPECT_EQ(QByteArray::fromBase64(roleHash.toLatin1()).size(), 32) << roleHash.toStdString();
    } else {
        // On the embedded engine each of the three users has its own hash, and none is shared.
        EXPECT_EQ(hashes.size(), 3);
        roleHash = c->scalar(QStringLiteral("SELECT SENHA_HASH FROM KORVA.PAPEL_BANCO WHERE PAPEL = 'KORVA_USER'")).toString();
    }
    EXPECT_FALSE(roleHash.isEmpty());
    EXPECT_FALSE(roleHash.contains(logins().demo.rolePassword));
}

int main(int argc, char** argv)
{
    // The Qt application object is created before any test runs and lives until RUN_ALL_TESTS
    // returns.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
