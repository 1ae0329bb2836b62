"""The walk of every page under Orca, from the keyboard, and what each step
must say.

A step presses keys (xdotool) and collects what Orca says until it has heard
what the step expects and has then been quiet for a second, or until the
step's time is up. Every step is checked for:
  - speaking within its time limit, and the program idle afterwards
    (nothing frozen);
  - nothing said twice: no utterance repeated, no title, label, button or
    result text in two utterances, no value of a field or list twice;
  - a move between stops (Tab, an arrival): nothing said of the stop left;
and, by kind, for what it must say (the texts are the window's own, read over
AT-SPI by pages.py):
  arrival (Ctrl+PgDown, Ctrl+Tab, start-up): the domain's title (Ctrl+PgDown,
    start-up) or the page's (Ctrl+Tab) among the first two utterances, the
    page's title, the first stop as a Tab stop says it;
  Tab stop: a field's label, then its value; a list's label and choice; a
    button's text; a result's text; a text area's name; a chart's name (and
    its values once drawn);
  Return (in a field, a list, on the button): every result of the page as
    the window then shows it; an unreadable value: the error with the
    field's label;
  Down in a list: its new choice; Shift+F1: the stop's one line and where
    the rest is (« F1 : aide complète de la page »), not the formula; F1: the
    help window's title and first line as laid out, Down its next line (the
    help read line by line), Escape back to the stop; Ctrl+Shift+C: the note
    copied.
What Orca says of its own accord and the program cannot change is left out
of "nothing said twice" and reported as a note (orcas_own below).
"""

import collections
import os
import re
import subprocess
import sys
import time

import pages
from speech_log import spoken

# Time limits: the first utterance of a step, and all it must say.
SPEAKS_WITHIN = float(os.environ.get("VELMORA_ORCA_SPEAKS_WITHIN", "5"))
STEP_TIME = float(os.environ.get("VELMORA_ORCA_STEP_TIME", "10"))
QUIET = 1.0
ERROR_TEXT = "Erreur: valeurs numériques requises"
UNREADABLE = "12,5"  # a decimal comma: the field's value cannot be read
STALE = "Résultat à recalculer : les données ont changé"
HELP_KEY = "F1 : aide complète de la page"  # where Shift+F1's summary sends for the rest


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=False, capture_output=True, text=True,
                          timeout=30).stdout.strip()


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except FileNotFoundError:
        return None
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Program:
    """The program under test, started with accessibility on, in French."""

    def __init__(self, binary, title, work, log):
        self.binary, self.title, self.work, self.log = binary, title, work, log
        self.process = None
        self.domains = []

    @property
    def pid(self):
        return self.process.pid if self.process else None

    def running(self):
        return self.process is not None and self.process.poll() is None

    def start(self):
        self.stop()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="fr_FR.UTF-8",
                   LC_ALL="fr_FR.UTF-8", LANGUAGE="fr")
        self.log.mark()
        self.process = subprocess.Popen([self.binary], env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.work, "velmora.err"), "a"))
        # Asked again until it comes: a search meets the window manager's frames
        # coming and going and may end on an X error.
        window = ""
        deadline = time.monotonic() + 30
        while not window and time.monotonic() < deadline:
            found = xdotool("search", "--onlyvisible", "--name", "^" + re.escape(self.title) + "$")
            window = found.splitlines()[0] if found else ""
            if not window:
                time.sleep(0.1)
        if not window:
            sys.exit("orca_check: no window titled " + self.title)
        self.window = window
        xdotool("windowactivate", "--sync", window)
        return time.time()

    def read_pages(self):
        self.domains = pages.read_window(self.pid, self.title)
        return self.domains

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        self.process = None


class Check:
    def __init__(self, name, ok, why=""):
        self.name, self.ok, self.why = name, ok, why


def phrase(text):
    """A pattern for `text` standing alone: not inside a longer word or number."""
    return re.compile(r"(?<![\w.,])" + re.escape(text) + r"(?![\w])")


def said_in(said, text):
    return [i for i, u in enumerate(said) if phrase(text).search(u.text)]


def is_value(utterance, value):
    """Orca says a field's value alone, or with "sélectionné" after it."""
    return utterance == value or utterance.startswith(value + " ")


def without_role(text):
    return re.sub(r"^notification ", "", text)


class Expect:
    """Something a step must say: a name for the report and a test of what was said."""

    def __init__(self, name, heard):
        self.name, self.heard = name, heard


