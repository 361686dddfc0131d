#!/bin/sh
# The .msi installer under Wine: installed quietly, the installed programs
# run, capcode-cli found on the system PATH by a Command Prompt started
# afterwards, then uninstalled, after which the prefix's files, the list of
# installed products and PATH are as they were before.
#
#   msi_under_wine.sh WINE_RUN MSI_FILE WITH_WINDOW SOURCE_DIR
#                     (with an X display in DISPLAY)
# WITH_WINDOW is 1 when the build has the window program, which the
# installer must then hold, and 0 for a build of capcode-cli alone.  The
# licence and the notices installed must be those of SOURCE_DIR, with
# Windows line ends.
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

. "$(dirname "$0")/lib.sh"

export LANG=C.UTF-8
unset LC_ALL LC_NUMERIC
prefix="$("$wine_run" --prefix)"
"$wine_run" --init
folder="$prefix/drive_c/Program Files/capcode"
windows_folder='C:\Program Files\capcode\'
# The name among the installed programs and of the Start-menu entry,
# "capcode (64-bit)" or "capcode (32-bit)".
name="$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductName	//p')"
case "$name" in
  "capcode (64-bit)" | "capcode (32-bit)") ;;
  *) fail "the package is named '$name'" ;;
esac
# The Start-menu entry of a per-machine installation belongs in the common
# Start menu; Wine's Windows Installer puts it in the user's.
start_menu_entries() {
  find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs \
    -maxdepth 1 -name "$name.lnk" 2>/dev/null
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
. "$(dirname "$0")/system_path.sh"
# Every line of a text file ends in CR LF, and without the CRs it is SOURCE.
has_windows_line_ends() {
  cr="$(printf '\r')"
  [ "$(grep -c "$cr\$" "$1")" -eq "$(wc -l <"$1")" ] && tr -d '\r' <"$1" | cmp -s - "$2"
}
windows_msi="Z:$(echo "$msi" | sed 's|/|\\|g')"

# What the prefix holds, less the folders of temporary files and the folder
# of Windows Installer's own cache, which the first installation makes (what
# is inside it counts).
snapshot() {
  (cd "$prefix/drive_c" && find . \( -ipath './windows/temp' -o -ipath './users/*/temp' \) -prune \
    -o -print | grep -vix './windows/installer' | sort) >"$work/$1.files"
  "$wine_run" reg query "$uninstall_key" >"$work/$1.products" 2>&1 || true
  system_path >"$work/$1.path"
}

tidy_system_path
snapshot before
[ ! -e "$folder" ] || fail "capcode is installed already in $folder"

installed=yes
"$wine_run" msiexec /i "$windows_msi" /qn || fail "msiexec /i exited with $?"
for file in capcode-cli.exe README.md LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  [ -f "$folder/$file" ] || fail "$file was not installed"
done
has_windows_line_ends "$folder/LICENSE.txt" "$source_dir/LICENSE" ||
  fail "LICENSE.txt is not the licence with Windows line ends"
has_windows_line_ends "$folder/THIRD-PARTY-NOTICES.txt" \
  "$source_dir/packaging/windows/THIRD-PARTY-NOTICES.txt" ||
  fail "THIRD-PARTY-NOTICES.txt is not the notices with Windows line ends"
output="$("$wine_run" "C:\\Program Files\\capcode\\capcode-cli.exe" S4)" ||
  fail "the installed capcode-cli.exe failed"
[ "$output" = "Érték: 47.00 nF " ] || fail "the installed capcode-cli.exe printed '$output'"
"$wine_run" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
  grep -qx " *DisplayName *REG_SZ *$name" || fail "$name is not among the installed programs"
system_path | grep -qxF "$windows_folder" || fail "$windows_folder is not on PATH: $(system_path)"
# A Command Prompt started now finds capcode-cli by the PATH of the registry.
output="$("$wine_run" cmd /c capcode-cli S4)" || fail "capcode-cli in a new Command Prompt failed"
[ "$output" = "Érték: 47.00 nF " ] || fail "capcode-cli in a new Command Prompt printed '$output'"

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
tidy_system_path
snapshot after
[ ! -e "$folder" ] || fail "$folder is still there"
[ -z "$(start_menu_entries)" ] || fail "the Start-menu entry is still there"
if ! cmp -s "$work/before.files" "$work/after.files"; then
  diff "$work/before.files" "$work/after.files" >&2
  fail "files were left behind or removed"
fi
cmp -s "$work/before.products" "$work/after.products" ||
  fail "the list of installed programs changed"
cmp -s "$work/before.path" "$work/after.path" || fail "PATH changed: $(tr '\n' ';' <"$work/after.path")"
if "$wine_run" reg query 'HKLM\Software\capcode' >/dev/null 2>&1; then
  fail "the registry key HKLM\\Software\\capcode is still there"
fi
echo "passed: installed, run and uninstalled without a trace"
