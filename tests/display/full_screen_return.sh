#!/bin/bash
# Alt+Enter twice without a window manager (Xvfb): back from full screen, the
# window shows the calculator at its own scale again, pixel for pixel what the
# headless snapshot holds.
# Usage: full_screen_return.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: full_screen_return.sh DIST_DIR}" && pwd) || exit 1
command -v xdotool >/dev/null || { echo "SKIPPED: xdotool is not installed"; exit 0; }
WINDOW_TEST_KEYS="alt+Return alt+Return" exec bash "$(dirname "$0")/quillet_window.sh" "$dist" /C
