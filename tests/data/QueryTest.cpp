// Reading, navigation, fields, the edit state machine and bind parameters.

#include "DataFixture.h"

#include "platform/data/Errors.h"

#include <functional>
#include <stdexcept>

namespace data_test {
namespace {

using QueryTest = DataFixture;

// Each declared column type maps to a field type. ATIVO is the only case whose expected type
// depends on the engine.
TEST_F(QueryTest, DeclaredColumnTypesMapToFieldTypes)
{
    auto q = tableQuery();
    q->open();
    const struct {
        const char* field;
        FieldType type;
    } cases[] = {{"CODIGO_EMPRESA", FieldType::Int32},
                 // The server keeps whole numbers in its integer types, the smallest of which has two bytes.
                 {"ATIVO", test_support::onServer() ? FieldType::Int16 : FieldType::Int8},
                 {"VALOR", FieldType::Float},
                 {"NOME", FieldType::String},        {"DATA", FieldType::DateTime}, {"OBS", FieldType::Memo}};
    for (const auto& c : cases) EXPECT_EQ(q->fieldByName(QString::fromLatin1(c.field)).type(), c.type) << c.field;
    // The declared length of the text column becomes the field's size.
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).size(), 100);

    // Values arrive in the field's type, also where the engine stored another one (20 as an integer).
    q->moveTo(1);
    // Even though the engine returned an integer for row 1, the field hands out a double, and
    // asFloat reads 20.0.
    EXPECT_EQ(q->fieldByName(QStringLiteral("VALOR")).value().metaType().id(), QMetaType::Double);
    EXPECT_EQ(q->fieldByName(QStringLiteral("VALOR")).asFloat(), 20.0);
    // ATIVO is delivered as a plain int on both engines, whichever integer field type it was
    // given.
    EXPECT_EQ(q->fieldByName(QStringLiteral("ATIVO")).value().metaType().id(), QMetaType::Int);
    EXPECT_EQ(q->fieldByName(QStringLiteral("DATA")).asDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    q->moveTo(2);
    EXPECT_TRUE(q->fieldByName(QStringLiteral("VALOR")).isNull());
    EXPECT_EQ(q->fieldByName(QStringLiteral("VALOR")).value().metaType().id(), QMetaType::Double);  // typed null
    EXPECT_TRUE(q->fieldByName(QStringLiteral("DATA")).isNull());
}

// Columns the table does not declare get their type from the first non-null value found in the
// result.
TEST_F(QueryTest, UndeclaredColumnsTakeTheTypeOfTheirFirstValue)
{
    Query q(&c);
    // Sorting in descending order makes the first row key 3, whose VALOR is null, so QUARTO's type
    // has to come from a later row.
    q.setSql(QStringLiteral("SELECT CODIGO_EMPRESA, VALOR / 4.0 QUARTO, CODIGO_EMPRESA * 2 DOBRO, NULL NADA "
                            "FROM KORVA_VEN.PARAM_T ORDER BY CODIGO_EMPRESA DESC"));
    q.open();
    // The first row (key 3) has a null VALOR: the type comes from the first non-null value.
    EXPECT_EQ(q.fieldByName(QStringLiteral("QUARTO")).type(), FieldType::Float);
    // A product of integers is an integer: on the server, of the factors' integer type.
    EXPECT_EQ(q.fieldByName(QStringLiteral("DOBRO")).type(), test_support::onServer() ? FieldType::Int32 : FieldType::Int64);
    q.last();
    // The last row is key 1, whose VALOR of 10.5 divided by 4.0 gives 2.625.
    EXPECT_EQ(q.fieldByName(QStringLiteral("QUARTO")).value(), QVariant(2.625));
    // NADA is null in every row, so no value settles its type and it stays Unknown.
    EXPECT_EQ(q.fieldByName(QStringLiteral("NADA")).type(), FieldType::Unknown);
    // The first value assigned decides the type: an int of 7 makes NADA an Int32 field.
    q.edit();
    q.fieldByName(QStringLiteral("NADA")).setValue(7);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NADA")).type(), FieldType::Int32);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NADA")).asInt(), 7);
}

