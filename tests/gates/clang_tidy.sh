#!/usr/bin/env bash
# Runs clang-tidy with the project's configuration over capcode's own
# sources: every file this build compiles, but for the tests, the benchmarks
# and what the build generates.  Fails on any finding (the configuration
# makes every warning an error), and also when clang-tidy itself fails or
# crashes without reporting one.  Usage: clang_tidy.sh SOURCE_ROOT BUILD_DIR
set -euo pipefail
root="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT

# The build's own list of what it compiles: files of another platform (the
# *_windows.cpp files in a Linux build) are not in it.
own_sources() {
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    grep "^$root/" | grep -v -e "^$root/tests/" -e "^$root/bench/" -e "^$build/" | sort -u
}

main() {
  local sources status=0
  sources="$(own_sources)"
  if [ -z "$sources" ]; then
    echo "clang-tidy: no sources of capcode's own in $build/compile_commands.json" >&2
    return 1
  fi
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet <<<"$sources" >"$report" 2>&1 ||
    status=$?
  if grep -E 'warning:|error:' "$report"; then
    echo "clang-tidy: findings above"
    return 1
  fi
  if [ "$status" -ne 0 ]; then
    cat "$report"
    echo "clang-tidy: failed (xargs status $status) without a finding"
    return 1
  fi
  echo "clang-tidy: $(wc -l <<<"$sources") files, clean"
}

main
