#!/bin/bash
# The calculator's window and the desktop: Ctrl+Ins copies the display to the
# clipboard, Shift+Ins and Ctrl+V type the clipboard (or refuse what is not a
# number), and F12 saves the picture into the pictures folder and says so in the
# title. The display is read back through the clipboard itself.
# Usage: quillet_clipboard.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_clipboard.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../bench/lib/xvfb.sh"

for tool in Xvfb xclip xdotool; do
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
mkdir pictures

fail() {
    echo "FAILED: $*"
    cat window.out 2>/dev/null
    exit 1
}

xvfb_start || fail "Xvfb does not start"
XDG_PICTURES_DIR="$workdir/pictures" QUILLET_VIDEO=sdl QUILLET_SCALE=1 \
    QUILLET_WINDOW_POS=0,0,1 "$dist/quillet" /C </dev/null >window.out 2>&1 &
program=$!

window=
for _ in $(seq 100); do
    window=$(quillet_window_id)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Quillet appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 1  # the calculator screen is drawn and reads keys

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# Copies the display and waits for the clipboard to hold WANT.
expect_display() {
    local want=$1 got=
    for _ in $(seq 30); do
        xdotool key ctrl+Insert
        sleep 0.2
        got=$(clipboard)
        [ "$got" = "$want" ] && return 0
    done
    fail "the display copied as \"$got\", not \"$want\" ($2)"
}

# Puts TEXT on the clipboard, owned by xclip as another program would own it.
offer() {
    printf '%s' "$1" | xclip -selection clipboard
    [ "$(clipboard)" = "$1" ] || fail "xclip does not hold \"$1\""
}

# Shift is held while Ins goes down and up, as a hand does, and long enough for
# the calculator to read Ins while Shift is still down.
shift_insert() {
    xdotool keydown shift
    sleep 0.1
    xdotool key Insert
    sleep 0.5
    xdotool keyup shift
    sleep 0.3
}

xdotool type --delay 50 "12.5*2"
xdotool key Return
expect_display 25 "typed 12.5*2 and Enter"

offer "1.5e3"
shift_insert
expect_display 1500 "Shift+Ins of 1.5e3"

offer "sin(30)"
shift_insert
expect_display 1500 "Shift+Ins of sin(30) types nothing"

offer "(1,000 + 24) / -2 ="
xdotool key ctrl+v
sleep 0.3
expect_display -512 "Ctrl+V of an expression"

before=$(ls pictures | wc -l)
xdotool key F12
shot=
for _ in $(seq 30); do
    shot=$(ls pictures/quillet-*.png 2>/dev/null | head -1)
    [ -n "$shot" ] && break
    sleep 0.1
done
[ "$before" = 0 ] && [ -n "$shot" ] || fail "F12 wrote nothing into the pictures folder"
[ "$(identify -format '%wx%h' "$shot")" = "640x480" ] || fail "the picture $shot is not 640x480"
title=$(xdotool getwindowname "$window")
case "$title" in
    *"saved $workdir/$shot"*) ;;
    *) fail "the title \"$title\" does not name $workdir/$shot" ;;
esac
for _ in $(seq 80); do
    [ "$(xdotool getwindowname "$window")" = "Quillet" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowname "$window")" = "Quillet" ] || fail "the title keeps the notice"

# A pictures folder that cannot be written to: the title gives the reason.
rm -rf pictures
touch pictures
xdotool key F12
title=
for _ in $(seq 30); do
    title=$(xdotool getwindowname "$window")
    [ "$title" != "Quillet" ] && break
    sleep 0.1
done
case "$title" in
    *"cannot save $workdir/pictures/quillet-"*": Not a directory") ;;
    *) fail "the title \"$title\" does not say why F12 failed" ;;
esac
echo "PASSED: copy, paste and F12 work in the window"
