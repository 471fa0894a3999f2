#!/usr/bin/env bash
# Each CMakeLists.txt of tests/ names its folders one by one (tests/framework/
# its floors); a folder of tests that its parent does not name would never be
# built or run, and nothing else would say so.
#   test-folders-listed.sh <tests dir>
set -euo pipefail
tests=$1
missing=0
while IFS= read -r list; do
  dir=$(dirname "$list")
  folder=$(basename "$dir")
  parent=$(dirname "$dir")
  if ! grep -qx "add_subdirectory($folder)" "$parent/CMakeLists.txt" 2>/dev/null; then
    where=tests/${parent#"$tests"}/CMakeLists.txt
    echo "tests/${dir#"$tests"/}/ has a CMakeLists.txt but ${where//\/\//\/} does not add it" >&2
    missing=1
  fi
done < <(find "$tests" -mindepth 2 -name CMakeLists.txt -not -path "*/fixtures/*" -not -path "*/corpus/*" | sort)
exit "$missing"
