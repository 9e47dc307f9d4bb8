"""A private desktop for one journey: its own X server (Xvfb, a free display
chosen by the server), the openbox window manager, a private session D-Bus
with the accessibility bus on it, and a private home. The program runs there
as a child would meet it, and only real X input reaches it."""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

from . import x11

# What openbox is told: a panel's worth of the screen kept free, the way a
# school desktop keeps room for its task bar, so that the work area is smaller
# than the screen and lies where a real one does.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <font place="ActiveWindow"><name>{title_font}</name><size>{title_points}</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>{title_font}</name><size>{title_points}</size><weight>bold</weight></font>
  </theme>
  <margins><top>{top}</top><bottom>{bottom}</bottom><left>0</left><right>0</right></margins>
  <focus><followMouse>no</followMouse><focusNew>yes</focusNew></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
"""


# The title bars' font, as a desktop set up for young readers might have it.
TITLE_FONT = "sans"
TITLE_POINTS = 9


# Every desktop not yet stopped, so that an interrupted run still stops them.
_live = []


def stop_all():
    for desktop in list(_live):
        desktop.stop()


class SetupError(RuntimeError):
    """The desktop could not be made: not the program's fault."""


def _read_line(stream, timeout, what):
    """One line from a child's pipe, waited for at most timeout seconds."""
    import select
    deadline = time.monotonic() + timeout
    line = b""
    while not line.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise SetupError(f"{what} did not answer")
        chunk = os.read(stream.fileno(), 1)
        if not chunk:
            raise SetupError(f"{what} ended")
        line += chunk
    return line.decode().strip()