def says(text, name=None):
    return Expect(name or f"says « {text} »", lambda said: bool(said_in(said, text)))


def says_value(value, name=None):
    return Expect(name or f"says the value « {value} »",
                  lambda said: any(is_value(u.text, value) for u in said))


def says_containing(text, name):
    plain_text = pages.plain(text).rstrip(".")
    return Expect(name, lambda said: any(plain_text in u.text for u in said))


# Explanations heard word for word, beside what every one is checked for.
EXPLANATIONS = {
    ("Calcul de Diamètres", "Débit (L/s):"): [
        Expect("says the flow's description, then where the rest is",
               lambda said: any(re.search(r"Q : débit de projet en litres par seconde, divisé par 1000.*"
                                          r"F1 : aide complète de la page", u.text) for u in said)),
    ],
}


class Walk:
    def __init__(self, program, log):
        self.program, self.log = program, log
        self.checks = []
        self.notes = []
        self.timings = collections.defaultdict(list)
        self.field_stops = []

    # -- one step ---------------------------------------------------------

    def step(self, name, keys, expect=(), page=None, title_first=None, speaks=True,
             timing=None, extra=None):
        """Presses `keys` (xdotool key names; "type:TEXT" types TEXT) and checks
        what Orca says. Returns what was said."""
        log = self.log
        log.mark()
        started = time.time()
        for key in keys:
            started = time.time()
            if key.startswith("type:"):
                # At a typist's pace, who then looks before pressing Return:
                # Orca 43, when it reads a character's insertion after the next
                # key, takes it for text the program put in and says it.
                xdotool("type", "--delay", "150", key[5:])
                time.sleep(0.5)
            else:
                xdotool("key", "--delay", "60", key)
            time.sleep(0.1)
        cpu = []  # (monotonic time, the program's cpu seconds) at each reading

        def sample(_new):
            if self.program.running():
                cpu.append((time.monotonic(), cpu_seconds(self.program.pid)))

        def heard_enough(said):
            return (said or not speaks) and all(e.heard(said) for e in expect)

        said = log.utterances(time.monotonic() + STEP_TIME, heard_enough, quiet=QUIET, on_poll=sample)
        checks = []
        if speaks:
            first = said[0].at - started if said else None
            checks.append(Check(f"speaks within {SPEAKS_WITHIN:g} s", first is not None and first <= SPEAKS_WITHIN,
                                "nothing said" if first is None else f"first utterance after {first:.1f} s"))
        checks.append(self.idle_check(cpu))
        if title_first:
            heads = [u.text for u in said[:2]]
            checks.append(Check(f"« {title_first} » among the first two things said",
                                any(phrase(title_first).search(h) for h in heads),
                                f"first: {heads}"))
        for e in expect:
            checks.append(Check(e.name, e.heard(said), "not said"))
        if extra:
            checks.extend(extra(said))
        notes = []
        if page is not None:
            typed = "".join(key[5:] for key in keys if key.startswith("type:"))
            twice = said_twice(said, page, notes, typed)
            checks.append(Check("nothing said twice", not twice, "; ".join(twice)))
        self.report(name, keys, said, started, checks, notes)
        if timing and said:
            self.timings[timing].append(said[-1].at - started)
        return said, started

    def idle_check(self, cpu):
        if not self.program.running():
            return Check("program idle afterwards", False, "the program ended")
        # The program's use of the processor over the last second of the step.
        if len(cpu) < 2:
            return Check("program idle afterwards", True)
        end_time, end_cpu = cpu[-1]
        begin_time, begin_cpu = next(((t, c) for t, c in reversed(cpu) if end_time - t >= 0.8), cpu[0])
        if end_cpu is None or begin_cpu is None or end_time <= begin_time:
            return Check("program idle afterwards", True)
        share = (end_cpu - begin_cpu) / (end_time - begin_time)
        return Check("program idle afterwards", share < 0.3, f"{share:.0%} of a processor in the last second")

    def report(self, name, keys, said, started, checks, notes=()):
        print(f"-- {name}")
        if keys:
            print("   keys: " + " ".join(keys))
        for u in said:
            print(f"   Orca +{u.at - started:5.2f} s: {u.text}")
        for note in notes:
            print(f"   note: {note}")
            self.notes.append((name, note))
        for c in checks:
            print("   " + ("ok   " if c.ok else "FAIL ") + c.name + ("" if c.ok or not c.why else ": " + c.why))
        self.checks.extend((name, c) for c in checks)

    # -- what a stop says -----------------------------------------------------

    def stop_expects(self, stop):
        """What Orca must say when the focus comes to `stop`."""
        if stop.kind == "field":
            return [says(stop.label, f"says the label « {stop.label} »"), says_value(stop.shown())]
        if stop.kind == "list":
            return [says(stop.label, f"says the label « {stop.label} »"),
                    says(stop.shown(), f"says the choice « {stop.shown()} »")]
        if stop.kind in ("button", "area"):
            return [says(stop.label, f"says « {stop.label} »")]
        if stop.kind == "result":
            return [says_containing(stop.shown(), f"says the result « {stop.shown()} »")]
        # A chart is named with its figure's title, drawn or not.
        expects = [says(stop.label, f"says the chart's name « {stop.label} »")]
        if stop.shown():
            expects.append(says_containing(stop.shown(), "says the chart's values"))
        return expects

    def field_order(self, stop):
        """A field says its label before its value."""
        def check(said):
            labels = said_in(said, stop.label)
            values = [i for i, u in enumerate(said) if is_value(u.text, stop.shown())]
            ok = bool(labels and values) and labels[0] < values[0]
            return [Check("the label before the value", ok,
                          f"label at {labels[:1]}, value at {values[:1]}")]
        return check

    def results_expects(self, page):
        """Every result the page shows now, as a Return must have said it (the
        window is read after the step)."""
        expects = []
        for stop in page.results():
            shown = stop.shown()
            if stop.kind == "chart" and not shown:
                continue
            what = "the chart's values" if stop.kind == "chart" else f"the result « {shown} »"
            expects.append(says_containing(shown, "says " + what))
        return expects

    def computation(self, name, keys, page, error_label=None, on_button=False, also=()):
        """Return (or the keys given) computes: every result said, or the error,
        and the focus stays where it was."""
        said, started = self.step(name, keys, [Expect("says something", lambda s: bool(s)), *also],
                                  page=page,
                                  extra=lambda said: self.result_checks(said, page, error_label, on_button))
        return said

    def result_checks(self, said, page, error_label, on_button=False):
        # The results as the window shows them once the step is over.
        checks = []
        button = page.stop("button")
        if button and not on_button:
            checks.append(Check(f"the focus stays (« {button.label} » not said)",
                                not said_in(said, button.label), "said"))
        expects = self.results_expects(page)
        if error_label is not None:
            expects = [says_containing(ERROR_TEXT, f"says the error « {ERROR_TEXT} »"),
                       says_containing("champ illisible : " + error_label,
                                       f"says the unreadable field « {error_label} »")]
        for e in expects:
            checks.append(Check(e.name, e.heard(said), "not said"))
        return checks

    # -- the walk -------------------------------------------------------------

    @staticmethod
    def leaving(extra=None):
        """The stop the focus left says nothing of its selection (Orca 43 says
        « Texte désélectionné » of any object that reports a change)."""
        def check(said):
            undone = [u.text for u in said if re.search(r"désélectionné|sélection a été supprimée", u.text)]
            return (extra(said) if extra else []) + [
                Check("nothing said of the stop left", not undone, "; ".join(undone))]
        return check

    def arrival(self, name, keys, page, first_title, speaks=True):
        stop = page.stops[0]
        expects = [says(page.title, f"says the page's title « {page.title} »")]
        if first_title != page.title:
            expects.insert(0, says(first_title, f"says the domain's title « {first_title} »"))
        expects += self.stop_expects(stop)
        extra = self.leaving(self.field_order(stop) if stop.kind == "field" else None)
        said, started = self.step(name, keys, expects, page=page, title_first=first_title, extra=extra)
        if keys == ["ctrl+Next"]:
            heard = said_in(said, first_title)
            self.timings["Ctrl+PgDown → the domain's title"].append(
                said[heard[0]].at - started if heard else None)
        return said

    def tab_to(self, stop, page):
        extra = self.leaving(self.field_order(stop) if stop.kind == "field" else None)
        said, started = self.step(f"{page.title}: Tab to {stop}", ["Tab"], self.stop_expects(stop),
                                  page=page, extra=extra)
        if stop.kind == "field":
            self.timings["field stop: Tab → last utterance"].append(said[-1].at - started if said else None)
            self.field_stops.append((page.title, stop.label, [(u.at - started, u.text) for u in said]))

    def explain(self, stop, page):
        # Its one line (a field: its description), then where the rest is.
        if stop.kind == "field":
            expect = says_containing(pages.plain(stop.obj.description) + ". " + HELP_KEY,
                                     f"says the field's description, then « {HELP_KEY} »")
        else:
            expect = says_containing(HELP_KEY, f"says an explanation, then « {HELP_KEY} »")
        expects = [expect] + EXPLANATIONS.get((page.title, stop.label), [])
        self.step(f"{page.title}: Shift+F1 on {stop}", ["shift+F1"], expects, page=page,
                  extra=lambda said: [Check("a summary, not the formula (« Calcul : » unsaid)",
                                            not any("Calcul :" in u.text for u in said), "said")])
        self.step(f"{page.title}: Escape closes the explanation", ["Escape"], [], page=page, speaks=False)

    def help(self, stop, page):
        """F1: the page's help in a window of its own, read line by line; Escape
        goes back to the stop."""
        shown = {}

        def opened(said):
            window = pages.help_window(self.program.pid, self.program.title)
            if window is None:
                return [Check("a help window opens", False, "no other window active")]
            name, lines = window
            shown["lines"] = lines
            checks = [Check(f"says the help window's title « {name} »", bool(said_in(said, name)), "not said")]
            checks.append(Check(f"« {page.title} » in its title", page.title in name, name))
            if lines:
                checks.append(Check(f"says its first line « {lines[0]} »",
                                    any(without_role(u.text) == lines[0] for u in said), "not said"))
            checks.append(Check("read line by line (« Symboles : » unsaid)",
                                not any("Symboles :" in u.text for u in said), "said"))
            return checks

        self.step(f"{page.title}: F1 opens the page's help", ["F1"], [Expect("says something", bool)],
                  page=page, extra=opened)

        def next_line(said):
            lines = shown.get("lines", [])
            if len(lines) < 2:
                return [Check("the help has a second line", False, f"{lines}")]
            start = " ".join(lines[1].split()[:4])
            return [Check(f"says the next line « {start} … »", any(u.text.startswith(start) for u in said),
                          "not said"),
                    Check("one line (« Limites » unsaid)", not any("Limites" in u.text for u in said), "said")]

        self.step(f"{page.title}: Down in the help: its next line", ["Down"], [Expect("says something", bool)],
                  page=page, extra=next_line)
        back = self.stop_expects(stop)[:1]
        self.step(f"{page.title}: Escape closes the help, back to {stop}", ["Escape"], back, page=page,
                  extra=lambda said: [Check("the help window closed",
                                            pages.help_window(self.program.pid, self.program.title) is None,
                                            "still open")])

    def walk_page(self, page):
        first = page.stops[0]
        self.explain(first, page)
        self.help(first, page)
        if first.kind == "field":
            label = first.label.rstrip(":").strip()
            original = first.shown()
            # The value is selected on arrival: typing replaces it.
            self.computation(f"{page.title}: « {UNREADABLE} » typed, Return: the error",
                             ["type:" + UNREADABLE, "Return"], page, error_label=label)
            self.computation(f"{page.title}: « {original} » typed again, Return: the result",
                             ["ctrl+a", "type:" + original, "Return"], page)
            # A change, and Return before Orca has said that the result is
            # stale: both told, each once.
            self.computation(f"{page.title}: a 0 added, Return at once: the stale result told, then the new one",
                             ["End", "0", "Return"], page,
                             also=[says_containing(STALE, f"says « {STALE} »")])
            self.step(f"{page.title}: Ctrl+Shift+C copies the note", ["ctrl+shift+c"],
                      [says("Note de calcul copiée")], page=page)
        for stop in page.stops[1:]:
            self.tab_to(stop, page)
            if stop.kind == "list":
                self.computation(f"{page.title}: Return in the list", ["Return"], page)
                before = stop.shown()

                def new_choice(said, stop=stop, before=before):
                    now = stop.shown()
                    return [Check(f"says the new choice « {now} »",
                                  now != before and bool(said_in(said, now)),
                                  "the choice did not change" if now == before else "not said")]
                self.step(f"{page.title}: Down in the list", ["Down"], [Expect("says something", bool)],
                          page=page, extra=new_choice)
                self.computation(f"{page.title}: Return with the new choice", ["Return"], page)
            elif stop.kind == "button":
                self.computation(f"{page.title}: Return on the button", ["Return"], page, on_button=True)


