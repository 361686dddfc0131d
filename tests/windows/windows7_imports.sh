#!/usr/bin/env bash
# Fails when a Windows program imports a function that Windows 7 SP1 does not
# have.  Windows' loader refuses to start a program with a missing import
# before any of its code runs, and Wine cannot show this: it exports the newer
# functions whatever version its prefix reports.  So the programs' import
# tables are read on the build machine and each import must be on the list
# beside this script, where every entry has been checked against the
# function's documented minimum system.
#
#   windows7_imports.sh OBJDUMP ALLOW_LIST PROGRAM.exe...
#
# Each line of the list is "dll function", optionally followed by the one
# architecture (x86 or x86_64) whose Windows 7 has it; "#" starts a comment.
set -euo pipefail

if [ "$#" -lt 3 ]; then
  echo "usage: $0 OBJDUMP ALLOW_LIST PROGRAM.exe..." >&2
  exit 2
fi
objdump="$1"
allow_list="$2"
shift 2

# "dll function" for each import of the objdump -p text on standard input,
# the DLL in lower case (Windows ignores its case); an import by ordinal is
# "dll #ordinal".
imports() {
  awk '
    /^The Import Tables/ { inImports = 1; next }
    inImports && /^The / { inImports = 0 }
    inImports && /DLL Name:/ { dll = tolower($3); next }
    inImports && dll != "" && NF == 3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ {
      print dll, ($3 == "<none>" ? "#" $2 : $3)
    }'
}

# The list's entries that hold on the architecture $1, as "dll function".
allowed() {
  sed 's/#.*//' "$allow_list" |
    awk -v arch="$1" 'NF == 2 || (NF == 3 && $3 == arch) { print tolower($1), $2 }' | sort -u
}

status=0
for program in "$@"; do
  dump="$("$objdump" -p "$program")"
  case "$dump" in
    *"file format pei-x86-64"*) arch=x86_64 ;;
    *"file format pei-i386"*) arch=x86 ;;
    *)
      echo "$program: not a 32-bit or 64-bit x86 Windows program" >&2
      status=1
      continue
      ;;
  esac
  # Delayed imports would escape the check below (and objdump does not list
  # them): the programs have none.
  if ! grep -Eq '^Entry d 0+ 0+ Delay Import Directory' <<<"$dump"; then
    echo "$program: has a delay import table, which this check cannot read" >&2
    status=1
  fi
  found="$(imports <<<"$dump" | sort -u)"
  if [ -z "$found" ]; then
    echo "$program: no imports found in objdump's listing" >&2
    status=1
    continue
  fi
  missing="$(comm -23 <(printf '%s\n' "$found") <(allowed "$arch"))"
  if [ -n "$missing" ]; then
    echo "$program ($arch) imports what Windows 7 SP1 does not have (or is not on $allow_list):"
    sed 's/^/  /' <<<"$missing"
    status=1
  else
    echo "$program ($arch): $(wc -l <<<"$found") imports, all on Windows 7 SP1"
  fi
done
exit "$status"
