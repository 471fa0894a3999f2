#!/usr/bin/env bash
# Installs what is missing, builds KORVAN and starts it: bash scripts/run.sh [arguments for korvan]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
# The program alone, with what it loads at run time (its help file); the tests are test.sh's.
cmake --build "$build" --target korvan

# An argument starting with "--" makes the whole command line a window-less one.
windowless=false
for argument in "$@"; do
  [[ $argument == --* ]] && windowless=true
done
if ! $windowless && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show KORVAN on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "To run it on a virtual X server instead:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x800x24' $build/src/korvan" >&2
  exit 1
fi
exec "$build/src/korvan" "$@"
