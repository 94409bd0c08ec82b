#!/usr/bin/env bash
# quillet in a real terminal with no display: the adapter check fails and the
# start-up lines stay readable in the terminal after the program has ended.
set -euo pipefail
dist=$1
command -v tmux >/dev/null || { echo "SKIPPED: no tmux"; exit 0; }

session=quillet-tmux-$$
work=$(mktemp -d)
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT

tmux new-session -d -s "$session" -x 80 -y 25 \
  "env -u DISPLAY -u WAYLAND_DISPLAY -u QUILLET_VIDEO -u QUILLET_SCRIPT $dist/quillet; echo \"exit=\$?\"; sleep 30"

for _ in $(seq 1 50); do
  tmux capture-pane -p -t "$session" > "$work/pane"
  grep -q '^exit=' "$work/pane" && break
  sleep 0.1
done
cat "$work/pane"

grep -q 'TESTS IN PROGRESS' "$work/pane"
grep -q 'Seeking Processor type :80486 --> (Success)' "$work/pane"
grep -q 'Sorry, you must have at least a colour VGA display adapter. --> (Failed)' "$work/pane"
grep -q '^exit=1$' "$work/pane"
echo "PASSED"
