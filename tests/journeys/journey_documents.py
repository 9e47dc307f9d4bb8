"""A child with two stories, and a class's worth of eight: she goes from one
to another with Ctrl+Tab, Ctrl+Shift+Tab, the Window menu and the mouse,
closes one with its X, and after each step types on. Every word must land in
the story in front."""

from journey import a11y
from journey.case import JourneyCase
from journey.x11 import wait_for


class Documents(JourneyCase):

    def captions(self, program):
        return sorted(program.documents())

    def texts(self, program):
        return {c: program.text(program.document(c)) for c in self.captions(program)}

    def front(self, program):
        """The story in front, as the main window's title names it."""
        title = program.frame_window().name()
        return title[title.find("[") + 1:title.rfind("]")] if "[" in title else None

    def types_into(self, program, caption, word):
        """Types word; it must land at the end of caption's story, and nowhere else."""
        before = self.texts(program)
        program.type(word)
        try:
            wait_for(lambda: program.text(program.document(caption)).endswith(word), 6, f"{word!r} in {caption}")
        except AssertionError:
            self.fail(f"typed {word!r} for {caption}, which reads {program.text(program.document(caption))!r}")
        after = self.texts(program)
        for other, text in before.items():
            if other != caption:
                self.assertEqual(after.get(other), text, f"{word!r} went into {other}")

    def new_story(self, program):
        program.press("New Document", "push button", within=program.active_document())

    def close_with_x(self, program):
        """Clicks the X of the story in front (at the end of the menu bar while stories fill the window)."""
        bar = a11y.extents(a11y.find(program.frame(), role_is="menu bar"))
        program.input.click(bar[0] + bar[2] - 10, bar[1] + bar[3] // 2)

    def answer(self, program, button):
        program.answer_message(button)

    def test_two_stories(self):
        program = self.start()
        program.click_text()
        program.type("one")
        self.new_story(program)
        wait_for(lambda: self.front(program) == "Untitled:2", 10, "the new story")
        with self.step("new story"):
            self.types_into(program, "Untitled:2", "two")
        # Each way of going to the other story, and the story it brings to the front.
        rows = [
            ("Ctrl+Tab", lambda: program.key("ctrl+Tab"), "Untitled:1"),
            ("Ctrl+Tab again", lambda: program.key("ctrl+Tab"), "Untitled:2"),
            ("Ctrl+Shift+Tab", lambda: program.key("ctrl+shift+Tab"), "Untitled:1"),
            ("Window menu", lambda: program.menu("Window", "2 Untitled:2"), "Untitled:2"),
            ("Window menu back", lambda: program.menu("Window", "1 Untitled:1"), "Untitled:1"),
        ]
        for number, (label, switch, caption) in enumerate(rows):
            with self.step(label):
                switch()
                wait_for(lambda: self.front(program) == caption, 10, f"{caption} in front")
                self.types_into(program, caption, f" w{number}")
        with self.step("closed with its X"):
            self.close_with_x(program)
            self.answer(program, "No")
            wait_for(lambda: self.captions(program) == ["Untitled:2"], 10, "one story left")
            self.types_into(program, "Untitled:2", " last")

    def test_stories_side_by_side_switched_by_clicks(self):
        # A teacher's profile where stories open in windows of their own, not filling the frame.
        self.profile.set_user_setting("Doc Maximised", "no")
        program = self.start()
        program.click_text()
        program.type("one")
        self.new_story(program)
        wait_for(lambda: "focused" in a11y.states(program.document("Untitled:2")), 10, "the new story")
        program.type("two")
        for number, caption in enumerate(("Untitled:1", "Untitled:2", "Untitled:1")):
            with self.step("clicked", story=caption):
                self.click_title_bar(program, caption)
                self.types_into(program, caption, f" c{number}")
        with self.step("closed with its X"):
            self.click_title_bar(program, "Untitled:1", close=True)
            self.answer(program, "No")
            wait_for(lambda: self.captions(program) == ["Untitled:2"], 10, "one story left")
            self.types_into(program, "Untitled:2", " last")

    def click_title_bar(self, program, caption, close=False):
        """Clicks a story window's title bar (or its X, at the bar's right end)."""
        window = program.document(caption)
        fx, fy, fw, _ = a11y.extents(window)
        # The title bar is what the window shows above its own content.
        inner = a11y.find(window, role_is="filler", name_is=caption)
        bar = a11y.extents(inner)[1] - fy
        self.assertGreater(bar, 0, f"{caption} shows no title bar")
        if close:
            x, y = fx + fw - bar // 2 - 4, fy + bar // 2
            # The sub-window's title bar knows which of its buttons is under the
            # pointer from the pointer's travel: after a click on the bar, the
            # hand comes to the X from the page below it, as a child's does.
            for step in (4, 2, 1, 0):
                program.input.move(x, y + step * bar)
            program.input.click(x, y)
        else:
            program.input.click(fx + fw // 2, fy + bar // 2)
            editor = program.editor(window)
            wait_for(lambda: "focused" in a11y.states(editor), 10, f"the keyboard in {caption}")

    def test_eight_stories(self):
        program = self.start()
        program.click_text()
        program.type("s1")
        for n in range(2, 9):
            self.new_story(program)
            caption = f"Untitled:{n}"
            wait_for(lambda: self.front(program) == caption, 10, caption)
            with self.step("new", story=caption):
                self.types_into(program, caption, f"s{n}")
        with self.step("a ninth is refused"):
            self.new_story(program)
            box = program.message()
            self.assertTrue(any("more than eight documents" in a11y.name(n)
                                for n in a11y.find_all(box, role_is="label")))
            program.answer_message("OK")
            self.assertEqual(len(self.captions(program)), 8)
        # Round the eight with Ctrl+Tab, in the order they were made, and
        # back with Ctrl+Shift+Tab: each key brings the next (or the one
        # before) to the front, and the typing lands there.
        order = [f"Untitled:{n}" for n in range(1, 9)]
        for key, step in (("ctrl+Tab", 1), ("ctrl+shift+Tab", -1)):
            for i in range(8):
                caption = order[(order.index(self.front(program)) + step) % 8]
                with self.step(key, to=caption):
                    program.key(key)
                    wait_for(lambda: self.front(program) == caption, 10, f"{caption} in front")
                    self.types_into(program, caption, f" {key[:4]}{i}")
        with self.step("Window menu"):
            program.menu("Window", "5 Untitled:5")
            wait_for(lambda: self.front(program) == "Untitled:5", 10, "Untitled:5 in front")
            self.types_into(program, "Untitled:5", " menu")
        with self.step("closed with its X, and its number used again"):
            program.menu("Window", "3 Untitled:3")
            wait_for(lambda: self.front(program) == "Untitled:3", 10, "Untitled:3 in front")
            self.close_with_x(program)
            self.answer(program, "No")
            wait_for(lambda: "Untitled:3" not in self.captions(program), 10, "Untitled:3 to close")
            self.types_into(program, self.front(program), " after")
            self.new_story(program)
            wait_for(lambda: self.front(program) == "Untitled:3", 10, "a new Untitled:3")
            self.types_into(program, "Untitled:3", "again")
