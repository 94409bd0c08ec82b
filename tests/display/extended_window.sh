#!/bin/bash
# The extended graph screen in a real window (Xvfb): at scale 1 it shows what its
# headless snapshot holds, 800 x 600 on the VESA card and the 360 x 480 mode of a card
# without a chip stretched to 640 x 480; at scale 2 a click on the stretched picture
# reaches the program in the mode's own pixels (the middle, 320 of 640, is 180).
# Usage: extended_window.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: extended_window.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/window.sh"
export WINDOW_TEST_PROGRAM="$dist/../test-programs/extended_screen"

status=0
for chip in vesa none; do
    echo "QUILLET_SVGA=$chip:"
    QUILLET_SVGA=$chip bash "$here/quillet_window.sh" "$dist" /S:1 || status=1
done

if ! command -v xdotool >/dev/null || ! xvfb_start; then
    echo "SKIPPED: the click (no xdotool or no Xvfb)"
    exit $status
fi
window_test_setup

QUILLET_VIDEO=sdl QUILLET_SCALE=2 QUILLET_WINDOW_POS=0,0,2 QUILLET_SVGA=none \
    "$WINDOW_TEST_PROGRAM" /S:1 </dev/null >"$workdir/out" 2>"$workdir/err" &
program=$!
window=
for _ in $(seq 100); do
    window=$(quillet_window_id)
    [ -n "$window" ] && grep -q 360x480 "$workdir/out" && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAILED: no window titled Quillet appeared"; exit 1; }
sleep 0.5  # the window has taken the mode's size
# The window is looked up again at the click: under load the first id seen can be
# one the toolkit has replaced meanwhile (BadWindow).
for _ in 1 2 3; do
    window=$(quillet_window_id)
    [ -n "$window" ] && xdotool mousemove --window "$window" 640 300 click 1 2>/dev/null && break
    sleep 0.3
done
sleep 0.5
xdotool key Escape
for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if [ "$(cat "$workdir/out")" != "$(printf '360x480\npress 180 150')" ]; then
    echo "FAILED: the click gave:"
    cat "$workdir/out" "$workdir/err"
    exit 1
fi
echo "PASSED: a click at the middle of the stretched picture is x 180 of the mode"
exit $status
