#!/bin/sh
# Runs a Windows program under Wine as on a screen of the given resolution
# (dots per inch), putting the prefix's setting back afterwards.
#   at_dpi.sh DPI WINE-RUN PROGRAM [ARGUMENT...]
set -eu
dpi="$1"
wine_run="$2"
shift 2
key='HKCU\Control Panel\Desktop'
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
trap '"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1' EXIT
# The tests check that the program really ran at it.
CAPCODE_EXPECT_DPI="$dpi" "$wine_run" "$@"
