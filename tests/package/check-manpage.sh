#!/usr/bin/env bash
# Compares a program's --help with its manual page: every long option and command of the one must
# stand in the other.   check-manpage.sh PROGRAM MANPAGE
# Options are the --words of either text; commands are the entries of --help's "Commands:" list and the
# .TP entries of the page's COMMANDS section.
set -u
program=$1
page=$2
name=$(basename "$program")
help=$("$program" --help) || { echo "FAIL: $name --help failed"; exit 1; }
# The page's text with roff's \- as a plain hyphen.
text=$(sed -e 's/\\-/-/g' "$page")

options_of() { grep -o -E -- '--[a-z][a-z0-9-]*' | sort -u; }
help_options=$(printf '%s\n' "$help" | options_of)
page_options=$(printf '%s\n' "$text" | grep -v '^\.\\"' | options_of)
help_commands=$(printf '%s\n' "$help" | awk '/^Commands:/ { on = 1; next } /^$/ { on = 0 }
    on && /^  [a-z]/ { print $1 }' | sort -u)
page_commands=$(printf '%s\n' "$text" | awk '/^\.SH / { on = ($2 == "COMMANDS") } on && prev == ".TP" && /^\./ {
    sub(/^\.BI? /, ""); gsub(/"/, ""); print $1 } { prev = $0 }' | grep -v '^-' | sort -u)

failed=0
report() { # what, missing-from, list
    local item
    for item in $3; do
        echo "FAIL: the $1 $item is missing from $2"
        failed=1
    done
}
report option "$(basename "$page") (OPTIONS or COMMANDS)" "$(comm -23 <(echo "$help_options") <(echo "$page_options"))"
report option "$name --help" "$(comm -13 <(echo "$help_options") <(echo "$page_options"))"
report command "the COMMANDS section of $(basename "$page")" \
    "$(comm -23 <(echo "$help_commands") <(echo "$page_commands"))"
report command "the Commands list of $name --help" \
    "$(comm -13 <(echo "$help_commands") <(echo "$page_commands"))"
[ -n "$help_options" ] || { echo "FAIL: no options found in $name --help"; failed=1; }
[ $failed -eq 0 ] && echo "PASS: $name --help and $(basename "$page") name the same" \
    $(echo "$help_options" | wc -l) "options and" $(echo "$help_commands" | grep -c .) "commands"
exit $failed
