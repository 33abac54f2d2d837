#include "SessionFixture.h"

#include "host/HostLibrary.h"
#include "platform/data/Errors.h"
#include "session/DatabaseRoutines.h"

#include <QProcess>
#include <QAbstractItemModel>
#include <QTableView>

using namespace session_test;
using platform::data::DatabaseError;

namespace {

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
    struct Shown {
        QString title;
        int rows = 0;
    };
    QVector<Shown> shownModally;

    void SetUp() override
    {
        SessionTest::SetUp();
        host::initializeLibrary();
        host::setModalRunner([this](QWidget& w) {
            w.show();  // the list is read when the window is shown
            auto* grid = w.findChild<QTableView*>();
            shownModally.push_back({w.windowTitle(), grid ? grid->model()->rowCount() : -1});
            w.hide();
        });
    }

    void TearDown() override
    {
        host::setModalRunner({});
        host::setListFormFactory({});
        host::LibExit();
        SessionTest::TearDown();
    }

    void connect(const QString& extraLines = {}) { host::DBSyncXE(settingsText(extraLines)); }

    // The local clock set this far from the server's.
    void localClockOffBy(qint64 seconds)
    {
        const QDateTime server = session::DataServidor();
        session::setLocalClock([server, seconds] { return server.addSecs(seconds); });
    }
};

}  // namespace

TEST(HostProtocol, OnlyTheLowByteOfTheModalFlagCounts)
{
    const struct {
        std::int32_t flag;
        bool modal;
    } cases[] = {{0, false}, {1, true}, {0xFF, true}, {0x100, false}, {0x101, true}, {-256, false}, {-1, true}};
    for (const auto& c : cases) EXPECT_EQ(host::isModalFlag(c.flag), c.modal) << c.flag;
}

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
    connect();
    EXPECT_EQ(session::EmpresaAtual(), 0);
    connect(QStringLiteral("default company=12\n"));
    EXPECT_EQ(session::EmpresaAtual(), 12);
    host::SetEmpresa(3);
    EXPECT_EQ(session::EmpresaAtual(), 3);
}

TEST_F(HostTest, DBSyncXEWithAWrongPasswordLeavesTheConnectionClosed)
{
    const QString error = refusal([&] {
        host::DBSyncXE(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=errada-123\n").arg(server(), standIn().user));
    });
    EXPECT_TRUE(error.contains(QLatin1String("ORA-01017"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("errada-123")));
    EXPECT_FALSE(session::Global_Library->DBXConnection.isOpen());
    EXPECT_EQ(session::Global_Library->DBXConnection.settings().userName, standIn().user);
    // Nothing else works before a connection.
    EXPECT_TRUE(refusal([] { host::Ex_F_ParametrosVenda(1); }).contains(QLatin1String("DBSyncXE")));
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
    localClockOffBy(5 * 86400);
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
    host::setListFormFactory([&] {
        created = new QWidget();
        session::Global_Library->DBXConnection.close();  // the server can no longer be asked
        return created.data();
    });
    for (std::int32_t flag : {0, 1}) {
        EXPECT_FALSE(refusal([flag] { host::Ex_F_ParametrosVenda(flag); }).isEmpty()) << flag;
        ASSERT_FALSE(created.isNull());
        EXPECT_FALSE(created->isVisible());
        session::Global_Library->DBXConnection.open();
    }
    EXPECT_TRUE(shownModally.isEmpty());
}

TEST_F(HostTest, PlainCHostDrivesTheBuiltLibrary)
{
    const QString traceFile = dir.filePath(QStringLiteral("trace.txt"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVA_SESSION_TRACE"), traceFile);
    p.setProcessEnvironment(env);
    const QString bad = QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=errada-456").arg(server(), standIn().user);
    p.start(QStringLiteral(ABI_C_HOST), {QStringLiteral(PARAMETROS_VENDA_LIBRARY), settingsText(), bad});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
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
