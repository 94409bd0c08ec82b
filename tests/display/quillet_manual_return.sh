#!/bin/bash
# Back from the manual, the calculator draws its pointer where the desktop
# pointer is, before the mouse moves again.
# Usage: quillet_manual_return.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_manual_return.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../bench/lib/xvfb.sh"

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed"
        exit 0
    fi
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

fail() {
    echo "FAILED: $*"
    cat window.out 2>/dev/null
    exit 1
}

# The X libraries' own allocations would count as leaks of a sanitized build
# and make the manual end with a failure, which stops at "Press any key".
xvfb_start || fail "Xvfb does not start"
ASAN_OPTIONS=detect_leaks=0 QUILLET_VIDEO=sdl QUILLET_SCALE=1 QUILLET_WINDOW_POS=0,0,1 \
    "$dist/quillet" /C </dev/null >window.out 2>&1 &
program=$!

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
