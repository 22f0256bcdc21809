#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The task of a blind pupil, done with the Orca screen reader and judged by
what Orca says.

The program runs on a private Xvfb with its own session bus (run_orca.sh) and
accessibility bus (e2e_session.Session). Orca runs there too, with
preferences and a debug file of its own, and speaks through a
speech-dispatcher of its own whose only output module, heard_module.py,
writes every utterance to a file instead of sounding it. That
speech-dispatcher runs either with a configuration of nothing but that
module ("private") or with Debian's own /etc/speech-dispatcher/speechd.conf
plus that module ("stock"), which reads punctuation out as words. The keys
are real (XTEST), as a pupil presses them: every variant calculated by Enter,
a fault, "Решение" with Tab through its controls, copy, "Изчисти", and a
book task in "Задача с цилиндър".

What the program does not do yet is listed in KNOWN_GAPS; such a check
fails as expected, and one that passes while listed fails the run, so that
the list is cut as the program catches up.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import time
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from e2e_session import Failure, Session, _Keyboard, install_deadline, log  # noqa: E402
from velmira_e2e import (CALCULATIONS, CELL_COUNT, CELL_ROLES, CLEAR, ERROR_TITLE,  # noqa: E402
                         SOLUTION_TITLE, TASK_SOLUTION, TASK_TITLE, TITLE, cell_name, expect,
                         find_cell, given_cells, solution_lines)

# What the program does not do yet, each by the check that shows it, with
# what is to mend it and the set of runs in which it fails today, such as
# {"bg_BG", "en_US", "bg_BG-stock", "en_US-stock"}. None today. Remove an
# entry once its check passes: the run then says so by failing.
KNOWN_GAPS = {}

# What each locale shows in the cells: CALCULATIONS writes a decimal point.
LOCALES = {"bg_BG": {"LANG": "bg_BG.UTF-8", "point": ","},
           "en_US": {"LANG": "en_US.UTF-8", "point": "."}}
# Orca's own words: the Enter key's echo, and the role that newer Orca says
# before an announcement.
ORCA_OWN_WORDS = {"return", "enter", "notification", "известяване"}
# What Orca says where a selected text is no longer selected.
UNSELECTED = ("Текстът не е избран", "Text unselected")
DRAWING_LINE = "Чертеж на прав кръгов цилиндър."
# Symbols a formula must not be read out with; their words are said instead.
SYMBOLS = ("π", "²", "√", "÷", "·")
# Texts whose wording is fixed by design, signs and all; what a voice makes
# of their signs is not the program's to mend.
FIXED_TEXTS = (TITLE,)
FIXED_NAMES = ("Описание на задачата",)  # a control whose text is fixed
# "Печат…" is said without its dots.
SOLUTION_CONTROLS = ("Копирай решението", "Печат", "Затвори")
TRIES = 10
SYMBOL_TABLES = "/usr/share/speech-dispatcher/locale"


def punctuation_words():
    """{sign: [its spoken names]} for the punctuation signs that
    speech-dispatcher's symbol tables name in Bulgarian and English at a
    level that a screen reader may speak (not those always read as part of
    a number, such as a minus)."""
    levels, names = {}, {}
    for language in ("base", "en", "bg"):
        path = os.path.join(SYMBOL_TABLES, language, "symbols.dic")
        if not os.path.exists(path):
            continue
        section = None
        with open(path, encoding="utf-8-sig") as f:
            for line in f:
                line = line.rstrip("\n")
                if line.endswith(":") and "\t" not in line:
                    section = line[:-1]
                    continue
                if section != "symbols" or not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                identifier = fields[0].replace("\\#", "#").replace("\\\\", "\\")
                sign = identifier.split(" ")[0] if " " in identifier else identifier
                if len(sign) != 1 or not unicodedata.category(sign).startswith("P"):
                    continue
                if len(fields) > 2 and fields[2] and fields[2] != "-":
                    levels[identifier] = fields[2]
                if len(fields) > 1 and fields[1].strip():
                    names.setdefault(sign, set()).add(fields[1].strip())
                    levels.setdefault(identifier, "all")
                    names.setdefault((sign, "levels"), set()).add(levels[identifier])
    words = {}
    for sign, spoken in names.items():
        if isinstance(sign, tuple):
            continue
        if names[(sign, "levels")] <= {"none", "char"}:
            continue
        words[sign] = sorted(spoken)
    return words


