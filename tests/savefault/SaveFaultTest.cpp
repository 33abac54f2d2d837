// Saves that are killed at random points, and saves of two programs at once: the row is
// either wholly the old one or wholly the new one, and the jobs stay in line with the rows.

#include "Invariants.h"
#include "SaveWorker.h"

#include "parameters/ParametrosVendaJobs.h"
#include "tests/common/DemoSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

namespace savefault {
namespace {

using test_support::TestDatabase;

// The company whose row the kill test saves and checks.
constexpr int kCompany = 2;

class SaveFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::requireServerOrSkip();
        // Each test works on its own copy of the demo template's database, so killed saves leave
        // nothing behind for other tests.
        database = std::make_unique<TestDatabase>(QStringLiteral("savefault"), *test_support::demoTemplate().database);
        checker = open();
        // Checked before any save, so a later violation can only come from the saves.
        ASSERT_EQ(jobViolations(*checker), QStringList()) << "the demo group starts consistent";
        // Kept so that rowViolations can accept a row that no completed save has touched.
        original = rowOf(kCompany);
    }

    std::unique_ptr<platform::data::Connection> open() const
    {
        const suite::Credentials& k = test_support::demoTemplate().credentials;
        return database->open(k.demoUser, k.demoPassword, k.rolePassword, QStringLiteral("Checker"));
    }

