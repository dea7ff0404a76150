#!/usr/bin/env bash
# Brings translations/orvana_*.ts up to date with lupdate over the whole src/ tree, then prints for each
# language how many texts are finished, unfinished and vanished (in the sources no more).
#   scripts/translation-counts.sh [--no-update]
# LUPDATE names the lupdate program (default: Qt 6's from qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --no-update ]; then
    lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
    [ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
    [ -n "$lupdate" ] || { echo "translation-counts: lupdate not found (apt-get install qt6-l10n-tools)" >&2; exit 2; }
    list=$(mktemp)
    trap 'rm -f "$list"' EXIT
    find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort >"$list"
    "$lupdate" -silent "@$list" -ts translations/orvana_*.ts
fi

printf '%-8s %9s %11s %9s %7s\n' language finished unfinished vanished total
status=0
for ts in translations/orvana_*.ts; do
    lang=${ts##*/orvana_}
    lang=${lang%.ts}
    total=$(grep -c '<message' "$ts" || true)
    unfinished=$(grep -c '<translation type="unfinished"' "$ts" || true)
    vanished=$(grep -Ec '<translation type="(vanished|obsolete)"' "$ts" || true)
    finished=$((total - unfinished - vanished))
    printf '%-8s %9d %11d %9d %7d\n' "$lang" "$finished" "$unfinished" "$vanished" "$total"
    [ "$unfinished" -eq 0 ] && [ "$vanished" -eq 0 ] || status=1
done
exit $status
