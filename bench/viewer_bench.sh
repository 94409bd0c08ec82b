#!/bin/bash
# Indexing speed and memory of the manual viewer: Tamo opening a generated 1 GiB
# document (headless, leaving at once) against `wc -l` on the same file.
# Usage: bench/viewer_bench.sh DIST_DIR [SIZE_MIB]
set -euo pipefail

dist=${1:?usage: viewer_bench.sh DIST_DIR [SIZE_MIB]}
size_mib=${2:-1024}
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
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || true
    read -r wall rss <"$work/time"
    echo "$rss" >"$work/rss"
    echo "$wall"
}

cat "$work/big.doc" >/dev/null  # both runs read from the page cache
lines=$(wc -l <"$work/big.doc")
bytes=$(stat -c %s "$work/big.doc")
wc_seconds=$(seconds wc -l "$work/big.doc")
tamo_seconds=$(QUILLET_VIDEO=headless QUILLET_SCRIPT="$work/quit.script" \
    QUILLET_SNAPSHOTS="$work" seconds "$dist/Tamo" "$token" "$work/big.doc")
tamo_rss=$(cat "$work/rss")
index_kib=$(((lines + 1) * 4 / 1024))

echo "document: $bytes bytes, $lines lines"
echo "wc -l:    ${wc_seconds} s"
echo "Tamo:     ${tamo_seconds} s, peak RSS ${tamo_rss} KiB (index $index_kib KiB)"
awk -v t="$tamo_seconds" -v w="$wc_seconds" 'BEGIN {
    if (w > 0) printf "ratio:    %.2fx wc -l\n", t / w
}'
[ -s "$work/stderr" ] && { echo "Tamo said:"; cat "$work/stderr"; exit 1; }
exit 0
