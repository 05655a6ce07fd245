#!/usr/bin/env bash
# Builds the browser page into one self-contained file, build/web/web/tarvelo.html,
# installing Debian's emscripten first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build emscripten node-acorn
cmake --preset web >/dev/null
# The caller's job count (CMake's own variable), else every core.
cmake --build --preset web -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target tarvelo_page
page=build/web/web/tarvelo.html
echo "built $page ($(stat -c %s "$page") bytes): open it in a browser"
