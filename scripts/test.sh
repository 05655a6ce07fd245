#!/usr/bin/env bash
# Builds Tarvelo and runs every test: installs what is missing, then builds and
# runs the whole suite as released and under AddressSanitizer with
# UndefinedBehaviorSanitizer (window tests on the offscreen platform), and the
# core's suite cross-built for 64-bit ARM (under qemu-user) and for
# WebAssembly (under node), which must show the same digits; then the browser
# page, built into one file, driven in a headless Chromium against the native
# core's texts.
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
[ "$cross" -eq 1 ] && extra+=(g++-aarch64-linux-gnu qemu-user emscripten node-acorn)
[ "$browser" -eq 1 ] && extra+=(emscripten node-acorn chromium chromium-driver python3-selenium)
scripts/deps.sh "${extra[@]}"
jobs=$(nproc)
presets=(release)
[ "$sanitize" -eq 1 ] && presets+=(sanitize)
[ "$cross" -eq 1 ] && presets+=(aarch64 wasm)
[ "$browser" -eq 1 ] && presets+=(web)  # after release, which builds the native texts
for preset in "${presets[@]}"; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done
