#!/usr/bin/env bash
# A display number held for xtrace, or for a display that must not answer, is
# not taken by the X servers that other tests start beside it with
# Xvfb -displayfd, and nothing answers on it until its holder makes a server.
#   reserved-display.sh <build dir> <work dir>
set -euo pipefail
work=$2
. "$(dirname "$0")/x-session.sh"
rm -rf "$work" && mkdir -p "$work"

# The lowest number a new server would take now is the one held.
reserve_display 0
held=$reserved_display
[ ! -e "/tmp/.X11-unix/X$held" ] || fail "display $held held while its socket file exists"
servers=()
for _ in 1 2 3; do
  start_x
  [ "${DISPLAY#:}" != "$held" ] || fail "Xvfb -displayfd took the held display $held"
  servers+=("${DISPLAY#:}")
done
DISPLAY=":$held" timeout 10 xdpyinfo >/dev/null 2>&1 && fail "a server answers on the held display $held"

# A proxy on the held number is reached through its socket file.
xtrace -n -k -d ":${servers[0]}" -D ":$held" -o /dev/null >/dev/null 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$held" ] && break; sleep 0.1; done
DISPLAY=":$held" timeout 10 xdpyinfo >/dev/null 2>&1 || fail "xtrace on the held display $held cannot be reached"
echo "display $held held beside servers ${servers[*]}"