# What Orca says of its own accord, which the program cannot change (checked
# on Orca 48.1 with Qt 6.8.2), left out of "nothing said twice" and reported
# as notes:
#  - a tab list's new selection while the focus is elsewhere (after the form):
#    Orca 48 presents the newly selected page tab unless it is an ancestor of
#    the focus, and Qt's page tabs are children of the tab bar, not of the
#    pages (orca/scripts/default.py, on_selection_changed);
#  - a selection list's choice as its name and again as its value, in one
#    utterance (label, name, role, value): Qt names a list with its current
#    text on Linux, its own interface as the program's, and Orca 48 takes the
#    value of a list without children from its name (getComboBoxValue).
#  - a character just typed, read back from its insertion (Orca 43): when the
#    insertion reaches Orca after the next key, Orca takes it for text the
#    program put in (« Insertion is believed to be auto text event ») and says
#    it, as often as that digit was typed.
def orcas_own(utterance, typed=""):
    if not utterance.cause:
        return False
    if utterance.cause[0] == "object:selection-changed" and utterance.cause[1] == "page tab list":
        return True
    return bool(typed and utterance.cause[0] == "object:text-changed:insert"
                and utterance.text and set(utterance.text) <= set(typed))


def choice_as_name_and_value(text, stop):
    choice = stop.shown()
    return bool(re.fullmatch(re.escape(stop.label) + r" " + re.escape(choice) + r" .+ " + re.escape(choice),
                             text))


