"""The faults of Qt Multimedia that the game's sound output lives with, each
played against Qt alone (BareSink.cpp) on a PulseAudio server of the test's
own that goes away while the sink plays. A fault's row says from which Qt
on it shows; when a Qt no longer shows it, or shows it where the row says it
does not, the test fails, saying what the game may then drop.

    python3 sink_fault_test.py BARE_SINK
"""

import collections
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sound"))
from heard import SoundServer  # noqa: E402

# Longer than any Qt takes to see its server gone, and than the game waits
# for a device that takes nothing (DeviceOutput::kStallPatience).
NOTICED_WITHIN = 3.0  # seconds
ANSWERED_WITHIN = 10.0  # seconds
ACTIVE, IDLE = 0, 3  # QAudio::State
NO_ERROR = 0  # QAudio::Error

Fault = collections.namedtuple("Fault", "name since when_gone")
Seen = collections.namedtuple("Seen", "qt first second status")

FAULTS = [
    Fault("a sink whose server went away stays active, without an error, and takes nothing",
          since=(6, 11),
          when_gone="the game still takes a device that takes nothing for gone, for a server that hangs"),
    Fault("starting a sink after the server went away aborts the program",
          since=(6, 11),
          when_gone="GameSounds may open the device again at the key once it was lost"),
]


def shows(fault, seen):
    if fault is FAULTS[0]:
        state, error, _ = seen.first
        return state in (ACTIVE, IDLE) and error == NO_ERROR
    return seen.status == -signal.SIGABRT


class SinkFaultTest(unittest.TestCase):
    def play_until_the_server_goes(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)

        def start(command, environment):
            process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(end, process)
            return process

        def end(process):
            if process.poll() is None:
                process.kill()
            process.wait()

        server = SoundServer(folder, start)
        sink = subprocess.Popen([BARE_SINK], env=server.environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(end, sink)
        qt = tuple(int(part) for part in sink.stdout.readline().split()[1].split(".")[:2])
        self.assertEqual(sink.stdout.readline().strip(), "playing")
        time.sleep(0.5)
        server.kill()
        time.sleep(NOTICED_WITHIN)
        sink.stdin.write("again\n")
        sink.stdin.flush()
        first = tuple(int(value) for value in sink.stdout.readline().split()[1:])
        second = sink.stdout.readline().strip()
        try:
            status = sink.wait(ANSWERED_WITHIN)
        except subprocess.TimeoutExpired:
            self.fail("the bare sink did not end %.0f s after it was asked to" % ANSWERED_WITHIN)
        sink.stdin.close()
        sink.stdout.close()
        return Seen(qt, first, second, status)

    def test_each_fault_shows_from_the_qt_its_row_names(self):
        seen = self.play_until_the_server_goes()
        print("Qt %d.%d: first sink %s, second %r, status %d" % (*seen.qt, seen.first, seen.second, seen.status),
              file=sys.stderr)
        wrong = []
        for fault in FAULTS:
            expected = seen.qt >= fault.since
            if shows(fault, seen) and not expected:
                wrong.append("Qt %d.%d shows that %s, which its row says shows from Qt %d.%d on"
                             % (*seen.qt, fault.name, *fault.since))
            elif expected and not shows(fault, seen):
                wrong.append("Qt %d.%d no longer shows that %s: %s for this Qt"
                             % (*seen.qt, fault.name, fault.when_gone))
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    BARE_SINK = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
