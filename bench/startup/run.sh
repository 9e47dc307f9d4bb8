#!/usr/bin/env bash
# Median start-up time of the whole program, from process start to the first
# document shown and idle. Usage: bench/startup/run.sh BUILD_DIR [RUNS]
# Runs under Xvfb when it is installed (a real X server), else offscreen.
set -euo pipefail
build=${1:?build folder}
runs=${2:-30}
probe="$build/bench/startup/bench_startup"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export PENWHIRL_REGISTRY_DIR="$tmp/registry" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"

measure() {
  "$probe" >/dev/null 2>&1 # warm the file cache
  for _ in $(seq "$runs"); do
    start=$(date +%s%N); "$probe" >/dev/null 2>&1; end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
  done | sort -n | awk '{a[NR]=$1} END {printf "median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n", a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000, NR}'
}

if [ "${3:-}" = "--inner" ]; then measure; exit; fi
if command -v xvfb-run >/dev/null; then
  echo "Xvfb: $(QT_QPA_PLATFORM=xcb xvfb-run -a "$0" "$build" "$runs" --inner)"
fi
echo "offscreen: $(QT_QPA_PLATFORM=offscreen measure)"
