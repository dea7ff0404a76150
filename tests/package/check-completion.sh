#!/usr/bin/env bash
# Runs orvana-cli's bash completion on partial command lines and compares the offers; checks that the
# zsh and fish completions parse.   check-completion.sh SOURCE_DIR
set -u
completion=$(cd "$1" && pwd)/src/res/completion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch home.orv OLD.ORV invites.ics notes.txt out.pdf
mkdir folder

# shellcheck source=/dev/null
source "$completion/orvana-cli.bash"

failed=0
# expect "LINE" "OFFERS": LINE ends where Tab is pressed; OFFERS sorted, space-separated.
expect() {
    local line=$1 want=$2 got
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    _orvana_cli orvana-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    got=$(printf '%s\n' "${COMPREPLY[@]}" | grep -v '^$' | sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" = "$want" ]; then
        echo "PASS: '$line'"
    else
        echo "FAIL: '$line' offers '$got', expected '$want'"
        failed=1
    fi
}

expect "orvana-cli " "--help --version agenda convert dump export import print"
expect "orvana-cli ag" "agenda"
expect "orvana-cli --v" "--version"
expect "orvana-cli agenda " "OLD.ORV folder home.orv"
expect "orvana-cli agenda home.orv --" "--from --help --json --to"
expect "orvana-cli agenda home.orv --from " ""
expect "orvana-cli print home.orv --f" "--font-size --format --from"
expect "orvana-cli print home.orv --format " "daily month"
expect "orvana-cli print home.orv --format m" "month"
expect "orvana-cli print home.orv --pdf " "folder out.pdf"
expect "orvana-cli export " "OLD.ORV folder home.orv"
expect "orvana-cli export home.orv " "folder invites.ics"
expect "orvana-cli import " "folder invites.ics"
expect "orvana-cli import invites.ics h" "home.orv"
expect "orvana-cli convert --meta home.orv " "OLD.ORV folder home.orv"
expect "orvana-cli dump home.orv " ""

if command -v zsh >/dev/null; then
    zsh -n "$completion/_orvana-cli" && echo "PASS: zsh reads _orvana-cli" ||
        { echo "FAIL: zsh cannot read _orvana-cli"; failed=1; }
fi
if command -v fish >/dev/null; then
    fish -n "$completion/orvana-cli.fish" && echo "PASS: fish reads orvana-cli.fish" ||
        { echo "FAIL: fish cannot read orvana-cli.fish"; failed=1; }
fi
exit $failed
