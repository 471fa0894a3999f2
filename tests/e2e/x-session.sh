# What the scripts that drive KORVAN on a virtual X server of their own share.
# Sourced at a script's start; the functions work in its $work (and install from
# its $build), and whatever the script starts in the background ends with it.

fail() { echo "FAILED: $*" >&2; exit 1; }

# The newest first: the program before the window manager, the X server last.
end_session() {
  local running
  running="$(jobs -p | tac) ${display_holders[*]}"
  [ -z "$running" ] || kill $running 2>/dev/null || true
  wait 2>/dev/null || true
}
trap end_session EXIT

# Runs the script again inside a session bus of its own, which the
# accessibility bus lives on. The accessibility bus leaves its address in the
# runtime folder (else in ~/.cache, shared by every run of the same user), so
# the session gets a runtime folder of its own too.
own_session_bus() {
  [ -z "${KORVAN_E2E_SESSION:-}" ] || return 0
  local runtime status=0
  runtime=$(mktemp -d)
  env KORVAN_E2E_SESSION=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
}

# A fresh $work with a home of its own, where the program finds no settings of
# the user's.
fresh_home() {
  rm -rf "$work"
  mkdir -p "$work/home"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}
# The built program installed into $work/prefix, as a user installs it.
install_program() {
  fresh_home
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
}

# Other tests run X servers at the same time: the server takes whichever
# display is free and tells its number. The screen is 1024x768 unless given;
# $x_server is its process.
start_x() {
  local displayfd number
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 "${1:-1024x768}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  x_server=$!
  read -r -t 30 number <&"$displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  exec {displayfd}<&-
  export DISPLAY=":$number"
}

# A display number that no X server takes while this script runs, for a proxy
# that listens on a socket file only (xtrace), or for a display that must not
# answer. Sets $reserved_display.
reserve_display() {
  local number holder
  exec {holder}< <(exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/hold-display.py" "$1")
  display_holders+=("$!")
  read -r -t 10 number <&"$holder" || fail "no display number could be held from $1"
  reserved_display=$number
}
display_holders=()

# A window mapped while the window manager starts may never be shown: this
# returns once openbox manages the screen.
start_wm() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  for _ in $(seq 100); do
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] && return 0
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$work/openbox.log")"
}

# The first visible window whose name matches, waited for up to $2 seconds (20 unless given).
window_named() {
  local id
  id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
  [ -n "$id" ] && echo "$id"
}
gone() { for _ in $(seq 50); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done; return 1; }
# Without a window manager there is no activating; the focus is given instead.
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }

# The pause after the keys gives the program time to answer them.
key_delay=80
key_pause=0.4
keys() { xdotool key --delay "$key_delay" "$@"; sleep "$key_pause"; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.3; }
# Ctrl+D, then thickness and camber typed into the parameters dialog, and Enter.
enter_parameters() {
  keys ctrl+d
  local dialog
  dialog=$(window_named 'Airfoil Characteristics' 10) || fail "no parameters dialog"
  focus "$dialog"
  keys Tab Tab
  type_text "$1"
  keys Tab
  type_text "$2"
  keys Return
  gone 'Airfoil Characteristics' || fail "the dialog did not close"
}
# A moment for the last repaint before the picture.
shot() { sleep 0.5; import -window root "$work/$1.png"; }
