"""Plays Zumeko through AT-SPI, the interface that screen readers such as Orca
use on Linux: the game runs on a private Xvfb with its accessibility bridge
on, under the session bus of dbus-run-session, and this script reads and
presses what a reader would.

    dbus-run-session -- python3 screen_reader_test.py GAME XVFB
"""

import collections
import sys
import unittest

import pyatspi

from game_session import GameSession, pump, showing, wait_for
from x_input import XInput

GAME = XVFB = None


# A piece of news as a reader finds it the moment it shows: the
# notification's name, its parent's role, and its children by role and name.
# It is asked at once, as the eight notifications take turns.
Told = collections.namedtuple("Told", "name parent children")


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.session = GameSession(GAME, XVFB)
        self.addCleanup(self.session.close)
        self.table = self.session.table
        # In order: ("showing", shown, notification's index, Told or None)
        # and ("focused", focused, (row, column) of a cell).
        self.heard = []
        self.listeners = {"object:state-changed:showing": self.heard_showing,
                          "object:state-changed:focused": self.heard_focused}
        for event, listener in self.listeners.items():
            pyatspi.Registry.registerEventListener(listener, event)
            self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, event)

    def heard_showing(self, event):
        item = event.source
        if item.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        told = None
        if event.detail1:
            children = [item.getChildAtIndex(index) for index in range(item.childCount)]
            told = Told(item.name, item.parent.getRole(), [(child.getRole(), child.name) for child in children])
        self.heard.append(("showing", event.detail1, item.getIndexInParent(), told))

    def heard_focused(self, event):
        if event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            index = event.source.getIndexInParent()
            self.heard.append(("focused", event.detail1, (index // 9 + 1, index % 9 + 1)))

    def find(self, role, name, description=None):
        return self.session.find(role, name, description)

    def cell(self, row, column):
        return self.session.cell(row, column)

    def row_6(self):
        return self.session.row(6)

    def press_red(self, column):
        self.assertTrue(self.session.press(self.session.wait_for_red(column)))

    def told(self):
        return [event[3] for event in self.heard if event[0] == "showing" and event[1]]

    def news(self):
        """What the news told, in order: the text inside each notification
        as it showed."""
        return [told.children[0][1] for told in self.told() if told.children]

    def moments(self):
        """The cells that took the focus, and the news, in order."""
        return ["focus %d,%d" % event[2] if event[0] == "focused" else event[3].children[0][1]
                for event in self.heard if event[1] and (event[0] == "focused" or event[3].children)]

    def status(self):
        bar = self.session.status_bar()
        self.assertEqual(bar.getRole(), pyatspi.ROLE_STATUS_BAR)
        return bar.name

    def test_the_cursor_is_the_focused_cell_where_its_disc_would_land(self):
        keys = XInput(self.session.display)
        self.addCleanup(keys.close)
        keys.focus("Zumeko")
        wait_for("the cursor's cell, over the middle column, to have the focus",
                 lambda: self.session.focused_cells() == [(6, 5)])
        self.assertEqual(self.status(), "Jij bent aan zet. Jij 0, Ik 0")
        keys.key("Left")
        wait_for("the cursor's column told", lambda: "Kolom 4, 6 leeg" in self.news())
        # The disc lands in row 6 and the cursor's cell moves up a row: the
        # focus first, then the news, which a later focus move would take
        # off a braille display.
        keys.key("Return")
        wait_for("the computer's answer told", lambda: "Ik, kolom 3, rij 6" in self.news())
        self.assertEqual(self.session.focused_cells(), [(5, 4)])
        self.assertEqual(self.moments(), ["focus 6,5", "Kolom 5, 6 leeg", "focus 6,4", "Kolom 4, 6 leeg",
                                          "focus 5,4", "Jij, kolom 4, rij 6", "Ik, kolom 3, rij 6"])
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

    def test_the_row_headers_follow_the_cells_each_on_its_rows_line(self):
        # A reader's review of the window reads a line from what stands on
        # it, so a row reads with its number first.
        self.assertEqual(self.table.childCount, 6 * 9 + 6)
        for row in range(1, 7):
            header = self.table.getChildAtIndex(6 * 9 + row - 1)
            self.assertEqual((header.getRole(), header.name), (pyatspi.ROLE_TABLE_ROW_HEADER, "Rij %d" % row))
            place = header.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            first = self.table.queryTable().getAccessibleAt(row - 1, 0).queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
            self.assertEqual((place.y, place.height), (first.y, first.height), "row %d" % row)
            self.assertGreater(place.width, 0, "row %d" % row)
            self.assertLessEqual(place.x + place.width, first.x, "row %d" % row)

    def test_extents_are_true_in_screen_and_window_coordinates(self):
        # In window coordinates a place is the same size as on the screen,
        # moved by the window's origin; Qt's own answer grew it by that origin.
        origin = self.session.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        table = self.table.queryTable()
        for accessible in (table.getAccessibleAt(0, 0), table.getAccessibleAt(5, 8), self.table,
                           self.session.marker("rood", 4), self.session.status_bar()):
            component = accessible.queryComponent()
            screen = component.getExtents(pyatspi.DESKTOP_COORDS)
            window = component.getExtents(pyatspi.WINDOW_COORDS)
            self.assertEqual((window.x, window.y, window.width, window.height),
                             (screen.x - origin.x, screen.y - origin.y, screen.width, screen.height), accessible.name)
            self.assertEqual(component.getPosition(pyatspi.WINDOW_COORDS), (window.x, window.y), accessible.name)

    def test_the_news_of_a_whole_game(self):
        # The computer answers 3, 2, 1 and 5; the fifth red disc makes four in
        # row 6, columns 6 to 9.
        for move, column in enumerate((4, 7, 8, 6, 9), start=1):
            self.press_red(column)
            wait_for("a red disc in row 6, column %d" % column, lambda: self.cell(6, column) == "rood")
            if move < 5:
                wait_for("the computer's answer", lambda: self.row_6().count("groen") == move)
            if move == 1:
                wait_for("the status with both moves, the latest first", lambda: self.status() ==
                         "Ik, kolom 3, rij 6. Jij, kolom 4, rij 6. Jij bent aan zet. Jij 0, Ik 0")
        result = "JIJ WINT, rij 6, kolom 6 tot 9. Jij 1, Ik 0"
        wait_for("the result", lambda: result in self.news())
        self.assertEqual(self.status(), "Jij, kolom 9, rij 6. Ik, kolom 5, rij 6. " + result)
        self.session.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "Opnieuw"))
        # After the new game, where the cursor stands.
        cursor = "Kolom 5, 6 leeg"
        wait_for("the new game", lambda: cursor in self.news())
        self.assertEqual(self.news(), [
            "Jij, kolom 4, rij 6", "Ik, kolom 3, rij 6",
            "Jij, kolom 7, rij 6", "Ik, kolom 2, rij 6",
            "Jij, kolom 8, rij 6", "Ik, kolom 1, rij 6",
            "Jij, kolom 6, rij 6", "Ik, kolom 5, rij 6",
            "Jij, kolom 9, rij 6", result,
            "Nieuw spel", cursor])
        wait_for("the status of the new game", lambda: self.status() == "Jij bent aan zet. Jij 1, Ik 0")

        # Each piece of news is a nameless notification in the status bar,
        # its words in the one label inside; a reader names neither the role
        # nor the words twice.
        for told in self.told():
            self.assertEqual(told[:2], ("", pyatspi.ROLE_STATUS_BAR), told)
            self.assertEqual([role for role, _ in told.children], [pyatspi.ROLE_LABEL], told)
        # Only the latest shows: a reader's "read status bar" reads every
        # item that does.
        showing_items = set()
        for kind, shown, index, *_ in (event for event in self.heard if event[0] == "showing"):
            (showing_items.add if shown else showing_items.discard)(index)
            self.assertLessEqual(len(showing_items), 1, self.heard)
        self.assertEqual([item.getChildAtIndex(0).name for item in self.session.news_items() if showing(item)],
                         [cursor])


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
