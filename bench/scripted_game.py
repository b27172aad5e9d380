"""One scripted game of Zumeko on a desktop of its own (Xvfb and metacity),
measured: the game's CPU over the game, and every signal it sends on the
accessibility bus and every call it is sent, as they come. Who listens is
the set-up:

    quiet     nobody: accessibility is on, but no client registered for events
    listener  this script, registered for every object:, window: and focus: event
    orca      Orca, isolated as the Orca test isolates it (Orca's CPU is taken too)

The signals and calls are taken by a monitor of the accessibility bus, which
the bus sends a copy of each message: the game does not know it is there and
does nothing for it, so it counts in every set-up, the quiet one too. The
listener's own events, as libatspi hands them on, are counted beside.

    PYTHONPATH=tests/access/atspi tests/access/atspi/private-session --alone \
        python3 bench/scripted_game.py SET_UP GAME XVFB

Prints one line of JSON; bench/atspi_signals.py runs it and sums it up.
"""

import collections
import json
import os
import sys
import time
import unittest

from gi.repository import Gio, GLib
import pyatspi

from game_session import (ACCESSIBILITY_ON, BUS_DAEMON, accessibility_bus_address, call, connect, descendants,
                          name_of_process, process_of, pump, wait_for)
from orca_desktop import Desktop, OrcaDesktop

# The player's columns, by keys "1" to "9". The computer answers each but
# the last, which makes four across the fourth row; the game is the same in
# every run, for the computer's choice depends on the board alone.
SCRIPT = (6, 4, 4, 3, 7, 3, 6, 4, 6, 5)
FINAL_BOARD = (
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . O O . O . . .",
    ". . X X X X . . .",
    ". O X X O X . . .",
    "O O O X O X X . .",
)
EMPTY_BOARD = (". . . . . . . . .",) * 6
CELL_MARKS = {"leeg": ".", "rood": "X", "groen": "O"}

# Seconds each step is given. A disc lands in the bottom row 800 ms after
# the key, the computer answers at a later tick (one each 500 ms) and its
# disc takes as long again: an exchange's last signal comes 1.7 s after the
# key at most. The winning four blinks at every tick until the new game.
# Every run lasts as long, whoever listens, so that the CPU figures compare.
SETTLE = 2.0
EXCHANGE = 2.4
GAME_END = 3.0
NEW_GAME = 1.5
# After reading the board, so that the monitor, which takes each message on
# a thread of its own, has timed the reading's calls before the next step.
CHECK_GAP = 0.5

SET_UPS = ("quiet", "listener", "orca")
EVENT_INTERFACE = "org.a11y.atspi.Event."
# Roles whose objects' names say which object it is ("Kolom 4", "Opnieuw").
# The names of cells, news and the status say what they show, read after the
# game, when that is something else than when they sent their signals.
NAMED_BY_WHAT_THEY_ARE = {"push button", "label"}

Message = collections.namedtuple("Message", "moment kind sender path interface member detail")


def cpu_seconds(pid):
    """utime + stime of the whole process, all its threads."""
    with open("/proc/%d/stat" % pid) as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def event_name(interface, member, detail):
    """The AT-SPI name of an event signal: Event.Object StateChanged
    "showing=1" is object:state-changed:showing=1, the state gained."""
    words = "".join("-" + letter.lower() if letter.isupper() else letter for letter in member).lstrip("-")
    return ":".join(part for part in (interface[len(EVENT_INTERFACE):].lower(), words, detail) if part)


