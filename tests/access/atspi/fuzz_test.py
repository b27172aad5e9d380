"""The game against a hostile or buggy assistive client: seeded random calls
to its AT-SPI objects, with arguments missing, extra, wrongly typed or out of
range, sent to every object path it has had and to some it never had, while
discs drop, new games begin and the window closes. Every call must be
answered, by a reply or a D-Bus error, and the game must live on and answer
the next valid call within its patience. The game runs on a private Xvfb
under the session bus of dbus-run-session.

    dbus-run-session -- python3 fuzz_test.py GAME XVFB PATIENCE_MS
"""

import collections
import random
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

from game_session import GameSession, accessibility_bus_address, connect, name_of_process
from game_test_case import GameTestCase, main
from lateness import Stopwatch, ending, span
from x_input import XInput

SEEDS = (1, 2, 3)
CALLS_PER_SEED = 1000
PRESS_EVERY = 100  # calls between two presses of a column, so that discs drop meanwhile
NEW_GAME_EVERY = 400  # calls between two presses of "Opnieuw"
ANSWER_WAIT = 5.0  # seconds: any call unanswered by then is not answered at all
CLOSE_WAIT = 5.0  # seconds a close may take while the calls go on

ROOT = "/org/a11y/atspi/accessible/root"
PREFIX = "/org/a11y/atspi/accessible/"
PROPERTIES = "org.freedesktop.DBus.Properties"
ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
TABLE = "org.a11y.atspi.Table"
# Calls that may rightly change how the game is registered on the bus.
LEFT_OUT_INTERFACES = {"org.a11y.atspi.Socket"}
LEFT_OUT_PROPERTIES = {("org.a11y.atspi.Application", "Id")}
# Paths no object of Qt's has: malformed, or ids it never gave out.
MADE_UP_PATHS = (PREFIX + "0", PREFIX + "123", PREFIX + "abc", PREFIX + "4294967296",
                 PREFIX[:-1], ROOT + "/1", "/org/a11y/atspi/null")
NUMBERS = (-2 ** 31, -100, -1, 0, 1, 2, 5, 6, 8, 9, 53, 54, 100, 2 ** 31 - 1)
TYPES = ("i", "u", "s", "b", "d", "o", "v", "as", "(ii)", "(so)", "a{sv}", "x", "y")

INVALID_ARGS = "org.freedesktop.DBus.Error.InvalidArgs"
UNKNOWN_METHOD = "org.freedesktop.DBus.Error.UnknownMethod"
NOT_SUPPORTED = "org.freedesktop.DBus.Error.NotSupported"
NO_ANSWER = "no answer"


class Call:
    """One method call: where it goes, and its arguments as a GLib signature
    and values."""

    def __init__(self, path, interface, member, signature="", values=()):
        self.path, self.interface, self.member = path, interface, member
        self.signature, self.values = signature, tuple(values)

    def __str__(self):
        return "%s %s.%s(%s) %r" % (self.path, self.interface, self.member, self.signature, self.values)


class Answer:
    """A call's reply or error, how long it took, and a stopwatch started as
    it was sent, to tell what went on meanwhile."""

    def __init__(self, stopwatch, value=None, error=None):
        self.value, self.error = value, error
        self.stopwatch = stopwatch
        self.took = stopwatch.elapsed()


class AccessibilityBus:
    """A raw connection to the accessibility bus, which sends whatever it is
    given, and the game's name there."""

    def __init__(self, game_pid):
        self.connection = connect(accessibility_bus_address())
        self.name = name_of_process(self.connection, game_pid)
        if self.name is None:
            raise AssertionError("the game (process %d) is not on the accessibility bus" % game_pid)

    def send(self, call, wait=ANSWER_WAIT):
        parameters = GLib.Variant("(%s)" % call.signature, call.values)
        stopwatch = Stopwatch()
        try:
            reply = self.connection.call_sync(self.name, call.path, call.interface, call.member, parameters, None,
                                              Gio.DBusCallFlags.NO_AUTO_START, int(wait * 1000), None)
            return Answer(stopwatch, value=reply.unpack() if reply is not None else ())
        except GLib.Error as error:
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                return Answer(stopwatch, error=NO_ANSWER)
            return Answer(stopwatch, error=Gio.DBusError.get_remote_error(error) or error.message)

    def value(self, call):
        answer = self.send(call)
        if answer.error == NO_ANSWER:
            raise AssertionError("%s: %s" % (call, unanswered(answer)))
        if answer.error:
            raise AssertionError("%s: %s" % (call, answer.error))
        return answer.value


