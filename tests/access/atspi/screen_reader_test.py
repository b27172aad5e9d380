"""Plays Zumeko through AT-SPI, the interface that screen readers such as Orca
use on Linux: the game runs on a private Xvfb with its accessibility bridge
on, under the session bus of dbus-run-session, and this script reads and
presses what a reader would.

    dbus-run-session -- python3 screen_reader_test.py GAME XVFB
"""

import sys
import unittest

import pyatspi

from game_session import GameSession, descendants, pump, showing, wait_for
from x_input import XInput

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

    def news(self):
        """What the game's notifications told, in order."""
        return [name for (kind, name, role, shown) in self.heard
                if role == pyatspi.ROLE_NOTIFICATION and shown == 1]

    def status(self):
        return next(accessible.name for accessible in descendants(self.session.window)
                    if accessible.getRole() == pyatspi.ROLE_STATUS_BAR)

    def test_the_board_has_the_focus_and_the_cursor_tells_its_column(self):
        keys = XInput(self.session.display)
        keys.focus("Zumeko")
        wait_for("the board to have the focus", lambda: self.table.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertEqual(self.status(), "Jij bent aan zet. Jij 0, Ik 0")
        keys.key("Left")
        wait_for("the cursor's column told", lambda: "Kolom 4: leeg" in self.news())
        keys.key("Return")
        wait_for("the disc told", lambda: "Jij: kolom 4, rij 6" in self.news())
        keys.close()
        header = self.table.queryTable().getColumnHeader(3)
        self.assertEqual((header.getRole(), header.name), (pyatspi.ROLE_TABLE_COLUMN_HEADER, "Kolom 4"))

    def test_a_press_drops_a_red_disc_and_the_computer_answers(self):
        self.assertEqual((self.table.queryTable().nRows, self.table.queryTable().nColumns), (6, 9))
        self.assertEqual(self.cell(6, 4), "leeg")
        self.press_red(4)
        wait_for("a red disc in row 6, column 4", lambda: self.cell(6, 4) == "rood")
        wait_for("the computer's disc in row 6, column 3", lambda: self.cell(6, 3) == "groen")
        # The red markers are back; a press on a hidden green one is refused.
        green = self.find(pyatspi.ROLE_PUSH_BUTTON, "Kolom 4", "groen")
        wait_for("the green markers to be hidden", lambda: not showing(green))
        self.session.press(green)
        pump(0.3)
        self.assertEqual(self.cell(5, 4), "leeg")

    def test_the_news_of_a_whole_game(self):
        # The computer answers 3, 2, 1 and 5; the fifth red disc makes four in
        # row 6, columns 6 to 9.
        for move, column in enumerate((4, 7, 8, 6, 9), start=1):
            self.press_red(column)
            wait_for("a red disc in row 6, column %d" % column, lambda: self.cell(6, column) == "rood")
            if move < 5:
                wait_for("the computer's answer", lambda: self.row_6().count("groen") == move)
        wait_for("the result", lambda: "JIJ WINT. Jij 1, Ik 0" in self.news())
        self.assertEqual(self.status(), "JIJ WINT. Jij 1, Ik 0")
        self.session.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "Opnieuw"))
        wait_for("the new game", lambda: "Nieuw spel" in self.news())
        self.assertEqual(self.news(), [
            "Jij: kolom 4, rij 6", "Ik: kolom 3, rij 6",
            "Jij: kolom 7, rij 6", "Ik: kolom 2, rij 6",
            "Jij: kolom 8, rij 6", "Ik: kolom 1, rij 6",
            "Jij: kolom 6, rij 6", "Ik: kolom 5, rij 6",
            "Jij: kolom 9, rij 6", "JIJ WINT. Jij 1, Ik 0",
            "Nieuw spel"])
        wait_for("the status of the new game", lambda: self.status() == "Jij bent aan zet. Jij 1, Ik 0")


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
