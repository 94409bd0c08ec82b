#!/bin/bash
# The calculator's window and the desktop: Ctrl+Ins copies the display (or the box
# open over it) to the clipboard, Shift+Ins and Ctrl+V type the clipboard (or refuse what is not a
# number), and F12 saves the picture into the pictures folder and says so in the
# title. The display is read back through the clipboard itself.
# Usage: quillet_clipboard.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_clipboard.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xclip xdotool
mkdir pictures
calculator_window_open LC_ALL=C XDG_PICTURES_DIR="$workdir/pictures"

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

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

# Under C a comma only groups thousands.
offer "3,14"
xdotool key ctrl+v
sleep 0.3
expect_display -512 "Ctrl+V of 3,14 types nothing under C"
offer "1,234,567"
xdotool key ctrl+v
sleep 0.3
expect_display 1234567 "Ctrl+V of 1,234,567"

# A box open over the calculator: Ctrl+Ins copies its line, and the title says so.
xdotool type --delay 50 "r1"
sleep 0.5
message="This Function Is Currently NOT Available !"
got=
for _ in $(seq 30); do
    xdotool key ctrl+Insert
    sleep 0.2
    got=$(clipboard)
    [ "$got" = "$message" ] && break
done
[ "$got" = "$message" ] || fail "the open box copied as \"$got\""
case "$(xdotool getwindowname "$window")" in
    *"copied the message"*) ;;
    *) fail "the title \"$(xdotool getwindowname "$window")\" does not name the copy" ;;
esac
xdotool key Return
sleep 0.3
xdotool key Escape
sleep 0.5
expect_display 0 "the display (cleared by FORMULAE) once the box is closed"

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
