"""Orca, the screen reader, plays a game of Zumeko by keys, and what it says
and shows in braille is the judge: the test waits for each line it expects,
in order, each with a deadline. The game and Orca run on a desktop of their
own (orca_desktop.py), under a session and accessibility bus of their own.

    private-session --alone python3 orca_test.py GAME XVFB
"""

import os
import sys
import time
import unittest

import pyatspi

from game_session import descendants
from orca_desktop import PATIENCE, OrcaDesktop
from x_input import XInput

GAME = XVFB = None


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.desktop = OrcaDesktop(self, os.environ["XDG_RUNTIME_DIR"], XVFB)
        self.desktop.start("game", [GAME], env=dict(self.desktop.environment, QT_QPA_PLATFORM="xcb"))
        self.keys = XInput(self.desktop.display)
        self.addCleanup(self.keys.close)

    def expect(self, text, patience=PATIENCE):
        self.desktop.expect(text, patience)

    def expect_braille(self, text, patience=PATIENCE):
        self.desktop.expect_braille(text, patience)

    def board(self):
        """The board as the game's table reads, through AT-SPI: {(column, row): name}."""
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "zumeko":
                table = next(accessible for accessible in descendants(application)
                             if accessible.getRole() == pyatspi.ROLE_TABLE).queryTable()
                return {(column, row): table.getAccessibleAt(row - 1, column - 1).name
                        for column in range(1, 10) for row in range(1, 7)}
        self.fail("the game is not on the accessibility bus")

    def test_a_game_played_by_keys_as_orca_says_it(self):
        # The window comes up with the board focused.
        self.expect("Zumeko frame")
        self.expect("Speelbord")
        self.expect("table with 6 rows 9 columns")
        self.expect_braille("Zumeko frame Speelbord table")

        # The cursor starts over the middle column.
        self.keys.key("Left")
        self.expect("Kolom 4: leeg")
        self.keys.key("Return")
        self.expect("Jij: kolom 4, rij 6")
        self.expect("Ik: kolom 3, rij 6")

        # The computer answers 2, 1 and 5; the red disc in 9 makes four.
        for column, answer in ((7, 2), (8, 1), (6, 5)):
            self.keys.key(str(column))
            self.expect("Jij: kolom %d, rij 6" % column)
            self.expect("Ik: kolom %d, rij 6" % answer)
        self.keys.key("9")
        self.expect("Jij: kolom 9, rij 6")
        self.expect("JIJ WINT. Jij 1, Ik 0")

        self.keys.key("5")
        self.expect("Het spel is voorbij")
        self.keys.key("n", ["Control_L"])
        self.expect("Nieuw spel")

        # Keys 4 and 5 0.9 s apart: the red disc, the computer's answer, the
        # red disc of the key that waited for it, and the next answer are all
        # said, each with its row. The second key goes once the first disc
        # has landed, so that it always waits for the computer's answer.
        pressed = time.monotonic()
        self.keys.key("4")
        self.expect("Jij: kolom 4, rij 6")
        time.sleep(max(0.0, pressed + 0.9 - time.monotonic()))
        self.keys.key("5")
        end = time.monotonic() + 2 * PATIENCE
        speech = self.desktop.speech
        while True:
            self.desktop.listen()
            spoken = [line.split("notification ")[-1].rstrip(".") for line in speech.lines[speech.seen - 1:]
                      if "Jij: kolom" in line or "Ik: kolom" in line]
            landed = {"%s: kolom %d, rij %d" % ("Jij" if name == "rood" else "Ik", column, row)
                      for (column, row), name in self.board().items() if name != "leeg"}
            if len(spoken) == 4 and set(spoken) == landed:
                break
            if time.monotonic() > end:
                self.desktop.fail("Orca said %s of the discs %s" % (spoken, sorted(landed)))
            time.sleep(0.05)
        self.assertEqual([line.split(":")[0] for line in spoken], ["Jij", "Ik", "Jij", "Ik"])


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
