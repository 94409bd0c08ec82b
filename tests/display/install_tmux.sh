#!/bin/bash
# install in a real terminal (tmux, 80 x 25): the destination prompt echoes a
# destination pasted at once, the copy runs, the success box shows and stays on the
# terminal, and the product lands in the folder.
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
# Pasted at once: 40 characters, far more than the 15 keys of the BIOS buffer.
target="../Quillet-pasted-whole-into-the-prompt1"
[ ${#target} -eq 40 ] || { echo "FAILED: the paste is ${#target} characters"; exit 1; }
installed="$workdir/quillet-pasted-whole-into-the-prompt1"
tmux -L "$socket" send-keys -t install -l "$target"
wait_for "==>$target"
tmux -L "$socket" send-keys -t install Enter
wait_for "program ended with 0"

for name in tamo quillet manual.doc periodic.dbs constant.dbs; do
    if [ ! -e "$installed/$name" ]; then
        echo "FAILED: $installed/$name was not installed"
        ls -la "$workdir" "$installed"
        capture
        exit 1
    fi
done
# The success box and the folder to change to stay on the terminal.
wait_for "Successfully installed Quillet Ver 1.00."
wait_for "Change to the folder $installed"
if ! cmp -s "$dist/Tamo" "$installed/tamo"; then
    echo "FAILED: the installed viewer differs from the original"
    exit 1
fi
echo "PASSED"
