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

expect "orvana-cli " "--help --version add agenda convert delete dump edit export import next print reminders search"
expect "orvana-cli ag" "agenda"
expect "orvana-cli --v" "--version"
expect "orvana-cli agenda " "OLD.ORV folder home.orv"
expect "orvana-cli agenda home.orv --" "--color --days --from --help --json --to"
expect "orvana-cli agenda home.orv --from 2" ""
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
expect "orvana-cli ne" "next"
expect "orvana-cli re" "reminders"
expect "orvana-cli add " "OLD.ORV folder home.orv"
expect "orvana-cli add x.orv --pr" "--priority"
expect "orvana-cli add x.orv --d" "--date --description --details"
expect "orvana-cli add x.orv --priority " "1 10 2 3 4 5 6 7 8 9"
expect "orvana-cli add x.orv --repeat " "daily every monthly weekly yearly"
expect "orvana-cli edit x.orv --remind 1" "15m 1d 1h"
expect "orvana-cli edit x.orv --until n" "none"
expect "orvana-cli add x.orv --until " ""
expect "orvana-cli add x.orv --details " ""
expect "orvana-cli edit home.orv " ""
expect "orvana-cli delete home.orv --" "--date --help --match"
expect "orvana-cli delete --match dentist " "OLD.ORV folder home.orv"
expect "orvana-cli search --details " "OLD.ORV folder home.orv"
expect "orvana-cli search x.orv --from t" "thursday today tomorrow tuesday"
expect "orvana-cli agenda home.orv --from today --d" "--days"
expect "orvana-cli agenda home.orv --to fr" "friday"
expect "orvana-cli print home.orv --from " ""
expect "orvana-cli next home.orv --" "--at --count --help --json"
expect "orvana-cli reminders home.orv --" "--at --help --json"

if command -v zsh >/dev/null; then
    zsh -n "$completion/_orvana-cli" && echo "PASS: zsh reads _orvana-cli" ||
        { echo "FAIL: zsh cannot read _orvana-cli"; failed=1; }
fi
if command -v fish >/dev/null; then
    fish -n "$completion/orvana-cli.fish" && echo "PASS: fish reads orvana-cli.fish" ||
        { echo "FAIL: fish cannot read orvana-cli.fish"; failed=1; }
    # expect_fish "LINE" "OFFERS": as expect, through fish's own completion.
    expect_fish() {
        local got
        got=$(fish --no-config -c "source '$completion/orvana-cli.fish'; complete -C '$1'" |
            cut -f1 | sort | tr '\n' ' ' | sed 's/ $//')
        if [ "$got" = "$2" ]; then
            echo "PASS: fish '$1'"
        else
            echo "FAIL: fish '$1' offers '$got', expected '$2'"
            failed=1
        fi
    }
    expect_fish "orvana-cli ne" "next"
    expect_fish "orvana-cli add x.orv --pr" "--priority"
    expect_fish "orvana-cli edit x.orv --repeat no" "none"
    expect_fish "orvana-cli add x.orv --repeat no" ""
    expect_fish "orvana-cli search x.orv --de" "--details"
    expect_fish "orvana-cli agenda home.orv --to fr" "friday"
    expect_fish "orvana-cli print home.orv --from t" ""
fi
exit $failed
