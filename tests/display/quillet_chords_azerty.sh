#!/bin/bash
# Alt chords under a French (AZERTY) layout: a chord goes by the key's place, the
# place its letter has on a US keyboard, so the chord grid holds on any layout;
# Tab before an Alt chord gives its Alt+Shift key.
# Usage: quillet_chords_azerty.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_chords_azerty.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xclip xdotool setxkbmap
calculator_window_open
setxkbmap fr || fail "setxkbmap cannot set the French layout"
sleep 0.5

# Digits are shifted on AZERTY; the layout's character is what is typed.
xdotool type --delay 50 "16"
expect_display 16 "16 typed on AZERTY"

# The key marked A sits where the US Q is: Alt on it is the square root.
chord alt a
expect_display 4 "16 and Alt on the key marked A (the Q place)"

# The key marked Z sits where the US W is: x squared.
chord alt z
expect_display 16 "4 and Alt on the key marked Z (the W place)"

xdotool type --delay 50 "0.5"
xdotool key Tab
sleep 0.3
chord alt s
expect_display 30.000000000000001 "0.5, Tab and Alt+S"
echo "PASSED: chords go by the key's place under AZERTY"
