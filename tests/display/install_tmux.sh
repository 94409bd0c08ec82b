#!/bin/bash
# install in a real terminal (tmux, 80 x 25): the destination prompt echoes what is
# typed, the copy runs, the success box shows and stays on the terminal, and the
# product lands in the folder.
# Usage: install_tmux.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: install_tmux.sh DIST_DIR}" && pwd) || exit 1
. "$(dirname "$0")/lib/tmux.sh"
tmux_setup install
mkdir "$workdir/product" || exit 1
for name in install quillet Tamo Manual.Doc Constant.Dbs Periodic.Dbs; do
    cp -p "$dist/$name" "$workdir/product/" || exit 1
done


run_in_terminal install "$workdir/product" ./install

wait_for "Enter the DRIVE and DIRECTORY where you want to"
# Typed a few keys at a time: the BIOS buffer holds 15 keys, as a PC's does.
target="$workdir/Quillet"
for ((i = 0; i < ${#target}; i += 8)); do
    tmux -L "$socket" send-keys -t install -l "${target:i:8}"
    sleep 0.2
done
wait_for "==>$workdir/Quillet"
tmux -L "$socket" send-keys -t install Enter
wait_for "program ended with 0"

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
