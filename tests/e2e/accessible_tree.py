"""Reads KORVAN's accessible tree from the accessibility bus, as a screen reader does,
and checks what a person using one is told.

  accessible_tree.py main                  the main window: menus, toolbar, view
  accessible_tree.py dialog                the parameters dialog's edit boxes
  accessible_tree.py view THICKNESS CAMBER ANGLE
                                           the view's description names these values
Prints what it found, and every fault on standard error; exits 1 on a fault.
"""
import sys
import time

import pyatspi

from accessible_common import application, descendants, fault, faults

def only(nodes, what):
    nodes = list(nodes)
    if len(nodes) != 1:
        sys.exit(f"expected one {what}, found {len(nodes)}")
    return nodes[0]


def top_window(app, name):
    for _ in range(50):
        for window in app:
            if window is not None and window.name == name:
                return window
        time.sleep(0.2)
    sys.exit(f"no window named {name!r}")


def key_binding(node):
    action = node.queryAction()
    return action.getKeyBinding(0) if action.nActions > 0 else ""


def check_menus(frame):
    items = list(descendants(frame, pyatspi.ROLE_MENU_ITEM))
    if not items:
        fault("no menu items")
    for item in items:
        print(f"menu item {item.name!r} keys {key_binding(item)!r}")
        if not item.name:
            fault("a menu item without a name")
        if "\t" in item.name:
            fault(f"menu item name with its key inside: {item.name!r}")
    new = [item for item in items if item.name == "New"]
    if not new:
        fault("no menu item named 'New'")
    elif "Ctrl+N" not in key_binding(new[0]).split(";"):
        fault(f"File > New does not tell its key Ctrl+N: {key_binding(new[0])!r}")


def check_toolbar(frame):
    bar = only(descendants(frame, pyatspi.ROLE_TOOL_BAR), "tool bar")
    controls = [child for child in bar if child.getRole() != pyatspi.ROLE_FILLER]
    for control in controls:
        print(f"toolbar {control.getRoleName()} {control.name!r}: {control.description!r}")
        if not control.name:
            fault(f"an unnamed {control.getRoleName()} in the toolbar")
    buttons = [control.name for control in controls if control.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expected = ["New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About", "Help"]
    if buttons != expected:
        fault(f"toolbar buttons {buttons}, expected {expected}")


def profile_view(frame):
    document = only((node for node in descendants(frame, pyatspi.ROLE_FRAME) if node.name == "KORVAN1"),
                    "document window KORVAN1")
    return only(document, "view in the document window")


def check_view(frame, values):
    view = profile_view(frame)
    print(f"view {view.getRoleName()} {view.name!r}: {view.description!r}")
    if not view.name:
        fault("the view has no name")
    thickness, camber, angle = values
    for said in (f"Thickness ratio: {thickness}%", f"Camber: {camber}%", f"Angle of incidence: {angle} degrees"):
        if said not in view.description:
            fault(f"the view's description does not say {said!r}")


def check_dialog(app):
    dialog = top_window(app, "Airfoil Characteristics")
    boxes = list(descendants(dialog, pyatspi.ROLE_TEXT))
    names = [box.name for box in boxes]
    print(f"edit boxes {names}")
    expected = ["Thickness Ratio (% of chord)", "Camber (% of chord)", "Angle of Incidence (degrees)"]
    if names != expected:
        fault(f"edit box names {names}, expected {expected}")


def main():
    mode = sys.argv[1]
    app = application()
    if mode == "dialog":
        check_dialog(app)
    else:
        frame = top_window(app, "KORVAN - KORVAN1")
        if mode == "main":
            check_menus(frame)
            check_toolbar(frame)
            check_view(frame, ("10", "0", "0"))
        else:
            check_view(frame, sys.argv[2:5])
    sys.exit(1 if faults else 0)


main()
