"""The base of every journey: a unittest case with its own private desktop
(one per journey file, shared by its tests) and a fresh program for each
test. A failing test or step leaves a screenshot in the artefacts folder and
prints its path."""

import contextlib
import os
import sys
import unittest

from . import account
from .program import Penwhirl
from .session import Desktop

# Set by run.py from its command line.
settings = {
    "program": None,
    "artefacts": None,
    "screen": (1366, 768),
    "panel_top": 0,
    "panel_bottom": 40,
    "scale": 1.0,
    "name": "journey",
}


class JourneyCase(unittest.TestCase):
    desktop = None
    # True: the desktop and the program run as a normal account even when the
    # harness runs as root (as CI does), for journeys about what a child's
    # account may not read or write (see account.py).
    normal_account = False

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(screen=settings["screen"], panel_top=settings["panel_top"],
                              panel_bottom=settings["panel_bottom"], artefacts=settings["artefacts"],
                              name=settings["name"],
                              account=account.normal_account() if cls.normal_account else None).start()

    @classmethod
    def tearDownClass(cls):
        if cls.desktop:
            cls.desktop.stop()

    def setUp(self):
        self.programs = []
        # Each test is a new child's account: no settings, files or kept work of another test.
        self.profile = self.desktop.profile()

    def start(self, *arguments, env=None, scale=None, profile=None, language=None):
        """Starts the program (again) on this journey's desktop, for this test's child
        (or for the account profile, another child's on the same machine); with
        language, the program is expected to speak it (program.tr gives its texts)."""
        program = Penwhirl(self.desktop, settings["program"], profile or self.profile,
                           scale=scale or settings["scale"], env=env, language=language)
        self.programs.append(program)
        return program.start(*arguments)

    def documents_folder(self, *parts):
        return os.path.join(self.profile.documents, *parts)

    def screenshot(self, label):
        """The screen now, kept as an artefact; set PENWHIRL_JOURNEY_SCREENSHOTS=1 for
        one of every window a journey checks, not only of failures."""
        path = self.desktop.screenshot(f"{self._testMethodName}-{label}")
        if path:
            print(f"\nscreenshot: {path}", file=sys.stderr)
        return path

    @contextlib.contextmanager
    def step(self, label, **params):
        """A named step (a row of a table): a subtest whose failure is photographed."""
        with self.subTest(label, **params):
            try:
                yield
            except Exception:
                self.screenshot("-".join([label] + [f"{k}={v}" for k, v in params.items()]))
                raise

    def tearDown(self):
        outcome = getattr(self, "_outcome", None)
        if outcome is not None and not getattr(outcome, "success", True):
            self.screenshot("failed")
        for program in self.programs:
            if program.running():
                program.kill()
