#!/usr/bin/env bash
# Installs everything, builds Penwhirl and its tests with AddressSanitizer
# and UBSan, starts a real printer queue, runs every test headless, and runs
# the Debian package test and the RTF and clip readers' fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test
# The normal account that checks needing one (a file closed to its reader)
# run as, since CI runs as root and root reads every file.
tests/support/make-test-account.sh

build=build-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENWHIRL_SANITIZE=ON -DPENWHIRL_TESTS=ON
cmake --build "$build" -j"$(nproc)"

# A real CUPS queue with a PDF printer as the default, for the printing tests.
if [ -x tests/page/start-cups.sh ]; then
  tests/page/start-cups.sh
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j2

# The Debian package: built, installed, checked and removed again.
if [ -x tests/package/test-package.sh ]; then
  tests/package/test-package.sh
fi

# Each fuzzer gets PENWHIRL_FUZZ_SECONDS (45 s by default, three minutes in all).
if [ -x tests/fuzz/run-fuzzer.sh ]; then
  for target in rtfreader wordbank aviclip spelltext; do
    tests/fuzz/run-fuzzer.sh "${PENWHIRL_FUZZ_SECONDS:-45}" "$target"
  done
fi