class Heard:
    """What speech-dispatcher was given to say, utterance by utterance."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def all(self):
        # Only whole lines: the module may be half-way through writing one.
        with open(self.path, "rb") as f:
            data = f.read()
        data = data[:data.rfind(b"\n") + 1].decode("utf-8")
        return [json.loads(line) for line in data.splitlines() if line.strip()]

    def mark(self):
        return len(self.all())

    def since(self, mark):
        return [u["text"] for u in self.all()[mark:]]


class OrcaSession(Session):
    """A Session with speech-dispatcher and Orca started before the program."""

    def __init__(self, binary, locale, speech, time_scale, artifacts):
        super().__init__(binary, TITLE, server="x11", env={"LANG": locale["LANG"]},
                         time_scale=time_scale, artifacts=artifacts)
        self.lang = locale["LANG"]
        self.speech = speech
        self.heard = Heard(os.path.join(self.tmp, "heard.jsonl"))
        self.orca_debug = os.path.join(self.tmp, "orca-debug.out")
        self.focus_log = []  # names of the controls that took the focus, in turn
        self.texts = set()  # every text the program gave its controls or said

    def _start_app(self):
        self._start_speech()
        self._start_orca()
        super()._start_app()
        self._listeners = []
        for event, handler in (("object:state-changed:focused", self._on_focus_logged),
                               ("object:state-changed:showing", self._on_shown)):
            listener = Atspi.EventListener.new(handler)
            listener.register(event)
            self._listeners.append(listener)
        self._start_bus_monitor()

    def _on_focus_logged(self, event):
        if event.detail1:
            self.focus_log.append(event.source.get_name() or "")

    def _on_shown(self, event):
        # A notification is said when it shows: that is how the program
        # announces.
        if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            self.texts.add(event.source.get_name() or "")

    def _start_bus_monitor(self):
        # The bus as an outsider sees it, with its own clock: when the
        # program's announcement left it, wherever this process is busy.
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self._spawn("dbus-monitor",
                    ["dbus-monitor", "--address", address,
                     "type='signal',interface='org.a11y.atspi.Event.Object',"
                     "member='StateChanged',arg0='showing'"],
                    stdin=subprocess.DEVNULL, stdout=self._log_file("dbus-monitor"),
                    stderr=subprocess.STDOUT)

    def shown_times(self):
        """Times (seconds since the epoch) of every control shown, as the bus
        monitor saw them."""
        times = []
        stamp = None
        for line in self.output_of("dbus-monitor").splitlines():
            match = re.match(r"signal time=(\d+\.\d+) .*member=StateChanged", line)
            if match:
                stamp = float(match[1])
            elif stamp is not None and line.strip().startswith("int32 1"):
                times.append(stamp)
                stamp = None
            elif stamp is not None and line.strip().startswith("int32 0"):
                stamp = None
        return times

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def _speech_env(self):
        return dict(os.environ, XDG_RUNTIME_DIR=self.runtime, HOME=self.tmp,
                    SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.tmp, "speechd.sock"))

    def _start_speech(self):
        config = os.path.join(self.tmp, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        open(os.path.join(config, "modules", "heard.conf"), "w").close()
        stock = ""
        if self.speech == "stock":
            # Debian's configuration as installed, with its clients' files
            # beside it; it names no module, so speech-dispatcher would look
            # for synthesizers: the recording module is added instead.
            with open("/etc/speech-dispatcher/speechd.conf", encoding="utf-8") as f:
                stock = f.read() + "\n"
            shutil.copytree("/etc/speech-dispatcher/clients", os.path.join(config, "clients"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(stock + 'AddModule "heard" "heard_module.py" "heard.conf"\n'
                    'DefaultModule heard\n')
        env = self._speech_env()
        env["VELMIRA_HEARD"] = self.heard.path
        socket = os.path.join(self.tmp, "speechd.sock")
        self._spawn("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--config-dir", config, "--module-dir", HERE,
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--pid-file", os.path.join(self.tmp, "speechd.pid"),
                     "--log-dir", self.tmp, "--log-level", "3"],
                    env=env, stdin=subprocess.DEVNULL,
                    stdout=self._log_file("speech-dispatcher"), stderr=subprocess.STDOUT)
        self.wait_until("speech-dispatcher to open its socket",
                        lambda: os.path.exists(socket), 10)

    def _start_orca(self):
        prefs = os.path.join(self.tmp, "orca")
        os.makedirs(prefs)
        # Orca's defaults, without the first start's questions and tutorial
        # hints, and with the voice a Bulgarian user sets (docs/guide-bg.md
        # says how); under Debian's speech settings the guide has the same
        # voice set whatever the language of the desktop.
        general = {"firstStart": False, "enableTutorialMessages": False,
                   "enableSound": False}
        if self.lang.startswith("bg") or self.speech == "stock":
            general["voices"] = {"default": {"family": {"name": "heard", "lang": "bg",
                                                        "dialect": "", "variant": None}}}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"],
                                                "pronunciations": {}, "keybindings": {}}}},
                      f)
        env = self._speech_env()
        env.update({"DISPLAY": self.display, "LANG": self.lang, "GSETTINGS_BACKEND": "memory",
                    "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
                    "XDG_DATA_HOME": os.path.join(self.tmp, "data")})
        for name in [k for k in env if k.startswith("LC_")] + ["LANGUAGE"]:
            env.pop(name, None)
        self._spawn("orca", ["orca", "--user-prefs", prefs, "--debug-file", self.orca_debug],
                    env=env, stdin=subprocess.DEVNULL, stdout=self._log_file("orca"),
                    stderr=subprocess.STDOUT)
        # Orca says that it runs once it listens.
        self.wait_until("Orca to speak for the first time", self.heard.all, 30)
        log(f"Orca speaks: {self.heard.since(0)!r}")

    def close(self):
        # Orca's account of what it heard and why it spoke, kept whatever
        # the outcome.
        if self.artifacts and os.path.exists(self.orca_debug):
            os.makedirs(self.artifacts, exist_ok=True)
            shutil.copy(self.orca_debug, os.path.join(self.artifacts, "orca-debug.out"))
            shutil.copy(self.heard.path, os.path.join(self.artifacts, "heard.jsonl"))
        super().close()

    def _report_failure(self):
        super()._report_failure()
        print("--- heard ---")
        for utterance in self.heard.all():
            print(json.dumps(utterance, ensure_ascii=False))
        print("--- end ---")
        if self.artifacts:
            print(f"Orca's debug output: {os.path.join(self.artifacts, 'orca-debug.out')}")

    def settled(self, mark, timeout=10, quiet=1.5):
        """What was said since mark, once Orca has said nothing new for a
        moment (it speaks some time after the event)."""
        quiet *= self.time_scale
        deadline = time.monotonic() + timeout * self.time_scale
        count, since = self.heard.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            self.pump()
            self.check_alive()
            now = self.heard.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif count > mark and time.monotonic() - since >= quiet:
                break
        return self.heard.since(mark)

    def press_and_hear(self, *keys, timeout=10):
        mark = self.heard.mark()
        self.key(*keys)
        heard = self.settled(mark, timeout)
        log(f"after {' '.join(keys)}: heard {heard!r}")
        return heard

    def type_into_focus(self, name, text):
        """Types into the focused cell and waits until it shows the text."""
        # By its place: an empty cell that takes no typing is named briefly.
        cell = find_cell(self, [cell_name(i) for i in range(CELL_COUNT)].index(name))
        self.type_text(text, shown=lambda typed: self.text_of(cell) == typed)

    def reach(self, target, key="Tab", limit=30):
        """Presses key until the control named target has the focus, as a
        pupil does until Orca says its name; returns the names of the
        controls passed on the way, target last."""
        passed = []
        for _ in range(limit):
            count = len(self.focus_log)
            self.key(key)

            def moved():
                self.pump()
                return len(self.focus_log) > count
            self.wait_until(f"the focus to move on {key}", moved, 5)
            time.sleep(0.05)
            self.pump()
            passed.append(self.focus_log[-1])
            if passed[-1] == target:
                return passed
        raise Failure(f"{key} {limit} times never reached {target!r}; passed {passed!r}")

    def timed_key(self, name):
        """Presses a key as key() does; returns when it went down."""
        with _Keyboard(self.display) as keyboard:
            code = keyboard.code_of(keyboard.x11.XStringToKeysym(name.encode()))[0]
            log(f"key {name} (timed)")
            pressed = time.time()
            keyboard.press([code])
        return pressed

    def collect_texts(self):
        """Adds the names, descriptions and texts of every control of every
        window of the program to self.texts."""
        self.pump()
        self.application.clear_cache()

        def walk(accessible, depth=0):
            if accessible is None or depth > 30:
                return
            try:
                name = accessible.get_name()
                self.texts.update(t for t in (name, accessible.get_description()) if t)
                if accessible.get_text_iface() is not None and name not in FIXED_NAMES:
                    text = Atspi.Text.get_text(accessible, 0, -1)
                    if text:
                        self.texts.add(text)
                for i in range(accessible.get_child_count()):
                    walk(accessible.get_child_at_index(i), depth + 1)
            except GLib.Error:
                pass  # gone while we read it
        walk(self.application)


class Checks:
    """The outcome of each check of KNOWN_GAPS in one run."""

    def __init__(self, run):
        self.run = run
        self.failed = {}  # name -> what was wrong, each time
        self.passed = set()

    def gap(self, name, check):
        """Runs check(), a check that KNOWN_GAPS may list: a failure of a
        listed one is noted and the run goes on; of one not listed, it fails
        the run."""
        item, runs = KNOWN_GAPS.get(name, (None, set()))
        try:
            check()
        except Failure as failure:
            if self.run not in runs:
                raise Failure(f"{name}: {failure}") from None
            log(f"GAP {name!r}: {failure}")
            self.failed.setdefault(name, []).append(str(failure))
            return False
        self.passed.add(name)
        return True

    def verdict(self):
        """Prints the expected failures; returns the listed gaps that no
        check of this run showed, each a failure."""
        problems = []
        for name, (item, runs) in sorted(KNOWN_GAPS.items()):
            if self.run not in runs:
                continue
            if name in self.failed:
                print(f"EXPECTED FAILURE ({item}): {name} "
                      f"[{len(self.failed[name])}x]: {self.failed[name][0]}", flush=True)
            elif name in self.passed:
                problems.append(f"fixed, remove from KNOWN_GAPS for {self.run}: {name} ({item})")
            else:
                print(f"not checked in this run: {name}", flush=True)
        return problems


def said(heard):
    return " ".join(heard)


_SPOKEN_SIGNS = []


def spoken_form(text):
    """Text without punctuation, neither its signs nor their names: what a
    check of the words compares, whichever way a voice reads the signs."""
    if not _SPOKEN_SIGNS:
        words = punctuation_words()
        names = sorted((name.lower() for spoken in words.values() for name in spoken),
                       key=len, reverse=True)
        _SPOKEN_SIGNS.append(re.compile("|".join(r"(?<!\w)" + re.escape(n) + r"(?!\w)"
                                                 for n in names), re.IGNORECASE))
        _SPOKEN_SIGNS.append("".join(words))
    text = _SPOKEN_SIGNS[0].sub(" ", text)
    text = "".join(" " if c in _SPOKEN_SIGNS[1] else c for c in text)
    return " ".join(text.split())


def expect_heard(what, heard, *parts, raw=False):
    """Each of parts heard; unless raw, as words, whatever the punctuation."""
    form = (lambda t: t) if raw else spoken_form
    missing = [p for p in parts if form(p) not in form(said(heard))]
    if missing:
        raise Failure(f"{what}: expected to hear {missing!r}\n  heard {heard!r}")


def heard_within(text, heard):
    """Whether text, as Orca says it (without its closing full stop), is heard
    in heard as words of their own."""
    text = text.strip().rstrip(".")
    return bool(text) and re.search(rf"(?<!\w){re.escape(text)}(?!\w)", heard) is not None


def is_orca_word(text):
    return text.strip().lower() in ORCA_OWN_WORDS


def comma(value):
    return value.replace(".", ",")


def regional(value, locale):
    return value.replace(".", locale["point"])


GIVEN_WORDS = ["радиусът R", "височината H", "околната повърхнина S", "обемът V"]
OPTION_PREFIX = "Вариант "


def option_name(variant):
    return f"{OPTION_PREFIX}{variant + 1}"


def check_option_heard(checks, variant, heard):
    expect_heard(f"the option of variant {variant + 1}", heard, option_name(variant))

    def givens():
        words = [GIVEN_WORDS[cell % 4] for cell in given_cells(variant)]
        expect_heard(f"the givens of {option_name(variant)!r}", heard, *words)
    checks.gap("an option says its two givens", givens)


def check_no_locked_cell(checks, what, passed):
    def none_locked():
        locked = [name for name in passed[:-1] if name.startswith(OPTION_PREFIX) and ", " in name]
        if locked:
            raise Failure(f"{what}: Tab passed the locked cells {locked!r}")
    checks.gap("Tab to a given passes no locked cell", none_locked)


def enter_and_time(s, values):
    """Enter in the focused cell; returns (what was heard after it, seconds
    from the key to the first utterance with the result, seconds from the key
    to the announcement leaving the program)."""
    mark = s.heard.mark()
    pressed = s.timed_key("Return")

    def result():
        return next((u for u in s.heard.all()[mark:] if u["kind"] == "SPEAK"
                     and "Радиус" in u["text"]), None)
    deadline = time.monotonic() + 10 * s.time_scale
    first = None
    while first is None and time.monotonic() < deadline:
        time.sleep(0.02)
        s.pump()
        first = result()
    heard = s.settled(mark, timeout=5, quiet=0.6)
    log(f"after Enter: heard {heard!r}")
    if first is None:
        raise Failure(f"Enter: expected to hear the result {values!r}\n  heard {heard!r}")
    shown = [t for t in s.shown_times() if t >= pressed]
    return heard, first["time"] - pressed, (shown[0] - pressed) if shown else None


def check_announcement(s, checks, locale, heard, row):
    """The result as heard after Enter, row as CALCULATIONS writes it."""
    # A voice's reading of a decimal point may part it from the digits
    # before it ("1 .000"); the number is still heard.
    text = re.sub(r"(\d)\s+([.,])(?=\d)", r"\1\2", said(heard))
    regional_row = [regional(v, locale) for v in row]
    for value, bulgarian in zip(regional_row, map(comma, row)):
        if value not in text and bulgarian not in text:
            raise Failure(f"the result: expected to hear {value!r}\n  heard {heard!r}")

    def with_comma():
        expect_heard("the result's numbers", heard, *map(comma, row), raw=True)
    checks.gap("announcement numbers with a decimal comma", with_comma)

    def first():
        program = [u for u in heard if not is_orca_word(u)]
        if not program or "Радиус" not in program[0]:
            raise Failure(f"after Enter the result should come first; heard {heard!r}")
    checks.gap("the result first after Enter", first)

    def hint():
        expect_heard("the announcement", heard, "Решението се отваря с F1.")
    checks.gap("the announcement says how to open the solution", hint)


def scenario(s, checks, locale):
    # The window opens as a frame, heard by its title, with the focus in the
    # task's description.
    expect("the main window's role", s.window.get_role_name(), "frame")
    expect_heard("the window as it opens", s.settled(0), TITLE, "Описание на задачата")
    s.collect_texts()

    heard = s.press_and_hear("Tab")
    check_option_heard(checks, 0, heard)
    timings = []
    for variant, low_text, high_text, row in CALCULATIONS:
        if variant:
            heard = s.press_and_hear("Down")
            check_option_heard(checks, variant, heard)
        low, high = (cell_name(c) for c in given_cells(variant))
        passed = s.reach(low)
        check_no_locked_cell(checks, f"from {option_name(variant)!r} to {low!r}", passed)
        s.type_into_focus(low, regional(low_text, locale))
        passed = s.reach(high)
        check_no_locked_cell(checks, f"from {low!r} to {high!r}", passed)
        s.type_into_focus(high, regional(high_text, locale))
        tries = TRIES if variant == 1 else 1
        for _ in range(tries):
            heard, to_speech, to_bus = enter_and_time(s, row)
            if tries > 1:
                timings.append((to_speech, to_bus))
            check_announcement(s, checks, locale, heard, row)
        s.collect_texts()
        if variant == 1:
            report_timings(timings)
        if variant + 1 < len(CALCULATIONS):
            s.reach(option_name(variant), "shift+Tab")

    solution(s, checks)
    fault(s, checks)
    clear(s, checks)
    task(s, checks)

    spoken_punctuation(s, checks)
    everything = said(s.heard.since(0))
    found = [w for w in ("http", "www.", "example.") if w in everything.lower()]
    expect("address words heard", found, [])
    # Orca's words when a selection goes, as Qt drops a cell's on each Tab out.
    expect("a selection heard to go", [w for w in UNSELECTED if w in everything], [])


def report_timings(timings):
    to_speech = [t for t, _ in timings]
    to_bus = [b for _, b in timings if b is not None]
    ms = [f"{1000 * t:.0f}" for t in to_speech]
    print(f"MEASUREMENT key Enter -> first result utterance: median "
          f"{1000 * statistics.median(to_speech):.0f} ms over {len(to_speech)} tries "
          f"(each: {', '.join(ms)} ms)", flush=True)
    if to_bus:
        print(f"MEASUREMENT of which the program's share, key Enter -> announcement on the "
              f"bus: median {1000 * statistics.median(to_bus):.0f} ms over {len(to_bus)} tries",
              flush=True)
    else:
        print("MEASUREMENT the bus monitor saw no announcement", flush=True)


def solution(s, checks):
    """"Решение" by F1, its controls by Tab, copy by Space."""
    mark = s.heard.mark()
    s.key("F1")
    window = s.wait_until(f"the window {SOLUTION_TITLE!r}", lambda: s.top_level(SOLUTION_TITLE),
                          10)
    heard = s.settled(mark, timeout=15)
    log(f"after F1: heard {heard!r}")
    lines = solution_lines(s, window)
    s.collect_texts()
    expect_heard("\"Решение\" as it opens", heard, SOLUTION_TITLE, lines[0])
    spoken = said(heard)
    expect("symbols read out in \"Решение\"", [c for c in SYMBOLS if c in spoken], [])
    # The formulas beside the drawing label it: not read before the first line.
    expect("the drawing's formulas heard on opening \"Решение\"", "пи по R" in spoken, False)
    expect_heard("\"Решение\"'s formulas in words", [" ".join(lines)], " пи ")

    def first_line_first():
        # Orca says the window's title and role, and the list's role and
        # size, in its own words; nothing else the program wrote comes first.
        before = spoken.split(lines[0])[0]
        # A bare number ("10") may be Orca's count of the lines.
        program = [t for t in s.texts
                   if t.strip().rstrip(".") != SOLUTION_TITLE
                   and not re.fullmatch(r"[\d\s.,]*", t) and heard_within(t, before)]
        if program:
            raise Failure(f"before the first line {lines[0]!r} came {program!r} in {before!r}")
    checks.gap("\"Решение\" opens on its first line", first_line_first)

    # What the drawing shows is a line of the list, for the arrow keys.
    expect("the drawing's line among the lines",
           [line for line in lines if line.startswith(DRAWING_LINE)] != [], True)

    # The unit box is named by its value; its label says what it is.
    units = s.find_all((Atspi.Role.COMBO_BOX,), window)
    expect("unit boxes in \"Решение\"", len(units), 1)
    unit = units[0]
    value = combo_value(unit)
    # Tab round the window twice: each control once in each round. The list
    # of lines reports the focus for itself and then for its line.
    mark = s.heard.mark()
    visited = []
    for _ in range(10):
        count = len(s.focus_log)
        s.key("Tab")
        s.wait_until("the focus to move on Tab", lambda: s.pump() or len(s.focus_log) > count,
                     5)
        time.sleep(0.2)
        s.pump()
        visited.append(s.focus_log[-1])
    tab_heard = s.settled(mark, timeout=5, quiet=0.8)
    log(f"Tab in \"Решение\" visited {visited!r}, heard {tab_heard!r}")

    def cycle():
        controls = (value,) + SOLUTION_CONTROLS
        missing = [c for c in controls if c not in visited]
        line_visited = any(v in lines for v in visited)
        period = visited[:5]
        if missing or not line_visited or visited[5:] != period or len(set(period)) != 5:
            raise Failure(f"Tab in \"Решение\" should visit the unit, a line, copy, print and "
                          f"close once each round; it visited {visited!r}")
    checks.gap("Tab in \"Решение\" visits every control once", cycle)

    s.reach("Копирай решението", "Tab", limit=8)
    mark = s.heard.mark()
    s.key("space")
    s.wait_until("the solution on the clipboard",
                 lambda: (s.clipboard() or "").find(lines[0]) >= 0, 10)
    heard = s.settled(mark, timeout=5, quiet=1.0)
    log(f"after copy: heard {heard!r}")
    checks.gap("copy says \"Копирано\"", lambda: expect_heard("copy", heard, "Копирано"))

    mark = s.heard.mark()
    s.reach(value, "shift+Tab", limit=8)
    heard = s.settled(mark, timeout=5, quiet=1.0)
    mark = s.heard.mark()
    s.key("Down")
    s.wait_until("the unit to change on Down", lambda: combo_value(unit) != value, 5)
    changed = s.settled(mark, timeout=5, quiet=1.0)
    new_value = combo_value(unit)
    log(f"unit box {value!r} heard {heard!r}; Down to {new_value!r} heard {changed!r}")

    def unit_said():
        expect_heard("the unit box", heard, value)
        expect_heard("a change of unit", changed, new_value)
        if SOLUTION_TITLE in said(changed):
            raise Failure(f"a change of unit announced the window again: {changed!r}")
    checks.gap("the unit box says its value and a change of it", unit_said)
    s.collect_texts()

    s.key("Escape")
    s.wait_until("\"Решение\" to close on Escape", lambda: s.top_level(SOLUTION_TITLE) is None,
                 10)
    # Without a window manager nobody gives the focus back to the main window.
    s.focus_window(s.window_id)
    s.settled(s.heard.mark(), timeout=3)


def combo_value(combo):
    combo.clear_cache()
    value = combo.get_name()
    if not value:
        raise Failure("the unit box hands out no value")
    return value


def fault(s, checks):
    """Вариант 2 with R that holds no number and V empty: a fault."""
    s.reach(option_name(len(CALCULATIONS) - 1), "shift+Tab")
    for _ in range(len(CALCULATIONS) - 3):
        s.key("Up")
    heard = s.press_and_hear("Up")
    expect_heard("Up to the second variant", heard, option_name(1))
    r = cell_name(given_cells(1)[0])
    s.reach(r)
    s.type_into_focus(r, "абв")
    mark = s.heard.mark()
    s.key("Return")
    s.wait_until(f"the window {ERROR_TITLE!r}", lambda: s.top_level(ERROR_TITLE), 10)
    heard = s.settled(mark, timeout=30)
    log(f"the fault: heard {heard!r}")
    s.collect_texts()
    expect_heard("the fault with R = \"абв\"", heard, "абв")
    expect("symbols read out with the fault", [c for c in SYMBOLS if c in said(heard)], [])

    def once():
        program = [u for u in heard if not is_orca_word(u)]
        repeated = sorted({u for u in program if len(u) > 12 and program.count(u) > 1})
        length = len(said(program))
        if repeated or length > 250:
            raise Failure(f"the fault should be said once and briefly; repeated {repeated!r}, "
                          f"{length} characters in all: {program!r}")
    checks.gap("a fault said once and briefly", once)
    # The cause first, in the fault's own sentence; the note waits for the box.
    expect_heard("the fault, its cause first", heard, "R съдържа",
                 "което не е число, затова при изчислението се получава деление на нула")
    expect("the note on R heard before the fault's box is closed",
           "се чете като 0" in said(heard), False)
    mark = s.heard.mark()
    s.key("Return")  # closes the fault's box
    s.wait_until("the fault's box to close on Enter", lambda: s.top_level(ERROR_TITLE) is None,
                 10)
    s.focus_window(s.window_id)
    after = s.settled(mark, timeout=5, quiet=1.0)
    log(f"after the fault's box: heard {after!r}")
    expect_heard("the note on R once the box is closed", after, "не е число и се чете като 0")


def clear(s, checks):
    """"Изчисти" by Tab and Space: every cell empty, and said so."""
    s.reach(CLEAR)
    mark = s.heard.mark()
    s.key("space")
    cells = [find_cell(s, i) for i in range(CELL_COUNT)]
    s.wait_until("every cell empty after \"Изчисти\"",
                 lambda: not any(s.text_of(c) for c in cells), 10)
    heard = s.settled(mark, timeout=5, quiet=1.0)
    log(f"after \"Изчисти\": heard {heard!r}")
    checks.gap("\"Изчисти\" says \"Таблицата е изчистена\"",
               lambda: expect_heard("\"Изчисти\"", heard, "Таблицата е изчистена"))


# R = 3 and H = 5, nothing marked: every other quantity, V = 45π among them.
TASK_GIVENS = (("радиус R", "3"), ("височина H", "5"))
TASK_VOLUME = ("обем V", "141.372")


def task(s, checks):
    """"Задача с цилиндър" by F2: two facts typed, Enter, the answers heard
    once; the solution read line by line from its first; Escape closes it."""
    s.focus_window(s.window_id)
    mark = s.heard.mark()
    s.key("F2")
    window = s.wait_until(f"the window {TASK_TITLE!r}", lambda: s.top_level(TASK_TITLE), 10)
    s.focus_window(s.x_window_of(TASK_TITLE))
    heard = s.settled(mark, timeout=10)
    log(f"after F2: heard {heard!r}")
    first, _ = TASK_GIVENS[0]
    # The field may be said by its label, which begins with a capital.
    expect_heard(f"{TASK_TITLE!r} as it opens", [said(heard).lower()], TASK_TITLE.lower(),
                 first.lower())
    for name, text in TASK_GIVENS:
        if name != first:
            s.reach(name)
        cell = s.find(CELL_ROLES, name, root=window)
        s.type_text(text, shown=lambda typed, cell=cell: s.text_of(cell) == typed)
    volume_name, volume = TASK_VOLUME
    field = s.find(CELL_ROLES, volume_name, root=window)
    mark = s.heard.mark()
    s.key("Return")
    s.wait_until(f"{volume_name!r} after Enter", lambda: s.text_of(field), 10)
    heard = s.settled(mark, timeout=10, quiet=1.0)
    log(f"the task's answer: heard {heard!r}")
    s.collect_texts()
    shown = s.text_of(field)
    text = re.sub(r"(\d)\s+([.,])(?=\d)", r"\1\2", said(heard))
    if shown not in text and comma(volume) not in text:
        raise Failure(f"the task's answer: expected to hear {volume_name} {shown!r}\n"
                      f"  heard {heard!r}")
    expect_heard("the task's answer", heard, volume_name)
    answers = [u for u in heard if not is_orca_word(u) and volume_name in u]
    expect("utterances of the task's answer", len(answers), 1)

    # Tab on from the relation's field reaches the lines, said from the first;
    # Down says the next.
    lines = s.find(("list",), TASK_SOLUTION, root=window)
    spoken = [lines.get_child_at_index(i).get_name() for i in range(2)]
    s.reach(CLEAR)
    mark = s.heard.mark()
    count = len(s.focus_log)
    s.key("Tab")
    s.wait_until(f"{TASK_SOLUTION!r} to take the focus",
                 lambda: s.pump() or TASK_SOLUTION in s.focus_log[count:], 5)
    heard = s.settled(mark, timeout=5, quiet=1.0)
    log(f"Tab to the lines: heard {heard!r}")
    expect_heard("the task's solution as Tab reaches it", heard, TASK_SOLUTION, spoken[0])
    heard = s.press_and_hear("Down")
    # Its first words: how a voice reads a letter's index is the voice's.
    expect_heard("Down in the task's solution", heard, spoken[1].split(",")[0])
    s.collect_texts()

    s.key("Escape")
    s.wait_until(f"{TASK_TITLE!r} to close on Escape", lambda: s.top_level(TASK_TITLE) is None,
                 10)
    s.focus_window(s.window_id)
    s.settled(s.heard.mark(), timeout=3)


def spoken_punctuation(s, checks):
    """No punctuation said as a word where the program wrote the sign: a
    word counts as the program's where a text of the program has the sign
    and shares a word with the utterance."""
    words = punctuation_words()
    texts = [t for t in s.texts if t]
    found = []
    # Longest first, so that "точка и запетая" is not heard as "точка" too.
    names = sorted(((name.lower(), sign) for sign, spoken in words.items() for name in spoken),
                   key=lambda pair: -len(pair[0]))
    for utterance in s.heard.all():
        if utterance["kind"] != "SPEAK":
            continue
        text = utterance["text"]
        lowered = text.lower()
        tokens = set(re.findall(r"\w{3,}", lowered))
        for name, sign in names:
            pattern = r"(?<!\w)" + re.escape(name) + r"(?!\w)"
            if not re.search(pattern, lowered):
                continue
            lowered = re.sub(pattern, " ", lowered)
            sources = [t for t in texts if sign in t
                       and tokens & set(re.findall(r"\w{3,}", t.lower()))]
            if [t for t in sources if t not in FIXED_TEXTS]:
                found.append(f"{name!r} for {sign!r} in {text!r}")
    log(f"punctuation words checked: {sum(len(n) for n in words.values())} names of "
        f"{len(words)} signs")

    def none():
        if found:
            raise Failure("punctuation said as words in the program's speech:\n  "
                          + "\n  ".join(sorted(set(found))))
    checks.gap("no punctuation word in the program's speech", none)


# What is heard is checked word for word against the Orcas of Debian 12, 13
# and unstable as they are now. Another may word things otherwise, so there
# the first difference is told and the run counts as skipped, not passed.
CHECKED_ORCAS = ("43", "48", "51")


def orca_version():
    # "orca 43.1"; newer ones say "Orca version 48.1, AT-SPI2 version: …".
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(?im)^orca\s+(?:version\s+)?(\d[\w.]*)", out)
    return found.group(1) if found else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--run", required=True, choices=sorted(LOCALES))
    parser.add_argument("--speech", choices=("private", "stock"), default="private")
    parser.add_argument("--time-scale", type=float, default=1.0)
    parser.add_argument("--artifacts")
    parser.add_argument("--budget", type=float, default=240)
    args = parser.parse_args()
    missing = [tool for tool in ("orca", "speech-dispatcher", "Xvfb", "xdotool",
                                 "dbus-monitor", "xclip")
               if shutil.which(tool) is None]
    if args.speech == "stock" and not os.path.exists("/etc/speech-dispatcher/speechd.conf"):
        missing.append("/etc/speech-dispatcher/speechd.conf")
    if missing:
        print(f"SKIPPED: {' '.join(missing)} not installed; "
              "scripts/install-deps.sh test installs them", flush=True)
        return 77
    # Orca starts only where no other Orca of the user runs: it looks for
    # one by name, whatever the session (ctest runs these one at a time).
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        print(f"SKIPPED: another Orca of this user runs (pid {', '.join(others)}); "
              "Orca starts only without one", flush=True)
        return 77
    run = args.run + ("-stock" if args.speech == "stock" else "")
    version = orca_version()
    checked = version.split(".")[0] in CHECKED_ORCAS
    checks = Checks(run)
    install_deadline(args.budget * args.time_scale)
    try:
        with OrcaSession(args.binary, LOCALES[args.run], args.speech, args.time_scale,
                         args.artifacts) as session:
            scenario(session, checks, LOCALES[args.run])
            session.end_program()
    except Failure as failure:
        checks.verdict()
        if not checked:
            print(f"SKIPPED: Orca {version} words this otherwise than Orca "
                  f"{', '.join(CHECKED_ORCAS)}, "
                  f"against which the suite checks what is heard: {failure}", flush=True)
            return 77
        print(f"FAILED orca {run}: {failure}", flush=True)
        return 1
    problems = checks.verdict()
    if problems and not checked:
        print(f"Orca {version}: " + "; ".join(problems), flush=True)
    elif problems:
        print(f"FAILED orca {run}:\n  " + "\n  ".join(problems), flush=True)
        return 1
    log(f"passed orca {run}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
