# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""The pieces of a real desktop that the desktop tests start for one game, and a small screen
reader that plays it through AT-SPI.

Everything runs in a private world: an X server (Xvfb) or a Wayland compositor (weston's
headless backend) of its own, a D-Bus session bus of its own with no services to activate,
the AT-SPI bus launcher (which starts the accessibility bus and its registry), and the game
with accessibility switched on. Every process the session starts, and everything those start
in turn, is ended by its pid at the end; nothing is ever looked up by name.

The reader finds controls only by their accessible role and name, as a screen-reader user
does, and works them only through the Action, Selection and Value interfaces.
"""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_TIMEOUT = 30  # seconds for a server, a bus or the game to come up
STEP_TIMEOUT = 60  # seconds for one action to take effect
POLL = 0.002

# A session bus that only carries what the test starts: no service can be activated on it, so
# nothing but the processes below ever joins it.
SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# Named "orca" as Orca names itself (the name pgrep matches), then waits to be ended.
OTHER_ORCA = ("import ctypes, signal; PR_SET_NAME = 15; ctypes.CDLL(None).prctl(PR_SET_NAME, b'orca', 0, 0, 0); "
              "signal.pause()")


class Failure(Exception):
    """What the game did that it should not have, in the player's words."""


def wait_for(what, condition, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(POLL)


def play_to_the_end(game, play, still_running):
    """Plays the game and returns its exit status once it has ended. Calls into a game that
    has just ended fail, so a failure counts only while the game still runs: how it ended is
    what counts. still_running() says what is wrong if it is still running 30 s on."""
    try:
        play()
    except Exception:
        time.sleep(0.5)
        if game.poll() is None:
            raise
    try:
        return game.wait(30)
    except subprocess.TimeoutExpired:
        raise Failure(still_running())


def _stat_fields(pid):
    """The fields of /proc/PID/stat after the command name, which may hold blanks and brackets."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()
    except (OSError, IndexError):
        return None


def parent_of(pid):
    fields = _stat_fields(pid)
    return int(fields[1]) if fields else None


def started_at(pid):
    """When the process began, in clock ticks since boot: with the pid, it names one process,
    where the pid alone may since have been given to another."""
    fields = _stat_fields(pid)
    return int(fields[19]) if fields else None


def process_name(pid):
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()
    except OSError:
        return None


def running(pid):
    fields = _stat_fields(pid)
    return bool(fields) and fields[0] != "Z"


def descendants(pid):
    """Every process below pid, children before their parents' other children."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            children.setdefault(parent_of(int(entry)), []).append(int(entry))
    found = []

    def walk(p):
        for child in children.get(p, []):
            walk(child)
            found.append(child)

    walk(pid)
    return found


class Held:
    """A process held by a pidfd, which always names the process it was opened on: the
    machine hands out a freed pid again soon (on a busy one within seconds), and a signal sent
    by the bare pid would then reach another test's X server, or anyone's process."""

    def __init__(self, pid, began):
        self.pid = pid
        try:
            self.fd = os.pidfd_open(pid)
        except OSError:
            self.fd = None  # already gone
            return
        # The pid may have been handed on between the walk and the open: then it is not ours.
        if started_at(pid) != began:
            self.close()

    def signal(self, number):
        if self.fd is not None:
            try:
                signal.pidfd_send_signal(self.fd, number)
            except ProcessLookupError:
                pass

    def running(self):
        # Whatever holds the pid now, the pidfd says whether our process still runs (a zombie
        # of it too, which running() tells apart).
        if self.fd is None:
            return False
        try:
            signal.pidfd_send_signal(self.fd, 0)
        except ProcessLookupError:
            return False
        return running(self.pid)

    def close(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None


class Session:
    """The processes of one test, ended by their ids whatever happens."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="quenvarra-desktop-")
        self.runtime_dir = os.path.join(self.work, "xdg")
        os.mkdir(self.runtime_dir, 0o700)
        self.started = []
        self.env = {
            key: value
            for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM")
        }
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.game = None

    def start(self, argv, log_name, **kwargs):
        log = open(os.path.join(self.work, log_name), "wb")
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), stdout=kwargs.pop("stdout", log),
                                   stderr=log, stdin=subprocess.DEVNULL, **kwargs)
        self.started.append(process)
        return process

    def log(self, log_name):
        try:
            with open(os.path.join(self.work, log_name), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def print_logs(self, tail=3000):
        """Prints the end of every log of the session, the servers' and the buses' first and the
        game's last: when the game does not start, the X server or the compositor says why as often
        as the game does."""
        for process in self.started:
            status = process.poll()
            if status is None:
                said = "runs"
            else:
                said = f"ended by signal {-status}" if status < 0 else f"ended with status {status}"
            print(f"---- {os.path.basename(process.args[0])} ({process.pid}) {said}")
        names = sorted(name for name in os.listdir(self.work) if name.endswith(".log"))
        for name in sorted(names, key=lambda name: name == "game.log"):
            text = self.log(name).rstrip()
            print(f"---- {name}" + (f", its last {tail} characters" if len(text) > tail else ""))
            print(text[-tail:] if text else "(empty)", flush=True)

    def start_xvfb(self):
        """A private X server; it picks a free display and tells us which. An X server starts
        afresh each time its last client leaves, refusing clients meanwhile and dropping the root
        window's properties (the accessibility bus's address among them); -noreset keeps it whole
        between the first short-lived client and the next."""
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24", "-nolisten", "tcp",
                    "-noreset"],
                   "xvfb.log", pass_fds=[write_end])
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + START_TIMEOUT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise Failure("Xvfb did not start: " + self.log("xvfb.log"))
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_weston(self):
        """A headless Wayland compositor on a socket of its own, in the private runtime folder."""
        socket = "quenvarra-wayland-0"
        self.start(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--no-config",
                    "--idle-time=0", "--width=1280", "--height=900"], "weston.log")
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(self.runtime_dir, socket)),
                 START_TIMEOUT)
        self.env["WAYLAND_DISPLAY"] = socket

    def start_buses(self):
        """The session bus, then the AT-SPI bus launcher on it, as a desktop session starts them."""
        bus_dir = os.path.join(self.work, "bus")
        os.mkdir(bus_dir, 0o700)
        config = os.path.join(self.work, "session.conf")
        with open(config, "w") as out:
            out.write(SESSION_BUS_CONFIG.format(dir=bus_dir))
        bus = self.start(["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1"],
                         "session-bus.log", stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise Failure("the session bus did not start: " + self.log("session-bus.log"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], "at-spi-bus.log")
        wait_for("the AT-SPI bus on the session bus", lambda: self._a11y_bus_owned(address), START_TIMEOUT)

    def _a11y_bus_owned(self, address):
        from gi.repository import Gio, GLib

        connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        try:
            # Asks who owns the name; unlike a call to the name itself, this activates nothing.
            owned = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                         "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                         Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        finally:
            connection.close_sync(None)
        return owned

    def start_window_manager(self):
        """openbox on the private display: it gives the keyboard to the window that opens, as a
        desktop does, and key presses reach the game only through it."""
        self.start(["openbox", "--sm-disable"], "openbox.log")
        wait_for("the window manager", lambda: self._window_manager_running(), START_TIMEOUT)

    def _window_manager_running(self):
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True).stdout
        return "window id" in found

    def start_screen_reader(self):
        """speech-dispatcher with espeak-ng, writing to no sound device, and Orca on the session's
        buses, with preferences of its own and its debug log as the record of what it speaks."""
        home = os.path.join(self.work, "home")
        os.mkdir(home, 0o700)
        # The sound library's null driver: the speech is made, and goes nowhere.
        with open(os.path.join(home, ".libao"), "w") as out:
            out.write("default_driver=null\n")
        self.env["HOME"] = home
        self.env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
        self.env["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
        self.env["XDG_CACHE_HOME"] = os.path.join(home, ".cache")
        config = os.path.join(self.work, "speech")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as out:
            out.write('AudioOutputMethod "libao"\n'
                      'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                      'DefaultModule espeak-ng\n')
        socket = os.path.join(self.work, "speech.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--communication-method", "unix_socket", "--socket-path", socket, "--log-dir", self.work,
                    "--pid-file", os.path.join(self.work, "speech.pid")], "speech-dispatcher.log")
        wait_for("the speech server's socket", lambda: os.path.exists(socket), START_TIMEOUT)
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        prefs = os.path.join(self.work, "orca")
        os.mkdir(prefs)
        speech = Speech(os.path.join(self.work, "orca-debug.out"))
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "private_orca.py")
        orca = self.start(["/usr/bin/python3", launcher, "--user-prefs", prefs, "--debug-file", speech.path],
                          "orca.log")

        def spoken():
            if orca.poll() is not None:
                raise Failure(f"the screen reader ended with status {orca.returncode}: " + self.log("orca.log"))
            return speech.said("Screen reader on")

        wait_for("the screen reader to speak", spoken, START_TIMEOUT)
        return speech

    def start_other_screen_reader(self):
        """A process that /usr/bin/orca takes for another Orca of the same user, on a session
        bus that is not the test's: the user's own screen reader, as far as Orca can tell. The
        test's Orca must start beside it and leave it running."""
        env = dict(os.environ)
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.work, "the-user's-own-bus")
        other = self.start([sys.executable, "-c", OTHER_ORCA], "other-orca.log", env=env)
        wait_for("the other screen reader", lambda: process_name(other.pid) == "orca", START_TIMEOUT)
        return other

    def keys(self, *keys):
        """Real key presses, through the X server's test extension, as a keyboard makes them."""
        subprocess.run(["xdotool"] + list(keys), env=self.env, check=True)

    def start_game(self, binary, platform):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = platform
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.game = self.start([binary], "game.log", env=env)
        return self.game

    def connect_reader(self):
        """Connects this process to the accessibility bus as a screen reader does: through the
        session bus (and, under X, the display), so the environment must be set first."""
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            if key in self.env:
                os.environ[key] = self.env[key]
            else:
                os.environ.pop(key, None)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        return Reader(self.game)

    def end(self):
        """Ends every process started here and everything below it, each held by a pidfd, so
        that a pid the machine has since given to another process is never signalled; returns
        the pids that would not end."""
        held = {}
        for process in reversed(self.started):
            if process.poll() is not None:
                continue  # reaped: its pid may be anyone's now, and what it started is orphaned
            # Our child is not reaped, so its pid is still its own while the walk runs.
            for pid in descendants(process.pid) + [process.pid]:
                if pid not in held:
                    held[pid] = Held(pid, started_at(pid))
        for one in held.values():
            one.signal(signal.SIGTERM)
        deadline = time.monotonic() + 10
        for process in self.started:
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
        while any(one.running() for one in held.values()) and time.monotonic() < deadline:
            time.sleep(0.05)
        for one in held.values():
            if one.running():
                one.signal(signal.SIGKILL)
        for process in self.started:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        time.sleep(0.1)
        left = [one.pid for one in held.values() if one.running()]
        for one in held.values():
            one.close()
        shutil.rmtree(self.work, ignore_errors=True)
        return left


