// Cost of the dataset over bare Qt SQL on a parameter-sized table (533 columns,
// 1,000 rows, embedded engine): (a) reading every row, (b) changing three fields
// of one row and writing them back in a transaction. Prints medians, the
// statements sent and the ratio dataset/bare; the goal is at most +25 % for (a) and
// (b). (c) repeats (b) with one commit per run, to show the dataset's own work apart
// from the cost of committing.

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/SqliteSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace platform::data;

namespace {

constexpr int kColumns = 533;
constexpr int kRows = 1000;
constexpr int kRuns = 9;
constexpr int kEditsPerRun = 40;
const QString kTable = QStringLiteral("KORVA_VEN.BENCH_PARAMETROS");

QString columnName(int i)
{
    return i == 0 ? QStringLiteral("CODIGO_EMPRESA") : QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Column i > 0 cycles through the kinds of the parameter row.
QString columnType(int i)
{
    // Column i > 0 takes types[(i - 1) % 5], so C001 is NUMBER(1), C003 NUMBER(15,2), C004
    // VARCHAR2(60) and C006 NUMBER(1) again; the edits in (b) and (c) rely on this, writing a flag
    // to C001, a float to C003 and text to C004.
    if (i == 0) return QStringLiteral("NUMBER(8)");
    static const char* const types[] = {"NUMBER(1)", "NUMBER(8)", "NUMBER(15,2)", "VARCHAR2(60)", "DATE"};
    return QString::fromLatin1(types[(i - 1) % 5]);
}

QVariant sampleValue(int row, int col)
{
    // Row r gets key r + 1, so the 1,000 rows hold keys 1 to 1000 and the row at position p of the
    // ordered SELECT has key p + 1.
    if (col == 0) return row + 1;
    // Nulls fall where (row + col) is a multiple of 7, e.g. row 0, column 7; the key never gets
    // one, since column 0 returns before this test.
    if ((row + col) % 7 == 0) return QVariant();  // some nulls
    switch ((col - 1) % 5) {
    case 0: return (row + col) % 2;
    case 1: return row * 31 + col;
    case 2: return (row * 100 + col) / 8.0;
    case 3: return QStringLiteral("texto %1-%2").arg(row).arg(col);
    // The day offset wraps at 365 and the hour at 24, e.g. row 3, column 5 gives the eighth day at
    // 08:05.
    default: return QDateTime(QDate(2024, 1, 1).addDays((row + col) % 365), QTime((row + col) % 24, col % 60, 0));
    }
}

void createTable(Connection& c)
{
    QStringList cols;
    // Only column 0 is marked PRIMARY KEY, which the dataset's key field and the bare UPDATE's
    // WHERE both use.
    for (int i = 0; i < kColumns; ++i) cols << columnName(i) + QLatin1Char(' ') + columnType(i) + (i == 0 ? QStringLiteral(" PRIMARY KEY") : QString());
    c.exec(QStringLiteral("CREATE TABLE ") + kTable + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')'));
    QStringList names, marks;
    for (int i = 0; i < kColumns; ++i) {
        names << columnName(i);
        // Placeholders are :p0 to :p532; the Params built below use the same names without the
        // colon.
        marks << QStringLiteral(":p%1").arg(i);
    }
    const QString insert = QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" (") + names.join(QStringLiteral(", "))
                           + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // All 1,000 inserts run in one transaction, so setup pays a single commit.
    c.startTransaction();
    for (int r = 0; r < kRows; ++r) {
        Params ps;
        ps.reserve(kColumns);
        for (int i = 0; i < kColumns; ++i) ps.append(Param{QStringLiteral("p%1").arg(i), sampleValue(r, i)});
        c.exec(insert, ps);
    }
    c.commit();
}

struct Figure {
    double ms = 0;
    qint64 statements = 0;
};

