# fish completion of orvana-cli: commands, their options, and the calendar, iCalendar and PDF files
# they take.

# The commands: the one place to change when orvana-cli gains one (its options follow below).
set -l commands dump agenda convert export import print add edit delete search reminders next

complete -c orvana-cli -f
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'
complete -c orvana-cli -l help -d 'Print the help'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a dump -d 'Print every event record as JSON'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a agenda -d 'List the events of each day of a range'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a convert -d 'Write a calendar to another file'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a export -d 'Write the events to an iCalendar file'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a import -d 'Add the events of an iCalendar file'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a print -d 'Write the printed pages as PDF'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a add -d 'Add an event'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a edit -d 'Change the fields of an event'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a delete -d 'Delete events by UID or by text and date'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a search -d 'Find the events that hold words'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a reminders -d 'List the reminders due now'
complete -c orvana-cli -n "not __fish_seen_subcommand_from $commands" -a next -d 'Print the next occurrences'

# The options of each command.
# agenda and search also take days relative to today.
set -l days 'today tomorrow yesterday +7d monday tuesday wednesday thursday friday saturday sunday'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l from -x -d 'First day (YYYY-MM-DD)'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l to -x -d 'Last day (YYYY-MM-DD)'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda search' -l from -x -a "$days" -d 'First day'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda search' -l to -x -a "$days" -d 'Last day'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda' -l days -x -d 'Number of days from --from'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda' -l color -d 'Colour anywhere'
complete -c orvana-cli -n '__fish_seen_subcommand_from agenda add edit search reminders next' -l json -d 'Print JSON'
complete -c orvana-cli -n '__fish_seen_subcommand_from convert' -l meta -d 'Also write the sidecar'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l format -x -a 'month daily' -d 'Page layout'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l pdf -r -k -a '(__fish_complete_suffix .pdf)' -d 'PDF file to write'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l font-size -x -d 'Font size in points'
complete -c orvana-cli -n '__fish_seen_subcommand_from print' -l margins -x -d 'Margins in inches (L,T,R,B)'

# add and edit set the fields of an event; edit also takes none for what it can take away.
complete -c orvana-cli -n '__fish_seen_subcommand_from add edit delete' -l date -x -d 'Date (YYYY-MM-DD)'
complete -c orvana-cli -n '__fish_seen_subcommand_from add edit' -l description -x -d 'Description'
complete -c orvana-cli -n '__fish_seen_subcommand_from add edit' -l begin -x -d 'Begin time (HH:MM)'
complete -c orvana-cli -n '__fish_seen_subcommand_from add' -l end -x -d 'End time (HH:MM)'
complete -c orvana-cli -n '__fish_seen_subcommand_from edit' -l end -x -a none -d 'End time (HH:MM) or none'
complete -c orvana-cli -n '__fish_seen_subcommand_from add edit' -l details -x -d 'Details'
complete -c orvana-cli -n '__fish_seen_subcommand_from add edit' -l priority -x -a '1 2 3 4 5 6 7 8 9 10' -d 'Priority, 1 high to 10 low'
complete -c orvana-cli -n '__fish_seen_subcommand_from add' -l remind -x -a '15m 30m 1h 2h 1d' -d 'Time in advance'
complete -c orvana-cli -n '__fish_seen_subcommand_from edit' -l remind -x -a '15m 30m 1h 2h 1d none' -d 'Time in advance'
complete -c orvana-cli -n '__fish_seen_subcommand_from add' -l repeat -x -a 'daily weekly monthly yearly every' -d 'Rule'
complete -c orvana-cli -n '__fish_seen_subcommand_from edit' -l repeat -x -a 'daily weekly monthly yearly every none' -d 'Rule'
complete -c orvana-cli -n '__fish_seen_subcommand_from add' -l until -x -d 'Last day of the rule (YYYY-MM-DD)'
complete -c orvana-cli -n '__fish_seen_subcommand_from edit' -l until -x -a none -d 'Last day of the rule (YYYY-MM-DD) or none'
complete -c orvana-cli -n '__fish_seen_subcommand_from delete' -l match -x -d 'Text of the description'
complete -c orvana-cli -n '__fish_seen_subcommand_from search' -l whole-word -d 'Whole words only'
complete -c orvana-cli -n '__fish_seen_subcommand_from search' -l case -d 'Same case only'
complete -c orvana-cli -n '__fish_seen_subcommand_from search' -l details -d 'Also in the details'
complete -c orvana-cli -n '__fish_seen_subcommand_from search' -l any -d 'Any one of the words'
complete -c orvana-cli -n '__fish_seen_subcommand_from search reminders next' -l at -x -d 'Moment taken as now (YYYY-MM-DDTHH:MM)'
complete -c orvana-cli -n '__fish_seen_subcommand_from next' -l count -x -d 'Number of occurrences (1 to 1000)'

# The files: calendars, and iCalendar files for export and import.
complete -c orvana-cli -n "__fish_seen_subcommand_from $commands" -k -a '(__fish_complete_suffix .orv)'
complete -c orvana-cli -n '__fish_seen_subcommand_from export import' -k -a '(__fish_complete_suffix .ics)'
