#!/usr/bin/env bash
# Runs a test binary's cases on a virtual X display of its own with no window manager, where
# nothing but the program itself gives a new window the keyboard.
#   scripts/check-without-wm.sh BINARY GTEST_FILTER
# Exits 77 (skipped) where Xvfb is not installed.
set -euo pipefail
binary=$(realpath "$1")
filter=$2
command -v Xvfb >/dev/null || { echo "check-without-wm: Xvfb is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zalvetta-nowm.XXXXXX")
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  [ -n "$server" ] && wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
read -r -t 30 number <"$work/display" || { echo "check-without-wm: Xvfb did not start" >&2; exit 1; }
mkdir -m 0700 "$work/runtime"
export DISPLAY=:$number XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb ZV_TEST_ON_DISPLAY=1
unset WAYLAND_DISPLAY
"$binary" --gtest_filter="$filter"