TEST_F(QueryTest, NavigationAndEmptyResults)
{
    auto q = tableQuery();
    q->open();
    QStringList seen;
    // The loop stops with eof set while the cursor stays on the last row, index 2; it does not
    // move past the end.
    for (q->first(); !q->eof(); q->next()) seen << q->fieldByName(QStringLiteral("NOME")).asString();
    EXPECT_EQ(seen, QStringList({"Um", "Dois", "Tres"}));
    EXPECT_EQ(q->recNo(), 2);
    // Two steps back reach row 0 without setting bof. bof is set only by a third step that tries
    // to go before row 0, and recNo stays at 0.
    q->prior();
    q->prior();
    EXPECT_FALSE(q->bof());
    q->prior();
    EXPECT_TRUE(q->bof());
    EXPECT_EQ(q->recNo(), 0);
    // locate matches the field name regardless of case and moves to the first matching row.
    EXPECT_TRUE(q->locate({QStringLiteral("nome")}, {QStringLiteral("Tres")}));
    EXPECT_EQ(q->recNo(), 2);
    // A failed locate returns false and leaves the cursor where it was.
    EXPECT_FALSE(q->locate({QStringLiteral("NOME")}, {QStringLiteral("Quatro")}));
    EXPECT_EQ(q->recNo(), 2);
    // The result has three rows (indexes 0 to 2), so index 3 is out of range and throws.
    EXPECT_THROW(q->moveTo(3), DatabaseError);

    // An empty result is still an open query. It reports eof and bof, recNo -1, all six fields
    // with null values, and it refuses to edit or remove.
    auto empty = tableQuery(QStringLiteral("WHERE 1 = 0"));
    empty->open();
    EXPECT_TRUE(empty->isActive());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->bof());
    EXPECT_EQ(empty->recNo(), -1);
    EXPECT_EQ(empty->fieldCount(), 6);
    EXPECT_TRUE(empty->fieldByName(QStringLiteral("NOME")).isNull());
    EXPECT_THROW(empty->edit(), DatabaseError);
    EXPECT_THROW(empty->remove(), DatabaseError);
}

// Field lookup ignores case. A missing name is reported as a null from findField, or as an error
// from fieldByName.
TEST_F(QueryTest, FieldLookupIsCaseInsensitiveAndNamesTheMissingField)
{
    auto q = joinedQuery();
    q->open();
    EXPECT_EQ(&q->fieldByName(QStringLiteral("razao_social")), q->findField(QStringLiteral("RAZAO_SOCIAL")));
    EXPECT_EQ(q->findField(QStringLiteral("NAO_EXISTE")), nullptr);
    try {
        q->fieldByName(QStringLiteral("NAO_EXISTE"));
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NAO_EXISTE")));
        // The error text holds both the missing field name and MainTable.
        EXPECT_TRUE(e.message().contains(QStringLiteral("MainTable")));
    }
    // Closing the query discards its fields, so lookups find nothing and editing is refused.
    q->close();
    EXPECT_EQ(q->findField(QStringLiteral("NOME")), nullptr);
    EXPECT_THROW(q->edit(), DatabaseError);
}

// The second NOME is renamed NOME_1 and gets no update flags, so no write statement ever includes
// it.
TEST_F(QueryTest, AColumnSelectedTwiceIsRenamedAndNeverWritten)
{
    Query q(&c);
    q.setSql(QStringLiteral("SELECT CODIGO_EMPRESA, NOME, NOME FROM KORVA_VEN.PARAM_T ORDER BY 1"));
    q.open();
    ASSERT_NE(q.findField(QStringLiteral("NOME_1")), nullptr);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME_1")).updateFlags(), UpdateFlags());
    q.append();
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(9);
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Nove"));
    // The query has no cached updates, so post writes immediately; the check below reads the row
    // straight from the table.
    q.post();  // written at once: NOME_1 would be an unknown column
    EXPECT_EQ(db(QStringLiteral("SELECT NOME FROM KORVA_VEN.PARAM_T WHERE CODIGO_EMPRESA = 9")).toString(), "Nove");
}