class Monitor:
    """A monitor of the accessibility bus: every signal the game sends and
    every call it is sent, with the moment it passed."""

    def __init__(self, address, game_name):
        self.game_name = game_name
        self.messages = []
        self.connection = connect(address)
        self.connection.add_filter(self.take)
        rules = ["type='signal',sender='%s'" % game_name, "type='method_call',destination='%s'" % game_name]
        call(self.connection, *BUS_DAEMON[:2], "org.freedesktop.DBus.Monitoring", "BecomeMonitor",
             GLib.Variant("(asu)", (rules, 0)), reply="()")

    def take(self, connection, message, incoming):
        """Runs on GDBus's own thread as each message comes; it keeps what the
        message says of itself and asks nothing."""
        kind = {Gio.DBusMessageType.SIGNAL: "signal", Gio.DBusMessageType.METHOD_CALL: "call"}.get(
            message.get_message_type())
        if not incoming or kind is None:
            return message  # the answer to BecomeMonitor among them
        if self.game_name in (message.get_sender(), message.get_destination()):
            body = message.get_body()
            detail = ""
            if body is not None and body.n_children() > 0 and body.get_child_value(0).get_type_string() == "s":
                detail = body.get_child_value(0).get_string()
            if message.get_member() == "StateChanged":
                detail += "=%d" % body.get_child_value(1).get_int32()  # the state gained (1) or lost (0)
            self.messages.append(Message(time.monotonic(), kind, message.get_sender(), message.get_path(),
                                         message.get_interface(), message.get_member(), detail))
        return None  # a monitor answers nothing


