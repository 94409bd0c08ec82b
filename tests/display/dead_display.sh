#!/bin/bash
# A display that cannot be opened (DISPLAY naming no server) is no display: SDL's
# invisible fallback drivers are refused, so each program either says it has no
# screen (no terminal: exit 1) or runs in the terminal it has, and none runs on
# unseen. Every run is bounded by a timeout.
# Usage: dead_display.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: dead_display.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
token=$(sed -n 's/.*VIEWER_TOKEN\[\] = "\([0-9]*\)".*/\1/p' "$here/../../src/services/viewer_token.h")
. "$here/lib/tmux.sh"
tmux_setup dead-display
cd "$workdir" || exit 1
for k in $(seq 0 99); do echo "line $k of the manual"; done >Manual.Doc

dead=
for n in $(seq 500 600); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { dead=":$n"; break; }
done
[ -n "$dead" ] || { echo "FAILED: no free display number"; exit 1; }

# Without a terminal: the message and exit code 1, for the default choices (the
# calculator's window, the installer's window where it has no terminal) and for each
# program told to use a window (with no display at all too).
without_terminal=(
    "DISPLAY=$dead|$dist/quillet"
    "DISPLAY=$dead QUILLET_VIDEO=sdl|$dist/quillet /C"
    "DISPLAY=$dead QUILLET_VIDEO=sdl|$dist/Tamo $token Manual.Doc 20"
    "DISPLAY=$dead QUILLET_VIDEO=sdl|$dist/install"
    "DISPLAY=$dead|$dist/install"
    "QUILLET_VIDEO=sdl|$dist/quillet"
)
for case in "${without_terminal[@]}"; do
    settings=${case%%|*} command=${case#*|}
    name=$(basename "${command%% *}")
    # shellcheck disable=SC2086 # the settings and the command are word lists
    env -u DISPLAY -u WAYLAND_DISPLAY -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD $settings \
        timeout 20 $command </dev/null >out 2>err
    status=$?
    if [ "$status" -ne 1 ] || ! grep -qx "$name: no graphical display and no terminal to run in" err; then
        echo "FAILED: $settings $command ended with $status:"
        cat err
        exit 1
    fi
done

# With a terminal the programs run in it.
run_in_terminal quillet "DISPLAY=$dead '$dist/quillet'"
wait_for "Sorry, you must have at least a colour VGA display adapter. --> (Failed)"
wait_for "program ended with 1"
run_in_terminal tamo "DISPLAY=$dead QUILLET_VIDEO=sdl '$dist/Tamo' $token Manual.Doc 20"
wait_for "FILE :Manual.Doc"
wait_for "line 0 of the manual"
echo "PASSED: a display that cannot be opened is no display"
