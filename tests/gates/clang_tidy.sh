#!/usr/bin/env bash
# Runs clang-tidy with the project's configuration over capcode's own
# sources; fails on any finding.  Usage: clang_tidy.sh SOURCE_ROOT BUILD_DIR
set -euo pipefail
root="$1"
build="$2"
cd "$root"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
# The Windows-only sources (windows_*.cpp) are not in this build.
ls decoding/*.cpp cli/*.cpp forms/*.cpp forms/qt/*.cpp window/*.cpp tools/*.cpp | grep -v '/windows_' |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet >"$report" 2>&1 || true
if grep -E 'warning:|error:' "$report"; then
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: clean"
