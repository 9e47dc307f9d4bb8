#!/usr/bin/env bash
# Installs what Penwhirl needs to build and run on Debian 12 (with the
# openclipart collection, the Andika school letterforms, the Spanish and
# French dictionaries, aspell's Welsh word list that the build makes the
# Welsh dictionary of, Qt's translations and lupdate/lrelease).
# With --test it also installs what the tests use: a real printer queue
# (CUPS with a PDF printer), LibreOffice to check our RTF, clang for the
# fuzzer, Xvfb for screenshots and xdotool to type into the real program on
# it, the journeys' desktop (the openbox window manager, X and D-Bus tools, the
# accessibility bus and its Python client, ImageMagick for screenshots, the
# Orca screen reader a blind child listens to), ffmpeg to make animation
# clips with a real encoder, Python for the password test's independent
# hash, and the checkers of the package (lintian), its desktop entry and its
# AppStream metadata.
set -euo pipefail

run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev libx11-dev
  libhunspell-dev hunspell-en-gb qt6-tools-dev qt6-l10n-tools libqt6opengl6-dev
  hunspell-es hunspell-fr aspell aspell-cy qt6-translations-l10n
  libespeak-ng-dev espeak-ng-data libpcaudio-dev
  fonts-liberation
  openclipart-svg
  fonts-sil-andika
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    xvfb xauth xdotool
    openbox x11-utils dbus at-spi2-core python3-pyatspi imagemagick
    orca
    cups cups-client printer-driver-cups-pdf poppler-utils
    libreoffice-writer-nogui abiword
    clang-14 libclang-rt-14-dev
    ffmpeg python3
    appstream desktop-file-utils lintian
  )
fi

export DEBIAN_FRONTEND=noninteractive
run apt-get update -qq
run apt-get install -y -qq --no-install-recommends "${packages[@]}"
