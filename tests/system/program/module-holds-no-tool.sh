#!/usr/bin/env bash
# module-holds-no-tool.sh <windows module>: the module draws what the program
# file has read and checked; it holds nothing of the command-line tool nor of
# the text formats, and needs none of the libraries only they use.
# AddressSanitizer keeps every global of what is linked, the text formats'
# too: there only the tool is looked for, and the test is reported skipped.
set -uo pipefail
module=$1
failures=0
symbols=$(nm -C "$module") || { echo "nm $module failed" >&2; exit 1; }
absent() {
  local name found
  for name in "$@"; do
    found=$(grep -F -- "$name" <<<"$symbols" | head -n 3)
    if [ -n "$found" ]; then
      echo "$module holds $name:" >&2
      echo "$found" >&2
      failures=$((failures + 1))
    fi
  done
}
absent RunCommandLineTool ParseCommandLineOptions MisuseOf OptionName HelpText ExportRequest InfoRequest
if grep -q "__asan_init" <<<"$symbols"; then
  [ $failures -eq 0 ] || exit 1
  echo "$module holds no command-line tool; built with AddressSanitizer, which keeps the text formats' globals"
  exit 77
fi
absent ProfileExport::SeligCoordinates ProfileExport::PressureTable ProfileExport::Render\( \
  DxfRibs\( SvgSheet\( RibMaker OffsetInwards CutNotches WriteRib
needed=$(readelf -d "$module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libdxflib libpolyclipping; do
  if grep -q "^$library" <<<"$needed"; then
    echo "$module needs $library" >&2
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "$module holds no command-line tool and no text format"
exit $((failures > 0))
