"""Hearing words before choosing them, and words offered while typing: a
click on a word of the word bank says it, a double-click types it; the
spelling check says the suggestion chosen; word prediction offers the rest
of the word being typed, put in by a click or Alt and its number as one
step for Undo, and offers what a sounded-out word sounds like ("fon" gives
"phone"); Speak as You Type spells a slip out letter by letter; a full stop
after a word from the word bank takes its space's place. What is said is
read from the program's speech log (PENWHIRL_SPEECH_LOG), written whether or
not a loudspeaker is found."""

import os

from journey import a11y
from journey.case import JourneyCase
from journey.x11 import wait_for


class Prediction(JourneyCase):

    def start_logged(self):
        self.log = os.path.join(self.profile.root, "speech.log")
        return self.start(env={"PENWHIRL_SPEECH_LOG": self.log})

    def said(self):
        try:
            with open(self.log, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def wait_said(self, text, after=0):
        """Waits for text to be said (after the first `after` lines of the log); the lines then."""
        wait_for(lambda: text in self.said()[after:], 15, f"{text!r} to be said (said: {self.said()})")
        return self.said()

    # ---- hearing words -------------------------------------------------------------

    def test_word_bank_click_says_double_click_types(self):
        program = self.start_logged()
        program.click_text()
        program.type("I ")
        program.wait_text("I ")
        program.press("Word Bank", "push button")
        bank = program.app.window(name_starts="Word Bank")
        words = a11y.find(bank, role_is="list", name_is="Words")
        entry = a11y.find(words, role_is="list item", name_is="because", showing_only=False)
        program.reveal(entry, words)
        with self.step("a click says it"):
            before = len(self.said())
            program.click(entry)
            self.wait_said("because", before)
            self.assertEqual(program.text(), "I ")
        with self.step("a double-click types it"):
            program.double_click(entry)
            program.wait_text("I because ")

    def test_spelling_offers_the_name_and_says_the_choice(self):
        program = self.start_logged()
        program.click_text()
        program.type("tim went home.")
        program.wait_text("tim went home.")
        program.press("Check Spelling", "push button")
        dialog = program.dialog("Check Spelling")
        suggestions = a11y.find(dialog, role_is="list", name_is="Suggestions")
        first = wait_for(lambda: next(iter(a11y.find_all(suggestions, role_is="list item")), None), 10,
                         "a suggestion")
        with self.step("the name first"):
            self.assertEqual(a11y.name(first), "Tim")
        with self.step("the suggestion chosen is said"):
            before = len(self.said())
            program.click(first)
            self.wait_said("Tim", before)
        with self.step("changed"):
            program.press("Change", "push button", within=dialog)
            program.wait_text("Tim went home.")
            program.click(a11y.find_all(program.message(timeout=10), role_is="push button")[0])
            program.app.no_window(name_is="Check Spelling")

    # ---- word prediction -----------------------------------------------------------

    def strip(self, program):
        return a11y.find(program.active_document(), name_is="Word prediction", timeout=10)

    def offered(self, program, word):
        """The strip's button offering word, waited for."""
        def look():
            for button in a11y.find_all(self.strip(program), role_is="push button"):
                number, _, offer = a11y.name(button).partition(" ")
                if offer == word:
                    return button
            return None
        return wait_for(look, 10, f"{word!r} to be offered")

    def prediction_item(self, program):
        """Opens the Tools menu; its Word Prediction item."""
        bar = a11y.find(program.frame(), role_is="menu bar")
        tools = a11y.find(bar, name_is="Tools", role_is="menu item")
        program.click(tools)
        return wait_for(lambda: program._shown_menu_item(tools, "Word Prediction"), 10, "Word Prediction in Tools")

    def strip_hidden(self, program):
        wait_for(lambda: not a11y.find_all(program.active_document(), name_is="Word prediction"), 10,
                 "the strip to hide")

    def test_prediction_puts_in_the_whole_word(self):
        program = self.start_logged()
        program.click_text()
        with self.step("off for a new user"):
            item = self.prediction_item(program)
            self.assertFalse(a11y.is_checked(item))
            program.click(item)
        program.type("We ")
        # Each row on a line of its own: how the word is chosen, and in what.
        rows = [("click", False), ("Alt+number", True)]
        for number, (how, bold) in enumerate(rows):
            with self.step("chosen", how=how, bold=bold):
                if number:
                    program.key("Return")
                if bold:
                    program.key("ctrl+b")
                program.type("bec")
                before = program.wait_text(lambda t: t.endswith("bec"))
                button = self.offered(program, "because")
                if how == "click":
                    program.click(button)
                else:
                    program.key(f"alt+{a11y.name(button).split(' ')[0]}")
                text = program.wait_text(before[:-3] + "because ")
                values, _, _ = a11y.text_attributes(program.editor(), len(text) - 3)
                self.assertEqual(values.get("weight") == "bold", bold, values)
                program.key("ctrl+z")
                program.wait_text(before)
        with self.step("no words after Undo"):
            self.strip_hidden(program)
        with self.step("Esc hides the strip"):
            # Backspace is typing too: words come again.
            program.key("BackSpace")
            self.strip(program)
            program.key("Escape")
            self.strip_hidden(program)
            program.wait_text(before[:-1])

    def test_teacher_preset_turns_it_on(self):
        self.profile.set_user_setting("Word Prediction", "yes")
        program = self.start()
        program.click_text()
        program.type("bec")
        self.offered(program, "because")
        item = self.prediction_item(program)
        self.assertTrue(a11y.is_checked(item))
        program.key("Escape")

    def test_sounded_out_word_by_alt_number(self):
        self.profile.set_user_setting("Word Prediction", "yes")
        program = self.start()
        program.click_text()
        program.type("my fon")
        program.wait_text("my fon")
        with self.step("fon offers phone"):
            button = self.offered(program, "phone")
        with self.step("the strip stands below the page"):
            strip = a11y.extents(self.strip(program))
            page = a11y.extents(program.editor())
            self.assertGreaterEqual(strip[1], page[1] + page[3] - 1, (strip, page))
        with self.step("Alt and its number put it in"):
            program.key(f"alt+{a11y.name(button).split(' ')[0]}")
            program.wait_text("my phone ")

    def test_welsh_story_is_offered_no_english(self):
        self.profile.set_user_setting("Word Prediction", "yes")
        program = self.start()
        program.click_text()
        program.type("my fon")
        self.offered(program, "phone")
        program.key("ctrl+a", "Delete")
        with self.step("Tools > Language > Cymraeg"):
            program.menu("Tools", "Language", lambda name: name.replace("&", "").startswith("Cymraeg"))
        program.click_text()
        for typed in ("fon", "Once "):
            with self.step("nothing English offered", typed=typed):
                program.type(typed)
                program.wait_text(lambda t, typed=typed: t.endswith(typed))
                self.strip_hidden(program)

    def test_slip_heard_letter_by_letter(self):
        self.profile.set_user_setting("Speak As You Type", "yes", "Software\\Barvosk Soft\\Penwhirl\\Speech")
        program = self.start_logged()
        program.click_text()
        program.type("my frend ")
        program.wait_text("my frend ")
        with self.step("a word spelt right is said"):
            self.wait_said("my")
        with self.step("a slip is spelt out"):
            said = self.wait_said("f, r, e, n, d")
            self.assertNotIn("frend", said)

    def test_full_stop_after_a_word_bank_word(self):
        program = self.start()
        program.click_text()
        program.type("my best ")
        program.wait_text("my best ")
        program.press("Word Bank", "push button")
        bank = program.app.window(name_starts="Word Bank")
        words = a11y.find(bank, role_is="list", name_is="Words")
        entry = a11y.find(words, role_is="list item", name_is="friend", showing_only=False)
        program.reveal(entry, words)
        program.double_click(entry)
        program.wait_text("my best friend ")
        with self.step("the full stop takes the space's place"):
            program.type(".")
            program.wait_text("my best friend.")
