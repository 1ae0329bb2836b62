#!/usr/bin/env python3
"""What a change of the page list does to the test suite, in scratch copies of
the committed tree (HEAD): a page added before « Calcul de Diamètres », and the
first page of the network tab moved to its end. Each copy is built with
AddressSanitizer and UBSan and runs the whole suite under a time limit per
test; the suite must end in seconds, every failure naming what differs, with
no time-out and no sanitizer report. Adding the page is one definition and one
line in its domain's list: the files it touches are counted.

usage: tools/page_added_check.py [--keep] [--jobs N]
Prints, for each change, the files it touched, the tests that failed with
their first failure line, the suite's wall time; exits 1 on a time-out, a
crash or a sanitizer report, or when the suite took over a minute.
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

ADDED_DECLARATION = "const PageDefinition& added_page();\n"

ADDED_DEFINITION = '''
namespace {

Outcome added_formula(Worksheet& w, const Inputs& in)
{
    const auto [a] = in.terms<1>();
    return {.values = {w.let("x", a * 2.0, "m").value()}};
}

Prose added_prose()
{
    return {.method = "Page ajoutée", .context = "Une page ajoutée au domaine."};
}

} // namespace

const PageDefinition& added_page()
{
    static const PageDefinition page{
        .title = "Page Ajoutée",
        .group = "Paramètres Ajoutés",
        .button = "Calculer Ajout",
        .tooltip = "Le double de la valeur saisie, en m",
        .result_name = "added_result",
        .rows = {{.name = "added_input", .quantity_text = "Valeur", .symbol = "a", .quantity = Quantity::PipeLength,
                  .unit = kMetre, .initial = "1"}},
        .results = {{.name = "Double", .symbol = "x", .quantity = Quantity::PipeLength, .unit = kMetre,
                     .decimals = 1}},
        .formula = added_formula,
        .prose = added_prose,
    };
    return page;
}
'''

LIST = "{create_diameter_tab(), create_head_loss_tab(), create_velocity_tab()}"


def add_page(tree):
    header = tree / "src/calculations/network_pages.h"
    text = header.read_text(encoding="utf-8")
    header.write_text(text.replace("const PageDefinition& velocity_page();\n",
                                   "const PageDefinition& velocity_page();\n" + ADDED_DECLARATION), encoding="utf-8")
    source = tree / "src/calculations/network_pages.cpp"
    text = source.read_text(encoding="utf-8")
    source.write_text(text.replace("} // namespace velmora::calc", ADDED_DEFINITION + "\n} // namespace velmora::calc"),
                      encoding="utf-8")
    tab = tree / "src/gui/network_sizing.cpp"
    text = tab.read_text(encoding="utf-8")
    if LIST not in text:
        sys.exit(f"the network tab's page list is not {LIST}: mend this check")
    tab.write_text(text.replace(LIST, "{build_page(calc::added_page()), create_diameter_tab(), create_head_loss_tab(),\n"
                                      "                                   create_velocity_tab()}"), encoding="utf-8")


def move_first_page(tree):
    tab = tree / "src/gui/network_sizing.cpp"
    text = tab.read_text(encoding="utf-8")
    if LIST not in text:
        sys.exit(f"the network tab's page list is not {LIST}: mend this check")
    tab.write_text(text.replace(LIST, "{create_head_loss_tab(), create_velocity_tab(), create_diameter_tab()}"),
                   encoding="utf-8")


def run(cmd, cwd, log, env=None, timeout=None):
    with open(log, "w", encoding="utf-8") as out:
        return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, env=env, timeout=timeout).returncode


def check(name, change, work, jobs):
    tree = work / name
    subprocess.run(["git", "clone", "--quiet", str(ROOT), str(tree)], check=True)
    change(tree)
    touched = subprocess.run(["git", "status", "--porcelain"], cwd=tree, capture_output=True, text=True,
                             check=True).stdout.split("\n")
    touched = [line[3:] for line in touched if line.strip()]
    flags = "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    build = tree / "build-check"
    if run(["cmake", "-S", ".", "-B", str(build), "-DCMAKE_BUILD_TYPE=Debug", "-DVELMORA_BUILD_BENCH=OFF",
            f"-DCMAKE_CXX_FLAGS={flags}", "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"],
           tree, work / f"{name}-configure.log") != 0:
        sys.exit(f"{name}: configure failed ({work / f'{name}-configure.log'})")
    if run(["cmake", "--build", str(build), "-j", str(jobs)], tree, work / f"{name}-build.log") != 0:
        sys.exit(f"{name}: the build failed ({work / f'{name}-build.log'})")
    # As ./scripts/check sanitizers runs them: any report ends its test.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1",
               LSAN_OPTIONS=f"suppressions={tree / 'tests/sanitizers/lsan.supp'}:print_suppressions=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    log = work / f"{name}-ctest.log"
    start = time.monotonic()
    run(["ctest", "--test-dir", str(build), "--output-on-failure", "-j", str(jobs), "--timeout", "60"],
        tree, log, env=env, timeout=900)
    seconds = time.monotonic() - start
    text = log.read_text(encoding="utf-8", errors="replace")
    failed = re.findall(r"^\s*\d+ - (\S+) \((.+)\)$", text, re.M)
    first = {}
    for test, _ in failed:
        match = re.search(r"(FAIL!\s+: [^\n]*|FAIL: [^\n]*)", text[text.find(f" {test} "):])
        first[test] = match.group(1)[:200] if match else "(no failure line)"
    sanitizer = re.findall(r"(ERROR: AddressSanitizer[^\n]*|runtime error:[^\n]*)", text)
    print(f"== {name}: {len(touched)} file(s) touched: {', '.join(touched)}")
    print(f"   the suite took {seconds:.0f} s; {len(failed)} test(s) failed")
    for test, why in failed:
        print(f"   {test} ({why}): {first[test]}")
    bad = [f"{test} {why}" for test, why in failed if why not in ("Failed",)]
    problems = []
    if bad:
        problems.append("ended otherwise than by a failing check: " + ", ".join(bad))
    if sanitizer:
        problems.append("sanitizer reports: " + "; ".join(sanitizer[:3]))
    if seconds > 60:
        problems.append(f"the suite took {seconds:.0f} s")
    for problem in problems:
        print(f"   PROBLEM: {problem}")
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--keep", action="store_true", help="keep the scratch copies and their logs")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="velmora-pages-"))
    try:
        ok = all([check("page-added", add_page, work, args.jobs),
                  check("first-page-moved", move_first_page, work, args.jobs)])
    finally:
        if args.keep:
            print(f"scratch copies and logs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
