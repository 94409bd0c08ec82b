#!/bin/bash
# QUILLET_SCALE larger than the screen holds: the window still opens whole on
# the screen, at the largest scale that fits.
# Usage: quillet_window_scale.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_window_scale.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../bench/lib/xvfb.sh"

if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: Xvfb is not installed"
    exit 0
fi

workdir=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    xvfb_stop
    rm -rf "$workdir"
}
trap cleanup EXIT
cd "$workdir" || exit 1

xvfb_start || { echo "FAILED: Xvfb does not start"; exit 1; }
QUILLET_VIDEO=sdl QUILLET_SCALE=4 "$dist/quillet" /C </dev/null >window.out 2>&1 &
program=$!

window=
for _ in $(seq 100); do
    window=$(quillet_window_id)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "FAILED: no window titled Quillet appeared"
    cat window.out
    exit 1
fi
sleep 0.5
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
read -r x y width height < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + width)) -gt "$screen_width" ] ||
    [ $((y + height)) -gt "$screen_height" ]; then
    echo "FAILED: the window at $x,$y ($width x $height) leaves the ${screen_width}x$screen_height screen"
    exit 1
fi
# 640 x 480 at scale 2 is the largest that fits 1280 x 1024 with room for a title bar.
if [ "$width" != 1280 ] || [ "$height" != 960 ]; then
    echo "FAILED: the window is $width x $height, not the 1280 x 960 of scale 2"
    exit 1
fi
echo "PASSED: the window opens on the screen at scale 2"
