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

import math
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
# A disc is heard for no longer than this; a refused move, shorter still.
DISC_LONGEST = 0.250  # seconds
REFUSED_LONGEST = 0.150  # seconds
# A refused move is low: under this pitch.
REFUSED_HIGHEST = 200  # Hz
# A result's motif is over within this.
RESULT_LONGEST = 1.0  # seconds
# The player's disc in row 6 lands 0.8 s after the press, the computer's by
# hand 0.8 s after that; the game is late if both have not in this, whatever
# its sound does.
MOVE_WITHIN = 2.0  # seconds
# A game closes this soon when asked, whatever its sound server does.
CLOSES_WITHIN = 1.0  # seconds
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
# The discs of WIN and of LOSS.
WIN_DISCS = 7
LOSS_DISCS = 8


def semitones(pitches):
    """Pitches as the notes they are nearest, in semitones from A4."""
    return [round(12 * math.log2(pitch / 440)) for pitch in pitches]


class Game:
    """The game on a desktop of its own, with a home of its own for its
    settings, playing into the test's sound server, and what a listener
    heard of it. Without a server, the game's sound goes nowhere."""

    def __init__(self, test, arguments, server=True, frozen=False):
        self.test = test
        self.folder = tempfile.mkdtemp()
        self.processes = []
        self.home = os.path.join(self.folder, "home")
        os.mkdir(self.home)
        self.server = SoundServer(self.folder, self.start) if server else None
        environment = dict(self.server.environment if server else os.environ, HOME=self.home)
        if not server:
            environment["PULSE_SERVER"] = "unix:" + os.path.join(self.folder, "no-server")
        if frozen:
            self.server.freeze()
            test.addCleanup(self.server.thaw)
        self.session = GameSession(GAME, XVFB, arguments, environment)
        test.addCleanup(self.session.close)
        self.news = HeardNews()
        test.addCleanup(self.news.close)
        self.frames = Frames(self.session.display, "Zumeko")
        test.addCleanup(self.frames.close)
        self.recording = Recording(self.server.environment) if server and not frozen else None
        self.landed = []  # (side, column, row, the frame's moment)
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

    def move(self, red, green, within=None):
        """The player's disc in `red`, and the computer's in `green` by
        hand, if given; waits until both have landed and been heard, each
        `within` so many seconds of the press if given."""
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
            if within is not None:
                self.test.assertLess(time.monotonic() - pressed, within,
                                     "the %s disc in column %d came late" % (side, column))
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

    def wait_for_status(self, words):
        wait_for("the status to say %r" % words, lambda: words in self.session.status_bar().name)
        time.sleep(RESULT_LONGEST)

    def key(self, name):
        """A key pressed as a user does, the window having the keyboard."""
        keys = XInput(self.session.display)
        try:
            keys.focus("Zumeko")
            keys.key(name)
        finally:
            keys.close()

    def told(self, news, patience=None):
        """Waits until `news` has been told, and returns how often it was."""
        wait_for("%r told" % news, lambda: news in self.news.news(), *(() if patience is None else (patience,)))
        time.sleep(GAP)
        return self.news.news().count(news)

    def close(self):
        """Asks the game to close, as a window manager does, and returns how
        long it took to end."""
        keys = XInput(self.session.display)
        asked = time.monotonic()
        try:
            keys.ask_to_close("Zumeko")
        finally:
            keys.close()
        self.session.game.wait(timeout=10)
        return time.monotonic() - asked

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


    def test_a_win_a_refused_move_a_new_game_and_a_loss_each_sound_their_own(self):
        game = Game(self, ["--sound"])
        for red, green in WIN:
            game.move(red, green)
        game.wait_for_status("JIJ WINT")
        game.key("5")  # the game is over, and a column's button offers no press
        game.told("Het spel is voorbij")
        game.new_game()
        for red, green in LOSS:
            game.move(red, green)
        game.wait_for_status("IK WIN")
        heard = game.heard()
        start = game.recording.time_of(0)
        transcript = "\n".join(sound.describe(start) for sound in heard)
        self.assertEqual(len(heard), WIN_DISCS + 3 + LOSS_DISCS + 1, "heard:\n" + transcript)
        win, refused, new_game, loss = (heard[WIN_DISCS], heard[WIN_DISCS + 1], heard[WIN_DISCS + 2], heard[-1])

        # The win rises over an octave, the loss falls; each outlasts a disc.
        rising = pitches(game.recording, win)
        falling = pitches(game.recording, loss)
        print("The win's pitches, Hz: " + ", ".join("%.0f" % each for each in rising), file=sys.stderr)
        print("The loss's pitches, Hz: " + ", ".join("%.0f" % each for each in falling), file=sys.stderr)
        self.assertEqual(semitones(rising), sorted(semitones(rising)), "the win's notes")
        self.assertGreaterEqual(semitones(rising)[-1] - semitones(rising)[0], 12, "the win's notes")
        self.assertEqual(semitones(falling), sorted(semitones(falling), reverse=True), "the loss's notes")
        self.assertLessEqual(semitones(falling)[-1] - semitones(falling)[0], -5, "the loss's notes")
        for motif in (win, loss):
            self.assertGreater(motif.length, DISC_LONGEST, transcript)
            self.assertLess(motif.length, RESULT_LONGEST, transcript)
        # The refused move is low and short, in its column's place; the new
        # game two notes rising, in the middle.
        self.assertLess(refused.pitch, REFUSED_HIGHEST, transcript)
        self.assertLessEqual(refused.length, REFUSED_LONGEST, transcript)
        self.assertGreater(refused.place, 0.45, transcript)
        self.assertLess(refused.place, 0.55, transcript)
        notes = pitches(game.recording, new_game)
        self.assertGreater(notes[-1], notes[0], "the new game's notes")
        self.assertAlmostEqual(new_game.place, 0.5, delta=0.02, msg=transcript)
        self.assertLess(max(sound.peak for sound in heard), 32767, "clipped")

    def test_with_the_sound_off_nothing_is_heard_or_opened(self):
        game = Game(self, [])
        for red, green in ACROSS_AND_UP[:2]:
            game.move(red, green)
        self.assertEqual(game.server.streams(), [], "a stream with the sound off")
        with open("/proc/%d/maps" % game.session.game.pid) as maps:
            loaded = [line.split()[-1] for line in maps if "Multimedia" in line or "libpulse" in line]
        self.assertEqual(sorted(set(loaded)), [], "loaded with the sound off")
        game.heard()
        self.assertEqual(int(abs(game.recording.samples).max()), 0, "heard with the sound off")

    def test_the_key_switches_the_sound_and_the_choice_is_kept(self):
        game = Game(self, [])
        game.key("g")
        self.assertEqual(game.told("Geluid aan"), 1)
        with open(os.path.join(game.home, ".config", "zumeko", "zumeko.conf")) as settings:
            self.assertIn("sound=true", settings.read().split())
        game.move(1, 2)
        game.key("g")
        self.assertEqual(game.told("Geluid uit"), 1)
        wait_for("the stream closed", lambda: game.server.streams() == [])
        game.move(3, 4)
        heard = game.heard()
        self.assertEqual(len(heard), 2, "heard: " + ", ".join(sound.describe(0) for sound in heard))
        self.assertLess(heard[-1].began, game.landed[2][3], "a sound after the sound was switched off")


