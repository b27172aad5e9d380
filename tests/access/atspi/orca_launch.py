"""How to start Orca, the screen reader, with settings of its own, as it
comes (braille on, nothing else changed), and with every braille line it
writes and every message it flashes appended at once to a log, as

    TIME LINE text
    TIME FLASH text

TIME from time.time(), newlines in text as spaces. A flashed message is also
a line on the display, so it is logged as both, FLASH first. Orca's debug
log holds the same lines, but in 43 and 48 through a buffer that is whole
only once Orca has stopped.

Orcas before 51 (43 on Debian 12, 48 on Debian 13) take a settings folder on
the command line and run an orca-customizations.py from it. Orca 51 (Debian
testing and unstable) has no such option: it keeps its settings in GSettings,
its folder under XDG_DATA_HOME, and runs user code only as an extension the
user has approved.
"""

import os
import re
import subprocess

# Before Orca 51: run by Orca from its settings folder as it starts. Orca
# writes a line through its debug printer, whatever the debug level:
# debug.println up to Orca 46 or so (43), debug.print_message since (48).
CUSTOMIZATIONS = """\
import time
import orca.braille
import orca.debug
import orca.settings

orca.settings.enableBraille = True
_log = open(%r, "a", encoding="utf-8", buffering=1)


def _keep(kind, text):
    _log.write("%%f %%s %%s\\n" %% (time.time(), kind, text.replace("\\n", " ")))


def _keeping_lines(printer):
    def keep_and_print(level, text="", *arguments, **options):
        if isinstance(text, str) and text.startswith("BRAILLE LINE:  '"):
            _keep("LINE", text[len("BRAILLE LINE:  '"):-1])
        return printer(level, text, *arguments, **options)
    return keep_and_print


for _name in ("println", "print_message"):
    if hasattr(orca.debug, _name):
        setattr(orca.debug, _name, _keeping_lines(getattr(orca.debug, _name)))

_display_message = orca.braille.displayMessage


def _keeping_flashes(message, *arguments, **options):
    _keep("FLASH", message)
    return _display_message(message, *arguments, **options)


orca.braille.displayMessage = _keeping_flashes
"""

# Orca 51 on: an extension, loaded once approved. Its braille hook sees each
# line Orca makes, as regions, before it is shown; a flashed message goes to
# the display without passing it, so braille.display_message is wrapped. A
# line shown again as it was, after a flash or a pan, passes neither, where
# 43 and 48 log it again. Braille is on in 51's defaults.
EXTENSION = """\
import time

from orca import braille
from orca.extension import Extension

_log = open(%r, "a", encoding="utf-8", buffering=1)


def _keep(kind, text):
    _log.write("%%f %%s %%s\\n" %% (time.time(), kind, text.replace("\\n", " ")))


class BrailleLog(Extension):
    GROUP_LABEL = "Braille log"

    def __init__(self):
        super().__init__()
        display_message = braille.display_message

        def keeping_flashes(message, *arguments, **options):
            _keep("FLASH", message)
            _keep("LINE", message)
            return display_message(message, *arguments, **options)

        braille.display_message = keeping_flashes

    def on_braille_output(self, output):
        # Returns nothing: the line is shown as Orca made it.
        _keep("LINE", "".join(region.string for region in output.regions if region.string))
"""
EXTENSION_NAME = "braille_log.py"

FIRST_WITH_EXTENSIONS = 51


def orca_version(environment):
    """Orca's major version: `orca --version` says "43.1" in 43, "Orca
    version 48.1, AT-SPI2 version: 2.56.2" in 48 and likewise since."""
    said = subprocess.run(["orca", "--version"], env=environment, capture_output=True, text=True,
                          check=True).stdout
    return int(re.search(r"(\d+)\.\d+", said).group(1))


def orca_launch(version, folder, braille_log, debug_log, environment):
    """The command line and environment that start Orca of that major
    `version` with its settings in `folder`, an empty folder of the caller's
    that Orca may write to, its braille kept in `braille_log` and its debug
    log in `debug_log`."""
    if version < FIRST_WITH_EXTENSIONS:
        with open(os.path.join(folder, "orca-customizations.py"), "w") as file:
            file.write(CUSTOMIZATIONS % braille_log)
        return ["orca", "--user-prefs=" + folder, "--debug-file=" + debug_log], environment

    # Orca 51 keeps its folder, and the extensions in it, under XDG_DATA_HOME,
    # and its settings, approvals among them, in GSettings. GLib's keyfile
    # backend keeps those in a file under XDG_CONFIG_HOME. Through dconf they
    # would go to the session's dconf service and its own database, outside
    # `folder`, and with no dconf installed they live in memory only: either
    # way the approval would not reach the run. (Orca also lists profiles with
    # the dconf tool, where installed; it reads XDG_CONFIG_HOME's database,
    # which is empty.)
    environment = dict(environment, XDG_DATA_HOME=folder, XDG_CONFIG_HOME=folder, GSETTINGS_BACKEND="keyfile")
    extensions = os.path.join(folder, "orca", "extensions")
    os.makedirs(extensions)
    with open(os.path.join(extensions, EXTENSION_NAME), "w") as file:
        file.write(EXTENSION % braille_log)
    # Orca runs an extension only once its approval, the file's hash, is in
    # its settings. Approving it starts no screen reader, but wants DISPLAY.
    subprocess.run(["orca", "--approve-extension", EXTENSION_NAME], env=environment, check=True,
                   capture_output=True)
    return ["orca", "--debug-file=" + debug_log], environment
