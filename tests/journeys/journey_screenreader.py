"""A blind child's lesson with the Orca screen reader, by the keyboard alone:
she writes, hears the line under the caret and what Backspace took, makes
the title bold from the toolbar and Tabs past its end back to the story.
At each step Orca must say where the keyboard is and what changed (names,
roles, states, the words under the caret)."""

from journey import story
from journey.case import JourneyCase
from journey.orca import Orca


class ScreenReader(JourneyCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if not Orca.available():
            raise unittest_skip("orca is missing (scripts/install-deps.sh --test installs it)")
        cls.orca = Orca(cls.desktop).start()

    def hears(self, expected, *keys, typed=None, timeout=30):
        """Presses keys (and types text) and waits until Orca says expected
        (a piece of one utterance, or a test of them all); returns what it said."""
        mark = self.orca.mark()
        for key in keys:
            self.program.key(key)
        if typed:
            self.program.type(typed)
        return self.orca.wait_said(expected, since=mark, timeout=timeout)

    def test_a_lesson_by_ear(self):
        self.program = program = self.start()

        with self.step("the story is named as the program starts"):
            self.orca.wait_said("Document text", since=0, timeout=60)

        with self.step("writing, and the line under the caret"):
            program.type("My dog\n")
            program.type("Sam is big. ")
            program.wait_text("My dog\nSam is big. ")
            self.hears("My dog", "Up")

        with self.step("deleting says what went"):
            self.hears(lambda said: "g" in [u.strip() for u in said], "End", "BackSpace")
            program.type("g")
            program.wait_text("My dog\nSam is big. ")

        with self.step("a bold title from the toolbar"):
            self.hears("selected", "Home", "shift+End")
            self.hears("New Document", "F6")
            for _ in range(12):
                said = self.hears(lambda said: any("button" in u or "check box" in u for u in said), "Tab")
                if any(u.startswith("Bold") for u in said):
                    break
            else:
                self.fail("Tab never reached Bold")
            self.hears("checked", "space")
            self.hears("Document text", "Escape")
            runs = dict(story.runs(program.editor(), 0, 6))
            self.assertEqual(runs["My dog"].get("weight"), "bold")

        with self.step("Tab past the last toolbar button goes back to the story"):
            self.hears("New Document", "F6")
            said = self.hears("Document text", "shift+Tab")
            self.assertFalse(any("frame" in u and "Untitled" in u for u in said), said)
            program.wait_text("My dog\nSam is big. ")


def unittest_skip(reason):
    import unittest
    return unittest.SkipTest(reason)
