#!/usr/bin/env bash
# The 64-bit and the 32-bit .msi in one 64-bit Wine prefix, as on a 64-bit
# Windows that an admin gives both: each is installed, upgraded (to a
# package of the next version made from its own installer source) and
# uninstalled while the other is installed, and the other's files, Start-menu
# entry, entry among the installed programs and folder on PATH must stay as
# they were.  After both are uninstalled the prefix's files, the installed
# programs and PATH are as before.
#
#   side_by_side_under_wine.sh WINE_RUN_64 PACK PACKAGING_DIR_64 PACKAGING_DIR_32
# WINE_RUN_64 is the 64-bit build's wine-run; the test makes a prefix of its
# own with it (and its own Wine server), so no other test's prefix is
# touched.  Each PACKAGING_DIR is a build's packaging/windows folder: its
# .msi, capcode.wxs and staged files, from which PACK
# (packaging/windows/pack.sh) makes the newer package.
set -euo pipefail
wine_run="$1"
pack="$2"
declare -A packaging_dir=([64]="$3" [32]="$4")
declare -A wixl_arch=([64]=x64 [32]=x86)
declare -A folder=([64]='C:\Program Files\capcode\' [32]='C:\Program Files (x86)\capcode\')
declare -A msi wxs name

work="$(mktemp -d)"
export CAPCODE_WINEPREFIX="$work/prefix"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key_32='HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'

cleanup() {
  "$wine_run" --stop-server
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

unix_path() {
  local path="${1//\\//}"
  echo "$CAPCODE_WINEPREFIX/drive_c/${path#C:/}"
}

for bits in 64 32; do
  msi[$bits]="$(ls "${packaging_dir[$bits]}"/capcode-*-windows-*.msi 2>/dev/null | head -1 || true)"
  wxs[$bits]="${packaging_dir[$bits]}/capcode.wxs"
  if [ ! -f "${msi[$bits]}" ] || [ ! -f "${wxs[$bits]}" ]; then
    fail "no $bits-bit package in ${packaging_dir[$bits]} (./scripts/windows.sh$(
      [ "$bits" = 64 ] || echo ' --x86') packages makes it)"
  fi
  name[$bits]="$(sed -n 's/.*<Product .*Name="\([^"]*\)".*/\1/p' "${wxs[$bits]}")"
  [ "${name[$bits]}" = "capcode ($bits-bit)" ] || fail "the $bits-bit package is named '${name[$bits]}'"
done

version="$(sed -n 's/.*<Product .*Version="\([^"]*\)".*/\1/p' "${wxs[64]}")"
IFS=. read -r major minor patch <<<"$version"
next="$major.$minor.$((patch + 1))"

# The next version of one processor's package, with a product code of its own.
make_newer_package() {
  local bits="$1"
  sed -e "s/<Product Id=\"[^\"]*\"/<Product Id=\"{4F2B6E1A-9C3D-4E5F-8A7B-0C1D2E3F4A$bits}\"/" \
    -e "s/Version=\"$version\"/Version=\"$next\"/" "${wxs[$bits]}" >"$work/newer-$bits.wxs"
  "$pack" msi "${packaging_dir[$bits]}" "$work/newer-$bits.wxs" "$work/newer-$bits.msi" \
    "${wixl_arch[$bits]}" "${packaging_dir[$bits]}/source-date-epoch"
}

# The version of the installed product of that name, as the registry view of
# its processor shows it (the 32-bit one's entry is under Wow6432Node), or
# nothing.
installed_version() {
  local key="$uninstall_key" product
  [ "$1" = 64 ] || key="$uninstall_key_32"
  "$wine_run" reg query "$key" 2>/dev/null | tr -d '\r' | grep -o '{[^}]*}$' |
    while read -r product; do
      if "$wine_run" reg query "$key\\$product" /v DisplayName </dev/null 2>/dev/null |
        tr -d '\r' | grep -qxF "    DisplayName    REG_SZ    ${name[$1]}"; then
        "$wine_run" reg query "$key\\$product" /v DisplayVersion </dev/null | tr -d '\r' |
          sed -n 's/.*REG_SZ *//p'
      fi
    done
}

source "$(dirname "${BASH_SOURCE[0]}")/system_path.sh"

start_menu_entry() {
  find "$CAPCODE_WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$CAPCODE_WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs \
    -maxdepth 1 -name "${name[$1]}.lnk" 2>/dev/null
}

# What one processor's installation is: its files with their checksums, its
# Start-menu entry with its checksum, its installed version, and whether its
# folder is on PATH.
state_of() {
  local bits="$1" files entry
  files="$(unix_path "${folder[$bits]}")"
  if [ -d "$files" ]; then
    (cd "$files" && find . -type f -exec sha256sum {} + | sort)
  fi
  entry="$(start_menu_entry "$bits")"
  [ -z "$entry" ] || echo "Start menu: $(sha256sum <"$entry")"
  echo "installed: $(installed_version "$bits")"
  if system_path | grep -qxF "${folder[$bits]}"; then
    echo "on PATH"
  fi
}

# Checks that one processor's capcode is installed in its own version, with
# its programs, its Start-menu entry, its entry and its folder on PATH.
check_installed() {
  local bits="$1" expected="$2" files
  files="$(unix_path "${folder[$bits]}")"
  [ "$(installed_version "$bits")" = "$expected" ] ||
    fail "${name[$bits]} is '$(installed_version "$bits")', not $expected"
  [ -f "$files/capcode.exe" ] && [ -f "$files/capcode-cli.exe" ] ||
    fail "the programs of ${name[$bits]} are not in $files"
  [ -n "$(start_menu_entry "$bits")" ] || fail "no Start-menu entry ${name[$bits]}"
  system_path | grep -qxF "${folder[$bits]}" || fail "${folder[$bits]} is not on PATH"
  local output
  output="$("$wine_run" "${folder[$bits]}capcode-cli.exe" S4)" ||
    fail "capcode-cli.exe of ${name[$bits]} failed"
  [ "$output" = "Érték: 47.00 nF " ] || fail "capcode-cli.exe of ${name[$bits]} printed '$output'"
}

check_removed() {
  local bits="$1"
  [ -z "$(installed_version "$bits")" ] || fail "${name[$bits]} is still installed"
  [ ! -e "$(unix_path "${folder[$bits]}")" ] || fail "${folder[$bits]} is still there"
  [ -z "$(start_menu_entry "$bits")" ] || fail "the Start-menu entry ${name[$bits]} is still there"
  if system_path | grep -qxF "${folder[$bits]}"; then
    fail "${folder[$bits]} is still on PATH"
  fi
}

# step BITS WHAT COMMAND...: runs an msiexec command on one processor's
# package and checks that the other's installation is what it was.
step() {
  local bits="$1" what="$2" other=$((96 - $1)) before
  shift 2
  before="$(state_of "$other")"
  "$wine_run" msiexec "$@" /qn || fail "$what ${name[$bits]}: msiexec exited with $?"
  if [ "$(state_of "$other")" != "$before" ]; then
    diff <(echo "$before") <(state_of "$other") >&2 || true
    fail "$what ${name[$bits]} changed ${name[$other]}"
  fi
  echo "$what ${name[$bits]}: ${name[$other]} as it was"
}

snapshot() {
  (cd "$CAPCODE_WINEPREFIX/drive_c" && find . \( -ipath './windows/temp' -o -ipath './users/*/temp' \) \
    -prune -o -print | grep -vix './windows/installer' | sort) >"$work/$1.files"
  "$wine_run" reg query "$uninstall_key" /s >"$work/$1.products" 2>&1 || true
  "$wine_run" reg query "$uninstall_key_32" /s >>"$work/$1.products" 2>&1 || true
  system_path >"$work/$1.path"
}

export LANG=C.UTF-8
unset LC_ALL LC_NUMERIC
"$wine_run" --start-server
make_newer_package 64
make_newer_package 32
tidy_system_path
snapshot before

"$wine_run" msiexec /i "$(windows_path "${msi[64]}")" /qn || fail "installing ${name[64]} failed"
check_installed 64 "$version"
step 32 "installing" /i "$(windows_path "${msi[32]}")"
check_installed 32 "$version"
check_installed 64 "$version"

step 32 "uninstalling" /x "$(windows_path "${msi[32]}")"
check_removed 32
step 32 "installing again" /i "$(windows_path "${msi[32]}")"
step 32 "upgrading to $next" /i "$(windows_path "$work/newer-32.msi")"
check_installed 32 "$next"
check_installed 64 "$version"
step 64 "upgrading to $next" /i "$(windows_path "$work/newer-64.msi")"
check_installed 64 "$next"
check_installed 32 "$next"

step 64 "uninstalling" /x "$(windows_path "$work/newer-64.msi")"
check_removed 64
check_installed 32 "$next"
"$wine_run" msiexec /x "$(windows_path "$work/newer-32.msi")" /qn ||
  fail "uninstalling ${name[32]} failed"
check_removed 32
tidy_system_path

snapshot after
if ! cmp -s "$work/before.files" "$work/after.files"; then
  diff "$work/before.files" "$work/after.files" >&2 || true
  fail "files were left behind or removed"
fi
cmp -s "$work/before.products" "$work/after.products" || fail "the list of installed programs changed"
cmp -s "$work/before.path" "$work/after.path" || fail "PATH changed: $(tr '\n' ';' <"$work/after.path")"
echo "passed: each installed, upgraded and uninstalled beside the other without touching it"
