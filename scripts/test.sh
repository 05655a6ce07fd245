#!/usr/bin/env bash
# Builds Tarvelo and runs every test: installs what is missing, then builds and
# runs the whole suite as released and under AddressSanitizer with
# UndefinedBehaviorSanitizer (window tests on the offscreen platform); then
# the core's suite again with the core's own 128-bit integer (with the proof
# against the x87 type), and cross-built for 64-bit and 32-bit ARM and 32-bit
# x86 (under qemu-user), for 64-bit Windows (under wine64) and for
# WebAssembly (under node), which must all show the same digits; then the
# browser page, built into one file, driven in Chromium (also as a touch
# phone), Firefox and WebKitGTK against the native core's texts.
# Usage: scripts/test.sh [--no-sanitize] [--no-cross] [--no-browser]
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=1
cross=1
browser=1
for arg in "$@"; do
    case "$arg" in
        --no-sanitize) sanitize=0 ;;
        --no-cross) cross=0 ;;
        --no-browser) browser=0 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

extra=()
[ "$cross" -eq 1 ] && extra+=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu
                              g++-mingw-w64-x86-64-posix wine64 qemu-user emscripten node-acorn)
[ "$browser" -eq 1 ] && extra+=(emscripten node-acorn chromium chromium-driver python3-selenium
                                firefox-esr webkit2gtk-driver locales)
# npm comes with some builds of node; Debian's own node needs Debian's npm.
[ "$browser" -eq 1 ] && ! command -v npm >/dev/null && extra+=(npm)
scripts/deps.sh test "${extra[@]}"
# The caller's job count (CMake's own variable), else every core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Configures, builds and tests one preset.
stage() {
    local preset=$1 jobs=$2
    cmake --preset "$preset" >/dev/null &&
        cmake --build --preset "$preset" -j"$jobs" &&
        ctest --preset "$preset" -j"$jobs"
}

# Each Windows test runs in wine: one persistent wine server, and its
# services started once with no terminal, so that no test process pays for
# a wine start or leaves a service holding its output open.
# The prefix is the mingw preset's.
export WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_wine() {
    mkdir -p "$WINEPREFIX" &&
        /usr/lib/wine/wineserver -p &&
        /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
}
stop_wine() {
    if [ -x /usr/lib/wine/wineserver ]; then /usr/lib/wine/wineserver -k 2>/dev/null || true; fi
}
trap stop_wine EXIT

# The cross stages run in two lanes side by side, one core each: most of
# their time is one long test under an emulator. Each lane's output goes to
# its log, shown whole when the lane ends.
lane() {
    local log=$1
    shift
    for preset in "$@"; do
        echo "== $preset"
        if [ "$preset" = mingw ]; then start_wine || return 1; fi
        stage "$preset" 1 || return 1
    done >"$log" 2>&1
}

for preset in release $([ "$sanitize" -eq 1 ] && echo sanitize); do
    echo "== $preset"
    stage "$preset" "$jobs"
done

if [ "$cross" -eq 1 ]; then
    mkdir -p build
    lane build/cross-a.log armhf mingw wasm &
    a=$!
    lane build/cross-b.log i686 portable aarch64 &
    b=$!
    status=0
    wait "$a" || status=1
    cat build/cross-a.log
    wait "$b" || status=1
    cat build/cross-b.log
    [ "$status" -eq 0 ] || { echo "a cross stage failed" >&2; exit 1; }
fi

if [ "$browser" -eq 1 ]; then  # after release, which builds the native texts
    echo "== web"
    # puppeteer-core drives Firefox: installed from npm as the lock file pins
    # it, each package checked against the lock file's hash.
    if ! { [ -d build/npm/node_modules/puppeteer-core ] &&
           cmp -s tests/web/package-lock.json build/npm/package-lock.json; }; then
        mkdir -p build/npm
        cp tests/web/package.json tests/web/package-lock.json build/npm/
        (cd build/npm && npm ci --no-audit --no-fund --loglevel=error)
    fi
    stage web "$jobs"
fi
