#!/bin/bash
# The text programs as jobs of an interactive shell in a real terminal (tmux,
# 80 x 25): Ctrl+Z stops them with the shell's screen back, "fg" brings them back
# redrawn and taking keys raw.
# Usage: stop_continue_tmux.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: stop_continue_tmux.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
token=$(sed -n 's/.*VIEWER_TOKEN\[\] = "\([0-9]*\)".*/\1/p' "$here/../../src/services/viewer_token.h")
. "$here/lib/tmux.sh"
tmux_setup stop
mkdir "$workdir/product" || exit 1
for name in install quillet Tamo Manual.Doc Constant.Dbs Periodic.Dbs; do
    cp -p "$dist/$name" "$workdir/product/" || exit 1
done

session=shell
env -u QUILLET_VIDEO -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD -u QUILLET_MACHINE \
    -u QUILLET_DRIVES -u DISPLAY -u WAYLAND_DISPLAY \
    tmux -L "$socket" -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    -c "$workdir/product" "bash --norc --noprofile -i"
keys() { tmux -L "$socket" send-keys -t "$session" "$@"; }
keys -l "PS1='ready> '"
keys Enter
wait_for "ready>"

# Stops the job, checks the shell's own screen is back, and brings the job back.
stop_and_continue() { # TEXT the program shows
    keys C-z
    wait_for "Stopped"
    if capture | grep -qF -- "$1"; then
        echo "FAILED: the stopped program's screen stays on the terminal"
        capture
        exit 1
    fi
    keys -l "fg"
    keys Enter
    wait_for "$1"
}

keys -l "./install"
keys Enter
wait_for "Enter the DRIVE and DIRECTORY where you want to"
keys -l "abc"
wait_for "==>abc"
stop_and_continue "==>abc"
keys -l "def"  # raw again: the program echoes the keys, in its box
wait_for "==>abcdef"
keys Escape
wait_for "Quillet v1.00 was NOT installed."
keys -l "echo status \$?"
keys Enter
wait_for "status 1"

keys -l "./Tamo $token Manual.Doc"
keys Enter
wait_for "ROW :0 "
stop_and_continue "ROW :0 "
keys NPage
wait_for "ROW :22 "
keys Escape
wait_for "status 1"  # the shell's screen is back
keys -l "echo status \$?"
keys Enter
wait_for "status 0"
echo "PASSED"
