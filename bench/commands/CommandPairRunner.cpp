// Runs two command lines in turn, each to its end with its output discarded,
// and prints the median wall time of each and their ratio:
//   command_pair_runner <runs> <command...> -- <baseline command...>
// Alternating puts the machine's load on both alike.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool RunOnce(std::vector<char*> arguments, double& seconds)
{
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0)
            _exit(126);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Joined(const std::vector<char*>& arguments)
{
    std::string text;
    for (const char* argument : arguments)
        text += (text.empty() ? "" : " ") + std::string(argument);
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<char*> commands[2];
    int which = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--" && which == 0)
            which = 1;
        else
            commands[which].push_back(argv[i]);
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || commands[0].empty() || commands[1].empty()) {
        std::fprintf(stderr, "usage: %s <runs> <command...> -- <baseline command...>\n", argv[0]);
        return 2;
    }
    std::vector<double> times[2];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            double seconds = 0.0;
            if (!RunOnce(commands[k], seconds)) {
                std::fprintf(stderr, "'%s' failed\n", Joined(commands[k]).c_str());
                return 1;
            }
            times[k].push_back(seconds);
        }
    }
    const double median[2] = {Median(times[0]), Median(times[1])};
    for (int k = 0; k < 2; ++k)
        std::printf("  %-45s median %.2f ms\n", Joined(commands[k]).c_str(), median[k] * 1000.0);
    std::printf("  ratio over %d alternating runs: %.2f\n", runs, median[0] / median[1]);
    return 0;
}
