#!/usr/bin/env bash
# The Windows build: capcode.exe and capcode-cli.exe cross-compiled with
# mingw-w64 into build-windows/, with the portable zip and the .msi
# installer beside them, and their tests under Wine.
#
#   ./scripts/windows.sh          install what is missing, build, pack
#   ./scripts/windows.sh test     the same, then the tests under Wine
#
# test.sh sources this file for capcode_windows_stage.
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

capcode_windows_build() {
  capcode_build "$CAPCODE_WINDOWS_BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$CAPCODE_ROOT/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCAPCODE_WINDOW=ON -DCAPCODE_TESTS=ON \
    -DCAPCODE_BENCHMARKS=ON
}

# capcode_start_xvfb, shared with the tests that start a display of their own.
source "$CAPCODE_ROOT/tests/win32_window/xvfb.sh"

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
    # The server's start makes the prefix on first use (wineboot) and warms
    # Wine up, all before CTest's time limits apply.
    capcode_start_xvfb && capcode_with_limit 600 "$wine_run" --start-server && "$@"
  )
}

# The tests under Wine, each with a time limit that catches a hang.
capcode_windows_ctest() {
  ctest --test-dir "$CAPCODE_WINDOWS_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 120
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
  capcode_install_packages windows
  case "${1:-}" in
    test)
      capcode_ensure_test_locale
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
