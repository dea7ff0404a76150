# fish completion of orvana-cli: commands, their options, and the calendar, iCalendar and PDF files
# they take.

# The commands: the one place to change when orvana-cli gains one (its options follow below).
set -l commands dump agenda convert export import print

complete -c orvana-cli -f
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'
complete -c orvana-cli -l help -d 'Print the help'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a dump -d 'Print every event record as JSON'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a agenda -d 'List the events of each day of a range'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a convert -d 'Write a calendar to another file'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a export -d 'Write the events to an iCalendar file'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a import -d 'Add the events of an iCalendar file'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a print -d 'Write the printed pages as PDF'

# The options of each command.
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda print' -l from -x -d 'First day (YYYY-MM-DD)'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda print' -l to -x -d 'Last day (YYYY-MM-DD)'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda' -l json -d 'Print JSON'
complete -c orvana-cli -n '__fish_seen_subcommand_from convert' -l meta -d 'Also write the sidecar'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l format -x -a 'month daily' -d 'Page layout'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l pdf -r -k -a '(__fish_complete_suffix .pdf)' -d 'PDF file to write'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l font-size -x -d 'Font size in points'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l margins -x -d 'Margins in inches (L,T,R,B)'

# The files: calendars, and iCalendar files for export and import.
complete -c orvana-cli -n "__fish_seen_subcommand_from $commands" -k -a '(__fish_complete_suffix .orv)'
complete -c orvana-cli -n '__fish_seen_subcommand_from export import' -k -a '(__fish_complete_suffix .ics)'
