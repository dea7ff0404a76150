# bash completion of orvana-cli: commands, their options, and the calendar, iCalendar and PDF files
# they take.

# The commands, and the options each takes: the one place to change when orvana-cli gains one.
_orvana_cli_commands='dump agenda convert export import print add edit delete search reminders next'
_orvana_cli_command_options() {
    case $1 in
    agenda) echo '--from --to --days --json --color' ;;
    convert) echo '--meta' ;;
    print) echo '--from --to --format --pdf --font-size --margins' ;;
    add | edit) echo '--date --description --begin --end --details --priority --remind --repeat --until --json' ;;
    delete) echo '--match --date' ;;
    search) echo '--whole-word --case --details --any --from --to --at --json' ;;
    reminders) echo '--at --json' ;;
    next) echo '--count --at --json' ;;
    esac
}
# Whether option $2 of command $1 takes a value (search's --details is a flag, add's takes a text).
_orvana_cli_takes_value() {
    case $2 in
    --from | --to | --format | --pdf | --font-size | --margins | --days | --date | --description | \
        --begin | --end | --priority | --remind | --repeat | --until | --match | --at | --count)
        return 0
        ;;
    --details) [[ $1 == add || $1 == edit ]] ;;
    *) return 1 ;;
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
    # Suggested values; edit also takes none for what it can take away.
    local none=''
    [ "$command" = edit ] && none=none
    case $prev in
    --format)
        COMPREPLY=($(compgen -W 'month daily' -- "$cur"))
        return 0
        ;;
    --pdf)
        _orvana_cli_files pdf
        return 0
        ;;
    --from | --to)
        [[ $command == agenda || $command == search ]] &&
            COMPREPLY=($(compgen -W 'today tomorrow yesterday +7d monday tuesday wednesday thursday
                friday saturday sunday' -- "$cur"))
        return 0
        ;;
    --priority)
        COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8 9 10' -- "$cur"))
        return 0
        ;;
    --remind)
        COMPREPLY=($(compgen -W "15m 30m 1h 2h 1d $none" -- "$cur"))
        return 0
        ;;
    --repeat)
        COMPREPLY=($(compgen -W "daily weekly monthly yearly every $none" -- "$cur"))
        return 0
        ;;
    --end | --until)
        COMPREPLY=($(compgen -W "$none" -- "$cur"))
        return 0
        ;;
    *)
        _orvana_cli_takes_value "$command" "$prev" && return 0
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_orvana_cli_command_options "$command") --help" -- "$cur"))
        return 0
    fi
    # Which argument of the command this is, leaving out options and their values.
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if _orvana_cli_takes_value "$command" "$word"; then
            ((i++))
        elif [[ $word != -* ]]; then
            ((positional++))
        fi
    done
    local kinds
    read -r -a kinds <<<"$(_orvana_cli_command_files "$command")"
    [ "$positional" -lt "${#kinds[@]}" ] || return 0
    _orvana_cli_files "${kinds[positional]}"
}

shopt -s extglob
complete -F _orvana_cli orvana-cli
