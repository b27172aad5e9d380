"""Orca, at its defaults, and the game with its sound on: a blind player
hears the computer's disc as sound within COMPUTER_DISC_HEARD_WITHIN of the
key that started the exchange, where its news, spoken, ends some 3 s after
it; and the speech is as the Orca test wants it, to its end in time. The
game plays into a null sink of its own on the speech's sound server, whose
monitor parec records (heard.py).

    private-session --alone python3 orca_sound_test.py GAME XVFB
"""

import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "access", "atspi"))
import orca_test  # noqa: E402
from heard import Recording, render_as_a_device, sounds  # noqa: E402
from orca_desktop import OrcaDesktop  # noqa: E402

# The computer's disc, in row 6 after the player's, lands 1.6 s after the
# key; it is heard this soon after the key.
COMPUTER_DISC_HEARD_WITHIN = 1.8  # seconds
GAME_SINK = "game"


class OrcaSoundTest(orca_test.OrcaTest):
    # The Orca test's own game is its own test's to play.
    test_a_game_played_by_keys_as_a_listener_hears_it = None

    def setUp(self):
        self.desktop = OrcaDesktop(self, os.environ["XDG_RUNTIME_DIR"], orca_test.XVFB)
        speech = self.desktop.heard.environment
        subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=" + GAME_SINK, "rate=48000",
                        "channels=2"], env=speech, check=True, stdout=subprocess.DEVNULL)
        render_as_a_device(lambda command, environment: self.desktop.start("silence", command, env=environment),
                           speech, GAME_SINK)
        self.recording = Recording(speech, GAME_SINK)
        self.addCleanup(lambda: self.recording.process.poll() is None and self.recording.stop())
        # The game plays on the server's default sink, the speech's; its
        # stream is moved to the game's own sink once it has opened it.
        self.desktop.start("game", [orca_test.GAME, "--sound"],
                           env=dict(self.desktop.environment, QT_QPA_PLATFORM="xcb",
                                    PULSE_SERVER=speech["PULSE_SERVER"]))
        deadline = time.monotonic() + 15
        while self.game_stream(speech) is None:
            self.assertLess(time.monotonic(), deadline, "the game opened no sound")
            time.sleep(0.05)
        subprocess.run(["pactl", "move-sink-input", self.game_stream(speech), GAME_SINK], env=speech, check=True)
        self.speech = self.desktop.speech
        self.braille = self.desktop.braille.said
        self.last_key = 0.0
        self.exchanges = []

    @staticmethod
    def game_stream(environment):
        """The number of the game's playback stream, once it has one."""
        listed = subprocess.run(["pactl", "list", "sink-inputs"], env=environment, capture_output=True,
                                text=True).stdout
        number = None
        for line in listed.splitlines():
            if line.startswith("Sink Input #"):
                number = line.split("#", 1)[1].strip()
            if line.strip() == 'application.process.binary = "zumeko"':
                return number
        return None

    def test_the_computers_disc_is_heard_before_its_news(self):
        self.expect(orca_test.re.compile(r"^%s\.?$" % orca_test.WINDOW))
        self.expect_focus("Kolom 5")
        self.expect_told("6 leeg")
        self.wait_until_heard()
        self.step("Left", ["6 leeg"], focus="Kolom 4")
        keys = []
        for key, answer in (("Return", 3), ("7", 2), ("8", 1)):
            self.exchange(key, answer)
            keys.append((key, self.last_key))
        # The recording's clock is the monotonic one, the keys' the wall's.
        wall_less_monotonic = time.time() - time.monotonic()
        heard = sounds(self.recording.stop())
        began = [sound.began + wall_less_monotonic for sound in heard]
        first = keys[0][1]
        print("Heard: " + "; ".join("%.2f s %.0f Hz %.2f" % (moment - first, sound.pitch, sound.place)
                                    for moment, sound in zip(began, heard)), file=sys.stderr)
        found = []
        for key, pressed in keys:
            after = [moment - pressed for moment in began if moment >= pressed]
            self.assertGreaterEqual(len(after), 2, "the discs of %s heard: %s" % (key, after))
            found.append((key, after[0], after[1]))
        print("From each key to the player's disc heard, and the computer's: %s" %
              ", ".join("%s %.2f s, %.2f s" % each for each in found), file=sys.stderr)
        print("From each key to the end of the computer's news: %s" %
              ", ".join("%s %.2f s" % exchange for exchange in self.exchanges), file=sys.stderr)
        for key, _, computer in found:
            self.assertLessEqual(computer, COMPUTER_DISC_HEARD_WITHIN,
                                 "the computer's disc heard %.2f s after %s, %.2f s late"
                                 % (computer, key, computer - COMPUTER_DISC_HEARD_WITHIN))


if __name__ == "__main__":
    orca_test.GAME, orca_test.XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
