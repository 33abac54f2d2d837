// What the Oracle server receives, checked on a recording connection that reaches
// no server: the session's set-up and company switch, the database routines, the
// record editor's restrictions and the statements of the save that create and drop
// the scheduled jobs. Every text is compared character for character, with the
// names, types and values of its bound parameters.

#include "framework/C_DetailGridXE.h"
#include "parameters/ParametrosVendaJobs.h"
#include "parameters/RuleContext.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"
#include "session/U_Global_Library.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Lets gtest print a QString operand of a failed expectation as its UTF-8 text between double
// quotes, instead of gtest's generic printing.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using parameters::JobFamily;
using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Param;
using platform::data::Params;
using platform::data::Query;

using platform::data::u;

// A bound parameter as "name=type value", so that a number bound as text shows.
QString rendered(const Param& p)
{
    // The type tag comes from the variant's own metatype, so one value renders differently
    // depending on how it was bound: 7 bound as a double gives "float 7", bound as an int gives
    // "int 7".
    const QVariant& v = p.value;
    QString value;
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: value = QStringLiteral("date ") + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); break;
    // 'g' with 15 significant digits drops trailing zeros and cuts long fractions. 0.25 stays
    // 0.25, and 6.5/24 becomes 0.270833333333333, the form the job expectations below spell out.
    case QMetaType::Double: value = QStringLiteral("float ") + QString::number(v.toDouble(), 'g', 15); break;
    // Int and LongLong share one tag, so these expectations do not tell 32-bit from 64-bit binding
    // apart.
    case QMetaType::Int:
    case QMetaType::LongLong: value = QStringLiteral("int ") + v.toString(); break;
    case QMetaType::QString: value = QStringLiteral("text ") + v.toString(); break;
    // Any other type falls back to the variant's type name, followed by its toString text.
    default: value = QStringLiteral("%1 %2").arg(QString::fromLatin1(v.typeName()), v.toString()); break;
    }
    // Example: a parameter named empresa holding the double 12 renders as "empresa=float 12".
    return p.name + QLatin1Char('=') + value;
}

// One statement as the server saw it. The defaulted equality compares the text and the rendered
// parameter list in order. EXPECT_EQ on a QVector<Sent> therefore fails on any difference in
// statement order, text, parameter order, name or type.
struct Sent {
    QString sql;
    QStringList params;
    bool operator==(const Sent&) const = default;
};

// Prints each statement on its own indented line with its parameters in brackets, so a failed
// vector comparison lists the statements one per line.
void PrintTo(const Sent& s, std::ostream* os)
{
    *os << "\n  \"" << s.sql.toStdString() << "\" [" << s.params.join(QStringLiteral(", ")).toStdString() << "]";
}

// Keeps every statement handed to the server and answers it.
class Recording {
public:
    // Grows by one entry per statement, in the order the connection hands them over. Tests clear
    // it to start counting afresh.
    QVector<Sent> sent;
    // Optional reply chooser keyed on the statement text. The returned text stands for the
    // server's reply to that statement, for example a SELECT whose row carries the values the
    // routine should read.
    std::function<QString(const QString& sql)> answer;

    Connection::Recorder recorder()
    {
        // The lambda captures this, so the Recording has to outlive every use of the connection it
        // is installed on.
        return [this](const QString& sql, const Params& params) {
            QStringList names;
            // Parameters are rendered at once, in the order the connection bound them.
            for (const Param& p : params) names << rendered(p);
            sent << Sent{sql, names};
            // Without an answer function, every statement gets an empty text.
            return answer ? answer(sql) : QString();
        };
    }
};

// An Oracle service name: the dialect is Oracle's.
const QString kService = QStringLiteral("PRODUCAO");
// 29 upper-case letters and digits, as the application role's password is.
const QString kRolePassword = QStringLiteral("R0LEPASSWORD0123456789ABCDEFG");

// ---- the session ----

class OracleSession : public ::testing::Test {
protected:
    // Installed on the global connection in SetUp, so it sees every statement from the first open
    // onward.
    Recording rec;
    // Every line the connection's log sink emits, kept to check that the role password is masked.
    QStringList logLines;

