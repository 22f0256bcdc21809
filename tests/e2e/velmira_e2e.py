#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios of the built velmira under X and under Wayland.

Each scenario starts the program afresh on the display server it is given,
works it as a user would and reads the window back over the accessibility
bus, by the controls' accessible names and roles. Under X it clicks and types
for real; under Wayland, where no client may send another input, it presses
and writes through the accessibility bus (see e2e_session.py). Scenarios that
need real keys run under X alone. Run it through run_e2e.sh, which gives it a
private D-Bus session.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from e2e_session import (Failure, Session, install_deadline, log,  # noqa: E402
                         send_client_message, wayland_requests)
from gi.repository import Atspi, GLib  # noqa: E402  (its version is set by e2e_session)

TITLE = "Геометрия - прав, кръгов цилиндър"
ERROR_TITLE = "Грешка при изчислението"
SOLUTION_TITLE = "Решение"
PRINT_TITLE = "Печат"  # Qt's print dialog, in Bulgarian
CALCULATE = "Изчисли"
CLEAR = "Изчисти"
QUANTITIES = "RHSV"
CELL_COUNT = 24

# Roles by value, not by name, which newer releases spell differently ("push
# button" became "button"); a line edit is a text or an entry depending on
# the Qt version.
CELL_ROLES = (Atspi.Role.TEXT, Atspi.Role.ENTRY)
DESCRIPTION_NAME = "Описание на задачата"
BUTTON_ROLES = (Atspi.Role.PUSH_BUTTON,)
OPTION_ROLES = (Atspi.Role.RADIO_BUTTON,)
LABEL_ROLES = (Atspi.Role.LABEL,)

RESULT_CELLS = {2, 3, 5, 6, 8, 10, 12, 15, 17, 19, 20, 21}
# What a screen reader says of each result cell's formula: in words.
LATERAL = "околната повърхнина S е равна на 2 по пи по радиуса R по височината H"
VOLUME = "обемът V е равен на пи по радиуса R на квадрат по височината H"
HEIGHT_FROM_LATERAL = ("височината H е равна на околната повърхнина S, делена на 2 по пи по "
                       "радиуса R")
FORMULAS = {
    2: LATERAL, 3: VOLUME,
    5: "височината H е равна на обема V, делен на пи по радиуса R на квадрат", 6: LATERAL,
    8: "радиусът R е равен на корен квадратен от обема V, делен на пи по височината H",
    10: LATERAL,
    12: "радиусът R е равен на околната повърхнина S, делена на 2 по пи по височината H",
    15: VOLUME,
    17: HEIGHT_FROM_LATERAL, 19: VOLUME,
    20: "радиусът R е равен на 2 по обема V, делено на околната повърхнина S",
    21: HEIGHT_FROM_LATERAL,
}
QUANTITY_WORDS = ["радиус R", "височина H", "околна повърхнина S", "обем V"]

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
WINDOW_BACKGROUND = (192, 192, 255)


def cell_name(cell):
    return f"Вариант {cell // 4 + 1}, {QUANTITY_WORDS[cell % 4]}"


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


# What a cell is named while it is empty, takes no typing and has no focus:
# a review of the screen reads an empty cell by its name.
EMPTY_LOCKED_CELL = "празно"


def find_cell(s, i):
    """Cell i, by its place among the window's cells, which come in their
    order: a cell's name is brief while it is empty and locked. A cell that
    has its full name then must have the one of its place."""
    cells = getattr(s, "_cells_in_order", None)
    if cells is None:
        cells = []

        def walk(accessible):
            for k in range(accessible.get_child_count()):
                child = accessible.get_child_at_index(k)
                if child is None:
                    continue
                if child.get_role() in CELL_ROLES and child.get_name() != DESCRIPTION_NAME:
                    cells.append(child)
                walk(child)

        walk(s.window)
        names = [c.get_name() for c in cells]
        misplaced = [(k, n) for k, n in enumerate(names)
                     if n != EMPTY_LOCKED_CELL and (k >= CELL_COUNT or n != cell_name(k))]
        if len(cells) != CELL_COUNT or misplaced:
            raise Failure(f"expected the {CELL_COUNT} cells in their order; found {names!r}")
        s._cells_in_order = cells
    return cells[i]


