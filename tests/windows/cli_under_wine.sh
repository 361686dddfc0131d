#!/bin/sh
# capcode-cli.exe under Wine, from the build machine's side, beside the
# Linux capcode-cli built from the same sources:
#
#   cli_under_wine.sh CHECK WINE_RUN CAPCODE_CLI_EXE LINUX_CAPCODE_CLI
set -u
check="$1"
wine_run="$2"
windows_cli="$3"
linux_cli="$4"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/lib.sh"

# Runs a program with the locale given by $locale, standard output and error
# to files: run NAME PROGRAM [ARGUMENT...]; the exit status goes to NAME.status.
run() {
  name="$1"
  shift
  status=0
  env -u LC_ALL -u LC_NUMERIC -u LC_CTYPE -u LC_MESSAGES LANG="$locale" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" </dev/null || status=$?
  echo "$status" >"$work/$name.status"
}

same() {
  cmp -s "$work/$1" "$work/$2" || {
    echo "--- $1" >&2
    head -c 2000 "$work/$1" | od -c | head -20 >&2
    echo "--- $2" >&2
    head -c 2000 "$work/$2" | od -c | head -20 >&2
    fail "$1 and $2 differ"
  }
}

expect_text() {
  printf '%b' "$2" >"$work/expected"
  same "$1" expected
}

case "$check" in
  AllIsByteIdenticalToLinux)
    locale=C.UTF-8
    run windows "$wine_run" "$windows_cli" --all
    run linux "$linux_cli" --all
    same windows.status linux.status
    same windows.out linux.out
    same windows.err linux.err
    [ "$(wc -l <"$work/windows.out")" -eq 297 ] || fail "not 297 lines"
    grep -q "^S4	Érték: 47.00 nF \$" "$work/windows.out" || fail "no S4 line"
    ;;
  BadCodesAsOnLinux)
    # A non-ASCII argument crosses Wine's UTF-8 to UTF-16 conversion and
    # the program's way back to UTF-8.
    locale=C.UTF-8
    run windows "$wine_run" "$windows_cli" S4 É4 s4 A1
    run linux "$linux_cli" S4 É4 s4 A1
    expect_text windows.status '2\n'
    same windows.status linux.status
    same windows.out linux.out
    same windows.err linux.err
    grep -q '^capcode-cli: "\\u00C94" is not a code: ' "$work/windows.err" || fail "É4 not reported"
    ;;
  HungarianLocaleGivesAComma)
    # Wine takes the Windows user locale from the environment's locale.
    locale=hu_HU.UTF-8
    run windows "$wine_run" "$windows_cli" S4 Z9
    expect_text windows.status '0\n'
    expect_text windows.out 'Érték: 47,00 nF \nÉrték: 9,10 mF = 9100,00 uF \n'
    locale=C.UTF-8
    run english "$wine_run" "$windows_cli" S4
    expect_text english.out 'Érték: 47.00 nF \n'
    ;;
  ConsoleShowsTheText)
    # On a terminal Wine gives the program a console: the text must arrive
    # as characters, not as UTF-8 bytes read in the console's code page.
    locale=C.UTF-8
    LANG=C.UTF-8 script -qec "\"$wine_run\" \"$windows_cli\" S4" /dev/null \
      </dev/null >"$work/console.out" 2>&1
    # Without the terminal's control sequences (cursor on and off, line ends).
    sed "s/\x1b\[[0-9;?]*[A-Za-z]//g" "$work/console.out" | tr -d '\r' |
      grep -q "^Érték: 47.00 nF *\$" ||
      { od -c "$work/console.out" | head >&2; fail "the console did not show the line"; }
    ;;
  FailedWriteIsReported)
    locale=C.UTF-8
    status=0
    env LANG=C.UTF-8 "$wine_run" "$windows_cli" --all >/dev/full 2>"$work/full.err" ||
      status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    # With the reason as Windows (here Wine) words it.
    expect_text full.err 'capcode-cli: the output could not be written: Disk full\n'
    ;;
  ClosedPipeEndsSilently)
    # The reader of the pipe goes after one line: no message, as SIGPIPE
    # ends the Linux program without one, and status 1.
    status="$(
      { yes S4 | { env LANG=C.UTF-8 "$wine_run" "$windows_cli" - 2>"$work/pipe.err"
          echo $? >"$work/pipe.status"; } | head -n 1 >"$work/pipe.out"; } 2>/dev/null
      cat "$work/pipe.status"
    )"
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    expect_text pipe.out 'Érték: 47.00 nF \n'
    expect_text pipe.err ''
    ;;
  *)
    fail "no check named $check"
    ;;
esac
echo "passed: $check"
