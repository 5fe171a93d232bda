#!/bin/sh
# korvel-eval's pipeline mode (every "Вычислить" step, no constants) against bc -l
# on the same generated one-line expressions: at least 5 times faster than bc on
# 10 MB, 10 MB taking at most 12 times the 1 MB time, and at most 3 bytes of peak
# memory per input byte on 100 MB. Prints every verdict; fails if any failed.
# Usage: pipeline_vs_bc.sh BENCH_BUILD_DIR
set -eu
dir=${1:-build-bench}
gen="$dir/bench/bench_engine"
eval_bin="$dir/bin/korvel-eval"
for b in "$gen" "$eval_bin"; do
    if [ ! -x "$b" ]; then
        echo "pipeline_vs_bc: $b not built" >&2
        exit 1
    fi
done
if [ ! -x /usr/bin/time ]; then
    echo "pipeline_vs_bc: /usr/bin/time (Debian package time) is needed for the memory figure" >&2
    exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/home" # an empty program folder: no constants

"$gen" --emit=1048576 >"$tmp/1m.txt"
"$gen" --emit=10485760 >"$tmp/10m.txt"
"$gen" --emit=104857600 >"$tmp/100m.txt"

# Best of three wall times in seconds.
seconds() {
    best=""
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        t=$((end - start))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.4f", ns / 1e9 }'
}
pipeline() { KORVEL_HOME="$tmp/home" "$eval_bin" <"$1"; }

t1=$(seconds pipeline "$tmp/1m.txt")
t10=$(seconds pipeline "$tmp/10m.txt")
kb=$(KORVEL_HOME="$tmp/home" /usr/bin/time -f %M "$eval_bin" <"$tmp/100m.txt" 2>&1 >/dev/null | tail -1)
size100=$(wc -c <"$tmp/100m.txt")

status=0
awk -v t1="$t1" -v t10="$t10" -v kb="$kb" -v s="$size100" 'BEGIN {
    ratio = t10 / t1; perbyte = kb * 1024 / s
    printf "pipeline 1 MB: %.3f s, 10 MB: %.3f s\n", t1, t10
    printf "10 MB takes %.2fx the time of 1 MB (limit 12): %s\n", ratio, (ratio <= 12 ? "ok" : "FAILED")
    printf "100 MB peak memory %.0f MiB, %.2f bytes per input byte (limit 3): %s\n", kb / 1024, perbyte, (perbyte <= 3 ? "ok" : "FAILED")
    exit (ratio <= 12 && perbyte <= 3 ? 0 : 1)
}' || status=1

if ! command -v bc >/dev/null 2>&1; then
    echo "bc not installed: comparison FAILED"
    exit 1
fi
tb=$(seconds sh -c 'bc -q -l <"$1"' bc "$tmp/10m.txt")
awk -v tb="$tb" -v t10="$t10" 'BEGIN {
    printf "bc -l 10 MB: %.3f s\n", tb
    printf "pipeline is %.1fx faster than bc (at least 5): %s\n", tb / t10, (tb / t10 >= 5 ? "ok" : "FAILED")
    exit (tb / t10 >= 5 ? 0 : 1)
}' || status=1
exit $status
