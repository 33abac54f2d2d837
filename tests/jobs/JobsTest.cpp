// The scheduled jobs of the parameter row: the hour texts, the job texts and
// schedules, each family's rules on the demo database (created, recreated, dropped,
// copied, refused, confirmed), the order of the two runs of the save sequence, and
// two saves that compute the next free job number at the same moment.

#include "parameters/ParametrosVendaJobs.h"
#include "parameters/Record.h"
#include "parameters/RuleContext.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/TestServer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <memory>
#include <ostream>

// Lets gtest print a QString in a failure message as quoted text, so a mismatch between two job
// texts shows both strings and not raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using parameters::JobFamily;
using parameters::MessageType;
using platform::data::Connection;
using platform::data::Params;
using platform::data::Query;

using platform::data::u;

// The server's clock as the saves see it: a job created by a test first runs on 15/03/2030.
// Hours are kept in the database with ten decimals.
constexpr double kHourPrecision = 1e-9;

// Every schedule a save computes depends on this instant, given through TestContext::serverNow, so
// the expected first runs are fixed and never depend on the real clock.
const QDateTime kServerNow(QDate(2030, 3, 14), QTime(15, 20, 0));
// The date is pinned to the day after kServerNow, so only the hour and minute vary between cases,
// for example firstRunAt(7, 30) for a job scheduled at 07:30.
QDateTime firstRunAt(int hours, int minutes) { return QDateTime(QDate(2030, 3, 15), QTime(hours, minutes)); }

// The job texts, as the database must receive them.
const char* const kReminderText = " begin      KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             ";
// Like the reminder text, this block carries no company, which is why one cancellation job can be
// shared by several companies.
const char* const kCancelText = " begin      KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             ";
// Builds the block of a company-bound job: the company number set through Set_Empresa, then the
// call, then COMMIT. The %1 substitution leaves a space before the closing parenthesis, and the
// spacing must match the database text character for character because the tests compare with
// EXPECT_EQ.
QString framed(int company, const char* call)
{
    return QStringLiteral(" begin      korva.pkg_korva.Set_Empresa(%1 ) ;  ").arg(company) + u(call) + QStringLiteral("    COMMIT;        end;             ");
}
// The punctuality, inactivity, delinquency and accumulation texts differ only in the call that
// framed wraps, each with its own leading spaces and trailing semicolon.
QString punctualityText(int company) { return framed(company, "    korva_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; "); }
QString inactivityText(int company) { return framed(company, "    korva_fin.pkg_cliente.bloqueio_inatividade; "); }
QString delinquencyText(int company) { return framed(company, "KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;"); }
QString accumulationText(int company)
{
    return framed(company, "    KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); ");
}
QString exposureText(int company)
{
    // Not built on framed: the exposure block also sets the NLS parameters first and uses its own
    // spacing, so it is written out in full.
    return QStringLiteral(" begin         korva.set_nls_parameters;     korva.pkg_korva.Set_Empresa(%1 ) ;      "
                          "korva_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1);     COMMIT;  end;      ")
        .arg(company);
}

// The editor's side of the save: records what the rules show and answers their
// questions from a script.
class TestContext : public parameters::RuleContext {
public:
    // The answers are consumed front to back, one for each askYesNo call, so their order must
    // follow the order in which the rules ask.
    TestContext(Connection& c, Query& row, QList<bool> answers) : c_(c), row_(row), answers_(std::move(answers)) {}

    Connection& connection() override { return c_; }
    Query& row() override { return row_; }
    // Any message type other than a warning fails the test at once, but the text is still recorded
    // so the case's own check on messages also reports it.
    void showMessage(MessageType type, const QString& text, const QString&) override
    {
        if (type != MessageType::Warning) ADD_FAILURE() << "not a warning: " << text.toStdString();
        messages << text;
    }
    // Records each question, then answers from the script. When the script has run out, the test
    // fails and the question is answered no, so the rule takes its refusing path and does not go
    // on as if confirmed.
    bool askYesNo(const QString& text, const QString&) override
    {
        questions << text;
        if (answers_.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        return answers_.takeFirst();
    }
    // Saved as "tab/subPage/control"; the Save test expects this list to stay empty, so a case
    // fails if any rule moves the focus.
    void focusControl(const QString& tab, const QString& subPage, const QString& control) override
    {
        focus << tab + QLatin1Char('/') + subPage + QLatin1Char('/') + control;
    }
    // Fixed, so that jobSchedule gives the same first run on every machine.
    QDateTime serverNow() override { return kServerNow; }

    // Save expects this to be zero, so a scripted answer that no question consumed fails the case
    // just as a missing one does.
    int unusedAnswers() const { return int(answers_.size()); }

    QStringList messages;
    QStringList questions;
    QStringList focus;

private:
    Connection& c_;
    Query& row_;
    QList<bool> answers_;
};

// A default Job has exists false; Db::job returns one for a number absent from the queue, and
// Saved::jobBefore returns one for a number absent from the snapshot.
struct Job {
    bool exists = false;
    QString what;
    QString interval;
    QDateTime next;
};

// The database of a test, read and arranged directly.
class Db {
public:
    explicit Db(Connection& c) : c_(c) {}

    // Runs the statement on the test's own connection, so it takes part in whatever transaction
    // that connection has open.
    void exec(const QString& sql, const Params& params = {}) { c_.exec(sql, params); }
    // One column of some companies' rows.
    void set(int company, const char* column, const QVariant& value)
    {
        // The column name is formatted into the SQL, while the value and the company are bound, so
        // a null QVariant writes NULL.
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 = :v WHERE CODIGO_EMPRESA = :k").arg(QString::fromLatin1(column)),
             {{QStringLiteral("v"), value}, {QStringLiteral("k"), company}});
    }
    // Sets the same value in each listed company's row, one UPDATE per company.
    void set(std::initializer_list<int> companies, const char* column, const QVariant& value)
    {
        for (int k : companies) set(k, column, value);
    }
    // Through the job procedure, as the suite's other programs remove jobs (users may not
    // delete from the queue themselves).
    void removeJob(qint64 job)
    {
        // The statement text is built by the connection's dialect from the procedure name and its
        // single parameter, and the job number is bound to it.
        exec(c_.dialect().callProcedure(QStringLiteral("KORVA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO"), {QStringLiteral("numero_job")}),
             {{QStringLiteral("numero_job"), job}});
    }

    // Reads one column of one company's row as a QVariant, with the column name formatted in as in
    // set.
    QVariant value(int company, const char* column) const
    {
        return c_.scalar(QStringLiteral("SELECT %1 FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :k").arg(QString::fromLatin1(column)),
                         {{QStringLiteral("k"), company}});
    }
    // A null value becomes 0 through QVariant::toLongLong.
    qint64 number(int company, const char* column) const { return value(company, column).toLongLong(); }

