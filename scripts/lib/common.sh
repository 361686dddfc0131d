# shellcheck shell=bash
# Shared by the scripts in scripts/: the project's folders, running as root,
# time limits, the Hungarian locale the tests read, and building one build
# folder.  Sourced, never run; safe to source again.

set -euo pipefail

CAPCODE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CAPCODE_BUILD="${CAPCODE_BUILD:-$CAPCODE_ROOT/build}"
# Where package.sh builds and writes the Debian package.
CAPCODE_PACKAGE_BUILD="${CAPCODE_PACKAGE_BUILD:-$CAPCODE_ROOT/build-package}"
CAPCODE_WINDOWS_BUILD="${CAPCODE_WINDOWS_BUILD:-$CAPCODE_ROOT/build-windows}"

capcode_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Runs a command with a time limit, for steps that have none of their own
# and could otherwise hang for ever:
#   capcode_with_limit [--as-root] SECONDS COMMAND [ARGUMENT...]
# timeout gives the command a process group of its own, so that at the limit
# its TERM reaches every process the command started; with --as-root, sudo
# runs timeout, whose signals then reach the root's processes too.  The
# terminal's Ctrl-C reaches only this shell's group, so it is passed on.
capcode_with_limit() {
  local as_root=()
  if [ "$1" = --as-root ]; then
    shift
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  fi
  local limit="$1" pid status=0
  shift
  "${as_root[@]}" timeout "$limit" "$@" &
  pid=$!
  trap 'kill -INT "$pid" 2>/dev/null || true' INT
  wait "$pid" || status=$?
  # After an interrupt wait returns at once; the command is still ending.
  while kill -0 "$pid" 2>/dev/null; do
    status=0
    wait "$pid" || status=$?
  done
  trap - INT
  if [ "$status" -eq 124 ]; then
    echo "setup: $* did not end within $limit s" >&2
  fi
  return "$status"
}

# Makes a locale available: capcode_ensure_locale NAME INPUT CHARMAP
capcode_ensure_locale() {
  local name="$1" input="$2" charmap="$3"
  local normalized
  normalized="$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')"
  if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$normalized"; then
    echo "setup: generating locale $name"
    capcode_as_root localedef -i "$input" -f "$charmap" "$name"
  fi
}

# The Hungarian decimal comma, which the tests read.
capcode_ensure_test_locale() {
  capcode_ensure_locale hu_HU.UTF-8 hu_HU UTF-8
}

# Configures and builds one build folder: capcode_build FOLDER [CMAKE OPTION...]
capcode_build() {
  local folder="$1"
  shift
  cmake -S "$CAPCODE_ROOT" -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder" --parallel "$(nproc)"
}
