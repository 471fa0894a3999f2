#!/usr/bin/env python3
"""Reads the #include lines of framework/ and src/ and fails on one that breaks the floors:

- inside framework/, a folder includes only its own folder and the folders below it,
  as the table of floors in framework/README.md has them;
- framework/ never includes the program (src/);
- inside src/, a folder includes only its own folder and the program's floors below it,
  and of the framework only the folders and headers that its row of the table names;
- src/ includes no Qt header: what the program needs of the platform, the framework offers;
- in src/ and in framework/, no two classes include each other (a header and its source count
  as one class): one of the two should stand below the other. The few pairs of framework/ that
  are one relation of the design, seen from both ends, are named in MUTUAL_BY_DESIGN; a pair
  named there that no longer includes each other is a fault too, so the list cannot outlive them;
- a header of a folder declares its names in its folder's namespace (src/cli in korvan::cli,
  src/export in korvan::exports, the files directly in src/ in korvan::app, framework/bars in
  korvan::bars) or one nested in it, and opens another only to declare a class ahead.

Usage: scripts/check-layers.py [root]    (default: the checkout this script lives in)
Prints one line per offending include or declaration, "file:line: reason", and exits 1 if there is any.
"""
import pathlib
import re
import sys

# A row of the framework's floors: "| 5 | bars, dialogs | ... |".
FLOOR_ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*(?!\s*src\b)([a-z, ]+?)\s*\|")
# A row of the program's: "| 10 | src/document, src/export | what it holds | core, text | ... |".
PROGRAM_ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*(src[a-z/, ]*?)\s*\|[^|]*\|\s*([^|]*?)\s*\|")
# What a program row's "May include" says for the whole framework.
ALL_OF_THE_FRAMEWORK = "all of the framework"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z0-9]*/.*|q[a-z0-9_]*\.h)$")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx"}


def read_floors(readme):
    """The floor of each framework folder, from the table in framework/README.md."""
    floors = {}
    for line in readme.read_text(encoding="utf-8").splitlines():
        match = FLOOR_ROW.match(line)
        if match:
            for folder in match.group(2).split(","):
                floors[folder.strip()] = int(match.group(1))
    return floors


