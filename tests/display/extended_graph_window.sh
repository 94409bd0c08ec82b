#!/bin/bash
# quillet /S:1 in a real window (Xvfb, scale 1): the keys of a parabola's display take
# the window to the 800 x 600 graph screen, which shows pixel for pixel what the
# headless run of the same keys holds; a key then brings the 640 x 480 calculator
# back. Without a mouse driver, so that neither picture has a pointer.
# Usage: extended_graph_window.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: extended_graph_window.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../bench/lib/xvfb.sh"

for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 0; }
done

workdir=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    xvfb_stop
    rm -rf "$workdir"
}
trap cleanup EXIT
cd "$workdir" || exit 1
export QUILLET_MACHINE=mouse=none

# GRAPHS, family 5 with y = x², LOW, factors 1 and 1, Display, after the no-mouse
# notice of the text screen.
keys=(g 5 Return 1 Return 0 Return 0 Return 1 Return 1 Return 1 Return 1 Return)
echo "key space" >script
for key in "${keys[@]}"; do
    [ "$key" = Return ] && echo "key Enter" || echo "key $key"
done >>script
echo "snap expected" >>script
QUILLET_VIDEO=headless QUILLET_SCRIPT=script QUILLET_SNAPSHOTS="$workdir" \
    "$dist/quillet" /S:1 /C </dev/null >headless.out 2>&1
status=$?
if [ "$status" -ne 125 ] || [ ! -e expected.png ]; then
    echo "FAILED: the headless run ended with exit code $status"
    cat headless.out
    exit 1
fi

xvfb_start || { echo "FAILED: Xvfb does not start"; exit 1; }
QUILLET_VIDEO=sdl QUILLET_SCALE=1 QUILLET_WINDOW_POS=0,0,1 "$dist/quillet" /S:1 /C \
    </dev/null >window.out 2>&1 &
program=$!

window=
for _ in $(seq 100); do
    window=$(quillet_window_id)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAILED: no window titled Quillet appeared"; cat window.out; exit 1; }

window_size() {
    xwininfo -id "$window" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# Waits until the window has the size; false when it does not come.
wait_for_size() {
    for _ in $(seq 100); do
        [ "$(window_size)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_for_size 640x400 || { echo "FAILED: no text screen, the window is $(window_size)"; exit 1; }
sleep 0.5
xdotool windowfocus "$window" key space
wait_for_size 640x480 || { echo "FAILED: the calculator's window is $(window_size)"; exit 1; }
sleep 0.5
for key in "${keys[@]}"; do
    xdotool windowfocus "$window" key "$key"
    sleep 0.2
done
wait_for_size 800x600 || { echo "FAILED: no 800 x 600 graph screen, the window is $(window_size)"; exit 1; }

# The screen is taken once drawing has settled: two captures in a row agree.
previous=
for attempt in $(seq 40); do
    sleep 0.25
    import -window "$window" "shot$attempt.png" 2>/dev/null || continue
    if [ -n "$previous" ] &&
        [ "$(compare -metric AE "$previous" "shot$attempt.png" null: 2>&1)" = "0" ]; then
        break
    fi
    previous="shot$attempt.png"
done
differing=$(compare -metric AE expected.png "shot$attempt.png" difference.png 2>&1)
if [ "$differing" != "0" ]; then
    keep=$(mktemp -d /tmp/extended_graph_window.XXXXXX)
    cp expected.png "shot$attempt.png" difference.png "$keep"/
    echo "FAILED: $differing pixels differ; images kept in $keep"
    exit 1
fi

xdotool windowfocus "$window" key space
wait_for_size 640x480 || { echo "FAILED: the calculator did not come back, the window is $(window_size)"; exit 1; }
echo "PASSED: the window shows the headless 800 x 600 graph, then the calculator again"
