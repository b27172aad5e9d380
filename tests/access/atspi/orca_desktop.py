"""A desktop for Orca, the screen reader, to read a program on: a private
Xvfb, a window manager (without one no window is ever active, and Orca finds
none), a stand-in speech server, and Orca with settings of its own. What Orca
says and what it shows on a braille display are kept as it goes, and a test
waits for each line it expects, in order, each with a deadline.

Every process is stopped by a cleanup of the test registered as soon as it
has started, so a set-up that fails half-way leaves nothing running; none
writes to the test's own output, which ctest reads until its last writer has
gone. Run under private-session --alone (see there why).
"""

import os
import queue
import subprocess
import sys
import time

from speech_server import SpeechServer

PATIENCE = 15.0  # seconds for one line: a move, a tick and the computer's move, with room to spare

# Loaded by Orca from its settings folder as it starts: braille on whatever
# the defaults say, and each line written to the display also appended to a
# file at once. Orca's debug log holds the same lines, but through a buffer
# that is whole only once Orca has stopped.
CUSTOMIZATIONS = """\
import logging
import orca.settings

orca.settings.enableBraille = True
_braille = logging.getLogger("braille")
if not any(isinstance(handler, logging.FileHandler) for handler in _braille.handlers):
    _braille.addHandler(logging.FileHandler(%r, encoding="utf-8"))
"""
BRAILLE_LINE = "BRAILLE LINE:  '"

# Orca will not start while `pgrep -u UID -x orca` finds another Orca of the
# same user. In a PID namespace of its own it finds none; where none could be
# made, this pgrep stands in on Orca's PATH, so that the user's own Orca is
# neither found nor disturbed.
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

    def __init__(self):
        self.lines = []
        self.seen = 0

    def find(self, text):
        for index in range(self.seen, len(self.lines)):
            if text in self.lines[index]:
                self.seen = index + 1
                return True
        return False

    def since_last_expected(self):
        return indented(self.lines[self.seen:])


class BrailleLog:
    """The lines Orca writes to the braille display, from the file that its
    customizations append them to."""

    def __init__(self, path):
        self.path = path
        self.read = 0  # bytes of the file already taken
        self.said = Said()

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
            if line.startswith(BRAILLE_LINE) and line.endswith("'"):
                self.said.lines.append(line[len(BRAILLE_LINE):-1])


class OrcaDesktop:
    def __init__(self, test, folder, xvfb):
        """Starts Xvfb, metacity and Orca in `folder`, and waits for Orca to
        say it is on. Each is stopped by a cleanup of `test`."""
        self.test = test
        self.folder = folder
        self.started = []  # the names of the processes, in order
        self.speech_server = SpeechServer(os.path.join(folder, "speech"))
        test.addCleanup(self.speech_server.close)
        self.speech = Said()
        self.braille = BrailleLog(os.path.join(folder, "braille.log"))
        self.orca = None

        read_end, write_end = os.pipe()
        self.start("xvfb", [xvfb, "-displayfd", str(write_end),
                            "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            test.fail("Xvfb did not start:\n" + tail(self.output_of("xvfb"), 20))
        self.display = ":" + number
        self.environment = dict(os.environ, DISPLAY=self.display, SPEECHD_ADDRESS=self.speech_server.address)
        self.start("metacity", ["metacity", "--replace"], env=self.environment)
        self.orca_log = os.path.join(folder, "orca-debug.log")
        self.orca = self.start("orca", ["orca", "--user-prefs=" + self.orca_settings(),
                                        "--debug-file=" + self.orca_log], env=self.orca_environment())
        test.addCleanup(self.report)
        self.expect("Screen reader on", patience=30)

    def orca_settings(self):
        """A settings folder of Orca's own, so that a user's Orca settings
        are neither read nor written."""
        settings = os.path.join(self.folder, "orca")
        os.mkdir(settings)
        with open(os.path.join(settings, "orca-customizations.py"), "w") as file:
            file.write(CUSTOMIZATIONS % self.braille.path)
        return settings

    def orca_environment(self):
        environment = dict(self.environment)
        found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=False)
        if found.returncode == 0:
            stand_ins = os.path.join(self.folder, "stand-ins")
            os.mkdir(stand_ins)
            pgrep = os.path.join(stand_ins, "pgrep")
            with open(pgrep, "w") as file:
                file.write(PGREP_FINDING_NONE)
            os.chmod(pgrep, 0o755)
            environment["PATH"] = stand_ins + os.pathsep + environment.get("PATH", os.defpath)
        return environment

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
        return process

    def listen(self):
        while True:
            try:
                self.speech.lines.append(self.speech_server.utterances.get_nowait()[1])
            except queue.Empty:
                break
        self.braille.take()

    def wait_for(self, said, text, what, patience):
        end = time.monotonic() + patience
        while True:
            self.listen()
            if said.find(text):
                return
            if self.orca.poll() is not None:
                self.fail("Orca stopped (exit status %d) while the test waited for it to %s %r"
                          % (self.orca.returncode, what, text))
            if time.monotonic() > end:
                self.fail("Orca did not %s %r" % (what, text))
            time.sleep(0.01)

    def expect(self, text, patience=PATIENCE):
        """Waits for Orca to say a line holding `text`, after the last one
        expected."""
        self.wait_for(self.speech, text, "say", patience)

    def expect_braille(self, text, patience=PATIENCE):
        """Waits for Orca to show a braille line holding `text`, after the
        last one expected."""
        self.wait_for(self.braille.said, text, "show in braille", patience)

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
        """Everything Orca said and showed, for the test's log."""
        self.listen()
        print("Orca said:\n%s\nand showed in braille:\n%s"
              % (indented(self.speech.lines), indented(self.braille.said.lines)), file=sys.stderr)
