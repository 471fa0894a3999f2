#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a while:
#   scripts/fuzz.sh [seconds-per-target]        (default 60)
# The build goes to $KORVAN_FUZZ_BUILD_DIR, by default build-fuzz beside build.
# Each target starts from its committed seeds in tests/fuzz/corpus/<target>/ and
# keeps what it finds in the build folder, so the seeds stay as committed. An input
# that breaks a rule is saved in the build folder's artifacts/ and fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build_dir=${KORVAN_FUZZ_BUILD_DIR:-"$root/build-fuzz"}
targets=(fuzz_number_text fuzz_integer_text fuzz_airfoil_file)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DKORVAN_BUILD_TESTS=ON -DKORVAN_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build_dir" --target "${targets[@]}"

mkdir -p "$build_dir/artifacts"
for target in "${targets[@]}"; do
    corpus="$build_dir/corpus/$target"
    log="$build_dir/$target.log"
    mkdir -p "$corpus"
    start=$EPOCHREALTIME
    status=0
    "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build_dir/artifacts/$target-" \
        "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    elapsed=$(awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { print end - start }')
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    printf '%s: %s runs in %.1f s\n' "$target" "${runs:-?}" "$elapsed"
    if [ "$status" -ne 0 ]; then
        tail -n 30 "$log"
        echo "$target failed; its log is $log" >&2
        exit "$status"
    fi
done
