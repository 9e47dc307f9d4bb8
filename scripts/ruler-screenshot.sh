#!/bin/sh
# Renders docs/ruler.png: a document window with indents and three tab stops.
# Usage: scripts/ruler-screenshot.sh [build-dir]   (run from the source tree)
set -eu
build=${1:-build}
cmake --build "$build" --target ruler_screenshot -j2
QT_QPA_PLATFORM=offscreen "$build/scripts/ruler_screenshot" docs/ruler.png
echo "wrote docs/ruler.png"
