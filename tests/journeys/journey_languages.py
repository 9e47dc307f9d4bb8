"""A child at a Welsh-, Spanish- or French-medium school: the computer speaks
her language (LANG), so Penwhirl does too. She goes through a lesson: the
menus, the word bank, Find & Replace, the word count, Check Spelling, the
About box and the question when she closes her story, and her teacher opens
the options. Every caption the accessibility tree shows must be in her
language, with none left in English, and Read Aloud must read in her
language's voice (the speech log names it)."""

import os

from journey import a11y
from journey.case import JourneyCase
from journey.program import shown, translations
from journey.x11 import wait_for

# Each language: the computer's locale, the voice, a sentence with a slip for
# the spelling check, and the slip's meant word. (The sentences keep to the
# letters xdotool types into Qt on every keyboard map: a, not á.)
LANGUAGES = {
    "cy": ("cy_GB.UTF-8", "cy", "Mae'r gath yn hapus iawn. Mae hi'n cysgu gyda'r bachgn", "bachgen"),
    "es": ("es_ES.UTF-8", "es", "Tengo un gato muy contento. Voy a la escuelq", "escuela"),
    "fr": ("fr_FR.UTF-8", "fr", "J'ai un petit chat content dans la maisom", "maison"),
}


class Languages(JourneyCase):

    def english_left(self, program, language, root):
        """The captions under root that are the program's English texts where its
        translation differs: texts the child meets untranslated."""
        english = translations(language)
        found = set()
        for node in a11y.walk(root, showing_only=True):
            name = a11y.name(node)
            if name and name in english and english[name] != name:
                found.add(f"{a11y.role(node)} {name!r}")
        return found

    def check_in_language(self, program, language, root, where):
        left = self.english_left(program, language, root)
        self.assertFalse(left, f"{where} still shows English: {sorted(left)}")

    def menu_captions(self, program, language):
        """Opens each menu of the menu bar and checks its items."""
        bar = a11y.find(program.frame(), role_is="menu bar")
        for item in a11y.find_all(bar, role_is="menu item"):
            program.click(item)
            popup = wait_for(lambda: next((p for p in a11y.children(item)
                                           if "showing" in a11y.states(p)), None), 10, "the open menu")
            self.check_in_language(program, language, popup, f"the menu {a11y.name(item)!r}")
            program.key("Escape")

    def lesson(self, language):
        locale, voice, sentence, meant = LANGUAGES[language]
        log = os.path.join(self.profile.root, "speech.log")
        program = self.start(env={"LANG": locale, "LC_ALL": "", "LANGUAGE": "", "PENWHIRL_SPEECH_LOG": log},
                             language=language)
        tr = program.tr
        program.click_text()
        program.type(sentence)
        program.wait_text(sentence)

        with self.step("main window and menus", language=language):
            self.check_in_language(program, language, program.frame(), "the main window")
            self.menu_captions(program, language)

        with self.step("read aloud", language=language):
            program.key("ctrl+Home")
            program.press(tr("Read Aloud"), "push button")
            wait_for(lambda: os.path.exists(log) and f"[{voice}] " in open(log, encoding="utf-8").read(), 20,
                     f"a text said in the {voice} voice")
            program.key("Escape")
            program.click_text()

        with self.step("word bank", language=language):
            program.press(tr("Word Bank"), "push button")
            bank = program.app.window(name_starts=tr("Word Bank"))
            self.check_in_language(program, language, bank, "the word bank")
            program.key("Escape")
            program.click_text()

        with self.step("find and replace", language=language):
            program.menu(tr("&Edit", "Menu"), tr("&Find && Replace...", "MenuCommand"))
            dialog = program.dialog(tr("Find & Replace"))
            self.check_in_language(program, language, dialog, "Find & Replace")
            program.press(tr("Cancel"), "push button", within=dialog)
            program.app.no_window(name_is=tr("Find & Replace"))

        with self.step("word count", language=language):
            program.menu(tr("&Tools", "Menu"), tr("Word &Count...", "MenuCommand"))
            dialog = program.dialog(tr("Word Count"))
            self.check_in_language(program, language, dialog, "the word count")
            program.press(tr("OK"), "push button", within=dialog)
            program.app.no_window(name_is=tr("Word Count"))

        with self.step("spelling", language=language):
            program.press(tr("Check Spelling"), "push button")
            dialog = program.dialog(tr("Check Spelling"))
            self.check_in_language(program, language, dialog, "Check Spelling")
            suggestions = a11y.find(dialog, role_is="list", name_is=tr("Suggestions"))
            first = wait_for(lambda: next(iter(a11y.find_all(suggestions, role_is="list item")), None), 20,
                             "a suggestion")
            self.assertEqual(a11y.name(first), meant, "the meant word comes first")
            program.press(tr("Cancel"), "push button", within=dialog)
            program.app.no_window(name_is=tr("Check Spelling"))

        with self.step("about", language=language):
            program.menu(tr("&Help", "Menu"), tr("&About...", "MenuCommand"))
            box = program.app.window(name_starts=tr("About %1").replace("%1", "").strip())
            self.check_in_language(program, language, box, "the About box")
            program.press(tr("OK"), "push button", within=box)

        with self.step("teacher's options", language=language):
            program.menu(tr("&Tools", "Menu"), tr("&Options...", "MenuCommand"))
            gate = program.dialog(tr("Enter Password", "PasswordDialog"))
            self.check_in_language(program, language, gate, "the password gate")
            program.click(a11y.find(gate, role_is="password text"))
            program.type("mirabel")
            program.key("Return")
            options = program.dialog(tr("Options", "OptionsDialog"))
            for tab in a11y.find_all(options, role_is="page tab"):
                program.click(tab)
                self.check_in_language(program, language, options, f"the options' {a11y.name(tab)!r} page")
            program.press(tr("Cancel"), "push button", within=options)

        with self.step("closing the story asks in the language", language=language):
            program.menu(tr("&File", "Menu"), tr("&Close", "MenuCommand"))
            box = program.message()
            self.check_in_language(program, language, box, "the question on closing")
            program.answer_message(tr("Cancel"))

    def test_welsh(self):
        self.lesson("cy")

    def test_spanish(self):
        self.lesson("es")

    def test_french(self):
        self.lesson("fr")
