/*
 * Tests the library's host entry points: DBSyncXE connects from settings text, SetEmpresa switches
 * the current company, Ex_F_ParametrosVenda opens the sales parameter list modally or modelessly,
 * and LibExit tears everything down. The fixture swaps the blocking modal loop for a recorder, so
 * a modal call returns at once and leaves the window's title and row count in shownModally.
 * Refusals come back as DatabaseError messages, read through refusal, and several tests check that
 * no password text leaks into them. Other tests start helper programs as child processes and judge
 * them only by exit code, stdout and stderr.
 */
#include "SessionFixture.h"

#include "host/HostLibrary.h"
#include "platform/data/Errors.h"
#include "session/DatabaseRoutines.h"

#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QUuid>

#include <cmath>
#include <limits>

#include <sys/stat.h>

using namespace session_test;
using platform::data::DatabaseError;

namespace {

// Runs f and returns the message of the DatabaseError it throws, or an empty string when f
// completes; an empty result therefore means the call was accepted. Exceptions of any other type
// are not caught here.
QString refusal(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DatabaseError& e) {
        return e.message();
    }
    return {};
}

class HostTest : public SessionTest {
protected:
    // One record per window the modal runner received; rows is -1 when the window holds no
    // QTableView.
    struct Shown {
        QString title;
        int rows = 0;
    };
    // Filled by the runner installed in SetUp; tests that loop over cases clear it so each count
    // covers only its own case.
    QVector<Shown> shownModally;

    void SetUp() override
    {
        // The base fixture is set up first, then the library is initialized, and only then is the
        // runner installed, so every modal form of the test goes through the recorder.
        SessionTest::SetUp();
        host::initializeLibrary();
        // Replaces the blocking modal loop: the window is shown, recorded and hidden again, and
        // control returns to the library straight away.
        host::setModalRunner([this](QWidget& w) {
            w.show();  // the list is read when the window is shown
            auto* grid = w.findChild<QTableView*>();
            shownModally.push_back({w.windowTitle(), grid ? grid->model()->rowCount() : -1});
            w.hide();
        });
    }

    void TearDown() override
    {
        // Runner and factory are cleared before LibExit, because the runner lambda captures this
        // fixture and must not be reached after the test ends.
        host::setModalRunner({});
        host::setListFormFactory({});
        host::LibExit();
        SessionTest::TearDown();
    }

    // Appends extraLines to the fixture's settings text and hands it to DBSyncXE; a refusal
    // propagates as a DatabaseError.
    void connect(const QString& extraLines = {}) { host::DBSyncXE(settingsText(extraLines)); }

    // A company of the group that the test user may not work in.
    static void addForbiddenCompany(const test_support::TestDatabase& database)
    {
        // The insert runs under the owner's demo login and role password, not the test user's, to
        // add company 20 to the group.
        const suite::Credentials& owner = standIn().credentials;
        database.open(owner.demoUser, owner.demoPassword, owner.rolePassword)
            ->exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (20, 'Empresa 20')"));
    }

    // The local clock set this far from the server's.
    void localClockOffBy(qint64 seconds)
    {
        // Server time is read once, so the installed clock returns a fixed instant that does not
        // advance; 10800 seconds gives a local time exactly three hours ahead of the server.
        const QDateTime server = session::DataServidor();
        session::setLocalClock([server, seconds] { return server.addSecs(seconds); });
    }
};

// What a folder holds: each file's name and a digest of its bytes.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    // Used as a before-and-after snapshot to show that a refusal wrote nothing; a file that cannot
    // be opened is left out of the map.
    QMap<QString, QByteArray> contents;
    const QDir d(folder);
    // Hidden files count as well, so a change to a dot-file also shows up in the comparison.
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(d.filePath(name));
        if (f.open(QIODevice::ReadOnly)) contents.insert(name, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return contents;
}

// A database file of another program, beside nothing else.
void writeForeignDatabase(const QString& file)
{
    // A unique connection name keeps this connection apart from every other QSqlDatabase
    // connection in the process.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE AGENDA (NOME TEXT, TELEFONE TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO AGENDA VALUES ('Ana', '62 3333-0000')")));
        db.close();
    }
    // Runs after the inner block ends, so no QSqlDatabase handle for this connection is still
    // alive when it is removed.
    QSqlDatabase::removeDatabase(name);
}

