<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
Fichiers Orvana (*.orv)
.ORV
Vantry.Document
Document Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="15"/>
        <source>For Help, press F1</source>
        <translation>Aide&#xa0;: appuyez sur F1</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="16"/>
        <source>Select an object on which to get Help</source>
        <translation>Sélectionnez l&apos;objet sur lequel obtenir de l&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="18"/>
        <source>CAP</source>
        <extracomment>Status-bar indicator of Caps Lock; a few letters.</extracomment>
        <translation>MAJ</translation>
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
        <translation>Enregistrer les modifications de %s&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="23"/>
        <source>All Files (*)</source>
        <extracomment>Keep the pattern &quot;(*)&quot;.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="24"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="25"/>
        <source>Save As</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="27"/>
        <source>Start Orvana, the desktop calendar; open FILE when given.</source>
        <translation>Démarre Orvana, le calendrier de bureau&#xa0;; ouvre FILE s&apos;il est indiqué.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="28"/>
        <source>The calendar file to open.</source>
        <translation>Le fichier de calendrier à ouvrir.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="29"/>
        <source>Print FILE and end.</source>
        <translation>Imprime FILE et quitte.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="30"/>
        <source>Print FILE on PRINTER and end.</source>
        <translation>Imprime FILE sur PRINTER et quitte.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="31"/>
        <source>Open the sample calendar, creating it in your data folder on first use.</source>
        <translation>Ouvre le calendrier d&apos;exemple, créé dans votre dossier de données à la première utilisation.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="32"/>
        <source>Cannot create the sample calendar %s.</source>
        <translation>Impossible de créer le calendrier d&apos;exemple %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="33"/>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="34"/>
        <source>%s was changed by another program since it was opened. Save and replace it?</source>
        <translation>%s a été modifié par un autre programme depuis son ouverture. Enregistrer et le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="35"/>
        <source>&amp;Save and replace it</source>
        <translation>&amp;Enregistrer et remplacer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="36"/>
        <source>&amp;Reload it</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="37"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="38"/>
        <source>%s was changed by another program. Reload it?</source>
        <translation>%s a été modifié par un autre programme. Le recharger&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="39"/>
        <source>&amp;Show Orvana</source>
        <translation>&amp;Afficher Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="40"/>
        <source>&amp;Display Reminders</source>
        <translation>Afficher les &amp;rappels</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="42"/>
        <source>Start in the notification area without showing the window.</source>
        <translation>Démarre dans la zone de notification sans afficher la fenêtre.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="43"/>
        <source>Added by orvana-cli: %s</source>
        <translation>Ajouté par orvana-cli&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="44"/>
        <source>Changed by orvana-cli: %s</source>
        <translation>Modifié par orvana-cli&#xa0;: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_app.cpp" line="45"/>
        <source>Deleted by orvana-cli: %d event(s)</source>
        <translation>
            <numerusform>Supprimé par orvana-cli&#xa0;: %d événement</numerusform>
            <numerusform>Supprimés par orvana-cli&#xa0;: %d événements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutostartEntry</name>
    <message>
        <location filename="../src/platform/autostart.cpp" line="41"/>
        <source>Reminders of your calendar in the notification area</source>
        <translation>Rappels de votre calendrier dans la zone de notification</translation>
    </message>
    <message>
        <location filename="../src/platform/autostart.cpp" line="61"/>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>CCalendarLock</name>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="39"/>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="44"/>
        <source>another orvana-cli is changing the calendar; nothing was changed</source>
        <translation>un autre orvana-cli modifie le calendrier&#xa0;; rien n&apos;a été modifié</translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="48"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="52"/>
        <source>--print-to needs a printer name</source>
        <translation>--print-to demande un nom d&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="63"/>
        <source>--print and --print-to cannot be combined</source>
        <translation>--print et --print-to ne peuvent pas être combinés</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="65"/>
        <source>only one FILE may be given</source>
        <translation>un seul FILE peut être indiqué</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="67"/>
        <source>--sample takes no FILE</source>
        <translation>--sample n&apos;accepte pas de FILE</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="69"/>
        <source>%1 needs a FILE</source>
        <translation>%1 demande un FILE</translation>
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
        <translation>Usage&#xa0;: orvana [FILE]
        orvana --print FILE
        orvana --print-to PRINTER FILE
        orvana --sample
        orvana --hidden
