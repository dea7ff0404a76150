#!/usr/bin/env bash
# Set-up, build, run and test Orvana on Debian 12.
#   scripts/dev.sh run [FILE]   install what is missing, build, install the desktop entry, start Orvana
#                               (on the sample calendar when no FILE is given)
#   scripts/dev.sh test         install what is missing, build, run every test
#   scripts/dev.sh sanitize     build every library, program and test and the fuzz corpus replay with the
#                               address and undefined behaviour sanitizers (in build-asan) and run them
#   scripts/dev.sh format       check every C++ file against .clang-format
#   scripts/dev.sh package      build, then build/orvana_<version>_amd64.deb, and check it with lintian,
#                               appstreamcli and desktop-file-validate
#   scripts/dev.sh screenshots  build, then take the AppStream screenshot of the real program under Xvfb
#   scripts/dev.sh ci           test, sanitize and format; fails if any of them fails (what CI runs)
# ORVANA_BUILD_DIR, ORVANA_SANITIZE_BUILD_DIR and ORVANA_JOBS override the build folders and job count.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVANA_BUILD_DIR:-$here/build}
asan_build=${ORVANA_SANITIZE_BUILD_DIR:-$here/build-asan}
jobs=${ORVANA_JOBS:-$(nproc)}
packages=(cmake ninja-build g++ mold pkg-config qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
    qt6-qpa-plugins libical-dev libbenchmark-dev fonts-dejavu-core shared-mime-info desktop-file-utils
    clang-format libcanberra-dev dbus poppler-utils fonts-vlgothic
    dpkg-dev lintian appstream man-db groff-base file zsh fish xvfb xauth
    # the Secret Service for CalDAV passwords; the CalDAV tests' servers, independent client, htpasswd
    # (with passlib, which Radicale needs for its MD5 form), TLS
    qtkeychain-qt6-dev radicale xandikos python3-caldav apache2-utils python3-passlib openssl)
# Only for `screenshots`: a StatusNotifierItem host (Xfce's panel) for the notification area's menu.
screenshot_packages=(xfce4-panel xdotool)

install_missing() {
    local missing=()
    for p in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

configure_and_build() {
    # Chained, as errexit does not apply inside a step's condition.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANA_WERROR=$werror &&
        cmake --build "$build" --parallel "$jobs"
}

run_tests() {
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 900 --no-tests=error
}

# The whole program again with ASan and UBSan, widgets included; the tests run offscreen as in `test`.
sanitize() {
    cmake -S "$here" -B "$asan_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANA_WERROR=$werror \
        -DORVANA_SANITIZE=ON &&
        cmake --build "$asan_build" --parallel "$jobs" &&
        ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1} \
        UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
        ctest --test-dir "$asan_build" --output-on-failure --parallel "$jobs" --timeout 900 --no-tests=error
}

# The .deb from the build's programs, and what Debian's checkers say of it.
package() {
    local deb root
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build" || return 1
    deb=$(ls "$build"/orvana_*_amd64.deb) || return 1
    echo "=== $deb ($(du -k "$deb" | cut -f1) KB)"
    dpkg-deb -I "$deb"
    dpkg -c "$deb"
    root=$(mktemp -d)
    dpkg -x "$deb" "$root"
    local status=0
    echo "=== lintian"
    lintian --display-info --tag-display-limit 0 "$deb" || status=1
    echo "=== appstreamcli validate --strict"
    appstreamcli validate --strict --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml || status=1
    echo "=== desktop-file-validate"
    desktop-file-validate "$root/usr/share/applications/orvana.desktop" && echo "passed" || status=1
    rm -rf "$root"
    return $status
}

# CPU-seconds (user + system) of this shell's finished children so far: steadier than the wall clock
# on a shared machine.
children_cpu() {
    local stat
    stat=$(</proc/$$/stat)
    set -- ${stat##*) }
    echo $(((${14} + ${15}) / $(getconf CLK_TCK)))
}

# Runs one step, notes its time and whether it failed, and goes on with the next.
failed=()
step() {
    local name=$1 start=$SECONDS cpu
    shift
    cpu=$(children_cpu)
    echo "=== $name"
    if "$@"; then
        echo "=== $name: passed in $((SECONDS - start)) s ($(($(children_cpu) - cpu)) CPU-seconds)"
    else
        echo "=== $name: FAILED after $((SECONDS - start)) s ($(($(children_cpu) - cpu)) CPU-seconds)"
        failed+=("$name")
    fi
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
    run_tests
    ;;
sanitize)
    install_missing
    sanitize
    ;;
package)
    install_missing
    configure_and_build
    package
    ;;
screenshots)
    install_missing "${screenshot_packages[@]}"
    configure_and_build
    exec "$here/scripts/screenshots.sh" "$build"
    ;;
format)
    install_missing
    exec "$here/scripts/check-format.sh"
    ;;
ci)
    install_missing
    step build configure_and_build
    [ ${#failed[@]} -eq 0 ] && step test run_tests
    step sanitize sanitize
    step format "$here/scripts/check-format.sh"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "ci: failed: ${failed[*]}"
        exit 1
    fi
    echo "ci: all steps passed"
    ;;
*)
    echo "usage: scripts/dev.sh run [FILE] | test | sanitize | format | package | screenshots | ci" >&2
    exit 2
    ;;
esac
