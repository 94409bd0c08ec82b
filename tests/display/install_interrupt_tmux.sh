#!/bin/bash
# install in a real terminal (tmux, 80 x 25), stopped in the middle of a long copy:
# Ctrl+C ends it (exit status 1, no success box), and so do SIGTERM, SIGINT and
# SIGHUP; none of them leaves the unfinished copy behind.
# Usage: install_interrupt_tmux.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: install_interrupt_tmux.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/tmux.sh"
tmux_setup interrupt
mkdir "$workdir/product" || exit 1
for name in install quillet Manual.Doc Constant.Dbs Periodic.Dbs; do
    cp -p "$dist/$name" "$workdir/product/" || exit 1
done
# The viewer, copied first, is made long enough to be copying for a while (sparse:
# it takes no room until copied).
truncate -s 4G "$workdir/product/Tamo" && chmod +x "$workdir/product/Tamo" || exit 1

# Starts an install into $workdir/DEST and waits until it is writing.
start_copy() { # SESSION DEST
    run_in_terminal "$1" "$workdir/product" ./install
    wait_for "Enter the DRIVE and DIRECTORY where you want to"
    tmux -L "$socket" send-keys -t "$1" -l "../$2"
    tmux -L "$socket" send-keys -t "$1" Enter
    wait_for "Writing"
}

expect_nothing_left() { # DEST
    local left
    [ -d "$workdir/$1" ] || { echo "FAILED: $workdir/$1 was never made"; exit 1; }
    left=$(ls -A "$workdir/$1")
    if [ -n "$left" ]; then
        echo "FAILED: the interrupted copy left files in $workdir/$1:"
        echo "$left"
        exit 1
    fi
}

start_copy ctrl-c dest-ctrl-c
tmux -L "$socket" send-keys -t ctrl-c C-c
wait_for "program ended with 1"
if capture | grep -q "Successfully installed"; then
    echo "FAILED: Ctrl+C during the copy ended in the success box"
    exit 1
fi
expect_nothing_left dest-ctrl-c

for signal in TERM INT HUP; do
    session=signal-$signal
    dest=dest-$(echo "$signal" | tr A-Z a-z)  # made in lower case
    start_copy "$session" "$dest"
    shell=$(tmux -L "$socket" display -p -t "$session" '#{pane_pid}')
    program=$(pgrep -P "$shell" -x install)
    [ -n "$program" ] || { echo "FAILED: no install process under $shell"; exit 1; }
    kill "-$signal" "$program"
    wait_for "program ended with $((128 + $(kill -l "$signal")))"
    expect_nothing_left "$dest"
done
echo "PASSED"
