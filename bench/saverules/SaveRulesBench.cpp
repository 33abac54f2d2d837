// The whole save sequence of a parameter row on the demo database (embedded engine):
// company 2's row with every job family switched on (flag set, hour text typed as the
// hour the other companies' job runs at), saved through runSaveSequence with a context
// that plays the editor without a window (questions answered Yes, messages recorded,
// the editor's queries read from the database). Prints the median time of the
// sequence, the statements it sent, and beside it the time of its look-ups alone: the
// same SELECT statements with the same parameters, run straight on the connection and
// stepped through every row. The default demo group and one of 1,000 companies.
//
// Every run starts from the row as stored (the edit of the previous run is cancelled):
// the reminder, the delinquency block and the biggest accumulation are already on, the
// cancellation, punctuality and inactivity join the shared job at its hour, and the
// biggest exposure, one job per company, creates its job (committed at once, so each run leaves
// one more job in the queue; nothing else the sequence writes differs between runs).

#include "parameters/ParametrosVendaJobs.h"
#include "parameters/Record.h"
#include "parameters/SaveRules.h"
#include "tests/saverules/RecordingSaveContext.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "session/DatabaseRoutines.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using parameters::JobFamily;
using parameters::LedgerAccount;
using parameters::MessageType;
using platform::data::Connection;
using platform::data::Param;
using platform::data::Params;
using platform::data::Query;

namespace {

constexpr int kCompany = 2;
constexpr int kRuns = 7;

const JobFamily kFamilies[] = {JobFamily::DueTitleReminder, JobFamily::OrderCancellation, JobFamily::Punctuality,
                               JobFamily::Inactivity,       JobFamily::Delinquency,       JobFamily::BiggestAccumulation,
                               JobFamily::BiggestExposure};

struct Time {
    double wall = 0;  // ms
    double cpu = 0;   // ms of processor time of this process
};

Time measure(const std::function<void()>& run)
{
    QElapsedTimer t;
    const std::clock_t c0 = std::clock();
    t.start();
    run();
    return {t.nsecsElapsed() / 1e6, double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC};
}

Time median(std::vector<Time> times)
{
    std::sort(times.begin(), times.end(), [](const Time& a, const Time& b) { return a.wall < b.wall; });
    return times[times.size() / 2];
}

// The editor as the save rules see it, without a window: every question is answered Yes.
class Editor : public saverules_test::EditorContext {
public:
    Editor(Connection& c, Query& row) : EditorContext(c, row) { unscriptedAnswer = true; }
};

// A statement as the connection's log shows it: the text with its whitespace
// collapsed, then " [name=value, ...]" when it has parameters.
struct Statement {
    QString line;
    QString sql;
    Params params;
};

QVariant parsedValue(const QString& text)
{
    if (text == QLatin1String("NULL")) return {};
    bool ok = false;
    const qlonglong i = text.toLongLong(&ok);
    if (ok) return i;
    const double d = text.toDouble(&ok);
    if (ok) return d;
    static const QRegularExpression isoDateTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{3})?$"));
    if (isoDateTime.match(text).hasMatch()) return QDateTime::fromString(text, Qt::ISODateWithMs);
    return text;
}

Statement parseLogLine(const QString& line)
{
    Statement s{line, line, {}};
    const qsizetype open = line.lastIndexOf(QLatin1String(" ["));
    if (open < 0 || !line.endsWith(QLatin1Char(']'))) return s;
    s.sql = line.left(open);
    const QString list = line.mid(open + 2, line.size() - open - 3);
    for (const QString& part : list.split(QStringLiteral(", "))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        s.params.push_back({part.left(eq), parsedValue(part.mid(eq + 1))});
    }
    return s;
}

