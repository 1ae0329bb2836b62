#!/usr/bin/env python3
"""The suite's tests as ctest lists them: each with exactly one of the labels
offscreen, xvfb and files, and no name inside another's, so that a run that
leaves tests out by name (ctest -E NAME) or by label (ctest -LE xvfb, the
quick run) leaves out those it names and no other.

usage: test_names.py CTEST BUILD_DIR
"""
import json
import subprocess
import sys

LABELS = {"offscreen", "xvfb", "files"}


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listed = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                            check=True).stdout
    tests = json.loads(listed)["tests"]
    problems = []
    names = [test["name"] for test in tests]
    if len(names) < 2:
        problems.append(f"only {len(names)} test(s) listed")
    for test in tests:
        labels = set()
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels.update(prop["value"])
        if len(labels & LABELS) != 1 or labels - LABELS:
            problems.append(f"{test['name']}: labels {sorted(labels)}, not one of {sorted(LABELS)}")
    for name in names:
        inside = [other for other in names if other != name and name in other]
        if inside:
            problems.append(f"{name} is part of {', '.join(inside)}: ctest -E {name} leaves them out too")
    for problem in problems:
        print(problem)
    print(f"{len(names)} tests, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
