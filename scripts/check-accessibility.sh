#!/usr/bin/env bash
# The program read over the real accessibility bus (AT-SPI) on a virtual display: every control
# shown has a name, and a topic's page is a document of spoken lines (scripts/check-accessibility.py).
#   scripts/check-accessibility.sh PROGRAM
# Exits 77 (skipped) where the display, the bus or its Python binding is not installed.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "check-accessibility: $tool is not installed"; exit 77; }
done
[ -x "$launcher" ] || { echo "check-accessibility: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "check-accessibility: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zalvetta-access.XXXXXX")
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=scripts/virtual-display.sh
source "$here/virtual-display.sh"
start_virtual_display "$work" 1024x768 || exit 1
export DISPLAY=:$number
mkdir -m 0700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export ZV_PROGRAM=$program ZV_LAUNCHER=$launcher ZV_CHECK=$here/check-accessibility.py
# A session bus of its own, the accessibility bus on it, the program, then the reader.
dbus-run-session -- bash -c '
  "$ZV_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
  "$ZV_PROGRAM" >"$HOME/program.out" 2>&1 &
  running=$!
  status=0
  timeout 120 /usr/bin/python3 "$ZV_CHECK" || status=$?
  kill "$running" 2>/dev/null; wait "$running" 2>/dev/null
  # A failed check shows what the program said, which would otherwise go with its folder.
  if [ "$status" != 0 ]; then echo "check-accessibility: the program wrote:"; tail -n 40 "$HOME/program.out"; fi
  exit $status' 2> >(grep -v "dbus-daemon" >&2)
