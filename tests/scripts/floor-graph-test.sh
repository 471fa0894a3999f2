#!/usr/bin/env bash
# CMake's own graph of the targets, configured from a copy of the checkout: it
# passes as the tree is, and each planted link that runs up a floor, or brings
# Qt into the public face of a floor or into the program file's base, fails it, named by library.
#   floor-graph-test.sh <source dir> <work dir>
set -euo pipefail
source=$1
work=$2
check=$source/tests/scripts/floor-graph.py

fail() { echo "FAILED: $*" >&2; exit 1; }

configure() {
  rm -rf "$work/build"
  cmake -S "$work/tree" -B "$work/build" -DKORVAN_BUILD_TESTS=OFF -DKORVAN_BUILD_BENCH=OFF \
    --graphviz="$work/build/targets.dot" >"$work/configure.out" 2>&1 || { cat "$work/configure.out"; fail "configure"; }
}

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$source/CMakeLists.txt" "$source/cmake" "$source/framework" "$source/src" "$source/res" "$work/tree/"
}

fresh_copy
configure
python3 "$check" "$work/tree/framework/README.md" "$work/build/targets.dot" >"$work/out" 2>&1 ||
  { cat "$work/out"; fail "the tree as it is does not pass"; }

# link planted at the end of framework/CMakeLists.txt | what the report must say
cases=(
  'target_link_libraries(korvan_framework_commands PUBLIC korvan_framework_windows)|korvan_framework_commands (floor 2) links korvan_framework_windows (floor 4)'
  'target_link_libraries(korvan_framework_drawing PRIVATE korvan_framework_help)|korvan_framework_drawing (floor 3) links korvan_framework_help (floor 6)'
  'target_link_libraries(korvan_framework_windows PUBLIC Qt6::Gui)|korvan_framework_windows (floor 4) links Qt6::Gui other than privately'
  'target_link_libraries(korvan_framework_files PRIVATE Qt6::Core)|korvan_framework_base reaches Qt6::Core'
  'target_link_libraries(korvan_framework_start PRIVATE korvan_framework_drawing)|korvan_framework_base reaches Qt6::Widgets'
)
for each in "${cases[@]}"; do
  IFS='|' read -r link expected <<<"$each"
  fresh_copy
  echo "$link" >>"$work/tree/framework/CMakeLists.txt"
  configure
  if python3 "$check" "$work/tree/framework/README.md" "$work/build/targets.dot" >"$work/out" 2>&1; then
    fail "$link passed"
  fi
  grep -qF "$expected" "$work/out" || { cat "$work/out"; fail "no \"$expected\""; }
done
rm -rf "$work"
echo "floor graph: passes on the tree, fails on every planted link"
