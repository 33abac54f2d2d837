/*
 * Gives each test a scratch database with KORVA_VEN.PARAM_T, six columns keyed by CODIGO_EMPRESA
 * and seeded with keys 1 to 3, and KORVA.EMPRESA_T with companies 1 to 3 to join to. Seeding runs
 * before the log sink is set, so log collects only what a test causes, and dml narrows it to row
 * changes. joinedQuery is the cached, joined query with the screens' update flags; tableQuery
 * reads the bare table with default flags.
 */
#pragma once
// A scratch database (embedded, or on the test server) with one parameter-like table
// and a lookup table.

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "tests/common/TestServer.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets GoogleTest print a QString as its quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace data_test {

// The statements of a log that change rows.
inline QStringList dml(const QStringList& log)
{
    // Keeps only lines starting with INSERT, UPDATE or DELETE, so BEGIN TRANSACTION, COMMIT and
    // SELECT lines drop out.
    QStringList out;
    for (const QString& l : log)
        if (l.startsWith(QLatin1String("INSERT")) || l.startsWith(QLatin1String("UPDATE")) || l.startsWith(QLatin1String("DELETE")))
            out << l;
    return out;
}


using namespace platform::data;

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::requireServerOrSkip();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("data"));
        database->openScratch(c, {QStringLiteral("KORVA"), QStringLiteral("KORVA_VEN")});
        const auto col = [](const char* name, SqlType type) { return ColumnDef{QLatin1String(name), type, false, QString()}; };
        // CODIGO_EMPRESA is the primary key the duplicate-key tests run into; OBS is the long text
        // column that default location leaves out of WHERE.
        TableDef param{QStringLiteral("KORVA_VEN"), QStringLiteral("PARAM_T"),
                       {col("CODIGO_EMPRESA", SqlType::number(8)), col("ATIVO", SqlType::number(1)), col("VALOR", SqlType::number(15, 2)),
                        col("NOME", SqlType::varchar(100)), col("DATA", SqlType::date()), col("OBS", SqlType::longText())},
                       {QStringLiteral("CODIGO_EMPRESA")}};
        TableDef company{QStringLiteral("KORVA"), QStringLiteral("EMPRESA_T"),
                         {col("CODIGO_EMPRESA", SqlType::number(8)), col("RAZAO_SOCIAL", SqlType::varchar(100))},
                         {}};
        for (const TableDef& t : {param, company})
            for (const QString& sql : c.dialect().createTable(t)) c.exec(sql);
        // Key 2's date carries a time of day for the date comparison test; key 3 holds nulls for
        // the IS NULL conditions; no row sets OBS.
        addRow(1, 1, 10.5, QStringLiteral("Um"), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
        addRow(2, 0, 20, QStringLiteral("Dois"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
        addRow(3, QVariant(), QVariant(), QStringLiteral("Tres"), QVariant());
        for (int k = 1; k <= 3; ++k)
            c.exec(QStringLiteral("INSERT INTO KORVA.EMPRESA_T VALUES (:1, :2)"),
                   {{QStringLiteral("1"), k}, {QStringLiteral("2"), QStringLiteral("Empresa %1").arg(k)}});
        // Set last so table creation and seeding never reach log.
        c.setLogSink([this](const QString& line) { log << line; });
    }

    void addRow(int key, const QVariant& ativo, const QVariant& valor, const QVariant& nome, const QVariant& data)
    {
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAM_T (CODIGO_EMPRESA, ATIVO, VALOR, NOME, DATA) "
                              "VALUES (:k, :a, :v, :n, :d)"),
               {{QStringLiteral("k"), key}, {QStringLiteral("a"), ativo}, {QStringLiteral("v"), valor},
                {QStringLiteral("n"), nome}, {QStringLiteral("d"), data}});
    }

    // The table joined with its lookup, as the screens read it; flags as the screens set them.
    std::unique_ptr<Query> joinedQuery(bool cached = true)
    {
        auto q = std::make_unique<Query>(&c);
        q->setObjectName(QStringLiteral("MainTable"));
        // The update table is given in lowercase, which is why this query's statements name
        // korva_ven.param_t.
        q->setSql(QStringLiteral("SELECT P.*, E.RAZAO_SOCIAL\nFROM KORVA_VEN.PARAM_T P, KORVA.EMPRESA_T E\n"
                                 "WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n/* Clausula ORDER BY */\nORDER BY P.CODIGO_EMPRESA"));
        q->setCachedUpdates(cached);
        q->setUpdateTable(QStringLiteral("korva_ven.param_t"));
        q->setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
        q->onAfterOpen = [](Query& self) {
            // After open only key fields locate rows; the key is also written when changed, and
            // RAZAO_SOCIAL gets no flags, so it is never written.
            for (Field* f : self.fields()) f->setFlag(UpdateFlag::Where, f->hasFlag(UpdateFlag::Key));
            self.fieldByName(QStringLiteral("CODIGO_EMPRESA"))
                .setUpdateFlags(UpdateFlag::Update | UpdateFlag::Where | UpdateFlag::Key);
            self.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setUpdateFlags({});
        };
        return q;
    }

    std::unique_ptr<Query> tableQuery(const QString& where = {})
    {
        auto q = std::make_unique<Query>(&c);
        // where goes before ORDER BY, so it must be a whole clause; with no update table set, the
        // table is taken from FROM.
        q->setSql(QStringLiteral("SELECT * FROM KORVA_VEN.PARAM_T ") + where + QStringLiteral(" ORDER BY CODIGO_EMPRESA"));
        return q;
    }

    QVariant db(const QString& sql) { return c.scalar(sql); }

    QStringList keys(Query& q)
    {
        QStringList out;
        // Keys come as strings in the query's current row order, rows removed from the cache
        // excluded.
        for (int r = 0; r < q.recordCount(); ++r) out << q.valueAt(r, q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index()).toString();
        return out;
    }

    std::unique_ptr<test_support::TestDatabase> database;
    Connection c;
    QStringList log;

    void TearDown() override { c.close(); }
};

}  // namespace data_test
