# Shared by the terminal tests: a private tmux server and a scratch folder.
# Source it, then: tmux_setup NAME (sets workdir, exits 0 with SKIPPED without tmux),
# run_in_terminal SESSION [DIR] COMMAND, capture, wait_for TEXT.

tmux_setup() {
    if ! command -v tmux >/dev/null; then
        echo "SKIPPED: tmux is not installed"
        exit 0
    fi
    workdir=$(mktemp -d)
    socket="$1-test-$$"
    session=
    trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$workdir"' EXIT
}

# Starts COMMAND in an 80 x 25 terminal, free of the test interface's variables; the
# shell then reports the exit code and keeps the pane open.
run_in_terminal() {
    session=$1
    local dir=$workdir
    [ $# -eq 3 ] && { dir=$2; shift; }
    env -u QUILLET_VIDEO -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD -u QUILLET_MACHINE \
        -u QUILLET_DRIVES -u DISPLAY -u WAYLAND_DISPLAY \
        tmux -L "$socket" -f /dev/null new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
        "$2; echo \"program ended with \$?\"; sleep 30"
}

capture() { tmux -L "$socket" capture-pane -p -t "$session"; }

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
