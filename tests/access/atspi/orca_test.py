"""Orca, the screen reader, plays a game of Zumeko by keys at a player's pace,
and what a listener hears is the judge: Orca at its defaults, its speech
through Speech Dispatcher and espeak-ng into a sound sink that plays in real
time (paced_speech.py), so that a message takes as long as it does for a
user, and the next key cuts it as it would. The test also waits for each line
Orca sends and shows in braille, in order, each with a deadline. The game and
Orca run on a desktop of their own (orca_desktop.py), under a session and
accessibility bus of their own.

The lines are expected by their meaning, as every Orca a Debian user has
words them: Orca 43 (Debian 12) calls a push button "push button" and the
window "Zumeko frame", Orca 48 (Debian 13) "button"; Orca 43 reads the
game's news told as notifications, Orca 48 and 51 as announcements
(access/NewsRoute.h).

    private-session --alone python3 orca_test.py GAME XVFB
"""

import os
import re
import sys
import time

import pyatspi

from game_session import descendants
from game_test_case import GameTestCase, main
from lateness import Stopwatch
from orca_desktop import OrcaDesktop
from paced_speech import HEARD

# A player's pace: the next key comes this long after the last.
PACE = 4.0  # seconds
# The computer's move is heard to its end this soon after the key that
# started the exchange; a sighted player sees its disc land some 1.6 to
# 2.1 s after the key, as the game's tick falls.
COMPUTER_NEWS_HEARD_WITHIN = 3.5  # seconds
# The result, with where its four lies, takes no longer than this to say.
RESULT_SPEECH = 3.0  # seconds
# Speech that has not ended by then never will.
SPEECH_ENDS_WITHIN = 30.0  # seconds

# Orca's words for the window, a push button and the status bar.
WINDOW = r"Zumeko(?: frame)?"
BUTTON = r"(?:push )?button"
STATUS_BAR = r"(?:statusbar|status bar)"
# The role word a reader must never say before the game's news.
ROLE_WORD = re.compile(r"\bnotification\b", re.IGNORECASE)
# Orca's echo of a key and of the modifiers held with it, as each Orca words
# them; a key not listed is echoed by its name.
KEY_ECHO = {"Return": {"return", "enter"}, "space": {"space"},
            "Control_L": {"left control", "control"}, "Shift_L": {"left shift", "shift"}}


def echo_of(key, modifiers):
    return set().union(*(KEY_ECHO.get(each, {each.lower()}) for each in (key, *modifiers)))


def words(line):
    """A line as a listener takes it: Orca 43 ends what it speaks with a full
    stop."""
    return line[:-1] if line.endswith(".") else line


