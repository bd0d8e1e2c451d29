#!/usr/bin/env bash
# Runs a test binary's cases on a virtual X display of its own, with no window manager (where
# nothing but the program itself gives a new window the keyboard) or under the one named, whose
# frames and placing the offscreen platform does not have.
#   scripts/check-on-display.sh BINARY GTEST_FILTER [WINDOW_MANAGER]
# ZV_DISPLAY_SCREEN gives the display's size (1280x1024 unless set).
# Exits 77 (skipped) where Xvfb or the window manager is not installed.
set -euo pipefail
binary=$(realpath "$1")
filter=$2
manager=${3:-}
command -v Xvfb >/dev/null || { echo "check-on-display: Xvfb is not installed"; exit 77; }
if [ -n "$manager" ]; then
  command -v "$manager" >/dev/null && command -v xprop >/dev/null ||
    { echo "check-on-display: $manager or xprop is not installed"; exit 77; }
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zalvetta-display.XXXXXX")
server=
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$wm" ] && wait "$wm" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  [ -n "$server" ] && wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=scripts/virtual-display.sh
source "$(dirname "$0")/virtual-display.sh"
start_virtual_display "$work" "${ZV_DISPLAY_SCREEN:-1280x1024}" || exit 1
mkdir -m 0700 "$work/runtime"
export DISPLAY=:$number XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb ZV_TEST_ON_DISPLAY=1
unset WAYLAND_DISPLAY
if [ -n "$manager" ]; then
  "$manager" >"$work/manager.log" 2>&1 &
  wm=$!
  # The window manager is ready once it has named itself on the root window.
  wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true) == *"window id"* ]]; }
  # A loaded machine may take a while to start it: wait up to 60 s, or until it has ended.
  for _ in $(seq 600); do
    wm_ready && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready || { echo "check-on-display: $manager did not start" >&2; cat "$work/manager.log" >&2; exit 1; }
fi
"$binary" --gtest_filter="$filter"
