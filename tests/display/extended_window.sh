#!/bin/bash
# The extended graph screen in a real window (Xvfb, scale 1) shows what its headless
# snapshot holds: 800 x 600 on the VESA card, and the 360 x 480 mode of a card
# without a chip stretched to 640 x 480.
# Usage: extended_window.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: extended_window.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
export WINDOW_TEST_PROGRAM="$dist/../test-programs/extended_screen"
status=0
for chip in vesa none; do
    echo "QUILLET_SVGA=$chip:"
    QUILLET_SVGA=$chip bash "$here/quillet_window.sh" "$dist" /S:1 || status=1
done
exit $status
