#!/bin/bash
# Indexing speed and memory of the manual viewer: Tamo opening a generated 1 GiB
# document (headless, leaving at once) against `wc -l` on the same file, in pairs run
# one after the other; prints the median times and the median of the pairs' ratios.
# Usage: bench/viewer_bench.sh DIST_DIR [SIZE_MIB]
set -euo pipefail

dist=${1:?usage: viewer_bench.sh DIST_DIR [SIZE_MIB]}
size_mib=${2:-1024}
pairs=${VIEWER_BENCH_PAIRS:-7}
token=$(sed -n 's/.*VIEWER_TOKEN\[\] = "\([0-9]*\)".*/\1/p' "$(dirname "$0")/../src/services/viewer_token.h")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines of 1 to 120 bytes, as a manual's prose and blank lines mix.
awk -v bytes=$((size_mib * 1024 * 1024)) 'BEGIN {
    text = "The quick brown fox jumps over the lazy dog; Quillet draws graphs of seven families. "
    text = text text
    srand(7)
    while (total < bytes) {
        n = int(rand() * 120)
        line = substr(text, 1, n)
        print line
        total += n + 1
    }
}' >"$work/big.doc"
echo "key Esc" >"$work/quit.script"

seconds() { # command... -> wall seconds, peak RSS kB in $work/rss
    local start=$EPOCHREALTIME
    /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>"$work/stderr" || true
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

median() { sort -g | sed -n "$(((pairs + 1) / 2))p"; }

cat "$work/big.doc" >/dev/null  # both runs read from the page cache
lines=$(wc -l <"$work/big.doc")
bytes=$(stat -c %s "$work/big.doc")
index_kib=$(((lines + 1) * 4 / 1024))
wc_times=() tamo_times=() ratios=() peak_rss=0
for _ in $(seq "$pairs"); do
    wc_seconds=$(seconds wc -l "$work/big.doc")
    tamo_seconds=$(QUILLET_VIDEO=headless QUILLET_SCRIPT="$work/quit.script" \
        QUILLET_SNAPSHOTS="$work" seconds "$dist/Tamo" "$token" "$work/big.doc")
    [ -s "$work/stderr" ] && { echo "Tamo said:"; cat "$work/stderr"; exit 1; }
    rss=$(cat "$work/rss")
    [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
    wc_times+=("$wc_seconds") tamo_times+=("$tamo_seconds")
    ratios+=("$(awk -v t="$tamo_seconds" -v w="$wc_seconds" 'BEGIN { printf "%.2f", (w > 0 ? t / w : 0) }')")
done

echo "document: $bytes bytes, $lines lines; $pairs pairs, each wc -l then Tamo"
echo "wc -l:    median $(printf '%s\n' "${wc_times[@]}" | median) s (${wc_times[*]})"
echo "Tamo:     median $(printf '%s\n' "${tamo_times[@]}" | median) s (${tamo_times[*]})"
echo "Tamo:     peak RSS ${peak_rss} KiB (index ${index_kib} KiB)"
echo "ratio:    median $(printf '%s\n' "${ratios[@]}" | median)x wc -l (pairs: ${ratios[*]})"
