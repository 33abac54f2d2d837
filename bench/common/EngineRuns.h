#pragma once
// What every benchmark does around its own measuring: one run on the embedded engine
// and, when a PostgreSQL server is named (KORVA_TEST_PG_URL and its admin password), one
// on the server; then the figures of the runs side by side, one line per figure.

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Companies of the demo group a benchmark works on: KORVA_BENCH_COMPANIES, else 1,000.
inline int demoCompanies()
{
    const int asked = qEnvironmentVariableIntValue("KORVA_BENCH_COMPANIES");
    return asked > 0 ? asked : 1000;
}

inline double msSince(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

inline double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Figures, class Run>
std::vector<Figures> runOnEngines(Run run)
{
    std::vector<Figures> all;
    qunsetenv("KORVA_TEST_ENGINE");
    all.push_back(run());
    if (!qEnvironmentVariableIsEmpty("KORVA_TEST_PG_URL") && !qEnvironmentVariableIsEmpty("KORVA_TEST_PG_ADMIN_PASSWORD")) {
        qputenv("KORVA_TEST_ENGINE", "postgresql");
        all.push_back(run());
        qunsetenv("KORVA_TEST_ENGINE");
    } else {
        std::printf("(no PostgreSQL server named by KORVA_TEST_PG_URL: embedded engine only)\n");
    }
    return all;
}

// Prints a header line with each run's engine (Figures::engine), then row() lines.
template <class Figures>
class SideBySide {
public:
    SideBySide(const std::vector<Figures>& all, int labelWidth, int valueWidth) : all_(all), label_(labelWidth), value_(valueWidth)
    {
        std::printf("  %-*s", label_, "");
        for (const Figures& f : all_) std::printf(" %*s", value_, qPrintable(f.engine));
        std::printf("\n");
    }

    template <class Pick>
    void row(const char* what, Pick pick) const
    {
        std::printf("  %-*s", label_, what);
        for (const Figures& f : all_) std::printf(" %*.1f", value_, double(pick(f)));
        std::printf("\n");
    }

private:
    const std::vector<Figures>& all_;
    int label_;
    int value_;
};

}  // namespace bench
