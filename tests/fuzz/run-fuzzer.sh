#!/bin/bash
# Builds the RTF reader's libFuzzer harness with clang in a build directory of
# its own and runs it for a bounded time. Exits non-zero on a finding (crash,
# sanitizer report, input over 2 s, or an allocation over 256 MB); the input
# that caused it is left in the build directory's fuzz-artifacts/.
#   tests/fuzz/run-fuzzer.sh [SECONDS]        (default 60)
# PENWHIRL_FUZZER=spelltext_fuzzer runs the spelling check's harness instead.
# PENWHIRL_FUZZ_BUILD overrides the build directory (default build-fuzz).
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PENWHIRL_FUZZ_BUILD:-$root/build-fuzz}
clang=${CLANGXX:-clang++-14}
command -v "$clang" > /dev/null || { echo "run-fuzzer: $clang not found (Debian package clang-14)" >&2; exit 2; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$clang" -DPENWHIRL_FUZZ=ON -DPENWHIRL_TESTS=OFF -DPENWHIRL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    > "$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 2; }
fuzzer=${PENWHIRL_FUZZER:-rtfreader_fuzzer}
cmake --build "$build" -j2 --target "$fuzzer"

corpus="$build/fuzz-corpus"
[ "$fuzzer" = rtfreader_fuzzer ] || corpus="$corpus-$fuzzer"
artifacts="$build/fuzz-artifacts/"
mkdir -p "$corpus" "$artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ "$fuzzer" != rtfreader_fuzzer ]; then
    exec "$build/tests/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=2 -malloc_limit_mb=256 \
        -rss_limit_mb=1024 -max_len=65536 -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus"
fi
# New finds go to the build's corpus; the seeds in the tree stay as they are.
exec "$build/tests/fuzz/rtfreader_fuzzer" \
    -max_total_time="$seconds" -timeout=2 -malloc_limit_mb=256 -rss_limit_mb=1024 -max_len=65536 \
    -dict="$root/tests/fuzz/rtf.dict" -artifact_prefix="$artifacts" -print_final_stats=1 \
    "$corpus" "$root/tests/fuzz/seeds"
