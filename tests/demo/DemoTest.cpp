// The demo database as korva-suite creates it: the declared schema is there,
// every look-up of the parameter row offers rows and every reference of a row
// resolves, the group is shaped as intended, and the credentials file opens it.

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "suite/demo/DemoIdentity.h"
#include "suite/schema/Schema.h"
#include "tests/common/TestServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

using platform::data::Connection;
using platform::data::DatabaseError;

// The demo database is built once for the whole suite, or the suite is skipped when no server is
// available. The function-local statics keep the database and its credentials between tests until
// teardown releases them.
class DemoDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test_support::requireServerOrSkip();
        database() = std::make_unique<test_support::TestDatabase>(QStringLiteral("demo"));
        // The credentials that createDemo returns are the ones every login below uses.
        credentials() = database()->createDemo();
    }
    static void TearDownTestSuite() { database().reset(); }

    static std::unique_ptr<test_support::TestDatabase>& database()
    {
        static std::unique_ptr<test_support::TestDatabase> d;
        return d;
    }
    static suite::Credentials& credentials()
    {
        static suite::Credentials c;
        return c;
    }
    // The credentials file written beside the database.
    static QString credentialsFile()
    {
        // On the server the file lies in the test folder. Otherwise its path is derived from the
        // main database file.
        return test_support::onServer() ? QDir(database()->folder()).filePath(QStringLiteral("demo.credentials"))
                                        : suite::demo::databaseFiles(database()->mainFile()).credentials;
    }
    // Creates the demo database again over the existing one, without forcing.
    static void createAgain()
    {
        // The false argument means no forcing, so running this over the existing database must be
        // refused.
        if (test_support::onServer())
            suite::demo::createServerDemoDatabase(test_support::serverNameOf(database()->databaseName(), true),
                                                  test_support::serverAdminPassword(), suite::DemoOptions{}, false, credentialsFile());
        else
            suite::demo::createDemoDatabase(database()->mainFile(), suite::DemoOptions{}, false);
    }

    // A login as the host's session makes it: the application role enabled with its password
    // (on the server the suite's tables show no rows before).
    static std::unique_ptr<Connection> login(const QString& user, const QString& password)
    {
        auto c = database()->open(user, password);
        c->dialect().enableRoleOn(*c, QStringLiteral("KORVA_USER"), credentials().rolePassword);
        return c;
    }
    static std::unique_ptr<Connection> demo() { return login(credentials().demoUser, credentials().demoPassword); }

    // The scalar result is read as a 64-bit count.
    static qint64 count(Connection& c, const QString& sql, const platform::data::Params& params = {})
    {
        return c.scalar(sql, params).toLongLong();
    }

    // True when the table or view exists in the engine's catalogue.
    static bool exists(Connection& c, const platform::data::TableDef& t)
    {
        // On Postgres, to_regclass returns null when the name resolves to nothing. The name is
        // lower-cased to match how unquoted identifiers are stored.
        if (c.engine() == platform::data::Engine::Postgres)
            return !c.scalar(QStringLiteral("SELECT to_regclass(:name)"), {{QStringLiteral("name"), t.qualifiedName().toLower()}}).isNull();
        // On SQLite, each attached schema has its own sqlite_master, and main is used when the
        // table has no schema.
        const QString master = t.schema.isEmpty() ? QStringLiteral("main.sqlite_master") : t.schema + QStringLiteral(".sqlite_master");
        return count(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE type IN ('table', 'view') AND upper(name) = :name").arg(master),
                     {{QStringLiteral("name"), t.name}})
               > 0;
    }
};

TEST_F(DemoDatabaseTest, EveryDeclaredTableExists)
{
    auto c = demo();
    QStringList missing;
    // All missing tables are collected first, so one failure lists every one of them.
    for (const platform::data::TableDef& t : suite::suiteTables())
        if (!exists(*c, t)) missing << t.qualifiedName();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(DemoDatabaseTest, EveryLookupHasRowsAndEveryReferenceResolves)
{
    auto c = demo();
    QSet<QString> checkedTables;
    QStringList empty, dangling;
    // Each look-up table is counted only once; names are compared in upper case so different
    // spellings do not repeat the check.
    for (const parameters::Column& col : parameters::columns()) {
        if (!col.lookup) continue;
        const QString table = col.lookup->table;
        if (!checkedTables.contains(table.toUpper())) {
            checkedTables.insert(table.toUpper());
            if (count(*c, QStringLiteral("SELECT COUNT(*) FROM ") + table) == 0) empty << table;
        }
        try {
            // The anti-join counts parameter rows whose non-null value has no matching key in the
            // look-up table.
            const qint64 bad = count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS P WHERE P.%1 IS NOT NULL "
                                                        "AND NOT EXISTS (SELECT 1 FROM %2 L WHERE L.%3 = P.%1)")
                                             .arg(col.name, table, col.lookup->keyColumn));
            if (bad > 0) dangling << QStringLiteral("%1 -> %2 (%3 rows)").arg(col.name, table).arg(bad);
        } catch (const DatabaseError& e) {
            // A reference whose type differs from its key's.
            dangling << QStringLiteral("%1 -> %2.%3: %4").arg(col.name, table, col.lookup->keyColumn, e.message());
        }
    }
    // More than 40 distinct look-up tables must have been checked, so a nearly empty catalogue
    // cannot pass vacuously.
    EXPECT_GT(checkedTables.size(), 40);
    EXPECT_TRUE(empty.isEmpty()) << "empty look-ups: " << empty.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(dangling.isEmpty()) << "dangling references: " << dangling.join(QStringLiteral("; ")).toStdString();
}

