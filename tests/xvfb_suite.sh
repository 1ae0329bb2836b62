#!/usr/bin/env bash
# A Qt Test suite on a real X server: Xvfb with a window manager (openbox)
# for focus and activation, a French desktop, the xcb platform instead of
# the offscreen one the suites otherwise run on.
# usage: xvfb_suite.sh SUITE [ARGS...]   (run by CTest under dbus-run-session)
set -euo pipefail
here=$(dirname "$0")
suite=$1
shift
source "$here/x11_session.sh"
source "$here/a11y_session.sh"
start_a11y_desktop
LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 "$suite" "$@"
