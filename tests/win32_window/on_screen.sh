#!/bin/sh
# Runs a command whose Wine programs open on a Wine desktop of the given
# size, as on a screen of that size whatever the X display's, putting the
# prefix's setting back afterwards.
#   on_screen.sh WIDTHxHEIGHT WINE-RUN COMMAND [ARGUMENT...]
set -eu
size="$1"
wine_run="$2"
shift 2
key='HKCU\Software\Wine\Explorer'
"$wine_run" reg add "$key\\Desktops" /v capcode-screen /d "$size" /f >/dev/null 2>&1
"$wine_run" reg add "$key" /v Desktop /d capcode-screen /f >/dev/null 2>&1
trap '"$wine_run" reg delete "$key" /v Desktop /f >/dev/null 2>&1' EXIT
# The tests check that the desktop has that size.
CAPCODE_EXPECT_WORK_AREA="$size" "$@"