class OrcaTest(GameTestCase):
    def setUp(self):
        self.desktop = OrcaDesktop(self, os.environ["XDG_RUNTIME_DIR"], self.xvfb)
        self.desktop.start("game", [self.game], env=dict(self.desktop.environment, QT_QPA_PLATFORM="xcb"))
        self.speech = self.desktop.speech
        self.braille = self.desktop.braille.said
        self.last_key = 0.0
        self.since_key = Stopwatch()
        self.exchanges = []  # (key, seconds from the key to the end of the computer's news)

    def press(self, key, modifiers=(), times=1, at_once=False):
        """Presses a key at a player's pace, or `at_once`; returns when."""
        if not at_once:
            time.sleep(max(0.0, self.last_key + PACE - time.time()))
        self.since_key = Stopwatch()
        self.last_key = time.time()
        self.desktop.press(key, modifiers, times)
        return self.last_key

    def wait_until_heard(self):
        """Waits until nothing is said or waits to be said."""
        stopwatch = Stopwatch()
        while not all(message.settled for message in self.desktop.heard.messages):
            if stopwatch.elapsed() > SPEECH_ENDS_WITHIN:
                self.fail("%s:\n%s" % (stopwatch.never_came("the speech to end", SPEECH_ENDS_WITHIN),
                                       self.desktop.heard.transcript(self.last_key)))
            time.sleep(0.05)
            self.desktop.listen()
            stopwatch.look()
        self.last_key = time.time() - PACE

    def expect(self, match, patience=None):
        return self.desktop.expect(match, *(() if patience is None else (patience,)))

    def expect_braille(self, match):
        return self.desktop.expect_braille(match)

    def expect_news(self, match):
        """Waits for a piece of news sent to speech, and checks that no role
        word was sent on the way to it."""
        start = self.speech.seen
        line = self.expect(match)
        skipped = self.speech.lines[start:self.speech.seen - 1]
        self.assertEqual([said for said in skipped if ROLE_WORD.search(said)], [],
                         "a role word before %r" % line)
        return line

    def expect_told(self, news):
        """Waits for a piece of news spoken and flashed in braille, each in
        its own words alone."""
        self.assertEqual(words(self.expect_news(re.compile("^" + re.escape(news) + r"\.?$"))), news)
        self.assertEqual(self.expect_braille(re.compile("^" + re.escape(news) + "$")), news)

    def expect_focus(self, name, role=BUTTON):
        """Waits for Orca to say and show what took the focus."""
        self.expect(re.compile(r"^%s %s\.?$" % (re.escape(name), role)))
        self.expect_braille(re.compile(r"%s %s$" % (re.escape(name), role)))

    def step(self, key, news, modifiers=(), focus=None):
        """A key at a player's pace: Orca's echo of the key, its words for
        what takes the `focus`, if anything does, and `news` are all that is
        heard, each to its end before the next key comes. Returns the news
        heard, by its words, and when the key was pressed."""
        pressed = self.press(key, modifiers)
        if focus is not None:
            self.expect_focus(focus)
        for each in news:
            self.expect_told(each)
        heard = self.desktop.heard
        echo = echo_of(key, modifiers)

        def in_step():
            return [message for message in heard.messages if message.queued >= pressed]

        while not all(message.settled for message in in_step()):
            if time.time() > pressed + PACE:
                break
            time.sleep(0.05)
            self.desktop.listen()
        said = {words(message.text): message for message in in_step()}
        transcript = "\n" + heard.transcript(pressed, in_step())
        focused = re.compile(r"^%s %s$" % (re.escape(focus), BUTTON)) if focus is not None else None
        others = [text for text in said
                  if text not in news and text.lower() not in echo and not (focused and focused.match(text))]
        self.assertEqual(others, [], "heard besides the news of %s:%s" % (key, transcript))
        for each in news:
            message = said[each]
            self.assertEqual(message.fate, HEARD, "the news %r of %s (%s):%s"
                             % (each, key, self.since_key.meanwhile(), transcript))
            self.assertLessEqual(message.stopped, pressed + PACE, "%s, so the next key would cut it:%s" % (
                self.since_key.too_late("%r heard to its end after the key %s" % (each, key),
                                        message.stopped - pressed, PACE), transcript))
        return {text: message for text, message in said.items() if text in news}, pressed

    def exchange(self, key, answer):
        """The player's disc in row 6, and the computer's answer in row 6 of
        column `answer`, heard to its end in time."""
        said, pressed = self.step(key, ["rij 6", "Ik %d rij 6" % answer])
        computer = said["Ik %d rij 6" % answer]
        self.exchanges.append((key, computer.stopped - pressed))
        self.assertLessEqual(computer.stopped - pressed, COMPUTER_NEWS_HEARD_WITHIN, "%s:\n%s" % (
            self.since_key.too_late("the computer's move heard to its end after the key %s (queued for speech at "
                                    "%.2f s, begun at %.2f s, spoken for %.2f s)"
                                    % (key, computer.queued - pressed, computer.began - pressed,
                                       computer.stopped - computer.began),
                                    computer.stopped - pressed, COMPUTER_NEWS_HEARD_WITHIN),
            self.desktop.heard.transcript(pressed)))

    def board_column(self, column):
        """What the game's table says a column holds, in the game's words
        for the cursor's news: "4 leeg, groen, rood"."""
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "zumeko":
                table = next(accessible for accessible in descendants(application)
                             if accessible.getRole() == pyatspi.ROLE_TABLE).queryTable()
                cells = [table.getAccessibleAt(row, column - 1).name for row in range(6)]
                empty = next((row for row, name in enumerate(cells) if name != "leeg"), 6)
                return ", ".join(([("%d leeg" % empty)] if empty else []) + cells[empty:])
        self.fail("the game is not on the accessibility bus")

    def test_a_game_played_by_keys_as_a_listener_hears_it(self):
        # The window comes up with the keyboard on the board, and the
        # reader's focus on the button of the middle column; the game tells
        # what the column holds.
        self.expect(re.compile(r"^%s\.?$" % WINDOW))
        self.expect_focus("Kolom 5")
        self.expect_told("6 leeg")
        # A player listens to it all before the first key.
        self.wait_until_heard()
        self.assertEqual([message.fate for message in self.desktop.heard.messages][-1:], [HEARD],
                         self.desktop.heard.transcript(self.last_key))

        # F1 tells the keys after Orca's echo of it, the same words spoken
        # and flashed. A player stops it with the next key.
        self.press("F1")
        self.expect("F1")
        help_text = self.expect_news(re.compile("^Pijl links en pijl rechts kiezen een kolom"))
        self.assertRegex(help_text, r"Tab gaat naar Opnieuw en terug. Control N begint een nieuw spel\.?$")
        self.assertEqual(self.expect_braille("Pijl links"), words(help_text))

        # The cursor is the focus on its column's button: Orca names the
        # column once, the game adds what it holds, and nothing else is
        # heard; "where am I" says where the cursor is.
        self.step("Left", ["6 leeg"], focus="Kolom 4")
        self.press("KP_Enter")
        self.expect(re.compile(r"^Kolom 4 %s" % BUTTON))

        # The disc lands under the cursor: the player hears its row, then the
        # computer's move, and nothing else, both to their end; braille shows
        # both, one after the other.
        before = len(self.braille.lines)
        self.exchange("Return", 3)
        self.assertEqual(self.braille.lines[before:][-2:], ["rij 6", "Ik 3 rij 6"])

        # Orca's "read status bar" (Insert+KP_Enter twice) tells the status,
        # with both last moves, and braille shows it. Told as notifications,
        # the latest news follows the status; only it, as only it is on
        # screen. Announced, nothing follows.
        self.press("KP_Enter", ["Insert"], times=2)
        status = "Ik, kolom 3, rij 6. Jij, kolom 4, rij 6. Jij bent aan zet. Jij 0, Ik 0"
        self.expect(re.compile("^" + re.escape(status) + " " + STATUS_BAR))
        shown = self.expect_braille(re.compile(re.escape(status) + " " + STATUS_BAR))
        after = re.split(STATUS_BAR, shown, maxsplit=1)[1].strip()
        self.assertTrue(after == "" or after.startswith("Ik 3 rij 6") and "kolom" not in after,
                        "the latest news alone may follow the status: %r" % shown)

        # The computer answers 2, 1 and 5; the red disc in 9 makes four, told
        # by the result, which is heard whole, in little time.
        for column, answer in ((7, 2), (8, 1), (6, 5)):
            self.exchange(str(column), answer)
        result = "JIJ WINT rij 6 kolom 6 tot 9"
        said, _ = self.step("9", [result])
        self.assertLessEqual(said[result].stopped - said[result].began, RESULT_SPEECH, self.since_key.too_late(
            "the result's speech", said[result].stopped - said[result].began, RESULT_SPEECH))
        self.step("5", ["Het spel is voorbij"])

        # Tab reaches "Opnieuw", where Space starts a new game, heard whole.
        # Shift+Tab brings the keyboard back to the cursor's column.
        self.press("Tab")
        self.expect_focus("Opnieuw")
        self.step("space", ["Nieuw spel"])
        self.press("Tab", ["Shift_L"])
        self.expect_focus("Kolom 4")
        self.expect_told("6 leeg")

        # Nothing is read stale: every cell of row 6 held a disc before the
        # new game, and reads empty now in Orca's review of the window, line
        # by line from the cursor's column down to row 6. Orca 51's review
        # starts afresh from the focus at each key, never getting past the
        # table's own line.
        if self.desktop.orca_version < 51:
            for line in range(6):
                self.press("KP_9", at_once=True)
                time.sleep(0.3)
            row_6 = self.expect(re.compile(r"^Rij 6\b"))
            self.assertRegex(row_6, r"^Rij 6( leeg){9}\.?$")

        self.step("Right", ["6 leeg"], focus="Kolom 5")

        # Keys 4 and 5 0.9 s apart: the second cuts the news of the first on
        # purpose, but the computer's answer, the red disc of the key that
        # waited for it, and the next answer are all heard after it.
        pressed = self.press("4")
        self.expect_told("rij 6")
        time.sleep(max(0.0, pressed + 0.9 - time.time()))
        second = self.press("5", at_once=True)
        for news in (re.compile(r"^Ik \d rij 6\.?$"), re.compile(r"^rij [56]\.?$"), re.compile(r"^Ik \d rij \d\.?$")):
            self.expect_news(news)
        self.wait_until_heard()
        after_cut = [message for message in self.desktop.heard.messages if message.queued > second + 0.1]
        self.assertEqual([message.fate for message in after_cut], [HEARD] * 3,
                         self.desktop.heard.transcript(pressed, after_cut))

        # Across columns of different heights the cursor still says only its
        # column and what it holds.
        held = self.board_column(4)
        self.step("Left", [held], focus="Kolom 4")

        # Ctrl+N starts a new game, its news heard whole.
        self.step("n", ["Nieuw spel"], ["Control_L"])

        # No piece of news came with a role word.
        self.desktop.listen()
        self.assertEqual([line for line in self.speech.lines + self.braille.lines if ROLE_WORD.search(line)], [])
        print("From each key to the end of the computer's news: %s" %
              ", ".join("%s %.2f s" % exchange for exchange in self.exchanges), file=sys.stderr)


if __name__ == "__main__":
    main()