class Form:
    """The window as a user sees it, on top of a Session."""

    def __init__(self, session):
        self.s = session

    def cell(self, i):
        return find_cell(self.s, i)

    def option(self, k):
        return self.s.find(OPTION_ROLES, f"Вариант {k + 1}")

    def button(self, name):
        return self.s.find(BUTTON_ROLES, name)

    def texts(self):
        return Texts(self.s.text_of(self.cell(i)) for i in range(CELL_COUNT))

    def description(self, i):
        """The cell's accessible description as it is now, not as cached."""
        cell = self.cell(i)
        cell.clear_cache()
        return cell.get_description()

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
        self.s.press(self.option(k))
        self.s.wait_equal(f"options checked after clicking \"Вариант {k + 1}\"",
                          self.checked_options, [k])
        # Over the accessibility bus an option is toggled, not clicked; the
        # grid must follow it all the same.
        self.s.wait_equal(f"cells that take typing after selecting \"Вариант {k + 1}\"",
                          self.editable_cells, given_cells(k))

    def type_into(self, i, text):
        """Replaces the cell's text (by typing, under X) and waits for it."""
        cell = self.cell(i)
        self.s.write_text(cell, text)
        self.s.wait_equal(f"text of {cell_name(i)!r} after typing {text!r}",
                          lambda: self.s.text_of(cell), text)

    def press(self, name):
        self.s.press(self.button(name))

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
        "press" on OK (a click under X), or the key "Escape" or "Return"."""
        box = self.s.wait_until(f"a message box titled {ERROR_TITLE!r}", self.error_box, 10)
        ok = self.s.find(BUTTON_ROLES, "Добре", root=box)
        message = " ".join(label.get_name()
                           for label in self.s.find_all(LABEL_ROLES, box)).strip()
        log(f"message box says: {message!r}")
        # Every fault here is a division by zero: "нула" is zero.
        if "нула" not in message:
            raise Failure(f"the report of a division by zero should say so; it reads {message!r}")
        if self.s.window_manager:
            self.expect_modal_box()
        if how == "press":
            self.s.press(ok)
        else:
            self.s.focus_window(self.s.x_window_of(ERROR_TITLE))
            self.s.key(how)
        self.s.wait_until(f"the message box to close after {how}",
                          lambda: self.error_box() is None, 10)
        if self.s.x11:
            # With a window manager: that it gives the focus back.
            self.s.focus_window(self.s.window_id)

    def expect_modal_box(self):
        """With a window manager: the report belongs to the main window, is
        modal and has the focus, and the main window takes no clicks
        meanwhile."""
        s = self.s
        box = s.x_window_of(ERROR_TITLE)
        expect("WM_TRANSIENT_FOR of the message box", s.x_property(box, "WM_TRANSIENT_FOR"),
               [s.window_id])
        state = s.x_property(box, "_NET_WM_STATE") or []
        expect("the message box is modal (_NET_WM_STATE_MODAL)",
               "_NET_WM_STATE_MODAL" in state, True)
        s.focus_window(box)
        main_x, main_y, main_w, main_h = s.extents(s.window)
        box_x, box_y, box_w, box_h = s.extents(s.wait_until(
            "the message box", self.error_box, 10))
        centre = (box_x + box_w // 2, box_y + box_h // 2)
        expect("the message box's centre lies over the main window",
               main_x <= centre[0] < main_x + main_w and main_y <= centre[1] < main_y + main_h,
               True)
        # A click on "Изчисти", on an option or on the description of the main
        # window, whichever the box leaves uncovered, must not reach it: no
        # cell or option changes, and the description takes no focus.
        description = s.find(CELL_ROLES, DESCRIPTION_NAME)
        before = self.texts(), self.checked_options(), "focused" in s.states(description)
        # The window manager's frame (title bar, borders) covers the main
        # window too, and a click there is the manager's.
        left, right, top, bottom = s.x_property(box, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        frame = (box_x - left, box_y - top, box_w + left + right, box_h + top + bottom)

        def uncovered(control):
            x, y, w, h = s.extents(control)
            fx, fy, fw, fh = frame
            return not (fx <= x + w // 2 < fx + fw and fy <= y + h // 2 < fy + fh)

        targets = [c for c in [self.button(CLEAR), *(self.option(k) for k in range(6)), description]
                   if uncovered(c)]
        if not targets:
            raise Failure("the message box covers every control that would show a click")
        s.click(targets[0])
        expect(f"cells, options and the description's focus after clicking "
               f"{targets[0].get_name()!r} behind the message box",
               (self.texts(), self.checked_options(), "focused" in s.states(description)), before)
        s.focus_window(box)  # the window manager keeps the focus on the box
        if self.error_box() is None:
            raise Failure("the message box went away on a click on the main window")


# ----- scenarios -------------------------------------------------------------

def scenario_start_state(s, form):
    """The window as it opens; with a window manager, also what the desktop
    shows of it and that its size stays."""
    if not ARGS.publisher_url:
        # A build that sets no address shows none, least of all a placeholder.
        expect("address words in the title of a build without an address",
               [word for word in ("http", "www", "example") if word in s.window.get_name().lower()],
               [])
    expect("window title", s.window.get_name(), s.title)
    _, _, width, height = s.extents(s.window)
    expect("window size in pixels at scale 1", (width, height), WINDOW_SIZE)
    # The column heads are named by their quantities, which "Sок" only hints at.
    for name in ("Велмира", "радиус R", "височина H", "околна повърхнина S", "обем V"):
        s.find(LABEL_ROLES, name)
    for caption in (CALCULATE, CLEAR):
        form.button(caption)
    expect("checked options", form.checked_options(), [0])
    expect("cell texts", form.texts(), empty_grid())
    expect("cells that take typing", form.editable_cells(), Cells([0, 1]))
    for i in sorted(RESULT_CELLS):
        cell = form.cell(i)
        expect(f"{cell_name(i)!r} is disabled", "enabled" in s.states(cell), False)
        expect(f"formula of {cell_name(i)!r}", cell.get_description(), FORMULAS[i])
    description = s.find(CELL_ROLES, DESCRIPTION_NAME)
    # Headless Weston has no seat, so nothing under Wayland has the focus.
    if s.x11:
        expect("the description box has the focus", "focused" in s.states(description), True)
    expect("the description box is read-only", "read-only" in s.states(description), True)
    lines = s.text_of(description).rstrip("\n").split("\n")
    expect("lines of the description", len(lines), 10)
    expect("carriage returns in the description", [l for l in lines if "\r" in l], [])
    expect("start of the description", lines[0][:15], "Да се реализира")
    expect("end of the description", lines[-1][-19:], "повърхнина  и обем.")
    if s.window_manager:
        check_desktop_view(s)
        check_fixed_size(s)


def check_desktop_view(s):
    """What a window manager and a taskbar read from the window: the title,
    the class the desktop entry names, and an icon with a 32 × 32 picture."""
    window = s.window_id
    expect("active window after start (the window manager gave it the focus)",
           s.active_window(), window)
    name = s.x_property(window, "_NET_WM_NAME")
    expect("_NET_WM_NAME", name.decode("utf-8") if name else None, s.title)
    wm_class = (s.x_property(window, "WM_CLASS") or b"").split(b"\0")
    startup_class = desktop_entry_value(ARGS.desktop_entry, "StartupWMClass")
    # Desktops match StartupWMClass against either part of WM_CLASS; both
    # being the same leaves them no way to differ.
    expect("WM_CLASS (instance, class) against StartupWMClass of the desktop entry",
           [part.decode() for part in wm_class[:2]], [startup_class, startup_class])
    # The icon is set after the first frame, so it may come a little later.
    icons = s.wait_until("_NET_WM_ICON", lambda: icon_pictures(
        s.x_property(window, "_NET_WM_ICON")), 10)
    sizes = sorted(icons)
    if (32, 32) not in icons:
        raise Failure(f"_NET_WM_ICON has no 32 × 32 picture, only {sizes!r}")
    picture = [argb if argb >> 24 else 0 for argb in icons[(32, 32)]]
    wrong = sum(1 for seen, wanted in zip(picture, png_argb(ARGS.icon_32)) if seen != wanted)
    expect(f"pixels of the 32 × 32 picture of _NET_WM_ICON that differ from {ARGS.icon_32}",
           wrong, 0)
    log(f"icon sizes {sizes!r}, WM_CLASS {wm_class[:2]!r}")


def check_fixed_size(s):
    """The window manager may neither resize nor maximize the window, and
    does not: its size hints fix it, and both requests leave it as it is."""
    window = s.window_id
    hints = s.x_property(window, "WM_NORMAL_HINTS")
    # flags, x, y, width, height, min w, min h, max w, max h, ...
    flags = hints[0]
    expect("WM_NORMAL_HINTS carry a minimum and a maximum size (PMinSize | PMaxSize)",
           flags & 0x30, 0x30)
    expect("minimum and maximum size in WM_NORMAL_HINTS", (hints[5:7], hints[7:9]),
           (list(WINDOW_SIZE), list(WINDOW_SIZE)))
    allowed = s.x_property(window, "_NET_WM_ALLOWED_ACTIONS") or []
    expect("the window manager offers no resize or maximize",
           [a for a in allowed if a in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                        "_NET_WM_ACTION_MAXIMIZE_VERT")], [])
    # A pager asks the window manager to resize it, a taskbar to maximize it.
    send_client_message(s.display, window, "_NET_MOVERESIZE_WINDOW",
                        [(1 << 10) | (1 << 11) | (2 << 12), 0, 0, 700, 500], to_root=True)
    send_client_message(s.display, window, "_NET_WM_STATE",
                        [1, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", 2],
                        to_root=True)
    # And a client's own request, which the window manager has to pass on.
    subprocess.run(["xdotool", "windowsize", str(window), "700", "500"], check=True, timeout=10)
    expect_size_kept(s)


def expect_size_kept(s):
    """Checks, a while after any request, that the window is still 461 × 344."""
    deadline = time.monotonic() + 1.0 * s.time_scale
    while time.monotonic() < deadline:
        s.check_alive()
        size = x_geometry(s.window_id)
        if size != WINDOW_SIZE:
            raise Failure(f"window size after asking for another: expected {WINDOW_SIZE}, "
                          f"seen {size}")
        time.sleep(0.1)
    s.window.clear_cache()
    expect("window size (AT-SPI) at the end", s.extents(s.window)[2:], WINDOW_SIZE)


def x_geometry(window_id):
    output = subprocess.run(["xdotool", "getwindowgeometry", str(window_id)],
                            capture_output=True, text=True, check=True, timeout=10).stdout
    found = re.search(r"Geometry: (\d+)x(\d+)", output)
    return (int(found.group(1)), int(found.group(2))) if found else None


def icon_pictures(data):
    """_NET_WM_ICON as {(width, height): ARGB numbers}; {} when missing."""
    pictures = {}
    position = 0
    while data and position + 2 <= len(data):
        width, height = data[position], data[position + 1]
        pixels = data[position + 2:position + 2 + width * height]
        pictures[(width, height)] = pixels
        position += 2 + width * height
    return pictures


def png_argb(path):
    """The PNG's pixels as ARGB numbers, as _NET_WM_ICON holds them; a
    fully transparent pixel has no colour, so it is 0 whatever the file says."""
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"],
                          capture_output=True, check=True, timeout=30).stdout
    return [(a << 24) | (r << 16) | (g << 8) | b if a else 0
            for r, g, b, a in zip(rgba[0::4], rgba[1::4], rgba[2::4], rgba[3::4])]


def desktop_entry_value(path, key):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line.split("=", 1)[1].strip()
    raise Failure(f"{path} has no {key}")


def scenario_x_input(s, form):
    """X only, for real keys and clicks: a locked cell refuses keys, an open
    one takes them, at start and after switching the variant; a click on the
    checked option empties its row (the toggle action of the accessibility
    bus cannot check a checked option again)."""
    locked = form.cell(4)
    s.click(locked)
    s.wait_until("the locked cell to take the focus", lambda: "focused" in s.states(locked), 10)
    s.type_text("7")
    form.type_into(0, "5")  # once this shows, the 7 has been handled too
    expect("cell texts after typing 7 into the locked R, Вариант 2 and 5 into "
           "R, Вариант 1", form.texts(), form.row(0, ["5", "", "", ""]))
    form.select(2)
    old = form.cell(0)
    s.click(old)
    s.wait_until("R, Вариант 1 to take the focus", lambda: "focused" in s.states(old), 10)
    s.type_text("9")
    form.type_into(9, "2")  # once this shows, the 9 has been handled too
    expect("cell texts after typing 9 into R, Вариант 1 and 2 into H, Вариант 3",
           form.texts(), form.row(2, ["", "2", "", ""]))
    form.select(2)
    form.wait_texts("cells after clicking \"Вариант 3\" again", empty_grid())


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
    if s.window_manager:
        expect_size_kept(s)


def scenario_fault(s, form):
    """A failed calculation is reported, the report is dismissed and no cell
    changes; afterwards the program calculates as before."""
    form.select(1)
    form.type_into(7, "5")
    before = form.texts()
    form.press(CALCULATE)  # R is empty: division by zero
    form.expect_fault_then_dismiss("press")
    expect("cells after the fault with R empty", form.texts(), before)

    form.calculate(*CALCULATIONS[1])
    form.type_into(4, "0")
    before = form.texts()
    form.press(CALCULATE)
    form.expect_fault_then_dismiss("press")
    expect("cells after the fault with R = 0 (results of before kept)", form.texts(), before)

    form.type_into(4, "1")
    form.press(CALCULATE)
    form.wait_texts("cells after calculating once more", form.row(1, CALCULATIONS[1][3]))
    if s.window_manager:
        expect_size_kept(s)


def scenario_fault_keys(s, form):
    """X only, for real keys: Escape and Enter close the fault report, and
    Enter in a cell raises it."""
    form.calculate(*CALCULATIONS[1])
    form.type_into(4, "0")
    before = form.texts()
    form.press(CALCULATE)
    form.expect_fault_then_dismiss("Escape")
    expect("cells after the fault closed by Escape", form.texts(), before)

    form.type_into(4, "0")
    s.key("Return")  # Enter calculates too, and Enter closes the report
    form.expect_fault_then_dismiss("Return")
    expect("cells after the fault raised by Enter", form.texts(), before)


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
    if s.window_manager:
        expect_size_kept(s)


def scenario_switch_variants(s, form):
    """Selecting a variant empties the grid and opens only its given cells."""
    form.calculate(*CALCULATIONS[0])
    form.select(2)
    form.wait_texts("cells after selecting \"Вариант 3\"", empty_grid())
    expect("cells that take typing in Вариант 3", form.editable_cells(), Cells([9, 11]))
    form.type_into(9, "2")
    form.select(0)
    form.wait_texts("cells after selecting \"Вариант 1\"", empty_grid())
    expect("cells that take typing back in Вариант 1", form.editable_cells(), Cells([0, 1]))


def scenario_enter(s, form):
    """X only, for real keys: Enter in either given cell of the selected row
    calculates."""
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
    form.expect_fault_then_dismiss("press")
    expect("cells after the fault", form.texts(), before)


# Recalculating from givens the program has rewritten in the regional format:
# per number format, the variant, the two givens as typed, the cells after
# "Изчисли", then a new text for the upper given alone and the cells after
# calculating from it and the lower given still as the program wrote it.
RECALCULATIONS = {
    # R = 2000 shows as "2,000.000", which read as typed would be 2.
    "en_US.UTF-8": (0, "2000", "3",
                    ["2,000.000", "3.000", "37,699.112", "37,699,111.843"],
                    "0.5", ["2,000.000", "0.500", "6,283.185", "6,283,185.307"]),
    # R = 2.5 shows as "2,500", V = 1234.5 as "1.234,500": read as typed, the
    # one would be 2500 or refused, the other 1.2345.
    "de_DE.UTF-8": (1, "2.5", "1234.5",
                    ["2,500", "62,873", "987,600", "1.234,500"],
                    "10", ["2,500", "0,509", "8,000", "10,000"]),
}


def scenario_recalculate(s, form):
    """Calculating again from givens as the program rewrote them (grouped,
    or with a decimal comma) uses the values shown, not the text retyped."""
    variant, first, second, expected, new_upper, expected_after = RECALCULATIONS[s.extra_env["LANG"]]
    form.calculate(variant, first, second, expected)
    form.press(CALCULATE)
    form.wait_texts("cells after calculating again from the rewritten givens",
                    form.row(variant, expected))
    low, high = given_cells(variant)
    form.type_into(high, new_upper)
    form.press(CALCULATE)
    form.wait_texts(f"cells after typing {new_upper!r} into {cell_name(high)!r} and "
                    f"calculating with {cell_name(low)!r} as the program wrote it",
                    form.row(variant, expected_after))


def scenario_regional_reading(s, form):
    """Under Bulgarian settings a typed number is read as the pupil means it:
    a decimal comma, a result copied back, a unit after the number; text that
    holds no number gets a note at its row that names it."""
    form.calculate(0, "2,5", "4", ["2,500", "4,000", "62,832", "78,540"])
    form.press(CALCULATE)
    form.wait_texts("cells after calculating twice",
                    form.row(0, ["2,500", "4,000", "62,832", "78,540"]))
    form.type_into(0, "2,750")
    form.press(CALCULATE)
    form.wait_texts("cells after editing R to 2,750",
                    form.row(0, ["2,750", "4,000", "69,115", "95,033"]))
    form.type_into(1, "69,115")  # a result pasted back into a given
    form.press(CALCULATE)
    form.wait_texts("cells after a result is typed back as H",
                    form.row(0, ["2,750", "69,115", "1194,221", "1642,055"]))
    form.type_into(1, "абв")
    form.press(CALCULATE)
    s.wait_until("a note that names what was not read",
                 lambda: "абв" in form.description(1), 10)
    form.type_into(1, "2,5 см")
    form.press(CALCULATE)
    form.wait_texts("cells after typing H with a unit",
                    form.row(0, ["2,750", "2,500", "43,197", "59,396"]))
    s.wait_until("a note that says the row's unit",
                 lambda: "мерната единица на реда е сантиметър" in form.description(1), 10)


PI = 3.14159265358979  # the program's literals for π and 2π
TWO_PI = 6.28318530717958


def grouped(value):
    """A value as the fallback and the en_US formats show it: commas between
    thousands, a decimal period, three decimals."""
    return f"{value:,.3f}"


def variant_1_row(r, h):
    """R, H, S and V of Вариант 1 as shown, worked out in the program's
    order of operations."""
    return [grouped(v) for v in (r, h, TWO_PI * r * h, PI * r * r * h)]


def scenario_copy(s, form):
    """X only, for real right clicks and keys: a result cell's context menu
    copies the cell's whole text, however narrow the cell draws it, and the
    row as labelled lines, onto the clipboard other programs read."""
    r, h = 123.456, 789.012
    row = variant_1_row(r, h)  # V = 37,779,646.012 is wider than its cell
    form.calculate(0, "123.456", "789.012", row)
    expect("clipboard before copying", s.clipboard(), None)

    menu = s.open_context_menu(form.cell(3)).get_parent()
    s.click(s.find((Atspi.Role.MENU_ITEM,), "Копирай", root=menu))
    s.wait_equal(f"clipboard after \"Копирай\" on {cell_name(3)!r}", s.clipboard, row[3])

    entry = s.open_context_menu(form.cell(2))
    s.key_to_menu_entry(entry, "Копирай реда")
    s.key("Return")
    s.wait_equal(f"clipboard after \"Копирай реда\" on {cell_name(2)!r}", s.clipboard,
                 "\n".join(f"{q} = {text}" for q, text in zip(QUANTITIES, row)))
    expect("cells after copying", form.texts(), form.row(0, row))


# Givens of Вариант 1 whose S and V are too wide for their cells even at the
# smallest size of the font, so that the cells draw them cut with "…".
WIDE_RESULTS = [("1e6", 1e6), ("1e100", 1e100)]


def scenario_wide_value(s, form):
    """A result the cell draws cut reads whole to a screen reader: the cell's
    text is one attribute run from its first character to its last, in
    Bulgarian, so that a screen reader reads it to the end."""
    for typed, value in WIDE_RESULTS:
        row = variant_1_row(value, value)
        form.calculate(0, typed, typed, row)
        for i in (2, 3):
            cell = form.cell(i)
            for offset in (0, len(row[i]) - 1):
                attributes, start, end = Atspi.Text.get_attribute_run(cell, offset, False)
                expect(f"attribute run at {offset} of {cell_name(i)!r} for R = H = {typed}",
                       (start, end, attributes.get("language")), (0, len(row[i]), "bg"))


def untagged_texts(root):
    """The names of the texts under root, root too, and those of them with an
    attribute run that does not carry the language "bg", as "name (role): the
    first such run"."""
    names, found = [], []

    def walk(accessible):
        if "Text" in accessible.get_interfaces():
            names.append(accessible.get_name())
            count = Atspi.Text.get_character_count(accessible)
            offset = 0
            while offset < count:
                attributes, start, end = Atspi.Text.get_attribute_run(accessible, offset, False)
                # A run that does not lead past its offset ends a reading there.
                if attributes.get("language") != "bg" or not start <= offset < end:
                    found.append(f"{accessible.get_name()!r} ({accessible.get_role_name()}): "
                                 f"run {start}–{end} of {count} at {offset}: {attributes!r}")
                    break
                offset = end
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                walk(child)

    root.clear_cache()
    walk(root)
    return names, found


