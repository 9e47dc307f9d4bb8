"""The school's settings as normal accounts meet them (not the administrator,
who may do anything): a teacher changing the options password, where only a
password typed twice alike is taken, and a child whose Tools menu shows the
settings the school locked, ticked, out of her reach and saying why."""

import os

from journey import a11y
from journey.case import JourneyCase
from journey.x11 import wait_for

GATE = "Enter Password"
OPTIONS = "Options"
MISMATCH = "The passwords do not match."
NEW_BOXES = ("Enter New Password:", "Confirm New Password:")
PENWHIRL_KEY = "Software\\Barvosk Soft\\Penwhirl"
SPEECH_KEY = PENWHIRL_KEY + "\\Speech"
SCHOOL_SET = "Your school has set this, so it cannot be changed here."


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


class School(JourneyCase):
    # The teacher and the children run as a normal account, as at school.
    normal_account = True

    # ---- the teacher's password ----------------------------------------------------

    def open_password_page(self, program, password):
        program.menu("Tools", "Options...")
        gate = program.dialog(GATE)
        box = program.control("Enter Password:", "password text", within=gate)
        program.click(box)
        # A password box tells a screen reader nothing of what it holds:
        # the keys reach it before the click on OK.
        program.type(password)
        program.press("OK", "push button", within=gate)
        options = program.dialog(OPTIONS)
        program.click(program.control("Password", "page tab", within=options))
        program.press("Change Password", "push button", within=options)
        return options, [program.control(name, "password text", within=options) for name in NEW_BOXES]

    def refused(self, program, words):
        box = program.message()
        said = lambda: " ".join(a11y.name(n) for n in a11y.find_all(box, role_is="label"))
        wait_for(lambda: words in said(), 10, f"the message {words!r} (it says {said()!r})")
        program.answer_message("OK")

    def test_the_two_boxes_must_agree(self):
        program = self.start()
        program.click_text()
        hive = self.profile.machine_hive
        options, (first, second) = self.open_password_page(program, "mirabel")

        with self.step("typed in the second box only"):
            program.click(second)
            program.type("hedgehog")
            program.press("OK", "push button", within=options)
            self.refused(program, MISMATCH)
            self.assertIsNone(read_file(hive), "one box set a password")
            # Still open, both boxes to type again, starting with the first.
            wait_for(lambda: "focused" in a11y.states(first), 10, "the caret in the first box")

        with self.step("the boxes differ: the first is kept"):
            program.type("hedgehog")
            program.click(second)
            program.type("hedgehug")
            program.press("OK", "push button", within=options)
            self.refused(program, MISMATCH)
            self.assertIsNone(read_file(hive), "a mistyped password was stored")
            # (A password box tells nobody what it holds; that the first
            # kept "hedgehog" shows when the second alone takes it next.)
            wait_for(lambda: "focused" in a11y.states(second), 10, "the caret in the second box")

        with self.step("the same with Caps Lock on"):
            program.type("HEDGEHOG")
            program.press("OK", "push button", within=options)
            program.app.no_window(name_is=OPTIONS)
            stored = read_file(hive) or b""
            self.assertRegex(stored.decode(), r"Password=pbkdf2-sha256\$")
            self.assertNotIn(b"hedgehog", stored.lower())

        with self.step("the gate takes it"):
            options, _ = self.open_password_page(program, "Hedgehog")
            program.press("Cancel", "push button", within=options)
            program.app.no_window(name_is=OPTIONS)

    # ---- what the school locked ----------------------------------------------------

    def tools_item(self, program, caption):
        bar = a11y.find(program.frame(), role_is="menu bar")
        tools = a11y.find(bar, name_is="Tools", role_is="menu item")
        program.click(tools)
        return wait_for(lambda: program._shown_menu_item(tools, caption), 10, f"{caption} in Tools")

    def test_a_locked_setting_stays_as_the_school_set_it(self):
        # She had switched both off for herself; the school locks them on.
        self.profile.set_user_value(PENWHIRL_KEY, "Word Prediction", "no")
        self.profile.set_user_value(SPEECH_KEY, "Speak As You Type", "no")
        self.profile.lock_settings({PENWHIRL_KEY: {"Word Prediction": "yes"},
                                    SPEECH_KEY: {"Speak As You Type": "yes"}})
        for start in ("first start", "next start"):
            program = self.start()
            program.click_text()
            with self.step(start, what="ticked, out of reach"):
                for caption in ("Word Prediction", "Speak as You Type"):
                    item = self.tools_item(program, caption)
                    self.assertTrue(a11y.is_checked(item), caption)
                    self.assertNotIn("enabled", a11y.states(item), caption)
                    program.key("Escape")
            with self.step(start, what="pointing says why"):
                item = self.tools_item(program, "Word Prediction")
                x, y = a11y.centre(item)
                program.input.move(x, y)
                tip = wait_for(lambda: next(iter(a11y.find_all(program.app.node, name_is=SCHOOL_SET)), None),
                               10, "the tooltip")
                self.assertTrue(tip)
                if os.environ.get("PENWHIRL_JOURNEY_SCREENSHOTS"):
                    self.screenshot("locked-item")
                program.click(item)  # a disabled item does nothing
                program.key("Escape")
                self.assertTrue(a11y.is_checked(self.tools_item(program, "Word Prediction")))
                program.key("Escape")
            with self.step(start, what="it works"):
                program.click_text()
                program.type("bec")
                strip = a11y.find(program.active_document(), name_is="Word prediction", timeout=10)
                wait_for(lambda: any(a11y.name(b).endswith(" because")
                                     for b in a11y.find_all(strip, role_is="push button")), 10, "because")
            program.menu("File", "Exit")
            program.answer_message("No")
            program.wait_ended()
            # Her own file still says what she chose: the school's value was never written there.
            own = (read_file(os.path.join(self.profile.registry, "user.ini")) or b"").decode()
            self.assertIn("Word Prediction=no", own)
            self.assertIn("Speak As You Type=no", own)
