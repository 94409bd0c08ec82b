#!/usr/bin/env bash
# Installs a product whose manual is 200 MB and times it against cp -p + sync of the
# same files; prints both times and their ratio. Usage: install_bench.sh DIST_DIR
set -euo pipefail
dist=$(cd "${1:?usage: install_bench.sh DIST_DIR}" && pwd)
size_mb=${INSTALL_BENCH_MB:-200}
rounds=${INSTALL_BENCH_ROUNDS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/install-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/product"
cp -p "$dist/quillet" "$dist/Tamo" "$dist/install" "$dist/Constant.Dbs" "$dist/Periodic.Dbs" \
    "$work/product/"
head -c "$((size_mb * 1024 * 1024))" /dev/urandom >"$work/product/Manual.Doc"
cat "$work/product/"* >/dev/null  # both contenders start from a warm cache
printf 'text %s\nkey Enter\n' "$work/installed" >"$work/script"

now_ns() { date +%s%N; }

time_install() {
    rm -rf "$work/installed"
    local start end
    start=$(now_ns)
    (cd "$work/product" && QUILLET_VIDEO=headless QUILLET_SCRIPT="$work/script" \
        QUILLET_SNAPSHOTS="$work" ./install >/dev/null)
    end=$(now_ns)
    cmp -s "$work/product/Manual.Doc" "$work/installed/manual.doc" || {
        echo "install did not copy the manual" >&2
        exit 1
    }
    echo $(((end - start) / 1000000))
}

time_cp() {
    rm -rf "$work/copied"
    mkdir "$work/copied"
    local start end
    start=$(now_ns)
    (cd "$work/product" && cp -p Tamo Manual.Doc Periodic.Dbs quillet Constant.Dbs "$work/copied/" &&
        sync "$work/copied/"*)
    end=$(now_ns)
    echo $(((end - start) / 1000000))
}

median() { sort -n | sed -n "$(((rounds + 1) / 2))p"; }

install_times=() cp_times=()
for _ in $(seq "$rounds"); do
    install_times+=("$(time_install)")
    cp_times+=("$(time_cp)")
done
install_ms=$(printf '%s\n' "${install_times[@]}" | median)
cp_ms=$(printf '%s\n' "${cp_times[@]}" | median)
echo "install of a ${size_mb} MB manual: ${install_ms} ms (rounds: ${install_times[*]})"
echo "cp -p + sync of the same files:    ${cp_ms} ms (rounds: ${cp_times[*]})"
awk -v a="$install_ms" -v b="$cp_ms" 'BEGIN { printf "ratio install / cp: %.2f\n", (b > 0 ? a / b : 0) }'