def scenario_languages(s, form):
    """Under English settings every text of the program tells a screen
    reader it is Bulgarian, on every attribute run: the window as it opens,
    with results, with a note by a row, and the fault box."""
    def check(when):
        names, untagged = untagged_texts(s.application)
        expect(f"texts with a run not in the language bg {when}", untagged, [])
        # Not passed for want of texts.
        full = set(cell_name(i) for i in range(CELL_COUNT))
        expect(f"the description and the cells among the texts {when}",
               {DESCRIPTION_NAME, EMPTY_LOCKED_CELL} <= set(names) and bool(full & set(names)),
               True)

    check("at start")
    form.calculate(*CALCULATIONS[1])
    check("after a calculation")
    form.press(CLEAR)
    form.type_into(4, "1")
    form.press(CALCULATE)  # V empty: a note by the row
    s.wait_until("a note that V is empty", lambda: "V е празно" in form.description(7), 10)
    check("with a note by the row")
    form.press(CLEAR)
    form.type_into(7, "10")
    form.press(CALCULATE)  # R empty: division by zero
    s.wait_until(f"a message box titled {ERROR_TITLE!r}", form.error_box, 10)
    check("with the fault box open")
    form.expect_fault_then_dismiss("press")


def scenario_focus_before_caret(s, form):
    """X only, for real keys: Tab into a cell that holds a value, the first
    time and again, and Shift+Tab back into one, tell a screen reader of the
    cell's focus before any caret or selection event of it (a reader that
    hears of the caret first takes it for a move in some other control and
    says nothing of the cell), and the text is selected when the focus is
    told, without an event of its own that a lagging reader could take for
    the selection going."""
    focused = "object:state-changed:focused"
    told = []

    def on_event(event):
        if event.type != focused or event.detail1:
            told.append((event.type, event.source.get_name()))

    listener = Atspi.EventListener.new(on_event)
    for kind in (focused, "object:text-caret-moved", "object:text-selection-changed"):
        listener.register(kind)
    context = GLib.MainContext.default()

    def told_of(name):
        """The cell's events once its focus is told."""
        while context.iteration(False):
            pass
        events = [kind for kind, source in told if source == name]
        return events if focused in events else None

    # Written over the bus, so that no cell has had the focus yet; the
    # description has it.
    for i, text in ((0, "12"), (1, "34")):
        Atspi.EditableText.set_text_contents(form.cell(i), text)
    s.key("Tab")  # to the option
    for key, cell in (("Tab", 0), ("Tab", 1), ("shift+Tab", 0)):
        del told[:]
        s.key(key)
        s.wait_until(f"the focus of {cell_name(cell)!r} told after {key}",
                     lambda: told_of(cell_name(cell)), 10)
        expect(f"the selection of {cell_name(cell)!r} when its focus is told after {key}",
               Atspi.Text.get_n_selections(form.cell(cell)), 1)
        # Whatever else comes of the cell comes after its focus.
        time.sleep(0.3)
        events = told_of(cell_name(cell))
        expect(f"the first event of {cell_name(cell)!r} after {key}", events[0], focused)


