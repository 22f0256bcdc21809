# SPDX-License-Identifier: GPL-3.0-or-later
"""One run of the built program on a private display server, driven like a user.

Session starts a display server, the accessibility bus and the program, and
reads the window back over AT-SPI. The display server is one of:

- "x11": Xvfb with no window manager; real pointer events by xdotool, key
  events by XTEST;
- "x11-openbox": the same with openbox managing the windows;
- "wayland": Weston's headless backend, with the program on Qt's native
  Wayland platform. Wayland lets no client send another one input, so the
  window is worked through the accessibility bus alone: buttons are pressed
  by their AT-SPI action and cells are written through the editable-text
  interface.

It is meant to run inside `dbus-run-session`, so the session bus is private
too. Every process it starts is ended when the session closes, also on
failure or timeout.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

STARTED = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - STARTED:6.2f}s] {message}", flush=True)


class Failure(AssertionError):
    """A check that did not hold; the message says what was expected and seen."""


class Session:
    """The program under test with its display server and accessibility bus.

    `time_scale` stretches every wait, for slow builds such as the sanitized
    one; waits poll, so a fast program is not slowed down by it. `scale` is
    the Wayland output's scale; `screenshots` lets a Wayland session take
    them (Weston then runs with its debug protocols).
    """

    SCREEN = (800, 600)
    SERVERS = ("x11", "x11-openbox", "wayland")

    def __init__(self, binary, title, server="x11", env=None, time_scale=1.0,
                 artifacts=None, scale=1, screenshots=False):
        if server not in self.SERVERS:
            raise ValueError(f"unknown display server {server!r}")
        self.binary = binary
        self.title = title
        self.server = server
        self.extra_env = env or {}
        self.time_scale = time_scale
        self.artifacts = artifacts
        self.scale = scale
        self.screenshots = screenshots
        self.tmp = tempfile.mkdtemp(prefix="velmira-e2e-")
        # Sockets of the display server, the accessibility bus and the program
        # go here, not under $HOME, and go away with the session.
        self.runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.processes = []  # (name, Popen), in order of start
        self.display = None  # X display name, or the Wayland socket's
        self.app = None
        self.application = None  # the program's AT-SPI application
        self._logs = {}  # name of a child -> its open output file
        self.window = None  # AT-SPI accessible of the main window
        self.window_id = None  # its X window (X only)
        self._controls = {}
        self._focused = None  # see focused()

    @property
    def x11(self):
        return self.server != "wayland"

    @property
    def window_manager(self):
        return self.server == "x11-openbox"

    # ----- start and stop -------------------------------------------------

    def __enter__(self):
        try:
            if self.x11:
                self._start_x()
                if self.window_manager:
                    self._start_openbox()
            else:
                self._start_weston()
            self._start_bus()
            self._start_app()
        except BaseException:
            self._report_failure()
            self.close()
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None and not issubclass(kind, KeyboardInterrupt):
            self._report_failure()
        self.close()
        return False

    def _log_file(self, name):
        self._logs[name] = open(os.path.join(self.tmp, name + ".log"), "w+b")
        return self._logs[name]

    def output_of(self, name):
        log_file = self._logs[name]
        log_file.flush()
        log_file.seek(0)
        return log_file.read().decode("utf-8", "replace")

    def _spawn(self, name, argv, **kwargs):
        # Each child leads its own process group, so that whatever it starts
        # in turn (the bus launcher's daemon and registry, Weston's shell
        # clients) ends with it; and it dies with us should we be killed
        # outright.
        process = subprocess.Popen(
            ["setpriv", "--pdeathsig", "KILL", "--", *argv],
            start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def _start_x(self):
        read_end, write_end = os.pipe()
        width, height = self.SCREEN
        # -displayfd picks a display nobody uses, so parallel runs never meet.
        # -noreset: otherwise the server resets whenever its last client
        # leaves and may drop a connection arriving meanwhile; with tests in
        # parallel the program then failed to open the display now and then.
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-noreset",
                             "-screen", "0", f"{width}x{height}x24",
                             "-dpi", "96", "-nolisten", "tcp"],
                    pass_fds=[write_end], stdout=subprocess.DEVNULL,
                    stderr=self._log_file("Xvfb"))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10 * self.time_scale
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                raise Failure("Xvfb did not report a display number")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        log(f"Xvfb on display {self.display}")

    def _start_openbox(self):
        # Its stock configuration, not whatever the user running the tests
        # keeps under ~/.config.
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                   XDG_CACHE_HOME=os.path.join(self.tmp, "cache"))
        self._spawn("openbox", ["openbox", "--sm-disable"], env=env,
                    stdout=self._log_file("openbox"), stderr=subprocess.STDOUT)
        # A window manager announces itself on the root window once it runs.
        self.wait_until("openbox to manage the screen",
                        lambda: x_property(self.display, None, "_NET_SUPPORTING_WM_CHECK"),
                        10)
        log("openbox manages the screen")

    def _start_weston(self):
        width, height = self.SCREEN
        socket = "wayland-e2e"
        argv = ["weston", "--backend=headless-backend.so", "--use-pixman",
                "--idle-time=0", "--no-config", f"--socket={socket}",
                f"--width={width}", f"--height={height}", f"--scale={self.scale}"]
        if self.screenshots:
            argv.append("--debug")  # the screenshooter is a debug protocol
        self._spawn("weston", argv, env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
                    stdin=subprocess.DEVNULL, stdout=self._log_file("weston"),
                    stderr=subprocess.STDOUT)
        path = os.path.join(self.runtime, socket)
        self.wait_until("Weston to open its socket", lambda: os.path.exists(path), 10)
        self.display = socket
        os.environ.pop("DISPLAY", None)
        log(f"Weston on socket {socket}, output scale {self.scale}")

    def _start_bus(self):
        self._spawn("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Until the launcher owns its name, the program's query for the bus
        # would have D-Bus start a second launcher that we do not own.
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def owned():
            reply = bus.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus", "NameHasOwner",
                GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                Gio.DBusCallFlags.NONE, 1000, None)
            return reply.unpack()[0]

        self.wait_until("the accessibility bus to start", owned, 10)

    def _start_app(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("LC_", "QT_")) and k not in ("LANG", "LANGUAGE")}
        env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
        })
        if self.x11:
            env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb"})
        else:
            # No DISPLAY: nothing to fall back to, so a program that cannot
            # run natively fails here instead of passing through XWayland.
            env.pop("DISPLAY", None)
            env.update({"WAYLAND_DISPLAY": self.display, "QT_QPA_PLATFORM": "wayland"})
        env.update(self.extra_env)
        Atspi.init()
        # Listening before the program starts, so that it sends these events
        # from its first moment.
        self._focus_listener = Atspi.EventListener.new(self._on_focus)
        self._focus_listener.register("object:state-changed:focused")
        self.app = self._spawn("velmira", [self.binary], env=env,
                               stdin=subprocess.DEVNULL,
                               stdout=self._log_file("velmira"),
                               stderr=subprocess.STDOUT)
        log(f"started {self.binary} (LANG={env['LANG']})")

        def application():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(i)
                if child is not None and self._pid_of(child) == self.app.pid:
                    return child
            return None

        app = self.wait_until("the program to join the accessibility bus",
                              application, 30)
        self.window = self.wait_until(
            f"a window titled {self.title!r}",
            lambda: self._top_level(app, self.title), 30)
        self.application = app
        if self.x11:
            self.window_id = self.wait_until(
                "the X window of the main window",
                lambda: self._x_window(self.title), 10)
            log(f"window {self.window_id:#x} is showing")
            self.focus_window(self.window_id)
        else:
            log("window is showing")

    @staticmethod
    def _pid_of(accessible):
        try:
            return accessible.get_process_id()
        except GLib.Error:
            return None

    def _x_window(self, title):
        result = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
             "--name", "^" + _regex_quote(title) + "$"],
            capture_output=True, text=True, timeout=10)
        ids = result.stdout.split()
        return int(ids[0]) if ids else None

    def close(self):
        """Ends every process this session started, newest first."""
        for name, process in reversed(self.processes):
            started = time.monotonic()
            _end_group(process, name)
            log(f"ended {name} in {time.monotonic() - started:.2f} s")
        self.processes.clear()
        for log_file in self._logs.values():
            log_file.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def end_program(self):
        """Closes the main window as a window manager would, and returns the
        program's exit status; None under Wayland, where only the compositor
        can ask a window to close and there is no input to make it do so (the
        session's end stops the program)."""
        if not self.x11:
            return None
        _send_delete_window(self.display, self.window_id)
        deadline = time.monotonic() + 20 * self.time_scale
        while self.app.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        if self.app.poll() is None:
            raise Failure("closing the window: expected the program to end, "
                          f"it still runs after {20 * self.time_scale:.0f} s")
        log(f"velmira ended with status {self.app.returncode}")
        return self.app.returncode

    def _report_failure(self):
        shows = self.window_id is not None or (self.screenshots and self.window is not None)
        if self.artifacts and shows and self.app.poll() is None:
            try:
                os.makedirs(self.artifacts, exist_ok=True)
                path = os.path.join(self.artifacts, "failure.png")
                if self.x11:
                    subprocess.run(["import", "-silent", "-window", str(self.window_id), path],
                                   timeout=10, check=True)
                else:
                    shutil.copy(self._weston_screenshot(), path)
                print(f"screenshot of the window at failure: {path}")
            except (OSError, subprocess.SubprocessError) as error:
                print(f"no screenshot at failure: {error}")
        for name, process in self.processes:
            if process.poll() is not None:
                print(f"{name} exited with status {process.returncode}")
            if name in self._logs and (name == "velmira" or process.returncode is not None):
                output = self.output_of(name)
                lines = output.splitlines(keepends=True)
                if len(lines) > 200:  # the Wayland protocol log is long
                    output = "".join(["[...]\n", *lines[-200:]])
                if output:
                    print(f"--- output of {name} ---")
                    print(output, end="" if output.endswith("\n") else "\n")
                    print("--- end ---")

    # ----- waiting ---------------------------------------------------------

    def wait_until(self, what, probe, timeout):
        """Polls probe() until it returns something true and returns that."""
        deadline = time.monotonic() + timeout * self.time_scale
        last_error = None
        while True:
            self.check_alive()
            try:
                value = probe()
                if value:
                    return value
            except GLib.Error as error:  # the tree changes under us
                last_error = error
            if time.monotonic() > deadline:
                extra = f" (last error: {last_error.message})" if last_error else ""
                raise Failure(f"waited {timeout * self.time_scale:.0f} s for {what}"
                              f"{extra}")
            time.sleep(0.05)

    def wait_equal(self, what, probe, expected, timeout=10):
        """Polls probe() until it equals expected; fails showing both."""
        seen = []

        def matches():
            seen[:] = [probe()]
            return seen[0] == expected

        try:
            self.wait_until(what, matches, timeout)
        except Failure as failure:
            raise Failure(f"{what}:\n  expected {expected!r}\n  seen     "
                          f"{seen[0] if seen else '(nothing)'!r}\n  ({failure})") from None

    def check_alive(self):
        if self.app is not None and self.app.poll() is not None:
            raise Failure(f"velmira exited unexpectedly with status {self.app.returncode}")

    # ----- the accessibility tree -----------------------------------------

    @staticmethod
    def _top_level(app, name):
        """The showing top-level window of app with this name, or None."""
        app.clear_cache()
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if (child is not None and child.get_name() == name
                    and child.get_state_set().contains(Atspi.StateType.SHOWING)):
                return child
        return None

    def top_level(self, name):
        """The showing top-level window of the program with this name, or None."""
        return self._top_level(self.application, name)

    def focused(self):
        """The control that last took the focus, as the program reported it
        on the accessibility bus; the only way to reach a popup menu's
        entries, which the program's tree leaves out."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self._focused

    def _on_focus(self, event):
        if event.detail1:
            self._focused = event.source

    def find(self, roles, name, root=None):
        """The one control under root (the main window by default) with this
        accessible name and one of these roles: Atspi.Role values, such as
        Atspi.Role.PUSH_BUTTON, or names as this release spells them (which
        differ between releases: "push button" became "button")."""
        if root is None:
            # The main window's controls live as long as it does: walk it once.
            if not self._controls:
                _collect(self.window, self._controls)
            controls = self._controls
        else:
            controls = {}
            _collect(root, controls)
        found = [a for (role, named), found in controls.items()
                 if named == name and _role_in(role, roles) for a in found]
        if len(found) != 1:
            where = f"under {root.get_name()!r}" if root else "in the window"
            wanted = " or ".join(r.value_nick if isinstance(r, Atspi.Role) else r for r in roles)
            raise Failure(f"expected one control {where} named {name!r} with role "
                          f"{wanted}, found {len(found)}")
        return found[0]

    def find_all(self, roles, root):
        controls = {}
        _collect(root, controls)
        return [a for (role, _), found in controls.items() if _role_in(role, roles)
                for a in found]

    @staticmethod
    def text_of(accessible):
        if accessible.get_text_iface() is None:
            raise Failure(f"{accessible.get_name()!r} has no text")
        return Atspi.Text.get_text(accessible, 0, -1)

    @staticmethod
    def states(accessible):
        accessible.clear_cache()
        states = accessible.get_state_set()
        return {Atspi.StateType(s).value_nick for s in states.get_states()}

    @staticmethod
    def extents(accessible):
        box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    # ----- working the window ----------------------------------------------

    def press(self, accessible):
        """Presses a button or an option: a real click under X, its AT-SPI
        action under Wayland."""
        if self.x11:
            self.click(accessible)
            return
        self.bus_press(accessible)

    def bus_press(self, accessible):
        """Presses a button or an option by its AT-SPI action, as an assistive
        tool does, on any display server."""
        names = [Atspi.Action.get_action_name(accessible, i)
                 for i in range(Atspi.Action.get_n_actions(accessible))]
        for wanted in ("Press", "Toggle"):
            if wanted in names:
                log(f"action {wanted!r} of {names!r} on {accessible.get_name()!r}")
                Atspi.Action.do_action(accessible, names.index(wanted))
                if wanted == "Press":
                    # Qt holds the button down a moment and clicks on its
                    # release: what comes next must not overtake the click.
                    self.wait_until(f"{accessible.get_name()!r} to be released",
                                    lambda: "pressed" not in self.states(accessible), 10)
                return
        raise Failure(f"{accessible.get_name()!r} offers no press action, only {names!r}")

    def write_text(self, accessible, text):
        """Replaces the text of a line edit: under X by clicking into it,
        selecting all and typing; under Wayland through its editable-text
        interface."""
        if self.x11:
            self.click(accessible)
            self.wait_until(f"{accessible.get_name()!r} to take the focus",
                            lambda: "focused" in self.states(accessible), 10)
            self.key("ctrl+a")
            self.type_text(text, shown=lambda typed: self.text_of(accessible) == typed)
            return
        # The interface writes into disabled and read-only line edits too;
        # a user could not, so neither may a scenario.
        states = self.states(accessible)
        if "enabled" not in states or "read-only" in states:
            raise Failure(f"{accessible.get_name()!r} takes no typing (states {sorted(states)})")
        log(f"set text of {accessible.get_name()!r} to {text!r}")
        if not Atspi.EditableText.set_text_contents(accessible, text):
            raise Failure(f"{accessible.get_name()!r} refused the text {text!r}")

    # ----- pointer and keys (X only) ----------------------------------------

    def xdotool(self, *args):
        if not self.x11:
            raise Failure("real pointer and key input needs X; under Wayland use "
                          "press() and write_text()")
        self.check_alive()
        subprocess.run(["xdotool", *args], check=True, timeout=10 * self.time_scale)

    def click(self, accessible, button=1):
        """A real click in the middle of the control: left, or right (3) as
        for its context menu, which disabled controls take too."""
        x, y, width, height = self.extents(accessible)
        if width <= 0 or height <= 0:
            raise Failure(f"{accessible.get_name()!r} has no area on screen to click")
        x += width // 2
        y += height // 2
        log(f"{'right-' if button == 3 else ''}click {accessible.get_name()!r} at ({x}, {y})")
        self.xdotool("mousemove", str(x), str(y), "click", str(button))

    def open_context_menu(self, accessible):
        """Right-clicks the control and highlights an entry of the menu that
        opens with the Down key; returns the highlighted entry."""
        self._focused = None
        self.click(accessible, button=3)
        # A popup menu is no child of the program's tree and says nothing
        # when it opens; its entries report the focus as Down highlights
        # them. Down is pressed again only should the menu be slow to open.
        deadline = time.monotonic() + 10 * self.time_scale
        while time.monotonic() < deadline:
            self.key("Down")
            try:
                return self.wait_until("a menu entry to take the focus",
                                       self._focused_menu_entry, 1)
            except Failure:
                pass
        raise Failure(f"no context menu of {accessible.get_name()!r} showed an entry within "
                      f"{10 * self.time_scale:.0f} s of the right click")

    def key_to_menu_entry(self, entry, name):
        """From the highlighted entry of an open menu, presses Down until the
        entry named name has the highlight; returns it."""
        menu = entry.get_parent()
        for _ in range(menu.get_child_count()):
            if entry.get_name() == name:
                return entry
            self._focused = None
            self.key("Down")
            entry = self.wait_until("the next menu entry to take the focus",
                                    self._focused_menu_entry, 10)
        raise Failure(f"Down never reached a menu entry named {name!r}")

    def _focused_menu_entry(self):
        entry = self.focused()
        return entry if entry is not None and entry.get_role() == Atspi.Role.MENU_ITEM else None

    def clipboard(self):
        """The text on the X clipboard, or None when nobody offers one. Its
        owner serves it, so it can be read only while the owner runs."""
        self.check_alive()
        result = subprocess.run(["xclip", "-selection", "clipboard", "-target", "UTF8_STRING",
                                 "-o"], capture_output=True, timeout=10 * self.time_scale)
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def type_text(self, text, shown=None):
        """Types text into the focused control by XTEST key events. A
        character the keyboard map lacks (Cyrillic, on Xvfb's US map) is
        given a spare key first, as `xdotool type` does; but xdotool takes
        the key back at once, and a program that rereads the map after that
        loses the character, which happened under load. Here a spare key
        keeps its character until shown(typed) says that the program shows
        the text typed so far (or, without shown, until the next character
        needs the key)."""
        if not self.x11:
            raise Failure("no client may type into another one under Wayland; use "
                          "write_text()")
        log(f"type {text!r}")
        with _Keyboard(self.display) as keyboard:
            for count, character in enumerate(text, 1):
                self.check_alive()
                keyboard.type(character)
                time.sleep(0.02)
                if shown is not None:
                    self.wait_until(f"the program to show {text[:count]!r} after typing it",
                                    lambda: shown(text[:count]), 10)

    def key(self, *keys):
        """Presses and releases each key or combination ("F1", "ctrl+a") in
        turn, as XTEST events of exactly those keys (see send_keys)."""
        if not self.x11:
            raise Failure("no client may send another one keys under Wayland; use "
                          "press() and write_text()")
        for combination in keys:
            self.check_alive()
            log(f"key {combination}")
            send_keys(self.display, combination)
            time.sleep(0.05)

    def move_pointer_away(self):
        """Puts the pointer in a corner of the screen, off the window, so that
        nothing shows a hover highlight. Under Wayland the pointer never came."""
        if self.x11:
            self.xdotool("mousemove", str(self.SCREEN[0] - 1), str(self.SCREEN[1] - 1))

    def focus_window(self, window_id):
        """Sees that the window has the keyboard focus. With no window manager
        nobody hands it out, so we do; a window manager must do it itself."""
        if self.window_manager:
            self.wait_equal(f"the active window (expected {window_id:#x})",
                            self.active_window, window_id)
        else:
            self.xdotool("windowfocus", "--sync", str(window_id))

    def x_window_of(self, title):
        return self.wait_until(f"the X window titled {title!r}",
                               lambda: self._x_window(title), 10)

    def active_window(self):
        """The window the window manager calls active (_NET_ACTIVE_WINDOW)."""
        value = x_property(self.display, None, "_NET_ACTIVE_WINDOW")
        return value[0] if value else None

    def x_property(self, window_id, name):
        return x_property(self.display, window_id, name)

    # ----- pixels ----------------------------------------------------------

    def settled_screenshot(self, timeout=5):
        """A screenshot taken once the window has stopped changing."""
        previous = self.screenshot()
        deadline = time.monotonic() + timeout * self.time_scale
        while time.monotonic() < deadline:
            time.sleep(0.2)
            current = self.screenshot()
            if current == previous:
                return current
            previous = current
        raise Failure(f"the window kept changing for {timeout * self.time_scale:.0f} s")

    def screenshot(self):
        """As (width, height, bytes of RGB): under X the main window's pixels,
        under Wayland the whole output's (no client can tell where the
        compositor put the window)."""
        if self.x11:
            command = ["import", "-silent", "-window", str(self.window_id),
                       "-depth", "8", "ppm:-"]
        else:
            command = ["convert", self._weston_screenshot(), "-depth", "8", "ppm:-"]
        data = subprocess.run(command, capture_output=True, check=True,
                              timeout=20 * self.time_scale).stdout
        return _parse_ppm(data)

    def _weston_screenshot(self):
        """Takes a PNG of Weston's output with its screenshooter client, which
        writes it into its working directory; returns its path."""
        if not self.screenshots:
            raise Failure("this Wayland session was started without screenshots")
        folder = tempfile.mkdtemp(dir=self.tmp)
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True,
                       timeout=20 * self.time_scale, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime,
                                WAYLAND_DISPLAY=self.display))
        shots = os.listdir(folder)
        if len(shots) != 1:
            raise Failure(f"weston-screenshooter left {shots!r}, expected one PNG")
        return os.path.join(folder, shots[0])


def _role_in(role, roles):
    """Whether the Atspi.Role is one of roles (values or names)."""
    return any(role == r if isinstance(r, Atspi.Role) else Atspi.role_get_name(role) == r
               for r in roles)


def _collect(accessible, index):
    """Adds every descendant to index, a dict from (Atspi.Role, accessible
    name) to a list of accessibles."""
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        index.setdefault((child.get_role(), child.get_name()), []).append(child)
        _collect(child, index)


# One message of libwayland's WAYLAND_DEBUG log, such as
#   [1234.567] {Default Queue}  -> wl_surface#13.set_buffer_scale(2)
# Releases print it differently: the time in milliseconds or of the day, the
# queue only in newer ones, the object as interface@id or interface#id.
_WAYLAND_MESSAGE = re.compile(
    r"^\[[^]]*\]\s+(?:\{[^}]*\}\s+)?(?P<sent>->\s+)?"
    r"(?P<interface>\w+)[@#]\d+\.(?P<message>\w+)\((?P<arguments>.*)\)\s*$")
_WAYLAND_ARGUMENT = re.compile(r'\s*("(?:[^"\\]|\\.)*"|[^,]*)\s*(?:,|$)')


def wayland_requests(log_text, interface, message):
    """The arguments of each request interface.message that the client sent,
    by the WAYLAND_DEBUG=client log in log_text, as lists of texts: strings
    without their quotes, numbers as printed, "new id wl_buffer" for a new
    object (its number left out)."""
    found = []
    for line in log_text.splitlines():
        match = _WAYLAND_MESSAGE.match(line)
        if not (match and match["sent"] and match["interface"] == interface
                and match["message"] == message):
            continue
        arguments = []
        text = match["arguments"]
        position = 0
        while position < len(text):
            item = _WAYLAND_ARGUMENT.match(text, position)
            position = item.end()
            value = item[1]
            if value.startswith('"'):
                value = value[1:-1]
            elif value.startswith("new id "):
                value = re.sub(r"[@#]\d+$", "", value)
            arguments.append(value)
        found.append(arguments)
    return found


def _regex_quote(text):
    return "".join("\\" + c if c in r".^$*+?()[]{}|\\" else c for c in text)


def _group_alive(pgid):
    """Whether any process of the group still runs. Zombies do not count:
    those whose parent died wait for init, which may be slow to reap them."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # pid (comm) state ppid pgrp ...; comm may hold spaces and parentheses.
        fields = stat[stat.rindex(")") + 2:].split()
        if int(fields[2]) == pgid and fields[0] != "Z":
            return True
    return False


def _end_group(process, name):
    """Ends a child and everything left in its process group."""
    pgid = process.pid  # it leads its own group
    for sig, grace in ((signal.SIGTERM, 5.0), (signal.SIGKILL, 5.0)):
        if not _group_alive(pgid):
            break
        try:
            os.killpg(pgid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            process.poll()  # reap our own child so the group can empty
            if not _group_alive(pgid):
                break
            time.sleep(0.02)
        else:
            if sig == signal.SIGTERM:
                print(f"{name} ignored SIGTERM; killing it", file=sys.stderr)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        print(f"{name} (pid {process.pid}) would not end", file=sys.stderr)


def _xlib():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetAtomName.restype = ctypes.c_void_p
    x11.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                               ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
    x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                       ctypes.c_int]
    x11.XKeysymToString.restype = ctypes.c_void_p
    x11.XKeysymToString.argtypes = [ctypes.c_ulong]
    x11.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_void_p, ctypes.c_int]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_int)]
    return x11


