#!/usr/bin/env bash
# The Windows build: capcode.exe and capcode-cli.exe cross-compiled with
# mingw-w64 into build-windows/, with the portable zip and the .msi
# installer beside them, and their tests under Wine.
#
#   ./scripts/windows.sh          install what is missing, build, pack
#   ./scripts/windows.sh test     the same, then the tests under Wine
#
# test.sh sources this file for capcode_windows_stage.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

CAPCODE_WINDOWS_BUILD="${CAPCODE_WINDOWS_BUILD:-$CAPCODE_ROOT/build-windows}"

# The window program needs the form layer's Win32 backend.
capcode_windows_window() {
  if [ -f "$CAPCODE_ROOT/forms/win32/CMakeLists.txt" ]; then echo ON; else echo OFF; fi
}

capcode_windows_build() {
  capcode_build "$CAPCODE_WINDOWS_BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$CAPCODE_ROOT/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCAPCODE_WINDOW="$(capcode_windows_window)" -DCAPCODE_TESTS=ON \
    -DCAPCODE_BENCHMARKS=ON
}

# Starts a private Xvfb (no window manager), large enough for the window at
# twice the resolution, and exports its DISPLAY; its process id goes to
# CAPCODE_XVFB_PID.
capcode_start_xvfb() {
  local fifo_dir number
  fifo_dir="$(mktemp -d)"
  mkfifo "$fifo_dir/display"
  Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$fifo_dir/display" \
    </dev/null >/dev/null 2>&1 &
  CAPCODE_XVFB_PID=$!
  number="$(timeout 20 head -n 1 "$fifo_dir/display" || true)"
  rm -rf "$fifo_dir"
  if [ -z "$number" ]; then
    echo "windows: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# Runs a command (a function of this file too) between a persistent Wine
# server's start and stop, on an X display of its own.  The server starts
# with the display already there: Wine's desktop process takes the display
# it first sees, and every window needs it.  And CTest would otherwise wait
# for the output pipes that Wine's background processes inherit.
capcode_with_wine_server() {
  local wine_run="$CAPCODE_WINDOWS_BUILD/wine-run"
  (
    CAPCODE_XVFB_PID=""
    trap '"$wine_run" --stop-server; [ -z "$CAPCODE_XVFB_PID" ] || kill "$CAPCODE_XVFB_PID"' EXIT
    capcode_start_xvfb && "$wine_run" --start-server && "$@"
  )
}

# The tests under Wine, each with a time limit that catches a hang.
capcode_windows_ctest() {
  cd "$CAPCODE_WINDOWS_BUILD" && ctest --output-on-failure --parallel "$(nproc)" --timeout 120
}

capcode_windows_tests() {
  capcode_with_wine_server capcode_windows_ctest
}

# Start-up of capcode.exe against the bare Win32 window under Wine, on the
# Linux build's start-up benchmark (figures only): capcode_windows_benchmark
# LINUX_BUILD [BENCHMARK OPTION...]
capcode_windows_benchmark() {
  local linux_build="$1"
  shift
  local program="$CAPCODE_WINDOWS_BUILD/window/capcode.exe"
  local floor="$CAPCODE_WINDOWS_BUILD/bench/capcode_bare_window.exe"
  if [ ! -f "$program" ]; then
    echo "capcode.exe is not built (the form layer has no Win32 backend here):" \
      "capcode-cli.exe $(stat -c %s "$CAPCODE_WINDOWS_BUILD/cli/capcode-cli.exe") bytes," \
      "the bare window $(stat -c %s "$floor") bytes"
    return 0
  fi
  capcode_with_wine_server capcode_windows_startup_bench "$linux_build" "$program" "$floor" "$@"
}

capcode_windows_startup_bench() {
  local linux_build="$1" program="$2" floor="$3"
  shift 3
  "$linux_build/bench/capcode_startup_bench" --wine "$CAPCODE_WINDOWS_BUILD/wine-run" \
    --program "$program" --floor "$floor" --display "$DISPLAY" "$@"
}

capcode_windows_stage() {
  capcode_windows_build && capcode_windows_tests
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  capcode_install_packages "${CAPCODE_WINDOWS_PACKAGES[@]}"
  case "${1:-}" in
    test)
      capcode_ensure_locale hu_HU.UTF-8 hu_HU UTF-8
      capcode_windows_stage
      ;;
    "")
      capcode_windows_build
      echo "capcode for Windows: $CAPCODE_WINDOWS_BUILD/packaging/windows/"
      ;;
    *)
      echo "usage: $0 [test]" >&2
      exit 2
      ;;
  esac
fi