    void SetUp() override
    {
        // The role password is taken from the environment, so it has to be set before any open.
        // kRolePassword is letters and digits only, the form the tests below show is accepted.
        qputenv("KORVA_ROLE_PASSWORD", kRolePassword.toUtf8());
        // Removed so that every test starts without it in the environment.
        qunsetenv("KORVA_CREDENTIALS");
        // Each test gets a fresh global library, deleted again in TearDown; connection() reaches
        // the connection through it.
        session::Global_Library = new session::TGlobal_Library();
        Connection& c = connection();
        // The recorder and the log sink go in before anything opens, so the set-up statements of
        // the first open are captured too.
        c.setRecorder(rec.recorder());
        c.setLogSink([this](const QString& line) { logLines << line; });
        // An Oracle service name, which the first test checks selects the Oracle engine.
        c.settings().serverName = kService;
        c.settings().userName = QStringLiteral("ANA");
        c.settings().password = QStringLiteral("senhaDaAna1");
    }

    void TearDown() override
    {
        // Clears the dialog handler the record-editor test installs, so it does not carry over to
        // the next test.
        platform::ui::setModalHandler({});
        delete session::Global_Library;
        // Reset to null after the delete; connection() must not be called after this point.
        session::Global_Library = nullptr;
        qunsetenv("KORVA_ROLE_PASSWORD");
    }

    // Valid only between SetUp and TearDown, while Global_Library points at a live object.
    static Connection& connection() { return session::Global_Library->DBXConnection; }

    // Opens the main connection as DBXSyncXE does, then forgets the set-up statements.
    void openSession()
    {
        connection().open();
        // Clearing after the open drops the role, language and company statements. Each test's
        // expectations then list only the statements of the call under test.
        rec.sent.clear();
    }
};

