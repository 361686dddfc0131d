#!/bin/sh
# Gives every member of an ar archive (the .deb: debian-binary, control.tar,
# data.tar) the mode 0644 in its header, in place.  CPack writes each
# member with the mode its file got from the umask of the one who builds.
#
#   member_modes.sh DEB
set -eu
deb="$1"
[ "$(head -c 8 "$deb")" = '!<arch>' ] || {
  echo "member_modes.sh: $deb is no ar archive" >&2
  exit 1
}
size="$(stat -c %s "$deb")"
# A member's header: name (16 bytes), time (12), owner (6), group (6),
# mode in octal (8), size in decimal (10) and "`\n"; its data follows,
# padded to an even length.
offset=8
while [ "$offset" -lt "$size" ]; do
  member_size="$(dd if="$deb" bs=1 skip="$((offset + 48))" count=10 2>/dev/null | tr -d ' ')"
  case "$member_size" in
    '' | *[!0-9]*)
      echo "member_modes.sh: no member size at byte $((offset + 48)) of $deb" >&2
      exit 1
      ;;
  esac
  printf '%-8s' 100644 | dd of="$deb" bs=1 seek="$((offset + 40))" conv=notrunc 2>/dev/null
  offset=$((offset + 60 + member_size + member_size % 2))
done
