"""Plays Zumeko through AT-SPI, the interface that screen readers such as Orca
use on Linux: the game runs on a private Xvfb with its accessibility bridge
on, under the session bus of dbus-run-session, and this script reads and
presses what a reader would.

    dbus-run-session -- python3 screen_reader_test.py GAME XVFB
"""

import collections
import time

import pyatspi

from game_session import GameSession, HeardNews, descendants, showing, wait_for
from game_test_case import GameTestCase, main
from lateness import Stopwatch, ending
from x_input import XInput

CLOSE_WAIT = 5.0  # seconds

# A notification as a reader finds it the moment it shows or hides: its
# name, its parent's role, and its children by role and name, asked at once,
# as the eight notifications take turns.
Told = collections.namedtuple("Told", "shown index name parent children")


class ScreenReaderTest(GameTestCase):
    def setUp(self):
        self.session = GameSession(self.game, self.xvfb)
        self.addCleanup(self.session.close)
        self.table = self.session.table
        self.heard = HeardNews()
        self.addCleanup(self.heard.close)
        # Where the news is told as notifications: each one's showing and
        # hiding, and every name that changes, in order.
        self.notifications = []
        self.renamed = []
        self.listeners = {"object:state-changed:showing": self.heard_showing,
                          "object:property-change:accessible-name": self.renamed.append}
        for event, listener in self.listeners.items():
            pyatspi.Registry.registerEventListener(listener, event)
            self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, event)
        self.announced = not self.session.news_items()

    def heard_showing(self, event):
        item = event.source
        if item.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        children = [item.getChildAtIndex(index) for index in range(item.childCount)] if event.detail1 else []
        self.notifications.append(Told(event.detail1, item.getIndexInParent(), item.name, item.parent.getRole(),
                                       [(child.getRole(), child.name) for child in children]))

    def find(self, role, name, description=None):
        return self.session.find(role, name, description)

    def cell(self, row, column):
        return self.session.cell(row, column)

    def row_6(self):
        return self.session.row(6)

    def press_column(self, column):
        self.assertTrue(self.session.press(self.session.players_turn(column)))

    def news(self):
        """What the news told, in order."""
        return self.heard.news()

    def moments(self):
        """What took the focus, and the news, in order."""
        return ["focus " + what if kind == "focus" else what for kind, what, _ in self.heard.heard]

    def status(self):
        bar = self.session.status_bar()
        self.assertEqual(bar.getRole(), pyatspi.ROLE_STATUS_BAR)
        return bar.name

    def test_the_cursor_is_the_focused_button_of_its_column(self):
        keys = XInput(self.session.display)
        self.addCleanup(keys.close)
        keys.focus("Zumeko")
        wait_for("the middle column's button to have the focus", lambda: self.session.focused() == ["Kolom 5"])
        self.assertEqual(self.status(), "Jij bent aan zet. Jij 0, Ik 0")
        keys.key("Left")
        wait_for("the cursor's column told", lambda: len(self.news()) == 2)
        # The disc lands under the cursor, and nothing but the news comes:
        # the focus stays where it is.
        keys.key("Return")
        wait_for("the computer's answer told", lambda: "Ik 3 rij 6" in self.news())
        self.assertEqual(self.session.focused(), ["Kolom 4"])
        moments = self.moments()
        self.assertEqual(moments[moments.index("focus Kolom 5"):],
                         ["focus Kolom 5", "6 leeg", "focus Kolom 4", "6 leeg", "rij 6", "Ik 3 rij 6"])
        header = self.table.queryTable().getColumnHeader(3)
        self.assertEqual((header.getRole(), header.name), (pyatspi.ROLE_TABLE_COLUMN_HEADER, "Kolom 4"))

    def test_the_game_ends_cleanly_once_a_reader_has_read_every_part(self):
        # A reader that listens to state changes, as Orca does, hears of each
        # part's end as the window closes; Qt 6.11 then crashed the game as
        # it ended, while its parts said they were valid.
        self.press_column(4)
        wait_for("the computer's answer", lambda: self.cell(6, 3) == "groen")
        read = [part.name for part in descendants(self.session.window)]
        self.assertEqual(read.count("leeg"), 52, "every cell of the board is read")
        keys = XInput(self.session.display)
        self.addCleanup(keys.close)
        keys.ask_to_close("Zumeko")
        stopwatch = Stopwatch()
        while self.session.game.poll() is None and stopwatch.elapsed() < CLOSE_WAIT:
            time.sleep(0.01)
        if self.session.game.returncode is None:
            self.fail(stopwatch.never_came("the game to end after the request to close", CLOSE_WAIT))
        self.assertEqual(self.session.game.returncode, 0, "the game " + ending(self.session.game.returncode))

    def test_a_press_drops_a_red_disc_and_the_computer_answers(self):
        self.assertEqual((self.table.queryTable().nRows, self.table.queryTable().nColumns), (6, 9))
        self.assertEqual(self.cell(6, 4), "leeg")
        self.press_column(4)
        wait_for("a red disc in row 6, column 4", lambda: self.cell(6, 4) == "rood")
        wait_for("the computer's disc in row 6, column 3", lambda: self.cell(6, 3) == "groen")

    def test_a_columns_button_plays_the_marker_shown_in_its_turn(self):
        # One button for both markers of a column, the same whatever the
        # turn: pressed twice during the player's drop, its second press
        # makes the computer's move by hand, as a second click there does.
        button = self.session.players_turn(4)
        self.assertEqual((button.name, button.description), ("Kolom 4", ""))
        buttons = [self.session.column_button(column) for column in range(1, 10)]
        self.assertTrue(all(showing(each) for each in buttons))
        self.session.press(button)
        self.session.press(button)
        wait_for("the computer's disc by hand in row 5, column 4", lambda: self.cell(5, 4) == "groen")
        self.assertEqual(self.cell(6, 4), "rood")
        self.assertTrue(all(showing(each) for each in buttons))
        self.assertEqual([event for event in self.renamed if event.source.getRole() == pyatspi.ROLE_PUSH_BUTTON], [])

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
            # What a reader asks of a table's child that has no cell's own
            # interface, as Orca 48 asks it of a row header: its row, and no
            # column.
            table = self.table.queryTable()
            self.assertEqual((table.getRowAtIndex(6 * 9 + row - 1), table.getColumnAtIndex(6 * 9 + row - 1)),
                             (row - 1, -1), "row %d" % row)

    def test_extents_are_true_in_screen_and_window_coordinates(self):
        # In window coordinates a place is the same size as on the screen,
        # moved by the window's origin; Qt's own answer grew it by that origin.
        origin = self.session.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        table = self.table.queryTable()
        for accessible in (table.getAccessibleAt(0, 0), table.getAccessibleAt(5, 8), self.table,
                           self.session.column_button(4), self.session.status_bar()):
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
            self.press_column(column)
            wait_for("a red disc in row 6, column %d" % column, lambda: self.cell(6, column) == "rood")
            if move < 5:
                wait_for("the computer's answer", lambda: self.row_6().count("groen") == move)
            if move == 1:
                wait_for("the status with both moves, the latest first", lambda: self.status() ==
                         "Ik, kolom 3, rij 6. Jij, kolom 4, rij 6. Jij bent aan zet. Jij 0, Ik 0")
        result = "JIJ WINT rij 6 kolom 6 tot 9"
        wait_for("the result", lambda: result in self.news())
        self.assertEqual(self.status(), "Jij, kolom 9, rij 6. Ik, kolom 5, rij 6. " + result + ". Jij 1, Ik 0")
        renamed_before_new_game = len(self.renamed)
        self.session.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "Opnieuw"))
        wait_for("the new game", lambda: "Nieuw spel" in self.news())
        # The red disc that makes four is told by the result.
        self.assertEqual(self.news(), [
            "rij 6", "Ik 3 rij 6", "rij 6", "Ik 2 rij 6", "rij 6", "Ik 1 rij 6", "rij 6", "Ik 5 rij 6",
            result, "Nieuw spel"])
        wait_for("the status of the new game", lambda: self.status() == "Jij bent aan zet. Jij 1, Ik 0")
        # Every cell emptied by the new game says so, for a reader that
        # keeps the names it has read.
        emptied = {event.source.getIndexInParent() for event in self.renamed[renamed_before_new_game:]
                   if event.source.getRole() == pyatspi.ROLE_TABLE_CELL}
        self.assertEqual(emptied, {5 * 9 + column - 1 for column in range(1, 10)})

        if self.announced:
            # Announced from the window's frame, which a reader never drops
            # for coming too soon after the last; nothing shows in the status.
            sources = {(source.getRole(), source.name) for kind, _, source in self.heard.heard if kind == "news"}
            self.assertEqual(sources, {(pyatspi.ROLE_FRAME, "Zumeko")})
            self.assertEqual(self.notifications, [])
            return
        # Each piece of news is a nameless notification in the status bar,
        # its words in the one label inside; a reader names neither the role
        # nor the words twice.
        for told in (told for told in self.notifications if told.shown):
            self.assertEqual((told.name, told.parent), ("", pyatspi.ROLE_STATUS_BAR), told)
            self.assertEqual([role for role, _ in told.children], [pyatspi.ROLE_LABEL], told)
        # A notification's label is renamed before it shows, so that a reader
        # that keeps names never reads the text it had the last time round.
        labels = [event for event in self.renamed if event.source.getRole() == pyatspi.ROLE_LABEL
                  and event.source.parent.getRole() == pyatspi.ROLE_NOTIFICATION]
        self.assertEqual(len(labels), len([told for told in self.notifications if told.shown]))
        # Only the latest shows: a reader's "read status bar" reads every
        # item that does.
        showing_items = set()
        for told in self.notifications:
            (showing_items.add if told.shown else showing_items.discard)(told.index)
            self.assertLessEqual(len(showing_items), 1, self.notifications)
        self.assertEqual([item.getChildAtIndex(0).name for item in self.session.news_items() if showing(item)],
                         ["Nieuw spel"])


if __name__ == "__main__":
    main()