TEST_F(DemoDatabaseTest, GroupShape)
{
    auto c = demo();
    const qint64 companies = count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA"));
    // The number of companies equals the default option count.
    EXPECT_EQ(companies, suite::DemoOptions{}.companies);
    // Exactly one company has no parameter row, and no row lacks its company.
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA E WHERE NOT EXISTS "
                                       "(SELECT 1 FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA)")),
              1);
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS P WHERE NOT EXISTS "
                                       "(SELECT 1 FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA)")),
              0);
    // One head office with every other company as its branch; one company without a database link.
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(DISTINCT CODIGO_EMPRESA) FROM KORVA_FIS.FILIAL")), 1);
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.FILIAL")), companies - 1);
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA E WHERE NOT EXISTS "
                                       "(SELECT 1 FROM KORVA.UNIDADE U WHERE U.CODIGO_EMPRESA = E.CODIGO_EMPRESA)")),
              1);
    // Customers have open and overdue titles for the accumulation and exposure routines.
    EXPECT_GT(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.TITULO_RECEBER WHERE VALOR_SALDO > 0 AND DATA_VENCIMENTO < :hoje"),
                    {{QStringLiteral("hoje"), QDateTime(QDate::currentDate(), QTime(0, 0))}}),
              0);
    EXPECT_GT(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.TITULO_RECEBER WHERE DATA_PAGAMENTO IS NOT NULL")), 0);
}

TEST_F(DemoDatabaseTest, TaxpayerNumbersCarryValidCheckDigits)
{
    using suite::demo::validTaxpayerNumber;
    // The validator itself is checked first: a changed last digit and a number one digit short are
    // both rejected.
    EXPECT_TRUE(validTaxpayerNumber(QStringLiteral("11222333000181")));
    EXPECT_TRUE(validTaxpayerNumber(QStringLiteral("52998224725")));
    EXPECT_FALSE(validTaxpayerNumber(QStringLiteral("11222333000182")));
    EXPECT_FALSE(validTaxpayerNumber(QStringLiteral("5299822472")));

    auto c = demo();
    const char* sources[] = {
        "SELECT CNPJ FROM KORVA_FIS.EMPRESA",
        "SELECT CGC FROM KORVA_FIS.EMPRESA",
        "SELECT CPF_CNPJ FROM KORVA_VEN.ENTIDADE",
        "SELECT CGC FROM KORVA_FIN.CLIENTE",
        "SELECT CGC_CPF FROM KORVA_FIN.REPRESENTANTE",
    };
    for (const char* sql : sources) {
        QSqlQuery q = c->exec(QString::fromLatin1(sql));
        int rows = 0;
        while (q.next()) {
            ++rows;
            // Separators are stripped, then the digits are zero-padded to 11 or 14. Ten digits
            // become 11 and twelve become 14, so lost leading zeros still validate.
            const QString digits = q.value(0).toString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
            EXPECT_TRUE(validTaxpayerNumber(digits.rightJustified(digits.size() > 11 ? 14 : 11, QLatin1Char('0'))))
                << sql << ": " << q.value(0).toString().toStdString();
        }
        // Each source must return rows; otherwise the loop would check nothing.
        EXPECT_GT(rows, 0) << sql;
    }
}

TEST_F(DemoDatabaseTest, CredentialsFileIsPrivateAndOpensTheDatabase)
{
    const QString file = credentialsFile();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(database()->folder()).absoluteFilePath());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // Masking with 07777 keeps the setuid, setgid and sticky bits, so they must be clear as well.
    // 0600 lets only the owner read and write.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const suite::Credentials read = suite::demo::readCredentials(file);
    EXPECT_EQ(read.demoUser, credentials().demoUser);
    EXPECT_EQ(read.demoPassword, credentials().demoPassword);
    EXPECT_EQ(read.rolePassword, credentials().rolePassword);

    auto c = login(read.demoUser, read.demoPassword);
    // The demo user sees every company in the permitted-companies view.
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA.EMPRESAS_PERMITIDAS")),
              count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA")));
    EXPECT_THROW(login(read.demoUser, read.demoPassword + QStringLiteral("x")), DatabaseError);

    // Creating again over the database is refused; nothing is lost.
    EXPECT_THROW(createAgain(), DatabaseError);
    EXPECT_EQ(suite::demo::readCredentials(file).demoPassword, credentials().demoPassword);
    EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA")), suite::DemoOptions{}.companies);
}

TEST_F(DemoDatabaseTest, UsersSeeTheirCompaniesWithTheirRestrictions)
{
    struct Case {
        const char* user;
        bool allCompanies;
        int noUpdate;
    };
    // allCompanies says whether the user sees every company, and noUpdate is the flag that
    // GET_NO_UPDATE must report, with null read as 0.
    const Case cases[] = {
        {"DEMO", true, 0},
        {"MSIQUEIRA", false, 0},
        {"JTOLEDO", false, 1},
        {"AUDITORIA", true, 1},
    };
    const qint64 companies = suite::DemoOptions{}.companies;
    for (const Case& k : cases) {
        // The demo users share the demo password.
        auto c = login(QString::fromLatin1(k.user), credentials().demoPassword);
        const qint64 visible = count(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA.EMPRESAS_PERMITIDAS"));
        if (k.allCompanies) EXPECT_EQ(visible, companies) << k.user;
        else EXPECT_TRUE(visible > 0 && visible < companies) << k.user << ": " << visible;
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COALESCE(KORVA.PKG_KORVA.GET_NO_UPDATE, 0)")).toInt(), k.noUpdate) << k.user;
    }
}

}  // namespace
