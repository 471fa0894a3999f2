#!/usr/bin/env bash
# Installs what is missing, builds KORVAN with its tests and runs them all: bash scripts/test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# The benchmarks are built too, so that a change that breaks them shows here.
"$root/scripts/build.sh" "$root/build" -DKORVAN_BUILD_BENCH=ON
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
