#!/usr/bin/env bash
# Feeds XFOIL the coordinates of profiles whose trailing edge was given a
# thickness, and checks the lift --info reports for them against XFOIL's
# inviscid lift at the same angle:
#   blunt-lift.sh <korvan> <work dir>
# - within 0.1 % (and XFOIL's last printed digit), far less than what the
#   opening itself does, which the sharp profile's lift, beside it, misses by;
# - a symmetric profile at no angle keeps no lift.
# XFOIL's operating menu opens its plot window, so it runs on a virtual X server.
set -euo pipefail
korvan=$1
work=$2
. "$(dirname "$0")/../../e2e/x-session.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

start_x

# thickness camber angle chord trailing edge, in mm: the edge a builder cuts on
# a common section, a symmetric one at no angle and at the dialog's lowest, a
# thin cambered one, a thick one with a wide edge and the thickest with an edge
# of a tenth of its chord.
for shape in 12:4:3:200:0.8 12:0:0:200:0.8 25:0:-10:100:4 6:2:8:150:0.8 20:5:8:200:3.2 40:20:3:100:10; do
  IFS=: read -r t c angle chord edge <<<"$shape"
  name="t$t-c$c-a$angle-$chord-$edge"
  options=(--thickness "$t" --camber "$c" --chord "$chord" --te-thickness "$edge")
  "$korvan" --export "$name.dat" "${options[@]}"
  "$korvan" --info "${options[@]}" --angle "$angle" >"$name.info"
  rm -f "$name.polar"
  printf 'LOAD %s.dat\nOPER\nPACC\n%s.polar\n\nALFA %s\nPACC\n\nQUIT\n' "$name" "$name" "$angle" |
    timeout 60 xfoil >"$name.xfoil.log" 2>&1 || fail "xfoil failed on $name, see $work/$name.xfoil.log"
  xfoil=$(awk -v angle="$angle" '$1 + 0 == angle + 0 && NF >= 2 && $1 ~ /^-?[0-9]/ { print $2 }' "$name.polar")
  # "lift coefficient: 0.609538 (with the cusp 0.605827)"
  line=$(sed -n 's/^lift coefficient: //p' "$name.info")
  opened=${line%% *}
  sharp=$(sed -n 's/.*(with the cusp \([-0-9.]*\))$/\1/p' <<<"$line")
  [ -n "$xfoil" ] && [ -n "$opened" ] || fail "no lift for $name: XFOIL '$xfoil', --info '$line'"
  awk -v name="$name" -v xfoil="$xfoil" -v opened="$opened" -v sharp="$sharp" 'BEGIN {
    tolerance = 0.001 * (xfoil < 0 ? -xfoil : xfoil) + 0.00005
    d = opened - xfoil; if (d <= 0) d = -d
    printf "%s: XFOIL %s, KORVAN %s (with the cusp %s), %.5f apart, tolerance %.5f\n", name, xfoil, opened, sharp, d, tolerance
    if (d > tolerance) { print name ": the reported lift is not XFOIL'\''s"; exit 1 }
    if (sharp == "") { print name ": no sharp lift beside it"; exit 1 }
    moved = sharp - xfoil; if (moved < 0) moved = -moved
    # Where the opening moves the lift, the sharp lift is well outside the tolerance.
    if (xfoil != 0 && moved < 3 * tolerance) { print name ": the opening moves the lift by no more than the tolerance"; exit 1 }
    if (xfoil == 0 && sharp != 0) { print name ": the symmetric profile has a lift"; exit 1 } }' ||
    fail "$name: --info's lift against XFOIL's, see above"
done
