<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppStrings</name>
    <message>
        <location filename="../src/res/strings_app.cpp" line="14"/>
        <source>Orvana

Orvana
Orvana Files (*.orv)
.ORV
Vantry.Document
Orvana Document</source>
        <extracomment>Seven lines: translate only the 4th (keep &quot;(*.orv)&quot;) and the 7th; the others stay as they are.</extracomment>
        <translation>Orvana

Orvana
Orvana-Dateien (*.orv)
.ORV
Vantry.Document
Orvana-Dokument</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="15"/>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="16"/>
        <source>Select an object on which to get Help</source>
        <translation>Wählen Sie ein Objekt, zu dem Sie Hilfe erhalten möchten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="18"/>
        <source>CAP</source>
        <extracomment>Status-bar indicator of Caps Lock; a few letters.</extracomment>
        <translation>GROSS</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="20"/>
        <source>NUM</source>
        <extracomment>Status-bar indicator of Num Lock; a few letters.</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="21"/>
        <source>Save changes to %s?</source>
        <translation>Änderungen an %s speichern?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="23"/>
        <source>All Files (*)</source>
        <extracomment>Keep the pattern &quot;(*)&quot;.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="24"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="25"/>
        <source>Save As</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="27"/>
        <source>Start Orvana, the desktop calendar; open FILE when given.</source>
        <translation>Orvana starten, den Desktop-Kalender; FILE öffnen, falls angegeben.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="28"/>
        <source>The calendar file to open.</source>
        <translation>Die zu öffnende Kalenderdatei.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="29"/>
        <source>Print FILE and end.</source>
        <translation>FILE drucken und beenden.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="30"/>
        <source>Print FILE on PRINTER and end.</source>
        <translation>FILE auf PRINTER drucken und beenden.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="31"/>
        <source>Open the sample calendar, creating it in your data folder on first use.</source>
        <translation>Den Beispielkalender öffnen; beim ersten Mal wird er im Datenordner angelegt.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="32"/>
        <source>Cannot create the sample calendar %s.</source>
        <translation>Der Beispielkalender %s kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="33"/>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="34"/>
        <source>%s was changed by another program since it was opened. Save and replace it?</source>
        <translation>%s wurde seit dem Öffnen von einem anderen Programm geändert. Speichern und ersetzen?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="35"/>
        <source>&amp;Save and replace it</source>
        <translation>&amp;Speichern und ersetzen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="36"/>
        <source>&amp;Reload it</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="37"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="38"/>
        <source>%s was changed by another program. Reload it?</source>
        <translation>%s wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="39"/>
        <source>&amp;Show Orvana</source>
        <translation>Orvana &amp;anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="40"/>
        <source>&amp;Display Reminders</source>
        <translation>&amp;Erinnerungen anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="42"/>
        <source>Start in the notification area without showing the window.</source>
        <translation>Im Benachrichtigungsbereich starten, ohne das Fenster anzuzeigen.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="43"/>
        <source>Added by orvana-cli: %s</source>
        <translation>Hinzugefügt von orvana-cli: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="44"/>
        <source>Changed by orvana-cli: %s</source>
        <translation>Geändert von orvana-cli: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_app.cpp" line="45"/>
        <source>Deleted by orvana-cli: %d event(s)</source>
        <translation>
            <numerusform>Gelöscht von orvana-cli: %d Termin</numerusform>
            <numerusform>Gelöscht von orvana-cli: %d Termine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutostartEntry</name>
    <message>
        <location filename="../src/platform/autostart.cpp" line="41"/>
        <source>Reminders of your calendar in the notification area</source>
        <translation>Erinnerungen Ihres Kalenders im Benachrichtigungsbereich</translation>
    </message>
    <message>
        <location filename="../src/platform/autostart.cpp" line="61"/>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>CCalendarLock</name>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="39"/>
        <source>cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="44"/>
        <source>another orvana-cli is changing the calendar; nothing was changed</source>
        <translation>ein anderes orvana-cli ändert gerade den Kalender; nichts wurde geändert</translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="48"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="52"/>
        <source>--print-to needs a printer name</source>
        <translation>--print-to braucht einen Druckernamen</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="63"/>
        <source>--print and --print-to cannot be combined</source>
        <translation>--print und --print-to können nicht kombiniert werden</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="65"/>
        <source>only one FILE may be given</source>
        <translation>nur eine FILE darf angegeben werden</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="67"/>
        <source>--sample takes no FILE</source>
        <translation>--sample nimmt keine FILE</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="69"/>
        <source>%1 needs a FILE</source>
        <translation>%1 braucht eine FILE</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="84"/>
        <source>Usage: orvana [FILE]
       orvana --print FILE
       orvana --print-to PRINTER FILE
       orvana --sample
       orvana --hidden
</source>
        <extracomment>Option names (--print) stay as they are.</extracomment>
        <translation>Aufruf: orvana [FILE]
        orvana --print FILE
        orvana --print-to PRINTER FILE
        orvana --sample
        orvana --hidden
</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="97"/>
        <source>Show this text and end.</source>
        <translation>Diesen Text anzeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="99"/>
        <source>Show the version and end.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/mainframe.cpp" line="164"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/app/mainframe.cpp" line="238"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CReminderAlerts</name>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="70"/>
        <source>%n reminders</source>
        <extracomment>The title of a notification naming several reminders.</extracomment>
        <translation>
            <numerusform>%n Erinnerung</numerusform>
            <numerusform>%n Erinnerungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="78"/>
        <source>and %n more</source>
        <extracomment>The last line of a notification, counting the reminders it does not name.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/dialogs/reminderalerts.cpp" line="84"/>
        <source>%1 — %2 at %3</source>
        <extracomment>A reminder in a notification: %1 the event&apos;s description, %2 the long date, %3 the begin time.</extracomment>
        <translation>%1 — %2 um %3</translation>
    </message>
    <message>
        <location filename="../src/dialogs/reminderalerts.cpp" line="87"/>
        <source>%1 — %2</source>
        <extracomment>A reminder in a notification: %1 the event&apos;s description, %2 the long date.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>CVantryApp</name>
    <message>
        <location filename="../src/app/vantryapp.cpp" line="306"/>
        <source>Recent File</source>
        <translation>Letzte Datei</translation>
    </message>
    <message>
        <location filename="../src/app/vantryapp.cpp" line="651"/>
        <source>the change could not be read</source>
        <translation>die Änderung konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CVantryDoc</name>
    <message>
        <location filename="../src/store/vantrydoc.cpp" line="43"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="76"/>
        <source>usage: orvana-cli dump FILE
       orvana-cli agenda FILE --from YYYY-MM-DD --to YYYY-MM-DD [--json] [--color]
       orvana-cli agenda FILE --from YYYY-MM-DD --days N [--json] [--color]
       orvana-cli convert IN OUT [--meta]
       orvana-cli export CAL.orv OUT.ics
       orvana-cli import IN.ics CAL.orv
       orvana-cli print FILE --from YYYY-MM-DD --to YYYY-MM-DD
                  --format month|daily --pdf OUT.pdf
                  [--font-size PT] [--margins L,T,R,B]
       orvana-cli add CAL.orv --date YYYY-MM-DD --description TEXT [--begin HH:MM]
                  [--end HH:MM] [--details TEXT] [--priority 1..10]
                  [--remind 15m|2h|1d] [--repeat RULE] [--until YYYY-MM-DD] [--json]
       orvana-cli edit CAL.orv UID [--date YYYY-MM-DD] [--description TEXT]
                  [--begin HH:MM] [--end HH:MM|none] [--details TEXT]
                  [--priority 1..10] [--remind 15m|2h|1d|none] [--repeat RULE|none]
                  [--until YYYY-MM-DD|none] [--json]
       orvana-cli delete CAL.orv (UID... | --match TEXT --date YYYY-MM-DD)
       orvana-cli search CAL.orv WORDS... [--whole-word] [--case] [--details] [--any]
                  [--from YYYY-MM-DD --to YYYY-MM-DD] [--at YYYY-MM-DDTHH:MM] [--json]
       orvana-cli reminders CAL.orv [--at YYYY-MM-DDTHH:MM] [--json]
       orvana-cli next CAL.orv [--count N] [--at YYYY-MM-DDTHH:MM] [--json]
       orvana-cli --version | --help
</source>
        <extracomment>Command names and option names (--json) stay as they are.</extracomment>
        <translation>Aufruf: orvana-cli dump FILE
        orvana-cli agenda FILE --from YYYY-MM-DD --to YYYY-MM-DD [--json] [--color]
        orvana-cli agenda FILE --from YYYY-MM-DD --days N [--json] [--color]
        orvana-cli convert IN OUT [--meta]
        orvana-cli export CAL.orv OUT.ics
        orvana-cli import IN.ics CAL.orv
        orvana-cli print FILE --from YYYY-MM-DD --to YYYY-MM-DD
                   --format month|daily --pdf OUT.pdf
                   [--font-size PT] [--margins L,T,R,B]
        orvana-cli add CAL.orv --date YYYY-MM-DD --description TEXT [--begin HH:MM]
                   [--end HH:MM] [--details TEXT] [--priority 1..10]
                   [--remind 15m|2h|1d] [--repeat RULE] [--until YYYY-MM-DD] [--json]
        orvana-cli edit CAL.orv UID [--date YYYY-MM-DD] [--description TEXT]
                   [--begin HH:MM] [--end HH:MM|none] [--details TEXT]
                   [--priority 1..10] [--remind 15m|2h|1d|none] [--repeat RULE|none]
                   [--until YYYY-MM-DD|none] [--json]
        orvana-cli delete CAL.orv (UID... | --match TEXT --date YYYY-MM-DD)
        orvana-cli search CAL.orv WORDS... [--whole-word] [--case] [--details] [--any]
                   [--from YYYY-MM-DD --to YYYY-MM-DD] [--at YYYY-MM-DDTHH:MM] [--json]
        orvana-cli reminders CAL.orv [--at YYYY-MM-DDTHH:MM] [--json]
        orvana-cli next CAL.orv [--count N] [--at YYYY-MM-DDTHH:MM] [--json]
        orvana-cli --version | --help
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="103"/>
        <source>Commands:
  dump FILE        Print every event record of the calendar FILE as JSON, in file order.
  agenda FILE      List the events of each day from --from to --to (inclusive), or of --days N
                   days from --from, ordered by begin time; days without events are left out.
                   --json prints JSON. On a terminal the lines fit its width and have colour
                   (not with NO_COLOR set); --color gives colour anywhere.
  convert IN OUT   Read the calendar IN and write it to OUT (no backup copy; with --meta also
                   OUT.meta, the sidecar that keeps each event&apos;s UID).
  export CAL OUT   Write every event of the calendar CAL to the iCalendar file OUT.
  import IN CAL    Add the events of the iCalendar file IN to the calendar CAL (made when missing,
                   saved with its backup copy) and print a line for each event that was changed
                   or skipped, then the counts.
  print FILE       Write the printed pages of FILE from --from to --to as the PDF --pdf OUT.pdf:
                   --format month gives one calendar month a page (the range widened to whole
                   months), daily the events of each day as lines. --font-size (whole points) and
                   --margins (inches) replace the printer font&apos;s size and the margins of the
                   settings.
  add CAL          Add an event to the calendar CAL (made when missing) and print it with its UID
                   (--json: one object as dump prints it). Without --begin it has no time of day.
                   Checked as the event editor checks it; a repeating event starts on its first
                   occurrence on or after --date.
  edit CAL UID     Change the fields given of the event UID and print it (--json as add); none
                   clears --end, --remind, --repeat and --until.
  delete CAL       Delete the events UID...; or with --match TEXT --date D the one event of that
                   day whose description holds TEXT (more or none: they are listed, nothing
                   changes).
  search CAL       The events whose description holds every one of WORDS (words, or &quot;quoted
                   phrases&quot;; an argument with spaces is a phrase), each with its next occurrence
                   on or after today (--at sets today): --any one of them, --whole-word whole
                   words, --case the same case, --details in the details too, --from and --to
                   start dates in that range. --json prints JSON.
  reminders CAL    The reminders due at --at (default now), as Display Reminders lists them.
                   --json prints JSON.
  next CAL         The next --count (default 1) occurrences from --at (default now), one a line:
                   &quot;14:00 Dentist (in 2 h)&quot;. --json prints JSON.
  --version        Print the version.
  --help           Print this help.
