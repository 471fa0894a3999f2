// Runs each measure's work and its floor's in alternating batches, a batch of
// each in turn and the order swapped every round, so that what the machine does
// meanwhile falls on both alike, and prints a row of the benchmark table for each:
//   korvan_bench [rounds, default 31]
// "row <measure> us <median microseconds> <floor's median> <goal>"
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchPairs.h"

std::vector<BenchPair>& BenchPairs()
{
    static std::vector<BenchPair> pairs;
    return pairs;
}

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the clock, short enough for many rounds.
constexpr double kBatchSeconds = 0.005;

double SecondsFor(const Work& work, long runs)
{
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs in one batch: doubled until a batch takes its time, which warms up too.
long BatchRuns(const Work& work)
{
    long runs = 1;
    while (SecondsFor(work, runs) < kBatchSeconds)
        runs *= 2;
    return runs;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;

    for (const BenchPair& pair : BenchPairs()) {
        const Work works[2] = {pair.subject(), pair.floor()};
        const long runs[2] = {BatchRuns(works[0]), BatchRuns(works[1])};
        std::vector<double> microseconds[2];
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const int k = (round + turn) % 2;
                microseconds[k].push_back(SecondsFor(works[k], runs[k]) * 1e6 / static_cast<double>(runs[k]));
            }
        }
        std::printf("row %s us %.3f %.3f %s\n", pair.measure.c_str(), Median(microseconds[0]), Median(microseconds[1]),
                    pair.goal.c_str());
    }
    return 0;
}
