"""What the scripts that read KORVAN from the accessibility bus share: the
faults they collect, the application as the bus shows it, and its nodes."""
import sys
import time

import pyatspi

faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text, file=sys.stderr)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "KORVAN" and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit("KORVAN is not on the accessibility bus")


def descendants(node, role=None):
    """Every node below node, depth first; only those of role, if given."""
    for child in node:
        if child is None:
            continue
        if role is None or child.getRole() == role:
            yield child
        yield from descendants(child, role)
