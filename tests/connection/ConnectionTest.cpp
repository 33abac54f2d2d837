#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/SqliteSupport.h"
#include "tests/common/TestServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <ctime>
#include <memory>
#include <ostream>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace platform::data;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

inline ColumnDef column(const QString& name, SqlType type)
{
    ColumnDef c;
    c.name = name;
    c.type = type;
    return c;
}

// A connection to a scratch database of the engine under test (on the server, as its admin).
struct EngineTest : ::testing::Test {
    std::unique_ptr<test_support::TestDatabase> database;
    Connection c;
    QStringList log;
    void SetUp() override
    {
        test_support::requireServerOrSkip();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("connection"));
        c.setLogSink([this](const QString& l) { log << l; });
        database->openScratch(c, {QStringLiteral("KORVA"), QStringLiteral("KORVA_VEN")});
    }
    void create(const QString& schema, const QString& name, const QVector<ColumnDef>& columns, const QStringList& key = {})
    {
        for (const QString& sql : c.dialect().createTable(TableDef{schema, name, columns, key})) c.exec(sql);
    }
    QString failureOf(const QString& sql)
    {
        try {
            c.exec(sql);
        } catch (const DatabaseError& e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    }
};

// Runs with the process's local time zone set to another one.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const QByteArray& zone) : had_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~LocalTimeZone()
    {
        if (had_) qputenv("TZ", previous_);
        else qunsetenv("TZ");
        ::tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    bool had_;
    QByteArray previous_;
};

const char* const kEmbeddedOnly = "about the embedded engine only";

}  // namespace

TEST(Placeholders, NamesInOrderOutsideQuotesCommentsAndCasts)
{
    const QString sql = QStringLiteral("SELECT ':x', \"a:b\", v::text -- :c\n/* :d */ FROM t WHERE a = :a AND b = :1 AND c = :a");
    EXPECT_EQ(placeholderNames(sql), (QStringList{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("a")}));
    EXPECT_EQ(positionalText(QStringLiteral("x = :a and y := 1")), QStringLiteral("x = ? and y := 1"));
}

TEST(Logging, SecretsAreMasked)
{
    const QString line = Connection::describe(QStringLiteral("SELECT SET_ROLE(:role, :role_password) WHERE s = :senha_x"),
                                              {{QStringLiteral("role"), QStringLiteral("KORVA_USER")},
                                               {QStringLiteral("role_password"), QStringLiteral("TOPSECRET1")},
                                               {QStringLiteral("senha_x"), QStringLiteral("s3nha")}});
    EXPECT_FALSE(line.contains(QStringLiteral("TOPSECRET1")));
    EXPECT_FALSE(line.contains(QStringLiteral("s3nha")));
    EXPECT_TRUE(line.contains(QStringLiteral("role=KORVA_USER")));
    EXPECT_FALSE(Connection::describe(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ABC123"), {}).contains(QStringLiteral("ABC123")));
}

TEST(Engines, ChosenByServerName)
{
    EXPECT_EQ(Connection::engineFor(QStringLiteral("sqlite:/tmp/x.db")), Engine::Sqlite);
    EXPECT_EQ(Connection::engineFor(QStringLiteral("postgresql://u@localhost:5432/korva")), Engine::Postgres);
    EXPECT_EQ(Connection::engineFor(QStringLiteral("PRODUCAO")), Engine::Oracle);
}

TEST(Engines, OracleWithoutDriverFailsClearly)
{
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QOCI"))) GTEST_SKIP();
    Connection c;
    c.settings().serverName = QStringLiteral("PRODUCAO");
    try {
        c.open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("QOCI")));
    }
    EXPECT_FALSE(c.isOpen());
}

