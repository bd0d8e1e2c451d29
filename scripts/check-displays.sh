#!/usr/bin/env bash
# One copy per user and display, on two virtual X displays (no window manager): with a copy
# running on the first, a start on the second opens its window there, and a start on the first
# brings the running copy forward and ends without a window of its own. Two starts on a display
# at the same moment leave one copy.
#   scripts/check-displays.sh PROGRAM
# Exits 77 (skipped) where Xvfb is not installed.
set -euo pipefail
program=$(realpath "$1")
command -v Xvfb >/dev/null || { echo "check-displays: Xvfb is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zalvetta-displays.XXXXXX")
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check-displays: $*" >&2; exit 1; }

# shellcheck source=scripts/virtual-display.sh
source "$(dirname "$0")/virtual-display.sh"
# Starts a virtual display and sets `number` to its number once it takes clients. It runs in this
# shell, not a command substitution, so that the server's process is kept for the clean-up.
start_display() {
  mkdir "$work/display-$1"
  start_virtual_display "$work/display-$1" 1280x1024 || fail "Xvfb did not start"
  pids+=("$server")
}
start_display a
first=$number
start_display b
second=$number

# The learner's session: a runtime folder of its own, the X platform, no display chosen yet.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
mkdir -p "$HOME"

DISPLAY=:$first "$program" >"$work/first.out" 2>&1 &
running=$!
pids+=("$running")
# The running copy listens once its window is up.
until [ -S "$work/runtime/zalvetta-xcb-:$first.socket" ] || [ $SECONDS -gt 240 ]; do
  kill -0 "$running" 2>/dev/null || fail "the first copy ended: $(cat "$work/first.out")"
  sleep 0.1
done
[ -S "$work/runtime/zalvetta-xcb-:$first.socket" ] || fail "the first copy did not start listening"

# On the second display: a window of its own, shown (the start reports its first frame and ends).
status=0
shown=$(DISPLAY=:$second ZV_EXIT_WHEN_SHOWN=1 timeout 120 "$program" 2>&1) || status=$?
[ "$status" = 0 ] || fail "the start on display :$second ended with $status: $shown"
[[ $shown == "shown after"* ]] || fail "nothing was shown on display :$second: $shown"
echo "check-displays: display :$second, with a copy running on :$first: $shown"

# On the first display again: the running copy comes forward, the start shows nothing and ends.
status=0
again=$(DISPLAY=:$first ZV_EXIT_WHEN_SHOWN=1 timeout 120 "$program" 2>&1) || status=$?
[ "$status" = 0 ] || fail "the second start on display :$first ended with $status: $again"
[ -z "$again" ] || fail "the second start on display :$first said: $again"
kill -0 "$running" 2>/dev/null || fail "the running copy on display :$first ended"
echo "check-displays: display :$first again: the running copy came forward, the start ended"

# Two starts on the second display at the same moment (two quick clicks on a launcher): whichever
# takes the lock first opens its window; the other waits for it to answer, brings it forward and
# ends, saying nothing. A few times over, as the order varies.
for trial in 1 2 3; do
  DISPLAY=:$second "$program" >"$work/a.out" 2>&1 &
  a=$!
  DISPLAY=:$second "$program" >"$work/b.out" 2>&1 &
  b=$!
  pids+=("$a" "$b")
  deadline=$((SECONDS + 120))
  while kill -0 "$a" 2>/dev/null && kill -0 "$b" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
  if kill -0 "$a" 2>/dev/null; then ended=$b running=$a out=b; else ended=$a running=$b out=a; fi
  kill -0 "$ended" 2>/dev/null && fail "trial $trial: both copies still run after two minutes"
  status=0
  wait "$ended" || status=$?
  kill -0 "$running" 2>/dev/null || fail "trial $trial: both copies ended: $(cat "$work/a.out" "$work/b.out")"
  [ "$status" = 0 ] || fail "trial $trial: the copy that ended did so with $status: $(cat "$work/$out.out")"
  [ ! -s "$work/$out.out" ] || fail "trial $trial: the copy that ended said: $(cat "$work/$out.out")"
  kill "$running"
  wait "$running" 2>/dev/null || true
done
echo "check-displays: two starts at the same moment, three times: one copy came forward, the other ended"
