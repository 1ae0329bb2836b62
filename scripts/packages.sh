# Sourced by the run and test scripts: installs the Debian packages they need.

# ensure_packages PKG...: installs whatever is missing, as root with apt-get,
# else through sudo; otherwise prints the install line and stops.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        sh -c "$install"
    elif command -v sudo >/dev/null 2>&1; then
        echo "Installing missing packages with sudo: ${missing[*]}"
        sudo sh -c "$install"
    else
        echo "These packages are missing. Install them as root with:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# qt6-translations-l10n holds Qt's own French texts, loaded at run time;
# qt6-base-dev brings Qt Print Support too (the notes' print preview).
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-charts-dev qt6-translations-l10n)
# Xvfb, xdotool, Xlib, xwd and netpbm for the real-window test, with xprop, a
# private D-Bus session and the accessibility bus to read it; locales-all for the
# French-desktop tests; desktop-file-utils, appstream and man-db to validate what
# gets installed; python3 to check that the exact tables are current.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xdotool libx11-dev x11-apps netpbm locales-all
    desktop-file-utils appstream man-db python3 x11-utils dbus-daemon at-spi2-core
    python3-pyatspi)
# The AT-SPI test: a private D-Bus session, the accessibility bus, a window
# manager and the Python bindings a screen reader uses.
TEST_PACKAGES+=(dbus openbox)
# The printed-note test reads its PDFs back with pdftotext and pdfimages.
TEST_PACKAGES+=(poppler-utils)
# dpkg-dev and file for CPack's shared-library dependencies, lintian to check the
# package, git for the commit's date that every time stamp in it takes.
PACKAGE_PACKAGES=("${BUILD_PACKAGES[@]}" dpkg-dev file lintian git)
# The LLVM version for ./scripts/check: the one this Debian release makes its
# default, as its clang package names it (14 on Debian 12, 19 on Debian 13).
# Before apt has fetched its lists (a new container), the release number tells.
llvm_version() {
    local version
    version=$(apt-cache show --no-all-versions clang 2>/dev/null \
        | sed -n 's/^Depends:.*\bclang-\([0-9][0-9]*\)\b.*/\1/p' | head -n1)
    if [ -z "$version" ] && [ -r /etc/os-release ]; then
        case $(. /etc/os-release && echo "${VERSION_ID:-}") in
            12) version=14 ;;
            13) version=19 ;;
        esac
    fi
    echo "$version"
}
LLVM_VERSION=$(llvm_version)
# clang with its sanitizer and libFuzzer runtimes, and clang-tidy, for ./scripts/check.
CHECK_PACKAGES=("${TEST_PACKAGES[@]}" "clang-$LLVM_VERSION" "libclang-rt-$LLVM_VERSION-dev"
    "clang-tidy-$LLVM_VERSION")
# Debian's screen reader, for the screen-reader check.
CHECK_PACKAGES+=(orca)
