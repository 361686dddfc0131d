#!/usr/bin/env bash
# Checks of THIRD-PARTY-NOTICES.txt, the notices of the Windows packages:
#
#   notices.sh quoted NOTICES
#     every paragraph below a part's heading is quoted word for word from a
#     file its "Quoted from:" lines name (of those installed);
#   notices.sh covered NOTICES BUILD_DIR LINK_MAP...
#     everything the linker read for the programs (their link maps) is of
#     this build or of a Debian package whose copyright file the notices
#     quote.
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Text as one line of words: a copyright file's one-space indent and its
# "." lines for empty ones do not count, nor the spacing.
words() {
  sed -e 's/^ \.$//' -e 's/^ //' | tr -s '[:space:]' ' '
}

# One line per paragraph of a part's text: its sources (separated by ';'),
# a tab, and the paragraph.  A part is a heading between two lines of
# dashes, then its text.
paragraphs() {
  awk '
    /^-+$/ { if (state == "body") flush(); state = (state == "heading") ? "body" : "heading"
             if (state == "heading") sources = ""; next }
    state == "heading" && /^Quoted from: / { sub(/^Quoted from: */, ""); sources = $0; next }
    state == "heading" && sources != "" && /^ +\// { sub(/^ +/, ""); sources = sources ";" $0; next }
    state == "body" && /^$/ { flush(); next }
    state == "body" { text = text $0 "\n" }
    END { if (state == "body") flush() }
    function flush() { if (text != "") { gsub(/\n/, "\\n", text); print sources "\t" text }; text = "" }
  ' "$1"
}

check_quoted() {
  local notices="$1" sources text source found present count=0
  while IFS=$'\t' read -r sources text; do
    [ -n "$sources" ] || fail "a part without \"Quoted from:\" holds: $text"
    text="$(printf '%b' "$text" | words)"
    found=""
    present=0
    IFS=';' read -r -a files <<<"$sources"
    # The sources of one processor's build are enough: the others' packages
    # may not be installed.
    for source in "${files[@]}"; do
      [ -f "$source" ] || continue
      present=$((present + 1))
      if words <"$source" | grep -qF -- "$text"; then
        found=yes
        break
      fi
    done
    [ "$present" -gt 0 ] || fail "none of $sources is there"
    [ -n "$found" ] || fail "not word for word in $sources: $text"
    count=$((count + 1))
  done < <(paragraphs "$notices")
  [ "$count" -gt 0 ] || fail "no quoted paragraph in $notices"
  echo "all $count quoted paragraphs are word for word in their sources"
}

check_covered() {
  local notices="$1" build="$2"
  shift 2
  local quoted map input path package count=0
  quoted="$(sed -n -e 's/^Quoted from: *//p' -e 's/^ \+\(\/.*\)$/\1/p' "$notices")"
  for map in "$@"; do
    [ -s "$map" ] || fail "no link map $map"
    while read -r input; do
      case "$input" in
        /*) ;;
        # Named relative to the build folder: this build's own.
        *) [ -e "$build/$input" ] || fail "$input, read for $map, is not in $build"; continue ;;
      esac
      path="$(realpath -m --no-symlinks "$input")"
      package="$(dpkg -S "$path" 2>/dev/null | sed -n '1s/: .*//p')"
      [ -n "$package" ] || fail "$path, read for $map, is of no Debian package"
      grep -qxF "/usr/share/doc/${package%%:*}/copyright" <<<"$quoted" ||
        fail "$path, read for $map, is of $package, whose copyright the notices do not quote"
      count=$((count + 1))
    done < <(sed -n 's/^LOAD //p' "$map" | grep -vx 'dll stuff\|linker stubs' | sort -u)
  done
  [ "$count" -gt 0 ] || fail "no library in the link maps"
  echo "all $count files of other packages the programs were linked from are covered"
}

case "${1:-}" in
  quoted) check_quoted "$2" ;;
  covered)
    shift
    check_covered "$@"
    ;;
  *)
    echo "usage: $0 quoted NOTICES | covered NOTICES BUILD_DIR LINK_MAP..." >&2
    exit 2
    ;;
esac
