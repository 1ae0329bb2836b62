#!/usr/bin/env python3
"""The calculation notes as LibreOffice reads them, on every page.

write_notes (built beside the tests) computes each page's README example in
the window and writes its note as copied (HTML and text), each chart's
« Copier les données », and expectations.json. Then, under a French locale,
as the engineers this program is for use LibreOffice:

- Writer (the "HTML (StarWriter)" filter a paste uses) converts each note to
  ODT, then PDF: the data table has a header and one row per form row with
  the typed value, its quantity and unit; the result text is there, its table
  holds each shown value and its unit; a number cell is a number that shows
  the note's digits (in the comma of a French document); a chart page holds
  its picture, at the size drawn, and the chart's values; the PDF shows the
  title and the result.
- Calc ("HTML (StarCalc)") converts each note and each chart's copied data to
  ODS: every typed value, every result value and every plotted value is a
  number cell holding that value, not a text.
- The plain-text flavour: tables tab-separated, numbers with a "." decimal
  mark, the values as computed here independently.

Every soffice run has a profile of its own, so that several run side by side.
Fails naming the page and what is missing. Uses the standard library only.

usage: check_notes.py WRITE_NOTES OUT_DIR [--jobs N] [--picture PNG]
"""

import argparse
import concurrent.futures
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = os.path.join(HERE, "..", "screens", "desktop.json")
FRENCH = {"LANG": "fr_FR.UTF-8", "LC_ALL": "fr_FR.UTF-8", "LANGUAGE": "fr_FR"}

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "xlink": "http://www.w3.org/1999/xlink",
}


def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (NS[prefix], local)


DATA_HEADER = ["Symbole", "Grandeur", "Valeur saisie", "Valeur lue", "Unité"]
RESULT_HEADER = ["Grandeur", "Valeur", "Unité", "Valeur à 4 chiffres significatifs"]
DECIMAL = re.compile(r"^-?\d+(\.\d+)?(e[+-]\d+)?$")


# --- what the values must read, computed here --------------------------------

def fixed(value, decimals):
    """The page's rounding: the exact binary value to `decimals` places, ties to even."""
    return "%.*f" % (decimals, value)


def significant(value):
    return "%.4g" % value


def shortest(value):
    """The shortest text that reads back as `value`, as copied chart values are written."""
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def label_quantity(label):
    return label.strip().rstrip(":").strip()


def label_unit(label):
    m = re.search(r"\(([^()]*)\)[^()]*$", label)
    return m.group(1) if m else ""


def in_french(shown):
    """A number cell's text in a French document, as LibreOffice 7.4 writes it: the comma."""
    return shown.replace(".", ",").replace("e", "E")


def same_number(a, b):
    return math.isclose(a, b, rel_tol=1e-14, abs_tol=0.0) or a == b


# --- OpenDocument reading ------------------------------------------------------

