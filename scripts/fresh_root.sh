#!/usr/bin/env bash
# Checks that start from a freshly made Debian 12 system, as a new user has:
#
#   scripts/fresh_root.sh run-command        ./scripts/run.sh of the commit under
#                                            test, run first in a fresh root
#   scripts/fresh_root.sh package FILE.deb   the Debian package installed with
#                                            apt-get, used and removed again
#
# Each check makes its own root with mmdebstrap (variant apt: essential
# packages and apt only) from the Debian mirrors this machine's apt uses, and
# deletes it afterwards.  The packages this machine has already downloaded are
# shared with the roots through a bind mount of /var/cache/apt/archives, so
# nothing is fetched twice.  Needs root (chroot, mounts).  The roots live in
# build-fresh-root/ unless CAPCODE_FRESH_ROOT_DIR names another folder.

source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

fresh_work="${CAPCODE_FRESH_ROOT_DIR:-$CAPCODE_ROOT/build-fresh-root}"
host_archives=/var/cache/apt/archives
# What a root login has; everything else of this shell stays outside.
root_env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)

readonly s4_line='Érték: 47.00 nF '
readonly no_display_line='capcode: cannot open the window: no display is available (DISPLAY is not set); start it from a graphical session'

say() { echo "fresh-root: $*"; }
fail() {
  echo "fresh-root: FAILED: $*" >&2
  exit 1
}

# ---- The running check's log, and the steps written to it

log=/dev/null

# start_log NAME: the check's log is build-fresh-root/NAME.log from now on.
start_log() {
  log="$fresh_work/$1.log"
  : >"$log"
}

show_log_and_fail() {
  tail -n 40 "$log" >&2
  fail "$1 (the whole output is in $log)"
}

# logged WHAT COMMAND [ARGUMENT...]: runs a step with its output added to the
# log; when it fails, the end of the log is shown and the check fails.
logged() {
  local what="$1"
  shift
  "$@" >>"$log" 2>&1 || show_log_and_fail "$what"
}

# expect_output WHAT EXPECTED ACTUAL
expect_output() {
  if [ "$2" != "$3" ]; then
    printf 'fresh-root: %s: expected\n%s\nbut got\n%s\n' "$1" "$2" "$3" >&2
    return 1
  fi
  say "ok: $1"
}

# ---- Making, entering and removing a root

# The mount points below FOLDER, deepest first.
mounts_below() {
  local folder="$1"
  awk -v top="$folder" '{ if ($5 == top || index($5, top "/") == 1) print $5 }' /proc/self/mountinfo |
    sort -r
}

unmount_below() {
  local folder="$1" point
  for point in $(mounts_below "$folder"); do
    umount "$point" 2>/dev/null || umount --lazy "$point" || true
  done
}

# Removes a root, only once nothing is mounted inside it any more (a bind
# mount left behind would let the removal reach into this machine's /dev or
# its package cache).
remove_root() {
  local folder="$1"
  [ -e "$folder" ] || return 0
  unmount_below "$folder"
  if [ -n "$(mounts_below "$folder")" ]; then
    echo "fresh-root: still mounted below $folder, not removing it:" >&2
    mounts_below "$folder" >&2
    return 1
  fi
  rm -rf --one-file-system "$folder"
}

# The Debian sources of this machine's apt, one "deb URI SUITE COMPONENT" line
# each (other vendors' sources are left out).
debian_sources() {
  apt-get indextargets --format '$(ORIGIN)|$(CREATED_BY)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' |
    awk -F'|' '$1 == "Debian" && $2 == "Packages" { print "deb " $3 " " $4 " " $5 }' | sort -u
}

