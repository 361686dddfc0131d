#!/usr/bin/env bash
# Checks of the Windows packages on the build machine:
#
#   packages.sh zip ZIP SOURCE_DIR WITH_WINDOW
#     the zip holds, in one folder named as the zip, the programs, the README,
#     the licence and the notices, these three as in SOURCE_DIR with Windows
#     line ends (CR LF), which Notepad before Windows 10 needs;
#   packages.sh sums SHA256SUMS FILE...
#     SHA256SUMS names exactly the FILEs, beside it, with their checksums;
#   packages.sh msi MSI VERSION WITH_WINDOW
#     the .msi's tables: its name says its processor, its publisher, the
#     programs' file versions (VERSION.0, Hungarian), and their folder
#     appended to the system PATH and taken off it again on removal.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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
    sed 's/$/\r/' "$source_dir/${pair#*:}" | cmp -s - <(unzip -p "$zip" "$folder/${pair%%:*}") ||
      fail "${pair%%:*} in the zip is not ${pair#*:} with Windows line ends"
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

# The rows of one table, without its three header lines.
rows() {
  msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4
}

check_msi() {
  local msi="$1" version="$2" with_window="$3" bits expected
  case "$msi" in
    *-x86_64.msi) bits=64-bit ;;
    *-x86.msi) bits=32-bit ;;
    *) fail "$msi is named for no processor" ;;
  esac
  rows "$msi" Property | grep -qxF "ProductName	capcode ($bits)" ||
    fail "the product is not named capcode ($bits)"
  rows "$msi" Property | grep -qxF "Manufacturer	The capcode developers" ||
    fail "the publisher is not The capcode developers"
  # File, its name, version and language, for the programs.
  expected="capcode-cli.exe $version.0 1038"
  [ "$with_window" = 0 ] || expected="$expected
capcode.exe $version.0 1038"
  [ "$(rows "$msi" File | awk -F'\t' '$3 ~ /\.exe$/ { print $3, $5, $6 }' | sort)" = "$expected" ] ||
    fail "the programs' versions are: $(rows "$msi" File | awk -F'\t' '{ print $3, $5, $6 }')"
  [ -z "$(rows "$msi" File | awk -F'\t' '$3 !~ /\.exe$/ && $5 != ""')" ] ||
    fail "a file that is no program has a version"
  [ -z "$(rows "$msi" MsiFileHash | grep '^capcode')" ] || fail "a versioned file has a checksum row"
  [ "$(rows "$msi" Environment)" = "PATH	=-*PATH	[~];[INSTALLDIR]	CommandLine" ] ||
    fail "the Environment table holds: $(rows "$msi" Environment)"
  rows "$msi" InstallExecuteSequence | grep -qx 'WriteEnvironmentStrings		5200' &&
    rows "$msi" InstallExecuteSequence | grep -qx 'RemoveEnvironmentStrings		3300' ||
    fail "the installation does not write and remove the environment"
  echo "the .msi names capcode ($bits), its publisher, the programs' versions and PATH"
}

case "${1:-}" in
  msi) check_msi "$2" "$3" "$4" ;;
  zip) check_zip "$2" "$3" "$4" ;;
  sums)
    shift
    check_sums "$@"
    ;;
  *)
    echo "usage: $0 zip ZIP SOURCE_DIR WITH_WINDOW | sums SHA256SUMS FILE... | msi MSI VERSION WITH_WINDOW" >&2
    exit 2
    ;;
esac
