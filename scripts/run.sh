#!/usr/bin/env bash
# Installs what is missing, builds, and starts capcode.  Any arguments are
# passed to the program.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

capcode_install_packages "${CAPCODE_RUN_PACKAGES[@]}"
capcode_build -DCAPCODE_TESTS=OFF -DCAPCODE_BENCHMARKS=OFF
exec "$CAPCODE_BUILD/cli/capcode-cli" --all "$@"
