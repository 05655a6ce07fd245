#!/usr/bin/env bash
# Builds Tarvelo and starts its window: installs what building and running
# it needs (no test tools), builds the program alone in the app preset, and
# runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake --preset app
cmake --build --preset app -j"$(nproc)" --target tarvelo
exec build/app/ui/tarvelo "$@"