def said_twice(said, page, notes=None, typed=""):
    """What a step said more than once: an utterance, a title, a label, a
    button's text or a result, a value (a word as often as it is said, a
    number as an utterance of its own). `typed`: the characters the step typed."""
    faults = []
    own = [u for u in said if orcas_own(u, typed)]
    if notes is not None:
        notes += [f"Orca's own, on a tab list's new selection: « {u.text} »" if orcas_own(u)
                  else f"Orca's own, a typed character read back: « {u.text} »" for u in own]
    said = [u for u in said if not orcas_own(u, typed)]
    counts = collections.Counter(without_role(u.text) for u in said)
    faults += [f"« {t} » ×{n}" for t, n in counts.items() if n > 1]
    domain = page.domain
    known = {domain.title, page.title, *page.groups}
    for stop in page.stops:
        if stop.kind in ("field", "list", "button", "area", "chart") and stop.label:
            known.add(stop.label)
        if stop.kind == "result":
            known.add(stop.shown())
    for text in sorted(known, key=len, reverse=True):
        where = said_in(said, text)
        if len(where) > 1 and not any(f"« {text}" in f for f in faults):
            faults.append(f"« {text} » in utterances {where}")
    for stop in page.stops:
        if stop.kind not in ("field", "list"):
            continue
        value = stop.shown()
        if re.search(r"[^\W\d_]", value):  # a word: heard as such inside a longer utterance
            times = 0
            for u in said:
                found = len(phrase(value).findall(u.text))
                if found > 1 and stop.kind == "list" and choice_as_name_and_value(u.text, stop):
                    found -= 1
                    if notes is not None:
                        notes.append(f"Orca's own, a list's choice as name and value: « {u.text} »")
                times += found
            if times > 1:
                faults.append(f"the value « {value} » said {times} times")
        else:  # a number: as the value alone
            where = [i for i, u in enumerate(said) if is_value(u.text, value)]
            if len(where) > 1:
                faults.append(f"the value « {value} » in utterances {where}")
    return faults