    // Looks the job up by number; an empty result leaves exists false and the other fields
    // default, otherwise it copies the text, the interval and the next run date.
    Job job(qint64 number) const
    {
        Query q(&c_);
        q.setSql(QStringLiteral("SELECT WHAT, INTERVAL, NEXT_DATE FROM DBA_JOBS WHERE JOB = :JOB"));
        q.paramByName(QStringLiteral("JOB")).setAsInteger(number);
        q.open();
        Job j;
        if (q.isEmpty()) return j;
        j.exists = true;
        j.what = q.fieldByName(QStringLiteral("WHAT")).asString();
        j.interval = q.fieldByName(QStringLiteral("INTERVAL")).asString();
        j.next = q.fieldByName(QStringLiteral("NEXT_DATE")).asDateTime();
        return j;
    }
    // The greatest number in the queue. The tests expect a newly created job at this value plus
    // one, so it is read before the save and kept as maxBefore.
    qint64 maxJob() const { return c_.scalar(QStringLiteral("SELECT MAX(JOB) FROM DBA_JOBS")).toLongLong(); }

private:
    Connection& c_;
};

// The columns of every family, as the record holds them.
const char* const kJobColumns[] = {
    "NOTIFICAR_TITULO_VENCENDO",     "HORA_NOTIFICACAO_LEMBRETE_TIT", "CANCELAR_AUT_PEDIDOS",        "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
    "NUMERO_JOB_CANCEL_PEDIDO",      "ATIVA_POLITICA_PONTUALIDADE",   "HR_EXECUCAO_JOB_PONTUALIDADE", "NUMERO_JOB_PONTUALIDADE",
    "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE",     "NUMERO_JOB_INATIVIDADE",      "PROCESSA_BLOQUEIO_AUTOMATICO",
    "HORA_BLOQUEIO_INADIMPLENCIA",   "NUMERO_JOB_INADIMPLENCIA",      "PROCESSA_MAIOR_ACUMULO",      "HR_EXECUCAO_MAIOR_ACUMULO",
    "NUMERO_JOB_MAIOR_ACUMULO",      "PROCESSA_MAIOR_EXPOSICAO",      "HR_EXECUCAO_MAIOR_EXPOSICAO", "NUMERO_JOB_MAIOR_EXPOSICAO",
};

// What a check sees after the save: the database, the row, and the state before the save.
struct Saved {
    // The same Db the test arranged with, so checks read the database after the save through the
    // same connection.
    Db& db;
    Query& row;
    qint64 maxBefore;                     // greatest job number before the save
    // Filled by the Save test for companies 1 to 8 and every column in kJobColumns, after the
    // case's arrange step has run.
    QHash<QString, QVariant> rowsBefore;  // "company/COLUMN"
    QHash<qint64, Job> jobsBefore;

    // A key that was never snapshotted gives an invalid QVariant, so only kJobColumns can be asked
    // about here.
    QVariant was(int company, const char* column) const
    {
        return rowsBefore.value(QString::number(company) + QLatin1Char('/') + QString::fromLatin1(column));
    }
    qint64 numberWas(int company, const char* column) const { return was(company, column).toLongLong(); }
    Job job(qint64 number) const { return db.job(number); }
    // Gives a Job with exists false when the number was not in the queue before the save.
    Job jobBefore(qint64 number) const { return jobsBefore.value(number); }
    // The row's value as the save left it in the open query, which may differ from what the
    // database holds until the row itself is posted.
    QVariant field(const char* name) const { return row.fieldByName(QString::fromLatin1(name)).value(); }
};

// Family runs a single family through runJobFamily; the other two run a whole group of families
// through both passes of the save, as the save sequence does.
enum class Entry { Family, ReminderAndCancellation, CreditJobs };

// Filled positionally in the case lists, in member order from name to check; entry and
// insideSaveTransaction keep their defaults unless set after construction, as the sequence cases
// do.
struct Case {
    const char* name;                   // the rule the case shows
    JobFamily family;
    int company;                        // the row saved; company 8 has no row yet and is inserted
    std::function<void(Db&)> arrange;   // other rows and the job queue before the save
    QVector<QPair<const char*, QVariant>> edits;  // what the user changed in the row
    QList<bool> answers = {};           // answers to the confirmations, in order
    // The value the run is expected to return: false when the save is refused, whether by a
    // warning or by a no to a question.
    bool saves = true;
    const char* message = nullptr;      // the warning shown
    const char* question = nullptr;     // the confirmation asked
    std::function<void(const Saved&)> check = {};
    Entry entry = Entry::Family;
    bool insideSaveTransaction = false; // the save's transaction is rolled back afterwards
};

// gtest uses the case name as the test name, so names must be unique within one instantiation and
// consist only of letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The demo company group (companies 1 to 7 with a row, 8 without), created once; each test works on a copy.
// Its jobs: reminder (200001) on in 1, 2, 6 at 06:00; order cancellation in 1, 3, 6 at 23:00; punctuality
// in 1, 5 at 01:00; inactivity in 1 at 02:00; delinquency in 1 and 2, one job each, at 03:00; biggest
// accumulation in 1, 2 at 04:00; biggest exposure in 1 at 04:30.
class JobsDatabase {
public:
    // Once dir() holds a database, later calls return at once, so both test suites share one demo
    // database created by whichever suite sets up first.
    static void create()
    {
        if (dir()) return;
        test_support::requireServerOrSkip();
        dir() = std::make_unique<test_support::TestDatabase>(QStringLiteral("jobs"));
        credentials() = dir()->createDemo();
    }

    // Each test gets a fresh copy of the demo database, so jobs created or dropped by one case
    // never reach the next.
    static void copyTo(std::unique_ptr<test_support::TestDatabase>& target)
    {
        target = std::make_unique<test_support::TestDatabase>(QStringLiteral("jobs"), *dir());
    }

    // Every session logs in as the demo user with the credentials saved when the demo database was
    // created.
    static std::unique_ptr<Connection> login(const std::unique_ptr<test_support::TestDatabase>& at)
    {
        return at->open(credentials().demoUser, credentials().demoPassword, credentials().rolePassword);
    }

    // MainTable as the list window opens it.
    static std::unique_ptr<Query> openMainTable(Connection& c)
    {
        auto q = std::make_unique<Query>(&c);
        parameters::configureMainTable(*q);
        q->setSql(parameters::mainTableSql(c.dialect()));
        q->onAfterOpen = parameters::mainTableAfterOpen;
        q->open();
        return q;
    }

private:
    // Function-local statics start empty and live until the program ends, so the template database
    // outlives every test that copies it.
    static std::unique_ptr<test_support::TestDatabase>& dir()
    {
        static std::unique_ptr<test_support::TestDatabase> d;
        return d;
    }
    static suite::Credentials& credentials()
    {
        static suite::Credentials c;
        return c;
    }
};

