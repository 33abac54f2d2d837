/*
 * Tests how the session module opens its connections. It covers the set-up run after connecting
 * (application role, language parameters, company), how a failure in any step closes the
 * connection, and where the role and point-of-sale passwords come from. It also covers the worker
 * connection's settings, offline mode and the daily log files. FailingProcedure makes one set-up
 * routine fail for connections opened while it lives. setupStatements picks the set-up calls out
 * of a connection's log so their number and order can be checked.
 */
#include "SessionFixture.h"

#include "platform/data/Errors.h"
#include "session/DatabaseRoutines.h"
#include "session/Secrets.h"
#include "platform/data/SqliteSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

using namespace session;
using namespace session_test;
using platform::data::DatabaseError;
using test_support::TestDatabase;

namespace {

// Statements of the session set-up among everything a connection logged.
QStringList setupStatements(const QStringList& log)
{
    // Each engine writes the routine names its own way (the server in lower case).
    QStringList out;
    for (const QString& line : log)
        if (line.contains(QLatin1String("SET_ROLE"), Qt::CaseInsensitive) || line.contains(QLatin1String("SET_NLS_PARAMETERS"), Qt::CaseInsensitive)
            || line.contains(QLatin1String("SET_EMPRESA"), Qt::CaseInsensitive))
            out << line;
    return out;
}

// Runs f and answers the DatabaseError message, or an empty string when nothing was thrown. Other
// exception types propagate.
QString refusal(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DatabaseError& e) {
        return e.message();
    }
    return {};
}

QStringList linesOf(const QString& path)
{
    QFile f(path);
    // A missing file yields one marker line rather than an empty list, so a comparison with
    // expected lines fails with the path shown.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing %1>").arg(path)};
    // When the file ends in a newline, splitting leaves an empty last element, and the SaveLog
    // expectations count it.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

}  // namespace

TEST_F(SessionTest, AfterConnectEnablesRoleThenLanguageThenCompany)
{
    // The module is created before openSession so the log sink is in place before the connection
    // opens. openSession then reuses this Global_Library.
    auto* s = new TGlobal_Library();
    Global_Library = s;
    QStringList log;
    s->DBXConnection.setLogSink([&](const QString& l) { log << l; });
    openSession();
    const QStringList setup = setupStatements(log);
    // Exactly three set-up statements run, in order: role, language parameters, company.
    ASSERT_EQ(setup.size(), 3) << setup.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(setup[0].contains(QLatin1String("SET_ROLE"), Qt::CaseInsensitive));
    EXPECT_TRUE(setup[0].contains(QLatin1String("KORVA_USER")));
    EXPECT_TRUE(setup[1].contains(QLatin1String("SET_NLS_PARAMETERS"), Qt::CaseInsensitive));
    // Without DEFAULT COMPANY the company step still runs, with zero.
    EXPECT_TRUE(setup[2].contains(QLatin1String("empresa=0")));
    // The role password must appear in no logged statement, although the role step uses it.
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(standIn().credentials.rolePassword));
    EXPECT_EQ(EmpresaAtual(), 0);
}

TEST_F(SessionTest, DefaultCompanySelectsTheSessionCompanyAndSetEmpresaSwitchesIt)
{
    TGlobal_Library& s = openSession(QStringLiteral("12"));
    EXPECT_EQ(EmpresaAtual(), 12);
    s.SetEmpresa(3);
    EXPECT_EQ(EmpresaAtual(), 3);
}