def check_kind(name):
    """The kind of a check, for the summary."""
    if "among the first two" in name:
        return "title first"
    if name == "nothing said twice":
        return "nothing said twice"
    if name.startswith("speaks within") or name == "program idle afterwards":
        return "nothing frozen"
    if re.match(r"says the (result|chart's values|error|unreadable field)", name):
        return "every result and error said"
    return "what each step says"


def summary(w):
    print()
    print("== figures (not checked)")
    for name, values in w.timings.items():
        known = sorted(v for v in values if v is not None)
        missing = len(values) - len(known)
        if known:
            middle = known[len(known) // 2]
            print(f"   {name}: median {middle:.2f} s, from {known[0]:.2f} to {known[-1]:.2f} s"
                  f" over {len(known)} steps" + (f"; {missing} never heard" if missing else ""))
    if w.field_stops:
        print("   what a field stop says (the first one of each page reached by Tab):")
        seen = set()
        for title, label, said in w.field_stops:
            if title in seen:
                continue
            seen.add(title)
            print(f"     {title} / {label}: " + " | ".join(f"+{t:.2f} {text}" for t, text in said))
    if w.notes:
        print(f"   {len(w.notes)} utterances of Orca's own left out of « nothing said twice » (see the notes)")
    failed = [(step, c) for step, c in w.checks if not c.ok]
    print()
    kinds = collections.defaultdict(lambda: [0, 0])
    for _step, c in w.checks:
        kind = check_kind(c.name)
        kinds[kind][0] += c.ok
        kinds[kind][1] += 1
    for kind, (passed, total) in kinds.items():
        print(f"   {kind}: {passed} of {total}")
    print(f"== {len(w.checks) - len(failed)} of {len(w.checks)} checks passed")
    for step, c in failed:
        print(f"   FAIL {step}: {c.name}" + (f": {c.why}" if c.why else ""))
    return 1 if failed else 0


def run(program, log):
    w = Walk(program, log)

    # The window opens in the first field of the first page, read whole; the
    # word at the end of the field answered at once. (The window is read over
    # AT-SPI once Orca has presented it: questions asked while the window
    # comes up keep the program from telling Orca it is active.)
    started = program.start()
    said = log.utterances(time.monotonic() + STEP_TIME, lambda s: bool(said_in(s, program.title)),
                          quiet=1.5)
    domains = program.read_pages()
    first_page = domains[0].pages[0]
    first = first_page.stops[0]
    expects = [says(domains[0].title, f"says the domain's title « {domains[0].title} »"),
               says(first_page.title, f"says the page's title « {first_page.title} »")]
    expects += w.stop_expects(first)
    checks = [Check(f"says the window's title « {program.title} »", bool(said_in(said, program.title)),
                    "not said")]
    checks += [Check(e.name, e.heard(said), "not said") for e in expects]
    checks.append(Check("the first field's number read whole",
                        any(re.search(r"(^|\D)" + re.escape(first.shown()) + r"$", u.text) for u in said),
                        f"no utterance ending in « {first.shown()} »"))
    notes = []
    twice = said_twice(said, first_page, notes)
    checks.append(Check("nothing said twice", not twice, "; ".join(twice)))
    w.report("start-up: the window, its first page and field", [], said, started, checks, notes)
    w.step("Ctrl+Left at the end of the field: the word, at once", ["End", "ctrl+Left"],
           [Expect(f"says « {first.shown()} »", lambda s: any(u.text == first.shown() for u in s))])
    # Back to the start of the walk: the field's value selected, as on arrival.
    program.start()
    log.utterances(time.monotonic() + STEP_TIME, lambda s: bool(said_in(s, program.title)), quiet=1.5)
    domains = program.read_pages()

    # VELMORA_ORCA_PAGES=N walks the first N pages only (to try a change quickly).
    pages_left = int(os.environ.get("VELMORA_ORCA_PAGES", "0")) or sum(len(d.pages) for d in domains)
    for d, domain in enumerate(domains):
        for p, page in enumerate(domain.pages):
            if pages_left == 0:
                break
            pages_left -= 1
            if d == 0 and p == 0:
                pass  # arrived at start-up
            elif p == 0:
                w.arrival(f"Ctrl+PgDown to « {domain.title} »", ["ctrl+Next"], page, domain.title)
            else:
                w.arrival(f"Ctrl+Tab to « {page.title} »", ["ctrl+Tab"], page, page.title)
            w.walk_page(page)
    # Round the domains: Ctrl+PgDown from the last comes to the first, Ctrl+PgUp goes back.
    if pages_left == 0 and os.environ.get("VELMORA_ORCA_PAGES"):
        program.stop()
        return summary(w)
    w.arrival(f"Ctrl+PgDown round to « {domains[0].title} »", ["ctrl+Next"],
              current_page(domains[0]), domains[0].title)
    w.arrival(f"Ctrl+PgUp back to « {domains[-1].title} »", ["ctrl+Prior"],
              current_page(domains[-1]), domains[-1].title)
    program.stop()
    return summary(w)


def current_page(domain):
    """The page a domain shows: the last one the walk left it on."""
    return domain.pages[-1]
