#!/bin/bash
# CPU time of quillet idling in a window (under Xvfb), as a share of one core.
# Usage: bench/idle_bench.sh DIST_DIR [SECONDS]
set -u
dist=$(cd "${1:?usage: idle_bench.sh DIST_DIR [SECONDS]}" && pwd) || exit 1
seconds=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/xvfb.sh"

if ! xvfb_start; then
    echo "SKIPPED: Xvfb is not installed"
    exit 0
fi
trap 'kill "$program" 2>/dev/null; xvfb_stop' EXIT

workdir=$(mktemp -d)
cd "$workdir" || exit 1
QUILLET_VIDEO=sdl "$dist/quillet" </dev/null >/dev/null 2>&1 &
program=$!

for _ in $(seq 100); do
    [ -n "$(quillet_window_id)" ] && break
    kill -0 "$program" 2>/dev/null || { echo "quillet ended before opening its window"; exit 1; }
    sleep 0.1
done
sleep 1  # start-up work is not idling

ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "quillet idle in a window: %.2f%% of a core (%d ticks in %d s)\n", 100 * t / hz / s, t, s }'
rm -rf "$workdir"
