#!/bin/sh
# The panes of the real main window beside a bare QPlainTextEdit, in one Xvfb
# session (pane_timing.cpp holds the goals): opening, appending, a key at the
# top of a 10 MB document, saving, the close-time check, Ctrl+F3 on a 10 MB
# expression against korvel-eval on the same text, and the idle CPU with a
# 10 MB line.
# Usage: panes.sh BENCH_BUILD_DIR
set -eu
dir=${1:-build-bench}
# Where the programs are; change here when the build puts them elsewhere.
timing="$dir/bench/pane_timing"
korvel_eval="$dir/bin/korvel-eval"
gen="$dir/bench/bench_engine"
for p in "$timing" "$korvel_eval" "$gen"; do
    if [ ! -x "$p" ]; then
        echo "panes: $p not built" >&2
        exit 1
    fi
done
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "panes: xvfb-run is not installed; skipped" >&2
    exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
"$gen" --emit=10485760 >"$tmp/expr.txt"
# korvel-eval as "Вычислить" runs it (the pipeline), best of three.
best=""
for i in 1 2 3; do
    start=$(date +%s%N)
    KORVEL_HOME="$tmp" "$korvel_eval" <"$tmp/expr.txt" >/dev/null
    end=$(date +%s%N)
    t=$((end - start))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
eval_s=$(awk -v ns="$best" 'BEGIN { printf "%.4f", ns / 1e9 }')
KORVEL_HOME="$tmp" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$timing" "$tmp/expr.txt" "$eval_s"
