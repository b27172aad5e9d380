"""What a test says when something came late: what it waited for, how long
it allowed, how long it took or that it never came, and how busy the machine
and the programs under test were meanwhile. CI machines are loaded, and a
failure has to tell load from a fault: a game that waited seconds for a CPU
was late because of load; one that had the CPU and did nothing, or has died,
was not.

Programs to tell of are registered with watch(); a Stopwatch notes, from the
moment it is made, how long each of them ran on a CPU and how long it waited
for one, and how long the test itself did: the sums over a program's threads
and over every process it started, so that one busy thread or a speech
synthesizer's process counts.

The numbers come from the kernel's per-thread accounting in /proc, the load
from /proc/loadavg and /proc/pressure/cpu; what a machine lacks is left out.
"""

import os
import time

WATCHED = {}  # name -> a process (a Popen, or anything with pid and poll())


def watch(name, process):
    """Tells of `process` in every report from now on, as `name`."""
    WATCHED[name] = process


def unwatch(name):
    WATCHED.pop(name, None)


def span(seconds):
    if seconds < 1:
        return "%.0f ms" % (seconds * 1000)
    return "%.2f s" % seconds if seconds < 10 else "%.1f s" % seconds


def ending(status):
    return "died of signal %d" % -status if status < 0 else "exited with status %d" % status


def _read(path):
    try:
        with open(path) as file:
            return file.read()
    except OSError:
        return None


def cpu_pressure():
    """The share of the last 10 s in which some runnable task waited for a
    CPU, in per cent, or None where the kernel does not tell."""
    text = _read("/proc/pressure/cpu")
    if not text:
        return None
    for field in text.split("\n", 1)[0].split():
        if field.startswith("avg10="):
            return float(field[len("avg10="):])
    return None


def machine_load():
    """How busy the machine is now, in words."""
    one, five, fifteen = os.getloadavg()
    cores = os.cpu_count()
    words = "load %.2f, %.2f, %.2f (1, 5, 15 min) on %d cores" % (one, five, fifteen, cores)
    allowed = len(os.sched_getaffinity(0))
    if allowed < cores:
        words += ", %d of them the test's" % allowed
    pressure = cpu_pressure()
    if pressure is not None:
        words += ", some task waiting for a CPU %.0f %% of the last 10 s" % pressure
    return words


def _threads(pid, descendants):
    """The threads of a process, and of every process it started if
    `descendants`, as paths of their folders in /proc."""
    found, pending = [], [pid]
    while pending:
        process = pending.pop()
        try:
            threads = os.listdir("/proc/%d/task" % process)
        except OSError:
            continue
        for thread in threads:
            folder = "/proc/%d/task/%s" % (process, thread)
            found.append(folder)
            if descendants:
                pending += [int(child) for child in (_read(folder + "/children") or "").split()]
    return found


def cpu_times(pid, descendants=True):
    """{thread: (seconds run, seconds waited for a CPU)} of a process."""
    times = {}
    for folder in _threads(pid, descendants):
        fields = (_read(folder + "/schedstat") or "").split()
        if len(fields) >= 2:
            times[folder] = (int(fields[0]) / 1e9, int(fields[1]) / 1e9)
    return times


class Stopwatch:
    """Times something from now, and how long each watched program and the
    test itself meanwhile ran and waited for a CPU. A wait may note each look
    at what it waits for, so that a report tells how often it could look."""

    def __init__(self):
        self.programs = dict(WATCHED)
        self.before = {name: cpu_times(process.pid) for name, process in self.programs.items()}
        self.before["the test"] = cpu_times(os.getpid(), descendants=False)
        self.start = time.monotonic()
        self.looks = 0
        self.last_look = self.start
        self.longest_between_looks = 0.0

    def elapsed(self):
        return time.monotonic() - self.start

    def look(self):
        now = time.monotonic()
        self.looks += 1
        self.longest_between_looks = max(self.longest_between_looks, now - self.last_look)
        self.last_look = now

    def _cpu(self, name, now):
        before = self.before[name]
        ran = sum(times[0] - before.get(thread, (0.0, 0.0))[0] for thread, times in now.items())
        waited = sum(times[1] - before.get(thread, (0.0, 0.0))[1] for thread, times in now.items())
        return "%s ran %s and waited %s for a CPU" % (name, span(max(ran, 0.0)), span(max(waited, 0.0)))

    def meanwhile(self):
        """What the programs did meanwhile, and the load now, in words."""
        parts, fates = [], []
        for name, process in [*self.programs.items(), ("the test", None)]:
            status = process.poll() if process else None
            now = cpu_times(process.pid) if process else cpu_times(os.getpid(), descendants=False)
            if status is not None:
                fates.append("%s %s" % (name, ending(status)))
            elif now:  # where the kernel tells
                parts.append(self._cpu(name, now))
        words = "meanwhile " + ", ".join(fates + parts) if fates or parts else "meanwhile no figures"
        if self.looks:
            words += "; looked %d times, at most %s apart" % (self.looks, span(self.longest_between_looks))
        return words + "; " + machine_load()

    def never_came(self, what, patience):
        """A wait's failure: `what` did not come within `patience` seconds."""
        return "waited %s in vain for %s (gave up after %s; %s)" % (
            span(patience), what, span(self.elapsed()), self.meanwhile())

    def too_late(self, what, took, allowed):
        """A budget's failure: `what` took `took` seconds, more than `allowed`."""
        return "%s: %s, %s more than the %s allowed (%s)" % (
            what, span(took), span(took - allowed), span(allowed), self.meanwhile())
