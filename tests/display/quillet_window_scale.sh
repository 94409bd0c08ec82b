#!/bin/bash
# QUILLET_SCALE larger than the screen holds: the window still opens whole on
# the screen, at the largest scale that fits.
# Usage: quillet_window_scale.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_window_scale.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb

xvfb_start || fail "Xvfb does not start"
window_launch QUILLET_SCALE=4 "$dist/quillet" /C
window_wait
sleep 0.5
expect_on_screen
read -r _ _ width height < <(window_geometry)
# 640 x 480 at scale 2 is the largest that fits 1280 x 1024 with room for a title bar.
if [ "$width" != 1280 ] || [ "$height" != 960 ]; then
    echo "FAILED: the window is $width x $height, not the 1280 x 960 of scale 2"
    exit 1
fi
echo "PASSED: the window opens on the screen at scale 2"
