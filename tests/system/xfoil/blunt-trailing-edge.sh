#!/usr/bin/env bash
# Feeds XFOIL the coordinates of profiles whose trailing edge was given a
# thickness for the chord they are meant for, and checks what XFOIL reads:
#   blunt-trailing-edge.sh <korvan> <work dir>
# - a blunt trailing edge whose gap is the thickness over that chord;
# - the maximum thickness and camber that --info measures for the opened profile,
#   within what XFOIL's splines make of the thickest sections;
# - XFOIL's own GDES TGAP, closing the gap again, takes away the thickness that
#   --info says the opening added: the opening is XFOIL's.
# XFOIL opens its plot window in GDES, so it runs on a virtual X server.
set -euo pipefail
korvan=$1
work=$2
. "$(dirname "$0")/../../e2e/x-session.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

start_x

# "maximum thickness: 0.110785 at x = ..." -> 0.110785
info_value() { sed -n "s/^$1: \([0-9.]*\).*/\1/p" "$2"; }
# " Max thickness =     0.110779  at x =   0.259" -> 0.110779, the nth time XFOIL says it
xfoil_value() { grep "$1" "$2" | sed -n "$3{s/.*$1 *= *\([0-9.]*\).*/\1/p}"; }
near() { # name value expected tolerance
  awk -v what="$1" -v got="$2" -v want="$3" -v tolerance="$4" 'BEGIN {
    d = got - want; if (d < 0) d = -d
    printf "%s: XFOIL %s, KORVAN %s\n", what, got, want
    exit (got != "" && want != "" && d <= tolerance) ? 0 : 1 }' || fail "$1: XFOIL's $2 is not within $4 of $3"
}

# thickness camber chord (none: the window's) trailing edge
for shape in 12:4:200:0.8 12:4:150:0.8 10:0::0.5 40:20:1000:5; do
  IFS=: read -r t c chord edge <<<"$shape"
  name="t$t-c$c-${chord:-window}-$edge"
  chord_option=()
  [ -z "$chord" ] || chord_option=(--chord "$chord")
  "$korvan" --export "$name.dat" --thickness "$t" --camber "$c" "${chord_option[@]}" --te-thickness "$edge"
  "$korvan" --info --thickness "$t" --camber "$c" "${chord_option[@]}" --te-thickness "$edge" >"$name.info"
  "$korvan" --info --thickness "$t" --camber "$c" >"$name.sharp"
  printf 'LOAD %s.dat\nGDES\nTGAP\n0\n1\n\nQUIT\n' "$name" | timeout 60 xfoil >"$name.xfoil.log" 2>&1 ||
    fail "xfoil failed on $name, see $work/$name.xfoil.log"

  gap=$(sed -n 's/.* mm, \([0-9.]*\) of the chord.*/\1/p' "$name.info")
  near "$name: the trailing edge's gap" "$(sed -n 's/^ *Current gap = *\([0-9.]*\).*/\1/p' "$name.xfoil.log")" \
    "$gap" 0.00001
  loaded=$(xfoil_value 'Max thickness' "$name.xfoil.log" 1)
  closed=$(xfoil_value 'Max thickness' "$name.xfoil.log" 2)
  opened=$(info_value 'maximum thickness' "$name.info")
  sharp=$(info_value 'maximum thickness' "$name.sharp")
  near "$name: thickness as loaded" "$loaded" "$opened" 0.0001
  near "$name: camber as loaded" "$(xfoil_value 'Max camber' "$name.xfoil.log" 1)" \
    "$(info_value 'maximum camber' "$name.info")" 0.0001
  near "$name: thickness XFOIL takes away closing the gap" "$(awk -v a="$loaded" -v b="$closed" 'BEGIN { print a - b }')" \
    "$(awk -v a="$opened" -v b="$sharp" 'BEGIN { print a - b }')" 0.000015
done
