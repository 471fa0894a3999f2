#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One run of a piece of work, on state set up beforehand.
using Work = std::function<void()>;

// A measure: the program's work and its floor's, the least a bare program does
// for the same result, and the largest ratio of their times the measure may have.
// The main runs the two in alternating batches and prints the medians.
struct BenchPair {
    std::string measure;
    std::string goal;
    std::function<Work()> subject;
    std::function<Work()> floor;
};

std::vector<BenchPair>& BenchPairs();

// Work of a class whose constructor sets up the state and whose call operator
// runs once; the state lives as long as the work.
template <class T> Work MakeWork()
{
    auto state = std::make_shared<T>();
    return [state] { (*state)(); };
}

#define KORVAN_BENCH_PAIR(measure, goal, Subject, Floor)                                                               \
    static const bool Subject##_##Floor =                                                                              \
        (BenchPairs().push_back({measure, goal, &MakeWork<Subject>, &MakeWork<Floor>}), true)
