#!/usr/bin/env bash
# Set-up, build, run and test Orvana on Debian 12.
#   scripts/dev.sh run [FILE]   install what is missing, build, install the desktop entry, start Orvana
#                               (on the sample calendar when no FILE is given)
#   scripts/dev.sh test         install what is missing, build, run every test
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVANA_BUILD_DIR:-$here/build}
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
    qt6-qpa-plugins libical-dev libbenchmark-dev fonts-dejavu-core shared-mime-info desktop-file-utils)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANA_WERROR=$werror
    cmake --build "$build" --parallel "$(nproc)"
}

case "${1:-}" in
run)
    shift
    install_missing
    configure_and_build
    [ -x "$here/scripts/install-desktop.sh" ] && "$here/scripts/install-desktop.sh" "$build" || true
    # Without a file: the sample calendar, made in the user's data folder on first use.
    [ $# -eq 0 ] && set -- --sample
    exec "$build/src/orvana" "$@"
    ;;
test)
    install_missing
    configure_and_build
    cd "$build"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 900
    ;;
*)
    echo "usage: scripts/dev.sh run [FILE] | test" >&2
    exit 2
    ;;
esac
