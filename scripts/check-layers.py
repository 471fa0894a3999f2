#!/usr/bin/env python3
"""Reads the #include lines of framework/ and src/ and fails on one that breaks the floors:

- inside framework/, a folder includes only its own folder and the folders below it
  (framework/README.md has the table);
- framework/ never includes the program (src/);
- src/ includes no Qt header: what the program needs of the platform, the framework offers.

Usage: scripts/check-layers.py [root]    (default: the checkout this script lives in)
Prints one line per offending include, "file:line: reason", and exits 1 if there is any.
"""
import pathlib
import re
import sys

# The floor of each framework folder, from the ground up; framework/afxwin.h, the
# program's single include, stands above them all.
FLOORS = {
    "core": 1,
    "commands": 2,
    "resources": 2,
    "drawing": 3,
    "windows": 4,
    "bars": 5,
    "dialogs": 5,
    "help": 6,
    "docview": 7,
    "application": 8,
}
TOP = max(FLOORS.values()) + 1

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z0-9]*/.*|q[a-z0-9_]*\.h)$")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx"}


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def includes(path):
    with path.open(encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, start=1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def framework_folder(include, including_file, framework):
    """The framework folder an include names, or None when it names none."""
    first = include.split("/", 1)[0]
    if "/" in include and first in FLOORS:
        return first
    # A bare name ("CWnd.h") is a file of the including file's own folder.
    sibling = including_file.parent / include
    if sibling.is_file() and framework in sibling.resolve().parents:
        relative = sibling.resolve().relative_to(framework.resolve())
        if len(relative.parts) > 1 and relative.parts[0] in FLOORS:
            return relative.parts[0]
    return None


def check_framework(root, framework, src_names):
    faults = []
    for path in sources(framework):
        relative = path.relative_to(framework)
        own = relative.parts[0] if len(relative.parts) > 1 else None
        if own is not None and own not in FLOORS:
            faults.append(f"{path.relative_to(root)}:1: folder framework/{own}/ has no floor; "
                          "add it to framework/README.md and scripts/check-layers.py")
            continue
        own_floor = FLOORS[own] if own else TOP
        for number, delimiter, include in includes(path):
            where = f"{path.relative_to(root)}:{number}"
            if delimiter == '"' and include.split("/", 1)[0] != include and \
                    (root / "src" / include).is_file() or \
                    delimiter == '"' and "/" not in include and (root / "src" / include).is_file() \
                    and not (path.parent / include).is_file():
                faults.append(f"{where}: includes the program's \"{include}\"; "
                              "the framework knows the program only through virtual functions")
                continue
            folder = framework_folder(include, path, framework)
            if folder is None or folder == own:
                continue
            if FLOORS[folder] >= own_floor:
                faults.append(f"{where}: framework/{own or '.'} (floor {own_floor}) includes "
                              f"\"{include}\" from framework/{folder} (floor {FLOORS[folder]}), "
                              "which is not below it")
    return faults


def check_program(root, src):
    faults = []
    for path in sources(src):
        for number, delimiter, include in includes(path):
            if QT_HEADER.match(include):
                faults.append(f"{path.relative_to(root)}:{number}: includes the Qt header "
                              f"<{include}>; the program reaches the platform through the framework")
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    framework, src = root / "framework", root / "src"
    for folder in (framework, src):
        if not folder.is_dir():
            print(f"{folder}: no such folder", file=sys.stderr)
            return 2
    faults = check_framework(root, framework, src) + check_program(root, src)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} include(s) break the floors", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
