#!/bin/bash
# quillet in a real window (Xvfb, scale 1) shows pixel for pixel what the headless
# snapshot of the same screen holds: the screen it waits on after starting.
# Usage: quillet_window.sh DIST_DIR [ARGUMENT...]   (the arguments go to quillet)
# WINDOW_TEST_PROGRAM, when set, is run in quillet's place; WINDOW_TEST_KEYS, when
# set, are typed into the window (xdotool key names) before its picture is taken.
set -u
dist=$(cd "${1:?usage: quillet_window.sh DIST_DIR [ARGUMENT...]}" && pwd) || exit 1
shift
shown_program=${WINDOW_TEST_PROGRAM:-$dist/quillet}
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb

# The headless snapshot of the first screen quillet waits on.
echo "snap expected" >script
QUILLET_VIDEO=headless QUILLET_SCRIPT=script QUILLET_SNAPSHOTS="$workdir" \
    timeout 60 "$shown_program" "$@" </dev/null >headless.out 2>&1
status=$?
if [ "$status" -ne 125 ]; then
    if [ "$status" -eq 0 ] && [ ! -e expected.png ]; then
        echo "SKIPPED: quillet ends without waiting on a screen (exit code 0)"
        exit 0
    fi
    echo "FAILED: the headless run ended with exit code $status"
    cat headless.out
    exit 1
fi
[ -e expected.png ] || { echo "FAILED: no headless snapshot"; exit 1; }

xvfb_start || fail "Xvfb does not start"
corner_window_launch "$shown_program" "$@"
window_wait
for key in ${WINDOW_TEST_KEYS:-}; do
    sleep 0.5
    xdotool windowfocus "$window" key "$key"
done
settled_shot

expected_size=$(identify -format '%wx%h' expected.png)
shot_size=$(identify -format '%wx%h' "$shot")
if [ "$expected_size" != "$shot_size" ]; then
    echo "FAILED: the window is $shot_size, the screen $expected_size"
    exit 1
fi
expect_same_image expected.png "$shot"
echo "PASSED: the window shows the headless snapshot ($shot_size)"
