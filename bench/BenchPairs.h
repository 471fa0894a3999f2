#pragma once

#include <string>
#include <vector>

// A benchmark and the baseline it is compared with; the main prints the ratio
// of their median times, both measured in the same run.
struct BenchPair {
    std::string subject;
    std::string baseline;
};

std::vector<BenchPair>& BenchPairs();

#define KORVAN_BENCH_PAIR(subject, baseline) \
    static const bool subject##_paired = (BenchPairs().push_back({#subject, #baseline}), true)
