# Shared set-up for run.sh and test.sh: installs the Debian packages that are
# missing, makes the Hungarian locale the tests use, and builds into build/.
# Meant to be sourced; safe to run again.

set -euo pipefail

CAPCODE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CAPCODE_BUILD="${CAPCODE_BUILD:-$CAPCODE_ROOT/build}"
# Where package.sh builds and writes the Debian package.
CAPCODE_PACKAGE_BUILD="${CAPCODE_PACKAGE_BUILD:-$CAPCODE_ROOT/build-package}"

capcode_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Installs the named Debian packages that are not installed yet.
capcode_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    capcode_as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive capcode_as_root apt-get install -y -q \
      --no-install-recommends "${missing[@]}"
  fi
}

# Runs a command with a time limit, for steps that have none of their own
# and could otherwise hang for ever:
#   capcode_with_limit [--as-root] SECONDS COMMAND [ARGUMENT...]
# timeout gives the command a process group of its own, so that at the limit
# its TERM reaches every process the command started; with --as-root, sudo
# runs timeout, whose signals then reach the root's processes too.  The
# terminal's Ctrl-C reaches only this shell's group, so it is passed on.
capcode_with_limit() {
  local as_root=()
  if [ "$1" = --as-root ]; then
    shift
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  fi
  local limit="$1" pid status=0
  shift
  "${as_root[@]}" timeout "$limit" "$@" &
  pid=$!
  trap 'kill -INT "$pid" 2>/dev/null || true' INT
  wait "$pid" || status=$?
  # After an interrupt wait returns at once; the command is still ending.
  while kill -0 "$pid" 2>/dev/null; do
    status=0
    wait "$pid" || status=$?
  done
  trap - INT
  if [ "$status" -eq 124 ]; then
    echo "setup: $* did not end within $limit s" >&2
  fi
  return "$status"
}

# Makes a locale available (the tests read the Hungarian decimal comma).
capcode_ensure_locale() {
  local name="$1" input="$2" charmap="$3"
  local normalized
  normalized="$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')"
  if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$normalized"; then
    echo "setup: generating locale $name"
    capcode_as_root localedef -i "$input" -f "$charmap" "$name"
  fi
}

# Configures and builds one build folder: capcode_build FOLDER [CMAKE OPTION...]
capcode_build() {
  local folder="$1"
  shift
  cmake -S "$CAPCODE_ROOT" -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder" --parallel "$(nproc)"
}

# nlohmann-json3-dev is header-only: capcode-cli's JSON output is built
# from it, and nothing of it is needed at run time.
CAPCODE_RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core
  nlohmann-json3-dev
)
# The Windows build (scripts/windows.sh): the cross compiler, GoogleTest's
# sources, the JSON headers capcode-cli.exe is built with, Wine with its
# fonts, the installer tools, the Hungarian locale's data, and for the window
# under Wine an X server and xdotool (the installer test finds the installed
# program's window).
CAPCODE_WINDOWS_PACKAGES=(
  cmake ninja-build g++ nlohmann-json3-dev
  mingw-w64 g++-mingw-w64-x86-64-posix googletest
  wine wine64 fonts-wine msitools wixl
  locales xvfb xdotool
)
# Building the Debian package (scripts/package.sh): dpkg-shlibdeps and file.
CAPCODE_PACKAGE_PACKAGES=(
  "${CAPCODE_RUN_PACKAGES[@]}"
  dpkg-dev file
)
CAPCODE_TEST_PACKAGES=(
  "${CAPCODE_PACKAGE_PACKAGES[@]}"
  "${CAPCODE_WINDOWS_PACKAGES[@]}"
  libgtest-dev libbenchmark-dev
  x11-utils libx11-dev libxdamage-dev openbox
  clang libclang-rt-14-dev clang-tidy valgrind
  mandoc groff-base bash-completion
  lintian desktop-file-utils appstream
  mmdebstrap gpg debian-archive-keyring git
)
