#!/bin/sh
# The program's own entry point closed as a user closes its window
# (close_on_show.cpp), on the offscreen platform: exits 0 and prints nothing.
# One line is the offscreen platform's own, printed whatever the program
# does; a real desktop's platform (checked by the real-window tests) has none.
# usage: exit_status_test.sh CLOSE_ON_SHOW
set -u
output=$("$1" 2>&1)
status=$?
printed=$(printf '%s\n' "$output" | grep -v -x 'This plugin does not support propagateSizeHints()' | grep -v '^$')
if [ "$status" -ne 0 ]; then
    echo "FAIL: a normal close exited with status $status, not 0"
    [ -n "$output" ] && printf '%s\n' "$output"
    exit 1
fi
if [ -n "$printed" ]; then
    echo "FAIL: the program printed on the console:"
    printf '%s\n' "$printed"
    exit 1
fi
echo "closed normally: exit status 0, nothing printed"