def window_pixels(s):
    """The main window's pixels at the output's scale, as (width, height,
    bytes of RGB). Under Wayland the window is found in the output by its
    background colour, which borders it on every side."""
    width, height, pixels = s.settled_screenshot()
    if s.x11:
        return width, height, pixels
    colour = bytes(WINDOW_BACKGROUND)
    rows = [y for y in range(height) if colour in pixels[3 * y * width:3 * (y + 1) * width]]
    if not rows:
        raise Failure("the window's background colour shows nowhere on the output")
    top, bottom = rows[0], rows[-1]
    left, right = width, -1
    for y in (top, bottom):
        row = pixels[3 * y * width:3 * (y + 1) * width]
        xs = [x for x in range(width) if row[3 * x:3 * x + 3] == colour]
        left, right = min(left, xs[0]), max(right, xs[-1])
    w, h = right - left + 1, bottom - top + 1
    crop = b"".join(pixels[3 * (y * width + left):3 * (y * width + left + w)]
                    for y in range(top, top + h))
    log(f"window found at ({left}, {top}) of the output, {w} × {h}")
    return w, h, crop


def scenario_colours(s, form):
    """The colours of the layout, read from a screenshot of the window."""
    s.move_pointer_away()
    width, height, pixels = window_pixels(s)
    expect("screenshot size", (width, height), WINDOW_SIZE)
    wrong = []
    for what, (x, y), colour in COLOURS:
        offset = 3 * (y * width + x)
        seen = tuple(pixels[offset:offset + 3])
        if seen != colour:
            wrong.append(f"  {what} at ({x}, {y}): expected {colour}, seen {seen}")
    if wrong:
        raise Failure("colours of the window:\n" + "\n".join(wrong))


