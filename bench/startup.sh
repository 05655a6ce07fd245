#!/usr/bin/env bash
# Start-up of Tarvelo's window against an empty Qt window of the same size,
# each run as a whole process to its first frame on the offscreen platform:
# wall time and peak memory, medians over the runs, and the ratios.
# Usage: bench/startup.sh [runs]   (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bin=build/release/bench
export QT_QPA_PLATFORM=offscreen

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() {  # prints "wall_ms peak_kib"
    local start end rss
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o /tmp/startup_rss.txt "$1" >/dev/null 2>&1
    end=$EPOCHREALTIME
    rss=$(tail -1 /tmp/startup_rss.txt)
    awk -v s="$start" -v e="$end" -v m="$rss" 'BEGIN {printf "%.2f %s\n", (e - s) * 1000, m}'
}

"$bin/first_frame_empty" && "$bin/first_frame_window"  # warm the caches
: >/tmp/startup_empty.txt
: >/tmp/startup_window.txt
for _ in $(seq "$runs"); do
    measure "$bin/first_frame_empty" >>/tmp/startup_empty.txt
    measure "$bin/first_frame_window" >>/tmp/startup_window.txt
done
ew=$(cut -d' ' -f1 /tmp/startup_empty.txt | median)
em=$(cut -d' ' -f2 /tmp/startup_empty.txt | median)
ww=$(cut -d' ' -f1 /tmp/startup_window.txt | median)
wm=$(cut -d' ' -f2 /tmp/startup_window.txt | median)
echo "runs: $runs"
echo "empty window:   wall ${ew} ms, peak ${em} KiB"
echo "Tarvelo window: wall ${ww} ms, peak ${wm} KiB"
awk -v a="$ww" -v b="$ew" -v c="$wm" -v d="$em" \
    'BEGIN {printf "ratio: wall %.2f, peak memory %.2f\n", a / b, c / d}'
