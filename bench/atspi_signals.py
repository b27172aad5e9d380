"""What being read costs the game: one scripted game (bench/scripted_game.py),
each time on a desktop and accessibility bus of its own, with nobody
listening, with a listener of every event, and with Orca; rounds of the
three in turn. Prints the game's CPU per game and the signals it sent per
exchange (medians of the rounds), and what sent the signals of one exchange.
docs/benchmarks.md has the figures.

    PYTHONPATH=tests/access/atspi python3 bench/atspi_signals.py GAME [XVFB] [ROUNDS]
"""

import collections
import json
import os
import statistics
import subprocess
import sys

from game_session import PRIVATE_SESSION

SCRIPTED_GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scripted_game.py")
SET_UPS = ("quiet", "listener", "orca")
RUN_LIMIT = 180  # seconds for one run, Orca's start included


def run(set_up, game, xvfb):
    """One run in a session of its own, where nothing that it starts
    outlives it; its report."""
    try:
        done = subprocess.run([PRIVATE_SESSION, "--alone", sys.executable, SCRIPTED_GAME, set_up, game, xvfb],
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=RUN_LIMIT,
                              check=False)
    except subprocess.TimeoutExpired as expired:
        sys.exit("the %s run took over %d s; its output:\n%s" % (set_up, RUN_LIMIT, expired.stderr or ""))
    lines = done.stdout.splitlines()
    if done.returncode != 0 or not lines:
        sys.exit("the %s run failed (status %d):\n%s" % (set_up, done.returncode, done.stderr[-4000:]))
    return json.loads(lines[-1])  # the accessibility registry writes to the same output before it


def exchanges(report):
    return [step for step in report["steps"] if step["moves"] == 2]


def signals(step):
    return sum(step["signals"].values())


def calls(step):
    return sum(step["calls"].values())


def figures(report):
    game_steps = [step for step in report["steps"] if step["moves"] > 0]
    return {
        "game": report["cpu"]["game"],
        "orca": report["cpu"].get("orca"),
        "per exchange": statistics.mean(signals(step) for step in exchanges(report)),
        "per move": sum(signals(step) for step in game_steps) / sum(step["moves"] for step in game_steps),
        "per game": sum(signals(step) for step in report["steps"]),
        "calls": sum(calls(step) for step in report["steps"]),
    }


def median(reports, key):
    values = [figures(report)[key] for report in reports]
    return None if None in values else statistics.median(values)


def print_table(reports_by_set_up, rounds):
    quiet = median(reports_by_set_up["quiet"], "game")
    print("Medians of %d rounds; CPU is utime + stime from /proc/PID/stat." % rounds)
    print()
    print("| Set-up | Game's CPU per game | × quiet | Orca's CPU per game | Signals per exchange "
          "| per move | per game | Calls to the game per game |")
    print("|---|---|---|---|---|---|---|---|")
    for set_up in SET_UPS:
        reports = reports_by_set_up[set_up]
        game = median(reports, "game")
        orca = median(reports, "orca")
        print("| %s | %.0f ms | %.2f | %s | %.1f | %.1f | %.0f | %.0f |" % (
            set_up, game * 1000, game / quiet, "%.0f ms" % (orca * 1000) if orca is not None else "-",
            median(reports, "per exchange"), median(reports, "per move"), median(reports, "per game"),
            median(reports, "calls")))
    print()
    for set_up in SET_UPS:
        print("%s, each round: game %s ms; signals per step %s" % (
            set_up, " / ".join("%.0f" % (report["cpu"]["game"] * 1000) for report in reports_by_set_up[set_up]),
            " / ".join(" ".join(str(signals(step)) for step in report["steps"])
                       for report in reports_by_set_up[set_up])))


def print_breakdown(report):
    steps = report["steps"]
    print()
    print("The listener's first round, step by step: its time, when its last signal came, its signals, and the "
          "events libatspi handed to the listener:")
    for step in steps:
        print("  %-18s %4.1f s %4.1f s %4d %4d" % (step["name"], step["seconds"], step["last_signal"] or 0,
                                                   signals(step), step["events"]))
    typical = statistics.median_low(signals(step) for step in exchanges(report))
    shown = next(step for step in exchanges(report) if signals(step) == typical)
    print()
    print("The signals of %s, the median exchange, by event and source (how many objects sent them):"
          % shown["name"])
    for key, count in sorted(shown["signals"].items(), key=lambda item: (-item[1], item[0])):
        event, source = key.split("\t")
        print("  %4d  %-40s %s (%d)" % (count, event, source, shown["objects"][source]))
    whole = collections.Counter()
    for step in steps:
        whole.update(step["signals"])
    print()
    print("The whole game's signals, %d steps, by event and source:" % len(steps))
    for key, count in sorted(whole.items(), key=lambda item: (-item[1], item[0])):
        event, source = key.split("\t")
        print("  %4d  %-40s %s" % (count, event, source))


def print_orca_calls(report):
    whole = collections.Counter()
    for step in report["steps"]:
        whole.update(step["calls"])
    print()
    print("Orca's first round: the calls the game was sent, by caller and method:")
    for key, count in sorted(whole.items(), key=lambda item: (-item[1], item[0])):
        caller, method = key.split("\t")
        print("  %5d  %-8s %s" % (count, caller, method))


def main():
    usage = "usage: " + __doc__.strip().splitlines()[-1].strip()
    if not 2 <= len(sys.argv) <= 4 or (len(sys.argv) == 4 and not sys.argv[3].isdigit()):
        sys.exit(usage)
    game = os.path.abspath(sys.argv[1])
    xvfb = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/Xvfb"
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    for program in (game, xvfb):
        if not os.access(program, os.X_OK):
            sys.exit("%s is no program one can run\n%s" % (program, usage))
    if rounds < 1:
        sys.exit(usage)
    reports_by_set_up = {set_up: [] for set_up in SET_UPS}
    load_before = os.getloadavg()[0]
    for number in range(1, rounds + 1):
        for set_up in SET_UPS:
            report = run(set_up, game, xvfb)
            print("round %d, %s: game %.2f s" % (number, set_up, report["cpu"]["game"]), file=sys.stderr, flush=True)
            reports_by_set_up[set_up].append(report)
    # The machine's two cores may be shared; the load tells how much.
    print("Load average (1 min) before and after: %.2f, %.2f." % (load_before, os.getloadavg()[0]))
    print_table(reports_by_set_up, rounds)
    print_breakdown(reports_by_set_up["listener"][0])
    print_orca_calls(reports_by_set_up["orca"][0])


if __name__ == "__main__":
    main()
