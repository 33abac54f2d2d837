// The parameter record on a demo database of 1,000 companies (embedded engine):
// (a) opening MainTable as the list window does (statement, every row, after-open),
// goal under 1 s; (b) saving one row unchanged and (c) one row with two columns
// changed, as the record editor saves (transaction, post, after-post, commit).
// Prints medians of wall and processor time, (a) for the engine alone (the same
// statement stepped through with bare Qt SQL), and the statements each save sends.

#include "parameters/Record.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using platform::data::Connection;
using platform::data::Query;

namespace {

constexpr int kCompanies = 1000;
constexpr int kRuns = 7;

struct Time {
    double wall = 0;  // ms
    double cpu = 0;   // ms of processor time of this process (the figure to trust on a busy machine)
};

// Median of kRuns runs, by wall time.
Time median(const std::function<void()>& run)
{
    std::vector<Time> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        const std::clock_t c0 = std::clock();
        t.start();
        run();
        times.push_back({t.nsecsElapsed() / 1e6, double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC});
    }
    std::sort(times.begin(), times.end(), [](const Time& a, const Time& b) { return a.wall < b.wall; });
    return times[times.size() / 2];
}

std::unique_ptr<Query> mainTable(Connection& c)
{
    auto q = std::make_unique<Query>(&c);
    parameters::configureMainTable(*q);
    q->setSql(parameters::mainTableSql(c.dialect()));
    q->onAfterOpen = parameters::mainTableAfterOpen;
    return q;
}

// As the record editor saves the current row.
void save(Connection& c, Query& q)
{
    c.startTransaction();
    q.post();
    c.commit();
    q.commitUpdates();
}

void printStatements(const QStringList& sent)
{
    for (const QString& s : sent) std::printf("    %s\n", qPrintable(s.left(160) + (s.size() > 160 ? QStringLiteral(" ...") : QString())));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    suite::installEmbeddedObjects();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    suite::DemoOptions options;
    options.companies = kCompanies;
    QElapsedTimer created;
    created.start();
    const suite::Credentials credentials = suite::demo::createDemoDatabase(path, options, false);
    std::printf("demo database of %d companies created in %.1f s\n", kCompanies, created.nsecsElapsed() / 1e9);

    Connection c(QStringLiteral("Bench"));
    c.settings().serverName = QStringLiteral("sqlite:") + path;
    c.settings().userName = credentials.demoUser;
    c.settings().password = credentials.demoPassword;
    c.open();

    const QString sql = parameters::mainTableSql(c.dialect());
    auto q = mainTable(c);
    q->open();
    std::printf("MainTable: %d rows x %d fields, statement of %lld characters\n", q->recordCount(), q->fieldCount(),
                static_cast<long long>(sql.size()));

    // (a) open, and the engine's share: the same statement stepped through with bare Qt SQL.
    const Time open = median([&] {
        q->close();
        q->open();
    });
    const Time engine = median([&] {
        QSqlQuery raw = c.exec(sql);
        const int n = raw.record().count();
        while (raw.next())
            for (int i = 0; i < n; ++i) raw.value(i);
    });
    std::printf("(a) close and open MainTable  %8.1f ms wall, %8.1f ms cpu, median of %d (goal < 1000 ms)\n", open.wall, open.cpu, kRuns);
    std::printf("    engine alone (bare Qt SQL) %8.1f ms wall, %8.1f ms cpu\n", engine.wall, engine.cpu);

    // (b) an unchanged row: only the DANFE block runs.
    q->moveTo(q->recordCount() / 2);
    QStringList sent;
    c.setLogSink([&sent](const QString& line) { sent << line; });
    const Time unchanged = median([&] {
        sent.clear();
        const QString danfe = q->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
        q->onAfterPost = [danfe](Query& t) { parameters::mainTableAfterPost(t, danfe); };
        q->edit();
        save(c, *q);
    });
    std::printf("(b) save an unchanged row     %8.1f ms wall, %8.1f ms cpu, median of %d; statements sent:\n", unchanged.wall, unchanged.cpu, kRuns);
    printStatements(sent);

    // (c) two columns changed, the DANFE text among them.
    int run = 0;
    const Time changed = median([&] {
        sent.clear();
        const QString danfe = QStringLiteral("Pedido <numero_pedido> - revisão %1").arg(++run);
        q->onAfterPost = [danfe](Query& t) { parameters::mainTableAfterPost(t, danfe); };
        q->edit();
        q->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setValue(danfe);
        q->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).setValue(run);
        save(c, *q);
    });
    std::printf("(c) save a changed row        %8.1f ms wall, %8.1f ms cpu, median of %d; statements sent:\n", changed.wall, changed.cpu, kRuns);
    printStatements(sent);
    c.setLogSink({});
    return 0;
}