// Makes one stored procedure of the session set-up fail on connections opened while it
// lives: on the embedded engine through a function registered on every new connection,
// on the server by replacing the routine (each of its overloads) in the test's database.
class FailingProcedure {
public:
    // On the server, every overload with the routine's schema and name is read from the catalog.
    // Each one is replaced by a function with the same signature that raises the simulated error,
    // and its original definition is kept for the destructor.
    FailingProcedure(const TestDatabase& database, const QString& procedure, int arguments)
    {
        if (test_support::onServer()) {
            admin_ = database.openAdmin();
            QStringList parts = procedure.toLower().split(QLatin1Char('.'));
            // A three-part name joins package and routine. For example,
            // KORVA.PKG_KORVA.SET_EMPRESA becomes schema korva and function pkg_korva_set_empresa.
            if (parts.size() == 3) parts = QStringList{parts[0], parts[1] + QLatin1Char('_') + parts[2]};
            QSqlQuery q = admin_->exec(
                QStringLiteral("SELECT n.nspname || '.' || p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')', "
                               "pg_get_function_result(p.oid), pg_get_functiondef(p.oid) "
                               "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = :schema AND p.proname = :name"),
                {{QStringLiteral("schema"), parts[0]}, {QStringLiteral("name"), parts[1]}});
            QStringList replacements;
            while (q.next()) {
                replacements << QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS %2 LANGUAGE plpgsql AS $$ BEGIN "
                                               "RAISE EXCEPTION 'ORA-20001: falha simulada em %3'; END $$")
                                    .arg(q.value(0).toString(), q.value(1).toString(), procedure);
                originals_ << q.value(2).toString();
            }
            // No matching routine would leave nothing to fail, and the test would prove nothing.
            EXPECT_FALSE(replacements.isEmpty()) << procedure.toStdString();
            for (const QString& sql : replacements) admin_->exec(sql);
            return;
        }
        // On the embedded engine, name and argument count are process-wide statics, so a second
        // live instance would overwrite the first's.
        installOnce();
        name() = procedure;
        argumentCount() = arguments;
    }
    ~FailingProcedure()
    {
        // Clearing the name turns the embedded initializer into a no-op for later connections.
        // admin_ is set only on the server, the only place originals_ is filled, so the loop never
        // touches a null admin_.
        name().clear();
        for (const QString& sql : originals_) admin_->exec(sql);
    }
    FailingProcedure(const FailingProcedure&) = delete;
    FailingProcedure& operator=(const FailingProcedure&) = delete;

private:
    static QString& name()
    {
        static QString n;
        return n;
    }
    static int& argumentCount()
    {
        static int n = 0;
        return n;
    }
    // The initializer is added once per process. It runs on every new embedded connection and does
    // nothing while name() is empty.
    static void installOnce()
    {
        static bool done = false;
        if (done) return;
        done = true;
        Connection::addSessionInitializer(platform::data::Engine::Sqlite, [](Connection& c) {
            if (name().isEmpty()) return;
            // The registered function shadows the routine of that name and argument count, and
            // always throws.
            platform::data::sqlite::registerFunction(c, name(), argumentCount(), [](platform::data::sqlite::CallContext&, const QVariantList&) -> QVariant {
                throw DatabaseError(QStringLiteral("ORA-20001: falha simulada em ") + name());
            });
        });
    }

    std::unique_ptr<Connection> admin_;
    QStringList originals_;
};

