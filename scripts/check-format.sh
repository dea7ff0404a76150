#!/usr/bin/env bash
# Checks every C++ file under src/ tests/ bench/ fuzz/ against the committed .clang-format; names each
# file that differs and fails if there is one. Fix with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
command -v "$format" >/dev/null || { echo "check-format: $format not found (apt-get install clang-format)" >&2; exit 2; }

mapfile -d '' files < <(find src tests bench fuzz packaging -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \
    -o -name '*.cc' \) -print0 | sort -z)
bad=()
for f in "${files[@]}"; do
    "$format" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "check-format: ${#bad[@]} of ${#files[@]} files differ from .clang-format ($("$format" --version))"
    exit 1
fi
echo "check-format: all ${#files[@]} files formatted"
