#!/usr/bin/env bash
# Checks of THIRD-PARTY-NOTICES.txt, the notices of the Windows packages:
#
#   notices.sh quoted NOTICES
#     every paragraph below a part's heading is quoted word for word from a
#     file its "Quoted from:" lines name (of those installed);
#   notices.sh covered NOTICES COMPONENTS BUILD_DIR LINK_MAP...
#     everything the linker read for the programs (their link maps) is of
#     this build or of a Debian package whose copyright file the notices
#     quote; and every archive member and object file from outside the
#     build that the linker took in is of a component that COMPONENTS
#     (packaging/windows/notice_components.txt) knows, whose part the
#     notices have.  Prints the components and what each program took in
#     of them;
#   notices.sh planted MEMBER NOTICES COMPONENTS BUILD_DIR LINK_MAP...
#     the same with MEMBER (archive.a(member.o)) planted among what the
#     first link map took in: for the tests that the check fails.
set -euo pipefail

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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

# What the linker took in from outside the build, one line each: the
# program, a tab, and the archive member as archive.a(member.o) or the
# object file by its name.  The members are the lines of the map's first
# section that start a line; the object files are its LOAD lines.
linked_files() {
  local map="$1" program
  program="$(basename "$map" .map).exe"
  {
    awk '/^Discarded input sections/ { exit } /^\// && /\)$/ { print }' "$map"
    sed -n 's|^LOAD \(/.*\.o\)$|\1|p' "$map"
  } | sed 's|^.*/||' | sort -u | sed "s|^|$program\t|"
}

# The component a linked file is part of, from the table, or nothing.
component_of() {
  local file="$1" pattern part
  while IFS=$'\t' read -r pattern part; do
    # shellcheck disable=SC2053  # the pattern is a pattern
    if [[ "$file" == $pattern ]]; then
      echo "$part"
      return
    fi
  done < <(sed -e '/^#/d' -e '/^$/d' "$components")
}

check_components() {
  local notices="$1" program file part headings
  shift
  headings="$(sed -n 's/^[0-9]\{1,\}\. //p' "$notices")"
  while IFS=$'\t' read -r program file; do
    part="$(component_of "$file")"
    [ -n "$part" ] ||
      fail "$file, linked into $program, is of no component $components knows; add it there, and its notice"
    grep -q "^$part" <<<"$headings" ||
      fail "$file, linked into $program, is $part, which the notices have no part on"
    printf '%s\t%s\t%s\n' "$part" "$program" "$file"
  done < <(for map in "$@"; do linked_files "$map"; done) >"$work/linked"
  echo "linked in from outside the build, by component:"
  awk -F'\t' '{ count[$1 "\t" $2]++ } END { for (key in count) print key "\t" count[key] }' \
    "$work/linked" | sort | awk -F'\t' '{ printf "  %s: %s, %d files\n", $1, $2, $3 }'
}

check_covered() {
  local notices="$1" build="$3"
  components="$2"
  shift 3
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
  check_components "$notices" "$@"
}

case "${1:-}" in
  quoted) check_quoted "$2" ;;
  covered)
    shift
    check_covered "$@"
    ;;
  planted)
    member="$2"
    shift 2
    planted="$work/$(basename "$4")"
    awk -v member="/usr/lib/gcc/x86_64-w64-mingw32/12-posix/$member" \
      '{ print } NR == 1 { print member; print "                              main.cpp.obj (planted)" }' \
      "$4" >"$planted"
    check_covered "$1" "$2" "$3" "$planted" "${@:5}"
    ;;
  *)
    echo "usage: $0 quoted NOTICES | covered NOTICES COMPONENTS BUILD_DIR LINK_MAP..." >&2
    exit 2
    ;;
esac
