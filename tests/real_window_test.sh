#!/usr/bin/env bash
# Starts the real program on a real X server (Xvfb), finds its window by title,
# checks where it opened, clicks through its domain tabs, closes it as a user
# would and checks the exit status.
# usage: real_window_test.sh VELMORA SEND_CLOSE
set -euo pipefail
velmora=$1
send_close=$2
source "$(dirname "$0")/x11_session.sh"

start_xvfb
start_program "$velmora"
find_window
echo "window $window"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "geometry ${X},${Y} ${WIDTH}x${HEIGHT}"
[ "$X,$Y" = "100,100" ] || fail "window at $X,$Y, expected 100,100"
[ "${WIDTH}x${HEIGHT}" = "1200x800" ] || fail "window ${WIDTH}x${HEIGHT}, expected 1200x800"

seen() { echo "domain tab $1 shown"; }
visit_domain_tabs seen
[ "$tabs_seen" -eq 4 ] || fail "clicking along the tab bar showed $tabs_seen domain tabs, expected 4"

"$send_close" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not exit after its window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status; stderr: $(tail -c 4000 "$session_dir/err.log")"
# Nothing on the console in normal use.
[ ! -s "$session_dir/out.log" ] || fail "stdout: $(cat "$session_dir/out.log")"
[ ! -s "$session_dir/err.log" ] || fail "stderr: $(cat "$session_dir/err.log")"
echo "1 passed, 0 failed"
