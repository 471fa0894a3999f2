# What the scripts that read KORVAN through the screen reader's interface share.
# Sourced after x-session.sh, with $here the folder of the scripts.

# Starts the accessibility bus on the session bus the script runs in.
start_accessibility_bus() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
}
# Lines of window, role, name, description, "x y w h", showing, text (accessible.py).
objects() { /usr/bin/python3 "$here/accessible.py" KORVAN 2>/dev/null || true; }
# Waits until the awk condition holds for some object, up to $2 tries of a
# fifth of a second (100 unless given); the lines found are printed.
wait_for() {
  local found
  for _ in $(seq "${2:-100}"); do
    found=$(objects | awk -F'\t' "$1") && [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}
# Waits until the status line reads $1.
status_is() { wait_for "\$1 ~ /^KORVAN/ && \$2 == \"label\" && \$3 == \"$1\"" >/dev/null; }
# The box "x y w h" of the first object for which the awk condition holds, waited for.
box_of() { wait_for "$1 { print \$5; exit }" 50; }
# Presses the left button at one point, moves to the other in a few steps, and lets go.
drag() {
  local x=$1 y=$2 to_x=$3 to_y=$4 step
  xdotool mousemove --sync "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove $((x + (to_x - x) * step / 5)) $((y + (to_y - y) * step / 5))
    sleep 0.1
  done
  xdotool mouseup 1
  sleep 0.5
}
