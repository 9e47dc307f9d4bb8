#!/usr/bin/env bash
# Opening a long story in the program: the whole process, from its start to
# the story's first page shown and the event queue empty, for stories of
# 100,000 and 1,000,000 words (bench/format/make-rtf.py); medians of RUNS.
# Then one run that stays until the whole story is laid out, reporting when
# that was and the longest pause of the event loop meanwhile.
#   bench/startup/open.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-5}
probe="$build/bench/startup/bench_open"
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export PENWHIRL_REGISTRY_DIR="$tmp/registry" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"

for words in 100000 1000000; do
  story="$tmp/story-$words.rtf"
  "$here/../format/make-rtf.py" "$words" "$story"
  "$probe" "$story" > /dev/null 2>&1 # warm the file cache
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" -o "$tmp/t" "$probe" "$story" > /dev/null 2>&1
    cat "$tmp/t"
  done | sort -g | awk -v w="$words" '{t[NR]=$1; m[NR]=$2} END {
      printf "%d words: first page shown and idle, median %.2f s (min %.2f, max %.2f), peak %.0f MB, %d runs\n",
             w, t[int((NR+1)/2)], t[1], t[NR], m[int((NR+1)/2)]/1024, NR}'
  "$probe" --follow "$story" 2>/dev/null | sed "s/^/  $words words: /"
done
