#!/bin/bash
# Builds one of the libFuzzer harnesses with clang in a build directory of its
# own and runs it for a bounded time. Exits non-zero on a finding (crash,
# sanitizer report, an input that hangs, an allocation over 256 MB or a
# process that grows past 2 GB); the input that caused it is left in the build
# directory's fuzz-artifacts/. How fast inputs are read is measured in bench/
# (bench/README.md), not here: the time limit only catches a reader that
# never ends, with room for a sanitizer build on a busy machine.
#   tests/fuzz/run-fuzzer.sh [SECONDS [TARGET]]   (default 60 s, rtfreader)
# TARGET: rtfreader (documents), wordbank (word-bank files), aviclip (the
# About box's animation clips) or spelltext (the spelling check's word walk
# and the user word-list reader); a "_fuzzer" ending is accepted too.
# PENWHIRL_FUZZ_BUILD overrides the build directory (default build-fuzz).
set -euo pipefail
seconds=${1:-60}
target=${2:-rtfreader}
target=${target%_fuzzer}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PENWHIRL_FUZZ_BUILD:-$root/build-fuzz}
clang=${CLANGXX:-clang++-14}
command -v "$clang" > /dev/null || { echo "run-fuzzer: $clang not found (Debian package clang-14)" >&2; exit 2; }

# Each harness's seeds and dictionary.
extra=()
case "$target" in
  rtfreader) seeds="$root/tests/fuzz/seeds"; extra=(-dict="$root/tests/fuzz/rtf.dict") ;;
  wordbank) seeds="$root/tests/fuzz/seeds-wordbank" ;;
  aviclip) seeds="$root/tests/fuzz/avi-seeds"; extra=(-dict="$root/tests/fuzz/avi.dict") ;;
  spelltext) seeds="$root/tests/fuzz/seeds-spelltext" ;;
  *) echo "run-fuzzer: unknown target '$target' (rtfreader, wordbank, aviclip or spelltext)" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$clang" -DPENWHIRL_FUZZ=ON -DPENWHIRL_TESTS=OFF -DPENWHIRL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    > "$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 2; }
cmake --build "$build" -j2 --target "${target}_fuzzer"

corpus="$build/fuzz-corpus/$target"
artifacts="$build/fuzz-artifacts/$target-"
mkdir -p "$corpus" "$build/fuzz-artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# New finds go to the build's corpus; the seeds in the tree stay as they are.
exec "$build/tests/fuzz/${target}_fuzzer" \
    -max_total_time="$seconds" -timeout=60 -malloc_limit_mb=256 -rss_limit_mb=2048 -max_len=65536 \
    "${extra[@]}" -artifact_prefix="$artifacts" -print_final_stats=1 \
    "$corpus" "$seeds"