</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="97"/>
        <source>Show this text and end.</source>
        <translation>Affiche ce texte et quitte.</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="99"/>
        <source>Show the version and end.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/mainframe.cpp" line="164"/>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/app/mainframe.cpp" line="238"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CReminderAlerts</name>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="70"/>
        <source>%n reminders</source>
        <extracomment>The title of a notification naming several reminders.</extracomment>
        <translation>
            <numerusform>%n rappel</numerusform>
            <numerusform>%n rappels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="78"/>
        <source>and %n more</source>
        <extracomment>The last line of a notification, counting the reminders it does not name.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/dialogs/reminderalerts.cpp" line="84"/>
        <source>%1 — %2 at %3</source>
        <extracomment>A reminder in a notification: %1 the event&apos;s description, %2 the long date, %3 the begin time.</extracomment>
        <translation>%1 — %2 à %3</translation>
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
        <translation>Fichier récent</translation>
    </message>
    <message>
        <location filename="../src/app/vantryapp.cpp" line="651"/>
        <source>the change could not be read</source>
        <translation>la modification n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>CVantryDoc</name>
    <message>
        <location filename="../src/store/vantrydoc.cpp" line="43"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
        <translation>usage&#xa0;: orvana-cli dump FILE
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
        <translation>Commandes&#xa0;:
  dump FILE        Affiche chaque enregistrement d&apos;événement du calendrier FILE en JSON, dans l&apos;ordre du fichier.
  agenda FILE      Liste les événements de chaque jour de --from à --to (inclus), ou de --days N jours
                   à partir de --from, par heure de début&#xa0;; les jours sans événement sont omis.
                   --json affiche du JSON. Dans un terminal, les lignes tiennent dans sa largeur et sont
                   en couleur (sauf si NO_COLOR est défini)&#xa0;; --color donne la couleur partout.
  convert IN OUT   Lit le calendrier IN et l&apos;écrit dans OUT (sans copie de sauvegarde&#xa0;; avec --meta,
                   aussi OUT.meta, le fichier annexe qui conserve l&apos;UID de chaque événement).
  export CAL OUT   Écrit chaque événement du calendrier CAL dans le fichier iCalendar OUT.
  import IN CAL    Ajoute les événements du fichier iCalendar IN au calendrier CAL (créé s&apos;il manque,
                   enregistré avec sa copie de sauvegarde) et affiche une ligne pour chaque événement
                   modifié ou ignoré, puis les totaux.
  print FILE       Écrit les pages imprimées de FILE de --from à --to dans le PDF --pdf OUT.pdf&#xa0;:
                   --format month donne un mois du calendrier par page (la période étendue à des mois
                   entiers), daily les événements de chaque jour en lignes. --font-size (points
                   entiers) et --margins (pouces) remplacent la taille de la police d&apos;impression et
                   les marges des paramètres.
  add CAL          Ajoute un événement au calendrier CAL (créé s&apos;il manque) et l&apos;affiche avec son UID
                   (--json&#xa0;: un objet tel que dump l&apos;affiche). Sans --begin, il n&apos;a pas d&apos;heure.
                   Vérifié comme le fait l&apos;éditeur d&apos;événements&#xa0;; un événement répété commence à sa
                   première occurrence à partir de --date.
  edit CAL UID     Modifie les champs indiqués de l&apos;événement UID et l&apos;affiche (--json comme add)&#xa0;;
                   none efface --end, --remind, --repeat et --until.
  delete CAL       Supprime les événements UID...&#xa0;; ou, avec --match TEXT --date D, l&apos;unique événement
                   de ce jour dont la description contient TEXT (plusieurs ou aucun&#xa0;: ils sont listés,
                   rien ne change).
  search CAL       Les événements dont la description contient chacun des WORDS (mots, ou &quot;expressions
                   entre guillemets&quot;&#xa0;; un argument avec des espaces est une expression), chacun avec sa
                   prochaine occurrence à partir d&apos;aujourd&apos;hui (--at fixe aujourd&apos;hui)&#xa0;: --any l&apos;un
                   d&apos;eux, --whole-word mots entiers, --case même casse, --details aussi dans les
                   détails, --from et --to dates de début dans cette période. --json affiche du JSON.
  reminders CAL    Les rappels échus à --at (par défaut&#xa0;: maintenant), comme Afficher les rappels les
                   liste. --json affiche du JSON.
  next CAL         Les --count (par défaut 1) prochaines occurrences à partir de --at (par défaut&#xa0;:
                   maintenant), une par ligne&#xa0;: &quot;14:00 Dentiste (dans 2 h)&quot;. --json affiche du JSON.
  --version        Affiche la version.
  --help           Affiche cette aide.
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
        <translation>RULE (--repeat)&#xa0;: daily | every N days | weekly [DAYS] | every N weeks [DAYS] |
  monthly [D] | monthly ORDINAL KIND | every N months D | every N months ORDINAL KIND |
  yearly [MONTH D] | yearly ORDINAL KIND of MONTH. DAYS&#xa0;: mon,thu (sun à sat, aussi weekdays,
  weekends)&#xa0;; ORDINAL&#xa0;: first, second, third, fourth, last (ou 1st à 4th)&#xa0;; KIND&#xa0;: un jour de la
  semaine, day, weekday ou weekend day&#xa0;; MONTH&#xa0;: jan à dec. Omis, DAYS, D et MONTH D sont ceux de
  la date de début. Les mots restent en anglais. Exemples&#xa0;: &quot;every 2 weeks fri&quot;,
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
        <translation>Les dates s&apos;écrivent YYYY-MM-DD, des années 1900 à 2100&#xa0;; --from et --to de agenda et search acceptent
aussi today, tomorrow, yesterday, +7d, -3d ou un nom de jour anglais (ce jour-là, à partir d&apos;aujourd&apos;hui).
Les dates, les heures et le premier jour de la semaine suivent la locale de LC_ALL, LC_TIME ou LANG.
Les modifications sont enregistrées avec la copie de sauvegarde et le fichier annexe, sous le fichier
de verrou CAL.orv.lock à côté du calendrier. Quand Orvana a le calendrier ouvert, la modification lui
est transmise (et enregistrée par lui, sauf s&apos;il a d&apos;autres modifications non enregistrées)&#xa0;; s&apos;il ne
peut pas la prendre, rien ne change et le code de sortie est 1.
Code de sortie&#xa0;: 0 succès, 1 un fichier n&apos;a pas pu être lu ou écrit ou une modification n&apos;a pas pu
être faite, 2 mauvais usage.
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="175"/>
        <source>orvana-cli %1: the Orvana calendar without a display.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>orvana-cli %1&#xa0;: le calendrier Orvana sans affichage.</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="186"/>
        <source>%1: %2</source>
        <extracomment>%1 is a command of orvana-cli (agenda, print, ...), %2 what is wrong with its arguments</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="192"/>
        <source>orvana-cli: %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 what happened to it</extracomment>
        <translation>orvana-cli&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="200"/>
        <source>orvana-cli: %1 (see orvana-cli --help)</source>
        <translation>orvana-cli&#xa0;: %1 (voir orvana-cli --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="239"/>
        <source>writing it would replace the calendar %1; nothing was written</source>
        <translation>l&apos;écrire remplacerait le calendrier %1&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="283"/>
        <source>--%1 is given twice</source>
        <translation>--%1 est indiqué deux fois</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="291"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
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
        <translation>--%1 demande une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="328"/>
        <source>%1 expects a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 attend une date au format YYYY-MM-DD, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="336"/>
        <source>%1 %2 is not a real date</source>
        <translation>%1 %2 n&apos;est pas une date réelle</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="340"/>
        <location filename="../src/cli/clicommands.cpp" line="736"/>
        <source>%1 %2 lies outside the years %3 to %4</source>
        <translation>%1 %2 est en dehors des années %3 à %4</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="479"/>
        <source>dump takes one calendar file</source>
        <translation>dump prend un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="636"/>
        <source>--%1 needs a time (HH:MM)</source>
        <translation>--%1 demande une heure (HH:MM)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="637"/>
        <source>--%1 needs a time (HH:MM) or none</source>
        <translation>--%1 demande une heure (HH:MM) ou none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="638"/>
        <location filename="../src/cli/clicommands.cpp" line="639"/>
        <location filename="../src/cli/clicommands.cpp" line="1001"/>
        <source>--%1 needs a text</source>
        <translation>--%1 demande un texte</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="640"/>
        <source>--%1 needs a priority from 1 to 10</source>
        <translation>--%1 demande une priorité de 1 à 10</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="642"/>
        <source>--%1 needs a time in advance (15m, 2h, 1d) or none</source>
        <translation>--%1 demande un délai (15m, 2h, 1d) ou none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="643"/>
        <source>--%1 needs a rule (see orvana-cli --help) or none</source>
        <translation>--%1 demande une règle (voir orvana-cli --help) ou none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="644"/>
        <source>--%1 needs a date (YYYY-MM-DD) or none</source>
        <translation>--%1 demande une date (YYYY-MM-DD) ou none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="662"/>
        <location filename="../src/cli/clicommands.cpp" line="1653"/>
        <source>--%1 needs a value</source>
        <translation>--%1 demande une valeur</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="691"/>
        <source>%1 expects a moment as YYYY-MM-DDTHH:MM, not &apos;%2&apos;</source>
        <translation>%1 attend un instant au format YYYY-MM-DDTHH:MM, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="701"/>
        <source>%1 %2 is not a time of day</source>
        <translation>%1 %2 n&apos;est pas une heure valide</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="776"/>
        <source>(a rule the editor would not make)</source>
        <translation>(une règle que l&apos;éditeur ne créerait pas)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="780"/>
        <source>repeats %1 until %2</source>
        <extracomment>%1 is the rule in words (&quot;every 2 weeks mon,thu&quot;), %2 its last day as YYYY-MM-DD</extracomment>
        <translation>se répète %1 jusqu&apos;au %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="782"/>
        <source>repeats %1</source>
        <translation>se répète %1</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="887"/>
        <source>changed and saved by the running Orvana</source>
        <translation>modifié et enregistré par l&apos;Orvana en cours d&apos;exécution</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="888"/>
        <source>changed in the running Orvana, where it is not yet saved</source>
        <translation>modifié dans l&apos;Orvana en cours, où il n&apos;est pas encore enregistré</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="901"/>
        <location filename="../src/cli/clicommands.cpp" line="1844"/>
        <source>%1 is open in Orvana with unsaved changes</source>
        <translation>%1 est ouvert dans Orvana avec des modifications non enregistrées</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="903"/>
        <source>%1 is open in Orvana, which cannot take the change now (a window is open there); nothing was changed</source>
        <translation>%1 est ouvert dans Orvana, qui ne peut pas prendre la modification maintenant (une fenêtre y est ouverte)&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="929"/>
        <source>the file keeps changing while it is written; nothing was changed</source>
        <translation>le fichier change sans cesse pendant l&apos;écriture&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="962"/>
        <source>add takes one calendar file</source>
        <translation>add prend un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="964"/>
        <source>add needs --date and --description</source>
        <translation>add demande --date et --description</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="983"/>
        <source>edit takes a calendar file and the UID of an event</source>
        <translation>edit prend un fichier de calendrier et l&apos;UID d&apos;un événement</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="988"/>
        <source>edit needs at least one of the options that set a field</source>
        <translation>edit demande au moins une des options qui définissent un champ</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1006"/>
        <source>delete takes a calendar file and the UIDs of events</source>
        <translation>delete prend un fichier de calendrier et les UID d&apos;événements</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1011"/>
        <source>delete needs --match and --date together</source>
        <translation>delete demande --match et --date ensemble</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1014"/>
        <source>delete takes UIDs or --match and --date, not both</source>
        <translation>delete prend des UID ou --match et --date, pas les deux</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1016"/>
        <source>delete needs the UIDs of events, or --match and --date</source>
        <translation>delete demande les UID d&apos;événements, ou --match et --date</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1044"/>
        <source>no event on %1 matches &apos;%2&apos;; nothing was deleted</source>
        <translation>aucun événement du %1 ne correspond à «&#xa0;%2&#xa0;»&#xa0;; rien n&apos;a été supprimé</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/clicommands.cpp" line="1050"/>
        <source>%n events on %1 match &apos;%2&apos;; nothing was deleted. Name one by its UID:</source>
        <translation>
            <numerusform>%n événement du %1 correspond à «&#xa0;%2&#xa0;»&#xa0;; rien n&apos;a été supprimé. Désignez-en un par son UID&#xa0;:</numerusform>
            <numerusform>%n événements du %1 correspondent à «&#xa0;%2&#xa0;»&#xa0;; rien n&apos;a été supprimé. Désignez-en un par son UID&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1120"/>
        <location filename="../src/cli/clicommands.cpp" line="1225"/>
        <location filename="../src/cli/clicommands.cpp" line="1297"/>
        <source>--%1 needs a moment (YYYY-MM-DDTHH:MM)</source>
        <translation>--%1 demande un instant (YYYY-MM-DDTHH:MM)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1127"/>
        <source>search takes a calendar file and the words to find</source>
        <translation>search prend un fichier de calendrier et les mots à chercher</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1134"/>
        <source>search needs --from and --to together</source>
        <translation>search demande --from et --to ensemble</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1142"/>
        <source>search: --from %1 is after --to %2</source>
        <translation>search&#xa0;: --from %1 est après --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1147"/>
        <source>search needs words to find</source>
        <translation>search demande des mots à chercher</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1209"/>
        <source>now</source>
        <extracomment>When an occurrence is, in brackets after it: &quot;14:00 Dentist (now)&quot;</extracomment>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>maintenant</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1212"/>
        <source>in %1 min</source>
        <extracomment>&quot;14:00 Dentist (in 5 min)&quot;; kept short, for a status bar</extracomment>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1215"/>
        <source>in %1 h</source>
        <extracomment>&quot;14:00 Dentist (in 2 h)&quot;; kept short, for a status bar</extracomment>
        <translation>dans %1 h</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1217"/>
        <source>in %1 d</source>
        <extracomment>&quot;2027-01-08 09:00 Team (in 3 d)&quot;; kept short, for a status bar</extracomment>
        <translation>dans %1 j</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1229"/>
        <source>reminders takes one calendar file</source>
        <translation>reminders prend un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1279"/>
        <source>due</source>
        <extracomment>A reminder whose time has passed: &quot;2030-03-04 09:00 Daily (due)&quot;</extracomment>
        <translation>échu</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1295"/>
        <source>--%1 needs a number</source>
        <translation>--%1 demande un nombre</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1301"/>
        <source>next takes one calendar file</source>
        <translation>next prend un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1307"/>
        <source>next: --count expects a number from 1 to 1000, not &apos;%1&apos;</source>
        <translation>next&#xa0;: --count attend un nombre de 1 à 1000, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1387"/>
        <source>today</source>
        <extracomment>An event of today without a time, in brackets after it: &quot;Dentist (today)&quot;</extracomment>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1514"/>
        <source>--%1 needs a number of days</source>
        <translation>--%1 demande un nombre de jours</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1518"/>
        <source>agenda takes one calendar file</source>
        <translation>agenda prend un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1521"/>
        <source>agenda takes --to or --days, not both</source>
        <translation>agenda prend --to ou --days, pas les deux</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1523"/>
        <source>agenda needs --from and --to</source>
        <translation>agenda demande --from et --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1534"/>
        <source>agenda: --days expects a number of days from 1, not &apos;%1&apos;</source>
        <translation>agenda&#xa0;: --days attend un nombre de jours à partir de 1, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1544"/>
        <source>agenda: --from %1 is after --to %2</source>
        <translation>agenda&#xa0;: --from %1 est après --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1599"/>
        <source>convert takes an input and an output file</source>
        <translation>convert prend un fichier d&apos;entrée et un fichier de sortie</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1637"/>
        <source>--%1 needs month or daily</source>
        <translation>--%1 demande month ou daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1638"/>
        <source>--%1 needs a file name</source>
        <translation>--%1 demande un nom de fichier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1639"/>
        <source>--%1 needs a size in points</source>
        <translation>--%1 demande une taille en points</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1641"/>
        <source>--%1 needs four margins in inches (L,T,R,B)</source>
        <translation>--%1 demande quatre marges en pouces (L,T,R,B)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1686"/>
        <source>print takes one calendar file</source>
        <translation>print prend un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1688"/>
        <source>print needs --from and --to</source>
        <translation>print demande --from et --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1691"/>
        <source>print needs --format month or --format daily</source>
        <translation>print demande --format month ou --format daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1693"/>
        <source>print needs --pdf OUT.pdf</source>
        <translation>print demande --pdf OUT.pdf</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1700"/>
        <source>print: --from %1 is after --to %2</source>
        <translation>print&#xa0;: --from %1 est après --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1705"/>
        <source>print: --format is month or daily, not &apos;%1&apos;</source>
        <translation>print&#xa0;: --format vaut month ou daily, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1714"/>
        <source>print: --font-size expects whole points from 1 to 144, not &apos;%1&apos;</source>
        <translation>print&#xa0;: --font-size attend des points entiers de 1 à 144, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1722"/>
        <source>print: --margins expects four numbers of inches from 0 to 100 as L,T,R,B, not &apos;%1&apos;</source>
        <translation>print&#xa0;: --margins attend quatre nombres de pouces de 0 à 100 au format L,T,R,B, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1743"/>
        <source>printing needs the Qt Gui application</source>
        <translation>l&apos;impression demande l&apos;application Qt Gui</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1772"/>
        <source>this orvana-cli was built without printing</source>
        <translation>cet orvana-cli a été compilé sans l&apos;impression</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1783"/>
        <source>export takes a calendar file and an iCalendar file</source>
        <translation>export prend un fichier de calendrier et un fichier iCalendar</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1827"/>
        <source>import takes an iCalendar file and a calendar file</source>
        <translation>import prend un fichier iCalendar et un fichier de calendrier</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1890"/>
        <source>--version takes no arguments</source>
        <translation>--version n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1919"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1928"/>
        <source>orvana-cli: the output could not be written</source>
        <translation>orvana-cli&#xa0;: la sortie n&apos;a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/commandline.cpp" line="83"/>
        <source>%1 cannot be used: the file name is not valid UTF-8. Rename the file or choose another name.</source>
        <translation>%1 ne peut pas être utilisé&#xa0;: le nom du fichier n&apos;est pas de l&apos;UTF-8 valide. Renommez le fichier ou choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>CommandRouter</name>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="223"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="224"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="227"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Undo Delete&quot;</extracomment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="230"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Redo Delete&quot;</extracomment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>New</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save As</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Add the events of an iCalendar file to the calendar</source>
        <translation>Ajouter au calendrier les événements d&apos;un fichier iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Import iCalendar</source>
        <translation>Importer iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Write the calendar&apos;s events, or the selected ones, to an iCalendar file</source>
        <translation>Écrire les événements du calendrier, ou ceux sélectionnés, dans un fichier iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Export iCalendar</source>
        <translation>Exporter iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Change the printer and printing options</source>
        <translation>Modifier l&apos;imprimante et les options d&apos;impression</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Print Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Display full pages</source>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="25"/>
        <location filename="../src/res/commands.cpp" line="26"/>
        <location filename="../src/res/commands.cpp" line="27"/>
        <location filename="../src/res/commands.cpp" line="28"/>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Go to previous day</source>
        <translation>Aller au jour précédent</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Previous Day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Go to next day</source>
        <translation>Aller au jour suivant</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Next Day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Go to previous week</source>
        <translation>Aller à la semaine précédente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Previous Week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Go to next week</source>
        <translation>Aller à la semaine suivante</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Next Week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Go to previous month</source>
        <translation>Aller au mois précédent</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Previous Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Go to next month</source>
        <translation>Aller au mois suivant</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Go to previous year</source>
        <translation>Aller à l&apos;année précédente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Previous Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Go to next year</source>
        <translation>Aller à l&apos;année suivante</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Go to today</source>
        <translation>Aller à aujourd&apos;hui</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Today</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View events for selected week</source>
        <translation>Afficher les événements de la semaine sélectionnée</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View Week</source>
        <translation>Vue semaine</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo the last change to the events</source>
        <translation>Annuler la dernière modification des événements</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo the change last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add new event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display selected event</source>
        <translation>Afficher l&apos;événement sélectionné</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display Event</source>
        <translation>Afficher l&apos;événement</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify selected event</source>
        <translation>Modifier l&apos;événement sélectionné</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify Event</source>
        <translation>Modifier l&apos;événement</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete selected events</source>
        <translation>Supprimer les événements sélectionnés</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete Events</source>
        <translation>Supprimer les événements</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Delete selected events, but allow subsequent pasting</source>
        <translation>Supprimer les événements sélectionnés, en permettant de les coller ensuite</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy selected events for subsequent pasting</source>
        <translation>Copier les événements sélectionnés pour les coller ensuite</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Insert previously cut or copied events</source>
        <translation>Insérer les événements coupés ou copiés auparavant</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete expired events to save memory, disk space, and improve performance</source>
        <translation>Supprimer les événements expirés pour économiser mémoire et disque et améliorer les performances</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete Expired Events</source>
        <translation>Supprimer les événements expirés</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="52"/>
        <source>Restore columns to their default widths</source>
        <translation>Rétablir la largeur par défaut des colonnes</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display reminders</source>
        <translation>Afficher les rappels</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display Reminders</source>
        <translation>Afficher les rappels</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search for events</source>
        <translation>Rechercher des événements</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>View results from last search</source>
        <translation>Afficher les résultats de la dernière recherche</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>Previous Search Results</source>
        <translation>Résultats précédents</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Change the program&apos;s settings</source>
        <translation>Modifier les paramètres du programme</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Toggle ToolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Toggle StatusBar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>List Help topics</source>
        <translation>Lister les rubriques d&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <source>Display instructions about how to use help</source>
        <translation>Afficher comment utiliser l&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <location filename="../src/res/commands.cpp" line="64"/>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="64"/>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Afficher l&apos;aide des boutons, menus et fenêtres cliqués</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Display help for the current task or command</source>
        <translation>Afficher l&apos;aide de la tâche ou de la commande en cours</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="66"/>
        <source>Visit Quenby Works&apos; Web Site</source>
        <translation>Visiter le site Web de Quenby Works</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, sa version et le copyright</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>CommonStrings</name>
    <message>
        <location filename="../src/res/strings.cpp" line="17"/>
        <source>Add Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="18"/>
        <source>Modify Event</source>
        <translation>Modifier l&apos;événement</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="19"/>
        <source>%s to %s</source>
        <translation>%s à %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="20"/>
        <source>Please enter hour</source>
        <translation>Veuillez saisir l&apos;heure</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="21"/>
        <source>Please enter minute</source>
        <translation>Veuillez saisir les minutes</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="22"/>
        <source>Hour must be between 1 and 12</source>
        <translation>L&apos;heure doit être comprise entre 1 et 12</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="23"/>
        <source>Hour must be between 0 and 23</source>
        <translation>L&apos;heure doit être comprise entre 0 et 23</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="24"/>
        <source>Description must not be blank</source>
        <translation>La description ne doit pas être vide</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="25"/>
        <source>Minute must be between 0 and 59</source>
        <translation>Les minutes doivent être comprises entre 0 et 59</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="26"/>
        <source>End time cannot be earlier than begin time</source>
        <translation>L&apos;heure de fin ne peut pas précéder l&apos;heure de début</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="27"/>
        <source>Date is invalid</source>
        <translation>La date est invalide</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="28"/>
        <source>Year cannot be blank</source>
        <translation>L&apos;année ne peut pas être vide</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="29"/>
        <source>Year must be between 1900 and 2100</source>
        <translation>L&apos;année doit être comprise entre 1900 et 2100</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="30"/>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="31"/>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="32"/>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="33"/>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="34"/>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="35"/>
        <source>At least one day must be selected</source>
        <translation>Au moins un jour doit être sélectionné</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="36"/>
        <source>Minutes must not be blank</source>
        <translation>Les minutes ne doivent pas être vides</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="37"/>
        <source>Hours must not be blank</source>
        <translation>Les heures ne doivent pas être vides</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="38"/>
        <source>Days must not be blank</source>
        <translation>Les jours ne doivent pas être vides</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="39"/>
        <source>Minutes must be between 0 and 59</source>
        <translation>Les minutes doivent être comprises entre 0 et 59</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="40"/>
        <source>Hours must be between 1 and 23</source>
        <translation>Les heures doivent être comprises entre 1 et 23</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="41"/>
        <source>Days must be between 1 and 99</source>
        <translation>Les jours doivent être compris entre 1 et 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="42"/>
        <source>Weeks must not be blank</source>
        <translation>Les semaines ne doivent pas être vides</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="43"/>
        <source>Weeks must be between 1 and 99</source>
        <translation>Les semaines doivent être comprises entre 1 et 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="44"/>
        <source>Day must not be blank</source>
        <translation>Le jour ne doit pas être vide</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="45"/>
        <source>Day must be between 1 and 31</source>
        <translation>Le jour doit être compris entre 1 et 31</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="46"/>
        <source>Months must not be blank</source>
        <translation>Les mois ne doivent pas être vides</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="47"/>
        <source>Months must be between 1 and 99</source>
        <translation>Les mois doivent être compris entre 1 et 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="49"/>
        <source>The &quot;To&quot; date cannot be earlier than the Start Date, which is %s.</source>
        <translation>La date «&#xa0;Au&#xa0;» ne peut pas précéder la date de début, qui est le %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="50"/>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="51"/>
        <source>weekday</source>
        <translation>jour ouvré</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="52"/>
        <source>weekend day</source>
        <translation>jour de week-end</translation>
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
        <translation>Ce fichier (%s) nécessite Orvana version %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="59"/>
        <source>Display Reminders</source>
        <translation>Afficher les rappels</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="60"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="61"/>
        <source>Delete selected event?</source>
        <translation>Supprimer l&apos;événement sélectionné&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="62"/>
        <source>Delete selected events?</source>
        <translation>Supprimer les événements sélectionnés&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings.cpp" line="63"/>
        <source>Event repeats for %d day(s)</source>
        <translation>
            <numerusform>Répétition sur %d jour</numerusform>
            <numerusform>Répétition sur %d jours</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="64"/>
        <source>Display Event - %s</source>
        <translation>Afficher l&apos;événement - %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="65"/>
        <source>Description:  %s</source>
        <translation>Description&#xa0;:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="66"/>
        <source>Start Date:  %s</source>
        <translation>Date de début&#xa0;:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="67"/>
        <source>Begins:	%s</source>
        <translation>Début&#xa0;:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="68"/>
        <source>Ends:	%s</source>
        <translation>Fin&#xa0;:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="69"/>
        <source>Priority:  %d</source>
        <translation>Priorité&#xa0;:  %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="70"/>
        <source>Details:<byte value="xd"/>
<byte value="xd"/>
%s</source>
        <translation>Détails&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="71"/>
        <source>You will be reminded of this event %d minute(s) in advance.</source>
        <translation>Vous serez averti de cet événement %d minute(s) avant.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="72"/>
        <source>You will be reminded of this event %d hour(s) in advance.</source>
        <translation>Vous serez averti de cet événement %d heure(s) avant.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="73"/>
        <source>You will be reminded of this event %d day(s) in advance.</source>
        <translation>Vous serez averti de cet événement %d jour(s) avant.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="74"/>
        <source>Event repeats every %d day(s).</source>
        <translation>L&apos;événement se répète tous les %d jour(s).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="75"/>
        <source>Event repeats every %d week(s) on %s.</source>
        <translation>L&apos;événement se répète toutes les %d semaine(s) le %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="76"/>
        <source>Event repeats on day %d of every %d month(s).</source>
        <translation>L&apos;événement se répète le jour %d tous les %d mois.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="77"/>
        <source>Event repeats on the %s %s of every %d month(s).</source>
        <translation>L&apos;événement se répète le %s %s tous les %d mois.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="78"/>
        <source>Event repeats every year on %s %s.</source>
        <translation>L&apos;événement se répète chaque année le {2%s} {1%s}.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="79"/>
        <source>Event repeats every year on the %s %s of %s.</source>
        <translation>L&apos;événement se répète chaque année le %s %s en %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="80"/>
        <source>Event is effective indefinitely.</source>
        <translation>L&apos;événement est valable sans limite.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="81"/>
        <source>Event is effective from %s to %s (%d days).</source>
        <translation>L&apos;événement est valable du %s au %s (%d jours).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="82"/>
        <source>Event was acknowledged on %s.</source>
        <translation>L&apos;événement a été acquitté le %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="83"/>
        <source>Press the Specify File button to select a file to load on start-up.</source>
        <translation>Cliquez sur «&#xa0;Choisir le fichier&#xa0;» pour sélectionner un fichier à charger au démarrage.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="85"/>
        <source>Orvana Files (*.orv)|*.orv||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.orv)|*.orv||&quot; as it is.</extracomment>
        <translation>Fichiers Orvana (*.orv)|*.orv||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="87"/>
        <source>Select Orvana File</source>
        <translation>Sélectionner un fichier Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="88"/>
        <source>Warning:  Cannot save backup file %s.</source>
        <translation>Attention&#xa0;:  impossible d&apos;enregistrer le fichier de sauvegarde %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="90"/>
        <source>.WAV Files (*.wav)|*.wav||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.wav)|*.wav||&quot; as it is.</extracomment>
        <translation>Fichiers .WAV (*.wav)|*.wav||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="92"/>
        <source>Select .WAV File</source>
        <translation>Sélectionner un fichier .WAV</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="93"/>
        <source>Press the Specify File button to select a .WAV file to play when each reminder comes due.</source>
        <translation>Cliquez sur «&#xa0;Choisir le fichier&#xa0;» pour sélectionner un fichier .WAV à jouer quand chaque rappel arrive à échéance.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="94"/>
        <source>Add event to which day?</source>
        <translation>Ajouter l&apos;événement à quel jour&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="96"/>
        <source>Delete all expired events?</source>
        <translation>Supprimer tous les événements expirés&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="97"/>
        <source>No events found</source>
        <translation>Aucun événement trouvé</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="99"/>
        <source>E&amp;vents found (%d):</source>
        <translation>É&amp;vénements trouvés (%d)&#xa0;:</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="102"/>
        <source>&quot;From&quot; date cannot be later than &quot;To&quot; date</source>
        <translation>La date «&#xa0;Du&#xa0;» ne peut pas suivre la date «&#xa0;Au&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="103"/>
        <source>From month</source>
        <translation>Mois de début</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="104"/>
        <source>From day</source>
        <translation>Jour de début</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="105"/>
        <source>From year</source>
        <translation>Année de début</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="106"/>
        <source>To month</source>
        <translation>Mois de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="107"/>
        <source>To day</source>
        <translation>Jour de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="108"/>
        <source>To year</source>
        <translation>Année de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="110"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="111"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="113"/>
        <source>The next occurrence of this event will be on %s.  Consequently the &quot;To&quot; date must be %s or later.</source>
        <translation>La prochaine occurrence de cet événement sera le %s.  La date «&#xa0;Au&#xa0;» doit donc être le %s ou plus tard.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="114"/>
        <source>The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d.</source>
        <translation>La prochaine occurrence de cet événement sera après l&apos;année %d.  Orvana ne gère que les événements de %d à %d.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="115"/>
        <source>Changing the Start Date has moved the next occurrence of this event to %s which is later than the &quot;To&quot; date of %s.</source>
        <translation>La modification de la date de début a déplacé la prochaine occurrence de cet événement au %s, après la date «&#xa0;Au&#xa0;» du %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="116"/>
        <source>The next occurrence of &quot;%s&quot; will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted.</source>
        <translation>La prochaine occurrence de «&#xa0;%s&#xa0;» sera après l&apos;année %d.  Orvana ne gère que les événements de %d à %d.  Cet événement ne sera donc pas collé.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="117"/>
        <source>The next occurrence of &quot;%s&quot; will be %s which is later than the &quot;To&quot; date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely.</source>
        <translation>La prochaine occurrence de «&#xa0;%s&#xa0;» sera le %s, après la date «&#xa0;Au&#xa0;» du %s.  Cet événement sera donc collé, mais valable sans limite.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <location filename="../src/sync/davclient.cpp" line="86"/>
        <source>The server no longer knows the calendar&apos;s sync state; it is read again in full.</source>
        <translation>Le serveur ne connaît plus l&apos;état de synchronisation du calendrier&#xa0;; il est relu en entier.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="91"/>
        <source>The event was changed on the server meanwhile.</source>
        <translation>L&apos;événement a été modifié entre-temps sur le serveur.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="94"/>
        <source>The server has nothing at %1.</source>
        <translation>Le serveur n&apos;a rien à l&apos;adresse %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="99"/>
        <source>The server refused the change.</source>
        <translation>Le serveur a refusé la modification.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="100"/>
        <source>The server refused the change (%1).</source>
        <translation>Le serveur a refusé la modification (%1).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="105"/>
        <source>The server answered %1 %2.</source>
        <translation>Le serveur a répondu %1 %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="149"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="243"/>
        <source>The address %1 is not an http or https address.</source>
        <translation>L&apos;adresse %1 n&apos;est pas une adresse http ou https.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="348"/>
        <source>The certificate of %1 is not trusted. Its SHA-256 fingerprint is %2.</source>
        <translation>Le certificat de %1 n&apos;est pas approuvé. Son empreinte SHA-256 est %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="361"/>
        <source>The answer of %1 is larger than %2 MB.</source>
        <translation>La réponse de %1 dépasse %2 Mo.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="370"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 n&apos;a pas répondu dans un délai de %2 secondes.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="390"/>
        <location filename="../src/sync/davclient.cpp" line="402"/>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 est injoignable&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="400"/>
        <location filename="../src/sync/davclient.cpp" line="414"/>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="434"/>
        <source>%1 sent the request on to %2, which is not followed.</source>
        <translation>%1 a redirigé la requête vers %2&#xa0;; cette redirection n&apos;est pas suivie.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="451"/>
        <source>%1 is not available now (%2 %3).</source>
        <translation>%1 n&apos;est pas disponible pour le moment (%2 %3).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="551"/>
        <source>No CalDAV calendars were found at %1.</source>
        <translation>Aucun calendrier CalDAV n&apos;a été trouvé à l&apos;adresse %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="600"/>
        <source>The server names no calendar home for %1.</source>
        <translation>Le serveur n&apos;indique aucun dossier de calendriers pour %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="633"/>
        <source>%1 is not a calendar.</source>
        <translation>%1 n&apos;est pas un calendrier.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="31"/>
        <location filename="../src/sync/passwordsource.cpp" line="39"/>
        <location filename="../src/sync/passwordsource.cpp" line="65"/>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Le fichier de mot de passe %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="42"/>
        <source>The password file %1 is not a regular file.</source>
        <translation>Le fichier de mot de passe %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="46"/>
        <source>The password file %1 belongs to another user.</source>
        <translation>Le fichier de mot de passe %1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="49"/>
        <source>Other users can open the password file %1; make it readable only by you (chmod 600).</source>
        <translation>D&apos;autres utilisateurs peuvent ouvrir le fichier de mot de passe %1&#xa0;; rendez-le lisible par vous seul (chmod 600).</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="56"/>
        <location filename="../src/sync/passwordsource.cpp" line="73"/>
        <source>The password file %1 is larger than 4 KB.</source>
        <translation>Le fichier de mot de passe %1 dépasse 4 Ko.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="84"/>
        <source>The password file %1 holds no password on its first line.</source>
        <translation>Le fichier de mot de passe %1 ne contient aucun mot de passe sur sa première ligne.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="115"/>
        <source>The desktop&apos;s password store answered: %1</source>
        <translation>Le trousseau de mots de passe du bureau a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="136"/>
        <source>This build keeps no passwords in the desktop&apos;s store.</source>
        <translation>Cette version n&apos;enregistre pas de mots de passe dans le trousseau du bureau.</translation>
    </message>
