"""Real X input (xdotool) and what the window manager says about windows
(xprop, xwininfo), on one display."""

import re
import subprocess
import time


class Timeout(AssertionError):
    pass


def wait_for(condition, timeout, what, interval=0.1):
    """condition()'s first true value, asked until timeout seconds pass."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"waited {timeout} s for {what}")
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
