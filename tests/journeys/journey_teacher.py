"""What a teacher meets behind the options password: the gate in front of
Tools > Options... and of the spelling check's own settings, the rules of a
new password, a new password reaching another child's session at once, and
the options locked when the stored password cannot be read. The per-machine
hive is checked in the file itself: it must never hold the password in
clear."""

import os

from journey import a11y, x11
from journey.case import JourneyCase
from journey.x11 import wait_for

GATE = "Enter Password"
OPTIONS = "Options"
DEFAULT_PASSWORD = "mirabel"
WRONG = "Incorrect password"
LOCKED = "The teacher's password cannot be read, so the options stay locked."
LEFT_OUT = "A password can have only the letters A to Z, so {} was left out."
TOO_FEW = "A password can have only the letters A to Z, and it needs at least six of them."
NEW_BOXES = ("Enter New Password:", "Confirm New Password:")
PENWHIRL_KEY = "[Software\\Barvosk Soft\\Penwhirl]"


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def stored_password(hive):
    """The Password value of the per-machine hive as stored, or None."""
    text = read_file(hive)
    for line in (text or b"").decode("utf-8", "replace").splitlines():
        name, equals, value = line.partition("=")
        if equals and name.strip().lower() == "password" and value.strip():
            return value.strip()
    return None


class Teacher(JourneyCase):
    # The children's and the teacher's programs run as a normal account, as
    # on a school machine: root would read a hive closed to them.
    normal_account = True

    @staticmethod
    def program_uid(program):
        with open(f"/proc/{program.process.pid}/status") as f:
            return int(next(line for line in f if line.startswith("Uid:")).split()[1])

    def keep_screenshot(self, label):
        if os.environ.get("PENWHIRL_JOURNEY_SCREENSHOTS"):
            self.screenshot(label)

    # ---- what the teacher does ------------------------------------------------------

    def answer_gate(self, program, password):
        """Types password into the gate (clicked first) and presses OK."""
        gate = program.dialog(GATE)
        box = program.control("Enter Password:", "password text", within=gate)
        program.click(box)
        # A password box tells a screen reader nothing of what it holds, so
        # there is nothing to wait on: the keys reach it before the click on OK.
        program.type(password)
        self.keep_screenshot("gate")
        program.press("OK", "push button", within=gate)
        return gate

    def expect_message(self, program, *words):
        """The message box in front says each of words; it is answered with OK."""
        box = program.message()
        said = lambda: " ".join(a11y.name(n) for n in a11y.find_all(box, role_is="label"))
        try:
            wait_for(lambda: all(w in said() for w in words), 10, "the message")
        except AssertionError:
            self.fail(f"the message says {said()!r}, not {words!r}")
        self.keep_screenshot("message")
        program.answer_message("OK")

    def refused_at_gate(self, program, password, *words):
        """The gate refuses password with words, stays open, and is cancelled: no options."""
        gate = self.answer_gate(program, password)
        self.expect_message(program, *(words or (WRONG,)))
        program.press("Cancel", "push button", within=gate)
        program.app.no_window(name_is=GATE)
        # What the gate stood over is in front again, not the options.
        owner = program.frame_window().id
        wait_for(lambda: (x11.active_window(self.desktop.display) or x11.Window(self.desktop.display, 0)).id
                 == owner, 10, "the main window to be in front again")
        self.assertFalse([w for w in program.x_windows() if w.name() == OPTIONS and w.is_viewable()],
                         "the options opened after a refused password")

    def open_options(self, program, password):
        program.menu("Tools", "Options...")
        self.answer_gate(program, password)
        options = program.dialog(OPTIONS)
        program.app.no_window(name_is=GATE)
        return options

    def cancel_options(self, program, options):
        program.press("Cancel", "push button", within=options)
        program.app.no_window(name_is=OPTIONS)

    def type_new_password(self, program, options, typed):
        """Clicks each new-password box and types into it; returns the boxes."""
        boxes = [program.control(name, "password text", within=options) for name in NEW_BOXES]
        for box in boxes:
            program.click(box)
            program.type(typed)
        return boxes

    def close_story(self, program):
        """File > Close: the frame's own menu bar is left."""
        program.menu("File", "Close")
        wait_for(lambda: not program.frame_window().name().startswith("Penwhirl - "), 10, "the story to close")

    # ---- the journeys ---------------------------------------------------------------

    def test_the_gate_opens_only_for_the_password(self):
        program = self.start()
        program.click_text()
        # From a story's Tools menu, then from the main window's own once the story is closed.
        rows = [
            ("story", "wrongpw", False),
            ("story", "Mirabel", True),
            ("frame", "mirabelle", False),
            ("frame", "MIRABEL", True),
        ]
        for where, password, opens in rows:
            if where == "frame" and program.frame_window().name().startswith("Penwhirl - "):
                self.close_story(program)
            with self.step(where, password=password):
                if opens:
                    options = self.open_options(program, password)
                    program.control("Password", "page tab", within=options)
                    self.cancel_options(program, options)
                else:
                    program.menu("Tools", "Options...")
                    self.refused_at_gate(program, password)
        self.assertIsNone(read_file(self.profile.machine_hive), "answering the gate wrote the machine hive")

    def test_a_new_password_reaches_every_session(self):
        # Another child's account on the same machine, already working when the teacher comes.
        child = self.desktop.profile()
        child.share_machine_hive(self.profile)
        pupil = self.start(profile=child)
        teacher = self.start()
        hive = self.profile.machine_hive

        teacher.click_text()
        options = self.open_options(teacher, DEFAULT_PASSWORD)
        teacher.click(teacher.control("Password", "page tab", within=options))
        teacher.press("Change Password", "push button", within=options)
        self.keep_screenshot("password-page")
        # What is left after the digits is too short, or nothing: OK stores nothing.
        rows = [("letters and digits", "class2024", '"2024"'),
                ("digits only", "2024", '"2024"')]
        for label, typed, left_out in rows:
            with self.step(label):
                before = read_file(hive)
                boxes = self.type_new_password(teacher, options, typed)
                notice = a11y.find(options, role_is="label", name_starts="A password can have only")
                self.assertEqual(a11y.name(notice), LEFT_OUT.format(left_out))
                self.keep_screenshot(f"notice-{label}")
                teacher.press("OK", "push button", within=options)
                self.expect_message(teacher, TOO_FEW)
                self.assertEqual(read_file(hive), before, "a refused password was stored")
                self.assertTrue(a11y.find_all(teacher.app.node, role_is="dialog", name_is=OPTIONS),
                                "the options closed on a refused password")

        with self.step("a new password"):
            self.type_new_password(teacher, options, "Teachers")
            teacher.press("OK", "push button", within=options)
            teacher.app.no_window(name_is=OPTIONS)
            stored = stored_password(hive)
            self.assertIsNotNone(stored, "no password in the machine hive")
            self.assertRegex(stored, r"^pbkdf2-sha256\$\d+\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+$")
            self.assertNotIn(b"teachers", read_file(hive).lower(), "the password is kept in clear")

        with self.step("digits never reset it"):
            before = read_file(hive)
            options = self.open_options(teacher, "teachers")
            teacher.click(teacher.control("Password", "page tab", within=options))
            teacher.press("Change Password", "push button", within=options)
            self.type_new_password(teacher, options, "2024")
            teacher.press("OK", "push button", within=options)
            self.expect_message(teacher, TOO_FEW)
            self.cancel_options(teacher, options)
            self.assertEqual(read_file(hive), before)

        teacher.menu("File", "Exit")
        teacher.wait_ended()

        # The child's copy was started before the change: it asks for the new password at once.
        pupil.click_text()
        with self.step("old password refused in another session"):
            pupil.menu("Tools", "Options...")
            self.refused_at_gate(pupil, DEFAULT_PASSWORD)
        with self.step("new password opens another session's options"):
            self.cancel_options(pupil, self.open_options(pupil, "TEACHERS"))

    def test_spelling_settings_ask_for_the_password(self):
        program = self.start()
        program.click_text()
        program.type("Teh cat sat on the mat. ")
        program.wait_text("Teh cat sat on the mat. ")
        user_hive = os.path.join(self.profile.registry, "user.ini")
        program.menu("Tools", "Check Spelling...")
        check = program.dialog("Check Spelling")
        settings = read_file(user_hive)
        rows = [("Options...", "Options", "Cancel"), ("Dictionaries...", "Dictionaries", "Close")]
        for button, title, close in rows:
            with self.step(button, answer="Cancel"):
                program.press(button, "push button", within=check)
                program.press("Cancel", "push button", within=program.dialog(GATE))
                program.app.no_window(name_is=GATE)
                wait_for(lambda: "active" in a11y.states(program.dialog("Check Spelling")), 10,
                         "the spelling check to be in front again")
                self.assertFalse(a11y.find_all(program.app.node, role_is="dialog", name_is=title))
            with self.step(button, answer="wrong"):
                program.press(button, "push button", within=check)
                gate = self.answer_gate(program, "spelling")
                self.expect_message(program, WRONG)
                program.press("Cancel", "push button", within=gate)
                program.app.no_window(name_is=GATE)
                self.assertFalse(a11y.find_all(program.app.node, role_is="dialog", name_is=title))
            with self.step(button, answer=DEFAULT_PASSWORD):
                program.press(button, "push button", within=check)
                self.answer_gate(program, DEFAULT_PASSWORD)
                opened = program.dialog(title)
                program.press(close, "push button", within=opened)
                program.app.no_window(name_is=title)
            self.assertEqual(read_file(user_hive), settings, "the spelling settings changed")
        program.press("Cancel", "push button", within=check)
        program.app.no_window(name_is="Check Spelling")

    def test_a_password_that_cannot_be_read_locks_the_options(self):
        program = self.start()
        program.click_text()
        hive = self.profile.machine_hive

        def damaged():
            with open(hive, "wb") as f:
                f.write(b"this is not a settings file\n")

        def broken_hash():
            with open(hive, "w", encoding="utf-8") as f:
                f.write(f"{PENWHIRL_KEY}\nPassword=pbkdf2-sha256$60000$$\n")

        def unreadable():
            with open(hive, "w", encoding="utf-8") as f:
                f.write(f"{PENWHIRL_KEY}\n")
            os.chmod(hive, 0)

        # The program runs as a normal account (see normal_account below): a
        # hive closed to it is one it cannot read.
        self.assertNotEqual(self.program_uid(program), 0)
        rows = [("damaged", damaged), ("broken hash", broken_hash), ("unreadable", unreadable)]
        for label, spoil in rows:
            with self.step(label):
                spoil()
                program.menu("Tools", "Options...")
                # The message names the file to mend.
                self.refused_at_gate(program, DEFAULT_PASSWORD, LOCKED, hive)
                os.chmod(hive, 0o644)
                os.remove(hive)
