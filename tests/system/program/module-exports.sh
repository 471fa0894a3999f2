#!/usr/bin/env bash
# module-exports.sh <module> <entry point>: the module offers the loader its
# entry point and nothing else, so that loading it binds nothing of ours by
# name and no other library's symbol can be taken for one of ours.
set -euo pipefail
exported=$(nm -D --defined-only "$1" | awk '{ print $NF }')
if [ "$exported" != "$2" ]; then
  echo "$1 exports $(wc -l <<<"$exported") symbols, not $2 alone:" >&2
  head -n 40 <<<"$exported" >&2
  exit 1
fi
echo "$1 exports $2 alone"