</context>
<context>
    <name>DescribeText</name>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="25"/>
        <source>Event repeats on the first %1 of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le premier %1 du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le premier %1 du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="26"/>
        <source>Event repeats on the first day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le premier jour du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le premier jour du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="27"/>
        <source>Event repeats on the first weekday of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le premier jour ouvré du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le premier jour ouvré du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="28"/>
        <source>Event repeats on the first weekend day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le premier jour de week-end du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le premier jour de week-end du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="29"/>
        <source>Event repeats on the second %1 of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le deuxième %1 du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le deuxième %1 du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="30"/>
        <source>Event repeats on the second day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le deuxième jour du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le deuxième jour du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="31"/>
        <source>Event repeats on the second weekday of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le deuxième jour ouvré du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le deuxième jour ouvré du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="32"/>
        <source>Event repeats on the second weekend day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le deuxième jour de week-end du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le deuxième jour de week-end du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="33"/>
        <source>Event repeats on the third %1 of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le troisième %1 du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le troisième %1 du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="34"/>
        <source>Event repeats on the third day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le troisième jour du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le troisième jour du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="35"/>
        <source>Event repeats on the third weekday of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le troisième jour ouvré du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le troisième jour ouvré du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="36"/>
        <source>Event repeats on the third weekend day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le troisième jour de week-end du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le troisième jour de week-end du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="37"/>
        <source>Event repeats on the fourth %1 of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le quatrième %1 du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le quatrième %1 du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="38"/>
        <source>Event repeats on the fourth day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le quatrième jour du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le quatrième jour du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="39"/>
        <source>Event repeats on the fourth weekday of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le quatrième jour ouvré du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le quatrième jour ouvré du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="40"/>
        <source>Event repeats on the fourth weekend day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le quatrième jour de week-end du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le quatrième jour de week-end du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="41"/>
        <source>Event repeats on the last %1 of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le dernier %1 du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le dernier %1 du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="42"/>
        <source>Event repeats on the last day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le dernier jour du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le dernier jour du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="43"/>
        <source>Event repeats on the last weekday of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le dernier jour ouvré du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le dernier jour ouvré du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="44"/>
        <source>Event repeats on the last weekend day of every %n month(s).</source>
        <translation>
            <numerusform>L&apos;événement se répète le dernier jour de week-end du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le dernier jour de week-end du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="49"/>
        <source>Event repeats every year on the first %1 of %2.</source>
        <translation>L&apos;événement se répète chaque année en %2, le premier %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="50"/>
        <source>Event repeats every year on the first day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le premier jour.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="51"/>
        <source>Event repeats every year on the first weekday of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le premier jour ouvré.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="52"/>
        <source>Event repeats every year on the first weekend day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le premier jour de week-end.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="53"/>
        <source>Event repeats every year on the second %1 of %2.</source>
        <translation>L&apos;événement se répète chaque année en %2, le deuxième %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="54"/>
        <source>Event repeats every year on the second day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le deuxième jour.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="55"/>
        <source>Event repeats every year on the second weekday of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le deuxième jour ouvré.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="56"/>
        <source>Event repeats every year on the second weekend day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le deuxième jour de week-end.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="57"/>
        <source>Event repeats every year on the third %1 of %2.</source>
        <translation>L&apos;événement se répète chaque année en %2, le troisième %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="58"/>
        <source>Event repeats every year on the third day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le troisième jour.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="59"/>
        <source>Event repeats every year on the third weekday of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le troisième jour ouvré.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="60"/>
        <source>Event repeats every year on the third weekend day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le troisième jour de week-end.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="61"/>
        <source>Event repeats every year on the fourth %1 of %2.</source>
        <translation>L&apos;événement se répète chaque année en %2, le quatrième %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="62"/>
        <source>Event repeats every year on the fourth day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le quatrième jour.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="63"/>
        <source>Event repeats every year on the fourth weekday of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le quatrième jour ouvré.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="64"/>
        <source>Event repeats every year on the fourth weekend day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le quatrième jour de week-end.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="65"/>
        <source>Event repeats every year on the last %1 of %2.</source>
        <translation>L&apos;événement se répète chaque année en %2, le dernier %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="66"/>
        <source>Event repeats every year on the last day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le dernier jour.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="67"/>
        <source>Event repeats every year on the last weekday of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le dernier jour ouvré.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="68"/>
        <source>Event repeats every year on the last weekend day of %1.</source>
        <translation>L&apos;événement se répète chaque année en %1, le dernier jour de week-end.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="72"/>
        <source>You will be reminded of this event %n minute(s) in advance.</source>
        <translation>
            <numerusform>Vous serez averti de cet événement %n minute avant.</numerusform>
            <numerusform>Vous serez averti de cet événement %n minutes avant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="73"/>
        <source>You will be reminded of this event %n hour(s) in advance.</source>
        <translation>
            <numerusform>Vous serez averti de cet événement %n heure avant.</numerusform>
            <numerusform>Vous serez averti de cet événement %n heures avant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="74"/>
        <source>You will be reminded of this event %n day(s) in advance.</source>
        <translation>
            <numerusform>Vous serez averti de cet événement %n jour avant.</numerusform>
            <numerusform>Vous serez averti de cet événement %n jours avant.</numerusform>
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
            <numerusform>L&apos;événement se répète à %n jour d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète tous les %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="137"/>
        <source>Event repeats every %n week(s) on %1.</source>
        <extracomment>%n is the number of weeks between occurrences, %1 the abbreviated weekday names.</extracomment>
        <translation>
            <numerusform>L&apos;événement se répète à %n semaine d&apos;intervalle, le %1.</numerusform>
            <numerusform>L&apos;événement se répète toutes les %n semaines, le %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="141"/>
        <source>Event repeats on day %1 of every %n month(s).</source>
        <extracomment>%1 is the day of the month, %n the number of months between occurrences.</extracomment>
        <translation>
            <numerusform>L&apos;événement se répète le %1 du mois, à %n mois d&apos;intervalle.</numerusform>
            <numerusform>L&apos;événement se répète le %1 du mois, tous les %n mois.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="155"/>
        <source>Event repeats every year on %1 %2.</source>
        <extracomment>%1 is the month name, %2 the day of the month.</extracomment>
        <translation>L&apos;événement se répète chaque année le %2 %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="179"/>
        <source>Event is effective from %1 to %2 (%n days).</source>
        <extracomment>%1 and %2 are long dates, %n the number of days from the first to the last, both counted.</extracomment>
        <translation>
            <numerusform>L&apos;événement est valable du %1 au %2 (%n jour).</numerusform>
            <numerusform>L&apos;événement est valable du %1 au %2 (%n jours).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogsApp</name>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="16"/>
        <source>About Orvana</source>
        <translation>À propos d&apos;Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="17"/>
        <source>Orvana v. %1 for Linux desktops</source>
        <translation>Orvana v. %1 pour les bureaux Linux</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="20"/>
        <source>A desktop calendar and event scheduler with reminders.
