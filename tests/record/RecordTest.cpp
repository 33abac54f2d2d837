// The parameter record on the demo database: which rows MainTable lists, the
// descriptions and computed columns it shows, which fields it writes, how a changed
// and a new row reach the table, the defaults of a new row, and the returns-block
// observation query.

#include "parameters/ColumnCatalogue.h"
#include "parameters/Record.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/TestServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Google Test uses this overload to print QString values in failure messages, quoted, so expected
// and actual text can be read and compared.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using platform::data::Connection;
using platform::data::DataSetState;
using platform::data::Engine;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Params;
using platform::data::Query;
using platform::data::SqlType;
using platform::data::UpdateFlag;
using platform::data::UpdateFlags;

using platform::data::u;

// A stand-in value compared as the column holds it: numbers by value, the rest as text.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // Two nulls are equal, and a null never equals a filled value, not even 0 or an empty string,
    // so "no description" stays different from an empty or zero description.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    // Numbers compare by value only when neither side is a QString. For example, an int 5 and a
    // double 5.0 are equal, but 12.5 against the text "12.5" falls through to the text comparison.
    const bool numeric = a.metaType().id() != QMetaType::QString && b.metaType().id() != QMetaType::QString;
    if (numeric && okA && okB) return da == db;
    return a.toString() == b.toString();
}

// Prints a null as NULL so that, in a failure message, it can't be mistaken for an empty string.
std::string show(const QVariant& v)
{
    return v.isNull() ? std::string("NULL") : v.toString().toStdString();
}

// The demo company group (8 companies: 3 has no database link, 8 no parameter row yet),
// created once; every test works on its own copy.
class RecordTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. It skips every test when no server is reachable, then builds
    // the demo database a single time as the template that each test copies.
    static void SetUpTestSuite()
    {
        test_support::requireServerOrSkip();
        templateDb() = std::make_unique<test_support::TestDatabase>(QStringLiteral("record"));
        credentials() = templateDb()->createDemo();
    }
    // Drops the template after the last test of the suite has run.
    static void TearDownTestSuite() { templateDb().reset(); }

    // Each test gets a fresh copy of the template, so rows a test inserts or changes never reach
    // another test.
    void SetUp() override { database = std::make_unique<test_support::TestDatabase>(QStringLiteral("record"), *templateDb()); }

    // A function-local static keeps the template alive between SetUpTestSuite, each SetUp and
    // TearDownTestSuite, without a static data member.
    static std::unique_ptr<test_support::TestDatabase>& templateDb()
    {
        static std::unique_ptr<test_support::TestDatabase> d;
        return d;
    }
    static suite::Credentials& credentials()
    {
        static suite::Credentials c;
        return c;
    }

    // The demo users share the demo login's password.
    std::unique_ptr<Connection> login(const QString& user)
    {
        // Every demo user opens with the same demo password plus the role password from the
        // credentials made in SetUpTestSuite.
        return database->open(user, credentials().demoPassword, credentials().rolePassword);
    }
    // The demo user lists every company, so most tests use it as their regular connection.
    std::unique_ptr<Connection> admin() { return login(credentials().demoUser); }
    // Writes the suite keeps from its users (grants, the job queue): the demo user on the
    // embedded engine, the server's admin on the server.
    std::unique_ptr<Connection> suiteOwner() { return test_support::onServer() ? database->openAdmin() : admin(); }

    // MainTable as the list window sets it up and opens it.
    static std::unique_ptr<Query> openMainTable(Connection& c)
    {
        // The query keeps a pointer to the connection, so the connection must outlive the returned
        // query.
        auto q = std::make_unique<Query>(&c);
        // Configuration comes before the SQL and the after-open hook is set before open(), so the
        // hook runs on this very open, just as in the list window.
        parameters::configureMainTable(*q);
        q->setSql(parameters::mainTableSql(c.dialect()));
        q->onAfterOpen = parameters::mainTableAfterOpen;
        q->open();
        return q;
    }

    static QList<int> companies(Query& q)
    {
        QList<int> codes;
        // Collects the company codes in the query's row order, so tests can compare ordered lists
        // such as {1, 2, 5}.
        for (int r = 0; r < q.recordCount(); ++r) codes << q.valueAt(r, q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index()).toInt();
        return codes;
    }

    static QVariant valueOf(Query& q, int company, const QString& field)
    {
        // Moves the current row to the company. If it is missing, the test records a failure that
        // doesn't stop it and gets a null value back.
        if (!q.locate({QStringLiteral("CODIGO_EMPRESA")}, {company})) {
            ADD_FAILURE() << "company " << company << " is not listed";
            return {};
        }
        return q.fieldByName(field).value();
    }

    // Sets columns of a company's row in one statement.
    static void setColumns(Connection& c, int company, const QVector<QPair<QString, QVariant>>& values)
    {
        // Parameter names follow params.size(). With ":k" already bound, the first value is :v1,
        // the next :v2. For example, {{A,1},{B,2}} gives "A = :v1, B = :v2" with k, v1 and v2
        // bound.
        QStringList sets;
        Params params{{QStringLiteral("k"), company}};
        for (const auto& [column, value] : values) {
            sets << QStringLiteral("%1 = :v%2").arg(column).arg(params.size());
            params.push_back({QStringLiteral("v%1").arg(params.size()), value});
        }
        // Only values are bound. Column names go into the statement as written, so they must be
        // real PARAMETROS columns.
        c.exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = :k").arg(sets.join(QStringLiteral(", "))), params);
    }
    static void setColumn(Connection& c, int company, const QString& column, const QVariant& value)
    {
        setColumns(c, company, {{column, value}});
    }

    static QVariant scalar(Connection& c, const QString& sql, const Params& params = {}) { return c.scalar(sql, params); }

    std::unique_ptr<test_support::TestDatabase> database;
};

