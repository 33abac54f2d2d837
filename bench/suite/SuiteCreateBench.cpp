// Times of creating the demo database: the default group and a group of 1,000
// companies, each split into the schema, the demo data and the whole creation
// (files, schema, data and credentials file) as the tool runs it.

#include "platform/data/Connection.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using platform::data::Connection;

// Seconds spent in each phase, plus the number of parameter rows the demo load leaves in the
// database.
struct Times {
    double schema = 0;
    double demo = 0;
    double whole = 0;
    qint64 parameterRows = 0;
};

// Builds the database twice in one temporary directory: parts.db step by step to time the schema
// and the demo data separately, then whole.db in one creation call. The inner scope closes the
// connection before the second build.
Times measure(int companies)
{
    Times t;
    QTemporaryDir dir;
    {
        suite::createEmbeddedDatabase(dir.filePath(QStringLiteral("parts.db")));
        Connection c(QStringLiteral("Bench"));
        c.settings().serverName = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("parts.db"));
        c.settings().params.insert(suite::setupParameter(), QStringLiteral("1"));
        c.open();
        const suite::Credentials credentials = suite::generateCredentials();
        QElapsedTimer timer;
        timer.start();
        suite::createSchema(c, credentials);
        // The schema time excludes creating the file and opening the connection.
        t.schema = timer.nsecsElapsed() / 1e9;
        timer.restart();
        suite::DemoOptions options;
        options.companies = companies;
        suite::loadDemo(c, options);
        t.demo = timer.nsecsElapsed() / 1e9;
        // Counted after the timer is read, so the count query adds nothing to the demo time.
        t.parameterRows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS")).toLongLong();
    }
    QElapsedTimer timer;
    timer.start();
    suite::DemoOptions options;
    options.companies = companies;
    suite::demo::createDemoDatabase(dir.filePath(QStringLiteral("whole.db")), options, false);
    t.whole = timer.nsecsElapsed() / 1e9;
    return t;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    suite::installEmbeddedObjects();
    std::printf("%-10s %12s %12s %12s %14s\n", "companies", "schema (s)", "demo (s)", "create (s)", "parameter rows");
    // Each group size gets its own fresh databases.
    for (int companies : {8, 1000}) {
        const Times t = measure(companies);
        std::printf("%-10d %12.3f %12.3f %12.3f %14lld\n", companies, t.schema, t.demo, t.whole, static_cast<long long>(t.parameterRows));
    }
    return 0;
}