</source>
        <extracomment>Command names and option names (--json) stay as they are.</extracomment>
        <translation>Befehle:
  dump FILE        Gibt jeden Termin-Datensatz der Kalenderdatei FILE als JSON aus, in Dateireihenfolge.
  agenda FILE      Listet die Termine jedes Tages von --from bis --to (einschließlich) oder von --days N
                   Tagen ab --from auf, nach Beginn sortiert; Tage ohne Termine werden ausgelassen.
                   --json gibt JSON aus. In einem Terminal passen die Zeilen in dessen Breite und sind
                   farbig (nicht, wenn NO_COLOR gesetzt ist); --color gibt überall Farbe.
  convert IN OUT   Liest den Kalender IN und schreibt ihn nach OUT (ohne Sicherungskopie; mit --meta
                   auch OUT.meta, die Begleitdatei, die die UID jedes Termins bewahrt).
  export CAL OUT   Schreibt jeden Termin des Kalenders CAL in die iCalendar-Datei OUT.
  import IN CAL    Fügt die Termine der iCalendar-Datei IN dem Kalender CAL hinzu (angelegt, falls er
                   fehlt, mit Sicherungskopie gespeichert) und gibt eine Zeile für jeden geänderten
                   oder übersprungenen Termin aus, dann die Anzahlen.
  print FILE       Schreibt die gedruckten Seiten von FILE von --from bis --to als PDF --pdf OUT.pdf:
                   --format month gibt einen Kalendermonat pro Seite (der Zeitraum auf ganze Monate
                   erweitert), daily die Termine jedes Tages als Zeilen. --font-size (ganze Punkt)
                   und --margins (Zoll) ersetzen die Größe der Druckerschrift und die Ränder der
                   Einstellungen.
  add CAL          Fügt dem Kalender CAL einen Termin hinzu (angelegt, falls er fehlt) und gibt ihn mit
                   seiner UID aus (--json: ein Objekt, wie dump es ausgibt). Ohne --begin hat er keine
                   Uhrzeit. Geprüft wie im Termin-Editor; ein sich wiederholender Termin beginnt mit
                   seinem ersten Vorkommen am oder nach --date.
  edit CAL UID     Ändert die angegebenen Felder des Termins UID und gibt ihn aus (--json wie bei add);
                   none leert --end, --remind, --repeat und --until.
  delete CAL       Löscht die Termine UID...; oder mit --match TEXT --date D den einen Termin jenes
                   Tages, dessen Beschreibung TEXT enthält (bei mehreren oder keinem: sie werden
                   aufgelistet, nichts ändert sich).
  search CAL       Die Termine, deren Beschreibung jedes der WORDS enthält (Wörter oder &quot;Phrasen in
                   Anführungszeichen&quot;; ein Argument mit Leerzeichen ist eine Phrase), jeweils mit dem
                   nächsten Vorkommen ab heute (--at setzt heute): --any eines davon, --whole-word
                   ganze Wörter, --case dieselbe Groß-/Kleinschreibung, --details auch in den Details,
                   --from und --to Startdaten in diesem Zeitraum. --json gibt JSON aus.
  reminders CAL    Die zu --at (Vorgabe: jetzt) fälligen Erinnerungen, wie Erinnerungen anzeigen sie
                   auflistet. --json gibt JSON aus.
  next CAL         Die nächsten --count (Vorgabe 1) Vorkommen ab --at (Vorgabe: jetzt), eines pro
                   Zeile: &quot;14:00 Zahnarzt (in 2 Std.)&quot;. --json gibt JSON aus.
  --version        Gibt die Version aus.
  --help           Gibt diese Hilfe aus.
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="144"/>
        <source>RULE (--repeat): daily | every N days | weekly [DAYS] | every N weeks [DAYS] |
  monthly [D] | monthly ORDINAL KIND | every N months D | every N months ORDINAL KIND |
  yearly [MONTH D] | yearly ORDINAL KIND of MONTH. DAYS: mon,thu (sun to sat, also weekdays,
  weekends); ORDINAL: first, second, third, fourth, last (or 1st to 4th); KIND: a day of the week,
  day, weekday or weekend day; MONTH: jan to dec. Left out, DAYS, D and MONTH D are the start
  date&apos;s. Examples: &quot;every 2 weeks fri&quot;, &quot;monthly last friday&quot;, &quot;yearly 2nd sunday of may&quot;.
</source>
        <extracomment>The words of a rule (daily, every, weeks, mon, first, last, of, ...) stay English: orvana-cli reads them so in every language.</extracomment>
        <translation>RULE (--repeat): daily | every N days | weekly [DAYS] | every N weeks [DAYS] |
  monthly [D] | monthly ORDINAL KIND | every N months D | every N months ORDINAL KIND |
  yearly [MONTH D] | yearly ORDINAL KIND of MONTH. DAYS: mon,thu (sun bis sat, auch weekdays,
  weekends); ORDINAL: first, second, third, fourth, last (oder 1st bis 4th); KIND: ein Wochentag,
  day, weekday oder weekend day; MONTH: jan bis dec. Ohne Angabe gelten für DAYS, D und MONTH D
  die Werte des Startdatums. Die Wörter bleiben englisch. Beispiele: &quot;every 2 weeks fri&quot;,
  &quot;monthly last friday&quot;, &quot;yearly 2nd sunday of may&quot;.
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="154"/>
        <source>Dates are YYYY-MM-DD within the years 1900 to 2100; --from and --to of agenda and search also take
today, tomorrow, yesterday, +7d, -3d or a weekday name (that day on or after today). Dates, times
and the first day of the week follow the locale of LC_ALL, LC_TIME or LANG.
Changes are saved with the backup copy and the sidecar, under the lock file CAL.orv.lock beside
the calendar. When Orvana has the calendar open the change is handed to it (and saved there unless
it has other unsaved changes); where it cannot take it, nothing is changed and the status is 1.
Exit status: 0 success, 1 a file could not be read or written or a change could not be made,
2 wrong usage.
</source>
        <extracomment>today, tomorrow, yesterday and the weekday names stay English: orvana-cli reads them so.</extracomment>
        <translation>Daten sind YYYY-MM-DD in den Jahren 1900 bis 2100; --from und --to von agenda und search nehmen auch
