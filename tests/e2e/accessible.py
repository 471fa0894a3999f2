#!/usr/bin/python3
"""Prints what a screen reader finds of the program named on the command line,
one line per object: window, role, name, description, extents on the screen
("x y w h"), "showing" while it is on screen, and text, separated by tabs, the
text's line ends written as "\\n"."""
import sys

import pyatspi


def clean(text):
    return text.replace("\t", " ").replace("\n", "\\n")


def extents(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return ""
    return f"{box.x} {box.y} {box.width} {box.height}"


def text(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def showing(accessible):
    return "showing" if accessible.getState().contains(pyatspi.STATE_SHOWING) else ""


def walk(accessible, window):
    fields = (window, accessible.getRoleName(), accessible.name, accessible.description, extents(accessible),
              showing(accessible), text(accessible))
    print("\t".join(clean(field) for field in fields))
    for child in accessible:
        if child is not None:
            walk(child, window)


for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == sys.argv[1]:
        for window in application:
            if window is not None:
                walk(window, window.name)
