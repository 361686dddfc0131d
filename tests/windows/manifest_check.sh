#!/usr/bin/env bash
# Checks the manifest that a Windows program carries, as read from the
# program file itself: it names the program's own architecture (Windows
# refuses a program whose manifest names another), every Windows from 7 to
# 11 as a supported system (else Windows 8.1 and later run the program
# with the behaviour kept for older programs, and report an older version),
# and with --per-monitor the DPI awareness of the window: per monitor where
# Windows has it, system-wide on 7 and 8.
#
#   manifest_check.sh OBJDUMP PROGRAM.exe [--per-monitor]
set -euo pipefail

if [ "$#" -lt 2 ] || [ "$#" -gt 3 ] || { [ "$#" -eq 3 ] && [ "$3" != --per-monitor ]; }; then
  echo "usage: $0 OBJDUMP PROGRAM.exe [--per-monitor]" >&2
  exit 2
fi
objdump="$1"
program="$2"
per_monitor="${3:-}"

case "$("$objdump" -f "$program")" in
  *"file format pei-x86-64"*) architecture=amd64 ;;
  *"file format pei-i386"*) architecture=x86 ;;
  *)
    echo "$program: not a 32-bit or 64-bit x86 Windows program" >&2
    exit 1
    ;;
esac

# The resource section holds the manifest's text as it was written.
manifest="$(LC_ALL=C sed -n '/<assembly /,/<\/assembly>/p' "$program")"
if [ -z "$manifest" ]; then
  echo "$program: carries no manifest" >&2
  exit 1
fi

status=0
expect() {
  local what="$1" pattern="$2"
  if ! grep -Eq -- "$pattern" <<<"$manifest"; then
    echo "$program: the manifest does not name $what ($pattern)"
    status=1
  fi
}

# The program's own identity is the first assemblyIdentity, before any
# dependency's (whose architecture is "*").
identity="$(LC_ALL=C awk '/<assemblyIdentity/ { found = 1 } found { print } found && /\/>/ { exit }' \
  <<<"$manifest")"
if ! grep -Eq "processorArchitecture=\"$architecture\"" <<<"$identity"; then
  echo "$program: a $architecture program whose manifest identity says:"
  sed 's/^/  /' <<<"$identity"
  status=1
fi

expect "Windows 7" 'supportedOS Id="\{35138b9a-5d96-4fbd-8e2d-a2440225f93a\}"'
expect "Windows 8" 'supportedOS Id="\{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38\}"'
expect "Windows 8.1" 'supportedOS Id="\{1f676c76-80e1-4239-95bb-83d0f6d0da78\}"'
expect "Windows 10 and 11" 'supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"'

if [ "$per_monitor" = --per-monitor ]; then
  # Windows 8.1 to 10 1511 read only dpiAware, 7 and 8 take its true/pm as
  # system awareness; 10 1607 and later read dpiAwareness first.
  expect "dpiAware true/pm (per monitor on 8.1 to 10 1511, system-wide on 7 and 8)" \
    '<dpiAware( [^>]*)?>[[:space:]]*true/pm[[:space:]]*</dpiAware>'
  expect "per-monitor v2 awareness with v1 to fall back on" \
    '<dpiAwareness( [^>]*)?>[[:space:]]*PerMonitorV2,[[:space:]]*PerMonitor[[:space:]]*</dpiAwareness>'
fi

if [ "$status" -eq 0 ]; then
  echo "$program: the manifest names $architecture and Windows 7, 8, 8.1 and 10/11${per_monitor:+, and per-monitor DPI awareness}"
fi
exit "$status"
