#!/usr/bin/env bash
# Builds Tarvelo and starts its window: installs what is missing, builds the
# program in the release preset, and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target tarvelo
exec build/release/ui/tarvelo "$@"
