#!/usr/bin/env python3
"""Reads CMake's own graph of the targets (cmake --graphviz) and the table of floors in
framework/README.md, and fails on a floor's library that links a floor above it, that links Qt
other than privately (no header the program sees names Qt), or on a library of the program
file's base that reaches Qt.

Usage: floor-graph.py <framework/README.md> <graph.dot>
Prints one line per fault and exits 1 if there is any.
"""
import re
import sys

FLOOR_ROW = re.compile(r"^\|\s*(\d+)\s*\|")
LIBRARY = re.compile(r"`(korvan_[a-z_]+)`")
EDGE = re.compile(r"->(.*)// (\S+) -> (\S+)$")
# The libraries the program file may link, with all they reach.
BASE = ("korvan_framework_base", "korvan_tool")


def read_floors(readme):
    floors = {}
    for line in open(readme, encoding="utf-8"):
        match = FLOOR_ROW.match(line)
        if match:
            for library in LIBRARY.findall(line.split("|")[-2]):
                floors[library] = int(match.group(1))
    return floors


def read_edges(graph):
    """Each library's links, and those of them that are not private (drawn dotted)."""
    edges, shown = {}, set()
    for line in open(graph, encoding="utf-8"):
        match = EDGE.search(line.strip())
        if match:
            edges.setdefault(match.group(2), set()).add(match.group(3))
            if "dotted" not in match.group(1):
                shown.add((match.group(2), match.group(3)))
    return edges, shown


def reached(edges, start):
    seen, todo = set(), [start]
    while todo:
        for target in edges.get(todo.pop(), ()):
            if target not in seen:
                seen.add(target)
                todo.append(target)
    return seen


def main():
    floors = read_floors(sys.argv[1])
    edges, shown = read_edges(sys.argv[2])
    faults = []
    if not floors:
        faults.append("the table of floors names no library")
    for library, floor in sorted(floors.items()):
        if library not in edges and library not in {t for ts in edges.values() for t in ts}:
            faults.append(f"{library} (floor {floor}) is not in the graph")
        for target in sorted(edges.get(library, ())):
            if floors.get(target, 0) > floor:
                faults.append(f"{library} (floor {floor}) links {target} (floor {floors[target]})")
            if target.startswith("Qt") and (library, target) in shown and not target.endswith("::moc"):
                faults.append(f"{library} (floor {floor}) links {target} other than privately")
    for library in BASE:
        if library not in edges:
            faults.append(f"{library} is not in the graph")
        for target in sorted(reached(edges, library)):
            if target.startswith("Qt"):
                faults.append(f"{library} reaches {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
