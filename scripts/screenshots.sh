#!/usr/bin/env bash
# Takes the AppStream screenshot: the real program on the sample calendar (made around today, as the
# program has no other date to show) under Xvfb, in a home of its own, saved as
# src/res/screenshots/orvana-month.png. Where xfce4-panel and xdotool are installed, also the icon's menu
# in the panel's status tray (a StatusNotifierItem host): orvana-notification-area.png.
#   scripts/screenshots.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
out=$here/src/res/screenshots/orvana-month.png
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/config" "$work/data" "$work/runtime" "$(dirname "$out")"
chmod 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.qpa.*=false'
# The month alone: the reminders due today would open their window over it.
mkdir -p "$XDG_CONFIG_HOME/Quenby Works"
printf '[Settings]\nDisplayRemindersAtStartup=0\nDisplayRemindersWhenDue=0\nRemindersRadioButton=2\n' \
    >"$XDG_CONFIG_HOME/Quenby Works/Orvana.ini"
unset WAYLAND_DISPLAY

# A display of its own; Xvfb names its number on the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

env LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$build/src/orvana" --sample >"$work/orvana.log" 2>&1 &
pids+=($!)
sleep 4
"$build/packaging/orvana_grabscreen" "$out"
echo "screenshots: $out ($(du -k "$out" | cut -f1) KB)"

# The notification area: the panel, then Orvana started hidden there, then a right click on its icon.
if ! command -v xfce4-panel >/dev/null || ! command -v xdotool >/dev/null || ! command -v dbus-run-session >/dev/null; then
    echo "screenshots: no xfce4-panel, xdotool or dbus-run-session: the notification area is left out"
    exit 0
fi
kill "${pids[1]}"
wait "${pids[1]}" 2>/dev/null || true
printf 'KeepRunningInNotificationArea=1\n' >>"$XDG_CONFIG_HOME/Quenby Works/Orvana.ini"
mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
cp /etc/xdg/xfce4/panel/default.xml "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml"
area=$here/src/res/screenshots/orvana-notification-area.png
export build area
dbus-run-session -- bash -c '
    set -u
    xfce4-panel --disable-wm-check >"$HOME/panel.log" 2>&1 &
    panel=$!
    sleep 10 # the status tray comes up after the panel
    env LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$build/src/orvana" --sample --hidden >"$HOME/orvana.log" 2>&1 &
    orvana=$!
    sleep 4
    # The icon stands left of the clock, at the top right of the 1024-pixel screen.
    xdotool mousemove 899 13 click 3
    sleep 2
    "$build/packaging/orvana_grabscreen" "$area" 600 0 424 140
    xdotool key Escape
    kill $orvana $panel 2>/dev/null
    wait 2>/dev/null
    true
'
echo "screenshots: $area ($(du -k "$area" | cut -f1) KB)"
