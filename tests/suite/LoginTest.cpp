// Logins of the stand-in: users, passwords, the application role, databases being created.

#include "SuiteFixture.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace suite_test;

namespace {

// Opens and expects a refusal; answers the error text.
QString refusal(const std::function<std::unique_ptr<Connection>()>& open)
{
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
    EXPECT_EQ(pbkdf2Sha256("senha de teste", "0123456789abcdef", 4096).toHex(),
              QByteArray("5800587d22ecc2a7e2d6409cd991af2f39ccfeaeb7902b9d4b0dc1a648c4e2f5"));
}

TEST(PasswordHashing, SaltedAndVerified)
{
    using namespace suite::objects;
    const QString pw = randomPassword(16);
    const PasswordHash a = hashPassword(pw, 1000);
    const PasswordHash b = hashPassword(pw, 1000);
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(verifyPassword(pw, a));
    EXPECT_TRUE(verifyPassword(pw, a));  // a second time, from the process's memory of it
    EXPECT_FALSE(verifyPassword(pw + QLatin1Char('x'), a));
    EXPECT_FALSE(verifyPassword(QString(), a));
    const PasswordHash back = PasswordHash::fromText(a.saltText(), a.hashText(), a.iterations);
    EXPECT_TRUE(verifyPassword(pw, back));
}

TEST(Credentials, GeneratedFreshAndStrong)
{
    const suite::Credentials a = suite::generateCredentials();
    const suite::Credentials b = suite::generateCredentials();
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
        if (!k.password.isEmpty()) {
            EXPECT_FALSE(msg.contains(k.password)) << k.name;
        }
    }
}

TEST_F(SuiteTest, UserNamesAreCaseInsensitive)
{
    auto c = open(logins().demo.demoUser.toLower(), logins().demo.demoPassword);
    EXPECT_TRUE(c->isOpen());
    EXPECT_EQ(c->scalar(c->dialect().currentUser()).toString(), logins().demo.demoUser.toUpper());
    // The password, however, is compared exactly (generated ones have upper-case letters).
    EXPECT_TRUE(refusal([&] { return open(QStringLiteral("JOAO"), logins().joao.toLower()); }).contains(QStringLiteral("ORA-01017")));
}

TEST_F(SuiteTest, LockedAccountIsRefusedAfterThePasswordCheck)
{
    admin()->exec(QStringLiteral("UPDATE KORVA.USUARIO_BANCO SET ACCOUNT_STATUS = 'LOCKED' WHERE USUARIO = 'MARIA'"));
    EXPECT_TRUE(refusal([&] { return maria(); }).contains(QStringLiteral("ORA-28000")));
    EXPECT_TRUE(refusal([&] { return open(QStringLiteral("MARIA"), logins().joao); }).contains(QStringLiteral("ORA-01017")));
}

TEST_F(SuiteTest, SetupParameterOpensOnlyADatabaseWithoutUsers)
{
    const QMap<QString, QString> setup = {{suite::setupParameter(), QStringLiteral("1")}};
    // Created database: the setup parameter does not bypass the login.
    EXPECT_TRUE(refusal([&] { return open(QStringLiteral("X"), QStringLiteral("y"), setup); }).contains(QStringLiteral("ORA-01017")));

    QTemporaryDir empty;
    EXPECT_TRUE(refusal([&] { return openAt(empty.path(), QStringLiteral("X"), QStringLiteral("y")); })
                    .contains(QStringLiteral("logon negado")));
    EXPECT_TRUE(refusal([&] { return openAt(empty.path(), QString(), QString(), {{suite::setupParameter(), QStringLiteral("0")}}); })
                    .contains(QStringLiteral("logon negado")));
    auto c = openAt(empty.path(), QString(), QString(), setup);
    EXPECT_TRUE(c->isOpen());
}

TEST_F(SuiteTest, ApplicationRoleNeedsItsPassword)
{
    auto c = joao();
    const QString role = QStringLiteral("KORVA_USER");
    const QString good = logins().demo.rolePassword;
    EXPECT_NO_THROW(c->exec(c->dialect().enableRole(role, good).sql, c->dialect().enableRole(role, good).params));

    QString wrong = good;
    wrong[0] = good[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    try {
        const auto st = c->dialect().enableRole(role, wrong);
        c->exec(st.sql, st.params);
        FAIL() << "a wrong role password was accepted";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01979"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(wrong));
        EXPECT_FALSE(e.message().contains(good));
    }
    try {
        const auto st = c->dialect().enableRole(QStringLiteral("OUTRO_PAPEL"), good);
        c->exec(st.sql, st.params);
        FAIL() << "an unknown role was enabled";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01919"))) << e.message().toStdString();
    }
}

TEST_F(SuiteTest, PasswordsAreStoredOnlyAsSaltedHashes)
{
    auto c = admin();
    QSqlQuery q = c->exec(QStringLiteral("SELECT * FROM KORVA.USUARIO_BANCO"));
    int rows = 0;
    QStringList hashes;
    while (q.next()) {
        ++rows;
        for (int i = 0; i < q.record().count(); ++i) {
            const QString v = q.value(i).toString();
            EXPECT_FALSE(v.contains(logins().demo.demoPassword) || v.contains(logins().joao) || v.contains(logins().maria));
        }
        hashes << q.value(QStringLiteral("SENHA_HASH")).toString();
    }
    EXPECT_EQ(rows, 3);
    hashes.removeDuplicates();
    EXPECT_EQ(hashes.size(), 3);
    const QString roleHash = c->scalar(QStringLiteral("SELECT SENHA_HASH FROM KORVA.PAPEL_BANCO WHERE PAPEL = 'KORVA_USER'")).toString();
    EXPECT_FALSE(roleHash.isEmpty());
    EXPECT_FALSE(roleHash.contains(logins().demo.rolePassword));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
