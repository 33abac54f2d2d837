// Copying one tab ("Parâmetros Gerais": flags, codes and references) from one company to
// 100 others of the 1,000-company demo, each target saved in its own transaction through
// the save rules, beside 100 single saves of an unchanged row through the same path (the
// checks, the write pass, the row written and committed; the rows read beforehand, as the
// editor has its row), and what reading one company's row costs. On the embedded
// engine and, when KORVA_TEST_PG_URL / KORVA_TEST_PG_ADMIN_PASSWORD name a PostgreSQL
// server, on it too, side by side. Each engine works on a demo database of its own, made
// for the run. KORVA_BENCH_COMPANIES=N for a smaller group (at least 101 companies).

#include "parameters/ColumnCatalogue.h"
#include "parameters/Record.h"
#include "parameters/SaveWrites.h"
#include "parameters/compare/ParameterCopy.h"
#include "parameters/health/GroupCheck.h"
#include "parameters/health/StoredRowContext.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "tests/common/DemoSession.h"
#include "tests/common/TestServer.h"
#include "bench/common/EngineRuns.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::data::Connection;
using platform::data::Query;
using platform::data::u;

namespace {

using bench::median;
using bench::msSince;

const int kCompanies = std::max(101, bench::demoCompanies());
constexpr int kTargets = 100;
constexpr qint64 kSource = 1;

struct Figures {
    QString engine;
    double copyMs = 0;
    double previewMs = 0;
    double savesMs = 0;
    int columns = 0;
    int saved = 0;
    int unchanged = 0;
    int refused = 0;
    int failed = 0;
    int unchangedSaves = 0;
    double readOneMs = 0;
};


// One unchanged save of the current row through the path a copy saves a target by.
bool unchangedSave(Connection& c, Query& row)
{
    parameters::health::StoredRowContext ctx(c, row);
    parameters::SaveWrites writes;
    row.edit();
    const parameters::health::StoredRowSave run = parameters::health::saveStoredRow(
        c, row, ctx, writes, parameters::health::SaveEnd::Commit, [](const QString&) { return true; });
    return run.committed;
}

Figures run()
{
    Figures fig;
    fig.engine = test_support::engineLabel();
    test_support::TestDatabase database(QStringLiteral("bench"));
    suite::DemoOptions options;
    options.companies = kCompanies;
    const suite::Credentials credentials = database.createDemo(options);

    Connection& c = test_support::openSession(database, credentials, kSource);
    session::setMessageHandler([](const session::MessageRequest&) { return QMessageBox::Ok; });

    // The source differs from every target in a flag, so that each target has a save to make.
    QList<qint64> targets;
    for (const parameters::compare::CompanyName& company : parameters::compare::copyTargets(c, kSource))
        if (targets.size() < kTargets) targets << company.code;
    c.exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET PEDIDO_TROCA_ROMANEIO = CASE WHEN CODIGO_EMPRESA = :S THEN 1 ELSE 0 END"),
           {{QStringLiteral("S"), kSource}});
    const QStringList tab = parameters::compare::columnsOfTab(u("Parâmetros Gerais"));
    fig.columns = int(parameters::compare::planCopy(tab, parameters::compare::unifiedChartOfAccounts(c)).copied.size());

    QElapsedTimer t;
    t.start();
    parameters::compare::previewCopy(c, kSource, tab, targets);
    fig.previewMs = msSince(t);

    parameters::compare::CopyInteraction yes;
    yes.onQuestion = [](qint64, const QString&, const QString&) { return true; };
    t.restart();
    const parameters::compare::CopyReport report = parameters::compare::applyCopy(c, kSource, tab, targets, yes);
    fig.copyMs = msSince(t);
    fig.saved = report.count(parameters::compare::CopyOutcome::Saved);
    fig.unchanged = report.count(parameters::compare::CopyOutcome::Unchanged);
    fig.refused = report.count(parameters::compare::CopyOutcome::Refused) + report.count(parameters::compare::CopyOutcome::Declined);
    fig.failed = report.count(parameters::compare::CopyOutcome::Failed);
    for (const parameters::compare::TargetResult& r : report.results)
        if (r.outcome != parameters::compare::CopyOutcome::Saved)
            std::printf("  [%s] %lld %s: %s\n", qPrintable(fig.engine), r.company, qPrintable(parameters::compare::outcomeCaption(r.outcome)),
                        qPrintable(r.message.left(120)));

    // The same targets saved once more, each unchanged now, through the same path, their rows
    // read beforehand as the editor has its row.
    Query rows(&c);
    parameters::setUpMainTable(rows);
    rows.open();
    t.restart();
    for (qint64 company : targets)
        if (rows.locate({parameters::keyColumnName()}, {company})) fig.unchangedSaves += unchangedSave(c, rows) ? 1 : 0;
    fig.savesMs = msSince(t);

    // What reading one company's row through the record query costs, which a copy pays once
    // for all its targets and the editor once when it opens.
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) {
        Query one(&c);
        parameters::setUpMainTable(one, QStringLiteral("P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        one.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(targets.value(i)));
        t.restart();
        one.open();
        reads.push_back(msSince(t));
    }
    std::sort(reads.begin(), reads.end());
    fig.readOneMs = reads[reads.size() / 2];

    session::setMessageHandler({});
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

    std::printf("\nCopy of the tab \"Parâmetros Gerais\" from company %lld to %d companies of the %d-company demo (ms):\n",
                kSource, kTargets, kCompanies);
    const bench::SideBySide<Figures> table(all, 44, 16);
    const auto row = [&](const char* what, auto pick) { table.row(what, pick); };
    row("columns copied (the tab's, less its own)", [](const Figures& f) { return f.columns; });
    row("preview of the 100 targets", [](const Figures& f) { return f.previewMs; });
    row("copy to the 100 targets", [](const Figures& f) { return f.copyMs; });
    row("  companies saved", [](const Figures& f) { return f.saved; });
    row("  companies with nothing to change", [](const Figures& f) { return f.unchanged; });
    row("  companies refused", [](const Figures& f) { return f.refused; });
    row("  companies failed", [](const Figures& f) { return f.failed; });
    row("100 single saves of an unchanged row (read)", [](const Figures& f) { return f.savesMs; });
    row("  saves committed", [](const Figures& f) { return f.unchangedSaves; });
    row("copy / single saves", [](const Figures& f) { return f.savesMs > 0 ? f.copyMs / f.savesMs : 0; });
    row("reading one company's row (median of 5)", [](const Figures& f) { return f.readOneMs; });
    return 0;
}