class ScriptedGame:
    """The game on its desktop, the monitor on its bus, and in the listener
    set-up this script's listener."""

    def __init__(self, case, set_up, game, xvfb):
        self.case = case
        folder = os.environ["XDG_RUNTIME_DIR"]
        self.orca = None
        if set_up == "orca":
            self.desktop = OrcaDesktop(case, folder, xvfb)
            self.orca = self.desktop.orca
        else:
            self.desktop = Desktop(case, folder, xvfb)
        self.game = self.desktop.start("game", [game], env=dict(self.desktop.environment, **ACCESSIBILITY_ON))
        self.keys = self.desktop.keys

        address = accessibility_bus_address()
        self.bus = connect(address)
        self.game_name = wait_for("the game on the accessibility bus", lambda: name_of_process(self.bus, self.game.pid))
        self.monitor = Monitor(address, self.game_name)
        self.events = []  # the moments this script's listener was handed an event
        if set_up == "listener":
            pyatspi.Registry.registerEventListener(lambda event: self.events.append(time.monotonic()),
                                                   "object:", "window:", "focus:")
        wait_for("the game's window to have the keyboard", self.window_has_focus)
        if self.orca:
            # The game's first news: what the cursor's column holds.
            self.desktop.expect("6 leeg")
        pump(SETTLE)
        self.steps = []  # (name, moves, start, end)

    def window_has_focus(self):
        focus = self.keys.display.get_input_focus().focus
        return not isinstance(focus, int) and focus.get_wm_name() == "Zumeko"

    def cpu(self):
        used = {"game": cpu_seconds(self.game.pid)}
        if self.orca:
            used["orca"] = cpu_seconds(self.orca.pid)
        return used

    def play(self):
        """Plays the script and starts a new game, each followed by a check
        of the board that is left out of the figures. Returns the CPU used."""
        game = [("exchange %d" % number, 2, EXCHANGE, str(column)) for number, column in enumerate(SCRIPT[:-1], 1)]
        game.append(("your winning move", 1, GAME_END, str(SCRIPT[-1])))
        used = self.run(game)
        self.check_board(FINAL_BOARD, "the script did not play its game")
        pump(CHECK_GAP)
        used.update(self.run([("new game", 0, NEW_GAME, "n", ["Control_L"])]))
        self.check_board(EMPTY_BOARD, "Ctrl+N did not empty the board")
        return used

    def run(self, steps):
        """Gives each step's key, then the step's time; the CPU used over all."""
        before = self.cpu()
        for name, moves, seconds, *key in steps:
            start = time.monotonic()
            self.keys.key(*key)
            pump(seconds)
            self.steps.append((name, moves, start, time.monotonic()))
        return collections.Counter({who: seconds - before[who] for who, seconds in self.cpu().items()})

    def check_board(self, expected, failure):
        application = next(application for application in pyatspi.Registry.getDesktop(0)
                           if application is not None and application.get_process_id() == self.game.pid)
        table = next(accessible for accessible in descendants(application)
                     if accessible.getRole() == pyatspi.ROLE_TABLE).queryTable()
        board = [" ".join(CELL_MARKS.get(table.getAccessibleAt(row, column).name, "?") for column in range(9))
                 for row in range(6)]
        if board != list(expected):
            self.case.fail("%s; the board:\n%s" % (failure, "\n".join(board)))

    def registered_events(self):
        listeners = call(self.bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                         "GetRegisteredEvents", reply="(a(ss))")[0]
        return sorted({event for _, event in listeners})

    def source(self, path):
        """What sent the signals of `path`, asked once the game is over: its
        role, and for some its name, digits as N so that the markers read
        alike."""
        try:
            role = call(self.bus, self.game_name, path, "org.a11y.atspi.Accessible", "GetRoleName", reply="(s)")[0]
            name = call(self.bus, self.game_name, path, "org.freedesktop.DBus.Properties", "Get",
                        GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")))[0]
        except GLib.Error:
            return "(gone) " + path
        if role not in NAMED_BY_WHAT_THEY_ARE or not name:
            return role
        return "%s '%s'" % (role, "".join("N" if letter.isdigit() else letter for letter in name))

    def caller(self, name):
        pid = process_of(self.bus, name)
        if pid is None:
            return "(gone)"
        with open("/proc/%d/comm" % pid) as file:
            return file.read().strip()

    def signal_of(self, message, sources):
        """(event, source) of a signal; other signals than events, such as
        the cache's, by their own names and paths."""
        if message.interface.startswith(EVENT_INTERFACE):
            return event_name(message.interface, message.member, message.detail), sources[message.path]
        return "%s.%s" % (message.interface, message.member), message.path

    def report(self, set_up, used):
        messages = list(self.monitor.messages)
        signals = [message for message in messages if message.kind == "signal"]
        calls = [message for message in messages if message.kind == "call"]
        sources = {path: self.source(path) for path in {message.path for message in signals
                                                         if message.interface.startswith(EVENT_INTERFACE)}}
        callers = {sender: self.caller(sender) for sender in {message.sender for message in calls}}
        steps = []
        for name, moves, start, end in self.steps:
            sent = collections.Counter()
            objects = collections.defaultdict(set)
            for message in signals:
                if start <= message.moment < end:
                    event, source = self.signal_of(message, sources)
                    sent["%s\t%s" % (event, source)] += 1
                    objects[source].add(message.path)
            steps.append({
                "name": name, "moves": moves, "seconds": end - start, "signals": sent,
                "objects": {source: len(paths) for source, paths in objects.items()},
                "last_signal": max((message.moment - start for message in signals if start <= message.moment < end),
                                   default=None),
                "events": sum(1 for moment in self.events if start <= moment < end),
                "calls": collections.Counter("%s\t%s.%s" % (callers[message.sender], message.interface, message.member)
                                             for message in calls if start <= message.moment < end),
            })
        return {"set_up": set_up, "cpu": used, "steps": steps}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in SET_UPS:
        sys.exit("usage: scripted_game.py %s GAME XVFB" % "|".join(SET_UPS))
    set_up, game, xvfb = sys.argv[1:4]
    case = unittest.TestCase()
    try:
        scripted = ScriptedGame(case, set_up, game, xvfb)
        report = scripted.report(set_up, scripted.play())
        if scripted.game.poll() is not None:
            case.fail("the game ended during the run, status %d" % scripted.game.returncode)
        if set_up == "quiet" and scripted.registered_events():
            case.fail("a client registered for events: %s" % scripted.registered_events())
    finally:
        case.doCleanups()
    print(json.dumps(report), flush=True)


if __name__ == "__main__":
    main()
