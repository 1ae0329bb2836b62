#!/usr/bin/env bash
# Installs the build into DESTDIR and checks what lands there: exactly the
# program, its desktop entry, its icons, its AppStream metadata and its manual
# page, with the desktop entry and the metadata passing their validators.
# usage: install_test.sh BUILD_DIR DESTDIR APP_ID ICON_SIZE...
set -euo pipefail
# The validators' messages are read as text: in English, whatever the caller's locale.
export LC_ALL=C.UTF-8
build=$1
destdir=$2
app_id=$3
shift 3
icon_sizes=("$@")
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$destdir"
DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null

expected=$(
    echo "usr/bin/velmora"
    echo "usr/share/applications/$app_id.desktop"
    for size in "${icon_sizes[@]}"; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "usr/share/man/man1/velmora.1.gz"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
)
actual=$(cd "$destdir" && find . \( -type f -o -type l \) | sed 's|^\./||')
diff <(sort <<<"$expected") <(sort <<<"$actual") || fail "installed files differ (- expected, + installed)"
[ -x "$destdir/usr/bin/velmora" ] || fail "velmora is not executable"

desktop-file-validate "$destdir/usr/share/applications/$app_id.desktop" \
    || fail "desktop entry does not validate"
grep -qx "Icon=$app_id" "$destdir/usr/share/applications/$app_id.desktop" \
    || fail "desktop entry names another icon"
# AppStream 1.0 also wants a homepage. Velmora has no public web address yet,
# and an invented one would send users nowhere: that warning, alone, is accepted.
appstream=$(appstreamcli validate --no-net --pedantic "$destdir/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) \
    || [ "$(grep -E '^[EWIP]: ' <<<"$appstream")" = "W: $app_id:~: url-homepage-missing" ] \
    || fail "AppStream metadata does not validate: $appstream"
grep -q "<id>$app_id</id>" "$destdir/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "AppStream id is not $app_id"
gzip -t "$destdir/usr/share/man/man1/velmora.1.gz" || fail "manual page is not gzip"
man_warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$destdir/usr/share/man/man1/velmora.1.gz" 2>&1 >/dev/null || true)
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"
echo "1 passed, 0 failed"
