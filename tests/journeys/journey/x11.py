"""Real X input (xdotool) and what the window manager says about windows
(xprop, xwininfo), on one display."""

import re
import subprocess
import time


class Timeout(AssertionError):
    pass


class Gone(AssertionError):
    """Something asked of the accessibility tree is no longer there."""


def wait_for(condition, timeout, what, interval=0.1):
    """condition()'s first true value, asked until timeout seconds pass. A node
    that goes while it is asked about (Gone) counts as not yet, and is named
    if the wait fails."""
    deadline = time.monotonic() + timeout
    gone = None
    while True:
        try:
            value = condition()
        except Gone as e:
            value, gone = None, e
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"waited {timeout} s for {what}" + (f" (last: {gone})" if gone else ""))
        time.sleep(interval)


def _run(display, argv, timeout=30, check=True):
    # A UTF-8 locale, which every Debian has: xdotool types letters beyond ASCII ("é", "ŵ") only with one.
    result = subprocess.run(argv, env={"DISPLAY": display, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"},
                            capture_output=True,
                            text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
    return result.stdout


def root_property(display, name):
    """The root window's property as xprop prints its value, or None."""
    out = _run(display, ["xprop", "-root", name], check=False)
    if "not found" in out or "no such atom" in out or "=" not in out and ":" not in out:
        return None
    return out.split("=", 1)[1].strip() if "=" in out else out.split(":", 1)[1].strip()


def window_property(display, window, name):
    out = _run(display, ["xprop", "-id", str(window), name], check=False)
    if "=" not in out:
        return None
    return out.split("=", 1)[1].strip()


class Input:
    """The child's hands: pointer and keyboard, through the X server."""

    def __init__(self, display, key_delay_ms=60):
        self.display = display
        self.key_delay_ms = key_delay_ms

    def xdo(self, *args, timeout=60):
        return _run(self.display, ["xdotool", *[str(a) for a in args]], timeout=timeout)

    def move(self, x, y):
        # Not --sync: it waits for a motion that never comes when the pointer is already there.
        self.xdo("mousemove", int(x), int(y))
        time.sleep(0.03)

    def click(self, x, y, button=1, repeat=1):
        self.move(x, y)
        time.sleep(0.05)
        self.xdo("click", "--repeat", repeat, "--delay", 120, button)

    def double_click(self, x, y):
        self.click(x, y, repeat=2)

    def drag(self, x0, y0, x1, y1, steps=8):
        self.move(x0, y0)
        self.xdo("mousedown", 1)
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
        time.sleep(0.05)
        self.xdo("mouseup", 1)

    def type(self, text, delay_ms=None):
        """Types text as a child does: one key at a time, with a pause between."""
        for line_number, line in enumerate(text.split("\n")):
            if line_number:
                self.key("Return")
            if line:
                self.xdo("type", "--delay", delay_ms or self.key_delay_ms, "--", line)

    def key(self, *keys, delay_ms=None):
        """Presses keys (xdotool names: "ctrl+b", "Return", "Tab") one after another."""
        self.xdo("key", "--delay", delay_ms or max(self.key_delay_ms, 80), *keys)

    def pointer(self):
        out = self.xdo("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])


class Window:
    """A top-level window as the window manager shows it."""

    def __init__(self, display, wid):
        self.display = display
        self.id = int(wid)

    def __repr__(self):
        return f"Window(0x{self.id:x} {self.name()!r})"

    def name(self):
        return _run(self.display, ["xdotool", "getwindowname", str(self.id)], check=False).strip()

    def client_rect(self):
        """(x, y, width, height) of the window's own area, on the screen."""
        out = _run(self.display, ["xwininfo", "-id", str(self.id)])
        def field(label):
            return int(re.search(rf"{label}:\s+(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def frame_extents(self):
        """(left, right, top, bottom) of the window manager's decorations."""
        value = window_property(self.display, self.id, "_NET_FRAME_EXTENTS")
        if not value:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in value.replace(",", " ").split()[:4])

    def frame_rect(self):
        """(x, y, width, height) of the window with its decorations."""
        x, y, w, h = self.client_rect()
        left, right, top, bottom = self.frame_extents()
        return (x - left, y - top, w + left + right, h + top + bottom)

    def states(self):
        return window_property(self.display, self.id, "_NET_WM_STATE") or ""

    def window_type(self):
        return window_property(self.display, self.id, "_NET_WM_WINDOW_TYPE") or ""

    def pid(self):
        value = window_property(self.display, self.id, "_NET_WM_PID")
        return int(value) if value else None

    def is_viewable(self):
        out = _run(self.display, ["xwininfo", "-id", str(self.id)], check=False)
        return "IsViewable" in out

    # ---- the window manager's decorations -------------------------------------------

    def title_bar(self):
        """The title bar the window manager draws over the window, found among
        its own windows (openbox makes one X window for the bar and one for
        each of its buttons and its label): {"bar": rect, "label": rect,
        "buttons": [rects, left to right]}, on the screen."""
        frame = _parent(self.display, self.id)
        x, y, w, _ = self.client_rect()
        bars = [c for c in _children(self.display, frame)
                if c[2] < y and c[2] + c[4] <= y and c[3] >= w - 2 and c[4] >= 8 and _viewable(self.display, c[0])]
        if not bars:
            raise AssertionError(f"{self!r} has no title bar")
        bar = max(bars, key=lambda c: c[4])
        # Its buttons and its label: the parts at least half as tall as the
        # bar (the rest are its edges), square and not.
        parts = [c for c in _children(self.display, bar[0])
                 if c[4] * 2 >= bar[4] and _viewable(self.display, c[0])]
        buttons = sorted((c for c in parts if abs(c[3] - c[4]) <= 2), key=lambda c: c[1])
        labels = [c for c in parts if c[3] > c[4] + 2]
        label = max(labels, key=lambda c: c[3]) if labels else bar
        return {"bar": bar[1:], "label": label[1:], "buttons": [b[1:] for b in buttons]}

    def close_button(self):
        """Where the window manager's close button is: the bar's last button
        (the title layout ends with it, as on most desktops)."""
        buttons = self.title_bar()["buttons"]
        if not buttons:
            raise AssertionError(f"{self!r} has no buttons in its title bar")
        return buttons[-1]


def _parent(display, wid):
    out = _run(display, ["xwininfo", "-children", "-id", str(wid)])
    return int(re.search(r"Parent window id: (0x[0-9a-fA-F]+)", out).group(1), 16)


def _children(display, wid):
    """The window's own children: (id, x, y, width, height), x and y on the screen."""
    out = _run(display, ["xwininfo", "-children", "-id", str(wid)])
    found = []
    for match in re.finditer(r"^\s+(0x[0-9a-fA-F]+) .*?(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$",
                             out, re.MULTILINE):
        ident, width, height, left, top = match.groups()
        found.append((int(ident, 16), int(left), int(top), int(width), int(height)))
    return found


def _viewable(display, wid):
    return "IsViewable" in _run(display, ["xwininfo", "-id", str(wid)], check=False)


def client_windows(display):
    """The windows the window manager manages, bottom to top (_NET_CLIENT_LIST_STACKING)."""
    value = root_property(display, "_NET_CLIENT_LIST_STACKING")
    if not value:
        return []
    ids = [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", value)]
    return [Window(display, i) for i in ids]


def active_window(display):
    value = root_property(display, "_NET_ACTIVE_WINDOW")
    match = re.search(r"0x[0-9a-fA-F]+", value or "")
    if not match or int(match.group(0), 16) == 0:
        return None
    return Window(display, int(match.group(0), 16))


def overlaps(a, b):
    """Whether rects (x, y, w, h) a and b share any pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(rect, area):
    """Whether rect (x, y, w, h) lies wholly inside area."""
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah
