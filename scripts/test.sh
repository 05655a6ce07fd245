#!/usr/bin/env bash
# Builds Tarvelo and runs every test: installs what is missing, then builds and
# runs the whole suite twice, as released and under AddressSanitizer with
# UndefinedBehaviorSanitizer (window tests on the offscreen platform).
# Usage: scripts/test.sh [--no-sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs=$(nproc)
cmake --preset release
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

if [ "${1:-}" != "--no-sanitize" ]; then
    cmake --preset sanitize
    cmake --build --preset sanitize -j"$jobs"
    ctest --preset sanitize -j"$jobs"
fi