class JobCaseTest : public ::testing::TestWithParam<Case> {
protected:
    // Runs once before the first case of the suite; the demo database is built only if no suite
    // has built it yet.
    static void SetUpTestSuite() { JobsDatabase::create(); }
    void SetUp() override { JobsDatabase::copyTo(dir); }
    std::unique_ptr<test_support::TestDatabase> dir;
};

// Arranges the database, snapshots rows and jobs, edits the row as the user would, runs the rules
// with scripted answers, then compares what was shown and asked before the case's own check runs.
TEST_P(JobCaseTest, Save)
{
    const Case& k = GetParam();
    auto c = JobsDatabase::login(dir);
    Db db(*c);
    // Runs before the snapshot, so the "before" values in Saved already include the case's
    // arrangement.
    if (k.arrange) k.arrange(db);

    // 8 companies times 20 columns; company 8 has no row, so its entries hold whatever the scalar
    // query returns for an empty result.
    QHash<QString, QVariant> rowsBefore;
    for (int company = 1; company <= 8; ++company)
        for (const char* column : kJobColumns)
            rowsBefore.insert(QString::number(company) + QLatin1Char('/') + QString::fromLatin1(column), db.value(company, column));
    QHash<qint64, Job> jobsBefore;
    // Each job's text, interval and next date are kept, so a check can tell whether a save
    // rescheduled a job or left it as it was.
    for (QSqlQuery q = c->exec(QStringLiteral("SELECT JOB FROM DBA_JOBS")); q.next();)
        jobsBefore.insert(q.value(0).toLongLong(), db.job(q.value(0).toLongLong()));
    // Read last, after arrange may have removed jobs, so "next free number" in the checks means
    // this value plus one.
    const qint64 maxBefore = db.maxJob();

    auto row = JobsDatabase::openMainTable(*c);
    // A company without a row is appended with only its key set, which is how company 8 is saved
    // as a new row.
    if (row->locate({QStringLiteral("CODIGO_EMPRESA")}, {k.company})) {
        row->edit();
    } else {
        row->append();
        row->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(k.company);
    }
    // The edits go into the open record and are never posted, so the rules see them as the user's
    // pending changes.
    for (const auto& e : k.edits) row->fieldByName(QString::fromLatin1(e.first)).setValue(e.second);

    TestContext ctx(*c, *row, k.answers);
    // Only for the case that checks the rollback; the rules then run inside a transaction this
    // test owns.
    if (k.insideSaveTransaction) c->startTransaction();
    bool saved = false;
    // The check pass, then the write pass, as a save runs them.
    const auto bothPasses = [&ctx](bool (*run)(parameters::RuleContext&)) {
        ctx.saveRun = {};
        if (!run(ctx)) return false;
        ctx.saveRun.pass = parameters::SavePass::Write;
        const bool written = run(ctx);
        ctx.saveRun = {};
        return written;
    };
    switch (k.entry) {
    case Entry::Family: saved = parameters::runJobFamily(ctx, k.family); break;
    case Entry::ReminderAndCancellation: saved = bothPasses(parameters::runDueTitleAndCancellationJobs); break;
    case Entry::CreditJobs: saved = bothPasses(parameters::runCreditJobs); break;
    }
    // Rolling back after the rules have run lets the check verify that jobs written by the write
    // pass went away with the transaction.
    if (k.insideSaveTransaction) {
        EXPECT_TRUE(c->inTransaction()) << "the jobs are written inside the save's transaction";
        c->rollback();
    }

    EXPECT_EQ(saved, k.saves);
    // At most one warning and at most one question are expected per case, and their texts must
    // match exactly.
    EXPECT_EQ(ctx.messages, k.message ? QStringList{u(k.message)} : QStringList());
    EXPECT_EQ(ctx.questions, k.question ? QStringList{u(k.question)} : QStringList());
    EXPECT_EQ(ctx.unusedAnswers(), 0);
    EXPECT_TRUE(ctx.focus.isEmpty());
    if (k.check) k.check(Saved{db, *row, maxBefore, rowsBefore, jobsBefore});
}

// ---- due-title reminder ----

const char* const kReminderFlag = "NOTIFICAR_TITULO_VENCENDO";
const char* const kReminderHour = "HORA_NOTIFICACAO_LEMBRETE_TIT";
const char* const kReminderHourText = "DESC_HORA_NOTIF_LEMBRETE_TIT";

std::vector<Case> reminderCases()
{
    // The reminder job always has the fixed number 200001, whatever company switches it on.
    const auto reminderJob = [](const Saved& r) { return r.job(200001); };
    return {
        {"SwitchedOnCreatesJob200001", JobFamily::DueTitleReminder, 4,
         [](Db& db) {
             // With the reminder off in every company and its job removed, company 4 switching it
             // on is the only user, so the job is created and no question is asked.
             db.set({1, 2, 6}, kReminderFlag, 0);
             db.removeJob(200001);
         },
         {{kReminderFlag, 1}, {"ID_AUTO_TEXTO", 1}, {kReminderHourText, QStringLiteral("07:00")}}, {}, true, nullptr, nullptr,
         [=](const Saved& r) {
             const Job j = reminderJob(r);
             ASSERT_TRUE(j.exists);
             EXPECT_EQ(j.what, u(kReminderText));
             // 07:00 is 7/24 = 0.291666666666667 of a day, written with fifteen significant digits
             // after "trunc(SYSDATE) + 1 +  ".
             EXPECT_EQ(j.interval, QStringLiteral("trunc(SYSDATE) + 1 +  0.291666666666667"));
             EXPECT_EQ(j.next, firstRunAt(7, 0));
             EXPECT_DOUBLE_EQ(r.field(kReminderHour).toDouble(), 7.0 / 24);
         }},
        {"HourChangeRecreatesJobAndCopiesHourToCompaniesWithReminderOn", JobFamily::DueTitleReminder, 2, {},
         {{kReminderHourText, QStringLiteral("07:30")}}, {}, true, nullptr, nullptr,
         [=](const Saved& r) {
             // Company 2 moves the shared reminder from 06:00 to 07:30, and 7.5/24 gives 0.3125.
             // Companies 1 and 6 have the reminder on and receive the new hour, while company 4,
             // with it off, keeps its old value.
             EXPECT_EQ(reminderJob(r).next, firstRunAt(7, 30));
             EXPECT_EQ(reminderJob(r).interval, QStringLiteral("trunc(SYSDATE) + 1 +  0.3125"));
             EXPECT_NEAR(r.db.value(1, kReminderHour).toDouble(), 7.5 / 24, kHourPrecision);
             EXPECT_NEAR(r.db.value(6, kReminderHour).toDouble(), 7.5 / 24, kHourPrecision);
             EXPECT_EQ(r.db.value(4, kReminderHour), r.was(4, kReminderHour));  // reminder off
         }},
        {"RetypedHourLeavesJobAlone", JobFamily::DueTitleReminder, 2, {}, {{kReminderHourText, QStringLiteral("06:00")}}, {}, true,
         nullptr, nullptr, [=](const Saved& r) { EXPECT_EQ(reminderJob(r).next, r.jobBefore(200001).next); }},
        {"NoAutoTextRefuses", JobFamily::DueTitleReminder, 2, {}, {{"ID_AUTO_TEXTO", QVariant()}}, {}, false,
         "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.", nullptr,
         [=](const Saved& r) { EXPECT_EQ(reminderJob(r).next, r.jobBefore(200001).next); }},
        {"MidnightCountsAsNoHour", JobFamily::DueTitleReminder, 2, {}, {{kReminderHourText, QStringLiteral("00:00")}}, {}, false,
         "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento."},
        {"SwitchedOffKeepsJobOtherCompaniesUse", JobFamily::DueTitleReminder, 2, {}, {{kReminderFlag, 0}}, {}, true, nullptr, nullptr,
         [=](const Saved& r) { EXPECT_TRUE(reminderJob(r).exists); }},
        {"SwitchedOffInLastCompanyDropsJob", JobFamily::DueTitleReminder, 2, [](Db& db) { db.set({1, 6}, kReminderFlag, 0); },
         {{kReminderFlag, 0}}, {}, true, nullptr, nullptr, [=](const Saved& r) { EXPECT_FALSE(reminderJob(r).exists); }},
    };
}
// The cases become DueTitleReminder/JobCaseTest.Save/<name>, each run on its own copy of the demo
// database.
INSTANTIATE_TEST_SUITE_P(DueTitleReminder, JobCaseTest, ::testing::ValuesIn(reminderCases()), caseName);

