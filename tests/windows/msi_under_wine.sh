#!/bin/sh
# The .msi installer under Wine: installed quietly, the installed programs
# run, then uninstalled, after which the prefix's files and the list of
# installed products are as they were before.
#
#   msi_under_wine.sh WINE_RUN MSI_FILE WITH_WINDOW SOURCE_DIR
#                     (with an X display in DISPLAY)
# WITH_WINDOW is 1 when the build has the window program, which the
# installer must then hold, and 0 for a build of capcode-cli alone.  The
# licence and the notices installed must be those of SOURCE_DIR.
set -u
wine_run="$1"
msi="$2"
with_window="$3"
source_dir="$4"

work="$(mktemp -d)"
installed=""
cleanup() {
  # A failed run does not leave the product installed for the next one.
  [ -n "$installed" ] && "$wine_run" msiexec /x "$windows_msi" /qn
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

export LANG=C.UTF-8
unset LC_ALL LC_NUMERIC
prefix="$("$wine_run" --prefix)"
"$wine_run" --init
folder="$prefix/drive_c/Program Files/capcode"
# The Start-menu entry of a per-machine installation belongs in the common
# Start menu; Wine's Windows Installer puts it in the user's.
start_menu_entries() {
  find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs \
    -maxdepth 1 -name capcode.lnk 2>/dev/null
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
windows_msi="Z:$(echo "$msi" | sed 's|/|\\|g')"

# What the prefix holds, less the folders of temporary files and the folder
# of Windows Installer's own cache, which the first installation makes (what
# is inside it counts).
snapshot() {
  (cd "$prefix/drive_c" && find . \( -ipath './windows/temp' -o -ipath './users/*/temp' \) -prune \
    -o -print | grep -vix './windows/installer' | sort) >"$work/$1.files"
  "$wine_run" reg query "$uninstall_key" >"$work/$1.products" 2>&1 || true
}

snapshot before
[ ! -e "$folder" ] || fail "capcode is installed already in $folder"

installed=yes
"$wine_run" msiexec /i "$windows_msi" /qn || fail "msiexec /i exited with $?"
for file in capcode-cli.exe README.md LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  [ -f "$folder/$file" ] || fail "$file was not installed"
done
cmp -s "$folder/LICENSE.txt" "$source_dir/LICENSE" || fail "LICENSE.txt is not the licence"
cmp -s "$folder/THIRD-PARTY-NOTICES.txt" "$source_dir/packaging/windows/THIRD-PARTY-NOTICES.txt" ||
  fail "THIRD-PARTY-NOTICES.txt is not the notices"
output="$("$wine_run" "C:\\Program Files\\capcode\\capcode-cli.exe" S4)" ||
  fail "the installed capcode-cli.exe failed"
[ "$output" = "Érték: 47.00 nF " ] || fail "the installed capcode-cli.exe printed '$output'"
"$wine_run" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
  grep -q 'DisplayName *REG_SZ *capcode$' || fail "capcode is not among the installed programs"

if [ "$with_window" = 1 ]; then
  [ -f "$folder/capcode.exe" ] || fail "capcode.exe was not installed"
  [ -n "$(start_menu_entries)" ] || fail "no Start-menu entry"
  # The installed window program, ended as a user's close would end it:
  # taskkill without /f sends WM_CLOSE.
  [ -n "${DISPLAY:-}" ] || fail "no X display for capcode.exe"
  "$wine_run" "C:\\Program Files\\capcode\\capcode.exe" &
  program=$!
  window=""
  for _ in $(seq 200); do
    window="$(xdotool search --name 'Velmaroth' 2>/dev/null | head -1)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the installed capcode.exe showed no window"
  "$wine_run" taskkill /im capcode.exe >/dev/null 2>&1 || fail "taskkill failed"
  status=0
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "capcode.exe ended with status $status"
  echo "the installed capcode.exe showed its window and ended with status 0"
fi

installed=""
"$wine_run" msiexec /x "$windows_msi" /qn || fail "msiexec /x exited with $?"
snapshot after
[ ! -e "$folder" ] || fail "$folder is still there"
[ -z "$(start_menu_entries)" ] || fail "the Start-menu entry is still there"
if ! cmp -s "$work/before.files" "$work/after.files"; then
  diff "$work/before.files" "$work/after.files" >&2
  fail "files were left behind or removed"
fi
cmp -s "$work/before.products" "$work/after.products" ||
  fail "the list of installed programs changed"
if "$wine_run" reg query 'HKLM\Software\capcode' >/dev/null 2>&1; then
  fail "the registry key HKLM\\Software\\capcode is still there"
fi
echo "passed: installed, run and uninstalled without a trace"
