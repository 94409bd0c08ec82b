#!/bin/bash
# quillet /S:1 in a real window (Xvfb, scale 1): the keys of a parabola's display take
# the window to the 800 x 600 graph screen, which shows pixel for pixel what the
# headless run of the same keys holds; a key then brings the 640 x 480 calculator
# back. Without a mouse driver, so that neither picture has a pointer.
# Usage: extended_graph_window.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: extended_graph_window.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xdotool import compare
export QUILLET_MACHINE=mouse=none

keys=("${GRAPH_KEYS[@]:1}")
for key in "${GRAPH_KEYS[@]}"; do
    [ "$key" = Return ] && echo "key Enter" || echo "key $key"
done >script
echo "snap expected" >>script
QUILLET_VIDEO=headless QUILLET_SCRIPT=script QUILLET_SNAPSHOTS="$workdir" \
    "$dist/quillet" /S:1 /C </dev/null >headless.out 2>&1
status=$?
if [ "$status" -ne 125 ] || [ ! -e expected.png ]; then
    echo "FAILED: the headless run ended with exit code $status"
    cat headless.out
    exit 1
fi

xvfb_start || fail "Xvfb does not start"
corner_window_launch "$dist/quillet" /S:1 /C
window_wait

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

settled_shot
expect_same_image expected.png "$shot"

xdotool windowfocus "$window" key space
wait_for_size 640x480 || { echo "FAILED: the calculator did not come back, the window is $(window_size)"; exit 1; }
echo "PASSED: the window shows the headless 800 x 600 graph, then the calculator again"
