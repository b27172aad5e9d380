"""What every test script here is run with: the game, then the Xvfb to run
it on, then the script's own arguments, then unittest's. A script's tests
derive from GameTestCase, which holds them, and the script ends by calling
main()."""

import sys
import unittest


class GameTestCase(unittest.TestCase):
    """A test of the game `game`, to be run on a display of the X server
    `xvfb`; a script's own arguments are attributes beside them."""

    game = None
    xvfb = None


def main(**own):
    """Runs the script's tests. Each keyword of `own` names an argument of
    the script's after the game and the Xvfb, in order, and gives what makes
    its value of the text."""
    names = ["game", "xvfb", *own]
    values = sys.argv[1:1 + len(names)]
    if len(values) < len(names):
        sys.exit("usage: %s %s [unittest's options]" % (sys.argv[0], " ".join(name.upper() for name in names)))
    GameTestCase.game, GameTestCase.xvfb = values[:2]
    for (name, make), text in zip(own.items(), values[2:]):
        setattr(GameTestCase, name, make(text))
    unittest.main(module="__main__", argv=sys.argv[:1] + sys.argv[1 + len(names):], verbosity=2)
