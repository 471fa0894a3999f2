#!/usr/bin/env bash
# The installed program on a real X server under a window manager, driven with
# keys: its settings file is a pipe, its document's name is not UTF-8, and the
# first save runs into the file-size limit.
#   file-limits.sh <build dir> <work dir>
# Screenshots stay in <work dir> for inspection.
set -euo pipefail
build=$1
work=$2
. "$(dirname "$0")/x-session.sh"
install_program
mkdir -p "$work/home/.config/Local AppWizard-Generated Applications" "$work/documents"
settings="$work/home/.config/Local AppWizard-Generated Applications/KORVAN.conf"
name=$'d\xff.kor'
document="$work/documents/$name"
printf 'KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n' >"$document"
cp "$document" "$work/old.kor"
mkfifo "$settings"

start_x
start_wm

alive() { kill -0 "$program" 2>/dev/null; }
# The folder's entries, one a line, with odd bytes shown as octal escapes.
entries() { (cd "$work/documents" && ls -A -b); }

# Eight bytes are all a file may grow to, fewer than the document needs; the
# hard limit stays open so that the soft one can be lifted later.
cd "$work/documents"
prlimit --fsize=8:unlimited -- "$work/prefix/bin/korvan" "$name" >"$work/korvan.log" 2>&1 &
program=$!
main=$(window_named 'KORVAN - d') || fail "no main window: the pipe in place of the settings blocked the start?"
xdotool windowsize --sync "$main" 900 600 && xdotool windowmove --sync "$main" 0 0
focus "$main"
shot opened

# New values, then Ctrl+S: beyond the limit the save fails with its message.
enter_parameters 30 8
focus "$main"
keys ctrl+s
box=$(window_named '^KORVAN$' 10) || fail "no message for the save beyond the limit"
alive || fail "the program was killed at the file-size limit"
shot save-beyond-limit
focus "$box"
keys Return
gone '^KORVAN$' || fail "the message box did not close"
cmp -s "$document" "$work/old.kor" || fail "the failed save changed the document"
[ "$(entries)" = "d\\377.kor" ] || fail "the failed save left: $(entries)"

# Without the limit the same save writes the file of exactly that name.
prlimit --pid "$program" --fsize=unlimited
focus "$main"
keys ctrl+s
sleep 0.5
xdotool search --onlyvisible --name '^KORVAN$' >/dev/null 2>&1 && { shot second-save; fail "the second save failed"; }
cmp -s "$document" "$work/old.kor" && fail "the save did not write the document"
head -n 1 "$document" | grep -qx 'KORVAN airfoil 1' || fail "the saved document is not one: $(head -c 80 "$document")"
[ "$(entries)" = "d\\377.kor" ] || fail "the save wrote elsewhere: $(entries)"

# Exit: nothing to ask, and the good settings take the pipe's place.
focus "$main"
keys alt+f
keys x
for _ in $(seq 100); do alive || break; sleep 0.1; done
alive && { shot exit; fail "the program did not end"; }
wait "$program" || fail "the program ended with status $?"
[ -f "$settings" ] && [ ! -p "$settings" ] || fail "the settings file is not a regular file"
grep -q 'File1=@ByteArray(.*/documents/d\\xff.kor)' "$settings" || fail "settings: $(cat "$settings")"
echo "file limits end-to-end: started past a pipe for settings, save beyond the limit refused, saved '$(entries)'"
