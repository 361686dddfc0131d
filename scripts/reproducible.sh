#!/usr/bin/env bash
# Checks that the commit checked out gives the same release packages, byte
# for byte, whoever builds it, wherever and whenever: the Debian package and
# the 64-bit and 32-bit Windows zips and .msi files, and the web site's zip,
# with their SHA256SUMS.
#
#   ./scripts/reproducible.sh          builds them twice, from two clones of
#                                      HEAD in different folders
#   ./scripts/reproducible.sh --reuse  takes this checkout's own packages
#                                      (made by ./scripts/package.sh and
#                                      ./scripts/windows.sh [--x86] build or
#                                      packages) as the first build, when
#                                      the checkout holds HEAD unchanged;
#                                      else as without --reuse
#
# The clones are built with ./scripts/package.sh and ./scripts/windows.sh
# [--x86] packages (the Windows programs without the tests, which change
# none of their bytes: the test command's stage shows it, its first build
# being the test builds).
# The second build is made in a clone further down another folder, started
# from /, with the clock 400 days ahead (faketime), with umask 0002 (files
# group-writable, the default where each user has a group of their own)
# and, when this runs as root, by another user (capcode-reproducible-<the
# run's process id>, made for the run and removed after it).  On a difference diffoscope's report is
# printed; the clones stay in build-reproducible/ then, and are deleted
# after a run without one.
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

work="$CAPCODE_ROOT/build-reproducible"
# The packages' folders, relative to a checkout, each with its SHA256SUMS.
release_folders=(build-package build-windows/packaging/windows build-windows-x86/packaging/windows
  build-web/package)
clock_ahead=+400d
second_umask=0002
second_user=capcode-reproducible-$$
made_user=no

usage() {
  echo "usage: $0 [--reuse]" >&2
  exit 2
}

# A clone of this checkout's HEAD: clone FOLDER
clone() {
  mkdir -p "$(dirname "$1")"
  git clone --quiet --no-hardlinks "$CAPCODE_ROOT" "$1"
  git -C "$1" checkout --quiet --detach "$(git -C "$CAPCODE_ROOT" rev-parse HEAD)"
}

# Builds the packages in a checkout with its own scripts, as a user would,
# logging into LOG (its end is shown on a failure):
#   build_release ROOT LOG [WRAPPER...]   (the wrapper runs each script)
# The build folders are the checkout's own, whatever the caller's are.
build_release() {
  local root="$1" log="$2"
  shift 2
  logged "$log" "$@" "$root/scripts/package.sh" &&
    logged "$log" "$@" "$root/scripts/windows.sh" packages &&
    logged "$log" "$@" "$root/scripts/windows.sh" --x86 packages &&
    logged "$log" "$@" "$root/scripts/web.sh" package
}

# logged LOG COMMAND...: runs a command, its output into LOG.
logged() {
  local log="$1"
  shift
  if ! env -u CAPCODE_BUILD -u CAPCODE_PACKAGE_BUILD -u CAPCODE_WINDOWS_BUILD \
    -u CAPCODE_WINDOWS_X86_BUILD -u CAPCODE_WEB_BUILD "$@" >>"$log" 2>&1; then
    echo "reproducible: $* failed:" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
}

# This checkout's packages stand for a build of HEAD when no tracked file
# differs from it and they are where a clone's build puts them.
checkout_is_head() {
  [ -z "$(git -C "$CAPCODE_ROOT" status --porcelain --untracked-files=no)" ] &&
    [ "$CAPCODE_PACKAGE_BUILD" = "$CAPCODE_ROOT/build-package" ] &&
    [ "$CAPCODE_WINDOWS_BUILD" = "$CAPCODE_ROOT/build-windows" ] &&
    [ "${CAPCODE_WINDOWS_X86_BUILD:-$CAPCODE_ROOT/build-windows-x86}" = \
      "$CAPCODE_ROOT/build-windows-x86" ] &&
    [ "${CAPCODE_WEB_BUILD:-$CAPCODE_ROOT/build-web}" = "$CAPCODE_ROOT/build-web" ]
}

