#!/usr/bin/python3
"""Presses keys with the X server's own key events (xdotool) and checks, after
each, which object has the keyboard focus, as a screen reader finds it over
AT-SPI: its accessible name. Prints a line per key; fails on the first key
after which the focus is not where it should be within five seconds.

usage: keys_focus.py PID KEY=NAME...   (KEY as xdotool names it: ctrl+Tab)

Runs inside the D-Bus session of the program under test, which was started
with its accessibility on, against the X display in DISPLAY. Debian's own
Python: pyatspi comes from python3-pyatspi."""
import subprocess
import sys
import time

import pyatspi

pid = int(sys.argv[1])


def application():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit("FAIL: the program is not on the AT-SPI bus")


def focused(obj):
    """The focused object under obj, through what is showing."""
    try:
        state = obj.getState()
    except Exception:  # an object going away while it is read
        return None
    if state.contains(pyatspi.STATE_FOCUSED):
        return obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        try:
            showing = child is not None and child.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            showing = False
        found = focused(child) if showing else None
        if found is not None:
            return found
    return None


def name_of(obj):
    return None if obj is None else obj.name


app = application()
for step in sys.argv[2:]:
    key, _, expected = step.partition("=")
    subprocess.run(["xdotool", "key", key], check=True)
    deadline = time.monotonic() + 5
    name = name_of(focused(app))
    while name != expected and time.monotonic() < deadline:
        time.sleep(0.1)
        name = name_of(focused(app))
    if name != expected:
        sys.exit(f"FAIL: after {key} the focus is on {name!r}, expected {expected!r}")
    print(f"{key}: {name}")
