// Writing rows back: the statements sent, the log of cached changes, failures and rollback.

#include "DataFixture.h"

#include "platform/data/Errors.h"

namespace data_test {
namespace {

using CachedUpdatesTest = DataFixture;

// Seeded rows sit in key order 1, 2, 3, so moveTo(1) is key 2 and moveTo(0) is key 1; the expected
// statements follow the order of the edits.
TEST_F(CachedUpdatesTest, ApplyWritesOnlyUpdateFieldsAndLocatesRowsByTheOldKey)
{
    auto q = joinedQuery();
    q->open();
    // Drops the SELECT of the open so only what post, remove and applyUpdates send is left.
    log.clear();

    // Change the key itself, a base column and the joined description.
    q->moveTo(1);
    q->edit();
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(20);
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Vinte"));
    // RAZAO_SOCIAL has no update flags after open, so neither the UPDATE nor the INSERT names it.
    q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(QStringLiteral("nunca gravado"));
    q->post();
    // A new row: every written field goes into the INSERT, nulls included.
    q->append();
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(30);
    q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(QStringLiteral("nunca gravado"));
    q->post();
    q->moveTo(0);
    q->remove();
    EXPECT_TRUE(log.isEmpty()) << "post and delete only fill the log";
    EXPECT_TRUE(q->updatesPending());

    // With a transaction already open, the apply sends inside it and leaves the changes pending
    // until commitUpdates; the last apply of this test opens and commits its own.
    c.startTransaction();
    q->applyUpdates();
    const QStringList sent = dml(log);
    ASSERT_EQ(sent.size(), 3) << log.join(QLatin1Char('\n')).toStdString();
    // Only changed fields with the Update flag are set, and the WHERE uses the original key 2
    // although the key itself changed.
    EXPECT_EQ(sent[0], "UPDATE korva_ven.param_t SET CODIGO_EMPRESA = :P1, NOME = :P2 WHERE CODIGO_EMPRESA = :P3 "
                       "[P1=20, P2=Vinte, P3=2]");
    // The new row lists every table column, unset ones as NULL, and leaves out the joined one.
    EXPECT_EQ(sent[1], "INSERT INTO korva_ven.param_t (CODIGO_EMPRESA, ATIVO, VALOR, NOME, DATA, OBS) "
                       "VALUES (:P1, :P2, :P3, :P4, :P5, :P6) [P1=30, P2=NULL, P3=NULL, P4=NULL, P5=NULL, P6=NULL]");
    EXPECT_EQ(sent[2], "DELETE FROM korva_ven.param_t WHERE CODIGO_EMPRESA = :P1 [P1=1]");

    // Sent but not committed: a second apply sends nothing again.
    log.clear();
    // Statements already sent are not sent twice while the transaction is undecided.
    q->applyUpdates();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(q->updatesPending());
    c.commit();
    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());

    auto stored = tableQuery();
    stored->open();
    // Key 1 was deleted and key 2 became 20.
    EXPECT_EQ(keys(*stored), QStringList({"3", "20", "30"}));
    EXPECT_EQ(db(QStringLiteral("SELECT NOME FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 20")).toString(), "Vinte");

    // The applied values are the new originals: the next change is located by key 20.
    q->locate({QStringLiteral("CODIGO_EMPRESA")}, {20});
    q->edit();
    q->fieldByName(QStringLiteral("ATIVO")).setValue(1);
    q->post();
    log.clear();
    q->applyUpdates();
    EXPECT_EQ(log, QStringList({"BEGIN TRANSACTION",
                                "UPDATE korva_ven.param_t SET ATIVO = :P1 WHERE CODIGO_EMPRESA = :P2 [P1=1, P2=20]",
                                "COMMIT"}))
        << "without an open transaction the apply runs in one of its own";
    EXPECT_FALSE(q->updatesPending()) << "and its changes are final";
}

TEST_F(CachedUpdatesTest, DefaultFlagsLocateTheRowByEveryComparableColumn)
{
    auto q = tableQuery();
    // tableQuery sets no update table or key fields, so the default flags decide both SET and
    // WHERE.
    q->setCachedUpdates(true);
    q->open();
    q->moveTo(2);  // VALOR and DATA are null
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Três"));
    q->post();
    q->applyUpdates();
    ASSERT_EQ(dml(log).size(), 1);
    EXPECT_EQ(dml(log)[0], "UPDATE KORVA_VEN.PARAM_T SET NOME = :P1 WHERE CODIGO_EMPRESA = :P2 AND ATIVO IS NULL AND "
                           "VALOR IS NULL AND NOME = :P3 AND DATA IS NULL [P1=Três, P2=3, P3=Tres]")
        << "the update table comes from FROM; null originals compare with IS NULL; the CLOB is left out";
}

TEST_F(CachedUpdatesTest, DatesCompareByValueWhenLocatingAndDetectingChanges)
{
    auto q = tableQuery();
    q->setCachedUpdates(true);
    q->open();
    q->moveTo(1);
    q->edit();
    // The text names the instant already stored for key 2, so the post finds no change.
    q->fieldByName(QStringLiteral("DATA")).setValue(QStringLiteral("29/02/2024 13:45:10"));  // the same instant
    q->post();
    EXPECT_FALSE(q->updatesPending());

    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("outro"));
    q->post();
    q->applyUpdates();  // the row is found by every column, its date among them
    ASSERT_EQ(dml(log).size(), 1);
    // DATA appears only as a locating condition, not in SET, since the text assigned earlier
    // changed nothing.
    EXPECT_TRUE(dml(log)[0].contains(QLatin1String("DATA = :P")));
    EXPECT_FALSE(dml(log)[0].contains(QLatin1String("SET DATA")));

