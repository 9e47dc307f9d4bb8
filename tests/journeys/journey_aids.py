"""The writing aids a child opens while she writes: the word bank, the
spelling check, Find & Replace, the word count and Read Aloud. Each is opened
and put away with the mouse, and after each she types on: the letters must
land in her story."""

from journey import a11y
from journey.case import JourneyCase
from journey.x11 import wait_for


class Aids(JourneyCase):

    def types_on(self, program, word):
        """Types word and waits for it in the story in front."""
        program.type(word)
        try:
            program.wait_text(lambda t: word in t, timeout=10)
        except AssertionError as e:
            self.fail(f"typed {word!r} after the window closed: {e}")

    def close_window(self, program, title):
        """Clicks the window's X, the close button of the window manager's title bar."""
        window = program.x_window(title)
        x, y, w, h = window.close_button()
        program.input.click(x + w // 2, y + h // 2)
        wait_for(lambda: not window.is_viewable(), 10, f"{title!r} to close")

    def test_each_aid_then_typing_goes_on(self):
        program = self.start()
        program.click_text()
        program.type("Teh cat sat on the mat. ")
        program.wait_text("Teh cat sat on the mat. ")

        def word_bank():
            program.press("Word Bank", "push button")
            bank = program.app.window(name_starts="Word Bank")
            words = a11y.find(bank, role_is="list", name_is="Words")
            entry = a11y.find(words, role_is="list item", name_is="because", showing_only=False)
            program.reveal(entry, words)
            program.double_click(entry)
            program.wait_text(lambda t: t.endswith("because "))
            self.close_window(program, a11y.name(bank))

        def spelling():
            program.press("Check Spelling", "push button")
            dialog = program.dialog("Check Spelling")
            program.press("Change", "push button", within=dialog)
            program.wait_text(lambda t: t.startswith("The cat"))
            # The check ends with a message, answered with the mouse.
            box = program.message(timeout=10)
            program.click(a11y.find_all(box, role_is="push button")[0])
            program.app.no_window(role_is="alert")
            program.app.no_window(name_is="Check Spelling")

        def find():
            program.menu("Edit", "Find & Replace...")
            dialog = program.dialog("Find & Replace")
            program.click(a11y.find(dialog, role_is="text"))
            program.type("mat")
            program.press("Find Next", "push button", within=dialog)
            # The word found is selected in the story.
            editor = program.editor()
            at = program.text().index("mat")
            wait_for(lambda: a11y.selection(editor) == (at, at + 3), 10,
                     f"'mat' selected (the selection is {a11y.selection(editor)})")
            program.press("Cancel", "push button", within=dialog)
            program.app.no_window(name_is="Find & Replace")
            # The word found is selected: typing puts the next at the story's end.
            program.click_text()

        def word_count():
            # Nine words (the story has only letters, digits, spaces and a full stop).
            words = len(program.text().split())
            self.assertEqual(words, 9, program.text())
            program.menu("Tools", "Word Count...")
            dialog = program.dialog("Word Count")
            said = lambda: [a11y.name(n) for n in a11y.find_all(dialog, role_is="label")]
            try:
                wait_for(lambda: f"No of words: {words}" in said(), 10, "the count")
            except AssertionError:
                self.fail(f"the word count says {said()}")
            program.press("OK", "push button", within=dialog)
            program.app.no_window(name_is="Word Count")

        def read_aloud():
            program.press("Read Aloud", "push button")
            # While it reads, the button stops it.
            stop = program.control("Stop Reading", "push button", within=program.active_document(), timeout=10)
            program.click(stop)
            program.control("Read Aloud", "push button", within=program.active_document(), timeout=10)

        rows = [("word bank", word_bank), ("spelling", spelling), ("find", find), ("word count", word_count),
                ("read aloud", read_aloud)]
        for number, (label, use) in enumerate(rows):
            with self.step(label):
                use()
                self.types_on(program, f"w{number} ")