// Writes bytes in place at offset without truncating the file, so the file keeps its length unless
// the write runs past its end.
void overwrite(const QString& file, qint64 offset, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

// Only the low 8 bits decide: 0x100 has low byte 0 and is modeless, 0x101 has low byte 1 and is
// modal, -256 is 0xFFFFFF00 with low byte 0, and -1 has low byte 0xFF.
TEST(HostProtocol, OnlyTheLowByteOfTheModalFlagCounts)
{
    const struct {
        std::int32_t flag;
        bool modal;
    } cases[] = {{0, false}, {1, true}, {0xFF, true}, {0x100, false}, {0x101, true}, {-256, false}, {-1, true}};
    for (const auto& c : cases) EXPECT_EQ(host::isModalFlag(c.flag), c.modal) << c.flag;
}

// An eighth of a day is 3 hours, 10,800,000 ms. Exactly ±3 hours still agrees, one second beyond
// that does not, and two days is far outside.
TEST(HostProtocol, ClocksAgreeWithinAnEighthOfADayBoundsIncluded)
{
    const QDateTime server(QDate(2024, 6, 1), QTime(12, 0));
    const struct {
        qint64 localOffsetMs;
        bool agree;
    } cases[] = {{0, true},
                 {3 * 3600 * 1000, true},
                 {-3 * 3600 * 1000, true},
                 {3 * 3600 * 1000 + 1000, false},
                 {-3 * 3600 * 1000 - 1000, false},
                 {2LL * 86400 * 1000, false}};
    for (const auto& c : cases) EXPECT_EQ(host::clocksAgree(server, server.addMSecs(c.localOffsetMs)), c.agree) << c.localOffsetMs;
}

TEST_F(HostTest, DBSyncXESelectsTheDefaultCompanyOrZero)
{
    // With no default company in the settings, the current company is 0.
    connect();
    EXPECT_EQ(session::EmpresaAtual(), 0);
    // The lower-case key is accepted, so key matching in the settings text ignores case.
    connect(QStringLiteral("default company=12\n"));
    EXPECT_EQ(session::EmpresaAtual(), 12);
    // A later SetEmpresa replaces the default company chosen at connect time.
    host::SetEmpresa(3);
    EXPECT_EQ(session::EmpresaAtual(), 3);
}

TEST_F(HostTest, DBSyncXEWithAWrongPasswordLeavesTheConnectionClosed)
{
    // The server's error code must reach the message, but the password from the settings must not.
    const QString error = refusal([&] {
        host::DBSyncXE(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=errada-123\n").arg(server(), standIn().user));
    });
    EXPECT_TRUE(error.contains(QLatin1String("ORA-01017"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("errada-123")));
    // After the refusal the connection stays closed, yet it keeps the user name from the rejected
    // settings.
    EXPECT_FALSE(session::Global_Library->DBXConnection.isOpen());
    EXPECT_EQ(session::Global_Library->DBXConnection.settings().userName, standIn().user);
    // Nothing else works before a connection.
    EXPECT_TRUE(refusal([] { host::Ex_F_ParametrosVenda(1); }).contains(QLatin1String("DBSyncXE")));
    // After a failed connect, other entry points refuse with a message that names DBSyncXE.
    EXPECT_TRUE(refusal([] { host::SetEmpresa(1); }).contains(QLatin1String("DBSyncXE")));
}

TEST_F(HostTest, ModalListOpensOnlyWhenTheClocksAgree)
{
    connect();
    const struct {
        qint64 localOffset;
        bool opens;
    } cases[] = {{0, true}, {3 * 3600 - 60, true}, {-(3 * 3600 - 60), true}, {3 * 3600 + 60, false}, {-(3 * 3600 + 60), false}};
    for (const auto& c : cases) {
        shownModally.clear();
        messages.clear();
        localClockOffBy(c.localOffset);
        // Flag 1 has a nonzero low byte, so the list is modal and goes through the recording
        // runner.
        host::Ex_F_ParametrosVenda(1);
        if (c.opens) {
            ASSERT_EQ(shownModally.size(), 1) << c.localOffset;
            EXPECT_EQ(shownModally[0].title, QStringLiteral("Parâmetros Módulo de Vendas"));
            // the parameter rows of the companies the user may work in
            EXPECT_EQ(shownModally[0].rows, session::Global_Library->DBXConnection
                                                .scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA "
                                                                       "IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)"))
                                                .toInt());
            EXPECT_TRUE(messages.isEmpty());
        } else {
            EXPECT_TRUE(shownModally.isEmpty()) << c.localOffset;
            // When the clocks disagree there is exactly one warning, with only an OK button, and
            // no window is shown.
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
            EXPECT_EQ(messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // A modal list is destroyed before the call returns.
        EXPECT_EQ(host::F_ParametrosVenda(), nullptr);
    }
}

TEST_F(HostTest, ModelessListNeverComparesTheClocks)
{
    connect();
    // Five days is far beyond the three-hour bound, yet a modeless list still opens, so no clock
    // comparison is made on that path.
    localClockOffBy(5 * 86400);
    // Both flags have low byte 0, so both open modelessly.
    for (std::int32_t flag : {0, 0x100}) {
        host::Ex_F_ParametrosVenda(flag);
        QWidget* list = host::F_ParametrosVenda();
        ASSERT_NE(list, nullptr) << flag;
        EXPECT_TRUE(list->isVisible());
        list->close();
        EXPECT_EQ(host::F_ParametrosVenda(), list);  // closing only hides it
    }
    EXPECT_TRUE(shownModally.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HostTest, ServerTimeFailurePropagatesBeforeAnyListIsShown)
{
    connect();
    QPointer<QWidget> created;
    // The factory creates the widget and then closes the connection, so the server-time query that
    // follows fails for both the modeless flag 0 and the modal flag 1.
    host::setListFormFactory([&] {
        created = new QWidget();
        session::Global_Library->DBXConnection.close();  // the server can no longer be asked
        return created.data();
    });
    for (std::int32_t flag : {0, 1}) {
        EXPECT_FALSE(refusal([flag] { host::Ex_F_ParametrosVenda(flag); }).isEmpty()) << flag;
        // The created widget must still exist after the refusal, and it must never have become
        // visible.
        ASSERT_FALSE(created.isNull());
        EXPECT_FALSE(created->isVisible());
        // Reopened so that the next iteration starts connected; the factory closes it again.
        session::Global_Library->DBXConnection.open();
    }
    EXPECT_TRUE(shownModally.isEmpty());
}

TEST_F(HostTest, PlainCHostDrivesTheBuiltLibrary)
{
    const QString traceFile = dir.filePath(QStringLiteral("trace.txt"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the library's session trace at a file; the expected trace has no line for the refused
    // connect, only the accepted DBSyncXE and the two company changes.
    env.insert(QStringLiteral("KORVA_SESSION_TRACE"), traceFile);
    p.setProcessEnvironment(env);
    const QString bad = QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=errada-456").arg(server(), standIn().user);
    // The C host receives the library path, good settings and bad settings; ABI_C_HOST and
    // PARAMETROS_VENDA_LIBRARY are macros supplied at build time.
    p.start(QStringLiteral(ABI_C_HOST), {QStringLiteral(PARAMETROS_VENDA_LIBRARY), settingsText(), bad});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // Exit code 0 means every step of the C host behaved; otherwise the failing step is on its
    // stderr.
    ASSERT_EQ(p.exitCode(), 0) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("refused: ORA-01017"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("errada-456")));

    QFile trace(traceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(trace.readAll()),
              QStringLiteral("DBSyncXE EMPRESA=0\nSetEmpresa EMPRESA=3\nSetEmpresa EMPRESA=12\n"));
}

TEST_F(HostTest, HostProgramReportsFailuresInPlainWords)
{
    const struct {
        QStringList args;
        bool withDisplay;
        const char* says;
    } cases[] = {
        {{QStringLiteral("--server"), server(), QStringLiteral("--user"), standIn().user, QStringLiteral("--password"),
          QStringLiteral("errada-789")},
         true, "DBSyncXE falhou: ORA-01017"},
        {{}, false, "nenhuma tela"},
    };
    for (const auto& c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every display variable is removed, and only the first case gets the offscreen platform
        // back; the second case has no display at all and must report that in its own words.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(v));
        if (c.withDisplay) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KORVA_HOST_PROGRAM), c.args);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_NE(p.exitCode(), 0) << c.says;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << err.toStdString();
        EXPECT_FALSE(err.contains(QLatin1String("errada-789")));
    }
}

// Each case prepares its own copy of the database, so one case's damage never reaches another.
TEST_F(HostTest, SettingsThatCannotWorkAreRefusedEachWithItsOwnMessage)
{
    const QString login = QStringLiteral("USER NAME=%1\nPASSWORD=%2\n").arg(standIn().user, standIn().password);
    struct Case {
        const char* name;
        bool embeddedOnly;
        // Prepares a database of its own (a copy of the stand-in in `folder`) and answers the settings.
        std::function<QString(test_support::TestDatabase& copy)> settings;
        QStringList says;
        bool nothingChanges;  // the folder of the database holds the same files, byte for byte
    };
    // Prepends a SERVER NAME line to the login lines.
    const auto withServer = [&](const QString& serverName) { return QStringLiteral("SERVER NAME=") + serverName + QLatin1Char('\n') + login; };
    const QString refusedDefault = QStringLiteral("Empresa padrão (DEFAULT COMPANY)");
    const Case cases[] = {
        {"no SERVER NAME", false, [&](auto&) { return login; }, {QStringLiteral("SERVER NAME não informado")}, true},
        {"blank SERVER NAME", false, [&](auto&) { return withServer(QStringLiteral("  ")); }, {QStringLiteral("SERVER NAME não informado")}, true},
        {"company not a number", false, [&](auto& d) { return withServer(d.serverName()) + QStringLiteral("DEFAULT COMPANY=doze\n"); },
         {refusedDefault, QStringLiteral("\"doze\"")}, true},
        {"company not whole", false, [&](auto& d) { return withServer(d.serverName()) + QStringLiteral("DEFAULT COMPANY=2,5\n"); },
         {refusedDefault, QStringLiteral("Código de empresa inválido (2,5)")}, true},
        {"company negative", false, [&](auto& d) { return withServer(d.serverName()) + QStringLiteral("DEFAULT COMPANY=-1\n"); },
         {refusedDefault, QStringLiteral("Código de empresa inválido (-1)")}, true},
        {"company not in the group", false, [&](auto& d) { return withServer(d.serverName()) + QStringLiteral("DEFAULT COMPANY=999999\n"); },
         {refusedDefault, QStringLiteral("A empresa 999999 não está cadastrada.")}, false},
        {"company the login may not use", false,
         [&](auto& d) {
             // The forbidden company is written into this case's copy, not into the fixture
             // database.
             addForbiddenCompany(d);
             return withServer(d.serverName()) + QStringLiteral("DEFAULT COMPANY=20\n");
         },
         {refusedDefault, QStringLiteral("O usuário ANA não tem permissão para trabalhar na empresa 20.")}, false},
        {"server that does not answer", false, [&](auto&) { return withServer(QStringLiteral("postgresql://127.0.0.1:1/korva")); },
         {QStringLiteral("Não foi possível conectar ao servidor de banco de dados 127.0.0.1:1/korva (")}, true},
        {"mistyped database path", true,
         [&](auto& d) { return withServer(QStringLiteral("sqlite:") + QDir(d.folder()).filePath(QStringLiteral("korva2.db"))); },
         {QStringLiteral("korva2.db\" não existe. Verifique o caminho em SERVER NAME.")}, true},
        {"another program's database", true,
         [&](auto& d) {
             // A valid SQLite file that holds another program's table is offered as the main
             // database.
             const QString other = QDir(d.folder()).filePath(QStringLiteral("agenda.db"));
             writeForeignDatabase(other);
             return withServer(QStringLiteral("sqlite:") + other);
         },
         {QStringLiteral("agenda.db\" não é um banco de dados da suíte; foi recusado sem nenhuma alteração.")}, true},
        {"a schema file of another program", true,
         [&](auto& d) {
             // The schema file is replaced with a foreign database under the same name.
             const QString schema = QDir(d.folder()).filePath(QStringLiteral("korva_KORVA_FIN.db"));
             QFile::remove(schema);
             writeForeignDatabase(schema);
             return withServer(d.serverName());
         },
         {QStringLiteral("korva_KORVA_FIN.db\" do esquema KORVA_FIN não é um banco de dados da suíte")}, true},
        {"missing schema file", true,
         [&](auto& d) {
             // Deleting one schema file leaves the database incomplete.
             QFile::remove(QDir(d.folder()).filePath(QStringLiteral("korva_KORVA_VEN.db")));
             return withServer(d.serverName());
         },
         {QStringLiteral("korva_KORVA_VEN.db\" do esquema KORVA_VEN não existe: o banco de dados"), QStringLiteral("está incompleto.")}, true},
        {"damaged file", true,
         [&](auto& d) {
             // The header stays; the page that lists the tables does not.
             overwrite(d.mainFile(), 100, QByteArray(400, '\xA5'));
             return withServer(d.serverName());
         },
         {QStringLiteral("korva.db\" está danificado ou não pôde ser lido ("), QStringLiteral("malformed")}, true},
        {"read-only file", true,
         [&](auto& d) {
             // Owner read-only permission makes any write to the main file fail.
             QFile::setPermissions(d.mainFile(), QFile::ReadOwner);
             return withServer(d.serverName());
         },
         {QStringLiteral("korva.db\" está somente para leitura e não pode ser usado (attempt to write a readonly database)")}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Cases that rely on an embedded database file are skipped when the tests run against a
        // server.
        if (k.embeddedOnly && test_support::onServer()) continue;
        test_support::TestDatabase copy(QStringLiteral("settings"), standIn().database);
        const QString settings = k.settings(copy);
        // The snapshot is taken after the case's own preparation, so only what the refusal itself
        // changed is compared.
        const QMap<QString, QByteArray> before = folderContents(copy.folder());
        const QString error = refusal([&] { host::DBSyncXE(settings); });
        for (const QString& part : k.says) EXPECT_TRUE(error.contains(part)) << error.toStdString();
        EXPECT_FALSE(error.contains(standIn().password));
        // Every refusal must leave the connection closed.
        EXPECT_FALSE(session::Global_Library->DBXConnection.isOpen());
        // Cases marked false are not checked byte for byte; the refusal need not leave their
        // folder untouched.
        if (k.nothingChanges) {
            EXPECT_EQ(folderContents(copy.folder()), before);
        }
    }
    if (test_support::onServer()) {
        // On a server, a database name that does not exist is refused with its own message.
        const QString error = refusal([&] { host::DBSyncXE(withServer(test_support::serverNameOf(QStringLiteral("korva_nao_existe")))); });
        EXPECT_TRUE(error.contains(QStringLiteral("O banco de dados \"korva_nao_existe\" não existe no servidor"))) << error.toStdString();
    }
    // The same settings work once they are right.
    connect(QStringLiteral("DEFAULT COMPANY=12\n"));
    EXPECT_EQ(session::EmpresaAtual(), 12);
}

TEST_F(HostTest, SetEmpresaRefusesACodeTheSessionMayNotUseAndStaysOnItsCompany)
{
    // The forbidden company is added before connecting, so the code 20 case meets a company that
    // exists but is not permitted.
    addForbiddenCompany(*database);
    connect(QStringLiteral("DEFAULT COMPANY=12\n"));
    // SetEmpresa takes a double, so NaN, infinity, fractions and out-of-range values must all be
    // refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double code;
        const char* says;
    } cases[] = {
        {999999, "A empresa 999999 não está cadastrada."},
        {20, "O usuário ANA não tem permissão para trabalhar na empresa 20."},
        {-1, "Código de empresa inválido (-1): informe um número inteiro de 1 a 99999999."},
        {0, "Código de empresa inválido (0)"},
        {2.5, "Código de empresa inválido (2,5)"},
        {nan, "Código de empresa inválido (não numérico)"},
        {inf, "Código de empresa inválido"},
        {1e9, "Código de empresa inválido"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        const QString error = refusal([&] { host::SetEmpresa(k.code); });
        // startsWith because several messages carry more text after the checked prefix.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(k.says))) << error.toStdString();
        // Each refusal leaves the session on company 12.
        EXPECT_EQ(session::EmpresaAtual(), 12);
    }
    // A whole value held in a double is accepted.
    host::SetEmpresa(3.0);
    EXPECT_EQ(session::EmpresaAtual(), 3);
}

TEST_F(HostTest, EveryProgramRefusesACredentialsFileOthersMayReadWithOneMessage)
{
    const QString path = dir.filePath(QStringLiteral("korva.credentials"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("USER NAME=%1\nPASSWORD=%2\nROLE PASSWORD=%3\n")
                .arg(standIn().user, standIn().password, standIn().credentials.rolePassword)
                .toUtf8());
    f.close();
    const QString message = QStringLiteral("O arquivo de credenciais \"%1\" pode ser lido ou alterado por outros usuários; "
                                           "restrinja o acesso ao dono (chmod 600) e tente novamente.")
                                .arg(path);
    // Changes the file mode; a failing ASSERT inside the lambda returns only from the lambda.
    const auto setMode = [&](mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); };

    // The library, also while the role's password comes from the environment.
    qputenv("KORVA_CREDENTIALS", QFile::encodeName(path));
    // Each mode adds one permission bit for others than the owner: 0640 group read, 0620 group
    // write, 0604 other read, 0602 other write. Every one must give the identical message.
    for (mode_t mode : {0640, 0620, 0604, 0602}) {
        SCOPED_TRACE(mode);
        setMode(mode);
        EXPECT_EQ(refusal([&] { connect(); }), message);
    }

    // The two programs, with the file readable by the group.
    setMode(0640);
    const struct {
        const char* program;
        QStringList args;
    } programs[] = {
        {KORVA_HOST_PROGRAM, {QStringLiteral("--server"), server(), QStringLiteral("--credentials"), path}},
        {KORVA_SUITE_PROGRAM, {QStringLiteral("info"), QStringLiteral("postgresql://127.0.0.1:1/korva"), QStringLiteral("--credentials"), path}},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The role password comes from the environment, while the variable pointing at the file is
        // removed, so each program reads the file named by --credentials.
        env.insert(QStringLiteral("KORVA_ROLE_PASSWORD"), standIn().credentials.rolePassword);
        env.remove(QStringLiteral("KORVA_CREDENTIALS"));
        run.setProcessEnvironment(env);
        run.start(QString::fromUtf8(p.program), p.args);
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_NE(run.exitCode(), 0);
        EXPECT_TRUE(err.contains(message)) << err.toStdString();
        EXPECT_FALSE(err.contains(standIn().password));
    }

    // With owner-only permission the same file is accepted and the connection opens.
    setMode(0600);
    connect();
    EXPECT_TRUE(session::Global_Library->DBXConnection.isOpen());
}

TEST_F(HostTest, UnloadingWithoutLibExitLeavesNothingOfTheLibraryInTheHost)
{
    // The host carries on with its application after the unload, or ends it first.
    for (const QStringList& order : {QStringList{}, QStringList{QStringLiteral("application-first")}}) {
        // Labels the trace; the first order has an empty label.
        SCOPED_TRACE(order.join(QString()).toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        // Arguments: the library, settings with default company 12, the scratch folder, and
        // optionally application-first.
        p.start(QStringLiteral(UNLOAD_HOST),
                QStringList{QStringLiteral(PARAMETROS_VENDA_LIBRARY), settingsText(QStringLiteral("DEFAULT COMPANY=12\n")), dir.path()} + order);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        // A normal exit rules out a crash by signal; code 0 and the single line "ok" mean every
        // check in the host passed.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
        EXPECT_EQ(out.trimmed(), QStringLiteral("ok")) << err.toStdString();
    }
}
