#!/usr/bin/env bash
# Writes what the page probe prints for every contents node (main and calculation pages) and
# for the windows the tree does not open, one file each, into OUTDIR. Comparing two such folders
# (diff -r) shows every page a change has altered.
#   scripts/probe-all.sh PAGEPROBE OUTDIR
set -euo pipefail
probe=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
for n in $(seq 1 283); do
  for page in main calc; do
    "$probe" --node "$n" --seed 1 --page "$page" >"$out/node-$n-$page.txt" 2>/dev/null || true
  done
done
probe_window() {
  local w=$1
  shift
  for k in "$@"; do
    for page in main calc; do
      "$probe" --window "$w" --subtopic "$k" --seed 1 --page "$page" >"$out/$w-$k-$page.txt" 2>/dev/null || true
    done
  done
}
probe_window Ratio 0 1 2
probe_window Instr_1 $(seq 0 11)
probe_window Algebra1 0 1 2 3 4
probe_window AlgebraRules 0
