#!/usr/bin/env bash
# Installs what is missing, builds, and starts the capcode window.
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

capcode_install_packages run
capcode_build "$CAPCODE_BUILD" -DCAPCODE_WINDOW=ON
exec "$CAPCODE_BUILD/window/capcode"