class NoSoundDeviceTest(unittest.TestCase):
    """Without a sound server, with one that goes away mid-game, and with one
    that hangs: the game plays on in time, silently, the key says once that
    there is no sound, and the window closes at once."""

    def plays_on(self, game):
        for red, green in ACROSS_AND_UP[:2]:
            game.move(red, green, within=MOVE_WITHIN)
        game.key("g")
        self.assertEqual(game.told("Geen geluid", patience=10), 1)
        self.assertEqual([news for news in game.news.news() if news.startswith("Geluid")], [])
        game.move(*ACROSS_AND_UP[2], within=MOVE_WITHIN)
        took = game.close()
        self.assertLess(took, CLOSES_WITHIN, "the window closed %.2f s after it was asked" % took)
        self.assertEqual(game.session.game.returncode, 0)

    def test_no_server(self):
        self.plays_on(Game(self, ["--sound"], server=False))

    def test_a_server_that_goes_away(self):
        game = Game(self, ["--sound"])
        game.move(*ACROSS_AND_UP[3])
        wait_for("the game's stream", lambda: game.server.streams() == ["zumeko"])
        game.server.kill()
        self.plays_on(game)

    def test_a_server_that_hangs(self):
        self.plays_on(Game(self, ["--sound"], frozen=True))


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