def odf_text(element):
    """The text of an element as shown: text:s spaces, tabs and line breaks included."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == q("text:s"):
            parts.append(" " * int(child.get(q("text:c"), "1")))
        elif child.tag == q("text:tab"):
            parts.append("\t")
        elif child.tag == q("text:line-break"):
            parts.append("\n")
        elif child.tag not in (q("text:note"), q("office:annotation")):
            parts.append(odf_text(child))
        parts.append(child.tail or "")
    return "".join(parts)


class Cell:
    """A table cell as LibreOffice holds it: its type, its number if any, its text."""

    def __init__(self, element=None):
        self.type, self.value, self.text = "", None, ""
        if element is not None:
            self.type = element.get(q("office:value-type"), "")
            value = element.get(q("office:value"))
            self.value = float(value) if value is not None else None
            self.text = "\n".join(odf_text(p) for p in element.findall(q("text:p")))

    def describe(self):
        if self.type == "float":
            return "the number %r (%r)" % (self.value, self.text)
        return "a %s cell %r" % (self.type or "empty", self.text)


def table_rows(table, limit=2000):
    """A table's rows as lists of cells, repeated rows and columns written out
    (up to `limit`: a sheet repeats its empty rest), a covered cell empty."""
    rows = []
    for row in table.iter(q("table:table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (q("table:table-cell"), q("table:covered-table-cell")):
                continue
            repeat = min(int(cell.get(q("table:number-columns-repeated"), "1")), limit)
            covered = cell.tag == q("table:covered-table-cell")
            for _ in range(repeat):
                cells.append(Cell() if covered else Cell(cell))
        repeat = min(int(row.get(q("table:number-rows-repeated"), "1")), limit)
        rows.extend([cells] * repeat)
    return rows


def read_content(path):
    with zipfile.ZipFile(path) as z:
        return ET.fromstring(z.read("content.xml")), z.namelist()


# --- soffice -------------------------------------------------------------------

def soffice(profile, infilter, target, files, outdir):
    """One soffice run over `files` (own profile, French locale); the files it did not write."""
    os.makedirs(outdir, exist_ok=True)
    command = ["soffice", "--headless", "--norestore", "--nolockcheck",
               "-env:UserInstallation=file://" + profile]
    if infilter:
        command.append("--infilter=" + infilter)
    command += ["--convert-to", target, "--outdir", outdir] + files
    env = dict(os.environ, **FRENCH)
    run = subprocess.run(command, env=env, capture_output=True, text=True, timeout=300)
    extension = target.split(":")[0]
    missing = []
    for f in files:
        out = os.path.join(outdir, os.path.splitext(os.path.basename(f))[0] + "." + extension)
        if not os.path.isfile(out):
            missing.append(out)
    if missing:
        missing.append("(soffice said: %s)" % (run.stdout + run.stderr).strip())
    return missing


def chunks(items, count):
    count = max(1, min(count, len(items)))
    return [items[i::count] for i in range(count)]


def convert_all(out, pages, jobs, profiles):
    """Writer (ODT, then PDF of that ODT) and Calc (ODS) side by side."""
    notes = [os.path.join(out, p["files"]["html"]) for p in pages]
    sheets = notes + [os.path.join(out, p["files"]["chart_html"]) for p in pages
                      if "chart_html" in p["files"]]
    # Writer's batches carry two runs each: more of them than of Calc's.
    writer_batches = chunks(notes, max(1, (jobs * 3) // 5))
    calc_batches = chunks(sheets, max(1, jobs - len(writer_batches)))

    def writer(index, batch):
        profile = os.path.join(profiles, "writer-%d" % index)
        missing = soffice(profile, "HTML (StarWriter)", "odt", batch, os.path.join(out, "writer"))
        if missing:
            return missing
        odts = [os.path.join(out, "writer", os.path.splitext(os.path.basename(f))[0] + ".odt")
                for f in batch]
        return soffice(profile, None, "pdf", odts, os.path.join(out, "pdf"))

    def calc(index, batch):
        profile = os.path.join(profiles, "calc-%d" % index)
        return soffice(profile, "HTML (StarCalc)", "ods", batch, os.path.join(out, "calc"))

    with concurrent.futures.ThreadPoolExecutor(max_workers=len(writer_batches) + len(calc_batches)) as pool:
        futures = [pool.submit(writer, i, b) for i, b in enumerate(writer_batches)]
        futures += [pool.submit(calc, i, b) for i, b in enumerate(calc_batches)]
        missing = [m for f in futures for m in f.result()]
    return missing, 2 * len(writer_batches) + len(calc_batches), len(futures)


# --- checks --------------------------------------------------------------------

class Report:
    def __init__(self):
        self.problems = []

    def fail(self, page, what):
        self.problems.append("%s: %s" % (page, what))


def find_table(tables, header):
    """The first table whose first row starts with `header`."""
    for rows in tables:
        if rows and [c.text for c in rows[0][:len(header)]] == header:
            return rows
    return None


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def expected_unit(entry, symbol):
    """The field's unit; its label's parentheses hold either that unit or,
    for a unitless-looking label such as « Rugosité (n) », the symbol."""
    unit = entry["unit"]
    shown = label_unit(entry["label"])
    if shown not in ("", unit, symbol):
        raise ValueError("%r: the label shows %r, the field is in %r" % (entry["label"], shown, unit))
    return unit


def check_number_cell(report, page, where, cell, text):
    """A Writer number cell: the value of `text`, shown with its digits."""
    value = float(text)
    if cell.type != "float" or cell.value is None or not same_number(cell.value, value):
        report.fail(page, "%s: Writer holds %s, not the number %s" % (where, cell.describe(), text))
    elif cell.text not in (in_french(text), text):
        report.fail(page, "%s: Writer shows %r for %s (digits lost or changed)"
                    % (where, cell.text, text))


def check_chart_rows_writer(report, page, where, rows, chart):
    if rows is None:
        report.fail(page, "%s: no table headed %s" % (where, " | ".join(chart["header"])))
        return
    if len(rows) != len(chart["rows"]) + 1:
        report.fail(page, "%s: %d rows, expected a header and %d values"
                    % (where, len(rows), len(chart["rows"])))
        return
    for row, expected in zip(rows[1:], chart["rows"]):
        if row[0].text != expected[0]:
            report.fail(page, "%s: row %r where %r was drawn" % (where, row[0].text, expected[0]))
        for cell, value in zip(row[1:], expected[1:]):
            check_number_cell(report, page, "%s, %s" % (where, expected[0]), cell, shortest(value))


def check_writer(report, p, out):
    page = p["page"]
    stem = os.path.splitext(p["files"]["html"])[0]
    path = os.path.join(out, "writer", stem + ".odt")
    root, names = read_content(path)
    body = root.find(q("office:body")).find(q("office:text"))
    tables = [table_rows(t) for t in body.iter(q("table:table"))]
    paragraphs = [odf_text(e) for e in body.iter() if e.tag in (q("text:p"), q("text:h"))]

    title = "Note de calcul\u202f: " + page
    if not paragraphs or paragraphs[0] != title:
        report.fail(page, "Writer: the note does not open with %r" % title)

    # The data: a header, then each form row with what was typed.
    data = find_table(tables, DATA_HEADER)
    if not p["form"]:
        if data is not None:
            report.fail(page, "Writer: a data table on a page without a form")
    elif data is None:
        report.fail(page, "Writer: no data table (header %s)" % " | ".join(DATA_HEADER))
    elif len(data) != len(p["form"]) + 1:
        report.fail(page, "Writer: the data table has %d rows, expected a header and %d fields"
                    % (len(data), len(p["form"])))
    else:
        for entry, row in zip(p["form"], data[1:]):
            where = "Writer, data row %s" % entry["label"]
            if len(row) != len(DATA_HEADER):
                report.fail(page, "%s: %d cells" % (where, len(row)))
                continue
            if row[1].text != label_quantity(entry["label"]):
                report.fail(page, "%s: quantity %r" % (where, row[1].text))
            if entry["choice"]:
                if row[2].text != entry["text"]:
                    report.fail(page, "%s: choice %r, expected %r" % (where, row[2].text, entry["text"]))
            else:
                check_number_cell(report, page, where + ", typed value", row[2], entry["text"])
            unit = expected_unit(entry, row[0].text)
            if row[4].text != unit:
                report.fail(page, "%s: unit %r, expected %r" % (where, row[4].text, unit))

    # The result as the page showed it, then its table.
    for line in filter(None, p["result"].split("\n")):
        if not any(line in text for text in paragraphs):
            report.fail(page, "Writer: the result line %r is missing" % line)
    if p["shown"]:
        result = find_table(tables, RESULT_HEADER)
        if result is None:
            report.fail(page, "Writer: no result table (header %s)" % " | ".join(RESULT_HEADER))
        elif len(result) != len(p["shown"]) + 1:
            report.fail(page, "Writer: the result table has %d rows, expected a header and %d values"
                        % (len(result), len(p["shown"])))
        else:
            for shown, row in zip(p["shown"], result[1:]):
                where = "Writer, result %s" % shown["quantity"]
                if row[0].text != shown["quantity"]:
                    report.fail(page, "%s: quantity %r" % (where, row[0].text))
                check_number_cell(report, page, where, row[1], fixed(shown["value"], shown["decimals"]))
                if row[2].text != shown["unit"]:
                    report.fail(page, "%s: unit %r, expected %r" % (where, row[2].text, shown["unit"]))
                check_number_cell(report, page, where + " (4 digits)", row[3], significant(shown["value"]))

    # A chart page: its picture, as drawn, and its values.
    chart = p.get("chart")
    images = [e.get(q("xlink:href"), "") for e in body.iter(q("draw:image"))]
    if chart:
        pictures = [n for n in names if n.startswith("Pictures/")]
        if not pictures or not any(href in pictures for href in images):
            report.fail(page, "Writer: the chart's picture is missing (Pictures/: %s, draw:image: %s)"
                        % (pictures, images))
        else:
            with zipfile.ZipFile(path) as z:
                size = png_size(z.read(next(h for h in images if h in pictures)))
            if size != (chart["width"], chart["height"]):
                report.fail(page, "Writer: the chart's picture is %s, drawn %dx%d"
                            % (size, chart["width"], chart["height"]))
        check_chart_rows_writer(report, page, "Writer, chart values",
                                find_table(tables, chart["header"]), chart)
    elif images:
        report.fail(page, "Writer: a picture on a page without a chart")

    # The PDF Writer prints: the title and the result, as text.
    pdf = os.path.join(out, "pdf", stem + ".pdf")
    printed = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    flat = " ".join(printed.replace("\u00a0", " ").replace("\u202f", " ").split())
    for wanted in [page] + list(filter(None, p["result"].split("\n")))[:1]:
        wanted_flat = " ".join(wanted.replace("\u00a0", " ").replace("\u202f", " ").split())
        if wanted_flat not in flat:
            report.fail(page, "PDF: %r is not printed" % wanted)


def sheet_grid(path):
    root, _ = read_content(path)
    sheet = root.find(q("office:body")).find(q("office:spreadsheet")).find(q("table:table"))
    return table_rows(sheet)


def find_header(grid, header, start=0):
    """The row (from `start`) whose filled cells read `header`, with the column of each."""
    for r in range(start, len(grid)):
        filled = [(c, cell.text) for c, cell in enumerate(grid[r]) if cell.text]
        if [text for _, text in filled] == header:
            return r, [c for c, _ in filled]
    return None, None


def check_calc_number(report, page, where, grid, r, c, value):
    cell = grid[r][c] if r < len(grid) and c < len(grid[r]) else Cell()
    if cell.type != "float" or cell.value is None or not same_number(cell.value, value):
        report.fail(page, "%s: Calc holds %s, not the number %r" % (where, cell.describe(), value))


def check_calc_chart(report, page, where, grid, chart, start=0):
    r, columns = find_header(grid, chart["header"], start)
    if r is None:
        report.fail(page, "%s: no table headed %s" % (where, " | ".join(chart["header"])))
        return
    for i, expected in enumerate(chart["rows"]):
        for c, value in zip(columns[1:], expected[1:]):
            check_calc_number(report, page, "%s, %s" % (where, expected[0]), grid, r + 1 + i, c, value)


def check_calc(report, p, out):
    page = p["page"]
    stem = os.path.splitext(p["files"]["html"])[0]
    grid = sheet_grid(os.path.join(out, "calc", stem + ".ods"))

    r, columns = find_header(grid, DATA_HEADER)
    if r is None and p["form"]:
        report.fail(page, "Calc: no data table (header %s)" % " | ".join(DATA_HEADER))
    elif r is not None:
        for i, entry in enumerate(p["form"]):
            if not entry["choice"]:
                check_calc_number(report, page, "Calc, typed %s" % entry["label"],
                                  grid, r + 1 + i, columns[2], float(entry["text"]))
    if p["shown"]:
        r, columns = find_header(grid, RESULT_HEADER)
        if r is None:
            report.fail(page, "Calc: no result table (header %s)" % " | ".join(RESULT_HEADER))
        else:
            for i, shown in enumerate(p["shown"]):
                where = "Calc, result %s" % shown["quantity"]
                check_calc_number(report, page, where, grid, r + 1 + i, columns[1],
                                  float(fixed(shown["value"], shown["decimals"])))
                check_calc_number(report, page, where + " (4 digits)", grid, r + 1 + i, columns[3],
                                  float(significant(shown["value"])))
    chart = p.get("chart")
    if chart:
        check_calc_chart(report, page, "Calc, the note's chart values", grid, chart)
        data = os.path.join(out, "calc", os.path.splitext(p["files"]["chart_html"])[0] + ".ods")
        check_calc_chart(report, page, "Calc, « Copier les données »", sheet_grid(data), chart)


def check_text_rows(report, page, where, lines, header, expected_rows):
    """Tab-separated rows after `header`: each as the function `expected_rows` yields it."""
    joined = "\t".join(header)
    if joined not in lines:
        report.fail(page, "%s: no line %r" % (where, joined))
        return
    at = lines.index(joined) + 1
    for i, (label, expected) in enumerate(expected_rows):
        line = lines[at + i] if at + i < len(lines) else ""
        fields = line.split("\t")
        if len(fields) != len(expected):
            report.fail(page, "%s, %s: %r is not %d tab-separated fields" % (where, label, line, len(expected)))
            continue
        for field, want in zip(fields, expected):
            if callable(want):
                if not want(field):
                    report.fail(page, "%s, %s: %r in %r" % (where, label, field, line))
            elif field != want:
                report.fail(page, "%s, %s: %r where %r is expected" % (where, label, field, want))


def number_reading(value):
    """A plain-text number: "." decimals, and `value` when read back."""
    return lambda field: bool(DECIMAL.match(field)) and same_number(float(field), value)


def chart_text_rows(chart):
    return [(row[0], [row[0]] + [shortest(v) for v in row[1:]]) for row in chart["rows"]]


def check_text(report, p, out):
    page = p["page"]
    with open(os.path.join(out, p["files"]["text"]), encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows = []
    for entry in p["form"]:
        if entry["choice"]:
            typed = entry["text"]
        else:
            value = float(entry["text"])
            typed = lambda field, want=entry["text"], v=value: field == want and number_reading(v)(field)
        unit = entry["unit"]
        rows.append((entry["label"], [lambda field: True, label_quantity(entry["label"]), typed, "",
                                      lambda field, u=unit: field in (u, "")]))
    if p["form"]:
        check_text_rows(report, page, "text, data", lines, DATA_HEADER, rows)
    for line in filter(None, p["result"].split("\n")):
        if not any(text.startswith(line) for text in lines):
            report.fail(page, "text: the result line %r is missing" % line)
    if p["shown"]:
        rows = [(s["quantity"], [s["quantity"], fixed(s["value"], s["decimals"]), s["unit"],
                                 significant(s["value"])]) for s in p["shown"]]
        check_text_rows(report, page, "text, result", lines, RESULT_HEADER, rows)
    chart = p.get("chart")
    if chart:
        check_text_rows(report, page, "text, the note's chart values", lines, chart["header"],
                        chart_text_rows(chart))
        with open(os.path.join(out, p["files"]["chart_text"]), encoding="utf-8") as f:
            data = f.read().split("\n")
        check_text_rows(report, page, "text, « Copier les données »", data, chart["header"],
                        chart_text_rows(chart))
        if data[0] != "\t".join(chart["header"]) or len([l for l in data if l]) != len(chart["rows"]) + 1:
            report.fail(page, "text, « Copier les données »: not a header and one row per value")


# --- the picture of a note for the README ---------------------------------------

def write_picture(out, pages, target, dpi=80, margin=12):
    """The first page of the first note's PDF as Writer prints it, cut to its words."""
    stem = os.path.splitext(pages[0]["files"]["html"])[0]
    pdf = os.path.join(out, "pdf", stem + ".pdf")
    words = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"],
                           capture_output=True, text=True, check=True).stdout
    boxes = [tuple(float(v) for v in m) for m in re.findall(
        r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"', words)]
    if not boxes:
        sys.exit("office: no text on the first page of " + pdf)
    scale = dpi / 72.0  # PDF points to pixels
    left = max(0, int(min(b[0] for b in boxes) * scale) - margin)
    top = max(0, int(min(b[1] for b in boxes) * scale) - margin)
    right = int(max(b[2] for b in boxes) * scale) + margin
    bottom = int(max(b[3] for b in boxes) * scale) + margin
    subprocess.run(["pdftoppm", "-png", "-r", str(dpi), "-f", "1", "-l", "1", "-singlefile",
                    "-x", str(left), "-y", str(top), "-W", str(right - left), "-H", str(bottom - top),
                    pdf, os.path.splitext(target)[0]], check=True)


# --- main ------------------------------------------------------------------------

def write_notes(tool, out):
    runtime = tempfile.mkdtemp(prefix="velmora-runtime-")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen:configfile=" + os.path.abspath(SCREEN),
               XDG_RUNTIME_DIR=runtime, **FRENCH)
    run = subprocess.run([tool, out], env=env, capture_output=True, text=True)
    shutil.rmtree(runtime, ignore_errors=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        sys.exit("office: write_notes failed (exit %d)" % run.returncode)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("tool", help="the write_notes program")
    parser.add_argument("out", help="the folder for the notes and what LibreOffice makes of them")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 1, 8),
                        help="soffice runs side by side")
    parser.add_argument("--picture", help="also write a PNG of the first note as Writer prints it")
    args = parser.parse_args()
    if not shutil.which("soffice"):
        sys.exit("office: soffice is missing (libreoffice-writer-nogui, libreoffice-calc-nogui)")

    started = time.monotonic()
    shutil.rmtree(args.out, ignore_errors=True)
    write_notes(args.tool, args.out)
    with open(os.path.join(args.out, "expectations.json"), encoding="utf-8") as f:
        pages = json.load(f)["pages"]
    written = time.monotonic()

    profiles = tempfile.mkdtemp(prefix="velmora-office-")
    try:
        missing, runs, parallel = convert_all(args.out, pages, args.jobs, profiles)
    finally:
        shutil.rmtree(profiles, ignore_errors=True)
    if missing:
        sys.exit("office: LibreOffice did not convert:\n  " + "\n  ".join(missing))
    converted = time.monotonic()

    report = Report()
    for p in pages:
        for check in (check_writer, check_calc, check_text):
            try:
                check(report, p, args.out)
            except (OSError, ET.ParseError, zipfile.BadZipFile, KeyError, AttributeError) as e:
                report.fail(p["page"], "%s could not read its file: %s" % (check.__name__, e))
    if args.picture:
        write_picture(args.out, pages, args.picture)
    done = time.monotonic()

    charts = sum(1 for p in pages if "chart" in p)
    print("office: %d pages (%d with a chart): notes written in %.1f s, %d soffice runs (%d side by side) "
          "in %.1f s, checked in %.1f s; %.1f s in all"
          % (len(pages), charts, written - started, runs, parallel, converted - written, done - converted,
             done - started), flush=True)
    if report.problems:
        print("office: %d problem(s):" % len(report.problems), file=sys.stderr)
        for problem in report.problems:
            print("  " + problem, file=sys.stderr)
        sys.exit(1)
    print("office: Writer, Calc (fr_FR) and the plain text read every page's note as written")


if __name__ == "__main__":
    main()
