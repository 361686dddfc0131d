# shellcheck shell=sh
# capcode_start_xvfb: starts a private Xvfb (no window manager), large enough
# for the window at twice the resolution, and exports its DISPLAY; its process
# id goes to CAPCODE_XVFB_PID.  Returns 1, with no server left running, when
# no display number comes within 20 s.
#
# Plain POSIX sh: sourced by scripts/windows.sh (bash, under set -euo
# pipefail) and by the Win32 tests' with_display.sh (sh).
capcode_start_xvfb() {
  capcode_xvfb_fifo="$(mktemp -d)" || return 1
  if ! mkfifo "$capcode_xvfb_fifo/display"; then
    rm -rf "$capcode_xvfb_fifo"
    return 1
  fi
  # -displayfd: the server picks a free display and writes its number once
  # it accepts connections.
  Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$capcode_xvfb_fifo/display" \
    </dev/null >/dev/null 2>&1 &
  CAPCODE_XVFB_PID=$!
  # A server that hangs before writing would block the read forever.
  capcode_xvfb_number="$(timeout 20 head -n 1 "$capcode_xvfb_fifo/display" || true)"
  rm -rf "$capcode_xvfb_fifo"
  if [ -z "$capcode_xvfb_number" ]; then
    kill "$CAPCODE_XVFB_PID" 2>/dev/null || true
    wait "$CAPCODE_XVFB_PID" 2>/dev/null || true
    CAPCODE_XVFB_PID=""
    echo "Xvfb did not start (no display number within 20 s)" >&2
    return 1
  fi
  DISPLAY=":$capcode_xvfb_number"
  export DISPLAY
}
