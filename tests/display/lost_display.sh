#!/bin/bash
# The X server ending under the calculator's window ends the program as a closed
# window does (exit code 0), soon and without spinning: after a copy, after a paste,
# and with no clipboard use at all.
# Usage: lost_display.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: lost_display.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xclip xdotool

use_none() { :; }
use_copy() { expect_display 0 "the display before the server ends"; }
use_paste() {
    printf '%s' 42 | xclip -selection clipboard
    xdotool key ctrl+v
    expect_display 42 "Ctrl+V of 42"
}

# The window is left as it is on a dead display, so what SDL and its libraries hold
# is not freed: a sanitized build would call it a leak and end with 1.
for use in none copy paste; do
    calculator_window_open ASAN_OPTIONS=detect_leaks=0
    "use_$use"
    xvfb_stop
    ended=
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || { ended=yes; break; }
        sleep 0.1
    done
    [ -n "$ended" ] || fail "quillet still runs 10 s after the X server ended ($use)"
    wait "$program"
    status=$?
    program=
    [ "$status" -eq 0 ] || fail "quillet ended with exit code $status after the X server ended ($use)"
    grep -qx "The connection to the display was lost." window.out ||
        fail "quillet did not say the display was lost ($use)"
done
echo "PASSED: a lost display ends the calculator after a copy, a paste and no clipboard use"
