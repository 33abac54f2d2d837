// Statements the connection keeps prepared (scalar, firstRow, read) and the indexes a
// table declares, on the engine under test.
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "tests/common/TestServer.h"

#include <gtest/gtest.h>

using namespace platform::data;

namespace {

// Gives each test a scratch database holding KORVA_VEN.ITEM with four rows: ids 1 to 4, GRUPO = id
// % 2 (so ids 1 and 3 are in group 1, ids 2 and 4 in group 0) and NOME "item N".
struct PreparedTest : ::testing::Test {
    std::unique_ptr<test_support::TestDatabase> database;
    Connection c;
    void SetUp() override
    {
        test_support::requireServerOrSkip();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("prepared"));
        database->openScratch(c, {QStringLiteral("KORVA"), QStringLiteral("KORVA_VEN")});
        TableDef t{QStringLiteral("KORVA_VEN"), QStringLiteral("ITEM"), {}, {QStringLiteral("ID")}};
        t.columns = {{QStringLiteral("ID"), SqlType::number(10), true, {}}, {QStringLiteral("GRUPO"), SqlType::number(10), false, {}},
                     {QStringLiteral("NOME"), SqlType::varchar(20), false, {}}};
        // The index on (GRUPO, ID) is what the last test looks for in the KORVA_VEN schema.
        t.indexes = {{QStringLiteral("IX_ITEM_GRUPO"), {QStringLiteral("GRUPO"), QStringLiteral("ID")}}};
        // The dialect may answer with more than one statement for a table and its indexes, and
        // they are run in the order it returns them.
        for (const QString& sql : c.dialect().createTable(t)) c.exec(sql);
        // Worked values: id 3 gives grupo 1 and nome "item 3"; id 4 gives grupo 0 and nome "item
        // 4".
        for (int id = 1; id <= 4; ++id)
            c.exec(QStringLiteral("INSERT INTO KORVA_VEN.ITEM (ID, GRUPO, NOME) VALUES (:id, :grupo, :nome)"),
                   {{QStringLiteral("id"), id}, {QStringLiteral("grupo"), id % 2}, {QStringLiteral("nome"), QStringLiteral("item %1").arg(id)}});
    }
};

TEST_F(PreparedTest, KeptStatementsAnswerEachCallWithItsOwnValues)
{
    const QString byId = QStringLiteral("SELECT NOME FROM KORVA_VEN.ITEM WHERE ID = :id");
    // The count is reset here so that the check below covers only the five calls of the loop.
    c.resetStatementCount();
    // The ids repeat 1 and include 9, which has no row and must give a null QVariant. Each call of
    // the same text must return its own row, never one bound in an earlier call.
    for (int id : {1, 3, 2, 9, 1}) EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), id}}), id == 9 ? QVariant() : QVariant(QStringLiteral("item %1").arg(id)));
    // Every use counts as a statement sent, kept or not.
    EXPECT_EQ(c.statementCount(), 5);

    // The same text but for its parameter's name is another statement with its own binding.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.ITEM WHERE ID = :codigo"), {{QStringLiteral("codigo"), 4}}).toString(),
              QStringLiteral("item 4"));
    // Going back to the :id text after the :codigo one shows that the two texts keep separate
    // bindings.
    EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), 4}}).toString(), QStringLiteral("item 4"));

    // A reader that runs its own statement again while reading keeps its rows.
    const QString byGroup = QStringLiteral("SELECT ID FROM KORVA_VEN.ITEM WHERE GRUPO = :grupo ORDER BY ID");
    // outer collects the ids of group 1, and inner collects the ids of group 0 once for each outer
    // row.
    QList<int> outer, inner;
    c.read(byGroup, {{QStringLiteral("grupo"), 1}}, [&](QSqlQuery& q) {
        while (q.next()) {
            outer << q.value(0).toInt();
            // The same text is read again while the outer query is still being stepped through.
            c.read(byGroup, {{QStringLiteral("grupo"), 0}}, [&](QSqlQuery& again) {
                while (again.next()) inner << again.value(0).toInt();
            });
        }
    });
    EXPECT_EQ(outer, (QList<int>{1, 3}));
    // The two outer rows each run the inner read, so {2, 4} appears twice. outer staying {1, 3}
    // shows that the inner read left the outer cursor where it was.
    EXPECT_EQ(inner, (QList<int>{2, 4, 2, 4}));

    // DESC ordering makes the first row of group 0 the one with id 4.
    const std::optional<QVariantList> row =
        c.firstRow(QStringLiteral("SELECT ID, NOME FROM KORVA_VEN.ITEM WHERE GRUPO = :grupo ORDER BY ID DESC"), {{QStringLiteral("grupo"), 0}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toInt(), 4);
    // When no row matches, firstRow gives an empty optional.
    EXPECT_FALSE(c.firstRow(byId, {{QStringLiteral("id"), 99}}));
}

