"""What a screen reader hears: the program's accessibility tree over AT-SPI.
Controls are found by their role and accessible name, never by where they
are drawn; where they are drawn is then asked of the tree."""

import pyatspi

from .x11 import Gone, Timeout, wait_for


def _ask(node, what, question):
    """question()'s answer; a node that can no longer answer (its window
    closed, the program ended) raises Gone rather than look empty, so that a
    dead button is never taken for one that is not pressed."""
    try:
        return question()
    except Exception as e:
        raise Gone(f"{what}: the node is gone ({e})") from None


def states(node):
    return _ask(node, "its states", lambda: {pyatspi.stateToString(s) for s in node.getState().getStates()})


def role(node):
    return _ask(node, "its role", lambda: node.getRoleName())


def name(node):
    return _ask(node, "its name", lambda: node.name or "")


# Qt reports places in its own device-independent pixels: with a scale factor
# (QT_SCALE_FACTOR) they are multiplied by it to give the screen's pixels.
scale = 1.0


def extents(node):
    """(x, y, width, height) on the screen, in the screen's pixels."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if scale == 1.0:
        return (e.x, e.y, e.width, e.height)
    left, top = round(e.x * scale), round(e.y * scale)
    return (left, top, round((e.x + e.width) * scale) - left, round((e.y + e.height) * scale) - top)


def visible_area(node, top):
    """The part of the screen where node can show: the overlap of everything it is
    inside, up to top (a scrolled page shows only through its viewport)."""
    area = None
    parent = node.parent
    while parent is not None and role(parent) not in ("application", "desktop frame"):
        try:
            x, y, w, h = extents(parent)
        except Exception:
            break
        if w > 0 and h > 0:
            if area is None:
                area = (x, y, w, h)
            else:
                left, up = max(area[0], x), max(area[1], y)
                right, down = min(area[0] + area[2], x + w), min(area[1] + area[3], y + h)
                area = (left, up, max(0, right - left), max(0, down - up))
        if parent == top:
            break
        parent = parent.parent
    return area


def scrolls_into_sight(node, top):
    """Whether node lies on a page that scrolls (a parent up to top shows a
    scroll bar beside it, or in a box of its own beside it, as Qt's scroll
    areas keep theirs), so that the wheel can bring it into sight; a control
    cut off by its own window's edge cannot be reached that way."""
    def shows_scroll_bar(n):
        return role(n) == "scroll bar" and "showing" in states(n)
    below, parent = node, node.parent
    while parent is not None and role(parent) not in ("application", "desktop frame"):
        for beside in children(parent):
            if beside == below:
                continue
            if shows_scroll_bar(beside) or any(shows_scroll_bar(c) for c in children(beside)):
                return True
        if parent == top:
            return False
        below, parent = parent, parent.parent
    return False


def shown_extents(node):
    """The part of node's rect that shows: clipped by everything it is inside."""
    x, y, w, h = extents(node)
    area = visible_area(node, None)
    if not area:
        return (x, y, w, h)
    left, top = max(x, area[0]), max(y, area[1])
    right, bottom = min(x + w, area[0] + area[2]), min(y + h, area[1] + area[3])
    if right <= left or bottom <= top:
        return (x, y, w, h)
    return (left, top, right - left, bottom - top)


def centre(node):
    x, y, w, h = shown_extents(node)
    return (x + w // 2, y + h // 2)


def children(node):
    return _ask(node, "its children", lambda: [c for c in node if c is not None])


def walk(node, showing_only=True, depth=0, max_depth=40):
    """node and everything under it, depth first; hidden branches skipped, and
    so are branches that go while they are walked (a window closing)."""
    yield node
    if depth >= max_depth:
        return
    try:
        below = children(node)
    except Gone:
        if depth == 0:
            raise
        return
    for child in below:
        try:
            if showing_only and "showing" not in states(child) and role(child) not in ("menu", "popup menu"):
                continue
        except Gone:
            continue
        yield from walk(child, showing_only, depth + 1, max_depth)


def matches(node, name_is=None, role_is=None, name_starts=None):
    if role_is is not None and role(node) != role_is:
        return False
    if name_is is not None and name(node) != name_is:
        return False
    if name_starts is not None and not name(node).startswith(name_starts):
        return False
    return True


def _still_matches(node, criteria):
    try:
        return matches(node, **criteria)
    except Gone:
        return False  # went while the tree was walked


def find_all(root, showing_only=True, **criteria):
    return [n for n in walk(root, showing_only) if _still_matches(n, criteria)]


def find(root, timeout=10, showing_only=True, **criteria):
    """The first node under root that matches, waited for."""
    return wait_for(lambda: next((n for n in walk(root, showing_only) if _still_matches(n, criteria)), None),
                    timeout, f"{criteria} in {name(root)!r}")


def text(node):
    t = node.queryText()
    return t.getText(0, -1)


def character_count(node):
    """How many characters a text holds; a password box tells only this."""
    return node.queryText().characterCount


def text_extents(node, start, end):
    """(x, y, width, height) round the characters start to end, on the screen."""
    e = node.queryText().getRangeExtents(start, end, pyatspi.DESKTOP_COORDS)
    left, top = round(e[0] * scale), round(e[1] * scale)
    return (left, top, round((e[0] + e[2]) * scale) - left, round((e[1] + e[3]) * scale) - top)


def text_attributes(node, offset):
    """The character attributes at offset, as a dictionary, with the run's end."""
    t = node.queryText()
    attributes, start, end = t.getAttributeRun(offset, False)
    values = {}
    for item in attributes:
        key, _, value = item.partition(":")
        values[key.strip()] = value.strip()
    return values, start, end


def caret(node):
    return node.queryText().caretOffset


def selection(node):
    """(start, end) of the text's selection, or None when nothing is selected."""
    t = node.queryText()
    if t.getNSelections() == 0:
        return None
    start, end = t.getSelection(0)
    return (start, end) if end > start else None


def value(node):
    return node.queryValue().currentValue


def is_checked(node):
    return "checked" in states(node) or "pressed" in states(node)


class Application:
    """The program's application in the tree, found by its process id."""

    def __init__(self, pid, timeout=60, alive=lambda: True):
        self.pid = pid
        self.node = wait_for(lambda: self._find() or (not alive() and "gone"), timeout,
                             f"the accessible application of process {pid}", interval=0.3)
        if self.node == "gone":
            raise Timeout(f"process {pid} ended")

    def _find(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        """The top-level windows that show: the frame, dialogs, tool windows."""
        return [w for w in children(self.node) if "showing" in states(w) or "visible" in states(w)]

    def window(self, name_is=None, name_starts=None, role_is=None, timeout=15):
        def look():
            shown = [w for w in self.windows()
                     if "showing" in states(w) and matches(w, name_is=name_is, name_starts=name_starts, role_is=role_is)]
            # Of two windows with one title (an input box and its owner), the active one.
            active = [w for w in shown if "active" in states(w)]
            return (active or shown or [None])[-1]
        return wait_for(look, timeout, f"a window {name_is or name_starts or role_is!r}")

    def no_window(self, name_is=None, name_starts=None, role_is=None, timeout=15):
        def gone():
            return not any("showing" in states(w)
                           and matches(w, name_is=name_is, name_starts=name_starts, role_is=role_is)
                           for w in self.windows())
        wait_for(gone, timeout, f"window {name_is or name_starts or role_is!r} to go")
