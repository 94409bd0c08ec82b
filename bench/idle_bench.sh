#!/bin/bash
# CPU time of the three programs while they wait for input, as a share of one core:
# quillet in its window (under Xvfb), Tamo and install in terminals (tmux), all
# measured over the same seconds from /proc/PID/stat; then how soon Tamo answers a key
# after that wait.
# Usage: bench/idle_bench.sh DIST_DIR [SECONDS]
set -u
dist=$(cd "${1:?usage: idle_bench.sh DIST_DIR [SECONDS]}" && pwd) || exit 1
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
token=$(sed -n 's/.*VIEWER_TOKEN\[\] = "\([0-9]*\)".*/\1/p' "$here/../src/services/viewer_token.h")
. "$here/lib/xvfb.sh"

workdir=$(mktemp -d)
socket="idle-bench-$$"
window_pid=
cleanup() {
    [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
    xvfb_stop
    command -v tmux >/dev/null && tmux -L "$socket" kill-server 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT
cd "$workdir" || exit 1
for k in $(seq 0 999); do echo "line $k of the manual"; done >Manual.Doc

names=() pids=()

if xvfb_start; then
    QUILLET_VIDEO=sdl "$dist/quillet" </dev/null >/dev/null 2>&1 &
    window_pid=$!
    for _ in $(seq 100); do
        [ -n "$(quillet_window_id)" ] && break
        kill -0 "$window_pid" 2>/dev/null || { echo "quillet ended before opening its window"; exit 1; }
        sleep 0.1
    done
    names+=("quillet in a window") pids+=("$window_pid")
else
    echo "SKIPPED: quillet in a window (Xvfb is not installed)"
fi

# An 80 x 25 terminal running the program itself (exec), free of the test variables.
in_terminal() { # session command
    env -u QUILLET_VIDEO -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD -u QUILLET_MACHINE \
        -u DISPLAY -u WAYLAND_DISPLAY \
        tmux -L "$socket" -f /dev/null new-session -d -s "$1" -x 80 -y 25 -c "$workdir" "exec $2"
    tmux -L "$socket" list-panes -t "$1" -F '#{pane_pid}'
}
capture() { tmux -L "$socket" capture-pane -p -t "$1"; }
wait_for() { # session text
    for _ in $(seq 100); do
        capture "$1" | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    echo "the $1 terminal never showed \"$2\""
    exit 1
}

if command -v tmux >/dev/null; then
    tamo_pid=$(in_terminal tamo "'$dist/Tamo' $token Manual.Doc 20")
    install_pid=$(in_terminal install "'$dist/install'")
    wait_for tamo "FILE :Manual.Doc"
    wait_for install "DRIVE and DIRECTORY"
    names+=("Tamo in a terminal" "install in a terminal") pids+=("$tamo_pid" "$install_pid")
else
    echo "SKIPPED: the terminal programs (tmux is not installed)"
fi
[ ${#pids[@]} -gt 0 ] || exit 0

sleep 1  # start-up work is not waiting
# User and system ticks from stat; the scheduler's nanoseconds of all threads as well,
# since a tick is coarse next to what an idle program uses.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
run_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'; }
before=() before_ns=()
for pid in "${pids[@]}"; do
    before+=("$(ticks "$pid")") before_ns+=("$(run_ns "$pid")")
done
sleep "$seconds"
hz=$(getconf CLK_TCK)
for i in "${!pids[@]}"; do
    used=$(($(ticks "${pids[i]}") - before[i]))
    used_ns=$(($(run_ns "${pids[i]}") - before_ns[i]))
    awk -v t="$used" -v ns="$used_ns" -v hz="$hz" -v s="$seconds" -v name="${names[i]}" 'BEGIN {
        printf "%s, idle: %.3f%% of a core (%d ticks of 1/%d s in %d s; run time %.3f%%)\n",
            name, 100 * t / hz / s, t, hz, s, 100 * ns / 1e9 / s
    }'
done

# The answer to a key after the long wait: the time until the terminal shows it
# (tmux's own capture adds a little).
if [ -n "${tamo_pid:-}" ]; then
    start=$EPOCHREALTIME
    tmux -L "$socket" send-keys -t tamo Down
    until capture tamo | grep -qF "ROW :1 "; do sleep 0.002; done
    awk -v s="$start" -v e="$EPOCHREALTIME" \
        'BEGIN { printf "Tamo after the wait: Down shown in %.0f ms\n", 1000 * (e - s) }'
fi