TEST(Dialects, OracleTextsAndRolePasswordCheck)
{
    auto ora = makeDialect(Engine::Oracle);
    EXPECT_EQ(ora->callProcedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {QStringLiteral("empresa")}),
              QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    EXPECT_EQ(ora->nextValue(QStringLiteral("KORVA_VEN.SQ_X")), QStringLiteral("SELECT KORVA_VEN.SQ_X.NEXTVAL SEQUENCIAL FROM DUAL"));
    EXPECT_EQ(ora->enableRole(QStringLiteral("KORVA_USER"), QStringLiteral("ABC123")).sql,
              QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ABC123"));
    EXPECT_THROW(ora->enableRole(QStringLiteral("KORVA_USER"), QStringLiteral("x; DROP USER y")), DatabaseError);
    EXPECT_THROW(ora->nextValue(QStringLiteral("SQ_X FROM DUAL; --")), DatabaseError);
}

TEST_F(EngineTest, ValuesAreBoundNeverSplicedIntoTheText)
{
    create(QStringLiteral("KORVA_VEN"), QStringLiteral("T"),
           {column(QStringLiteral("ID"), SqlType::number(8)), column(QStringLiteral("NOME"), SqlType::varchar(60))},
           {QStringLiteral("ID")});
    c.exec(QStringLiteral("INSERT INTO KORVA_VEN.T VALUES (:id, :nome)"),
           {{QStringLiteral("id"), 1}, {QStringLiteral("nome"), QStringLiteral("O'Brien '; DROP TABLE x; --")}});
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.T WHERE ID = :1"), {{QStringLiteral("1"), 1}}).toString(),
              QStringLiteral("O'Brien '; DROP TABLE x; --"));
    EXPECT_EQ(c.statementCount(), log.size());
}

TEST_F(EngineTest, SchemasAttachedBesideTheMainFile)
{
    if (test_support::onServer()) GTEST_SKIP() << kEmbeddedOnly;
    c.exec(QStringLiteral("CREATE TABLE KORVA_VEN.T (ID NUMBER(8) PRIMARY KEY)"));
    EXPECT_TRUE(QFile::exists(QDir(database->folder()).filePath(QStringLiteral("korva_KORVA_VEN.db"))));
}

TEST_F(EngineTest, RollbackLeavesTheDatabaseUnchanged)
{
    create(QStringLiteral("KORVA"), QStringLiteral("T"), {column(QStringLiteral("ID"), SqlType::number(8))});
    c.startTransaction();
    EXPECT_TRUE(c.inTransaction());
    c.exec(QStringLiteral("INSERT INTO KORVA.T VALUES (1)"));
    c.rollback();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA.T")).toInt(), 0);
}

TEST_F(EngineTest, Sequences)
{
    for (const QString& s : c.dialect().createSequence(QStringLiteral("KORVA_VEN.SQ_TESTE"))) c.exec(s);
    const QString next = c.dialect().nextValue(QStringLiteral("KORVA_VEN.SQ_TESTE"));
    EXPECT_EQ(c.scalar(next).toInt(), 1);
    EXPECT_EQ(c.scalar(next).toInt(), 2);
    EXPECT_THROW(c.scalar(c.dialect().nextValue(QStringLiteral("KORVA_VEN.SQ_NADA"))), DatabaseError);
}

TEST_F(EngineTest, FunctionsRegisteredByTheProgram)
{
    if (test_support::onServer()) GTEST_SKIP() << kEmbeddedOnly;
    sqlite::registerFunction(c, QStringLiteral("KORVA.PKG_TESTE.DOBRO"), 1,
                             [](sqlite::CallContext&, const QVariantList& a) { return QVariant(a.value(0).toLongLong() * 2); });
    sqlite::registerFunction(c, QStringLiteral("KORVA.PKG_TESTE.FALHA"), 0, [](sqlite::CallContext&, const QVariantList&) -> QVariant {
        throw DatabaseError(QStringLiteral("falhou de propósito"));
    });
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT korva.pkg_teste.dobro(21) FROM (SELECT 1)")).toInt(), 42);
    try {
        c.scalar(QStringLiteral("SELECT KORVA.PKG_TESTE.FALHA"));
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("falhou de propósito")));
    }
}

TEST_F(EngineTest, LetterCaseAsOnTheServerEngines)
{
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT UPPER('ação d''ávila')")).toString(), QStringLiteral("AÇÃO D'ÁVILA"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT LOWER('ÇÃO')")).toString(), QStringLiteral("ção"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT CASE WHEN 'Avila' LIKE 'avi%' THEN 1 ELSE 0 END")).toInt(), 0);
}

