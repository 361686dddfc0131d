#!/usr/bin/env bash
# Checks of the Windows packages on the build machine:
#
#   packages.sh zip ZIP SOURCE_DIR WITH_WINDOW
#     the zip holds, in one folder named as the zip, the programs, the README,
#     the licence and the notices, these three as in SOURCE_DIR;
#   packages.sh sums SHA256SUMS FILE...
#     SHA256SUMS names exactly the FILEs, beside it, with their checksums.
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

check_zip() {
  local zip="$1" source_dir="$2" with_window="$3" folder expected pair
  folder="$(basename "$zip" .zip)"
  expected="$folder/LICENSE.txt
$folder/README.md
$folder/THIRD-PARTY-NOTICES.txt
$folder/capcode-cli.exe"
  [ "$with_window" = 1 ] && expected="$expected
$folder/capcode.exe"
  [ "$(unzip -Z1 "$zip")" = "$expected" ] ||
    fail "the zip holds, in this order: $(unzip -Z1 "$zip" | tr '\n' ' ')"
  for pair in LICENSE.txt:LICENSE README.md:README.md \
    THIRD-PARTY-NOTICES.txt:packaging/windows/THIRD-PARTY-NOTICES.txt; do
    unzip -p "$zip" "$folder/${pair%%:*}" | cmp -s - "$source_dir/${pair#*:}" ||
      fail "${pair%%:*} in the zip is not ${pair#*:}"
  done
  echo "the zip holds the programs, the README, the licence and the notices"
}

check_sums() {
  local sums="$1" names
  shift
  names="$(printf '%s\n' "$@" | xargs -n1 basename)"
  [ "$(sed 's/^[0-9a-f]\{64\}  //' "$sums")" = "$names" ] ||
    fail "$sums names: $(sed 's/^[0-9a-f]\{64\}  //' "$sums" | tr '\n' ' ')"
  (cd "$(dirname "$sums")" && sha256sum --check --strict "$(basename "$sums")")
}

case "${1:-}" in
  zip) check_zip "$2" "$3" "$4" ;;
  sums)
    shift
    check_sums "$@"
    ;;
  *)
    echo "usage: $0 zip ZIP SOURCE_DIR WITH_WINDOW | sums SHA256SUMS FILE..." >&2
    exit 2
    ;;
esac
