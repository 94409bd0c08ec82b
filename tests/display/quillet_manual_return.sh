#!/bin/bash
# Back from the manual, the calculator draws its pointer where the desktop
# pointer is, before the mouse moves again.
# Usage: quillet_manual_return.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_manual_return.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xdotool

# The X libraries' own allocations would count as leaks of a sanitized build
# and make the manual end with a failure, which stops at "Press any key".
xvfb_start || fail "Xvfb does not start"
corner_window_launch ASAN_OPTIONS=detect_leaks=0 "$dist/quillet" /C

calculator_window() {
    xwininfo -root -tree 2>/dev/null | awk '/"Quillet": \("quillet"/ { print $1; exit }'
}
manual_window() {
    xwininfo -root -tree 2>/dev/null | awk '/"Quillet": \("Tamo"/ { print $1; exit }'
}
wait_until() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
shown() { [ -n "$($1)" ] && xwininfo -id "$($1)" | grep -q IsViewable; }

wait_until shown calculator_window || fail "the calculator's window did not appear"
xdotool mousemove 100 100
sleep 1
xdotool key F1
wait_until shown manual_window || fail "the manual's window did not appear"
xdotool mousemove 400 300
sleep 0.5
xdotool key Escape
wait_until shown calculator_window || fail "the calculator's window did not come back"
sleep 1.5  # drawn, and the pointer taken up

window=$(calculator_window)
import -window "$window" back.png
xdotool mousemove 401 301
sleep 0.3
xdotool mousemove 400 300
sleep 0.5
import -window "$window" moved.png
differing=$(compare -metric AE back.png moved.png null: 2>&1)
if [ "$differing" != "0" ]; then
    keep=$(mktemp -d /tmp/quillet_manual_return.XXXXXX)
    cp back.png moved.png "$keep"/
    fail "the pointer moved when the mouse did ($differing pixels); images kept in $keep"
fi
echo "PASSED: the pointer is where the desktop pointer is"
