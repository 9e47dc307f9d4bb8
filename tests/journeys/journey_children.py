"""What a five-year-old meets: a word from the word bank and the date, each
landing with its space; Save As offering the story's first words; a kitten
found in the clip-art gallery and put in the story; and, with the teacher's
big buttons, every button in reach. CTest runs it on a small netbook's screen."""

import datetime
import os
import subprocess

from journey import a11y, fit, story, x11
from journey.case import JourneyCase
from journey.x11 import wait_for


def dates():
    """Today as the Date & Time dialog writes it in English ("05-Dec-26"), read
    from the system's clock; two around midnight."""
    def now():
        return subprocess.run(["date", "+%d-%b-%y"], env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"},
                              capture_output=True, text=True, check=True).stdout.strip()
    return {now(), (datetime.datetime.now() + datetime.timedelta(minutes=1)).strftime("%d-%b-%y")}


class Children(JourneyCase):

    def keep(self, label):
        if os.environ.get("PENWHIRL_JOURNEY_SCREENSHOTS"):
            self.screenshot(label)

    def open_word_bank(self, program, name):
        """Opens the word bank and in it the shipped list name (its File > Open)."""
        program.menu("Tools", "Word Bank")
        bank = program.app.window(name_starts="Word Bank")
        program.menu("File", "Open...", within=bank)
        shipped = os.path.join(os.path.dirname(program.binary), "Word Banks", name)
        program.answer_file_dialog("Open Word Bank", shipped)
        return program.app.window(name_starts="Word Bank")

    def put_in_word(self, program, bank, word):
        words = a11y.find(bank, role_is="list", name_is="Words")
        entry = a11y.find(words, role_is="list item", name_is=word, showing_only=False)
        program.reveal(entry, words)
        program.double_click(entry)

    def put_in_date(self, program):
        program.menu("Insert", "Date & Time...")
        dialog = program.dialog("Date & Time")
        formats = a11y.find(dialog, role_is="list", name_is="Date and time formats")
        today = dates()
        row = wait_for(lambda: next((r for r in a11y.find_all(formats, role_is="list item")
                                     if a11y.name(r) in today), None), 10, f"a row reading {today}")
        date = a11y.name(row)
        program.click(row)
        program.press("Insert", "push button", within=dialog)
        program.app.no_window(name_is="Date & Time")
        return date

    def test_word_and_date_land_with_their_space(self):
        program = self.start()
        program.click_text()
        # "tiger" is in the shipped animals list, opened as a teacher would.
        bank = self.open_word_bank(program, "Animals.txt")
        # Each row on a new line: what the child typed, then what goes in, and the line it makes.
        rows = [
            ("nice.", "tiger", "nice. tiger "),
            ("", "tiger", "tiger "),
            ("my ", "tiger", "my tiger "),
            ("(", "tiger", "(tiger "),
            ("one", "date", "one {date}"),
        ]
        for number, (typed, put_in, expected) in enumerate(rows):
            with self.step("put in", typed=typed, what=put_in):
                if number:
                    # The word bank gave the keyboard back to the story.
                    program.key("Return")
                program.type(typed)
                program.wait_text(lambda t: t.endswith(typed))
                if put_in == "date":
                    expected = expected.format(date=self.put_in_date(program))
                else:
                    self.put_in_word(program, bank, put_in)
                program.wait_text(lambda t: t.split("\n")[-1] == expected)

    def test_picture_story_saved_under_its_first_words(self):
        program = self.start()
        program.click_text()
        program.type("My dragon story\nA ")
        program.wait_text("My dragon story\nA ")

        with self.step("kitten in the gallery"):
            program.menu("Insert", "Clipart...")
            gallery = program.dialog("Clip Art")
            search = a11y.find(gallery, role_is="text", name_is="Search:")
            program.click(search)
            program.type("kitten")
            pictures = a11y.find(gallery, role_is="list", name_is="Pictures")
            cat = a11y.find(pictures, role_is="list item", name_is="cat", timeout=15)
            shown = [a11y.name(p) for p in a11y.find_all(pictures, role_is="list item")]
            self.assertTrue(all("cat" in name or "kitten" in name for name in shown), shown)
            program.click(cat)
            program.press("Insert", "push button", within=gallery)
            program.app.no_window(name_is="Clip Art")
            program.wait_text("My dragon story\nA " + story.OBJECT)

        with self.step("Save As offers the first words"):
            program.menu("File", "Save As...")
            dialog = program.dialog("Save As")
            name = a11y.find(dialog, role_is="text", name_is="File name:")
            wait_for(lambda: a11y.text(name) == "My dragon story.rtf", 10, "the offered name")
            selected = lambda: name.queryText().getSelection(0)[:2] if name.queryText().getNSelections() else None
            # Only the words are selected: typing keeps the extension.
            wait_for(lambda: selected() == (0, len("My dragon story")), 10, "the words to be selected")
            program.type("Kitty")
            wait_for(lambda: a11y.text(name) == "Kitty.rtf", 10, "the typed name")
            program.key("Return")
            program.app.no_window(name_is="Save As")
            saved = self.documents_folder("Kitty.rtf")
            wait_for(lambda: os.path.exists(saved), 20, f"{saved} to be written")
        with self.step("the picture is in the file"):
            wait_for(lambda: "[Kitty]" in program.frame_window().name(), 10, "the story to take its name")
            with open(saved, "rb") as f:
                self.assertIn(b"\\pict", f.read())

    def test_big_buttons_fit(self):
        self.profile.set_user_setting("Big Buttons", "yes")
        program = self.start()
        program.click_text()
        frame = fit.settled(program.frame_window())
        area = self.desktop.work_area()
        client = frame.client_rect()

        with self.step("main window"):
            self.keep("main window")
            found = fit.problems(self.desktop, frame, program.frame())
            self.assertEqual(found, [], "\n".join(found))
        with self.step("toolbar"):
            rows = [program.control("Toolbar", "tool bar")]
            second = a11y.find_all(program.frame(), name_is="Toolbar, second row", role_is="tool bar")
            rows += second
            buttons = [b for row in rows for b in a11y.find_all(row)
                       if a11y.role(b) in ("push button", "check box", "toggle button") and a11y.name(b)]
            names = [a11y.name(b) for b in buttons]
            # Every button on one of the rows: none behind the arrow.
            self.assertEqual([a11y.role(n) for row in rows for n in a11y.find_all(row, name_is="More Buttons")], [])
            for wanted in ("Bold", "Word Bank", "Read Aloud", "Check Spelling"):
                self.assertIn(wanted, names)
            for button in buttons:
                rect = a11y.extents(button)
                self.assertTrue(x11.inside(rect, area) and x11.inside(rect, client),
                                f"{a11y.name(button)!r} at {rect}: work area {area}, window {client}")
            # Big: pictures with their captions under them, taller than the menu bar.
            menu_bar = a11y.extents(a11y.find(program.frame(), role_is="menu bar"))
            self.assertGreater(min(a11y.extents(b)[3] for b in buttons), 2 * menu_bar[3])

        with self.step("word bank"):
            program.press("Word Bank", "push button")
            bank = program.app.window(name_starts="Word Bank")
            x_bank = fit.settled(program.x_window(a11y.name(bank)))
            self.keep("word bank")
            found = fit.problems(self.desktop, x_bank, bank)
            self.assertEqual(found, [], "\n".join(found))
            words = a11y.find(bank, role_is="list", name_is="Words")
            self.assertTrue(x11.inside(a11y.extents(words), area))

        with self.step("gallery"):
            program.click_text()
            program.menu("Insert", "Clipart...")
            gallery = program.dialog("Clip Art")
            x_gallery = fit.settled(program.x_window("Clip Art"))
            found = fit.problems(self.desktop, x_gallery, gallery)
            self.assertEqual(found, [], "\n".join(found))
            self.keep("gallery")
            program.press("Cancel", "push button", within=gallery)
            program.app.no_window(name_is="Clip Art")