first_build() {
  local reuse="$1"
  if [ "$reuse" = yes ] && checkout_is_head; then
    echo "first build: this checkout's packages ($CAPCODE_ROOT)" >&2
    echo "$CAPCODE_ROOT"
    return
  fi
  [ "$reuse" = no ] || echo "this checkout differs from HEAD: two clones of HEAD instead" >&2
  local root="$work/first/capcode"
  echo "first build: a clone in $root, started from there" >&2
  clone "$root" && (cd "$root" && build_release "$root" "$work/first.log") && echo "$root"
}

second_build() {
  local root="$work/second/somewhere/else/src" as_user=()
  echo "second build: a clone in $root, started from /, the clock at" \
    "$(faketime -f "$clock_ahead" date -u '+%F %T') UTC, umask $second_umask$(
      [ "$(id -u)" -ne 0 ] || echo ", by the user $second_user")" >&2
  # Checked out with that umask too: the build copies some files' modes.
  (umask "$second_umask" && clone "$root") || return
  if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$work/second/home"
    chown -R "$second_user:" "$work/second" || return
    as_user=(runuser -u "$second_user" -- env HOME="$work/second/home")
    # A checkout in a folder only root may enter (under /root, say) cannot
    # be built by another user: then root builds it.
    if ! "${as_user[@]}" test -w "$root" 2>/dev/null; then
      echo "second build: $second_user cannot reach $root; built by root instead" >&2
      as_user=()
    fi
  fi
  (cd / && build_release "$root" "$work/second.log" "${as_user[@]}" \
    sh -c 'umask "$0" && exec "$@"' "$second_umask" faketime -f "$clock_ahead") && echo "$root"
}

# The second build's user, made when missing (and then removed at the end),
# when this runs as root.
make_second_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  id -u "$second_user" >/dev/null 2>&1 && return
  useradd --system --user-group --no-create-home --shell /usr/sbin/nologin "$second_user" &&
    made_user=yes
}

remove_second_user() {
  [ "$made_user" = no ] || userdel "$second_user" || true
}

# The files to compare in one packages' folder: its SHA256SUMS and what it names.
release_files() {
  local folder="$1"
  [ -s "$folder/SHA256SUMS" ] || {
    echo "reproducible: no $folder/SHA256SUMS" >&2
    return 1
  }
  echo SHA256SUMS
  sed 's/^[0-9a-f]\{64\}  //' "$folder/SHA256SUMS"
}

compare() {
  local first="$1" second="$2" folder file differ=0 count=0
  for folder in "${release_folders[@]}"; do
    while read -r file; do
      count=$((count + 1))
      if cmp -s "$first/$folder/$file" "$second/$folder/$file"; then
        echo "same bytes: $folder/$file"
      else
        differ=1
        echo "DIFFERENT: $folder/$file"
        capcode_with_limit 900 diffoscope --no-progress --text - \
          "$first/$folder/$file" "$second/$folder/$file" || true
      fi
    done < <(release_files "$first/$folder")
  done
  [ "$count" -gt 0 ] && [ "$differ" -eq 0 ]
}

main() {
  local reuse=no first second
  case "${1:-}" in
    --reuse) reuse=yes ;;
    "") ;;
    *) usage ;;
  esac
  capcode_install_packages run package windows windows-x86 reproducible web
  trap remove_second_user EXIT
  rm -rf "$work"
  mkdir -p "$work"
  make_second_user
  if ! first="$(first_build "$reuse")" || ! second="$(second_build)"; then
    echo "reproducible: a build failed (the clones are in $work)" >&2
    return 1
  fi
  if compare "$first" "$second"; then
    rm -rf "$work"
    echo "reproducible: every package the same, byte for byte"
  else
    echo "reproducible: the packages differ (the clones are in $work)" >&2
    [ "$first" != "$CAPCODE_ROOT" ] ||
      echo "reproducible: were this checkout's packages built from HEAD? without --reuse both builds are of HEAD" >&2
    return 1
  fi
}

main "$@"
