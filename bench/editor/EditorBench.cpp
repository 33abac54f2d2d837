// Times of the sales-parameter windows on a demo group of 1,000 companies, offscreen:
// opening the list (the window built and shown until MainTable is open and the grid
// holds its rows), "&Altera" on a row until the editor is up (shown, its show sequence
// run: taken when the modal handler receives the window; the editor is then closed
// without saving), and an unchanged save ("&Grava" on the editor of a row, nothing
// changed). Each is the median of several runs, with the statements it sent
// (the connection's statementCount before and after) and the time those statements take
// when run bare (the last run's statements sent again on the connection, every row read,
// a save's writes rolled back): the floor under what the windows add. Goals: the list
// open under 1 s, the editor ready under 60 ms, an unchanged save under 30 ms, and on the
// server the editor ready under 1.2 times the embedded engine's. The whole run is made on the embedded
// engine and, when KORVA_TEST_PG_URL / KORVA_TEST_PG_ADMIN_PASSWORD name a PostgreSQL
// server (scripts/pg-cluster starts one), on that server too; the figures are printed
// side by side.

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "framework/C_EntryGridXE.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/TestServer.h"
#include "bench/common/EngineRuns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using editor::TF_ParametrosVendaDetalhe;
using parameters_ui::TF_ParametrosVenda;
using platform::data::Connection;
using platform::data::DataSetState;

namespace {

constexpr int kCompanies = 1000;
constexpr int kCompany = 2;
constexpr int kListRuns = 5;
constexpr int kEditorRuns = 7;
constexpr int kSaveRuns = 7;
constexpr double kEditorGoalMs = 60;
constexpr double kSaveGoalMs = 30;
constexpr double kServerEditorFactor = 1.2;
constexpr double kListGoalMs = 1000;

struct Sample {
    double ms = 0;
    qint64 statements = 0;
    double bareMs = 0;  // the last run's statements, run bare
};

// The statements of one run, as sent.
struct Recorded {
    QString sql;
    platform::data::Params params;
};

// Sends the statements again, reading every row; writes are undone.
double runBare(Connection& c, const QVector<Recorded>& statements)
{
    QElapsedTimer t;
    t.start();
    const bool writes = std::any_of(statements.begin(), statements.end(), [](const Recorded& r) { return r.sql == QLatin1String("BEGIN TRANSACTION"); });
    if (writes) c.startTransaction();
    for (const Recorded& r : statements) {
        if (r.sql == QLatin1String("BEGIN TRANSACTION") || r.sql == QLatin1String("COMMIT") || r.sql == QLatin1String("ROLLBACK")) continue;
        const qint64 start = t.nsecsElapsed();
        QSqlQuery q = c.exec(r.sql, r.params);
        const int columns = q.record().count();
        while (q.next())
            for (int i = 0; i < columns; ++i) q.value(i);
        // KORVA_BENCH_STATEMENTS=1 lists each statement with its own time.
        if (qEnvironmentVariableIsSet("KORVA_BENCH_STATEMENTS"))
            std::printf("    %8.2f ms  %s\n", (t.nsecsElapsed() - start) / 1e6, qPrintable(r.sql.simplified().left(110)));
    }
    const double ms = t.nsecsElapsed() / 1e6;
    if (writes) c.rollback();
    return ms;
}

Sample median(std::vector<Sample> samples)
{
    const double bare = samples.empty() ? 0 : samples.back().bareMs;
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    Sample m = samples[samples.size() / 2];
    m.bareMs = bare;
    return m;
}

using bench::msSince;

Connection& connection() { return session::Global_Library->DBXConnection; }

QStringList messages;  // every box shown during the runs (none is expected)

bool selectCompany(TF_ParametrosVenda& list, int company)
{
    return list.MainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {company});
}

void printLine(const char* what, const Sample& s, int runs)
{
    std::printf("  %-38s %9.1f ms  %5lld statements  (median of %d)", what, s.ms, static_cast<long long>(s.statements), runs);
    if (s.bareMs > 0) std::printf("  bare %.1f ms", s.bareMs);
    std::printf("\n");
}

struct Figures {
    QString engine;
    double createMs = 0;
    Sample listOpen, editorReady, save;
    bool ok = false;
};

