#!/bin/bash
# How soon the calculator's window shows a key's frame, against a bare SDL2 program
# (bench/window/bare_window.cpp) with the same window size and scale, paired in one
# run under Xvfb: both windows side by side, blocks of keys typed into each in turn
# through XTest by bench/window/key_latency, each key timed until the window's first
# drawing after it reaches the X server (a Damage report); and each program's CPU
# time per key, all its threads, from /proc/PID/task/*/schedstat.
# Usage: bench/window_bench.sh DIST_DIR [SCALE] [ROUNDS] [KEYS_A_ROUND]
# WINDOW_BENCH_QUILLET, when set, is the calculator run instead of DIST_DIR's (an
# older build, to compare).
set -u
dist=$(cd "${1:?usage: window_bench.sh DIST_DIR [SCALE] [ROUNDS] [KEYS_A_ROUND]}" && pwd) || exit 1
scale=${2:-2}
rounds=${3:-7}
keys=${4:-20}
quillet=${WINDOW_BENCH_QUILLET:-$dist/quillet}
tools=$dist/../bench
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/xvfb.sh"

for tool in "$tools/bare_window" "$tools/key_latency"; do
    [ -x "$tool" ] || { echo "SKIPPED: $tool is not built"; exit 0; }
done
width=$((640 * scale)) height=$((480 * scale))
XVFB_SCREEN="$((2 * width + 40))x$((height + 64))x24" xvfb_start ||
    { echo "SKIPPED: Xvfb does not start"; exit 0; }

workdir=$(mktemp -d)
bare= calculator=
cleanup() {
    [ -n "$bare" ] && kill "$bare" 2>/dev/null
    [ -n "$calculator" ] && kill "$calculator" 2>/dev/null
    xvfb_stop
    rm -rf "$workdir"
}
trap cleanup EXIT
cd "$workdir" || exit 1

"$tools/bare_window" "$scale" 0 0 >bare.out 2>&1 &
bare=$!
env -u QUILLET_SCRIPT -u QUILLET_SCRIPT_FD QUILLET_VIDEO=sdl QUILLET_SCALE="$scale" \
    QUILLET_WINDOW_POS="$((width + 40)),0,$scale" "$quillet" /C </dev/null >quillet.out 2>&1 &
calculator=$!

window_titled() { xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\":" '$2 == t { print $1; exit }'; }
bare_window= calculator_window=
for _ in $(seq 100); do
    bare_window=$(window_titled Bare) calculator_window=$(window_titled Quillet)
    [ -n "$bare_window" ] && [ -n "$calculator_window" ] && break
    sleep 0.1
done
[ -n "$bare_window" ] && [ -n "$calculator_window" ] ||
    { echo "the windows did not open"; cat bare.out quillet.out; exit 1; }
sleep 2  # the calculator's screen is drawn and reads keys

# The middle line of sorted numbers on standard input; the sum of a file's numbers.
middle() { awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
total() { awk '{ n += $1 } END { print n }' "$1"; }
run_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'; }

# One block of keys into a window: the latencies to NAME.latency, the CPU to NAME.cpu.
block() { # name pid window
    local before
    before=$(run_ns "$2")
    "$tools/key_latency" "$3" "$keys" 1 BackSpace >>"$1.latency"
    echo $(($(run_ns "$2") - before)) >>"$1.cpu"
    tail -n "$keys" "$1.latency" | sort -n | middle >>"$1.medians"
}
for _ in $(seq "$rounds"); do
    block bare "$bare" "$bare_window"
    block quillet "$calculator" "$calculator_window"
done

median() { grep -v lost "$1" | sort -n | middle; }
summary() { # name label
    sort -n "$1.latency" | grep -v lost | awk -v label="$2" -v lost="$(grep -c lost "$1.latency")" \
        -v cpu="$(total "$1.cpu")" -v keys="$((rounds * keys))" '
        { v[NR] = $1 }
        END {
            printf "  %-10s key to frame: median %.2f ms (10%% %.2f, 90%% %.2f); CPU per key %.2f ms%s\n",
                label, v[int((NR + 1) / 2)] / 1000, v[int(NR / 10) + 1] / 1000,
                v[int(NR * 9 / 10)] / 1000, cpu / keys / 1e6, lost ? " (" lost " keys drew nothing)" : ""
        }'
}
echo "window ${width}x$height (640 x 480 at scale $scale), $rounds rounds of $keys keys each:"
summary bare "bare SDL2"
summary quillet "quillet"
paste bare.medians quillet.medians | awk '{ print $2 / $1 }' | sort -g >ratios
awk -v b="$(median bare.latency)" -v q="$(median quillet.latency)" \
    -v rounds="$(middle <ratios)" \
    -v bc="$(total bare.cpu)" \
    -v qc="$(total quillet.cpu)" 'BEGIN {
    printf "  quillet / bare: latency %.2f (median of the rounds'"'"' ratios %.2f), CPU per key %.2f\n",
        q / b, rounds, qc / bc
}'
