#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios of the built velmira in a real X server.

Each scenario starts the program afresh, works it with the pointer and the
keyboard and reads the window back over the accessibility bus, by the
controls' accessible names and roles. Run it through run_e2e.sh, which gives
it a private D-Bus session.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_session import Failure, Session, install_deadline, log  # noqa: E402

TITLE = "Геометрия - прав, кръгов цилиндър"
ERROR_TITLE = "Грешка при изчислението"
SOLUTION_TITLE = "Решение"
SOLUTION_TEXT = "Решение стъпка по стъпка"
CALCULATE = "Изчисли"
CLEAR = "Изчисти"
QUANTITIES = "RHSV"
CELL_COUNT = 24

# Atspi role names; a line edit is "text" or "entry" depending on the Qt version.
CELL_ROLES = ("text", "entry")
BUTTON_ROLES = ("push button",)
OPTION_ROLES = ("radio button",)
LABEL_ROLES = ("label",)

RESULT_CELLS = {2, 3, 5, 6, 8, 10, 12, 15, 17, 19, 20, 21}
FORMULAS = {
    2: "S = 2π·R·H", 3: "V = π·R²·H",
    5: "H = V ÷ (π·R²)", 6: "S = 2π·R·H",
    8: "R = √(V ÷ (π·H))", 10: "S = 2π·R·H",
    12: "R = S ÷ (2π·H)", 15: "V = π·R²·H",
    17: "H = S ÷ (2π·R)", 19: "V = π·R²·H",
    20: "R = 2V ÷ S", 21: "H = S ÷ (2π·R)",
}

# One cylinder per variant: the two givens as typed, lower cell first, and the
# four cells R, H, S, V after "Изчисли" with a period decimal separator.
CALCULATIONS = [
    (0, "1", "2", ["1.000", "2.000", "12.566", "6.283"]),
    (1, "1", "10", ["1.000", "3.183", "20.000", "10.000"]),
    (2, "2", "50", ["2.821", "2.000", "35.449", "50.000"]),
    (3, "4", "100", ["3.979", "4.000", "100.000", "198.944"]),
    (4, "3", "60", ["3.000", "3.183", "60.000", "90.000"]),
    (5, "40", "100", ["5.000", "1.273", "40.000", "100.000"]),
]

# Points of the window (pixels at scale 1, from its top left corner) and the
# colour each must show. Each point is inside its control but clear of text,
# borders and the option button's indicator.
COLOURS = [
    ("window background, left of the title", (20, 12), (192, 192, 255)),
    ("window background, between grid and buttons", (368, 120), (192, 192, 255)),
    ("label \"R\", left of its letter", (108, 44), (255, 192, 128)),
    ("label \"Велмира\", near its left end", (62, 12), (255, 192, 128)),
    ("option \"Вариант 1\", right end", (101, 59), (192, 255, 192)),
    ("result cell \"S, Вариант 1\" (empty)", (264, 69), (255, 192, 192)),
    ("result cell \"H, Вариант 6\" (empty)", (200, 189), (255, 192, 192)),
    ("button \"Изчисли\", left of its caption", (381, 76), (128, 255, 128)),
    ("button \"Изчисти\", left of its caption", (381, 140), (255, 0, 0)),
]
WINDOW_SIZE = (461, 344)


def cell_name(cell):
    return f"{QUANTITIES[cell % 4]}, Вариант {cell // 4 + 1}"


def given_cells(variant):
    return Cells(4 * variant + q for q in range(4) if 4 * variant + q not in RESULT_CELLS)


class Texts(list):
    """The 24 cell texts; shown by name, leaving out the empty cells."""

    def __repr__(self):
        filled = {cell_name(i): text for i, text in enumerate(self) if text}
        return f"{filled!r} (all other cells empty)" if filled else "(all cells empty)"


class Cells(list):
    """Cell indexes; shown by name."""

    def __repr__(self):
        return "[" + "; ".join(cell_name(i) for i in self) + "]"


