#!/usr/bin/env bash
# The Windows build: capcode.exe and capcode-cli.exe cross-compiled with
# mingw-w64 into build-windows/ (or the folder CAPCODE_WINDOWS_BUILD names),
# with the portable zip and the .msi installer beside them; with --x86 the
# 32-bit programs, into build-windows-x86/ (or CAPCODE_WINDOWS_X86_BUILD),
# tested under 32-bit Wine in a prefix of their own.
#
#   ./scripts/windows.sh [--x86] build | packages | test | benchmark [OPTION...]
#
#   ./scripts/windows.sh build       install what is missing, build, pack
#   ./scripts/windows.sh packages    the same without the tests and the
#                                    benchmarks: the same packages, sooner
#   ./scripts/windows.sh test        the same, then the tests under Wine
#                                    (with --x86 the 64-bit packages are
#                                    built too, to be installed beside the
#                                    32-bit ones)
#   ./scripts/windows.sh benchmark [OPTION...]
#                                    the same build, then capcode.exe's
#                                    start-up against a bare Win32 window
#                                    under Wine, measured by the Linux build's
#                                    start-up benchmark (build/, or the folder
#                                    CAPCODE_BUILD names), with its options
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"
source "$CAPCODE_ROOT/scripts/lib/xvfb.sh"

usage() {
  echo "usage: $0 [--x86] build | packages | test | benchmark [--runs N]" >&2
  exit 2
}

toolchain="toolchain-mingw64.cmake"
package_lists=(windows)
x64_build="$CAPCODE_WINDOWS_BUILD"
x86=no
build_options=()
if [ "${1:-}" = --x86 ]; then
  shift
  x86=yes
  CAPCODE_WINDOWS_BUILD="${CAPCODE_WINDOWS_X86_BUILD:-$CAPCODE_ROOT/build-windows-x86}"
  toolchain="toolchain-mingw32.cmake"
  package_lists+=(windows-x86)
  build_options=(-DCAPCODE_WINDOWS_X64_BUILD="$x64_build")
fi

# windows_build [CMAKE OPTION...]
# The signing settings come from the environment every time (empty when
# unset, so that a build signed once is not signed again by surprise).
windows_build() {
  local setting signing=()
  for setting in CERTIFICATE KEY PASSWORD_FILE TIMESTAMP_URL CA; do
    local variable="CAPCODE_SIGN_$setting"
    signing+=("-D$variable=${!variable:-}")
  done
  capcode_build "$CAPCODE_WINDOWS_BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$CAPCODE_ROOT/cmake/$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCAPCODE_WINDOW=ON "${build_options[@]}" "${signing[@]}" "$@"
}

# The 64-bit packages, for the 32-bit build's test that installs both: built
# in the 64-bit build folder as it is configured, or else as "packages" does.
x64_packages() {
  if [ -f "$x64_build/build.ninja" ]; then
    cmake --build "$x64_build" --target capcode_windows_packages --parallel "$(nproc)"
  else
    CAPCODE_WINDOWS_BUILD="$x64_build" "$CAPCODE_ROOT/scripts/windows.sh" packages
  fi
}

# Runs a command between a persistent Wine server's start and stop, on an X
# display of its own.  The server starts with the display already there:
# Wine's desktop process takes the display it first sees, and every window
# needs it.  And CTest would otherwise wait for the output pipes that Wine's
# background processes inherit.
with_wine_server() {
  local wine_run="$CAPCODE_WINDOWS_BUILD/wine-run"
  (
    CAPCODE_XVFB_PID=""
    trap '"$wine_run" --stop-server; [ -z "$CAPCODE_XVFB_PID" ] || kill "$CAPCODE_XVFB_PID"' EXIT
    # The server's start makes the prefix on first use (wineboot) and warms
    # Wine up, all before CTest's time limits apply.
    capcode_start_xvfb && capcode_with_limit 600 "$wine_run" --start-server && "$@"
  )
}

# The tests under Wine, each with a time limit that catches a hang.  One that
# fails is run once more: under load a Wine process now and then dies on its
# own, at its start without a word or after its test has passed.  The second
# is Wine 8.0's on i386: a thread still in Wine's own thread start when the
# process ends takes a signal before its %gs is set and faults in the handler
# (SIGSEGV, status 139, after "[  PASSED  ] 1 test"); GoogleTest starts such a
# thread, unjoined, at a test's first SCOPED_TRACE.  The log keeps the first
# failure.  The Linux suites have no such retry.
windows_ctest() {
  ctest --test-dir "$CAPCODE_WINDOWS_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 120 \
    --repeat until-pass:2
}

# The start-up figures of capcode.exe against the bare Win32 window; only
# figures, never pass or fail.
windows_startup_bench() {
  local bench="$CAPCODE_BUILD/bench/capcode_startup_bench"
  if [ ! -x "$bench" ]; then
    echo "windows.sh: no $bench; build the Linux benchmarks first" \
      "(./scripts/test.sh does, or -DCAPCODE_BENCHMARKS=ON in $CAPCODE_BUILD)" >&2
    return 1
  fi
  program_sizes
  with_wine_server on_the_display "$bench" --wine "$CAPCODE_WINDOWS_BUILD/wine-run" \
    --program "$CAPCODE_WINDOWS_BUILD/window/capcode.exe" \
    --floor "$CAPCODE_WINDOWS_BUILD/bench/capcode_bare_window.exe" "$@"
}

# The programs' sizes in bytes, as built and as packed (stripped).
program_sizes() {
  local build="$CAPCODE_WINDOWS_BUILD"
  stat -c '%s bytes: %n' "$build/window/capcode.exe" "$build/cli/capcode-cli.exe" \
    "$build/bench/capcode_bare_window.exe" "$build"/packaging/windows/capcode-*-windows-*/*.exe |
    sed "s|$build/||"
}

# on_the_display COMMAND [ARGUMENT...]: the command, told the display that
# with_wine_server started (it is known only once the server runs).
on_the_display() {
  "$@" --display "$DISPLAY"
}

[ $# -ge 1 ] || usage
command="$1"
shift
case "$command" in
  build | packages | test | benchmark) ;;
  *) usage ;;
esac
[ "$command" = benchmark ] || [ $# -eq 0 ] || usage
capcode_install_packages "${package_lists[@]}"
if [ "$command" = packages ]; then
  windows_build -DCAPCODE_TESTS=OFF -DCAPCODE_BENCHMARKS=OFF
else
  windows_build -DCAPCODE_TESTS=ON -DCAPCODE_BENCHMARKS=ON
fi
case "$command" in
  build | packages)
    echo "capcode for Windows: $CAPCODE_WINDOWS_BUILD/packaging/windows/"
    ;;
  test)
    [ "$x86" = no ] || x64_packages
    capcode_ensure_test_locale
    with_wine_server windows_ctest
    ;;
  benchmark)
    windows_startup_bench "$@"
    ;;
esac
