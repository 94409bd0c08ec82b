#!/usr/bin/env bash
# The suite's wall time on two cores from a fresh clone: `make test` (deps, every
# build, ctest) and then ctest alone in the same clone.
# Usage: bench/suite_bench.sh [COMMIT] [CORES]   (default HEAD, cores 0,1)
# QUILLET_BENCH_COLD=1 also empties the compiler cache first (a first run).
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=${1:-HEAD}
cores=${2:-0,1}
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-suite.XXXXXX")
trap 'rm -rf "$work"' EXIT

git clone --quiet --no-local "$repo" "$work/src"
git -C "$work/src" checkout --quiet --detach "$(git -C "$repo" rev-parse "$commit")"
if [ "${QUILLET_BENCH_COLD:-0}" = 1 ] && command -v ccache >/dev/null; then
  CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache} ccache --clear >/dev/null
fi

seconds() { local start=$1; echo "$(($(date +%s%N) - start))" | awk '{ printf "%.1f", $1 / 1e9 }'; }

cd "$work/src"
start=$(date +%s%N)
CI=true taskset -c "$cores" make test </dev/null >"$work/make-test.log" 2>&1 ||
  { tail -40 "$work/make-test.log"; echo "make test failed" >&2; exit 1; }
total=$(seconds "$start")
start=$(date +%s%N)
taskset -c "$cores" ctest --preset asan -j 2 >"$work/ctest.log" 2>&1 ||
  { tail -40 "$work/ctest.log"; echo "ctest failed" >&2; exit 1; }
tests=$(seconds "$start")
echo "commit $(git rev-parse --short HEAD) on cores $cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "make test (fresh clone, build included): $total s"
echo "ctest alone:                             $tests s"
