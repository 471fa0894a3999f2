#!/usr/bin/env bash
# The layering check against copies of framework/ and src/: it passes on the
# tree as it is, and each planted include that breaks a floor, and each planted
# declaration outside its folder's namespace, fails it, named by file and line.
#   check-layers-test.sh <source dir> <work dir>
set -euo pipefail
source=$1
work=$2
check=$source/scripts/check-layers.py

fail() { echo "FAILED: $*" >&2; exit 1; }

fresh_copy() {
  rm -rf "$work"
  mkdir -p "$work"
  cp -r "$source/framework" "$source/src" "$work/"
}

fresh_copy
python3 "$check" "$work" >"$work.out" 2>&1 || { cat "$work.out"; fail "the tree as it is does not pass"; }

# file | include planted after its first line | what the report must say
cases=(
  'framework/windows/CWnd.cpp|#include "docview/CView.h"|framework/windows/CWnd.cpp:2: framework/windows (floor 4) includes "docview/CView.h"'
  'framework/bars/CToolBar.cpp|#include "dialogs/CDialog.h"|framework/bars/CToolBar.cpp:2: framework/bars (floor 5) includes "dialogs/CDialog.h" from framework/dialogs (floor 5)'
  'framework/core/CObject.h|#include "../application/CWinApp.h"|framework/core/CObject.h:2: framework/core (floor 1) includes "../application/CWinApp.h"'
  'framework/docview/CDocument.cpp|#include "KORVANDoc.h"|framework/docview/CDocument.cpp:2: includes the program'"'"'s "KORVANDoc.h"'
  'src/MainFrm.cpp|#include <QMainWindow>|src/MainFrm.cpp:2: includes the Qt header <QMainWindow>'
  'src/KORVANView.h|#include <QtWidgets/QWidget>|src/KORVANView.h:2: includes the Qt header <QtWidgets/QWidget>'
  'src/export/RibTemplate.cpp|#include "export/ProfileExport.h"|src/export/RibTemplate.cpp:2: export/RibTemplate and export/ProfileExport include each other'
  'src/export/RibTemplate.h|#include "TemplateSheets.h"|src/export/RibTemplate.h:2: export/RibTemplate and export/TemplateSheets include each other'
  'framework/bars/CStatusBar.h|namespace korvan::windows { class CPlanted { int m_n; }; }|framework/bars/CStatusBar.h:2: opens korvan::windows, not korvan::bars'
  'src/export/SvgSheet.h|namespace ProfileExport { int Planted(); }|src/export/SvgSheet.h:2: opens ProfileExport, not korvan::exports'
  'src/cli/HelpText.h|int Planted();|src/cli/HelpText.h:2: declares outside korvan::cli'
  'src/KORVANDoc.h|void Planted();|src/KORVANDoc.h:2: declares outside korvan::app'
  'framework/text/NumberText.cpp|#include "core/Types.h"|framework/text/NumberText.cpp:2: framework/text (floor 1) includes "core/Types.h" from framework/core (floor 1)'
)
for each in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$each"
  fresh_copy
  sed -i "1a $include" "$work/$file"
  if python3 "$check" "$work" >"$work.out" 2>&1; then
    fail "$include in $file passed"
  fi
  grep -qF "$expected" "$work.out" || { cat "$work.out"; fail "no \"$expected\""; }
done

# A folder that the table of floors does not name is refused as a whole.
fresh_copy
mkdir -p "$work/framework/printing"
echo '#pragma once' >"$work/framework/printing/CPrintInfo.h"
if python3 "$check" "$work" >"$work.out" 2>&1; then
  fail "a folder without a floor passed"
fi
grep -qF "framework/printing/ has no floor" "$work.out" || { cat "$work.out"; fail "the folder without a floor is not named"; }
rm -rf "$work" "$work.out"
echo "check-layers: passes on the tree, fails on every planted include"