// ---- order cancellation (one job shared by every company) ----

const char* const kCancelFlag = "CANCELAR_AUT_PEDIDOS";
const char* const kCancelHour = "HR_EXECUCAO_JOB_CANCEL_PEDIDO";
const char* const kCancelHourText = "DESC_HR_EXECUCAO_CANCEL_PED";
const char* const kCancelNumber = "NUMERO_JOB_CANCEL_PEDIDO";
// This question uses the accented "desejá", unlike the question of every other family, which the
// ConfirmationOfTheCancellationDiffersFromTheOthers test pins.
const char* const kCancelQuestion =
    "Atenção! Já existe um outro JOB cadastrado no horário: 23:00:00  , desejá realmente alterar o horário do JOB?";

std::vector<Case> cancellationCases()
{
    return {
        {"OtherHourConfirmedMovesJobToNextFreeNumberAndCopiesHourAndNewNumber", JobFamily::OrderCancellation, 4, {},
         {{kCancelFlag, 1}, {kCancelHourText, QStringLiteral("22:00")}}, {true}, true, nullptr, kCancelQuestion,
         [](const Saved& r) {
             // Companies 1, 3 and 6 share the 23:00 job; company 4 asks for 22:00 and confirms.
             // The shared job is dropped and recreated at maxBefore + 1, and 22/24 gives the
             // interval 0.916666666666667.
             const qint64 shared = r.numberWas(1, kCancelNumber);
             EXPECT_FALSE(r.job(shared).exists);
             EXPECT_EQ(r.field(kCancelNumber).toLongLong(), r.maxBefore + 1);
             const Job j = r.job(r.maxBefore + 1);
             EXPECT_EQ(j.what, u(kCancelText));
             EXPECT_EQ(j.next, firstRunAt(22, 0));
             EXPECT_EQ(j.interval, QStringLiteral("trunc(SYSDATE) + 1 +  0.916666666666667"));
             // No company keeps the number of the job that the move dropped.
             for (int company : {1, 3, 6}) {
                 EXPECT_NEAR(r.db.value(company, kCancelHour).toDouble(), 22.0 / 24, kHourPrecision) << company;
                 EXPECT_EQ(r.db.number(company, kCancelNumber), r.maxBefore + 1) << company;
             }
         }},
        {"OtherHourAnsweredNoRefusesAndKeepsTypedHour", JobFamily::OrderCancellation, 4, {},
         {{kCancelFlag, 1}, {kCancelHourText, QStringLiteral("22:00")}}, {false}, false, nullptr, kCancelQuestion,
         [](const Saved& r) {
             // Answering no refuses the save: the shared job stays, no number is taken, and the
             // typed 22:00 remains in the row for the user to change.
             EXPECT_TRUE(r.job(r.numberWas(1, kCancelNumber)).exists);
             EXPECT_EQ(r.db.maxJob(), r.maxBefore);
             EXPECT_EQ(r.field(kCancelHourText).toString(), QStringLiteral("22:00"));
         }},
        {"SameHourAsOthersJoinsSharedJob", JobFamily::OrderCancellation, 4, {},
         {{kCancelFlag, 1}, {kCancelHourText, QStringLiteral("23:00")}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // Choosing the hour the other companies already use needs no question and creates
             // nothing: the row takes the shared job's number.
             EXPECT_EQ(r.field(kCancelNumber).toLongLong(), r.numberWas(1, kCancelNumber));
             EXPECT_EQ(r.db.maxJob(), r.maxBefore);
         }},
        {"MinutesChangedRecreatesJob", JobFamily::OrderCancellation, 1, [](Db& db) { db.set({3, 6}, kCancelFlag, 0); },
         {{kCancelHourText, QStringLiteral("23:30")}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // With cancellation switched off in 3 and 6, company 1 is the job's only user, so
             // moving it to 23:30 asks nothing; 23.5/24 gives 0.979166666666667.
             EXPECT_FALSE(r.job(r.numberWas(1, kCancelNumber)).exists);
             EXPECT_EQ(r.field(kCancelNumber).toLongLong(), r.maxBefore + 1);
             EXPECT_EQ(r.job(r.maxBefore + 1).interval, QStringLiteral("trunc(SYSDATE) + 1 +  0.979166666666667"));
             EXPECT_EQ(r.job(r.maxBefore + 1).next, firstRunAt(23, 30));
         }},
        {"RetypedHourLeavesJobAlone", JobFamily::OrderCancellation, 1, {}, {{kCancelHourText, QStringLiteral("23:00")}}, {}, true,
         nullptr, nullptr,
         [](const Saved& r) {
             // Typing the same hour again is no change, so the job keeps its next run date and
             // number.
             const qint64 shared = r.numberWas(1, kCancelNumber);
             EXPECT_EQ(r.job(shared).next, r.jobBefore(shared).next);
             EXPECT_EQ(r.field(kCancelNumber).toLongLong(), shared);
         }},
        {"SwitchedOffKeepsJobOtherCompaniesUseAndClearsNumber", JobFamily::OrderCancellation, 3, {}, {{kCancelFlag, 0}}, {}, true,
         nullptr, nullptr,
         [](const Saved& r) {
             // Companies 1 and 6 still use the job, so only company 3's number is cleared.
             EXPECT_TRUE(r.job(r.numberWas(3, kCancelNumber)).exists);
             EXPECT_TRUE(r.field(kCancelNumber).isNull());
         }},
        {"SwitchedOffInLastCompanyDropsJob", JobFamily::OrderCancellation, 3, [](Db& db) { db.set({1, 6}, kCancelFlag, 0); },
         {{kCancelFlag, 0}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // With 1 and 6 switched off during arrange, company 3 is the last user and its
             // switch-off drops the job.
             EXPECT_FALSE(r.job(r.numberWas(3, kCancelNumber)).exists);
             EXPECT_TRUE(r.field(kCancelNumber).isNull());
         }},
        {"MidnightCountsAsNoHour", JobFamily::OrderCancellation, 1, {}, {{kCancelHourText, QStringLiteral("00:00")}}, {}, false,
         "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido."},
        {"NewRowSwitchedOffClearsNumberAndCreatesNoJob", JobFamily::OrderCancellation, 8, {}, {{kCancelFlag, 0}, {kCancelNumber, 123}},
         {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // The number 123 the user typed into the new row is cleared because the flag is off,
             // and the queue keeps its size.
             EXPECT_TRUE(r.field(kCancelNumber).isNull());
             EXPECT_EQ(r.db.maxJob(), r.maxBefore);
         }},
    };
}
// The cancellation cases share JobCaseTest with the reminder cases; equal names such as
// RetypedHourLeavesJobAlone stay apart under their own instantiation prefix.
INSTANTIATE_TEST_SUITE_P(OrderCancellation, JobCaseTest, ::testing::ValuesIn(cancellationCases()), caseName);

