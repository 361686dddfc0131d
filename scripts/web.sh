#!/usr/bin/env bash
# The browser build: capcode's core compiled to WebAssembly with Debian's
# emscripten, and the site around it, into build-web/ (or the folder
# CAPCODE_WEB_BUILD names):
#
#   ./scripts/web.sh build       install what is missing, build the site
#                                (build-web/site/) and its package
#                                (build-web/package/capcode-web-<version>.zip
#                                with its SHA256SUMS)
#   ./scripts/web.sh package     the same (the package alone is the release)
#   ./scripts/web.sh test        the same, then the tests: the core under
#                                node (the 297 lines, capcode-cli's JSON byte
#                                for byte against the native build in build/,
#                                or the folder CAPCODE_BUILD names, when it
#                                has capcode-cli), and the page in headless
#                                chromium; screenshots in build-web/screenshots/
#   ./scripts/web.sh benchmark [--runs N]
#                                the same build, then the bytes a first visit
#                                transfers and the time from navigation to the
#                                first answer, against a bare page of the
#                                same size
#   ./scripts/web.sh serve [PORT]
#                                the same build, then the site served on
#                                http://127.0.0.1:PORT/ (8000) until Ctrl-C
source "$(dirname "${BASH_SOURCE[0]}")/lib/packages.sh"

CAPCODE_WEB_BUILD="${CAPCODE_WEB_BUILD:-$CAPCODE_ROOT/build-web}"
web="$CAPCODE_ROOT/web"

usage() {
  echo "usage: $0 build | package | test | benchmark [--runs N] | serve [PORT]" >&2
  exit 2
}

# npm comes with NodeSource's nodejs; with Debian's it is a package of its
# own.
install_packages() {
  capcode_install_packages web
  if ! command -v npm >/dev/null; then
    capcode_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
      --no-install-recommends npm
  fi
}

# emscripten's JavaScript optimiser loads Debian's node modules (acorn), which
# a node that is not Debian's own does not look for.
emscripten_env() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

build() {
  emscripten_env
  SOURCE_DATE_EPOCH="$(cmake -DSOURCE_DIR="$CAPCODE_ROOT" -P "$CAPCODE_ROOT/cmake/source_date_epoch.cmake")"
  export SOURCE_DATE_EPOCH
  rm -f "$CAPCODE_WEB_BUILD"/package/*.zip "$CAPCODE_WEB_BUILD/package/SHA256SUMS"
  emcmake cmake -S "$web" -B "$CAPCODE_WEB_BUILD" -G Ninja >/dev/null
  cmake --build "$CAPCODE_WEB_BUILD" --parallel "$(nproc)"
  ls "$CAPCODE_WEB_BUILD"/package/capcode-web-*.zip
}

# The tests' npm packages, as web/package-lock.json pins them, installed in
# the build folder (build-web/npm/node_modules), outside the sources.
npm_packages() {
  mkdir -p "$CAPCODE_WEB_BUILD/npm" &&
    cp "$web/package.json" "$web/package-lock.json" "$CAPCODE_WEB_BUILD/npm/" &&
    (cd "$CAPCODE_WEB_BUILD/npm" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
}

run_tests() {
  local cli="${CAPCODE_BUILD}/cli/capcode-cli"
  [ -x "$cli" ] || {
    echo "web: no native capcode-cli in $CAPCODE_BUILD: the JSON comparison is skipped" >&2
    cli=""
  }
  CAPCODE_SITE="$CAPCODE_WEB_BUILD/site" CAPCODE_NPM="$CAPCODE_WEB_BUILD/npm" CAPCODE_CLI="$cli" \
    CAPCODE_SCREENSHOTS="$CAPCODE_WEB_BUILD/screenshots" \
    capcode_with_limit 900 node --test "$CAPCODE_ROOT/tests/web/"
}

command="${1:-}"
[ -n "$command" ] || usage
shift
case "$command" in
  build | package)
    [ $# -eq 0 ] || usage
    install_packages && build
    ;;
  test)
    [ $# -eq 0 ] || usage
    install_packages && build && npm_packages && run_tests
    ;;
  benchmark)
    install_packages && build && npm_packages &&
      CAPCODE_SITE="$CAPCODE_WEB_BUILD/site" CAPCODE_NPM="$CAPCODE_WEB_BUILD/npm" \
        node "$CAPCODE_ROOT/bench/web_bench.mjs" "$@"
    ;;
  serve)
    [ $# -le 1 ] || usage
    install_packages && build &&
      (cd "$CAPCODE_WEB_BUILD/site" && echo "http://127.0.0.1:${1:-8000}/" &&
        exec python3 -m http.server --bind 127.0.0.1 "${1:-8000}")
    ;;
  *)
    usage
    ;;
esac
