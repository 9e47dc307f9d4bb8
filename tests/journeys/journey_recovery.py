"""The program is killed (a power cut, a frozen session ended) while a child
has two stories open: one new, one opened from a file and changed. At the
next start she is offered them back, accepts with a click, finds each story
as it was, types on, and Save puts the opened story back in its file."""

import glob
import os
import subprocess

from journey import a11y, story
from journey.case import JourneyCase
from journey.x11 import wait_for


class Recovery(JourneyCase):

    def kept(self, *words):
        """Whether the kept copies of unsaved work hold every word."""
        copies = []
        for path in glob.glob(os.path.join(self.profile.recovery_folder(), "*.rtf")):
            try:
                with open(path, "rb") as f:
                    copies.append(f.read())
            except OSError:
                pass
        return all(any(w.encode() in c for c in copies) for w in words)

    def test_work_comes_back_after_a_kill(self):
        saved = self.documents_folder("Story.rtf")
        with open(saved, "w") as f:
            f.write("{\\rtf1\\ansi Saved part.\\par}")
        program = self.start()
        program.click_text()
        program.type("Big ")
        program.press("Bold")
        program.type("dog")
        program.press("Bold")
        program.type(" ran.\n")
        program.press("Bullet Points")
        program.type("eggs\nmilk")
        program.wait_text("Big dog ran.\neggs\nmilk")

        # The saved story, double-clicked in the file manager: handed to the running program.
        second = subprocess.run([program.binary, saved], env=program.env, timeout=60,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertEqual(second.returncode, 0)
        wait_for(lambda: "Story" in program.frame_window().name(), 20, "the story to open")
        program.click_text()
        program.type(" Then more.")
        program.wait_text("Saved part. Then more.")

        wait_for(lambda: self.kept("ran.", "milk", "more."), 40, "the unsaved work to be kept")
        program.kill()

        program = self.start()
        with self.step("offered back"):
            program.message(timeout=30)
            program.answer_message("Yes")
            wait_for(lambda: len(self.captions(program)) == 2, 30, "both stories back")
        with self.step("the new story, as it was"):
            document = program.document("Untitled:1")
            self.assertEqual(program.text(document), "Big dog ran.\neggs\nmilk")
            runs = story.runs(program.editor(document), 0, len("Big dog ran."))
            self.assertIn(("dog", {"weight": "bold", "size": "12"}), runs)
        with self.step("the opened story, as it was"):
            self.assertEqual(program.text(program.document("Story")), "Saved part. Then more.")
        with self.step("bullets kept"):
            program.window_menu("Untitled:1")
            wait_for(lambda: "Untitled:1" in program.frame_window().name(), 10, "Untitled:1 in front")
            facts = story.facts(program)
            self.assertEqual([p["bullet"] for p in facts], [False, True, True])
            self.assertGreater(facts[1]["x"], facts[0]["x"])
        with self.step("typing goes on, and Save puts the story back in its file"):
            program.window_menu("Story")
            wait_for(lambda: "Story" in program.frame_window().name(), 10, "Story in front")
            program.click_text()
            program.type(" The end.")
            program.wait_text("Saved part. Then more. The end.")
            program.key("ctrl+s")
            wait_for(lambda: b"The end." in open(saved, "rb").read(), 20, "the story saved")
            self.assertIn(b"Then more.", open(saved, "rb").read())

    def captions(self, program):
        return list(program.documents())
