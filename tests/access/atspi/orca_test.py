"""Orca, the screen reader, plays a game of Zumeko by keys, and what it says
and shows in braille is the judge: the test waits for each line it expects,
in order, each with a deadline. The game and Orca run on a desktop of their
own (orca_desktop.py), under a session and accessibility bus of their own.

The lines are expected by their meaning, as every Orca a Debian user has
words them: Orca 43 (Debian 12) calls a push button "push button" and the
window "Zumeko frame", Orca 48 (Debian 13) "button", Orca 51 the window
"Zumeko"; Orca 43 reads the game's news told as notifications, Orca 48 as
announcements (access/NewsRoute.h).

    private-session --alone python3 orca_test.py GAME XVFB
"""

import os
import re
import sys
import time
import unittest

import pyatspi

from game_session import PATIENCE, descendants
from orca_desktop import OrcaDesktop
from speech_server import SPEECH_CUT

GAME = XVFB = None

# A line of a landed disc's news, even with a role word before it or a
# colon after the side, so that a test can say what it got instead.
DISC_NEWS_LINE = r"^(?:\w+ )?(%s)\W+kolom (%s), rij (%s)"
ANY_DISC_NEWS = re.compile(DISC_NEWS_LINE % (r"Jij|Ik", r"\d", r"\d"))
# Orca's words for the window, a push button and the status bar.
WINDOW = r"Zumeko(?: frame)?"
BUTTON = r"(?:push )?button"
STATUS_BAR = r"(?:statusbar|status bar)"
# The role word a reader must never say before the game's news.
ROLE_WORD = re.compile(r"\bnotification\b", re.IGNORECASE)


