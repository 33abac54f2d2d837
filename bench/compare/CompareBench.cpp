// Comparing two companies of the 1,000-company demo and opening the window on them
// (the comparison read and the window built and shown, offscreen), beside the bare
// floor: the record query's statement for the two rows, their values read (and, for
// comparison, the same rows opened as the record's data set). On the embedded engine and, when
// KORVA_TEST_PG_URL / KORVA_TEST_PG_ADMIN_PASSWORD name a PostgreSQL server, on it too,
// side by side. Goal: at most 100 ms. KORVA_BENCH_COMPANIES=N compares in a smaller group.

#include "parameters/Record.h"
#include "parameters/compare/ParameterComparison.h"
#include "parameters/ui/U_ComparaParametros.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "tests/common/DemoSession.h"
#include "tests/common/TestServer.h"
#include "bench/common/EngineRuns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::data::Connection;
using platform::data::Query;

namespace {

using bench::median;
using bench::msSince;

const int kCompanies = bench::demoCompanies();
constexpr int kRuns = 9;
constexpr double kGoalMs = 100;

struct Figures {
    QString engine;
    double windowMs = 0;
    double coreMs = 0;
    double floorMs = 0;
    double dataSetMs = 0;
    qint64 statements = 0;
    int differing = 0;
    int compared = 0;
};



QString twoRowsSql(Connection& c)
{
    const QString sql = parameters::mainTableSql(c.dialect(), QStringLiteral("P.CODIGO_EMPRESA IN (:A, :B)"));
    // KORVA_BENCH_SQL=FILE keeps the statement there, to be examined on its engine.
    if (qEnvironmentVariableIsSet("KORVA_BENCH_SQL")) {
        QFile file(qEnvironmentVariable("KORVA_BENCH_SQL"));
        if (file.open(QIODevice::WriteOnly)) file.write(sql.toUtf8());
    }
    return sql;
}

// The floor: the record query's statement for the two rows, every value of both read.
void readTwoRows(Connection& c, qint64 a, qint64 b)
{
    c.read(
        twoRowsSql(c), {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}},
        [](QSqlQuery& q) {
            const int n = q.record().count();
            while (q.next())
                for (int f = 0; f < n; ++f) q.value(f);
        },
        true);
}

// The same two rows opened as the record's data set, as the list and the editor open it.
void openTwoRows(Connection& c, qint64 a, qint64 b)
{
    Query q(&c);
    parameters::configureMainTable(q);
    q.setSql(twoRowsSql(c));
    q.paramByName(QStringLiteral("A")).setAsFloat(double(a));
    q.paramByName(QStringLiteral("B")).setAsFloat(double(b));
    q.open();
}

Figures run()
{
    Figures fig;
    fig.engine = test_support::engineLabel();
    test_support::TestDatabase database(QStringLiteral("bench"));
    suite::DemoOptions options;
    options.companies = kCompanies;
    const suite::Credentials credentials = database.createDemo(options);

    Connection& c = test_support::openSession(database, credentials, 2);

    // Two companies far apart in the group.
    const qint64 a = 2;
    const qint64 b = std::max<qint64>(3, kCompanies - 1);
    std::vector<double> floor, dataSet, core, window;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        readTwoRows(c, a, b);
        floor.push_back(msSince(t));

        t.restart();
        openTwoRows(c, a, b);
        dataSet.push_back(msSince(t));

        t.restart();
        const parameters::compare::Comparison comparison = parameters::compare::compareCompanies(c, {a, b});
        core.push_back(msSince(t));
        fig.differing = comparison.differingCount();
        fig.compared = int(comparison.columns.size());

        const qint64 before = c.statementCount();
        t.restart();
        {
            parameters_ui::TF_ComparaParametros w(nullptr, &c);
            w.compare({a, b});
            w.show();
            QApplication::processEvents();
            window.push_back(msSince(t));
            if (w.gridComparacao->topLevelItemCount() == 0 && fig.differing > 0) std::printf("  (the window shows nothing)\n");
        }
        fig.statements = c.statementCount() - before;
    }
    fig.floorMs = median(floor);
    fig.dataSetMs = median(dataSet);
    fig.coreMs = median(core);
    fig.windowMs = median(window);

    delete session::Global_Library;
    session::Global_Library = nullptr;
    return fig;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<Figures> all = bench::runOnEngines<Figures>(run);

    std::printf("\nTwo companies of the %d-company demo compared (median of %d, ms):\n", kCompanies, kRuns);
    const bench::SideBySide<Figures> table(all, 44, 12);
    const auto row = [&](const char* what, auto pick) { table.row(what, pick); };
    row("parameters compared", [](const Figures& f) { return f.compared; });
    row("parameters that differ", [](const Figures& f) { return f.differing; });
    row("compare two rows and open the window", [](const Figures& f) { return f.windowMs; });
    row("  its statements", [](const Figures& f) { return f.statements; });
    row("  the comparison alone", [](const Figures& f) { return f.coreMs; });
    row("  bare floor: the two rows read", [](const Figures& f) { return f.floorMs; });
    row("  the two rows opened as the record's data set", [](const Figures& f) { return f.dataSetMs; });

    bool ok = true;
    for (const Figures& f : all) {
        const bool met = f.windowMs <= kGoalMs;
        std::printf("Goal, %s: compare and open <= %.0f ms: %s\n", qPrintable(f.engine), kGoalMs, met ? "met" : "NOT met");
        ok = ok && met;
    }
    return ok ? 0 : 1;
}