TEST_F(EngineTest, DeclaredTypesReadBack)
{
    create(QStringLiteral("KORVA"), QStringLiteral("TIPOS"),
           {column(QStringLiteral("F"), SqlType::number(1)), column(QStringLiteral("S"), SqlType::number(4)),
            column(QStringLiteral("C"), SqlType::number(8)), column(QStringLiteral("D"), SqlType::number(15, 2)),
            column(QStringLiteral("T"), SqlType::varchar(10)), column(QStringLiteral("M"), SqlType::longText()),
            column(QStringLiteral("DT"), SqlType::date())});
    // A computed number has no declared type: it is typed by its values.
    QSqlQuery q = c.exec(QStringLiteral("SELECT F, S, C, D, T, M, DT, D * 2 FROM KORVA.TIPOS"));
    // The server keeps whole numbers in its integer types, the smallest of which has two bytes.
    const FieldType expected[] = {test_support::onServer() ? FieldType::Int16 : FieldType::Int8, FieldType::Int16, FieldType::Int32, FieldType::Float,
                                  FieldType::String, FieldType::Memo, FieldType::DateTime, FieldType::Unknown};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mapFieldType(c.dialect().columnInfo(q, i)), expected[i]) << i;
}

TEST_F(EngineTest, DateTimesKeepTheirWallClockInAnotherTimeZone)
{
    // The local zone differs from the server's (the embedded engine has none of its own).
    QByteArray zone = "Asia/Tokyo";
    if (test_support::onServer()
        && c.scalar(QStringLiteral("SELECT EXTRACT(TIMEZONE FROM now())")).toInt() == 9 * 3600)
        zone = "America/Sao_Paulo";
    const LocalTimeZone local(zone);
    create(QStringLiteral("KORVA"), QStringLiteral("D"),
           {column(QStringLiteral("ID"), SqlType::number(2)), column(QStringLiteral("DT"), SqlType::date())});
    const QDateTime cases[] = {
        QDateTime(QDate(2026, 12, 16), QTime(8, 30, 5)),
        QDateTime(QDate(2024, 2, 29), QTime(0, 0)),
        QDateTime(QDate(2025, 1, 1), QTime(23, 59, 59)),
    };
    int id = 0;
    for (const QDateTime& when : cases) {
        ++id;
        c.exec(QStringLiteral("INSERT INTO KORVA.D VALUES (:id, :dt)"), {{QStringLiteral("id"), id}, {QStringLiteral("dt"), when}});
        const QVariant raw = c.scalar(QStringLiteral("SELECT DT FROM KORVA.D WHERE ID = :id"), {{QStringLiteral("id"), id}});
        EXPECT_EQ(toFieldValue(raw, FieldType::DateTime).toDateTime(), when) << when.toString(Qt::ISODate).toStdString();
        if (test_support::onServer()) {
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT to_char(DT, 'YYYY-MM-DD HH24:MI:SS') FROM KORVA.D WHERE ID = :id"),
                               {{QStringLiteral("id"), id}})
                          .toString(),
                      when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        // A bound date-time finds its row.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT ID FROM KORVA.D WHERE DT = :dt"), {{QStringLiteral("dt"), when}}).toInt(), id);
    }
}