class Reader:
    """A screen reader's view of the game: controls by role and name, worked through AT-SPI."""

    def __init__(self, game):
        import pyatspi  # connects on first use, through the environment set above

        self.pyatspi = pyatspi
        self.game = game
        self.actions = 0  # actions, selections and values sent
        self.boxes_read = 0
        self.app = wait_for("the game on the accessibility bus", self._find_app, START_TIMEOUT)
        self.a11y_bus = None  # a connection of our own, for actions sent without waiting
        self.on_box = None  # called with (text, kind, buttons) for each box; returns the button to press

    def _find_app(self):
        if self.game.poll() is not None:
            raise Failure(f"the game ended with status {self.game.returncode} before it was on the bus")
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.game.pid:
                return app
        return None

    # Finding -----------------------------------------------------------------------------

    def role(self, name):
        return getattr(self.pyatspi, "ROLE_" + name.upper().replace(" ", "_"))

    def all(self, root, role=None, name=None):
        found = []

        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None:
                    continue
                if (role is None or child.getRole() == self.role(role)) and (name is None or child.name == name):
                    found.append(child)
                walk(child)

        walk(root)
        return found

    def one(self, root, role, name):
        found = self.all(root, role, name)
        if len(found) != 1:
            raise Failure(f"{len(found)} {role}s named '{name}' in '{root.name}', not one")
        return found[0]

    def main_window(self):
        return self.one(self.app, "frame", "Quenvarra")

    def windows(self):
        """The game's windows inside the main window, by name."""
        area = self.one(self.main_window(), "layered pane", "Quenvarra game windows")
        children = [area.getChildAtIndex(i) for i in range(area.childCount)]
        return {w.name: w for w in children if w is not None and w.getRole() == self.role("frame")}

    def window(self, name):
        found = self.windows().get(name)
        if found is None:
            raise Failure(f"no window '{name}' in the main window")
        return found

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def state(self, node, state):
        return node.getState().contains(getattr(self.pyatspi, "STATE_" + state.upper()))

    def labelled(self, root, what):
        """The one label that shows a figure of this kind: its name is what it shows and the
        figure ("Ore stock: 215 Ore"), as a reader reads it."""
        found = [label for label in self.all(root, "label") if label.name.startswith(what + ": ")]
        if len(found) != 1:
            raise Failure(f"{len(found)} labels read as '{what}: ...' in '{root.name}', not one")
        return found[0]

    def shown(self, label):
        """The figure a label shows now, read from its name as a reader reads it."""
        return label.name.split(": ", 1)[1] if ": " in label.name else label.name

    def open_box(self):
        if self.game.poll() is not None:
            return None  # a program that has ended shows nothing
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRole() == self.role("alert"):
                return child
        return None

    # Working ----------------------------------------------------------------------------

    def action(self, node, action_name):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == action_name:
                self.actions += 1
                if not action.doAction(i):
                    raise Failure(f"'{node.name}' refused its {action_name} action")
                return
        raise Failure(f"'{node.name}' has no {action_name} action")

    def action_without_waiting(self, node, action_name):
        """Sends an action and goes on without its answer. Qt answers a menu entry's action only
        once the entry's handler has returned, and a handler that opens a box returns when the
        box is closed; a reader that waited would never get to read the box. (A button's Press
        answers at once: the click follows a moment later.)"""
        from gi.repository import Gio, GLib

        action = node.queryAction()
        index = [action.getName(i) for i in range(action.nActions)].index(action_name)
        if self.a11y_bus is None:
            session = Gio.DBusConnection.new_for_address_sync(
                os.environ["DBUS_SESSION_BUS_ADDRESS"],
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
            address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                        None, Gio.DBusCallFlags.NO_AUTO_START, 5000, None).unpack()[0]
            session.close_sync(None)
            self.a11y_bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
        self.actions += 1
        self.a11y_bus.call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
                           GLib.Variant("(i)", (index,)), None, Gio.DBusCallFlags.NONE, -1, None, None, None)
        self.a11y_bus.flush_sync(None)

    def press(self, button):
        """Presses a button and waits until its click has run: the button is down from the
        press until its click, and the state is read back only between handlers or inside a box
        the click opened, which the boxes' handler then answers."""
        if not self.state(button, "enabled"):
            raise Failure(f"'{button.name}' cannot be pressed: it is disabled")
        self.action(button, "Press")
        wait_for(f"'{button.name}' to go down", lambda: self.state(button, "pressed") or self.open_box())
        self.settle(lambda: not self.state(button, "pressed"))

    def settle(self, done):
        """Answers every box that opens until done() holds with no box open."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            box = self.open_box()
            if box is not None:
                self.answer(box)
                deadline = time.monotonic() + STEP_TIMEOUT
            elif done() and self.open_box() is None:
                return
            elif time.monotonic() > deadline:
                raise Failure("timed out waiting for the game to settle")
            else:
                time.sleep(POLL)

    def box_text(self, box):
        """The text of a box as a reader speaks it: the box's labels that have something to say."""
        return "\n".join(label.name for label in self.all(box, "label") if label.name)

    def answer(self, box):
        buttons = [b.name for b in self.all(box, "push button")]
        text = self.box_text(box)
        self.boxes_read += 1
        if self.on_box is None:
            raise Failure(f"an unexpected box: {text!r}")
        choice = self.on_box(text, box.description, buttons, box.name)
        self.action(self.one(box, "push button", choice), "Press")
        # The box goes when its button's click has run; the victory's box ends the program.
        wait_for(f"the box '{text[:40]}' to close",
                 lambda: self.game.poll() is not None or self.state(box, "defunct") or not self.showing(box))

    def select(self, list_node, entry):
        """Selects a list's entry through the entry's own Toggle action, as a reader's list does."""
        item = self.one(list_node, "list item", entry)
        if not self.state(item, "selected"):
            self.action(item, "Toggle")
            wait_for(f"'{entry}' to be selected in '{list_node.name}'", lambda: self.state(item, "selected"))

    def set_value(self, node, value):
        self.actions += 1
        node.queryValue().currentValue = float(value)
        wait_for(f"'{node.name}' to read {value}", lambda: node.queryValue().currentValue == value)