// Four DEFAULT COMPANY settings: absent, "12", "doze" and empty. Only "12" reads as a number, so
// that case binds 12 as a double and the other three bind 0.
TEST_F(OracleSession, ConnectingEnablesTheRoleSetsTheLanguageAndSelectsTheCompany)
{
    struct Case {
        const char* defaultCompany;  // nullptr: no DEFAULT COMPANY line
        const char* empresa;
    };
    for (const Case k : {Case{nullptr, "float 0"}, Case{"12", "float 12"}, Case{"doze", "float 0"}, Case{"", "float 0"}}) {
        SCOPED_TRACE(k.defaultCompany ? k.defaultCompany : "(absent)");
        rec.sent.clear();
        logLines.clear();
        Connection& c = connection();
        // The same connection is reopened for each case. It is closed first, and the previous
        // case's DEFAULT COMPANY is removed before the new one is set.
        c.close();
        c.settings().params.remove(QStringLiteral("DEFAULT COMPANY"));
        if (k.defaultCompany) c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::fromLatin1(k.defaultCompany));
        c.open();
        EXPECT_EQ(c.engine(), platform::data::Engine::Oracle);
        // Exactly three statements, in this order: enable the role with the password inlined in
        // the text, set the language parameters, then select the company through the bound
        // :empresa.
        EXPECT_EQ(rec.sent, (QVector<Sent>{
                                {QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + kRolePassword, {}},
                                {QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"), {}},
                                {QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
                                 {QStringLiteral("empresa=") + QString::fromLatin1(k.empresa)}},
                            }));
        // The role's password travels in the text, but never reaches a log line.
        ASSERT_EQ(logLines.size(), 3);
        // One log line per statement; the first shows the same text with the password replaced by
        // four asterisks.
        EXPECT_EQ(logLines.first(), QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ****"));
        for (const QString& line : logLines) EXPECT_FALSE(line.contains(kRolePassword)) << line.toStdString();
    }
}

TEST_F(OracleSession, SwitchingTheCompanyCallsTheStoredProcedure)
{
    openSession();
    // The company number travels as a bound double ("empresa=float 7"), not inside the statement
    // text.
    session::Global_Library->SetEmpresa(7);
    EXPECT_EQ(rec.sent, (QVector<Sent>{{QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
                                        {QStringLiteral("empresa=float 7")}}}));
}

TEST_F(OracleSession, ARolePasswordThatIsNotLettersAndDigitsIsNeverSent)
{
    // Each password holds a character other than a letter or digit: a space, a quote, a semicolon
    // or a newline.
    for (const char* password : {"ABC 123", "X' OR 1=1", "ABC;DROP USER ANA", "SENHA\nGRANT DBA TO ANA"}) {
        SCOPED_TRACE(password);
        // Overwrites the value SetUp put there; TearDown removes it after the last case.
        qputenv("KORVA_ROLE_PASSWORD", password);
        rec.sent.clear();
        logLines.clear();
        try {
            // The open must throw DatabaseError; reaching the next line means it returned
            // normally.
            connection().open();
            ADD_FAILURE() << "the connection opened";
        } catch (const DatabaseError& e) {
            // The error message must not quote the password itself.
            EXPECT_FALSE(e.message().contains(QString::fromLatin1(password)));
        }
        EXPECT_FALSE(connection().isOpen());
        // Nothing is sent at all: the password is rejected before even the SET ROLE statement goes
        // out.
        EXPECT_TRUE(rec.sent.isEmpty());
        for (const QString& line : logLines) EXPECT_FALSE(line.contains(QString::fromLatin1(password)));
    }
}

TEST_F(OracleSession, AFailingSetUpStatementAbortsTheOpening)
{
    // Only the language statement is answered with a query on a missing table, which makes that
    // statement fail. The role statement gets an empty reply.
    rec.answer = [](const QString& sql) {
        return sql.contains(QLatin1String("SET_NLS_PARAMETERS")) ? QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE") : QString();
    };
    EXPECT_THROW(connection().open(), DatabaseError);
    EXPECT_FALSE(connection().isOpen());
    // Two statements went out, role and language. The company statement is never sent once a
    // set-up step fails.
    ASSERT_EQ(rec.sent.size(), 2);
    EXPECT_TRUE(rec.sent.last().sql.contains(QLatin1String("SET_NLS_PARAMETERS")));
}

// ---- the database routines ----

TEST_F(OracleSession, DatabaseRoutinesSendTheSuitesStatements)
{
    openSession();
    // Each case pairs a routine with the reply the recorder returns, the one statement it must
    // send and the result it must give back as text.
    struct Case {
        const char* routine;
        std::function<QString()> call;
        QString answer;
        Sent expected;
        QString result;
    };
    // ProximaSequencia trims the spaces around the sequence name before appending NEXTVAL.
    // BuscaValor joins the table list, the column and the key column bound as :1, then adds the
    // extra condition in parentheses on a second line. LayoutAtivo binds its id as a double.
    // DataServidor's reply text is read as a date and time and reformatted day first.
    const QVector<Case> cases = {
        {"UsuarioAtual", [] { return session::UsuarioAtual(); }, QStringLiteral("SELECT 'ANA' AS \"USER\""),
         {QStringLiteral("select user \"USER\" from dual"), {}}, QStringLiteral("ANA")},
        {"EmpresaAtual", [] { return QString::number(session::EmpresaAtual()); }, QStringLiteral("SELECT 12 AS EMPRESA"),
         {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"), {}}, QStringLiteral("12")},
        {"ProximaSequencia",
         [] { return QString::number(session::ProximaSequencia(QStringLiteral("  KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA "))); },
         QStringLiteral("SELECT 41 AS SEQUENCIAL"),
         {QStringLiteral("SELECT KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA.NEXTVAL SEQUENCIAL FROM DUAL"), {}}, QStringLiteral("41")},
        {"DataServidor", [] { return session::DataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); },
         QStringLiteral("SELECT '2030-03-14 15:20:00' AS \"Data\""), {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"), {}},
         QStringLiteral("14/03/2030 15:20:00")},
        {"ValorConfiguracao", [] { return session::ValorConfiguracao(QStringLiteral("TIPO_CALCULO")).toString(); },
         QStringLiteral("SELECT 'A' AS TIPO_CALCULO"), {QStringLiteral("SELECT TIPO_CALCULO FROM KORVA.CONFIG_KORVA"), {}},
         QStringLiteral("A")},
        {"BuscaValor",
         [] {
             // The key value 31 is passed as an int and bound under the name 1.
             return session::BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR"), QStringLiteral("E.ID_ENTIDADE"),
                                        QStringLiteral("TR.CODIGO_TRANSPORTADORA"), 31, QStringLiteral("ativa = 1"))
                 .toString();
         },
         QStringLiteral("SELECT 10 AS ID_ENTIDADE"),
         {QStringLiteral("SELECT E.ID_ENTIDADE FROM KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR WHERE TR.CODIGO_TRANSPORTADORA = :1\n"
                         "AND (ativa = 1)"),
          {QStringLiteral("1=int 31")}},
         QStringLiteral("10")},
        {"LayoutAtivo", [] { return QString::number(session::LayoutAtivo(7)); }, QStringLiteral("SELECT 1 AS ATIVO"),
         {QStringLiteral("SELECT ativo FROM korva_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"),
          {QStringLiteral("id_layout_exp=float 7")}},
         QStringLiteral("1")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.routine);
        rec.sent.clear();
        // k refers to an element of cases, which outlives the loop, so the capture by reference
        // stays valid during the call.
        rec.answer = [&k](const QString&) { return k.answer; };
        EXPECT_EQ(k.call(), k.result);
        // Each routine sends exactly one statement.
        EXPECT_EQ(rec.sent, QVector<Sent>{k.expected});
    }
}

TEST_F(OracleSession, AMissingSequenceIsNamedInTheError)
{
    openSession();
    // Every statement is answered with a query on a missing table, so the NEXTVAL read fails.
    rec.answer = [](const QString&) { return QStringLiteral("SELECT * FROM SEQUENCIA_QUE_NAO_EXISTE"); };
    try {
        session::ProximaSequencia(QStringLiteral(" KORVA_VEN.SQ_NAO_HA "));
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        // The message names the sequence after trimming, without the spaces passed in.
        EXPECT_EQ(e.message(), u("Sequence KORVA_VEN.SQ_NAO_HA não existe!"));
    }
    // The error follows the single statement; no second query is sent.
    ASSERT_EQ(rec.sent.size(), 1);
    EXPECT_EQ(rec.sent.first().sql, QStringLiteral("SELECT KORVA_VEN.SQ_NAO_HA.NEXTVAL SEQUENCIAL FROM DUAL"));
}

// ---- the record editor ----

TEST_F(OracleSession, RecordEditorReadsTheUsersRestrictions)
{
    // The editor works on an open table, so the table is opened first on a one-row reply.
    openSession();
    const QString restrictions = QStringLiteral(
        "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL");
    Query table(&connection());
    table.setSql(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS"));
    rec.answer = [](const QString&) { return QStringLiteral("SELECT 1 AS CODIGO_EMPRESA"); };
    table.open();
    // No parent widget; the editor runs on the test's connection.
    framework::TCF_DetailGridXE editor(nullptr, &connection());
    // A handler that does nothing with the dialog, so any dialog the editor shows returns at once
    // instead of waiting for a user.
    platform::ui::setModalHandler([](QDialog&) {});

    struct Case {
        bool change;  // AlteraRegistro, else NovoRegistro
        int insert, update, remove;
    };
    // Both entry points, editing and new record, are covered. Across the three cases each
    // restriction is on at least once and off at least once.
    for (const Case k : {Case{true, 1, 0, 0}, Case{true, 0, 1, 1}, Case{false, 0, 0, 1}}) {
        SCOPED_TRACE(::testing::Message() << k.change << k.insert << k.update << k.remove);
        rec.sent.clear();
        // The reply carries the three restriction values of the case.
        rec.answer = [&k](const QString&) {
            return QStringLiteral("SELECT %1 AS NO_INSERT, %2 AS NO_UPDATE, %3 AS NO_DELETE").arg(k.insert).arg(k.update).arg(k.remove);
        };
        if (k.change) editor.AlteraRegistro(table);
        else editor.NovoRegistro(table);
        // Either call reads the restrictions with this one query and sends nothing else.
        EXPECT_EQ(rec.sent, (QVector<Sent>{Sent{restrictions, {}}}));
        // The same editor serves every case, so a field must go back to false when a later case
        // replies 0. Case two sets NO_Update, and case three clears it.
        EXPECT_EQ(editor.NO_Insert, k.insert == 1);
        EXPECT_EQ(editor.NO_Update, k.update == 1);
        EXPECT_EQ(editor.NO_Delete, k.remove == 1);
    }
}

// ---- the scheduled jobs of the save ----

// The server's clock as the save sees it: a job created at 06:00 first runs on 15/03/2030 06:00.
const QDateTime kServerNow(QDate(2030, 3, 14), QTime(15, 20, 0));
// Matches CODIGO_EMPRESA in the row reply and goes into each family's job text.
const qint64 kCompany = 7;
// Read from ROTINA_BLOQUEIO_INADIMPLENCIA in the row reply and passed to jobText for every family.
const char* const kDelinquencyRoutine = "KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA";

// Runs the save with no user present. Any message or question fails the test, a question is
// answered no, and focus requests are ignored. The server clock is fixed, so first-run times are
// predictable. It holds references, so the connection and the row must outlive it.
class SaveContext : public parameters::RuleContext {
public:
    SaveContext(Connection& c, Query& row) : c_(c), row_(row) {}
    Connection& connection() override { return c_; }
    Query& row() override { return row_; }
    void showMessage(parameters::MessageType, const QString& text, const QString&) override
    {
        ADD_FAILURE() << "message: " << text.toStdString();
    }
    bool askYesNo(const QString& text, const QString&) override
    {
        ADD_FAILURE() << "question: " << text.toStdString();
        return false;
    }
    void focusControl(const QString&, const QString&, const QString&) override {}
    // Fixed clock: a save at 15:20 with an hour of 06:00 first runs the next day at 06:00.
    QDateTime serverNow() override { return kServerNow; }

private:
    Connection& c_;
    Query& row_;
};

// The row of company 7 with every routine off at 06:00 and no job numbers.
QString rowAnswer()
{
    // Key 7, ID_AUTO_TEXTO 5, the delinquency routine name and an empty DESC_PROXIMA_EXEC_MEC come
    // first.
    QStringList columns = {QStringLiteral("%1 AS CODIGO_EMPRESA").arg(kCompany), QStringLiteral("5 AS ID_AUTO_TEXTO"),
                           QStringLiteral("'%1' AS ROTINA_BLOQUEIO_INADIMPLENCIA").arg(QString::fromLatin1(kDelinquencyRoutine)),
                           QStringLiteral("'' AS DESC_PROXIMA_EXEC_MEC")};
    // Each of the seven families starts switched off at 06:00: flag 0, hour 0.25 (6 of 24 hours)
    // and hour text '06:00'.
    for (JobFamily f : {JobFamily::DueTitleReminder, JobFamily::OrderCancellation, JobFamily::Punctuality, JobFamily::Inactivity,
                        JobFamily::Delinquency, JobFamily::BiggestAccumulation, JobFamily::BiggestExposure}) {
        const parameters::JobColumns c = parameters::jobColumns(f);
        columns << QStringLiteral("0 AS ") + c.flag << QStringLiteral("0.25 AS ") + c.hour << QStringLiteral("'06:00' AS ") + c.hourText;
        // Only families whose columns include a job number get one, set to 0 for no job.
        if (!c.jobNumber.isEmpty()) columns << QStringLiteral("0 AS ") + c.jobNumber;
    }
    // A single-row SELECT beginning "SELECT 7 AS CODIGO_EMPRESA, 5 AS ID_AUTO_TEXTO", for the
    // recorder to return when the row is read.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
}

// The three schedule parameters every create statement binds, in order: first run as a date,
// interval as text, job body from jobText. With hour "0.25" the interval reads "trunc(SYSDATE) + 1
// +  0.25". The two spaces before the hour are kept because the comparison is exact.
QStringList scheduleParams(const char* firstRun, const char* hour, JobFamily family)
{
    return {QStringLiteral("p_nextDate=date ") + QString::fromLatin1(firstRun),
            QStringLiteral("p_interval=text trunc(SYSDATE) + 1 +  ") + QString::fromLatin1(hour),
            QStringLiteral("p_what=text ") + parameters::jobText(family, kCompany, QString::fromLatin1(kDelinquencyRoutine))};
}

TEST(OracleJobs, TheSaveCreatesAndDropsJobsWithTheSuitesBlocks)
{
    // The reminder's check and blocks name job 200001 in their text and bind no job number.
    const QString reminderExists = QStringLiteral("  SELECT 1               FROM DBA_JOBS       WHERE JOB = 200001");
    // Whether the row's number names a job of its own family (never another program's job).
    const QString jobText = QStringLiteral("SELECT WHAT FROM DBA_JOBS WHERE JOB = :JOB");
    // Sent when a job is created without a number; the reply of 41 makes the new job 42.
    const QString greatest = QStringLiteral("  SELECT max(JOB) maior_job         FROM DBA_JOBS    ");
    const QString createReminder =
        QStringLiteral("BEGIN\nKORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(200001 , :p_nextDate, :p_interval , :p_what);\nEND;");
    const QString dropReminder = QStringLiteral("BEGIN\nKORVA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001);\nEND;");
    const QString create = QStringLiteral("BEGIN\nKORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , :p_what);\nEND;");
    const QString drop = QStringLiteral("BEGIN\nKORVA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job);\nEND;");
    const QString createExposure =
        QStringLiteral("BEGIN\nKORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(:job , :p_nextDate, :p_interval , :p_what);\nEND;");
    const QString dropExposure = QStringLiteral("BEGIN\nKORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(:numero_job);\nEND;");
    // First runs at 06:00 and 06:30 on the day after kServerNow.
    const char* six = "2030-03-15 06:00:00";
    const char* sixThirty = "2030-03-15 06:30:00";

    struct Case {
        const char* name;
        JobFamily family;
        int flag;              // after the user's edit
        const char* hourText;  // after the user's edit
        qint64 number;         // job number column after the user's edit
        bool jobFound;         // the job queue answers that a job exists
        QVector<Sent> expected;
    };
    // Puts the job-number parameter ahead of the three schedule parameters.
    const auto with = [](QStringList head, const QStringList& tail) { return head + tail; };
    // Reminder on with no job: check, then create. Reminder moved to 06:30 with a job found:
    // check, drop, then recreate with hour 6.5/24. Cancellation or delinquency on without a
    // number: ask for the greatest job, then create 42. Punctuality off with job 57: read its
    // text, then drop it. Exposure saved again with 57: read, drop, then recreate under the same
    // 57.
    const QVector<Case> cases = {
        {"reminder switched on", JobFamily::DueTitleReminder, 1, "06:00", 0, false,
         {{reminderExists, {}}, {createReminder, scheduleParams(six, "0.25", JobFamily::DueTitleReminder)}}},
        {"reminder moved to 06:30", JobFamily::DueTitleReminder, 1, "06:30", 0, true,
         {{reminderExists, {}}, {dropReminder, {}}, {createReminder, scheduleParams(sixThirty, "0.270833333333333", JobFamily::DueTitleReminder)}}},
        {"cancellation switched on", JobFamily::OrderCancellation, 1, "06:00", 0, false,
         {{greatest, {}}, {create, with({QStringLiteral("job=int 42")}, scheduleParams(six, "0.25", JobFamily::OrderCancellation))}}},
        {"delinquency switched on", JobFamily::Delinquency, 1, "06:00", 0, false,
         {{greatest, {}}, {create, with({QStringLiteral("job=int 42")}, scheduleParams(six, "0.25", JobFamily::Delinquency))}}},
        {"punctuality switched off", JobFamily::Punctuality, 0, "06:00", 57, true,
         {{jobText, {QStringLiteral("JOB=int 57")}}, {drop, {QStringLiteral("numero_job=int 57")}}}},
        {"exposure switched on", JobFamily::BiggestExposure, 1, "06:00", 0, false,
         {{greatest, {}}, {createExposure, with({QStringLiteral("job=int 42")}, scheduleParams(six, "0.25", JobFamily::BiggestExposure))}}},
        {"exposure saved again", JobFamily::BiggestExposure, 1, "06:00", 57, true,
         {{jobText, {QStringLiteral("JOB=int 57")}},
          {dropExposure, {QStringLiteral("numero_job=int 57")}},
          {createExposure, with({QStringLiteral("job=int 57")}, scheduleParams(six, "0.25", JobFamily::BiggestExposure))}}},
    };

    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The Recording is declared before the connection, so the connection, whose recorder
        // points at it, is destroyed first.
        Recording rec;
        Connection c;
        c.settings().serverName = kService;
        c.setRecorder(rec.recorder());
        // Each case opens a new connection with a new recorder, so each case's statements are
        // counted from zero.
        c.open();
        Query row(&c);
        row.setSql(QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 7"));
        rec.answer = [](const QString&) { return rowAnswer(); };
        // The row read gets rowAnswer, so every family starts switched off at 06:00 with no job
        // number.
        row.open();
        row.edit();
        const parameters::JobColumns cols = parameters::jobColumns(k.family);
        // The user's edit: the flag, the hour text and, where the family has one, the job number.
        row.fieldByName(cols.flag).setValue(k.flag);
        row.fieldByName(cols.hourText).setValue(QString::fromLatin1(k.hourText));
        if (!cols.jobNumber.isEmpty()) row.fieldByName(cols.jobNumber).setValue(k.number);

        // Cleared so that only the save's statements remain.
        rec.sent.clear();
        rec.answer = [&k](const QString& sql) {
            // The greatest job in the queue is 41 in every case.
            if (sql.contains(QLatin1String("max(JOB)"))) return QStringLiteral("SELECT 41 AS MAIOR_JOB");
            // The existence check is recognised by its two leading spaces and gets a row only when
            // the case says the job exists.
            if (sql.startsWith(QLatin1String("  SELECT 1 ")) && k.jobFound) return QStringLiteral("SELECT 1 AS EXISTE");
            // The job-text read answers this family's own text for kCompany, so the numbered job
            // counts as belonging to this family.
            if (sql.startsWith(QLatin1String("SELECT WHAT ")) && k.jobFound)
                return QStringLiteral("SELECT '%1' AS WHAT").arg(parameters::jobText(k.family, kCompany, QString::fromLatin1(kDelinquencyRoutine)));
            return QString();  // no other company shares the job, no row names it
        };
        SaveContext ctx(c, row);
        // runJobFamily must return true in all seven cases.
        EXPECT_TRUE(parameters::runJobFamily(ctx, k.family));

        // The statements about the job queue, leaving out the reads and copies of parameter rows.
        QVector<Sent> jobStatements;
        for (const Sent& s : rec.sent)
            if (!s.sql.contains(QLatin1String("KORVA_VEN.PARAMETROS"))) jobStatements << s;
        EXPECT_EQ(jobStatements, k.expected);
        if (!cols.jobNumber.isEmpty()) {
            // A switched-off family ends with 0. A switched-on one keeps its number, or gets 42
            // when it had none. Example: punctuality off with 57 gives 0, exposure saved again
            // with 57 keeps 57, and cancellation on with 0 gets 42.
            EXPECT_EQ(row.fieldByName(cols.jobNumber).asLargeInt(), k.flag ? (k.number ? k.number : 42) : 0);
        }
    }
}

}  // namespace