def scenario_hidpi(s, form):
    """Wayland at output scale 2: the program draws its own pixels at twice
    the size (a 922 × 688 buffer of scale 2) rather than having the
    compositor blow up a 461 × 344 one, and the cells' text is sharp; and
    the title and application id a Wayland desktop shows."""
    form.calculate(*CALCULATIONS[0])
    log_text = s.output_of("velmira")

    def sent(interface, message):
        return wayland_requests(log_text, interface, message)

    scales = {scale for scale, in sent("wl_surface", "set_buffer_scale")}
    # create_buffer(new id, offset, width, height, stride, format)
    buffers = {(width, height) for _, _, width, height, *_ in sent("wl_shm_pool", "create_buffer")}
    # What a Wayland desktop shows: the title, and the desktop entry that
    # the application id names (its icon and name in docks and switchers).
    expect("titles the program set", {title for title, in sent("xdg_toplevel", "set_title")},
           {s.title})
    if ARGS.desktop_entry:
        entry_id = os.path.basename(ARGS.desktop_entry).removesuffix(".desktop")
        expect("application ids the program set (the desktop entry's name)",
               {app_id for app_id, in sent("xdg_toplevel", "set_app_id")}, {entry_id})
    expect("buffer scales the program set", scales, {"2"})
    expect("sizes of the buffers the program drew into", buffers, {("922", "688")})
    width, height, pixels = window_pixels(s)
    expect("size of the window on the output in device pixels", (width, height),
           (2 * WINDOW_SIZE[0], 2 * WINDOW_SIZE[1]))
    for i in (2, 3):  # S and V of Вариант 1, disabled, dark text on pink
        x, y, w, h = s.extents(form.cell(i))
        x0, y0 = s.extents(s.window)[:2]
        box = (2 * (x - x0) + 4, 2 * (y - y0) + 4, 2 * w - 8, 2 * h - 8)
        sharpness_in(what=cell_name(i), width=width, pixels=pixels, box=box)


def sharpness_in(what, width, pixels, box):
    """Fails unless the text in box (device pixels) has edges of full
    contrast and details of one device pixel. A picture blown up from half
    the size fails one or the other: smoothly scaled, no step between two
    neighbours reaches much more than half the contrast; scaled by doubling,
    every pixel equals its neighbour in a fixed pair of columns."""
    bx, by, bw, bh = box

    def luma(x, y):
        o = 3 * ((by + y) * width + bx + x)
        r, g, b = pixels[o:o + 3]
        return (299 * r + 587 * g + 114 * b) // 1000

    grid = [[luma(x, y) for x in range(bw)] for y in range(bh)]
    lightest = max(max(row) for row in grid)
    darkest = min(min(row) for row in grid)
    contrast = lightest - darkest
    if contrast < 100:
        raise Failure(f"no text to judge in {what!r} (contrast {contrast})")
    steepest = max(abs(row[x + 1] - row[x]) for row in grid for x in range(bw - 1))
    # Columns 2k and 2k + 1 against columns 2k + 1 and 2k + 2.
    differing = [sum(1 for row in grid for x in range(phase, bw - 1, 2) if row[x] != row[x + 1])
                 for phase in (0, 1)]
    log(f"{what}: contrast {contrast}, steepest step {steepest}, "
        f"differing neighbours by column phase {differing}")
    if steepest < 0.75 * contrast:
        raise Failure(f"text in {what!r} is blurred: its steepest step is {steepest} "
                      f"of a contrast of {contrast}")
    if min(differing) < 0.2 * max(differing):
        raise Failure(f"text in {what!r} is pixel-doubled: neighbouring columns that "
                      f"differ, by phase: {differing}")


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


def close_by_escape(s, title, what="the window"):
    """Escape in the window with this title, and the window gone."""
    s.focus_window(s.x_window_of(title))
    s.key("Escape")
    s.wait_until(f"{what} to close after Escape", lambda: s.top_level(title) is None, 10)


def open_print_dialog(s, form, calculate=True):
    """Вариант 2 calculated (unless it is already), "Решение" open and
    "Печат…" pressed: the print dialog."""
    if calculate:
        form.calculate(*CALCULATIONS[1])
    s.press(s.find(BUTTON_ROLES, "Печат", root=open_solution(s)))
    return s.wait_until(f"a window titled {PRINT_TITLE!r}", lambda: s.top_level(PRINT_TITLE), 20)


def solution_list(s, window):
    """The solution's one list, unnamed (a name would be said before its first
    line): the list of the window that is no list box's."""
    lists = s.find_all(("list",), window)
    found = [a for a in lists if a.get_parent().get_role() != Atspi.Role.COMBO_BOX]
    if len(found) != 1:
        raise Failure(f"expected one list of lines, found "
                      f"{[(a.get_name(), a.get_parent().get_role()) for a in lists]!r}")
    return found[0]


def solution_lines(s, window):
    """The lines of the solution as a screen reader says them, one list item each."""
    lines = solution_list(s, window)
    return [lines.get_child_at_index(i).get_name() for i in range(lines.get_child_count())]


def scenario_solution(s, form):
    """X only, for the F1 key: F1 opens the worked solution of the row just
    computed, as text a screen reader reads; Escape closes it; without a
    result it says what to do."""
    window = open_solution(s)
    lines = solution_lines(s, window)
    if not any("Изчисли" in line for line in lines):
        raise Failure(f"before any calculation the window should say what to do; it reads {lines!r}")
    close_by_escape(s, SOLUTION_TITLE)

    form.calculate(*CALCULATIONS[1])
    lines = solution_lines(s, open_solution(s))
    for line in ("Дадено, радиусът R е 1, обемът V е 10 кубични единици",
                 "височината H е равна на 10 делено на пи, приблизително равно на 3,183",
                 "околната повърхнина S е 20 квадратни единици", "Как смята програмата"):
        if line not in lines:
            raise Failure(f"the solution should have the line {line!r}; it reads {lines!r}")
    close_by_escape(s, SOLUTION_TITLE)


def scenario_solution_exact(s, form):
    """X only, for real keys: "Решение" for Вариант 2 with R = 1, V = 10 opens
    on its first line, says the exact answer H = 10/π in words, and
    "Копирай решението" puts it in the solution's text on the clipboard."""
    form.calculate(*CALCULATIONS[1])
    window = open_solution(s)
    s.wait_until("the focus on the solution's first line",
                 lambda: (s.focused() is not None and s.focused().get_name() == "Вариант 2"), 10)
    lines = solution_lines(s, window)
    answer = lines.index("Отговор.") if "Отговор." in lines else -1
    expect("the answer in words", lines[answer + 1:answer + 3],
           ["височината H е равна на 10 делено на пи, приблизително равно на 3,183",
            "околната повърхнина S е 20 квадратни единици"])
    # Each line's text is said as its name, in Bulgarian: a newer Orca reads
    # a list item's text, and would read the written signs out.
    box = solution_list(s, window)
    line = box.get_child_at_index(answer + 1)
    expect("the answer line's text", s.text_of(line), lines[answer + 1])
    attributes = Atspi.Text.get_text_attributes(line, 0)
    attributes = attributes[0] if isinstance(attributes, tuple) else attributes
    expect("the answer line's language", dict(attributes).get("language"), "bg")
    s.click(s.find(BUTTON_ROLES, "Копирай решението", root=window))
    s.wait_until("the solution on the clipboard",
                 lambda: "H = 10/π ≈ 3.183" in (s.clipboard() or "").split("\n"), 10)
    copied = s.clipboard().split("\n")
    expect("the copied answer", copied[copied.index("Отговор:") + 1:][:2],
           ["H = 10/π ≈ 3.183", "S = 20 кв. ед."])


