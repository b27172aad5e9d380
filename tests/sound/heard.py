"""What a listener hears of the game, and when the screen showed it: a
PulseAudio server of the test's own with a null sink, which takes sound in
real time and plays it nowhere; parec recording the sink's monitor, as a
listener would hear it; and the X server's damage reports on the game's
window, when each frame reached the screen.

Both clocks are the machine's monotonic clock. A recorded frame's time is
found from when parec handed it over: the sink plays in real time, so a
frame k frames before a block's end was played k / rate before that end,
and no block arrives before its last frame was played.
A damage report is timed as the server stamps it, in milliseconds of the
same clock.
"""

import os
import signal
import subprocess
import threading
import time

import numpy
from Xlib import X, display as xdisplay
from Xlib.error import ConnectionClosedError
from Xlib.ext import damage

RATE = 48000  # frames per second, as the game plays
CHANNELS = 2
SINK = "zumeko"
FULL_SCALE = 32767

# The null sink renders this little ahead of what it plays, at most, as a
# device's does.
SINK_LATENCY = 0.010  # seconds
# A frame's time is found from the blocks recorded this near it.
ALIGNMENT_SPAN = 1.0  # seconds
# A sound has begun where the level first passes this, of full scale, after
# at least SILENCE_BEFORE of less.
ONSET_LEVEL = 0.01
SILENCE_BEFORE = 0.030  # seconds
# A sound's place and pitch are taken from its first PITCH_WINDOW.
PITCH_WINDOW = 0.100  # seconds


