# Shared by the window benchmark and the window tests: a private X server.
# Source it, then: xvfb_start (sets DISPLAY; false when Xvfb is missing), xvfb_stop.
# XVFB_SCREEN gives the screen's size and depth (default 1280x1024x24).

# The server picks a free display itself and writes its number once it is ready, so
# that servers started at the same time (tests run in parallel) never share one.
xvfb_start() {
    command -v Xvfb >/dev/null || return 1
    local number_file tries
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for tries in $(seq 200); do
        if [ "$(wc -l <"$number_file")" -ge 1 ]; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            rm -f "$number_file"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    return 1
}

xvfb_stop() {
    [ -n "${XVFB_PID:-}" ] || return 0
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# The X window id of the window titled "Quillet", empty while there is none.
quillet_window_id() {
    xwininfo -root -tree 2>/dev/null | awk '/"Quillet"/ { print $1; exit }'
}
