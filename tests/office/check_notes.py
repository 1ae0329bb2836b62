#!/usr/bin/env python3
"""The calculation notes as LibreOffice reads them, on every page.

write_notes (built beside the tests) computes each page's README example in
the window under a title block and writes its note as copied (HTML and
text), each chart's « Copier les données », the note as the program prints
it (a PDF), a journal of twenty computations (copied and printed), and
expectations.json. The notes are French: one notation, the decimal comma.
Then, under a French locale, as the engineers this program is for use
LibreOffice:

- Writer (the "HTML (StarWriter)" filter a paste uses) converts each note and
  the journal to ODT, then PDF: the data table has a header and one row per
  form row with the typed value, its quantity and unit (« sans dimension »
  where it has none); the result text is there, its table holds each shown
  value and its unit; a number cell is a number that shows the note's own
  text (its digits, the comma); every table's header row repeats; a chart
  page holds its picture, at the size drawn, in a frame no wider than the
  text area, and the chart's values; the journal holds every note, in order.
- Every PDF (Writer's and the program's own print): on every page the title
  and the title block in the header, « page x / N » in the footer, a table
  running on from the page before under its header, no header alone at a
  page's bottom, no number written « e-06 »; the picture within 16 cm.
- Calc ("HTML (StarCalc)") converts each note and each chart's copied data to
  ODS, and (the CSV filter) each note's plain text: every typed value, every
  result value and every plotted value is a number cell holding that value,
  not a text.
- The plain-text flavour: tables tab-separated, numbers with the note's
  comma, the values as computed here independently.
- A series (« Faire varier ce paramètre… » on the diameter page's slope):
  its copied table in Calc and its note in Writer, every number cell a
  number holding its value under the table's header.

Every soffice run has a profile of its own, so that several run side by side.
Fails naming the page and what is missing. Uses the standard library only.

usage: check_notes.py WRITE_NOTES OUT_DIR [--jobs N] [--picture PNG]
"""

import argparse
import concurrent.futures
import decimal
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
import unicodedata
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
DECIMAL = re.compile(r"^-?\d+(,\d+)?$")
EXPONENT = re.compile(r"\d[eE][-+]\d")
DIMENSIONLESS = "sans dimension"
PICTURE_MAX_CM = 16.0


# --- what the values must read, computed here --------------------------------

def fixed(value, decimals):
    """The page's rounding: the exact binary value to `decimals` places, ties to even."""
    return "%.*f" % (decimals, value)


