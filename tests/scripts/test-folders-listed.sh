#!/usr/bin/env bash
# tests/CMakeLists.txt names its folders one by one; a folder of tests that it
# does not name would never be built or run, and nothing else would say so.
#   test-folders-listed.sh <tests dir>
set -euo pipefail
tests=$1
missing=0
for list in "$tests"/*/CMakeLists.txt; do
  folder=$(basename "$(dirname "$list")")
  if ! grep -qx "add_subdirectory($folder)" "$tests/CMakeLists.txt"; then
    echo "tests/$folder/ has a CMakeLists.txt but tests/CMakeLists.txt does not add it" >&2
    missing=1
  fi
done
exit "$missing"
