# Shared by the window tests: quillet in a window under a private Xvfb. Source it, then:
#   window_test_setup [TOOL...]  sets workdir (the current folder) and program, cleans
#                                up at exit; exits 0 with SKIPPED when a tool is missing
#   fail TEXT                    reports, shows window.out, exits 1
#   window_launch [NAME=VALUE...] PROGRAM [ARGUMENT...]   starts it in a window
#   corner_window_launch ...     the same at scale 1 in the top-left corner
#   window_wait                  waits for the window titled Quillet; sets window
#   settled_shot                 captures the window once drawing settles; sets shot
#   expect_same_image EXPECTED SHOT
#   calculator_window_start [NAME=VALUE...]   quillet /C in the corner with the focus;
#                                skipped without Xvfb, xclip or xdotool
#   calculator_window_open [NAME=VALUE...]    the same after window_test_setup
#   expect_display WANT WHAT     the display, read back through the clipboard
#   window_geometry              the window's X Y WIDTH HEIGHT on the screen
#   expect_on_screen [WHAT]      fails unless the window lies whole on the screen
#   window_size, wait_for_size WxH   its size; waiting up to 10 s for one (false if not)
#   GRAPH_KEYS                   the keys from the no-mouse notice to a parabola's display
#   chord MODIFIERS KEY          the key pressed with the modifiers held around it
. "$(dirname "${BASH_SOURCE[0]}")/../../../bench/lib/xvfb.sh"

window_test_setup() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed"
            exit 0
        fi
    done
    workdir=$(mktemp -d)
    program=
    trap '[ -n "$program" ] && kill "$program" 2>/dev/null; xvfb_stop; rm -rf "$workdir"' EXIT
    cd "$workdir" || exit 1
}

fail() {
    echo "FAILED: $*"
    cat "$workdir/window.out" 2>/dev/null
    exit 1
}

# The program's output goes to window.out.
window_launch() {
    env QUILLET_VIDEO=sdl "$@" </dev/null >window.out 2>&1 &
    program=$!
}

# At the top-left corner the window stays clear of the X pointer (the screen's
# centre), so the mouse driver's own pointer position is the one a picture shows.
corner_window_launch() {
    window_launch QUILLET_SCALE=1 QUILLET_WINDOW_POS=0,0,1 "$@"
}

window_wait() {
    window=
    for _ in $(seq 100); do
        window=$(quillet_window_id)
        [ -n "$window" ] && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window titled Quillet appeared"
}

# Drawing has settled when two captures in a row agree.
settled_shot() {
    local previous='' attempt
    for attempt in $(seq 40); do
        sleep 0.25
        # A capture can wait for ever on a window that goes away meanwhile.
        timeout 5 import -window "$window" "shot$attempt.png" 2>/dev/null || continue
        if [ -n "$previous" ] &&
            [ "$(compare -metric AE "$previous" "shot$attempt.png" null: 2>&1)" = "0" ]; then
            break
        fi
        previous="shot$attempt.png"
    done
    shot="shot$attempt.png"
}

# Pixel for pixel; pictures that differ are kept under /tmp for a look.
expect_same_image() {
    local differing keep
    differing=$(compare -metric AE "$1" "$2" difference.png 2>&1)
    [ "$differing" = "0" ] && return 0
    keep=$(mktemp -d "/tmp/$(basename "$0" .sh).XXXXXX")
    cp "$1" "$2" difference.png "$keep"/
    echo "FAILED: $differing pixels differ; images kept in $keep"
    exit 1
}

calculator_window_start() {
    window_test_setup Xvfb xclip xdotool
    calculator_window_open "$@"
}

calculator_window_open() {
    xvfb_start || fail "Xvfb does not start"
    corner_window_launch "$@" "$dist/quillet" /C
    window_wait
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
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

window_geometry() {
    xwininfo -id "$window" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

expect_on_screen() {
    local x y width height screen_width screen_height
    read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    read -r x y width height < <(window_geometry)
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + width)) -gt "$screen_width" ] ||
        [ $((y + height)) -gt "$screen_height" ]; then
        fail "${1:+$1: }the window at $x,$y ($width x $height) leaves the ${screen_width}x$screen_height screen"
    fi
}

window_size() {
    local geometry
    read -r -a geometry < <(window_geometry)
    echo "${geometry[2]:-}x${geometry[3]:-}"
}

wait_for_size() {
    for _ in $(seq 100); do
        [ "$(window_size)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Space leaves the text screen's notice; then GRAPHS, family 5 with y = x², LOW,
# factors 1 and 1, Display (run with QUILLET_MACHINE=mouse=none).
GRAPH_KEYS=(space g 5 Return 1 Return 0 Return 0 Return 1 Return 1 Return 1 Return 1 Return)

# The modifiers go down first and up last, held as a hand holds them.
chord() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool key "$2"
    sleep 0.5
    xdotool keyup "$1"
    sleep 0.3
}
