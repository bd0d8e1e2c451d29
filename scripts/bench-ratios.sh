#!/usr/bin/env bash
# Prints, in one run, the performance ratios against anchors measured in the same run:
# start-up to the first painted frame against the bare window and the replica of our first frame,
# the five slowest pages' redraw against a raw QPainter replay (at the window's size, then maximised
# in a 2560x1440 main window, drawn magnified to fill it), and the 200-primitive page against
# its replay.
#   scripts/bench-ratios.sh BENCHDIR [PAIRS]   (BENCHDIR: a Release build's bench folder, ZV_BENCH=ON)
set -euo pipefail
dir=$1
pairs=${2:-30}
export QT_QPA_PLATFORM=offscreen
"$dir/bench_startup" "$pairs"
echo
"$dir/bench_pages" "$pairs"
echo
"$dir/bench_primitives" --benchmark_filter=VsRaw --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