// ---- punctuality, inactivity, delinquency, biggest accumulation ----

const char* const kPunctualityFlag = "ATIVA_POLITICA_PONTUALIDADE";
const char* const kPunctualityHour = "HR_EXECUCAO_JOB_PONTUALIDADE";
const char* const kPunctualityHourText = "DESC_HR_EXECUCAO_PONTUALIDADE";
const char* const kPunctualityNumber = "NUMERO_JOB_PONTUALIDADE";
const char* const kInactivityFlag = "PROCESSA_BLOQUEIO_INATIVIDADE";
const char* const kInactivityHourText = "DESC_HR_EXECUCAO_INATIVIDADE";
const char* const kInactivityNumber = "NUMERO_JOB_INATIVIDADE";
const char* const kDelinquencyFlag = "PROCESSA_BLOQUEIO_AUTOMATICO";
const char* const kDelinquencyHour = "HORA_BLOQUEIO_INADIMPLENCIA";
const char* const kDelinquencyHourText = "DESC_HR_EXECUCAO_INADIMPLE";
const char* const kDelinquencyNumber = "NUMERO_JOB_INADIMPLENCIA";
const char* const kAccumulationFlag = "PROCESSA_MAIOR_ACUMULO";
const char* const kAccumulationHour = "HR_EXECUCAO_MAIOR_ACUMULO";
const char* const kAccumulationHourText = "DESC_HR_EXECUCAO_MAC";
const char* const kAccumulationNumber = "NUMERO_JOB_MAIOR_ACUMULO";