def x_property(display_name, window_id, name):
    """A property of an X window (the root window if window_id is None), as
    the window manager and the taskbar read it: bytes for 8-bit data, a list
    of atom names for atoms, otherwise a list of unsigned 32-bit numbers;
    None when the window lacks it."""
    x11 = _xlib()
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise Failure(f"cannot open display {display_name}")
    try:
        window = x11.XDefaultRootWindow(display) if window_id is None else window_id
        kind = ctypes.c_ulong()
        fmt = ctypes.c_int()
        count = ctypes.c_ulong()
        left = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = x11.XGetWindowProperty(
            display, window, x11.XInternAtom(display, name.encode(), 0), 0, 1 << 24, 0,
            0, ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
            ctypes.byref(left), ctypes.byref(data))  # 0: AnyPropertyType
        if status != 0 or kind.value == 0:
            return None
        try:
            if fmt.value == 8:
                return ctypes.string_at(data, count.value)
            if fmt.value == 16:
                return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_short))[:count.value])
            # Xlib hands 32-bit items out as longs.
            values = [v & 0xFFFFFFFF for v in
                      ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:count.value]]
            if kind.value == 4:  # XA_ATOM
                names = []
                for atom in values:
                    text = x11.XGetAtomName(display, atom)
                    names.append(ctypes.string_at(text).decode())
                    x11.XFree(text)
                return names
            return values
        finally:
            x11.XFree(data)
    finally:
        x11.XCloseDisplay(display)


