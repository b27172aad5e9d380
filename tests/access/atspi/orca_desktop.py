"""A desktop for Orca, the screen reader, to read a program on: a private
Xvfb, a window manager (without one no window is ever active, and Orca finds
none), speech paced as a listener hears it (paced_speech.py), and Orca with
settings of its own, at their defaults, in a Dutch player's locale. What Orca
says, what became of it, and what it shows on a braille display are kept as
it goes, with the keys given, and a test waits for each line it expects, in
order, each with a deadline.

The desktop alone, without Orca, is Desktop; the benchmark of what being read
costs the game plays on it when Orca is not the reader.

Every process is stopped by a cleanup of the test registered as soon as it
has started, so a set-up that fails half-way leaves nothing running; none
writes to the test's own output, which ctest reads until its last writer has
gone. Run under private-session --alone (see there why).
"""

import os
import re
import subprocess
import sys
import time

from game_session import PATIENCE, start_x_server
from lateness import Stopwatch, unwatch, watch
from orca_launch import orca_launch, orca_version
from paced_speech import PacedSpeech
from x_input import XInput

BRAILLE_ENTRY = re.compile(r"([0-9.]+) (LINE|FLASH) (.*)$")

# Orca's double press: two presses within its double-click time.
DOUBLE_PRESS_GAP = 0.15  # seconds

# Orca will not start while `pgrep -u UID -x orca` finds another Orca of the
# same user, and at its end it stops those it finds. In a PID namespace of its
# own it finds none; where none can be made (in a chroot), another Orca of
# the user's may start at any moment, the user's own or another test's, so
# this pgrep always stands in on Orca's PATH: no other Orca is found or
# disturbed, and the test's Orca is alone in its session anyway.
PGREP_FINDING_NONE = "#!/bin/sh\nexit 1\n"


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait()


def tail(path, lines):
    try:
        with open(path, errors="replace") as file:
            return "".join(file.readlines()[-lines:]).rstrip() or "(empty)"
    except FileNotFoundError:
        return "(none)"


def indented(lines):
    return "\n".join("  " + line for line in lines) or "  nothing"


class Said:
    """Lines as they come, and how far a test has gone past them."""

    def __init__(self, transcript, kind):
        self.lines = []
        self.seen = 0
        self.transcript = transcript
        self.kind = kind

    def add(self, at, line):
        self.lines.append(line)
        self.transcript.append((at, self.kind, line))

    def find(self, match):
        """The first line after those seen that holds `match`, a text or a
        compiled pattern, and marks it seen; None if there is none yet."""
        for index in range(self.seen, len(self.lines)):
            line = self.lines[index]
            if match.search(line) if isinstance(match, re.Pattern) else match in line:
                self.seen = index + 1
                return line
        return None

    def since_last_expected(self):
        return indented(self.lines[self.seen:])


class BrailleLog:
    """The lines Orca writes to the braille display, and the messages it
    flashes there, from the file that its customizations append them to."""

    def __init__(self, path, transcript):
        self.path = path
        self.read = 0  # bytes of the file already taken
        self.said = Said(transcript, "BRAILLE")
        self.flashed = Said(transcript, "FLASH")

    def take(self):
        try:
            with open(self.path, "rb") as file:
                file.seek(self.read)
                data = file.read()
        except FileNotFoundError:
            return
        whole = data[:data.rfind(b"\n") + 1]
        self.read += len(whole)
        for line in whole.decode("utf-8", "replace").splitlines():
            entry = BRAILLE_ENTRY.match(line)
            if entry:
                (self.said if entry.group(2) == "LINE" else self.flashed).add(float(entry.group(1)), entry.group(3))


class Desktop:
    """A private Xvfb with metacity managing it, in `folder`, and a user's
    keys on it. Programs started on it are stopped by cleanups of `test`, in
    the reverse order of starting."""

    def __init__(self, test, folder, xvfb):
        self.test = test
        self.folder = folder
        self.started = ["xvfb"]  # the names of the processes, in order
        with open(self.output_of("xvfb"), "wb") as output:
            server, self.display = start_x_server(xvfb, output)
        test.addCleanup(stop, server)
        self.watch("xvfb", server)
        if self.display is None:
            test.fail("Xvfb did not start:\n" + tail(self.output_of("xvfb"), 20))
        self.environment = dict(os.environ, DISPLAY=self.display)
        self.start("metacity", ["metacity", "--replace"], env=self.environment)
        self.keys = XInput(self.display)
        test.addCleanup(self.keys.close)
        # A window mapped before metacity manages the screen is taken over
        # without the keyboard.
        screen = self.keys.display
        supporting_window_manager = screen.intern_atom("_NET_SUPPORTING_WM_CHECK")
        stopwatch = Stopwatch()
        while not screen.screen().root.get_full_property(supporting_window_manager, 0):
            if stopwatch.elapsed() > PATIENCE:
                test.fail("%s:\n%s" % (stopwatch.never_came("metacity to manage the screen", PATIENCE),
                                       tail(self.output_of("metacity"), 20)))
            time.sleep(0.01)

    def output_of(self, name):
        return os.path.join(self.folder, name + ".out")

    def start(self, name, command, **options):
        """Starts a process whose output goes to a file of its own, and
        has it stopped when the test ends, in the reverse order of starting."""
        self.started.append(name)
        with open(self.output_of(name), "wb") as output:
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, **options)
        self.test.addCleanup(stop, process)
        self.watch(name, process)
        return process

    def watch(self, name, process):
        """Tells of the process in the report of anything late, while the
        test runs: every program of the desktop has a hand in what is heard."""
        watch(name, process)
        self.test.addCleanup(unwatch, name)