def scenario_solution_picture(s, form, save_to):
    """The user's guide's picture of the window "Решение" for Вариант 2, R = 1, V = 10."""
    form.calculate(*CALCULATIONS[1])
    open_solution(s)
    s.move_pointer_away()
    window_id = s.x_window_of(SOLUTION_TITLE)
    time.sleep(1)  # the first frame of a new window
    subprocess.run(["import", "-silent", "-window", str(window_id), "-strip",
                    "-define", "png:exclude-chunk=date,time", "png:" + save_to],
                   check=True, timeout=30)
    log(f"wrote {save_to}")


TASK_TITLE = "Задача с цилиндър"
TASK_SOLUTION = "Решение на задачата"
TASK_DRAWING = "Чертеж на цилиндъра от задачата"
OTHER_TASK = "Друга задача…"
CHECK_ROLES = (Atspi.Role.CHECK_BOX,)


def open_task(s):
    """Presses F2 in the main window and returns the window "Задача с цилиндър"."""
    s.focus_window(s.window_id)
    s.key("F2")
    window = s.wait_until(f"a window titled {TASK_TITLE!r}", lambda: s.top_level(TASK_TITLE), 10)
    s.focus_window(s.x_window_of(TASK_TITLE))
    return window


def announcements(s):
    """Records what the program announces (a notification shown) from now on."""
    told = []

    def on_event(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            told.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")
    context = GLib.MainContext.default()

    def heard():
        while context.iteration(False):
            pass
        return list(told)
    heard.listener = listener  # kept alive as long as the probe
    return heard


def task_lines(s, window):
    """The lines of the task's solution as a screen reader says them, one
    list item each, its text the same."""
    lines = s.find(("list",), TASK_SOLUTION, root=window)
    said = [lines.get_child_at_index(i).get_name() for i in range(lines.get_child_count())]
    texts = [s.text_of(lines.get_child_at_index(i)) for i in range(lines.get_child_count())]
    expect("the task's lines as text", texts, said)
    return said


# H = 7, S = 70π, as the task window's solution says its facts and answer.
TASK_GIVEN_H7_S70PI = ("Дадено, височината H е 7, околната повърхнина S е равна на 70 пи "
                       "квадратни единици")
TASK_ANSWER_H7_S70PI = ["радиусът R е 5", "обемът V е равен на 175 пи кубични единици, "
                        "приблизително равно на 549,779 кубични единици"]


def expect_task_answer(s, window, given, answer):
    """The task's school solution as said: the facts on its first line, and
    the exact answers, with π, under the first "Отговор"."""
    lines = task_lines(s, window)
    expect(f"the solution's first line of {lines!r}", lines[:1], [given])
    start = lines.index("Отговор.") + 1 if "Отговор." in lines else len(lines)
    expect(f"the answer in {lines!r}", lines[start:start + len(answer)], answer)


def solve_task(s, window, typed, relation, sought, expected, by_enter):
    """Types the facts with real keys, marks what is sought, calculates and
    waits for the sought fields to show the expected values."""
    field = None
    for name, text in typed:
        field = s.find(CELL_ROLES, name, root=window)
        s.write_text(field, text)
    if relation:
        field = s.find(CELL_ROLES, "връзка", root=window)
        s.write_text(field, relation)
    for name in sought:
        s.press(s.find(CHECK_ROLES, f"търси се {name}", root=window))
    if by_enter:
        s.click(field)
        s.key("Return")
    else:
        s.press(s.find(BUTTON_ROLES, CALCULATE, root=window))
    for name, text in expected:
        result = s.find(CELL_ROLES, name, root=window)
        s.wait_equal(f"{name!r} after calculating", lambda: s.text_of(result), text)


def scenario_task(s, form):
    """X only, for real keys: F2 opens "Задача с цилиндър"; two book tasks
    typed into it, one with a relation and Enter, one with π and "Изчисли",
    give their answers in the fields, said once, and in the solution's lines;
    "Изчисти" empties it and Escape closes it."""
    window = open_task(s)
    heard = announcements(s)
    solve_task(s, window, [("диаметър d", "10")], "H = d + 15", ["пълна повърхнина S едно"],
               [("пълна повърхнина S едно", "942,478"), ("височина H", "")], by_enter=True)
    s.wait_until("the answer said", lambda: any("942,478" in t for t in heard()), 10)
    time.sleep(0.5)
    expect("announcements of the answer", [t for t in heard() if "942,478" in t],
           ["пълна повърхнина S едно 942,478"])
    expect_task_answer(s, window, "Дадено, диаметърът d е 10, височината H е равна на d плюс 15",
                       ["пълната повърхнина S едно е равна на 300 пи квадратни единици, "
                        "приблизително равно на 942,478 квадратни единици"])

    s.press(s.find(BUTTON_ROLES, CLEAR, root=window))
    for name in ("диаметър d", "пълна повърхнина S едно", "връзка"):
        field = s.find(CELL_ROLES, name, root=window)
        s.wait_equal(f"{name!r} after {CLEAR!r}", lambda: s.text_of(field), "")

    solve_task(s, window, [("височина H", "7"), ("околна повърхнина S", "70π")], "",
               ["радиус R", "обем V"], [("радиус R", "5,000"), ("обем V", "549,779")],
               by_enter=False)
    s.wait_until("the second answer said",
                 lambda: "радиус R 5,000, обем V 549,779" in heard(), 10)
    expect_task_answer(s, window, TASK_GIVEN_H7_S70PI, TASK_ANSWER_H7_S70PI)
    close_by_escape(s, TASK_TITLE)


def scenario_task_by_action(s, form):
    """As an assistive tool works the program, on any display server: the
    main window's action "Друга задача…" opens "Задача с цилиндър" (no key
    reaches it under Wayland); a book task written into its fields over the
    bus and "Изчисли" pressed give the answers in the fields and the
    solution's lines, the drawing says in words what it marks, and
    "Затвори" closes it."""
    names = [Atspi.Action.get_action_name(s.window, i)
             for i in range(Atspi.Action.get_n_actions(s.window))]
    if OTHER_TASK not in names:
        raise Failure(f"the main window should offer the action {OTHER_TASK!r}; it offers {names!r}")
    log(f"action {OTHER_TASK!r} of {names!r} on the main window")
    Atspi.Action.do_action(s.window, names.index(OTHER_TASK))
    window = s.wait_until(f"a window titled {TASK_TITLE!r}", lambda: s.top_level(TASK_TITLE), 10)
    solve_task(s, window, [("височина H", "7"), ("околна повърхнина S", "70π")], "",
               ["радиус R", "обем V"], [("радиус R", "5,000"), ("обем V", "549,779")],
               by_enter=False)
    expect_task_answer(s, window, TASK_GIVEN_H7_S70PI, TASK_ANSWER_H7_S70PI)
    drawing = s.find_all((Atspi.Role.UNKNOWN, Atspi.Role.FILLER, Atspi.Role.PANEL,
                          Atspi.Role.IMAGE, Atspi.Role.CANVAS), window)
    described = [d.get_description() for d in drawing if d.get_name() == TASK_DRAWING]
    if len(described) != 1 or not all(q in described[0]
                                       for q in ("височина H", "околна повърхнина S")):
        raise Failure(f"the drawing {TASK_DRAWING!r} should say it marks H and S; "
                      f"it says {described!r}")
    s.bus_press(s.find(BUTTON_ROLES, "Затвори", root=window))
    s.wait_until(f"{TASK_TITLE!r} to close", lambda: s.top_level(TASK_TITLE) is None, 10)


def scenario_task_picture(s, form, save_to):
    """A picture of "Задача с цилиндър" with the book task d = 10, H = d + 15."""
    window = open_task(s)
    solve_task(s, window, [("диаметър d", "10")], "H = d + 15", ["пълна повърхнина S едно"],
               [("пълна повърхнина S едно", "942,478")], by_enter=True)
    s.move_pointer_away()
    window_id = s.x_window_of(TASK_TITLE)
    time.sleep(1)
    subprocess.run(["import", "-silent", "-window", str(window_id), "-strip",
                    "-define", "png:exclude-chunk=date,time", "png:" + save_to],
                   check=True, timeout=30)
    log(f"wrote {save_to}")


def scenario_print_dialog(s, form, save_to=None):
    """X only, for the real click: "Печат…" in the window "Решение" opens
    Qt's print dialog in Bulgarian, and Escape closes it again."""
    dialog = open_print_dialog(s, form)
    if save_to:
        time.sleep(1)  # the first frame of a new window
        subprocess.run(["import", "-silent", "-window", str(s.x_window_of(PRINT_TITLE)), "-strip",
                        "-define", "png:exclude-chunk=date,time", "png:" + save_to],
                       check=True, timeout=30)
        log(f"wrote {save_to}")
    for button in ("Печат", "Отказ", "Настройки"):
        s.find(BUTTON_ROLES, button, root=dialog)
    close_by_escape(s, PRINT_TITLE, "the print dialog")
    close_by_escape(s, SOLUTION_TITLE)


def showing_alerts(s):
    """The texts of each message box the program shows."""
    app = s.application
    app.clear_cache()
    alerts = []
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if (child is not None and child.get_role() == Atspi.Role.ALERT
                and child.get_state_set().contains(Atspi.StateType.SHOWING)):
            alerts.append([label.get_name() for label in s.find_all(LABEL_ROLES, child)
                           if label.get_name()])
    return alerts


def print_file_field(s, dialog):
    """With no printer installed the dialog offers only a PDF file; its name
    field is the one that holds a path to one."""
    fields = [f for f in s.find_all(CELL_ROLES, dialog) if s.text_of(f).endswith(".pdf")]
    if len(fields) != 1:
        raise Failure(f"expected one file name field in the print dialog, found {len(fields)}")
    return fields[0]


def scenario_print_failure(s, form):
    """X only, for the real click: a PDF asked for in a folder that does not
    exist is refused in Bulgarian, and the dialog stays for another name."""
    dialog = open_print_dialog(s, form)
    path = f"/nonexistent-velmira-{os.getpid()}/solution.pdf"
    s.write_text(print_file_field(s, dialog), path)
    s.press(s.find(BUTTON_ROLES, "Печат", root=dialog))
    alerts = s.wait_until("a message box", lambda: showing_alerts(s), 20)
    wanted = f"Файлът {path} не позволява запис.\nМоля, изберете друго име на файл."
    if [wanted] not in alerts:
        raise Failure(f"the message boxes said {alerts!r}, not {wanted!r}")
    s.key("Return")
    s.wait_until("the box to close after Enter", lambda: not showing_alerts(s), 10)
    expect("the print dialog still open", s.top_level(PRINT_TITLE) is not None, True)
    close_by_escape(s, PRINT_TITLE, "the print dialog")
    expect("a file written", os.path.exists(path), False)


def scenario_print_full_disk(s, form):
    """X only, for the real click, and as root, which may mount: a PDF
    printed onto a full file system (a tmpfs of 16 KB) leaves no file, not a
    file cut short, and says so in Bulgarian."""
    disk = tempfile.mkdtemp(prefix="velmira-full-")
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", disk], check=True,
                   timeout=30)
    try:
        dialog = open_print_dialog(s, form)
        path = os.path.join(disk, "решение.pdf")
        s.write_text(print_file_field(s, dialog), path)
        s.press(s.find(BUTTON_ROLES, "Печат", root=dialog))
        alerts = s.wait_until("a message box", lambda: showing_alerts(s), 20)
        wanted = f"Решението не беше записано във файла „{path}“: няма място на диска."
        if [wanted] not in alerts:
            raise Failure(f"the message boxes said {alerts!r}, not {wanted!r}")
        expect("files on the full disk while the box is open", os.listdir(disk), [])
        s.key("Return")
        s.wait_until("the box to close after Enter", lambda: not showing_alerts(s), 10)
        expect("files on the full disk", os.listdir(disk), [])
        close_by_escape(s, SOLUTION_TITLE)
    finally:
        subprocess.run(["umount", disk], check=False, timeout=30)
        os.rmdir(disk)