def send_client_message(display_name, window_id, message_type, data, to_root=False):
    """Sends a 32-bit client message about the window; items of data that are
    strings are atoms. To the root window (to_root) it is a request to the
    window manager, as a taskbar or a pager sends one; to the window itself,
    a message from the window manager."""
    x11 = _xlib()

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 24)]  # XEvent is 24 longs; be generous

    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise Failure(f"cannot open display {display_name}")
    try:
        event = ClientMessage()
        event.type = 33  # ClientMessage
        event.window = window_id
        event.message_type = x11.XInternAtom(display, message_type.encode(), 0)
        event.format = 32
        for i, item in enumerate(data):
            event.data[i] = (x11.XInternAtom(display, item.encode(), 0)
                             if isinstance(item, str) else item)
        if to_root:
            # SubstructureRedirectMask | SubstructureNotifyMask
            x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0,
                           (1 << 20) | (1 << 19), ctypes.byref(event))
        else:
            x11.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


# What a combination's parts name, by their X keysyms.
_MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L", "super": "Super_L"}


class _Keyboard:
    """Key events by XTEST on one X display: keys by keysym, each by the
    keycode that gives it, with Shift only where the keysym needs it, and a
    spare keycode for a character the keyboard map lacks."""

    def __init__(self, display_name):
        self.x11 = _xlib()
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise Failure(f"cannot open display {display_name}")
        self.spare = None  # the spare keycode, once one is bound

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self.spare is not None:
            self._bind(self.spare, 0)  # NoSymbol: the map as it was
        self.x11.XCloseDisplay(self.display)
        return False

    def keysym_name(self, code, level=0):
        text = self.x11.XKeysymToString(self.x11.XkbKeycodeToKeysym(self.display, code, 0, level))
        return ctypes.string_at(text).decode() if text else "?"

    def code_of(self, keysym):
        """(keycode, shifted) that gives keysym, or None."""
        code = self.x11.XKeysymToKeycode(self.display, keysym)
        for level in (0, 1):
            if code and self.x11.XkbKeycodeToKeysym(self.display, code, 0, level) == keysym:
                return code, level == 1
        return None

    def _bind(self, code, keysym):
        symbols = (ctypes.c_ulong * 2)(keysym, keysym)
        self.x11.XChangeKeyboardMapping(self.display, code, 2, symbols, 1)
        self.x11.XSync(self.display, 0)

    def _spare_code(self):
        low, high = ctypes.c_int(), ctypes.c_int()
        self.x11.XDisplayKeycodes(self.display, ctypes.byref(low), ctypes.byref(high))
        for code in range(high.value, low.value - 1, -1):
            if all(self.x11.XkbKeycodeToKeysym(self.display, code, 0, level) == 0
                   for level in range(4)):
                return code
        raise Failure("the X keyboard map has no spare key to type with")

    def press(self, codes):
        """Presses the keycodes in order, returns the keycodes the X server
        then has down, and releases them in reverse."""
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)  # 0: CurrentTime
        self.x11.XSync(self.display, 0)
        down = _keys_down(self.x11, self.display)
        time.sleep(0.03)  # held as a finger holds it
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XSync(self.display, 0)
        return down

    def type(self, character):
        point = ord(character)
        # Latin-1 keysyms are the code points; others are Unicode keysyms.
        keysym = point if 0x20 <= point <= 0x7E or 0xA0 <= point <= 0xFF else 0x1000000 | point
        found = self.code_of(keysym)
        if found is None:
            if self.spare is None:
                self.spare = self._spare_code()
            self._bind(self.spare, keysym)
            found = self.spare, False
        code, shifted = found
        shift = self.code_of(self.x11.XStringToKeysym(b"Shift_L"))[0]
        self.press([shift, code] if shifted else [code])


