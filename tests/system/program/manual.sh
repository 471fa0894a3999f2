#!/usr/bin/env bash
# What the program's three manuals tell a builder about nominal and measured
# values, and their examples:
#   manual.sh <program> <manual page .1.gz> <README.md> <help file>
# --help, the rendered manual page and the help file each say that --thickness
# and --camber are construction parameters, and every measured value they quote
# for a pair of them is what --info measures; --help and the manual page's
# EXAMPLES section hold the README's examples, each with what it writes.
set -uo pipefail
program=$1
manual_page=$2
readme=$3
help_file=$4

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# The text on one line, its runs of blanks one space, without the help file's
# `literal` and **bold** marks.
flat() { tr -s ' \n' '  ' | tr -d '`*'; }

help=$("$program" --help) || fail "korvan --help failed"
manual=$(MANWIDTH=100 MANPAGER=cat man -l "$manual_page" 2>/dev/null) || fail "man -l $manual_page failed"
help_text=$(<"$help_file")

# "--thickness 12 --camber 4 measures 10.98 % thick with 1.80 % camber", the
# measured values as --info prints them, rounded to the two decimals quoted.
check_measured() {
  local name=$1 text quoted=0
  text=$(flat <<<"$2")
  [[ $text == *"--thickness and --camber are the construction parameters"* ]] ||
    fail "$name does not say that --thickness and --camber are the construction parameters"
  [[ $text == *"To ask for measured values, give --target-thickness and --target-camber"* ]] ||
    fail "$name does not name the targets as the way to ask for measured values"
  local pattern='--thickness ([0-9.]+) --camber ([0-9.]+),? measures ([0-9.]+) % thick with ([0-9.]+) % camber'
  while [[ $text =~ $pattern ]]; do
    quoted=$((quoted + 1))
    local t=${BASH_REMATCH[1]} c=${BASH_REMATCH[2]} thick=${BASH_REMATCH[3]} camber=${BASH_REMATCH[4]}
    text=${text#*"${BASH_REMATCH[0]}"}
    local info measured
    info=$("$program" --info --thickness "$t" --camber "$c") || fail "korvan --info --thickness $t --camber $c failed"
    measured=$(awk '/^maximum thickness:/ { t = $3 } /^maximum camber:/ { c = $3 }
                    END { printf "%.2f %.2f", t * 100, c * 100 }' <<<"$info")
    [[ $measured == "$thick $camber" ]] ||
      fail "$name quotes $thick % and $camber % for --thickness $t --camber $c; --info measures $measured"
  done
  [[ $quoted -ge 2 ]] || fail "$name quotes the measured values of $quoted pairs, not the default's and another's"
}
check_measured "korvan --help" "$help"
check_measured "the manual page" "$manual"
check_measured "the help file" "$help_text"

# The README's table of examples: "| `korvan ...` | what it writes |".
examples=0
manual_examples=$(sed -n '/^EXAMPLES$/,/^[A-Z]/p' <<<"$manual" | flat)
[[ -n $manual_examples ]] || fail "the manual page has no EXAMPLES section"
while IFS=$'\t' read -r command writes; do
  examples=$((examples + 1))
  # $(...) took the last line's end.
  [[ $help$'\n' == *$'\n'"  $command"$'\n'"      $writes"$'\n'* ]] ||
    fail "korvan --help does not hold the example '$command' ($writes)"
  [[ $manual_examples == *" $command $writes "* ]] ||
    fail "the manual page's EXAMPLES do not hold '$command' ($writes)"
done < <(sed -n 's/^| `\(korvan [^`]*\)` | \(.*\) |$/\1\t\2/p' "$readme")
[[ $examples -gt 0 ]] || fail "no examples found in $readme"

exit $((failures > 0))
