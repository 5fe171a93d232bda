#!/bin/sh
# The engine against bc on the same generated one-line expressions:
# bytes per second for 1 MB and 10 MB, the 10 MB / 1 MB time ratio (at most 12)
# and the speed-up over bc (at least 10). bc runs with -l, so that division is
# real division as in the engine, not bc's default whole-number one.
# Usage: engine_vs_bc.sh BENCH_BUILD_DIR
set -eu
dir=${1:-build-bench}
bin="$dir/bench/bench_engine"
if [ ! -x "$bin" ]; then
    echo "engine_vs_bc: $bin not built" >&2
    exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$bin" --emit=1048576 >"$tmp/1m.txt"
"$bin" --emit=10485760 >"$tmp/10m.txt"
size1=$(wc -c <"$tmp/1m.txt")
size10=$(wc -c <"$tmp/10m.txt")
e1=$("$bin" --eval-file="$tmp/1m.txt" --repeat=5)
e10=$("$bin" --eval-file="$tmp/10m.txt" --repeat=3)

status=0
awk -v s1="$size1" -v s10="$size10" -v e1="$e1" -v e10="$e10" 'BEGIN {
    t1 = s1 / e1; t10 = s10 / e10; ratio = t10 / t1
    printf "engine 1 MB:  %.1f MB/s\n", e1 / 1e6
    printf "engine 10 MB: %.1f MB/s\n", e10 / 1e6
    printf "10 MB takes %.2fx the time of 1 MB (limit 12): %s\n", ratio, (ratio <= 12 ? "ok" : "FAILED")
    exit (ratio <= 12 ? 0 : 1)
}' || status=1

if ! command -v bc >/dev/null 2>&1; then
    echo "bc not installed: comparison skipped"
    exit $status
fi
start=$(date +%s%N)
bc -q -l <"$tmp/10m.txt" >/dev/null
end=$(date +%s%N)
awk -v s10="$size10" -v e10="$e10" -v ns="$((end - start))" 'BEGIN {
    b = s10 / (ns / 1e9)
    printf "bc -l 10 MB:  %.1f MB/s\n", b / 1e6
    printf "engine is %.1fx faster than bc (at least 10): %s\n", e10 / b, (e10 / b >= 10 ? "ok" : "FAILED")
    exit (e10 / b >= 10 ? 0 : 1)
}' || status=1
exit $status