TEST_F(EngineTest, AFailingStatementReadsAsTheServersMessageAlone)
{
    create(QStringLiteral("KORVA"), QStringLiteral("U"), {column(QStringLiteral("ID"), SqlType::number(8))}, {QStringLiteral("ID")});
    c.exec(QStringLiteral("INSERT INTO KORVA.U VALUES (1)"));
    const char* statements[] = {
        "SELECT * FROM KORVA.NAO_EXISTE",
        "SELEC 1",
        "INSERT INTO KORVA.U VALUES (1)",
        "SELECT NAO_EXISTE FROM KORVA.U",
    };
    static const QRegularExpression noise(QStringLiteral("^(ERRO|ERROR|FATAL)|\\([0-9A-Z]{5}\\)|\\n|LINE \\d|DETAIL|HINT|CONTEXT"));
    for (const char* sql : statements) {
        const QString message = failureOf(QString::fromLatin1(sql));
        EXPECT_FALSE(message.isEmpty()) << sql;
        EXPECT_NE(message, QStringLiteral("<no failure>")) << sql;
        EXPECT_FALSE(noise.match(message).hasMatch()) << sql << ": " << message.toStdString();
    }
    // A message raised by stored code reaches the user as written.
    if (test_support::onServer()) {
        EXPECT_EQ(failureOf(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'ORA-20001: recusado pela rotina'; END $$")),
                  QStringLiteral("ORA-20001: recusado pela rotina"));
    }
}

mode_t modeOf(const QString& file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// The process's file-creation mask for a scope.
struct ProcessMask {
    explicit ProcessMask(mode_t mask) : previous(::umask(mask)) {}
    ~ProcessMask() { ::umask(previous); }
    ProcessMask(const ProcessMask&) = delete;
    ProcessMask& operator=(const ProcessMask&) = delete;
    mode_t previous;
};

// Only the creating call makes the files of an embedded database, each readable by its
// owner only, also under a process mask that would open them to everyone; the engine's
// journals take the same mode.
TEST(EmbeddedFiles, EveryFileAndJournalIsTheOwnersOnly)
{
    if (test_support::onServer()) GTEST_SKIP() << "files of the embedded engine";
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString main = folder.filePath(QStringLiteral("modos.db"));
    const ProcessMask widest(0);
    sqlite::createDatabase(main);
    QStringList files{main};
    for (const QString& schema : Connection::embeddedSchemaNames()) files << sqlite::schemaFile(main, schema);
    EXPECT_EQ(folder.entryList(QDir::Files).size(), files.size());
    for (const QString& f : files) EXPECT_EQ(modeOf(f), 0600u) << f.toStdString();
    EXPECT_THROW(sqlite::createDatabase(main), DatabaseError);

    Connection c;
    c.settings().serverName = QStringLiteral("sqlite:") + main;
    c.open();
    c.exec(QStringLiteral("CREATE TABLE KORVA.T (X INTEGER)"));
    c.exec(QStringLiteral("CREATE TABLE KORVA_VEN.T (X INTEGER)"));
    c.startTransaction();
    c.exec(QStringLiteral("INSERT INTO KORVA.T VALUES (1)"));
    c.exec(QStringLiteral("INSERT INTO KORVA_VEN.T VALUES (1)"));
    const QStringList journals = folder.entryList({QStringLiteral("*-journal")}, QDir::Files);
    EXPECT_EQ(journals.size(), 2) << journals.join(QLatin1Char(' ')).toStdString();
    for (const QString& j : journals) EXPECT_EQ(modeOf(folder.filePath(j)), 0600u) << j.toStdString();
    c.commit();
    EXPECT_EQ(folder.entryList(QDir::Files).size(), files.size());
}

TEST(ServerName, AnInvalidServerAddressIsRefusedBeforeConnecting)
{
    const struct {
        const char* serverName;
        const char* message;
    } cases[] = {
        {"postgresql://korva@127.0.0.1:5432", "SERVER NAME inválido"},
        {"postgresql://korva@127.0.0.1:5432/", "SERVER NAME inválido"},
        {"postgresql://korva@127.0.0.1:5432/a/b", "SERVER NAME inválido"},
        {"postgresql:///korva", "SERVER NAME inválido"},
        {"postgresql://korva:Segredo42@127.0.0.1:5432", "SERVER NAME inválido"},
        {"postgresql://korva:Segredo42@127.0.0.1:5432/korva", "não pode conter a senha"},
    };
    for (const auto& k : cases) {
        Connection c;
        c.settings().serverName = QString::fromLatin1(k.serverName);
        c.settings().password = QStringLiteral("x");
        try {
            c.open();
            ADD_FAILURE() << k.serverName;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(k.message))) << k.serverName << ": " << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("Segredo42"))) << k.serverName;
        }
        EXPECT_FALSE(c.isOpen()) << k.serverName;
    }
}

TEST_F(EngineTest, AWrongServerLoginIsRefusedWithoutShowingThePassword)
{
    if (!test_support::onServer()) GTEST_SKIP() << "logins of the embedded engine are the suite's own (see the session tests)";
    const QString admin = test_support::serverAdminUrl().userName();
    const struct {
        QString user;
        QString password;
    } cases[] = {
        {admin, QStringLiteral("Nao-E-A-Senha-77")},
        {admin.toUpper(), test_support::serverAdminPassword() + QStringLiteral("x")},
        {QStringLiteral("NINGUEM_CADASTRADO"), QStringLiteral("Nao-E-A-Senha-77")},
    };
    for (const auto& k : cases) {
        Connection other;
        other.settings().serverName = database->serverName();
        other.settings().userName = k.user;
        other.settings().password = k.password;
        try {
            other.open();
            ADD_FAILURE() << k.user.toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("ORA-01017: usuário/senha inválidos; logon negado.")) << k.user.toStdString();
            EXPECT_FALSE(e.message().contains(k.password));
        }
        EXPECT_FALSE(other.isOpen());
    }
    // The login is case-blind, as the suite's user names are.
    Connection upper;
    upper.settings().serverName = database->serverName();
    upper.settings().userName = admin.toUpper();
    upper.settings().password = test_support::serverAdminPassword();
    EXPECT_NO_THROW(upper.open());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