std::vector<Case> creditCases()
{
    return {
        {"PunctualityWithoutHourRefuses", JobFamily::Punctuality, 4, [](Db& db) { db.set(4, kPunctualityHour, QVariant()); },
         {{kPunctualityFlag, 1}, {kPunctualityHourText, QString()}}, {}, false,
         "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio."},
        {"PunctualityAtMidnightIsAnHour", JobFamily::Punctuality, 5, [](Db& db) { db.set(1, kPunctualityFlag, 0); },
         {{kPunctualityHourText, QStringLiteral("00:00")}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // With punctuality off in company 1, company 5 is its job's only user, so changing
             // the hour recreates the job without a question. Here 00:00 is a real hour, unlike in
             // the reminder and cancellation families, giving the interval "+  0" and a first run
             // at midnight.
             EXPECT_FALSE(r.job(r.numberWas(5, kPunctualityNumber)).exists);
             const Job j = r.job(r.maxBefore + 1);
             EXPECT_EQ(j.what, punctualityText(5));
             EXPECT_EQ(j.interval, QStringLiteral("trunc(SYSDATE) + 1 +  0"));
             EXPECT_EQ(j.next, firstRunAt(0, 0));
         }},
        {"InactivitySwitchedOnCreatesJobAtNextFreeNumber", JobFamily::Inactivity, 4,
         [](Db& db) {
             // Company 1 was the only inactivity user; switching it off and removing its job
             // leaves company 4 to create a new one.
             db.set(1, kInactivityFlag, 0);
             db.removeJob(db.number(1, kInactivityNumber));
         },
         {{kInactivityFlag, 1}, {kInactivityHourText, QStringLiteral("05:15")}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // 05:15 is 5.25/24 = 0.21875 of a day, and the number is the next free one, maxBefore
             // + 1.
             EXPECT_EQ(r.field(kInactivityNumber).toLongLong(), r.maxBefore + 1);
             const Job j = r.job(r.maxBefore + 1);
             EXPECT_EQ(j.what, inactivityText(4));
             EXPECT_EQ(j.interval, QStringLiteral("trunc(SYSDATE) + 1 +  0.21875"));
             EXPECT_EQ(j.next, firstRunAt(5, 15));
         }},
        {"InactivitySwitchedOffInLastCompanyDropsJob", JobFamily::Inactivity, 1, {}, {{kInactivityFlag, 0}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // Company 1 is the only company with inactivity on in the demo, so switching it off
             // drops the job and clears the number.
             EXPECT_FALSE(r.job(r.numberWas(1, kInactivityNumber)).exists);
             EXPECT_TRUE(r.field(kInactivityNumber).isNull());
         }},
        // Companies 1 and 2 each have their own job: a third company gets one too, with no question.
        {"DelinquencyJobIsPerCompany", JobFamily::Delinquency, 3, {},
         {{kDelinquencyFlag, 1},
          {kDelinquencyHourText, QStringLiteral("03:00")},
          {"ROTINA_BLOQUEIO_INADIMPLENCIA", QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA")}},
         {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // The new job's text carries company 3, and the jobs of companies 1 and 2 are neither
             // dropped nor renumbered.
             EXPECT_EQ(r.field(kDelinquencyNumber).toLongLong(), r.maxBefore + 1);
             EXPECT_EQ(r.job(r.maxBefore + 1).what, delinquencyText(3));
             for (int company : {1, 2}) {
                 EXPECT_TRUE(r.job(r.numberWas(company, kDelinquencyNumber)).exists) << company;
                 EXPECT_EQ(r.db.value(company, kDelinquencyNumber), r.was(company, kDelinquencyNumber)) << company;
             }
         }},
        {"DelinquencyHourChangeCopiesHourAndNumberToCompaniesWithBlockOn", JobFamily::Delinquency, 2, {},
         {{kDelinquencyHourText, QStringLiteral("03:30")}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // Company 2's own 03:00 job is dropped and recreated at maxBefore + 1 for 03:30,
             // which is 3.5/24 of a day.
             const qint64 own = r.numberWas(2, kDelinquencyNumber);
             EXPECT_FALSE(r.job(own).exists);
             EXPECT_EQ(r.field(kDelinquencyNumber).toLongLong(), r.maxBefore + 1);
             EXPECT_EQ(r.job(r.maxBefore + 1).what, delinquencyText(2));
             // The copy carries the number the job has now, never the one the move dropped.
             EXPECT_EQ(r.db.number(1, kDelinquencyNumber), r.maxBefore + 1);
             EXPECT_NEAR(r.db.value(1, kDelinquencyHour).toDouble(), 3.5 / 24, kHourPrecision);
         }},
        // Company 4 points at company 2's job (its text carries company 2): they share it, company 1 does not.
        {"DelinquencyJobSharedWithAnotherCompanyAsksBeforeMoving", JobFamily::Delinquency, 2,
         [](Db& db) {
             // Company 4 is made to point at company 2's job at the same 03:00 hour, so the job
             // company 2 wants to move has another user.
             db.set(4, kDelinquencyFlag, 1);
             db.set(4, kDelinquencyHour, 3.0 / 24);
             db.set(4, kDelinquencyNumber, db.number(2, kDelinquencyNumber));
         },
         {{kDelinquencyHourText, QStringLiteral("03:30")}}, {false}, false, nullptr,
         "Atenção! Já existe um outro JOB cadastrado no horário: 03:00:00  , deseja realmente alterar o horário do JOB?",
         [](const Saved& r) { EXPECT_TRUE(r.job(r.numberWas(2, kDelinquencyNumber)).exists); }},
        {"AccumulationOtherHourConfirmedMovesJob", JobFamily::BiggestAccumulation, 2, {},
         {{kAccumulationHourText, QStringLiteral("04:30")}}, {true}, true, nullptr,
         "Atenção! Já existe um outro JOB cadastrado no horário: 04:00:00  , deseja realmente alterar o horário do JOB?",
         [](const Saved& r) {
             // Companies 1 and 2 share the 04:00 accumulation job; after confirmation it is
             // recreated at maxBefore + 1, and company 1 receives both 4.5/24 and the new number.
             const qint64 shared = r.numberWas(2, kAccumulationNumber);
             EXPECT_FALSE(r.job(shared).exists);
             EXPECT_EQ(r.field(kAccumulationNumber).toLongLong(), r.maxBefore + 1);
             EXPECT_EQ(r.job(r.maxBefore + 1).what, accumulationText(2));
             EXPECT_NEAR(r.db.value(1, kAccumulationHour).toDouble(), 4.5 / 24, kHourPrecision);
             EXPECT_EQ(r.db.number(1, kAccumulationNumber), r.maxBefore + 1);
         }},
        {"AccumulationSwitchedOffKeepsJobOtherCompanyUses", JobFamily::BiggestAccumulation, 2, {}, {{kAccumulationFlag, 0}}, {}, true,
         nullptr, nullptr,
         [](const Saved& r) {
             // Company 1 still uses the accumulation job, so switching it off in company 2 clears
             // only company 2's number.
             EXPECT_TRUE(r.job(r.numberWas(1, kAccumulationNumber)).exists);
             EXPECT_TRUE(r.field(kAccumulationNumber).isNull());
         }},
    };
}
// Punctuality, inactivity, delinquency and accumulation cases all run as single families under the
// CreditJobs prefix.
INSTANTIATE_TEST_SUITE_P(CreditJobs, JobCaseTest, ::testing::ValuesIn(creditCases()), caseName);

// ---- biggest exposure (one job per company) ----

const char* const kExposureFlag = "PROCESSA_MAIOR_EXPOSICAO";
const char* const kExposureHour = "HR_EXECUCAO_MAIOR_EXPOSICAO";
const char* const kExposureHourText = "DESC_HR_EXECUCAO_MEC";
const char* const kExposureNumber = "NUMERO_JOB_MAIOR_EXPOSICAO";

std::vector<Case> exposureCases()
{
    return {
        {"EverySaveRecreatesJobUnderItsNumber", JobFamily::BiggestExposure, 1, {}, {}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // A save with no edits still recreates company 1's exposure job, under the number it
             // already had. 04:30 is 4.5/24 = 0.1875, and the row shows the next run in
             // DESC_PROXIMA_EXEC_MEC.
             const qint64 own = r.numberWas(1, kExposureNumber);
             EXPECT_EQ(r.field(kExposureNumber).toLongLong(), own);
             const Job j = r.job(own);
             EXPECT_EQ(j.what, exposureText(1));
             EXPECT_EQ(j.next, firstRunAt(4, 30));
             EXPECT_EQ(j.interval, QStringLiteral("trunc(SYSDATE) + 1 +  0.1875"));
             EXPECT_EQ(r.row.fieldByName(QStringLiteral("DESC_PROXIMA_EXEC_MEC")).asDateTime(), firstRunAt(4, 30));
         }},
        {"SwitchedOnTakesNextFreeNumber", JobFamily::BiggestExposure, 4, {}, {{kExposureFlag, 1}, {kExposureHourText, QStringLiteral("05:00")}},
         {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // Company 4 had no exposure job, so switching it on takes the next free number.
             EXPECT_EQ(r.field(kExposureNumber).toLongLong(), r.maxBefore + 1);
             EXPECT_EQ(r.job(r.maxBefore + 1).what, exposureText(4));
         }},
        {"SwitchedOffDropsJobAndClearsNumberAndHour", JobFamily::BiggestExposure, 1, {}, {{kExposureFlag, 0}}, {}, true, nullptr, nullptr,
         [](const Saved& r) {
             // Switching off clears the hour as well as the number, unlike the shared families,
             // which clear only the number.
             EXPECT_FALSE(r.job(r.numberWas(1, kExposureNumber)).exists);
             EXPECT_TRUE(r.field(kExposureNumber).isNull());
             EXPECT_TRUE(r.field(kExposureHour).isNull());
         }},
        {"WithoutHourRefuses", JobFamily::BiggestExposure, 4, [](Db& db) { db.set(4, kExposureHour, QVariant()); },
         {{kExposureFlag, 1}, {kExposureHourText, QString()}}, {}, false,
         "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo (CISP) / Maior Exposição "
         "Cliente\"."},
    };
}
// Exposure cases, one job per company, so no case here asks a question.
INSTANTIATE_TEST_SUITE_P(BiggestExposure, JobCaseTest, ::testing::ValuesIn(exposureCases()), caseName);

// ---- the two runs of the save sequence ----

std::vector<Case> sequenceCases()
{
    // Reminder comes before cancellation in this run. The missing auto text refuses during the
    // check pass, so the cancellation move to 22:00 never asks its question and no answers are
    // scripted.
    Case reminderFirst{"ReminderRefusalEndsRunBeforeCancellation", JobFamily::DueTitleReminder, 4, {},
                       {{kReminderFlag, 1}, {"ID_AUTO_TEXTO", QVariant()}, {kReminderHourText, QStringLiteral("06:00")},
                        {kCancelFlag, 1}, {kCancelHourText, QStringLiteral("22:00")}},
                       {}, false, "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento."};
    // Runs the reminder and cancellation group through both passes, instead of one family.
    reminderFirst.entry = Entry::ReminderAndCancellation;

    // Company 1's punctuality refusal in the check pass ends the credit run. Since a save
    // otherwise always recreates the exposure job, its unchanged next date shows that exposure was
    // never reached.
    Case punctualityFirst{"PunctualityRefusalEndsRunBeforeExposure", JobFamily::Punctuality, 1,
                          [](Db& db) { db.set(1, kPunctualityHour, QVariant()); }, {{kPunctualityHourText, QString()}}, {}, false,
                          "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.", nullptr,
                          [](const Saved& r) {
                              const qint64 own = r.numberWas(1, kExposureNumber);
                              EXPECT_EQ(r.job(own).next, r.jobBefore(own).next);
                          }};
    punctualityFirst.entry = Entry::CreditJobs;

    // With job 200001 removed, company 2's save recreates it during the write pass; the rollback
    // in Save then has to take it away again.
    Case undone{"JobsOfARolledBackSaveAreUndone", JobFamily::DueTitleReminder, 2,
                [](Db& db) { db.removeJob(200001); }, {{kReminderHourText, QStringLiteral("06:00")}}, {}, true, nullptr, nullptr,
                [](const Saved& r) { EXPECT_FALSE(r.job(200001).exists); }};
    undone.entry = Entry::ReminderAndCancellation;
    // Makes Save open the transaction before the rules run and roll it back after them.
    undone.insideSaveTransaction = true;
    return {reminderFirst, punctualityFirst, undone};
}
INSTANTIATE_TEST_SUITE_P(SaveSequence, JobCaseTest, ::testing::ValuesIn(sequenceCases()), caseName);

// ---- two saves at the same moment ----

class JobNumberRaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { JobsDatabase::create(); }
    void SetUp() override { JobsDatabase::copyTo(dir); }
    std::unique_ptr<test_support::TestDatabase> dir;
};

