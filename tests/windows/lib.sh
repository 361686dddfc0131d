# shellcheck shell=sh
# What the test scripts of the Windows build share; sourced.

# Ends the test with its reason: fail REASON...
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A Linux path as Wine's programs take it, on the drive Z: that is the root.
windows_path() {
  printf 'Z:%s\n' "$1" | tr / '\\'
}