// ---- which rows ----

TEST_F(RecordTest, ListsOnlyRowsOfExistingCompaniesTheUserMayWorkIn)
{
    // Company 999 gets a parameter row and a grant for the demo user, but no company record, so
    // only the missing company can keep it out of the list.
    auto c = admin();
    // A row whose company does not exist, though granted, is not listed either.
    c->exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (999)"));
    // Grants are written through the suite owner's connection, with the user name bound in upper
    // case.
    suiteOwner()->exec(QStringLiteral("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (:u, 999)"),
                       {{QStringLiteral("u"), credentials().demoUser.toUpper()}});

    auto all = openMainTable(*c);
    // Company 3, which has no database link, is still listed. Company 8 has no parameter row, and
    // 999 has no company, so neither appears.
    EXPECT_EQ(companies(*all), (QList<int>{1, 2, 3, 4, 5, 6, 7}));

    // JTOLEDO works in companies 1, 2 and 5; company 3 has a row but is not his.
    auto restricted = login(QStringLiteral("JTOLEDO"));
    auto mine = openMainTable(*restricted);
    // The same statement, run as a user granted fewer companies, narrows the list to that user's
    // grants.
    EXPECT_EQ(companies(*mine), (QList<int>{1, 2, 5}));
    EXPECT_EQ(valueOf(*mine, 5, QStringLiteral("RAZAO_SOCIAL")).toString(),
              scalar(*c, QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 5")).toString());
}

// ---- descriptions ----

TEST_F(RecordTest, EveryDescriptionIsTheColumnOfTheReferencedRow)
{
    // Works on every listed company and every catalogue column with a lookup, comparing each
    // description with a direct query on the lookup table by the same key.
    auto c = admin();
    auto q = openMainTable(*c);
    int checked = 0;
    for (int company : companies(*q)) {
        ASSERT_TRUE(q->locate({QStringLiteral("CODIGO_EMPRESA")}, {company}));
        for (const parameters::Column& col : parameters::columns()) {
            // Jobs and the ledger account by number have rules of their own (tests below).
            if (!col.lookup || col.lookup->table == QLatin1String("DBA_JOBS") || col.lookup->keyColumn == QLatin1String("CONTA"))
                continue;
            // The key is read from the column in MainTable, so the check follows whatever the demo
            // stored in that row.
            const QVariant key = q->fieldByName(col.name).value();
            for (const parameters::Description& d : col.lookup->descriptions) {
                QVariant expected;
                // A null key expects a null description, with no query run.
                if (!key.isNull())
                    expected = scalar(*c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :k").arg(d.sourceColumn, col.lookup->table, col.lookup->keyColumn),
                                      {{QStringLiteral("k"), key}});
                // Local-company descriptions show the shared "same local company" text whenever
                // the lookup gives nothing, whether the key is null or finds no row.
                if (expected.isNull() && d.alias.startsWith(QLatin1String("EMPRESA_LOCAL"))) expected = parameters::sameLocalCompanyText();
                const QVariant shown = q->fieldByName(d.alias).value();
                EXPECT_TRUE(sameValue(shown, expected))
                    << "company " << company << ", " << d.alias.toStdString() << ": " << show(shown) << " != " << show(expected);
                // Only comparisons with a filled key count toward the total checked below.
                checked += !key.isNull();
            }
        }
    }
    // Seven companies with more than 100 filled references each, so the loop can't pass while
    // checking almost nothing.
    EXPECT_GT(checked, 7 * 100);  // the demo fills most references
}

TEST_F(RecordTest, DanglingOrEmptyReferencesShowNoDescriptionAndKeepTheRow)
{
    struct Case {
        const char* column;
        QVariant value;
        const char* alias;
        QVariant shown;
    };
    // A null QVariant, used both to clear a column and as the expected "no description".
    const QVariant none;
    const Case cases[] = {
        {"SEQUENCIAL_TRANSPORTADORA", 99999999, "RAZAO_SOCIAL_TRANSPORTADORA", none},
        {"TABELA_PRECO_ESTOQUE", 99999999, "NUMERO_TABELA", none},
        {"SITUACAO_CLIENTE_AUTO_BLOQUEIO", none, "DESCRICAO_SITUACAO", none},
        {"CODIGO_EMPRESA_LOCAL", 99999999, "EMPRESA_LOCAL", parameters::sameLocalCompanyText()},
        {"CODIGO_EMPRESA_LOCAL_RECEBER", none, "EMPRESA_LOCAL_RECEBER", parameters::sameLocalCompanyText()},
        {"NUMERO_JOB_INADIMPLENCIA", 99999999, "DESC_PROXIMA_EXEC_INADIMPLE", none},
        {"MULTICTE_CONTA_CONTABIL", 99999999, "DESCR_CONTA_CONTABIL_MC", none},
        {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 99999999, "DESC_AUTO_TEXTO_LIB_PRECO", none},
    };
    auto c = admin();
    // Counted before the dangling keys are written, to show that no row drops out of the list
    // because of them.
    const qint64 rows = scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS")).toLongLong();
    QVector<QPair<QString, QVariant>> values;
    for (const Case& k : cases) values.push_back({QString::fromLatin1(k.column), k.value});
    // All cases go into company 2's row in one UPDATE.
    setColumns(*c, 2, values);

    auto q = openMainTable(*c);
    // The demo user lists every parameter row here, so an equal count means no reference, dangling
    // or empty, removed a row.
    EXPECT_EQ(q->recordCount(), rows);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.column);
        const QVariant shown = valueOf(*q, 2, QString::fromLatin1(k.alias));
        EXPECT_TRUE(sameValue(shown, k.shown)) << show(shown);
    }
    // A price-release text that no longer exists still counts as chosen.
    EXPECT_EQ(valueOf(*q, 2, QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")).toInt(), 1);
}

TEST_F(RecordTest, MultiCteLedgerAccountComesFromTheCompanyOrTheCompanyItIsABranchOf)
{
    auto c = admin();
    // Company 1 is the head of every other company.
    struct Account {
        int id, company;
        qint64 number;
        const char* description;
    };
    // Each account is inserted under its own company, with numbers that may repeat across
    // companies, to test which company's account the description takes.
    const Account accounts[] = {
        {990001, 2, 777001, "Conta própria"},   {990002, 1, 777001, "Conta da matriz, mesmo número"},
        {990003, 1, 777002, "Conta da matriz"}, {990004, 6, 777003, "Conta de outra filial"},
    };
    for (const Account& a : accounts)
        c->exec(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA) "
                               "VALUES (:id, :conta, :d, :k)"),
                {{QStringLiteral("id"), a.id}, {QStringLiteral("conta"), a.number}, {QStringLiteral("d"), u(a.description)},
                 {QStringLiteral("k"), a.company}});
    struct Case {
        int company;
        QVariant number;
        QVariant shown;
    };
    const Case cases[] = {
        {2, 777001, u("Conta própria")},    // the company's own account wins over the head's
        {4, 777002, u("Conta da matriz")},  // a branch sees the head's account
        {5, 777003, QVariant()},            // a sibling's account is not the company's
        {6, 777003, u("Conta de outra filial")},
        {7, 0, QVariant()},                 // 0 is no account
        {3, QVariant(), QVariant()},
    };
    // Company 3 is cleared to null, while company 7 holds 0. The two expect the same empty
    // description through different paths.
    for (const Case& k : cases) setColumn(*c, k.company, QStringLiteral("MULTICTE_CONTA_CONTABIL"), k.number);
    auto q = openMainTable(*c);
    for (const Case& k : cases) {
        const QVariant shown = valueOf(*q, k.company, QStringLiteral("DESCR_CONTA_CONTABIL_MC"));
        EXPECT_TRUE(sameValue(shown, k.shown)) << "company " << k.company << ": " << show(shown);
    }
}

