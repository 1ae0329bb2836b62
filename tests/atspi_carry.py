#!/usr/bin/python3
"""« Reporter dans » as a screen reader user reaches it, over AT-SPI
(python3-pyatspi): from the keyboard alone, every menu and entry named.

On the first page, computed already (atspi_check.py pressed Return there):
Tab to the result, the Menu key opens its context menu, whose last entry is
« Reporter dans » with its key; Right opens it, one submenu per value (the
diameter computed and the DN retained). Then Ctrl+Shift+R from the result
opens the same menu, named, its first entry focused; Return, Down and Return
carry the diameter into « Analyse de Vitesses »: the focus lands in its
field, which holds the value and says where it came from, and the carry is
announced.

usage: atspi_carry.py PID TITLE   (inside the desktop of tests/a11y_session.sh)
"""

import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from atspi_common import check, find_app, plain_spaces, verdict  # noqa: E402

pid = int(sys.argv[1])
TITLE = sys.argv[2]
focused = []  # (role, name, parent's role, parent's name) of each object that took the focus
parents = []  # the parent of each
heard = []    # announcements, or notifications shown (Qt 6.4)


def on_focus(event):
    if not event.detail1:
        return
    source = event.source
    parent = source.parent
    parents.append(parent)
    focused.append((source.getRole(), plain_spaces(source.name or ""),
                    parent.getRole() if parent else None, plain_spaces(parent.name or "") if parent else ""))


def on_heard(event):
    if event.type.startswith("object:announcement"):
        heard.append(plain_spaces(str(event.any_data)))
    elif event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1 == 1:
        heard.append(plain_spaces(event.source.name))


def keys(*names, settle=1.2):
    """Presses each key in turn, 400 ms apart, then listens `settle` seconds
    more; returns what took the focus meanwhile."""
    del focused[:]
    del parents[:]
    delay = 300
    for name in names:
        GLib.timeout_add(delay, lambda n=name: subprocess.run(["xdotool", "key", n], check=False) and False)
        delay += 400
    GLib.timeout_add(delay + int(settle * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return list(focused)


def menu_items(stops):
    return [s for s in stops if s[0] in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU)]


def entries_of(menu):
    return [plain_spaces(menu.getChildAtIndex(i).name) for i in range(menu.childCount)
            if menu.getChildAtIndex(i) is not None
            and menu.getChildAtIndex(i).getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU)]


def focused_object(frame):
    def walk(obj):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            found = walk(child) if child is not None else None
            if found is not None:
                return found
        return None
    return walk(frame)


def main():
    Atspi.set_timeout(10000, 20000)
    _app, frame = find_app(pid, TITLE)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_heard, "object:state-changed:showing", "object:announcement")

    # From the last field of the first page, Tab past the list and the button
    # to the result.
    stops = keys("Tab", "Tab", "Tab")
    check(stops and stops[-1][1].startswith("Diamètre recommandé: "), f"Tab reaches the result: {stops}")

    # Its context menu: the Menu key, then Up to its last entry, « Reporter
    # dans » with its key after a tab, as Qt writes its own menus' keys.
    stops = keys("Menu", "Up")
    items = menu_items(stops)
    last = items[-1] if items else None
    check(last is not None and last[1].split("\t")[0] == "Reporter dans" and "\t" in last[1]
          and last[1].split("\t")[1].endswith("+R"),
          f"the result's menu ends with « Reporter dans » and its key: {items}")
    # Right opens it: a submenu per value, named « Reporter dans ».
    stops = menu_items(keys("Right"))
    check(stops and stops[-1][1].startswith("Diamètre recommandé (") and stops[-1][3] == "Reporter dans",
          f"Right opens « Reporter dans » on its first value: {stops}")
    keys("Escape", "Escape", settle=0.6)

    # Ctrl+Shift+R: the same menu where the result stands, its first entry
    # focused at once.
    stops = menu_items(keys("ctrl+shift+r"))
    check(stops and stops[-1][3] == "Reporter dans" and stops[-1][1].startswith("Diamètre recommandé ("),
          f"Ctrl+Shift+R opens « Reporter dans », its first entry focused: {stops}")
    popup = parents[-1] if parents else None
    values = entries_of(popup) if popup is not None else []
    check(len(values) == 2 and values[0].startswith("Diamètre recommandé (") and values[1].startswith("DN retenu ("),
          f"one entry per value, each with its value: {values}")

    # Return opens the diameter's fields; Down, Return carries into the
    # velocity page's.
    stops = menu_items(keys("Return"))
    check(stops and stops[-1][1] == "Pertes de Charge › Diamètre (mm)",
          f"Return opens the value's fields, the first focused: {stops}")
    del heard[:]
    stops = keys("Down", "Return", settle=2.0)
    check(stops and stops[-1][0] == pyatspi.ROLE_TEXT and stops[-1][1] == "Diamètre (mm):",
          f"the carry puts the focus in the field: {stops}")
    field = focused_object(frame)
    value = field.queryText().getText(0, -1) if field is not None else ""
    check(value.startswith("294.8"), f"the field holds the diameter computed: {value!r}")
    description = plain_spaces(field.description) if field is not None else ""
    check(description == "Reporté de Calcul de Diamètres (294.815 millimètres)",
          f"the field says where its value came from: {description!r}")
    said = [h for h in heard if h.startswith("Reporté")]
    check(said == ["Reporté : Diamètre (mm) d'Analyse de Vitesses = 294.815"] or
          (len(said) == 1 and said[0].split("\n")[0] == "Reporté : Diamètre (mm) d'Analyse de Vitesses = 294.815"),
          f"the carry announced once: {heard}")

    return verdict("AT-SPI carry checks")


if __name__ == "__main__":
    sys.exit(main())
