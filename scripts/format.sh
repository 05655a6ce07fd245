#!/usr/bin/env bash
# Checks that every C++ source and header is formatted as the committed
# .clang-format says; prints the first differences and exits non-zero when
# any file is not. With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! clang-format --dry-run -Werror "${files[@]}" 2>"$log"; then
    head -40 "$log" >&2
    echo "clang-format: $(grep -c ': error: ' "$log") places differ;" \
         "scripts/format.sh --fix formats them" >&2
    exit 1
fi
echo "clang-format: ${#files[@]} files as .clang-format says"
