#!/usr/bin/python3
"""The running program as a screen reader sees it, over AT-SPI (python3-pyatspi).

Checks the accessible tree (names, roles, descriptions of fields, lists,
buttons, results and charts), presses Return in the first field and waits for
the announcement of the result (Qt 6.8: object:announcement; Qt 6.4: a
notification shown), the focus staying put, then asks every text field for the
word at its end (Qt's own interface never answered) and its attribute run;
a field without the focus is asked for its selection and its character boxes.

usage: atspi_check.py PID TITLE PAGES   (inside the desktop of tests/a11y_session.sh)
PAGES is the window's page table, as tests/page_table.cpp prints it: what the
tree must hold is counted from the pages' definitions.
"""

import json
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from atspi_common import check, find_app, plain_spaces, verdict  # noqa: E402

pid = int(sys.argv[1])
TITLE = sys.argv[2]
with open(sys.argv[3], encoding="utf-8") as table:
    PAGES = json.load(table)["pages"]


def walk(obj, found):
    found.append(obj)
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, found)
    return found


def labelled_by(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def keys(names, wait_ms):
    """Keys typed as a user types them, then time for the program to answer."""
    subprocess.run(["xdotool", "key", "--delay", "60"] + names, check=False)
    time.sleep(wait_ms / 1000)


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def main():
    Atspi.set_timeout(10000, 20000)
    _app, frame = find_app(pid, TITLE)
    objects = walk(frame, [])
    by_role = {}
    for obj in objects:
        by_role.setdefault(obj.getRole(), []).append(obj)

    # Text fields: named by their label, described by their symbol line in
    # spoken form, without the label (said already as the name).
    fields = [o for o in by_role.get(pyatspi.ROLE_TEXT, [])
              if not o.getState().contains(pyatspi.STATE_MULTI_LINE)]
    areas = [o for o in by_role.get(pyatspi.ROLE_TEXT, [])
             if o.getState().contains(pyatspi.STATE_MULTI_LINE)]
    field_count = sum(p["fields"] for p in PAGES)
    check(len(fields) == field_count, f"{field_count} text fields on the bus ({len(fields)})")
    bad = [f.name for f in fields
           if not f.name or labelled_by(f) != [f.name] or not f.description
           or f.name in plain_spaces(f.description)]
    check(not bad, "every field named by its label and described without it" + (f": {bad}" if bad else ""))

    # Selection lists: labelled by their form label, their choice readable as
    # their name and text.
    lists = by_role.get(pyatspi.ROLE_COMBO_BOX, [])
    described = [(labelled_by(c), c.name, text_of(c) if "Text" in pyatspi.listInterfaces(c) else None)
                 for c in lists]
    list_count = sum(p["lists"] for p in PAGES)
    check(len(lists) == list_count and all(len(labels) == 1 and labels[0].endswith(":") and name and text == name
                                           for labels, name, text in described),
          f"{list_count} lists labelled by their label, their choice as name and text: {described}")

    # Text-area results named after their page.
    area_names = sorted("Résultat : " + p["title"] for p in PAGES if p["text_area"])
    check(sorted(a.name for a in areas) == area_names,
          f"text areas named after their page: {[a.name for a in areas]}")

    # Charts: a chart role, named with the figure's title from the start
    # (nameless, an empty chart was said as « graphique » alone), and no
    # description before a draw.
    charts = by_role.get(pyatspi.ROLE_CHART, [])
    titles = sorted(p["chart_title"] for p in PAGES if p["chart"])
    check(sorted(c.name for c in charts) == titles and all(c.description == "" for c in charts),
          f"charts with the chart role, named with their figure's title, undescribed until drawn: {[(c.name, c.description) for c in charts]}")
    fillers = [o for o in by_role.get(pyatspi.ROLE_FILLER, []) if o.name]
    check(not fillers, f"no named filler left: {[o.name for o in fillers]}")

    # Help texts (AT-SPI 2.52 and later carry them): never rich-text markup.
    if hasattr(Atspi.Accessible, "get_help_text"):
        tagged = [o.name for o in objects if "<" in (Atspi.Accessible.get_help_text(o) or "")]
        check(not tagged, f"no help text in rich-text markup: {tagged}")

    # Buttons: their text and tooltip.
    buttons = [b for b in by_role.get(pyatspi.ROLE_PUSH_BUTTON, []) if b.name.startswith(("Calculer", "Dimensionner", "Sélectionner", "Générer"))]
    check(len(buttons) == len(PAGES) and all(b.description for b in buttons),
          f"{len(PAGES)} page buttons, each described ({len(buttons)})")

    # Return in the first field: the result announced once, the focus kept.
    first = fields[0]  # "Débit (L/s):" of the first page, where the focus is
    heard = []

    def on_event(event):
        if event.type.startswith("object:announcement"):
            heard.append(("announcement", str(event.any_data)))
        elif event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1 == 1:
            heard.append(("notification", event.source.name))

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:announcement")

    def press():
        subprocess.run(["xdotool", "key", "Return"], check=False)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(500, press)
    GLib.timeout_add(4000, stop)
    pyatspi.Registry.start()
    results = [o for o in walk(frame, []) if o.getRole() == pyatspi.ROLE_LABEL and o.name.startswith("Diamètre recommandé: ")]
    shown = results[0].name if results else "?"
    # The remarks on the result, shown under it, are said in the same breath.
    remarks = [o.name for o in walk(frame, []) if o.getRole() == pyatspi.ROLE_LABEL and o.name.startswith("Remarque")
               and o.getState().contains(pyatspi.STATE_SHOWING)]
    said = shown + "".join("\n" + r for r in remarks)
    check(shown != "Diamètre recommandé: -" and heard.count(heard[0] if heard else None) == 1 and len(heard) == 1
          and heard[0][1] == said, f"Return announced the result once: {heard} (shown: {said!r})")
    check(first.getState().contains(pyatspi.STATE_FOCUSED), "the focus stayed in the field")

    # Tab, Tab: each field reached selects its value and says so; the one left
    # lets its selection go unheard (Orca 43 says « Texte désélectionné » of
    # any object that reports one, focused or not).
    selections = []

    def on_selection(event):
        selections.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_selection, "object:text-selection-changed")

    def tab():
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        return False

    GLib.timeout_add(300, tab)
    GLib.timeout_add(1300, tab)
    GLib.timeout_add(2800, stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_selection, "object:text-selection-changed")
    check(fields[2].getState().contains(pyatspi.STATE_FOCUSED)
          and fields[1].name in selections and fields[2].name in selections
          and selections.index(fields[2].name) > selections.index(fields[1].name)
          and selections.count(fields[1].name) == 1,
          f"Tab to {fields[1].name}, then {fields[2].name}: each selected once, the one left unheard: {selections}")

    # A field without the focus as a screen reader and a magnifier ask for it:
    # no selection, the range asked for anyway empty at 0; a box for every
    # character, edge to edge, inside the field.
    other = fields[1]
    text = other.queryText()
    value = text_of(other)
    check(text.getNSelections() == 0 and tuple(text.getSelection(0)) == (0, 0),
          f"{other.name} {value!r}: no selection, range 0-0 ({text.getNSelections()}, {tuple(text.getSelection(0))})")
    box = other.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    boxes = [tuple(text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)) for i in range(len(value))]
    check(value and all(w > 0 and h > 0 and box.x <= x and x + w <= box.x + box.width
                        and box.y <= y and y + h <= box.y + box.height for x, y, w, h in boxes)
          and all(boxes[i][0] + boxes[i][2] == boxes[i + 1][0] for i in range(len(boxes) - 1)),
          f"{other.name} {value!r}: a box for each character, edge to edge, inside {tuple(box)}: {boxes}")

    # Ctrl+R in the third field (« Rugosité (n): »): the series window, its
    # controls labelled, its table read cell by cell with its headers, its
    # curve named by its title; Escape gives the focus back to the field.
    varied = fields[2]
    keys(["ctrl+r"], 1500)
    series = None
    for i in range(_app.childCount):
        candidate = _app.getChildAtIndex(i)
        if candidate is not None and candidate.name.startswith("Variation de "):
            series = candidate
    check(series is not None and series.name == "Variation de Rugosité — Calcul de Diamètres",
          f"Ctrl+R opened the series window: {series.name if series else None!r}")
    if series is not None:
        inside = walk(series, [])
        focused = [o for o in inside if o.getState().contains(pyatspi.STATE_FOCUSED)]
        check(len(focused) == 1 and focused[0].getRole() == pyatspi.ROLE_TEXT and labelled_by(focused[0]) == ["De:"],
              f"the focus in « De: »: {[(o.getRoleName(), labelled_by(o)) for o in focused]}")
        controls = [o for o in inside if o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON)
                    and o.getState().contains(pyatspi.STATE_SHOWING)]
        unlabelled = [o.getRoleName() for o in controls if len(labelled_by(o)) != 1 and not o.name]
        check(controls and not unlabelled, f"every control of the series window labelled: {unlabelled}")
        tables = [o for o in inside if o.getRole() == pyatspi.ROLE_TABLE]
        check(len(tables) == 1, f"one table ({len(tables)})")
        if tables:
            table = tables[0].queryTable()
            headers = [table.getColumnDescription(c) or (table.getColumnHeader(c).name if table.getColumnHeader(c) else "")
                       for c in range(table.nColumns)]
            check(table.nRows == 11 and headers == ["Rugosité (n)", "Diamètre recommandé (mm)", "Remarques"],
                  f"11 rows under the headers Rugosité (n), Diamètre recommandé (mm), Remarques: {table.nRows}, {headers}")
            first_row = [table.getAccessibleAt(0, c).name for c in range(table.nColumns)]
            check(first_row[0] == "0.006" and first_row[1].replace(".", "").isdigit()
                  and plain_spaces(first_row[2]).startswith("DN "),
                  f"the first row's cells read as shown: {first_row}")
        curves = [o for o in inside if o.getRole() == pyatspi.ROLE_CHART]
        check(len(curves) == 1 and curves[0].name == "Diamètre recommandé (mm) selon rugosité"
              and plain_spaces(curves[0].description).startswith("11 points, Rugosité (n) de 0.006 "),
              f"the curve named by its title, described by its extent: {[(c.name, c.description) for c in curves]}")
        keys(["Escape"], 1500)
        check(varied.getState().contains(pyatspi.STATE_FOCUSED), "Escape gave the focus back to the field varied")

    # Last, as it hung Qt for good: the word at the end of every field,
    # answered within a second, whole; one attribute run.
    Atspi.set_timeout(1000, 20000)
    slow = []
    wrong = []
    for f in fields:
        started = time.monotonic()
        try:
            value = text_of(f)
            word, start, end = f.queryText().getTextAtOffset(len(value), pyatspi.TEXT_BOUNDARY_WORD_START)
            _attrs, run_start, run_end = f.queryText().getAttributeRun(len(value) - 1, False)
        except Exception as error:  # a timeout, then a program that answers nothing more
            slow.append(f"{f.name} ({getattr(error, 'message', error)})")
            break
        if time.monotonic() - started > 1:
            slow.append(f.name)
        last = value.split()[-1] if value.split() else ""
        if word.strip() != last or (run_start, run_end) != (0, len(value)):
            wrong.append(f"{f.name} {value!r}: word {word!r} ({start}-{end}), run {run_start}-{run_end}")
    check(not slow, "the word at the end of each field answered within a second" + (f": {slow}" if slow else ""))
    check(not wrong, "that word is the field's last, one attribute run over the text" + (f": {wrong}" if wrong else ""))

    return verdict("AT-SPI checks")


if __name__ == "__main__":
    sys.exit(main())
