"""Plays Zumeko through AT-SPI, the interface that screen readers such as Orca
use on Linux: the game runs on a private Xvfb with its accessibility bridge
on, under the session bus of dbus-run-session, and this script reads and
presses what a reader would.

    dbus-run-session -- python3 screen_reader_test.py GAME XVFB
"""

import os
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

GAME = XVFB = None
PATIENCE = 10.0  # seconds: a move, a tick and the computer's move, with room to spare


def pump(seconds):
    """Lets AT-SPI events come in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, condition):
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        pump(0.05)
        result = condition()
        if result:
            return result
    raise AssertionError("waited %.0f s in vain for %s" % (PATIENCE, what))


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            [XVFB, "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        self.assertTrue(number, "Xvfb did not start")
        environment = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.game = subprocess.Popen([GAME], env=environment)
        self.heard = []
        self.listener = lambda event: self.heard.append(
            (event.type, event.source.name, event.source.getRole(), event.detail1))
        pyatspi.Registry.registerEventListener(self.listener, "object:state-changed:showing")
        self.window = wait_for("the game's window", self.find_window)
        self.table = wait_for("the board table", lambda: self.find(pyatspi.ROLE_TABLE, "Speelbord"))

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.listener, "object:state-changed:showing")
        for process in (self.game, self.xvfb):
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

    def cell(self, row, column):
        """The name of a cell, both counted from 1 as the game counts them."""
        return self.table.queryTable().getAccessibleAt(row - 1, column - 1).name

    def row_6(self):
        return [self.cell(6, column) for column in range(1, 10)]

    def press_red(self, column):
        marker = wait_for("the red marker over column %d" % column, lambda: next(
            (m for m in [self.find(pyatspi.ROLE_PUSH_BUTTON, "Kolom %d" % column, "rood")]
             if m is not None and showing(m)), None))
        action = marker.queryAction()
        self.assertEqual(action.getName(0), "Press")
        self.assertTrue(action.doAction(0))

    def test_a_press_drops_a_red_disc_and_the_computer_answers(self):
        self.assertEqual((self.table.queryTable().nRows, self.table.queryTable().nColumns), (6, 9))
        self.assertEqual(self.cell(6, 4), "leeg")
        self.press_red(4)
        wait_for("a red disc in row 6, column 4", lambda: self.cell(6, 4) == "rood")
        wait_for("the computer's disc in row 6, column 3", lambda: self.cell(6, 3) == "groen")
        wait_for("the computer's move announced", lambda: (
            "object:state-changed:showing", "Ik: kolom 3", pyatspi.ROLE_NOTIFICATION, 1) in self.heard)
        # The red markers are back; a hidden green one cannot be pressed.
        green = self.find(pyatspi.ROLE_PUSH_BUTTON, "Kolom 4", "groen")
        wait_for("the green markers to be hidden", lambda: not showing(green))
        self.assertEqual(green.queryAction().nActions, 0)

    def test_a_won_game_is_announced(self):
        # The computer answers 3, 2, 1 and 5; the fifth red disc makes four in
        # row 6, columns 6 to 9.
        for move, column in enumerate((4, 7, 8, 6, 9), start=1):
            self.press_red(column)
            wait_for("a red disc in row 6, column %d" % column, lambda: self.cell(6, column) == "rood")
            if move < 5:
                wait_for("the computer's answer", lambda: self.row_6().count("groen") == move)
        wait_for("JIJ WINT to be shown", lambda: (
            "object:state-changed:showing", "JIJ WINT", pyatspi.ROLE_NOTIFICATION, 1) in self.heard)
        wait_for("the score", lambda: self.find(pyatspi.ROLE_LABEL, "Jij 1") is not None)
        self.assertEqual(self.row_6(), ["groen", "groen", "groen", "rood", "groen", "rood", "rood", "rood", "rood"])


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
