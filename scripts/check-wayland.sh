#!/usr/bin/env bash
# A start on a Wayland display with no X server: under weston's headless backend (a compositor
# on a virtual display), the program, given only WAYLAND_DISPLAY, opens its window as a Wayland
# client and paints its first frame. Without DISPLAY, Qt's X platform cannot be what showed it.
#   scripts/check-wayland.sh PROGRAM
# Exits 77 (skipped) where weston or Qt's Wayland platform is not installed.
set -euo pipefail
program=$(realpath "$1")
command -v weston >/dev/null || { echo "check-wayland: weston is not installed"; exit 77; }
plugins=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-*.so' 2>/dev/null | head -n 1)
[ -n "$plugins" ] || { echo "check-wayland: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zalvetta-wayland.XXXXXX")
compositor=
cleanup() {
  if [ -n "$compositor" ]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check-wayland: $*" >&2; exit 1; }

# The learner's Wayland session: a runtime folder of its own with the compositor's socket in it.
mkdir -m 0700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
socket=zalvetta-check
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
  >"$work/weston.log" 2>&1 &
compositor=$!
until [ -S "$XDG_RUNTIME_DIR/$socket" ] || [ $SECONDS -gt 30 ]; do
  kill -0 "$compositor" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not open its socket: $(cat "$work/weston.log")"

status=0
shown=$(WAYLAND_DISPLAY=$socket ZV_EXIT_WHEN_SHOWN=1 timeout 120 "$program" 2>&1) || status=$?
[ "$status" = 0 ] || fail "the start on Wayland ended with $status: $shown"
[[ $shown == "shown after"* ]] || fail "nothing was shown on Wayland: $shown"
echo "check-wayland: WAYLAND_DISPLAY=$socket alone, under weston's headless backend: $shown"

# One copy per display: with a copy running, a second start on the same Wayland display opens no
# main window. A Wayland client cannot bring its own window forward (the compositor decides, and
# weston's headless backend has no keyboard to give), so the running copy answers that it is not
# in front, and the second start shows "Your program is already running" until it is closed: the
# check ends it once it has shown no main window for a while (a main window shown would say
# "shown after" and end at once).
WAYLAND_DISPLAY=$socket "$program" >"$work/first.out" 2>&1 &
running=$!
ended_first() { kill "$running" 2>/dev/null || true; wait "$running" 2>/dev/null || true; }
trap 'ended_first; cleanup' EXIT
until [ -S "$XDG_RUNTIME_DIR/zalvetta-wayland-$socket.socket" ] || [ $SECONDS -gt 240 ]; do
  kill -0 "$running" 2>/dev/null || fail "the first copy ended: $(cat "$work/first.out")"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/zalvetta-wayland-$socket.socket" ] || fail "the first copy did not start listening"
status=0
again=$(WAYLAND_DISPLAY=$socket ZV_EXIT_WHEN_SHOWN=1 timeout 30 "$program" 2>&1) || status=$?
[[ $again != *"shown after"* ]] || fail "a second start on the same Wayland display opened a window of its own: $again"
[ "$status" = 124 ] || fail "the second start on the same Wayland display ended with $status: $again"
kill -0 "$running" 2>/dev/null || fail "the running copy ended: $(cat "$work/first.out")"
echo "check-wayland: a second start on the same display opened no main window; one copy runs"
