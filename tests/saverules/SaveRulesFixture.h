#pragma once
// The save rules on the demo database: a session opened on a copy of the demo group
// (created once per test program), MainTable positioned on a company's row in edit
// state, and a context that plays the editor: it records the messages and focus
// requests, answers questions from a script, and reads the editor's queries from the
// database as the editor would.

#include "parameters/Record.h"
#include "parameters/SaveRules.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "session/DatabaseRoutines.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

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

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace saverules_test {

using parameters::LedgerAccount;
using parameters::MessageType;
using platform::data::Connection;
using platform::data::Params;
using platform::data::Query;

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct Message {
    MessageType type = MessageType::Information;
    QString text;
    QString caption;
    bool operator==(const Message&) const = default;
};

inline void PrintTo(const Message& m, std::ostream* os)
{
    static const char* const types[] = {"error", "warning", "information"};
    *os << types[int(m.type)] << " \"" << m.text.toStdString() << "\"";
    if (!m.caption.isEmpty()) *os << " (" << m.caption.toStdString() << ")";
}

// A focus request: a control on a tab and page, or a vertical grid's row.
struct Focus {
    QString tab;
    QString subPage;
    QString control;
    QString gridRow;
    bool operator==(const Focus&) const = default;
};

inline void PrintTo(const Focus& f, std::ostream* os)
{
    *os << "focus " << f.control.toStdString();
    if (!f.gridRow.isEmpty()) *os << " row " << f.gridRow.toStdString();
    if (!f.tab.isEmpty()) *os << " on " << f.tab.toStdString() << "/" << f.subPage.toStdString();
}

// The editor as the rules see it.
class EditorContext : public parameters::SaveContext {
public:
    EditorContext(Connection& c, Query& row) : c_(c), row_(row) {}

    QVector<Message> messages;
    QVector<Focus> focus;
    QStringList questions;
    QList<bool> answers;  // answers to the questions, in order

    int unifiedChart = 0;
    QString focusedControl;
    QString observation;
    // When set, replaces what the editor's Q_ContaContabilAnt would hold.
    std::optional<std::optional<LedgerAccount>> advance;
    QHash<QString, QString> captions = {
        {QStringLiteral("Lbl_CategoriaEntrada"), QStringLiteral("Categoria de Entrada")},
        {QStringLiteral("Lbl_TipoDespesaComplemento"), QStringLiteral("Tipo Despesa Complemento")},
    };

    Connection& connection() override { return c_; }
    Query& row() override { return row_; }
    void showMessage(MessageType type, const QString& text, const QString& caption) override { messages.push_back({type, text, caption}); }
    bool askYesNo(const QString& text, const QString&) override
    {
        questions << text;
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        return answers.takeFirst();
    }
    void focusControl(const QString& tab, const QString& subPage, const QString& control) override
    {
        focus.push_back({tab, subPage, control, {}});
    }
    void focusGridRow(const QString& tab, const QString& grid, const QString& rowField) override
    {
        focus.push_back({tab, {}, grid, rowField});
    }
    QDateTime serverNow() override { return session::DataServidor(); }

    QString companyName() override
    {
        return c_.scalar(QStringLiteral("SELECT NOME FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :k"), {{QStringLiteral("k"), company()}})
            .toString();
    }
    bool reopenAgentPermissions(double company) override
    {
        return exists(QStringLiteral("SELECT 1 FROM korva_ven.permissao_tipo_agente WHERE id_parametro = :id_parametro"),
                      {{QStringLiteral("id_parametro"), company}});
    }
    int unifiedChartOfAccounts() override { return unifiedChart; }
    std::optional<LedgerAccount> advanceAccount() override
    {
        if (advance) return *advance;
        const QVariant conta = row_.fieldByName(QStringLiteral("CONTA")).value();
        if (unifiedChart != 1 || conta.isNull()) return std::nullopt;
        return account(QStringLiteral("C.CONTA = :conta AND (C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN "
                                      "(SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F WHERE F.codigo_empresa_filial = :codigo_empresa))"),
                       {{QStringLiteral("conta"), conta}, {QStringLiteral("codigo_empresa"), company()}});
    }
    LedgerAccount checkCommitmentAccount(const QVariant& commitment) override
    {
        return account(QStringLiteral("C.CODIGO_CONTA_CONTABIL = (SELECT E.ID_CONTA_CONTABIL FROM korva_ger.empenho E "
                                      "WHERE E.CODIGO_EMPENHO = :codigo_empenho)"),
                       {{QStringLiteral("codigo_empenho"), commitment}});
    }
    QString danfeText() override { return row_.fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString(); }
    bool safeTraceHasCustomers() override
    {
        return exists(QStringLiteral("SELECT 1 FROM korva_fin.cliente WHERE ativo_safe_trace = 1"), {});
    }
    QString registrationTypeText() override { return row_.fieldByName(QStringLiteral("CODIGO_TIPO_CADASTRO")).asString(); }
    QString returnsBlockObservation() override { return observation; }
    bool hasFocus(const QString& control) override { return control == focusedControl; }
    QString controlText(const QString& control) override
    {
        if (captions.contains(control)) return captions.value(control);
        if (control == QLatin1String("dbLayoutTesteira")) return row_.fieldByName(QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO")).asString();
        if (control == QLatin1String("dbLayoutTendal")) return row_.fieldByName(QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO")).asString();
        ADD_FAILURE() << "unexpected control text: " << control.toStdString();
        return {};
    }

private:
    double company() const { return row_.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(); }

    bool exists(const QString& sql, const Params& params)
    {
        QSqlQuery q = c_.exec(sql, params);
        return q.next();
    }

    // The facts of the ledger account the condition finds (Q_ContaContabil, Q_ContaContabilAnt).
    LedgerAccount account(const QString& condition, const Params& params)
    {
        LedgerAccount a;
        Query q(&c_);
        q.setSql(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO,\n"
                                "(SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo X\n"
                                " WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
                                "(SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM korva_fis.conta_contabil_objeto_custo X\n"
                                " WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO\n"
                                "FROM korva_fis.conta_contabil C WHERE ")
                 + condition);
        for (const auto& p : params) q.paramByName(p.name).setValue(p.value);
        q.open();
        if (q.isEmpty()) return a;
        a.codigoContaContabil = q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
        a.possuiCentroCusto = q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInt();
        a.possuiObjetoCusto = q.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInt();
        if (a.possuiObjetoCusto == 1) {
            a.codigoObjetoCusto = q.fieldByName(QStringLiteral("OBJETO")).value();
            a.descricaoObjetoCusto = c_.scalar(QStringLiteral("SELECT DESCRICAO FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = :k"),
                                               {{QStringLiteral("k"), a.codigoObjetoCusto}})
                                         .toString();
        }
        return a;
    }

    Connection& c_;
    Query& row_;
};

// The demo group, created once per test program.
struct DemoTemplate {
    QTemporaryDir dir;
    suite::Credentials credentials;

    DemoTemplate()
    {
        suite::installEmbeddedObjects();
        credentials = suite::demo::createDemoDatabase(dir.filePath(QStringLiteral("demo.db")), suite::DemoOptions{}, false);
    }
};

inline DemoTemplate& demoTemplate()
{
    static DemoTemplate t;
    return t;
}

// Each test works on its own copy of the demo group, in the session the host opens,
// with MainTable in edit state on one company's row.
class SaveRulesTest : public ::testing::Test {
public:
    static constexpr int kCompany = 2;

    QTemporaryDir dir;
    std::unique_ptr<Query> mainTable;
    std::unique_ptr<EditorContext> ctx;

    void SetUp() override
    {
        const QDir from(demoTemplate().dir.path());
        for (const QString& f : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(f), QDir(dir.path()).filePath(f)));
        qputenv("KORVA_ROLE_PASSWORD", demoTemplate().credentials.rolePassword.toUtf8());
        qunsetenv("KORVA_CREDENTIALS");

        session::Global_Library = new session::TGlobal_Library();
        Connection& c = connection();
        c.settings().serverName = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("demo.db"));
        c.settings().userName = demoTemplate().credentials.demoUser;
        c.settings().password = demoTemplate().credentials.demoPassword;
        c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(kCompany));
        c.open();

        mainTable = std::make_unique<Query>(&c);
        parameters::configureMainTable(*mainTable);
        mainTable->setSql(parameters::mainTableSql(c.dialect()));
        mainTable->onAfterOpen = parameters::mainTableAfterOpen;
        mainTable->onAfterInsert = parameters::mainTableAfterInsert;
        mainTable->open();
        ASSERT_TRUE(mainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {kCompany}));
        mainTable->edit();

        ctx = std::make_unique<EditorContext>(c, *mainTable);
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

    void TearDown() override
    {
        session::setMessageHandler({});
        session::setLocalClock({});
        ctx.reset();
        mainTable.reset();
        delete session::Global_Library;
        session::Global_Library = nullptr;
        qunsetenv("KORVA_ROLE_PASSWORD");
    }

    Connection& connection() { return session::Global_Library->DBXConnection; }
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
class RuleTableTest : public SaveRulesTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void runCase(const std::function<bool(parameters::SaveContext&)>& block)
    {
        const RuleCase& c = GetParam();
        if (c.arrange) c.arrange(*this);
        const bool passed = block(*ctx);
        const Outcome& o = c.outcome;
        EXPECT_EQ(passed, o.passes);
        QVector<Message> expectedMessages;
        if (o.message) expectedMessages.push_back(*o.message);
        EXPECT_EQ(ctx->messages, expectedMessages);
        QVector<Focus> expectedFocus;
        if (o.focus) expectedFocus.push_back(*o.focus);
        EXPECT_EQ(ctx->focus, expectedFocus);
        if (c.verify) c.verify(*this);
    }
};

}  // namespace saverules_test
