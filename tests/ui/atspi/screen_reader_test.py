"""Plays Zumeko through AT-SPI, the interface that screen readers such as Orca
use on Linux: the game runs on a private Xvfb with its accessibility bridge
on, under the session bus of dbus-run-session, and this script reads and
presses what a reader would.

    dbus-run-session -- python3 screen_reader_test.py GAME XVFB
"""

import sys
import unittest

import pyatspi

from game_session import GameSession, pump, showing, wait_for

GAME = XVFB = None


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.session = GameSession(GAME, XVFB)
        self.table = self.session.table
        self.heard = []
        self.listener = lambda event: self.heard.append(
            (event.type, event.source.name, event.source.getRole(), event.detail1))
        pyatspi.Registry.registerEventListener(self.listener, "object:state-changed:showing")

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.listener, "object:state-changed:showing")
        self.session.close()

    def find(self, role, name, description=None):
        return self.session.find(role, name, description)

    def cell(self, row, column):
        return self.session.cell(row, column)

    def row_6(self):
        return self.session.row(6)

    def press_red(self, column):
        self.assertTrue(self.session.press(self.session.wait_for_red(column)))

    def test_a_press_drops_a_red_disc_and_the_computer_answers(self):
        self.assertEqual((self.table.queryTable().nRows, self.table.queryTable().nColumns), (6, 9))
        self.assertEqual(self.cell(6, 4), "leeg")
        self.press_red(4)
        wait_for("a red disc in row 6, column 4", lambda: self.cell(6, 4) == "rood")
        wait_for("the computer's disc in row 6, column 3", lambda: self.cell(6, 3) == "groen")
        wait_for("the computer's move announced", lambda: (
            "object:state-changed:showing", "Ik: kolom 3", pyatspi.ROLE_NOTIFICATION, 1) in self.heard)
        # The red markers are back; a press on a hidden green one is refused.
        green = self.find(pyatspi.ROLE_PUSH_BUTTON, "Kolom 4", "groen")
        wait_for("the green markers to be hidden", lambda: not showing(green))
        self.session.press(green)
        pump(0.3)
        self.assertEqual(self.cell(5, 4), "leeg")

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
