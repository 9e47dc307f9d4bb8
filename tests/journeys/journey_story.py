"""A child writes and formats a story, makes a bullet list, saves it, closes
it and opens it again: everything she made comes back, in this program and
when LibreOffice reads the file."""

import os

from journey import a11y, story
from journey.case import JourneyCase
from journey.x11 import wait_for

TITLE, PLAIN, ITEMS, TABBED, INDENTED, ENDING = (
    "My Dragon", "Once upon a time a green dragon lived in a cave.", ["eggs", "milk", "cake"],
    "Name:\tSam", "She had a big red hat.", "The End")
RED = "#dc1e1e"  # the Font Style dialog's "Red"


class Story(JourneyCase):

    def select_paragraph(self, program, index):
        """Clicks into the paragraph and selects it from its start to its end, with keys."""
        editor = program.editor()
        start, line = story.paragraphs(a11y.text(editor))[index]
        story.put_caret(program, editor, start, len(line))
        program.key("Home", "shift+End")

    def double_click_word(self, program, word):
        editor = program.editor()
        offset = a11y.text(editor).index(word)
        x, y, w, h = a11y.text_extents(editor, offset, offset + len(word))
        program.input.double_click(x + w // 2, y + h // 2)
        wait_for(lambda: a11y.selection(editor) == (offset, offset + len(word)), 10,
                 f"{word!r} selected (the selection is {a11y.selection(editor)})")

    def font_style(self, program, size=None, colour=None):
        program.press("Font Style", "push button")
        dialog = program.dialog("Font")
        if size:
            box = program.control("Size", "text", within=dialog)
            program.click(box)
            program.key("ctrl+a")
            program.type(str(size))
        if colour:
            program.press(colour, within=dialog)
        program.press("OK", "push button", within=dialog)
        program.app.no_window(name_is="Font")

    def write_the_story(self, program, picture):
        program.click_text()
        program.type(TITLE + "\n" + PLAIN + "\n" + "\n".join(ITEMS) + "\n")
        program.type("Name:")
        program.key("Tab")
        program.type("Sam\n" + INDENTED + "\n" + ENDING + "\n")
        program.wait_text("\n".join([TITLE, PLAIN, *ITEMS, TABBED, INDENTED, ENDING, ""]))

        # The title: centred, bold, large and red.
        self.select_paragraph(program, 0)
        program.press("Centre")
        program.press("Bold")
        self.font_style(program, size=20, colour="Red")
        # A word in italic, a word underlined.
        self.double_click_word(program, "green")
        program.press("Italic")
        self.double_click_word(program, "cave")
        program.key("ctrl+u")
        # The list.
        self.select_paragraph(program, 2)
        program.key("shift+Down", "shift+Down")
        program.press("Bullet Points")
        # A tab stop, clicked on the ruler, for the line with the tab.
        self.select_paragraph(program, 5)
        program.key("Home")
        ruler = program.control("Ruler", "filler", within=program.active_document())
        first = program.control("First Line Indent", "spin button", within=ruler)
        right = program.control("Right Indent", "spin button", within=ruler)
        fx, _, fw, _ = a11y.extents(first)
        rx, _, _, _ = a11y.extents(right)
        rul = a11y.extents(ruler)
        program.input.click(fx + fw // 2 + (rx - fx) // 4, rul[1] + rul[3] // 2)
        # An indented paragraph: the left indent marker dragged to the right.
        self.select_paragraph(program, 6)
        program.key("Home")
        left = program.control("Left Indent", "spin button", within=ruler)
        lx, ly, lw, lh = a11y.shown_extents(left)
        program.input.drag(lx + lw // 2, ly + lh // 2, lx + lw // 2 + (rx - fx) // 8, ly + lh // 2)
        # The end, on the right.
        self.select_paragraph(program, 7)
        program.key("End")
        program.press("Right Justify")
        # A picture on the last line, then the date below it.
        program.key("ctrl+End")
        program.menu("Insert", "Picture...")
        program.answer_file_dialog("Insert Picture", picture)
        program.wait_text(lambda t: story.OBJECT in t)
        program.key("Return")
        program.menu("Insert", "Date & Time...")
        dialog = program.dialog("Date & Time")
        formats = a11y.find(dialog, role_is="list", name_is="Date and time formats")
        date = a11y.name(a11y.find_all(formats, role_is="list item")[0])
        program.press("Insert", "push button", within=dialog)
        program.wait_text(lambda t: t.endswith(date))
        return date

    def test_every_key_counts(self):
        # Words with an empty line after each, as a child spaces out a poem:
        # every Enter pressed makes its line.
        program = self.start()
        program.click_text()
        words = ["sun", "moon", "star", "cloud", "rain"]
        for word in words:
            program.type(word)
            program.key("Return", "Return")
        with self.step("lines"):
            program.wait_text("\n\n".join(words) + "\n\n")

    def test_story_comes_back_whole(self):
        picture = story.write_png(os.path.join(self.profile.root, "dragon.png"))
        saved = self.documents_folder("Dragon.rtf")
        program = self.start()
        date = self.write_the_story(program, picture)
        written = story.facts(program)

        # What the child made, as she sees it before saving.
        texts = [p["text"] for p in written]
        by_line = {p["text"]: p for p in written}
        with self.step("written: text"):
            self.assertEqual(texts, [TITLE, PLAIN, *ITEMS, TABBED, INDENTED, ENDING, story.OBJECT, date])
        with self.step("written: title"):
            self.assertEqual(by_line[TITLE]["alignment"], "center")
            self.assertEqual(by_line[TITLE]["runs"], [(TITLE, {"weight": "bold", "size": "20", "fg-color": "220,30,30"})])
        with self.step("written: italic and underline"):
            self.assertIn(("green", {"size": "12", "style": "italic"}), by_line[PLAIN]["runs"])
            self.assertIn(("cave", {"size": "12", "underline": "single"}), by_line[PLAIN]["runs"])
        with self.step("written: bullets"):
            self.assertEqual([p["text"] for p in written if p["bullet"]], ITEMS)
            # Each item is drawn right of the plain text, its bullet in the room left of it.
            for item in ITEMS:
                self.assertGreater(by_line[item]["x"], by_line[PLAIN]["x"], item)
        with self.step("written: tab stop, indent and alignment"):
            self.assertEqual(len(by_line[TABBED]["ruler"]["tabs"]), 1, by_line[TABBED]["ruler"])
            self.assertGreater(by_line[INDENTED]["ruler"]["Left Indent"], 0)
            self.assertGreater(by_line[INDENTED]["x"], by_line[PLAIN]["x"])
            self.assertEqual(by_line[ENDING]["alignment"], "right")
        with self.step("no indent the child did not set"):
            for p in written:
                self.assertEqual(p["ruler"].get("Right Indent"), 0.0, p["text"])

        # Saved, closed, opened again.
        program.save_as(saved)
        program.menu("File", "Close")
        wait_for(lambda: not program.frame_window().name().startswith("Penwhirl - "), 15, "the story to close")
        program.menu("File", "Open...")
        program.answer_file_dialog("Open Document", saved)
        wait_for(lambda: "Dragon" in program.frame_window().name(), 15, "the story to open")
        again = story.facts(program)
        with self.step("reopened: text"):
            self.assertEqual([p["text"] for p in again], texts)
        for before, after in zip(written, again):
            with self.step("reopened", paragraph=before["text"]):
                self.assertEqual(after, before)

        # LibreOffice reads the same story from the file.
        odt = story.office_convert(saved, "odt", self.profile.root)
        if odt is None:
            self.skipTest("LibreOffice is not installed")
        office = story.office_facts(odt)
        with self.step("LibreOffice: text"):
            self.assertEqual([p["text"] for p in office], texts)
        by_text = {p["text"]: p for p in office}
        with self.step("LibreOffice: title"):
            pieces = [(t, f) for t, f in by_text[TITLE]["pieces"] if t.strip()]
            self.assertEqual(by_text[TITLE]["alignment"], "center")
            for _, formats in pieces:
                self.assertEqual(formats.get("font-weight"), "bold")
                self.assertEqual(formats.get("font-size"), "20pt")
                self.assertEqual(formats.get("color", "").lower(), RED)
        with self.step("LibreOffice: italic and underline"):
            pieces = dict((t, f) for t, f in by_text[PLAIN]["pieces"])
            self.assertEqual(pieces.get("green", {}).get("font-style"), "italic")
            self.assertIn(pieces.get("cave", {}).get("underline"), ("solid",))
            self.assertEqual(pieces.get("green", {}).get("font-size", "12pt"), "12pt")
        with self.step("LibreOffice: bullets"):
            self.assertEqual([p["bullet"] for p in office], [f["bullet"] for f in written])
        with self.step("LibreOffice: tab stop and indent"):
            self.assertEqual(len(by_text[TABBED]["tabs"]), 1)
            self.assertAlmostEqual(by_text[TABBED]["tabs"][0], by_line[TABBED]["ruler"]["tabs"][0], delta=0.05)
            self.assertAlmostEqual(by_text[INDENTED]["left"], by_line[INDENTED]["ruler"]["Left Indent"], delta=0.05)
            for p in office:
                self.assertAlmostEqual(p["right"], 0.0, delta=0.01, msg=p["text"])
        with self.step("LibreOffice: alignment, picture and date"):
            self.assertIn(by_text[ENDING]["alignment"], ("end", "right"))
            self.assertEqual(by_text[story.OBJECT]["pictures"], 1)
            self.assertIn(date, by_text)
        text = story.office_convert(saved, "txt:Text (encoded):UTF8", self.profile.root)
        with self.step("LibreOffice: plain text"):
            with open(text, encoding="utf-8-sig") as f:
                lines = [line.strip() for line in f.read().splitlines() if line.strip()]
            for expected in (TITLE, PLAIN, *ITEMS, INDENTED, ENDING, date):
                self.assertTrue(any(line.endswith(expected) for line in lines), expected)
