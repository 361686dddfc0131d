#!/bin/sh
# Runs a command with an X display for Wine's windows: the one in DISPLAY,
# or else a private Xvfb that lives as long as the command.
#   with_display.sh COMMAND [ARGUMENT...]
set -eu
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
CAPCODE_XVFB_PID=""
trap '[ -z "$CAPCODE_XVFB_PID" ] || { kill "$CAPCODE_XVFB_PID" 2>/dev/null; wait "$CAPCODE_XVFB_PID" 2>/dev/null || true; }' EXIT
capcode_start_xvfb || exit 1
"$@"
