#!/bin/sh
# The batch beside the numpy script a user would write instead, on the same
# rows (Earth, periapsis 200 + i mod 500, apoapsis 800 + i mod 700 km,
# latitude (i mod 170) - 85, longitude (i mod 350) - 175), interleaved:
# orbits per second and peak memory of each run. The numpy script times its
# chain and output only; tarvelo-cli is timed as a whole process, reading
# its rows included, on one thread and on $JOBS (default: every core).
# Usage: bench/batch_vs_numpy.sh [rows, default 100000] [runs, default 5]
set -eu
rows=${1:-100000}
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${TARVELO_CLI:-$here/build/release/cli/tarvelo-cli}
numpy=${NUMPY_CHAIN:-$here/../shared/bench/numpy_chain.py}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$rows" >"$work/rows.jsonl" <<'PY'
import sys
for i in range(int(sys.argv[1])):
    print('{"peri":%d,"apo":%d,"lat":%d,"lon":%d}' % (200 + i % 500, 800 + i % 700,
                                                     i % 170 - 85, i % 350 - 175))
PY
for run in $(seq "$runs"); do
    for jobs in 1 "${JOBS:-$(nproc)}"; do
        /usr/bin/time -f '%e %M' -o "$work/time" "$cli" --batch --jobs "$jobs" --body Earth \
            --epoch 2026-12-16T12:00:00 <"$work/rows.jsonl" >/dev/null
        read -r seconds kb <"$work/time"
        awk -v n="$rows" -v s="$seconds" -v kb="$kb" -v r="$run" -v j="$jobs" \
            'BEGIN { printf "run %d  tarvelo-cli --jobs %-2d %9.0f orbits/s  %6.1f MB\n", r, j, n / s, kb / 1024 }'
    done
    /usr/bin/time -f '%M' -o "$work/time" /usr/bin/python3 "$numpy" "$rows" 2>"$work/numpy"
    read -r kb <"$work/time"
    per=$(sed -n 's/.* \([0-9,]*\) orbits\/s.*/\1/p' "$work/numpy" | tr -d ,)
    awk -v p="$per" -v kb="$kb" -v r="$run" \
        'BEGIN { printf "run %d  numpy                %9.0f orbits/s  %6.1f MB\n", r, p, kb / 1024 }'
done
