#pragma once
// A scratch database (embedded, or on the test server) with a small sample table and
// its companies, the user's restrictions as stand-in stored functions, and the message
// boxes and modal windows answered by the test instead of a user.

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/SqliteSupport.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "tests/common/TestServer.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace framework_test {

using platform::data::Connection;
using platform::data::SqlType;
using platform::data::TableDef;
using platform::ui::MessageBoxRequest;

// A column of a scratch table.
inline platform::data::ColumnDef column(const QString& name, platform::data::SqlType type, bool notNull = false)
{
    platform::data::ColumnDef c;
    c.name = name;
    c.type = type;
    c.notNull = notNull;
    return c;
}

// Shows a window as the user sees it: open and active.
inline void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::processEvents();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
    QApplication::processEvents();
#endif
}

class FrameworkTest : public ::testing::Test {
protected:
    std::unique_ptr<test_support::TestDatabase> database;
    Connection c{QStringLiteral("framework_test")};

    // The user's restrictions as the stored functions answer them (set with restrict()).
    int noInsert = 0;
    int noUpdate = 0;
    int noDelete = 0;

    // Every message box shown, and the answers to give, in order (an OK box needs none).
    QVector<MessageBoxRequest> messages;
    QList<int> answers;
    // Errors reported by data-aware controls.
    QStringList controlErrors;
    // Acts on each modal window while it is shown; a window left open is cancelled.
    std::function<void(QDialog&)> onModal;
    int modalWindows = 0;

