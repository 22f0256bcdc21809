#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The task of a blind pupil, done with the Orca screen reader and judged by
what Orca says.

The program runs on a private Xvfb with its own session bus (run_orca.sh) and
accessibility bus (e2e_session.Session). Orca runs there too, with
preferences and a debug file of its own, and speaks through a
speech-dispatcher of its own whose only output module, heard_module.py,
writes every utterance to a file instead of sounding it. The keys are real
(xdotool), as a pupil presses them: Tab to "Вариант 1", Down to "Вариант 2",
Tab into R and V, type, Tab on to "Изчисли" and Space; F1 for "Решение".
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from e2e_session import Failure, Session, install_deadline, log  # noqa: E402
from velmira_e2e import (CELL_ROLES, SOLUTION_TITLE, TITLE, expect,  # noqa: E402
                         solution_lines)

# What each run types and what the cells then show in its regional format.
RUNS = {
    "bg_BG": {"LANG": "bg_BG.UTF-8", "R": "1", "V": "10",
              "shown": ["1,000", "3,183", "20,000", "10,000"]},
    "en_US": {"LANG": "en_US.UTF-8", "R": "1", "V": "10",
              "shown": ["1.000", "3.183", "20.000", "10.000"]},
}
# Said with the Bulgarian decimal comma whatever the regional format: a
# Bulgarian voice reads "3.183" as three thousand one hundred eighty-three.
SPOKEN = ["1,000", "3,183", "20,000", "10,000"]
ANNOUNCEMENT = "Радиус {}, височина {}, околна повърхнина {}, обем {}."
# Signs that a voice reads aloud under Debian's own speech settings; none is in
# what the program says.
SPOKEN_SIGNS = (";", "„", "“", "–", "…")
# Symbols a formula must not be read out with; their words are said instead.
SYMBOLS = ("π", "²", "√", "÷", "·")