// Every refusing handler leaves the query exactly where it was.
TEST_F(QueryTest, ARefusingHandlerCancelsTheActionAndKeepsTheState)
{
    // arm installs a handler that throws, act triggers the action that calls it, and state is
    // where the query must still be afterwards.
    struct Case {
        const char* name;
        std::function<void(Query&)> arm;
        std::function<void(Query&)> act;
        DataSetState state;
    };
    // Both Abort and an ordinary exception are tried, since either one must cancel the action.
    const auto abort = [](Query&) { throw Abort(); };
    const auto fail = [](Query&) { throw std::runtime_error("recusado"); };
    const std::vector<Case> cases = {
        {"before insert", [&](Query& q) { q.onBeforeInsert = abort; }, [](Query& q) { q.insert(); }, DataSetState::Browse},
        {"new record", [&](Query& q) { q.onNewRecord = fail; }, [](Query& q) { q.append(); }, DataSetState::Browse},
        {"before edit", [&](Query& q) { q.onBeforeEdit = abort; }, [](Query& q) { q.edit(); }, DataSetState::Browse},
        {"before delete", [&](Query& q) { q.onBeforeDelete = abort; }, [](Query& q) { q.remove(); }, DataSetState::Browse},
        {"before scroll", [&](Query& q) { q.onBeforeScroll = abort; }, [](Query& q) { q.next(); }, DataSetState::Browse},
        {"before post, edit", [&](Query& q) { q.edit(); q.onBeforePost = fail; }, [](Query& q) { q.post(); },
         DataSetState::Edit},
        {"before post, insert", [&](Query& q) { q.insert(); q.onBeforePost = abort; }, [](Query& q) { q.post(); },
         DataSetState::Insert},
        {"before cancel", [&](Query& q) { q.edit(); q.onBeforeCancel = abort; }, [](Query& q) { q.cancel(); },
         DataSetState::Edit},
    };
    // Each case uses a fresh cached query placed on row 1. After the refused action, the state,
    // the position, the row count of 3 and the empty pending log must all be unchanged.
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto q = tableQuery();
        q->setCachedUpdates(true);
        q->open();
        q->moveTo(1);
        tc.arm(*q);
        EXPECT_ANY_THROW(tc.act(*q));
        EXPECT_EQ(q->state(), tc.state);
        EXPECT_EQ(q->recNo(), 1);
        EXPECT_EQ(q->recordCount(), 3);
        EXPECT_FALSE(q->updatesPending());
    }
}

TEST_F(QueryTest, AnAbortedPostKeepsEveryValueTypedAndSetByTheHandler)
{
    auto q = joinedQuery();
    q->open();
    q->moveTo(1);
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Digitado"));
    // The handler changes a value and then aborts. The abort must undo neither that change nor the
    // text already typed.
    q->onBeforePost = [](Query& self) {
        self.fieldByName(QStringLiteral("VALOR")).setValue(99.5);
        throw Abort();
    };
    log.clear();
    EXPECT_THROW(q->post(), Abort);
    // The query stays in Edit with both new values, and the old value is still row 1's original
    // text.
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), "Digitado");
    EXPECT_EQ(q->fieldByName(QStringLiteral("VALOR")).asFloat(), 99.5);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).oldValue().toString(), "Dois");
    EXPECT_TRUE(q->isModified());

    // Once the handler is removed, the same record posts normally and keeps the typed text.
    q->onBeforePost = nullptr;
    q->post();
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), "Digitado");
    EXPECT_TRUE(log.isEmpty()) << "a cached post never reaches the database";
}

TEST_F(QueryTest, OldValuesAndModifiedFlagsFollowTheEdit)
{
    auto q = tableQuery();
    q->setCachedUpdates(true);
    q->open();
    Field& nome = q->fieldByName(QStringLiteral("NOME"));
    Field& valor = q->fieldByName(QStringLiteral("VALOR"));

    q->edit();
    // Entering edit on its own marks nothing as modified.
    EXPECT_FALSE(q->isModified());
    nome.setValue(QStringLiteral("Novo"));
    EXPECT_EQ(nome.value().toString(), "Novo");
    EXPECT_EQ(nome.oldValue().toString(), "Um");
    EXPECT_TRUE(nome.isModified());
    EXPECT_FALSE(valor.isModified());
    // Cancel restores the original text, and nothing is added to the pending updates.
    q->cancel();
    EXPECT_EQ(nome.asString(), "Um");
    EXPECT_FALSE(q->updatesPending());

    // Posting an unchanged edit logs nothing.
    q->edit();
    q->post();
    EXPECT_FALSE(q->updatesPending());

    // Changed and changed back: posted, but nothing differs from the original.
    q->edit();
    nome.setValue(QStringLiteral("X"));
    // The modified flag stays set even though the final value equals the original. Post then
    // compares values, finds no difference and logs nothing.
    nome.setValue(QStringLiteral("Um"));
    EXPECT_TRUE(q->isModified());
    q->post();
    EXPECT_FALSE(q->updatesPending());

    // A new row starts with null old values, and its null VALOR still carries the double type.
    q->insert();
    EXPECT_TRUE(nome.oldValue().isNull());
    EXPECT_TRUE(valor.isNull());
    EXPECT_EQ(valor.value().metaType().id(), QMetaType::Double);
}

