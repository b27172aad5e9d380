"""Every client in its turn, with a screen reader running beside the game:
its presses, the user's clicks and keys (which Qt's accessibility bridge holds
for the reader first), and a close, given while a disc falls. The game runs
on a private Xvfb under the session bus of dbus-run-session; input goes to it
through XTest as a user's does, presses through AT-SPI as a reader's do.

    dbus-run-session -- python3 reader_order_test.py GAME XVFB
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from game_session import GameSession, HeardNews, pump, wait_for
from game_test_case import GameTestCase, main
from lateness import Stopwatch, span, unwatch, watch
from x_input import XInput

HERE = os.path.dirname(os.path.abspath(__file__))
EMPTY_ROW = ["leeg"] * 9
# A close asked for during a drop ends the game this soon; a game that has
# not ended by CLOSE_WAIT is taken not to end at all.
CLOSED_WITHIN = 0.5  # seconds
CLOSE_WAIT = 5.0  # seconds
# The winning drop and the ticks that would judge it are over this long after
# its press.
WINNING_DROP_JUDGED = 2.8  # seconds


class ReaderOrderTest(GameTestCase):
    def setUp(self):
        self.reader = subprocess.Popen([sys.executable, os.path.join(HERE, "reader.py")],
                                       stdout=subprocess.PIPE, text=True)
        self.assertEqual(self.reader.stdout.readline().strip(), "listening")
        # Every key waits for it: a reader kept from the CPU delays them all.
        watch("the reader", self.reader)
        self.session = GameSession(self.game, self.xvfb)
        self.input = XInput(self.session.display)
        self.news = HeardNews()
        # Events are only kept as they come: a listener that asked the game
        # for more would wait for it, and hold up the script.
        self.renamed = []
        self.listeners = {
            "object:property-change:accessible-name": self.renamed.append,
        }
        for event, listener in self.listeners.items():
            pyatspi.Registry.registerEventListener(listener, event)

    def tearDown(self):
        self.news.close()
        for event, listener in self.listeners.items():
            pyatspi.Registry.deregisterEventListener(listener, event)
        self.input.close()
        self.session.close()
        unwatch("the reader")
        self.reader.terminate()
        self.reader.wait()

    def told(self):
        """The news heard, and the status."""
        return self.news.news() + [self.session.status_bar().name]

    def written(self):
        """The cells written, in order, by what they hold now, as far as the
        reader still knows, the game perhaps gone."""
        names = []
        for event in self.renamed:
            try:
                if event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                    names.append(event.source.name)
            except GLib.Error:  # not known without asking the game, which has gone
                pass
        return [name for name in names if name != "leeg"]

    def play(self, script):
        """Gives each (seconds from now, action) at its time, and notes when
        it was given."""
        self.stopwatch = Stopwatch()
        self.given = []
        for at, action in script:
            pump(max(0.0, self.stopwatch.start + at - time.monotonic()))
            self.given.append((at, self.stopwatch.elapsed()))
            action()

    def when_given(self):
        """When each action of the script was given, for a failure's message:
        one given late may have missed the moment it was meant for."""
        return "the script's actions were given at %s, its start %s ago (%s)" % (
            ", ".join("%s (due %s)" % (span(given), span(due)) for due, given in self.given),
            span(self.stopwatch.elapsed()), self.stopwatch.meanwhile())

    def play_up_to_the_winning_drop(self):
        """Red 4, 7, 8 and 6; the computer answers 3, 2, 1 and 5, and a red
        disc in column 9 then makes four in row 6."""
        for move, column in enumerate((4, 7, 8, 6), start=1):
            self.session.press(self.session.players_turn(column))
            wait_for("the computer's answer", lambda: self.session.row(6).count("groen") == move)
        return self.session.players_turn(9)

    def expect_the_game_cancelled(self):
        wait_for("the new game told", lambda: "Nieuw spel" in self.told())
        # A result, which must not come, would be told by then.
        pump(max(0.0, self.stopwatch.start + WINNING_DROP_JUDGED - time.monotonic()))
        told = self.told()
        self.assertEqual([text for text in told if "WINT" in text], [], self.when_given())
        self.assertIsNotNone(self.session.find(pyatspi.ROLE_LABEL, "Jij 0"), self.when_given())
        self.assertEqual(self.session.board(), [EMPTY_ROW] * 6, self.when_given())

    def test_a_readers_new_game_during_the_winning_drop_ends_that_game(self):
        red_9 = self.play_up_to_the_winning_drop()
        new_game = self.session.find(pyatspi.ROLE_PUSH_BUTTON, "Opnieuw")
        self.play([(0.0, lambda: self.session.press(red_9)), (0.3, lambda: self.session.press(new_game))])
        self.expect_the_game_cancelled()

    def test_ctrl_n_during_the_winning_drop_ends_that_game(self):
        red_9 = self.play_up_to_the_winning_drop()
        self.play([(0.0, lambda: self.session.press(red_9)), (0.3, lambda: self.input.key("n", ["Control_L"]))])
        self.expect_the_game_cancelled()

    def test_a_key_between_two_clicks_takes_its_turn(self):
        # Held for the reader, the key still comes before the click given
        # 150 ms after it: its disc is the computer's, by hand, in column 5.
        spot_3, spot_7 = (self.session.screen_centre(self.session.column_button(column)) for column in (3, 7))
        self.play([(0.0, lambda: self.input.click(spot_3)),
                   (0.3, lambda: self.input.key("5")),
                   (0.45, lambda: self.input.click(spot_7))])
        wait_for("the computer's answer", lambda: self.session.row(6).count("groen") == 2)
        self.assertEqual(self.session.row(6),
                         ["leeg", "leeg", "rood", "groen", "groen", "leeg", "rood", "leeg", "leeg"], self.when_given())
        self.assertEqual(self.written(), ["rood", "groen", "rood", "groen"], self.when_given())

    def test_a_close_during_the_drop_ends_the_game_at_once(self):
        spot_4 = self.session.screen_centre(self.session.column_button(4))
        closed = []
        self.play([(0.0, lambda: self.input.click(spot_4)),
                   (0.3, lambda: closed.append(Stopwatch()) or self.input.ask_to_close("Zumeko"))])
        while self.session.game.poll() is None and closed[0].elapsed() < CLOSE_WAIT:
            time.sleep(0.001)
        gone_after = closed[0].elapsed()
        if self.session.game.returncode is None:
            self.fail(closed[0].never_came("the game to end after the request to close", CLOSE_WAIT))
        pump(0.1)  # the events it sent before
        print("the game was gone %.0f ms after the request to close" % (gone_after * 1000), file=sys.stderr)
        self.assertEqual(self.session.game.returncode, 0)
        # Before the close the computer could not move; after it, nothing ran.
        self.assertLess(gone_after, CLOSED_WITHIN, closed[0].too_late(
            "the game's end after the request to close", gone_after, CLOSED_WITHIN) + "; " + self.when_given())
        self.assertNotIn("groen", self.written(), self.when_given())


if __name__ == "__main__":
    main()
