#!/usr/bin/env bash
# Feeds KORVAN's exported coordinates to XFOIL, as a modeller would, and checks
# XFOIL's inviscid answers against KORVAN's exact ones:
#   xfoil.sh <korvan> <work dir>
# - the lift at 3 degrees within 0.5 % of --info, for 12/4, 15/10 and 40/20;
# - the pressure of --export FILE.csv within 0.005 of XFOIL's over 0.1 < x < 0.9.
# XFOIL's operating menu opens its plot window, so it runs on a virtual X server.
set -euo pipefail
korvan=$1
work=$2
. "$(dirname "$0")/../../e2e/x-session.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

start_x

# The lift XFOIL's polar records and its Cp at the panel nodes, which are the file's points.
run_xfoil() {
  local name=$1
  rm -f "$name.polar" "$name.cp"
  printf 'LOAD %s.dat\nOPER\nPACC\n%s.polar\n\nALFA 3\nCPWR %s.cp\nPACC\n\nQUIT\n' "$name" "$name" "$name" |
    timeout 60 xfoil >"$name.xfoil.log" 2>&1 || fail "xfoil failed on $name, see $work/$name.xfoil.log"
  [ -s "$name.polar" ] && [ -s "$name.cp" ] || fail "xfoil wrote no results for $name"
}

for shape in 12:4 15:10 40:20; do
  t=${shape%:*}
  c=${shape#*:}
  name="t$t-c$c"
  "$korvan" --export "$name.dat" --thickness "$t" --camber "$c"
  "$korvan" --export "$name.csv" --thickness "$t" --camber "$c" --angle 3
  "$korvan" --info --thickness "$t" --camber "$c" --angle 3 >"$name.info"
  run_xfoil "$name"
  exact=$(sed -n 's/^lift coefficient: //p' "$name.info")
  xfoil=$(awk '$1 == "3.000" { print $2 }' "$name.polar")
  [ -n "$exact" ] && [ -n "$xfoil" ] || fail "no lift for $name"
  awk -v name="$name" -v exact="$exact" -v xfoil="$xfoil" 'BEGIN {
    deviation = (xfoil - exact) / exact; if (deviation < 0) deviation = -deviation
    printf "%s: lift at 3 degrees, XFOIL %s, KORVAN %s, %.3f %% apart\n", name, xfoil, exact, 100 * deviation
    exit deviation <= 0.005 ? 0 : 1 }' || fail "$name: XFOIL's lift is more than 0.5 % from KORVAN's"

  # Row by row: XFOIL keeps the file's 361 points as its nodes, in their order.
  awk -F'[ ,]+' -v name="$name" '
    FNR == 1 { next }
    NR == FNR { x[FNR] = $1; cp[FNR] = $3; rows = FNR; next }
    { sub(/^ +/, ""); split($0, f, / +/); n = FNR; if (n > rows) exit 1
      if (f[1] - x[n] > 1e-4 || x[n] - f[1] > 1e-4) { printf "%s row %d: x %s against %s\n", name, n, f[1], x[n]; bad = 1 }
      if (x[n] > 0.1 && x[n] < 0.9) { d = f[2] - cp[n]; if (d < 0) d = -d; if (d > worst) worst = d; compared++ } }
    END { printf "%s: pressure at %d points, largest difference %.5f\n", name, compared, worst
          exit (bad || compared < 200 || worst > 0.005) ? 1 : 0 }' "$name.csv" "$name.cp" ||
    fail "$name: the pressure differs from XFOIL's by more than 0.005"
done