# make_root FOLDER: a fresh Debian 12 root in FOLDER.
make_root() {
  local folder="$1" sources mirrors=()
  sources="$(debian_sources)"
  if [ -z "$sources" ]; then
    apt-get update -q >/dev/null
    sources="$(debian_sources)"
  fi
  [ -n "$sources" ] || fail "this machine's apt has no Debian sources"
  mapfile -t mirrors <<<"$sources"
  say "making a Debian 12 root (mmdebstrap --variant=apt) from:" \
    "$(awk '{ printf "%s%s %s", sep, $2, $3; sep = ", " }' <<<"$sources")"
  # The cache is bound in while the root is made; essential/unlink keeps
  # mmdebstrap from deleting what it downloaded into it.
  mmdebstrap --variant=apt --quiet --skip=essential/unlink \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
    --setup-hook="mount --bind $host_archives \"\$1/var/cache/apt/archives\"" \
    --customize-hook='umount "$1/var/cache/apt/archives"' \
    bookworm "$folder" "${mirrors[@]}"
}

# enter_root FOLDER: mounts what programs in the root need, and this
# machine's package cache.
enter_root() {
  local folder="$1" point
  for point in /proc /sys /dev /dev/pts; do
    mount --bind "$point" "$folder$point"
  done
  mount --bind "$host_archives" "$folder/var/cache/apt/archives"
}

# in_root FOLDER COMMAND [ARGUMENT...]: runs a command in the root as root,
# with a clean environment, no display and no standard input.
in_root() {
  local folder="$1"
  shift
  chroot "$folder" /usr/bin/env -i "${root_env[@]}" "$@" </dev/null
}

# apt_in_root FOLDER APT-GET ARGUMENT...: apt-get in the root, asking nothing.
apt_in_root() {
  local folder="$1"
  shift
  in_root "$folder" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o Dpkg::Use-Pty=0 "$@"
}

roots=()  # every root made by this run, removed at the end
current_root=""
cleanup() {
  local root
  for root in "${roots[@]}"; do
    remove_root "$root" || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# new_root NAME [COPY...]: makes build-fresh-root/NAME (a left-over one from an
# earlier run is removed first), and an identical copy for each further name;
# enters them all and sets current_root to the first.
new_root() {
  mkdir -p "$fresh_work"
  local name start=$SECONDS
  for name in "$@"; do
    roots+=("$fresh_work/$name")
    remove_root "$fresh_work/$name"
  done
  current_root="$fresh_work/$1"
  make_root "$current_root"
  for name in "${@:2}"; do
    cp -a "$current_root" "$fresh_work/$name"
  done
  for name in "$@"; do
    enter_root "$fresh_work/$name"
  done
  say "root ready in $((SECONDS - start)) s"
}

# expect_no_display NAME PROGRAM: PROGRAM, started in the root without a
# display, prints the one line on standard error and ends with status 1.
expect_no_display() {
  local name="$1" program="$2" status=0 err
  err="$(in_root "$current_root" "$program" 2>&1 >/dev/null)" || status=$?
  expect_output "$name without a display: one line on standard error" "$no_display_line" "$err"
  expect_output "$name without a display: exit status" 1 "$status"
}

# ---- The run command, run first on a fresh system

# clone_commit COMMIT FOLDER: this repository's COMMIT, checked out in FOLDER.
clone_commit() {
  local commit="$1" folder="$2"
  git clone --quiet --no-checkout "$CAPCODE_ROOT" "$folder"
  git -C "$folder" -c advice.detachedHead=false checkout --quiet --detach "$commit" ||
    { git -C "$folder" fetch --quiet origin "$commit" &&
      git -C "$folder" -c advice.detachedHead=false checkout --quiet --detach "$commit"; }
  say "cloned commit $commit into the root"
}

# run.sh, run in the root, builds and then stops with the one-line message.
run_first_time() {
  local status=0 start=$SECONDS
  say "running ./scripts/run.sh in the root (output in $log)"
  in_root "$current_root" env -C /root/capcode ./scripts/run.sh >>"$log" 2>&1 || status=$?
  say "./scripts/run.sh ended after $((SECONDS - start)) s with status $status"
  if [ "$status" -ne 1 ] || [ "$(tail -n 1 "$log")" != "$no_display_line" ]; then
    show_log_and_fail "./scripts/run.sh should build and then stop with the one-line message and status 1"
  fi
  say "ok: ./scripts/run.sh built and stopped with: $(tail -n 1 "$log")"
}

# expect_only_run_packages MANUAL_BEFORE RUN_LIST: run.sh asked apt for the
# run packages alone, so whatever else came in came as their dependencies.
expect_only_run_packages() {
  local manual_before="$1" run_list="$2" asked
  asked="$(in_root "$current_root" apt-mark showmanual | LC_ALL=C comm -13 "$manual_before" - |
    grep -vxF -f <(capcode_read_packages "$run_list") || true)"
  expect_output "run.sh asked for no package beyond the run packages" "" "$asked"
}

