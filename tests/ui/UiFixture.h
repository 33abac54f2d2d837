/*
 * Builds a scratch database with a parameter-like table and a look-up list for the UI tests. SetUp
 * creates both tables and fills PARAM with three rows and LISTA with three codes. It then opens a
 * Query over each table and wraps each one in a DataSource, so that controls can bind to them.
 * Derived fixtures must call UiFixture::SetUp first and only then use q, ds or listSource. The
 * error reporter is swapped for one that collects messages, and TearDown puts the earlier reporter
 * back.
 */
#pragma once
// A scratch database (embedded, or on the test server) with a parameter-like table,
// its query and data source, and a look-up list; errors that the controls report are
// collected.

#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "platform/ui/DataControl.h"
#include "tests/common/TestServer.h"

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets googletest print a QString as quoted text in failure output instead of raw bytes; it is
// inline because several test files include this header.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace ui_test {

using namespace platform::data;
using namespace platform::ui;

// A column of a scratch table.
inline platform::data::ColumnDef column(const QString& name, platform::data::SqlType type, bool notNull = false)
{
    // notNull defaults to false, so every column made here accepts nulls unless asked otherwise.
    platform::data::ColumnDef c;
    c.name = name;
    c.type = type;
    c.notNull = notNull;
    return c;
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::requireServerOrSkip();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("ui"));
        // The two schema names passed here are the ones the table definitions below use.
        database->openScratch(c, {QStringLiteral("KORVA"), QStringLiteral("KORVA_VEN")});
        // ID is the key; HORA_JOB is number(12,8), so it can hold a fraction of a day such as
        // 0.75, which PropertyGridTest expects to see as 18:00.
        const TableDef param{QStringLiteral("KORVA_VEN"), QStringLiteral("PARAM"),
                             {column(QStringLiteral("ID"), SqlType::number(8)),
                              column(QStringLiteral("NOME"), SqlType::varchar(60)),
                              column(QStringLiteral("CODIGO"), SqlType::number(8)),
                              column(QStringLiteral("DESCRICAO"), SqlType::varchar(60)),
                              column(QStringLiteral("TIPO"), SqlType::varchar(1)),
                              column(QStringLiteral("ATIVO"), SqlType::number(1)),
                              column(QStringLiteral("SITUACAO"), SqlType::varchar(1)),
                              column(QStringLiteral("DATA"), SqlType::date()),
                              column(QStringLiteral("HORA"), SqlType::varchar(5)),
                              column(QStringLiteral("HORA_JOB"), SqlType::number(12, 8)),
                              column(QStringLiteral("DIAS"), SqlType::number(4)),
                              column(QStringLiteral("OBS"), SqlType::varchar(500))},
                             {QStringLiteral("ID")}};
        const TableDef lista{QStringLiteral("KORVA"), QStringLiteral("LISTA"),
                             {column(QStringLiteral("CODIGO"), SqlType::number(8)), column(QStringLiteral("DESCRICAO"), SqlType::varchar(60))},
                             {}};
        for (const TableDef& t : {param, lista})
            for (const QString& sql : c.dialect().createTable(t)) c.exec(sql);
        // Rows 1 and 2 fill every column; row 3 has only its ID, and each {} is a null QVariant.
        // Tests read row 1 first, and next() moves to row 2.
        addRow(1, "Um", 10, "Dez", "L", 1, "P", QDateTime(QDate(2024, 1, 31), QTime(0, 0)), "08:30", 0.75, 5, "linha 1");
        addRow(2, "Dois", 20, "Vinte", "B", 0, "B", QDateTime(QDate(2024, 2, 29), QTime(0, 0)), "17:45", 0.5, 12, {});
        addRow(3, "Tres", {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        // Codes 10 and 20 match the CODIGO of rows 1 and 2, so 10 shows as "Dez"; 30 exists only
        // in the list.
        for (auto [k, d] : {std::pair{10, "Dez"}, std::pair{20, "Vinte"}, std::pair{30, "Trinta"}})
            c.exec(QStringLiteral("INSERT INTO KORVA.LISTA VALUES (:1, :2)"),
                   {{QStringLiteral("1"), k}, {QStringLiteral("2"), QString::fromUtf8(d)}});

        q = std::make_unique<Query>(&c);
        q->setObjectName(QStringLiteral("MainTable"));
        // ORDER BY ID keeps row 1 as the first record, which the expected values in the tests
        // depend on.
        q->setSql(QStringLiteral("SELECT * FROM KORVA_VEN.PARAM ORDER BY ID"));
        q->setCachedUpdates(true);
        q->setKeyFields(QStringLiteral("ID"));
        q->open();
        ds = std::make_unique<DataSource>(q.get());

        list = std::make_unique<Query>(&c);
        list->setSql(QStringLiteral("SELECT CODIGO, DESCRICAO FROM KORVA.LISTA ORDER BY CODIGO"));
        list->open();
        listSource = std::make_unique<DataSource>(list.get());

        // The reporter returned here is the one in place before, and TearDown restores it; in the
        // meantime every message goes into errors.
        previousReporter = setErrorReporter([this](QWidget*, const QString& message) { errors << message; });
    }

    void TearDown() override { setErrorReporter(previousReporter); }

    // The INSERT has no column list, so the twelve values must follow the table's column order;
    // names[i] pairs with values[i] and matches the :placeholders.
    void addRow(int id, const QVariant& nome, const QVariant& codigo, const QVariant& descricao, const QVariant& tipo,
                const QVariant& ativo, const QVariant& situacao, const QVariant& data, const QVariant& hora,
                const QVariant& horaJob, const QVariant& dias, const QVariant& obs)
    {
        const QStringList names{"id", "nome", "codigo", "descricao", "tipo", "ativo", "situacao", "data", "hora",
                                "hora_job", "dias", "obs"};
        const QVariantList values{id, nome, codigo, descricao, tipo, ativo, situacao, data, hora, horaJob, dias, obs};
        Params params;
        for (int i = 0; i < names.size(); ++i) params.append({names[i], values[i]});
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAM VALUES (:id, :nome, :codigo, :descricao, :tipo, :ativo, "
                              ":situacao, :data, :hora, :hora_job, :dias, :obs)"),
               params);
    }

    // Shows a window and makes it the active one, so that focus and keys behave as on a screen.
    static void activate(QWidget& window)
    {
        // Showing, activating and then waiting for activation lets focus and key tests run only
        // once the window really has focus.
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Clicks a check box or radio button on its indicator (a wide button reacts only there and on its caption).
    static void clickIndicator(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2)); }

    // Both read the current record of q, not of the list query.
    QString text(const QString& field) const { return q->fieldByName(field).asString(); }
    QVariant value(const QString& field) const { return q->fieldByName(field).value(); }

    // Members are destroyed in reverse order: the data sources go before their queries, the
    // queries before the connection, and the connection before the scratch database.
    std::unique_ptr<test_support::TestDatabase> database;
    Connection c;
    std::unique_ptr<Query> q, list;
    std::unique_ptr<DataSource> ds, listSource;
    QStringList errors;
    ErrorReporter previousReporter;
};

}  // namespace ui_test
