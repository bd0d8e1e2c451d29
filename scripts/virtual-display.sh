# shellcheck shell=bash
# Sourced by the checks that run the program on a virtual X display.
#
# start_virtual_display FOLDER SIZE starts Xvfb and sets `number` and `server` once the display
# takes clients. The server picks the display's number and reports it itself, so that two checks
# started at once (or one in a fresh root beside another on the host, which share the display
# sockets) never take the same number, as xvfb-run -a may. It never resets: by default an X server
# resets when its last client leaves, closing any client still connecting then, and a window
# manager starting while a check's xprop left could not open the display.
# shellcheck disable=SC2034 # number and server are the caller's
start_virtual_display() {
  local folder=$1 size=$2
  mkfifo "$folder/display-number"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display-number" \
    >"$folder/xvfb.log" 2>&1 &
  server=$!
  if ! read -r -t 30 number <"$folder/display-number"; then
    echo "virtual display: Xvfb did not start; its log:" >&2
    cat "$folder/xvfb.log" >&2
    return 1
  fi
}