    q->edit();
    q->fieldByName(QStringLiteral("DATA")).setValue(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    q->post();
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(db(QStringLiteral("SELECT DATA FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 2")).toDateTime(),
              QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    EXPECT_EQ(q->fieldByName(QStringLiteral("DATA")).asDateTime(), QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
}

TEST_F(CachedUpdatesTest, AnUpdateThatFindsNoRowFailsAndLeavesEverythingForARetry)
{
    auto q = joinedQuery();
    q->open();
    q->moveTo(1);
    // Moving the row to key 200 makes the UPDATE's WHERE CODIGO_EMPRESA = 2 match no row, which
    // applyUpdates reports as a DatabaseError.
    c.exec(QStringLiteral("UPDATE KORVA_VEN.PARAM_T SET CODIGO_EMPRESA = 200 WHERE CODIGO_EMPRESA = 2"));

    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Do usuário"));
    q->post();
    c.startTransaction();
    EXPECT_THROW(q->applyUpdates(), DatabaseError);
    // The transaction was opened here, so rolling it back is the caller's job.
    c.rollback();

    // The record editor puts the row back into editing: the user's values are there.
    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(q->rowStatus(), RowStatus::Modified);
    q->edit();
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), "Do usuário");
    q->post();

    // With the key restored, the same cached change applies, this time in a transaction of its
    // own.
    c.exec(QStringLiteral("UPDATE KORVA_VEN.PARAM_T SET CODIGO_EMPRESA = 2 WHERE CODIGO_EMPRESA = 200"));
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(db(QStringLiteral("SELECT NOME FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 2")).toString(), "Do usuário");
}

TEST_F(CachedUpdatesTest, RollbackAfterApplyLeavesTheDatabaseAndARepostSendsAgain)
{
    auto q = joinedQuery();
    q->open();
    q->append();
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(50);
    q->post();
    // Key 1, seeded with VALOR 10.5.
    q->moveTo(0);
    q->edit();
    q->fieldByName(QStringLiteral("VALOR")).setValue(1.25);
    q->post();

    c.startTransaction();
    q->applyUpdates();
    c.rollback();  // e.g. the commit failed
    // The table keeps its three seeded rows and key 1 its 10.5, though the apply has marked both
    // changes as sent.
    EXPECT_EQ(db(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAM_T")).toInt(), 3);
    EXPECT_DOUBLE_EQ(db(QStringLiteral("SELECT VALOR FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 1")).toDouble(), 10.5);

    // Saving again posts the row again, which makes its change due once more.
    q->edit();
    q->post();
    q->locate({QStringLiteral("CODIGO_EMPRESA")}, {50});
    q->edit();
    q->post();
    c.startTransaction();
    q->applyUpdates();
    c.commit();
    q->commitUpdates();
    // The three seeded rows plus key 50.
    EXPECT_EQ(db(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAM_T")).toInt(), 4);
    EXPECT_DOUBLE_EQ(db(QStringLiteral("SELECT VALOR FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 1")).toDouble(), 1.25);
}

TEST_F(CachedUpdatesTest, AFailingChangeUndoesTheEarlierOnesOfTheSameApply)
{
    auto q = joinedQuery();
    q->open();
    q->moveTo(0);
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("primeiro"));
    q->post();
    q->append();
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(3);  // duplicate key
    q->post();
    // No transaction was open, so the apply runs in its own; when the INSERT of key 3 fails, it is
    // rolled back with key 1's UPDATE, so the name stays Um.
    EXPECT_THROW(q->applyUpdates(), DatabaseError);
    EXPECT_EQ(db(QStringLiteral("SELECT NOME FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 1")).toString(), "Um");
    EXPECT_FALSE(c.inTransaction());
    // The cache still holds the three rows plus the failed new one, all pending for a retry.
    EXPECT_EQ(q->recordCount(), 4);
    EXPECT_TRUE(q->updatesPending());
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresRowsAndOrder)
{
    auto q = joinedQuery();
    q->open();
    const QStringList original = keys(*q);

    q->moveTo(0);
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("mudado"));
    q->post();
    q->moveTo(2);
    q->insert();  // before key 3
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(9);
    q->post();
    q->moveTo(1);
    q->remove();  // key 2, followed by the new row
    q->locate({QStringLiteral("CODIGO_EMPRESA")}, {9});
    q->remove();  // the new row goes without a trace
    q->moveTo(0);
    q->edit();
    q->remove();  // modified, then deleted
    // Only key 3 is left in the cache.
    EXPECT_EQ(keys(*q), QStringList({"3"}));

    log.clear();
    // Only the cache is touched: nothing is sent, deleted rows return to their places, the
    // inserted key 9 is gone and key 1 loses its edit.
    q->cancelUpdates();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(keys(*q), original);
    q->moveTo(0);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), "Um");
    EXPECT_EQ(q->rowStatus(), RowStatus::Unmodified);
}

TEST_F(CachedUpdatesTest, WithoutCachingPostAndDeleteWriteAtOnce)
{
    auto q = joinedQuery(false);
    q->open();
    q->moveTo(2);
    q->edit();
    q->fieldByName(QStringLiteral("VALOR")).setValue(3.5);
    q->post();
    // The WHERE holds only the key because onAfterOpen gives the Where flag to key fields alone.
    EXPECT_EQ(dml(log), QStringList({"UPDATE korva_ven.param_t SET VALOR = :P1 WHERE CODIGO_EMPRESA = :P2 [P1=3.5, P2=3]"}));
    EXPECT_FALSE(q->updatesPending());

    // The database refuses: the insert stays open with its values.
    q->append();
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("repetido"));
    // Key 1 still exists, so the immediate INSERT breaks the primary key.
    EXPECT_THROW(q->post(), DatabaseError);
    EXPECT_EQ(q->state(), DataSetState::Insert);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), "repetido");
    // Discards the failed insert, leaving key 1 as row 0 for the remove below.
    q->cancel();

    q->moveTo(0);
    q->remove();
    EXPECT_EQ(db(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 1")).toInt(), 0);

    // A row deleted behind the query's back: the DELETE finds nothing and the row stays.
    c.exec(QStringLiteral("DELETE FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 2"));
    // Row 0 is now key 2, which the statement above already removed from the table.
    q->moveTo(0);
    EXPECT_THROW(q->remove(), DatabaseError);
    // The failed DELETE leaves keys 2 and 3 in the query.
    EXPECT_EQ(q->recordCount(), 2);
}

TEST_F(CachedUpdatesTest, QuotesInValuesAreStoredVerbatim)
{
    // Quotes, a statement separator, a placeholder-like :P1 and a newline, each bound into NOME
    // and the long-text OBS and expected back unchanged.
    const QStringList texts = {QStringLiteral("O'Brien"), QStringLiteral("'; DROP TABLE x; --"),
                               QStringLiteral("a :P1 b"), QStringLiteral("linha\nnova \"aspas\"")};
    auto q = joinedQuery();
    q->open();
    // Keys run 101 to 104, since key is incremented before use; the check loop recomputes them the
    // same way.
    int key = 100;
    for (const QString& t : texts) {
        q->append();
        q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(++key);
        q->fieldByName(QStringLiteral("NOME")).setValue(t);
        q->fieldByName(QStringLiteral("OBS")).setValue(t);
        q->post();
    }
    q->applyUpdates();
    q->commitUpdates();
    key = 100;
    for (const QString& t : texts) {
        ++key;
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(db(QStringLiteral("SELECT NOME FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = %1").arg(key)).toString(), t);
        EXPECT_EQ(db(QStringLiteral("SELECT OBS FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = %1").arg(key)).toString(), t);
    }
    // Three seeded rows plus four new ones.
    EXPECT_EQ(db(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAM_T")).toInt(), 7);
}

}  // namespace
}  // namespace data_test