def empty_grid():
    return Texts([""] * CELL_COUNT)


def expect(what, seen, expected):
    if seen != expected:
        raise Failure(f"{what}:\n  expected {expected!r}\n  seen     {seen!r}")


class Form:
    """The window as a user sees it, on top of a Session."""

    def __init__(self, session):
        self.s = session

    def cell(self, i):
        return self.s.find(CELL_ROLES, cell_name(i))

    def option(self, k):
        return self.s.find(OPTION_ROLES, f"Вариант {k + 1}")

    def button(self, name):
        return self.s.find(BUTTON_ROLES, name)

    def texts(self):
        return Texts(self.s.text_of(self.cell(i)) for i in range(CELL_COUNT))

    def takes_typing(self, i):
        states = self.s.states(self.cell(i))
        return "enabled" in states and "read-only" not in states

    def editable_cells(self):
        return Cells(i for i in range(CELL_COUNT) if self.takes_typing(i))

    def checked_options(self):
        return [k for k in range(6) if "checked" in self.s.states(self.option(k))]

    def wait_texts(self, what, expected, timeout=10):
        self.s.wait_equal(what, self.texts, expected, timeout)

    def select(self, k):
        self.s.click(self.option(k))
        self.s.wait_equal(f"options checked after clicking \"Вариант {k + 1}\"",
                          self.checked_options, [k])

    def type_into(self, i, text):
        """Clicks the cell, replaces its text by typing, and waits for it."""
        cell = self.cell(i)
        self.s.click(cell)
        self.s.wait_until(f"{cell_name(i)!r} to take the focus",
                          lambda: "focused" in self.s.states(cell), 10)
        self.s.key("ctrl+a")
        self.s.type_text(text)
        self.s.wait_equal(f"text of {cell_name(i)!r} after typing {text!r}",
                          lambda: self.s.text_of(cell), text)

    def press(self, name):
        self.s.click(self.button(name))

    def row(self, variant, values):
        """All 24 texts with row `variant` holding values and the rest empty."""
        texts = empty_grid()
        texts[4 * variant:4 * variant + 4] = values
        return texts

    def calculate(self, variant, first, second, expected):
        self.select(variant)
        low, high = given_cells(variant)
        self.type_into(low, first)
        self.type_into(high, second)
        self.press(CALCULATE)
        self.wait_texts(f"cells after calculating Вариант {variant + 1} from "
                        f"{first!r} and {second!r}", self.row(variant, expected))

    def error_box(self):
        return self.s.top_level(ERROR_TITLE)

    def expect_fault_then_dismiss(self, how):
        """Waits for the fault report, checks it and closes it by `how`:
        "click" on OK, or the key "Escape" or "Return"."""
        box = self.s.wait_until(f"a message box titled {ERROR_TITLE!r}", self.error_box, 10)
        ok = self.s.find(BUTTON_ROLES, "OK", root=box)
        message = " ".join(label.get_name()
                           for label in self.s.find_all(LABEL_ROLES, box)).strip()
        log(f"message box says: {message!r}")
        # Every fault here is a division by zero: "нула" is zero.
        if "нула" not in message:
            raise Failure(f"the report of a division by zero should say so; it reads {message!r}")
        if how == "click":
            self.s.click(ok)
        else:
            self.s.focus_window(self.s.x_window_of(ERROR_TITLE))
            self.s.key(how)
        self.s.wait_until(f"the message box to close after {how}",
                          lambda: self.error_box() is None, 10)
        self.s.focus_window(self.s.window_id)


# ----- scenarios -------------------------------------------------------------