class Heard:
    """What speech-dispatcher was given to say, utterance by utterance."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def all(self):
        with open(self.path, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]

    def mark(self):
        return len(self.all())

    def since(self, mark):
        return [u["text"] for u in self.all()[mark:]]


class OrcaSession(Session):
    """A Session with speech-dispatcher and Orca started before the program."""

    def __init__(self, binary, run, time_scale, artifacts):
        super().__init__(binary, TITLE, server="x11", env={"LANG": run["LANG"]},
                         time_scale=time_scale, artifacts=artifacts)
        self.lang = run["LANG"]
        self.heard = Heard(os.path.join(self.tmp, "heard.jsonl"))
        self.orca_debug = os.path.join(self.tmp, "orca-debug.out")

    def _start_app(self):
        self._start_speech()
        self._start_orca()
        super()._start_app()

    def _speech_env(self):
        return dict(os.environ, XDG_RUNTIME_DIR=self.runtime, HOME=self.tmp,
                    SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.tmp, "speechd.sock"))

    def _start_speech(self):
        config = os.path.join(self.tmp, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        open(os.path.join(config, "modules", "heard.conf"), "w").close()
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "heard" "heard_module.py" "heard.conf"\n'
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
        # says how).
        general = {"firstStart": False, "enableTutorialMessages": False,
                   "enableSound": False}
        if self.lang.startswith("bg"):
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

    def settled(self, mark, timeout=10):
        """What was said since mark, once Orca has said nothing new for a
        moment (it speaks some time after the event)."""
        quiet = 1.5 * self.time_scale
        deadline = time.monotonic() + timeout * self.time_scale
        count, since = self.heard.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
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

    def type_and_hear(self, text):
        mark = self.heard.mark()
        self.type_text(text)
        return self.settled(mark)


def said(heard):
    return " ".join(heard)


def expect_heard(what, heard, *parts):
    missing = [p for p in parts if p not in said(heard)]
    if missing:
        raise Failure(f"{what}: expected to hear {missing!r}\n  heard {heard!r}")


def check_cell_text(s, name, value):
    """The cell's text as AT-SPI hands it out: whole, one attribute run in
    Bulgarian."""
    cell = s.find(CELL_ROLES, name)
    expect(f"text of {name!r}", s.text_of(cell), value)
    for offset in (0, len(value) - 1):
        attributes, start, end = Atspi.Text.get_attribute_run(cell, offset, False)
        expect(f"attribute run at {offset} of {name!r}", (start, end), (0, len(value)))
        expect(f"language at {offset} of {name!r}", attributes.get("language"), "bg")


def scenario(s, run):
    shown = run["shown"]
    # The window opens as a frame, heard by its title, with the focus in the
    # task's description.
    expect("the main window's role", s.window.get_role_name(), "frame")
    expect_heard("the window as it opens", s.settled(0), TITLE, "Описание на задачата")

    heard = s.press_and_hear("Tab")
    expect_heard("Tab from the description to the options", heard, "Вариант 1")
    heard = s.press_and_hear("Down")
    expect_heard("Down to the second variant", heard, "Вариант 2")
    # The focus order passes the first row's cells, locked now, on the way.
    for name in ("Вариант 1, радиус R", "Вариант 1, височина H", "Вариант 2, радиус R"):
        heard = s.press_and_hear("Tab")
        expect_heard("Tab to the next cell", heard, name)
    s.type_and_hear(run["R"])
    heard = s.press_and_hear("Tab")
    expect_heard("Tab to V", heard, "Вариант 2, обем V")
    s.type_and_hear(run["V"])
    # On through the locked cells of the rows below to "Изчисли".
    for _ in range(5):
        heard = s.press_and_hear("Tab")
    expect_heard("Tab to the calculate button", heard, "Изчисли")
    heard = s.press_and_hear("space")
    announcement = ANNOUNCEMENT.format(*SPOKEN)
    expect_heard("the results after \"Изчисли\"", heard, announcement)
    for value in SPOKEN[1:3]:
        expect(f"times {value!r} is heard after \"Изчисли\"", said(heard).count(value), 1)
    for i, value in enumerate(shown):
        check_cell_text(s, ["Вариант 2, радиус R", "Вариант 2, височина H",
                            "Вариант 2, околна повърхнина S", "Вариант 2, обем V"][i], value)
    # The result cells take no focus; Orca's flat review reads them where
    # they stand, on the line of their row, from the focus's line down.
    s.press_and_hear("KP_Up")
    lines = [said(s.press_and_hear("KP_Page_Up")) for _ in range(3)]
    if not any(all(value in line for value in shown) for line in lines):
        raise Failure(f"flat review below \"Изчисли\": expected a line with {shown!r}\n"
                      f"  heard {lines!r}")
    # A write over the bus into a locked cell changes nothing.
    locked = s.find(CELL_ROLES, "Вариант 3, височина H")
    Atspi.EditableText.set_text_contents(locked, "99")
    expect("a locked cell after a write over the accessibility bus",
           s.text_of(locked), "")

    # "Решение", from its first line.
    heard = s.press_and_hear("F1", timeout=15)
    expect_heard("\"Решение\" as it opens", heard, "Решение")
    first_line = solution_first_line(s)
    expect_heard("\"Решение\" from its first line", heard, first_line)
    spoken = said(heard)
    expect("symbols read out in \"Решение\"", [c for c in SYMBOLS if c in spoken], [])
    # The formulas beside the drawing label it: not read before the first line.
    expect("the drawing's formulas heard on opening \"Решение\"", "пи по R" in spoken, False)
    window = s.top_level(SOLUTION_TITLE)
    lines = " ".join(solution_lines(s, window))
    expect("\"Решение\"'s formulas in words", " пи " in lines, True)
    expect("symbols in \"Решение\"'s spoken lines", [c for c in SYMBOLS if c in lines], [])
    s.press_and_hear("Escape")
    # Without a window manager nobody gives the focus back to the main window.
    s.focus_window(s.window_id)
    s.settled(s.heard.mark(), timeout=3)

    # Back past the locked cells to V and R, each heard with its value once.
    back = [("Вариант 4, околна повърхнина S", None), ("Вариант 4, височина H", None),
            ("Вариант 3, обем V", None), ("Вариант 3, височина H", None),
            ("Вариант 2, обем V", shown[3]), ("Вариант 2, радиус R", shown[0])]
    for name, value in back:
        heard = s.press_and_hear("shift+Tab")
        expect_heard("shift+Tab back to the next cell", heard, name)
        if value:
            expect(f"times {value!r} is heard on the way back to {name!r}",
                   said(heard).count(value), 1)
    # A note and a fault: R that holds no number reads as 0, and V ÷ (π·R²)
    # divides by zero.
    s.key("ctrl+a")
    s.type_and_hear("abc")
    r = s.find(CELL_ROLES, "Вариант 2, радиус R")
    s.wait_equal("R as typed", lambda: s.text_of(r), "abc")
    heard = s.press_and_hear("Return", timeout=15)
    # The cause first, once, in one sentence; the note waits for the box.
    # The voice may spell "abc" out.
    expect_heard("the fault, its cause first", heard, "R съдържа ",
                 ", което не е число, затова при изчислението се получава деление на нула")
    expect("times the cause is heard with the fault", said(heard).count("не е число"), 1)
    expect("symbols read out with the fault", [c for c in SYMBOLS if c in said(heard)], [])
    heard = s.press_and_hear("Return")  # closes the fault's box
    expect_heard("the note on R once the box is closed", heard, "не е число и се чете като 0")

    everything = said(s.heard.since(0))
    found = [w for w in ("http", "www.", "example.") if w in everything.lower()]
    expect("address words heard", found, [])
    expect("signs a voice reads aloud, heard", [c for c in SPOKEN_SIGNS if c in everything], [])


def solution_first_line(s):
    window = s.wait_until(f"the window {SOLUTION_TITLE!r}", lambda: s.top_level(SOLUTION_TITLE), 10)
    return solution_lines(s, window)[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--run", required=True, choices=sorted(RUNS))
    parser.add_argument("--time-scale", type=float, default=1.0)
    parser.add_argument("--artifacts")
    parser.add_argument("--budget", type=float, default=150)
    args = parser.parse_args()
    missing = [tool for tool in ("orca", "speech-dispatcher", "Xvfb", "xdotool")
               if shutil.which(tool) is None]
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
    install_deadline(args.budget * args.time_scale)
    try:
        with OrcaSession(args.binary, RUNS[args.run], args.time_scale,
                         args.artifacts) as session:
            scenario(session, RUNS[args.run])
            session.end_program()
    except Failure as failure:
        print(f"FAILED orca {args.run}: {failure}", flush=True)
        return 1
    log(f"passed orca {args.run}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
