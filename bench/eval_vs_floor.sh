#!/bin/sh
# korvel-eval --raw as a whole process on 10 MB of generated one-line
# expressions, beside the single-pass C evaluator (floor_eval) and bc -l on the
# same text. Goals: at most 1.5x the C floor, at least 10x faster than bc.
# Medians of alternating runs.
# Usage: eval_vs_floor.sh BENCH_BUILD_DIR [RUNS]
set -eu
dir=${1:-build-bench}
runs=${2:-${EVAL_RUNS:-5}}
# Where the programs are; change here when the build puts them elsewhere.
korvel_eval="$dir/bin/korvel-eval"
floor="$dir/bench/floor_eval"
gen="$dir/bench/bench_engine"
for p in "$korvel_eval" "$floor" "$gen"; do
    if [ ! -x "$p" ]; then
        echo "eval_vs_floor: $p not built" >&2
        exit 1
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The text engine_vs_bc.sh gives the engine: one line of 10 MB.
"$gen" --emit=10485760 >"$tmp/10m.txt"

# Seconds of one run, input from the file, output thrown away.
seconds() {
    start=$(date +%s%N)
    "$@" <"$tmp/10m.txt" >/dev/null
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 ))" | awk '{ printf "%.4f\n", $1 / 1e6 }'
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

seconds "$korvel_eval" --raw >/dev/null # warm the file cache
: >"$tmp/k"; : >"$tmp/c"
i=0
while [ $i -lt "$runs" ]; do
    seconds "$floor" >>"$tmp/c"
    seconds "$korvel_eval" --raw >>"$tmp/k"
    i=$((i + 1))
done
k=$(median <"$tmp/k")
c=$(median <"$tmp/c")
status=0
awk -v k="$k" -v c="$c" 'BEGIN {
    printf "korvel-eval --raw 10 MB: %.3f s\n", k
    printf "C single-pass floor 10 MB: %.3f s\n", c
    printf "korvel-eval takes %.2fx the floor (at most 1.5): %s\n", k / c, (k / c <= 1.5 ? "ok" : "FAILED")
    exit (k / c <= 1.5 ? 0 : 1)
}' || status=1
if ! command -v bc >/dev/null 2>&1; then
    echo "bc not installed: comparison skipped"
    exit $status
fi
: >"$tmp/b"
for i in 1 2 3; do seconds bc -q -l >>"$tmp/b"; done
b=$(median <"$tmp/b")
awk -v k="$k" -v b="$b" 'BEGIN {
    printf "bc -l 10 MB: %.3f s\n", b
    printf "korvel-eval --raw is %.1fx faster than bc (at least 10): %s\n", b / k, (b / k >= 10 ? "ok" : "FAILED")
    exit (b / k >= 10 ? 0 : 1)
}' || status=1
exit $status
