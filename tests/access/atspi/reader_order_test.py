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
from x_input import XInput

HERE = os.path.dirname(os.path.abspath(__file__))
EMPTY_ROW = ["leeg"] * 9


class ReaderOrderTest(GameTestCase):
    def setUp(self):
        self.reader = subprocess.Popen([sys.executable, os.path.join(HERE, "reader.py")],
                                       stdout=subprocess.PIPE, text=True)
        self.assertEqual(self.reader.stdout.readline().strip(), "listening")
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
        """Gives each (seconds from now, action) at its time."""
        start = time.monotonic()
        for at, action in script:
            pump(max(0.0, start + at - time.monotonic()))
            action()

    def play_up_to_the_winning_drop(self):
        """Red 4, 7, 8 and 6; the computer answers 3, 2, 1 and 5, and a red
        disc in column 9 then makes four in row 6."""
        for move, column in enumerate((4, 7, 8, 6), start=1):
            self.session.press(self.session.players_turn(column))
            wait_for("the computer's answer", lambda: self.session.row(6).count("groen") == move)
        return self.session.players_turn(9)

    def expect_the_game_cancelled(self):
        pump(2.5)  # the drop, and the ticks that would judge it
        told = self.told()
        self.assertIn("Nieuw spel", told)
        self.assertEqual([text for text in told if "WINT" in text], [])
        self.assertIsNotNone(self.session.find(pyatspi.ROLE_LABEL, "Jij 0"))
        self.assertEqual(self.session.board(), [EMPTY_ROW] * 6)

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
                         ["leeg", "leeg", "rood", "groen", "groen", "leeg", "rood", "leeg", "leeg"])
        self.assertEqual(self.written(), ["rood", "groen", "rood", "groen"])

    def test_a_close_during_the_drop_ends_the_game_at_once(self):
        spot_4 = self.session.screen_centre(self.session.column_button(4))
        closed = []
        self.play([(0.0, lambda: self.input.click(spot_4)),
                   (0.3, lambda: closed.append(time.monotonic()) or self.input.ask_to_close("Zumeko"))])
        while self.session.game.poll() is None and time.monotonic() < closed[0] + 5:
            time.sleep(0.001)
        gone_after = time.monotonic() - closed[0]
        pump(0.1)  # the events it sent before
        print("the game was gone %.0f ms after the request to close" % (gone_after * 1000), file=sys.stderr)
        self.assertEqual(self.session.game.returncode, 0)
        # Before the close the computer could not move; after it, nothing ran.
        self.assertLess(gone_after, 0.5)
        self.assertNotIn("groen", self.written())


if __name__ == "__main__":
    main()
