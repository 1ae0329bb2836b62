#!/usr/bin/python3
"""Opens the context menu of the widget that has the keyboard focus (the Menu
key, as a user would), reads the menu's entries from the accessibility tree
and closes it again (Escape). Prints one entry a line, as the user reads it
(without its shortcut); fails when no menu showed up within ten seconds.

Runs inside the D-Bus session of the program under test, which was started
with its accessibility on, against the X display in DISPLAY. Debian's own
Python: pyatspi comes from python3-pyatspi."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

entries = []


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def on_focus(event):
    # A menu entry that takes the focus: its menu lists every entry.
    if entries or not event.detail1 or event.source.getRole() != pyatspi.ROLE_MENU_ITEM:
        return
    menu = event.source.parent
    for i in range(menu.childCount):
        child = menu.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM:
            entries.append(child.name.split("\t")[0])
    pyatspi.Registry.stop()


def step_into_menu():
    # Until the menu is open, Down does nothing in a text field; once it is,
    # Down moves onto an entry, which takes the focus.
    keys("Down")
    return not entries


def give_up():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.timeout_add(200, lambda: keys("Menu") or False)
GLib.timeout_add(700, step_into_menu)
GLib.timeout_add(10000, give_up)
pyatspi.Registry.start()
keys("Escape")
print("\n".join(entries))
sys.exit(0 if entries else 1)
