// Starts two programs in turn, each until it exits by itself, and prints the
// median wall time and peak memory of each and their ratios:
//   startup_runner <runs> <program> <baseline>
// Both run in the same environment, alternating, so that the machine's load
// falls on both alike.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds;
    long maxRssKiB;
};

bool RunOnce(const char* program, Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <runs> <program> <baseline>\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times[2];
    std::vector<long> memory[2];
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            Run run{};
            if (!RunOnce(argv[2 + which], run)) {
                std::fprintf(stderr, "%s did not start and exit cleanly\n", argv[2 + which]);
                return 1;
            }
            times[which].push_back(run.seconds);
            memory[which].push_back(run.maxRssKiB);
        }
    }
    const double time[2] = {Median(times[0]), Median(times[1])};
    const long rss[2] = {Median(memory[0]), Median(memory[1])};
    std::printf("%-10s median %.3f s, peak %ld KiB\n", "program", time[0], rss[0]);
    std::printf("%-10s median %.3f s, peak %ld KiB\n", "floor", time[1], rss[1]);
    std::printf("ratios over %d alternating runs: time %.2f, peak memory %.2f\n", runs, time[0] / time[1],
                static_cast<double>(rss[0]) / static_cast<double>(rss[1]));
    return 0;
}
