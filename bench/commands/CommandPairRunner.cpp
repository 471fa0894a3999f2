// Runs the program's command line and its floor's in turn, each to its end
// with its output discarded, and prints the median wall time of each as a row
// of the benchmark table; with --memory also their median peak memory:
//   command_pair_runner [--memory] <runs> <measure> <goal> <command...> -- <floor command...>
// Alternating puts the machine's load on both alike.
#include <fcntl.h>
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
    long peakKiB;
};

bool RunOnce(std::vector<char*> arguments, Run& run)
{
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0)
            _exit(126);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    const bool memory = argc > 1 && std::string(argv[1]) == "--memory";
    if (memory)
        ++first;
    std::vector<char*> commands[2];
    int which = 0;
    for (int i = first + 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--" && which == 0)
            which = 1;
        else
            commands[which].push_back(argv[i]);
    }
    const int runs = argc > first + 2 ? std::atoi(argv[first]) : 0;
    if (runs < 1 || commands[0].empty() || commands[1].empty()) {
        std::fprintf(stderr, "usage: %s [--memory] <runs> <measure> <goal> <command...> -- <floor command...>\n",
                     argv[0]);
        return 2;
    }
    const std::string measure = argv[first + 1];
    const char* goal = argv[first + 2];

    std::vector<double> times[2];
    std::vector<long> peaks[2];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            Run run{};
            if (!RunOnce(commands[k], run)) {
                std::fprintf(stderr, "%s: %s did not run to a clean end\n", measure.c_str(), commands[k][0]);
                return 1;
            }
            times[k].push_back(run.seconds);
            peaks[k].push_back(run.peakKiB);
        }
    }
    std::printf("row %s ms %.2f %.2f %s\n", measure.c_str(), Median(times[0]) * 1000.0, Median(times[1]) * 1000.0,
                goal);
    if (memory)
        std::printf("row %s-peak-memory KiB %ld %ld -\n", measure.c_str(), Median(peaks[0]), Median(peaks[1]));
    return 0;
}
