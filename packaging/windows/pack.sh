#!/usr/bin/env bash
# Packs the staged Windows programs so that the same sources give the same
# bytes, whoever builds them, wherever and whenever:
#
#   pack.sh strip STRIP EPOCH_FILE FOLDER PROGRAM...
#                                               stripped copies of the
#                                               programs into FOLDER
#   pack.sh stage STAGE EPOCH_FILE              every file time the release
#                                               time, fixed permissions
#   pack.sh zip STAGE ZIP                       the portable zip (of a
#                                               staged folder)
#   pack.sh msi FOLDER WXS MSI WIXL_ARCH EPOCH_FILE
#                                               the installer; wixl runs in
#                                               FOLDER, where the names in
#                                               WXS start
#   pack.sh sums SUMS FILE...                   SHA256SUMS of the files,
#                                               named as in their folder
#
# EPOCH_FILE holds the release time in seconds since 1970 (written by
# cmake/source_date_epoch.cmake).
set -euo pipefail

epoch_of() {
  local epoch
  epoch="$(cat "$1")"
  [[ "$epoch" =~ ^[0-9]+$ ]] || {
    echo "pack.sh: no release time in $1" >&2
    exit 1
  }
  echo "$epoch"
}

# strip writes the time in the programs' header anew: the release time, as
# it takes it from SOURCE_DATE_EPOCH.
strip_programs() {
  local strip="$1" epoch folder="$3" program
  epoch="$(epoch_of "$2")"
  shift 3
  for program in "$@"; do
    SOURCE_DATE_EPOCH="$epoch" "$strip" --strip-all -o "$folder/$(basename "$program")" "$program"
  done
}

stage() {
  local stage="$1" epoch
  epoch="$(epoch_of "$2")"
  find "$stage" -type d -exec chmod 0755 {} +
  find "$stage" -type f -exec chmod 0644 {} +
  find "$stage" -exec touch -h -d "@$epoch" {} +
}

# Entries in byte order of their names, no folder entries and no extra
# fields (they would hold the owner and the access and change times); zip
# writes the times as local time, so in UTC.
pack_zip() {
  local stage="$1" zip="$2"
  rm -f "$zip"
  (
    cd "$(dirname "$stage")"
    find "$(basename "$stage")" -type f | LC_ALL=C sort |
      TZ=UTC0 zip -X -D -q -9 "$zip" -@
  )
}

# wixl dates the summary information with the clock (the cabinet's file
# times are the staged files' own), so it runs with the clock stopped at the
# release time.
at_release_time() {
  local epoch="$1"
  shift
  TZ=UTC0 NO_FAKE_STAT=1 faketime -f "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" "$@"
}

summary_field() {
  local msi="$1" field="$2"
  msiinfo suminfo "$msi" | sed -n "s/^$field: //p"
}

# The package code from the content: a UUID made from the SHA-256 of the
# package as it is with a package code of zeros (version 8, the form for
# UUIDs made in one's own way).
package_code() {
  local digest variant
  digest="$(sha256sum "$1" | cut -c1-32)"
  variant="$(printf '%x' $(((16#${digest:16:1} & 3) | 8)))"
  echo "{${digest:0:8}-${digest:8:4}-8${digest:13:3}-${variant}${digest:17:3}-${digest:20:12}}" |
    tr 'a-f' 'A-F'
}

set_package_code() {
  local msi="$1" epoch="$2" code="$3"
  at_release_time "$epoch" msibuild "$msi" -s "$(summary_field "$msi" Subject)" \
    "$(summary_field "$msi" Author)" "$(summary_field "$msi" Template)" "$code"
}

pack_msi() {
  local folder="$1" wxs="$2" msi="$3" arch="$4" epoch
  epoch="$(epoch_of "$5")"
  rm -f "$msi"
  (cd "$folder" && at_release_time "$epoch" wixl --arch "$arch" -o "$msi" "$wxs")
  set_package_code "$msi" "$epoch" "{00000000-0000-0000-0000-000000000000}"
  set_package_code "$msi" "$epoch" "$(package_code "$msi")"
}

sums() {
  local output="$1"
  shift
  local file
  : >"$output.new"
  for file in "$@"; do
    (cd "$(dirname "$file")" && sha256sum "$(basename "$file")") >>"$output.new"
  done
  mv "$output.new" "$output"
}

case "${1:-}" in
  strip)
    shift
    strip_programs "$@"
    ;;
  stage) stage "$2" "$3" ;;
  zip) pack_zip "$2" "$3" ;;
  msi) pack_msi "$2" "$3" "$4" "$5" "$6" ;;
  sums)
    shift
    sums "$@"
    ;;
  *)
    echo "usage: $0 strip|stage|zip|msi|sums ..." >&2
    exit 2
    ;;
esac