class OrcaDesktop(Desktop):
    def __init__(self, test, folder, xvfb):
        """Starts Xvfb, metacity and Orca in `folder`, and waits for Orca to
        say it is on. Each is stopped by a cleanup of `test`."""
        self.orca = None
        super().__init__(test, folder, xvfb)
        self.heard = PacedSpeech(folder, self.start, self.environment)
        self.environment["SPEECHD_ADDRESS"] = self.heard.address
        self.transcript = []  # (time.time(), "KEY", "SPEECH" or "BRAILLE", what) as each came
        self.speech = Said(self.transcript, "SPEECH")
        self.braille = BrailleLog(os.path.join(folder, "braille.log"), self.transcript)
        self.orca_log = os.path.join(folder, "orca-debug.log")
        environment = self.orca_environment()
        self.orca_version = orca_version(environment)
        command, environment = orca_launch(self.orca_version, self.orca_settings(), self.braille.path,
                                           self.orca_log, environment)
        self.orca = self.start("orca", command, env=environment)
        test.addCleanup(self.report)
        self.expect("Screen reader on", patience=30)

    def orca_settings(self):
        """A settings folder of Orca's own, so that a user's Orca settings
        are neither read nor written."""
        settings = os.path.join(self.folder, "orca")
        os.mkdir(settings)
        return settings

    def orca_environment(self):
        environment = dict(self.environment)
        # A Dutch player's locale, so that Orca asks for espeak-ng's Dutch
        # voice, as it does for a player of this Dutch game (Orca 43 and 48
        # take the voice's language from LANG, Orca 51 from LC_MESSAGES);
        # messages in English, which the tests read, as LANGUAGE asks. Made
        # from its source into a folder of the test's, since a machine's
        # locales are its administrator's.
        locales = os.path.join(self.folder, "locales")
        os.mkdir(locales)
        subprocess.run(["localedef", "-i", "nl_NL", "-f", "UTF-8", os.path.join(locales, "nl_NL.UTF-8")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        environment.update(LOCPATH=locales, LANG="nl_NL.UTF-8", LANGUAGE="en")
        stand_ins = os.path.join(self.folder, "stand-ins")
        os.mkdir(stand_ins)
        pgrep = os.path.join(stand_ins, "pgrep")
        with open(pgrep, "w") as file:
            file.write(PGREP_FINDING_NONE)
        os.chmod(pgrep, 0o755)
        environment["PATH"] = stand_ins + os.pathsep + environment.get("PATH", os.defpath)
        return environment

    def press(self, key, modifiers=(), times=1):
        """Presses a key as a user does, `times` times in a row as Orca's
        double press wants them."""
        for press in range(times):
            if press > 0:
                time.sleep(DOUBLE_PRESS_GAP)
            self.transcript.append((time.time(), "KEY", "+".join((*modifiers, key))))
            self.keys.key(key, modifiers)

    def listen(self):
        for message in self.heard.take():
            self.speech.add(message.queued, message.text)
        self.braille.take()

    def wait_for(self, said, match, what, patience):
        stopwatch = Stopwatch()
        expected = getattr(match, "pattern", match)
        while True:
            self.listen()
            line = said.find(match)
            stopwatch.look()
            if line is not None:
                return line
            if self.orca.poll() is not None:
                self.fail("Orca stopped (exit status %d) while the test waited for it to %s %r"
                          % (self.orca.returncode, what, expected))
            if stopwatch.elapsed() > patience:
                self.fail(stopwatch.never_came("Orca to %s %r" % (what, expected), patience))
            time.sleep(0.01)

    def expect(self, match, patience=PATIENCE):
        """Waits for Orca to say a line holding `match` (a text or a compiled
        pattern) after the last one expected, and returns it."""
        return self.wait_for(self.speech, match, "say", patience)

    def expect_braille(self, match, patience=PATIENCE):
        """Waits for Orca to show a braille line holding `match` after the
        last one expected, and returns it."""
        return self.wait_for(self.braille.said, match, "show in braille", patience)

    def fail(self, message):
        self.listen()
        # Orca's debug log is whole once Orca has stopped.
        stop(self.orca)
        outputs = "".join("\nThe output of %s:\n%s" % (name, tail(self.output_of(name), 20))
                          for name in self.started)
        self.test.fail("%s.\nAfter the last line expected it said:\n%s\nand showed in braille:\n%s%s\n"
                       "The end of Orca's debug log:\n%s"
                       % (message, self.speech.since_last_expected(), self.braille.said.since_last_expected(),
                          outputs, tail(self.orca_log, 60)))

    def report(self):
        """Everything Orca said and showed, and the keys given, in the order
        they came, for the test's log."""
        self.listen()
        start = min((at for at, _, _ in self.transcript), default=0.0)
        print("The keys given, and what Orca said and showed in braille, in seconds:", file=sys.stderr)
        for at, kind, what in sorted(self.transcript, key=lambda entry: entry[0]):
            print("%7.2f %-7s %r" % (at - start, kind, what), file=sys.stderr)
        print("What was heard, in seconds: when each message was queued, when it began, and its fate:",
              file=sys.stderr)
        print(self.heard.transcript(start), file=sys.stderr)