def scenario_start_state(s, form):
    """The window as it opens, and that only cells 0 and 1 take real typing."""
    expect("window title", s.window.get_name(), s.title)
    _, _, width, height = s.extents(s.window)
    expect("window size in pixels at scale 1", (width, height), WINDOW_SIZE)
    for caption in ("Велмира", "R", "H", "Sок", "V"):
        s.find(LABEL_ROLES, caption)
    for caption in (CALCULATE, CLEAR):
        form.button(caption)
    expect("checked options", form.checked_options(), [0])
    expect("cell texts", form.texts(), empty_grid())
    expect("cells that take typing", form.editable_cells(), Cells([0, 1]))
    for i in sorted(RESULT_CELLS):
        cell = form.cell(i)
        expect(f"{cell_name(i)!r} is disabled", "enabled" in s.states(cell), False)
        expect(f"formula of {cell_name(i)!r}", cell.get_description(), FORMULAS[i])
    description = s.find(CELL_ROLES, "Описание на задачата")
    expect("the description box has the focus", "focused" in s.states(description), True)
    expect("the description box is read-only", "read-only" in s.states(description), True)
    lines = s.text_of(description).rstrip("\n").split("\n")
    expect("lines of the description", len(lines), 10)
    expect("carriage returns in the description", [l for l in lines if "\r" in l], [])
    expect("start of the description", lines[0][:15], "Да се реализира")
    expect("end of the description", lines[-1][-19:], "повърхнина  и обем.")

    # Real keys: a locked cell refuses them, an open one takes them.
    locked = form.cell(4)
    s.click(locked)
    s.wait_until("the locked cell to take the focus", lambda: "focused" in s.states(locked), 10)
    s.type_text("7")
    form.type_into(0, "5")  # once this shows, the 7 has been handled too
    expect("cell texts after typing 7 into the locked R, Вариант 2 and 5 into "
           "R, Вариант 1", form.texts(), form.row(0, ["5", "", "", ""]))


def scenario_calculate(s, form):
    """Each variant in turn: pick it, type its two givens, calculate."""
    for variant, first, second, expected in CALCULATIONS:
        form.calculate(variant, first, second, expected)
        expect(f"cells that take typing in Вариант {variant + 1}",
               form.editable_cells(), given_cells(variant))
    # Again without retyping: the givens now hold the program's own text.
    form.press(CALCULATE)
    form.wait_texts("cells after calculating Вариант 6 a second time",
                    form.row(5, CALCULATIONS[5][3]))


def scenario_fault(s, form):
    """A failed calculation is reported, the report is dismissed and no cell
    changes; afterwards the program calculates as before."""
    form.select(1)
    form.type_into(7, "5")
    before = form.texts()
    form.press(CALCULATE)  # R is empty: division by zero
    form.expect_fault_then_dismiss("click")
    expect("cells after the fault with R empty", form.texts(), before)

    form.calculate(*CALCULATIONS[1])
    form.type_into(4, "0")
    before = form.texts()
    form.press(CALCULATE)
    form.expect_fault_then_dismiss("Escape")
    expect("cells after the fault with R = 0 (results of before kept)", form.texts(), before)

    form.type_into(4, "0")
    s.key("Return")  # Enter calculates too, and Enter closes the report
    form.expect_fault_then_dismiss("Return")
    expect("cells after the fault raised by Enter", form.texts(), before)

    form.type_into(4, "1")
    form.press(CALCULATE)
    form.wait_texts("cells after calculating once more", form.row(1, CALCULATIONS[1][3]))


def scenario_clear(s, form):
    """Clear empties every cell and keeps the variant with its cells open."""
    form.calculate(*CALCULATIONS[3])
    form.press(CLEAR)
    form.wait_texts("cells after \"Изчисти\"", empty_grid())
    expect("checked options after \"Изчисти\"", form.checked_options(), [3])
    expect("cells that take typing after \"Изчисти\"", form.editable_cells(), Cells([13, 14]))
    form.type_into(13, "4")
    form.type_into(14, "100")
    form.press(CALCULATE)
    form.wait_texts("cells after calculating again", form.row(3, CALCULATIONS[3][3]))


