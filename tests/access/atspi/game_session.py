"""The game on a private Xvfb with its accessibility bridge on, and what a
screen reader does with it through AT-SPI: read, press, listen. Run under the
session bus of private-session, beside this file. The AT-SPI tests and the
benchmarks all start their Xvfb, reach the accessibility bus and start the
game from here; the benchmarks find it through PYTHONPATH."""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

from lateness import Stopwatch, unwatch, watch  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PRIVATE_SESSION = os.path.join(HERE, "private-session")
# The same launcher starts the Xvfb of the C++ tests on X.
START_XVFB = os.path.join(HERE, "..", "..", "support", "start-xvfb")

PATIENCE = 15.0  # seconds for a wait: a move, a tick and the computer's move, with room to spare

# The game on X with its accessibility bridge on, although no screen reader
# has said on the bus that it is running; where Orca runs, it says so itself.
ACCESSIBILITY_ON = {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def start_x_server(xvfb, output=subprocess.DEVNULL):
    """Starts `xvfb` on a display it picks itself, and waits until it accepts
    clients. Returns the process and the display's name, or None for the
    name if it did not start; what it says goes to `output`."""
    server = subprocess.Popen([START_XVFB, xvfb], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=output)
    with server.stdout:
        number = server.stdout.readline().decode().strip()
    return server, ":" + number if number else None


def pump(seconds):
    """Lets AT-SPI events come in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def wait_for(what, condition, patience=PATIENCE):
    """Lets events come in until `condition` returns something true, and
    returns it; fails, telling how busy the game and the machine were, if
    it has not by `patience` seconds."""
    stopwatch = Stopwatch()
    end = stopwatch.start + patience
    while time.monotonic() < end:
        pump(0.02)
        result = condition()
        stopwatch.look()
        if result:
            return result
    raise AssertionError(stopwatch.never_came(what, patience))


def call(bus, destination, path, interface, method, arguments=None, reply="(v)"):
    """A method call on a Gio connection, and its answer's values."""
    return bus.call_sync(destination, path, interface, method, arguments, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 2000, None).unpack()


def accessibility_bus_address():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", reply="(s)")[0]


def connect(address):
    """A connection of one's own to the bus at `address`, as a client makes
    it, past AT-SPI's libraries."""
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


BUS_DAEMON = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")


def process_of(bus, name):
    """The process that has the unique name `name` on the bus, or None once
    it has gone."""
    try:
        return call(bus, *BUS_DAEMON, "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), reply="(u)")[0]
    except GLib.Error:
        return None


def name_of_process(bus, pid):
    """The unique name the process `pid` has on the bus, or None while it has
    none."""
    names = call(bus, *BUS_DAEMON, "ListNames", reply="(as)")[0]
    return next((name for name in names if name.startswith(":") and process_of(bus, name) == pid), None)


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class HeardNews:
    """The news a reader hears, as it comes, by whichever route the game
    tells it: an announcement's words, or, where the news is told as
    notifications, the text inside each notification the moment it shows.
    Also what takes the focus, by name, in the same order. Each entry is
    (kind, words or name, the event's source) with kind "news" or "focus"."""

    def __init__(self):
        self.heard = []
        self.listeners = {"object:announcement": self.announced,
                          "object:state-changed:showing": self.shown,
                          "object:state-changed:focused": self.focused}
        for event, listener in self.listeners.items():
            pyatspi.Registry.registerEventListener(listener, event)

    def close(self):
        for event, listener in self.listeners.items():
            pyatspi.Registry.deregisterEventListener(listener, event)

    def announced(self, event):
        self.heard.append(("news", event.any_data, event.source))

    def shown(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.source.childCount:
            self.heard.append(("news", event.source.getChildAtIndex(0).name, event.source))

    def focused(self, event):
        if event.detail1:
            self.heard.append(("focus", event.source.name, event.source))

    def news(self):
        return [words for kind, words, _ in self.heard if kind == "news"]


class GameSession:
    """Xvfb, the game and its window as AT-SPI shows them."""

    def __init__(self, game, xvfb, arguments=(), environment=None):
        """The game started with `arguments`, in `environment` (the test's
        own unless given)."""
        self.xvfb, self.display = start_x_server(xvfb)
        if self.display is None:
            raise AssertionError("Xvfb did not start")
        self.game = subprocess.Popen([game, *arguments], env=dict(environment or os.environ, DISPLAY=self.display,
                                                                  **ACCESSIBILITY_ON))
        watch("the game", self.game)
        self.window = wait_for("the game's window", self.find_window)
        self.table = wait_for("the board table", lambda: self.find(pyatspi.ROLE_TABLE, "Speelbord"))

    def close(self):
        unwatch("the game")
        for process in (self.game, self.xvfb):
            if process.poll() is None:
                process.terminate()
            process.wait()

    def find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == "zumeko" and application.childCount > 0:
                return application.getChildAtIndex(0)
        return None

    def find(self, role, name, description=None):
        for accessible in descendants(self.window):
            if accessible.getRole() == role and accessible.name == name and (
                    description is None or accessible.description == description):
                return accessible
        return None

    def column_button(self, column):
        """The push button that stands for both markers of the column."""
        return self.find(pyatspi.ROLE_PUSH_BUTTON, "Kolom %d" % column)

    def cell(self, row, column):
        """The name of a cell, both counted from 1 as the game counts them."""
        return self.table.queryTable().getAccessibleAt(row - 1, column - 1).name

    def focused(self):
        """The name of each of the window's objects that says it has the
        focus."""
        return [accessible.name for accessible in descendants(self.window)
                if accessible.getState().contains(pyatspi.STATE_FOCUSED)]

    def status_bar(self):
        """The window's last child, where a reader looks for its status."""
        return self.window.getChildAtIndex(self.window.childCount - 1)

    def news_items(self):
        """The notifications inside the status bar, one for each piece of
        news it keeps, whether showing or not; none where the news is
        announced."""
        bar = self.status_bar()
        return [bar.getChildAtIndex(index) for index in range(bar.childCount)]

    def row(self, row):
        return [self.cell(row, column) for column in range(1, 10)]

    def board(self):
        return [self.row(row) for row in range(1, 7)]

    def press(self, accessible):
        action = accessible.queryAction()
        assert action.getName(0) == "Press"
        return action.doAction(0)

    def players_turn(self, column):
        """Waits until the player is to move, and returns the button that
        plays the column."""
        wait_for("the player's turn", lambda: "Jij bent aan zet" in self.status_bar().name)
        return self.column_button(column)

    def screen_centre(self, accessible):
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2
