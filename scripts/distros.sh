# Sourced by ./scripts/check for its distros part (as root): the README's
# commands on brand-new Debian machines, each a root made with debootstrap.
# On a Debian 12 host (on a Debian 13 host the two releases trade places):
#  1. A Debian 13 root gets a clone of the committed tree and runs
#     ./scripts/test, ./scripts/check tidy (with that release's clang-tidy, on
#     the tests' build) and ./scripts/package there, installing what they need;
#     then ./scripts/package again in a second clone at another path, later,
#     under another umask and time zone: the two packages must be identical.
#  2. That package goes into a second brand-new Debian 13 root with apt, and the
#     installed program opens there on Xvfb: window found by title, console empty.
#  3. On the host, ./scripts/package in two clones of the committed tree, the
#     same comparison (scripts/reproducible.sh), and the same install-and-open
#     in a brand-new Debian 12 root.
# The roots live in a temporary folder and are unmounted and removed at the
# end, failed or not; logs, screenshots and each release's two packages stay in
# build-distros/. Pristine
# debootstrap bases are kept for a week in DISTROS_CACHE (outside the clone).

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/reproducible.sh"

distros_home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
distros_cache=${DISTROS_CACHE:-${XDG_CACHE_HOME:-$distros_home/.cache}/velmora/debootstrap}
distros_mirror=http://deb.debian.org/debian
# What a new machine's root shell has: no locale, no Qt or X settings.
distros_env=(env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
distros_summary=()

# distros_base SUITE: the cached pristine debootstrap base of SUITE, made when
# missing or older than a week (a new machine starts from a current release).
distros_base() {
    local suite=$1 tarball="$distros_cache/$1-minbase.tar" tmp
    if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
        tmp=$(mktemp -d "$distros_work/debootstrap-$suite.XXXXXX")
        chmod 755 "$tmp" # a root folder as on a machine: apt's own user must get through it
        debootstrap --variant=minbase "$suite" "$tmp" "$distros_mirror" >"$tmp.log" 2>&1 \
            || { tail -n 20 "$tmp.log"; echo "debootstrap $suite failed" >&2; return 1; }
        mkdir -p "$distros_cache"
        tar --numeric-owner -C "$tmp" -cf "$tarball.$$" .
        mv "$tarball.$$" "$tarball"
        rm -rf --one-file-system "$tmp"
        echo "debootstrap $suite: new base in $tarball"
    else
        echo "debootstrap $suite: base from $tarball"
    fi
}

# distros_new_root SUITE DIR [x11]: a brand-new root from the base, with the
# sources a new installation has, the host's name server, /proc and /dev; with
# x11, the host's X socket folder too, for an X server that runs outside. (A
# root that runs its own X server keeps its own folder: a server started there
# could not see the host's lock files and would replace their sockets.)
distros_new_root() {
    local suite=$1 root=$2
    distros_base "$suite"
    mkdir "$root"
    tar --numeric-owner -C "$root" -xf "$distros_cache/$suite-minbase.tar"
    chmod 755 "$root"
    cat >"$root/etc/apt/sources.list" <<EOF
deb $distros_mirror $suite main
deb $distros_mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    if [ "${3:-}" = x11 ]; then
        mkdir -p "$root/tmp/.X11-unix"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    fi
}

# distros_remove_root DIR: ends what still runs in it, unmounts and deletes it;
# a root that cannot be unmounted is left in place rather than deleted across
# a mount.
distros_remove_root() {
    local root=$1 pid pids=() mounts mount
    [ -d "$root" ] || return 0
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && pids+=("${pid#/proc/}")
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill "${pids[@]}" 2>/dev/null || true
        sleep 1
        kill -9 "${pids[@]}" 2>/dev/null || true
    fi
    mounts=$(awk -v root="$root" 'index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r)
    for mount in $mounts; do umount -R "$mount" 2>/dev/null || umount -Rl "$mount" 2>/dev/null || true; done
    if awk -v root="$root" 'index($5, root "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
        echo "still mounted under $root: left in place" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}

# distros_end_tree PID: ends a process and every process it started.
distros_end_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do distros_end_tree "$child"; done
    kill "$1" 2>/dev/null || true
}

# Everything the parts made, whatever state they stopped in (a part runs in a
# subshell of its own, so what it started is found again from its files).
distros_cleanup() {
    local root kept=false
    if [ -n "${distros_part_pid:-}" ]; then
        distros_end_tree "$distros_part_pid"
        distros_summary+=("$(printf '%-58s %s' "$distros_part_name" "interrupted")")
    fi
    [ -s "$distros_work/xvfb.pid" ] && kill "$(cat "$distros_work/xvfb.pid")" 2>/dev/null
    for root in "$distros_work"/*/; do
        distros_remove_root "${root%/}" || kept=true
    done
    $kept || rm -rf --one-file-system "$distros_work"
    distros_print_summary
}

distros_print_summary() {
    local line
    echo "== distros: summary (logs and screenshots in build-distros/)"
    for line in "${distros_summary[@]}"; do echo "  $line"; done
    printf '  %-58s %s\n' "total" "$(distros_minutes $((SECONDS - distros_start)))"
}

distros_minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# distros_part NAME FUNCTION ARG...: runs one part with its output in its own
# log, records its time and stops at the first failure, showing the log's end.
distros_part() {
    local name=$1 log start status
    shift
    log="$distros_logs/$((${#distros_summary[@]} + 1))-${1#distros_}.log"
    echo "-- $name"
    start=$SECONDS
    distros_part_name=$name
    # In the background, so that an interrupt is handled at once, not when the
    # part ends.
    (set -e; "$@") >"$log" 2>&1 </dev/null &
    distros_part_pid=$!
    status=0
    wait "$distros_part_pid" || status=$?
    distros_part_pid=
    distros_summary+=("$(printf '%-58s %s  %s' "$name" "$(distros_minutes $((SECONDS - start)))" \
        "$([ "$status" -eq 0 ] && echo ok || echo FAILED)")")
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "FAIL: $name (whole log: $log)" >&2
        exit 1
    fi
}

# distros_build_root SUITE: the clone of the committed tree in a brand-new root.
distros_build_root() {
    distros_new_root "$1" "$distros_work/build" # its tests start their own X server
    reproducible_clone "$distros_work/build/root/velmora"
    git -C "$distros_work/build/root/velmora" log --oneline -1
}

# distros_in_build DIR COMMAND: a README command in the build root's clone DIR,
# as a new machine's root.
distros_in_build() {
    chroot "$distros_work/build" "${distros_env[@]}" sh -c "cd $1 && $2"
}

distros_build_test() { distros_in_build /root/velmora ./scripts/test; }

# The README's static analysis with the other release's LLVM: another
# clang-tidy finds other things (LLVM 19 has checks that LLVM 14 has not), and
# the tidy part of ./scripts/check runs on this machine's alone otherwise. It
# reuses the build/ folder that ./scripts/test left.
distros_build_tidy() { distros_in_build /root/velmora "./scripts/check tidy"; }

# The package of the clone that ran the tests, kept with its build's identity.
distros_build_package() {
    distros_in_build /root/velmora ./scripts/package
    mkdir -p "$distros_packages"
    cp "$distros_work"/build/root/velmora/dist/velmora_*_amd64.deb "$distros_packages/first.deb"
    cp "$distros_work/build/root/velmora/build-release/identity.sh" "$distros_packages/identity.sh"
}

# The same commit packaged again in a second clone, at another path, after the
# first, by another builder (a strict umask, a time zone of UTC+14): the same file.
distros_build_package_again() {
    local clone=/srv/velmora-again
    (umask 077 && reproducible_clone "$distros_work/build$clone")
    distros_in_build "$clone" "umask 077 && TZ=XYZ-14 ./scripts/package"
    cp "$distros_work/build$clone"/dist/velmora_*_amd64.deb "$distros_packages/second.deb"
    reproducible_compare "$distros_packages/first.deb" "$distros_packages/second.deb"
    # The build root is done with; its room goes back before the next one.
    distros_remove_root "$distros_work/build"
}

# distros_install_and_open SUITE DEB IDENTITY NAME: a brand-new SUITE root, DEB
# installed there with apt as a user would, then the installed program opened
# on an X server outside the root: its window found by the title its build
# wrote in IDENTITY, a screenshot, its console empty.
distros_install_and_open() {
    local suite=$1 deb=$2 name=$4 root="$distros_work/$4" before display app_pid window xvfb_pid \
        xvfb_display velmora_window_title
    source "$3"
    distros_new_root "$suite" "$root" x11
    cp "$deb" "$root/tmp/velmora.deb"
    before=$(chroot "$root" dpkg-query -W -f='.\n' | wc -l)
    chroot "$root" "${distros_env[@]}" apt-get update -qq
    echo "== apt install ./velmora.deb"
    chroot "$root" "${distros_env[@]}" DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends /tmp/velmora.deb
    echo "== installed: $(chroot "$root" dpkg-query -W -f='${Package} ${Version}' velmora)," \
        "with $(($(chroot "$root" dpkg-query -W -f='.\n' | wc -l) - before - 1)) packages it pulled in"
    echo "== -dev packages installed:"
    chroot "$root" dpkg-query -W -f='${Package}\n' | grep -- '-dev$' || echo "none"

    start_xvfb_display "$root/tmp" || return 1
    echo "$xvfb_pid" >"$distros_work/xvfb.pid"
    display=$xvfb_display
    # A desktop session has a UTF-8 locale and a private runtime folder.
    mkdir -p -m 700 "$root/tmp/runtime"
    chroot "$root" "${distros_env[@]}" DISPLAY="$display" XDG_RUNTIME_DIR=/tmp/runtime \
        LANG=C.UTF-8 velmora >"$root/tmp/console.log" 2>&1 &
    app_pid=$!
    window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible \
        --name "^${velmora_window_title}\$" | head -n1) \
        || { echo "no window titled '$velmora_window_title'"; cat "$root/tmp/console.log"; return 1; }
    DISPLAY=$display xdotool getwindowgeometry "$window"
    sleep 1
    DISPLAY=$display xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng \
        >"$distros_logs/$name.png"
    echo "screenshot: build-distros/$name.png"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$distros_work/xvfb.pid"
    if [ -s "$root/tmp/console.log" ]; then
        echo "console output:"; cat "$root/tmp/console.log"; return 1
    fi
    echo "window opened, console empty"
    distros_remove_root "$root"
}

# The package of this machine's release, built twice from the committed tree
# and compared.
distros_host_package() { reproducible_check "$distros_packages"; }

# distros_release SUITE: "Debian 12" for bookworm, "Debian 13" for trixie.
distros_release() {
    case $1 in bookworm) echo "Debian 12" ;; trixie) echo "Debian 13" ;; esac
}

distros_check() {
    echo "== distros: brand-new Debian roots (debootstrap bases in $distros_cache)"
    [ "$(id -u)" -eq 0 ] || { echo "the distros part makes roots with debootstrap: run it as root" >&2; exit 1; }
    local host_suite other_suite host other
    host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    case $host_suite in
        bookworm) other_suite=trixie ;;
        trixie) other_suite=bookworm ;;
        *) echo "the distros part runs on Debian 12 or 13, not on '$host_suite'" >&2; exit 1 ;;
    esac
    host=$(distros_release "$host_suite")
    other=$(distros_release "$other_suite")
    case $distros_cache/ in
        "$PWD"/*) echo "DISTROS_CACHE must lie outside the clone: $distros_cache" >&2; exit 1 ;;
    esac
    ensure_packages debootstrap git xvfb xdotool x11-apps netpbm
    git diff --quiet HEAD || echo "note: uncommitted changes are left out; the roots get the committed tree"

    distros_start=$SECONDS
    distros_logs=$PWD/build-distros
    rm -rf "$distros_logs"
    mkdir -p "$distros_logs"
    distros_work=$(mktemp -d /var/tmp/velmora-distros.XXXXXX)
    trap distros_cleanup EXIT
    trap 'exit 130' INT TERM HUP

    distros_packages=$distros_logs/${other// /-}-packages
    distros_part "$other: new root, clone of HEAD" distros_build_root "$other_suite"
    distros_part "$other: ./scripts/test" distros_build_test
    distros_part "$other: ./scripts/check tidy" distros_build_tidy
    distros_part "$other: ./scripts/package" distros_build_package
    distros_part "$other: ./scripts/package again, second clone" distros_build_package_again
    distros_part "$other: new root, apt install, open" \
        distros_install_and_open "$other_suite" "$distros_packages/first.deb" "$distros_packages/identity.sh" \
            "${other// /-}-installed"
    distros_packages=$distros_logs/${host// /-}-packages
    distros_part "$host (this machine): ./scripts/package in two clones" distros_host_package
    distros_part "$host: new root, apt install, open" \
        distros_install_and_open "$host_suite" "$distros_packages/first.deb" "$distros_packages/identity.sh" \
            "${host// /-}-installed"
    trap - EXIT
    distros_cleanup
}