def read_program_floors(readme):
    """The floor of each folder of src/ ("" for its top level) and what it may include of the
    framework, from the program's rows of the table."""
    floors = {}
    for line in readme.read_text(encoding="utf-8").splitlines():
        match = PROGRAM_ROW.match(line)
        if match:
            allowed = {item.strip().strip("`") for item in match.group(3).split(",")}
            for folder in match.group(2).split(","):
                floors[folder.strip().removeprefix("src").removeprefix("/")] = (int(match.group(1)), allowed)
    return floors


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def includes(path):
    with path.open(encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, start=1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def framework_folder(include, including_file, framework, floors):
    """The framework folder an include names, or None when it names none."""
    first = include.split("/", 1)[0]
    if "/" in include and first in floors:
        return first
    # A path relative to the including file ("CWnd.h", "../core/Types.h").
    relative_to = including_file.parent / include
    if relative_to.is_file() and framework.resolve() in relative_to.resolve().parents:
        parts = relative_to.resolve().relative_to(framework.resolve()).parts
        if len(parts) > 1 and parts[0] in floors:
            return parts[0]
    return None


def check_framework(root, framework, src, floors):
    faults = []
    top = max(floors.values()) + 1
    program_headers = {p.name for p in sources(src)}
    for path in sources(framework):
        relative = path.relative_to(framework)
        own = relative.parts[0] if len(relative.parts) > 1 else None
        if own is not None and own not in floors:
            faults.append(f"{path.relative_to(root)}:1: folder framework/{own}/ has no floor; "
                          "add it to the table in framework/README.md")
            continue
        # framework/afxwin.h, the program's one include, stands above every folder.
        own_floor = floors[own] if own else top
        for number, delimiter, include in includes(path):
            where = f"{path.relative_to(root)}:{number}"
            if delimiter == '"' and "/" not in include and include in program_headers \
                    and not (path.parent / include).is_file():
                faults.append(f"{where}: includes the program's \"{include}\"; "
                              "the framework knows the program only through virtual functions")
                continue
            folder = framework_folder(include, path, framework, floors)
            if folder is None or folder == own:
                continue
            if floors[folder] >= own_floor:
                faults.append(f"{where}: framework/{own or '.'} (floor {own_floor}) includes "
                              f"\"{include}\" from framework/{folder} (floor {floors[folder]}), "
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


def program_folder_name(folder):
    return f"src/{folder}" if folder else "src"


def check_program_floors(root, framework, src, floors):
    """Each include by which a folder of src/ reaches a program floor not below its own, or a
    part of the framework that its row does not name."""
    faults = []
    for path in sources(src):
        relative = path.relative_to(src)
        own = relative.parts[0] if len(relative.parts) > 1 else ""
        if own not in floors:
            faults.append(f"{path.relative_to(root)}:1: folder src/{own}/ has no floor; "
                          "add it to the table in framework/README.md")
            continue
        own_floor, allowed = floors[own]
        name = program_folder_name(own)
        for number, delimiter, include in includes(path):
            if delimiter != '"':
                continue
            where = f"{path.relative_to(root)}:{number}"
            target = next((c.resolve() for c in (path.parent / include, src / include)
                           if c.is_file() and src.resolve() in c.resolve().parents), None)
            if target is not None:
                parts = target.relative_to(src.resolve()).parts
                folder = parts[0] if len(parts) > 1 else ""
                if folder == own or "/".join(parts) in allowed:
                    continue
                if folder not in floors or floors[folder][0] >= own_floor:
                    floor = floors[folder][0] if folder in floors else "none"
                    faults.append(f"{where}: {name} (floor {own_floor}) includes \"{include}\" from "
                                  f"{program_folder_name(folder)} (floor {floor}), which is not below it")
                continue
            in_framework = framework / include
            if not in_framework.is_file() or ALL_OF_THE_FRAMEWORK in allowed:
                continue
            parts = in_framework.resolve().relative_to(framework.resolve()).parts
            if "/".join(parts) in allowed or (len(parts) > 1 and parts[0] in allowed):
                continue
            faults.append(f"{where}: {name} (floor {own_floor}) includes \"{include}\" of the framework, "
                          "which its row of the table does not name")
    return faults


# Pairs of framework classes (paths under framework/ without the suffix) that include each
# other because they are the two ends of one relation of the design, each needing the other
# whole; an interface between them would only add a step that every call goes through.
MUTUAL_BY_DESIGN = {
    # An object's IsKindOf walks its record's bases; a record's factory hands back the object
    # it made, which it must be able to destroy.
    frozenset({"core/CObject", "core/CRuntimeClass"}),
    # An update handler writes into the state the route was handed, and that state asks the
    # route for the handler: the one exchange of the command route.
    frozenset({"commands/CCmdTarget", "commands/CCmdUI"}),
    # A frame keeps, shows, docks and updates its bars; a bar joins its frame's list when it
    # is made and leaves it when it goes, so that the frame never holds a bar that is gone.
    frozenset({"windows/CControlBar", "windows/CFrameWnd"}),
    # Doc/view: a document keeps its views and tells them of changes, a view joins and
    # leaves its document; a template makes documents and their frames, a document asks
    # its template for another frame and leaves it when it closes; the manager prompts
    # for a document's file name and a document is one of the manager's.
    frozenset({"docview/CDocument", "docview/CView"}),
    frozenset({"docview/CDocTemplate", "docview/CDocument"}),
    frozenset({"docview/CDocManager", "docview/CDocument"}),
}


def tree_class(include, including_file, tree):
    """The class (a path without its suffix) in tree that an include names, or None."""
    for candidate in (including_file.parent / include, tree / include):
        if candidate.is_file() and tree.resolve() in candidate.resolve().parents:
            return candidate.resolve().with_suffix("")
    return None


def check_classes(root, tree, allowed=frozenset()):
    """Each include by which one class of tree reaches a class that includes it back, and
    each allowed pair that no longer does."""
    reaches = {}  # class -> {class it includes: first (file, line) that does}
    for path in sources(tree):
        own = path.resolve().with_suffix("")
        for number, delimiter, include in includes(path):
            other = tree_class(include, path, tree) if delimiter == '"' else None
            if other is not None and other != own:
                reaches.setdefault(own, {}).setdefault(other, (path, number))
    base = tree.resolve()
    faults = []
    mutual = set()
    for own, others in sorted(reaches.items()):
        for other, (path, number) in sorted(others.items()):
            if own not in reaches.get(other, {}):
                continue
            pair = frozenset({own.relative_to(base).as_posix(), other.relative_to(base).as_posix()})
            mutual.add(pair)
            if pair in allowed:
                continue
            faults.append(f"{path.relative_to(root)}:{number}: {own.relative_to(base)} and "
                          f"{other.relative_to(base)} include each other; one should stand below the other")
    for pair in sorted(allowed - mutual, key=sorted):
        faults.append(f"scripts/check-layers.py:1: {' and '.join(sorted(pair))} no longer include each other; "
                      "take them off MUTUAL_BY_DESIGN")
    return faults


# What a header may say outside its folder's namespace.
NAMESPACE_OPEN = re.compile(r"^\s*namespace\s+([A-Za-z_][\w:]*)\s*\{\s*(.*)$")
AHEAD = re.compile(r"^\s*(class|struct)\s+\w+\s*;\s*$")
# What may follow the opening of another namespace on its own line: classes declared ahead, its end.
ONE_LINE_AHEAD = re.compile(r"^((class|struct)\s+\w+\s*;\s*)*(\}.*)?$")
OUTSIDE = re.compile(r"^\s*(#.*|//.*|/?\*.*|(class|struct)\s+Q\w+\s*;|)$")
EXPORTED = {"export": "exports"}


def folder_namespace(relative):
    """The namespace of a file's folder: korvan::<folder>, korvan::app for the files directly in src/."""
    parts = relative.parts
    if parts[0] == "src":
        return "korvan::app" if len(parts) == 2 else "korvan::" + EXPORTED.get(parts[1], parts[1])
    return "korvan::" + parts[1] if len(parts) > 2 else None


def code_of(line):
    """The line without its comment and string literals, so that braces in them do not count."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])*'", "''", line)
    return line.split("//", 1)[0]


def check_namespaces(root, framework, src):
    """Each line of a header that declares outside its folder's namespace."""
    faults = []
    for path in [p for folder in (framework, src) for p in sources(folder) if p.suffix in {".h", ".hpp"}]:
        relative = path.relative_to(root)
        own = folder_namespace(relative)
        if own is None:
            continue
        depth = 0  # braces open at this line, counted from the file's top level
        foreign = None  # (line, name) of an open namespace block that is not the folder's
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            code = code_of(line)
            opened = NAMESPACE_OPEN.match(code) if depth == 0 else None
            if opened:
                name = opened.group(1)
                if name != own and not name.startswith(own + "::"):
                    foreign = (number, name)
                    if not ONE_LINE_AHEAD.match(opened.group(2)):
                        faults.append(f"{relative}:{number}: opens {name}, not {own}, the namespace of its "
                                      "folder, for more than a class declared ahead")
            elif depth == 0 and not OUTSIDE.match(code) and not line.startswith("#"):
                faults.append(f"{relative}:{number}: declares outside {own}, the namespace of its folder")
            elif foreign and depth == 1 and code.strip() and not AHEAD.match(code) and \
                    not code.strip().startswith("}"):
                faults.append(f"{relative}:{foreign[0]}: opens {foreign[1]}, not {own}, the namespace of its "
                              "folder, for more than a class declared ahead")
                foreign = None
            depth += code.count("{") - code.count("}")
            if depth == 0:
                foreign = None
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    framework, src = root / "framework", root / "src"
    for folder in (framework, src):
        if not folder.is_dir():
            print(f"{folder}: no such folder", file=sys.stderr)
            return 2
    floors = read_floors(framework / "README.md")
    program_floors = read_program_floors(framework / "README.md")
    if not floors or not program_floors:
        print(f"{framework / 'README.md'}: no table of floors for the framework and the program",
              file=sys.stderr)
        return 2
    faults = check_framework(root, framework, src, floors) + check_program(root, src) + \
        check_program_floors(root, framework, src, program_floors) + check_classes(root, src) + \
        check_classes(root, framework, MUTUAL_BY_DESIGN) + check_namespaces(root, framework, src)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} fault(s) in the floors and namespaces", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
