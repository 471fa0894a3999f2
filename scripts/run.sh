#!/usr/bin/env bash
# Installs what is missing, builds KORVAN and starts it: bash scripts/run.sh [arguments for korvan]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show KORVAN on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "To run it on a virtual X server instead:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x800x24' $root/build/src/korvan" >&2
  exit 1
fi
exec "$root/build/src/korvan" "$@"
