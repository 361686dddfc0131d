#!/usr/bin/env bash
# A newer .msi replaces the installed one under Wine: the package of this
# build is installed, then a package of the next version made from the same
# installer source (the same upgrade code, its own product code), which must
# leave only the newer product installed; the older one must then refuse to
# install over it; and uninstalling the newer leaves the prefix's files and
# the list of installed products as they were before.
#
#   msi_upgrade_under_wine.sh WINE_RUN PACK PACKAGING_DIR WXS MSI WIXL_ARCH EPOCH_FILE
# PACK is packaging/windows/pack.sh, which makes the newer package from WXS
# in PACKAGING_DIR (where the staged files are) as the build made MSI.
set -euo pipefail
wine_run="$1"
pack="$2"
packaging_dir="$3"
wxs="$4"
msi="$5"
wixl_arch="$6"
epoch_file="$7"

work="$(mktemp -d)"
installed=()
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

cleanup() {
  # A failed run does not leave a product installed for the next test.
  local code
  for code in "${installed[@]}"; do
    "$wine_run" msiexec /x "$code" /qn >/dev/null 2>&1 || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

product_code() {
  sed -n 's/.*<Product Id="\([^"]*\)".*/\1/p' "$1"
}

product_name() {
  sed -n 's/.*<Product .*Name="\([^"]*\)".*/\1/p' "$1"
}

product_version() {
  sed -n 's/.*<Product .*Version="\([^"]*\)".*/\1/p' "$1"
}

# The next patch release, with a product code of its own.
make_newer_package() {
  local version="$1" next="$2"
  sed -e "s/<Product Id=\"[^\"]*\"/<Product Id=\"{4F2B6E1A-9C3D-4E5F-8A7B-0C1D2E3F4A5B}\"/" \
    -e "s/Version=\"$version\"/Version=\"$next\"/" \
    -e "s/\(Description=\"[^\"]*\) $version\"/\1 $next\"/" "$wxs" >"$work/newer.wxs"
  "$pack" msi "$packaging_dir" "$work/newer.wxs" "$work/newer.msi" "$wixl_arch" "$epoch_file"
}

# The installed products of this package's name, one line each: the
# product code and its version.
capcode_products() {
  local key
  "$wine_run" reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -o '{[^}]*}$' |
    while read -r key; do
      if "$wine_run" reg query "$uninstall_key\\$key" /v DisplayName </dev/null 2>/dev/null |
        tr -d '\r' | grep -qx " *DisplayName *REG_SZ *$name"; then
        echo "$key $("$wine_run" reg query "$uninstall_key\\$key" /v DisplayVersion </dev/null |
          tr -d '\r' | sed -n 's/.*REG_SZ *//p')"
      fi
    done
}

snapshot() {
  local prefix
  prefix="$("$wine_run" --prefix)"
  (cd "$prefix/drive_c" && find . \( -ipath './windows/temp' -o -ipath './users/*/temp' \) -prune \
    -o -print | grep -vix './windows/installer' | sort) >"$work/$1.files"
  "$wine_run" reg query "$uninstall_key" >"$work/$1.products" 2>&1 || true
}

export LANG=C.UTF-8
unset LC_ALL LC_NUMERIC
"$wine_run" --init

old_code="$(product_code "$wxs")"
old_version="$(product_version "$wxs")"
name="$(product_name "$wxs")"
if [ -z "$old_code" ] || [ -z "$old_version" ]; then
  fail "no product code or version in $wxs"
fi
IFS=. read -r major minor patch <<<"$old_version"
new_version="$major.$minor.$((patch + 1))"
make_newer_package "$old_version" "$new_version"
new_code="$(product_code "$work/newer.wxs")"

snapshot before
[ -z "$(capcode_products)" ] || fail "capcode is installed already"

installed+=("$old_code")
"$wine_run" msiexec /i "$(windows_path "$msi")" /qn || fail "installing $old_version exited with $?"
[ "$(capcode_products)" = "$old_code $old_version" ] ||
  fail "after installing $old_version: $(capcode_products)"

installed+=("$new_code")
"$wine_run" msiexec /i "$(windows_path "$work/newer.msi")" /qn ||
  fail "installing $new_version exited with $?"
[ "$(capcode_products)" = "$new_code $new_version" ] ||
  fail "after installing $new_version over $old_version: $(capcode_products)"
output="$("$wine_run" "C:\\Program Files\\capcode\\capcode-cli.exe" S4)" ||
  fail "capcode-cli.exe of $new_version failed"
[ "$output" = "Érték: 47.00 nF " ] || fail "capcode-cli.exe of $new_version printed '$output'"
echo "$new_version replaced $old_version"

if "$wine_run" msiexec /i "$(windows_path "$msi")" /qn; then
  fail "$old_version installed over $new_version"
fi
[ "$(capcode_products)" = "$new_code $new_version" ] ||
  fail "after the refused downgrade: $(capcode_products)"
echo "$old_version refused to replace $new_version"

"$wine_run" msiexec /x "$new_code" /qn || fail "uninstalling $new_version exited with $?"
installed=()
snapshot after
if ! cmp -s "$work/before.files" "$work/after.files"; then
  diff "$work/before.files" "$work/after.files" >&2
  fail "files were left behind or removed"
fi
cmp -s "$work/before.products" "$work/after.products" ||
  fail "the list of installed programs changed"
echo "passed: upgraded, downgrade refused, uninstalled without a trace"
