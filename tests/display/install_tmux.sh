#!/bin/bash
# install in a real terminal (tmux, 80 x 25): the destination prompt echoes what is
# typed, the copy runs, the success box shows and stays on the terminal, and the
# product lands in the folder.
# Usage: install_tmux.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: install_tmux.sh DIST_DIR}" && pwd) || exit 1

if ! command -v tmux >/dev/null; then
    echo "SKIPPED: tmux is not installed"
    exit 0
fi

workdir=$(mktemp -d)
socket="install-test-$$"
cleanup() {
    tmux -L "$socket" kill-server 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT
mkdir "$workdir/product" || exit 1
for name in install quillet Tamo Manual.Doc Constant.Dbs Periodic.Dbs; do
    cp -p "$dist/$name" "$workdir/product/" || exit 1
done

capture() { tmux -L "$socket" capture-pane -p -t install; }

# Waits up to 10 s for the pane to show a text.
wait_for() {
    for _ in $(seq 100); do
        capture | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "FAILED: the terminal never showed \"$1\"; it shows:"
    capture
    exit 1
}

env -u QUILLET_VIDEO -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD -u QUILLET_MACHINE -u QUILLET_DRIVES \
    tmux -L "$socket" -f /dev/null new-session -d -s install -x 80 -y 25 -c "$workdir/product" \
    "./install; echo \"install ended with \$?\"; sleep 30"

wait_for "Enter the DRIVE and DIRECTORY where you want to"
# Typed a few keys at a time: the BIOS buffer holds 15 keys, as a PC's does.
target="$workdir/Quillet"
for ((i = 0; i < ${#target}; i += 8)); do
    tmux -L "$socket" send-keys -t install -l "${target:i:8}"
    sleep 0.2
done
wait_for "==>$workdir/Quillet"
tmux -L "$socket" send-keys -t install Enter
wait_for "install ended with 0"

for name in tamo quillet manual.doc periodic.dbs constant.dbs; do
    if [ ! -e "$workdir/quillet/$name" ]; then
        echo "FAILED: $workdir/quillet/$name was not installed"
        ls -la "$workdir" "$workdir/quillet"
        capture
        exit 1
    fi
done
# The success box and the folder to change to stay on the terminal.
wait_for "Successfully installed Quillet Ver 1.00."
wait_for "Change to the folder $workdir/quillet"
if ! cmp -s "$dist/Tamo" "$workdir/quillet/tamo"; then
    echo "FAILED: the installed viewer differs from the original"
    exit 1
fi
echo "PASSED"