def unanswered(answer):
    return answer.stopwatch.never_came("an answer", ANSWER_WAIT)


class Surface:
    """Every object the game showed, and what Qt's introspection says each
    offers: its interfaces' methods with the types of their arguments, and
    their properties, each with the paths that offer it."""

    def __init__(self, bus):
        self.bus = bus
        self.names = {}  # path -> accessible name
        self.methods = {}  # (interface, member, signature) -> [path]
        self.properties = {}  # (interface, name, type, writable) -> [path]

    def read(self):
        """Walks the tree from the root, adding what it finds: the paths of
        objects gone since the last walk stay."""
        paths, walked = [ROOT], set()
        while paths:
            path = paths.pop()
            if path in walked:
                continue
            walked.add(path)
            if path not in self.names:
                self.names[path] = self.bus.value(Call(path, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name")))[0]
                self.introspect(path)
            paths += [child for _, child in self.bus.value(Call(path, ACCESSIBLE, "GetChildren"))[0]]

    def introspect(self, path):
        document = ElementTree.fromstring(self.bus.value(
            Call(path, "org.freedesktop.DBus.Introspectable", "Introspect"))[0])
        for interface in document.iter("interface"):
            name = interface.get("name")
            if name in LEFT_OUT_INTERFACES:
                continue
            for method in interface.iter("method"):
                signature = "".join(arg.get("type") for arg in method.iter("arg") if arg.get("direction", "in") == "in")
                self.methods.setdefault((name, method.get("name"), signature), []).append(path)
            for prop in interface.iter("property"):
                if (name, prop.get("name")) not in LEFT_OUT_PROPERTIES:
                    key = (name, prop.get("name"), prop.get("type"), "write" in prop.get("access"))
                    self.properties.setdefault(key, []).append(path)

    def paths_named(self, name):
        return [path for path, named in self.names.items() if named == name]


def random_value(rng, type_string):
    """A value of a D-Bus type given as a complete single type, with numbers
    chosen near the edges of the game's tables and lists."""
    if type_string in "iuxnqty":
        number = rng.choice(NUMBERS)
        return number % 256 if type_string == "y" else abs(number) if type_string in "uqt" else number
    if type_string == "b":
        return rng.random() < 0.5
    if type_string == "d":
        return rng.choice((0.0, -1.5, 1e300))
    if type_string == "s":
        return rng.choice(("", "org.a11y.atspi.Table", "NRows", "Name", "x" * 300))
    if type_string == "o":
        return rng.choice((ROOT, "/", PREFIX + "1"))
    if type_string == "v":
        inner = rng.choice(("i", "s", "d", "(ii)"))
        return GLib.Variant(inner, random_value(rng, inner))
    if type_string.startswith("a{"):
        return {}
    if type_string.startswith("a"):
        return [random_value(rng, type_string[1:]) for _ in range(rng.randrange(3))]
    if type_string.startswith("("):
        return tuple(random_value(rng, member) for member in split_signature(type_string[1:-1]))
    raise ValueError("no values made for type " + type_string)


def split_signature(signature):
    """The complete single types of a signature, in order."""
    types, start, depth = [], 0, 0
    for at, character in enumerate(signature):
        depth += {"(": 1, "{": 1, ")": -1, "}": -1}.get(character, 0)
        if depth == 0 and character != "a":
            types.append(signature[start:at + 1])
            start = at + 1
    return types


class Fuzzer:
    """Makes a seed's calls: any method or property that some object offers,
    sent to an object that offers it, most often, or to any path at all; its
    arguments right, or spoilt one way."""

    def __init__(self, rng, surface, made_up_paths):
        self.rng, self.surface, self.made_up_paths = rng, surface, made_up_paths

    def path(self, offering):
        if self.rng.random() < 0.7:
            return self.rng.choice(offering)
        return self.rng.choice(list(self.surface.names) + self.made_up_paths)

    def call(self):
        rng = self.rng
        if rng.random() < 0.3:
            (interface, name, type_string, writable), offering = rng.choice(list(self.surface.properties.items()))
            path = self.path(offering)
            if writable and rng.random() < 0.5:
                value = GLib.Variant(type_string, random_value(rng, type_string))
                return self.spoil(Call(path, PROPERTIES, "Set", "ssv", (interface, name, value)))
            if rng.random() < 0.8:
                return self.spoil(Call(path, PROPERTIES, "Get", "ss", (interface, name)))
            return self.spoil(Call(path, PROPERTIES, "GetAll", "s", (interface,)))
        (interface, member, signature), offering = rng.choice(list(self.surface.methods.items()))
        values = [random_value(rng, type_string) for type_string in split_signature(signature)]
        return self.spoil(Call(self.path(offering), interface, member, signature, values))

    def spoil(self, call):
        """The call as it is, or with an argument left out, added, or of
        another type."""
        rng = self.rng
        types, values = split_signature(call.signature), list(call.values)
        way = rng.choice(("right", "right", "missing", "extra", "retyped"))
        if way == "missing" and types:
            at = rng.randrange(len(types))
            del types[at], values[at]
        elif way == "extra":
            extra = rng.choice(TYPES)
            types.append(extra)
            values.append(random_value(rng, extra))
        elif way == "retyped" and types:
            at = rng.randrange(len(types))
            types[at] = rng.choice([t for t in TYPES if t != types[at]])
            values[at] = random_value(rng, types[at])
        return Call(call.path, call.interface, call.member, "".join(types), values)


# The calls that crashed the game before it was guarded, each with the errors
# it may now get instead. "table", "cell" and "button" stand for the board,
# a cell of it, and the button that plays column 4. A Qt that asks how many
# arguments a Properties call has (6.11 and later) declines those it cannot
# read, and the guard says that it does.
FIXED_ROWS = (
    ("out-of-range cell: IsSelected", "table", TABLE, "IsSelected", "ii", (6, 9), (INVALID_ARGS,)),
    ("out-of-range cell: GetRowExtentAt", "table", TABLE, "GetRowExtentAt", "ii", (-1, -1), (INVALID_ARGS,)),
    ("out-of-range cell: GetRowExtentAt past the last row", "table", TABLE, "GetRowExtentAt", "ii", (6, 0),
     (INVALID_ARGS,)),
    ("out-of-range cell: GetColumnExtentAt", "table", TABLE, "GetColumnExtentAt", "ii", (6, 9), (INVALID_ARGS,)),
    ("out-of-range cell: GetRowColumnExtentsAtIndex past the end", "table", TABLE, "GetRowColumnExtentsAtIndex", "i",
     (54,), (INVALID_ARGS,)),
    ("out-of-range cell: GetRowColumnExtentsAtIndex before the start", "table", TABLE, "GetRowColumnExtentsAtIndex",
     "i", (-1,), (INVALID_ARGS,)),
    ("a table's method sent to a cell", "cell", TABLE, "GetNRows", "", (), (UNKNOWN_METHOD,)),
    ("a table's property asked of a cell", "cell", PROPERTIES, "Get", "ss", (TABLE, "NRows"), (INVALID_ARGS,)),
    ("missing arguments: GetChildAtIndex", "table", ACCESSIBLE, "GetChildAtIndex", "", (), (INVALID_ARGS,)),
    ("missing arguments: DoAction", "button", ACTION, "DoAction", "", (), (INVALID_ARGS,)),
    ("missing arguments: Properties.Get", "table", PROPERTIES, "Get", "", (), (INVALID_ARGS, UNKNOWN_METHOD)),
    ("Properties.GetAll, which Qt's bridge reads as Get", "table", PROPERTIES, "GetAll", "s", (ACCESSIBLE,),
     (NOT_SUPPORTED, UNKNOWN_METHOD)),
)


class FuzzTest(GameTestCase):
    def setUp(self):
        self.session = GameSession(self.game, self.xvfb)
        self.bus = AccessibilityBus(self.session.game.pid)
        self.surface = Surface(self.bus)
        self.surface.read()
        self.table = self.surface.paths_named("Speelbord")[0]
        self.probe = Call(self.table, ACCESSIBLE, "GetRole")
        self.slowest = 0.0

    def tearDown(self):
        self.session.close()

    def check_alive(self, context, call):
        """The game still runs and answers a valid call in time."""
        answer = self.bus.send(self.probe)
        took = answer.took
        self.slowest = max(self.slowest, took)
        if answer.error or took > self.patience:
            try:  # the bus may tell of a crash before the process is gone
                self.session.game.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass
        if self.session.game.poll() is not None:
            self.fail("%s, %s: the game %s" % (context, call, ending(self.session.game.returncode)))
        if answer.error:
            self.fail("%s, %s: the next valid call was answered after %s with %s" % (
                context, call, span(took), unanswered(answer) if answer.error == NO_ANSWER else answer.error))
        if took > self.patience:
            self.fail("%s, %s: %s" % (context, call, answer.stopwatch.too_late(
                "the answer to the next valid call", took, self.patience)))

    def cell_and_button(self):
        """The board's top left cell, and the button that plays column 4."""
        cell = self.bus.value(Call(self.table, TABLE, "GetAccessibleAt", "ii", (0, 0)))[0][1]
        return cell, self.surface.paths_named("Kolom 4")[0]

    def test_the_calls_that_crashed_it_get_errors(self):
        cell, button = self.cell_and_button()
        for row, target, interface, member, signature, values, expected in FIXED_ROWS:
            with self.subTest(row):
                if self.session.game.poll() is not None:  # each row's own fault, not the one before
                    self.tearDown()
                    self.setUp()
                    cell, button = self.cell_and_button()
                targets = {"table": self.table, "cell": cell, "button": button}
                call = Call(targets[target], interface, member, signature, values)
                answer = self.bus.send(call)
                self.check_alive(row, call)
                self.assertIn(answer.error, expected, "%s, %s" % (row, call))

    def fuzz(self, seed):
        rng = random.Random(seed)
        columns = [path for column in range(1, 10) for path in self.surface.paths_named("Kolom %d" % column)]
        new_game = self.surface.paths_named("Opnieuw")[0]
        fuzzer = Fuzzer(rng, self.surface, list(MADE_UP_PATHS) + [PREFIX + str(rng.randrange(2 ** 31, 2 ** 32))
                                                                  for _ in range(4)])
        answers = collections.Counter()
        for number in range(1, CALLS_PER_SEED + 1):
            if number % PRESS_EVERY == 0:
                self.bus.send(Call(rng.choice(columns), ACTION, "DoAction", "i", (0,)))
            if number % NEW_GAME_EVERY == 0:
                self.bus.send(Call(new_game, ACTION, "DoAction", "i", (0,)))
                self.surface.read()
            call = fuzzer.call()
            answer = self.bus.send(call)
            context = "seed %d, call %d" % (seed, number)
            self.check_alive(context, call)
            if answer.error == NO_ANSWER:
                self.fail("%s, %s: %s" % (context, call, unanswered(answer)))
            answers[answer.error or "a reply"] += 1
        print("seed %d: %s; the slowest valid answer took %.1f ms" % (
            seed, ", ".join("%d %s" % (count, kind) for kind, count in answers.most_common()),
            self.slowest * 1000), file=sys.stderr)
        self.close_under_calls(seed, fuzzer)

    def close_under_calls(self, seed, fuzzer):
        """Asks the window to close, and calls on until the game is gone."""
        x_input = XInput(self.session.display)
        stopwatch = Stopwatch()
        x_input.ask_to_close("Zumeko")
        x_input.close()
        calls = []
        while self.session.game.poll() is None and stopwatch.elapsed() < CLOSE_WAIT:
            calls.append(fuzzer.call())
            self.bus.send(calls[-1], wait=self.patience)
        status = self.session.game.poll()
        self.assertEqual(status, 0, "seed %d, %d calls into the close, the last %s: %s" % (
            seed, len(calls), calls[-1] if calls else "none",
            stopwatch.never_came("the game to close", CLOSE_WAIT) if status is None else "the game " + ending(status)))


# One test a seed, each on a game of its own.
for _seed in SEEDS:
    setattr(FuzzTest, "test_no_call_crashes_it_seed_%d" % _seed, lambda self, seed=_seed: self.fuzz(seed))


if __name__ == "__main__":
    # PATIENCE_MS: how long the game may take to answer a valid call.
    main(patience=lambda milliseconds: int(milliseconds) / 1000)