class Desktop:
    """Xvfb + openbox + a session bus with the accessibility bus, all private.

    screen: (width, height); panel_top/panel_bottom: pixels the window manager
    keeps free at the top and bottom of the screen."""

    def __init__(self, screen=(1366, 768), panel_top=0, panel_bottom=0, artefacts=None, name="journey",
                 account=None):
        self.screen = screen
        self.panel_top = panel_top
        self.panel_bottom = panel_bottom
        self.name = name
        self.artefacts = artefacts
        # The account.Account everything on this desktop runs as (its X
        # server, buses, window manager and programs), or None for this
        # process's own. The harness itself stays as it is: it reads the
        # tree and the files from outside.
        self.account = account
        self.root = tempfile.mkdtemp(prefix="penwhirl-journey-")
        self.display = None
        self._profiles = 0
        _live.append(self)
        self._children = []
        self.env = {}

    # ---- set-up --------------------------------------------------------------------

    def start(self):
        for tool in ("Xvfb", "openbox", "dbus-daemon", "xdotool", "xwininfo", "xprop"):
            if not shutil.which(tool):
                raise SetupError(f"{tool} is missing (scripts/install-deps.sh --test installs it)")
        os.makedirs(os.path.join(self.root, "tmp"))
        # The desktop's own services (the bus, the window manager) get a home of their own.
        services = Profile(os.path.join(self.root, "desktop"))
        if self.account:
            self.account.give(self.root)
        self._start_x()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "USER": self.account.name if self.account else os.environ.get("USER", "child"),
            # The one locale every Debian has, so that every machine runs the same journey.
            "LANG": "C.UTF-8",
            "TMPDIR": os.path.join(self.root, "tmp"),
        }
        self.env.update(services.env)
        self._start_bus()
        self._start_window_manager()
        # The accessibility library reads these when it first connects.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        return self

    def _spawn(self, argv, env=None, **kw):
        if self.account:
            kw.update(self.account.popen_options())
        proc = subprocess.Popen(argv, env=env, start_new_session=True, preexec_fn=die_with_parent, **kw)
        self._children.append(proc)
        return proc

    def _start_x(self):
        width, height = self.screen
        # -displayfd: the server picks a free display and writes its number;
        # -noreset: it does not reset when its last client (a killed program) goes.
        read_end, write_end = os.pipe()
        proc = self._spawn(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                            "-screen", "0", f"{width}x{height}x24", "-dpi", "96"],
                           pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            number = _read_line(pipe, 30, "Xvfb")
        self.display = f":{number}"
        self.xvfb = proc

    def _start_bus(self):
        # Services the bus starts (the accessibility bus) get this environment.
        env = dict(self.env)
        proc = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(proc.stdout, 30, "dbus-daemon")
        self.bus = proc
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if os.path.exists(launcher):
            self.a11y = self._spawn([launcher, "--launch-immediately"], env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            x11.wait_for(lambda: x11.root_property(self.display, "AT_SPI_BUS"), 20, "the accessibility bus")

    def _start_window_manager(self):
        rc = os.path.join(self.root, "openbox-rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC.format(top=self.panel_top, bottom=self.panel_bottom, title_font=TITLE_FONT,
                                      title_points=TITLE_POINTS))
        self.openbox = self._spawn(["openbox", "--config-file", rc, "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        x11.wait_for(lambda: x11.root_property(self.display, "_NET_SUPPORTING_WM_CHECK"), 20, "openbox")
        x11.wait_for(lambda: self.work_area(), 20, "openbox's work area")

    def profile(self):
        """A new user account's folders: a home, its XDG folders and settings."""
        self._profiles += 1
        profile = Profile(os.path.join(self.root, f"user{self._profiles}"))
        if self.account:
            self.account.give(profile.root)
        return profile

    # ---- what the window manager says ---------------------------------------------

    def work_area(self):
        """(x, y, width, height) of the screen's work area, from _NET_WORKAREA."""
        values = x11.root_property(self.display, "_NET_WORKAREA")
        if not values:
            return None
        numbers = [int(v) for v in values.replace(",", " ").split()]
        return tuple(numbers[:4]) if len(numbers) >= 4 else None

    def title_width(self, title):
        """How wide the window manager draws title in pixels (its font, measured
        here), or None when it cannot be measured."""
        if not shutil.which("fc-match") or not shutil.which("convert"):
            return None
        font = subprocess.run(["fc-match", "-f", "%{file}", f"{TITLE_FONT}:bold"], capture_output=True,
                              text=True, timeout=30).stdout.strip()
        if not font:
            return None
        out = subprocess.run(["convert", "-density", "96", "-font", font, "-pointsize", str(TITLE_POINTS),
                              f"label:{title}", "-format", "%w", "info:"], capture_output=True, text=True,
                             timeout=30).stdout.strip()
        return int(out) if out.isdigit() else None

    # ---- artefacts -----------------------------------------------------------------

    def screenshot(self, label):
        """The whole screen as a PNG in the artefacts folder; its path, or None."""
        if not self.artefacts or not shutil.which("import"):
            return None
        os.makedirs(self.artefacts, exist_ok=True)
        safe = "".join(c if c.isalnum() or c in "-_." else "_" for c in label)
        path = os.path.join(self.artefacts, f"{self.name}-{safe}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        return path if os.path.exists(path) else None

    # ---- the end -------------------------------------------------------------------

    def stop(self):
        # What the children started (the accessibility bus's own daemon) came
        # to this process when they went: the harness is their subreaper.
        for pid in descendants(os.getpid()):
            if not any(proc.pid == pid for proc in self._children):
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self._children):
            if proc.poll() is None:
                try:
                    # Each child was started in a session of its own: its group
                    # holds it and what it started, and nothing else.
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self._children):
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait(timeout=10)
        self._children.clear()
        shutil.rmtree(self.root, ignore_errors=True)
        if self in _live:
            _live.remove(self)


class Profile:
    """A child's account: home with Documents, the XDG folders, the settings
    hives and a private runtime folder (where the running copy is found)."""

    def __init__(self, root):
        self.root = root
        self.home = os.path.join(root, "home")
        self.documents = os.path.join(self.home, "Documents")
        self.registry = os.path.join(root, "registry")
        self.runtime = os.path.join(root, "run")
        for folder in (self.documents, os.path.join(self.home, ".config"), os.path.join(self.home, ".local/share"),
                       os.path.join(self.home, ".local/state"), os.path.join(self.home, ".cache"),
                       self.registry, self.runtime):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.env = {
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_STATE_HOME": os.path.join(self.home, ".local/state"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": self.runtime,
            "PENWHIRL_REGISTRY_DIR": self.registry,
        }

    def set_user_setting(self, name, value):
        """Puts a value in the user's settings before the program starts, as a teacher's profile would."""
        path = os.path.join(self.registry, "user.ini")
        with open(path, "a", encoding="utf-8") as f:
            f.write(f"[Software\\Barvosk Soft\\Penwhirl]\n{name}={value}\n")

    @property
    def machine_hive(self):
        """The per-machine settings file (the teacher's password) this account's program reads."""
        return os.path.join(self.registry, "machine.ini")

    def share_machine_hive(self, other):
        """Makes this account read and write other's per-machine hive, as two
        accounts of one school machine share it."""
        os.symlink(other.machine_hive, self.machine_hive)

    def recovery_folder(self):
        return os.path.join(self.home, ".local/state/penwhirl/recovery")


_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


def die_with_parent():
    """In a child, before it runs: it is killed when the harness ends, however it ends."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def adopt_orphans():
    """Makes this process the parent of its descendants whose parents end, so that
    nothing a journey starts is left running."""
    _libc.prctl(PR_SET_CHILD_SUBREAPER, 1)


def descendants(root):
    """The ids of every process under root."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                parents[int(entry)] = int(fields[1])
            except (OSError, IndexError, ValueError):
                continue
    found, frontier = [], [root]
    while frontier:
        parent = frontier.pop()
        for pid, ppid in parents.items():
            if ppid == parent:
                found.append(pid)
                frontier.append(pid)
    return found