// Runs both sides kRuns times after one warm-up each, alternating which goes first so that
// both meet the same machine; returns the median time and the statements of one run.
std::pair<Figure, Figure> measure(Connection& c, const std::function<void()>& dataset, const std::function<void()>& bare)
{
    // One untimed warm-up per side. It still changes state: in (b) and (c) it advances round and
    // writes rows.
    dataset();
    bare();
    std::vector<double> times[2];
    qint64 statements[2] = {0, 0};
    for (int i = 0; i < kRuns; ++i) {
        for (int k = 0; k < 2; ++k) {
            // The order alternates: on even i the dataset runs first, on odd i the bare side does.
            const int side = (i + k) % 2;
            const qint64 before = c.statementCount();
            QElapsedTimer t;
            t.start();
            (side == 0 ? dataset : bare)();
            times[side].push_back(double(t.nsecsElapsed()) / 1e6);
            // This is overwritten each run, so the figure is the statement count of the last run,
            // not a sum.
            statements[side] = c.statementCount() - before;
        }
    }
    Figure f[2];
    for (int side = 0; side < 2; ++side) {
        std::sort(times[side].begin(), times[side].end());
        // With kRuns = 9, index 9 / 2 = 4 is the middle of the sorted times.
        f[side] = {times[side][times[side].size() / 2], statements[side]};
    }
    return {f[0], f[1]};
}

