#!/usr/bin/env bash
# Packs the staged Windows programs so that the same sources give the same
# bytes, whoever builds them, wherever and whenever:
#
#   pack.sh strip STRIP EPOCH_FILE FOLDER PROGRAM...
#                                               stripped copies of the
#                                               programs into FOLDER
#   pack.sh stage STAGE EPOCH_FILE              Windows line ends for the
#                                               texts, every file time the
#                                               release time, fixed
#                                               permissions
#   pack.sh zip STAGE ZIP                       the portable zip (of a
#                                               staged folder)
#   pack.sh msi FOLDER WXS MSI WIXL_ARCH EPOCH_FILE
#                                               the installer; wixl runs in
#                                               FOLDER, where the names in
#                                               WXS start; then what wixl
#                                               cannot write is added (the
#                                               programs' file versions and
#                                               their folder on PATH)
#   pack.sh sums SUMS FILE...                   SHA256SUMS of the files,
#                                               named as in their folder
#   pack.sh sign OPTION... FILE...              Authenticode signatures on
#                                               the .exe and .msi files,
#                                               each verified after; the
#                                               options:
#       --certificate FILE    the code-signing certificate with the chain up
#                             to its root (PEM or DER)
#       --key FILE            its private key
#       --password-file FILE  the key's password, when it has one
#       --timestamp URL       an RFC 3161 time-stamping server (every file
#                             gets its counter-signature); none by default
#       --ca FILE             the certificates the signature is verified
#                             against (by default the system's,
#                             /etc/ssl/certs/ca-certificates.crt)
#       --epoch-file FILE     the release time, the signing time written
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

# Notepad before Windows 10 shows a text with Unix line ends as one line.
stage() {
  local stage="$1" epoch
  epoch="$(epoch_of "$2")"
  find "$stage" -type f \( -name '*.txt' -o -name '*.md' \) -exec sed -i 's/\r*$/\r/' {} +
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

# Replaces a table of the package with the lines of an IDT file (its
# three header lines and its rows): replace_table MSI EPOCH IDT_FILE
replace_table() {
  at_release_time "$2" msibuild "$1" -i "$3"
}

# What wixl leaves out, written into its package:
#  - the programs' file versions (the product's version and a fourth 0),
#    so that Windows Installer compares versions, not checksums (versioned
#    files have no MsiFileHash rows), with the language of their version
#    resource, Hungarian (1038);
#  - the Environment table (environment.idt beside this script: the
#    programs' folder appended to the system PATH, removed again when the
#    product is), and the two actions that read it.  Its Name "=-*PATH" is
#    PATH set at installation ("="), undone at removal ("-"), of the system
#    ("*"); its Value "[~];[INSTALLDIR]" appends the folder to what PATH
#    holds.
complete_msi() {
  local msi="$1" epoch="$2" tables version table
  tables="$(mktemp -d)"
  version="$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p').0"
  msiinfo export "$msi" File | tr -d '\r' |
    awk -F'\t' -v version="$version" 'BEGIN { OFS = "\t" }
      NR > 3 && $3 ~ /\.exe$/ { $5 = version; $6 = "1038" } { print }' >"$tables/File.idt"
  msiinfo export "$msi" MsiFileHash | tr -d '\r' |
    awk -F'\t' 'NR <= 3 || $1 !~ /\.exe$/' >"$tables/MsiFileHash.idt"
  msiinfo export "$msi" InstallExecuteSequence | tr -d '\r' >"$tables/InstallExecuteSequence.idt"
  printf '%s\t\t%s\n' RemoveEnvironmentStrings 3300 WriteEnvironmentStrings 5200 \
    >>"$tables/InstallExecuteSequence.idt"
  cp "$(dirname "${BASH_SOURCE[0]}")/environment.idt" "$tables/Environment.idt"
  for table in File MsiFileHash InstallExecuteSequence Environment; do
    replace_table "$msi" "$epoch" "$tables/$table.idt"
  done
  rm -rf "$tables"
}

pack_msi() {
  local folder="$1" wxs="$2" msi="$3" arch="$4" epoch
  epoch="$(epoch_of "$5")"
  rm -f "$msi"
  (cd "$folder" && at_release_time "$epoch" wixl --arch "$arch" -o "$msi" "$wxs")
  complete_msi "$msi" "$epoch"
  set_package_code "$msi" "$epoch" "{00000000-0000-0000-0000-000000000000}"
  set_package_code "$msi" "$epoch" "$(package_code "$msi")"
}

# The signatures' signing time is the release time, so that the same key
# gives the same signed bytes (without a time-stamping server, whose time
# is its own).
sign() {
  local certificate="" key="" password_file="" timestamp="" ca="" epoch="" file
  local ca_default=/etc/ssl/certs/ca-certificates.crt
  while [ $# -gt 0 ]; do
    case "$1" in
      --certificate) certificate="$2" ;;
      --key) key="$2" ;;
      --password-file) password_file="$2" ;;
      --timestamp) timestamp="$2" ;;
      --ca) ca="$2" ;;
      --epoch-file) epoch="$(epoch_of "$2")" ;;
      *) break ;;
    esac
    shift 2
  done
  if [ -z "$certificate" ] || [ -z "$key" ] || [ -z "$epoch" ]; then
    echo "pack.sh sign: --certificate, --key and --epoch-file are needed" >&2
    exit 2
  fi
  local options=(-certs "$certificate" -key "$key" -h sha256 -n capcode -time "$epoch")
  [ -z "$password_file" ] || options+=(-readpass "$password_file")
  [ -z "$timestamp" ] || options+=(-ts "$timestamp")
  local verify=(-CAfile "${ca:-$ca_default}")
  [ -z "$timestamp" ] || verify+=(-TSA-CAfile "$ca_default")
  local log
  log="$(mktemp)"
  for file in "$@"; do
    if ! osslsigncode sign "${options[@]}" -in "$file" -out "$file.signed" >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$file.signed" "$log"
      echo "pack.sh sign: $file could not be signed" >&2
      exit 1
    fi
    mv "$file.signed" "$file"
    if ! osslsigncode verify "${verify[@]}" -in "$file" >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      echo "pack.sh sign: the signature of $file does not verify" >&2
      exit 1
    fi
  done
  rm -f "$log"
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
  sign)
    shift
    sign "$@"
    ;;
  *)
    echo "usage: $0 strip|stage|zip|msi|sums|sign ..." >&2
    exit 2
    ;;
esac
