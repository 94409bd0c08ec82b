#!/usr/bin/env bash
# quillet in a real terminal with no display: the adapter check fails and says how
# the manual is read there, and the start-up lines stay readable in the terminal
# after the program has ended.
# Usage: quillet_tmux.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: quillet_tmux.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/tmux.sh"
tmux_setup quillet

run_in_terminal start "'$dist/quillet'"
wait_for "program ended with 1"
wait_for "TESTS IN PROGRESS"
wait_for "Seeking Processor type :80486 --> (Success)"
wait_for "Sorry, you must have at least a colour VGA display adapter. --> (Failed)"
wait_for "No graphical display was found; \"quillet /H\" reads the manual in this terminal."
echo "PASSED"
