#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time from its
# committed seed corpus. Reports executions and findings per target; exits
# non-zero when any target found something.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/deps.sh build clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

work=build/fuzz/runs
status=0
for target in parse_fuzz forms_fuzz extended_fuzz form_model_fuzz tle_fuzz cli_fuzz; do
    corpus="$work/$target/corpus"
    findings="$work/$target/findings/"
    mkdir -p "$corpus" "$findings"
    log="$work/$target/log.txt"
    # New inputs go to the scratch corpus; the committed seeds are read only.
    if build/fuzz/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=4096 \
        -artifact_prefix="$findings" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        result="no findings"
    else
        result="FOUND: $(ls "$findings" | tr '\n' ' ')(see $log)"
        status=1
    fi
    runs=$(grep -m1 'number_of_executed_units' "$log" | awk '{print $2}')
    echo "$target: ${runs:-?} executions in ${seconds}s, $result"
done
exit $status
