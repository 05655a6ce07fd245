#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over every C++ room: the
# core, the window and the command-line program as the tidy preset builds
# them, and the page's binding against Emscripten's own headers; prints each
# finding and their count, and exits non-zero when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run clang-tidy emscripten
cmake --preset tidy >/dev/null
cmake --build --preset tidy -j"$(nproc)" >/dev/null  # moc output for ui/
out=build/tidy/clang-tidy.txt
mapfile -t native < <(ls number/*.cpp text/*.cpp orbit/*/*.cpp form/*.cpp ui/*.cpp cli/*.cpp)
# One process per core, each file's findings printed together (in colour,
# which run-clang-tidy always asks for: taken out here).
run-clang-tidy -p build/tidy -quiet -j "$(nproc)" "${native[@]/#/$PWD/}" 2>/dev/null |
    sed 's/\x1b\[[0-9;]*m//g' >"$out" || true
# The binding compiles only for WebAssembly: its flags are those em++ passes.
sysroot=/usr/share/emscripten/cache/sysroot
clang-tidy --quiet web/binding.cpp -- --target=wasm32-unknown-emscripten --sysroot="$sysroot" \
    -isystem "$sysroot/include/c++/v1" -std=c++20 -fexceptions -I. >>"$out" 2>/dev/null || true
# Only findings in the project's files count: the analyzer also reports
# inside Qt's headers (a functor handed to QTimer::singleShot, which Qt
# frees once it has run, as a leak).
here="^$PWD/"
count=$(grep -c "$here.*: \(warning\|error\): " "$out" || true)
grep -A3 "$here.*: \(warning\|error\): " "$out" || true
echo "clang-tidy findings: $count"
[ "$count" -eq 0 ]