class SoundServer:
    """PulseAudio in `folder` with one null sink, its default, at the game's
    rate. Clients find it through `environment`."""

    def __init__(self, folder, start):
        self.folder = os.path.join(folder, "pulse")
        os.makedirs(self.folder, exist_ok=True)
        self.socket = os.path.join(self.folder, "native")
        self.environment = dict(os.environ, PULSE_SERVER="unix:" + self.socket, PULSE_RUNTIME_PATH=self.folder)
        self.process = start(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                              "-L", "module-null-sink sink_name=%s rate=%d channels=%d" % (SINK, RATE, CHANNELS),
                              "-L", "module-native-protocol-unix socket=" + self.socket], self.environment)
        deadline = time.monotonic() + 15
        while subprocess.run(["pactl", "info"], env=self.environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise AssertionError("PulseAudio did not start")
            time.sleep(0.05)
        render_as_a_device(start, self.environment, SINK)

    def streams(self):
        """The playback streams the server has, by the name of the client,
        but for the test's own silence."""
        listed = subprocess.run(["pactl", "list", "sink-inputs"], env=self.environment, capture_output=True,
                                text=True).stdout
        names = [line.split("=", 1)[1].strip().strip('"') for line in listed.splitlines()
                 if line.strip().startswith("application.process.binary")]
        return [name for name in names if name != "pacat"]

    def freeze(self):
        os.kill(self.process.pid, signal.SIGSTOP)

    def thaw(self):
        os.kill(self.process.pid, signal.SIGCONT)

    def kill(self):
        self.process.kill()
        self.process.wait()


def sink_latency(environment, sink):
    """A sink's latency now, in seconds, as its server tells it."""
    listed = subprocess.run(["pactl", "list", "sinks"], env=environment, capture_output=True, text=True).stdout
    named = False
    for line in listed.splitlines():
        if line.strip().startswith("Name:"):
            named = line.split(":", 1)[1].strip() == sink
        if named and line.strip().startswith("Latency:"):
            return int(line.split()[1]) / 1e6
    return float("inf")


def render_as_a_device(start, environment, sink):
    """Has a null sink render as a device's sink does, as it plays.

    A null sink that nothing plays on renders two seconds at a time, and
    takes a stream's shorter latency only once those are done: the first
    sound would wait for them, and a recording's block would come before it
    is heard. While a stream of low latency plays on it, silence here, it
    renders as it plays, once the two seconds it rendered before are over."""
    start(["pacat", "--playback", "--device=" + sink, "--format=s16le", "--rate=%d" % RATE,
           "--channels=%d" % CHANNELS, "--latency-msec=5", "--raw", "/dev/zero"], environment)
    deadline = time.monotonic() + 15
    while sink_latency(environment, sink) > SINK_LATENCY:
        if time.monotonic() > deadline:
            raise AssertionError("the null sink's latency stayed at %.3f s" % sink_latency(environment, sink))
        time.sleep(0.05)


class Recording:
    """A sink's monitor, recorded from now until stop()."""

    def __init__(self, environment, sink=SINK):
        self.process = subprocess.Popen(
            ["parec", "--device=%s.monitor" % sink, "--format=s16le", "--rate=%d" % RATE,
             "--channels=%d" % CHANNELS, "--latency-msec=5", "--raw"],
            env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.blocks = []  # (arrival, bytes)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while True:
            data = os.read(self.process.stdout.fileno(), 4096)
            if not data:
                return
            self.blocks.append((time.monotonic(), data))

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.reader.join()
        data = b"".join(block for _, block in self.blocks)
        frame_bytes = 2 * CHANNELS
        data = data[:len(data) // frame_bytes * frame_bytes]
        self.samples = numpy.frombuffer(data, dtype="<i2").reshape(-1, CHANNELS).astype(numpy.int32)
        # Where each block ends, in frames, and when it came.
        received = 0
        self.ends = []
        for arrival, block in self.blocks:
            received += len(block)
            self.ends.append((received // frame_bytes, arrival))
        return self

    def time_of(self, frame):
        """When a frame of the recording was played: the earliest moment that
        the arrival of every block around it allows, each block having come
        after its last frame was played. Only blocks near the frame count, so
        that the sink's clock may drift from the machine's over a run."""
        near = ALIGNMENT_SPAN * RATE
        return min(arrival - (end - frame) / RATE for end, arrival in self.ends if abs(end - frame) <= near)

    def frame_at(self, moment):
        """The frame played at `moment`, near enough for a sound's notes."""
        first = self.ends[0][1] - self.ends[0][0] / RATE
        return int(round((moment - first) * RATE))


class Sound:
    """One sound as heard: when it began, where between the speakers (0 the
    left alone, 1 the right alone), its pitch, how long it was heard."""

    def __init__(self, recording, first, last):
        self.began = recording.time_of(first)
        self.length = (last - first) / RATE
        window = recording.samples[first:first + int(PITCH_WINDOW * RATE)].astype(float)
        left, right = (numpy.sqrt(numpy.mean(window[:, channel] ** 2)) for channel in (0, 1))
        self.place = right / (left + right)
        mono = window.sum(axis=1) * numpy.hanning(len(window))
        spectrum = numpy.abs(numpy.fft.rfft(mono, n=1 << 16))
        peak = int(numpy.argmax(spectrum[1:])) + 1
        # Between the bins, where the parabola through the peak's top lies.
        before, at, after = numpy.log(spectrum[peak - 1:peak + 2] + 1e-9)
        offset = 0.5 * (before - after) / (before - 2 * at + after)
        self.pitch = (peak + offset) * RATE / (1 << 16)
        self.peak = int(numpy.abs(recording.samples[first:last]).max())

    def describe(self, since):
        return "%.3f s, %.3f s long, place %.2f, %.0f Hz" % (self.began - since, self.length, self.place, self.pitch)


def sounds(recording):
    """Every sound in the recording, in order: each from its onset to the
    last frame above the onset's level before the next onset."""
    level = numpy.abs(recording.samples).max(axis=1) > ONSET_LEVEL * FULL_SCALE
    loud = numpy.flatnonzero(level)
    heard = []
    if len(loud) == 0:
        return heard
    gap = int(SILENCE_BEFORE * RATE)
    starts = [loud[0]] + [loud[i] for i in range(1, len(loud)) if loud[i] - loud[i - 1] > gap]
    ends = [loud[i - 1] for i in range(1, len(loud)) if loud[i] - loud[i - 1] > gap] + [loud[-1]]
    for first, last in zip(starts, ends):
        heard.append(Sound(recording, int(first), int(last)))
    return heard


def pitches(recording, sound, step=0.05):
    """The pitch of a sound every `step` seconds, for a motif's notes."""
    found = []
    first = recording.frame_at(sound.began)
    for at in numpy.arange(0, sound.length - PITCH_WINDOW, step):
        start = first + int(at * RATE)
        piece = Sound(recording, start, start + int(PITCH_WINDOW * RATE))
        found.append(piece.pitch)
    return found


class Frames:
    """The X server's reports of what the game drew on its window, each
    (moment, x, y, width, height) in window coordinates, as they come."""

    def __init__(self, display_name, window_title):
        self.display = xdisplay.Display(display_name)
        deadline = time.monotonic() + 15
        self.window = None
        while self.window is None:
            for window in self.display.screen().root.query_tree().children:
                if window.get_wm_name() == window_title:
                    self.window = window
            if time.monotonic() > deadline:
                raise AssertionError("no window named " + window_title)
            time.sleep(0.05)
        self.display.damage_query_version()
        self.damage = self.window.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()
        self.reports = []
        self.lags = []  # how long after its stamp each report came
        self.stopped = False
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        notify = self.display.extension_event.DamageNotify
        while not self.stopped:
            try:
                if not self.display.pending_events():
                    time.sleep(0.001)
                    continue
                event = self.display.next_event()
            except ConnectionClosedError:
                return  # the server has gone, at the test's end
            if event.type == notify:
                self.reports.append((self.moment(event.timestamp), event.area.x, event.area.y, event.area.width,
                                     event.area.height))
                self.lags.append(time.monotonic() - self.reports[-1][0])

    @staticmethod
    def moment(stamp):
        """A server time, in milliseconds of the monotonic clock modulo
        2^32, as a moment of time.monotonic()."""
        now = time.monotonic() * 1000
        base = now - (now % (1 << 32))
        at = base + stamp
        if at > now + (1 << 31):
            at -= 1 << 32
        return at / 1000

    def last_drawing(self, point, since, until):
        """When the last frame between `since` and `until` that drew over
        `point` came; None if none did."""
        x, y = point
        found = None
        for moment, left, top, width, height in list(self.reports):
            if since <= moment <= until and left <= x < left + width and top <= y < top + height:
                found = moment
        return found

    def close(self):
        self.stopped = True
        self.reader.join()
        try:
            self.display.close()
        except ConnectionClosedError:
            pass
