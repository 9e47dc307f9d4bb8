#!/bin/bash
# Reading a story: our converter against AbiWord's (abiword --to=txt) on the
# same file, in turns (ours, AbiWord, ours, AbiWord ...) so that both see the
# same machine; prints each run, then the medians and the median of the
# per-pair ratios of elapsed and processor time, and peak memory.
#   pair-abiword.sh BUILD_DIR [WORDS] [PAIRS]   (defaults: 100000 words, 5 pairs)
set -eu
build=${1:?build dir (a Release build)}
words=${2:-100000}
pairs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v abiword > /dev/null || { echo "abiword is not installed" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
"$here/make-rtf.py" "$words" "$work/story.rtf"

run() { # prints "elapsed cpu peakKB"
    /usr/bin/time -f "%e %U %S %M" -o "$work/t" "$@" > /dev/null 2>&1
    awk '{printf "%s %.2f %s\n", $1, $2 + $3, $4}' "$work/t"
}
abiword --to=txt --to-name="$work/abi.txt" "$work/story.rtf" > /dev/null 2>&1 # warm the caches
"$build/bench/format/rtfconvert" "$work/story.rtf" "$work/ours.txt" > /dev/null 2>&1
: > "$work/rows"
for ((i = 1; i <= pairs; i++)); do
    ours=$(run "$build/bench/format/rtfconvert" "$work/story.rtf" "$work/ours.txt")
    abi=$(run abiword --to=txt --to-name="$work/abi.txt" "$work/story.rtf")
    echo "$ours $abi" | tee -a "$work/rows"
done | awk 'BEGIN {print "ours: s cpu KB | AbiWord: s cpu KB"}
            {printf "%s s %s cpu %d KB | %s s %s cpu %d KB\n", $1, $2, $3, $4, $5, $6}'
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
col() { awk -v c="$1" '{print $c}' "$work/rows" | median; }
printf "%d words, %d pairs; medians: ours %s s (cpu %s s, %.0f MB), AbiWord %s s (cpu %s s, %.0f MB)\n" \
    "$words" "$pairs" "$(col 1)" "$(col 2)" "$(echo "$(col 3) / 1024" | bc -l)" \
    "$(col 4)" "$(col 5)" "$(echo "$(col 6) / 1024" | bc -l)"
printf "AbiWord / ours, median of pairs: elapsed %.1fx, processor %.1fx\n" \
    "$(awk '{print ($1 > 0 ? $4 / $1 : 0)}' "$work/rows" | median)" \
    "$(awk '{print ($2 > 0 ? $5 / $2 : 0)}' "$work/rows" | median)"
