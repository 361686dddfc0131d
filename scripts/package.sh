#!/usr/bin/env bash
# Installs what is missing, builds capcode with Debian's build flags into
# build-package/ (or the folder CAPCODE_PACKAGE_BUILD names), and writes the
# Debian package there, with its SHA256SUMS: build-package/capcode_<version>_amd64.deb.
# The same commit gives the same package from wherever this is started: the
# files in it are dated with SOURCE_DATE_EPOCH, by default the commit's time
# (cmake/source_date_epoch.cmake).
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

capcode_install_packages run package
folder="$CAPCODE_PACKAGE_BUILD"
# A package of an earlier build must not outlive a failed one: later checks
# would take it for this build's.
rm -f "$folder"/capcode_*.deb "$folder/SHA256SUMS"
SOURCE_DATE_EPOCH="$(cmake -DSOURCE_DIR="$CAPCODE_ROOT" -P "$CAPCODE_ROOT/cmake/source_date_epoch.cmake")"
export SOURCE_DATE_EPOCH
# The flags Debian builds its own packages with (hardening included), the
# way its CMake packaging passes them.  They map the folder they are asked
# in to ".": the source root, as for Debian's own packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
debian_flags() {
  (cd "$CAPCODE_ROOT" && dpkg-buildflags --get "$1")
}
CXXFLAGS="$(debian_flags CXXFLAGS) $(debian_flags CPPFLAGS)"
LDFLAGS="$(debian_flags LDFLAGS)"
export CXXFLAGS LDFLAGS
capcode_build "$folder" -DCMAKE_BUILD_TYPE=None -DCAPCODE_WINDOW=ON -DCAPCODE_TESTS=OFF \
  -DCAPCODE_BENCHMARKS=OFF -DCAPCODE_GATES=OFF -DCAPCODE_FUZZ=OFF -DCAPCODE_SANITIZE=
(cd "$folder" && cpack -G DEB >/dev/null && sha256sum capcode_*.deb >SHA256SUMS)
ls "$folder"/capcode_*.deb