// A job is created at the next free number inside a transaction and then rolled back, so the queue
// entry must disappear along with the transaction.
TEST_F(JobNumberRaceTest, AJobCreatedByASaveThatRollsBackIsGone)
{
    auto a = JobsDatabase::login(dir);
    Db db(*a);
    // Read before the transaction starts, on the same connection that then creates the job.
    const qint64 free = db.maxJob() + 1;
    a->startTransaction();
    // The schedule for hour 0.25 means a first run at 06:00 on 15/03/2030; the text names company
    // 3.
    const qint64 job = parameters::createJobAtFreeNumber(*a, parameters::JobProcedures::Notification, parameters::nextFreeJobNumber(*a),
                                                         parameters::jobSchedule(kServerNow, 0.25), inactivityText(3));
    EXPECT_EQ(job, free);
    EXPECT_TRUE(db.job(job).exists);
    a->rollback();
    EXPECT_FALSE(db.job(job).exists);
}

// Several sessions, each on its own connection and thread, saving rows that create jobs
// at the same moment: every job gets a number of its own and none of them fails.
TEST_F(JobNumberRaceTest, SessionsCreatingJobsAtOnceNeverShareANumber)
{
    // Four sessions creating four jobs each give 16 jobs, and 16 distinct numbers are expected.
    constexpr int kSessions = 4;
    constexpr int kJobsEach = 4;
    const parameters::JobSchedule schedule = parameters::jobSchedule(kServerNow, 0.25);
    QVector<QVector<qint64>> numbers(kSessions);
    QStringList errors;
    std::mutex errorsMutex;
    // Serves as a start barrier: each thread logs in, counts itself and spins until every session
    // has logged in, so the saves begin together.
    std::atomic<int> ready{0};
    std::vector<std::thread> sessions;
    for (int s = 0; s < kSessions; ++s) {
        sessions.emplace_back([&, s] {
            try {
                auto c = JobsDatabase::login(dir);
                ++ready;
                while (ready < kSessions) std::this_thread::yield();
                for (int k = 0; k < kJobsEach; ++k) {
                    // Each number is computed before the save's transaction begins, as every
                    // session sees the queue then; the saves then take their turns.
                    const qint64 free = parameters::nextFreeJobNumber(*c);
                    // The transaction starts after the number was computed, so concurrent sessions
                    // can hold the same number; createJobAtFreeNumber must still give each job its
                    // own.
                    c->startTransaction();
                    numbers[s] << parameters::createJobAtFreeNumber(*c, parameters::JobProcedures::Notification, free, schedule,
                                                                    inactivityText(s + 1));
                    c->commit();
                }
            } catch (const platform::data::DatabaseError& e) {
                std::lock_guard<std::mutex> lock(errorsMutex);
                errors << e.message();
                ++ready;
            }
        });
    }
    // Each thread appends only to its own numbers[s], and the vectors are read only after every
    // thread has been joined.
    for (std::thread& t : sessions) t.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // A duplicate number would collapse into one entry and leave the set smaller than 16.
    QSet<qint64> distinct;
    auto c = JobsDatabase::login(dir);
    Db db(*c);
    for (int s = 0; s < kSessions; ++s)
        for (qint64 job : numbers[s]) {
            distinct.insert(job);
            // Each session wrote texts for company s + 1, so a job whose text names another
            // session's company shows that a number was overwritten.
            EXPECT_EQ(db.job(job).what, inactivityText(s + 1)) << "job " << job;
        }
    EXPECT_EQ(distinct.size(), kSessions * kJobsEach);
}

// Job 200001 already exists in the demo database, so creating it again at that fixed number must
// surface the procedure's error as a DatabaseError.
TEST_F(JobNumberRaceTest, FixedNumberAlreadyTakenIsTheProceduresError)
{
    auto c = JobsDatabase::login(dir);
    EXPECT_THROW(parameters::createJob(*c, parameters::JobProcedures::Notification, 200001, parameters::jobSchedule(kServerNow, 0.25),
                                       QString::fromLatin1(kReminderText)),
                 platform::data::DatabaseError);
}

