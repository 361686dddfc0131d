# shellcheck shell=bash
# The Debian packages the scripts need, from the lists in scripts/packages/
# (one package a line; "#" starts a comment).  Sourced, never run.

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

CAPCODE_PACKAGE_LISTS="$CAPCODE_ROOT/scripts/packages"

# The packages in list files, one a line: capcode_read_packages FILE...
capcode_read_packages() {
  sed -e 's/#.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$@"
}

# The packages of the named lists (run, package, windows, test), each once:
#   capcode_packages NAME...
capcode_packages() {
  local name files=()
  for name in "$@"; do
    if [ ! -f "$CAPCODE_PACKAGE_LISTS/$name.txt" ]; then
      echo "setup: no package list $CAPCODE_PACKAGE_LISTS/$name.txt" >&2
      return 1
    fi
    files+=("$CAPCODE_PACKAGE_LISTS/$name.txt")
  done
  capcode_read_packages "${files[@]}" | awk '!seen[$0]++'
}

# Adds to dpkg the foreign architectures that packages named as
# "package:architecture" need (wine32:i386): capcode_add_architectures PACKAGE...
capcode_add_architectures() {
  local package architecture
  for package in "$@"; do
    [[ "$package" == *:* ]] || continue
    architecture="${package##*:}"
    if [ "$architecture" != "$(dpkg --print-architecture)" ] &&
      ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
      echo "setup: adding the $architecture architecture"
      capcode_as_root dpkg --add-architecture "$architecture" || return
    fi
  done
}

# Installs the packages of the named lists that are not installed yet, with
# sudo when not root: capcode_install_packages NAME...
capcode_install_packages() {
  local list packages=() missing=() package
  list="$(capcode_packages "$@")" || return
  mapfile -t packages <<<"$list"
  for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    capcode_add_architectures "${missing[@]}" &&
      capcode_as_root apt-get update -q &&
      DEBIAN_FRONTEND=noninteractive capcode_as_root apt-get install -y -q \
        --no-install-recommends "${missing[@]}"
  fi
}
