#!/usr/bin/env python3
"""Which tests catch which fault: each fault of the list below planted alone
in a scratch copy of the committed tree (HEAD), built as ./scripts/test builds
(warnings as errors) and run against the whole suite with CTest, then taken
out again before the next one. The faults are those a reviewer planted by hand
and saw in the running program while every test still passed: a changed
symbol or unit, a lost parenthesis, a misprinted DN, a spoken text, a focus
ring, a colour, an exit status.

usage: tools/plant_faults.py [--only REGEX] [--jobs N] [--keep] [--check]
Prints a table, fault -> the tests that failed (with their first failing
function), and exits 1 when a fault fails no test, when a fault no longer
applies to the code (its text is not found once in its file: mend the list)
or when a fault does not build. --check only verifies that
every fault still applies to HEAD, without building.
"""
import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent

def fault(name, path, old, new):
    return {"name": name, "edits": [(path, old, new)]}


def faults(name, edits):
    return {"name": name, "edits": edits}


FAULTS = [
    # What a note writes: the steps' symbols and units, from the formulas.
    fault("velocity step written W", "src/calculations/network_calculations.cpp",
          'return w.let("V", 1.0 / roughness', 'return w.let("W", 1.0 / roughness'),
    fault("head loss section written B", "src/calculations/network_calculations.cpp",
          'const Term A = w.let("A", pi', 'const Term A = w.let("B", pi'),
    fault("diameter factor written L·Q·n", "src/calculations/network_calculations.h",
          'kFullPipeDiameterFactor{.symbol = "K"', 'kFullPipeDiameterFactor{.symbol = "L"'),
    fault("pump curve flows in m³/i", "src/calculations/pumping_calculations.cpp",
          'kPumpCurve[i].flow, "m³/h");', 'kPumpCurve[i].flow, "m³/i");'),
    fault("rational intensity in mn/h", "src/calculations/stormwater_calculations.cpp",
          'w.constant(kRationalOffset)), "mm/h");', 'w.constant(kRationalOffset)), "mn/h");'),
    fault("lagoon step « volume rébcteur »", "src/calculations/environmental_calculations.cpp",
          'w.let("volume réacteur", capacity * kLagoons', 'w.let("volume rébcteur", capacity * kLagoons'),
    # The formula writer.
    fault("change of unit with the step before's unit", "src/calculations/worksheet.cpp",
          "from_unit = steps_[i].unit;", "from_unit = i > 0 ? steps_[i - 1].unit : steps_[i].unit;"),
    fault("parenthesis of a part lost", "src/calculations/worksheet.cpp",
          "            write(out, child, notation, numbers);\n        }\n        out += ')';\n    };",
          "            write(out, child, notation, numbers);\n        }\n    };"),
    fault("parenthesis of ε/D or a negative number lost", "src/calculations/worksheet.cpp",
          "            out += '(';\n            write(out, child, notation, numbers);\n            out += ')';\n",
          "            out += '(';\n            write(out, child, notation, numbers);\n"),
    fault("a base with its power of ten written bare under its power", "src/calculations/worksheet.cpp",
          "    case Kind::Power: {\n        operand(n.left, true, true);", "    case Kind::Power: {\n        operand(n.left, true);"),
    fault("every symbol of the HTML flavour escaped as &", "src/calculations/worksheet.cpp",
          "        if (c == '&')\n", "        if (c != '<' && c != '>')\n"),
    # The note's HTML and text.
    fault("paragraphs opened with <q>", "src/gui/note/calculation_note.cpp",
          'html += u"<p>"_s + rich + u"</p>"_s;', 'html += u"<q>"_s + rich + u"</p>"_s;'),
    fault("bar chart's table never closed", "src/gui/charts/chart_data.cpp",
          '''        text.description += u' ' + told.join(semicolon()) + u'.';
    text.html += u"</table>"_s;
''', "        text.description += u' ' + told.join(semicolon()) + u'.';\n"),
    fault("the note's chart table never closed", "src/gui/note/calculation_note.cpp",
          "    out.text += description + u'\\n';\n    table.end(out);\n", "    out.text += description + u'\\n';\n"),
    fault("header « Uniué »", "src/gui/note/calculation_note.cpp",
          'u"Valeur lue"_s, u"Unité"_s});', 'u"Valeur lue"_s, u"Uniué"_s});'),
    fault("empty change-of-unit line", "src/gui/note/calculation_note.cpp",
          '        parts << with_unit(value, unit);\n        return parts.join(u" = "_s);',
          '        parts << with_unit(value, unit);\n        return {};'),
    fault("nothing after the colon of an overflow", "src/calculations/checked_math.cpp",
          'return "résultat trop grand pour être représenté";', 'return "";'),
    fault("« HMT: nan m (nan m) »", "src/gui/note/calculation_note.cpp",
          "    if (!std::isfinite(shown.value))\n        return false;\n", ""),
    fault("chart description missing from the plain text", "src/gui/note/calculation_note.cpp",
          "    out.text += description + u'\\n';\n", ""),
    # Menus.
    fault("« (1 calculs) »", "src/gui/note/calculation_note.cpp",
          '(computations <= 1 ? u" calcul)"_s', '(computations < 1 ? u" calcul)"_s'),
    fault("note entry greyed after a computation, active before", "src/gui/frame/result_menus.cpp",
          "note->setEnabled(state->last() != nullptr);", "note->setEnabled(state->last() == nullptr);"),
    # Remarks.
    fault("DN 201 in the series", "src/calculations/remarks.h", "{150, 200, 250,", "{150, 201, 250,"),
    fault("DN 501 in the series", "src/calculations/remarks.h", "450, 500, 600,", "450, 501, 600,"),
    fault("DN 1101 in the series", "src/calculations/remarks.h", "1000, 1100, 1200,", "1000, 1101, 1200,"),
    fault("DN 1501 in the series", "src/calculations/remarks.h", "1400, 1500, 1600,", "1400, 1501, 1600,"),
    fault("remark line drawn below its line", "src/gui/frame/page_builder.cpp",
          "remark_->setGeometry(0, (height() + label_height()) / 2, width(), remark_height());",
          "remark_->setGeometry(0, height(), width(), remark_height());"),
    # What a screen reader hears.
    fault("« Volute ov Multistage »", "src/gui/accessibility/choice_accessible.cpp",
          'u" ou "_s + list;', 'u" ov "_s + list;'),
    fault("« autret choix »", "src/gui/accessibility/choice_accessible.cpp",
          'u"autres choix\\u202F: "_s', 'u"autret choix\\u202F: "_s'),
    fault("DeleteText(1, 2) deletes past its end", "src/gui/accessibility/field_accessible.cpp",
          "        field()->setSelection(start, end - start);\n        field()->del();",
          "        field()->setSelection(start, end);\n        field()->del();"),
    faults("Shift+F1 on a list repeats its label", [
        ("src/gui/help/help_window.cpp", "        line = spoken_description(widget);",
         "        auto* form = qobject_cast<QFormLayout*>(widget->parentWidget()->layout());\n"
         "        auto* label = form ? qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(widget))) "
         ": nullptr;\n"
         "        line = widget->inherits(\"QComboBox\") && label ? label->text() : spoken_description(widget);"),
        ("src/gui/help/help_window.cpp", "#include <QCloseEvent>\n",
         "#include <QCloseEvent>\n#include <QFormLayout>\n#include <QLabel>\n"),
    ]),
    fault("chart description spoken again by the first note", "src/gui/charts/chart_panel.cpp",
          "    panel.speaks_ = false;\n", ""),
    # Focus and colour.
    fault("focus ring of a list or button keeps its size", "src/gui/frame/field_focus.cpp",
          "        } else if (event->type() == QEvent::Resize) {\n"
          "            if (FocusRing* ring = ring_of(owner, false))\n"
          "                ring->setGeometry(owner->rect());\n        }",
          "        }"),
    fault("a click selects the field's whole text", "src/gui/frame/field_focus.cpp",
          "reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;",
          "reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason\n"
          "        || reason == Qt::MouseFocusReason;"),
    fault("WCAG contrast 19:1 for black on white", "src/gui/frame/colours.cpp",
          "return (std::max(la, lb) + 0.05)", "return (std::max(la, lb) - 0.05)"),
    fault("What's This pointer « forbidden » over explained widgets", "src/gui/help/explanation.cpp",
          "const bool asked = event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis;",
          "const bool asked = event->type() == QEvent::WhatsThis;"),
    # The program's exit status.
    fault("a normal close exits 1", "src/main.cpp",
          "    return QApplication::exec();", "    return QApplication::exec() == 0 ? 1 : 0;"),
]