check_run_command() {
  local commit
  commit="$(git -C "$CAPCODE_ROOT" rev-parse HEAD)"
  if [ -n "$(git -C "$CAPCODE_ROOT" status --porcelain --untracked-files=no)" ]; then
    say "note: uncommitted changes are not part of this check"
  fi
  new_root run-command
  start_log run-command
  local source="$current_root/root/capcode"
  clone_commit "$commit" "$source"

  local manual_before="$fresh_work/run-command-manual.txt"
  in_root "$current_root" apt-mark showmanual >"$manual_before"
  run_first_time
  expect_no_display "the built capcode" /root/capcode/build/window/capcode
  expect_output "the built capcode-cli S4" "$s4_line" \
    "$(in_root "$current_root" /root/capcode/build/cli/capcode-cli S4)"
  expect_only_run_packages "$manual_before" "$source/scripts/packages/run.txt"
  expect_output "the tests were not configured" "CAPCODE_TESTS:BOOL=OFF" \
    "$(grep '^CAPCODE_TESTS:' "$source/build/CMakeCache.txt")"
}

# ---- The Debian package, installed and removed as a user would

# A root's files and folders, leaving out what the system changes by itself
# (package manager state, caches, logs) and the mounted file systems.
list_files() {
  in_root "$1" find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run \
    -o -path /tmp -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg \
    -o -path /var/log -o -path /root/package \) -prune -o -print | LC_ALL=C sort
}

# The programs run: capcode-cli decodes, capcode stops without a display and
# runs on the offscreen platform, and every library they need is there.
expect_programs_work() {
  local status=0 unresolved
  expect_output "capcode-cli S4" "$s4_line" "$(in_root "$current_root" capcode-cli S4)"
  expect_no_display capcode capcode
  in_root "$current_root" env QT_QPA_PLATFORM=offscreen timeout 3 capcode >/dev/null 2>&1 ||
    status=$?
  expect_output "capcode runs on the offscreen platform until stopped (timeout's status)" 124 "$status"
  unresolved="$(in_root "$current_root" ldd /usr/bin/capcode /usr/bin/capcode-cli |
    grep "not found" || true)"
  expect_output "every library of the programs is there" "" "$unresolved"
}

# Where the desktop finds the menu entry, the icons and the software-centre
# entry, and that they name each other consistently.
expect_desktop_files() {
  local id=org.capcode.Capcode icon size path
  local expected=(/usr/bin/capcode /usr/bin/capcode-cli "/usr/share/applications/$id.desktop"
    "/usr/share/metainfo/$id.metainfo.xml" /usr/share/doc/capcode/copyright
    /usr/share/man/man1/capcode.1.gz /usr/share/man/man1/capcode-cli.1.gz
    /usr/share/bash-completion/completions/capcode-cli)
  icon="$(sed -n 's/^Icon=//p' "$current_root/usr/share/applications/$id.desktop")"
  for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$icon.png")
  done
  for path in "${expected[@]}"; do
    [ -f "$current_root$path" ] || fail "$path is not installed"
  done
  say "ok: programs, desktop entry, icon at every size (Icon=$icon), metainfo, copyright," \
    "manual pages and completion in place"
  expect_output "the metainfo launches the desktop entry" "$id.desktop" \
    "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
      "$current_root/usr/share/metainfo/$id.metainfo.xml")"
}

