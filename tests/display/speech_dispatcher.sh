#!/bin/bash
# The calculator speaking to a real speech-dispatcher, started here on a private
# socket with its dummy output module (no sound): the service takes the client,
# takes the messages, cancels as asked and hands them to the module. Skipped where
# the service cannot start.
# Usage: speech_dispatcher.sh DIST_DIR
set -u
dist=$(cd "${1:?usage: speech_dispatcher.sh DIST_DIR}" && pwd) || exit 1
if ! command -v speech-dispatcher >/dev/null; then
    echo "SKIPPED: speech-dispatcher is not installed"
    exit 0
fi
workdir=$(mktemp -d /tmp/quillet-speechd-XXXXXX)
service=
trap '[ -n "$service" ] && kill "$service" 2>/dev/null; rm -rf "$workdir"' EXIT
cd "$workdir" || exit 1
mkdir conf log runtime
# The dummy module only, whatever synthesisers are installed; it plays through
# libao (its null device where no sound server runs).
printf '%s\n' 'LogLevel 4' "LogDir \"$workdir/log\"" 'AudioOutputMethod "libao"' \
    'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' >conf/speechd.conf
XDG_RUNTIME_DIR=$workdir/runtime HOME=$workdir speech-dispatcher -s -t 0 -c unix_socket \
    -S "$workdir/speechd.sock" -C "$workdir/conf" -L "$workdir/log" -P "$workdir/pid" \
    >service.out 2>&1 &
service=$!
for _ in $(seq 150); do
    [ -S speechd.sock ] && break
    kill -0 "$service" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S speechd.sock ]; then
    echo "SKIPPED: speech-dispatcher does not start here: $(tail -1 service.out)"
    exit 0
fi

fail() {
    echo "FAILED: $*"
    cat quillet.err log/speech-dispatcher.log 2>/dev/null | tail -20
    exit 1
}

printf 'text 6*7\nkey Enter\nkey r\nkey Esc\nkey Alt+X\n' >script.txt
QUILLET_SPEECH=1 SPEECHD_ADDRESS="unix_socket:$workdir/speechd.sock" QUILLET_VIDEO=headless \
    QUILLET_SCRIPT=script.txt timeout 60 "$dist/quillet" /C >/dev/null 2>quillet.err
status=$?
[ "$status" = 0 ] || fail "quillet ended with $status"
[ ! -s quillet.err ] || fail "quillet said: $(cat quillet.err)"
grep -q "Adding client" log/speech-dispatcher.log || fail "the service saw no client"
# A SPEAK's data block switches the service to data mode; each key's change
# cancels what was still being said.
taken=$(grep -c "Switching to data mode" log/speech-dispatcher.log)
[ "$taken" -ge 8 ] || fail "the service took $taken messages, not the display and the menu"
grep -q "Cancel received" log/speech-dispatcher.log || fail "the service saw no CANCEL"
grep -q "Module speak" log/speech-dispatcher.log || fail "the dummy module spoke nothing"
echo "PASSED: speech-dispatcher took $taken messages from the calculator"