today, tomorrow, yesterday, +7d, -3d oder einen englischen Wochentagsnamen (jener Tag ab heute).
Daten, Uhrzeiten und der erste Wochentag folgen dem Gebietsschema von LC_ALL, LC_TIME oder LANG.
Änderungen werden mit der Sicherungskopie und der Begleitdatei gespeichert, unter der Sperrdatei
CAL.orv.lock neben dem Kalender. Hat Orvana den Kalender geöffnet, wird die Änderung dorthin übergeben
(und dort gespeichert, sofern es keine anderen ungespeicherten Änderungen gibt); kann es sie nicht
annehmen, wird nichts geändert und der Status ist 1.
Exit-Status: 0 Erfolg, 1 eine Datei konnte nicht gelesen oder geschrieben oder eine Änderung nicht
vorgenommen werden, 2 falscher Aufruf.
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="175"/>
        <source>orvana-cli %1: the Orvana calendar without a display.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>orvana-cli %1: der Orvana-Kalender ohne Bildschirm.</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="186"/>
        <source>%1: %2</source>
        <extracomment>%1 is a command of orvana-cli (agenda, print, ...), %2 what is wrong with its arguments</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="192"/>
        <source>orvana-cli: %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 what happened to it</extracomment>
        <translation>orvana-cli: %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="200"/>
        <source>orvana-cli: %1 (see orvana-cli --help)</source>
        <translation>orvana-cli: %1 (siehe orvana-cli --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="239"/>
        <source>writing it would replace the calendar %1; nothing was written</source>
        <translation>das Schreiben würde den Kalender %1 ersetzen; nichts wurde geschrieben</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="283"/>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="291"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="310"/>
        <location filename="../src/cli/clicommands.cpp" line="635"/>
        <location filename="../src/cli/clicommands.cpp" line="1002"/>
        <location filename="../src/cli/clicommands.cpp" line="1117"/>
        <location filename="../src/cli/clicommands.cpp" line="1118"/>
        <location filename="../src/cli/clicommands.cpp" line="1512"/>
        <location filename="../src/cli/clicommands.cpp" line="1513"/>
        <location filename="../src/cli/clicommands.cpp" line="1635"/>
        <location filename="../src/cli/clicommands.cpp" line="1636"/>
        <source>--%1 needs a date (YYYY-MM-DD)</source>
        <translation>--%1 braucht ein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="328"/>
        <source>%1 expects a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 erwartet ein Datum als YYYY-MM-DD, nicht „%2“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="336"/>
        <source>%1 %2 is not a real date</source>
        <translation>%1 %2 ist kein gültiges Datum</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="340"/>
        <location filename="../src/cli/clicommands.cpp" line="736"/>
        <source>%1 %2 lies outside the years %3 to %4</source>
        <translation>%1 %2 liegt außerhalb der Jahre %3 bis %4</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="479"/>
        <source>dump takes one calendar file</source>
        <translation>dump nimmt eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="636"/>
        <source>--%1 needs a time (HH:MM)</source>
        <translation>--%1 braucht eine Uhrzeit (HH:MM)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="637"/>
        <source>--%1 needs a time (HH:MM) or none</source>
        <translation>--%1 braucht eine Uhrzeit (HH:MM) oder none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="638"/>
        <location filename="../src/cli/clicommands.cpp" line="639"/>
        <location filename="../src/cli/clicommands.cpp" line="1001"/>
        <source>--%1 needs a text</source>
        <translation>--%1 braucht einen Text</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="640"/>
        <source>--%1 needs a priority from 1 to 10</source>
        <translation>--%1 braucht eine Priorität von 1 bis 10</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="642"/>
        <source>--%1 needs a time in advance (15m, 2h, 1d) or none</source>
        <translation>--%1 braucht eine Vorlaufzeit (15m, 2h, 1d) oder none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="643"/>
        <source>--%1 needs a rule (see orvana-cli --help) or none</source>
        <translation>--%1 braucht eine Regel (siehe orvana-cli --help) oder none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="644"/>
        <source>--%1 needs a date (YYYY-MM-DD) or none</source>
        <translation>--%1 braucht ein Datum (YYYY-MM-DD) oder none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="662"/>
        <location filename="../src/cli/clicommands.cpp" line="1653"/>
        <source>--%1 needs a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="691"/>
        <source>%1 expects a moment as YYYY-MM-DDTHH:MM, not &apos;%2&apos;</source>
        <translation>%1 erwartet einen Zeitpunkt als YYYY-MM-DDTHH:MM, nicht „%2“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="701"/>
        <source>%1 %2 is not a time of day</source>
        <translation>%1 %2 ist keine Uhrzeit</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="776"/>
        <source>(a rule the editor would not make)</source>
        <translation>(eine Regel, die der Editor nicht erstellen würde)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="780"/>
        <source>repeats %1 until %2</source>
        <extracomment>%1 is the rule in words (&quot;every 2 weeks mon,thu&quot;), %2 its last day as YYYY-MM-DD</extracomment>
        <translation>wiederholt sich %1 bis %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="782"/>
        <source>repeats %1</source>
        <translation>wiederholt sich %1</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="887"/>
        <source>changed and saved by the running Orvana</source>
        <translation>vom laufenden Orvana geändert und gespeichert</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="888"/>
        <source>changed in the running Orvana, where it is not yet saved</source>
        <translation>im laufenden Orvana geändert, dort noch nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="901"/>
        <location filename="../src/cli/clicommands.cpp" line="1844"/>
        <source>%1 is open in Orvana with unsaved changes</source>
        <translation>%1 ist in Orvana mit ungespeicherten Änderungen geöffnet</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="903"/>
        <source>%1 is open in Orvana, which cannot take the change now (a window is open there); nothing was changed</source>
        <translation>%1 ist in Orvana geöffnet, das die Änderung jetzt nicht annehmen kann (dort ist ein Fenster offen); nichts wurde geändert</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="929"/>
        <source>the file keeps changing while it is written; nothing was changed</source>
        <translation>die Datei ändert sich ständig, während sie geschrieben wird; nichts wurde geändert</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="962"/>
        <source>add takes one calendar file</source>
        <translation>add nimmt eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="964"/>
        <source>add needs --date and --description</source>
        <translation>add braucht --date und --description</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="983"/>
        <source>edit takes a calendar file and the UID of an event</source>
        <translation>edit nimmt eine Kalenderdatei und die UID eines Termins</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="988"/>
        <source>edit needs at least one of the options that set a field</source>
        <translation>edit braucht mindestens eine der Optionen, die ein Feld setzen</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1006"/>
        <source>delete takes a calendar file and the UIDs of events</source>
        <translation>delete nimmt eine Kalenderdatei und die UIDs von Terminen</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1011"/>
        <source>delete needs --match and --date together</source>
        <translation>delete braucht --match und --date zusammen</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1014"/>
        <source>delete takes UIDs or --match and --date, not both</source>
        <translation>delete nimmt UIDs oder --match und --date, nicht beides</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1016"/>
        <source>delete needs the UIDs of events, or --match and --date</source>
        <translation>delete braucht die UIDs von Terminen oder --match und --date</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1044"/>
        <source>no event on %1 matches &apos;%2&apos;; nothing was deleted</source>
        <translation>kein Termin am %1 passt zu „%2“; nichts wurde gelöscht</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/clicommands.cpp" line="1050"/>
        <source>%n events on %1 match &apos;%2&apos;; nothing was deleted. Name one by its UID:</source>
        <translation>
            <numerusform>%n Termin am %1 passt zu „%2“; nichts wurde gelöscht. Nennen Sie einen über seine UID:</numerusform>
            <numerusform>%n Termine am %1 passen zu „%2“; nichts wurde gelöscht. Nennen Sie einen über seine UID:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1120"/>
        <location filename="../src/cli/clicommands.cpp" line="1225"/>
        <location filename="../src/cli/clicommands.cpp" line="1297"/>
        <source>--%1 needs a moment (YYYY-MM-DDTHH:MM)</source>
        <translation>--%1 braucht einen Zeitpunkt (YYYY-MM-DDTHH:MM)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1127"/>
        <source>search takes a calendar file and the words to find</source>
        <translation>search nimmt eine Kalenderdatei und die zu suchenden Wörter</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1134"/>
        <source>search needs --from and --to together</source>
        <translation>search braucht --from und --to zusammen</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1142"/>
        <source>search: --from %1 is after --to %2</source>
        <translation>search: --from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1147"/>
        <source>search needs words to find</source>
        <translation>search braucht Wörter zum Suchen</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1209"/>
        <source>now</source>
        <extracomment>When an occurrence is, in brackets after it: &quot;14:00 Dentist (now)&quot;</extracomment>
        <translation>jetzt</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1212"/>
        <source>in %1 min</source>
        <extracomment>&quot;14:00 Dentist (in 5 min)&quot;; kept short, for a status bar</extracomment>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1215"/>
        <source>in %1 h</source>
        <extracomment>&quot;14:00 Dentist (in 2 h)&quot;; kept short, for a status bar</extracomment>
        <translation>in %1 Std.</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1217"/>
        <source>in %1 d</source>
        <extracomment>&quot;2027-01-08 09:00 Team (in 3 d)&quot;; kept short, for a status bar</extracomment>
        <translation>in %1 T.</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1229"/>
        <source>reminders takes one calendar file</source>
        <translation>reminders nimmt eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1279"/>
        <source>due</source>
        <extracomment>A reminder whose time has passed: &quot;2030-03-04 09:00 Daily (due)&quot;</extracomment>
        <translation>fällig</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1295"/>
        <source>--%1 needs a number</source>
        <translation>--%1 braucht eine Zahl</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1301"/>
        <source>next takes one calendar file</source>
        <translation>next nimmt eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1307"/>
        <source>next: --count expects a number from 1 to 1000, not &apos;%1&apos;</source>
        <translation>next: --count erwartet eine Zahl von 1 bis 1000, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1387"/>
        <source>today</source>
        <extracomment>An event of today without a time, in brackets after it: &quot;Dentist (today)&quot;</extracomment>
        <translation>heute</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1514"/>
        <source>--%1 needs a number of days</source>
        <translation>--%1 braucht eine Anzahl Tage</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1518"/>
        <source>agenda takes one calendar file</source>
        <translation>agenda nimmt eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1521"/>
        <source>agenda takes --to or --days, not both</source>
        <translation>agenda nimmt --to oder --days, nicht beides</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1523"/>
        <source>agenda needs --from and --to</source>
        <translation>agenda braucht --from und --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1534"/>
        <source>agenda: --days expects a number of days from 1, not &apos;%1&apos;</source>
        <translation>agenda: --days erwartet eine Anzahl Tage ab 1, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1544"/>
        <source>agenda: --from %1 is after --to %2</source>
        <translation>agenda: --from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1599"/>
        <source>convert takes an input and an output file</source>
        <translation>convert nimmt eine Eingabe- und eine Ausgabedatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1637"/>
        <source>--%1 needs month or daily</source>
        <translation>--%1 braucht month oder daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1638"/>
        <source>--%1 needs a file name</source>
        <translation>--%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1639"/>
        <source>--%1 needs a size in points</source>
        <translation>--%1 braucht eine Größe in Punkt</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1641"/>
        <source>--%1 needs four margins in inches (L,T,R,B)</source>
        <translation>--%1 braucht vier Ränder in Zoll (L,T,R,B)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1686"/>
        <source>print takes one calendar file</source>
        <translation>print nimmt eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1688"/>
        <source>print needs --from and --to</source>
        <translation>print braucht --from und --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1691"/>
        <source>print needs --format month or --format daily</source>
        <translation>print braucht --format month oder --format daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1693"/>
        <source>print needs --pdf OUT.pdf</source>
        <translation>print braucht --pdf OUT.pdf</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1700"/>
        <source>print: --from %1 is after --to %2</source>
        <translation>print: --from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1705"/>
        <source>print: --format is month or daily, not &apos;%1&apos;</source>
        <translation>print: --format ist month oder daily, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1714"/>
        <source>print: --font-size expects whole points from 1 to 144, not &apos;%1&apos;</source>
        <translation>print: --font-size erwartet ganze Punkt von 1 bis 144, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1722"/>
        <source>print: --margins expects four numbers of inches from 0 to 100 as L,T,R,B, not &apos;%1&apos;</source>
        <translation>print: --margins erwartet vier Zahlen in Zoll von 0 bis 100 als L,T,R,B, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1743"/>
        <source>printing needs the Qt Gui application</source>
        <translation>Drucken braucht die Qt-GUI-Anwendung</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1772"/>
        <source>this orvana-cli was built without printing</source>
        <translation>dieses orvana-cli wurde ohne Druckfunktion gebaut</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1783"/>
        <source>export takes a calendar file and an iCalendar file</source>
        <translation>export nimmt eine Kalenderdatei und eine iCalendar-Datei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1827"/>
        <source>import takes an iCalendar file and a calendar file</source>
        <translation>import nimmt eine iCalendar-Datei und eine Kalenderdatei</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1890"/>
        <source>--version takes no arguments</source>
        <translation>--version nimmt keine Argumente</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1919"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1928"/>
        <source>orvana-cli: the output could not be written</source>
        <translation>orvana-cli: die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/commandline.cpp" line="83"/>
        <source>%1 cannot be used: the file name is not valid UTF-8. Rename the file or choose another name.</source>
        <translation>%1 kann nicht verwendet werden: Der Dateiname ist kein gültiges UTF-8. Benennen Sie die Datei um oder wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>CommandRouter</name>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="223"/>
        <source>&amp;Undo</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="224"/>
        <source>&amp;Redo</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="227"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Undo Delete&quot;</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="230"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Redo Delete&quot;</extracomment>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>Create a new document</source>
        <translation>Ein neues Dokument erstellen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter neuem Namen speichern</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save As</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Add the events of an iCalendar file to the calendar</source>
        <translation>Die Termine einer iCalendar-Datei zum Kalender hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Write the calendar&apos;s events, or the selected ones, to an iCalendar file</source>
        <translation>Die Termine des Kalenders oder die ausgewählten in eine iCalendar-Datei schreiben</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Export iCalendar</source>
        <translation>iCalendar exportieren</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="25"/>
        <location filename="../src/res/commands.cpp" line="26"/>
        <location filename="../src/res/commands.cpp" line="27"/>
        <location filename="../src/res/commands.cpp" line="28"/>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Quit the application; prompts to save documents</source>
        <translation>Die Anwendung beenden; fragt nach dem Speichern der Dokumente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Go to previous day</source>
        <translation>Zum vorherigen Tag</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Previous Day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Go to next day</source>
        <translation>Zum nächsten Tag</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Next Day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Go to previous week</source>
        <translation>Zur vorherigen Woche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Previous Week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Go to next week</source>
        <translation>Zur nächsten Woche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Go to previous month</source>
        <translation>Zum vorherigen Monat</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Previous Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Go to next month</source>
        <translation>Zum nächsten Monat</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Go to previous year</source>
        <translation>Zum vorherigen Jahr</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Previous Year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Go to next year</source>
        <translation>Zum nächsten Jahr</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Go to today</source>
        <translation>Zu heute</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View events for selected week</source>
        <translation>Termine der ausgewählten Woche anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View Week</source>
        <translation>Wochenansicht</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo the last change to the events</source>
        <translation>Die letzte Änderung an den Terminen rückgängig machen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo the change last undone</source>
        <translation>Letzte rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add new event</source>
        <translation>Neuen Termin hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add Event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display selected event</source>
        <translation>Ausgewählten Termin anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display Event</source>
        <translation>Termin anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify selected event</source>
        <translation>Ausgewählten Termin bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete selected events</source>
        <translation>Ausgewählte Termine löschen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete Events</source>
        <translation>Termine löschen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Delete selected events, but allow subsequent pasting</source>
        <translation>Ausgewählte Termine löschen, aber späteres Einfügen erlauben</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Cut</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy selected events for subsequent pasting</source>
        <translation>Ausgewählte Termine zum späteren Einfügen kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Insert previously cut or copied events</source>
        <translation>Zuvor ausgeschnittene oder kopierte Termine einfügen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete expired events to save memory, disk space, and improve performance</source>
        <translation>Abgelaufene Termine löschen, um Speicher und Plattenplatz zu sparen und die Leistung zu verbessern</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete Expired Events</source>
        <translation>Abgelaufene Termine löschen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="52"/>
        <source>Restore columns to their default widths</source>
        <translation>Spalten auf ihre Standardbreite zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display reminders</source>
        <translation>Erinnerungen anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display Reminders</source>
        <translation>Erinnerungen anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search for events</source>
        <translation>Nach Terminen suchen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>View results from last search</source>
        <translation>Ergebnisse der letzten Suche anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>Previous Search Results</source>
        <translation>Vorherige Suchergebnisse</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Change the program&apos;s settings</source>
        <translation>Die Einstellungen des Programms ändern</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Show or hide the toolbar</source>
        <translation>Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>List Help topics</source>
        <translation>Hilfethemen auflisten</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <source>Display instructions about how to use help</source>
        <translation>Anleitung zur Verwendung der Hilfe anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <location filename="../src/res/commands.cpp" line="64"/>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="64"/>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Knöpfen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Display help for the current task or command</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="66"/>
        <source>Visit Quenby Works&apos; Web Site</source>
        <translation>Die Website von Quenby Works besuchen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>CommonStrings</name>
    <message>
        <location filename="../src/res/strings.cpp" line="17"/>
        <source>Add Event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="18"/>
        <source>Modify Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="19"/>
        <source>%s to %s</source>
        <translation>%s bis %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="20"/>
        <source>Please enter hour</source>
        <translation>Bitte Stunde eingeben</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="21"/>
        <source>Please enter minute</source>
        <translation>Bitte Minute eingeben</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="22"/>
        <source>Hour must be between 1 and 12</source>
        <translation>Die Stunde muss zwischen 1 und 12 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="23"/>
        <source>Hour must be between 0 and 23</source>
        <translation>Die Stunde muss zwischen 0 und 23 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="24"/>
        <source>Description must not be blank</source>
        <translation>Die Beschreibung darf nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="25"/>
        <source>Minute must be between 0 and 59</source>
        <translation>Die Minute muss zwischen 0 und 59 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="26"/>
        <source>End time cannot be earlier than begin time</source>
        <translation>Das Ende darf nicht vor dem Beginn liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="27"/>
        <source>Date is invalid</source>
        <translation>Das Datum ist ungültig</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="28"/>
        <source>Year cannot be blank</source>
        <translation>Das Jahr darf nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="29"/>
        <source>Year must be between 1900 and 2100</source>
        <translation>Das Jahr muss zwischen 1900 und 2100 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="30"/>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="31"/>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="32"/>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="33"/>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="34"/>
        <source>last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="35"/>
        <source>At least one day must be selected</source>
        <translation>Mindestens ein Tag muss ausgewählt sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="36"/>
        <source>Minutes must not be blank</source>
        <translation>Minuten dürfen nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="37"/>
        <source>Hours must not be blank</source>
        <translation>Stunden dürfen nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="38"/>
        <source>Days must not be blank</source>
        <translation>Tage dürfen nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="39"/>
        <source>Minutes must be between 0 and 59</source>
        <translation>Minuten müssen zwischen 0 und 59 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="40"/>
        <source>Hours must be between 1 and 23</source>
        <translation>Stunden müssen zwischen 1 und 23 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="41"/>
        <source>Days must be between 1 and 99</source>
        <translation>Tage müssen zwischen 1 und 99 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="42"/>
        <source>Weeks must not be blank</source>
        <translation>Wochen dürfen nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="43"/>
        <source>Weeks must be between 1 and 99</source>
        <translation>Wochen müssen zwischen 1 und 99 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="44"/>
        <source>Day must not be blank</source>
        <translation>Der Tag darf nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="45"/>
        <source>Day must be between 1 and 31</source>
        <translation>Der Tag muss zwischen 1 und 31 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="46"/>
        <source>Months must not be blank</source>
        <translation>Monate dürfen nicht leer sein</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="47"/>
        <source>Months must be between 1 and 99</source>
        <translation>Monate müssen zwischen 1 und 99 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="49"/>
        <source>The &quot;To&quot; date cannot be earlier than the Start Date, which is %s.</source>
        <translation>Das „Bis“-Datum darf nicht vor dem Startdatum (%s) liegen.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="50"/>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="51"/>
        <source>weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="52"/>
        <source>weekend day</source>
        <translation>Wochenendtag</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="54"/>
        <source>R</source>
        <extracomment>One letter in the event list marking an event that repeats.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="57"/>
        <source>This file (%s) requires Orvana version %d</source>
        <translation>Diese Datei (%s) erfordert Orvana-Version %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="59"/>
        <source>Display Reminders</source>
        <translation>Erinnerungen anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="60"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="61"/>
        <source>Delete selected event?</source>
        <translation>Ausgewählten Termin löschen?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="62"/>
        <source>Delete selected events?</source>
        <translation>Ausgewählte Termine löschen?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings.cpp" line="63"/>
        <source>Event repeats for %d day(s)</source>
        <translation>
            <numerusform>Wiederholung über %d Tag</numerusform>
            <numerusform>Wiederholung über %d Tage</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="64"/>
        <source>Display Event - %s</source>
        <translation>Termin anzeigen - %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="65"/>
        <source>Description:  %s</source>
        <translation>Beschreibung:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="66"/>
        <source>Start Date:  %s</source>
        <translation>Startdatum:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="67"/>
        <source>Begins:	%s</source>
        <translation>Beginn:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="68"/>
        <source>Ends:	%s</source>
        <translation>Ende:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="69"/>
        <source>Priority:  %d</source>
        <translation>Priorität:  %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="70"/>
        <source>Details:<byte value="xd"/>
<byte value="xd"/>
%s</source>
        <translation>Details:<byte value="xd"/>
<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="71"/>
        <source>You will be reminded of this event %d minute(s) in advance.</source>
        <translation>Sie werden %d Minute(n) vorher an diesen Termin erinnert.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="72"/>
        <source>You will be reminded of this event %d hour(s) in advance.</source>
        <translation>Sie werden %d Stunde(n) vorher an diesen Termin erinnert.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="73"/>
        <source>You will be reminded of this event %d day(s) in advance.</source>
        <translation>Sie werden %d Tag(e) vorher an diesen Termin erinnert.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="74"/>
        <source>Event repeats every %d day(s).</source>
        <translation>Der Termin wiederholt sich alle %d Tag(e).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="75"/>
        <source>Event repeats every %d week(s) on %s.</source>
        <translation>Der Termin wiederholt sich alle %d Woche(n) am %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="76"/>
        <source>Event repeats on day %d of every %d month(s).</source>
        <translation>Der Termin wiederholt sich am %d. Tag alle %d Monat(e).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="77"/>
        <source>Event repeats on the %s %s of every %d month(s).</source>
        <translation>Der Termin wiederholt sich am %s %s alle %d Monat(e).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="78"/>
        <source>Event repeats every year on %s %s.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am {2%s}. {1%s}.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="79"/>
        <source>Event repeats every year on the %s %s of %s.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am %s %s im %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="80"/>
        <source>Event is effective indefinitely.</source>
        <translation>Der Termin gilt unbegrenzt.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="81"/>
        <source>Event is effective from %s to %s (%d days).</source>
        <translation>Der Termin gilt vom %s bis %s (%d Tage).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="82"/>
        <source>Event was acknowledged on %s.</source>
        <translation>Der Termin wurde am %s bestätigt.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="83"/>
        <source>Press the Specify File button to select a file to load on start-up.</source>
        <translation>Klicken Sie auf „Datei angeben“, um eine beim Start zu ladende Datei zu wählen.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="85"/>
        <source>Orvana Files (*.orv)|*.orv||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.orv)|*.orv||&quot; as it is.</extracomment>
        <translation>Orvana-Dateien (*.orv)|*.orv||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="87"/>
        <source>Select Orvana File</source>
        <translation>Orvana-Datei auswählen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="88"/>
        <source>Warning:  Cannot save backup file %s.</source>
        <translation>Warnung:  Die Sicherungsdatei %s kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="90"/>
        <source>.WAV Files (*.wav)|*.wav||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.wav)|*.wav||&quot; as it is.</extracomment>
        <translation>.WAV-Dateien (*.wav)|*.wav||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="92"/>
        <source>Select .WAV File</source>
        <translation>.WAV-Datei auswählen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="93"/>
        <source>Press the Specify File button to select a .WAV file to play when each reminder comes due.</source>
        <translation>Klicken Sie auf „Datei angeben“, um eine .WAV-Datei zu wählen, die bei jeder fälligen Erinnerung abgespielt wird.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="94"/>
        <source>Add event to which day?</source>
        <translation>Termin an welchem Tag hinzufügen?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="96"/>
        <source>Delete all expired events?</source>
        <translation>Alle abgelaufenen Termine löschen?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="97"/>
        <source>No events found</source>
        <translation>Keine Termine gefunden</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="99"/>
        <source>E&amp;vents found (%d):</source>
        <translation>&amp;Gefundene Termine (%d):</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="100"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="101"/>
        <location filename="../src/res/strings.cpp" line="118"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="102"/>
        <source>&quot;From&quot; date cannot be later than &quot;To&quot; date</source>
        <translation>Das „Von“-Datum darf nicht nach dem „Bis“-Datum liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="103"/>
        <source>From month</source>
        <translation>Von Monat</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="104"/>
        <source>From day</source>
        <translation>Von Tag</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="105"/>
        <source>From year</source>
        <translation>Von Jahr</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="106"/>
        <source>To month</source>
        <translation>Bis Monat</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="107"/>
        <source>To day</source>
        <translation>Bis Tag</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="108"/>
        <source>To year</source>
        <translation>Bis Jahr</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="110"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="111"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="113"/>
        <source>The next occurrence of this event will be on %s.  Consequently the &quot;To&quot; date must be %s or later.</source>
        <translation>Das nächste Vorkommen dieses Termins ist am %s.  Daher muss das „Bis“-Datum %s oder später sein.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="114"/>
        <source>The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d.</source>
        <translation>Das nächste Vorkommen dieses Termins liegt nach dem Jahr %d.  Orvana verwaltet nur Termine von %d bis %d.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="115"/>
        <source>Changing the Start Date has moved the next occurrence of this event to %s which is later than the &quot;To&quot; date of %s.</source>
        <translation>Durch die Änderung des Startdatums ist das nächste Vorkommen dieses Termins auf %s verschoben, also hinter das „Bis“-Datum %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="116"/>
        <source>The next occurrence of &quot;%s&quot; will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted.</source>
        <translation>Das nächste Vorkommen von „%s“ liegt nach dem Jahr %d.  Orvana verwaltet nur Termine von %d bis %d.  Daher wird dieser Termin nicht eingefügt.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="117"/>
        <source>The next occurrence of &quot;%s&quot; will be %s which is later than the &quot;To&quot; date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely.</source>
        <translation>Das nächste Vorkommen von „%s“ ist am %s, also nach dem „Bis“-Datum %s.  Daher wird dieser Termin eingefügt, gilt aber unbegrenzt.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <location filename="../src/sync/davclient.cpp" line="86"/>
        <source>The server no longer knows the calendar&apos;s sync state; it is read again in full.</source>
        <translation>Der Server kennt den Synchronisierungsstatus des Kalenders nicht mehr; er wird vollständig neu eingelesen.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="91"/>
        <source>The event was changed on the server meanwhile.</source>
        <translation>Der Termin wurde inzwischen auf dem Server geändert.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="94"/>
        <source>The server has nothing at %1.</source>
        <translation>Auf dem Server gibt es nichts unter %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="99"/>
        <source>The server refused the change.</source>
        <translation>Der Server hat die Änderung abgelehnt.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="100"/>
        <source>The server refused the change (%1).</source>
        <translation>Der Server hat die Änderung abgelehnt (%1).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="105"/>
        <source>The server answered %1 %2.</source>
        <translation>Der Server antwortete mit %1 %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="149"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="243"/>
        <source>The address %1 is not an http or https address.</source>
        <translation>Die Adresse %1 ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="348"/>
        <source>The certificate of %1 is not trusted. Its SHA-256 fingerprint is %2.</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut. Sein SHA-256-Fingerabdruck ist %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="361"/>
        <source>The answer of %1 is larger than %2 MB.</source>
        <translation>Die Antwort von %1 ist größer als %2 MB.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="370"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="390"/>
        <location filename="../src/sync/davclient.cpp" line="402"/>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="400"/>
        <location filename="../src/sync/davclient.cpp" line="414"/>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="434"/>
        <source>%1 sent the request on to %2, which is not followed.</source>
        <translation>%1 hat die Anfrage an %2 weitergeleitet; dieser Weiterleitung wird nicht gefolgt.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="451"/>
        <source>%1 is not available now (%2 %3).</source>
        <translation>%1 ist zurzeit nicht verfügbar (%2 %3).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="551"/>
        <source>No CalDAV calendars were found at %1.</source>
        <translation>Unter %1 wurden keine CalDAV-Kalender gefunden.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="600"/>
        <source>The server names no calendar home for %1.</source>
        <translation>Der Server nennt kein Kalenderverzeichnis für %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="633"/>
        <source>%1 is not a calendar.</source>
        <translation>%1 ist kein Kalender.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="31"/>
        <location filename="../src/sync/passwordsource.cpp" line="39"/>
        <location filename="../src/sync/passwordsource.cpp" line="65"/>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Die Passwortdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="42"/>
        <source>The password file %1 is not a regular file.</source>
        <translation>Die Passwortdatei %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="46"/>
        <source>The password file %1 belongs to another user.</source>
        <translation>Die Passwortdatei %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="49"/>
        <source>Other users can open the password file %1; make it readable only by you (chmod 600).</source>
        <translation>Andere Benutzer können die Passwortdatei %1 öffnen; machen Sie sie nur für sich lesbar (chmod 600).</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="56"/>
        <location filename="../src/sync/passwordsource.cpp" line="73"/>
        <source>The password file %1 is larger than 4 KB.</source>
        <translation>Die Passwortdatei %1 ist größer als 4 KB.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="84"/>
        <source>The password file %1 holds no password on its first line.</source>
        <translation>Die Passwortdatei %1 enthält in der ersten Zeile kein Passwort.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="115"/>
        <source>The desktop&apos;s password store answered: %1</source>
        <translation>Der Passwortspeicher der Arbeitsumgebung antwortete: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="136"/>
        <source>This build keeps no passwords in the desktop&apos;s store.</source>
        <translation>Diese Version speichert keine Passwörter im Passwortspeicher der Arbeitsumgebung.</translation>
    </message>