# expect_removed_entirely BEFORE OWNED: after apt-get remove, none of the
# paths the package owned is left, but for folders that were there before
# (BEFORE, a file list) or that another package holds.
expect_removed_entirely() {
  local before="$1" owned="$2" path left=()
  logged "apt-get remove capcode" apt_in_root "$current_root" remove capcode
  while IFS= read -r path; do
    [ "$path" != /. ] || continue
    if [ -e "$current_root$path" ] && ! grep -qxF "$path" "$before" &&
      ! in_root "$current_root" dpkg-query -S "$path" >/dev/null 2>&1; then
      left+=("$path")
    fi
  done <"$owned"
  expect_output "apt-get remove left none of the package's files and folders" "" \
    "$(printf '%s\n' "${left[@]}" | sed '/^$/d')"
}

# expect_no_trace TRACE_ROOT PACKAGE DEB: in a root where the dependencies
# are installed first, the file lists before the install and after the
# removal differ by nothing.
expect_no_trace() {
  local trace="$1" package="$2" deb="$3"
  local before="$fresh_work/package-before.txt" after="$fresh_work/package-after.txt"
  cp -a "$current_root/var/lib/apt/lists/." "$trace/var/lib/apt/lists/"
  logged "installing the dependencies alone" apt_in_root "$trace" satisfy \
    --no-install-recommends "$(dpkg-deb --field "$package" Depends)"
  list_files "$trace" >"$before"
  logged "install beside its dependencies" apt_in_root "$trace" install \
    --no-install-recommends "$deb"
  logged "remove beside its dependencies" apt_in_root "$trace" remove capcode
  list_files "$trace" >"$after"
  expect_output "with the dependencies in place, the file list before install and after remove (diff)" \
    "" "$(diff "$before" "$after" || true)"
}

check_package() {
  local package="$1"
  [ -f "$package" ] || fail "no package file $package"
  package="$(cd "$(dirname "$package")" && pwd)/$(basename "$package")"
  # Two identical fresh roots: one to install into from nothing, one where
  # the dependencies come first, so that its file lists before the install
  # and after the removal differ by nothing but what the package leaves.
  new_root package package-trace
  start_log package
  local trace="$fresh_work/package-trace" root deb start=$SECONDS
  deb="/root/package/$(basename "$package")"
  for root in "$current_root" "$trace"; do
    mkdir -p "$root/root/package"
    cp "$package" "$root/root/package/"
  done
  local before="$fresh_work/package-before.txt" owned="$fresh_work/package-owned.txt"
  list_files "$current_root" >"$before"

  say "apt-get install $deb from nothing (only the Depends, no Recommends; output in $log)"
  logged "apt-get update" in_root "$current_root" apt-get update -q
  logged "apt-get install of the package" apt_in_root "$current_root" install \
    --no-install-recommends "$deb"
  say "installed in $((SECONDS - start)) s"

  expect_programs_work
  expect_desktop_files
  in_root "$current_root" dpkg-query -L capcode >"$owned"
  local installed_kib
  installed_kib="$(in_root "$current_root" dpkg-query -W -f='${Installed-Size}' capcode)"
  expect_removed_entirely "$before" "$owned"
  expect_no_trace "$trace" "$package" "$deb"
  say "the package holds $(grep -c . "$owned") paths, $installed_kib KiB installed," \
    "$(($(stat -c %s "$package") / 1024)) KiB to download; checked in $((SECONDS - start)) s"
}

case "${1:-}" in
  run-command)
    check_run_command
    ;;
  package)
    [ $# -eq 2 ] || fail "usage: $0 package FILE.deb"
    check_package "$2"
    ;;
  *)
    echo "usage: $0 run-command | package FILE.deb" >&2
    exit 2
    ;;
esac
