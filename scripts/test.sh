#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check, each as a stage of
# its own: the test suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# a bounded fuzz run of capcode-cli (arguments, values and standard input),
# the Windows build with its tests under Wine and the 32-bit Windows build
# with its tests under 32-bit Wine, the browser build with its tests under
# node and in headless chromium, the Debian package built and linted, the
# Debian, Windows and web packages built again elsewhere for the same bytes, the
# run command and the package each tried on a fresh Debian 12 system, the
# benchmarks (figures only), and last the whole test suite with valgrind and
# clang-tidy.  Ends with every stage's time and the stages that failed.
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

# The 32-bit Wine upgrades shared libraries as it comes (the C library, and
# with it the locales): the locale is made after every install.
capcode_install_packages run package windows windows-x86 test reproducible web
capcode_ensure_test_locale

jobs="$(nproc)"
failed=()
timings=()
started=$SECONDS

# stage NAME COMMAND [ARGUMENT...]: runs one stage, timed; its failure is
# recorded and returned, and the stages after it still run.
stage() {
  local name="$1" start=$SECONDS status=0
  shift
  echo
  echo "==== $name"
  "$@" || status=$?
  [ "$status" -eq 0 ] || failed+=("$name")
  timings+=("$(printf '%6d s  %s' "$((SECONDS - start))" "$name")")
  echo "==== $name: $((SECONDS - start)) s"
  return "$status"
}

summary() {
  echo
  echo "==== stage times"
  printf '%s\n' "${timings[@]}"
  printf '%6d s  all\n' "$((SECONDS - started))"
  if [ "${#failed[@]}" -gt 0 ]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    return 1
  fi
}

# Inside a stage a failing command does not end the shell: each step of a
# stage is chained to the next with &&.
builds() {
  capcode_build "$CAPCODE_BUILD" -DCAPCODE_WINDOW=ON -DCAPCODE_TESTS=ON -DCAPCODE_GATES=ON \
    -DCAPCODE_BENCHMARKS=ON &&
    capcode_build "$CAPCODE_ROOT/build-sanitize" -DCAPCODE_WINDOW=ON -DCAPCODE_TESTS=ON \
      -DCAPCODE_GATES=OFF -DCAPCODE_BENCHMARKS=OFF -DCAPCODE_SANITIZE=address,undefined &&
    capcode_build "$CAPCODE_ROOT/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCAPCODE_FUZZ=ON \
      -DCAPCODE_WINDOW=OFF -DCAPCODE_TESTS=OFF -DCAPCODE_BENCHMARKS=OFF \
      -DCAPCODE_SANITIZE=address,undefined
}
# The window tests and the start-up benchmark run on a session bus of their
# own, as a desktop session has one: without it Qt tries to start a bus for
# each program (dbus-launch --autolaunch), which where it succeeds leaves a
# bus behind each time and puts a window of its own on the display.
session_bus() {
  dbus-run-session -- "$@"
}
sanitized_suite() {
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
    LSAN_OPTIONS="suppressions=$CAPCODE_ROOT/tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    session_bus ctest --test-dir "$CAPCODE_ROOT/build-sanitize" --output-on-failure --parallel "$jobs"
}
fuzzing() {
  ctest --test-dir "$CAPCODE_ROOT/build-fuzz" --output-on-failure
}
windows_build_and_tests() {
  "$CAPCODE_ROOT/scripts/windows.sh" test
}
windows_x86_build_and_tests() {
  "$CAPCODE_ROOT/scripts/windows.sh" --x86 test
}
# The core as WebAssembly and the site around it, tested under node and in
# headless chromium.
web_build_and_tests() {
  "$CAPCODE_ROOT/scripts/web.sh" test
}
# The package as Debian's tools judge it: lintian fails on any error or
# warning (an override, with its reason, would go in packaging/debian/).
debian_package() {
  "$CAPCODE_ROOT/scripts/package.sh" &&
    lintian --fail-on error,warning --display-info "$CAPCODE_PACKAGE_BUILD"/capcode_*_amd64.deb &&
    echo "lintian: no errors, no warnings"
}
# The packages of the three stages before, built again from a clone in
# another folder, started from another folder and with the clock moved:
# every byte the same.  Two clones of HEAD are built instead when one of
# those stages failed (its packages would be missing or an earlier build's).
reproducible_packages() {
  local options=(--reuse) name
  for name in "${failed[@]}"; do
    case "$name" in
      Windows* | 32-bit* | Debian* | Browser*) options=() ;;
    esac
  done
  "$CAPCODE_ROOT/scripts/reproducible.sh" "${options[@]}"
}
# mmdebstrap, apt and the build in the root have no time limit of their own;
# at the limit fresh_root.sh still unmounts and removes its roots.
fresh_root_run_command() {
  capcode_with_limit --as-root 3600 "$CAPCODE_ROOT/scripts/fresh_root.sh" run-command
}
fresh_root_package() {
  local package
  package="$(ls "$CAPCODE_PACKAGE_BUILD"/capcode_*_amd64.deb)" &&
    capcode_with_limit --as-root 3600 "$CAPCODE_ROOT/scripts/fresh_root.sh" package "$package"
}
benchmarks() {
  "$CAPCODE_BUILD/bench/capcode_core_bench" --benchmark_min_time=0.2 &&
    "$CAPCODE_BUILD/bench/capcode_cli_bench" --benchmark_min_time=0.2 &&
    "$CAPCODE_BUILD/bench/capcode_filter_bench" --runs 5 &&
    session_bus "$CAPCODE_BUILD/bench/capcode_startup_bench" --runs 20 &&
    "$CAPCODE_ROOT/scripts/windows.sh" benchmark --runs 20 &&
    "$CAPCODE_ROOT/scripts/windows.sh" --x86 benchmark --runs 20 &&
    "$CAPCODE_ROOT/scripts/web.sh" benchmark --runs 5
}
main_suite() {
  session_bus ctest --test-dir "$CAPCODE_BUILD" --output-on-failure --parallel "$jobs"
}

if ! stage "building: the main build, the sanitized build and the fuzzer" builds; then
  summary
  exit 1
fi
stage "test suite under AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_suite || true
stage "fuzzing capcode-cli" fuzzing || true
stage "Windows build (mingw-w64) and its tests under Wine" windows_build_and_tests || true
stage "32-bit Windows build (mingw-w64 i686) and its tests under 32-bit Wine" \
  windows_x86_build_and_tests || true
stage "Browser build (emscripten): the core under node, the page in headless chromium" \
  web_build_and_tests || true
stage "Debian package: build and lintian" debian_package || true
stage "reproducible packages: the .deb, the zips and the .msi files built again elsewhere, the same bytes" \
  reproducible_packages || true
stage "fresh Debian 12 root: ./scripts/run.sh run first builds and, without a display, stops with one line" \
  fresh_root_run_command || true
stage "fresh Debian 12 root: the package installed with apt-get, used and removed without a trace" \
  fresh_root_package || true
stage "benchmarks (figures, not pass or fail)" benchmarks || true
stage "test suite, valgrind and clang-tidy" main_suite || true
summary