TEST_F(QueryTest, InsertGoesBeforeTheCurrentRowAppendAfterTheLast)
{
    auto q = tableQuery();
    q->setCachedUpdates(true);
    // onNewRecord fills defaults, which do not count as user changes. onAfterInsert runs later, so
    // its assignment is marked as a change.
    q->onNewRecord = [](Query& self) { self.fieldByName(QStringLiteral("ATIVO")).setValue(1); };
    q->onAfterInsert = [](Query& self) { self.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("padrão")); };
    q->open();
    q->moveTo(1);
    q->insert();
    EXPECT_EQ(q->state(), DataSetState::Insert);
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_FALSE(q->fieldByName(QStringLiteral("ATIVO")).isModified()) << "defaults of a new row are no user change";
    EXPECT_TRUE(q->fieldByName(QStringLiteral("NOME")).isModified());
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(15);
    q->post();
    // Inserting on row 1 places key 15 between keys 1 and 2. The cursor stays on the new row,
    // which is marked Inserted until the updates are applied.
    EXPECT_EQ(keys(*q), QStringList({"1", "15", "2", "3"}));
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(q->rowStatus(), RowStatus::Inserted);

    q->append();
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(40);
    q->next();  // moving away posts a changed insert
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(keys(*q), QStringList({"1", "15", "2", "3", "40"}));
    // An appended row goes after the last one, so it lands at index 4 once there are five rows.
    EXPECT_EQ(q->recNo(), 4);

    // Cancelling an insert removes the blank row, so the count stays at 5 and the cursor returns
    // to row 0.
    q->moveTo(0);
    q->insert();
    q->cancel();
    EXPECT_EQ(q->recordCount(), 5);
    EXPECT_EQ(q->recNo(), 0);
}

