#!/bin/sh
# Makes docs/screenshot.png: a document window with a short story, drawn on a
# virtual X display (Xvfb) so that it looks as it does on a desktop; and
# docs/big-buttons.png: the same with big buttons, on a 1024 x 600 screen;
# docs/start-view.png: the start view with a child's recent stories; and
# docs/high-contrast.png: the story in the high-contrast yellow on black.
# Usage: scripts/screenshot.sh [BUILD_DIR]   (default: build)
# Needs: xvfb (apt-get install xvfb).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target penwhirl-screenshot -j2
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" \
    "$build/scripts/penwhirl-screenshot" docs/screenshot.png
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x600x24 -dpi 96" \
    "$build/scripts/penwhirl-screenshot" docs/big-buttons.png --big-buttons --size=1024x600
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" \
    "$build/scripts/penwhirl-screenshot" docs/start-view.png --start-view
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" \
    "$build/scripts/penwhirl-screenshot" docs/high-contrast.png "--contrast=yellow on black"
echo "wrote docs/screenshot.png, docs/big-buttons.png, docs/start-view.png and docs/high-contrast.png"
