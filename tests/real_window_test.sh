#!/usr/bin/env bash
# Starts the real program on a real X server (Xvfb), finds its window by title,
# checks where it opened, clicks through its domain tabs, closes it as a user
# would and checks the exit status. Also what only the real program sets up:
# the desktop entry its window belongs to and Qt's own texts in French, read
# from the window's X properties and from the accessibility tree.
# usage: real_window_test.sh VELMORA SEND_CLOSE DESKTOP_ENTRY IDENTITY PAGE_TABLE
set -euo pipefail
# Menus are read over the accessibility bus of a private D-Bus session.
[ -n "${VELMORA_PRIVATE_BUS:-}" ] || exec env VELMORA_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
velmora=$1
send_close=$2
desktop_entry=$3
tests_dir=$(dirname "$0")
source "$tests_dir/x11_session.sh"
use_identity "$4"
page_table=$5
# The console must stay empty, and Qt 6.8 speaks up under a locale that is not
# UTF-8 (a new container sets none): a French desktop's, whatever the caller's.
export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8

# The domain tabs to find, from the pages' definitions.
domains=$(XDG_RUNTIME_DIR=$session_dir QT_QPA_PLATFORM=offscreen "$page_table" | /usr/bin/python3 -c 'import json, sys; print(len(json.load(sys.stdin)["domains"]))') \
    || fail "no page table from $page_table"
start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/bus.log" 2>&1 &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null || true; session_cleanup' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$velmora"
find_window
echo "window $window"

# The window manager matches a window to its desktop entry by WM_CLASS and the
# entry's StartupWMClass; Qt versions that also publish the desktop file name
# (Qt 6.4 does not) must publish the entry's own.
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
wm_class=$(xprop -id "$window" WM_CLASS)
[ "$wm_class" = "WM_CLASS(STRING) = \"$startup_class\", \"$startup_class\"" ] \
    || fail "$wm_class, expected the desktop entry's StartupWMClass $startup_class"
desktop_file=$(xprop -id "$window" -notype _KDE_NET_WM_DESKTOP_FILE)
case "$desktop_file" in
    *"no such atom"* | *"not found"*) echo "$wm_class; no desktop file name published" ;;
    *) [ "$desktop_file" = "_KDE_NET_WM_DESKTOP_FILE = \"$(basename "$desktop_entry" .desktop)\"" ] \
           || fail "$desktop_file, expected $(basename "$desktop_entry" .desktop)"
       echo "$wm_class; $desktop_file" ;;
esac

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "geometry ${X},${Y} ${WIDTH}x${HEIGHT}"
[ "$X,$Y" = "100,100" ] || fail "window at $X,$Y, expected 100,100"
[ "${WIDTH}x${HEIGHT}" = "1200x800" ] || fail "window ${WIDTH}x${HEIGHT}, expected 1200x800"

# The keyboard, as a user at the desk: the focus starts in the first field,
# Return computes (the band below the button, where the result stands, changes)
# and Ctrl+PgDown shows the next domain tab.
xdotool windowfocus --sync "$window"
sleep 0.5
result_band() { capture_window | pamcut -top 450 -height 340 | md5sum | cut -c1-32; }
before=$(result_band)
xdotool key Return
for _ in $(seq 50); do [ "$(result_band)" != "$before" ] && break; sleep 0.1; done
[ "$(result_band)" != "$before" ] || fail "Return in the first field computed nothing"
echo "Return computed"

# The field's own context menu (the Menu key) speaks Qt's French.
menu=$(/usr/bin/python3 "$tests_dir/read_menu.py") || fail "no context menu on the first field"
echo "field menu: $(paste -sd '|' <<<"$menu")"
for entry in "Copier" "Coller" "Tout sélectionner"; do
    grep -qxF "$entry" <<<"$menu" || fail "no '$entry' in the field's menu"
done
heading=$(settled_heading_hash)
xdotool key ctrl+Next
[ "$(settled_heading_hash)" != "$heading" ] || fail "Ctrl+PgDown did not change the domain tab"
xdotool key ctrl+Prior
[ "$(settled_heading_hash)" = "$heading" ] || fail "Ctrl+PgUp did not come back"
echo "Ctrl+PgDown and Ctrl+PgUp changed the domain tab"

# Ctrl+Tab and Ctrl+Shift+Tab move between the pages of a domain from a
# selection list as from a field: with the X server's own key events, which
# hand a list the tab character of Ctrl+Tab (it kept it, looking for a choice
# of that letter). Each step names where the focus must be, as a screen
# reader finds it; a list is named with its choice.
/usr/bin/python3 "$tests_dir/keys_focus.py" "$app_pid" \
    "ctrl+Next=Durée (min):" "Tab=Période de retour (ans):" "Tab=Méthode Rationnelle" \
    "ctrl+Tab=Surface du bassin versant (m²):" "ctrl+shift+Tab=Méthode Rationnelle" \
    "ctrl+Next=Charge statique (m):" "ctrl+Tab=Débit requis (m³/h):" "Tab=Hauteur requise (m):" \
    "Tab=Centrifuge" "ctrl+Tab=Consommation journalière (m³):" "ctrl+shift+Tab=Centrifuge" \
    "ctrl+shift+Tab=Charge statique (m):" "ctrl+Prior=Durée (min):" "ctrl+Prior=Débit (L/s):" \
    || fail "Ctrl+Tab or Ctrl+Shift+Tab did not move between pages as expected"
echo "Ctrl+Tab and Ctrl+Shift+Tab moved between pages, from fields and lists"

seen() { echo "domain tab $1 shown"; }
visit_domain_tabs seen
[ "$tabs_seen" -eq "$domains" ] || fail "clicking along the tab bar showed $tabs_seen domain tabs, expected $domains"

close_and_check_exit "$send_close" "$window"
echo "1 passed, 0 failed"
