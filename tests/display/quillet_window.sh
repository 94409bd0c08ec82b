#!/bin/bash
# quillet in a real window (Xvfb, scale 1) shows pixel for pixel what the headless
# snapshot of the same screen holds: the screen it waits on after starting.
# Usage: quillet_window.sh DIST_DIR [ARGUMENT...]   (the arguments go to quillet)
# WINDOW_TEST_PROGRAM, when set, is run in quillet's place.
set -u
dist=$(cd "${1:?usage: quillet_window.sh DIST_DIR [ARGUMENT...]}" && pwd) || exit 1
shift
shown_program=${WINDOW_TEST_PROGRAM:-$dist/quillet}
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

# The headless snapshot of the first screen quillet waits on.
echo "snap expected" >script
QUILLET_VIDEO=headless QUILLET_SCRIPT=script QUILLET_SNAPSHOTS="$workdir" \
    "$shown_program" "$@" </dev/null >headless.out 2>&1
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

xvfb_start || { echo "FAILED: Xvfb does not start"; exit 1; }
# At the top-left corner the window stays clear of the X pointer (the screen's
# centre), so the mouse driver's own pointer position is the one both runs show.
QUILLET_VIDEO=sdl QUILLET_SCALE=1 QUILLET_WINDOW_POS=0,0,1 "$shown_program" "$@" \
    </dev/null >window.out 2>&1 &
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

# The screen is shown once drawing has settled: two captures in a row agree.
previous=
for attempt in $(seq 40); do
    sleep 0.25
    import -window "$window" "shot$attempt.png" 2>/dev/null || continue
    if [ -n "$previous" ] &&
        [ "$(compare -metric AE "$previous" "shot$attempt.png" null: 2>&1)" = "0" ]; then
        break
    fi
    previous="shot$attempt.png"
done
shot="shot$attempt.png"

expected_size=$(identify -format '%wx%h' expected.png)
shot_size=$(identify -format '%wx%h' "$shot")
if [ "$expected_size" != "$shot_size" ]; then
    echo "FAILED: the window is $shot_size, the screen $expected_size"
    exit 1
fi
differing=$(compare -metric AE expected.png "$shot" "$workdir/difference.png" 2>&1)
if [ "$differing" != "0" ]; then
    keep=$(mktemp -d /tmp/quillet_window.XXXXXX)
    cp expected.png "$shot" difference.png "$keep"/
    echo "FAILED: $differing pixels differ; images kept in $keep"
    exit 1
fi
echo "PASSED: the window shows the headless snapshot ($shot_size)"
