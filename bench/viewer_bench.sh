#!/bin/bash
# Indexing speed and memory of the manual viewer: Tamo opening a generated 1 GiB
# document (headless, leaving at once) against `wc -l` on the same file, in pairs run
# one after the other; prints the median times and the median of the pairs' ratios.
# With BASELINE (another build's Tamo, such as the one before a change) each round
# also runs it, so that both builds are measured against the same wc -l runs.
# Usage: bench/viewer_bench.sh DIST_DIR [SIZE_MIB [BASELINE]]
set -euo pipefail

dist=${1:?usage: viewer_bench.sh DIST_DIR [SIZE_MIB]}
size_mib=${2:-1024}
baseline=${3:-}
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
ratio() { awk -v t="$1" -v w="$2" 'BEGIN { printf "%.2f", (w > 0 ? t / w : 0) }'; }

# Tamo opening the document: its seconds; its peak RSS in $work/rss.
open_document() {
    QUILLET_VIDEO=headless QUILLET_SCRIPT="$work/quit.script" QUILLET_SNAPSHOTS="$work" \
        seconds "$1" "$token" "$work/big.doc"
}
said_nothing() { # program: stops the benchmark when it wrote to standard error
    [ -s "$work/stderr" ] || return 0
    echo "$1 said:"
    cat "$work/stderr"
    exit 1
}

wc_times=() tamo_times=() ratios=() peak_rss=0
base_times=() base_ratios=() base_rss=0 against_base=()
for _ in $(seq "$pairs"); do
    wc_seconds=$(seconds wc -l "$work/big.doc")
    tamo_seconds=$(open_document "$dist/Tamo")
    said_nothing "$dist/Tamo"
    rss=$(cat "$work/rss")
    [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
    wc_times+=("$wc_seconds") tamo_times+=("$tamo_seconds")
    ratios+=("$(ratio "$tamo_seconds" "$wc_seconds")")
    if [ -n "$baseline" ]; then
        base_seconds=$(open_document "$baseline")
        said_nothing "$baseline"
        rss=$(cat "$work/rss")
        [ "$rss" -gt "$base_rss" ] && base_rss=$rss
        base_times+=("$base_seconds")
        base_ratios+=("$(ratio "$base_seconds" "$wc_seconds")")
        against_base+=("$(ratio "$tamo_seconds" "$base_seconds")")
    fi
done

echo "document: $bytes bytes, $lines lines; $pairs pairs, each wc -l then Tamo"
echo "wc -l:    median $(printf '%s\n' "${wc_times[@]}" | median) s (${wc_times[*]})"
echo "Tamo:     median $(printf '%s\n' "${tamo_times[@]}" | median) s (${tamo_times[*]})"
echo "Tamo:     peak RSS ${peak_rss} KiB (index ${index_kib} KiB)"
echo "ratio:    median $(printf '%s\n' "${ratios[@]}" | median)x wc -l (pairs: ${ratios[*]})"
[ -n "$baseline" ] || exit 0
echo "baseline: median $(printf '%s\n' "${base_times[@]}" | median) s (${base_times[*]}), peak RSS ${base_rss} KiB"
echo "baseline: median $(printf '%s\n' "${base_ratios[@]}" | median)x wc -l (pairs: ${base_ratios[*]})"
echo "Tamo against the baseline: median $(printf '%s\n' "${against_base[@]}" | median)x (${against_base[*]})"
