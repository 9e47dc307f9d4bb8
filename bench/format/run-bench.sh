#!/bin/bash
# Times reading the generated stories into a document and writing plain text,
# for our converter and, when installed, AbiWord and LibreOffice (paired runs,
# medians). Usage: run-bench.sh BUILD_DIR [RUNS] [LIBREOFFICE_TIME_LIMIT_SECONDS]
set -u
build=${1:?build dir (a Release build)}
runs=${2:-5}
limit=${3:-600}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert="$build/bench/format/rtfconvert"
export QT_QPA_PLATFORM=offscreen

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

measure() { # label, command... ; prints "seconds kilobytes" per run
    /usr/bin/time -f "%e %M" -o "$work/t" "$@" > /dev/null 2>&1
    local rc=$?
    [ $rc -eq 0 ] || { echo "fail"; return; }
    cat "$work/t"
}

printf "%-10s %-12s %10s %12s\n" words program "median s" "peak MB"
for words in 10000 100000 1000000; do
    src="$work/story-$words.rtf"
    "$here/make-rtf.py" "$words" "$src"
    for prog in ours abiword libreoffice; do
        times=(); mems=()
        for ((i = 0; i < runs; i++)); do
            case $prog in
            ours) r=$(measure "$convert" "$src" "$work/out.txt") ;;
            abiword) command -v abiword > /dev/null || continue 2
                r=$(measure abiword --to=txt --to-name="$work/abi.txt" "$src") ;;
            libreoffice) command -v soffice > /dev/null || continue 2
                r=$(measure timeout "$limit" soffice --headless --convert-to txt --outdir "$work/lo" "$src") ;;
            esac
            [ "$r" = fail ] && { printf "%-10s %-12s %s\n" "$words" "$prog" "did not finish in $limit s"; continue 2; }
            times+=("${r% *}"); mems+=("${r#* }")
        done
        t=$(printf "%s\n" "${times[@]}" | median)
        m=$(printf "%s\n" "${mems[@]}" | median)
        printf "%-10s %-12s %10s %12.0f\n" "$words" "$prog" "$t" "$(echo "$m / 1024" | bc -l)"
    done
done