def run(cmd, cwd, log, env=None, timeout=None):
    with open(log, "w", encoding="utf-8") as out:
        return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, env=env, timeout=timeout).returncode


def applies(tree, entry):
    """Why the fault cannot be planted in `tree`, or None."""
    for path, old, _ in entry["edits"]:
        text = (tree / path).read_text(encoding="utf-8")
        count = text.count(old)
        if count != 1:
            return f"{path}: the text to change is found {count} times, not once"
    return None


def plant(tree, entry):
    """Plants the fault; returns the files' original texts."""
    originals = {}
    for path, old, new in entry["edits"]:
        file = tree / path
        text = file.read_text(encoding="utf-8")
        originals.setdefault(path, text)
        file.write_text(text.replace(old, new, 1), encoding="utf-8")
    return originals


def restore(tree, originals):
    for path, text in originals.items():
        (tree / path).write_text(text, encoding="utf-8")


def failures(log):
    """The tests that failed, each with its first failing Qt Test function."""
    text = log.read_text(encoding="utf-8", errors="replace")
    failed = re.findall(r"^\s*\d+ - (\S+) \((.+)\)$", text, re.M)
    result = []
    for test, why in failed:
        section = re.search(rf"Test\s+#\d+: {re.escape(test)} \.+.*?(?=\n\s*(?:Start\s+\d+:|\d+/\d+ Test)|\Z)",
                            text, re.S)
        body = section.group(0) if section else ""
        functions = re.findall(r"FAIL!\s+: \w+::(\w+)(\([^)]*\))?", body)
        seen = []
        for function, _ in functions:
            if function not in seen:
                seen.append(function)
        first = re.search(r"^(FAIL[^\n]*)$", body, re.M)
        detail = ", ".join(seen) if seen else (first.group(1)[:100] if first else why)
        result.append((test, detail))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", maxsplit=1)[0])
    parser.add_argument("--only", help="plant only the faults whose name matches this regular expression")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 2, 8))
    parser.add_argument("--keep", action="store_true", help="keep the scratch copy and its logs")
    parser.add_argument("--check", action="store_true", help="only check that every fault applies to HEAD")
    args = parser.parse_args()
    chosen = [entry for entry in FAULTS if not args.only or re.search(args.only, entry["name"])]
    if not chosen:
        sys.exit(f"no fault matches {args.only}")

    work = pathlib.Path(tempfile.mkdtemp(prefix="velmora-faults-"))
    tree = work / "tree"
    rows = []
    problems = []
    try:
        subprocess.run(["git", "clone", "--quiet", str(ROOT), str(tree)], check=True)
        stale = [(entry["name"], why) for entry in chosen if (why := applies(tree, entry))]
        for name, why in stale:
            print(f"does not apply: {name}: {why}")
        if stale:
            sys.exit(1)
        if args.check:
            print(f"{len(chosen)} fault(s) apply to HEAD")
            return
        build = tree / "build"
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="fr_FR.UTF-8")
        if run(["cmake", "-S", ".", "-B", str(build), "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DVELMORA_WERROR=ON",
                "-DVELMORA_BUILD_BENCH=OFF"], tree, work / "configure.log") != 0:
            sys.exit(f"configure failed ({work / 'configure.log'})")
        ctest = ["ctest", "--test-dir", str(build), "--output-on-failure", "-j", str(args.jobs), "--timeout", "120"]
        # The suite first passes as it stands: every failure below is the fault's.
        if run(["cmake", "--build", str(build), "-j", str(args.jobs)], tree, work / "build.log") != 0:
            sys.exit(f"HEAD does not build ({work / 'build.log'})")
        if run(ctest, tree, work / "ctest.log", env=env, timeout=1800) != 0:
            sys.exit(f"the suite fails on HEAD itself ({work / 'ctest.log'})")
        print(f"HEAD builds and passes; planting {len(chosen)} fault(s), one at a time")
        for number, entry in enumerate(chosen, 1):
            name = entry["name"]
            slug = f"{number:02d}"
            originals = plant(tree, entry)
            start = time.monotonic()
            try:
                built = run(["cmake", "--build", str(build), "-j", str(args.jobs)], tree,
                            work / f"{slug}-build.log") == 0
                failed = []
                if built:
                    run(ctest, tree, work / f"{slug}-ctest.log", env=env, timeout=1800)
                    failed = failures(work / f"{slug}-ctest.log")
            finally:
                restore(tree, originals)
            seconds = time.monotonic() - start
            if not built:
                verdict = "DOES NOT BUILD"
                problems.append(f"{name}: does not build ({work / f'{slug}-build.log'})")
            elif failed:
                verdict = "caught"
            else:
                verdict = "NOT CAUGHT"
                problems.append(f"{name}: no test fails")
            caught_by = "; ".join(f"{test} ({detail})" for test, detail in failed) or "-"
            print(f"{number:2d}. {name}: {verdict} [{seconds:.0f} s]\n      {caught_by}", flush=True)
            rows.append((name, verdict, caught_by))
        # The copy as committed again, built and passing: nothing planted is left behind.
        if run(["cmake", "--build", str(build), "-j", str(args.jobs)], tree, work / "final-build.log") != 0 \
                or run(ctest, tree, work / "final-ctest.log", env=env, timeout=1800) != 0:
            problems.append("the copy restored does not build or pass")
    finally:
        if args.keep:
            print(f"scratch copy and logs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print()
    print("| fault | verdict | failing tests (first failing functions) |")
    print("|---|---|---|")
    for name, verdict, caught_by in rows:
        print(f"| {name} | {verdict} | {caught_by} |")
    for problem in problems:
        print(f"PROBLEM: {problem}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
