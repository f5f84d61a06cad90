#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tavrelix need, only when some are
# missing. Sourced by test.sh and run.sh.
tavrelix_install_deps() {
    local wanted=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                  libpng-dev clang-format libx11-dev libxtst-dev libxext-dev libxrandr-dev xvfb
                  openbox x11-utils qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins trayer
                  fonts-liberation fonts-dejavu-core clang libclang-rt-14-dev xdotool
                  dpkg-dev desktop-file-utils appstream libcpp-httplib-dev chromium curl cmark)
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}
