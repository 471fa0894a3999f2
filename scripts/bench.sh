#!/usr/bin/env bash
# Builds the benchmarks in a release configuration and runs them:
#   bash scripts/bench.sh [benchmark options, e.g. --benchmark_repetitions=9]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DKORVAN_BUILD_BENCH=ON -DKORVAN_BUILD_TESTS=OFF
"$root/build-bench/bench/korvan_bench" "$@"
