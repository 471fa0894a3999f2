#!/usr/bin/python3
"""Holds a display number that no X server may take: prints it, then keeps it
until the process that started it ends.

X servers choose a free number, `Xvfb -displayfd` among them, by binding the
abstract socket of each number in turn; lock files they ignore. A socket bound
here, and never listened on, makes them skip the number, while clients that
find no listener there fall back to the socket file a proxy such as xtrace
makes. Usage: hold-display.py FIRST"""
import os
import socket
import sys
import time

first = int(sys.argv[1])
parent = os.getppid()
for number in range(first, first + 500):
    if os.path.exists(f"/tmp/.X11-unix/X{number}"):
        continue
    held = socket.socket(socket.AF_UNIX)
    try:
        held.bind(f"\0/tmp/.X11-unix/X{number}")
    except OSError:
        held.close()
        continue
    print(number, flush=True)
    while os.getppid() == parent:
        time.sleep(0.5)
    sys.exit(0)
sys.exit(f"no display number free from {first}")
