"""How long the game takes to answer a screen reader while a disc falls: the
button of an empty column is pressed through AT-SPI, and for the next
second the table is asked, again and again, for one of its cells, each time a
call the game must answer itself. Prints the slowest and the median answer
per drop. docs/benchmarks.md has the figures.

    PYTHONPATH=tests/access/atspi tests/access/atspi/private-session \
        python3 bench/atspi_latency.py GAME [XVFB] [DROPS]
"""

import statistics
import sys
import time

import pyatspi

from game_session import GameSession, pump, wait_for


def main():
    game = sys.argv[1]
    xvfb = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin/Xvfb"
    drops = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    session = GameSession(game, xvfb)
    new_game = session.find(pyatspi.ROLE_PUSH_BUTTON, "Opnieuw")
    table = session.table.queryTable()
    slowest, medians = [], []
    try:
        for _ in range(drops):
            session.press(new_game)
            wait_for("an empty board", lambda: session.cell(6, 4) == "leeg")
            session.press(session.players_turn(4))
            answers = []
            end = time.monotonic() + 1.0
            while time.monotonic() < end:
                asked = time.monotonic()
                table.getAccessibleAt(5, 3)
                answers.append(time.monotonic() - asked)
            slowest.append(max(answers) * 1000)
            medians.append(statistics.median(answers) * 1000)
            pump(2.0)  # the computer's answer
    finally:
        session.close()
    print("%d drops; answers to a screen reader during the drop, in ms" % drops)
    print("slowest answer of a drop: median %.1f, worst %.1f" % (statistics.median(slowest), max(slowest)))
    print("median answer of a drop:  median %.2f, worst %.2f" % (statistics.median(medians), max(medians)))


if __name__ == "__main__":
    main()
