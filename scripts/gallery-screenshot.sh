#!/bin/sh
# Makes docs/gallery-animals.png and docs/gallery-food.png: the clip-art
# gallery on the installed openclipart collection, drawn on a virtual X
# display (Xvfb) so that it looks as it does on a desktop.
# Usage: scripts/gallery-screenshot.sh [BUILD_DIR]   (default: build)
# Needs: xvfb, openclipart-svg.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target penwhirl-gallery-screenshot -j2
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" \
    "$build/scripts/penwhirl-gallery-screenshot" docs/gallery Animals Food
echo "wrote docs/gallery-animals.png and docs/gallery-food.png"
