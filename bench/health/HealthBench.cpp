// Checking every row of the 1,000-company demo against the save rules without saving
// (korva-suite check), beside a single unchanged save of one row times 1,000 and the
// bare floor of the check: opening the list's query on every row. On the embedded
// engine and, when KORVA_TEST_PG_URL / KORVA_TEST_PG_ADMIN_PASSWORD name a PostgreSQL
// server, on it too, side by side. Goals: at most 10 s on the embedded engine, at most
// 1.5 times that on the server. KORVA_BENCH_COMPANIES=N checks a smaller group;
// KORVA_BENCH_PROFILE=1 first lists the statements of one check by the time spent in them.

#include "parameters/ColumnCatalogue.h"
#include "parameters/Record.h"
#include "parameters/SaveRules.h"
#include "parameters/health/GroupCheck.h"
#include "parameters/health/StoredRowContext.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "tests/common/DemoSession.h"
#include "tests/common/TestServer.h"
#include "bench/common/EngineRuns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::data::Connection;
using platform::data::Query;

namespace {

using bench::median;
using bench::msSince;

// Size of the demo group that each engine's run creates; the table heading and the per-row figures
// use it.
const int kCompanies = bench::demoCompanies();
constexpr int kSaveRuns = 7;
constexpr int kCheckRuns = 3;
// The server goal is 1.5 x 10,000 = 15,000 ms, measured against this fixed goal and not against
// the embedded time actually measured.
constexpr double kEmbeddedGoalMs = 10000;
constexpr double kServerFactor = 1.5;

// One engine's results. The times are medians, while checkStatements, companies and refused keep
// the values from the last check run.
struct Figures {
    QString engine;
    double checkMs = 0;
    qint64 checkStatements = 0;
    double floorMs = 0;
    double saveMs = 0;
    int companies = 0;
    int refused = 0;
};



// Called once per engine by runOnEngines. It builds a fresh demo database, times the bare floor
// and the full check kCheckRuns times, then times kSaveRuns unchanged saves of company 2's row.
Figures run()
{
    Figures fig;
    fig.engine = test_support::engineLabel();
    test_support::TestDatabase database(QStringLiteral("bench"));
    suite::DemoOptions options;
    options.companies = kCompanies;
    const suite::Credentials credentials = database.createDemo(options);

    Connection& c = test_support::openSession(database, credentials, 2);
    // Every message box is answered Ok, so no check or save blocks the run; the handler is reset
    // before returning.
    session::setMessageHandler([](const session::MessageRequest&) { return QMessageBox::Ok; });
    if (qEnvironmentVariableIsSet("KORVA_BENCH_PROFILE")) {
        QHash<QString, double> spent;
        QHash<QString, int> count;
        QString last;
        QElapsedTimer between;
        between.start();
        // Each statement is charged the time until the next statement starts, so client work in
        // between counts too and the last statement is never charged. Example: A at 0 ms, B at 3
        // ms, C at 10 ms gives A 3 ms, B 7 ms, and C nothing.
        c.setStatementObserver([&](const QString& sql, const platform::data::Params&) {
            if (!last.isEmpty()) {
                spent[last] += msSince(between);
                ++count[last];
            }
            // Statements that differ only after their first 110 collapsed characters share one
            // entry.
            last = sql.simplified().left(110);
            between.restart();
        });
        parameters::health::checkAllRows(c);
        // The observer is removed so the timed runs below carry no profiling cost.
        c.setStatementObserver({});
        QList<QPair<double, QString>> top;
        for (auto it = spent.begin(); it != spent.end(); ++it) top.append({it.value(), it.key()});
        std::sort(top.begin(), top.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::printf("Statements of one check (%s), by the time until the next one (ms, count):\n", qPrintable(fig.engine));
        for (int i = 0; i < std::min<int>(25, top.size()); ++i)
            std::printf("%9.1f ms %6d  %s\n", top[i].first, count[top[i].second], qPrintable(top[i].second));
    }
    // The floor opens the same list query the check reads, so the check's time minus the floor
    // shows what the save rules add.
    std::vector<double> floor, check;
    for (int i = 0; i < kCheckRuns; ++i) {
        QElapsedTimer t;
        t.start();
        Query q(&c);
        parameters::setUpMainTable(q);
        q.open();
        floor.push_back(msSince(t));

        // The statement count is reset after the floor query, so checkStatements holds only the
        // statements of checkAllRows.
        c.resetStatementCount();
        t.restart();
        const parameters::health::CheckReport report = parameters::health::checkAllRows(c);
        check.push_back(msSince(t));
        fig.checkStatements = c.statementCount();
        fig.companies = report.companies;
        fig.refused = report.refusedCompanies;
    }
    fig.floorMs = median(floor);
    fig.checkMs = median(check);

    // A save of company 2's unchanged row as the editor makes it: the check pass, then one
    // transaction with the write pass, the row and the commit.
    Query row(&c);
    parameters::setUpMainTable(row);
    row.open();
    row.locate({parameters::keyColumnName()}, {2});
    // One context serves every save run, because each run edits the same located row.
    parameters::health::StoredRowContext ctx(c, row);
    std::vector<double> saves;
    for (int i = 0; i < kSaveRuns; ++i) {
        QElapsedTimer t;
        t.start();
        row.edit();
        // On refusal the edit is cancelled and the loop stops, which can leave saves empty.
        if (!parameters::checkSave(ctx)) {
            std::printf("  (the save of company 2 was refused)\n");
            row.cancel();
            break;
        }
        c.startTransaction();
        parameters::writeSave(ctx);
        row.post();
        parameters::applyMainTable(row);
        c.commit();
        row.commitUpdates();
        saves.push_back(msSince(t));
    }
    // An empty list, when the first save is refused, gives 0 instead of a median.
    fig.saveMs = saves.empty() ? 0 : median(saves);

    session::setMessageHandler({});
    // The library is deleted and nulled at the end of each engine's run, so the next call of run
    // does not find the previous session.
    delete session::Global_Library;
    session::Global_Library = nullptr;
    return fig;
}

}  // namespace

int main(int argc, char* argv[])
{
    // An offscreen platform lets QApplication start without a display, unless the caller already
    // chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The goal checks below take all[0] as the embedded engine and all[1], when present, as the
    // server.
    const std::vector<Figures> all = bench::runOnEngines<Figures>(run);

    std::printf("\nCheck of every row of the %d-company demo (median of %d, ms):\n", kCompanies, kCheckRuns);
    const bench::SideBySide<Figures> table(all, 40, 16);
    const auto row = [&](const char* what, auto pick) { table.row(what, pick); };
    row("rows checked", [](const Figures& f) { return f.companies; });
    row("rows a save would refuse", [](const Figures& f) { return f.refused; });
    row("check of every row", [](const Figures& f) { return f.checkMs; });
    row("  its statements", [](const Figures& f) { return f.checkStatements; });
    // A zero row count gives 0 instead of dividing by zero.
    row("  statements per row", [](const Figures& f) { return f.companies ? double(f.checkStatements) / f.companies : 0.0; });
    row("  ms per row", [](const Figures& f) { return f.companies ? f.checkMs / f.companies : 0.0; });
    row("  bare floor: the list's query opened", [](const Figures& f) { return f.floorMs; });
    // Always scaled by 1,000 whatever kCompanies is. Example: 4.2 ms per save prints as 4,200 ms.
    row("one unchanged save x 1,000", [](const Figures& f) { return f.saveMs * 1000; });
    row("  one unchanged save", [](const Figures& f) { return f.saveMs; });

    bool ok = all[0].checkMs <= kEmbeddedGoalMs;
    std::printf("\nGoal, embedded: check <= %.0f ms: %s\n", kEmbeddedGoalMs, ok ? "met" : "NOT met");
    if (all.size() > 1) {
        // Example: 6,000 ms embedded and 8,400 ms on the server gives 1.40, and the server goal is
        // met because 8,400 <= 15,000.
        const double factor = all[1].checkMs / all[0].checkMs;
        const bool serverOk = all[1].checkMs <= kServerFactor * kEmbeddedGoalMs;
        std::printf("Goal, server: check <= %.1f x %.0f ms: %s (%.2f x the embedded time)\n", kServerFactor, kEmbeddedGoalMs,
                    serverOk ? "met" : "NOT met", factor);
        ok = ok && serverOk;
    }
    // The exit status is 1 when any goal is missed.
    return ok ? 0 : 1;
}