def scenario_switch_variants(s, form):
    """Selecting a variant empties the grid and opens only its given cells."""
    form.calculate(*CALCULATIONS[0])
    form.select(2)
    form.wait_texts("cells after selecting \"Вариант 3\"", empty_grid())
    expect("cells that take typing in Вариант 3", form.editable_cells(), Cells([9, 11]))
    # The old row is closed to real keys now.
    old = form.cell(0)
    s.click(old)
    s.wait_until("R, Вариант 1 to take the focus", lambda: "focused" in s.states(old), 10)
    s.type_text("9")
    form.type_into(9, "2")  # once this shows, the 9 has been handled too
    expect("cell texts after typing 9 into R, Вариант 1 and 2 into H, Вариант 3",
           form.texts(), form.row(2, ["", "2", "", ""]))
    form.select(0)
    expect("cells that take typing back in Вариант 1", form.editable_cells(), Cells([0, 1]))
    # Selecting the selected variant again empties its row as well.
    form.type_into(0, "3")
    form.select(0)
    form.wait_texts("cells after clicking \"Вариант 1\" again", empty_grid())


def scenario_enter(s, form):
    """Enter in either given cell of the selected row calculates."""
    variant, first, second, expected = CALCULATIONS[1]
    form.select(variant)
    low, high = given_cells(variant)
    form.type_into(low, first)
    form.type_into(high, second)
    s.key("Return")  # in the upper given cell
    form.wait_texts("cells after Enter in V, Вариант 2", form.row(variant, expected))
    form.press(CLEAR)
    form.wait_texts("cells after \"Изчисти\"", empty_grid())
    form.type_into(high, second)
    form.type_into(low, first)
    s.key("Return")  # in the lower given cell
    form.wait_texts("cells after Enter in R, Вариант 2", form.row(variant, expected))


def scenario_comma_locale(s, form):
    """Under a German regional setting results show a decimal comma and a
    period between thousands; typing still takes the period."""
    expected = ["10,000", "10,000", "628,319", "3.141,593"]
    form.calculate(0, "10", "10", expected)
    form.press(CALCULATE)  # the givens now read "10,000" and still count as 10
    form.wait_texts("cells after calculating again without retyping", form.row(0, expected))
    form.calculate(4, "2.5", "62.832", ["2,500", "4,000", "62,832", "78,540"])
    form.select(1)
    form.type_into(7, "5")
    before = form.texts()
    form.press(CALCULATE)
    form.expect_fault_then_dismiss("click")
    expect("cells after the fault", form.texts(), before)


def scenario_colours(s, form):
    """The colours of the layout, read from a screenshot of the window."""
    s.move_pointer_away()
    width, height, pixels = s.settled_screenshot()
    expect("screenshot size", (width, height), WINDOW_SIZE)
    wrong = []
    for what, (x, y), colour in COLOURS:
        offset = 3 * (y * width + x)
        seen = tuple(pixels[offset:offset + 3])
        if seen != colour:
            wrong.append(f"  {what} at ({x}, {y}): expected {colour}, seen {seen}")
    if wrong:
        raise Failure("colours of the window:\n" + "\n".join(wrong))


def scenario_readme_example(s, form, save_to):
    """The README's picture: Вариант 2 with R = 1 and V = 10, calculated."""
    form.calculate(*CALCULATIONS[1])
    s.move_pointer_away()
    width, height, pixels = s.settled_screenshot()
    expect("screenshot size", (width, height), WINDOW_SIZE)
    header = f"P6 {width} {height} 255\n".encode()
    subprocess.run(["convert", "ppm:-", "-strip", "-define", "png:exclude-chunk=date,time",
                    "png:" + save_to], input=header + pixels, check=True, timeout=30)
    log(f"wrote {save_to}")


def open_solution(s):
    """Presses F1 in the main window and returns the window "Решение"."""
    s.focus_window(s.window_id)
    s.key("F1")
    return s.wait_until(f"a window titled {SOLUTION_TITLE!r}",
                        lambda: s.top_level(SOLUTION_TITLE), 10)


