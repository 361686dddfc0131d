#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

capcode_install_packages "${CAPCODE_TEST_PACKAGES[@]}"
capcode_ensure_locale hu_HU.UTF-8 hu_HU UTF-8
capcode_build -DCAPCODE_WINDOW=ON -DCAPCODE_TESTS=ON

cd "$CAPCODE_BUILD"
ctest --output-on-failure --parallel "$(nproc)"