def showing_windows(s, title):
    """How many windows with this title the program shows."""
    app = s.application
    app.clear_cache()
    return sum(1 for i in range(app.get_child_count())
               if (child := app.get_child_at_index(i)) is not None and child.get_name() == title
               and child.get_state_set().contains(Atspi.StateType.SHOWING))


def stays(s, what, probe, expected, seconds=1.0):
    """probe() returns expected now and for a while after: a press that was
    refused shows nothing, so the test waits as long as one would take."""
    deadline = time.monotonic() + seconds * s.time_scale
    while True:
        expect(what, probe(), expected)
        if time.monotonic() > deadline:
            return
        time.sleep(0.1)


def scenario_behind_print_dialog(s, form):
    """X only, for F1: while the print dialog is open, presses over the
    accessibility bus on the controls behind it are refused, as clicks are:
    "Изчисли" calculates nothing (its fault report would be a second modal
    box), an option switches no variant, "Печат…" opens no second dialog and
    "Затвори" leaves the dialog its window. Once it is closed, they work."""
    form.calculate(*CALCULATIONS[1])
    form.type_into(4, "0")  # "Изчисли" would now report a division by zero
    open_print_dialog(s, form, calculate=False)
    window = s.top_level(SOLUTION_TITLE)
    lines = solution_lines(s, window)
    grid = form.texts()

    def state():
        return {"cells": form.texts(), "options": form.checked_options(),
                "fault box": form.error_box() is not None,
                "print dialogs": showing_windows(s, PRINT_TITLE),
                "Решение": showing_windows(s, SOLUTION_TITLE),
                "lines": solution_lines(s, window)}

    before = {"cells": grid, "options": [1], "fault box": False, "print dialogs": 1,
              "Решение": 1, "lines": lines}
    for name, control in ((CALCULATE, form.button(CALCULATE)), ("Вариант 3", form.option(2)),
                          ("Печат…", s.find(BUTTON_ROLES, "Печат", root=window)),
                          ("Затвори", s.find(BUTTON_ROLES, "Затвори", root=window))):
        s.bus_press(control)
        stays(s, f"the window after pressing {name!r} over the bus behind the print dialog",
              state, before)
    close_by_escape(s, PRINT_TITLE, "the print dialog")
    s.bus_press(s.find(BUTTON_ROLES, "Затвори", root=window))
    s.wait_until("\"Решение\" to close after \"Затвори\"",
                 lambda: s.top_level(SOLUTION_TITLE) is None, 10)