// ---- computed columns ----

TEST_F(RecordTest, WarehouseSlotsShowTheDatabaseLinkOfTheWarehousesCompany)
{
    auto c = admin();
    // MIN picks one existing warehouse of the given company.
    const QString warehouseOf = QStringLiteral("SELECT MIN(CODIGO_ALMOXARIFADO) FROM KORVA_MAT.ALMOXARIFADO WHERE CODIGO_EMPRESA = :k");
    const QVariant ofHead = scalar(*c, warehouseOf, {{QStringLiteral("k"), 1}});
    const QVariant ofCompanyWithoutLink = scalar(*c, warehouseOf, {{QStringLiteral("k"), 3}});
    ASSERT_FALSE(ofHead.isNull());
    ASSERT_FALSE(ofCompanyWithoutLink.isNull());
    // Company 3 has no unit row, so its warehouse has no database link to show.
    ASSERT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA.UNIDADE WHERE CODIGO_EMPRESA = 3")).toInt(), 0);
    const QVariant headLink = scalar(*c, QStringLiteral("SELECT DBLINK FROM KORVA.UNIDADE WHERE CODIGO_EMPRESA = 1"));
    ASSERT_FALSE(headLink.isNull());

    // The array takes four values, and the other six slots are null QVariants. Slot 1 shows the
    // head's link, slot 2 (a company without a link) and slot 4 (a missing warehouse) show the
    // no-link text, and slots 3 and 5 to 10 stay null.
    const QVariant filled[10] = {ofHead, ofCompanyWithoutLink, QVariant(), 99999999};
    const QVariant shown[10] = {headLink, parameters::noDbLinkText(), QVariant(), parameters::noDbLinkText()};
    QVector<QPair<QString, QVariant>> values;
    for (int i = 0; i < 10; ++i) values.push_back({QStringLiteral("ALMOXARIFADO_PRODUTO_%1").arg(i + 1), filled[i]});
    setColumns(*c, 2, values);
    auto q = openMainTable(*c);
    for (int i = 0; i < 10; ++i) {
        // The alias pads the slot to two digits: slot 1 is DESCRICAO_DBLINK01 and slot 10 is
        // DESCRICAO_DBLINK10, while the stored columns are ALMOXARIFADO_PRODUTO_1 to _10.
        const QVariant v = valueOf(*q, 2, QStringLiteral("DESCRICAO_DBLINK%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_TRUE(sameValue(v, shown[i])) << "slot " << i + 1 << ": " << show(v);
    }
}

TEST_F(RecordTest, JobHoursShowTheConvertedTextAndJobsTheirRuns)
{
    auto c = admin();
    struct Case {
        const char* column;
        QVariant hour;
        const char* alias;
        QVariant shown;
    };
    // Hours are stored as fractions of a day. For example, 0.5 × 24 = 12 gives 12:00:00, 4.5/24
    // gives 04:30:00, and 1/1440 of a day is one minute, 00:01:00. A null hour shows no text.
    const Case cases[] = {
        {"HORA_BLOQUEIO_INATIVIDADE", QVariant(), "DESC_HR_EXECUCAO_INATIVIDADE", QVariant()},
        {"HR_EXECUCAO_MAIOR_ACUMULO", 0, "DESC_HR_EXECUCAO_MAC", QStringLiteral("00:00:00")},
        {"HR_EXECUCAO_JOB_PONTUALIDADE", 0.5, "DESC_HR_EXECUCAO_PONTUALIDADE", QStringLiteral("12:00:00")},
        {"HORA_NOTIFICACAO_LEMBRETE_TIT", 23.5 / 24, "DESC_HORA_NOTIF_LEMBRETE_TIT", QStringLiteral("23:30:00")},
        {"HR_EXECUCAO_MAIOR_EXPOSICAO", 4.5 / 24, "DESC_HR_EXECUCAO_MEC", QStringLiteral("04:30:00")},
        {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", 0.25, "DESC_HR_EXECUCAO_CANCEL_PED", QStringLiteral("06:00:00")},
        {"HORA_BLOQUEIO_INADIMPLENCIA", 1.0 / 1440, "DESC_HR_EXECUCAO_INADIMPLE", QStringLiteral("00:01:00")},
    };
    QVector<QPair<QString, QVariant>> values;
    for (const Case& k : cases) values.push_back({QString::fromLatin1(k.column), k.hour});
    setColumns(*c, 2, values);
    // 0 shows exactly what the stored function gives for it.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT KORVA.CONVERTE_NUMERO_EM_HORAS(0)")).toString().left(10), QStringLiteral("00:00:00"));

    // A job row with fixed last and next run times lets the displayed run dates be compared
    // exactly.
    const QDateTime last(QDate(2024, 5, 1), QTime(3, 0)), next(QDate(2024, 5, 2), QTime(3, 0));
    suiteOwner()->exec(QStringLiteral("INSERT INTO DBA_JOBS (JOB, LAST_DATE, NEXT_DATE, WHAT) VALUES (:job, :l, :n, :what)"),
                       {{QStringLiteral("job"), 990001}, {QStringLiteral("l"), last}, {QStringLiteral("n"), next}, {QStringLiteral("what"), QStringLiteral("null;")}});
    // Links the delinquency family to the new job and leaves the exposure family without one, to
    // cover both the joined and the missing job.
    setColumns(*c, 2, {{QStringLiteral("NUMERO_JOB_INADIMPLENCIA"), 990001}, {QStringLiteral("NUMERO_JOB_MAIOR_EXPOSICAO"), QVariant()}});

    auto q = openMainTable(*c);
    for (const Case& k : cases) {
        const QVariant shown = valueOf(*q, 2, QString::fromLatin1(k.alias));
        EXPECT_TRUE(sameValue(shown, k.shown)) << k.alias << ": " << show(shown);
    }
    // The last and next runs come from the joined job row.
    EXPECT_EQ(valueOf(*q, 2, QStringLiteral("DESC_ULTIMA_EXEC_INADIMPLE")).toDateTime(), last);
    EXPECT_EQ(valueOf(*q, 2, QStringLiteral("DESC_PROXIMA_EXEC_INADIMPLE")).toDateTime(), next);
    EXPECT_EQ(q->fieldByName(QStringLiteral("DESC_ULTIMA_EXEC_INADIMPLE")).type(), FieldType::DateTime);
    // With no job number, the run description is null rather than an error.
    EXPECT_TRUE(valueOf(*q, 2, QStringLiteral("DESC_ULTIMA_EXEC_MEC")).isNull());
}

TEST_F(RecordTest, PriceReleaseNotificationIsOnExactlyWhenTheRowNamesItsText)
{
    auto c = admin();
    // Any existing auto-text serves, since only whether the row names one matters.
    const QVariant text = scalar(*c, QStringLiteral("SELECT MIN(ID_AUTO_TEXTO) FROM KORVA.AUTO_TEXTO"));
    ASSERT_FALSE(text.isNull());
    // Company 2 has no text and company 4 has one, so the computed flag must read 0 and 1
    // respectively.
    setColumn(*c, 2, QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO"), QVariant());
    setColumn(*c, 4, QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO"), text);
    auto q = openMainTable(*c);
    EXPECT_EQ(valueOf(*q, 2, QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")).toInt(), 0);
    EXPECT_EQ(valueOf(*q, 4, QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")).toInt(), 1);
}

TEST_F(RecordTest, NullColumnsReadTheirDefaultsAndAreNotWrittenUnlessChanged)
{
    auto c = admin();
    QVector<QPair<QString, QVariant>> nulls;
    // Clears every column that has a read default, so each one must show its default on open.
    for (const parameters::ColumnValue& d : parameters::nullReadDefaults()) nulls.push_back({d.column, QVariant()});
    setColumns(*c, 2, nulls);
    auto q = openMainTable(*c);
    for (const parameters::ColumnValue& d : parameters::nullReadDefaults()) {
        const QVariant v = valueOf(*q, 2, d.column);
        EXPECT_TRUE(sameValue(v, d.value)) << d.column.toStdString() << ": " << show(v);
    }
    // After the defaults are read, saving an unrelated field must leave the null columns alone.
    ASSERT_TRUE(q->locate({QStringLiteral("CODIGO_EMPRESA")}, {2}));
    q->edit();
    q->fieldByName(QStringLiteral("OBSERVACAO_CTRC")).setValue(QStringLiteral("Alterada"));
    q->post();
    q->applyUpdates();
    // The column is still null in the table, so the value shown on read was not written back when
    // the row was saved.
    EXPECT_TRUE(scalar(*c, QStringLiteral("SELECT TIPO_VALIDACAO_DATA_ENTREGA FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")).isNull());
}

// ---- after open ----

TEST_F(RecordTest, AfterOpenOnlyTableColumnsAreWrittenAndOnlyTheKeyFindsTheRow)
{
    auto c = admin();
    auto q = openMainTable(*c);

    QSet<QString> expected;
    // The expected fields are the catalogue columns plus the description and computed fields, with
    // a name counted once even if it appears in more than one list.
    for (const parameters::Column& col : parameters::columns()) expected.insert(col.name);
    for (const QString& n : parameters::descriptionFields() + parameters::computedFields()) expected.insert(n);
    // 533 + 174 + 19 = 726 distinct field names.
    ASSERT_EQ(expected.size(), 533 + 174 + 19);
    QSet<QString> names;
    for (const Field* f : q->fields()) names.insert(f->name());
    EXPECT_EQ(q->fieldCount(), expected.size());
    EXPECT_EQ(names, expected);

    for (const Field* f : q->fields()) {
        SCOPED_TRACE(f->name().toStdString());
        const parameters::Column* col = parameters::findColumn(f->name());
        // Description and computed fields have no update flags and are not required, so editing
        // them never reaches a statement.
        if (!col) {
            EXPECT_EQ(f->updateFlags(), UpdateFlags());
            EXPECT_FALSE(f->isRequired());
        } else if (col->kind == parameters::ColumnKind::Key) {
            // Only the key is in the WHERE clause, so an update finds its row by company alone.
            EXPECT_EQ(f->updateFlags(), UpdateFlags(UpdateFlag::Update) | UpdateFlag::Where | UpdateFlag::Key);
        } else {
            // Every other table column is written but never used to find the row.
            EXPECT_EQ(f->updateFlags(), UpdateFlags(UpdateFlag::Update));
        }
    }
    // Read through a null default, and still a column of the table.
    EXPECT_TRUE(q->fieldByName(QStringLiteral("SEPARACAO_PRODUTOS_POR_LOTE")).hasFlag(UpdateFlag::Update));
    // With required checks off, a new row can be posted before every mandatory column is filled.
    EXPECT_FALSE(q->checkRequired());
    // Cached updates keep posts pending until they are applied or committed, which the saving
    // tests depend on.
    EXPECT_TRUE(q->cachedUpdates());

    // The count pins the display-format list, so adding or removing a format has to change this
    // test too.
    ASSERT_EQ(parameters::displayFormats().size(), 14);
    for (const parameters::ColumnValue& d : parameters::displayFormats())
        EXPECT_EQ(q->fieldByName(d.column).displayFormat(), d.value.toString()) << d.column.toStdString();
    EXPECT_EQ(q->fieldByName(QStringLiteral("VALOR_MINIMO_BOLETO")).displayFormat(), QStringLiteral("R$###,###,##0.00"));
}

TEST_F(RecordTest, TheSortAndFilterMarkersCloseTheStatement)
{
    auto c = admin();
    auto q = openMainTable(*c);
    // The statement's last three lines are the WHERE marker, the ORDER BY marker and the sort.
    QStringList lines = q->sqlLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                           QStringLiteral(" ORDER BY P.CODIGO_EMPRESA")}));
    // A filter goes between the markers; a title click replaces the sort from its marker on.
    lines.insert(lines.size() - 2, QStringLiteral("AND P.CODIGO_EMPRESA >= 4"));
    // Inserting at size() − 2 puts the filter after the WHERE marker and before the ORDER BY
    // marker. The filter starts with AND because the statement already has a WHERE.
    lines.removeLast();
    // Replacing the last line swaps the sort, as clicking a column title does.
    lines << QStringLiteral("ORDER BY \"CODIGO_EMPRESA\" DESC");
    q->setSqlLines(lines);
    q->open();
    // The filter keeps companies 4 and up, and the new sort reverses them.
    EXPECT_EQ(companies(*q), (QList<int>{7, 6, 5, 4}));
}

// ---- saving ----

class SavingTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The query is opened before the log sink is set, so its SELECT is not among the logged
        // lines.
        c = admin();
        q = openMainTable(*c);
        // The insert hook fills a new row's standard settings as soon as append() runs.
        q->onAfterInsert = parameters::mainTableAfterInsert;
        // The lambda captures this, so it reads danfe at post time: a test must set danfe before
        // save() to choose the text the after-post block writes.
        q->onAfterPost = [this](Query& t) { parameters::mainTableAfterPost(t, danfe); };
        // Every statement sent on this connection from here on is collected, which lets tests
        // check both the count and the text.
        c->setLogSink([this](const QString& line) { sent << line; });
    }

    // As the record editor saves: a transaction, the post (after-post included), the commit.
    void save()
    {
        // Begins a transaction only if none is open, so the log shows at most one BEGIN.
        if (!c->inTransaction()) c->startTransaction();
        // In the logs below, the after-post block and the row's UPDATE both come before COMMIT, so
        // both are sent during post().
        q->post();
        c->commit();
        // Clears the cached changes only after the commit, which is what makes updatesPending()
        // false afterwards.
        q->commitUpdates();
    }

    std::unique_ptr<Connection> c;
    std::unique_ptr<Query> q;
    // The text the after-post hook writes for the current row.
    QString danfe;
    // Statements logged on c since SetUp, in the order they were sent.
    QStringList sent;
};

TEST_F(SavingTest, AChangedRowWritesTheDanfeTextThroughTheBlockAndTheUpdate)
{
    // The company whose row is changed, in one field of the table and one description field.
    ASSERT_TRUE(q->locate({QStringLiteral("CODIGO_EMPRESA")}, {2}));
    q->edit();
    danfe = u("Pedido <numero_pedido> — entrega às 8h");
    q->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setValue(danfe);
    q->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).setValue(12.5);
    // A description field has no update flags, so this value must not appear in any statement
    // below.
    q->fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).setValue(QStringLiteral("never written"));
    save();

    // One transaction holds the text and the row.
    ASSERT_EQ(sent.size(), 4) << sent.join(QLatin1Char('\n')).toStdString();
    // The block goes first with named parameters, then the dataset's UPDATE holds only the changed
    // columns, numbered :P1 to :P3 in that order.
    EXPECT_EQ(sent[0], QStringLiteral("BEGIN TRANSACTION"));
    EXPECT_EQ(sent[1], QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE "
                                      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA [DADOS_ADICIONAIS_DANFE=%1, CODIGO_EMPRESA=2]")
                           .arg(danfe));
    EXPECT_EQ(sent[2], QStringLiteral("UPDATE korva_ven.parametros SET PERCENTUAL_LIMITE_TROCA = :P1, DADOS_ADICIONAIS_DANFE = :P2 "
                                      "WHERE CODIGO_EMPRESA = :P3 [P1=12.5, P2=%1, P3=2]")
                           .arg(danfe));
    EXPECT_EQ(sent[3], QStringLiteral("COMMIT"));

    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT DADOS_ADICIONAIS_DANFE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")).toString(), danfe);
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT PERCENTUAL_LIMITE_TROCA FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")).toDouble(), 12.5);
    // After commitUpdates() nothing is left in the cache.
    EXPECT_FALSE(q->updatesPending());
}

TEST_F(SavingTest, AnUnchangedRowOnlyRunsTheBlock)
{
    ASSERT_TRUE(q->locate({QStringLiteral("CODIGO_EMPRESA")}, {3}));
    // Taking the row's own text means the block writes back what is already stored.
    danfe = q->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
    q->edit();
    save();
    // With no field changed, the dataset sends no UPDATE: only BEGIN, the block and COMMIT remain.
    ASSERT_EQ(sent.size(), 3) << sent.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sent[1].startsWith(QLatin1String("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE")));
    EXPECT_TRUE(sent[1].endsWith(QLatin1String("CODIGO_EMPRESA=3]")));
    EXPECT_EQ(sent[2], QStringLiteral("COMMIT"));
}

TEST_F(SavingTest, ANewRowIsInsertedWithTheStandardSettings)
{
    // The insert hook has already filled the defaults when append() returns.
    q->append();
    EXPECT_EQ(q->state(), DataSetState::Insert);
    // Filled, but the hour texts stay empty until the row is read again.
    EXPECT_EQ(q->fieldByName(QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT")).asFloat(), 0.25);
    // The hour text is a computed field read from the statement, so it stays null until the row is
    // read again.
    EXPECT_TRUE(q->fieldByName(QStringLiteral("DESC_HORA_NOTIF_LEMBRETE_TIT")).isNull());
    EXPECT_TRUE(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull());
    EXPECT_EQ(q->fieldByName(QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")).asInt(), 0);

    // The demo company without a parameter row.
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(8);  // the demo company without a row
    danfe = QStringLiteral("Texto da nova empresa");
    q->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setValue(danfe);
    save();

    ASSERT_EQ(sent.size(), 4) << sent.join(QLatin1Char('\n')).toStdString();
    // The block runs before the dataset's INSERT, so its UPDATE matches no row at that point.
    EXPECT_TRUE(sent[1].startsWith(QLatin1String("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE")));  // finds no row yet
    EXPECT_TRUE(sent[2].startsWith(QLatin1String("INSERT INTO korva_ven.parametros (CODIGO_EMPRESA, ")));
    EXPECT_EQ(sent[3], QStringLiteral("COMMIT"));

    QSqlQuery row = c->exec(QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 8"));
    ASSERT_TRUE(row.next());
    const QSqlRecord r = row.record();
    QHash<QString, QVariant> defaults;
    // A default is checked only where the name is a table column. UTILIZA_NOTIFICACAO_LIB_PRECO
    // has a default but is not a column, so the column loop never reads it.
    for (const parameters::ColumnValue& d : parameters::newRowDefaults()) defaults.insert(d.column, d.value);
    defaults.insert(QStringLiteral("CODIGO_EMPRESA"), 8);
    defaults.insert(QStringLiteral("DADOS_ADICIONAIS_DANFE"), danfe);
    for (const parameters::Column& col : parameters::columns()) {
        const QVariant stored = r.value(col.name);
        // A column without a default expects null, because QHash::value returns a
        // default-constructed QVariant for a missing key.
        const QVariant wanted = defaults.value(col.name);
        EXPECT_TRUE(sameValue(stored, wanted)) << col.name.toStdString() << ": " << show(stored) << " != " << show(wanted);
    }

    auto again = openMainTable(*c);
    EXPECT_EQ(valueOf(*again, 8, QStringLiteral("RAZAO_SOCIAL")).toString(),
              scalar(*c, QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 8")).toString());
    // The stored 0.25 of a day, read again through the statement, gives 06:00:00.
    EXPECT_EQ(valueOf(*again, 8, QStringLiteral("DESC_HORA_NOTIF_LEMBRETE_TIT")).toString(), QStringLiteral("06:00:00"));
}

TEST_F(SavingTest, AChangedWebServicePasswordReachesNeitherTheStatementLogNorTheChangeLog)
{
    const QString before = QStringLiteral("antiga-S3nha!"), safeTrace = QStringLiteral("nova-S3nha#"),
                  ravex = QStringLiteral("R4vex-nova");
    // COALESCE gives 0 when the log is empty, so every entry written from here on has a greater
    // id.
    const QVariant lastLogged = scalar(*c, QStringLiteral("SELECT COALESCE(MAX(ID_PARAMETRO_LOG), 0) FROM KORVA.PARAMETRO_LOG"));
    setColumns(*c, 2, {{QStringLiteral("SENHA_SAFE_TRACE"), before}, {QStringLiteral("USUARIO_SAFE_TRACE"), QStringLiteral("rastreio")}});
    // The direct UPDATE bypassed the query, so the row is read again before it is edited.
    q->refresh();
    ASSERT_TRUE(q->locate({QStringLiteral("CODIGO_EMPRESA")}, {2}));
    danfe = q->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
    q->edit();
    q->fieldByName(QStringLiteral("SENHA_SAFE_TRACE")).setValue(safeTrace);
    q->fieldByName(QStringLiteral("WEB_SERVICE_SENHA")).setValue(ravex);
    q->fieldByName(QStringLiteral("USUARIO_SAFE_TRACE")).setValue(QStringLiteral("rastreio2"));
    // Drops the set-up UPDATE sent on c, so only the save's statements are checked.
    sent.clear();
    save();

    // No line may contain either new password, not even as part of a longer text.
    for (const QString& line : std::as_const(sent)) {
        EXPECT_FALSE(line.contains(QLatin1String("S3nha")) || line.contains(ravex)) << line.toStdString();
    }
    // Password values are shown as **** in the statement log, while the user name is logged as
    // typed.
    EXPECT_TRUE(sent.contains(QStringLiteral("UPDATE korva_ven.parametros SET WEB_SERVICE_SENHA = :P1, USUARIO_SAFE_TRACE = :P2, "
                                             "SENHA_SAFE_TRACE = :P3 WHERE CODIGO_EMPRESA = :P4 [P1=****, P2=rastreio2, P3=****, P4=2]")))
        << sent.join(QLatin1Char('\n')).toStdString();
    // Masked in the logs only: the row holds what was typed.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT SENHA_SAFE_TRACE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")).toString(), safeTrace);
    // The web-service password is also stored exactly as typed.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT WEB_SERVICE_SENHA FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")).toString(), ravex);

    // The change log of both writes (the set-up's and the save's); the order within a statement is the engine's.
    QStringList logged;
    QSqlQuery rows = c->exec(QStringLiteral("SELECT NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL, CHAVE_TABELA FROM KORVA.PARAMETRO_LOG "
                                            "WHERE ID_PARAMETRO_LOG > :last"),
                             {{QStringLiteral("last"), lastLogged}});
    while (rows.next()) {
        logged << QStringList{rows.value(0).toString(), rows.value(1).isNull() ? QStringLiteral("NULL") : rows.value(1).toString(),
                              rows.value(2).toString(), rows.value(3).toString()}
                      .join(QLatin1Char('|'));
    }
    // Sorting makes the comparison independent of the order in which the engine writes the
    // entries.
    logged.sort();
    // Password columns record a fixed marker for both the old and the new value. The user column
    // records real values, starting from NULL at the set-up write.
    EXPECT_EQ(logged, (QStringList{QStringLiteral("SENHA_SAFE_TRACE|(alterada)|(alterada)|CODIGO_EMPRESA: 2"),
                                   QStringLiteral("SENHA_SAFE_TRACE|(alterada)|(alterada)|CODIGO_EMPRESA: 2"),
                                   QStringLiteral("USUARIO_SAFE_TRACE|NULL|rastreio|CODIGO_EMPRESA: 2"),
                                   QStringLiteral("USUARIO_SAFE_TRACE|rastreio|rastreio2|CODIGO_EMPRESA: 2"),
                                   QStringLiteral("WEB_SERVICE_SENHA|(alterada)|(alterada)|CODIGO_EMPRESA: 2")}));
}

TEST(RecordStatement, IsPortableAndJoinsFewTables)
{
    // Each engine gets its own dialect, and each must produce the same join structure and the same
    // permission filter.
    for (Engine e : {Engine::Sqlite, Engine::Postgres, Engine::Oracle}) {
        const QString sql = parameters::mainTableSql(*platform::data::makeDialect(e));
        // No Oracle-only NVL and no (+) outer-join marks, so the text runs on every listed engine.
        EXPECT_FALSE(sql.contains(QLatin1String("NVL(")));
        EXPECT_FALSE(sql.contains(QLatin1String("(+)")));
        EXPECT_TRUE(sql.contains(QLatin1String("\nWHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)\n")));
        // Only lines that start with FROM, INNER JOIN or LEFT JOIN are counted, so tables inside
        // description subqueries are not.
        int tables = 0;
        for (const QString& line : sql.split(QLatin1Char('\n')))
            tables += line.startsWith(QLatin1String("FROM ")) || line.startsWith(QLatin1String("INNER JOIN "))
                   || line.startsWith(QLatin1String("LEFT JOIN "));
        // The row, its company, the five jobs and the links of the ten warehouse slots;
        // descriptions are subqueries.
        EXPECT_EQ(tables, 2 + 5 + 10);
    }
    // The statement keeps the first ten characters of the converted hour, matching what the
    // job-hours test compares.
    EXPECT_TRUE(parameters::mainTableSql(*platform::data::makeDialect(Engine::Oracle))
                    .contains(QLatin1String("SUBSTR(KORVA.CONVERTE_NUMERO_EM_HORAS(P.HORA_BLOQUEIO_INATIVIDADE), 1, 10) AS DESC_HR_EXECUCAO_INATIVIDADE")));
}

// ---- defaults ----

TEST(RecordDefaults, NameColumnsOfTheCatalogueWithValuesOfTheirKind)
{
    const auto& defaults = parameters::newRowDefaults();
    QSet<QString> seen;
    // Counts the defaults that name a catalogue column.
    int base = 0;
    for (const parameters::ColumnValue& d : defaults) {
        SCOPED_TRACE(d.column.toStdString());
        EXPECT_FALSE(seen.contains(d.column));
        seen.insert(d.column);
        const parameters::Column* col = parameters::findColumn(d.column);
        // Only the computed price-release flag is allowed to have a default without a catalogue
        // column.
        if (!col) {
            EXPECT_EQ(d.column, QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO"));
            EXPECT_TRUE(parameters::computedFields().contains(d.column));
            continue;
        }
        ++base;
        EXPECT_NE(col->kind, parameters::ColumnKind::Key);
        // Any kind except the key may start null.
        if (d.value.isNull()) continue;
        // A reference may only default to null, never to a value.
        EXPECT_NE(col->kind, parameters::ColumnKind::Reference) << "a reference starts empty or cleared";
        if (d.value.metaType().id() == QMetaType::QString) {
            EXPECT_NE(col->type.base, SqlType::Base::Number) << "text in a number column";
            if (col->type.base == SqlType::Base::Varchar) {
                // A text default must fit the column's declared length.
                EXPECT_LE(d.value.toString().size(), col->type.precision);
            }
        } else {
            EXPECT_EQ(col->type.base, SqlType::Base::Number) << "number in a text column";
            // A flag's default must be one of its two stored values.
            if (col->kind == parameters::ColumnKind::Flag) {
                EXPECT_TRUE(d.value.toString() == col->checkedValue || d.value.toString() == col->uncheckedValue);
            }
        }
    }
    // 283 column defaults plus the one computed default make up the whole list.
    EXPECT_EQ(base, 283);
    EXPECT_EQ(defaults.size(), 283 + 1);
    // A check box of 1 and 0: a new row starts with it cleared.
    EXPECT_TRUE(seen.contains(QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO")));
    for (const parameters::ColumnValue& d : defaults) {
        if (d.column == QLatin1String("VALIDAR_DUPLICIDADE_PEDIDO")) {
            EXPECT_EQ(d.value, QVariant(0));
        }
    }
}

TEST(RecordDefaults, ReadDefaultsAndDisplayFormatsNameColumnsOfTheCatalogue)
{
    // Pins the number of read defaults, as the count of display formats is pinned above.
    ASSERT_EQ(parameters::nullReadDefaults().size(), 23);
    for (const parameters::ColumnValue& d : parameters::nullReadDefaults()) {
        const parameters::Column* col = parameters::findColumn(d.column);
        ASSERT_NE(col, nullptr) << d.column.toStdString();
        // Text defaults belong to text columns and other defaults to number columns, both ways
        // round.
        EXPECT_EQ(col->type.base == SqlType::Base::Number, d.value.metaType().id() != QMetaType::QString) << d.column.toStdString();
    }
    for (const parameters::ColumnValue& d : parameters::displayFormats()) {
        const parameters::Column* col = parameters::findColumn(d.column);
        ASSERT_NE(col, nullptr) << d.column.toStdString();
        // Display formats are applied to number columns only.
        EXPECT_EQ(col->type.base, SqlType::Base::Number) << d.column.toStdString();
    }
}

// ---- Q_ObservacaoBloqueioDevolucao ----

TEST_F(RecordTest, ObservationQueryFollowsTheCurrentRowAndWritesByTheKeyOnly)
{
    auto c = admin();
    auto main = openMainTable(*c);
    // The observation query takes its key from MainTable's current row, here company 5.
    ASSERT_TRUE(main->locate({QStringLiteral("CODIGO_EMPRESA")}, {5}));
    Query obs(c.get());
    // Configures the query against MainTable, whose current row supplies the bound key when the
    // query opens.
    parameters::configureObservacaoBloqueioDevolucao(obs, *main);
    obs.open();
    // The key is bound as a Float, so company 5 arrives as 5.0.
    EXPECT_EQ(obs.paramByName(QStringLiteral("CODIGO_EMPRESA")).dataType(), FieldType::Float);
    EXPECT_EQ(obs.paramByName(QStringLiteral("CODIGO_EMPRESA")).boundValue(), QVariant(5.0));
    ASSERT_EQ(obs.recordCount(), 1);
    EXPECT_EQ(obs.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInt(), 5);
    // Four fields, the key among them.
    EXPECT_EQ(obs.fieldCount(), 4);

    // MainTable saved the same row's sector meanwhile: the observation still finds its row.
    main->edit();
    // Saving another column of the same row in MainTable must not stop the observation's later
    // UPDATE from finding the row.
    main->fieldByName(QStringLiteral("ID_SETOR_INDUSTRIA")).clear();
    main->post();
    main->applyUpdates();

    QStringList sent;
    // Collects only the statements sent from here on, for this test alone.
    c->setLogSink([&sent](const QString& line) { sent << line; });
    obs.edit();
    obs.fieldByName(QStringLiteral("OBSERVACAO")).setValue(u("Etiqueta bloqueada por devolução"));
    obs.post();
    obs.applyUpdates();
    // The observation's UPDATE sets only its changed field and finds the row by key alone, so the
    // earlier change to the sector column doesn't matter.
    EXPECT_TRUE(sent.contains(u("UPDATE KORVA_VEN.PARAMETROS SET OBSERVACAO = :P1 WHERE CODIGO_EMPRESA = :P2 "
                                "[P1=Etiqueta bloqueada por devolução, P2=5]")))
        << sent.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT OBSERVACAO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 5")).toString(),
              u("Etiqueta bloqueada por devolução"));

    // Reopened on another row, it reads that row.
    ASSERT_TRUE(main->locate({QStringLiteral("CODIGO_EMPRESA")}, {2}));
    // Closing and opening again takes the key from MainTable's current row at that moment, now
    // company 2.
    obs.close();
    obs.open();
    EXPECT_EQ(obs.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInt(), 2);
}

}  // namespace
