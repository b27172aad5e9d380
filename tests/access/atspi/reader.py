"""Stands in for a screen reader beside the game, as Orca does: it listens to
the game's events and to every key, from a process of its own, so that Qt's
accessibility bridge holds each key until the reader has seen it.

    python3 reader.py    (prints "listening" once it is)
"""

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402


def main():
    pyatspi.Registry.registerEventListener(lambda event: None, "object:", "window:", "focus:")
    pyatspi.Registry.registerKeystrokeListener(
        lambda event: False,  # seen, and passed on
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True, preemptive=True)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
