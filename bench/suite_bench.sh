#!/usr/bin/env bash
# The suite's wall time on two cores (taskset), from fresh clones of a commit:
#   first   `make test` (deps, every build, every test) with empty compiler and
#           clang-tidy caches, as on a new machine;
#   again   `make test` in a second fresh clone with the caches the first run filled,
#           as on a machine that keeps ~/.cache;
#   ctest   the tests alone, in the second clone.
# Usage: bench/suite_bench.sh [COMMIT] [CORES]   (default HEAD and cores 0,1)
# The caches live in a temporary folder; the user's own are not touched.
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse "${1:-HEAD}")
cores=${2:-0,1}
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-suite.XXXXXX")
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR=$work/cache/ccache QUILLET_TIDY_CACHE=$work/cache/clang-tidy

clone() {
  git clone --quiet --no-local "$repo" "$work/$1"
  git -C "$work/$1" checkout --quiet --detach "$commit"
}

# Runs a command on the cores in a clone; prints its wall time in seconds.
timed() {
  local dir=$1 log=$2 start
  shift 2
  start=$(date +%s%N)
  if ! (cd "$work/$dir" && CI=true taskset -c "$cores" "$@" </dev/null >"$work/$log" 2>&1); then
    tail -40 "$work/$log" >&2
    echo "suite_bench: $* failed in $dir" >&2
    exit 1
  fi
  echo "$(($(date +%s%N) - start))" | awk '{ printf "%.1f", $1 / 1e9 }'
}

clone first
first=$(timed first first.log make test)
clone again
again=$(timed again again.log make test)
tests=$(timed again ctest.log ctest --preset asan -j 4)
echo "commit ${commit:0:7} on cores $cores, load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "make test, fresh clone, empty caches: $first s"
echo "make test, fresh clone, warm caches:  $again s"
echo "ctest alone (-j 4, as make test):     $tests s"