class Speech:
    """What the screen reader has spoken, read from its debug log: one utterance a line there,
    "SPEECH OUTPUT: '...'", an utterance with line breaks running over several lines."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{[^\n]*\}|None)\n", re.S)

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def all(self):
        try:
            with open(self.path, errors="replace") as log:
                return self.UTTERANCE.findall(log.read())
        except OSError:
            return []

    def said(self, words):
        return any(words in u for u in self.all())

    def since_mark(self):
        return self.all()[self.mark:]

    def set_mark(self):
        """From here on: what is spoken after the next key."""
        self.mark = len(self.all())

    def wait(self, what, condition, timeout=15):
        """Waits until condition(utterances since the mark) holds; returns them."""
        found = []

        def check():
            found[:] = self.since_mark()
            return condition(found)

        try:
            wait_for(what, check, timeout)
        except Failure:
            raise Failure(f"the screen reader did not say {what}; it said: {found!r}")
        return list(found)


@contextlib.contextmanager
def private_session():
    """A Session for one run of a test: a failure prints every log of it and fails the test, and
    whatever happens everything it started is ended by its pid; a process that would not end
    fails the test too."""
    session = Session()
    try:
        yield session
    except Failure as failure:
        session.print_logs()
        fail(str(failure))
    finally:
        left = session.end()
        if left:
            fail(f"processes left running: {left}")


def fail(message):
    print("FAIL  " + message, flush=True)
    sys.exit(1)