def scenario_behind_fault_box(s, form):
    """While the fault report is open, a write over the accessibility bus
    into a given cell is refused, as typing is; the text reads back as it
    was. Once the report is closed, the write goes through."""
    form.select(1)
    form.type_into(7, "5")
    form.press(CALCULATE)  # R is empty: division by zero
    s.wait_until(f"a message box titled {ERROR_TITLE!r}", form.error_box, 10)
    before = form.texts()
    for cell in given_cells(1):
        Atspi.EditableText.set_text_contents(form.cell(cell), "7")
        Atspi.EditableText.insert_text(form.cell(cell), 0, "8", 1)
        stays(s, f"the cells after writing into {cell_name(cell)!r} behind the fault report",
              form.texts, before)
    s.bus_press(s.find(BUTTON_ROLES, "Добре", root=form.error_box()))
    s.wait_until("the fault report to close", lambda: form.error_box() is None, 10)
    form.type_into(4, "1")
    form.press(CALCULATE)
    form.wait_texts("cells after calculating once the report is closed",
                    form.row(1, ["1.000", "1.592", "10.000", "5.000"]))


# name: (function, extra environment, display servers, Weston settings).
# Scenarios for real keys run under X alone; the window manager joins the
# basic ones.
BASIC = ("x11", "x11-openbox", "wayland")
EVERYWHERE = ("x11", "wayland")
X_ONLY = ("x11",)
SCENARIOS = {
    "start_state": (scenario_start_state, {}, BASIC, {}),
    "calculate": (scenario_calculate, {}, BASIC, {}),
    "fault": (scenario_fault, {}, BASIC, {}),
    "clear": (scenario_clear, {}, BASIC, {}),
    "switch_variants": (scenario_switch_variants, {}, EVERYWHERE, {}),
    "comma_locale": (scenario_comma_locale, {"LANG": "de_DE.UTF-8"}, EVERYWHERE, {}),
    "recalculate_grouped": (scenario_recalculate, {"LANG": "en_US.UTF-8"}, EVERYWHERE, {}),
    "recalculate_comma": (scenario_recalculate, {"LANG": "de_DE.UTF-8"}, EVERYWHERE, {}),
    "regional_reading": (scenario_regional_reading, {"LANG": "bg_BG.UTF-8"}, EVERYWHERE, {}),
    "colours": (scenario_colours, {}, EVERYWHERE, {"screenshots": True}),
    "x_input": (scenario_x_input, {}, X_ONLY, {}),
    "fault_keys": (scenario_fault_keys, {}, X_ONLY, {}),
    "enter": (scenario_enter, {}, X_ONLY, {}),
    "solution": (scenario_solution, {}, X_ONLY, {}),
    "solution_exact": (scenario_solution_exact, {}, X_ONLY, {}),
    "print_dialog": (scenario_print_dialog, {}, X_ONLY, {}),
    "print_failure": (scenario_print_failure, {}, X_ONLY, {}),
    "print_full_disk": (scenario_print_full_disk, {}, X_ONLY, {}),
    "behind_print_dialog": (scenario_behind_print_dialog, {}, X_ONLY, {}),
    "behind_fault_box": (scenario_behind_fault_box, {}, EVERYWHERE, {}),
    "copy": (scenario_copy, {"LANG": "en_US.UTF-8"}, X_ONLY, {}),
    "wide_value": (scenario_wide_value, {}, EVERYWHERE, {}),
    "languages": (scenario_languages, {"LANG": "en_US.UTF-8"}, EVERYWHERE, {}),
    "focus_before_caret": (scenario_focus_before_caret, {}, X_ONLY, {}),
    "task": (scenario_task, {"LANG": "bg_BG.UTF-8"}, X_ONLY, {}),
    # Qt 6.4 asks the seat for its text input when a field with the caret
    # is painted in an active window; headless Weston has no seat: without
    # the compose input method, Qt crashes there (a real desktop has a seat).
    "task_by_action": (scenario_task_by_action, {"LANG": "bg_BG.UTF-8", "QT_IM_MODULE": "compose"},
                       EVERYWHERE, {}),
    # Weston draws no window frames, so Qt draws its own into the same
    # buffer; a desktop that frames windows itself gets the bare window,
    # which is what the buffer's size is checked against here.
    "hidpi": (scenario_hidpi, {"WAYLAND_DEBUG": "client", "QT_WAYLAND_DISABLE_WINDOWDECORATION": "1"},
              ("wayland",), {"scale": 2, "screenshots": True}),
    # Not tests: scripts/screenshot.sh runs them with --save-screenshot.
    "readme_example": (scenario_readme_example, {}, X_ONLY, {}),
    "solution_picture": (scenario_solution_picture, {}, X_ONLY, {}),
    "task_picture": (scenario_task_picture, {"LANG": "bg_BG.UTF-8"}, X_ONLY, {}),
}
TOOLS = {
    "x11": ["Xvfb", "xdotool", "import"],
    "x11-openbox": ["Xvfb", "xdotool", "import", "openbox", "convert"],
    "wayland": ["weston", "weston-screenshooter", "convert"],
}
# Scenarios that only root can run; elsewhere they are skipped, with a word,
# by the exit status ctest takes for a skip.
ROOT_ONLY = {"print_full_disk": "mounting a small file system needs root"}
SKIPPED = 77
# Tools only some scenarios use.
SCENARIO_TOOLS = {"copy": ["xclip"], "solution_exact": ["xclip"]}
ARGS = None


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--server", default="x11", choices=Session.SERVERS,
                        help="the display server to run it on")
    parser.add_argument("--publisher-url", default="",
                        help="the build's publisher address, which heads the title")
    parser.add_argument("--desktop-entry", help="the built desktop entry, for StartupWMClass")
    parser.add_argument("--icon-32", help="the 32-pixel icon the window should carry")
    parser.add_argument("--time-scale", type=float, default=1.0,
                        help="stretch every wait by this factor (sanitized builds)")
    parser.add_argument("--artifacts", help="folder for a screenshot on failure")
    parser.add_argument("--save-screenshot", metavar="PNG",
                        help="where readme_example, solution_picture or print_dialog write a picture")
    parser.add_argument("--budget", type=float, default=90,
                        help="seconds the scenario may take at time scale 1")
    args = parser.parse_args()
    ARGS = args

    title = f"{args.publisher_url}  {TITLE}" if args.publisher_url else TITLE
    run, env, servers, settings = SCENARIOS[args.scenario]
    if args.server not in servers:
        parser.error(f"{args.scenario} runs on {', '.join(servers)}, not {args.server}")
    if args.server == "x11-openbox" and not (args.desktop_entry and args.icon_32):
        parser.error("with a window manager, --desktop-entry and --icon-32 are needed")
    missing = [tool for tool in TOOLS[args.server] + SCENARIO_TOOLS.get(args.scenario, [])
               if shutil.which(tool) is None]
    if missing:
        print(f"missing: {' '.join(missing)}; scripts/install-deps.sh test installs them",
              file=sys.stderr)
        return 1
    pictures = ("readme_example", "solution_picture", "task_picture")
    if args.scenario in pictures and not args.save_screenshot:
        parser.error(f"{args.scenario} needs --save-screenshot")
    if args.scenario in pictures + ("print_dialog",) and args.save_screenshot:
        scenario = run
        run = lambda s, form: scenario(s, form, os.path.abspath(args.save_screenshot))  # noqa: E731
    if args.scenario in ROOT_ONLY and os.geteuid() != 0:
        print(f"SKIPPED {args.scenario}: {ROOT_ONLY[args.scenario]}", flush=True)
        return SKIPPED
    install_deadline(args.budget * args.time_scale)
    try:
        with Session(args.binary, title, server=args.server, env=env,
                     time_scale=args.time_scale, artifacts=args.artifacts,
                     **settings) as session:
            run(session, Form(session))
            status = session.end_program()
            if status is not None:
                expect("exit status after closing the window", status, 0)
    except Failure as failure:
        print(f"FAILED {args.scenario} on {args.server}: {failure}", flush=True)
        return 1
    log(f"passed {args.scenario} on {args.server}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
