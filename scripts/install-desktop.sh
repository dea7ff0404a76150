#!/usr/bin/env bash
# Installs Orvana's desktop entry, calendar file type and icons into the user's folders, pointing at
# the program in a build folder:   scripts/install-desktop.sh BUILD_DIR
# Never fails: a desktop without these tools still runs the program.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
program="$build/src/orvana"
res="$here/src/res"
data=${XDG_DATA_HOME:-$HOME/.local/share}

install_all() {
    [ -x "$program" ] || { echo "install-desktop: $program not built" >&2; return 0; }
    mkdir -p "$data/applications" "$data/mime/packages" \
        "$data/icons/hicolor/scalable/apps" "$data/icons/hicolor/scalable/mimetypes" || return 0

    # Exec names the program quoted as desktop entries ask: \ " ` $ escaped inside the quotes, then
    # every backslash doubled once more for the string value, and % doubled against field codes.
    local arg line
    arg=$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
    line="Exec=\"$arg\" %f"
    EXEC_LINE=$line awk '/^Exec=/ { print ENVIRON["EXEC_LINE"]; next } /^TryExec=/ { next } { print }' \
        "$res/desktop/orvana.desktop" >"$data/applications/orvana.desktop.tmp" &&
        mv -f "$data/applications/orvana.desktop.tmp" "$data/applications/orvana.desktop"
    cp -f "$res/desktop/orvana-mime.xml" "$data/mime/packages/orvana-mime.xml"
    cp -f "$res/icons/orvana.svg" "$data/icons/hicolor/scalable/apps/orvana.svg"
    cp -f "$res/icons/application-x-orvana.svg" "$data/icons/hicolor/scalable/mimetypes/application-x-orvana.svg"

    if command -v update-mime-database >/dev/null 2>&1; then
        update-mime-database "$data/mime" >/dev/null 2>&1 || true
    fi
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database "$data/applications" >/dev/null 2>&1 || true
    fi
    if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$data/icons/hicolor/index.theme" ]; then
        gtk-update-icon-cache -q -t "$data/icons/hicolor" >/dev/null 2>&1 || true
    fi
    if command -v xdg-mime >/dev/null 2>&1; then
        xdg-mime default orvana.desktop application/x-orvana >/dev/null 2>&1 || true
    fi
}

install_all || true
exit 0
