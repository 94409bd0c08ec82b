#!/bin/bash
# Alt chords in the calculator's window: Alt+S is Sin, and Shift held with it
# gives ASin, as the window reports Shift with the key.
# Usage: quillet_chords.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_chords.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
calculator_window_start

xdotool type --delay 50 "30"
chord alt s
expect_display 0.49999999999999998 "30 and Alt+S"

xdotool type --delay 50 "0.5"
chord alt+shift s
expect_display 30.000000000000001 "0.5 and Alt+Shift+S"

xdotool type --delay 50 "255"
chord alt 6
expect_display FF "255 and Alt+6"
echo "PASSED: chords work in the window"
