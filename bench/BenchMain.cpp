// Runs the benchmarks, then prints each subject's median time as a ratio to its
// baseline's. Pass --benchmark_repetitions=N for more samples (default 5).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <map>

#include "BenchPairs.h"

std::vector<BenchPair>& BenchPairs()
{
    static std::vector<BenchPair> pairs;
    return pairs;
}

namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Median(const std::string& name)
    {
        std::vector<double>& times = m_times[name];
        if (times.empty())
            return 0.0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> m_times;
};

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);

    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    if (std::none_of(args.begin(), args.end(), [](const char* a) {
            return std::string_view(a).starts_with("--benchmark_repetitions");
        }))
        args.push_back(repetitions);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios of median times, each against its baseline in this run:\n");
    for (const BenchPair& pair : BenchPairs()) {
        const double subject = reporter.Median(pair.subject);
        const double baseline = reporter.Median(pair.baseline);
        if (subject > 0 && baseline > 0)
            std::printf("  %-20s / %-20s = %.2f\n", pair.subject.c_str(), pair.baseline.c_str(), subject / baseline);
    }
    return 0;
}
