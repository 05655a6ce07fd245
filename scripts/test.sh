#!/usr/bin/env bash
# Builds Tarvelo and runs every test: installs what is missing, configures the
# release preset, builds, and runs CTest (window tests on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
ctest --preset release -j"$(nproc)"