def fixed_notation(value):
    """The shortest fixed-point text that reads back as `value`, as a table cell holds it."""
    text = format(decimal.Decimal(repr(float(value))), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def significant(value, digits=4):
    """`value` to `digits` significant digits, in fixed notation."""
    return fixed_notation(float("%.*g" % (digits, value)))


def plotted(value):
    """A plotted value as the note writes it: six significant digits."""
    return significant(value, 6)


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
    """A number written the French note's way (and as a French Writer shows a cell): the comma."""
    return shown.replace(".", ",")


def flat(text):
    """A printed text as compared: ligatures as letters, every run of spaces as one."""
    return " ".join(unicodedata.normalize("NFKC", text).split())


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


def convert_all(out, pages, journal, jobs, profiles, series=None):
    """Writer (ODT, then PDF of that ODT) and Calc (ODS, from HTML and from
    the plain text) side by side."""
    notes = [os.path.join(out, p["files"]["html"]) for p in pages] + [os.path.join(out, journal["html"])]
    sheets = notes[:-1] + [os.path.join(out, p["files"]["chart_html"]) for p in pages
                           if "chart_html" in p["files"]]
    if series:
        notes.append(os.path.join(out, series["note"]))
        sheets.append(os.path.join(out, series["html"]))
    texts = [os.path.join(out, p["files"]["text"]) for p in pages]
    # Writer's batches carry two runs each: more of them than of Calc's.
    writer_batches = chunks(notes, max(1, (jobs * 3) // 5))
    calc_count = max(2, jobs - len(writer_batches))
    calc_batches = [("HTML (StarCalc)", "calc", b) for b in chunks(sheets, (calc_count + 1) // 2)]
    # Tab-separated UTF-8 from the first line, read with the locale's decimal comma.
    calc_batches += [("Text - txt - csv (StarCalc):9,34,76,1", "calc-text", b)
                     for b in chunks(texts, calc_count // 2)]

    def writer(index, batch):
        profile = os.path.join(profiles, "writer-%d" % index)
        missing = soffice(profile, "HTML (StarWriter)", "odt", batch, os.path.join(out, "writer"))
        if missing:
            return missing
        odts = [os.path.join(out, "writer", os.path.splitext(os.path.basename(f))[0] + ".odt")
                for f in batch]
        return soffice(profile, None, "pdf", odts, os.path.join(out, "pdf"))

    def calc(index, infilter, folder, batch):
        profile = os.path.join(profiles, "calc-%d" % index)
        return soffice(profile, infilter, "ods", batch, os.path.join(out, folder))

    with concurrent.futures.ThreadPoolExecutor(max_workers=len(writer_batches) + len(calc_batches)) as pool:
        futures = [pool.submit(writer, i, b) for i, b in enumerate(writer_batches)]
        futures += [pool.submit(calc, i, f, d, b) for i, (f, d, b) in enumerate(calc_batches)]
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


def check_number_cell(report, page, where, cell, text, shown=None):
    """A Writer number cell: the value of `text` (written with the point),
    shown as the note writes it (`shown`; by default `text` with the comma)."""
    value = float(text)
    shown = in_french(text) if shown is None else shown
    if cell.type != "float" or cell.value is None or not same_number(cell.value, value):
        report.fail(page, "%s: Writer holds %s, not the number %s" % (where, cell.describe(), text))
    elif cell.text != shown:
        report.fail(page, "%s: Writer shows %r where the note writes %r (digits lost or changed, or two "
                    "notations)" % (where, cell.text, shown))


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
            check_number_cell(report, page, "%s, %s" % (where, expected[0]), cell, plotted(value))


def note_line(line):
    """A line of the program's (a result as the page shows it) as a French
    note writes it: the comma between digits, a long whole number grouped
    by thousands with narrow no-break spaces; quoted texts as they are."""
    def number(m):
        whole, fraction = m.group(1), m.group(2)
        if len(whole) >= 5:
            head = len(whole) % 3
            groups = ([whole[:head]] if head else []) + [whole[i:i + 3] for i in range(head, len(whole), 3)]
            whole = "\u202f".join(groups)
        return whole + ("," + fraction if fraction else "")
    parts = re.split(r"(«[^»]*»)", line)
    token = re.compile(r"(?<![0-9A-Za-z_.])(\d+)(?:\.(\d+))?(?![0-9A-Za-z_]|\.\d)")
    return "".join(part if part.startswith("«") else token.sub(number, part) for part in parts)


def text_width_cm(path):
    """The narrowest text area of the document's page styles, in cm."""
    with zipfile.ZipFile(path) as z:
        styles = ET.fromstring(z.read("styles.xml"))
    style = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    fo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
    used = {m.get("{%s}page-layout-name" % style) for m in styles.iter("{%s}master-page" % style)}
    widths = []
    for layout in styles.iter("{%s}page-layout" % style):
        if layout.get("{%s}name" % style) not in used:
            continue
        props = layout.find("{%s}page-layout-properties" % style)
        cm = lambda name: float(props.get("{%s}%s" % (fo, name), "0cm").rstrip("cm"))
        widths.append(cm("page-width") - cm("margin-left") - cm("margin-right"))
    return min(widths) if widths else None


def check_header_rows(report, page, where, body, headers):
    """Every table headed by one of `headers` has its header row as Writer's
    heading rows, which it repeats at the top of each page."""
    for table in body.iter(q("table:table")):
        rows = table_rows(table)
        if not rows:
            continue
        first = [c.text for c in rows[0]]
        if any(first[:len(h)] == h for h in headers) and table.find(q("table:table-header-rows")) is None:
            report.fail(page, "%s: the table headed %s has no heading row" % (where, " | ".join(first)))


def check_frames(report, page, where, path, root):
    """Every picture's frame no wider than the text area."""
    width = text_width_cm(path)
    for frame in root.iter(q("draw:frame")):
        svg = frame.get("{urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0}width", "0cm")
        if width is None or float(svg.rstrip("cm")) > width + 1e-6:
            report.fail(page, "%s: a picture %s wide on a text area of %s cm" % (where, svg, width))


def check_writer(report, p, out, title_block):
    page = p["page"]
    stem = os.path.splitext(p["files"]["html"])[0]
    path = os.path.join(out, "writer", stem + ".odt")
    root, names = read_content(path)
    body = root.find(q("office:body")).find(q("office:text"))
    tables = [table_rows(t) for t in body.iter(q("table:table"))]
    paragraphs = [odf_text(e) for e in body.iter() if e.tag in (q("text:p"), q("text:h"))]

    title = p["title"]
    if not paragraphs or paragraphs[0] != title:
        report.fail(page, "Writer: the note does not open with %r" % title)
    # The title block, first table of the note, as typed.
    if not tables or [[c.text for c in row] for row in tables[0]] != title_block:
        report.fail(page, "Writer: the note's first table is not the title block %r" % title_block)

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
            unit = expected_unit(entry, row[0].text) or ("" if entry["choice"] else DIMENSIONLESS)
            if row[4].text != unit:
                report.fail(page, "%s: unit %r, expected %r" % (where, row[4].text, unit))

    # The result as the page showed it, in the note's notation, then its table.
    for line in filter(None, p["result"].split("\n")):
        if not any(note_line(line) in text for text in paragraphs):
            report.fail(page, "Writer: the result line %r is missing" % note_line(line))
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
                if row[2].text != (shown["unit"] or DIMENSIONLESS):
                    report.fail(page, "%s: unit %r, expected %r" % (where, row[2].text, shown["unit"]))
                check_number_cell(report, page, where + " (4 digits)", row[3], significant(shown["value"]))
    headers = [DATA_HEADER, RESULT_HEADER]

    # A chart page: its picture, as drawn, within the text area, and its values.
    chart = p.get("chart")
    images = [e.get(q("xlink:href"), "") for e in body.iter(q("draw:image"))]
    if chart:
        headers.append(chart["header"])
        pictures = [n for n in names if n.startswith("Pictures/")]
        if not pictures or not any(href in pictures for href in images):
            report.fail(page, "Writer: the chart's picture is missing (Pictures/: %s, draw:image: %s)"
                        % (pictures, images))
        else:
            with zipfile.ZipFile(path) as z:
                size = png_size(z.read(next(h for h in images if h in pictures)))
            # Its pixels kept: laid out again at the page's width, its height rounds to a pixel.
            if size is None or size[0] != chart["width"] or abs(size[1] - chart["height"]) > 1:
                report.fail(page, "Writer: the chart's picture is %s, drawn %dx%d"
                            % (size, chart["width"], chart["height"]))
        check_frames(report, page, "Writer", path, body)
        check_chart_rows_writer(report, page, "Writer, chart values",
                                find_table(tables, chart["header"]), chart)
    elif images:
        report.fail(page, "Writer: a picture on a page without a chart")
    check_header_rows(report, page, "Writer", body, headers)


def table_lines(text):
    """The tables of a note's plain text as a printed page shows them: each
    header line and each row line (cells joined by one space)."""
    headers, rows, in_table = set(), set(), False
    for line in text.split("\n"):
        if "\t" not in line:
            in_table = False
            continue
        flat_line = flat(" ".join(cell for cell in line.split("\t") if cell))
        (rows if in_table else headers).add(flat_line)
        in_table = True
    return headers, rows - headers


def pdf_pages(pdf):
    printed = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    pages = printed.split("\f")
    while pages and not pages[-1].strip():
        pages.pop()
    return pages


def check_pdf(report, name, pdf, header, text, picture=False):
    """Every page of a PDF: `header` (title and title block) at its top,
    « page x / N » at its bottom, a table running on under its header, no
    header alone at the bottom, no « e-06 »; a picture within 16 cm.
    Returns the page count."""
    pages = pdf_pages(pdf)
    if not pages:
        report.fail(name, "%s: no page" % pdf)
        return 0
    headers, rows = table_lines(text)
    wanted = flat(header)
    for number, page_text in enumerate(pages, 1):
        where = "%s, page %d" % (os.path.basename(pdf), number)
        match = EXPONENT.search(page_text)
        if match:
            report.fail(name, "%s: a number written %r" % (where, match.group(0)))
        lines = [flat(l) for l in page_text.split("\n") if l.strip()]
        block, body = "", 0
        while body < len(lines) and len(block) < len(wanted):
            block = (block + " " + lines[body]).strip()
            body += 1
        if block != wanted:
            report.fail(name, "%s: the header reads %r, not %r" % (where, block, wanted))
            continue
        footer = "page %d / %d" % (number, len(pages))
        if not lines[-1].endswith(footer) or not lines[-1].startswith("Velmora "):
            report.fail(name, "%s: the footer reads %r, not « … %s »" % (where, lines[-1], footer))
        if body < len(lines) - 1:
            if lines[body] in rows:
                report.fail(name, "%s: a table runs on without its header: %r" % (where, lines[body]))
            if lines[-2] in headers:
                report.fail(name, "%s: a table's header alone at the bottom: %r" % (where, lines[-2]))
    if picture:
        listed = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout.split("\n")[2:]
        images = [l.split() for l in listed if l.strip()]
        if not images:
            report.fail(name, "%s: no picture" % pdf)
        for image in images:
            width_cm = float(image[3]) / float(image[12]) * 2.54
            if width_cm > PICTURE_MAX_CM + 0.05:
                report.fail(name, "%s: a picture %.2f cm wide" % (pdf, width_cm))
    return len(pages)


def check_pdfs(report, p, out, block_line):
    """The note as Writer prints it and as the program prints it."""
    page = p["page"]
    stem = os.path.splitext(p["files"]["html"])[0]
    with open(os.path.join(out, p["files"]["text"]), encoding="utf-8") as f:
        text = f.read()
    check_pdf(report, page, os.path.join(out, "pdf", stem + ".pdf"), p["title"] + " — " + block_line, text,
              "chart" in p)
    check_pdf(report, page, os.path.join(out, p["files"]["printed"]), p["title"] + " " + block_line, text,
              "chart" in p)
    # The result as the page showed it, printed.
    printed = flat(" ".join(pdf_pages(os.path.join(out, p["files"]["printed"]))))
    for line in list(filter(None, p["result"].split("\n")))[:1]:
        if flat(note_line(line)) not in printed:
            report.fail(page, "printed: %r is not printed" % note_line(line))


def check_pdfs_of(block_line):
    return lambda report, p, out: check_pdfs(report, p, out, block_line)


def check_journal(report, journal, out, block_line):
    """The journal of twenty computations, pasted into Writer and printed:
    every note in order, each table's header repeated, the pages checked as
    a note's. Returns Writer's and the print's page counts."""
    name = "journal"
    path = os.path.join(out, "writer", "journal.odt")
    root, _ = read_content(path)
    body = root.find(q("office:body")).find(q("office:text"))
    headings = [odf_text(e) for e in body.iter(q("text:h"))]
    titles = [h for h in headings if h.startswith("Note de calcul")]
    if titles != journal["notes"]:
        report.fail(name, "Writer: the notes read %r, not %r" % (titles, journal["notes"]))
    check_header_rows(report, name, "Writer", body, [DATA_HEADER, RESULT_HEADER])
    check_frames(report, name, "Writer", path, body)
    with open(os.path.join(out, journal["text"]), encoding="utf-8") as f:
        text = f.read()
    writer = check_pdf(report, name, os.path.join(out, "pdf", "journal.pdf"),
                       journal["title"] + " — " + block_line, text, True)
    printed = check_pdf(report, name, os.path.join(out, journal["printed"]),
                        journal["title"] + " " + block_line, text, True)
    return writer, printed


def check_series(report, series, out):
    """A series of the diameter page pasted from « Copier » into Calc, and its
    note into Writer: every number cell a number holding its value, under
    the table's header."""
    name = "series"
    grid = sheet_grid(os.path.join(out, "calc", os.path.splitext(series["html"])[0] + ".ods"))
    r, columns = find_header(grid, series["header"])
    if r is None:
        report.fail(name, "Calc: no table headed %s" % " | ".join(series["header"]))
    else:
        for i, row in enumerate(series["rows"]):
            for c, value in zip(columns, row):
                if value is not None:
                    check_calc_number(report, name, "Calc, row %d" % (i + 1), grid, r + 1 + i, c, value)
    root, _ = read_content(os.path.join(out, "writer", os.path.splitext(series["note"])[0] + ".odt"))
    body = root.find(q("office:body")).find(q("office:text"))
    table = find_table([table_rows(t) for t in body.iter(q("table:table"))], series["header"])
    if table is None or len(table) != len(series["rows"]) + 1:
        report.fail(name, "Writer: no table of %d rows under %s" % (len(series["rows"]), " | ".join(series["header"])))
        return
    for i, (cells, row) in enumerate(zip(table[1:], series["rows"])):
        for cell, value in zip(cells, row):
            if value is not None and (cell.type != "float" or cell.value is None or not same_number(cell.value, value)):
                report.fail(name, "Writer, row %d: %s, not the number %r" % (i + 1, cell.describe(), value))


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


def check_calc_chart(report, page, where, grid, chart, value_of=float, start=0):
    """The chart's rows in a sheet, each value `value_of` the plotted one."""
    r, columns = find_header(grid, chart["header"], start)
    if r is None:
        report.fail(page, "%s: no table headed %s" % (where, " | ".join(chart["header"])))
        return
    for i, expected in enumerate(chart["rows"]):
        for c, value in zip(columns[1:], expected[1:]):
            check_calc_number(report, page, "%s, %s" % (where, expected[0]), grid, r + 1 + i, c, value_of(value))


def check_calc_note(report, p, grid, what):
    """A note's tables in a French Calc: every number a number."""
    page = p["page"]
    r, columns = find_header(grid, DATA_HEADER)
    if r is None and p["form"]:
        report.fail(page, "Calc (%s): no data table (header %s)" % (what, " | ".join(DATA_HEADER)))
    elif r is not None:
        for i, entry in enumerate(p["form"]):
            if not entry["choice"]:
                check_calc_number(report, page, "Calc (%s), typed %s" % (what, entry["label"]),
                                  grid, r + 1 + i, columns[2], float(entry["text"]))
    if p["shown"]:
        r, columns = find_header(grid, RESULT_HEADER)
        if r is None:
            report.fail(page, "Calc (%s): no result table (header %s)" % (what, " | ".join(RESULT_HEADER)))
        else:
            for i, shown in enumerate(p["shown"]):
                where = "Calc (%s), result %s" % (what, shown["quantity"])
                check_calc_number(report, page, where, grid, r + 1 + i, columns[1],
                                  float(fixed(shown["value"], shown["decimals"])))
                check_calc_number(report, page, where + " (4 digits)", grid, r + 1 + i, columns[3],
                                  float(significant(shown["value"])))
    chart = p.get("chart")
    if chart:
        check_calc_chart(report, page, "Calc (%s), the note's chart values" % what, grid, chart,
                         lambda v: float(plotted(v)))


def check_calc(report, p, out):
    stem = os.path.splitext(p["files"]["html"])[0]
    check_calc_note(report, p, sheet_grid(os.path.join(out, "calc", stem + ".ods")), "HTML")
    # The plain text, as a French Calc reads it pasted as text: the comma.
    check_calc_note(report, p, sheet_grid(os.path.join(out, "calc-text", stem + ".ods")), "text")
    chart = p.get("chart")
    if chart:
        data = os.path.join(out, "calc", os.path.splitext(p["files"]["chart_html"])[0] + ".ods")
        check_calc_chart(report, p["page"], "Calc, « Copier les données »", sheet_grid(data), chart)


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
    """A plain-text number: the note's comma, and `value` when read back."""
    return lambda field: bool(DECIMAL.match(field)) and same_number(float(field.replace(",", ".")), value)


def chart_text_rows(chart, write):
    return [(row[0], [row[0]] + [write(v) for v in row[1:]]) for row in chart["rows"]]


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
            typed = lambda field, want=in_french(entry["text"]), v=value: field == want and number_reading(v)(field)
        unit = entry["unit"] or ("" if entry["choice"] else DIMENSIONLESS)
        rows.append((entry["label"], [lambda field: True, label_quantity(entry["label"]), typed, "",
                                      lambda field, u=unit: field == u]))
    if p["form"]:
        check_text_rows(report, page, "text, data", lines, DATA_HEADER, rows)
    for line in filter(None, p["result"].split("\n")):
        if not any(text.startswith(note_line(line)) for text in lines):
            report.fail(page, "text: the result line %r is missing" % note_line(line))
    if p["shown"]:
        rows = [(s["quantity"], [s["quantity"], number_reading(float(fixed(s["value"], s["decimals"]))),
                                 s["unit"] or DIMENSIONLESS, in_french(significant(s["value"]))])
                for s in p["shown"]]
        check_text_rows(report, page, "text, result", lines, RESULT_HEADER, rows)
    if EXPONENT.search("\n".join(lines)):
        report.fail(page, "text: a number written %r" % EXPONENT.search("\n".join(lines)).group(0))
    chart = p.get("chart")
    if chart:
        check_text_rows(report, page, "text, the note's chart values", lines, chart["header"],
                        chart_text_rows(chart, lambda v: in_french(plotted(v))))
        # « Copier les données » keeps each value exactly, with the point.
        with open(os.path.join(out, p["files"]["chart_text"]), encoding="utf-8") as f:
            data = f.read().split("\n")
        check_text_rows(report, page, "text, « Copier les données »", data, chart["header"],
                        chart_text_rows(chart, shortest))
        if data[0] != "\t".join(chart["header"]) or len([l for l in data if l]) != len(chart["rows"]) + 1:
            report.fail(page, "text, « Copier les données »: not a header and one row per value")


# --- the pictures of notes for the README ----------------------------------------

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


def write_page_pictures(out, pages, folder, dpi=60):
    """Two whole A4 pages: the page of a chart page's note that holds its
    chart, as Writer prints the pasted note, and the first page of the
    journal as the program prints it."""
    os.makedirs(folder, exist_ok=True)
    chart_page = next(p for p in pages if "chart" in p and p["chart"]["header"][0] == "Série")
    pdf = os.path.join(out, "pdf", os.path.splitext(chart_page["files"]["html"])[0] + ".pdf")
    listed = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
    number = listed.split("\n")[2].split()[0]
    for source, page, name in ((pdf, number, "note-chart-page"),
                               (os.path.join(out, "journal-printed.pdf"), "1", "journal-first-page")):
        subprocess.run(["pdftoppm", "-png", "-r", str(dpi), "-f", page, "-l", page, "-singlefile", source,
                        os.path.join(folder, name)], check=True)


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
    parser.add_argument("--page-pictures", metavar="DIR",
                        help="also write two A4 pages as PNGs into DIR: a chart page's note as Writer prints "
                             "it, the journal's first page as the program prints it")
    args = parser.parse_args()
    if not shutil.which("soffice"):
        sys.exit("office: soffice is missing (libreoffice-writer-nogui, libreoffice-calc-nogui)")

    started = time.monotonic()
    shutil.rmtree(args.out, ignore_errors=True)
    write_notes(args.tool, args.out)
    with open(os.path.join(args.out, "expectations.json"), encoding="utf-8") as f:
        expectations = json.load(f)
    pages, journal = expectations["pages"], expectations["journal"]
    title_block = expectations["title_block"]
    block_line = expectations["title_block_line"]
    written = time.monotonic()

    profiles = tempfile.mkdtemp(prefix="velmora-office-")
    try:
        missing, runs, parallel = convert_all(args.out, pages, journal, args.jobs, profiles,
                                              expectations.get("series"))
    finally:
        shutil.rmtree(profiles, ignore_errors=True)
    if missing:
        sys.exit("office: LibreOffice did not convert:\n  " + "\n  ".join(missing))
    converted = time.monotonic()

    report = Report()
    checks = (lambda r, p, o: check_writer(r, p, o, title_block), check_pdfs_of(block_line), check_calc,
              check_text)
    for p in pages:
        for check in checks:
            try:
                check(report, p, args.out)
            except (OSError, ET.ParseError, zipfile.BadZipFile, KeyError, AttributeError, IndexError) as e:
                report.fail(p["page"], "a check could not read its file: %r" % e)
    journal_pages = (0, 0)
    try:
        journal_pages = check_journal(report, journal, args.out, block_line)
    except (OSError, ET.ParseError, zipfile.BadZipFile, KeyError, AttributeError, IndexError) as e:
        report.fail("journal", "a check could not read its file: %r" % e)
    try:
        check_series(report, expectations["series"], args.out)
    except (OSError, ET.ParseError, zipfile.BadZipFile, KeyError, AttributeError, IndexError) as e:
        report.fail("series", "a check could not read its file: %r" % e)
    if args.picture:
        write_picture(args.out, pages, args.picture)
    if args.page_pictures:
        write_page_pictures(args.out, pages, args.page_pictures)
    done = time.monotonic()

    charts = sum(1 for p in pages if "chart" in p)
    print("office: %d pages (%d with a chart): notes written in %.1f s, %d soffice runs (%d side by side) "
          "in %.1f s, checked in %.1f s; %.1f s in all"
          % (len(pages), charts, written - started, runs, parallel, converted - written, done - converted,
             done - started), flush=True)
    print("office: the journal of %d computations: %d A4 pages in Writer, %d as the program prints it"
          % (len(journal["notes"]), journal_pages[0], journal_pages[1]), flush=True)
    if report.problems:
        print("office: %d problem(s):" % len(report.problems), file=sys.stderr)
        for problem in report.problems:
            print("  " + problem, file=sys.stderr)
        sys.exit(1)
    print("office: Writer, Calc (fr_FR), the plain text and the printed PDFs read every page's note and the "
          "journal as written")


if __name__ == "__main__":
    main()