// A statement that only reads. The embedded engine calls the suite's stored procedures
// (the job queue's among them) as a SELECT of one function, and a sequence's next value
// as a SELECT too: neither is a look-up.
bool isLookUp(const Statement& s)
{
    static const QRegularExpression procedureCall(QStringLiteral("^SELECT\\s+\\w+\\s*\\([^()]*\\)\\s*$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const bool reads = s.sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive) || s.sql.startsWith(QLatin1String("WITH "), Qt::CaseInsensitive);
    return reads && !procedureCall.match(s.sql).hasMatch() && !s.sql.contains(QLatin1String("NEXTVAL("), Qt::CaseInsensitive);
}

// The kind of a statement, for the summary.
QString kindOf(const Statement& s)
{
    if (isLookUp(s)) return QStringLiteral("look-up");
    if (s.sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive)) return QStringLiteral("procedure call");
    return s.sql.section(QLatin1Char(' '), 0, 0).toUpper();
}

// Steps through every row and column of an executed statement.
void readAll(QSqlQuery q)
{
    const int columns = q.record().count();
    while (q.next())
        for (int k = 0; k < columns; ++k) q.value(k);
}

// A log line cut to about length characters; the parameters stay whole.
QString shortened(const Statement& s, int length)
{
    if (s.line.size() <= length) return s.line;
    const QString params = s.line.mid(s.sql.size());
    return s.sql.left(std::max<qsizetype>(40, length - params.size())) + QStringLiteral(" ...") + params;
}

// The demo group, the session on it, and MainTable as the list window opens it.
class Bench {
public:
    explicit Bench(int companies)
    {
        suite::DemoOptions options;
        options.companies = companies;
        const QString path = dir_.filePath(QStringLiteral("demo.db"));
        QElapsedTimer created;
        created.start();
        const suite::Credentials credentials = suite::demo::createDemoDatabase(path, options, false);
        std::printf("\n== demo group of %d companies (created in %.1f s) ==\n", companies, created.nsecsElapsed() / 1e9);

        qputenv("KORVA_ROLE_PASSWORD", credentials.rolePassword.toUtf8());
        qunsetenv("KORVA_CREDENTIALS");
        session::Global_Library = new session::TGlobal_Library();
        Connection& c = connection();
        c.settings().serverName = QStringLiteral("sqlite:") + path;
        c.settings().userName = credentials.demoUser;
        c.settings().password = credentials.demoPassword;
        c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(kCompany));
        c.open();

        mainTable_ = std::make_unique<Query>(&c);
        parameters::configureMainTable(*mainTable_);
        mainTable_->setSql(parameters::mainTableSql(c.dialect()));
        mainTable_->onAfterOpen = parameters::mainTableAfterOpen;
        mainTable_->open();
        editor_ = std::make_unique<Editor>(c, *mainTable_);
        editor_->unifiedChart = session::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    }

    ~Bench()
    {
        editor_.reset();
        mainTable_.reset();
        delete session::Global_Library;
        session::Global_Library = nullptr;
        qunsetenv("KORVA_ROLE_PASSWORD");
    }

    Connection& connection() { return session::Global_Library->DBXConnection; }

    // Company 2's row in edit state, every job family switched on at the hour the head
    // office's job of that family runs at (so every family joins, keeps or creates its job
    // without a question).
    void editRowWithEveryJobOn()
    {
        if (mainTable_->state() != platform::data::DataSetState::Browse) mainTable_->cancel();
        if (!mainTable_->locate({QStringLiteral("CODIGO_EMPRESA")}, {1})) throw std::runtime_error("no row of company 1");
        QMap<JobFamily, QString> hours;
        for (JobFamily f : kFamilies)
            hours.insert(f, parameters::hourToText(mainTable_->fieldByName(parameters::jobColumns(f).hour).asFloat()));
        const QVariant autoText = mainTable_->fieldByName(QStringLiteral("ID_AUTO_TEXTO")).value();
        const QVariant routine = mainTable_->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).value();

        if (!mainTable_->locate({QStringLiteral("CODIGO_EMPRESA")}, {kCompany})) throw std::runtime_error("no row of company 2");
        mainTable_->edit();
        for (JobFamily f : kFamilies) {
            const parameters::JobColumns cols = parameters::jobColumns(f);
            mainTable_->fieldByName(cols.flag).setValue(1);
            mainTable_->fieldByName(cols.hourText).setValue(hours.value(f));
        }
        if (mainTable_->fieldByName(QStringLiteral("ID_AUTO_TEXTO")).isNull())
            mainTable_->fieldByName(QStringLiteral("ID_AUTO_TEXTO")).setValue(autoText);
        if (mainTable_->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).isNull())
            mainTable_->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).setValue(routine);
        editor_->messages.clear();
        editor_->questions.clear();
    }

    void run(bool listStatements)
    {
        Connection& c = connection();
        std::vector<Time> sequence, lookUps;
        std::vector<Statement> sent;
        qint64 count = 0;
        bool passed = false;
        for (int i = 0; i < kRuns; ++i) {
            editRowWithEveryJobOn();
            sent.clear();
            c.setLogSink([&sent](const QString& line) { sent.push_back(parseLogLine(line)); });
            const qint64 before = c.statementCount();
            sequence.push_back(measure([&] { passed = parameters::runSaveSequence(*editor_); }));
            count = c.statementCount() - before;
            c.setLogSink({});

            // The same look-ups, straight on the connection, every row read.
            lookUps.push_back(measure([&] {
                for (const Statement& s : sent) {
                    if (!isLookUp(s)) continue;
                    readAll(c.exec(s.sql, s.params));
                }
            }));
        }
        mainTable_->cancel();

        QMap<QString, int> kinds;
        int selects = 0;
        for (const Statement& s : sent) {
            ++kinds[kindOf(s)];
            if (isLookUp(s)) ++selects;
        }
        QStringList byKind;
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) byKind << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());

        const Time seq = median(sequence);
        const Time look = median(lookUps);
        std::printf("row of company %d, every job family on: the sequence %s (%lld messages, %lld questions)\n", kCompany,
                    passed ? "passes" : "REFUSES", static_cast<long long>(editor_->messages.size()),
                    static_cast<long long>(editor_->questions.size()));
        for (const saverules_test::Message& m : editor_->messages) std::printf("    message: %s\n", qPrintable(m.text));
        std::printf("  whole sequence           %8.2f ms wall, %8.2f ms cpu (median of %d)\n", seq.wall, seq.cpu, kRuns);
        std::printf("  its %3d look-ups alone   %8.2f ms wall, %8.2f ms cpu (same SELECTs, same parameters, bare connection)\n", selects,
                    look.wall, look.cpu);
        std::printf("  statements sent: %lld (statementCount before/after): %s\n", static_cast<long long>(count), qPrintable(byKind.join(QStringLiteral(", "))));

        // Where the look-up time goes: each look-up of the last run alone, median of kRuns.
        std::vector<std::pair<Time, const Statement*>> each;
        for (const Statement& s : sent) {
            if (!isLookUp(s)) continue;
            std::vector<Time> times;
            for (int i = 0; i < kRuns; ++i) times.push_back(measure([&] { readAll(c.exec(s.sql, s.params)); }));
            each.push_back({median(times), &s});
        }
        std::sort(each.begin(), each.end(), [](const auto& a, const auto& b) { return a.first.wall > b.first.wall; });
        std::printf("  slowest look-ups:\n");
        for (std::size_t i = 0; i < std::min<std::size_t>(3, each.size()); ++i)
            std::printf("    %7.3f ms  %s\n", each[i].first.wall, qPrintable(shortened(*each[i].second, 150)));
        if (listStatements)
            for (const Statement& s : sent)
                std::printf("    %s\n", qPrintable(shortened(s, 170)));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<Query> mainTable_;
    std::unique_ptr<Editor> editor_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool list = app.arguments().contains(QStringLiteral("--statements"));
    suite::installEmbeddedObjects();
    // The session routines' own boxes are never shown.
    session::setMessageHandler([](const session::MessageRequest& m) {
        std::printf("    session box: %s\n", qPrintable(m.text));
        return QMessageBox::Ok;
    });
    int status = 0;
    try {
        for (int companies : {8, 1000}) {
            Bench bench(companies);
            bench.run(list);
        }
        if (!list) std::printf("\n(run with --statements to list every statement of the last run)\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_saverules: %s\n", e.what());
        status = 1;
    }
    session::setMessageHandler({});
    return status;
}
