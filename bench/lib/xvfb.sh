# Shared by the window benchmark and the window tests: a private X server.
# Source it, then: xvfb_start (sets DISPLAY; false when Xvfb is missing), xvfb_stop.
# XVFB_SCREEN gives the screen's size and depth (default 1280x1024x24).

xvfb_start() {
    command -v Xvfb >/dev/null || return 1
    local n
    for n in $(seq 90 190); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        local tries
        for tries in $(seq 50); do
            if [ -e "/tmp/.X11-unix/X$n" ]; then
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    done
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
