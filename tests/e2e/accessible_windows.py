"""Reads parts of KORVAN's windows from the accessibility bus, as a screen reader
does, and checks what a person using one is told of them.

  accessible_windows.py closed-menus      before any menu opened: the items' states
  accessible_windows.py scroll-bars       the client area's scroll bars are there
  accessible_windows.py floating-toolbar  the floating toolbar is a named window
  accessible_windows.py help-window       the help window is a named window
Prints what it found, and every fault on standard error; exits 1 on a fault.
"""
import sys
import time

import pyatspi

from accessible_common import application, descendants, fault, faults

def has(node, state):
    return node.getState().contains(state)


def top_window(app, found, what):
    """The first top-level window of app for which found holds, waited for."""
    for _ in range(50):
        for window in app:
            if window is not None and found(window):
                return window
        time.sleep(0.2)
    sys.exit(f"no {what}")


def main_frame(app):
    return top_window(app, lambda window: window.name == "KORVAN - KORVAN1", "main window")


def popup_items(frame, title):
    """The command items of the menu bar's popup titled title, by name."""
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == title and node.childCount == 1:
            return {item.name: item for item in node[0] if item is not None and item.getRole() == pyatspi.ROLE_MENU_ITEM}
    sys.exit(f"no {title} menu")


def check_closed_menus(app):
    frame = main_frame(app)
    # Nothing answers the Edit commands; the document and the frame answer these.
    expected = {
        ("Edit", "Undo"): False,
        ("Edit", "Cut"): False,
        ("Edit", "Copy"): False,
        ("Edit", "Paste"): False,
        ("Profile", "Draw Airfoil"): True,
        ("Window", "New Window"): True,
    }
    for (title, name), enabled in expected.items():
        items = popup_items(frame, title)
        if name not in items:
            fault(f"no item {name} in the closed {title} menu")
            continue
        said = has(items[name], pyatspi.STATE_ENABLED)
        print(f"{title} > {name}: {'enabled' if said else 'disabled'}")
        if said != enabled:
            fault(f"closed, {title} > {name} says it is {'enabled' if said else 'disabled'}")
    toolbar = popup_items(frame, "View").get("Toolbar")
    if toolbar is None or not has(toolbar, pyatspi.STATE_CHECKED):
        fault("closed, View > Toolbar does not say it is checked while the toolbar shows")


def check_scroll_bars(app):
    frame = main_frame(app)
    areas = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_LAYERED_PANE]
    if len(areas) != 1:
        sys.exit(f"expected one client area, found {len(areas)}")
    bars = [node for node in descendants(areas[0])
            if node.getRole() == pyatspi.ROLE_SCROLL_BAR and has(node, pyatspi.STATE_SHOWING)]
    print(f"scroll bars shown in the client area: {len(bars)}")
    if not bars:
        fault("the client area shows scroll bars that a screen reader does not find")


def check_named_window(window, name, what):
    print(f"{what}: {window.getRoleName()} {window.name!r}")
    if window.name != name:
        fault(f"the {what} is named {window.name!r}, not {name!r}")
    if window.getRole() != pyatspi.ROLE_FRAME:
        fault(f"the {what} is a {window.getRoleName()}, not a window")


def holds_button(window, name):
    return any(node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name and has(node, pyatspi.STATE_SHOWING)
               for node in descendants(window))


def main():
    mode = sys.argv[1]
    app = application()
    if mode == "closed-menus":
        check_closed_menus(app)
    elif mode == "scroll-bars":
        check_scroll_bars(app)
    elif mode == "floating-toolbar":
        window = top_window(app, lambda window: window.name != "KORVAN - KORVAN1" and holds_button(window, "New"),
                            "floating toolbar")
        check_named_window(window, "Toolbar", "floating toolbar")
    elif mode == "help-window":
        window = top_window(app, lambda window: holds_button(window, "Contents"), "help window")
        check_named_window(window, "KORVAN Help", "help window")
    sys.exit(1 if faults else 0)


main()
