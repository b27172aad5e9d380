"""Speech as a listener hears it: Speech Dispatcher and espeak-ng as Debian
installs them, playing into a PulseAudio sink of their own that takes sound
in real time and sends it nowhere. So a message takes as long to say as it
does for a user, and a reader's request to stop speaking cuts it or cancels
what waits behind it, as it would for a user. (ALSA's "null" device takes
sound as fast as it comes, so nothing would ever be cut there.)

What became of each message is read back from Speech Dispatcher's own log,
at its most detailed level: the text it queued, and the events it sent its
client as the message began, ended, or was cancelled, each with its time.
"""

import os
import re
import shutil
import subprocess
import time

from lateness import Stopwatch

# The only changes made to Speech Dispatcher's settings as Debian installs
# them: its sound goes to the private sound server, and it logs every message
# to a folder of the test's. Later lines of its settings override earlier ones.
SYSTEM_SETTINGS = "/etc/speech-dispatcher"
SETTINGS = 'AudioOutputMethod "pulse"\nLogLevel 5\nLogDir "%s"\n'

# An entry of the log: "[Sat Jan  2 20:12:58 2027 : 901821] speechd: ...",
# up to the next entry; an entry may run over several lines.
ENTRY = re.compile(r"^\[(\w{3} \w{3} +\d+ [\d:]+ \d+) : (\d+)\] speechd: (.*?)(?=^\[\w{3} \w{3} )",
                   re.MULTILINE | re.DOTALL)
QUEUED = re.compile(r"Queueing message \|(.*)\| with priority \d+$", re.DOTALL)
# The server's reply to a client: a message's number as it is queued (225),
# and the events of a message (701 began, 702 ended, 703 cancelled), each
# with the message's number.
REPLY = re.compile(r"^\d+:REPLY:\|(\d{3})-(\d+)")
EVENTS = ("701", "702", "703")
SSML_MARK = re.compile(r"<[^>]*>")
# Speech Dispatcher stamps an entry with the seconds of time() and the
# microseconds of a gettimeofday() made after it, and time() may lag behind:
# where the two straddle a second, as they may when the machine is busy, the
# stamp reads a second early. It stamps and writes each entry under one lock,
# so the stamps of the log never go back; one that does, by less than a
# second, is a second later.

HEARD, CUT, CANCELLED, SPEAKING, WAITING = "heard", "cut", "cancelled", "speaking", "waiting"


def plain(text):
    """A message's words, without SSML's marks and escapes."""
    text = SSML_MARK.sub("", text)
    for escape, character in (("&lt;", "<"), ("&gt;", ">"), ("&quot;", '"'), ("&apos;", "'"), ("&amp;", "&")):
        text = text.replace(escape, character)
    return " ".join(text.split())


class Message:
    """One message a client asked to be spoken, and what became of it."""

    def __init__(self, number, text, queued):
        self.number = number
        self.text = text
        self.queued = queued
        self.began = None
        self.stopped = None  # when it ended, or was cut or cancelled
        self.ended_whole = False

    @property
    def settled(self):
        """Whether it has ended, been cut or been cancelled."""
        return self.stopped is not None

    @property
    def fate(self):
        if self.stopped is None:
            return WAITING if self.began is None else SPEAKING
        if self.began is None:
            return CANCELLED
        return HEARD if self.ended_whole else CUT

    def describe(self, start):
        """One line of the heard transcript, in seconds from `start`."""
        def at(moment):
            return "%6.2f" % (moment - start) if moment is not None else "     -"
        spoken = ""
        if self.began is not None:
            spoken = " for %.2f s" % ((self.stopped or time.time()) - self.began)
        return "%s %s %-9s%-12s %r" % (at(self.queued), at(self.began), self.fate, spoken, self.text)