Copyright © Quenby Works.</source>
        <translation>Un calendrier de bureau et agenda avec rappels.
Copyright © Quenby Works.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="23"/>
        <source>Orvana is made by Quenby Works.

Questions, suggestions and reports of faults are welcome through the web site named under Help, &quot;Visit Our Web Site&quot;.</source>
        <translation>Orvana est réalisé par Quenby Works.

Questions, suggestions et signalements d&apos;erreurs sont les bienvenus via le site Web indiqué sous Aide, «&#xa0;Visiter notre site Web&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="28"/>
        <source>Orvana is Already Running</source>
        <translation>Orvana est déjà lancé</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="30"/>
        <source>To go to an existing Orvana session, select it and press &quot;Go To Existing Session&quot;.  Otherwise, press &quot;Go To New Session&quot;.</source>
        <translation>Pour aller à une session Orvana existante, sélectionnez-la et cliquez sur «&#xa0;Aller à la session&#xa0;».  Sinon, cliquez sur «&#xa0;Nouvelle session&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="32"/>
        <source>&amp;Existing Session(s):</source>
        <translation>Sessions &amp;existantes&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="34"/>
        <source>&amp;Go To Existing Session</source>
        <translation>A&amp;ller à la session</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="35"/>
        <source>Go To &amp;New Session</source>
        <translation>&amp;Nouvelle session</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="36"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogsEditor</name>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="17"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="22"/>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="25"/>
        <source>Start D&amp;ate:</source>
        <translation>Date de déb&amp;ut&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="28"/>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="29"/>
        <source>&amp;Begins:</source>
        <translation>Dé&amp;but&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="36"/>
        <source>&amp;Ends:</source>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="42"/>
        <source>&amp;Priority:</source>
        <translation>&amp;Priorité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="45"/>
        <source>High (1)</source>
        <translation>Haute (1)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="48"/>
        <source>Low (10)</source>
        <translation>Basse (10)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="50"/>
        <source>De&amp;tails:</source>
        <translation>Dé&amp;tails&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="59"/>
        <source>Remind</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="64"/>
        <source>&amp;Remind me about this event</source>
        <translation>Me &amp;rappeler cet événement</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="66"/>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="70"/>
        <source>minute(s) in advance</source>
        <translation>minute(s) avant</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="71"/>
        <source>&amp;Hours:</source>
        <translation>&amp;Heures&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="75"/>
        <source>hour(s) in advance</source>
        <translation>heure(s) avant</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="76"/>
        <source>&amp;Days:</source>
        <translation>&amp;Jours&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="80"/>
        <source>day(s) in advance</source>
        <translation>jour(s) avant</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="83"/>
        <source>Event was acknowledged on:</source>
        <translation>Événement acquitté le&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="86"/>
        <source>&amp;Un-acknowledge event</source>
        <translation>A&amp;nnuler l&apos;acquittement</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="94"/>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="96"/>
        <location filename="../src/res/dialogs_editor.cpp" line="107"/>
        <source>&amp;Every</source>
        <translation>&amp;Cycle&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="99"/>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="105"/>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="110"/>
        <source>week(s) on</source>
        <translation>semaine(s), le</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="117"/>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="117"/>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="119"/>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="127"/>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="129"/>
        <source>D&amp;ay</source>
        <translation>J&amp;our</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="133"/>
        <source>of &amp;every</source>
        <translation>tous &amp;les</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="135"/>
        <location filename="../src/res/dialogs_editor.cpp" line="145"/>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="137"/>
        <location filename="../src/res/dialogs_editor.cpp" line="156"/>
        <source>T&amp;he</source>
        <translation>L&amp;e</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="142"/>
        <source>of e&amp;very</source>
        <translation>&amp;tous les</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="150"/>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="152"/>
        <source>O&amp;n</source>
        <translation>E&amp;n</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="160"/>
        <source>o&amp;f</source>
        <translation>&amp;de</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="170"/>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="175"/>
        <source>Make this a &amp;repeating event</source>
        <translation>&amp;Répéter cet événement</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="177"/>
        <source>&amp;Daily</source>
        <translation>Par &amp;jour</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="179"/>
        <source>&amp;Weekly</source>
        <translation>Par &amp;semaine</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="181"/>
        <source>&amp;Monthly</source>
        <translation>Par &amp;mois</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="183"/>
        <source>&amp;Yearly</source>
        <translation>Par &amp;année</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="191"/>
        <source>Event is effective</source>
        <translation>Validité de l&apos;événement</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="193"/>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="195"/>
        <source>&amp;To:</source>
        <translation>A&amp;u&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="202"/>
        <source>Effective &amp;indefinitely</source>
        <translation>Sans l&amp;imite</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="214"/>
        <source>Right mouse click Text for menu</source>
        <translation>Clic droit sur le texte pour le menu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="216"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="218"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="227"/>
        <source>Select Day</source>
        <translation>Choisir le jour</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="233"/>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="238"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="243"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="246"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogsExpired</name>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="17"/>
        <source>Delete Expired Events</source>
        <translation>Supprimer les événements expirés</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="25"/>
        <source>Right mouse click expired event list for menu</source>
        <translation>Clic droit sur la liste pour le menu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="28"/>
        <source>&amp;The following events expired before</source>
        <translation>&amp;Les événements suivants ont expiré avant le</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="34"/>
        <source>Deleting them will save memory, disk space, and improve performance.</source>
        <translation>Les supprimer économise mémoire et disque et améliore les performances.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="37"/>
        <source>E&amp;xpired Events:</source>
        <translation>Événements e&amp;xpirés&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="41"/>
        <source>D&amp;isplay...</source>
        <translation>Affic&amp;her...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="42"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="44"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="47"/>
        <source>&amp;Delete All...</source>
        <translation>Supprimer &amp;tout...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="50"/>
        <source>&amp;Archive...</source>
        <translation>A&amp;rchiver...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>DialogsInterchange</name>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="17"/>
        <source>iCalendar Import</source>
        <translation>Import iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="28"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="30"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>&amp;Mensuel (graphique)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="28"/>
        <source>&amp;Daily (textual)</source>
        <translation>&amp;Quotidien (texte)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="30"/>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="32"/>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="37"/>
        <source>&amp;To:</source>
        <translation>A&amp;u&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="41"/>
        <source>&amp;Set Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="43"/>
        <source>S&amp;et Margins...</source>
        <translation>Mar&amp;ges...</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="56"/>
        <location filename="../src/res/dialogs_print.cpp" line="61"/>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="62"/>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="64"/>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="66"/>
        <source>&amp;Right:</source>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="69"/>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="71"/>
        <source>&amp;Inches</source>
        <translation>&amp;Pouces</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="74"/>
        <source>Ce&amp;ntimeters</source>
        <translation>&amp;Centimètres</translation>
    </message>
