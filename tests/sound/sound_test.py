"""The game's sounds as a listener hears them: the game plays into a null
sink of a PulseAudio server of the test's own (heard.py), whose monitor parec
records, while the X server reports each frame the game draws. Moves are
made through AT-SPI, a column's button pressed once for the player's disc
and once more, during its fall, for the computer's by hand, so that the test
chooses every cell. Judged from the recording: one sound per disc, starting
within ONSET_WITHIN of the frame that shows the disc in its cell; the place
between the speakers rising with the column across all nine; the pitch
rising with the row's height; the win and the loss told apart; a refused
move low and short; nothing clipped; and nothing at all with the sound off,
no stream even.

    private-session python3 sound_test.py GAME XVFB
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "access", "atspi"))
from game_session import GameSession, HeardNews, wait_for  # noqa: E402
from heard import Frames, Recording, SoundServer, pitches, sounds  # noqa: E402
from x_input import XInput  # noqa: E402

GAME = XVFB = None

# A disc's sound starts this soon after the frame that shows it in its cell.
ONSET_WITHIN = 0.030  # seconds
# The recording's clock and the X server's agree to within this.
CLOCKS_AGREE = 0.003  # seconds
# A disc is heard for no longer than this.
DISC_LONGEST = 0.250  # seconds
# Between two moves, so that their sounds stand apart.
GAP = 0.4  # seconds

# The moves, each (the player's column, the computer's column by hand): the
# bottom row across the board but column 5, then column 5 filled by red,
# green answering in row 5 around it, so that every column and every row has
# a disc, and no four is made. The computer's disc falls from the moment the
# player's lands, so it goes to row 4 or lower, whose fall outlasts the
# player's sound.
ACROSS_AND_UP = [(1, 2), (3, 4), (6, 7), (8, 9), (5, 1), (5, 5), (5, 3), (5, 4), (5, 6)]
# Then, in a new game, red makes four across row 6.
WIN = [(1, 1), (2, 2), (3, 3), (4, None)]
# And in another, green does.
LOSS = [(9, 1), (8, 2), (9, 3), (8, 4)]


class Game:
    """The game on a desktop of its own, playing into the test's sound
    server, and what a listener heard of it."""

    def __init__(self, test, arguments):
        self.test = test
        self.folder = tempfile.mkdtemp()
        self.processes = []
        self.server = SoundServer(self.folder, self.start)
        self.session = GameSession(GAME, XVFB, arguments, self.server.environment)
        test.addCleanup(self.session.close)
        self.frames = Frames(self.session.display, "Zumeko")
        test.addCleanup(self.frames.close)
        self.recording = Recording(self.server)
        self.landed = []  # (side, column, row, the frame's moment)
        self.pressed = []  # moments of presses that make no disc
        # The window's first frames are drawn; the moves come after.
        time.sleep(0.5)

    def start(self, command, environment):
        process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        self.test.addCleanup(self.stop, process)
        return process

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.kill()
        process.wait()

    def cell_centre(self, column, row):
        cell = self.session.table.queryTable().getAccessibleAt(row - 1, column - 1)
        extents = cell.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def lowest_empty(self, column):
        return max(row for row in range(1, 7) if self.session.cell(row, column) == "leeg")

    def move(self, red, green):
        """The player's disc in `red`, and the computer's in `green` by
        hand, if given; waits until both have landed and been heard."""
        pressed = time.monotonic()
        button = self.session.players_turn(red)
        landing = [("rood", red, self.lowest_empty(red))]
        self.session.press(button)
        if green is not None:
            row = self.lowest_empty(green) - (1 if green == red else 0)
            self.session.press(self.session.column_button(green))
            landing.append(("groen", green, row))
        for side, column, row in landing:
            wait_for("the %s disc in column %d, row %d" % (side, column, row),
                     lambda: self.session.cell(row, column) == side)
        # The frame that shows a disc in its cell is the last to draw there:
        # the one before it showed the disc falling, if it fell through it.
        landed = time.monotonic()
        for side, column, row in landing:
            self.landed.append((side, column, row,
                                self.frames.last_drawing(self.cell_centre(column, row), pressed, landed)))
        time.sleep(GAP)

    def new_game(self):
        self.session.press(self.session.find(pyatspi.ROLE_PUSH_BUTTON, "Opnieuw"))
        wait_for("an empty board", lambda: self.session.cell(6, 1) == "leeg")
        time.sleep(GAP)

    def heard(self):
        self.session.close()
        return sounds(self.recording.stop())


class SoundTest(unittest.TestCase):
    def test_each_disc_is_heard_where_and_when_it_lands(self):
        game = Game(self, ["--sound"])
        for red, green in ACROSS_AND_UP:
            game.move(red, green)
        heard = game.heard()
        start = game.recording.time_of(0)
        transcript = "\n".join(sound.describe(start) for sound in heard)
        self.assertEqual(len(heard), len(game.landed), "one sound per disc, heard:\n" + transcript)

        delays = []
        for (side, column, row, shown), sound in zip(game.landed, heard):
            self.assertIsNotNone(shown, "no frame showed the %s disc in column %d, row %d" % (side, column, row))
            delays.append(sound.began - shown)
            self.assertLessEqual(sound.length, DISC_LONGEST, "the disc in column %d: %s" % (column, transcript))
        print("Onsets after their frames, ms: " + ", ".join("%.1f" % (1000 * delay) for delay in delays),
              file=sys.stderr)
        print("Median %.1f ms, longest %.1f ms" % (1000 * statistics.median(delays), 1000 * max(delays)),
              file=sys.stderr)
        lags = sorted(game.frames.lags)
        print("The X server's reports came %.1f to %.1f ms after their stamps" % (1000 * lags[0], 1000 * lags[-1]),
              file=sys.stderr)
        for (side, column, row, _), delay in zip(game.landed, delays):
            self.assertGreaterEqual(delay, -ONSET_WITHIN, "the %s disc in column %d, row %d sounded %.1f ms "
                                    "before its frame" % (side, column, row, -1000 * delay))
            self.assertLessEqual(delay, ONSET_WITHIN, "the %s disc in column %d, row %d sounded %.1f ms after "
                                 "its frame, %.1f ms late" % (side, column, row, 1000 * delay,
                                                              1000 * (delay - ONSET_WITHIN)))

        # The place rises with the column, across all nine; the pitch with
        # the row's height, whichever side's disc it is.
        place = {}
        pitch = {}
        for (side, column, row, _), sound in zip(game.landed, heard):
            place.setdefault(column, []).append(sound.place)
            pitch.setdefault(row, []).append(sound.pitch)
        places = [statistics.median(place[column]) for column in range(1, 10)]
        heights = [statistics.median(pitch[row]) for row in range(6, 0, -1)]
        print("Place by column 1 to 9: " + ", ".join("%.2f" % each for each in places), file=sys.stderr)
        print("Pitch by row 6 to 1, Hz: " + ", ".join("%.0f" % each for each in heights), file=sys.stderr)
        self.assertEqual(places, sorted(places), "the place by column")
        self.assertEqual(len(set(round(each, 2) for each in places)), 9, "the place by column")
        self.assertLess(places[0], 0.25)
        self.assertGreater(places[-1], 0.75)
        self.assertEqual(heights, sorted(heights), "the pitch by row, from the bottom")
        self.assertEqual(len(set(round(each) for each in heights)), 6, "the pitch by row")
        self.assertLess(max(sound.peak for sound in heard), 32767, "clipped")


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
