#!/usr/bin/env bash
# The floors kept by the linker: a small program standing on a floor, linked
# with that floor's library and those below it, links when it calls its own
# floor or one below, and fails when a call up a floor is planted in it, named
# by the linker. The program file's base links with no Qt at all.
#   floor-links-test.sh <framework dir> <work dir> <compiler> <flags> \
#     <core> <commands> <files> <start> <drawing> <Qt libraries>
set -euo pipefail
framework=$1
work=$2
compiler=$3
read -r -a flags <<<"$4"
core=$5 commands=$6 files=$7 start=$8 drawing=$9
read -r -a qt <<<"${10}"

fail() { echo "FAILED: $*" >&2; exit 1; }

base=("$start" "$files" "$commands" "$core")
rm -rf "$work"
mkdir -p "$work"

# name | libraries | include | statement in main | what the linker must report ("" links)
cases=(
  'ground floor|core|text/NumberText.h|return korvan::text::FormatDouble(1.5).empty();|'
  'ground floor calling commands|core|commands/CCmdTarget.h|return korvan::commands::CCmdTarget::GetThisClass() == nullptr;|undefined reference to `korvan::commands::CCmdTarget::GetThisClass()'"'"
  'base, without Qt|base|application/ProgramStart.h|return korvan::application::StartProgram(argc, argv, nullptr, "none.so");|'
  'base, its files and resources|base|docview/FilePath.h|return korvan::resources::AfxFormatString1(1, korvan::docview::FolderOf("a/b")).empty();|'
  'base calling drawing|base|drawing/CPen.h|korvan::drawing::CPen pen(0, 1, 0); return pen.GetWidth() - 1;|undefined reference to `korvan::drawing::CPen::CPen(int, int, unsigned int)'"'"
  'base calling windows|base|windows/DeferredDelete.h|korvan::windows::DeleteLater(nullptr); return 0;|undefined reference to `korvan::windows::DeleteLater('
  'drawing|drawing|drawing/CPen.h|korvan::drawing::CPen pen(0, 1, 0); return pen.GetWidth() - 1;|'
  'drawing calling windows|drawing|windows/DeferredDelete.h|korvan::windows::DeleteLater(nullptr); return 0;|undefined reference to `korvan::windows::DeleteLater('
)
for each in "${cases[@]}"; do
  IFS='|' read -r name libraries include statement expected <<<"$each"
  case $libraries in
    core) linked=("$core") ;;
    base) linked=("${base[@]}") ;;
    drawing) linked=("$drawing" "$commands" "$core" "${qt[@]}") ;;
  esac
  source_file=$work/${name//[ ,]/_}.cpp
  {
    echo "#include \"$include\""
    echo '#include "resources/FormattedString.h"'
    echo "int main(int argc, char* argv[]) { (void)argc; (void)argv; $statement }"
  } >"$source_file"
  if "$compiler" "${flags[@]}" -std=c++20 -I "$framework" "$source_file" "${linked[@]}" -ldl \
      -o "${source_file%.cpp}" >"$work/out" 2>&1; then
    [ -z "$expected" ] || fail "$name linked"
  else
    [ -n "$expected" ] || { cat "$work/out"; fail "$name does not link"; }
    grep -qF "$expected" "$work/out" || { cat "$work/out"; fail "$name: no \"$expected\""; }
  fi
done
rm -rf "$work"
echo "floor links: each floor links alone, and fails on every call planted up a floor"