</context>
<context>
    <name>DialogsReminders</name>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="23"/>
        <source>Right mouse click reminder list for menu</source>
        <translation>Clic droit sur la liste pour le menu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="26"/>
        <source>&amp;Reminders:</source>
        <translation>&amp;Rappels&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="29"/>
        <source>Ac&amp;knowledge</source>
        <translation>&amp;Acquitter</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="32"/>
        <source>Displa&amp;y...</source>
        <translation>Affic&amp;her...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="34"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="36"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="37"/>
        <source>&amp;Snooze</source>
        <translation>Re&amp;porter</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="39"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>DialogsSearch</name>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="16"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="23"/>
        <source>Enter one or more words separated by spaces.  Phrases must be quoted, e.g. &quot;Windows 95&quot;.  Press F1 for further details.</source>
        <translation>Saisissez un ou plusieurs mots séparés par des espaces.  Les expressions entre guillemets, p. ex. &quot;Windows 95&quot;.  F1 pour plus de détails.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="28"/>
        <source>&amp;Search for:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="32"/>
        <source>Search &amp;Description</source>
        <translation>Dans la descriptio&amp;n</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="34"/>
        <source>Search Descri&amp;ption and Details</source>
        <translation>Dans la description et les détai&amp;ls</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="37"/>
        <source>&amp;Match whole word(s) only</source>
        <translation>&amp;Mots entiers uniquement</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="39"/>
        <source>Matc&amp;h case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="42"/>
        <source>Multiple Word Search Options</source>
        <translation>Options pour plusieurs mots</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="45"/>
        <source>&amp;All words must be found</source>
        <translation>&amp;Tous les mots doivent figurer</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="48"/>
        <source>At &amp;least one word must be found</source>
        <translation>Au mo&amp;ins un mot doit figurer</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="51"/>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="53"/>
        <source>S&amp;earch this range of dates</source>
        <translation>Rechercher dans cette p&amp;ériode</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="55"/>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="61"/>
        <source>&amp;To:</source>
        <translation>A&amp;u&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="65"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="67"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="76"/>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="82"/>
        <source>Right mouse click event list for menu</source>
        <translation>Clic droit sur la liste pour le menu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="86"/>
        <source>E&amp;vents found (0):</source>
        <translation>É&amp;vénements trouvés (0)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="88"/>
        <source>D&amp;isplay...</source>
        <translation>Affic&amp;her...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="90"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="92"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="95"/>
        <source>&amp;New Search...</source>
        <translation>&amp;Nouvelle recherche...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="96"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>DialogsSettings</name>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="26"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="31"/>
        <source>Startup File</source>
        <translation>Fichier de démarrage</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="34"/>
        <source>&amp;Load the following file on start-up:</source>
        <translation>C&amp;harger ce fichier au démarrage&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="37"/>
        <location filename="../src/res/dialogs_settings.cpp" line="79"/>
        <source>&amp;Specify File...</source>
        <translation>&amp;Choisir le fichier...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="42"/>
        <source>Load &amp;most recently opened file on start-up</source>
        <translation>Charger le fichier le plus &amp;récent au démarrage</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="45"/>
        <source>&amp;Don&apos;t automatically load file on start-up</source>
        <translation>Ne charger a&amp;ucun fichier au démarrage</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="48"/>
        <source>&amp;Before saving a file, save the old file as &lt;FILENAME&gt;.BAK.</source>
        <translation>&amp;Avant d&apos;enregistrer, garder l&apos;ancien fichier en &lt;FILENAME&gt;.BAK.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="58"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="63"/>
        <source>Display reminders</source>
        <translation>Afficher les rappels</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="66"/>
        <source>A&amp;t start-up</source>
        <translation>Au &amp;démarrage</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="68"/>
        <source>&amp;When each reminder comes due</source>
        <translation>&amp;Quand un rappel arrive à échéance</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="71"/>
        <source>When a reminder comes due</source>
        <translation>Quand un rappel arrive à échéance</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="73"/>
        <source>&amp;Beep</source>
        <translation>&amp;Bip</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="76"/>
        <source>&amp;Play the following .WAV file:</source>
        <translation>&amp;Jouer ce fichier .WAV&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="83"/>
        <source>&amp;Make no sound</source>
        <translation>Aucun &amp;son</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="85"/>
        <source>Show a desktop &amp;notification</source>
        <translation>Afficher une &amp;notification</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="101"/>
        <source>Misc.</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="106"/>
        <source>Co&amp;nfirm deletions</source>
        <translation>Con&amp;firmer les suppressions</translation>
    </message>
</context>
<context>
    <name>DialogsViews</name>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="22"/>
        <source>Right mouse click Calendar or Events for menu</source>
        <translation>Clic droit sur le calendrier ou les événements pour le menu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="24"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="26"/>
        <source>&amp;Year:</source>
        <translation>&amp;Année&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="29"/>
        <source>&amp;Month:</source>
        <translation>&amp;Mois&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="46"/>
        <source>&amp;Today</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="49"/>
        <source>&amp;Reminders...</source>
        <translation>&amp;Rappels...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="51"/>
        <source>&amp;Week...</source>
        <translation>&amp;Semaine...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="55"/>
        <source>&amp;Add...</source>
        <translation>Ajou&amp;ter...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="57"/>
        <source>D&amp;isplay...</source>
        <translation>Affic&amp;her...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="59"/>
        <source>M&amp;odify...</source>
        <translation>M&amp;odifier...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="61"/>
        <source>De&amp;lete...</source>
        <translation>Supprim&amp;er...</translation>
    </message>
</context>
<context>
    <name>DialogsWeek</name>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="17"/>
        <source>Week View</source>
        <translation>Vue semaine</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="24"/>
        <source>Right mouse click day columns for menu</source>
        <translation>Clic droit sur les colonnes des jours pour le menu</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="27"/>
        <source>Date &amp;Range:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="37"/>
        <source>&amp;Weekend</source>
        <translation>&amp;Week-end</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="39"/>
        <source>&amp;This Week</source>
        <translation>Ce&amp;tte semaine</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="41"/>
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="43"/>
        <source>Displa&amp;y...</source>
        <translation>Affic&amp;her...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="45"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="47"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="49"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>DocResult</name>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="232"/>
        <location filename="../src/store/docresult.cpp" line="22"/>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="13"/>
        <source>Failed to save document.</source>
        <translation>Échec de l&apos;enregistrement du document.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="14"/>
        <source>%1 was not found.</source>
        <translation>%1 n&apos;a pas été trouvé.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="15"/>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="16"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="17"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="19"/>
        <source>%1 cannot be saved because its folder does not exist.</source>
        <translation>%1 ne peut pas être enregistré car son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="20"/>
        <source>There is not enough disk space to save %1.</source>
        <translation>L&apos;espace disque est insuffisant pour enregistrer %1.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="21"/>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>EditorStrings</name>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="9"/>
        <source>Days must be between 1 and 999</source>
        <translation>Les jours doivent être compris entre 1 et 999</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="10"/>
        <source>Begins hour</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="11"/>
        <source>Begins minute</source>
        <translation>Minute de début</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="12"/>
        <source>Ends hour</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="13"/>
        <source>Ends minute</source>
        <translation>Minute de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="14"/>
        <source>On day</source>
        <translation>Le jour</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="16"/>
        <source>Modify Event - %s</source>
        <extracomment>The title of the window that modifies an event; %s is the day&apos;s long date.</extracomment>
        <translation>Modifier l&apos;événement - %s</translation>
    </message>
