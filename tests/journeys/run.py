#!/usr/bin/python3
"""Runs journeys: the built program on a private virtual desktop, driven by
real clicks and keys. See README.md in this folder.

    run.py --program BUILD/penwhirl [--artefacts DIR] [--screen 1366x768]
           [--scale 1.5] [--panel-top N] [--panel-bottom N] JOURNEY [TEST...]

JOURNEY is a file journey_NAME.py here, given as NAME; TESTs are the names of
its test methods (all when none). Exits 77 when the tools are missing."""

import argparse
import importlib
import os
import shutil
import signal
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artefacts")
    parser.add_argument("--screen", default="1366x768")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--panel-top", type=int, default=0)
    parser.add_argument("--panel-bottom", type=int, default=40)
    parser.add_argument("journey")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()

    missing = [t for t in ("Xvfb", "openbox", "dbus-daemon", "xdotool", "xwininfo", "xprop") if not shutil.which(t)]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        print(f"SKIP: missing {', '.join(missing)} (scripts/install-deps.sh --test installs them)")
        return SKIP

    sys.path.insert(0, HERE)
    from journey import case, session
    session.adopt_orphans()
    # A timeout's or a user's stop still tears the desktop down.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, stop)
    width, height = (int(v) for v in args.screen.lower().split("x"))
    label = f"{args.journey}-{width}x{height}-{args.scale:g}"
    case.settings.update({
        "program": os.path.abspath(args.program),
        "artefacts": os.path.abspath(args.artefacts) if args.artefacts else None,
        "screen": (width, height),
        "scale": args.scale,
        "panel_top": args.panel_top,
        "panel_bottom": args.panel_bottom,
        "name": label,
    })
    module = importlib.import_module(f"journey_{args.journey}")
    loader = unittest.TestLoader()
    if args.tests:
        suite = unittest.TestSuite(loader.loadTestsFromName(t, module) for t in args.tests)
    else:
        suite = loader.loadTestsFromModule(module)
    try:
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    finally:
        session.stop_all()
    return 0 if result.wasSuccessful() else 1


def stop(number, _frame):
    raise KeyboardInterrupt(f"stopped by signal {number}")


if __name__ == "__main__":
    sys.exit(main())
