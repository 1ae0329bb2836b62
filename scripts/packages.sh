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

# qt6-translations-l10n holds Qt's own French texts, loaded at run time.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-charts-dev qt6-translations-l10n)
# Xvfb, xdotool, Xlib, xwd and netpbm for the real-window test; locales-all for the
# French-desktop tests; desktop-file-utils, appstream and man-db to validate what
# gets installed.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xdotool libx11-dev x11-apps netpbm locales-all
    desktop-file-utils appstream man-db)
# The AT-SPI test: a private D-Bus session, the accessibility bus, a window
# manager and the Python bindings a screen reader uses.
TEST_PACKAGES+=(dbus at-spi2-core openbox python3-pyatspi)
# dpkg-dev and file for CPack's shared-library dependencies, lintian to check the package.
PACKAGE_PACKAGES=("${BUILD_PACKAGES[@]}" dpkg-dev file lintian)
# clang 14 with its sanitizer and libFuzzer runtimes, and clang-tidy, for ./scripts/check.
CHECK_PACKAGES=("${TEST_PACKAGES[@]}" clang-14 libclang-rt-14-dev clang-tidy-14)
# Debian's screen reader, for the screen-reader check.
CHECK_PACKAGES+=(orca)