    void SetUp() override
    {
        test_support::requireServerOrSkip();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("framework"));
        database->openScratch(c, {QStringLiteral("KORVA"), QStringLiteral("KORVA_FIS"), QStringLiteral("KORVA_VEN")});
        if (!test_support::onServer()) {
            // LIKE compares letter case as the suite's server does.
            c.exec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        }
        const TableDef empresa{QStringLiteral("KORVA_FIS"), QStringLiteral("EMPRESA"),
                               {column(QStringLiteral("CODIGO_EMPRESA"), SqlType::number(8)),
                                column(QStringLiteral("UF"), SqlType::varchar(2)),
                                column(QStringLiteral("RAZAO_SOCIAL"), SqlType::varchar(60)),
                                column(QStringLiteral("NOME_FANTASIA"), SqlType::varchar(60))},
                               {QStringLiteral("CODIGO_EMPRESA")}};
        const TableDef amostra{QStringLiteral("KORVA_VEN"), QStringLiteral("AMOSTRA"),
                               {column(QStringLiteral("CODIGO"), SqlType::number(8)),
                                column(QStringLiteral("NOME"), SqlType::varchar(60), true),
                                column(QStringLiteral("CIDADE"), SqlType::varchar(60)),
                                column(QStringLiteral("CODIGO_EMPRESA"), SqlType::number(8)),
                                column(QStringLiteral("OBS"), SqlType::varchar(400))},
                               {QStringLiteral("CODIGO")}};
        for (const TableDef& t : {empresa, amostra})
            for (const QString& sql : c.dialect().createTable(t)) c.exec(sql);
        refuseRows(QStringLiteral("AMOSTRA_NOME"), {QStringLiteral("INSERT"), QStringLiteral("UPDATE")},
                   QStringLiteral("NEW.NOME = 'PROIBIDO'"), QStringLiteral("nome proibido"));
        c.exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, UF, RAZAO_SOCIAL, NOME_FANTASIA) VALUES "
                              "(1, 'GO', 'Zeta Alimentos Ltda', 'Zeta'), (2, 'MT', 'Alfa Carnes S/A', 'Alfa'), "
                              "(3, 'SP', 'Beta Comércio Ltda', 'Beta')"));
        addRow(1, QStringLiteral("ANA MARIA"), QStringLiteral("Goiania"), 1);
        addRow(2, QStringLiteral("Bruno Alves"), QStringLiteral("Anapolis"), 2);
        addRow(3, QStringLiteral("CARLA ANA"), QStringLiteral("Goiania"), 1);
        addRow(4, QStringLiteral("D'AVILA"), QStringLiteral("Rio Verde"), 2);
        addRow(5, QStringLiteral("ana paula"), QStringLiteral("Jatai"), 1);
        addRow(6, QStringLiteral("Mariana"), QStringLiteral("Goiania"), 2);

        if (test_support::onServer()) {
            // The restrictions live in a one-row table that restrict() updates.
            c.exec(QStringLiteral("CREATE TABLE korva.restricao_teste (no_insert numeric, no_update numeric, no_delete numeric)"));
            c.exec(QStringLiteral("INSERT INTO korva.restricao_teste VALUES (0, 0, 0)"));
            for (const char* flag : {"no_insert", "no_update", "no_delete"})
                c.exec(QStringLiteral("CREATE FUNCTION korva.pkg_korva_get_%1() RETURNS numeric LANGUAGE sql STABLE "
                                      "AS $$ SELECT %1 FROM korva.restricao_teste $$")
                           .arg(QLatin1String(flag)));
        } else {
            namespace sq = platform::data::sqlite;
            auto flag = [](const int& value) {
                return [&value](sq::CallContext&, const QVariantList&) -> QVariant { return value; };
            };
            sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_INSERT"), 0, flag(noInsert));
            sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_UPDATE"), 0, flag(noUpdate));
            sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_DELETE"), 0, flag(noDelete));
        }

        platform::ui::setMessageBoxHandler([this](const MessageBoxRequest& r) {
            messages << r;
            if (!answers.isEmpty()) return answers.takeFirst();
            if (r.buttons == platform::ui::MessageButtons::Ok) return int(platform::ui::mrOk);
            ADD_FAILURE() << "unexpected question: " << r.text.toStdString();
            return int(platform::ui::mrCancel);
        });
        platform::ui::setModalHandler([this](QDialog& w) {
            ++modalWindows;
            if (onModal) onModal(w);
        });
        platform::ui::setErrorReporter([this](QWidget*, const QString& m) { controlErrors << m; });
    }

    void TearDown() override
    {
        platform::ui::setMessageBoxHandler({});
        platform::ui::setModalHandler({});
        platform::ui::setErrorReporter({});
    }

    // The user's restrictions from now on.
    void restrict(int insert, int update, int remove)
    {
        noInsert = insert;
        noUpdate = update;
        noDelete = remove;
        if (test_support::onServer())
            c.exec(QStringLiteral("UPDATE korva.restricao_teste SET no_insert = :1, no_update = :2, no_delete = :3"),
                   {{QStringLiteral("1"), insert}, {QStringLiteral("2"), update}, {QStringLiteral("3"), remove}});
    }

    // Makes the database refuse, with the message, the INSERT, UPDATE or DELETE of a sample
    // row for which the condition (on NEW or OLD) holds.
    void refuseRows(const QString& name, const QStringList& events, const QString& condition, const QString& message)
    {
        if (test_support::onServer()) {
            c.exec(QStringLiteral("CREATE FUNCTION korva_ven.%1() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                                  "BEGIN\n"
                                  "    IF %2 THEN RAISE EXCEPTION '%3'; END IF;\n"
                                  "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;\n"
                                  "    RETURN NEW;\n"
                                  "END\n$$")
                       .arg(name.toLower(), condition, message));
            c.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON korva_ven.amostra FOR EACH ROW EXECUTE FUNCTION korva_ven.%1()")
                       .arg(name.toLower(), events.join(QStringLiteral(" OR "))));
            return;
        }
        for (const QString& event : events)
            c.exec(QStringLiteral("CREATE TRIGGER KORVA_VEN.%1_%2 BEFORE %2 ON AMOSTRA WHEN %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                       .arg(name, event, condition, message));
    }

    void addRow(int code, const QString& name, const QString& city, int company)
    {
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.AMOSTRA (CODIGO, NOME, CIDADE, CODIGO_EMPRESA) VALUES (:1, :2, :3, :4)"),
               {{QStringLiteral("1"), code}, {QStringLiteral("2"), name}, {QStringLiteral("3"), city},
                {QStringLiteral("4"), company}});
    }

    // The stored name of a sample row; null when the row does not exist.
    QVariant storedName(int code)
    {
        return c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.AMOSTRA WHERE CODIGO = :1"), {{QStringLiteral("1"), code}});
    }
    int storedRows() { return c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.AMOSTRA")).toInt(); }

    // The texts of the message boxes shown so far.
    QStringList messageTexts() const
    {
        QStringList t;
        for (const MessageBoxRequest& m : messages) t << m.text;
        return t;
    }
};

}  // namespace framework_test
