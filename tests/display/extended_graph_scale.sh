#!/bin/bash
# The window's size around an extended graph (Xvfb, no window manager): the graph's
# window keeps the calculator's scale where the screen holds it, a lower one or below
# 1 (the picture shrunk) where it does not, and stays whole on the screen; the
# calculator then comes back at its own scale.
# Usage: extended_graph_scale.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: extended_graph_scale.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xdotool
export QUILLET_MACHINE=mouse=none

# screen, switch, scale, the graph's window, the calculator's window
cases=(
    "1280x1024 /S:1 2 800x600 1280x960"
    "1920x1080 /S:3 2 1280x1024 1280x960"
    "1280x800 /S:3 1 1000x800 640x480"
)

for case in "${cases[@]}"; do
    read -r screen switch scale graph calculator <<<"$case"
    name="$switch at scale $scale on $screen"
    XVFB_SCREEN=${screen}x24 xvfb_start || fail "Xvfb does not start"
    window_launch QUILLET_SCALE="$scale" "$dist/quillet" "$switch" /C
    window_wait
    sleep 1
    for key in "${GRAPH_KEYS[@]}"; do
        xdotool windowfocus "$window" key "$key"
        sleep 0.2
    done
    wait_for_size "$graph" || fail "$name: the graph's window is $(window_size), not $graph"
    expect_on_screen "$name, the graph"
    sleep 0.5
    xdotool windowfocus "$window" key space
    wait_for_size "$calculator" ||
        fail "$name: the calculator came back at $(window_size), not $calculator"
    expect_on_screen "$name, the calculator"
    kill "$program"
    wait "$program" 2>/dev/null
    program=
    xvfb_stop
done
echo "PASSED: the window keeps its scale and the screen around extended graphs"
