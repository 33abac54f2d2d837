// Secret values in the statement log: masked by the column they belong to, whatever the
// name of the parameter that carries them.

#include "DataFixture.h"

#include "platform/data/Errors.h"

#include <functional>

namespace data_test {
namespace {

using SecretLogTest = DataFixture;

// describe appends the bound parameters in brackets. A value is shown as **** when the parameter
// is marked secret, or, as in the last case, because of its name alone.
TEST(SecretLog, AValueIsMaskedByItsMarkOrByItsName)
{
    struct Case {
        Param param;
        const char* logged;
    };
    // A secret null is masked too, so the log does not even reveal whether a value is present; an
    // unmarked null is written as NULL.
    const Case cases[] = {
        {{QStringLiteral("P1"), QStringLiteral("s3nh4"), true}, "P1=****"},
        {{QStringLiteral("P1"), QStringLiteral("s3nh4"), false}, "P1=s3nh4"},
        {{QStringLiteral("P1"), QVariant(QMetaType(QMetaType::QString)), true}, "P1=****"},  // not even whether it is empty
        {{QStringLiteral("P1"), QVariant(QMetaType(QMetaType::QString)), false}, "P1=NULL"},
        {{QStringLiteral("SENHA_SAFE_TRACE"), QStringLiteral("s3nh4"), false}, "SENHA_SAFE_TRACE=****"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.logged);
        EXPECT_EQ(Connection::describe(QStringLiteral("UPDATE T SET C = :P1"), {k.param}),
                  QStringLiteral("UPDATE T SET C = :P1 [%1]").arg(QLatin1String(k.logged)));
    }
}

// NOME stands for a password column: the writer's numbered parameters carry its values
// masked wherever the statement binds them, and the table still gets the real value.
TEST_F(SecretLogTest, TheRowWriterMasksTheValuesOfASecretFieldWhereverItBindsThem)
{
    // change edits the query, key and stored check what the table holds afterwards, and logged is
    // the single data statement expected.
    struct Case {
        const char* what;
        std::function<void(Query&)> change;
        int key;                // the row whose NOME is read back
        const char* stored;     // nullptr: no row
        QString logged;
    };
    // Row 3 has nulls but for its key and NOME: every comparable column finds it.
    const auto where = [](int key, int nome) {
        return QStringLiteral(" WHERE CODIGO_EMPRESA = :P%1 AND ATIVO IS NULL AND VALOR IS NULL AND NOME = :P%2 AND DATA IS NULL ")
            .arg(key)
            .arg(nome);
    };
    const Case cases[] = {
        {"the secret changed: new value and original in the WHERE",
         [](Query& q) {
             q.moveTo(2);
             q.edit();
             q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("nova-s3nh4"));
             q.post();
         },
         3, "nova-s3nh4", "UPDATE KORVA_VEN.PARAM_T SET NOME = :P1" + where(2, 3) + "[P1=****, P2=3, P3=****]"},
        {"another column changed: the secret only finds the row",
         [](Query& q) {
             q.moveTo(2);
             q.edit();
             q.fieldByName(QStringLiteral("VALOR")).setValue(7);
             q.post();
         },
         3, "Tres", "UPDATE KORVA_VEN.PARAM_T SET VALOR = :P1" + where(2, 3) + "[P1=7, P2=3, P3=****]"},
        {"a deleted row",
         [](Query& q) {
             q.moveTo(2);
             q.remove();
         },
         3, nullptr, "DELETE FROM KORVA_VEN.PARAM_T" + where(1, 2) + "[P1=3, P2=****]"},
        {"a new row",
         [](Query& q) {
             q.append();
             q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(9);
             q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("nova-s3nh4"));
             q.fieldByName(QStringLiteral("OBS")).setValue(QStringLiteral("visivel"));
             q.post();
         },
         9, "nova-s3nh4",
         QStringLiteral("INSERT INTO KORVA_VEN.PARAM_T (CODIGO_EMPRESA, ATIVO, VALOR, NOME, DATA, OBS) VALUES (:P1, :P2, :P3, :P4, :P5, :P6) "
         "[P1=9, P2=NULL, P3=NULL, P4=****, P5=NULL, P6=visivel]")},
    };
    // Each case uses a fresh cached query with NOME marked secret. Clearing the log first means
    // applyUpdates produces the only statements. The rollback undoes each case before the next one
    // runs.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto q = tableQuery();
        q->setCachedUpdates(true);
        q->open();
        q->fieldByName(QStringLiteral("NOME")).setSecret(true);
        log.clear();
        k.change(*q);
        c.startTransaction();
        q->applyUpdates();
        EXPECT_EQ(dml(log), QStringList{k.logged});
        // The stored value is read back with a bound key. A missing row shows as null and is
        // compared as "(no row)".
        const QVariant stored = c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = :k"),
                                         {{QStringLiteral("k"), k.key}});
        EXPECT_EQ(stored.isNull() ? QStringLiteral("(no row)") : stored.toString(),
                  k.stored ? QString::fromUtf8(k.stored) : QStringLiteral("(no row)"));
        c.rollback();
    }
}

// A bound parameter marked secret is masked even though its name is harmless.
TEST_F(SecretLogTest, NeitherABoundParameterMarkedSecretNorAFailedConversionShowsTheValue)
{
    auto q = std::make_unique<Query>(&c);
    q->setSql(QStringLiteral("UPDATE KORVA_VEN.PARAM_T SET NOME = :novo WHERE CODIGO_EMPRESA = :k"));
    q->paramByName(QStringLiteral("novo")).setAsString(QStringLiteral("nova-s3nh4"));
    q->paramByName(QStringLiteral("novo")).setSecret(true);
    q->paramByName(QStringLiteral("k")).setAsInteger(1);
    log.clear();
    EXPECT_EQ(q->execSql(), 1);
    EXPECT_EQ(log, QStringList{QStringLiteral("UPDATE KORVA_VEN.PARAM_T SET NOME = :novo WHERE CODIGO_EMPRESA = :k [novo=****, k=1]")});

    auto t = tableQuery();
    t->open();
    Field& valor = t->fieldByName(QStringLiteral("VALOR"));
    valor.setSecret(true);
    t->edit();
    // A conversion error on a secret field names the field but never quotes the rejected text.
    try {
        valor.setValue(QStringLiteral("s3nh4"));
        FAIL() << "a text that is no number was taken";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("s3nh4"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("VALOR")));
    }
}

}  // namespace
}  // namespace data_test
