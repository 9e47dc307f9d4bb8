"""The program as a child meets it: started on a private desktop, used with
real clicks and keys, and looked at through the accessibility tree, the
window manager and the files it writes."""

import os
import re
import signal
import subprocess
import time
import xml.etree.ElementTree as ET

from . import a11y, x11
from .x11 import Gone, Timeout, wait_for

FRAME_TITLE = "Penwhirl"
TRANSLATIONS = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "translations")


def shown(text):
    """A caption as the accessibility tree gives it: without its access key's "&"."""
    return re.sub(r"&(.)", r"\1", text or "")


def translations(language):
    """The program's texts in language, as shown: {English: translation} and
    {(context, English): translation}. Both sides without access keys; for a
    text without its context, the first context's translation wins."""
    words = {}
    if not language or language == "en":
        return words
    root = ET.parse(os.path.join(TRANSLATIONS, f"penwhirl_{language}.ts")).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = translation.text if message.get("numerus") != "yes" else translation.findtext("numerusform")
            source = shown(message.findtext("source"))
            words.setdefault(source, shown(text))
            words[(name, source)] = shown(text)
    return words


class Penwhirl:
    def __init__(self, desktop, binary, profile, scale=None, env=None, arguments=(), language=None):
        self.desktop = desktop
        # The texts the windows show in the language the program speaks.
        self.words = translations(language)
        self.profile = profile
        self.binary = binary
        self.input = x11.Input(desktop.display)
        environment = dict(desktop.env)
        environment.update(profile.env)
        environment.update({
            "QT_QPA_PLATFORM": "xcb",
            # Qt offers its tree to screen readers only when one asks, or with this.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "ASAN_OPTIONS": "detect_leaks=0",
            # No sound card is found, as on most school machines' test runs; the program must cope.
            "PENWHIRL_SPEECH_DEVICE": "journey-no-such-device",
        })
        # The program's logging, when asked for (QT_LOGGING_RULES="penwhirl.*.debug=true").
        if os.environ.get("QT_LOGGING_RULES"):
            environment["QT_LOGGING_RULES"] = os.environ["QT_LOGGING_RULES"]
        self.scale = scale or 1.0
        if self.scale != 1.0:
            environment["QT_SCALE_FACTOR"] = str(scale)
        environment.update(env or {})
        self.env = environment
        self.arguments = list(arguments)
        self.process = None
        self.app = None
        self._editors = {}

    def tr(self, text, context=None):
        """text as the program shows it in its language (without the access key's "&");
        context ("Menu", "MenuCommand", a class) where the text has several translations."""
        if context is not None and (context, shown(text)) in self.words:
            return self.words[(context, shown(text))]
        return self.words.get(shown(text), shown(text))

    # ---- life ----------------------------------------------------------------------

    def start(self, *arguments):
        account = self.desktop.account.popen_options() if self.desktop.account else {}
        self.process = subprocess.Popen([self.binary, *(arguments or self.arguments)], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=None, start_new_session=True, **account)
        self.desktop._children.append(self.process)
        a11y.scale = self.scale
        try:
            self.app = a11y.Application(self.process.pid, alive=self.running)
        except Timeout:
            if not self.running():
                raise AssertionError(f"the program ended at once (exit {self.process.returncode}); "
                                     "was another copy still running?") from None
            raise
        self.frame_window()
        return self

    def running(self):
        return self.process is not None and self.process.poll() is None

    def kill(self):
        """As a power cut or a killed session ends it: SIGKILL, nothing saved."""
        if self.running() and self.process.pid > 0:
            os.kill(self.process.pid, signal.SIGKILL)
        if self.process:
            self.process.wait(timeout=30)

    def wait_ended(self, timeout=30):
        wait_for(lambda: not self.running(), timeout, "the program to end")
        return self.process.returncode

    # ---- windows as the window manager sees them -----------------------------------

    def x_windows(self):
        return [w for w in x11.client_windows(self.desktop.display) if w.pid() == self.process.pid]

    def frame_window(self, timeout=60):
        """The main window, once the window manager shows it."""
        def look():
            for w in self.x_windows():
                if w.name().startswith(FRAME_TITLE) and w.is_viewable():
                    return w
            return None
        return wait_for(look, timeout, "the program's main window")

    def x_window(self, title, timeout=15):
        def look():
            for w in self.x_windows():
                if w.name() == title and w.is_viewable():
                    return w
            return None
        return wait_for(look, timeout, f"the window {title!r}")

    # ---- the tree ------------------------------------------------------------------

    def frame(self):
        return self.app.window(role_is="frame", name_starts=FRAME_TITLE, timeout=30)

    def active_document(self):
        """The document window in front (its frame inside the main window)."""
        def look():
            # While stories fill the main window, its title names the one in front.
            title = self.frame_window().name()
            if title.endswith("]") and "[" in title:
                found = self.documents().get(title[title.find("[") + 1:-1])
                if found is not None:
                    return found
            area = self.documents_area()
            for doc in a11y.children(area):
                if a11y.role(doc) == "frame" and "showing" in a11y.states(doc) and (
                        "active" in a11y.states(doc) or "focused" in a11y.states(doc)):
                    return doc
            shown = [d for d in a11y.children(area) if "showing" in a11y.states(d)]
            return shown[-1] if len(shown) == 1 else None
        return wait_for(look, 15, "the document in front")

    def documents_area(self):
        return a11y.find(self.frame(), name_is=self.tr("Documents"), role_is="layered pane")

    def documents(self):
        """The open stories' windows, by caption."""
        return {a11y.name(d): d for d in a11y.children(self.documents_area()) if a11y.role(d) == "frame"}

    def document(self, caption, timeout=10):
        return wait_for(lambda: self.documents().get(caption), timeout, f"the story {caption!r}")

    def editor(self, document=None):
        # Its text is the only text box in the story's own area, under the ruler.
        document = document or self.active_document()
        key = a11y.name(document), getattr(document, "path", None)
        cached = self._editors.get(key)
        try:
            if cached is not None and a11y.role(cached) == "text":
                return cached
        except Gone:
            pass  # the story was closed and one of its name opened since
        found = a11y.find(document, name_is=self.tr("Document text"), role_is="text", showing_only=False)
        self._editors[key] = found
        return found

    def text(self, document=None):
        return a11y.text(self.editor(document))

    def wait_text(self, expected, document=None, timeout=15):
        """Waits until the story reads expected (or expected(text) is true); returns it."""
        last = [None]
        def check():
            last[0] = self.text(document)
            return expected(last[0]) if callable(expected) else last[0] == expected
        try:
            wait_for(check, timeout, "the story's text")
        except Timeout:
            raise AssertionError(f"the story reads {last[0]!r}, expected {expected!r}") from None
        return last[0]

    def control(self, name, role=None, within=None, timeout=10):
        return a11y.find(within or self.frame(), name_is=name, role_is=role, timeout=timeout)

    # ---- the child's hands ---------------------------------------------------------

    def click(self, node, dx=None, dy=None):
        x, y, w, h = a11y.shown_extents(node)
        if w <= 0 or h <= 0:
            raise AssertionError(f"{a11y.role(node)} {a11y.name(node)!r} is not on the screen")
        self.input.click(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy))

    def double_click(self, node):
        x, y = a11y.centre(node)
        self.input.double_click(x, y)

    def press(self, name, role=None, within=None):
        """Clicks the named button (or any named control), scrolling it into sight first."""
        node = self.control(name, role, within)
        wait_for(lambda: "enabled" in a11y.states(node), 10, f"{name!r} to be enabled")
        if within is not None:
            self.reveal(node, within)
        self.click(node)
        return node

    def reveal(self, node, window):
        """Scrolls the window with the mouse wheel, as a child would, until node's middle is in sight."""
        for _ in range(30):
            rect = a11y.extents(node)
            middle = (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2, 0, 0)
            area = a11y.visible_area(node, window) or a11y.extents(window)
            if x11.inside(middle, area):
                return
            down = middle[1] > area[1] + area[3] // 2
            self.input.move(area[0] + area[2] // 2, area[1] + area[3] // 2)
            self.input.xdo("click", 5 if down else 4)
            try:
                wait_for(lambda: a11y.extents(node) != rect, 2, "the page to scroll")
            except Timeout:
                return  # it scrolls no further

    def menu(self, *path, within=None):
        """Opens a menu of the menu bar and chooses an item: menu("File", "Save As...");
        an item may also be a test of its caption."""
        owner = within or self.frame()
        bar = a11y.find(owner, role_is="menu bar")
        item = a11y.find(bar, name_is=path[0], role_is="menu item")
        self.click(item)
        for step in path[1:]:
            entry = wait_for(lambda: self._shown_menu_item(item, step), 10, f"the menu item {step!r}")
            self.click(entry)
            item = entry

    def window_menu(self, caption):
        """Brings caption's story to the front from the Window menu, whatever its number there."""
        self.menu("Window", lambda name: name[:1].isdigit() and name.split(" ", 1)[-1] == caption)

    def _shown_menu_item(self, parent, caption):
        for popup in a11y.children(parent):
            for entry in a11y.children(popup):
                name = a11y.name(entry)
                matches = caption(name) if callable(caption) else name == caption
                if matches and "showing" in a11y.states(entry):
                    x, y, w, h = a11y.extents(entry)
                    if w > 0 and h > 0:
                        return entry
        return None

    def click_text(self, document=None, where="end"):
        """Clicks into the story's page (activating the window), then puts the caret at the end."""
        editor = self.editor(document)
        x, y, w, h = a11y.extents(editor)
        self.input.click(x + w // 2, y + min(h // 2, 40))
        if where == "end":
            self.input.key("ctrl+End")

    def type(self, text, delay_ms=None):
        self.input.type(text, delay_ms)

    def key(self, *keys):
        self.input.key(*keys)

    # ---- dialogs -------------------------------------------------------------------

    def dialog(self, title, timeout=15):
        """The dialog titled title, once it is in front: until the window
        manager has placed and activated it, a click may land where it was."""
        window = self.app.window(name_is=title, timeout=timeout)
        wait_for(lambda: "active" in a11y.states(window), timeout, f"the dialog {title!r} to come to the front")
        return window

    def message(self, timeout=15):
        """The message box in front (a question, a warning): an alert in the tree."""
        return self.app.window(role_is="alert", timeout=timeout)

    def answer_message(self, button):
        """Clicks a button of the message box in front and waits for it to go."""
        box = self.message()
        self.press(button, "push button", within=box)
        self.app.no_window(role_is="alert")
        return box

    def answer_file_dialog(self, title, path):
        """Types a full path into the file dialog titled title and presses Enter."""
        dialog = self.dialog(title)
        box = a11y.find(dialog, role_is="text", name_is="File name:", timeout=10)
        self.click(box)
        self.key("ctrl+a")
        self.type(path, delay_ms=15)
        self.key("Return")
        self.app.no_window(name_is=title)

    def save_as(self, path):
        self.menu("File", "Save As...")
        self.answer_file_dialog("Save As", path)
        wait_for(lambda: os.path.exists(path), 20, f"{path} to be written")

    def screenshot(self, label):
        return self.desktop.screenshot(label)