// One whole run on the engine the environment names (see tests/common/TestServer.h).
Figures run()
{
    Figures fig;
    fig.engine = test_support::engineLabel();
    QElapsedTimer whole;
    whole.start();
    messages.clear();

    // ---- the demo group and the session on it ----
    test_support::TestDatabase database(QStringLiteral("bench"));
    suite::DemoOptions options;
    options.companies = kCompanies;
    QElapsedTimer timer;
    timer.start();
    const suite::Credentials credentials = database.createDemo(options);
    const double createMs = msSince(timer);

    qputenv("KORVA_ROLE_PASSWORD", credentials.rolePassword.toUtf8());
    qunsetenv("KORVA_CREDENTIALS");
    session::Global_Library = new session::TGlobal_Library();
    Connection& c = connection();
    c.settings().serverName = database.serverName();
    c.settings().userName = credentials.demoUser;
    c.settings().password = credentials.demoPassword;
    c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(kCompany));
    c.open();

    platform::ui::setMessageBoxHandler([](const platform::ui::MessageBoxRequest& r) {
        messages << r.text;
        // Nothing is changed: a question (save the changes?) is answered No.
        return int(r.buttons == platform::ui::MessageButtons::Ok ? platform::ui::mrOk : platform::ui::mrNo);
    });
    session::setMessageHandler([](const session::MessageRequest& m) {
        messages << m.text;
        return QMessageBox::Ok;
    });

    const qint64 parameterRows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS")).toLongLong();
    std::printf("Sales-parameter windows on %s, demo group of %d companies (%lld parameter rows), platform %s\n",
                qPrintable(fig.engine), kCompanies, static_cast<long long>(parameterRows), qPrintable(QApplication::platformName()));
    std::printf("  demo database created in %.1f s\n", createMs / 1000);

    // ---- (1) the list opened ----
    std::vector<Sample> listRuns;
    int listRows = 0, gridRows = 0;
    for (int i = 0; i < kListRuns; ++i) {
        const qint64 before = c.statementCount();
        QElapsedTimer t;
        t.start();
        auto list = std::make_unique<TF_ParametrosVenda>();
        list->show();
        QApplication::processEvents();
        const double ms = msSince(t);
        listRuns.push_back({ms, c.statementCount() - before});
        listRows = list->MainTable->isActive() ? list->MainTable->recordCount() : -1;
        gridRows = list->cxGridParametros->model()->rowCount();
    }
    const Sample listOpen = median(listRuns);

    // ---- (2) "&Altera" to the editor ready, (3) the unchanged save ----
    auto owned = std::make_unique<TF_ParametrosVenda>();
    TF_ParametrosVenda& list = *owned;
    list.show();
    QApplication::processEvents();

    QElapsedTimer clock;  // started just before "&Altera" is clicked
    qint64 statementsAtClick = 0;
    std::function<void(TF_ParametrosVendaDetalhe&)> drive;
    int editorsShown = 0;
    QStringList problems;
    platform::ui::setModalHandler([&](QDialog& window) {
        auto* e = qobject_cast<TF_ParametrosVendaDetalhe*>(&window);
        if (!e) {
            problems << QStringLiteral("a modal window other than the editor: %1").arg(window.objectName());
            return;
        }
        ++editorsShown;
        if (drive) drive(*e);
    });

    std::vector<Sample> editorRuns;
    for (int i = 0; i < kEditorRuns; ++i) {
        if (!selectCompany(list, kCompany)) {
            problems << QStringLiteral("company %1 is not in the list").arg(kCompany);
            break;
        }
        Sample s;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            s.ms = msSince(clock);
            s.statements = c.statementCount() - statementsAtClick;
            if (!e.isVisible() || e.MainTable->state() != DataSetState::Edit)
                problems << QStringLiteral("the editor is not up in editing");
            e.B_Sair->click();
            if (e.isVisible()) problems << QStringLiteral("the editor stayed open after \"Sair\"");
        };
        QVector<Recorded> sent;
        const bool last = i == kEditorRuns - 1;
        if (last) c.setStatementObserver([&sent](const QString& sql, const platform::data::Params& p) { sent.append({sql, p}); });
        statementsAtClick = c.statementCount();
        clock.start();
        list.btnAltera->click();
        if (last) {
            // Only the statements up to the editor being ready count.
            c.setStatementObserver({});
            sent.resize(std::min<qsizetype>(sent.size(), s.statements));
            s.bareMs = runBare(c, sent);
        }
        editorRuns.push_back(s);
    }
    const Sample editorReady = median(editorRuns);

    std::vector<Sample> saveRuns;
    for (int i = 0; i < kSaveRuns; ++i) {
        if (!selectCompany(list, kCompany)) break;
        Sample s;
        QVector<Recorded> sent;
        const bool last = i == kSaveRuns - 1;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            const qint64 before = c.statementCount();
            if (last) c.setStatementObserver([&sent](const QString& sql, const platform::data::Params& p) { sent.append({sql, p}); });
            QElapsedTimer t;
            t.start();
            e.B_Grava->click();
            s.ms = msSince(t);
            s.statements = c.statementCount() - before;
            c.setStatementObserver({});
            if (e.isVisible()) problems << QStringLiteral("the editor stayed open after \"Grava\"");
        };
        list.btnAltera->click();
        if (last) s.bareMs = runBare(c, sent);
        saveRuns.push_back(s);
    }
    const Sample save = saveRuns.empty() ? Sample{} : median(saveRuns);
    drive = {};

    // ---- report ----
    std::printf("  list rows %d, grid rows %d, editors shown %d\n", listRows, gridRows, editorsShown);
    printLine("list opened (built, shown, grid filled)", listOpen, kListRuns);
    printLine("\"&Altera\" to the editor ready", editorReady, kEditorRuns);
    printLine("unchanged save (\"&Grava\")", save, int(saveRuns.size()));
    std::printf("  goal: list open under %.0f ms ............ %s (%.1f ms)\n", kListGoalMs,
                listOpen.ms < kListGoalMs ? "MET" : "NOT MET", listOpen.ms);
    std::printf("  goal: editor ready under %.0f ms ........... %s (%.1f ms)\n", kEditorGoalMs,
                editorReady.ms < kEditorGoalMs ? "MET" : "NOT MET", editorReady.ms);
    std::printf("  goal: unchanged save under %.0f ms ......... %s (%.1f ms)\n", kSaveGoalMs,
                save.ms < kSaveGoalMs ? "MET" : "NOT MET", save.ms);
    for (const QString& m : messages) std::printf("  box shown: %s\n", qPrintable(m));
    problems.removeDuplicates();
    for (const QString& p : problems) std::printf("  PROBLEM: %s\n", qPrintable(p));
    std::printf("  whole run %.1f s\n", msSince(whole) / 1000);

    platform::ui::setModalHandler({});
    platform::ui::setMessageBoxHandler({});
    session::setMessageHandler({});
    owned.reset();
    delete session::Global_Library;
    session::Global_Library = nullptr;
    fig.createMs = createMs;
    fig.listOpen = listOpen;
    fig.editorReady = editorReady;
    fig.save = save;
    fig.ok = problems.isEmpty();
    return fig;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    editor::registerEditor();
    const std::vector<Figures> all = bench::runOnEngines<Figures>(run);

    std::printf("\nSide by side (median ms / statements / the statements bare, ms):\n  %-32s", "");
    for (const Figures& f : all) std::printf(" %32s", qPrintable(f.engine));
    std::printf("\n");
    const auto row = [&](const char* what, auto pick) {
        std::printf("  %-32s", what);
        for (const Figures& f : all) {
            const Sample s = pick(f);
            std::printf(" %12.1f / %7lld / %8.1f", s.ms, static_cast<long long>(s.statements), s.bareMs);
        }
        std::printf("\n");
    };
    row("demo database created", [](const Figures& f) { return Sample{f.createMs, 0}; });
    row("list opened", [](const Figures& f) { return f.listOpen; });
    row("\"&Altera\" to the editor ready", [](const Figures& f) { return f.editorReady; });
    row("unchanged save", [](const Figures& f) { return f.save; });
    if (all.size() > 1 && all[0].editorReady.ms > 0) {
        const double factor = all[1].editorReady.ms / all[0].editorReady.ms;
        std::printf("  goal: server editor ready under %.1fx the embedded one ... %s (%.2fx)\n", kServerEditorFactor,
                    factor <= kServerEditorFactor ? "MET" : "NOT MET", factor);
    }
    bool ok = true;
    for (const Figures& f : all) ok = ok && f.ok;
    return ok ? 0 : 1;
}