def send_keys(display_name, combination):
    """Presses the keys of a combination such as "F1" or "ctrl+a" in order,
    each by the keycode that gives its keysym with no modifier, and releases
    them. `xdotool key` picks the keycode and the modifiers by its own
    reading of the keyboard map, which newer releases read differently: F1
    came with Alt held, and the program saw Alt+F1. So, with the keys held,
    this checks that the X server has exactly them down, and fails naming
    what it has instead."""
    with _Keyboard(display_name) as keyboard:
        codes = []
        for part in combination.split("+"):
            name = _MODIFIERS.get(part.lower(), part)
            found = keyboard.code_of(keyboard.x11.XStringToKeysym(name.encode()))
            if found is None or found[1]:
                raise Failure(f"sending {combination!r}: no key of the X keyboard map gives "
                              f"{name} without a modifier")
            codes.append(found[0])
        down = keyboard.press(codes)
        if down != set(codes):
            def names(keycodes):
                return "+".join(keyboard.keysym_name(code) for code in sorted(keycodes))
            raise Failure(f"sending {combination!r}: the X server had {names(down) or 'no key'} "
                          f"down, not {names(codes)}; the key did not arrive as sent")


def _keys_down(x11, display):
    """The keycodes the X server holds down."""
    bits = (ctypes.c_ubyte * 32)()
    x11.XQueryKeymap(display, bits)
    return {8 * i + bit for i in range(32) for bit in range(8) if bits[i] >> bit & 1}


def _send_delete_window(display_name, window_id):
    """Sends WM_DELETE_WINDOW to the window, as a window manager's close
    button does (xdotool cannot)."""
    send_client_message(display_name, window_id, "WM_PROTOCOLS",
                        ["WM_DELETE_WINDOW", 0])  # 0: CurrentTime
    log("closed the window (WM_DELETE_WINDOW)")


def _parse_ppm(data):
    # P6 <width> <height> <maxval> followed by one whitespace byte and RGB.
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position) + 1
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure(f"unexpected screenshot format {fields!r}")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:position + 1 + 3 * width * height]
    return width, height, pixels


def install_deadline(seconds):
    """Fails the run, through the normal clean-up, once it takes too long;
    SIGTERM (from ctest or timeout) does the same."""

    def expire(signum, frame):
        if signum == signal.SIGALRM:
            raise Failure(f"the scenario did not finish within {seconds:.0f} s")
        raise Failure(f"stopped by signal {signum}")

    signal.signal(signal.SIGALRM, expire)
    signal.signal(signal.SIGTERM, expire)
    signal.alarm(max(1, int(seconds)))
