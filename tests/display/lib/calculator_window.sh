# Shared by the window tests that drive the calculator: quillet /C in a window
# under Xvfb with the keyboard focus, and its display read back through the
# clipboard. Source it, then: calculator_window_start (sets workdir, program,
# window; exits 0 with SKIPPED without Xvfb, xclip or xdotool), fail TEXT,
# expect_display WANT WHAT.
. "$(dirname "${BASH_SOURCE[0]}")/../../../bench/lib/xvfb.sh"

fail() {
    echo "FAILED: $*"
    cat "$workdir/window.out" 2>/dev/null
    exit 1
}

calculator_window_start() {
    local tool
    for tool in Xvfb xclip xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed"
            exit 0
        fi
    done
    workdir=$(mktemp -d)
    program=
    trap '[ -n "$program" ] && kill "$program" 2>/dev/null; xvfb_stop; rm -rf "$workdir"' EXIT
    cd "$workdir" || exit 1
    xvfb_start || fail "Xvfb does not start"
    QUILLET_VIDEO=sdl QUILLET_SCALE=1 QUILLET_WINDOW_POS=0,0,1 "$dist/quillet" /C \
        </dev/null >window.out 2>&1 &
    program=$!
    window=
    for _ in $(seq 100); do
        window=$(quillet_window_id)
        [ -n "$window" ] && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window titled Quillet appeared"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 1  # the calculator screen is drawn and reads keys
}

# Copies the display with Ctrl+Ins and waits for the clipboard to hold WANT.
expect_display() {
    local want=$1 got=
    for _ in $(seq 30); do
        xdotool key ctrl+Insert
        sleep 0.2
        got=$(xclip -o -selection clipboard 2>/dev/null)
        [ "$got" = "$want" ] && return 0
    done
    fail "the display copied as \"$got\", not \"$want\" ($2)"
}