def solution_lines(s, window):
    # Read-only rich text is static text to Qt's accessibility: a "label".
    text = s.find(LABEL_ROLES + CELL_ROLES, SOLUTION_TEXT, root=window)
    return s.text_of(text).split("\n")


def scenario_solution(s, form):
    """F1 opens the worked solution of the row just computed, as text a
    screen reader reads; Escape closes it; without a result it says what to do."""
    window = open_solution(s)
    lines = solution_lines(s, window)
    if not any("Изчисли" in line for line in lines):
        raise Failure(f"before any calculation the window should say what to do; it reads {lines!r}")
    s.focus_window(s.x_window_of(SOLUTION_TITLE))
    s.key("Escape")
    s.wait_until("the window to close after Escape", lambda: s.top_level(SOLUTION_TITLE) is None, 10)

    form.calculate(*CALCULATIONS[1])
    lines = solution_lines(s, open_solution(s))
    for line in ("H = V ÷ (π · R · R)", "= 10 ÷ (3.14159265358979 · 1 · 1)",
                 "= 3.18309886183791", "H ≈ 3.183", "S = 20.000"):
        if line not in lines:
            raise Failure(f"the solution should have the line {line!r}; it reads {lines!r}")
    s.focus_window(s.x_window_of(SOLUTION_TITLE))
    s.key("Escape")
    s.wait_until("the window to close after Escape", lambda: s.top_level(SOLUTION_TITLE) is None, 10)


def scenario_solution_picture(s, form, save_to):
    """The README's picture of the window "Решение" for Вариант 2, R = 1, V = 10."""
    form.calculate(*CALCULATIONS[1])
    open_solution(s)
    s.move_pointer_away()
    window_id = s.x_window_of(SOLUTION_TITLE)
    time.sleep(1)  # the first frame of a new window
    subprocess.run(["import", "-silent", "-window", str(window_id), "-strip",
                    "-define", "png:exclude-chunk=date,time", "png:" + save_to],
                   check=True, timeout=30)
    log(f"wrote {save_to}")


SCENARIOS = {
    "start_state": (scenario_start_state, {}),
    "calculate": (scenario_calculate, {}),
    "fault": (scenario_fault, {}),
    "clear": (scenario_clear, {}),
    "switch_variants": (scenario_switch_variants, {}),
    "enter": (scenario_enter, {}),
    "comma_locale": (scenario_comma_locale, {"LANG": "de_DE.UTF-8"}),
    "colours": (scenario_colours, {}),
    "solution": (scenario_solution, {}),
    # Not tests: scripts/screenshot.sh runs them with --save-screenshot.
    "readme_example": (scenario_readme_example, {}),
    "solution_picture": (scenario_solution_picture, {}),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--publisher-url", default="",
                        help="the build's publisher address, which heads the title")
    parser.add_argument("--time-scale", type=float, default=1.0,
                        help="stretch every wait by this factor (sanitized builds)")
    parser.add_argument("--artifacts", help="folder for a screenshot on failure")
    parser.add_argument("--save-screenshot", metavar="PNG",
                        help="where readme_example writes its picture")
    parser.add_argument("--budget", type=float, default=90,
                        help="seconds the scenario may take at time scale 1")
    args = parser.parse_args()

    title = f"{args.publisher_url}  {TITLE}" if args.publisher_url else TITLE
    run, env = SCENARIOS[args.scenario]
    if args.scenario in ("readme_example", "solution_picture"):
        if not args.save_screenshot:
            parser.error(f"{args.scenario} needs --save-screenshot")
        scenario = run
        run = lambda s, form: scenario(s, form, os.path.abspath(args.save_screenshot))  # noqa: E731
    install_deadline(args.budget * args.time_scale)
    try:
        with Session(args.binary, title, env=env, time_scale=args.time_scale,
                     artifacts=args.artifacts) as session:
            run(session, Form(session))
            status = session.end_program()
            expect("exit status after closing the window", status, 0)
    except Failure as failure:
        print(f"FAILED {args.scenario}: {failure}", flush=True)
        return 1
    log(f"passed {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
