#!/bin/bash
# A paste follows the user's numeric locale: with a decimal comma (de_DE), "3,14"
# is 3.14 and "." groups thousands. The locale is compiled into the test's own
# folder (LOCPATH), so the machine needs only its sources.
# Usage: quillet_paste_locale.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_paste_locale.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/window.sh"
window_test_setup Xvfb xclip xdotool localedef
mkdir locale
localedef -i de_DE -f UTF-8 locale/de_DE.UTF-8 >localedef.out 2>&1 ||
    fail "localedef cannot build de_DE.UTF-8: $(cat localedef.out)"
calculator_window_open LOCPATH="$workdir/locale" LC_ALL=de_DE.UTF-8

paste() {
    printf '%s' "$1" | xclip -selection clipboard
    xdotool key ctrl+v
    sleep 0.3
}

paste "3,14"
expect_display 3.14 "Ctrl+V of 3,14 under de_DE"
paste "3.14"
expect_display 3.14 "Ctrl+V of 3.14 under de_DE types nothing"
xdotool key o
paste "2,5 + 1.234,5 ="
expect_display 1237 "Ctrl+V of 2,5 + 1.234,5 = under de_DE"
echo "PASSED: a paste reads the decimal comma of the locale"
