#!/bin/sh
# korvel-eval on a million short lines (2+3*4), as `yes 2+3*4 | head -1000000 |
# korvel-eval` gives them: the pipeline mode (every "Вычислить" step, with a
# constants file) beside --raw and bc -l on the same lines, fed through a pipe.
# Goals: the pipeline at least 4 times faster than bc and within 2 times --raw.
# Also korvel-eval's start on one ASCII expression: time and page faults beside
# the single-pass C floor. Medians of alternating runs.
# Usage: many_lines.sh BENCH_BUILD_DIR [RUNS]
set -eu
dir=${1:-build-bench}
runs=${2:-${LINES_RUNS:-5}}
eval_bin="$dir/bin/korvel-eval"
floor="$dir/bench/floor_eval"
for b in "$eval_bin" "$floor"; do
    if [ ! -x "$b" ]; then
        echo "many_lines: $b not built" >&2
        exit 1
    fi
done
if ! command -v bc >/dev/null 2>&1; then
    echo "bc not installed (scripts/install-deps bench): comparison FAILED"
    exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/home"
# A constants file as a user has one: the pipeline reads it, and looks at it again
# whenever new input comes.
printf '' >"$tmp/home/constants.calc"
yes '2+3*4' | head -1000000 >"$tmp/lines.txt"

# Seconds of one run, the lines through a pipe, output thrown away.
seconds() {
    start=$(date +%s%N)
    cat "$tmp/lines.txt" | "$@" >/dev/null
    end=$(date +%s%N)
    echo "$(((end - start) / 1000))" | awk '{ printf "%.4f\n", $1 / 1e6 }'
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
pipeline() { KORVEL_HOME="$tmp/home" "$eval_bin" "$@"; }

seconds pipeline >/dev/null # warm the caches
: >"$tmp/p"; : >"$tmp/r"; : >"$tmp/b"
i=0
while [ $i -lt "$runs" ]; do
    seconds pipeline >>"$tmp/p"
    seconds pipeline --raw >>"$tmp/r"
    [ $i -lt 3 ] && seconds bc -q -l >>"$tmp/b"
    i=$((i + 1))
done
p=$(median <"$tmp/p")
r=$(median <"$tmp/r")
b=$(median <"$tmp/b")
status=0
awk -v p="$p" -v r="$r" -v b="$b" 'BEGIN {
    printf "1,000,000 lines: pipeline %.3f s, --raw %.3f s, bc -l %.3f s\n", p, r, b
    okb = b / p >= 4; okr = p / r <= 2
    printf "pipeline is %.1fx faster than bc (at least 4): %s\n", b / p, (okb ? "ok" : "FAILED")
    printf "pipeline takes %.2fx --raw (at most 2): %s\n", p / r, (okr ? "ok" : "FAILED")
    exit (okb && okr ? 0 : 1)
}' || status=1

# Start: one expression as an argument, beside the floor reading it from a pipe.
if [ -x /usr/bin/time ]; then
    : >"$tmp/ks"; : >"$tmp/cs"
    i=0
    while [ $i -lt 20 ]; do
        start=$(date +%s%N)
        KORVEL_HOME="$tmp/home" "$eval_bin" '2+3*4' >/dev/null
        end=$(date +%s%N)
        echo $((end - start)) >>"$tmp/ks"
        start=$(date +%s%N)
        echo '2+3*4' | "$floor" >/dev/null
        end=$(date +%s%N)
        echo $((end - start)) >>"$tmp/cs"
        i=$((i + 1))
    done
    ks=$(median <"$tmp/ks")
    cs=$(median <"$tmp/cs")
    kf=$(KORVEL_HOME="$tmp/home" /usr/bin/time -f %R "$eval_bin" '2+3*4' 2>&1 >/dev/null | tail -1)
    awk -v k="$ks" -v c="$cs" -v f="$kf" 'BEGIN {
        printf "start of korvel-eval 2+3*4: %.2f ms, %d minor page faults; C floor (with its shell pipe) %.2f ms\n", k / 1e6, f, c / 1e6
    }'
fi
exit $status