</context>
<context>
    <name>EventChange</name>
    <message>
        <location filename="../src/store/eventchange.cpp" line="30"/>
        <source>--repeat: %1</source>
        <extracomment>%1 is what is wrong with the rule given to --repeat</extracomment>
        <translation>--repeat&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="38"/>
        <source>--%1 expects a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>--%1 attend une date au format YYYY-MM-DD, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="45"/>
        <source>--%1 %2 is not a real date</source>
        <translation>--%1 %2 n&apos;est pas une date réelle</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="48"/>
        <source>--%1 %2 lies outside the years %3 to %4</source>
        <translation>--%1 %2 est en dehors des années %3 à %4</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="61"/>
        <source>--%1 expects a time as HH:MM, not &apos;%2&apos;</source>
        <translation>--%1 attend une heure au format HH:MM, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="80"/>
        <source>--remind expects minutes, hours or days as 15m, 2h or 1d, or none, not &apos;%1&apos;</source>
        <translation>--remind attend des minutes, heures ou jours au format 15m, 2h ou 1d, ou none, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="95"/>
        <source>--remind %1: %2</source>
        <translation>--remind %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="131"/>
        <source>--%1 is not a field of an event</source>
        <translation>--%1 n&apos;est pas un champ d&apos;un événement</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="161"/>
        <source>--priority expects 1 (high) to 10 (low), not &apos;%1&apos;</source>
        <translation>--priority attend 1 (haute) à 10 (basse), pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="176"/>
        <source>--repeat needs a rule, or none</source>
        <translation>--repeat demande une règle, ou none</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="228"/>
        <source>--until needs an event that repeats (--repeat)</source>
        <translation>--until demande un événement répété (--repeat)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="239"/>
        <source>an end time needs a begin time (--begin)</source>
        <translation>une heure de fin demande une heure de début (--begin)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="246"/>
        <source>%1 is not a day of the rule; the event starts on its first occurrence, %2</source>
        <translation>%1 n&apos;est pas un jour de la règle&#xa0;; l&apos;événement commence à sa première occurrence, %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="307"/>
        <source>no event has the UID %1</source>
        <translation>aucun événement n&apos;a l&apos;UID %1</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="319"/>
        <source>an edit names one event</source>
        <translation>une modification désigne un seul événement</translation>
    </message>
</context>
<context>
    <name>ExpiredStrings</name>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="10"/>
        <source>The following events expired before</source>
        <translation>Les événements suivants ont expiré avant le</translation>
    </message>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="11"/>
        <source>Expired Events</source>
        <translation>Événements expirés</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <location filename="../src/interchange/icalimport.cpp" line="387"/>
        <source>a NUL byte</source>
        <translation>un octet NUL</translation>
    </message>
</context>
<context>
    <name>InterchangeStrings</name>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="11"/>
        <source>Import iCalendar</source>
        <translation>Importer iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="12"/>
        <source>Export iCalendar</source>
        <translation>Exporter iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="13"/>
        <source>Archive Expired Events</source>
        <translation>Archiver les événements expirés</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="15"/>
        <source>iCalendar Files (*.ics *.ical);;All Files (*)</source>
        <extracomment>File dialog filters; keep the patterns in parentheses and the &quot;;;&quot; separators.</extracomment>
        <translation>Fichiers iCalendar (*.ics *.ical);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="16"/>
        <source>Export only the %d selected event(s)?

No exports every event of the calendar.</source>
        <translation>
            <numerusform>Exporter uniquement %d événement sélectionné&#xa0;?

Non exporte tous les événements du calendrier.</numerusform>
            <numerusform>Exporter uniquement les %d événements sélectionnés&#xa0;?

Non exporte tous les événements du calendrier.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="17"/>
        <source>%s cannot be imported:

%s</source>
        <translation>%s ne peut pas être importé&#xa0;:

%s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="18"/>
        <source>%d event(s) exported. Not everything could be written:

%s</source>
        <translation>
            <numerusform>%d événement exporté. Tout n&apos;a pas pu être écrit&#xa0;:

%s</numerusform>
            <numerusform>%d événements exportés. Tout n&apos;a pas pu être écrit&#xa0;:

%s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="19"/>
        <source>iCalendar Import</source>
        <translation>Import iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="20"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="21"/>
        <source>There are no events to export.</source>
        <translation>Il n&apos;y a aucun événement à exporter.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="22"/>
        <source>the file is larger than %d MB</source>
        <translation>le fichier dépasse %d Mo</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="23"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="24"/>
        <source>it cannot be read (%s)</source>
        <translation>il ne peut pas être lu (%s)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="25"/>
        <source>Writing %s would replace the calendar %s.

Choose another name for the iCalendar file.</source>
        <translation>Écrire %s remplacerait le calendrier %s.