TEST_F(QueryTest, ValuesAreConvertedToTheFieldType)
{
    auto q = tableQuery();
    q->open();
    Field& valor = q->fieldByName(QStringLiteral("VALOR"));
    Field& ativo = q->fieldByName(QStringLiteral("ATIVO"));
    Field& data = q->fieldByName(QStringLiteral("DATA"));
    EXPECT_THROW(valor.setValue(1.0), DatabaseError) << "browsing";

    q->edit();
    // Text is parsed like parseNumber: "1.234,56" gives 1234.56, "7.25" uses the dot as the
    // decimal point, and empty text stores null.
    valor.setValue(QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(valor.asFloat(), 1234.56);
    valor.setValue(QStringLiteral("7.25"));
    EXPECT_DOUBLE_EQ(valor.asFloat(), 7.25);
    valor.setValue(QStringLiteral(""));
    EXPECT_TRUE(valor.isNull());
    // An integer field stores true as 1, and rejects text that is not a whole number, such as
    // "abc" or "1,5".
    ativo.setValue(true);
    EXPECT_EQ(ativo.value(), QVariant(1));
    ativo.setValue(QStringLiteral("0"));
    EXPECT_EQ(ativo.asInt(), 0);
    EXPECT_THROW(ativo.setValue(QStringLiteral("abc")), DatabaseError);
    EXPECT_THROW(ativo.setValue(QStringLiteral("1,5")), DatabaseError);
    // A date in dd/mm/yyyy form is stored at midnight, and an impossible date such as 31/02 raises
    // an error.
    data.setValue(QStringLiteral("31/12/2024"));
    EXPECT_EQ(data.asDateTime(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_THROW(data.setValue(QStringLiteral("31/02/2024")), DatabaseError);

    Field& nome = q->fieldByName(QStringLiteral("NOME"));
    nome.setValue(QString());
    EXPECT_TRUE(nome.isNull()) << "an empty text is stored as null, as on the server";
    // Once a field is read only, setValue throws even while the query is in Edit.
    nome.setReadOnly(true);
    EXPECT_THROW(nome.setValue(QStringLiteral("x")), DatabaseError);
}

TEST_F(QueryTest, RequiredFieldsAreCheckedUnlessTheQueryDoesNot)
{
    auto q = tableQuery();
    q->setCachedUpdates(true);
    q->open();
    // VALOR is required and row 2's VALOR is null, so post refuses the record and keeps it in Edit
    // until required checking is switched off.
    q->fieldByName(QStringLiteral("VALOR")).setRequired(true);
    q->moveTo(2);  // VALOR is null here
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x"));
    EXPECT_THROW(q->post(), DatabaseError);
    EXPECT_EQ(q->state(), DataSetState::Edit);
    q->setCheckRequired(false);
    q->post();
    EXPECT_EQ(q->state(), DataSetState::Browse);
}

TEST_F(QueryTest, ParametersBindVerbatimAndKeepTheirValuesWhenTheTextChanges)
{
    // This text and the apostrophe in the other row come back unchanged, which shows values are
    // bound as parameters rather than written into the SQL text.
    const QString nasty = QStringLiteral("'; DROP TABLE KORVA_VEN.PARAM_T; --");
    addRow(7, 1, 1, QStringLiteral("O'Brien"), QVariant());
    addRow(8, 1, 1, nasty, QVariant());

    Query q(&c);
    q.setSql(QStringLiteral("SELECT CODIGO_EMPRESA, NOME FROM KORVA_VEN.PARAM_T\nWHERE NOME = :nome OR CODIGO_EMPRESA = :1\n"
                            "/* Clausula ORDER BY */\nORDER BY CODIGO_EMPRESA"));
    // The statement has two parameters, :nome and :1; a name that does not occur in it is an
    // error.
    ASSERT_EQ(q.params().size(), 2);
    EXPECT_THROW(q.paramByName(QStringLiteral("outro")), DatabaseError);
    // Parameter lookup ignores case, so "NOME" finds :nome.
    q.paramByName(QStringLiteral("NOME")).setValue(QStringLiteral("O'Brien"));
    q.paramByName(QStringLiteral("1")).setValue(8);
    q.open();
    // Key 7 matches through the text parameter and key 8 through :1 set to 8.
    EXPECT_EQ(keys(q), QStringList({"7", "8"}));
    q.moveTo(1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), nasty);

    // Re-sorting replaces the lines from the ORDER BY marker on; the parameters stay.
    QStringList lines = q.sqlLines();
    // Everything from the marker line onwards is replaced. setSqlLines closes the query but keeps
    // both bound values, so reopening gives the reverse order, 8 then 7.
    lines = lines.mid(0, lines.indexOf(QStringLiteral("/* Clausula ORDER BY */")));
    lines << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY \"CODIGO_EMPRESA\" DESC");
    q.setSqlLines(lines);
    EXPECT_FALSE(q.isActive());
    q.open();
    EXPECT_EQ(keys(q), QStringList({"8", "7"}));

    // A value typed as text is bound as the forced type (the embedded engine tells the bound type).
    if (test_support::onServer()) return;
    Query t(&c);
    t.setSql(QStringLiteral("SELECT typeof(:v) T, typeof(:w) W"));
    t.paramByName(QStringLiteral("v")).setValue(QStringLiteral("12"));
    // The text "12", forced to Float, reaches the engine as a real, and setAsInteger binds an
    // integer.
    t.paramByName(QStringLiteral("v")).setDataType(FieldType::Float);
    t.paramByName(QStringLiteral("w")).setAsInteger(3);
    t.open();
    EXPECT_EQ(t.fieldByName(QStringLiteral("T")).asString(), "real");
    EXPECT_EQ(t.fieldByName(QStringLiteral("W")).asString(), "integer");
}

TEST_F(QueryTest, RefreshReturnsToTheSameKey)
{
    auto q = joinedQuery();
    q->open();
    q->moveTo(1);
    // Key 0 sorts first, so after the refresh row "Dois" moves from index 1 to index 2. Refresh
    // follows the key rather than the index.
    addRow(0, 1, 1, QStringLiteral("Zero"), QVariant());
    c.exec(QStringLiteral("INSERT INTO KORVA.EMPRESA_T VALUES (0, 'Empresa 0')"));
    Field* before = &q->fieldByName(QStringLiteral("NOME"));
    q->refresh();
    EXPECT_EQ(q->recordCount(), 4);
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), "Dois");
    EXPECT_EQ(&q->fieldByName(QStringLiteral("NOME")), before) << "fields and their flags survive a refresh";
    // The column from the joined table still has no update flags after the refresh.
    EXPECT_EQ(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).updateFlags(), UpdateFlags());

    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x"));
    q->post();
    EXPECT_THROW(q->refresh(), DatabaseError) << "cached changes would be lost";
}

TEST_F(QueryTest, ExecSqlRunsStatementsWithoutRows)
{
    Query q(&c);
    q.setSql(QStringLiteral("UPDATE KORVA_VEN.PARAM_T SET ATIVO = :a WHERE CODIGO_EMPRESA >= :k"));
    q.paramByName(QStringLiteral("a")).setValue(5);
    q.paramByName(QStringLiteral("k")).setValue(2);
    // execSql returns the number of rows it affected: keys 2 and 3 match ">= 2". It does not leave
    // the query open.
    EXPECT_EQ(q.execSql(), 2);
    EXPECT_FALSE(q.isActive());
    // The two updated rows add 5 + 5, and key 1's ATIVO of 1 brings the sum to 11.
    EXPECT_EQ(db(QStringLiteral("SELECT SUM(ATIVO) FROM KORVA_VEN.PARAM_T")).toInt(), 11);
}

}  // namespace
}  // namespace data_test
