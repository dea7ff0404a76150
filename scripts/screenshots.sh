#!/usr/bin/env bash
# Takes the AppStream screenshot: the real program on the sample calendar (made around today, as the
# program has no other date to show) under Xvfb, in a home of its own, saved as
# src/res/screenshots/orvana-month.png.   scripts/screenshots.sh BUILD_DIR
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