TEST_F(SessionTest, AFailingSetUpStatementAbortsTheConnectionAndStopsTheSetUp)
{
    // The role password is wrong: the first statement fails.
    qputenv("KORVA_ROLE_PASSWORD", "WRONGROLEPASSWORD123");
    // refusal leaves Global_Library in place, so its connection can be inspected afterwards.
    QString error = refusal([&] { openSession(); });
    EXPECT_TRUE(error.contains(QLatin1String("ORA-01979"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("WRONGROLEPASSWORD123")));
    EXPECT_FALSE(Global_Library->DBXConnection.isOpen());
    qputenv("KORVA_ROLE_PASSWORD", standIn().credentials.rolePassword.toUtf8());

    // statementsRun counts the set-up statements logged up to and including the failing one. It is
    // 2 when the language step fails and 3 when the company step fails, which shows that no step
    // runs after a failure.
    const struct {
        const char* procedure;
        int arguments;
        int statementsRun;
    } cases[] = {{"KORVA.SET_NLS_PARAMETERS", 0, 2}, {"KORVA.PKG_KORVA.SET_EMPRESA", 1, 3}};
    for (const auto& c : cases) {
        QStringList log;
        {
            // The scope closes before the checks, so the routine is restored before the next case
            // and before the final open.
            const FailingProcedure failing(*database, QString::fromLatin1(c.procedure), c.arguments);
            Global_Library->DBXConnection.setLogSink([&](const QString& l) { log << l; });
            error = refusal([&] { openSession(); });
            Global_Library->DBXConnection.setLogSink({});
        }
        EXPECT_TRUE(error.contains(QLatin1String("falha simulada"))) << c.procedure << ": " << error.toStdString();
        // The error keeps the raised text but must not contain the word ERROR.
        EXPECT_FALSE(error.contains(QLatin1String("ERROR"))) << c.procedure << ": " << error.toStdString();
        EXPECT_EQ(setupStatements(log).size(), c.statementsRun) << c.procedure;
        EXPECT_FALSE(Global_Library->DBXConnection.isOpen()) << c.procedure;
    }
    // Restored, the set-up goes through.
    EXPECT_NO_THROW(openSession());
}

TEST_F(SessionTest, AWrongUserPasswordIsRefusedWithoutShowingIt)
{
    // The connection is opened directly, so the wrong password is not replaced by openSession's
    // correct one.
    Global_Library = new TGlobal_Library();
    Connection& c = Global_Library->DBXConnection;
    c.settings().serverName = server();
    c.settings().userName = standIn().user;
    c.settings().password = QStringLiteral("not-the-password-42");
    const QString error = refusal([&] { c.open(); });
    EXPECT_TRUE(error.contains(QLatin1String("ORA-01017"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("not-the-password-42")));
    EXPECT_FALSE(c.isOpen());
}

TEST_F(SessionTest, RolePasswordComesFromTheEnvironmentOrAPrivateCredentialsFile)
{
    qunsetenv("KORVA_ROLE_PASSWORD");
    // With neither the variable nor a credentials file, opening fails with a message naming the
    // variable.
    EXPECT_TRUE(refusal([&] { openSession(); }).contains(QLatin1String("KORVA_ROLE_PASSWORD")));

    const QString path = dir.filePath(QStringLiteral("korva.credentials"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("USER NAME=ANA\nROLE PASSWORD=" + standIn().credentials.rolePassword.toUtf8() + "\n");
    f.close();
    qputenv("KORVA_CREDENTIALS", path.toUtf8());

    // A group-readable file is refused. The message asks for owner-only permissions and does not
    // echo the password.
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString unsafe = refusal([&] { openSession(); });
    EXPECT_TRUE(unsafe.contains(QLatin1String("chmod 600"))) << unsafe.toStdString();
    EXPECT_FALSE(unsafe.contains(standIn().credentials.rolePassword));

    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_NO_THROW(openSession());
    // rolePassword() then answers the value read from the file.
    EXPECT_EQ(rolePassword(), standIn().credentials.rolePassword);
    // The point-of-sale password has no default either.
    EXPECT_TRUE(refusal([] { pdvPassword(); }).contains(QLatin1String("KORVA_PDV_PASSWORD")));
}

TEST_F(SessionTest, WorkerConnectionStaysClosedAndCopiesTheMainSettingsWhenOpened)
{
    TGlobal_Library& s = openSession(QStringLiteral("3"));
    // The worker connection does not open with the main one. When opened, it carries the main user
    // and company, with EnableBCD set to False.
    EXPECT_FALSE(s.SQLconectionThreads.isOpen());
    EXPECT_EQ(s.SQLconectionThreads.name(), QStringLiteral("OracleConnection"));
    s.SQLconectionThreads.open();
    const auto& w = s.SQLconectionThreads.settings();
    EXPECT_EQ(w.userName, standIn().user);
    EXPECT_EQ(w.params.value(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("3"));
    EXPECT_EQ(w.params.value(QStringLiteral("EnableBCD")), QStringLiteral("False"));
    s.SQLconectionThreads.close();

    // Offline point-of-sale mode: the worker logs in as the point-of-sale user.
    s.setEPDVOFFLine(true);
    qputenv("KORVA_PDV_PASSWORD", "pdvsenha12345678");
    // The before-connect handler is called directly to fill the settings without opening. In
    // offline mode it takes the point-of-sale user and the password from KORVA_PDV_PASSWORD, but
    // keeps the main server and company.
    s.SQLconectionThreadsBeforeConnect(s.SQLconectionThreads);
    EXPECT_EQ(w.userName, TGlobal_Library::kPdvUser);
    EXPECT_EQ(w.password, QStringLiteral("pdvsenha12345678"));
    EXPECT_EQ(w.serverName, server());
    EXPECT_EQ(w.params.value(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("3"));
    EXPECT_EQ(w.params.value(QStringLiteral("EnableBCD")), QStringLiteral("False"));
    qunsetenv("KORVA_PDV_PASSWORD");
}

TEST_F(SessionTest, OfflineModeSkipsTheSessionSetUp)
{
    auto* s = new TGlobal_Library();
    Global_Library = s;
    s->setEPDVOFFLine(true);
    QStringList log;
    s->DBXConnection.setLogSink([&](const QString& l) { log << l; });
    // With no role password set, the open still succeeds in offline mode and logs no set-up
    // statement.
    qunsetenv("KORVA_ROLE_PASSWORD");
    openSession(QStringLiteral("12"));
    EXPECT_TRUE(setupStatements(log).isEmpty());
}

TEST(SaveLog, LineFormats)
{
    const QDateTime at(QDate(2024, 3, 5), QTime(7, 8, 9));
    // Messages with upper-case INICIO or FIM are written bare. FIM alone gets an extra newline,
    // but not when INICIO is also present. Lower-case words get the timestamp prefix.
    EXPECT_EQ(logLine(QStringLiteral("Processo INICIO"), at), QStringLiteral("Processo INICIO"));
    EXPECT_EQ(logLine(QStringLiteral("INICIO e FIM"), at), QStringLiteral("INICIO e FIM"));
    EXPECT_EQ(logLine(QStringLiteral("Processo FIM"), at), QStringLiteral("Processo FIM\n"));
    EXPECT_EQ(logLine(QStringLiteral("inicio fim"), at), QStringLiteral("05/03/2024 07:08:09 - inicio fim"));
    // The file name is the prefix, or Notificacoes_ when the prefix is empty, then the date as
    // two-digit year, month and day, then .txt.
    EXPECT_EQ(logFileName(QString(), at.date()), QStringLiteral("Notificacoes_240305.txt"));
    EXPECT_EQ(logFileName(QStringLiteral("Envio_"), at.date()), QStringLiteral("Envio_240305.txt"));
}

TEST(SaveLog, OneFilePerPrefixAndDayInTheLogFolder)
{
    QTemporaryDir dir;
    TGlobal_Library s;
    s.setLogFolder(dir.filePath(QStringLiteral("a/b/LogPDV")));
    QDateTime now(QDate(2024, 12, 31), QTime(23, 59, 58));
    // The clock is replaced so the messages straddle midnight. Each message goes to the file of
    // its own date, and the nested folder is created.
    setLocalClock([&] { return now; });
    s.SaveLog(QStringLiteral("Rotina INICIO"), QStringLiteral("Rotina_"));
    s.SaveLog(QStringLiteral("mensagem"), QStringLiteral("Rotina_"));
    s.SaveLog(QStringLiteral("Rotina FIM"), QStringLiteral("Rotina_"));
    now = QDateTime(QDate(2025, 1, 1), QTime(0, 0, 1));
    s.SaveLog(QStringLiteral("outro dia"), QStringLiteral("Rotina_"));
    s.SaveLog(QStringLiteral("sem prefixo"), QString());
    setLocalClock({});

    const QDir folder(s.logFolder());
    // Every written line ends in a newline, so the split leaves a trailing empty element. The FIM
    // line's extra newline adds one more.
    EXPECT_EQ(linesOf(folder.filePath(QStringLiteral("Rotina_241231.txt"))),
              (QStringList{QStringLiteral("Rotina INICIO"), QStringLiteral("31/12/2024 23:59:58 - mensagem"),
                           QStringLiteral("Rotina FIM"), QString(), QString()}));
    EXPECT_EQ(linesOf(folder.filePath(QStringLiteral("Rotina_250101.txt"))),
              (QStringList{QStringLiteral("01/01/2025 00:00:01 - outro dia"), QString()}));
    EXPECT_EQ(linesOf(folder.filePath(QStringLiteral("Notificacoes_250101.txt"))),
              (QStringList{QStringLiteral("01/01/2025 00:00:01 - sem prefixo"), QString()}));
}

TEST(SaveLog, AFolderThatCannotBeCreatedWritesNothing)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TGlobal_Library s;
    // The path runs through an existing regular file, so the folder cannot be created, and SaveLog
    // must swallow the failure.
    s.setLogFolder(dir.filePath(QStringLiteral("file/LogPDV")));
    EXPECT_NO_THROW(s.SaveLog(QStringLiteral("x"), QString()));
    EXPECT_FALSE(QFileInfo::exists(s.logFolder()));
}

TEST(SaveLog, DefaultFolderIsBesideTheProgram)
{
    TGlobal_Library s;
    EXPECT_EQ(s.logFolder(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LogPDV")));
}
