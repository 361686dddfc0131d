#!/bin/sh
# Runs a command with an X display for Wine's windows: the one in DISPLAY,
# or else a private Xvfb (large enough for the window at twice the
# resolution) that lives as long as the command.
#   with_display.sh COMMAND [ARGUMENT...]
set -eu
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$fifo_dir/display" \
  </dev/null >/dev/null 2>&1 &
server=$!
number="$(head -n 1 "$fifo_dir/display")"
rm -rf "$fifo_dir"
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
DISPLAY=":$number" "$@"
