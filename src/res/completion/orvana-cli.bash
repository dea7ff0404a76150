# bash completion of orvana-cli: commands, their options, and the calendar, iCalendar and PDF files
# they take.

# The commands, and the options each takes: the one place to change when orvana-cli gains one.
_orvana_cli_commands='dump agenda convert export import print'
_orvana_cli_command_options() {
    case $1 in
    agenda) echo '--from --to --json' ;;
    convert) echo '--meta' ;;
    print) echo '--from --to --format --pdf --font-size --margins' ;;
    esac
}
# The kinds of file each command takes, in the order of its arguments; others take calendars.
_orvana_cli_command_files() {
    case $1 in
    export) echo 'orv ics' ;;
    import) echo 'ics orv' ;;
    convert) echo 'orv orv' ;;
    *) echo 'orv' ;;
    esac
}

# Files with the extension $1 (either case) and folders, into COMPREPLY.
_orvana_cli_files() {
    local IFS=$'\n' upper
    upper=$(printf '%s' "$1" | tr '[:lower:]' '[:upper:]')
    COMPREPLY=($(compgen -f -X "!*.@($1|$upper)" -- "$cur") $(compgen -d -- "$cur"))
    compopt -o filenames 2>/dev/null
}

_orvana_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command='' i word positional=0
    COMPREPLY=()
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$_orvana_cli_commands --version --help" -- "$cur"))
        return 0
    fi
    command=${COMP_WORDS[1]}
    case $prev in
    --format)
        COMPREPLY=($(compgen -W 'month daily' -- "$cur"))
        return 0
        ;;
    --pdf)
        _orvana_cli_files pdf
        return 0
        ;;
    --from | --to | --font-size | --margins)
        return 0
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_orvana_cli_command_options "$command") --help" -- "$cur"))
        return 0
    fi
    # Which argument of the command this is, leaving out options and their values.
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
        --from | --to | --format | --pdf | --font-size | --margins) ((i++)) ;;
        -*) ;;
        *) ((positional++)) ;;
        esac
    done
    local kinds
    read -r -a kinds <<<"$(_orvana_cli_command_files "$command")"
    [ "$positional" -lt "${#kinds[@]}" ] || return 0
    _orvana_cli_files "${kinds[positional]}"
}

shopt -s extglob
complete -F _orvana_cli orvana-cli
