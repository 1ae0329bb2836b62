#!/usr/bin/env bash
# Starts the real program on a real X server (Xvfb), finds its window by title,
# checks where it opened, closes it as a user would and checks the exit status.
# usage: real_window_test.sh VELMORA SEND_CLOSE
set -euo pipefail
velmora=$1
send_close=$2
title='Velmora - Suite de Calcul Hydraulique Urbain'

fail() { echo "FAIL: $*"; exit 1; }

workdir=$(mktemp -d)
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# -displayfd picks a free display and tells us its number once it is ready.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
[ -s "$workdir/display" ] || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
export DISPLAY=":$(head -n1 "$workdir/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# A desktop session provides a private runtime directory; without one Qt says so.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR="$workdir/runtime"

"$velmora" >"$workdir/out.log" 2>"$workdir/err.log" &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) \
    || fail "no window titled '$title'"
echo "window $window"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "geometry ${X},${Y} ${WIDTH}x${HEIGHT}"
[ "$X,$Y" = "100,100" ] || fail "window at $X,$Y, expected 100,100"
[ "${WIDTH}x${HEIGHT}" = "1200x800" ] || fail "window ${WIDTH}x${HEIGHT}, expected 1200x800"

"$send_close" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not exit after its window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
# Nothing on the console in normal use.
[ ! -s "$workdir/out.log" ] || fail "stdout: $(cat "$workdir/out.log")"
[ ! -s "$workdir/err.log" ] || fail "stderr: $(cat "$workdir/err.log")"
echo "1 passed, 0 failed"
