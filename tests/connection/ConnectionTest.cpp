#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/SqliteSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::data;

namespace {

struct Embedded : ::testing::Test {
    QTemporaryDir dir;
    Connection c;
    QStringList log;
    void SetUp() override
    {
        c.settings().serverName = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("main.db"));
        c.setLogSink([this](const QString& l) { log << l; });
        c.open();
    }
};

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

TEST_F(Embedded, SchemasAttachedBesideTheMainFile)
{
    c.exec(QStringLiteral("CREATE TABLE KORVA_VEN.T (ID NUMBER(8) PRIMARY KEY, NOME VARCHAR2(60))"));
    c.exec(QStringLiteral("INSERT INTO KORVA_VEN.T VALUES (:id, :nome)"),
           {{QStringLiteral("id"), 1}, {QStringLiteral("nome"), QStringLiteral("O'Brien '; DROP TABLE x; --")}});
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.T WHERE ID = :1"), {{QStringLiteral("1"), 1}}).toString(),
              QStringLiteral("O'Brien '; DROP TABLE x; --"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("main_KORVA_VEN.db"))));
    EXPECT_EQ(c.statementCount(), log.size());
}

TEST_F(Embedded, RollbackLeavesTheDatabaseUnchanged)
{
    c.exec(QStringLiteral("CREATE TABLE KORVA.T (ID NUMBER(8))"));
    c.startTransaction();
    EXPECT_TRUE(c.inTransaction());
    c.exec(QStringLiteral("INSERT INTO KORVA.T VALUES (1)"));
    c.rollback();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA.T")).toInt(), 0);
}

TEST_F(Embedded, SequencesAndRegisteredFunctions)
{
    for (const QString& s : c.dialect().createSequence(QStringLiteral("KORVA_VEN.SQ_TESTE"))) c.exec(s);
    const QString next = c.dialect().nextValue(QStringLiteral("KORVA_VEN.SQ_TESTE"));
    EXPECT_EQ(c.scalar(next).toInt(), 1);
    EXPECT_EQ(c.scalar(next).toInt(), 2);
    EXPECT_THROW(c.scalar(c.dialect().nextValue(QStringLiteral("KORVA_VEN.SQ_NADA"))), DatabaseError);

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

TEST_F(Embedded, LetterCaseAsOnTheServerEngines)
{
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT UPPER('ação d''ávila')")).toString(), QStringLiteral("AÇÃO D'ÁVILA"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT LOWER('ÇÃO')")).toString(), QStringLiteral("ção"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT CASE WHEN 'Avila' LIKE 'avi%' THEN 1 ELSE 0 END")).toInt(), 0);
}

TEST_F(Embedded, DeclaredTypesReadBack)
{
    c.exec(QStringLiteral("CREATE TABLE KORVA.TIPOS (F NUMBER(1), S NUMBER(4), C NUMBER(8), D NUMBER(15,2), T VARCHAR2(10), "
                          "M CLOB, DT DATE)"));
    QSqlQuery q = c.exec(QStringLiteral("SELECT F, S, C, D, T, M, DT, 1 + 1 FROM KORVA.TIPOS"));
    const FieldType expected[] = {FieldType::Int8, FieldType::Int16, FieldType::Int32, FieldType::Float,
                                  FieldType::String, FieldType::Memo, FieldType::DateTime, FieldType::Unknown};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mapFieldType(c.dialect().columnInfo(q, i)), expected[i]) << i;
}

TEST_F(Embedded, DatesTravelAsDateTimes)
{
    c.exec(QStringLiteral("CREATE TABLE KORVA.D (DT DATE)"));
    const QDateTime when(QDate(2026, 12, 16), QTime(8, 30, 5));
    c.exec(QStringLiteral("INSERT INTO KORVA.D VALUES (:dt)"), {{QStringLiteral("dt"), when}});
    const QVariant raw = c.scalar(QStringLiteral("SELECT DT FROM KORVA.D"));
    EXPECT_EQ(toFieldValue(raw, FieldType::DateTime).toDateTime(), when);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