</context>
<context>
    <name>DescribeText</name>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="25"/>
        <source>Event repeats on the first %1 of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am ersten %1 des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am ersten %1 des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="26"/>
        <source>Event repeats on the first day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am ersten Tag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am ersten Tag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="27"/>
        <source>Event repeats on the first weekday of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am ersten Wochentag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am ersten Wochentag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="28"/>
        <source>Event repeats on the first weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am ersten Wochenendtag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am ersten Wochenendtag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="29"/>
        <source>Event repeats on the second %1 of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am zweiten %1 des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am zweiten %1 des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="30"/>
        <source>Event repeats on the second day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am zweiten Tag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am zweiten Tag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="31"/>
        <source>Event repeats on the second weekday of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am zweiten Wochentag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am zweiten Wochentag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="32"/>
        <source>Event repeats on the second weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am zweiten Wochenendtag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am zweiten Wochenendtag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="33"/>
        <source>Event repeats on the third %1 of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am dritten %1 des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am dritten %1 des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="34"/>
        <source>Event repeats on the third day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am dritten Tag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am dritten Tag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="35"/>
        <source>Event repeats on the third weekday of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am dritten Wochentag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am dritten Wochentag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="36"/>
        <source>Event repeats on the third weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am dritten Wochenendtag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am dritten Wochenendtag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="37"/>
        <source>Event repeats on the fourth %1 of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am vierten %1 des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am vierten %1 des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="38"/>
        <source>Event repeats on the fourth day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am vierten Tag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am vierten Tag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="39"/>
        <source>Event repeats on the fourth weekday of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am vierten Wochentag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am vierten Wochentag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="40"/>
        <source>Event repeats on the fourth weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am vierten Wochenendtag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am vierten Wochenendtag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="41"/>
        <source>Event repeats on the last %1 of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am letzten %1 des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am letzten %1 des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="42"/>
        <source>Event repeats on the last day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am letzten Tag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am letzten Tag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="43"/>
        <source>Event repeats on the last weekday of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am letzten Wochentag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am letzten Wochentag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="44"/>
        <source>Event repeats on the last weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Der Termin wiederholt sich am letzten Wochenendtag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am letzten Wochenendtag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="49"/>
        <source>Event repeats every year on the first %1 of %2.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am ersten %1 im %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="50"/>
        <source>Event repeats every year on the first day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am ersten Tag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="51"/>
        <source>Event repeats every year on the first weekday of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am ersten Wochentag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="52"/>
        <source>Event repeats every year on the first weekend day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am ersten Wochenendtag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="53"/>
        <source>Event repeats every year on the second %1 of %2.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am zweiten %1 im %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="54"/>
        <source>Event repeats every year on the second day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am zweiten Tag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="55"/>
        <source>Event repeats every year on the second weekday of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am zweiten Wochentag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="56"/>
        <source>Event repeats every year on the second weekend day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am zweiten Wochenendtag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="57"/>
        <source>Event repeats every year on the third %1 of %2.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am dritten %1 im %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="58"/>
        <source>Event repeats every year on the third day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am dritten Tag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="59"/>
        <source>Event repeats every year on the third weekday of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am dritten Wochentag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="60"/>
        <source>Event repeats every year on the third weekend day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am dritten Wochenendtag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="61"/>
        <source>Event repeats every year on the fourth %1 of %2.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am vierten %1 im %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="62"/>
        <source>Event repeats every year on the fourth day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am vierten Tag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="63"/>
        <source>Event repeats every year on the fourth weekday of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am vierten Wochentag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="64"/>
        <source>Event repeats every year on the fourth weekend day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am vierten Wochenendtag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="65"/>
        <source>Event repeats every year on the last %1 of %2.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am letzten %1 im %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="66"/>
        <source>Event repeats every year on the last day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am letzten Tag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="67"/>
        <source>Event repeats every year on the last weekday of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am letzten Wochentag im %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="68"/>
        <source>Event repeats every year on the last weekend day of %1.</source>
        <translation>Der Termin wiederholt sich jedes Jahr am letzten Wochenendtag im %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="72"/>
        <source>You will be reminded of this event %n minute(s) in advance.</source>
        <translation>
            <numerusform>Sie werden %n Minute vorher an diesen Termin erinnert.</numerusform>
            <numerusform>Sie werden %n Minuten vorher an diesen Termin erinnert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="73"/>
        <source>You will be reminded of this event %n hour(s) in advance.</source>
        <translation>
            <numerusform>Sie werden %n Stunde vorher an diesen Termin erinnert.</numerusform>
            <numerusform>Sie werden %n Stunden vorher an diesen Termin erinnert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="74"/>
        <source>You will be reminded of this event %n day(s) in advance.</source>
        <translation>
            <numerusform>Sie werden %n Tag vorher an diesen Termin erinnert.</numerusform>
            <numerusform>Sie werden %n Tage vorher an diesen Termin erinnert.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="117"/>
        <source> </source>
        <comment>weekday list</comment>
        <extracomment>Stands between the abbreviated day names of a weekly rule (&quot;Mon Fri&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="134"/>
        <source>Event repeats every %n day(s).</source>
        <extracomment>%n is the number of days between occurrences.</extracomment>
        <translation>
            <numerusform>Der Termin wiederholt sich im Abstand von %n Tag.</numerusform>
            <numerusform>Der Termin wiederholt sich alle %n Tage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="137"/>
        <source>Event repeats every %n week(s) on %1.</source>
        <extracomment>%n is the number of weeks between occurrences, %1 the abbreviated weekday names.</extracomment>
        <translation>
            <numerusform>Der Termin wiederholt sich im Abstand von %n Woche am %1.</numerusform>
            <numerusform>Der Termin wiederholt sich alle %n Wochen am %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="141"/>
        <source>Event repeats on day %1 of every %n month(s).</source>
        <extracomment>%1 is the day of the month, %n the number of months between occurrences.</extracomment>
        <translation>
            <numerusform>Der Termin wiederholt sich am %1. Tag des Monats, im Abstand von %n Monat.</numerusform>
            <numerusform>Der Termin wiederholt sich am %1. Tag des Monats, alle %n Monate.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="155"/>
        <source>Event repeats every year on %1 %2.</source>
        <extracomment>%1 is the month name, %2 the day of the month.</extracomment>
        <translation>Der Termin wiederholt sich jedes Jahr am %2. %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="179"/>
        <source>Event is effective from %1 to %2 (%n days).</source>
        <extracomment>%1 and %2 are long dates, %n the number of days from the first to the last, both counted.</extracomment>
        <translation>
            <numerusform>Der Termin gilt vom %1 bis %2 (%n Tag).</numerusform>
            <numerusform>Der Termin gilt vom %1 bis %2 (%n Tage).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogsApp</name>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="16"/>
        <source>About Orvana</source>
        <translation>Über Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="17"/>
        <source>Orvana v. %1 for Linux desktops</source>
        <translation>Orvana v. %1 für Linux-Desktops</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="20"/>
        <source>A desktop calendar and event scheduler with reminders.
Copyright © Quenby Works.</source>
        <translation>Ein Desktop-Kalender und Terminplaner mit Erinnerungen.
Copyright © Quenby Works.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="23"/>
        <source>Orvana is made by Quenby Works.

Questions, suggestions and reports of faults are welcome through the web site named under Help, &quot;Visit Our Web Site&quot;.</source>
        <translation>Orvana wird von Quenby Works entwickelt.

Fragen, Vorschläge und Fehlerberichte sind willkommen über die Website unter Hilfe, „Unsere Website besuchen“.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="28"/>
        <source>Orvana is Already Running</source>
        <translation>Orvana läuft bereits</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="30"/>
        <source>To go to an existing Orvana session, select it and press &quot;Go To Existing Session&quot;.  Otherwise, press &quot;Go To New Session&quot;.</source>
        <translation>Um zu einer laufenden Orvana-Sitzung zu wechseln, wählen Sie sie aus und klicken Sie auf „Zur Sitzung“.  Sonst klicken Sie auf „Neue Sitzung“.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="32"/>
        <source>&amp;Existing Session(s):</source>
        <translation>&amp;Laufende Sitzung(en):</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="34"/>
        <source>&amp;Go To Existing Session</source>
        <translation>&amp;Zur Sitzung</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="35"/>
        <source>Go To &amp;New Session</source>
        <translation>&amp;Neue Sitzung</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="36"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogsEditor</name>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="17"/>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="22"/>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="25"/>
        <source>Start D&amp;ate:</source>
        <translation>&amp;Startdatum:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="28"/>
        <source>&amp;Time</source>
        <translation>&amp;Zeit</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="29"/>
        <source>&amp;Begins:</source>
        <translation>Be&amp;ginn:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="36"/>
        <source>&amp;Ends:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="42"/>
        <source>&amp;Priority:</source>
        <translation>&amp;Priorität:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="45"/>
        <source>High (1)</source>
        <translation>Hoch (1)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="48"/>
        <source>Low (10)</source>
        <translation>Niedrig (10)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="50"/>
        <source>De&amp;tails:</source>
        <translation>De&amp;tails:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="59"/>
        <source>Remind</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="64"/>
        <source>&amp;Remind me about this event</source>
        <translation>&amp;An diesen Termin erinnern</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="66"/>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="70"/>
        <source>minute(s) in advance</source>
        <translation>Minute(n) vorher</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="71"/>
        <source>&amp;Hours:</source>
        <translation>&amp;Stunden:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="75"/>
        <source>hour(s) in advance</source>
        <translation>Stunde(n) vorher</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="76"/>
        <source>&amp;Days:</source>
        <translation>&amp;Tage:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="80"/>
        <source>day(s) in advance</source>
        <translation>Tag(e) vorher</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="83"/>
        <source>Event was acknowledged on:</source>
        <translation>Termin bestätigt am:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="86"/>
        <source>&amp;Un-acknowledge event</source>
        <translation>Bestätigung &amp;zurücknehmen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="94"/>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="96"/>
        <location filename="../src/res/dialogs_editor.cpp" line="107"/>
        <source>&amp;Every</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="99"/>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="105"/>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="110"/>
        <source>week(s) on</source>
        <translation>Woche(n) am</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="117"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="117"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="119"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="127"/>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="129"/>
        <source>D&amp;ay</source>
        <translation>Am Ta&amp;g</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="133"/>
        <source>of &amp;every</source>
        <translation>a&amp;lle</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="135"/>
        <location filename="../src/res/dialogs_editor.cpp" line="145"/>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="137"/>
        <location filename="../src/res/dialogs_editor.cpp" line="156"/>
        <source>T&amp;he</source>
        <translation>&amp;Am</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="142"/>
        <source>of e&amp;very</source>
        <translation>all&amp;e</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="150"/>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="152"/>
        <source>O&amp;n</source>
        <translation>&amp;Im</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="160"/>
        <source>o&amp;f</source>
        <translation>i&amp;m</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="170"/>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="175"/>
        <source>Make this a &amp;repeating event</source>
        <translation>Termin &amp;wiederholen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="177"/>
        <source>&amp;Daily</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="179"/>
        <source>&amp;Weekly</source>
        <translation>Wö&amp;chentlich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="181"/>
        <source>&amp;Monthly</source>
        <translation>Mo&amp;natlich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="183"/>
        <source>&amp;Yearly</source>
        <translation>&amp;Jährlich</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="191"/>
        <source>Event is effective</source>
        <translation>Termin gilt</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="193"/>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="195"/>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="202"/>
        <source>Effective &amp;indefinitely</source>
        <translation>&amp;Unbegrenzt gültig</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="214"/>
        <source>Right mouse click Text for menu</source>
        <translation>Rechtsklick auf den Text öffnet das Menü</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="216"/>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="218"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="227"/>
        <source>Select Day</source>
        <translation>Tag auswählen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="233"/>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="238"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="243"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="246"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogsExpired</name>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="17"/>
        <source>Delete Expired Events</source>
        <translation>Abgelaufene Termine löschen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="25"/>
        <source>Right mouse click expired event list for menu</source>
        <translation>Rechtsklick auf die Liste öffnet das Menü</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="28"/>
        <source>&amp;The following events expired before</source>
        <translation>&amp;Diese Termine sind abgelaufen vor dem</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="34"/>
        <source>Deleting them will save memory, disk space, and improve performance.</source>
        <translation>Sie zu löschen spart Speicher und Plattenplatz und verbessert die Leistung.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="37"/>
        <source>E&amp;xpired Events:</source>
        <translation>Abgela&amp;ufene Termine:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="41"/>
        <source>D&amp;isplay...</source>
        <translation>A&amp;nzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="42"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="44"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="47"/>
        <source>&amp;Delete All...</source>
        <translation>All&amp;e löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="50"/>
        <source>&amp;Archive...</source>
        <translation>A&amp;rchivieren...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>DialogsInterchange</name>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="17"/>
        <source>iCalendar Import</source>
        <translation>iCalendar-Import</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="28"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="30"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DialogsPrint</name>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="23"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="25"/>
        <source>&amp;Monthly (graphical)</source>
        <translation>&amp;Monatlich (grafisch)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="28"/>
        <source>&amp;Daily (textual)</source>
        <translation>&amp;Täglich (Text)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="30"/>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="32"/>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="37"/>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="41"/>
        <source>&amp;Set Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="43"/>
        <source>S&amp;et Margins...</source>
        <translation>&amp;Ränder...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="45"/>
        <location filename="../src/res/dialogs_print.cpp" line="76"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="48"/>
        <location filename="../src/res/dialogs_print.cpp" line="78"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="56"/>
        <location filename="../src/res/dialogs_print.cpp" line="61"/>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="62"/>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="64"/>
        <source>&amp;Top:</source>
        <translation>O&amp;ben:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="66"/>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="69"/>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="71"/>
        <source>&amp;Inches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="74"/>
        <source>Ce&amp;ntimeters</source>
        <translation>Zenti&amp;meter</translation>
    </message>
</context>
<context>
    <name>DialogsReminders</name>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="23"/>
        <source>Right mouse click reminder list for menu</source>
        <translation>Rechtsklick auf die Liste öffnet das Menü</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="26"/>
        <source>&amp;Reminders:</source>
        <translation>&amp;Erinnerungen:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="29"/>
        <source>Ac&amp;knowledge</source>
        <translation>Bes&amp;tätigen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="32"/>
        <source>Displa&amp;y...</source>
        <translation>A&amp;nzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="34"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="36"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="37"/>
        <source>&amp;Snooze</source>
        <translation>Schl&amp;ummern</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="39"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>DialogsSearch</name>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="16"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="23"/>
        <source>Enter one or more words separated by spaces.  Phrases must be quoted, e.g. &quot;Windows 95&quot;.  Press F1 for further details.</source>
        <translation>Geben Sie ein oder mehrere Wörter durch Leerzeichen getrennt ein.  Phrasen in Anführungszeichen, z. B. &quot;Windows 95&quot;.  F1 für weitere Hinweise.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="28"/>
        <source>&amp;Search for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="32"/>
        <source>Search &amp;Description</source>
        <translation>In Beschreibung s&amp;uchen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="34"/>
        <source>Search Descri&amp;ption and Details</source>
        <translation>In Beschreibung und &amp;Details</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="37"/>
        <source>&amp;Match whole word(s) only</source>
        <translation>&amp;Nur ganze Wörter</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="39"/>
        <source>Matc&amp;h case</source>
        <translation>&amp;Groß/klein beachten</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="42"/>
        <source>Multiple Word Search Options</source>
        <translation>Optionen für mehrere Wörter</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="45"/>
        <source>&amp;All words must be found</source>
        <translation>Alle &amp;Wörter müssen vorkommen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="48"/>
        <source>At &amp;least one word must be found</source>
        <translation>&amp;Mindestens ein Wort muss vorkommen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="51"/>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="53"/>
        <source>S&amp;earch this range of dates</source>
        <translation>&amp;In diesem Zeitraum suchen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="55"/>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="61"/>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="65"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="67"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="76"/>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="82"/>
        <source>Right mouse click event list for menu</source>
        <translation>Rechtsklick auf die Liste öffnet das Menü</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="86"/>
        <source>E&amp;vents found (0):</source>
        <translation>&amp;Gefundene Termine (0):</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="88"/>
        <source>D&amp;isplay...</source>
        <translation>A&amp;nzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="90"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="92"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="95"/>
        <source>&amp;New Search...</source>
        <translation>Neue S&amp;uche...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="96"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>DialogsSettings</name>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="26"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="31"/>
        <source>Startup File</source>
        <translation>Startdatei</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="34"/>
        <source>&amp;Load the following file on start-up:</source>
        <translation>Diese Datei beim Start &amp;laden:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="37"/>
        <location filename="../src/res/dialogs_settings.cpp" line="79"/>
        <source>&amp;Specify File...</source>
        <translation>Datei &amp;angeben...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="42"/>
        <source>Load &amp;most recently opened file on start-up</source>
        <translation>Zuletzt geöffnete Datei beim Start la&amp;den</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="45"/>
        <source>&amp;Don&apos;t automatically load file on start-up</source>
        <translation>Beim Start &amp;keine Datei laden</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="48"/>
        <source>&amp;Before saving a file, save the old file as &lt;FILENAME&gt;.BAK.</source>
        <translation>Vor dem Speichern die alte Datei als &lt;FILENAME&gt;.BAK &amp;sichern.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="58"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="63"/>
        <source>Display reminders</source>
        <translation>Erinnerungen anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="66"/>
        <source>A&amp;t start-up</source>
        <translation>Beim S&amp;tart</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="68"/>
        <source>&amp;When each reminder comes due</source>
        <translation>&amp;Wenn eine Erinnerung fällig wird</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="71"/>
        <source>When a reminder comes due</source>
        <translation>Wenn eine Erinnerung fällig wird</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="73"/>
        <source>&amp;Beep</source>
        <translation>&amp;Piepton</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="76"/>
        <source>&amp;Play the following .WAV file:</source>
        <translation>Diese .WAV-&amp;Datei abspielen:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="83"/>
        <source>&amp;Make no sound</source>
        <translation>&amp;Kein Ton</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="85"/>
        <source>Show a desktop &amp;notification</source>
        <translation>Desktop-&amp;Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="101"/>
        <source>Misc.</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="106"/>
        <source>Co&amp;nfirm deletions</source>
        <translation>Löschen &amp;bestätigen</translation>
    </message>
</context>
<context>
    <name>DialogsViews</name>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="22"/>
        <source>Right mouse click Calendar or Events for menu</source>
        <translation>Rechtsklick auf Kalender oder Termine öffnet das Menü</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="24"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="26"/>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="29"/>
        <source>&amp;Month:</source>
        <translation>&amp;Monat:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="46"/>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="49"/>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="51"/>
        <source>&amp;Week...</source>
        <translation>&amp;Woche...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="55"/>
        <source>&amp;Add...</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="57"/>
        <source>D&amp;isplay...</source>
        <translation>A&amp;nzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="59"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="61"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
</context>
<context>
    <name>DialogsWeek</name>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="17"/>
        <source>Week View</source>
        <translation>Wochenansicht</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="24"/>
        <source>Right mouse click day columns for menu</source>
        <translation>Rechtsklick auf die Tagesspalten öffnet das Menü</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="27"/>
        <source>Date &amp;Range:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="37"/>
        <source>&amp;Weekend</source>
        <translation>Wochen&amp;ende</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="39"/>
        <source>&amp;This Week</source>
        <translation>&amp;Diese Woche</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="41"/>
        <source>&amp;Add...</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="43"/>
        <source>Displa&amp;y...</source>
        <translation>A&amp;nzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="45"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="47"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="49"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>DocResult</name>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="232"/>
        <location filename="../src/store/docresult.cpp" line="22"/>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="13"/>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="14"/>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="15"/>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="16"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="17"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="19"/>
        <source>%1 cannot be saved because its folder does not exist.</source>
        <translation>%1 kann nicht gespeichert werden, da sein Ordner nicht existiert.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="20"/>
        <source>There is not enough disk space to save %1.</source>
        <translation>Zum Speichern von %1 ist nicht genug Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="21"/>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>EditorStrings</name>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="9"/>
        <source>Days must be between 1 and 999</source>
        <translation>Tage müssen zwischen 1 und 999 liegen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="10"/>
        <source>Begins hour</source>
        <translation>Beginn Stunde</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="11"/>
        <source>Begins minute</source>
        <translation>Beginn Minute</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="12"/>
        <source>Ends hour</source>
        <translation>Ende Stunde</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="13"/>
        <source>Ends minute</source>
        <translation>Ende Minute</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="14"/>
        <source>On day</source>
        <translation>Am Tag</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="16"/>
        <source>Modify Event - %s</source>
        <extracomment>The title of the window that modifies an event; %s is the day&apos;s long date.</extracomment>
        <translation>Termin bearbeiten - %s</translation>
    </message>
</context>
<context>
    <name>EventChange</name>
    <message>
        <location filename="../src/store/eventchange.cpp" line="30"/>
        <source>--repeat: %1</source>
        <extracomment>%1 is what is wrong with the rule given to --repeat</extracomment>
        <translation>--repeat: %1</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="38"/>
        <source>--%1 expects a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>--%1 erwartet ein Datum als YYYY-MM-DD, nicht „%2“</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="45"/>
        <source>--%1 %2 is not a real date</source>
        <translation>--%1 %2 ist kein gültiges Datum</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="48"/>
        <source>--%1 %2 lies outside the years %3 to %4</source>
        <translation>--%1 %2 liegt außerhalb der Jahre %3 bis %4</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="61"/>
        <source>--%1 expects a time as HH:MM, not &apos;%2&apos;</source>
        <translation>--%1 erwartet eine Uhrzeit als HH:MM, nicht „%2“</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="80"/>
        <source>--remind expects minutes, hours or days as 15m, 2h or 1d, or none, not &apos;%1&apos;</source>
        <translation>--remind erwartet Minuten, Stunden oder Tage als 15m, 2h oder 1d, oder none, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="95"/>
        <source>--remind %1: %2</source>
        <translation>--remind %1: %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="131"/>
        <source>--%1 is not a field of an event</source>
        <translation>--%1 ist kein Feld eines Termins</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="161"/>
        <source>--priority expects 1 (high) to 10 (low), not &apos;%1&apos;</source>
        <translation>--priority erwartet 1 (hoch) bis 10 (niedrig), nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="176"/>
        <source>--repeat needs a rule, or none</source>
        <translation>--repeat braucht eine Regel oder none</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="228"/>
        <source>--until needs an event that repeats (--repeat)</source>
        <translation>--until braucht einen sich wiederholenden Termin (--repeat)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="239"/>
        <source>an end time needs a begin time (--begin)</source>
        <translation>ein Ende braucht einen Beginn (--begin)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="246"/>
        <source>%1 is not a day of the rule; the event starts on its first occurrence, %2</source>
        <translation>%1 ist kein Tag der Regel; der Termin beginnt mit seinem ersten Vorkommen, %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="307"/>
        <source>no event has the UID %1</source>
        <translation>kein Termin hat die UID %1</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="319"/>
        <source>an edit names one event</source>
        <translation>edit nennt genau einen Termin</translation>
    </message>
</context>
<context>
    <name>ExpiredStrings</name>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="10"/>
        <source>The following events expired before</source>
        <translation>Diese Termine sind abgelaufen vor dem</translation>
    </message>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="11"/>
        <source>Expired Events</source>
        <translation>Abgelaufene Termine</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <location filename="../src/interchange/icalimport.cpp" line="387"/>
        <source>a NUL byte</source>
        <translation>ein NUL-Byte</translation>
    </message>
</context>
<context>
    <name>InterchangeStrings</name>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="11"/>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="12"/>
        <source>Export iCalendar</source>
        <translation>iCalendar exportieren</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="13"/>
        <source>Archive Expired Events</source>
        <translation>Abgelaufene Termine archivieren</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="15"/>
        <source>iCalendar Files (*.ics *.ical);;All Files (*)</source>
        <extracomment>File dialog filters; keep the patterns in parentheses and the &quot;;;&quot; separators.</extracomment>
        <translation>iCalendar-Dateien (*.ics *.ical);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="16"/>
        <source>Export only the %d selected event(s)?

No exports every event of the calendar.</source>
        <translation>
            <numerusform>Nur den %d ausgewählten Termin exportieren?

Nein exportiert alle Termine des Kalenders.</numerusform>
            <numerusform>Nur die %d ausgewählten Termine exportieren?

Nein exportiert alle Termine des Kalenders.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="17"/>
        <source>%s cannot be imported:

%s</source>
        <translation>%s kann nicht importiert werden:

%s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="18"/>
        <source>%d event(s) exported. Not everything could be written:

%s</source>
        <translation>
            <numerusform>%d Termin exportiert. Nicht alles konnte geschrieben werden:

%s</numerusform>
            <numerusform>%d Termine exportiert. Nicht alles konnte geschrieben werden:

%s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="19"/>
        <source>iCalendar Import</source>
        <translation>iCalendar-Import</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="20"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="21"/>
        <source>There are no events to export.</source>
        <translation>Es gibt keine Termine zum Exportieren.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="22"/>
        <source>the file is larger than %d MB</source>
        <translation>die Datei ist größer als %d MB</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="23"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="24"/>
        <source>it cannot be read (%s)</source>
        <translation>sie kann nicht gelesen werden (%s)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="25"/>
        <source>Writing %s would replace the calendar %s.

Choose another name for the iCalendar file.</source>
        <translation>Das Schreiben von %s würde den Kalender %s ersetzen.

Wählen Sie einen anderen Namen für die iCalendar-Datei.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="27"/>
        <source>line %d: %s: %s</source>
        <translation>Zeile %d: %s: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="28"/>
        <source>line %d: %s</source>
        <translation>Zeile %d: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="29"/>
        <source>(no summary)</source>
        <translation>(keine Zusammenfassung)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="30"/>
        <source>Imported: %d</source>
        <translation>
            <numerusform>Importiert: %d</numerusform>
            <numerusform>Importiert: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="31"/>
        <source>Imported with changes: %d</source>
        <translation>
            <numerusform>Mit Änderungen importiert: %d</numerusform>
            <numerusform>Mit Änderungen importiert: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="32"/>
        <source>Skipped: %d</source>
        <translation>
            <numerusform>Übersprungen: %d</numerusform>
            <numerusform>Übersprungen: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="33"/>
        <source>Already there: %d</source>
        <translation>
            <numerusform>Bereits vorhanden: %d</numerusform>
            <numerusform>Bereits vorhanden: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="35"/>
        <source>Already there: %d (%s)</source>
        <extracomment>The count of events already in the calendar, then the names of the first of them.</extracomment>
        <translation>
            <numerusform>Bereits vorhanden: %d (%s)</numerusform>
            <numerusform>Bereits vorhanden: %d (%s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="38"/>
        <source>Already there: %d (%s and %d more)</source>
        <extracomment>The count of events already in the calendar, the names of the first of them, and how many more there are; the plural form follows the second number.</extracomment>
        <translation>
            <numerusform>Bereits vorhanden: %d (%s und %d weiterer)</numerusform>
            <numerusform>Bereits vorhanden: %d (%s und %d weitere)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="40"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="41"/>
        <source>this is not an iCalendar file: it begins with &quot;%s&quot; instead of BEGIN:VCALENDAR</source>
        <translation>dies ist keine iCalendar-Datei: sie beginnt mit „%s“ statt mit BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="43"/>
        <source>the file holds no text, only NUL bytes</source>
        <translation>die Datei enthält keinen Text, nur NUL-Bytes</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="44"/>
        <source>%d lone UTF-16 surrogate(s) from here on, each read as U+FFFD</source>
        <translation>
            <numerusform>%d einzelnes UTF-16-Surrogat ab hier, als U+FFFD gelesen</numerusform>
            <numerusform>%d einzelne UTF-16-Surrogate ab hier, jeweils als U+FFFD gelesen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="45"/>
        <source>the text is not UTF-8; it was read as Windows-1252</source>
        <translation>der Text ist kein UTF-8; er wurde als Windows-1252 gelesen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="46"/>
        <source>the line cannot be read (%s); ignored</source>
        <translation>die Zeile kann nicht gelesen werden (%s); ignoriert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="47"/>
        <source>text after END:VCALENDAR; ignored</source>
        <translation>Text nach END:VCALENDAR; ignoriert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="48"/>
        <source>END:%s has no BEGIN; ignored</source>
        <translation>END:%s hat kein BEGIN; ignoriert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="49"/>
        <source>the file ends before END:VCALENDAR</source>
        <translation>die Datei endet vor END:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="50"/>
        <source>BEGIN:VCALENDAR inside a calendar; ignored</source>
        <translation>BEGIN:VCALENDAR innerhalb eines Kalenders; ignoriert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="52"/>
        <source>%s is not an event; skipped</source>
        <translation>%s ist kein Termin; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="53"/>
        <source>line %d cannot be read (%s); skipped</source>
        <translation>Zeile %d kann nicht gelesen werden (%s); übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="54"/>
        <source>the file ends before END:%s; skipped</source>
        <translation>die Datei endet vor END:%s; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="55"/>
        <source>line %d holds %s before END:%s; skipped</source>
        <translation>Zeile %d enthält %s vor END:%s; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="56"/>
        <source>line %d is a damaged BEGIN or END line (&quot;%s&quot;); skipped</source>
        <translation>Zeile %d ist eine beschädigte BEGIN- oder END-Zeile („%s“); übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="57"/>
        <source>a damaged BEGIN or END line (&quot;%s&quot;); ignored</source>
        <translation>eine beschädigte BEGIN- oder END-Zeile („%s“); ignoriert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="58"/>
        <source>line %d opens a component nested more than %d deep; skipped</source>
        <translation>Zeile %d öffnet eine Komponente, die tiefer als %d verschachtelt ist; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="59"/>
        <source>line %d is longer than %d MB; skipped</source>
        <translation>Zeile %d ist länger als %d MB; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="60"/>
        <source>the line is longer than %d MB; ignored</source>
        <translation>die Zeile ist länger als %d MB; ignoriert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="61"/>
        <source>line %d (%s) is longer than %d MB and was left out</source>
        <translation>Zeile %d (%s) ist länger als %d MB und wurde ausgelassen</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="63"/>
        <source>the component has more than %d lines or %d MB; skipped</source>
        <extracomment>The plural form follows the first number (the lines).</extracomment>
        <translation>
            <numerusform>die Komponente hat mehr als %d Zeile oder %d MB; übersprungen</numerusform>
            <numerusform>die Komponente hat mehr als %d Zeilen oder %d MB; übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="64"/>
        <source>... and %d more report lines</source>
        <translation>
            <numerusform>... und %d weitere Berichtszeile</numerusform>
            <numerusform>... und %d weitere Berichtszeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="65"/>
        <source>the file has %d lines of under 8 bytes on average; it cannot be read as a calendar</source>
        <translation>
            <numerusform>die Datei hat %d Zeile mit durchschnittlich unter 8 Byte; sie kann nicht als Kalender gelesen werden</numerusform>
            <numerusform>die Datei hat %d Zeilen mit durchschnittlich unter 8 Byte; sie kann nicht als Kalender gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="66"/>
        <source>the time zone %s has more than %d parts, or a rule that is not yearly; not used</source>
        <translation>
            <numerusform>die Zeitzone %s hat mehr als %d Teil oder eine nicht jährliche Regel; nicht verwendet</numerusform>
            <numerusform>die Zeitzone %s hat mehr als %d Teile oder eine nicht jährliche Regel; nicht verwendet</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="67"/>
        <source>STATUS:CANCELLED; skipped</source>
        <translation>STATUS:CANCELLED; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="68"/>
        <source>no DTSTART; skipped</source>
        <translation>kein DTSTART; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="69"/>
        <source>DTSTART %s lies outside the years 1900 to 2100; skipped</source>
        <translation>DTSTART %s liegt außerhalb der Jahre 1900 bis 2100; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="70"/>
        <source>%s is not supported; skipped</source>
        <translation>%s wird nicht unterstützt; übersprungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="72"/>
        <source>line %d cannot be read (%s) and was left out</source>
        <translation>Zeile %d kann nicht gelesen werden (%s) und wurde ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="73"/>
        <source>TZID=%s is not a known time zone; taken as local time</source>
        <translation>TZID=%s ist keine bekannte Zeitzone; als Ortszeit genommen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="74"/>
        <source>ends on %s; only the start day is kept</source>
        <translation>endet am %s; nur der Starttag bleibt erhalten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="75"/>
        <source>ends before it starts; no end time</source>
        <translation>endet vor dem Beginn; kein Ende</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="76"/>
        <source>the line breaks of SUMMARY became spaces</source>
        <translation>die Zeilenumbrüche von SUMMARY wurden zu Leerzeichen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="77"/>
        <source>PRIORITY:%d is outside 0 to 9; priority 5</source>
        <translation>PRIORITY:%d liegt außerhalb von 0 bis 9; Priorität 5</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="78"/>
        <source>TRIGGER:%s became %s</source>
        <translation>TRIGGER:%s wurde zu %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="79"/>
        <source>TRIGGER:%s is after the start; the reminder is at the start</source>
        <translation>TRIGGER:%s liegt nach dem Beginn; die Erinnerung erfolgt zum Beginn</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="80"/>
        <source>TRIGGER at %s became %s</source>
        <translation>TRIGGER um %s wurde zu %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="81"/>
        <source>%d more VALARM(s) dropped</source>
        <translation>
            <numerusform>%d weiterer VALARM verworfen</numerusform>
            <numerusform>%d weitere VALARM verworfen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="82"/>
        <source>ACTION:%s became a displayed reminder</source>
        <translation>ACTION:%s wurde zu einer angezeigten Erinnerung</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="83"/>
        <source>COUNT=%d became To %s</source>
        <translation>COUNT=%d wurde zu Bis %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="84"/>
        <source>COUNT=%d ends after 2100; effective indefinitely</source>
        <translation>COUNT=%d endet nach 2100; unbegrenzt gültig</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="85"/>
        <source>DTSTART %s is not an occurrence of the rule, which starts %s; that day became an event of its own</source>
        <translation>DTSTART %s ist kein Vorkommen der Regel, die am %s beginnt; dieser Tag wurde ein eigener Termin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="86"/>
        <source>the rule has no occurrence up to 2100; imported as a single event</source>
        <translation>die Regel hat bis 2100 kein Vorkommen; als einzelner Termin importiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="87"/>
        <source>UNTIL lies before DTSTART; imported as a single event</source>
        <translation>UNTIL liegt vor DTSTART; als einzelner Termin importiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="88"/>
        <source>%s is not supported; imported as a single event</source>
        <translation>%s wird nicht unterstützt; als einzelner Termin importiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="89"/>
        <source>%s cannot be read; imported as a single event</source>
        <translation>%s kann nicht gelesen werden; als einzelner Termin importiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="90"/>
        <source>%s is more than Orvana holds; imported as a single event</source>
        <translation>%s ist mehr, als Orvana fasst; als einzelner Termin importiert</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="91"/>
        <source>%d RRULEs are not supported; imported as a single event</source>
        <translation>
            <numerusform>%d RRULE wird nicht unterstützt; als einzelner Termin importiert</numerusform>
            <numerusform>%d RRULEs werden nicht unterstützt; als einzelner Termin importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="92"/>
        <source>weeks counted from WKST=%s give other days here; split into %d events, one per weekday</source>
        <translation>
            <numerusform>ab WKST=%s gezählte Wochen ergeben hier andere Tage; in %d Termin aufgeteilt, einer je Wochentag</numerusform>
            <numerusform>ab WKST=%s gezählte Wochen ergeben hier andere Tage; in %d Termine aufgeteilt, einer je Wochentag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="93"/>
        <source>the time zone moves it to another day; split into %d events, one per weekday</source>
        <translation>
            <numerusform>die Zeitzone verschiebt ihn auf einen anderen Tag; in %d Termin aufgeteilt, einer je Wochentag</numerusform>
            <numerusform>die Zeitzone verschiebt ihn auf einen anderen Tag; in %d Termine aufgeteilt, einer je Wochentag</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="94"/>
        <source>the time zone moves it to another day, where the rule cannot follow; imported as a single event</source>
        <translation>die Zeitzone verschiebt ihn auf einen anderen Tag, wohin die Regel nicht folgen kann; als einzelner Termin importiert</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="95"/>
        <source>EXDATE is dropped (%d day(s))</source>
        <translation>
            <numerusform>EXDATE wird verworfen (%d Tag)</numerusform>
            <numerusform>EXDATE wird verworfen (%d Tage)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="96"/>
        <source>RDATE: %d more day(s) became events of their own</source>
        <translation>
            <numerusform>RDATE: %d weiterer Tag wurde ein eigener Termin</numerusform>
            <numerusform>RDATE: %d weitere Tage wurden eigene Termine</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="97"/>
        <source>RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event</source>
        <translation>RECURRENCE-ID: ein geändertes Vorkommen eines sich wiederholenden Termins; als einzelner Termin importiert</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="98"/>
        <source>%d minute(s) in advance</source>
        <translation>
            <numerusform>%d Minute vorher</numerusform>
            <numerusform>%d Minuten vorher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="99"/>
        <source>%d hour(s) in advance</source>
        <translation>
            <numerusform>%d Stunde vorher</numerusform>
            <numerusform>%d Stunden vorher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="100"/>
        <source>%d day(s) in advance</source>
        <translation>
            <numerusform>%d Tag vorher</numerusform>
            <numerusform>%d Tage vorher</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="101"/>
        <source>TRIGGER:%s is more than 99 days ahead; 99 day(s) in advance</source>
        <translation>TRIGGER:%s liegt mehr als 99 Tage voraus; 99 Tag(e) vorher</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="102"/>
        <source>UID %s is used by an earlier event of this file; imported with a new UID</source>
        <translation>UID %s wird von einem früheren Termin dieser Datei verwendet; mit neuer UID importiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="103"/>
        <source>UID %s is already in the calendar for another event; imported with a new UID</source>
        <translation>UID %s gehört im Kalender bereits zu einem anderen Termin; mit neuer UID importiert</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="105"/>
        <source>in %s the clocks change during the series; split into %d events at the changes</source>
        <translation>
            <numerusform>in %s wird während der Serie die Uhr umgestellt; an den Umstellungen in %d Termin aufgeteilt</numerusform>
            <numerusform>in %s wird während der Serie die Uhr umgestellt; an den Umstellungen in %d Termine aufgeteilt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="107"/>
        <source>%d excluded or moved day(s) left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>%d ausgenommener oder verschobener Tag ausgelassen; in %d Termine aufgeteilt</numerusform>
            <numerusform>%d ausgenommene oder verschobene Tage ausgelassen; in %d Termine aufgeteilt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="109"/>
        <source>in %s the clocks change during the series, and %d excluded or moved day(s) are left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>in %s wird während der Serie die Uhr umgestellt, und %d ausgenommener oder verschobener Tag wird ausgelassen; in %d Termine aufgeteilt</numerusform>
            <numerusform>in %s wird während der Serie die Uhr umgestellt, und %d ausgenommene oder verschobene Tage werden ausgelassen; in %d Termine aufgeteilt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="111"/>
        <source>%d excluded or moved day(s) still show, as leaving them out would take more than %d events: %s</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>%d ausgenommener oder verschobener Tag erscheint weiterhin, da das Auslassen mehr als %d Termine bräuchte: %s</numerusform>
            <numerusform>%d ausgenommene oder verschobene Tage erscheinen weiterhin, da das Auslassen mehr als %d Termine bräuchte: %s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="113"/>
        <source>in %s %d occurrences are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>in %s ist %d Vorkommen %s: %s</numerusform>
            <numerusform>in %s sind %d Vorkommen %s: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="114"/>
        <source>in %s 1 occurrence is %s: %s</source>
        <translation>in %s ist 1 Vorkommen %s: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="116"/>
        <source>in %s %d occurrences a year are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>in %s ist jährlich %d Vorkommen %s: %s</numerusform>
            <numerusform>in %s sind jährlich %d Vorkommen %s: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="117"/>
        <source>in %s 1 occurrence a year is %s: %s</source>
        <translation>in %s ist jährlich 1 Vorkommen %s: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="118"/>
        <source>an hour earlier</source>
        <translation>eine Stunde früher</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="119"/>
        <source>an hour later</source>
        <translation>eine Stunde später</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="121"/>
        <source>%d hours earlier</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d Stunde früher</numerusform>
            <numerusform>%d Stunden früher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="123"/>
        <source>%d hours later</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d Stunde später</numerusform>
            <numerusform>%d Stunden später</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="124"/>
        <source>%d minutes earlier</source>
        <translation>
            <numerusform>%d Minute früher</numerusform>
            <numerusform>%d Minuten früher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="125"/>
        <source>%d minutes later</source>
        <translation>
            <numerusform>%d Minute später</numerusform>
            <numerusform>%d Minuten später</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="126"/>
        <source>%s to %s</source>
        <translation>%s bis %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="127"/>
        <source>%s and %d more</source>
        <translation>
            <numerusform>%s und %d weiterer</numerusform>
            <numerusform>%s und %d weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="128"/>
        <source>%d excluded or moved day(s) left out</source>
        <translation>
            <numerusform>%d ausgenommener oder verschobener Tag ausgelassen</numerusform>
            <numerusform>%d ausgenommene oder verschobene Tage ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="129"/>
        <source>in %s the occurrences lie at another time of day than DTSTART; imported at theirs</source>
        <translation>in %s liegen die Vorkommen zu einer anderen Uhrzeit als DTSTART; zu ihrer Uhrzeit importiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="132"/>
        <source>its start date is not a day of the years 1900 to 2100; left out</source>
        <translation>sein Startdatum ist kein Tag der Jahre 1900 bis 2100; ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="133"/>
        <source>its rule has no occurrence; left out</source>
        <translation>seine Regel hat kein Vorkommen; ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="134"/>
        <source>its rule holds values the editor never stores; exported as a single event</source>
        <translation>seine Regel enthält Werte, die der Editor nie speichert; als einzelner Termin exportiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="135"/>
        <source>its end time is before its begin time; exported without it</source>
        <translation>sein Ende liegt vor seinem Beginn; ohne Ende exportiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="136"/>
        <source>its begin or end time is not a time of day; exported without times</source>
        <translation>sein Beginn oder Ende ist keine Uhrzeit; ohne Uhrzeiten exportiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="137"/>
        <source>its reminder holds values the editor never stores; exported without it</source>
        <translation>seine Erinnerung enthält Werte, die der Editor nie speichert; ohne sie exportiert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="139"/>
        <source>Location: %s</source>
        <translation>Ort: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="140"/>
        <source>URL: %s</source>
        <translation>URL: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="141"/>
        <source>Categories: %s</source>
        <translation>Kategorien: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="142"/>
        <source>Organizer: %s</source>
        <translation>Organisator: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="143"/>
        <source>Attendees: %s</source>
        <translation>Teilnehmer: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="145"/>
        <source>%s holds &quot;%s&quot;, which is not %s</source>
        <translation>%s enthält „%s“, was nicht %s ist</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="146"/>
        <source>the parameter &quot;%s&quot; has no name Orvana can read</source>
        <translation>der Parameter „%s“ hat keinen für Orvana lesbaren Namen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="147"/>
        <source>the parameter &quot;%s&quot; has a value Orvana cannot read</source>
        <translation>der Parameter „%s“ hat einen Wert, den Orvana nicht lesen kann</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="148"/>
        <source>&quot;%s&quot; is not a property</source>
        <translation>„%s“ ist keine Eigenschaft</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="149"/>
        <source>&quot;%s&quot; has no property name Orvana can read</source>
        <translation>„%s“ hat keinen für Orvana lesbaren Eigenschaftsnamen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="150"/>
        <source>a date and time</source>
        <translation>ein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="151"/>
        <source>a date</source>
        <translation>ein Datum</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="152"/>
        <source>a length of time</source>
        <translation>eine Zeitdauer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="153"/>
        <source>a repeat rule</source>
        <translation>eine Wiederholungsregel</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="154"/>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="155"/>
        <source>a period of time</source>
        <translation>ein Zeitraum</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="156"/>
        <source>a position</source>
        <translation>eine Position</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="157"/>
        <source>an offset from UTC</source>
        <translation>ein Versatz zu UTC</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="158"/>
        <source>a %s value</source>
        <translation>ein %s-Wert</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="159"/>
        <source>the reminder at %s is after the start; the reminder is at the start</source>
        <translation>die Erinnerung um %s liegt nach dem Beginn; die Erinnerung erfolgt zum Beginn</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="163"/>
        <source>(%s and %d more)</source>
        <translation>(%s und %d weitere)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="164"/>
        <source>%d RDATE or EXDATE values past the first 100,000 of a line are not read</source>
        <translation>
            <numerusform>%d RDATE- oder EXDATE-Wert nach den ersten 100.000 einer Zeile wird nicht gelesen</numerusform>
            <numerusform>%d RDATE- oder EXDATE-Werte nach den ersten 100.000 einer Zeile werden nicht gelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/res/menus.cpp" line="33"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <extracomment>Menu texts: the key after the tab stays as it is.</extracomment>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus.cpp" line="34"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>MenusApp</name>
    <message>
        <location filename="../src/res/menus_app.cpp" line="30"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="31"/>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="32"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="34"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="35"/>
        <source>&amp;Import iCalendar...</source>
        <translation>iCalendar &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="36"/>
        <source>&amp;Export iCalendar...</source>
        <translation>iCalendar e&amp;xportieren...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="37"/>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="38"/>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="39"/>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="42"/>
        <source>Recent File</source>
        <translation>Letzte Datei</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="43"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Beenden	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="44"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="45"/>
        <source>&amp;Previous Day	F2</source>
        <translation>&amp;Vorheriger Tag	F2</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="46"/>
        <source>Next &amp;Day	F3</source>
        <translation>Nächster &amp;Tag	F3</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="47"/>
        <source>P&amp;revious Week	F4</source>
        <translation>V&amp;orherige Woche	F4</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="48"/>
        <source>&amp;Next Week	F5</source>
        <translation>&amp;Nächste Woche	F5</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="49"/>
        <source>Pre&amp;vious Month	F6</source>
        <translation>Vorheri&amp;ger Monat	F6</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="50"/>
        <source>Next &amp;Month	F7</source>
        <translation>Nächster &amp;Monat	F7</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="51"/>
        <source>Prev&amp;ious Year	F8</source>
        <translation>Vorheriges &amp;Jahr	F8</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="52"/>
        <source>Next &amp;Year	F9</source>
        <translation>Nächstes J&amp;ahr	F9</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="53"/>
        <source>&amp;Today	F10</source>
        <translation>&amp;Heute	F10</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="54"/>
        <source>&amp;Week...</source>
        <translation>&amp;Woche...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="55"/>
        <source>&amp;Events</source>
        <translation>&amp;Termine</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="56"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="57"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="58"/>
        <source>&amp;Add...</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="59"/>
        <source>&amp;Display...</source>
        <translation>&amp;Anzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="60"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="61"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="62"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Aus&amp;schneiden	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="63"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="64"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="65"/>
        <source>Delete E&amp;xpired Events...</source>
        <translation>Abgelaufene &amp;Termine löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="68"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Spaltenbreiten &amp;zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="69"/>
        <source>Remin&amp;ders</source>
        <translation>&amp;Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="71"/>
        <source>&amp;Display Reminders...	F11</source>
        <translation>&amp;Erinnerungen anzeigen...	F11</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="72"/>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="73"/>
        <source>Sea&amp;rch...	F12</source>
        <translation>&amp;Suchen...	F12</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="75"/>
        <source>&amp;View Previous Search Results...</source>
        <translation>&amp;Vorherige Suchergebnisse anzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="76"/>
        <source>O&amp;ptions</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="77"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="78"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="79"/>
        <source>Status &amp;Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="80"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="81"/>
        <source>&amp;Orvana Help Topics</source>
        <translation>&amp;Orvana-Hilfethemen</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="82"/>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="83"/>
        <source>Visit Our &amp;Web Site</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="84"/>
        <source>&amp;About Orvana...</source>
        <translation>Ü&amp;ber Orvana...</translation>
    </message>
</context>
<context>
    <name>MenusEditor</name>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="14"/>
        <source>&amp;Edit</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="15"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="16"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>MenusExpired</name>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;Termine</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="16"/>
        <source>&amp;Display...</source>
        <translation>&amp;Anzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="17"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="18"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="19"/>
        <source>Delete &amp;All...</source>
        <translation>All&amp;e löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Spaltenbreiten &amp;zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MenusReminders</name>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;Termine</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="16"/>
        <source>&amp;Acknowledge</source>
        <translation>Bes&amp;tätigen</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="17"/>
        <source>&amp;Display...</source>
        <translation>&amp;Anzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="18"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="19"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Spaltenbreiten &amp;zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MenusSearch</name>
    <message>
        <location filename="../src/res/menus_search.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;Termine</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="15"/>
        <source>&amp;Display...</source>
        <translation>&amp;Anzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="16"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="17"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="19"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="20"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="23"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Spaltenbreiten &amp;zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MenusWeek</name>
    <message>
        <location filename="../src/res/menus_week.cpp" line="32"/>
        <source>Ca&amp;lendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="33"/>
        <source>&amp;Previous Week</source>
        <translation>&amp;Vorherige Woche</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="34"/>
        <source>&amp;Next Week</source>
        <translation>&amp;Nächste Woche</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="35"/>
        <source>&amp;This Week</source>
        <translation>&amp;Diese Woche</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="36"/>
        <source>&amp;Events</source>
        <translation>&amp;Termine</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="37"/>
        <source>&amp;Add...</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="38"/>
        <source>&amp;Display...</source>
        <translation>&amp;Anzeigen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="39"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="40"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="41"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="42"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="43"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>OtherStrings</name>
    <message>
        <location filename="../src/res/strings_other.cpp" line="8"/>
        <source>Add</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="9"/>
        <source>Modify</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="10"/>
        <source>Move</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="11"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="12"/>
        <source>Cut</source>
        <translatorcomment>longer: the usual German desktop term</translatorcomment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="13"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="14"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="15"/>
        <source>Acknowledge</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="16"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="17"/>
        <source>Drop Copy</source>
        <translation>Kopie ablegen</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="22"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="38"/>
        <source>the pages could not be written</source>
        <translation>die Seiten konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PrintStrings</name>
    <message>
        <location filename="../src/res/strings_print.cpp" line="10"/>
        <source>%s %s Priority: %d Misc: %s</source>
        <translation>%s %s Priorität: %d Sonst.: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="11"/>
        <source>Details: %s</source>
        <translation>Details: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="14"/>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="15"/>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="16"/>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="17"/>
        <source>There is no printer named %s.</source>
        <translation>Es gibt keinen Drucker namens %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="18"/>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../src/platform/widgets/printdialogs.cpp" line="71"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>RemindersStrings</name>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="10"/>
        <source>&amp;5 minutes</source>
        <translation>&amp;5 Minuten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="11"/>
        <source>1&amp;0 minutes</source>
        <translation>1&amp;0 Minuten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="12"/>
        <source>&amp;15 minutes</source>
        <translation>&amp;15 Minuten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="13"/>
        <source>&amp;30 minutes</source>
        <translation>&amp;30 Minuten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="14"/>
        <source>1 &amp;hour</source>
        <translation>1 &amp;Stunde</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="15"/>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="16"/>
        <source>%d reminders</source>
        <translation>%d Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="18"/>
        <source>%s — %s at %s</source>
        <translation>%s — %s um %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="19"/>
        <source>Acknowledge</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="20"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="21"/>
        <source>and %d more</source>
        <translation>und %d weitere</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="22"/>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="23"/>
        <source>%d reminder came due while Orvana was closed</source>
        <translation>%d Erinnerung wurde fällig, während Orvana geschlossen war</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_reminders.cpp" line="25"/>
        <source>%d reminders came due while Orvana was closed</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d Erinnerung wurde fällig, während Orvana geschlossen war</numerusform>
            <numerusform>%d Erinnerungen wurden fällig, während Orvana geschlossen war</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchStrings</name>
    <message>
        <location filename="../src/res/strings_search.cpp" line="9"/>
        <source>Next: %s</source>
        <translation>Nächster: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_search.cpp" line="10"/>
        <source>No later occurrence</source>
        <translation>Kein späteres Vorkommen</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <location filename="../src/platform/widgets/services.cpp" line="36"/>
        <source>%1 could not be opened: no web browser could be started.

Install a web browser and xdg-utils (the xdg-open command), then try again.</source>
        <translation>%1 konnte nicht geöffnet werden: Es konnte kein Webbrowser gestartet werden.

Installieren Sie einen Webbrowser und xdg-utils (den Befehl xdg-open) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SettingsStrings</name>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="10"/>
        <source>Start-up file</source>
        <translation>Startdatei</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="11"/>
        <source>.WAV file</source>
        <translation>.WAV-Datei</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="13"/>
        <source>&amp;Keep running in the notification area when the window is closed</source>
        <translation>&amp;Im Benachrichtigungsbereich bleiben, wenn das Fenster geschlossen wird</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="15"/>
        <source>Start &amp;Orvana when I log in</source>
        <translation>&amp;Orvana bei der Anmeldung starten</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="17"/>
        <source>This desktop has no notification area to keep running in.</source>
        <translation>Diese Arbeitsumgebung hat keinen Benachrichtigungsbereich, in dem Orvana weiterlaufen könnte.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="19"/>
        <source>Orvana could not write %s (%s), so it will not start when you log in.</source>
        <translation>Orvana konnte %s nicht schreiben (%s) und startet daher nicht bei der Anmeldung.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="22"/>
        <source>Orvana could not remove %s (%s), so it will still start when you log in.</source>
        <translation>Orvana konnte %s nicht entfernen (%s) und startet daher weiterhin bei der Anmeldung.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/platform/widgets/sound.cpp" line="33"/>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="15"/>
        <source>%1: deleted on the server, deleted here</source>
        <translation>%1: auf dem Server gelöscht, hier gelöscht</translation>
    </message>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="35"/>
        <source>%1: changed here and on the server; both versions are kept</source>
        <translation>%1: hier und auf dem Server geändert; beide Versionen bleiben erhalten</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="47"/>
        <source>The sync was stopped.</source>
        <translation>Die Synchronisierung wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="71"/>
        <source>%1 cannot be sent: %2</source>
        <translation>%1 kann nicht gesendet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="126"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="215"/>
        <source>The sync state is not in a form this program can read; it is built again from the server.</source>
        <translation>Der Synchronisierungsstatus liegt in einer Form vor, die dieses Programm nicht lesen kann; er wird vom Server neu aufgebaut.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="222"/>
        <source>The sync state was written by a later version of Orvana; update Orvana to sync this calendar.</source>
        <translation>Der Synchronisierungsstatus wurde von einer neueren Version von Orvana geschrieben; aktualisieren Sie Orvana, um diesen Kalender zu synchronisieren.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="250"/>
        <source>the line is damaged and is left out</source>
        <translation>die Zeile ist beschädigt und wird ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="298"/>
        <source>the line cannot be read and is left out</source>
        <translation>die Zeile kann nicht gelesen werden und wird ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="314"/>
        <location filename="../src/sync/syncstate.cpp" line="347"/>
        <source>The sync state %1 cannot be read: %2.</source>
        <translation>Der Synchronisierungsstatus %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="325"/>
        <source>The sync state %1 is not a regular file.</source>
        <translation>Der Synchronisierungsstatus %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="332"/>
        <source>The sync state %1 is too large to be one; it is built again from the server.</source>
        <translation>Die Datei %1 ist für einen Synchronisierungsstatus zu groß; er wird vom Server neu aufgebaut.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="367"/>
        <source>The sync state %1 cannot be written: %2.</source>
        <translation>Der Synchronisierungsstatus %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="385"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="415"/>
        <source>The sync journal %1 cannot be written: %2.</source>
        <translation>Das Synchronisierungsprotokoll %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="19"/>
        <source>Sent: %1, Received: %2, Deleted here: %3, Deleted there: %4, Conflicts: %5</source>
        <translation>Gesendet: %1, Empfangen: %2, Hier gelöscht: %3, Dort gelöscht: %4, Konflikte: %5</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="93"/>
        <source>The calendar must be saved to a file before it is synchronized.</source>
        <translation>Der Kalender muss in einer Datei gespeichert sein, bevor er synchronisiert wird.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="102"/>
        <source>The sync state beside the calendar was written by a later version.</source>
        <translation>Der Synchronisierungsstatus neben dem Kalender wurde von einer neueren Version geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="106"/>
        <source>The sync state beside the calendar cannot be read.</source>
        <translation>Der Synchronisierungsstatus neben dem Kalender kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="116"/>
        <source>The calendar is bound to another server calendar: %1</source>
        <translation>Der Kalender ist an einen anderen Serverkalender gebunden: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="124"/>
        <source>The calendar is not bound to a server calendar yet.</source>
        <translation>Der Kalender ist noch an keinen Serverkalender gebunden.</translation>
    </message>
</context>
<context>
    <name>ViewStrings</name>
    <message>
        <location filename="../src/res/strings_views.cpp" line="9"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="10"/>
        <source>Begins</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="11"/>
        <source>Ends</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="12"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="13"/>
        <source>Misc.</source>
        <translation>Sonst.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="14"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="15"/>
        <source>Days Until</source>
        <translation>Tage bis</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="17"/>
        <source>E&amp;vents on %s</source>
        <translation>&amp;Termine am %s</translation>
    </message>
</context>
<context>
    <name>WeekStrings</name>
    <message>
        <location filename="../src/res/strings_week.cpp" line="11"/>
        <source>Begins %s</source>
        <translation>Beginn %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="12"/>
        <source>Ends %s</source>
        <translation>Ende %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="13"/>
        <source>Priority %d</source>
        <translation>Priorität %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="14"/>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
</context>
</TS>
