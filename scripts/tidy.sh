#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over number/, orbit/ and ui/ and
# prints each finding and their count; exits non-zero when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run clang-tidy
cmake --preset tidy >/dev/null
cmake --build --preset tidy -j"$(nproc)" >/dev/null  # moc output for ui/
files=$(ls number/*.cpp orbit/*.cpp ui/*.cpp)
out=build/tidy/clang-tidy.txt
# shellcheck disable=SC2086
clang-tidy -p build/tidy --quiet $files >"$out" 2>/dev/null || true
count=$(grep -c ': warning: \|: error: ' "$out" || true)
grep -A3 ': warning: \|: error: ' "$out" || true
echo "clang-tidy findings: $count"
[ "$count" -eq 0 ]
