#!/usr/bin/env bash
# One licence everywhere: the Debian copyright file is machine-readable
# (Debian's copyright format 1.0: a header paragraph, then Files paragraphs
# with their Copyright and License, and a License paragraph with the text of
# every licence they name without one), it gives capcode's own files (Files: *)
# the MIT licence with LICENSE's copyright line and permission text, and the
# software-centre entry names MIT as the project's licence.
#
#   licence.sh COPYRIGHT LICENSE METAINFO
set -euo pipefail
copyright="$1"
licence="$2"
metainfo="$3"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

words() {
  sed -e 's/^ \.$//' -e 's/^ //' | tr -s '[:space:]' ' ' | sed 's/^ //; s/ $//'
}

# The fields of the copyright file, one line each: the paragraph's number,
# the field's name and its first line; continuation lines as "+" lines.
fields() {
  awk '
    /^$/ { if (open) { paragraph++; open = 0 }; next }
    /^[ \t]/ { if (!open) { print "error continuation without a field: " $0; exit }
               print paragraph + 0 "\t+\t" $0; next }
    /^[A-Za-z-]+:/ { open = 1; name = $0; sub(/:.*/, "", name); value = $0
                     sub(/^[^:]*: */, "", value); print paragraph + 0 "\t" name "\t" value; next }
    { print "error not a field: " $0; exit }
  ' "$copyright"
}

# The text of a field of one paragraph (its first line and its continuation).
field_text() {
  local paragraph="$1" name="$2"
  fields | awk -F '\t' -v p="$paragraph" -v n="$name" '
    $1 == p && $2 == n { on = 1; print $3; next }
    $1 == p && $2 == "+" && on { print $3; next }
    { on = 0 }'
}

check_format() {
  local all
  all="$(fields)"
  if grep -q '^error' <<<"$all"; then
    fail "$(grep '^error' <<<"$all" | head -1)"
  fi
  [ "$(field_text 0 Format)" = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the header paragraph names no format 1.0"
  local paragraphs paragraph names name short
  paragraphs="$(cut -f1 <<<"$all" | sort -nu)"
  for paragraph in $paragraphs; do
    names="$(awk -F '\t' -v p="$paragraph" '$1 == p && $2 != "+" { print $2 }' <<<"$all")"
    if [ "$paragraph" -eq 0 ]; then
      allowed='Format Upstream-Name Upstream-Contact Source Disclaimer Comment License Copyright'
    elif grep -qx Files <<<"$names"; then
      allowed='Files Copyright License Comment'
      grep -qx Copyright <<<"$names" || fail "paragraph $paragraph has Files but no Copyright"
      grep -qx License <<<"$names" || fail "paragraph $paragraph has Files but no License"
    else
      allowed='License Comment'
      [ -n "$(field_text "$paragraph" License | sed 1d)" ] ||
        fail "stand-alone License paragraph $paragraph has no text"
    fi
    for name in $names; do
      grep -qw -- "$name" <<<"$allowed" || fail "paragraph $paragraph: field $name does not belong"
    done
  done
  # Every licence named without its text has a stand-alone paragraph with it.
  for paragraph in $paragraphs; do
    [ "$paragraph" -eq 0 ] && continue
    short="$(field_text "$paragraph" License | head -1)"
    [ -n "$short" ] || continue
    [ -n "$(field_text "$paragraph" License | sed 1d)" ] && continue
    licence_text "$short" >/dev/null || fail "licence $short has no text"
  done
}

# The text of the stand-alone License paragraph of a licence.
licence_text() {
  local short="$1" paragraph
  for paragraph in $(fields | cut -f1 | sort -nu); do
    [ "$paragraph" -eq 0 ] && continue
    if [ -z "$(field_text "$paragraph" Files)" ] &&
      [ "$(field_text "$paragraph" License | head -1)" = "$short" ]; then
      field_text "$paragraph" License | sed 1d
      return 0
    fi
  done
  return 1
}

check_capcode_licence() {
  [ "$(field_text 1 Files)" = "*" ] || fail "the first Files paragraph is not Files: *"
  [ "$(field_text 1 License)" = MIT ] || fail "capcode's files are not under License: MIT"
  local holder
  holder="$(sed -n 's/^Copyright (c) \(.*\)$/\1/p' "$licence")"
  [ -n "$holder" ] || fail "no copyright line in $licence"
  [ "$(field_text 1 Copyright)" = "$holder" ] ||
    fail "Files: * is Copyright $(field_text 1 Copyright), $licence $holder"
  [ "$(licence_text MIT | words)" = "$(sed -n '/^Permission is hereby granted/,$p' "$licence" | words)" ] ||
    fail "the MIT text of the copyright file is not LICENSE's"
  head -1 "$licence" | grep -qx 'MIT License' || fail "$licence is not the MIT License"
  grep -q '<project_license>MIT</project_license>' "$metainfo" ||
    fail "the software-centre entry does not name MIT"
}

check_format
check_capcode_licence
echo "the copyright file is machine-readable and gives capcode's files the MIT licence of LICENSE"
