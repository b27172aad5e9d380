"""Orca, the screen reader, plays a game of Zumeko by keys, and what it says
is the judge: a stand-in for its speech server takes each utterance as Orca
sends it, and the test waits for each line it expects, in order, each with
a deadline. The game and Orca run on a private Xvfb with a window manager
(without one the window is never active, and Orca finds no window), under a
session and accessibility bus of their own.

    private-session --alone python3 orca_test.py GAME XVFB
"""

import os
import queue
import subprocess
import sys
import time
import unittest

import pyatspi

from game_session import descendants
from speech_server import SpeechServer
from x_input import XInput

GAME = XVFB = None
PATIENCE = 15.0  # seconds for one line: a move, a tick and the computer's move, with room to spare


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait()


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.folder = os.environ["XDG_RUNTIME_DIR"]
        self.processes = []
        self.speech = SpeechServer(os.path.join(self.folder, "speech"))
        self.heard = []  # every utterance so far
        self.seen = 0  # how many of them the test has gone past
        read_end, write_end = os.pipe()
        self.start([XVFB, "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.display = ":" + display.readline().strip()
        environment = dict(os.environ, DISPLAY=self.display, SPEECHD_ADDRESS=self.speech.address)
        self.start(["metacity", "--replace"], env=environment, stderr=subprocess.DEVNULL)
        self.orca_log = os.path.join(self.folder, "orca.log")
        self.orca = self.start(["orca", "--debug-file=" + self.orca_log], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.expect("Screen reader on", patience=30)
        self.start([GAME], env=dict(environment, QT_QPA_PLATFORM="xcb"))
        self.keys = XInput(self.display)

    def tearDown(self):
        self.listen()
        print("Orca said:\n" + "\n".join("  " + line for line in self.heard), file=sys.stderr)
        self.keys.close()
        for process in reversed(self.processes):
            stop(process)
        self.speech.close()

    def start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def listen(self):
        while True:
            try:
                self.heard.append(self.speech.utterances.get_nowait()[1])
            except queue.Empty:
                return

    def expect(self, text, patience=PATIENCE):
        """Waits for Orca to say a line holding `text`, after the last one
        expected."""
        end = time.monotonic() + patience
        while True:
            self.listen()
            for index in range(self.seen, len(self.heard)):
                if text in self.heard[index]:
                    self.seen = index + 1
                    return
            if time.monotonic() > end:
                self.fail_with_what_orca_said("Orca did not say %r" % text)
            time.sleep(0.01)

    def fail_with_what_orca_said(self, message):
        said = "\n".join("  " + line for line in self.heard[self.seen:]) or "  nothing"
        # Orca writes its debug log through a buffer: it is whole once Orca stops.
        stop(self.orca)
        with open(self.orca_log, errors="replace") as log:
            tail = "".join(log.readlines()[-60:])
        self.fail("%s. After the last line expected it said:\n%s\nThe end of its debug log:\n%s"
                  % (message, said, tail))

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
        while True:
            self.listen()
            spoken = [line.split("notification ")[-1].rstrip(".") for line in self.heard[self.seen - 1:]
                      if "Jij: kolom" in line or "Ik: kolom" in line]
            landed = {"%s: kolom %d, rij %d" % ("Jij" if name == "rood" else "Ik", column, row)
                      for (column, row), name in self.board().items() if name != "leeg"}
            if len(spoken) == 4 and set(spoken) == landed:
                break
            if time.monotonic() > end:
                self.fail_with_what_orca_said("Orca said %s of the discs %s" % (spoken, sorted(landed)))
            time.sleep(0.05)
        self.assertEqual([line.split(":")[0] for line in spoken], ["Jij", "Ik", "Jij", "Ik"])


if __name__ == "__main__":
    GAME, XVFB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