// ---- hour texts, schedules, job texts, messages ----

TEST(JobHourText, ConvertsTheEditedTextToAFractionOfADay)
{
    // Texts that do not match two-digit hours and minutes convert to 0, the same value as midnight
    // and as an empty text; 23:59 is 1439/1440 of a day.
    const struct {
        const char* rule;
        const char* text;
        double fraction;
    } cases[] = {
        {"hours and minutes", "06:30", 6.5 / 24},
        {"whole hour", "07:00", 7.0 / 24},
        {"last minute of the day", "23:59", (23 * 60 + 59) / 1440.0},
        {"seconds after the minutes are ignored", "04:30:00", 4.5 / 24},
        {"midnight", "00:00", 0},
        {"empty text gives 0", "", 0},
        {"a one-digit hour does not convert", "6:30", 0},
        {"letters do not convert", "ab:cd", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so 6.5/24 computed two ways still
    // compares equal.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(parameters::hourFromText(QString::fromLatin1(c.text)), c.fraction) << c.rule;
}

TEST(JobHourText, WritesAFractionOfADayAsHoursAndMinutes)
{
    // Minutes are rounded: 10 h 14.6 min is 614.6/1440 of a day and is written as 10:15.
    const struct {
        const char* rule;
        double fraction;
        const char* text;
    } cases[] = {
        {"hours and minutes", 6.5 / 24, "06:30"},
        {"midnight", 0, "00:00"},
        {"to the nearest minute", (10 * 60 + 14.6) / 1440.0, "10:15"},
        {"round trip of the last minute", parameters::hourFromText(QStringLiteral("23:59")), "23:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(parameters::hourToText(c.fraction), QString::fromLatin1(c.text)) << c.rule;
}

// Both hours are rounded to four decimals before comparing: 0.25004 becomes 0.2500, the same as
// 0.25, while 0.25 + 1/1440 ≈ 0.250694 becomes 0.2507 and differs.
TEST(JobHourText, ComparesHoursRoundedToFourDecimals)
{
    const struct {
        const char* rule;
        double a, b;
        bool differ;
    } cases[] = {
        {"same hour", 0.25, 0.25, false},
        {"difference below the fourth decimal", 0.25, 0.25004, false},
        {"one minute apart", 0.25, 0.25 + 1.0 / 1440, true},
    };
    for (const auto& c : cases) EXPECT_EQ(parameters::hoursDifferAfterRounding(c.a, c.b), c.differ) << c.rule;
}

TEST(JobSchedule, FirstRunIsTheNextDayAtTheHourAndTheIntervalCarriesTheHourWithADecimalPoint)
{
    // The interval carries the hour with a decimal point and up to fifteen significant digits, for
    // example 6.5/24 written as 0.270833333333333; the first run is the day after kServerNow at
    // that hour.
    const struct {
        const char* rule;
        double hour;
        QDateTime next;
        const char* interval;
    } cases[] = {
        {"06:00 ends in 0.25", 0.25, firstRunAt(6, 0), "trunc(SYSDATE) + 1 +  0.25"},
        {"fifteen significant digits", 6.5 / 24, firstRunAt(6, 30), "trunc(SYSDATE) + 1 +  0.270833333333333"},
        {"midnight", 0, firstRunAt(0, 0), "trunc(SYSDATE) + 1 +  0"},
    };
    for (const auto& c : cases) {
        const parameters::JobSchedule s = parameters::jobSchedule(kServerNow, c.hour);
        EXPECT_EQ(s.nextDate, c.next) << c.rule;
        EXPECT_EQ(s.interval, QString::fromLatin1(c.interval)) << c.rule;
    }
}

TEST(JobTexts, EachFamilyRunsItsBlockCharacterForCharacter)
{
    // The same routine is passed for every family, though it appears only in the delinquency text.
    const QString routine = QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
    const struct {
        JobFamily family;
        QString text;
    } cases[] = {
        {JobFamily::DueTitleReminder, u(kReminderText)},
        {JobFamily::OrderCancellation, u(kCancelText)},
        {JobFamily::Punctuality, punctualityText(7)},
        {JobFamily::Inactivity, inactivityText(7)},
        {JobFamily::Delinquency, delinquencyText(7)},
        {JobFamily::BiggestAccumulation, accumulationText(7)},
        {JobFamily::BiggestExposure, exposureText(7)},
    };
    // Company 7 must appear in each company-bound text and nowhere in the reminder and
    // cancellation texts.
    for (const auto& c : cases) EXPECT_EQ(parameters::jobText(c.family, 7, routine), c.text);
}

TEST(JobTexts, ConfirmationOfTheCancellationDiffersFromTheOthers)
{
    const struct {
        JobFamily family;
        const char* question;
    } cases[] = {
        {JobFamily::OrderCancellation,
         "Atenção! Já existe um outro JOB cadastrado no horário: 05:00:00  , desejá realmente alterar o horário do JOB?"},
        {JobFamily::Punctuality, "Atenção! Já existe um outro JOB cadastrado no horário: 05:00:00  , deseja realmente alterar o horário do JOB?"},
        {JobFamily::Inactivity, "Atenção! Já existe um outro JOB cadastrado no horário: 05:00:00  , deseja realmente alterar o horário do JOB?"},
        {JobFamily::Delinquency, "Atenção! Já existe um outro JOB cadastrado no horário: 05:00:00  , deseja realmente alterar o horário do JOB?"},
        {JobFamily::BiggestAccumulation,
         "Atenção! Já existe um outro JOB cadastrado no horário: 05:00:00  , deseja realmente alterar o horário do JOB?"},
    };
    // The cancellation question is the only one spelled "desejá"; the four others use "deseja".
    for (const auto& c : cases) EXPECT_EQ(parameters::otherHourQuestion(c.family, QStringLiteral("05:00:00")), u(c.question));
}

TEST(JobTexts, CopyQueriesAreNamedPerFamily)
{
    const struct {
        JobFamily family;
        const char* name;
    } cases[] = {
        {JobFamily::DueTitleReminder, "Q_AtualizaParametrosNotificacao"}, {JobFamily::OrderCancellation, "Q_AtualizaParametrosCancelamento"},
        {JobFamily::Punctuality, "Q_AtualizaParametroPontualidade"},       {JobFamily::Inactivity, "Q_AtualizaParametroInatividade"},
        {JobFamily::Delinquency, "Q_AtualizaParametroInadimplencia"},      {JobFamily::BiggestAccumulation, "Q_AtualizaParametroMaiorAcumulo"},
        {JobFamily::BiggestExposure, ""},
    };
    // Each family names the query that copies its hour to the other companies; the exposure family
    // gets an empty name, as its job belongs to a single company.
    for (const auto& c : cases) EXPECT_EQ(parameters::copyQueryName(c.family), QString::fromLatin1(c.name));
}

}  // namespace