TEST_F(PreparedTest, AKeptStatementSeesTheTransactionsOwnChangesAndWhatOthersCommitted)
{
    const QString byId = QStringLiteral("SELECT NOME FROM KORVA_VEN.ITEM WHERE ID = :id");
    // The statement is used once before the transaction starts, so it is already kept when the
    // transaction begins.
    EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), 1}}).toString(), QStringLiteral("item 1"));
    c.startTransaction();
    c.exec(QStringLiteral("UPDATE KORVA_VEN.ITEM SET NOME = :nome WHERE ID = :id"), {{QStringLiteral("nome"), QStringLiteral("novo")}, {QStringLiteral("id"), 1}});
    // Inside the transaction, the kept statement sees the uncommitted update.
    EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), 1}}).toString(), QStringLiteral("novo"));
    c.rollback();
    EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), 1}}).toString(), QStringLiteral("item 1"));

    // A kept statement leaves nothing open that would keep another session from writing.
    Connection other;
    // A second connection with the same settings acts as another session.
    other.settings() = c.settings();
    other.open();
    other.startTransaction();
    // The other session must be able to update row 1 even though c has read that row through a
    // kept statement.
    other.exec(QStringLiteral("UPDATE KORVA_VEN.ITEM SET NOME = :nome WHERE ID = :id"), {{QStringLiteral("nome"), QStringLiteral("outro")}, {QStringLiteral("id"), 1}});
    other.commit();
    // Once committed, the other session's value is what c's kept statement returns.
    EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), 1}}).toString(), QStringLiteral("outro"));

    // A statement that fails is reported, and the connection goes on.
    EXPECT_THROW(c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.NENHUMA WHERE ID = :id"), {{QStringLiteral("id"), 1}}), DatabaseError);
    // The same connection still answers after the failed statement.
    EXPECT_EQ(c.scalar(byId, {{QStringLiteral("id"), 2}}).toString(), QStringLiteral("item 2"));
}

TEST_F(PreparedTest, ATablesDeclaredIndexIsCreatedInItsSchema)
{
    // The expected text is the same on both engines because UPPER is applied in each query. On
    // SQLite, the index is found in the schema's sqlite_master table. On the other engine,
    // pg_indexes is queried with lower-case names, since PostgreSQL folds unquoted identifiers to
    // lower case.
    const QString sql = c.engine() == Engine::Sqlite
        ? QStringLiteral("SELECT UPPER(name) FROM KORVA_VEN.sqlite_master WHERE type = 'index' AND UPPER(name) = 'IX_ITEM_GRUPO'")
        : QStringLiteral("SELECT UPPER(indexname) FROM pg_indexes WHERE schemaname = 'korva_ven' AND indexname = 'ix_item_grupo'");
    EXPECT_EQ(c.scalar(sql).toString(), QStringLiteral("IX_ITEM_GRUPO"));
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object is created before any test runs and lives for the whole run, so the
    // Qt code the connection uses has an application instance.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
