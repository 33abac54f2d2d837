#pragma once
// The save rules on the demo database: a session opened on a copy of the demo group
// (created once per test program), MainTable positioned on a company's row in edit
// state, and a context that plays the editor: it records the messages and focus
// requests, answers questions from a script, and reads the editor's queries from the
// database as the editor would.

#include "parameters/Record.h"
#include "tests/saverules/RecordingSaveContext.h"
#include "parameters/SaveRules.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "session/DatabaseRoutines.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/DemoSession.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace saverules_test {

using parameters::LedgerAccount;
using parameters::MessageType;
using platform::data::Connection;
using platform::data::Params;
using platform::data::Query;

using platform::data::u;


inline void PrintTo(const Message& m, std::ostream* os)
{
    static const char* const types[] = {"error", "warning", "information"};
    *os << types[int(m.type)] << " \"" << m.text.toStdString() << "\"";
    if (!m.caption.isEmpty()) *os << " (" << m.caption.toStdString() << ")";
}


inline void PrintTo(const Focus& f, std::ostream* os)
{
    *os << "focus " << f.control.toStdString();
    if (!f.gridRow.isEmpty()) *os << " row " << f.gridRow.toStdString();
    if (!f.tab.isEmpty()) *os << " on " << f.tab.toStdString() << "/" << f.subPage.toStdString();
}


// The demo group, created once per test program.
using test_support::demoTemplate;

// Each test works on its own copy of the demo group, in the session the host opens,
// with MainTable in edit state on one company's row.
class SaveRulesTest : public ::testing::Test {
public:
    static constexpr int kCompany = 2;

    std::unique_ptr<test_support::TestDatabase> database;
    // When set, the rules run on this connection instead of the session's.
    std::unique_ptr<Connection> ownConnection;
    std::unique_ptr<Query> mainTable;
    std::unique_ptr<EditorContext> ctx;

    void SetUp() override
    {
        ASSERT_TRUE(test_support::openDemoSession(database, kCompany));
        editCompanyRow(connection());
        ctx->unifiedChart = session::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
        // The session routines' own boxes (CategoriaAtiva) reach the same record.
        session::setMessageHandler([this](const session::MessageRequest& m) {
            const MessageType type = m.icon == QMessageBox::Critical ? MessageType::Error
                                   : m.icon == QMessageBox::Warning  ? MessageType::Warning
                                                                     : MessageType::Information;
            ctx->messages.push_back({type, m.text, m.caption});
            return QMessageBox::Ok;
        });
    }

    // MainTable on the connection, in edit state on the company's row, and the context around it.
    void editCompanyRow(Connection& c)
    {
        mainTable = std::make_unique<Query>(&c);
        parameters::configureMainTable(*mainTable);
        mainTable->setSql(parameters::mainTableSql(c.dialect()));
        mainTable->onAfterOpen = parameters::mainTableAfterOpen;
        mainTable->onAfterInsert = parameters::mainTableAfterInsert;
        mainTable->open();
        ASSERT_TRUE(mainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {kCompany}));
        mainTable->edit();

        ctx = std::make_unique<EditorContext>(c, *mainTable);
        ctx->onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    }

    void TearDown() override
    {
        session::setMessageHandler({});
        session::setLocalClock({});
        ctx.reset();
        mainTable.reset();
        ownConnection.reset();
        test_support::closeDemoSession();
    }

    Connection& connection() { return ownConnection ? *ownConnection : session::Global_Library->DBXConnection; }
    platform::data::Field& field(const QString& name) { return mainTable->fieldByName(name); }
    QVariant value(const char* name) { return field(QString::fromLatin1(name)).value(); }
    void set(const char* name, const QVariant& v) { field(QString::fromLatin1(name)).setValue(v); }
    void exec(const QString& sql, const Params& params = {}) { connection().exec(sql, params); }
    QVariant scalar(const QString& sql, const Params& params = {}) { return connection().scalar(sql, params); }

    // Replaces the edited row by a new row holding the same values for another company.
    void newRowLikeTheCurrent(int company)
    {
        QVector<QPair<QString, QVariant>> values;
        for (const platform::data::Field* f : mainTable->fields()) values.push_back({f->name(), f->value()});
        mainTable->cancel();
        mainTable->append();
        for (const auto& v : values) mainTable->fieldByName(v.first).setValue(v.second);
        set("CODIGO_EMPRESA", company);
    }
};

// ---- tables of cases ----

// What a rule does with the row it was given.
struct Outcome {
    bool passes = true;
    std::optional<Message> message;  // the message shown, when one is
    std::optional<Focus> focus;      // the focus requested, when one is
};

inline Outcome passes() { return {}; }
inline Outcome refused(MessageType type, const QString& text, std::optional<Focus> focus = std::nullopt, const QString& caption = {})
{
    return {false, Message{type, text, caption}, focus};
}
inline Outcome refusedSilently(std::optional<Focus> focus = std::nullopt) { return {false, std::nullopt, focus}; }
inline Focus control(const QString& name, const QString& tab = {}, const QString& subPage = {}) { return {tab, subPage, name, {}}; }
inline Focus gridRow(const QString& tab, const QString& grid, const QString& row) { return {tab, {}, grid, row}; }

struct RuleCase {
    const char* name;  // the rule the case shows
    std::function<void(SaveRulesTest&)> arrange;
    Outcome outcome;
    std::function<void(SaveRulesTest&)> verify = {};
};

inline void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<RuleCase>& info)
{
    return info.param.name;
}

// Runs a block of the save rules on the case's row and compares what it did.
inline void runRuleCase(SaveRulesTest& t, const RuleCase& c, const std::function<bool(parameters::SaveContext&)>& block)
{
    if (c.arrange) c.arrange(t);
    const bool passed = block(*t.ctx);
    const Outcome& o = c.outcome;
    EXPECT_EQ(passed, o.passes);
    QVector<Message> expectedMessages;
    if (o.message) expectedMessages.push_back(*o.message);
    EXPECT_EQ(t.ctx->messages, expectedMessages);
    QVector<Focus> expectedFocus;
    if (o.focus) expectedFocus.push_back(*o.focus);
    EXPECT_EQ(t.ctx->focus, expectedFocus);
    if (c.verify) c.verify(t);
}

class RuleTableTest : public SaveRulesTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void runCase(const std::function<bool(parameters::SaveContext&)>& block) { runRuleCase(*this, GetParam(), block); }
};

}  // namespace saverules_test
