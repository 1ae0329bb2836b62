#!/usr/bin/env bash
# The AT-SPI check: the real program on Xvfb, in a private D-Bus session with
# its AT-SPI bus, seen through python3-pyatspi as a screen reader sees it
# (atspi_check.py); the program stays silent on the console.
# usage: atspi_test.sh VELMORA IDENTITY PAGE_TABLE   (run by CTest under dbus-run-session)
set -euo pipefail
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/a11y_session.sh"
use_identity "$2"
# What the tree must hold, from the pages' definitions.
XDG_RUNTIME_DIR=$session_dir QT_QPA_PLATFORM=offscreen "$3" >"$session_dir/pages.json" || fail "no page table from $3"
start_a11y_desktop
start_accessible_program "$1"
find_managed_window
xdotool windowactivate --sync "$window"
sleep 0.5 # the first activation puts the focus in the first field
/usr/bin/python3 "$here/atspi_check.py" "$app_pid" "$title" "$session_dir/pages.json" || fail "see above; stderr: $(tail -c 2000 "$session_dir/err.log")"
# « Reporter dans » from the keyboard, on the page atspi_check.py computed.
/usr/bin/python3 "$here/atspi_carry.py" "$app_pid" "$title" || fail "see above; stderr: $(tail -c 2000 "$session_dir/err.log")"
kill -0 "$app_pid" || fail "the program ended: $(tail -c 2000 "$session_dir/err.log")"
[ ! -s "$session_dir/out.log" ] || fail "stdout: $(cat "$session_dir/out.log")"
[ ! -s "$session_dir/err.log" ] || fail "stderr: $(cat "$session_dir/err.log")"
