#!/usr/bin/env bash
# Installs what is missing, builds capcode with Debian's build flags into
# build-package/ (or the folder CAPCODE_PACKAGE_BUILD names), and writes the
# Debian package there: build-package/capcode_<version>_amd64.deb.
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

capcode_install_packages run package
folder="$CAPCODE_PACKAGE_BUILD"
# A package of an earlier build must not outlive a failed one: later checks
# would take it for this build's.
rm -f "$folder"/capcode_*.deb
# The flags Debian builds its own packages with (hardening included), the
# way its CMake packaging passes them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
capcode_build "$folder" -DCMAKE_BUILD_TYPE=None -DCAPCODE_WINDOW=ON -DCAPCODE_TESTS=OFF \
  -DCAPCODE_BENCHMARKS=OFF -DCAPCODE_GATES=OFF -DCAPCODE_FUZZ=OFF -DCAPCODE_SANITIZE=
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$folder"/capcode_*.deb
