"""Every window and dialog on a small screen: the main window and each dialog
a child or teacher opens, with the window manager's frame inside the screen's
work area and every button where the mouse can reach it. CTest runs this on
1366x768 and 1024x600 screens, at 100% and at 150%."""

import os

from journey import a11y, fit, x11
from journey.case import JourneyCase
from journey.x11 import wait_for


class Screens(JourneyCase):

    def check(self, program, title, starts=False, over_frame=True):
        """The window titled title: framed, fitting, its buttons in reach; a
        dialog stands over the main window."""
        def look():
            # The topmost of that name: an input box may share its owner's title.
            shown = [w for w in program.x_windows() if w.is_viewable()
                     and (w.name().startswith(title) if starts else w.name() == title)]
            return shown[-1] if shown else None
        x_window = fit.settled(wait_for(look, 15, f"the window {title!r}"))
        if starts:
            node = program.app.window(name_starts=title)
        elif title == "Penwhirl":
            node = program.message()
        else:
            node = program.dialog(title)
        owner = program.frame_window().frame_rect() if over_frame and not starts else None
        self.assert_fits(x_window, node, owner)
        if os.environ.get("PENWHIRL_JOURNEY_SCREENSHOTS"):
            self.screenshot(title)
        return x_window, node

    def assert_fits(self, x_window, node, owner=None):
        """The window fits, once it has settled: a window the program moves
        into the screen after it shows is waited for, not failed at once."""
        found = []

        def fits():
            found[:] = fit.problems(self.desktop, x_window, node, owner)
            return not found
        try:
            wait_for(fits, 5, f"{x_window.name()!r} to fit")
        except AssertionError:
            pass
        self.assertEqual(found, [], "\n".join(found))

    def close_dialogs(self, program, keep=()):
        """Esc until only the main window (and the windows in keep) is left."""
        frame = program.frame_window().id
        for _ in range(4):
            extra = [w for w in program.x_windows()
                     if w.is_viewable() and w.id != frame and w.id not in keep]
            if not extra:
                return
            self.click_title(extra[-1])
            program.key("Escape")
            wait_for(lambda: not extra[-1].is_viewable(), 10, f"{extra[-1].name()!r} to close")

    def click_title(self, x_window):
        """Clicks the title in the window's title bar: the window comes to the front, its keys go to it."""
        x, y, w, h = x_window.title_bar()["label"]
        self.programs[-1].input.click(x + w // 2, y + h // 2)

    def test_frame_fits_at_first_and_next_start(self):
        # The next start finds where the first left the window.
        for run in ("first start", "next start"):
            program = self.start()
            try:
                with self.step(run):
                    frame = fit.settled(program.frame_window())
                    self.assert_fits(frame, program.frame())
                    # The status bar, at the bottom, is in sight too.
                    status = program.control("Status bar", "status bar")
                    self.assertTrue(x11.inside(a11y.extents(status), self.desktop.work_area()),
                                    f"status bar at {a11y.extents(status)}")
            finally:
                program.menu("File", "Exit")
                program.wait_ended()

    def test_every_dialog_fits(self):
        program = self.start()
        program.click_text()
        self.visit(program, "Open", lambda: program.menu("File", "Open..."), "Open Document")
        # A story with a slip in it, for the spelling check.
        program.click_text()
        program.type("Teh cat")
        # Each row: what the child does, and the window that then shows.
        rows = [
            ("Save As", lambda: program.menu("File", "Save As..."), "Save As"),
            ("Export", lambda: program.menu("File", "Export File..."), "Export Text"),
            ("Find", lambda: program.menu("Edit", "Find & Replace..."), "Find & Replace"),
            ("Date", lambda: program.menu("Insert", "Date & Time..."), "Date & Time"),
            ("Picture", lambda: program.menu("Insert", "Picture..."), "Insert Picture"),
            ("Clip art", lambda: program.menu("Insert", "Clipart..."), "Clip Art"),
            ("Font", lambda: program.menu("Format", "Font Style..."), "Font"),
            ("Spelling", lambda: program.menu("Tools", "Check Spelling..."), "Check Spelling"),
            ("Word count", lambda: program.menu("Tools", "Word Count..."), "Word Count"),
            ("About", lambda: program.menu("Help", "About..."), "About Penwhirl"),
        ]
        rows.append(("Save question", lambda: program.menu("File", "Close"), "Penwhirl"))
        if "enabled" in a11y.states(program.control("Print Document")):
            rows.append(("Print", lambda: program.menu("File", "Print..."), "Print"))
        for label, open_it, title in rows:
            self.visit(program, label, open_it, title)

        def more_colours():
            program.menu("Format", "Font Style...")
            program.press("More colours...", "push button", within=program.dialog("Font"))
        self.visit(program, "More colours", more_colours, "Colour")

        # The spelling engine's own settings are the teacher's: the password first.
        def teachers(button):
            def open_it():
                program.menu("Tools", "Check Spelling...")
                program.press(button, "push button", within=program.dialog("Check Spelling"))
                program.dialog("Enter Password")
                program.type("mirabel")
                program.key("Return")
            return open_it
        self.visit(program, "Spelling options", teachers("Options..."), "Options")
        self.visit(program, "Dictionaries", teachers("Dictionaries..."), "Dictionaries")

    def visit(self, program, label, open_it, title, keep=(), over_frame=True):
        """Opens a window, checks it (a failure is photographed with it open), closes it."""
        try:
            with self.step(label):
                open_it()
                return self.check(program, title, over_frame=over_frame)
        finally:
            self.close_dialogs(program, keep)

    def test_word_bank_and_its_dialogs_fit(self):
        program = self.start()
        program.click_text()
        program.menu("Tools", "Word Bank")
        _, bank = self.check(program, "Word Bank", starts=True)
        rows = [
            ("Add Word", ("Edit", "Add Word..."), None),
            ("Open", ("File", "Open..."), "Open Word Bank"),
            ("Save As", ("File", "Save As..."), "Save As"),
        ]
        bank_window = program.x_window(a11y.name(bank)).id
        for label, path, title in rows:
            # The word bank's own dialogs stand over the word bank.
            self.visit(program, label, lambda: program.menu(*path, within=bank), title or a11y.name(bank),
                       keep=(bank_window,), over_frame=False)

    def test_word_bank_opens_beside_the_text(self):
        program = self.start()
        program.click_text()
        program.type("Once upon a time\nthere was a dragon.")
        editor = program.editor()
        typed = a11y.text_extents(editor, 0, len(a11y.text(editor)))
        program.menu("Tools", "Word Bank")
        x_bank, bank = self.check(program, "Word Bank", starts=True)
        covered = {
            "the menus": a11y.extents(a11y.find(program.frame(), role_is="menu bar")),
            "the toolbar": a11y.extents(program.control("Toolbar", "tool bar")),
            "the text being written": typed,
        }
        # The window manager may frame it before the program's place for it
        # arrives: the place it settles in is what the child sees.
        try:
            wait_for(lambda: not any(x11.overlaps(x_bank.frame_rect(), r) for r in covered.values()), 5,
                     "the word bank to stand clear")
        except AssertionError:
            pass
        outline = x_bank.frame_rect()
        for label, rect in covered.items():
            with self.step("not over", what=label):
                self.assertFalse(x11.overlaps(outline, rect), f"the word bank {outline} covers {label} {rect}")
        with self.step("whole title"):
            text = self.desktop.title_width(x_bank.name())
            if text is None:
                self.skipTest("no font tools to measure the title")
            # The title bar holds the window's icon and three buttons beside the
            # title, with room round each: openbox shows a title whole in a
            # window about six times the bar's height wider than the title.
            _, _, top, _ = x_bank.frame_extents()
            self.assertGreaterEqual(outline[2], text + 6 * top,
                                    f"{x_bank.name()!r} is {text} pixels wide, in a window {outline[2]} wide")

    def test_teacher_options_fit(self):
        program = self.start()
        program.click_text()
        # The frame's own menu, once the story is closed.
        program.menu("File", "Close")
        wait_for(lambda: not program.x_windows()[0].name().startswith("Penwhirl - "), 10, "the story to close")
        with self.step("Password"):
            program.menu("Tools", "Options...")
            self.check(program, "Enter Password")
            program.type("mirabel")
            program.key("Return")
        options = program.dialog("Options")
        with self.step("Options"):
            self.check(program, "Options")
        for tab in ("File Locations", "Spelling", "Password"):
            with self.step("Options page", tab=tab):
                program.click(program.control(tab, "page tab", within=options))
                self.check(program, "Options")
        with self.step("Change Password"):
            program.press("Change Password", "push button", within=options)
            self.check(program, "Options")
        with self.step("Browse"):
            program.click(program.control("File Locations", "page tab", within=options))
            rows = a11y.find_all(options, role_is="table cell") or a11y.find_all(options, role_is="list item")
            self.assertTrue(rows, "no file locations are listed")
            program.click(rows[0])
            program.press("Modify...", "push button", within=options)
            self.check(program, "Browse")
            self.close_dialogs(program)