    // A worker saving the company's row, from the version given on.
    std::unique_ptr<QProcess> startWorker(int company, int first, int count) const
    {
        const suite::Credentials& k = test_support::demoTemplate().credentials;
        // The worker reads its server and login only from these variables. KORVA_CREDENTIALS is
        // removed, and the offscreen platform lets the worker's windows open without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVA_FAULT_SERVER"), database->serverName());
        env.insert(QStringLiteral("KORVA_FAULT_USER"), k.demoUser);
        env.insert(QStringLiteral("KORVA_FAULT_PASSWORD"), k.demoPassword);
        env.insert(QStringLiteral("KORVA_ROLE_PASSWORD"), k.rolePassword);
        env.remove(QStringLiteral("KORVA_CREDENTIALS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        // Stderr passes through to the test's own stderr; only stdout is read, as the worker's
        // protocol lines.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The worker is this same executable, which main sends to runWorker when the first
        // argument is --worker.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--worker"), QString::number(company), QString::number(first), QString::number(count)});
        return p;
    }

    // Returns every line read up to and including the first one that starts with last. On timeout,
    // or once the process has ended with nothing left to read, it returns what it has, so callers
    // check for the line themselves.
    static QStringList linesUntil(QProcess& p, const QString& last, int timeoutMs)
    {
        QStringList lines;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            while (p.canReadLine()) {
                lines << QString::fromUtf8(p.readLine()).trimmed();
                if (lines.last().startsWith(last)) return lines;
            }
            if (p.state() == QProcess::NotRunning && !p.canReadLine()) break;
            // Waits at most 100 ms, so the loop re-checks the clock and the process state.
            p.waitForReadyRead(100);
        }
        return lines;
    }

    struct Row {
        QString danfe;
        QVariant percentage;
        QVariant punctualityHour;
    };
    Row rowOf(int company) const
    {
        QSqlQuery q = checker->exec(QStringLiteral("SELECT DADOS_ADICIONAIS_DANFE, PERCENTUAL_LIMITE_TROCA, HR_EXECUCAO_JOB_PONTUALIDADE "
                                                   "FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :k"),
                                    {{QStringLiteral("k"), company}});
        if (!q.next()) return {};
        return {q.value(0).toString(), q.value(1), q.value(2)};
    }

    // The row holds one version whole (or the original), and not one beyond the last started.
    QStringList rowViolations(int company, int lastVersion) const
    {
        const Row r = rowOf(company);
        static const QRegularExpression versionText(QString::fromUtf8("^Versão (\\d+) do texto$"));
        const QRegularExpressionMatch m = versionText.match(r.danfe);
        // A row without the version text must still be the original one, judged by its DANFE text
        // and its percentage.
        if (!m.hasMatch()) {
            if (r.danfe != original.danfe || r.percentage.toDouble() != original.percentage.toDouble())
                return {QStringLiteral("linha nem antiga nem de uma versão: ") + r.danfe};
            return {};
        }
        const int v = m.captured(1).toInt();
        QStringList out;
        // The row may hold no version later than the last one the worker could have begun.
        if (v > lastVersion) out << QStringLiteral("versão %1 além da última iniciada %2").arg(v).arg(lastVersion);
        if (r.percentage.toDouble() != percentageOf(v)) out << QStringLiteral("versão %1 com o percentual de outra").arg(v);
        // Both hours are scaled by 1440 and rounded before comparing, so they need only agree at
        // that step.
        if (std::llround(r.punctualityHour.toDouble() * 1440) != std::llround(parameters::hourFromText(punctualityHourOf(v)) * 1440))
            out << QStringLiteral("versão %1 com o horário de pontualidade de outra").arg(v);
        return out;
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<platform::data::Connection> checker;
    Row original;
};

TEST_F(SaveFaultTest, ASaveKilledAtAnyPointLeavesTheRowAndTheJobsWhole)
{
    // How long a save takes here, so that the kills fall inside saves.
    QElapsedTimer timing;
    // A warm-up worker saves versions 1 to 3. The time from READY to SAVED 3 gives the length of
    // one save.
    auto warm = startWorker(kCompany, 1, 3);
    ASSERT_TRUE(linesUntil(*warm, QStringLiteral("READY"), 60000).join(QLatin1Char('|')).contains(QStringLiteral("READY")));
    timing.start();
    const QStringList warmLines = linesUntil(*warm, QStringLiteral("SAVED 3"), 60000);
    // The estimate has a floor of 20 ms: 1500 ms for three saves gives 500, but 30 ms gives 10,
    // which is raised to 20.
    const qint64 perSave = std::max<qint64>(20, timing.elapsed() / 3);
    warm->waitForFinished(30000);
    ASSERT_TRUE(warmLines.contains(QStringLiteral("SAVED 3"))) << warmLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(jobViolations(*checker), QStringList());

    // A fixed seed makes the kill points repeat from run to run.
    QRandomGenerator random(20261216);
    constexpr int kKills = 30;
    int killedInside = 0;
    for (int i = 0; i < kKills; ++i) {
        // Each round starts at its own hundred (100, 200, ...) with count 0, so the worker saves
        // until killed and the versions of different rounds never meet.
        const int first = 100 * (i + 1);
        auto worker = startWorker(kCompany, first, 0);
        const QStringList ready = linesUntil(*worker, QStringLiteral("READY"), 60000);
        ASSERT_TRUE(ready.contains(QStringLiteral("READY"))) << ready.join(QLatin1Char('\n')).toStdString();
        // Sleeps a random time shorter than three saves, so the kill can land in the first, second
        // or third save.
        QThread::msleep(random.bounded(int(perSave * 3)));
        worker->kill();
        worker->waitForFinished(10000);
        const QStringList lines = QString::fromUtf8(worker->readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Every line the worker managed to print must be a SAVED line; a FAILED line means a save
        // was refused.
        for (const QString& line : lines) EXPECT_TRUE(line.startsWith(QLatin1String("SAVED"))) << line.toStdString();
        // Counts the rounds with no output, or whose last line is not SAVED; at least one such
        // round is required after the loop.
        killedInside += lines.isEmpty() || !lines.last().startsWith(QLatin1String("SAVED")) ? 1 : 0;

        // With n SAVED lines, versions first to first + n - 1 are done, and version first + n may
        // have committed before the kill. For example, first 300 with two lines allows up to 302.
        QStringList violations = jobViolations(*checker) + rowViolations(kCompany, first + int(lines.size()));
        EXPECT_EQ(violations, QStringList()) << "after kill " << i;
    }
    EXPECT_GT(killedInside, 0);

    // One more save, run to its end, and everything holds as after any save.
    auto recovery = startWorker(kCompany, 9000, 1);
    // The recovery save runs to its end; afterwards the row must hold exactly version 9000.
    const QStringList lines = linesUntil(*recovery, QStringLiteral("SAVED"), 60000);
    recovery->waitForFinished(30000);
    EXPECT_TRUE(lines.contains(QStringLiteral("SAVED 9000"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(jobViolations(*checker) + rowViolations(kCompany, 9000), QStringList());
    EXPECT_EQ(rowOf(kCompany).danfe, danfeOf(9000));
}

TEST_F(SaveFaultTest, TwoProgramsSavingAtOnceNeitherFailsNorLeaveJobsBehind)
{
    constexpr int kSaves = 60;
    // Companies 2 and 3 each save 60 versions at the same time. Their questions about moving a
    // shared job are answered Yes by the worker.
    auto a = startWorker(2, 1, kSaves);
    auto b = startWorker(3, 1, kSaves);
    a->waitForFinished(600000);
    b->waitForFinished(600000);
    for (QProcess* p : {a.get(), b.get()}) {
        const QStringList lines = QString::fromUtf8(p->readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Each worker must report every version as SAVED; on a mismatch, the FAILED lines are
        // printed.
        EXPECT_EQ(lines.filter(QStringLiteral("SAVED")).size(), kSaves) << lines.filter(QStringLiteral("FAILED")).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(jobViolations(*checker), QStringList());
    // Versions run from 1 to kSaves, so each row ends on version kSaves.
    EXPECT_EQ(rowOf(2).danfe, danfeOf(kSaves));
    EXPECT_EQ(rowOf(3).danfe, danfeOf(kSaves));
}

}  // namespace
}  // namespace savefault