Choisissez un autre nom pour le fichier iCalendar.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="27"/>
        <source>line %d: %s: %s</source>
        <translation>ligne %d&#xa0;: %s&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="28"/>
        <source>line %d: %s</source>
        <translation>ligne %d&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="29"/>
        <source>(no summary)</source>
        <translation>(sans résumé)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="30"/>
        <source>Imported: %d</source>
        <translation>
            <numerusform>Importé&#xa0;: %d</numerusform>
            <numerusform>Importés&#xa0;: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="31"/>
        <source>Imported with changes: %d</source>
        <translation>
            <numerusform>Importé avec modifications&#xa0;: %d</numerusform>
            <numerusform>Importés avec modifications&#xa0;: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="32"/>
        <source>Skipped: %d</source>
        <translation>
            <numerusform>Ignoré&#xa0;: %d</numerusform>
            <numerusform>Ignorés&#xa0;: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="33"/>
        <source>Already there: %d</source>
        <translation>
            <numerusform>Déjà présent&#xa0;: %d</numerusform>
            <numerusform>Déjà présents&#xa0;: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="35"/>
        <source>Already there: %d (%s)</source>
        <extracomment>The count of events already in the calendar, then the names of the first of them.</extracomment>
        <translation>
            <numerusform>Déjà présent&#xa0;: %d (%s)</numerusform>
            <numerusform>Déjà présents&#xa0;: %d (%s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="38"/>
        <source>Already there: %d (%s and %d more)</source>
        <extracomment>The count of events already in the calendar, the names of the first of them, and how many more there are; the plural form follows the second number.</extracomment>
        <translation>
            <numerusform>Déjà présents&#xa0;: %d (%s et %d de plus)</numerusform>
            <numerusform>Déjà présents&#xa0;: %d (%s et %d de plus)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="40"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="41"/>
        <source>this is not an iCalendar file: it begins with &quot;%s&quot; instead of BEGIN:VCALENDAR</source>
        <translation>ce n&apos;est pas un fichier iCalendar&#xa0;: il commence par «&#xa0;%s&#xa0;» au lieu de BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="43"/>
        <source>the file holds no text, only NUL bytes</source>
        <translation>le fichier ne contient pas de texte, seulement des octets NUL</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="44"/>
        <source>%d lone UTF-16 surrogate(s) from here on, each read as U+FFFD</source>
        <translation>
            <numerusform>%d substitut UTF-16 isolé à partir d&apos;ici, lu comme U+FFFD</numerusform>
            <numerusform>%d substituts UTF-16 isolés à partir d&apos;ici, chacun lu comme U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="45"/>
        <source>the text is not UTF-8; it was read as Windows-1252</source>
        <translation>le texte n&apos;est pas en UTF-8&#xa0;; il a été lu comme Windows-1252</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="46"/>
        <source>the line cannot be read (%s); ignored</source>
        <translation>la ligne ne peut pas être lue (%s)&#xa0;; ignorée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="47"/>
        <source>text after END:VCALENDAR; ignored</source>
        <translation>texte après END:VCALENDAR&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="48"/>
        <source>END:%s has no BEGIN; ignored</source>
        <translation>END:%s n&apos;a pas de BEGIN&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="49"/>
        <source>the file ends before END:VCALENDAR</source>
        <translation>le fichier se termine avant END:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="50"/>
        <source>BEGIN:VCALENDAR inside a calendar; ignored</source>
        <translation>BEGIN:VCALENDAR à l&apos;intérieur d&apos;un calendrier&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="52"/>
        <source>%s is not an event; skipped</source>
        <translation>%s n&apos;est pas un événement&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="53"/>
        <source>line %d cannot be read (%s); skipped</source>
        <translation>la ligne %d ne peut pas être lue (%s)&#xa0;; ignorée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="54"/>
        <source>the file ends before END:%s; skipped</source>
        <translation>le fichier se termine avant END:%s&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="55"/>
        <source>line %d holds %s before END:%s; skipped</source>
        <translation>la ligne %d contient %s avant END:%s&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="56"/>
        <source>line %d is a damaged BEGIN or END line (&quot;%s&quot;); skipped</source>
        <translation>la ligne %d est une ligne BEGIN ou END endommagée («&#xa0;%s&#xa0;»)&#xa0;; ignorée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="57"/>
        <source>a damaged BEGIN or END line (&quot;%s&quot;); ignored</source>
        <translation>une ligne BEGIN ou END endommagée («&#xa0;%s&#xa0;»)&#xa0;; ignorée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="58"/>
        <source>line %d opens a component nested more than %d deep; skipped</source>
        <translation>la ligne %d ouvre un composant imbriqué sur plus de %d niveaux&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="59"/>
        <source>line %d is longer than %d MB; skipped</source>
        <translation>la ligne %d dépasse %d Mo&#xa0;; ignorée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="60"/>
        <source>the line is longer than %d MB; ignored</source>
        <translation>la ligne dépasse %d Mo&#xa0;; ignorée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="61"/>
        <source>line %d (%s) is longer than %d MB and was left out</source>
        <translation>la ligne %d (%s) dépasse %d Mo et a été omise</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="63"/>
        <source>the component has more than %d lines or %d MB; skipped</source>
        <extracomment>The plural form follows the first number (the lines).</extracomment>
        <translation>
            <numerusform>le composant a plus de %d ligne ou %d Mo&#xa0;; ignoré</numerusform>
            <numerusform>le composant a plus de %d lignes ou %d Mo&#xa0;; ignoré</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="64"/>
        <source>... and %d more report lines</source>
        <translation>
            <numerusform>... et %d ligne de rapport de plus</numerusform>
            <numerusform>... et %d lignes de rapport de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="65"/>
        <source>the file has %d lines of under 8 bytes on average; it cannot be read as a calendar</source>
        <translation>
            <numerusform>le fichier a %d ligne de moins de 8 octets en moyenne&#xa0;; il ne peut pas être lu comme un calendrier</numerusform>
            <numerusform>le fichier a %d lignes de moins de 8 octets en moyenne&#xa0;; il ne peut pas être lu comme un calendrier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="66"/>
        <source>the time zone %s has more than %d parts, or a rule that is not yearly; not used</source>
        <translation>
            <numerusform>le fuseau horaire %s a plus de %d partie, ou une règle non annuelle&#xa0;; non utilisé</numerusform>
            <numerusform>le fuseau horaire %s a plus de %d parties, ou une règle non annuelle&#xa0;; non utilisé</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="67"/>
        <source>STATUS:CANCELLED; skipped</source>
        <translation>STATUS:CANCELLED&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="68"/>
        <source>no DTSTART; skipped</source>
        <translation>pas de DTSTART&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="69"/>
        <source>DTSTART %s lies outside the years 1900 to 2100; skipped</source>
        <translation>DTSTART %s est en dehors des années 1900 à 2100&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="70"/>
        <source>%s is not supported; skipped</source>
        <translation>%s n&apos;est pas pris en charge&#xa0;; ignoré</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="72"/>
        <source>line %d cannot be read (%s) and was left out</source>
        <translation>la ligne %d ne peut pas être lue (%s) et a été omise</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="73"/>
        <source>TZID=%s is not a known time zone; taken as local time</source>
        <translation>TZID=%s n&apos;est pas un fuseau horaire connu&#xa0;; pris comme heure locale</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="74"/>
        <source>ends on %s; only the start day is kept</source>
        <translation>se termine le %s&#xa0;; seul le jour de début est gardé</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="75"/>
        <source>ends before it starts; no end time</source>
        <translation>se termine avant de commencer&#xa0;; pas d&apos;heure de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="76"/>
        <source>the line breaks of SUMMARY became spaces</source>
        <translation>les sauts de ligne de SUMMARY sont devenus des espaces</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="77"/>
        <source>PRIORITY:%d is outside 0 to 9; priority 5</source>
        <translation>PRIORITY:%d est hors de 0 à 9&#xa0;; priorité 5</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="78"/>
        <source>TRIGGER:%s became %s</source>
        <translation>TRIGGER:%s est devenu %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="79"/>
        <source>TRIGGER:%s is after the start; the reminder is at the start</source>
        <translation>TRIGGER:%s est après le début&#xa0;; le rappel est au début</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="80"/>
        <source>TRIGGER at %s became %s</source>
        <translation>TRIGGER à %s est devenu %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="81"/>
        <source>%d more VALARM(s) dropped</source>
        <translation>
            <numerusform>%d VALARM de plus abandonné</numerusform>
            <numerusform>%d VALARM de plus abandonnés</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="82"/>
        <source>ACTION:%s became a displayed reminder</source>
        <translation>ACTION:%s est devenu un rappel affiché</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="83"/>
        <source>COUNT=%d became To %s</source>
        <translation>COUNT=%d est devenu Au %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="84"/>
        <source>COUNT=%d ends after 2100; effective indefinitely</source>
        <translation>COUNT=%d se termine après 2100&#xa0;; valable sans limite</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="85"/>
        <source>DTSTART %s is not an occurrence of the rule, which starts %s; that day became an event of its own</source>
        <translation>DTSTART %s n&apos;est pas une occurrence de la règle, qui commence le %s&#xa0;; ce jour est devenu un événement distinct</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="86"/>
        <source>the rule has no occurrence up to 2100; imported as a single event</source>
        <translation>la règle n&apos;a aucune occurrence jusqu&apos;en 2100&#xa0;; importé comme événement unique</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="87"/>
        <source>UNTIL lies before DTSTART; imported as a single event</source>
        <translation>UNTIL précède DTSTART&#xa0;; importé comme événement unique</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="88"/>
        <source>%s is not supported; imported as a single event</source>
        <translation>%s n&apos;est pas pris en charge&#xa0;; importé comme événement unique</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="89"/>
        <source>%s cannot be read; imported as a single event</source>
        <translation>%s ne peut pas être lu&#xa0;; importé comme événement unique</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="90"/>
        <source>%s is more than Orvana holds; imported as a single event</source>
        <translation>%s dépasse ce qu&apos;Orvana peut contenir&#xa0;; importé comme événement unique</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="91"/>
        <source>%d RRULEs are not supported; imported as a single event</source>
        <translation>
            <numerusform>%d RRULE n&apos;est pas pris en charge&#xa0;; importé comme événement unique</numerusform>
            <numerusform>%d RRULE ne sont pas pris en charge&#xa0;; importé comme événement unique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="92"/>
        <source>weeks counted from WKST=%s give other days here; split into %d events, one per weekday</source>
        <translation>
            <numerusform>les semaines comptées depuis WKST=%s donnent ici d&apos;autres jours&#xa0;; divisé en %d événement, un par jour de la semaine</numerusform>
            <numerusform>les semaines comptées depuis WKST=%s donnent ici d&apos;autres jours&#xa0;; divisé en %d événements, un par jour de la semaine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="93"/>
        <source>the time zone moves it to another day; split into %d events, one per weekday</source>
        <translation>
            <numerusform>le fuseau horaire le déplace à un autre jour&#xa0;; divisé en %d événement, un par jour de la semaine</numerusform>
            <numerusform>le fuseau horaire le déplace à un autre jour&#xa0;; divisé en %d événements, un par jour de la semaine</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="94"/>
        <source>the time zone moves it to another day, where the rule cannot follow; imported as a single event</source>
        <translation>le fuseau horaire le déplace à un autre jour, où la règle ne peut pas suivre&#xa0;; importé comme événement unique</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="95"/>
        <source>EXDATE is dropped (%d day(s))</source>
        <translation>
            <numerusform>EXDATE est abandonné (%d jour)</numerusform>
            <numerusform>EXDATE est abandonné (%d jours)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="96"/>
        <source>RDATE: %d more day(s) became events of their own</source>
        <translation>
            <numerusform>RDATE&#xa0;: %d jour de plus est devenu un événement distinct</numerusform>
            <numerusform>RDATE&#xa0;: %d jours de plus sont devenus des événements distincts</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="97"/>
        <source>RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event</source>
        <translation>RECURRENCE-ID&#xa0;: une occurrence modifiée d&apos;un événement répété&#xa0;; importé comme événement unique</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="98"/>
        <source>%d minute(s) in advance</source>
        <translation>
            <numerusform>%d minute avant</numerusform>
            <numerusform>%d minutes avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="99"/>
        <source>%d hour(s) in advance</source>
        <translation>
            <numerusform>%d heure avant</numerusform>
            <numerusform>%d heures avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="100"/>
        <source>%d day(s) in advance</source>
        <translation>
            <numerusform>%d jour avant</numerusform>
            <numerusform>%d jours avant</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="101"/>
        <source>TRIGGER:%s is more than 99 days ahead; 99 day(s) in advance</source>
        <translation>TRIGGER:%s est plus de 99 jours avant&#xa0;; 99 jour(s) avant</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="102"/>
        <source>UID %s is used by an earlier event of this file; imported with a new UID</source>
        <translation>l&apos;UID %s est utilisé par un événement précédent de ce fichier&#xa0;; importé avec un nouvel UID</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="103"/>
        <source>UID %s is already in the calendar for another event; imported with a new UID</source>
        <translation>l&apos;UID %s est déjà dans le calendrier pour un autre événement&#xa0;; importé avec un nouvel UID</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="105"/>
        <source>in %s the clocks change during the series; split into %d events at the changes</source>
        <translation>
            <numerusform>à %s, l&apos;heure change pendant la série&#xa0;; divisé en %d événement aux changements</numerusform>
            <numerusform>à %s, l&apos;heure change pendant la série&#xa0;; divisé en %d événements aux changements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="107"/>
        <source>%d excluded or moved day(s) left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>%d jour exclu ou déplacé omis&#xa0;; divisé en %d événements</numerusform>
            <numerusform>%d jours exclus ou déplacés omis&#xa0;; divisé en %d événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="109"/>
        <source>in %s the clocks change during the series, and %d excluded or moved day(s) are left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>à %s, l&apos;heure change pendant la série, et %d jour exclu ou déplacé est omis&#xa0;; divisé en %d événements</numerusform>
            <numerusform>à %s, l&apos;heure change pendant la série, et %d jours exclus ou déplacés sont omis&#xa0;; divisé en %d événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="111"/>
        <source>%d excluded or moved day(s) still show, as leaving them out would take more than %d events: %s</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>%d jour exclu ou déplacé reste affiché, car l&apos;omettre demanderait plus de %d événements&#xa0;: %s</numerusform>
            <numerusform>%d jours exclus ou déplacés restent affichés, car les omettre demanderait plus de %d événements&#xa0;: %s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="113"/>
        <source>in %s %d occurrences are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>à %s, %d occurrence est %s&#xa0;: %s</numerusform>
            <numerusform>à %s, %d occurrences sont %s&#xa0;: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="114"/>
        <source>in %s 1 occurrence is %s: %s</source>
        <translation>à %s, 1 occurrence est %s&#xa0;: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="116"/>
        <source>in %s %d occurrences a year are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>à %s, %d occurrence par an est %s&#xa0;: %s</numerusform>
            <numerusform>à %s, %d occurrences par an sont %s&#xa0;: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="117"/>
        <source>in %s 1 occurrence a year is %s: %s</source>
        <translation>à %s, 1 occurrence par an est %s&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="118"/>
        <source>an hour earlier</source>
        <translation>une heure plus tôt</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="119"/>
        <source>an hour later</source>
        <translation>une heure plus tard</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="121"/>
        <source>%d hours earlier</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d heure plus tôt</numerusform>
            <numerusform>%d heures plus tôt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="123"/>
        <source>%d hours later</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d heure plus tard</numerusform>
            <numerusform>%d heures plus tard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="124"/>
        <source>%d minutes earlier</source>
        <translation>
            <numerusform>%d minute plus tôt</numerusform>
            <numerusform>%d minutes plus tôt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="125"/>
        <source>%d minutes later</source>
        <translation>
            <numerusform>%d minute plus tard</numerusform>
            <numerusform>%d minutes plus tard</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="126"/>
        <source>%s to %s</source>
        <translation>%s à %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="127"/>
        <source>%s and %d more</source>
        <translation>
            <numerusform>%s et %d de plus</numerusform>
            <numerusform>%s et %d de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="128"/>
        <source>%d excluded or moved day(s) left out</source>
        <translation>
            <numerusform>%d jour exclu ou déplacé omis</numerusform>
            <numerusform>%d jours exclus ou déplacés omis</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="129"/>
        <source>in %s the occurrences lie at another time of day than DTSTART; imported at theirs</source>
        <translation>à %s, les occurrences sont à une autre heure que DTSTART&#xa0;; importées à leur heure</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="132"/>
        <source>its start date is not a day of the years 1900 to 2100; left out</source>
        <translation>sa date de début n&apos;est pas un jour des années 1900 à 2100&#xa0;; omis</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="133"/>
        <source>its rule has no occurrence; left out</source>
        <translation>sa règle n&apos;a aucune occurrence&#xa0;; omis</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="134"/>
        <source>its rule holds values the editor never stores; exported as a single event</source>
        <translation>sa règle contient des valeurs que l&apos;éditeur n&apos;enregistre jamais&#xa0;; exporté comme événement unique</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="135"/>
        <source>its end time is before its begin time; exported without it</source>
        <translation>son heure de fin précède son heure de début&#xa0;; exporté sans elle</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="136"/>
        <source>its begin or end time is not a time of day; exported without times</source>
        <translation>son heure de début ou de fin n&apos;est pas une heure valide&#xa0;; exporté sans heures</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="137"/>
        <source>its reminder holds values the editor never stores; exported without it</source>
        <translation>son rappel contient des valeurs que l&apos;éditeur n&apos;enregistre jamais&#xa0;; exporté sans lui</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="139"/>
        <source>Location: %s</source>
        <translation>Lieu&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="140"/>
        <source>URL: %s</source>
        <translation>URL&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="141"/>
        <source>Categories: %s</source>
        <translation>Catégories&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="142"/>
        <source>Organizer: %s</source>
        <translation>Organisateur&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="143"/>
        <source>Attendees: %s</source>
        <translation>Participants&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="145"/>
        <source>%s holds &quot;%s&quot;, which is not %s</source>
        <translation>%s contient «&#xa0;%s&#xa0;», qui n&apos;est pas %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="146"/>
        <source>the parameter &quot;%s&quot; has no name Orvana can read</source>
        <translation>le paramètre «&#xa0;%s&#xa0;» n&apos;a pas de nom lisible par Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="147"/>
        <source>the parameter &quot;%s&quot; has a value Orvana cannot read</source>
        <translation>le paramètre «&#xa0;%s&#xa0;» a une valeur illisible pour Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="148"/>
        <source>&quot;%s&quot; is not a property</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas une propriété</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="149"/>
        <source>&quot;%s&quot; has no property name Orvana can read</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;a pas de nom de propriété lisible par Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="150"/>
        <source>a date and time</source>
        <translation>une date et heure</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="151"/>
        <source>a date</source>
        <translation>une date</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="152"/>
        <source>a length of time</source>
        <translation>une durée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="153"/>
        <source>a repeat rule</source>
        <translation>une règle de répétition</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="154"/>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="155"/>
        <source>a period of time</source>
        <translation>une période</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="156"/>
        <source>a position</source>
        <translation>une position</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="157"/>
        <source>an offset from UTC</source>
        <translation>un décalage par rapport à UTC</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="158"/>
        <source>a %s value</source>
        <translation>une valeur %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="159"/>
        <source>the reminder at %s is after the start; the reminder is at the start</source>
        <translation>le rappel à %s est après le début&#xa0;; le rappel est au début</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="163"/>
        <source>(%s and %d more)</source>
        <translation>(%s et %d de plus)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="164"/>
        <source>%d RDATE or EXDATE values past the first 100,000 of a line are not read</source>
        <translation>
            <numerusform>%d valeur RDATE ou EXDATE au-delà des 100 000 premières d&apos;une ligne n&apos;est pas lue</numerusform>
            <numerusform>%d valeurs RDATE ou EXDATE au-delà des 100 000 premières d&apos;une ligne ne sont pas lues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/res/menus.cpp" line="33"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <extracomment>Menu texts: the key after the tab stays as it is.</extracomment>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus.cpp" line="34"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>MenusApp</name>
    <message>
        <location filename="../src/res/menus_app.cpp" line="30"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="31"/>
        <source>&amp;New	Ctrl+N</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="32"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="34"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="35"/>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importer iCalendar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="36"/>
        <source>&amp;Export iCalendar...</source>
        <translation>E&amp;xporter iCalendar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="37"/>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primer...	Ctrl+P</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="38"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="39"/>
        <source>P&amp;rint Setup...</source>
        <translation>Mise en pa&amp;ge...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="42"/>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="43"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="44"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendrier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="45"/>
        <source>&amp;Previous Day	F2</source>
        <translation>Jour &amp;précédent	F2</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="46"/>
        <source>Next &amp;Day	F3</source>
        <translation>Jour s&amp;uivant	F3</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="47"/>
        <source>P&amp;revious Week	F4</source>
        <translation>Semaine pré&amp;cédente	F4</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="48"/>
        <source>&amp;Next Week	F5</source>
        <translation>Semaine sui&amp;vante	F5</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="49"/>
        <source>Pre&amp;vious Month	F6</source>
        <translation>&amp;Mois précédent	F6</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="50"/>
        <source>Next &amp;Month	F7</source>
        <translation>Mois suiva&amp;nt	F7</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="51"/>
        <source>Prev&amp;ious Year	F8</source>
        <translation>&amp;Année précédente	F8</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="52"/>
        <source>Next &amp;Year	F9</source>
        <translation>Année suivan&amp;te	F9</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="53"/>
        <source>&amp;Today	F10</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Au&amp;jourd&apos;hui	F10</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="54"/>
        <source>&amp;Week...</source>
        <translation>&amp;Semaine...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="55"/>
        <source>&amp;Events</source>
        <translation>É&amp;vénements</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="56"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="57"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="58"/>
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="59"/>
        <source>&amp;Display...</source>
        <translation>A&amp;fficher...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="60"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="61"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="62"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="63"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="64"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="65"/>
        <source>Delete E&amp;xpired Events...</source>
        <translation>Supprimer les événements e&amp;xpirés...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="68"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Rétablir la largeur des colo&amp;nnes</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="69"/>
        <source>Remin&amp;ders</source>
        <translation>&amp;Rappels</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="71"/>
        <source>&amp;Display Reminders...	F11</source>
        <translation>&amp;Afficher les rappels...	F11</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="72"/>
        <source>&amp;Search</source>
        <translation>Rec&amp;herche</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="73"/>
        <source>Sea&amp;rch...	F12</source>
        <translation>&amp;Rechercher...	F12</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="75"/>
        <source>&amp;View Previous Search Results...</source>
        <translation>Résultats de la recherche &amp;précédente...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="76"/>
        <source>O&amp;ptions</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="77"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="78"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="79"/>
        <source>Status &amp;Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="80"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="81"/>
        <source>&amp;Orvana Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide d&apos;Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="82"/>
        <source>&amp;Using Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="83"/>
        <source>Visit Our &amp;Web Site</source>
        <translation>Visiter notre site &amp;Web</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="84"/>
        <source>&amp;About Orvana...</source>
        <translation>À &amp;propos d&apos;Orvana...</translation>
    </message>
</context>
<context>
    <name>MenusEditor</name>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="14"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="15"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="16"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>MenusExpired</name>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>É&amp;vénements</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="16"/>
        <source>&amp;Display...</source>
        <translation>A&amp;fficher...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="17"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="18"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="19"/>
        <source>Delete &amp;All...</source>
        <translation>Supprimer &amp;tout...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Rétablir la largeur des colo&amp;nnes</translation>
    </message>
</context>
<context>
    <name>MenusReminders</name>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>É&amp;vénements</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="16"/>
        <source>&amp;Acknowledge</source>
        <translation>Ac&amp;quitter</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="17"/>
        <source>&amp;Display...</source>
        <translation>A&amp;fficher...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="18"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="19"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Rétablir la largeur des colo&amp;nnes</translation>
    </message>
</context>
<context>
    <name>MenusSearch</name>
    <message>
        <location filename="../src/res/menus_search.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>É&amp;vénements</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="15"/>
        <source>&amp;Display...</source>
        <translation>A&amp;fficher...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="16"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="17"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="19"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="20"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="23"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Rétablir la largeur des colo&amp;nnes</translation>
    </message>
</context>
<context>
    <name>MenusWeek</name>
    <message>
        <location filename="../src/res/menus_week.cpp" line="32"/>
        <source>Ca&amp;lendar</source>
        <translation>Ca&amp;lendrier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="33"/>
        <source>&amp;Previous Week</source>
        <translation>Semaine &amp;précédente</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="34"/>
        <source>&amp;Next Week</source>
        <translation>Semaine &amp;suivante</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="35"/>
        <source>&amp;This Week</source>
        <translation>Ce&amp;tte semaine</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="36"/>
        <source>&amp;Events</source>
        <translation>É&amp;vénements</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="37"/>
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="38"/>
        <source>&amp;Display...</source>
        <translation>A&amp;fficher...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="39"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="40"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="41"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="42"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="43"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>OtherStrings</name>
    <message>
        <location filename="../src/res/strings_other.cpp" line="8"/>
        <source>Add</source>
        <translatorcomment>longer: the usual French desktop term</translatorcomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="9"/>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="10"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="11"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="12"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="13"/>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="14"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="15"/>
        <source>Acknowledge</source>
        <translation>Acquitter</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="16"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="17"/>
        <source>Drop Copy</source>
        <translation>Déposer une copie</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="22"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="38"/>
        <source>the pages could not be written</source>
        <translation>les pages n&apos;ont pas pu être écrites</translation>
    </message>
</context>
<context>
    <name>PrintStrings</name>
    <message>
        <location filename="../src/res/strings_print.cpp" line="10"/>
        <source>%s %s Priority: %d Misc: %s</source>
        <translation>%s %s Priorité&#xa0;: %d Divers&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="11"/>
        <source>Details: %s</source>
        <translation>Détails&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="14"/>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="15"/>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="16"/>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="17"/>
        <source>There is no printer named %s.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante nommée %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="18"/>
        <source>The pages could not be printed.</source>
        <translation>Les pages n&apos;ont pas pu être imprimées.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../src/platform/widgets/printdialogs.cpp" line="71"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>RemindersStrings</name>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="10"/>
        <source>&amp;5 minutes</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="11"/>
        <source>1&amp;0 minutes</source>
        <translation>1&amp;0 minutes</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="12"/>
        <source>&amp;15 minutes</source>
        <translation>&amp;15 minutes</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="13"/>
        <source>&amp;30 minutes</source>
        <translation>&amp;30 minutes</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="14"/>
        <source>1 &amp;hour</source>
        <translation>1 &amp;heure</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="15"/>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="16"/>
        <source>%d reminders</source>
        <translation>%d rappels</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="18"/>
        <source>%s — %s at %s</source>
        <translation>%s — %s à %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="19"/>
        <source>Acknowledge</source>
        <translation>Acquitter</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="20"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="21"/>
        <source>and %d more</source>
        <translation>et %d de plus</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="22"/>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="23"/>
        <source>%d reminder came due while Orvana was closed</source>
        <translation>%d rappel est arrivé à échéance pendant qu&apos;Orvana était fermé</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_reminders.cpp" line="25"/>
        <source>%d reminders came due while Orvana was closed</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d rappel est arrivé à échéance pendant qu&apos;Orvana était fermé</numerusform>
            <numerusform>%d rappels sont arrivés à échéance pendant qu&apos;Orvana était fermé</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchStrings</name>
    <message>
        <location filename="../src/res/strings_search.cpp" line="9"/>
        <source>Next: %s</source>
        <translation>Prochaine&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_search.cpp" line="10"/>
        <source>No later occurrence</source>
        <translation>Aucune occurrence ultérieure</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <location filename="../src/platform/widgets/services.cpp" line="36"/>
        <source>%1 could not be opened: no web browser could be started.

Install a web browser and xdg-utils (the xdg-open command), then try again.</source>
        <translation>%1 n&apos;a pas pu être ouvert&#xa0;: aucun navigateur Web n&apos;a pu être lancé.

Installez un navigateur Web et xdg-utils (la commande xdg-open), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>SettingsStrings</name>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="10"/>
        <source>Start-up file</source>
        <translation>Fichier de démarrage</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="11"/>
        <source>.WAV file</source>
        <translation>Fichier .WAV</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="13"/>
        <source>&amp;Keep running in the notification area when the window is closed</source>
        <translation>&amp;Rester dans la zone de notification quand la fenêtre est fermée</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="15"/>
        <source>Start &amp;Orvana when I log in</source>
        <translation>Lancer &amp;Orvana à l&apos;ouverture de session</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="17"/>
        <source>This desktop has no notification area to keep running in.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification où Orvana pourrait continuer à fonctionner.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="19"/>
        <source>Orvana could not write %s (%s), so it will not start when you log in.</source>
        <translation>Orvana n&apos;a pas pu écrire %s (%s)&#xa0;: il ne démarrera pas à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="22"/>
        <source>Orvana could not remove %s (%s), so it will still start when you log in.</source>
        <translation>Orvana n&apos;a pas pu supprimer %s (%s)&#xa0;: il démarrera encore à l&apos;ouverture de session.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/platform/widgets/sound.cpp" line="33"/>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="15"/>
        <source>%1: deleted on the server, deleted here</source>
        <translation>%1&#xa0;: supprimé sur le serveur, supprimé ici</translation>
    </message>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="35"/>
        <source>%1: changed here and on the server; both versions are kept</source>
        <translation>%1&#xa0;: modifié ici et sur le serveur&#xa0;; les deux versions sont conservées</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="47"/>
        <source>The sync was stopped.</source>
        <translation>La synchronisation a été arrêtée.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="71"/>
        <source>%1 cannot be sent: %2</source>
        <translation>%1 ne peut pas être envoyé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="126"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="215"/>
        <source>The sync state is not in a form this program can read; it is built again from the server.</source>
        <translation>L&apos;état de synchronisation est dans un format que ce programme ne sait pas lire&#xa0;; il est reconstruit à partir du serveur.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="222"/>
        <source>The sync state was written by a later version of Orvana; update Orvana to sync this calendar.</source>
        <translation>L&apos;état de synchronisation a été écrit par une version plus récente d&apos;Orvana&#xa0;; mettez Orvana à jour pour synchroniser ce calendrier.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="250"/>
        <source>the line is damaged and is left out</source>
        <translation>la ligne est endommagée et est omise</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="298"/>
        <source>the line cannot be read and is left out</source>
        <translation>la ligne ne peut pas être lue et est omise</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="314"/>
        <location filename="../src/sync/syncstate.cpp" line="347"/>
        <source>The sync state %1 cannot be read: %2.</source>
        <translation>L&apos;état de synchronisation %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="325"/>
        <source>The sync state %1 is not a regular file.</source>
        <translation>L&apos;état de synchronisation %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="332"/>
        <source>The sync state %1 is too large to be one; it is built again from the server.</source>
        <translation>Le fichier %1 est trop volumineux pour un état de synchronisation&#xa0;; celui-ci est reconstruit à partir du serveur.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="367"/>
        <source>The sync state %1 cannot be written: %2.</source>
        <translation>L&apos;état de synchronisation %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="385"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="415"/>
        <source>The sync journal %1 cannot be written: %2.</source>
        <translation>Le journal de synchronisation %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="19"/>
        <source>Sent: %1, Received: %2, Deleted here: %3, Deleted there: %4, Conflicts: %5</source>
        <translation>Envoyés&#xa0;: %1, reçus&#xa0;: %2, supprimés ici&#xa0;: %3, supprimés là-bas&#xa0;: %4, conflits&#xa0;: %5</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="93"/>
        <source>The calendar must be saved to a file before it is synchronized.</source>
        <translation>Le calendrier doit être enregistré dans un fichier avant d&apos;être synchronisé.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="102"/>
        <source>The sync state beside the calendar was written by a later version.</source>
        <translation>L&apos;état de synchronisation à côté du calendrier a été écrit par une version plus récente.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="106"/>
        <source>The sync state beside the calendar cannot be read.</source>
        <translation>L&apos;état de synchronisation à côté du calendrier ne peut pas être lu.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="116"/>
        <source>The calendar is bound to another server calendar: %1</source>
        <translation>Le calendrier est lié à un autre calendrier du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="124"/>
        <source>The calendar is not bound to a server calendar yet.</source>
        <translation>Le calendrier n&apos;est encore lié à aucun calendrier du serveur.</translation>
    </message>
</context>
<context>
    <name>ViewStrings</name>
    <message>
        <location filename="../src/res/strings_views.cpp" line="9"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="10"/>
        <source>Begins</source>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="11"/>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="12"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="13"/>
        <source>Misc.</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="14"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="15"/>
        <source>Days Until</source>
        <translation>Jours restants</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="17"/>
        <source>E&amp;vents on %s</source>
        <translation>É&amp;vénements du %s</translation>
    </message>
</context>
<context>
    <name>WeekStrings</name>
    <message>
        <location filename="../src/res/strings_week.cpp" line="11"/>
        <source>Begins %s</source>
        <translation>Début %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="12"/>
        <source>Ends %s</source>
        <translation>Fin %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="13"/>
        <source>Priority %d</source>
        <translation>Priorité %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="14"/>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
</context>
</TS>
