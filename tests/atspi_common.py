"""What the AT-SPI checks share (atspi_check.py, atspi_carry.py): the
program's accessible frame found on the bus, the checks' verdicts, and the
program's French typography read with ordinary spaces."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")

import pyatspi  # noqa: E402

failures = []


def plain_spaces(text):
    """The program's own texts use French typography (no-break spaces); the
    checks are written with ordinary ones."""
    return text.replace("\u202f", " ").replace("\u00a0", " ")


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def find_app(pid, title):
    """The application of process `pid` and its frame titled `title`, as
    soon as they are on the bus (20 s at most)."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                for i in range(app.childCount):
                    frame = app.getChildAtIndex(i)
                    if frame is not None and frame.name == title:
                        return app, frame
        time.sleep(0.2)
    sys.exit("FAIL: the program is not on the AT-SPI bus")


def verdict(what):
    """The exit status: 1 when a check failed."""
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print(f"all {what} passed")
    return 0