bool report(const char* what, const Figure& dataset, const Figure& bare)
{
    // A ratio of 1.25 is the +25 % goal; for example, 12.5 ms against 10 ms just meets it.
    const double ratio = dataset.ms / bare.ms;
    const bool met = ratio <= 1.25;
    std::printf("%s\n  dataset: %9.2f ms  (%lld statements)\n  bare:    %9.2f ms  (%lld statements)\n"
                "  ratio dataset/bare: %.3f  goal (<= 1.25): %s\n",
                what, dataset.ms, static_cast<long long>(dataset.statements), bare.ms,
                static_cast<long long>(bare.statements), ratio, met ? "met" : "NOT met");
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    try {
        platform::data::sqlite::createDatabase(dir.path() + QStringLiteral("/main.db"));
        Connection c;
        c.settings().serverName = QStringLiteral("sqlite:") + dir.path() + QStringLiteral("/main.db");
        c.open();
        QElapsedTimer setup;
        setup.start();
        createTable(c);
        std::printf("table %s: %d columns, %d rows (created in %.1f s)\n\n", qPrintable(kTable), kColumns, kRows,
                    setup.elapsed() / 1000.0);

        const QString select = QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" ORDER BY CODIGO_EMPRESA");

        // (a) Reading every row.
        qint64 checksum = 0;
        const auto [openDataset, openBare] = measure(c, [&] {
            Query q(&c);
            q.setSql(select);
            q.open();
            // The checksum adds 1,000 per run on each side, warm-ups included, and it is printed
            // at the end.
            checksum += q.recordCount();
        }, [&] {
            QSqlQuery q(c.database());
            // The bare side notes its statement by hand so that statementCount compares both sides
            // on the same terms.
            q.setForwardOnly(true);
            c.noteStatement(select, {});
            // Any failure throws DatabaseError, which main catches to print the message and return
            // 1.
            if (!q.exec(select)) throw DatabaseError(q.lastError().text());
            const int n = q.record().count();
            QVector<QVector<QVariant>> rows;
            while (q.next()) {
                QVector<QVariant> row;
                row.reserve(n);
                for (int i = 0; i < n; ++i) row.append(q.value(i));
                rows.append(std::move(row));
            }
            checksum += rows.size();
        });

        // (b) Changing three fields of one row and writing them in a transaction, kEditsPerRun times.
        const QString cFloat = columnName(3), cText = columnName(4), cFlag = columnName(1);
        Query q(&c);
        q.setSql(select);
        // With cached updates, post only stores the change; applyUpdates sends it to the table
        // named here, using the key field below.
        q.setCachedUpdates(true);
        q.setUpdateTable(kTable);
        q.setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
        // After each open, only key fields take part in the WHERE, so the dataset's UPDATE matches
        // the bare one's "WHERE CODIGO_EMPRESA = ?".
        q.onAfterOpen = [](Query& self) {
            for (Field* f : self.fields()) f->setFlag(UpdateFlag::Where, f->hasFlag(UpdateFlag::Key));
        };
        q.open();
        int round = 0;
        const QString update = QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET ") + cFloat + QStringLiteral(" = ?, ")
                               + cText + QStringLiteral(" = ?, ") + cFlag + QStringLiteral(" = ? WHERE CODIGO_EMPRESA = ?");
        const auto [editDataset, editBare] = measure(c, [&] {
            // round is shared by both closures and by (c), so every run edits fresh values.
            // Because 37 and 1000 share no factor, (round * 37) % 1000 steps through all rows
            // before repeating: round 1 gives row 37, round 27 gives row 999.
            for (int k = 0; k < kEditsPerRun; ++k, ++round) {
                q.moveTo((round * 37) % kRows);
                q.edit();
                q.fieldByName(cFloat).setValue(round * 0.5);
                q.fieldByName(cText).setValue(QStringLiteral("alterado %1").arg(round));
                q.fieldByName(cFlag).setValue(round % 2);
                q.post();
                // The transaction opens after post and closes before commitUpdates. The cached
                // change is dropped only once commit has returned; if applyUpdates throws, the
                // change stays cached.
                c.startTransaction();
                q.applyUpdates();
                c.commit();
                q.commitUpdates();
            }
        }, [&] {
            for (int k = 0; k < kEditsPerRun; ++k, ++round) {
                c.startTransaction();
                // The statement is prepared again on every edit, so the bare side also pays for
                // preparation on each row.
                QSqlQuery u(c.database());
                if (!u.prepare(update)) throw DatabaseError(u.lastError().text());
                u.addBindValue(round * 0.5);
                u.addBindValue(QStringLiteral("alterado %1").arg(round));
                u.addBindValue(round % 2);
                // The key is position + 1, the same row the dataset side reaches through moveTo on
                // the ordered result.
                u.addBindValue((round * 37) % kRows + 1);
                c.noteStatement(update, {});
                // Anything other than exactly one affected row counts as a failure.
                if (!u.exec() || u.numRowsAffected() != 1) throw DatabaseError(u.lastError().text());
                c.commit();
            }
        });

        // (c) The same edits without a commit per row (one transaction around each run): what is
        // left is the dataset's own work against preparing and running the UPDATE.
        const auto [editDatasetNoCommit, editBareNoCommit] = measure(c, [&] {
            // One transaction spans all kEditsPerRun edits, so each run commits only once.
            c.startTransaction();
            for (int k = 0; k < kEditsPerRun; ++k, ++round) {
                q.moveTo((round * 37) % kRows);
                q.edit();
                q.fieldByName(cFloat).setValue(round * 0.5);
                q.fieldByName(cText).setValue(QStringLiteral("alterado %1").arg(round));
                q.fieldByName(cFlag).setValue(round % 2);
                q.post();
                q.applyUpdates();
                q.commitUpdates();
            }
            c.commit();
        }, [&] {
            c.startTransaction();
            for (int k = 0; k < kEditsPerRun; ++k, ++round) {
                QSqlQuery u(c.database());
                if (!u.prepare(update)) throw DatabaseError(u.lastError().text());
                u.addBindValue(round * 0.5);
                u.addBindValue(QStringLiteral("alterado %1").arg(round));
                u.addBindValue(round % 2);
                u.addBindValue((round * 37) % kRows + 1);
                c.noteStatement(update, {});
                if (!u.exec() || u.numRowsAffected() != 1) throw DatabaseError(u.lastError().text());
            }
            c.commit();
        });

        // Only (a) and (b) decide the overall goal; (c) is printed but does not count.
        const bool a = report("(a) open: SELECT of every column and row", openDataset, openBare);
        std::printf("\n");
        // The Latin-1 buffer is a temporary that lives until the end of this full expression, so
        // the pointer remains valid while report prints it.
        const bool b = report(QStringLiteral("(b) edit 3 fields + apply in a transaction, %1 rows per run")
                                  .arg(kEditsPerRun).toLatin1().constData(),
                              editDataset, editBare);
        std::printf("\n");
        report(QStringLiteral("(c) as (b), one commit per run instead of per row (informative)")
                   .toLatin1().constData(),
               editDatasetNoCommit, editBareNoCommit);
        std::printf("\nmedian of %d runs; rows read: %lld\noverall goal: %s\n", kRuns, static_cast<long long>(checksum),
                    a && b ? "met" : "NOT met");
        return 0;
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e.message()));
        return 1;
    }
}
