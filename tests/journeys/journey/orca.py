"""The Orca screen reader on a journey's desktop, as a blind child uses it:
started on the desktop's own bus with its own preferences, speaking into a
null sink (orca/nullspeechfactory.py, a speech server that discards the
words), and keeping a debug log of every utterance. A journey reads what
Orca said from that log ("SPEECH OUTPUT: '...'" lines) and waits for what it
expects to hear."""

import json
import os
import re
import shutil
import subprocess

from .session import SetupError
from .x11 import Timeout, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
NULL_SPEECH = os.path.join(os.path.dirname(HERE), "orca")

# What the journeys change of Orca's preferences: speech into the null sink,
# no tutorial hints between the words. (Braille stays as it is: with it off,
# Orca 43 stops logging what it says.)
PREFERENCES = {
    "speechServerFactory": "nullspeechfactory",
    "speechFactoryModules": ["nullspeechfactory"],
    "speechServerInfo": None,
    "enableSpeech": True,
    "enableTutorialMessages": False,
}

# Orca's own hook for a user's changes, run as it starts: its debug log is
# written a line at a time, so a journey reads each utterance as it is said
# (Python would otherwise hold the last few kilobytes back).
CUSTOMIZATIONS = """import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""


def preferences():
    """Orca's preferences file as Orca itself writes it at a first start
    (every general setting, the default profile), with the journeys' changes."""
    from orca import settings
    general = {name: getattr(settings, name) for name in settings.userCustomizableSettings}
    general.update(PREFERENCES)
    return {
        "general": general,
        "profiles": {"default": {"profile": settings.profile, "pronunciations": {}, "keybindings": {}}},
        "pronunciations": {},
        "keybindings": {},
    }

# The words Orca says once it is listening.
READY = "Screen reader on."

_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=|\{|\s*$|\s+\{|\s+None)", re.MULTILINE)


class Orca:
    def __init__(self, desktop):
        self.desktop = desktop
        self.root = os.path.join(desktop.root, "orca")
        self.prefs = os.path.join(self.root, "prefs")
        self.log = os.path.join(self.root, "debug.out")
        self.process = None

    @staticmethod
    def available():
        return shutil.which("orca") is not None

    def start(self, timeout=90):
        if not self.available():
            raise SetupError("orca is missing (scripts/install-deps.sh --test installs it)")
        os.makedirs(self.prefs, exist_ok=True)
        with open(os.path.join(self.prefs, "user-settings.conf"), "w") as f:
            json.dump(preferences(), f, indent=4)
        with open(os.path.join(self.prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        env = dict(self.desktop.env)
        env["PYTHONPATH"] = NULL_SPEECH
        # Orca's own settings stay in memory, never in a shared dconf.
        env["GSETTINGS_BACKEND"] = "memory"
        env["NO_AT_BRIDGE"] = "1"  # Orca's own windows stay out of the tree it reads
        # What Orca prints (a script's exception) goes beside its log.
        with open(self.log + ".stderr", "wb") as errors:
            self.process = self.desktop._spawn(["orca", "--replace", "--user-prefs", self.prefs,
                                                "--debug-file", self.log], env=env,
                                               stdout=subprocess.DEVNULL, stderr=errors)
        self.wait_said(READY, since=0, timeout=timeout)
        return self

    def running(self):
        return self.process is not None and self.process.poll() is None

    # ---- what it said --------------------------------------------------------------

    def mark(self):
        """A place in the log: what is said after it is what said(mark) returns."""
        try:
            return os.path.getsize(self.log)
        except OSError:
            return 0

    def said(self, since=0):
        """Every utterance since the mark, in order."""
        try:
            with open(self.log, "rb") as f:
                f.seek(since)
                text = f.read().decode("utf-8", "replace")
        except OSError:
            return []
        return _UTTERANCE.findall(text)

    def wait_said(self, expected, since, timeout=20):
        """Waits until Orca has said expected (a piece of one utterance, or a test
        of the whole list of utterances) since the mark; returns the utterances."""
        last = [[]]

        def heard():
            if not self.running():
                raise AssertionError(f"Orca ended (exit {self.process.returncode})")
            last[0] = self.said(since)
            if callable(expected):
                return expected(last[0])
            return any(expected in u for u in last[0])
        try:
            wait_for(heard, timeout, f"Orca to say {expected!r}", interval=0.2)
        except Timeout:
            raise AssertionError(f"Orca did not say {expected!r}; it said {last[0]!r}") from None
        return last[0]