class PacedSpeech:
    """PulseAudio with a null sink and Speech Dispatcher playing into it, in
    `folder`; `start(name, command, env)` starts each, as a process that is
    stopped when the test ends. Clients find the server through `address`."""

    def __init__(self, folder, start, environment):
        self.log = os.path.join(folder, "speech-dispatcher-log", "speech-dispatcher.log")
        self.read = 0  # characters of the log already taken
        self.last_stamp = None
        self.pending = ""  # the start of an entry whose end is not in the log yet
        self.messages = []
        self.by_number = {}
        self.early_events = {}  # message number -> [(code, time)] logged before the number was given
        self.queued_text = None
        self.socket = os.path.join(folder, "speech-dispatcher.socket")

        pulse = os.path.join(folder, "pulse")
        os.mkdir(pulse)
        self.environment = dict(environment, PULSE_SERVER="unix:" + os.path.join(pulse, "native"),
                                PULSE_RUNTIME_PATH=pulse)
        start("pulseaudio", ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                             "-L", "module-null-sink sink_name=heard",
                             "-L", "module-native-protocol-unix socket=" + os.path.join(pulse, "native")],
              env=self.environment)
        self.wait_for(lambda: subprocess.run(["pactl", "info"], env=self.environment, stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL).returncode == 0, "PulseAudio")

        settings = os.path.join(folder, "speech-dispatcher")
        shutil.copytree(SYSTEM_SETTINGS, settings)
        with open(os.path.join(settings, "speechd.conf"), "a") as file:
            file.write(SETTINGS % os.path.dirname(self.log))
        os.mkdir(os.path.dirname(self.log))
        start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                    "--config-dir", settings, "--communication-method", "unix_socket", "--socket-path", self.socket],
              env=self.environment)
        self.wait_for(lambda: os.path.exists(self.socket), "Speech Dispatcher")

    @property
    def address(self):
        return "unix_socket:" + self.socket

    @staticmethod
    def wait_for(condition, what, patience=15.0):
        stopwatch = Stopwatch()
        while not condition():
            stopwatch.look()
            if stopwatch.elapsed() > patience:
                raise AssertionError(stopwatch.never_came(what + " to start", patience))
            time.sleep(0.05)

    def take(self):
        """Reads what the log has gained; returns the messages queued since
        the last call, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                file.seek(self.read)
                data = file.read()
                self.read = file.tell()
        except FileNotFoundError:
            return []
        text = self.pending + data
        new = []
        end = 0
        for entry in ENTRY.finditer(text):
            end = entry.end()
            stamp = time.mktime(time.strptime(entry.group(1), "%a %b %d %H:%M:%S %Y")) + int(entry.group(2)) / 1e6
            if self.last_stamp is not None and self.last_stamp - 1 <= stamp < self.last_stamp - 1e-6:
                stamp += 1
            self.last_stamp = stamp
            message = self.note(stamp, entry.group(3).strip())
            if message is not None:
                new.append(message)
        self.pending = text[end:]
        return new

    def note(self, at, entry):
        queued = QUEUED.match(entry)
        if queued:
            self.queued_text = (at, plain(queued.group(1)))
            return None
        reply = REPLY.match(entry)
        if not reply:
            return None
        code, number = reply.group(1), int(reply.group(2))
        if code == "225" and self.queued_text is not None:
            message = Message(number, self.queued_text[1], self.queued_text[0])
            self.queued_text = None
            self.messages.append(message)
            self.by_number[number] = message
            for early_code, early_at in self.early_events.pop(number, []):
                self.event(message, early_code, early_at)
            return message
        message = self.by_number.get(number)
        if message is not None:
            self.event(message, code, at)
        elif code in EVENTS:
            # Speech Dispatcher's speaking thread may begin a message, and
            # even end it, before the thread that queued it has given the
            # client its number: a busy machine keeps one from the CPU while
            # the other runs. Its events wait for the number.
            self.early_events.setdefault(number, []).append((code, at))
        return None

    @staticmethod
    def event(message, code, at):
        if code == "701":
            message.began = at
        elif code in ("702", "703"):
            message.stopped = at
            message.ended_whole = code == "702"

    def transcript(self, start, messages=None):
        return "\n".join(message.describe(start) for message in (self.messages if messages is None else messages))
