#!/usr/bin/env bash
# The program file names no library of Qt: what it does needs none, and a
# library it names is loaded at every start, whatever the command line.
#   links-no-qt.sh <program file>
set -euo pipefail
needed=$(readelf -d "$1" | grep NEEDED) || { echo "FAILED: $1 names no library" >&2; exit 1; }
if grep -i 'libQt' <<<"$needed"; then
  echo "FAILED: $1 names a library of Qt" >&2
  exit 1
fi
echo "$needed"
