#!/usr/bin/env bash
# The layering check against copies of framework/ and src/: it passes on the
# tree as it is, and each planted include that breaks a floor or ties two
# classes into including each other, and each planted declaration outside its
# folder's namespace, fails it, named by file and line.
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
  'framework/windows/FrameWidgets.cpp|#include "windows/CFrameWnd.h"|framework/windows/FrameWidgets.cpp:2: windows/FrameWidgets and windows/CFrameWnd include each other'
  'framework/docview/ViewWidget.h|#include "docview/CView.h"|framework/docview/ViewWidget.h:2: docview/ViewWidget and docview/CView include each other'
  'framework/dialogs/CDataExchange.cpp|#include "CDialog.h"|framework/dialogs/CDataExchange.cpp:2: dialogs/CDataExchange and dialogs/CDialog include each other'
  'framework/help/HelpWindow.cpp|#include "help/HelpEngine.h"|framework/help/HelpWindow.cpp:2: help/HelpWindow and help/HelpEngine include each other'
  'framework/windows/CWnd.cpp|#include "windows/CFrameWnd.h"|framework/windows/CWnd.cpp:2: windows/CWnd and windows/CFrameWnd include each other'
  'framework/windows/HelpMode.cpp|#include "windows/CFrameWnd.h"|framework/windows/HelpMode.cpp:2: windows/HelpMode and windows/CFrameWnd include each other'
  'src/profile/Profile.cpp|#include "export/ProfileExport.h"|src/profile/Profile.cpp:2: src/profile (floor 9) includes "export/ProfileExport.h" from src/export (floor 11), which is not below it'
  'src/wing/Planform.cpp|#include "export/PlanView.h"|src/wing/Planform.cpp:2: src/wing (floor 10) includes "export/PlanView.h" from src/export (floor 11), which is not below it'
  'src/document/AirfoilFileForm.cpp|#include "cli/ToolFailure.h"|src/document/AirfoilFileForm.cpp:2: src/document (floor 11) includes "cli/ToolFailure.h" from src/cli (floor 12)'
  'src/export/DxfRibs.cpp|#include "document/AirfoilFileForm.h"|src/export/DxfRibs.cpp:2: src/export (floor 11) includes "document/AirfoilFileForm.h" from src/document (floor 11)'
  'src/export/SvgSheet.cpp|#include "ProfileDrawing.h"|src/export/SvgSheet.cpp:2: src/export (floor 11) includes "ProfileDrawing.h" from src (floor 13)'
  'src/cli/HelpText.cpp|#include "KORVANDoc.h"|src/cli/HelpText.cpp:2: src/cli (floor 12) includes "KORVANDoc.h" from src (floor 13)'
  'src/profile/Design.cpp|#include "text/NumberText.h"|src/profile/Design.cpp:2: src/profile (floor 9) includes "text/NumberText.h" of the framework, which its row'
  'src/export/TemplateSheets.cpp|#include "drawing/CDC.h"|src/export/TemplateSheets.cpp:2: src/export (floor 11) includes "drawing/CDC.h" of the framework'
  'src/cli/InfoRequest.cpp|#include "docview/CDocument.h"|src/cli/InfoRequest.cpp:2: src/cli (floor 12) includes "docview/CDocument.h" of the framework'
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

# A pair let include each other by design that no longer does is refused, so
# that the list of such pairs cannot outlive them.
fresh_copy
sed -i '/#include "commands\/CCmdUI.h"/d' "$work/framework/commands/CCmdTarget.cpp"
if python3 "$check" "$work" >"$work.out" 2>&1; then
  fail "a pair let include each other that no longer does passed"
fi
grep -qF "commands/CCmdTarget and commands/CCmdUI no longer include each other" "$work.out" ||
  { cat "$work.out"; fail "the pair that no longer includes each other is not named"; }

# A folder that the table of floors does not name is refused as a whole, in
# the framework and in the program.
for header in framework/printing/CPrintInfo.h src/fuselage/Fuselage.h; do
  fresh_copy
  mkdir -p "$work/$(dirname "$header")"
  echo '#pragma once' >"$work/$header"
  if python3 "$check" "$work" >"$work.out" 2>&1; then
    fail "$(dirname "$header")/, without a floor, passed"
  fi
  grep -qF "$(dirname "$header")/ has no floor" "$work.out" || { cat "$work.out"; fail "$(dirname "$header")/ is not named"; }
done
rm -rf "$work" "$work.out"
echo "check-layers: passes on the tree, fails on every planted include"
