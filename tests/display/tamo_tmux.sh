#!/bin/bash
# Tamo in a real terminal (tmux, 80 x 25): the first page, PgDn and Down move the
# text, Esc leaves and the terminal gets its own screen back; a refused start leaves
# its message on the terminal.
# Usage: tamo_tmux.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: tamo_tmux.sh DIST_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
token=$(sed -n 's/.*VIEWER_TOKEN\[\] = "\([0-9]*\)".*/\1/p' "$here/../../src/services/viewer_token.h")

. "$here/lib/tmux.sh"
tmux_setup tamo
cd "$workdir" || exit 1
for k in $(seq 0 99); do echo "line $k of the manual"; done >Manual.Doc


expect_line() { # row (1-based) and the text it starts with
    local shown
    shown=$(capture | sed -n "${1}p")
    case "$shown" in
        "$2"*) ;;
        *) echo "FAILED: row $1 shows \"$shown\", not \"$2\""; capture; exit 1 ;;
    esac
}

run_in_terminal tamo "'$dist/Tamo' $token Manual.Doc 20"

wait_for "FILE :Manual.Doc"
wait_for "COMPLETE :0%"
expect_line 1 " FILE :Manual.Doc     ROW :0   COLUMN :0"
expect_line 2 "line 0 of the manual"
expect_line 24 "line 22 of the manual"
expect_line 25 "←↑"

tmux -L "$socket" send-keys -t tamo NPage
wait_for "ROW :22 "
expect_line 2 "line 22 of the manual"
expect_line 24 "line 44 of the manual"

tmux -L "$socket" send-keys -t tamo Down
wait_for "ROW :23 "
expect_line 2 "line 23 of the manual"
expect_line 24 "line 45 of the manual"

tmux -L "$socket" send-keys -t tamo C-NPage
wait_for "COMPLETE :100%"
expect_line 2 "line 77 of the manual"
expect_line 24 "line 99 of the manual"

tmux -L "$socket" send-keys -t tamo Escape
wait_for "program ended with 0"
if capture | grep -qF "FILE :Manual.Doc"; then
    echo "FAILED: the viewer's screen is still shown after it ended"
    capture
    exit 1
fi
run_in_terminal refused "'$dist/Tamo' 000000 Manual.Doc"
wait_for "program ended with 3"
expect_line 1 "Scrollet For Quillet Ver 1.00."
expect_line 2 "ERROR  2 :This program can ONLY be run through Quillet v1.00!"

run_in_terminal by-hand "'$dist/Tamo'"
wait_for "program ended with 2"
expect_line 2 "ERROR  1 :Invalid Number Of Parameters"
expect_line 3 "Read the manual with \"quillet /H\"."

# A terminal smaller than the text screen gets the size the viewer needs, not a cut
# screen.
session=small
tmux -L "$socket" -f /dev/null new-session -d -s small -x 70 -y 20 -c "$workdir" \
    "env -u QUILLET_VIDEO -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD '$dist/Tamo' $token Manual.Doc; \
     echo \"program ended with \$?\"; sleep 30"
wait_for "program ended with 1"
expect_line 1 "Tamo needs a terminal of at least 80 columns and 25 rows."
if capture | grep -qF "line 0 of the manual"; then
    echo "FAILED: the viewer drew its page in a terminal too small for it"
    exit 1
fi
echo "PASSED"