def disc_news(side, column, row):
    return "%s, kolom %d, rij %d" % (side, column, row)


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.desktop = OrcaDesktop(self, os.environ["XDG_RUNTIME_DIR"], XVFB)
        self.desktop.start("game", [GAME], env=dict(self.desktop.environment, QT_QPA_PLATFORM="xcb"))
        self.speech = self.desktop.speech
        self.braille = self.desktop.braille.said

    def press(self, key, modifiers=(), times=1):
        self.desktop.press(key, modifiers, times)

    def expect(self, match, patience=PATIENCE):
        return self.desktop.expect(match, patience)

    def expect_braille(self, match, patience=PATIENCE):
        return self.desktop.expect_braille(match, patience)

    def expect_news(self, match):
        """Waits for a piece of news spoken, and checks that no role word
        was said on the way to it."""
        start = self.speech.seen
        line = self.expect(match)
        skipped = self.speech.lines[start:self.speech.seen - 1]
        self.assertEqual([said for said in skipped if ROLE_WORD.search(said)], [],
                         "a role word before %r" % line)
        return line

    def expect_told(self, news):
        """Waits for a piece of news spoken and flashed in braille, each in
        its own words alone. Orca 43 ends what it speaks with a full stop."""
        self.assertIn(self.expect_news(news), (news, news + "."))
        self.assertEqual(self.expect_braille(news), news)

    def expect_disc(self, side, column, row):
        """Waits for a disc's news, and checks that it is in the game's words
        alone: no role word before it, no colon that Orca would read out."""
        news = disc_news(side, column, row)
        told = re.compile(DISC_NEWS_LINE % (side, column, row))
        self.assertIn(self.expect_news(told), (news, news + "."))
        self.assertEqual(self.expect_braille(told), news)

    def game(self, role):
        """The first of the game's objects with `role`, through AT-SPI."""
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "zumeko":
                return next(accessible for accessible in descendants(application) if accessible.getRole() == role)
        self.fail("the game is not on the accessibility bus")

    def board(self):
        """The board as the game's table reads: {(column, row): name}."""
        table = self.game(pyatspi.ROLE_TABLE).queryTable()
        return {(column, row): table.getAccessibleAt(row - 1, column - 1).name
                for column in range(1, 10) for row in range(1, 7)}

    def test_a_game_played_by_keys_as_orca_speaks_and_shows_it(self):
        # The window comes up with the board focused, and in it the cursor's
        # cell: the bottom of the middle column, in braille by its headers;
        # then the game tells what the column holds.
        self.expect(re.compile(r"^%s\.?$" % WINDOW))
        self.expect_braille("Rij 6 row header Kolom 5 column header")
        self.expect_told("Kolom 5, 6 leeg")
        # The news told as notifications shows inside the status bar; the
        # news announced, nowhere.
        announced = self.game(pyatspi.ROLE_STATUS_BAR).childCount == 0

        # F1 tells the keys after Orca's echo of it, the same words spoken
        # and flashed.
        self.press("F1")
        self.expect("F1")
        help_text = self.expect_news(re.compile("^Pijl links en pijl rechts kiezen een kolom"))
        self.assertRegex(help_text, r"Tab gaat naar Opnieuw en terug. Control N begint een nieuw spel\.?$")
        self.assertEqual(self.expect_braille("Pijl links"), help_text.rstrip("."))

        # The cursor is a cell: Orca names it by its column header, the game
        # adds what the column holds; braille shows its row and column, and
        # "where am I" speaks both.
        self.press("Left")
        self.expect_braille("Rij 6 row header Kolom 4 column header")
        self.expect("Kolom 4 column header leeg")
        self.expect_told("Kolom 4, 6 leeg")
        self.press("KP_Enter")
        for position in ("Kolom 4", "column 4 of 9 row 6 of 6"):
            self.expect(position)

        # The disc lands under the cursor, which moves up a row before the
        # news: the news's flash is not taken off the display by the focus,
        # and stays until the computer's news replaces it.
        self.desktop.listen()
        before = len(self.braille.lines)
        self.press("Return")
        self.expect_disc("Jij", 4, 6)
        self.expect_disc("Ik", 3, 6)
        shown = self.braille.lines[before:self.braille.seen]
        focus, *flashes = shown[-3:]
        self.assertIn("Rij 5 row header Kolom 4 column header", focus, shown)
        self.assertEqual(flashes, [disc_news("Jij", 4, 6), disc_news("Ik", 3, 6)], shown)

        # A key given at once cuts the computer's news short: a speech server
        # drops it there. Orca's "read status bar" (Insert+KP_Enter twice)
        # tells the status, with both last moves, and braille shows it. Told
        # as notifications, the latest news follows the status; only it, as
        # only it is on screen. Announced, nothing follows.
        self.press("Right")
        self.expect(SPEECH_CUT)
        self.expect_told("Kolom 5, 6 leeg")
        self.press("KP_Enter", ["Insert"], times=2)
        status = "Ik, kolom 3, rij 6. Jij, kolom 4, rij 6. Jij bent aan zet. Jij 0, Ik 0"
        self.expect(re.compile("^" + re.escape(status) + " " + STATUS_BAR))
        shown = self.expect_braille(re.compile(re.escape(status) + " " + STATUS_BAR))
        after = re.split(STATUS_BAR, shown, maxsplit=1)[1].strip()
        if announced:
            self.assertEqual(after, "", "nothing should follow the status: %r" % shown)
        else:
            self.assertTrue(after.startswith("Kolom 5, 6 leeg") and "kolom" not in after,
                            "the latest news alone should follow the status: %r" % shown)

        # The computer answers 2, 1 and 5; the red disc in 9 makes four.
        for column, answer in ((7, 2), (8, 1), (6, 5)):
            self.press(str(column))
            self.expect_disc("Jij", column, 6)
            self.expect_disc("Ik", answer, 6)
        self.press("9")
        self.expect_disc("Jij", 9, 6)
        self.expect_told("JIJ WINT, rij 6, kolom 6 tot 9. Jij 1, Ik 0")
        self.press("5")
        self.expect_told("Het spel is voorbij")

        # Tab reaches "Opnieuw", where Space starts a new game: its news, and
        # where the cursor stands, both told though they come at once.
        # Shift+Tab brings the keyboard back to the cursor's cell.
        self.press("Tab")
        self.expect(re.compile("^Opnieuw %s" % BUTTON))
        self.expect_braille(re.compile("Opnieuw %s" % BUTTON))
        self.press("space")
        self.expect_told("Nieuw spel")
        self.expect_told("Kolom 5, 6 leeg")
        # Nothing is read stale: every cell of row 6 held a disc before the
        # new game, and reads empty now, to Orca as to the game, in the
        # row Orca reads as the board gets the keyboard back, and cell by
        # cell.
        self.press("Tab", ["Shift_L"])
        row = self.expect_braille("Rij 6 row header Kolom 5 column header")
        self.assertRegex(row, "Rij 6 row header Kolom 5 column header( leeg){9}$")
        self.press("Right")
        self.expect("Kolom 6 column header leeg")
        self.expect_braille("Rij 6 row header Kolom 6 column header leeg")
        self.expect_told("Kolom 6, 6 leeg")
        self.press("Left")
        self.expect("Kolom 5 column header leeg")
        self.expect_told("Kolom 5, 6 leeg")

        # Keys 4 and 5 0.9 s apart: the red disc, the computer's answer, the
        # red disc of the key that waited for it, and the next answer are all
        # said, each with its row. The second key goes once the first disc
        # has landed, so that it always waits for the computer's answer.
        pressed = time.monotonic()
        self.press("4")
        self.expect_disc("Jij", 4, 6)
        time.sleep(max(0.0, pressed + 0.9 - time.monotonic()))
        self.press("5")
        end = time.monotonic() + 2 * PATIENCE
        while True:
            self.desktop.listen()
            spoken = [line for line in self.speech.lines[self.speech.seen - 1:] if ANY_DISC_NEWS.search(line)]
            landed = {disc_news("Jij" if name == "rood" else "Ik", column, row)
                      for (column, row), name in self.board().items() if name != "leeg"}
            if len(spoken) == 4 and {line.rstrip(".") for line in spoken} == landed:
                break
            if time.monotonic() > end:
                self.desktop.fail("Orca said %s of the discs %s" % (spoken, sorted(landed)))
            time.sleep(0.05)
        self.assertEqual([ANY_DISC_NEWS.search(line).group(1) for line in spoken], ["Jij", "Ik", "Jij", "Ik"])

        # No piece of news came with a role word.
        self.desktop.listen()
        self.assertEqual([line for line in self.speech.lines + self.braille.lines if ROLE_WORD.search(line)], [])


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
