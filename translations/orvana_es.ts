<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
Archivos de Orvana (*.orv)
.ORV
Vantry.Document
Documento de Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="15"/>
        <source>For Help, press F1</source>
        <translation>Para obtener ayuda, pulse F1</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="16"/>
        <source>Select an object on which to get Help</source>
        <translation>Seleccione un objeto sobre el que obtener ayuda</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="18"/>
        <source>CAP</source>
        <extracomment>Status-bar indicator of Caps Lock; a few letters.</extracomment>
        <translation>MAY</translation>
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
        <translation>¿Guardar los cambios en %s?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="23"/>
        <source>All Files (*)</source>
        <extracomment>Keep the pattern &quot;(*)&quot;.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="24"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="25"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="27"/>
        <source>Start Orvana, the desktop calendar; open FILE when given.</source>
        <translation>Inicia Orvana, el calendario de escritorio; abre ARCHIVO si se indica.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="28"/>
        <source>The calendar file to open.</source>
        <translation>El archivo de calendario que abrir.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="29"/>
        <source>Print FILE and end.</source>
        <translation>Imprime ARCHIVO y termina.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="30"/>
        <source>Print FILE on PRINTER and end.</source>
        <translation>Imprime ARCHIVO en IMPRESORA y termina.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="31"/>
        <source>Open the sample calendar, creating it in your data folder on first use.</source>
        <translation>Abre el calendario de ejemplo; la primera vez lo crea en su carpeta de datos.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="32"/>
        <source>Cannot create the sample calendar %s.</source>
        <translation>No se puede crear el calendario de ejemplo %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="33"/>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="34"/>
        <source>%s was changed by another program since it was opened. Save and replace it?</source>
        <translation>Otro programa ha cambiado %s desde que se abrió. ¿Guardarlo y reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="35"/>
        <source>&amp;Save and replace it</source>
        <translation>&amp;Guardar y reemplazar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="36"/>
        <source>&amp;Reload it</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="37"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="38"/>
        <source>%s was changed by another program. Reload it?</source>
        <translation>Otro programa ha cambiado %s. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="39"/>
        <source>&amp;Show Orvana</source>
        <translation>&amp;Mostrar Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="40"/>
        <source>&amp;Display Reminders</source>
        <translation>Mostrar &amp;recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="42"/>
        <source>Start in the notification area without showing the window.</source>
        <translation>Inicia en el área de notificación sin mostrar la ventana.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="43"/>
        <source>Added by orvana-cli: %s</source>
        <translation>Añadido por orvana-cli: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="44"/>
        <source>Changed by orvana-cli: %s</source>
        <translation>Cambiado por orvana-cli: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_app.cpp" line="45"/>
        <source>Deleted by orvana-cli: %d event(s)</source>
        <translation>
            <numerusform>Eliminado por orvana-cli: %d evento</numerusform>
            <numerusform>Eliminados por orvana-cli: %d eventos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutostartEntry</name>
    <message>
        <location filename="../src/platform/autostart.cpp" line="41"/>
        <source>Reminders of your calendar in the notification area</source>
        <translation>Recordatorios de su calendario en el área de notificación</translation>
    </message>
    <message>
        <location filename="../src/platform/autostart.cpp" line="61"/>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>CCalendarLock</name>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="39"/>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="44"/>
        <source>another orvana-cli is changing the calendar; nothing was changed</source>
        <translation>otro orvana-cli está cambiando el calendario; no se ha cambiado nada</translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="48"/>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="52"/>
        <source>--print-to needs a printer name</source>
        <translation>--print-to necesita el nombre de una impresora</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="63"/>
        <source>--print and --print-to cannot be combined</source>
        <translation>--print y --print-to no se pueden combinar</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="65"/>
        <source>only one FILE may be given</source>
        <translation>solo se puede indicar un ARCHIVO</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="67"/>
        <source>--sample takes no FILE</source>
        <translation>--sample no admite ARCHIVO</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="69"/>
        <source>%1 needs a FILE</source>
        <translation>%1 necesita un ARCHIVO</translation>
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
        <translation>Uso: orvana [ARCHIVO]
     orvana --print ARCHIVO
     orvana --print-to IMPRESORA ARCHIVO
     orvana --sample
     orvana --hidden
</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="97"/>
        <source>Show this text and end.</source>
        <translation>Muestra este texto y termina.</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="99"/>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/mainframe.cpp" line="164"/>
        <source>Toolbar</source>
        <translatorcomment>longer: the usual term for a toolbar</translatorcomment>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location filename="../src/app/mainframe.cpp" line="238"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>CReminderAlerts</name>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="70"/>
        <source>%n reminders</source>
        <extracomment>The title of a notification naming several reminders.</extracomment>
        <translation>
            <numerusform>%n recordatorio</numerusform>
            <numerusform>%n recordatorios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="78"/>
        <source>and %n more</source>
        <extracomment>The last line of a notification, counting the reminders it does not name.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/dialogs/reminderalerts.cpp" line="84"/>
        <source>%1 — %2 at %3</source>
        <extracomment>A reminder in a notification: %1 the event&apos;s description, %2 the long date, %3 the begin time.</extracomment>
        <translation>%1 — %2 a las %3</translation>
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
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <location filename="../src/app/vantryapp.cpp" line="651"/>
        <source>the change could not be read</source>
        <translation>no se ha podido leer el cambio</translation>
    </message>
</context>
<context>
    <name>CVantryDoc</name>
    <message>
        <location filename="../src/store/vantrydoc.cpp" line="43"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>uso: orvana-cli dump ARCHIVO
     orvana-cli agenda ARCHIVO --from AAAA-MM-DD --to AAAA-MM-DD [--json] [--color]
     orvana-cli agenda ARCHIVO --from AAAA-MM-DD --days N [--json] [--color]
     orvana-cli convert IN OUT [--meta]
     orvana-cli export CAL.orv OUT.ics
     orvana-cli import IN.ics CAL.orv
     orvana-cli print ARCHIVO --from AAAA-MM-DD --to AAAA-MM-DD
                --format month|daily --pdf OUT.pdf
                [--font-size PT] [--margins L,T,R,B]
     orvana-cli add CAL.orv --date AAAA-MM-DD --description TEXTO [--begin HH:MM]
                [--end HH:MM] [--details TEXTO] [--priority 1..10]
                [--remind 15m|2h|1d] [--repeat REGLA] [--until AAAA-MM-DD] [--json]
     orvana-cli edit CAL.orv UID [--date AAAA-MM-DD] [--description TEXTO]
                [--begin HH:MM] [--end HH:MM|none] [--details TEXTO]
                [--priority 1..10] [--remind 15m|2h|1d|none] [--repeat REGLA|none]
                [--until AAAA-MM-DD|none] [--json]
     orvana-cli delete CAL.orv (UID... | --match TEXTO --date AAAA-MM-DD)
     orvana-cli search CAL.orv PALABRAS... [--whole-word] [--case] [--details] [--any]
                [--from AAAA-MM-DD --to AAAA-MM-DD] [--at AAAA-MM-DDTHH:MM] [--json]
     orvana-cli reminders CAL.orv [--at AAAA-MM-DDTHH:MM] [--json]
     orvana-cli next CAL.orv [--count N] [--at AAAA-MM-DDTHH:MM] [--json]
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
        <translation>Órdenes:
  dump FILE        Imprime en JSON cada registro de evento del calendario FILE, en el orden del archivo.
  agenda FILE      Lista los eventos de cada día de --from a --to (incluidos), o de --days N
                   días desde --from, por hora de inicio; se omiten los días sin eventos.
                   --json imprime JSON. En un terminal las líneas se ajustan a su anchura y llevan color
                   (salvo con NO_COLOR); --color da color en cualquier caso.
  convert IN OUT   Lee el calendario IN y lo escribe en OUT (sin copia de seguridad; con --meta también
                   OUT.meta, el archivo auxiliar que guarda el UID de cada evento).
  export CAL OUT   Escribe cada evento del calendario CAL en el archivo iCalendar OUT.
  import IN CAL    Añade los eventos del archivo iCalendar IN al calendario CAL (creado si falta,
                   guardado con su copia de seguridad) e imprime una línea por cada evento cambiado
                   u omitido, y luego los recuentos.
  print FILE       Escribe las páginas impresas de FILE de --from a --to como el PDF --pdf OUT.pdf:
                   --format month da un mes del calendario por página (el intervalo se amplía a meses
                   completos), daily los eventos de cada día como líneas. --font-size (puntos enteros) y
                   --margins (pulgadas) sustituyen el tamaño del tipo de letra de la impresora y los
                   márgenes de las preferencias.
  add CAL          Añade un evento al calendario CAL (creado si falta) y lo imprime con su UID
                   (--json: un objeto como lo imprime dump). Sin --begin no tiene hora del día.
                   Se comprueba como lo comprueba el editor de eventos; un evento repetido empieza en su
                   primera repetición en --date o después.
  edit CAL UID     Cambia los campos indicados del evento UID y lo imprime (--json como add); none
                   borra --end, --remind, --repeat y --until.
  delete CAL       Elimina los eventos UID...; o con --match TEXT --date D el único evento de ese
                   día cuya descripción contiene TEXT (si hay más o ninguno, se listan y no
                   cambia nada).
  search CAL       Los eventos cuya descripción contiene todas las WORDS (palabras, o &quot;frases entre
                   comillas&quot;; un argumento con espacios es una frase), cada uno con su siguiente repetición
                   desde hoy (--at fija hoy): --any una de ellas, --whole-word palabras
                   completas, --case las mismas mayúsculas, --details también en los detalles, --from y --to
                   fechas de inicio en ese intervalo. --json imprime JSON.
  reminders CAL    Los recordatorios pendientes en --at (por omisión ahora), como los lista Mostrar recordatorios.
                   --json imprime JSON.
  next CAL         Las siguientes --count (por omisión 1) repeticiones desde --at (por omisión ahora), una por línea:
                   &quot;14:00 Dentista (en 2 h)&quot;. --json imprime JSON.
  --version        Imprime la versión.
  --help           Imprime esta ayuda.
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
        <translation>REGLA (--repeat): daily | every N days | weekly [DAYS] | every N weeks [DAYS] |
  monthly [D] | monthly ORDINAL KIND | every N months D | every N months ORDINAL KIND |
  yearly [MONTH D] | yearly ORDINAL KIND of MONTH. DAYS: mon,thu (sun a sat, también weekdays,
  weekends); ORDINAL: first, second, third, fourth, last (o 1st a 4th); KIND: un día de la semana,
  day, weekday o weekend day; MONTH: jan a dec. Si se omiten, DAYS, D y MONTH D son los de la fecha
  de inicio. Ejemplos: &quot;every 2 weeks fri&quot;, &quot;monthly last friday&quot;, &quot;yearly 2nd sunday of may&quot;.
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
        <translation>Las fechas son AAAA-MM-DD de los años 1900 a 2100; --from y --to de agenda y search admiten también
today, tomorrow, yesterday, +7d, -3d o el nombre inglés de un día de la semana (ese día, hoy o después).
Las fechas, las horas y el primer día de la semana siguen la configuración regional de LC_ALL, LC_TIME o LANG.
Los cambios se guardan con la copia de seguridad y el archivo auxiliar, bajo el archivo de bloqueo CAL.orv.lock
junto al calendario. Si Orvana tiene abierto el calendario, el cambio se le pasa (y se guarda allí salvo que
tenga otros cambios sin guardar); si no puede aceptarlo, no se cambia nada y el estado es 1.
Estado de salida: 0 éxito, 1 no se ha podido leer o escribir un archivo o hacer un cambio,
2 uso incorrecto.
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="175"/>
        <source>orvana-cli %1: the Orvana calendar without a display.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>orvana-cli %1: el calendario Orvana sin pantalla.</translation>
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
        <translation>orvana-cli: %1 (consulte orvana-cli --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="239"/>
        <source>writing it would replace the calendar %1; nothing was written</source>
        <translation>escribirlo reemplazaría el calendario %1; no se ha escrito nada</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="283"/>
        <source>--%1 is given twice</source>
        <translation>--%1 se ha indicado dos veces</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="291"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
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
        <translation>--%1 necesita una fecha (AAAA-MM-DD)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="328"/>
        <source>%1 expects a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 espera una fecha AAAA-MM-DD, no «%2»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="336"/>
        <source>%1 %2 is not a real date</source>
        <translation>%1 %2 no es una fecha real</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="340"/>
        <location filename="../src/cli/clicommands.cpp" line="736"/>
        <source>%1 %2 lies outside the years %3 to %4</source>
        <translation>%1 %2 está fuera de los años %3 a %4</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="479"/>
        <source>dump takes one calendar file</source>
        <translation>dump admite un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="636"/>
        <source>--%1 needs a time (HH:MM)</source>
        <translation>--%1 necesita una hora (HH:MM)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="637"/>
        <source>--%1 needs a time (HH:MM) or none</source>
        <translation>--%1 necesita una hora (HH:MM) o none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="638"/>
        <location filename="../src/cli/clicommands.cpp" line="639"/>
        <location filename="../src/cli/clicommands.cpp" line="1001"/>
        <source>--%1 needs a text</source>
        <translation>--%1 necesita un texto</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="640"/>
        <source>--%1 needs a priority from 1 to 10</source>
        <translation>--%1 necesita una prioridad de 1 a 10</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="642"/>
        <source>--%1 needs a time in advance (15m, 2h, 1d) or none</source>
        <translation>--%1 necesita una antelación (15m, 2h, 1d) o none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="643"/>
        <source>--%1 needs a rule (see orvana-cli --help) or none</source>
        <translation>--%1 necesita una regla (consulte orvana-cli --help) o none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="644"/>
        <source>--%1 needs a date (YYYY-MM-DD) or none</source>
        <translation>--%1 necesita una fecha (AAAA-MM-DD) o none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="662"/>
        <location filename="../src/cli/clicommands.cpp" line="1653"/>
        <source>--%1 needs a value</source>
        <translation>--%1 necesita un valor</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="691"/>
        <source>%1 expects a moment as YYYY-MM-DDTHH:MM, not &apos;%2&apos;</source>
        <translation>%1 espera un momento AAAA-MM-DDTHH:MM, no «%2»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="701"/>
        <source>%1 %2 is not a time of day</source>
        <translation>%1 %2 no es una hora del día</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="776"/>
        <source>(a rule the editor would not make)</source>
        <translation>(una regla que el editor no crearía)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="780"/>
        <source>repeats %1 until %2</source>
        <extracomment>%1 is the rule in words (&quot;every 2 weeks mon,thu&quot;), %2 its last day as YYYY-MM-DD</extracomment>
        <translation>se repite %1 hasta %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="782"/>
        <source>repeats %1</source>
        <translation>se repite %1</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="887"/>
        <source>changed and saved by the running Orvana</source>
        <translation>cambiado y guardado por el Orvana en ejecución</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="888"/>
        <source>changed in the running Orvana, where it is not yet saved</source>
        <translation>cambiado en el Orvana en ejecución, donde aún no se ha guardado</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="901"/>
        <location filename="../src/cli/clicommands.cpp" line="1844"/>
        <source>%1 is open in Orvana with unsaved changes</source>
        <translation>%1 está abierto en Orvana con cambios sin guardar</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="903"/>
        <source>%1 is open in Orvana, which cannot take the change now (a window is open there); nothing was changed</source>
        <translation>%1 está abierto en Orvana, que ahora no puede aceptar el cambio (hay una ventana abierta); no se ha cambiado nada</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="929"/>
        <source>the file keeps changing while it is written; nothing was changed</source>
        <translation>el archivo sigue cambiando mientras se escribe; no se ha cambiado nada</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="962"/>
        <source>add takes one calendar file</source>
        <translation>add admite un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="964"/>
        <source>add needs --date and --description</source>
        <translation>add necesita --date y --description</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="983"/>
        <source>edit takes a calendar file and the UID of an event</source>
        <translation>edit admite un archivo de calendario y el UID de un evento</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="988"/>
        <source>edit needs at least one of the options that set a field</source>
        <translation>edit necesita al menos una de las opciones que fijan un campo</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1006"/>
        <source>delete takes a calendar file and the UIDs of events</source>
        <translation>delete admite un archivo de calendario y los UID de eventos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1011"/>
        <source>delete needs --match and --date together</source>
        <translation>delete necesita --match y --date juntos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1014"/>
        <source>delete takes UIDs or --match and --date, not both</source>
        <translation>delete admite UID o --match y --date, no ambos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1016"/>
        <source>delete needs the UIDs of events, or --match and --date</source>
        <translation>delete necesita los UID de eventos, o --match y --date</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1044"/>
        <source>no event on %1 matches &apos;%2&apos;; nothing was deleted</source>
        <translation>ningún evento del %1 coincide con «%2»; no se ha eliminado nada</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/clicommands.cpp" line="1050"/>
        <source>%n events on %1 match &apos;%2&apos;; nothing was deleted. Name one by its UID:</source>
        <translation>
            <numerusform>%n evento del %1 coincide con «%2»; no se ha eliminado nada. Indique uno por su UID:</numerusform>
            <numerusform>%n eventos del %1 coinciden con «%2»; no se ha eliminado nada. Indique uno por su UID:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1120"/>
        <location filename="../src/cli/clicommands.cpp" line="1225"/>
        <location filename="../src/cli/clicommands.cpp" line="1297"/>
        <source>--%1 needs a moment (YYYY-MM-DDTHH:MM)</source>
        <translation>--%1 necesita un momento (AAAA-MM-DDTHH:MM)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1127"/>
        <source>search takes a calendar file and the words to find</source>
        <translation>search admite un archivo de calendario y las palabras que buscar</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1134"/>
        <source>search needs --from and --to together</source>
        <translation>search necesita --from y --to juntos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1142"/>
        <source>search: --from %1 is after --to %2</source>
        <translation>search: --from %1 es posterior a --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1147"/>
        <source>search needs words to find</source>
        <translation>search necesita palabras que buscar</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1209"/>
        <source>now</source>
        <extracomment>When an occurrence is, in brackets after it: &quot;14:00 Dentist (now)&quot;</extracomment>
        <translation>ahora</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1212"/>
        <source>in %1 min</source>
        <extracomment>&quot;14:00 Dentist (in 5 min)&quot;; kept short, for a status bar</extracomment>
        <translation>en %1 min</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1215"/>
        <source>in %1 h</source>
        <extracomment>&quot;14:00 Dentist (in 2 h)&quot;; kept short, for a status bar</extracomment>
        <translation>en %1 h</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1217"/>
        <source>in %1 d</source>
        <extracomment>&quot;2027-01-08 09:00 Team (in 3 d)&quot;; kept short, for a status bar</extracomment>
        <translation>en %1 d</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1229"/>
        <source>reminders takes one calendar file</source>
        <translation>reminders admite un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1279"/>
        <source>due</source>
        <extracomment>A reminder whose time has passed: &quot;2030-03-04 09:00 Daily (due)&quot;</extracomment>
        <translatorcomment>longer: the usual word; one word</translatorcomment>
        <translation>vencido</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1295"/>
        <source>--%1 needs a number</source>
        <translation>--%1 necesita un número</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1301"/>
        <source>next takes one calendar file</source>
        <translation>next admite un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1307"/>
        <source>next: --count expects a number from 1 to 1000, not &apos;%1&apos;</source>
        <translation>next: --count espera un número de 1 a 1000, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1387"/>
        <source>today</source>
        <extracomment>An event of today without a time, in brackets after it: &quot;Dentist (today)&quot;</extracomment>
        <translation>hoy</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1514"/>
        <source>--%1 needs a number of days</source>
        <translation>--%1 necesita un número de días</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1518"/>
        <source>agenda takes one calendar file</source>
        <translation>agenda admite un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1521"/>
        <source>agenda takes --to or --days, not both</source>
        <translation>agenda admite --to o --days, no ambos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1523"/>
        <source>agenda needs --from and --to</source>
        <translation>agenda necesita --from y --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1534"/>
        <source>agenda: --days expects a number of days from 1, not &apos;%1&apos;</source>
        <translation>agenda: --days espera un número de días desde 1, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1544"/>
        <source>agenda: --from %1 is after --to %2</source>
        <translation>agenda: --from %1 es posterior a --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1599"/>
        <source>convert takes an input and an output file</source>
        <translation>convert admite un archivo de entrada y uno de salida</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1637"/>
        <source>--%1 needs month or daily</source>
        <translation>--%1 necesita month o daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1638"/>
        <source>--%1 needs a file name</source>
        <translation>--%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1639"/>
        <source>--%1 needs a size in points</source>
        <translation>--%1 necesita un tamaño en puntos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1641"/>
        <source>--%1 needs four margins in inches (L,T,R,B)</source>
        <translation>--%1 necesita cuatro márgenes en pulgadas (L,T,R,B)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1686"/>
        <source>print takes one calendar file</source>
        <translation>print admite un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1688"/>
        <source>print needs --from and --to</source>
        <translation>print necesita --from y --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1691"/>
        <source>print needs --format month or --format daily</source>
        <translation>print necesita --format month o --format daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1693"/>
        <source>print needs --pdf OUT.pdf</source>
        <translation>print necesita --pdf OUT.pdf</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1700"/>
        <source>print: --from %1 is after --to %2</source>
        <translation>print: --from %1 es posterior a --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1705"/>
        <source>print: --format is month or daily, not &apos;%1&apos;</source>
        <translation>print: --format es month o daily, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1714"/>
        <source>print: --font-size expects whole points from 1 to 144, not &apos;%1&apos;</source>
        <translation>print: --font-size espera puntos enteros de 1 a 144, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1722"/>
        <source>print: --margins expects four numbers of inches from 0 to 100 as L,T,R,B, not &apos;%1&apos;</source>
        <translation>print: --margins espera cuatro números de pulgadas de 0 a 100 como L,T,R,B, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1743"/>
        <source>printing needs the Qt Gui application</source>
        <translation>la impresión necesita la aplicación Qt Gui</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1772"/>
        <source>this orvana-cli was built without printing</source>
        <translation>este orvana-cli se compiló sin impresión</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1783"/>
        <source>export takes a calendar file and an iCalendar file</source>
        <translation>export admite un archivo de calendario y un archivo iCalendar</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1827"/>
        <source>import takes an iCalendar file and a calendar file</source>
        <translation>import admite un archivo iCalendar y un archivo de calendario</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1890"/>
        <source>--version takes no arguments</source>
        <translation>--version no admite argumentos</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1919"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1928"/>
        <source>orvana-cli: the output could not be written</source>
        <translation>orvana-cli: no se ha podido escribir la salida</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/commandline.cpp" line="83"/>
        <source>%1 cannot be used: the file name is not valid UTF-8. Rename the file or choose another name.</source>
        <translation>No se puede usar %1: el nombre del archivo no es UTF-8 válido. Cambie el nombre del archivo o elija otro.</translation>
    </message>
</context>
<context>
    <name>CommandRouter</name>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="223"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="224"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="227"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Undo Delete&quot;</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="230"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Redo Delete&quot;</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Add the events of an iCalendar file to the calendar</source>
        <translation>Añadir al calendario los eventos de un archivo iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Write the calendar&apos;s events, or the selected ones, to an iCalendar file</source>
        <translation>Escribir los eventos del calendario, o los seleccionados, en un archivo iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Export iCalendar</source>
        <translation>Exportar iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Change the printer and printing options</source>
        <translation>Cambiar la impresora y las opciones de impresión</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Display full pages</source>
        <translation>Mostrar páginas completas</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="25"/>
        <location filename="../src/res/commands.cpp" line="26"/>
        <location filename="../src/res/commands.cpp" line="27"/>
        <location filename="../src/res/commands.cpp" line="28"/>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Go to previous day</source>
        <translation>Ir al día anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Previous Day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Go to next day</source>
        <translation>Ir al día siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Next Day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Go to previous week</source>
        <translation>Ir a la semana anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Previous Week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Go to next week</source>
        <translation>Ir a la semana siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Next Week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Go to previous month</source>
        <translation>Ir al mes anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Previous Month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Go to next month</source>
        <translation>Ir al mes siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Next Month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Go to previous year</source>
        <translation>Ir al año anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Previous Year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Go to next year</source>
        <translation>Ir al año siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Next Year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Go to today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View events for selected week</source>
        <translation>Ver los eventos de la semana seleccionada</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View Week</source>
        <translation>Ver semana</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo the last change to the events</source>
        <translation>Deshacer el último cambio en los eventos</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo the change last undone</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add new event</source>
        <translation>Añadir un evento nuevo</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add Event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display selected event</source>
        <translation>Mostrar el evento seleccionado</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display Event</source>
        <translation>Mostrar evento</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify selected event</source>
        <translation>Modificar el evento seleccionado</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify Event</source>
        <translation>Modificar evento</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete selected events</source>
        <translation>Eliminar los eventos seleccionados</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete Events</source>
        <translation>Eliminar eventos</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Delete selected events, but allow subsequent pasting</source>
        <translation>Eliminar los eventos seleccionados, pero permitir pegarlos después</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy selected events for subsequent pasting</source>
        <translation>Copiar los eventos seleccionados para pegarlos después</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Insert previously cut or copied events</source>
        <translation>Insertar los eventos cortados o copiados</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete expired events to save memory, disk space, and improve performance</source>
        <translation>Eliminar los eventos caducados para ahorrar memoria y disco y mejorar el rendimiento</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete Expired Events</source>
        <translation>Eliminar eventos caducados</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="52"/>
        <source>Restore columns to their default widths</source>
        <translation>Devolver las columnas a su anchura predeterminada</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display reminders</source>
        <translation>Mostrar recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display Reminders</source>
        <translation>Mostrar recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search for events</source>
        <translation>Buscar eventos</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>View results from last search</source>
        <translation>Ver los resultados de la última búsqueda</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>Previous Search Results</source>
        <translation>Resultados anteriores</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Change the program&apos;s settings</source>
        <translation>Cambiar las preferencias del programa</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Toggle ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Toggle StatusBar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>List Help topics</source>
        <translation>Mostrar los temas de ayuda</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <source>Display instructions about how to use help</source>
        <translation>Mostrar instrucciones sobre cómo usar la ayuda</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <location filename="../src/res/commands.cpp" line="64"/>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="64"/>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Mostrar ayuda sobre los botones, menús y ventanas en que se pulse</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Display help for the current task or command</source>
        <translation>Mostrar ayuda sobre la tarea u orden actual</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="66"/>
        <source>Visit Quenby Works&apos; Web Site</source>
        <translation>Visitar el sitio web de Quenby Works</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar información del programa, número de versión y copyright</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>CommonStrings</name>
    <message>
        <location filename="../src/res/strings.cpp" line="17"/>
        <source>Add Event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="18"/>
        <source>Modify Event</source>
        <translation>Modificar evento</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="19"/>
        <source>%s to %s</source>
        <translation>%s a %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="20"/>
        <source>Please enter hour</source>
        <translation>Introduzca la hora</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="21"/>
        <source>Please enter minute</source>
        <translation>Introduzca los minutos</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="22"/>
        <source>Hour must be between 1 and 12</source>
        <translation>La hora debe estar entre 1 y 12</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="23"/>
        <source>Hour must be between 0 and 23</source>
        <translation>La hora debe estar entre 0 y 23</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="24"/>
        <source>Description must not be blank</source>
        <translation>La descripción no puede estar vacía</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="25"/>
        <source>Minute must be between 0 and 59</source>
        <translation>Los minutos deben estar entre 0 y 59</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="26"/>
        <source>End time cannot be earlier than begin time</source>
        <translation>La hora de fin no puede ser anterior a la de inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="27"/>
        <source>Date is invalid</source>
        <translation>La fecha no es válida</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="28"/>
        <source>Year cannot be blank</source>
        <translation>El año no puede estar vacío</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="29"/>
        <source>Year must be between 1900 and 2100</source>
        <translation>El año debe estar entre 1900 y 2100</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="30"/>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="31"/>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="32"/>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="33"/>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="34"/>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="35"/>
        <source>At least one day must be selected</source>
        <translation>Debe seleccionar al menos un día</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="36"/>
        <source>Minutes must not be blank</source>
        <translation>Los minutos no pueden estar vacíos</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="37"/>
        <source>Hours must not be blank</source>
        <translation>Las horas no pueden estar vacías</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="38"/>
        <source>Days must not be blank</source>
        <translation>Los días no pueden estar vacíos</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="39"/>
        <source>Minutes must be between 0 and 59</source>
        <translation>Los minutos deben estar entre 0 y 59</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="40"/>
        <source>Hours must be between 1 and 23</source>
        <translation>Las horas deben estar entre 1 y 23</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="41"/>
        <source>Days must be between 1 and 99</source>
        <translation>Los días deben estar entre 1 y 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="42"/>
        <source>Weeks must not be blank</source>
        <translation>Las semanas no pueden estar vacías</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="43"/>
        <source>Weeks must be between 1 and 99</source>
        <translation>Las semanas deben estar entre 1 y 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="44"/>
        <source>Day must not be blank</source>
        <translation>El día no puede estar vacío</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="45"/>
        <source>Day must be between 1 and 31</source>
        <translation>El día debe estar entre 1 y 31</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="46"/>
        <source>Months must not be blank</source>
        <translation>Los meses no pueden estar vacíos</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="47"/>
        <source>Months must be between 1 and 99</source>
        <translation>Los meses deben estar entre 1 y 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="49"/>
        <source>The &quot;To&quot; date cannot be earlier than the Start Date, which is %s.</source>
        <translation>La fecha «Hasta» no puede ser anterior a la fecha de inicio, que es %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="50"/>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="51"/>
        <source>weekday</source>
        <translation>día laborable</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="52"/>
        <source>weekend day</source>
        <translation>día de fin de semana</translation>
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
        <translation>Este archivo (%s) necesita la versión %d de Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="59"/>
        <source>Display Reminders</source>
        <translation>Mostrar recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="60"/>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="61"/>
        <source>Delete selected event?</source>
        <translation>¿Eliminar el evento seleccionado?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="62"/>
        <source>Delete selected events?</source>
        <translation>¿Eliminar los eventos seleccionados?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings.cpp" line="63"/>
        <source>Event repeats for %d day(s)</source>
        <translation>
            <numerusform>El evento se repite durante %d día</numerusform>
            <numerusform>El evento se repite durante %d días</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="64"/>
        <source>Display Event - %s</source>
        <translation>Mostrar evento - %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="65"/>
        <source>Description:  %s</source>
        <translation>Descripción:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="66"/>
        <source>Start Date:  %s</source>
        <translation>Fecha de inicio:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="67"/>
        <source>Begins:	%s</source>
        <translation>Inicio:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="68"/>
        <source>Ends:	%s</source>
        <translation>Fin:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="69"/>
        <source>Priority:  %d</source>
        <translation>Prioridad:  %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="70"/>
        <source>Details:<byte value="xd"/>
<byte value="xd"/>
%s</source>
        <translation>Detalles:<byte value="xd"/>
<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="71"/>
        <source>You will be reminded of this event %d minute(s) in advance.</source>
        <translation>Se le recordará este evento con %d minuto(s) de antelación.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="72"/>
        <source>You will be reminded of this event %d hour(s) in advance.</source>
        <translation>Se le recordará este evento con %d hora(s) de antelación.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="73"/>
        <source>You will be reminded of this event %d day(s) in advance.</source>
        <translation>Se le recordará este evento con %d día(s) de antelación.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="74"/>
        <source>Event repeats every %d day(s).</source>
        <translation>El evento se repite cada %d día(s).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="75"/>
        <source>Event repeats every %d week(s) on %s.</source>
        <translation>El evento se repite cada %d semana(s) el %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="76"/>
        <source>Event repeats on day %d of every %d month(s).</source>
        <translation>El evento se repite el día %d de cada %d mes(es).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="77"/>
        <source>Event repeats on the %s %s of every %d month(s).</source>
        <translation>El evento se repite el %s %s de cada %d mes(es).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="78"/>
        <source>Event repeats every year on %s %s.</source>
        <translation>El evento se repite cada año el {2%s} de {1%s}.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="79"/>
        <source>Event repeats every year on the %s %s of %s.</source>
        <translation>El evento se repite cada año el %s %s de %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="80"/>
        <source>Event is effective indefinitely.</source>
        <translation>El evento es vigente indefinidamente.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="81"/>
        <source>Event is effective from %s to %s (%d days).</source>
        <translation>El evento es vigente del %s al %s (%d días).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="82"/>
        <source>Event was acknowledged on %s.</source>
        <translation>El evento se confirmó el %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="83"/>
        <source>Press the Specify File button to select a file to load on start-up.</source>
        <translation>Pulse el botón Elegir archivo para seleccionar un archivo que cargar al inicio.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="85"/>
        <source>Orvana Files (*.orv)|*.orv||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.orv)|*.orv||&quot; as it is.</extracomment>
        <translation>Archivos de Orvana (*.orv)|*.orv||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="87"/>
        <source>Select Orvana File</source>
        <translation>Seleccionar archivo de Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="88"/>
        <source>Warning:  Cannot save backup file %s.</source>
        <translation>Aviso:  no se puede guardar la copia de seguridad %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="90"/>
        <source>.WAV Files (*.wav)|*.wav||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.wav)|*.wav||&quot; as it is.</extracomment>
        <translation>Archivos .WAV (*.wav)|*.wav||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="92"/>
        <source>Select .WAV File</source>
        <translation>Seleccionar archivo .WAV</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="93"/>
        <source>Press the Specify File button to select a .WAV file to play when each reminder comes due.</source>
        <translation>Pulse el botón Elegir archivo para seleccionar un archivo .WAV que reproducir con cada recordatorio.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="94"/>
        <source>Add event to which day?</source>
        <translation>¿A qué día añadir el evento?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="96"/>
        <source>Delete all expired events?</source>
        <translation>¿Eliminar todos los eventos caducados?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="97"/>
        <source>No events found</source>
        <translation>No se han encontrado eventos</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="99"/>
        <source>E&amp;vents found (%d):</source>
        <translation>E&amp;ventos encontrados (%d):</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="100"/>
        <source>&amp;OK</source>
        <translatorcomment>longer: the usual caption of the OK button</translatorcomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="101"/>
        <location filename="../src/res/strings.cpp" line="118"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="102"/>
        <source>&quot;From&quot; date cannot be later than &quot;To&quot; date</source>
        <translation>La fecha «Desde» no puede ser posterior a la fecha «Hasta»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="103"/>
        <source>From month</source>
        <translation>Mes desde</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="104"/>
        <source>From day</source>
        <translation>Día desde</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="105"/>
        <source>From year</source>
        <translation>Año desde</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="106"/>
        <source>To month</source>
        <translation>Mes hasta</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="107"/>
        <source>To day</source>
        <translation>Día hasta</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="108"/>
        <source>To year</source>
        <translation>Año hasta</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="110"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="111"/>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="113"/>
        <source>The next occurrence of this event will be on %s.  Consequently the &quot;To&quot; date must be %s or later.</source>
        <translation>La siguiente repetición de este evento será el %s.  Por tanto, la fecha «Hasta» debe ser el %s o posterior.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="114"/>
        <source>The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d.</source>
        <translation>La siguiente repetición de este evento será después del año %d.  Orvana solo gestiona eventos de %d a %d.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="115"/>
        <source>Changing the Start Date has moved the next occurrence of this event to %s which is later than the &quot;To&quot; date of %s.</source>
        <translation>Al cambiar la fecha de inicio, la siguiente repetición de este evento pasa al %s, posterior a la fecha «Hasta», el %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="116"/>
        <source>The next occurrence of &quot;%s&quot; will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted.</source>
        <translation>La siguiente repetición de «%s» será después del año %d.  Orvana solo gestiona eventos de %d a %d.  Por tanto, este evento no se pegará.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="117"/>
        <source>The next occurrence of &quot;%s&quot; will be %s which is later than the &quot;To&quot; date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely.</source>
        <translation>La siguiente repetición de «%s» será el %s, posterior a la fecha «Hasta», el %s.  Por tanto, este evento se pegará, pero será vigente indefinidamente.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <location filename="../src/sync/davclient.cpp" line="86"/>
        <source>The server no longer knows the calendar&apos;s sync state; it is read again in full.</source>
        <translation>El servidor ya no conoce el estado de sincronización del calendario; se vuelve a leer completo.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="91"/>
        <source>The event was changed on the server meanwhile.</source>
        <translation>El evento se ha modificado entretanto en el servidor.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="94"/>
        <source>The server has nothing at %1.</source>
        <translation>El servidor no tiene nada en %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="99"/>
        <source>The server refused the change.</source>
        <translation>El servidor ha rechazado el cambio.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="100"/>
        <source>The server refused the change (%1).</source>
        <translation>El servidor ha rechazado el cambio (%1).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="105"/>
        <source>The server answered %1 %2.</source>
        <translation>El servidor respondió %1 %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="149"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="243"/>
        <source>The address %1 is not an http or https address.</source>
        <translation>La dirección %1 no es una dirección http o https.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="348"/>
        <source>The certificate of %1 is not trusted. Its SHA-256 fingerprint is %2.</source>
        <translation>El certificado de %1 no es de confianza. Su huella SHA-256 es %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="361"/>
        <source>The answer of %1 is larger than %2 MB.</source>
        <translation>La respuesta de %1 ocupa más de %2 MB.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="370"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="390"/>
        <location filename="../src/sync/davclient.cpp" line="402"/>
        <source>%1 cannot be reached: %2</source>
        <translation>No se puede conectar con %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="400"/>
        <location filename="../src/sync/davclient.cpp" line="414"/>
        <source>The server refused the user name or password.</source>
        <translation>El servidor ha rechazado el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="434"/>
        <source>%1 sent the request on to %2, which is not followed.</source>
        <translation>%1 redirigió la solicitud a %2; esta redirección no se sigue.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="451"/>
        <source>%1 is not available now (%2 %3).</source>
        <translation>%1 no está disponible en este momento (%2 %3).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="551"/>
        <source>No CalDAV calendars were found at %1.</source>
        <translation>No se encontraron calendarios CalDAV en %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="600"/>
        <source>The server names no calendar home for %1.</source>
        <translation>El servidor no indica ninguna carpeta de calendarios para %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="633"/>
        <source>%1 is not a calendar.</source>
        <translation>%1 no es un calendario.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="31"/>
        <location filename="../src/sync/passwordsource.cpp" line="39"/>
        <location filename="../src/sync/passwordsource.cpp" line="65"/>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de contraseña %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="42"/>
        <source>The password file %1 is not a regular file.</source>
        <translation>El archivo de contraseña %1 no es un archivo normal.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="46"/>
        <source>The password file %1 belongs to another user.</source>
        <translation>El archivo de contraseña %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="49"/>
        <source>Other users can open the password file %1; make it readable only by you (chmod 600).</source>
        <translation>Otros usuarios pueden abrir el archivo de contraseña %1; haga que solo usted pueda leerlo (chmod 600).</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="56"/>
        <location filename="../src/sync/passwordsource.cpp" line="73"/>
        <source>The password file %1 is larger than 4 KB.</source>
        <translation>El archivo de contraseña %1 ocupa más de 4 KB.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="84"/>
        <source>The password file %1 holds no password on its first line.</source>
        <translation>El archivo de contraseña %1 no contiene ninguna contraseña en su primera línea.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="115"/>
        <source>The desktop&apos;s password store answered: %1</source>
        <translation>El almacén de contraseñas del escritorio respondió: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="136"/>
        <source>This build keeps no passwords in the desktop&apos;s store.</source>
        <translation>Esta versión no guarda contraseñas en el almacén del escritorio.</translation>
    </message>
</context>
<context>
    <name>DescribeText</name>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="25"/>
        <source>Event repeats on the first %1 of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el primer %1 de cada %n mes.</numerusform>
            <numerusform>El evento se repite el primer %1 de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="26"/>
        <source>Event repeats on the first day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el primer día de cada %n mes.</numerusform>
            <numerusform>El evento se repite el primer día de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="27"/>
        <source>Event repeats on the first weekday of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el primer día laborable de cada %n mes.</numerusform>
            <numerusform>El evento se repite el primer día laborable de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="28"/>
        <source>Event repeats on the first weekend day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el primer día de fin de semana de cada %n mes.</numerusform>
            <numerusform>El evento se repite el primer día de fin de semana de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="29"/>
        <source>Event repeats on the second %1 of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el segundo %1 de cada %n mes.</numerusform>
            <numerusform>El evento se repite el segundo %1 de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="30"/>
        <source>Event repeats on the second day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el segundo día de cada %n mes.</numerusform>
            <numerusform>El evento se repite el segundo día de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="31"/>
        <source>Event repeats on the second weekday of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el segundo día laborable de cada %n mes.</numerusform>
            <numerusform>El evento se repite el segundo día laborable de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="32"/>
        <source>Event repeats on the second weekend day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el segundo día de fin de semana de cada %n mes.</numerusform>
            <numerusform>El evento se repite el segundo día de fin de semana de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="33"/>
        <source>Event repeats on the third %1 of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el tercer %1 de cada %n mes.</numerusform>
            <numerusform>El evento se repite el tercer %1 de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="34"/>
        <source>Event repeats on the third day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el tercer día de cada %n mes.</numerusform>
            <numerusform>El evento se repite el tercer día de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="35"/>
        <source>Event repeats on the third weekday of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el tercer día laborable de cada %n mes.</numerusform>
            <numerusform>El evento se repite el tercer día laborable de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="36"/>
        <source>Event repeats on the third weekend day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el tercer día de fin de semana de cada %n mes.</numerusform>
            <numerusform>El evento se repite el tercer día de fin de semana de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="37"/>
        <source>Event repeats on the fourth %1 of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el cuarto %1 de cada %n mes.</numerusform>
            <numerusform>El evento se repite el cuarto %1 de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="38"/>
        <source>Event repeats on the fourth day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el cuarto día de cada %n mes.</numerusform>
            <numerusform>El evento se repite el cuarto día de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="39"/>
        <source>Event repeats on the fourth weekday of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el cuarto día laborable de cada %n mes.</numerusform>
            <numerusform>El evento se repite el cuarto día laborable de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="40"/>
        <source>Event repeats on the fourth weekend day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el cuarto día de fin de semana de cada %n mes.</numerusform>
            <numerusform>El evento se repite el cuarto día de fin de semana de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="41"/>
        <source>Event repeats on the last %1 of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el último %1 de cada %n mes.</numerusform>
            <numerusform>El evento se repite el último %1 de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="42"/>
        <source>Event repeats on the last day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el último día de cada %n mes.</numerusform>
            <numerusform>El evento se repite el último día de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="43"/>
        <source>Event repeats on the last weekday of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el último día laborable de cada %n mes.</numerusform>
            <numerusform>El evento se repite el último día laborable de cada %n meses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="44"/>
        <source>Event repeats on the last weekend day of every %n month(s).</source>
        <translation>
            <numerusform>El evento se repite el último día de fin de semana de cada %n mes.</numerusform>
            <numerusform>El evento se repite el último día de fin de semana de cada %n meses.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="49"/>
        <source>Event repeats every year on the first %1 of %2.</source>
        <translation>El evento se repite cada año el primer %1 de %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="50"/>
        <source>Event repeats every year on the first day of %1.</source>
        <translation>El evento se repite cada año el primer día de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="51"/>
        <source>Event repeats every year on the first weekday of %1.</source>
        <translation>El evento se repite cada año el primer día laborable de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="52"/>
        <source>Event repeats every year on the first weekend day of %1.</source>
        <translation>El evento se repite cada año el primer día de fin de semana de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="53"/>
        <source>Event repeats every year on the second %1 of %2.</source>
        <translation>El evento se repite cada año el segundo %1 de %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="54"/>
        <source>Event repeats every year on the second day of %1.</source>
        <translation>El evento se repite cada año el segundo día de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="55"/>
        <source>Event repeats every year on the second weekday of %1.</source>
        <translation>El evento se repite cada año el segundo día laborable de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="56"/>
        <source>Event repeats every year on the second weekend day of %1.</source>
        <translation>El evento se repite cada año el segundo día de fin de semana de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="57"/>
        <source>Event repeats every year on the third %1 of %2.</source>
        <translation>El evento se repite cada año el tercer %1 de %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="58"/>
        <source>Event repeats every year on the third day of %1.</source>
        <translation>El evento se repite cada año el tercer día de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="59"/>
        <source>Event repeats every year on the third weekday of %1.</source>
        <translation>El evento se repite cada año el tercer día laborable de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="60"/>
        <source>Event repeats every year on the third weekend day of %1.</source>
        <translation>El evento se repite cada año el tercer día de fin de semana de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="61"/>
        <source>Event repeats every year on the fourth %1 of %2.</source>
        <translation>El evento se repite cada año el cuarto %1 de %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="62"/>
        <source>Event repeats every year on the fourth day of %1.</source>
        <translation>El evento se repite cada año el cuarto día de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="63"/>
        <source>Event repeats every year on the fourth weekday of %1.</source>
        <translation>El evento se repite cada año el cuarto día laborable de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="64"/>
        <source>Event repeats every year on the fourth weekend day of %1.</source>
        <translation>El evento se repite cada año el cuarto día de fin de semana de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="65"/>
        <source>Event repeats every year on the last %1 of %2.</source>
        <translation>El evento se repite cada año el último %1 de %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="66"/>
        <source>Event repeats every year on the last day of %1.</source>
        <translation>El evento se repite cada año el último día de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="67"/>
        <source>Event repeats every year on the last weekday of %1.</source>
        <translation>El evento se repite cada año el último día laborable de %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="68"/>
        <source>Event repeats every year on the last weekend day of %1.</source>
        <translation>El evento se repite cada año el último día de fin de semana de %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="72"/>
        <source>You will be reminded of this event %n minute(s) in advance.</source>
        <translation>
            <numerusform>Se le recordará este evento con %n minuto de antelación.</numerusform>
            <numerusform>Se le recordará este evento con %n minutos de antelación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="73"/>
        <source>You will be reminded of this event %n hour(s) in advance.</source>
        <translation>
            <numerusform>Se le recordará este evento con %n hora de antelación.</numerusform>
            <numerusform>Se le recordará este evento con %n horas de antelación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="74"/>
        <source>You will be reminded of this event %n day(s) in advance.</source>
        <translation>
            <numerusform>Se le recordará este evento con %n día de antelación.</numerusform>
            <numerusform>Se le recordará este evento con %n días de antelación.</numerusform>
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
            <numerusform>El evento se repite cada %n día.</numerusform>
            <numerusform>El evento se repite cada %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="137"/>
        <source>Event repeats every %n week(s) on %1.</source>
        <extracomment>%n is the number of weeks between occurrences, %1 the abbreviated weekday names.</extracomment>
        <translation>
            <numerusform>El evento se repite cada %n semana los %1.</numerusform>
            <numerusform>El evento se repite cada %n semanas los %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="141"/>
        <source>Event repeats on day %1 of every %n month(s).</source>
        <extracomment>%1 is the day of the month, %n the number of months between occurrences.</extracomment>
        <translation>
            <numerusform>El evento se repite el día %1 de cada %n mes.</numerusform>
            <numerusform>El evento se repite el día %1 de cada %n meses.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="155"/>
        <source>Event repeats every year on %1 %2.</source>
        <extracomment>%1 is the month name, %2 the day of the month.</extracomment>
        <translation>El evento se repite cada año el %2 de %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="179"/>
        <source>Event is effective from %1 to %2 (%n days).</source>
        <extracomment>%1 and %2 are long dates, %n the number of days from the first to the last, both counted.</extracomment>
        <translation>
            <numerusform>El evento es vigente del %1 al %2 (%n día).</numerusform>
            <numerusform>El evento es vigente del %1 al %2 (%n días).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogsApp</name>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="16"/>
        <source>About Orvana</source>
        <translation>Acerca de Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="17"/>
        <source>Orvana v. %1 for Linux desktops</source>
        <translation>Orvana v. %1 para escritorios Linux</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="20"/>
        <source>A desktop calendar and event scheduler with reminders.
Copyright © Quenby Works.</source>
        <translation>Un calendario de escritorio y planificador de eventos con recordatorios.
Copyright © Quenby Works.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="23"/>
        <source>Orvana is made by Quenby Works.

Questions, suggestions and reports of faults are welcome through the web site named under Help, &quot;Visit Our Web Site&quot;.</source>
        <translation>Orvana es obra de Quenby Works.

Sus preguntas, sugerencias e informes de errores son bienvenidos a través del sitio web indicado en Ayuda, «Visitar nuestro sitio web».</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="26"/>
        <source>&amp;OK</source>
        <translatorcomment>longer: the usual caption of the OK button</translatorcomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="28"/>
        <source>Orvana is Already Running</source>
        <translation>Orvana ya está en ejecución</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="30"/>
        <source>To go to an existing Orvana session, select it and press &quot;Go To Existing Session&quot;.  Otherwise, press &quot;Go To New Session&quot;.</source>
        <translation>Para ir a una sesión de Orvana existente, selecciónela y pulse «Ir a la sesión existente».  Si no, pulse «Ir a una sesión nueva».</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="32"/>
        <source>&amp;Existing Session(s):</source>
        <translation>&amp;Sesiones existentes:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="34"/>
        <source>&amp;Go To Existing Session</source>
        <translation>&amp;Ir a la sesión existente</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="35"/>
        <source>Go To &amp;New Session</source>
        <translation>Ir a una sesión &amp;nueva</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="36"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogsEditor</name>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="17"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="22"/>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="25"/>
        <source>Start D&amp;ate:</source>
        <translation>&amp;Fecha de inicio:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="28"/>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="29"/>
        <source>&amp;Begins:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="36"/>
        <source>&amp;Ends:</source>
        <translation>Fi&amp;n:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="42"/>
        <source>&amp;Priority:</source>
        <translation>&amp;Prioridad:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="45"/>
        <source>High (1)</source>
        <translation>Alta (1)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="48"/>
        <source>Low (10)</source>
        <translation>Baja (10)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="50"/>
        <source>De&amp;tails:</source>
        <translation>De&amp;talles:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="59"/>
        <source>Remind</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="64"/>
        <source>&amp;Remind me about this event</source>
        <translation>&amp;Recordarme este evento</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="66"/>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="70"/>
        <source>minute(s) in advance</source>
        <translation>minuto(s) antes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="71"/>
        <source>&amp;Hours:</source>
        <translation>&amp;Horas:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="75"/>
        <source>hour(s) in advance</source>
        <translation>hora(s) antes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="76"/>
        <source>&amp;Days:</source>
        <translation>Dí&amp;as:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="80"/>
        <source>day(s) in advance</source>
        <translation>día(s) antes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="83"/>
        <source>Event was acknowledged on:</source>
        <translation>Evento confirmado el:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="86"/>
        <source>&amp;Un-acknowledge event</source>
        <translation>&amp;Quitar la confirmación</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="94"/>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="96"/>
        <location filename="../src/res/dialogs_editor.cpp" line="107"/>
        <source>&amp;Every</source>
        <translation>&amp;Cada</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="99"/>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="105"/>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="110"/>
        <source>week(s) on</source>
        <translation>semana(s) el</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Sun</source>
        <translation>Dom</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="119"/>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="127"/>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="129"/>
        <source>D&amp;ay</source>
        <translation>E&amp;l día</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="133"/>
        <source>of &amp;every</source>
        <translation>de &amp;cada</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="135"/>
        <location filename="../src/res/dialogs_editor.cpp" line="145"/>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="137"/>
        <location filename="../src/res/dialogs_editor.cpp" line="156"/>
        <source>T&amp;he</source>
        <translation>&amp;El</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="142"/>
        <source>of e&amp;very</source>
        <translation>de ca&amp;da</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="150"/>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="152"/>
        <source>O&amp;n</source>
        <translation>E&amp;l</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="160"/>
        <source>o&amp;f</source>
        <translation>&amp;de</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="170"/>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="175"/>
        <source>Make this a &amp;repeating event</source>
        <translation>&amp;Repetir este evento</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="177"/>
        <source>&amp;Daily</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="179"/>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="181"/>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensual</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="183"/>
        <source>&amp;Yearly</source>
        <translation>&amp;Anual</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="191"/>
        <source>Event is effective</source>
        <translation>Vigencia del evento</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="193"/>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="195"/>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="202"/>
        <source>Effective &amp;indefinitely</source>
        <translation>&amp;Indefinidamente</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="214"/>
        <source>Right mouse click Text for menu</source>
        <translation>Menú: clic derecho en el texto</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="216"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="218"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="227"/>
        <source>Select Day</source>
        <translation>Seleccionar día</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="233"/>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="238"/>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="243"/>
        <source>&amp;OK</source>
        <translatorcomment>longer: the usual caption of the OK button</translatorcomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="246"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogsExpired</name>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="17"/>
        <source>Delete Expired Events</source>
        <translation>Eliminar eventos caducados</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="25"/>
        <source>Right mouse click expired event list for menu</source>
        <translation>Menú: clic derecho en la lista de eventos</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="28"/>
        <source>&amp;The following events expired before</source>
        <translation>&amp;Los siguientes eventos caducaron antes del</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="34"/>
        <source>Deleting them will save memory, disk space, and improve performance.</source>
        <translation>Eliminarlos ahorrará memoria y disco y mejorará el rendimiento.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="37"/>
        <source>E&amp;xpired Events:</source>
        <translation>Eventos ca&amp;ducados:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="41"/>
        <source>D&amp;isplay...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="42"/>
        <source>M&amp;odify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="44"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="47"/>
        <source>&amp;Delete All...</source>
        <translation>Eliminar &amp;todos...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="50"/>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogsInterchange</name>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="17"/>
        <source>iCalendar Import</source>
        <translation>Importación de iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="28"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="30"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogsPrint</name>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="23"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="25"/>
        <source>&amp;Monthly (graphical)</source>
        <translation>&amp;Mensual (gráfico)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="28"/>
        <source>&amp;Daily (textual)</source>
        <translation>&amp;Diario (texto)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="30"/>
        <source>Date Range</source>
        <translation>Intervalo de fechas</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="32"/>
        <source>&amp;From:</source>
        <translation>De&amp;sde:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="37"/>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="41"/>
        <source>&amp;Set Font...</source>
        <translation>&amp;Tipo de letra...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="43"/>
        <source>S&amp;et Margins...</source>
        <translation>Már&amp;genes...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="45"/>
        <location filename="../src/res/dialogs_print.cpp" line="76"/>
        <source>&amp;OK</source>
        <translatorcomment>longer: the usual caption of the OK button</translatorcomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="48"/>
        <location filename="../src/res/dialogs_print.cpp" line="78"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="56"/>
        <location filename="../src/res/dialogs_print.cpp" line="61"/>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="62"/>
        <source>&amp;Left:</source>
        <translation>&amp;Izquierda:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="64"/>
        <source>&amp;Top:</source>
        <translation>A&amp;rriba:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="66"/>
        <source>&amp;Right:</source>
        <translation>&amp;Derecha:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="69"/>
        <source>&amp;Bottom:</source>
        <translation>Aba&amp;jo:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="71"/>
        <source>&amp;Inches</source>
        <translation>&amp;Pulgadas</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="74"/>
        <source>Ce&amp;ntimeters</source>
        <translation>Ce&amp;ntímetros</translation>
    </message>
</context>
<context>
    <name>DialogsReminders</name>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="23"/>
        <source>Right mouse click reminder list for menu</source>
        <translation>Menú: clic derecho en la lista</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="26"/>
        <source>&amp;Reminders:</source>
        <translation>&amp;Recordatorios:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="29"/>
        <source>Ac&amp;knowledge</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="32"/>
        <source>Displa&amp;y...</source>
        <translation>Mo&amp;strar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="34"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="36"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="37"/>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="39"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogsSearch</name>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="16"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="23"/>
        <source>Enter one or more words separated by spaces.  Phrases must be quoted, e.g. &quot;Windows 95&quot;.  Press F1 for further details.</source>
        <translation>Escriba una o varias palabras separadas por espacios.  Las frases van entre comillas, p. ej. &quot;Windows 95&quot;.  Pulse F1 para más detalles.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="28"/>
        <source>&amp;Search for:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="32"/>
        <source>Search &amp;Description</source>
        <translation>Buscar en la &amp;descripción</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="34"/>
        <source>Search Descri&amp;ption and Details</source>
        <translation>Buscar en descri&amp;pción y detalles</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="37"/>
        <source>&amp;Match whole word(s) only</source>
        <translation>Solo palabras comp&amp;letas</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="39"/>
        <source>Matc&amp;h case</source>
        <translatorcomment>longer: the usual term for a case-sensitive search</translatorcomment>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="42"/>
        <source>Multiple Word Search Options</source>
        <translation>Búsqueda de varias palabras</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="45"/>
        <source>&amp;All words must be found</source>
        <translation>&amp;Todas las palabras</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="48"/>
        <source>At &amp;least one word must be found</source>
        <translation>Al menos &amp;una palabra</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="51"/>
        <source>Date Range</source>
        <translation>Intervalo de fechas</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="53"/>
        <source>S&amp;earch this range of dates</source>
        <translation>Buscar en este &amp;intervalo de fechas</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="55"/>
        <source>&amp;From:</source>
        <translation>De&amp;sde:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="61"/>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="65"/>
        <source>&amp;OK</source>
        <translatorcomment>longer: the usual caption of the OK button</translatorcomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="67"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="76"/>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="82"/>
        <source>Right mouse click event list for menu</source>
        <translation>Menú: clic derecho en la lista</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="86"/>
        <source>E&amp;vents found (0):</source>
        <translation>E&amp;ventos encontrados (0):</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="88"/>
        <source>D&amp;isplay...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="90"/>
        <source>M&amp;odify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="92"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="95"/>
        <source>&amp;New Search...</source>
        <translation>&amp;Nueva búsqueda...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="96"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogsSettings</name>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="26"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="31"/>
        <source>Startup File</source>
        <translation>Archivo de inicio</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="34"/>
        <source>&amp;Load the following file on start-up:</source>
        <translation>&amp;Cargar este archivo al inicio:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="37"/>
        <location filename="../src/res/dialogs_settings.cpp" line="79"/>
        <source>&amp;Specify File...</source>
        <translation>&amp;Elegir archivo...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="42"/>
        <source>Load &amp;most recently opened file on start-up</source>
        <translation>Cargar el archivo abierto &amp;más reciente al inicio</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="45"/>
        <source>&amp;Don&apos;t automatically load file on start-up</source>
        <translation>&amp;No cargar ningún archivo al inicio</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="48"/>
        <source>&amp;Before saving a file, save the old file as &lt;FILENAME&gt;.BAK.</source>
        <translation>&amp;Antes de guardar, guardar el archivo anterior como &lt;ARCHIVO&gt;.BAK.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="58"/>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="63"/>
        <source>Display reminders</source>
        <translation>Mostrar recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="66"/>
        <source>A&amp;t start-up</source>
        <translation>Al &amp;iniciar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="68"/>
        <source>&amp;When each reminder comes due</source>
        <translation>&amp;Cuando vence cada recordatorio</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="71"/>
        <source>When a reminder comes due</source>
        <translation>Cuando vence un recordatorio</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="73"/>
        <source>&amp;Beep</source>
        <translation>&amp;Pitido</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="76"/>
        <source>&amp;Play the following .WAV file:</source>
        <translation>&amp;Reproducir este archivo .WAV:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="83"/>
        <source>&amp;Make no sound</source>
        <translation>&amp;Sin sonido</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="85"/>
        <source>Show a desktop &amp;notification</source>
        <translation>Mostrar una &amp;notificación</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="101"/>
        <source>Misc.</source>
        <translation>Varios</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="106"/>
        <source>Co&amp;nfirm deletions</source>
        <translation>Con&amp;firmar eliminaciones</translation>
    </message>
</context>
<context>
    <name>DialogsViews</name>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="22"/>
        <source>Right mouse click Calendar or Events for menu</source>
        <translation>Menú: clic derecho en el calendario o los eventos</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="24"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="26"/>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="29"/>
        <source>&amp;Month:</source>
        <translation>&amp;Mes:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="46"/>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="49"/>
        <source>&amp;Reminders...</source>
        <translation>&amp;Recordatorios...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="51"/>
        <source>&amp;Week...</source>
        <translation>&amp;Semana...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="55"/>
        <source>&amp;Add...</source>
        <translation>A&amp;ñadir...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="57"/>
        <source>D&amp;isplay...</source>
        <translation>Mos&amp;trar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="59"/>
        <source>M&amp;odify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="61"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
</context>
<context>
    <name>DialogsWeek</name>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="17"/>
        <source>Week View</source>
        <translation>Vista semanal</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="24"/>
        <source>Right mouse click day columns for menu</source>
        <translation>Menú: clic derecho en las columnas de días</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="27"/>
        <source>Date &amp;Range:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="37"/>
        <source>&amp;Weekend</source>
        <translation>&amp;Fin de semana</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="39"/>
        <source>&amp;This Week</source>
        <translation>Est&amp;a semana</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="41"/>
        <source>&amp;Add...</source>
        <translation>A&amp;ñadir...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="43"/>
        <source>Displa&amp;y...</source>
        <translation>Mo&amp;strar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="45"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="47"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="49"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>DocResult</name>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="232"/>
        <location filename="../src/store/docresult.cpp" line="22"/>
        <source>Unexpected file format.</source>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="13"/>
        <source>Failed to save document.</source>
        <translation>No se ha podido guardar el documento.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="14"/>
        <source>%1 was not found.</source>
        <translation>No se ha encontrado %1.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="15"/>
        <source>Access to %1 was denied.</source>
        <translation>Se ha denegado el acceso a %1.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="16"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="17"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="19"/>
        <source>%1 cannot be saved because its folder does not exist.</source>
        <translation>No se puede guardar %1 porque su carpeta no existe.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="20"/>
        <source>There is not enough disk space to save %1.</source>
        <translation>No hay espacio suficiente en el disco para guardar %1.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="21"/>
        <source>%1 could not be read: %2.</source>
        <translation>No se ha podido leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>EditorStrings</name>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="9"/>
        <source>Days must be between 1 and 999</source>
        <translation>Los días deben estar entre 1 y 999</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="10"/>
        <source>Begins hour</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="11"/>
        <source>Begins minute</source>
        <translation>Minuto de inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="12"/>
        <source>Ends hour</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="13"/>
        <source>Ends minute</source>
        <translation>Minuto de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="14"/>
        <source>On day</source>
        <translation>El día</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="16"/>
        <source>Modify Event - %s</source>
        <extracomment>The title of the window that modifies an event; %s is the day&apos;s long date.</extracomment>
        <translation>Modificar evento - %s</translation>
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
        <translation>--%1 espera una fecha AAAA-MM-DD, no «%2»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="45"/>
        <source>--%1 %2 is not a real date</source>
        <translation>--%1 %2 no es una fecha real</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="48"/>
        <source>--%1 %2 lies outside the years %3 to %4</source>
        <translation>--%1 %2 está fuera de los años %3 a %4</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="61"/>
        <source>--%1 expects a time as HH:MM, not &apos;%2&apos;</source>
        <translation>--%1 espera una hora HH:MM, no «%2»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="80"/>
        <source>--remind expects minutes, hours or days as 15m, 2h or 1d, or none, not &apos;%1&apos;</source>
        <translation>--remind espera minutos, horas o días como 15m, 2h o 1d, o none, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="95"/>
        <source>--remind %1: %2</source>
        <translation>--remind %1: %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="131"/>
        <source>--%1 is not a field of an event</source>
        <translation>--%1 no es un campo de un evento</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="161"/>
        <source>--priority expects 1 (high) to 10 (low), not &apos;%1&apos;</source>
        <translation>--priority espera de 1 (alta) a 10 (baja), no «%1»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="176"/>
        <source>--repeat needs a rule, or none</source>
        <translation>--repeat necesita una regla, o none</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="228"/>
        <source>--until needs an event that repeats (--repeat)</source>
        <translation>--until necesita un evento que se repita (--repeat)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="239"/>
        <source>an end time needs a begin time (--begin)</source>
        <translation>una hora de fin necesita una hora de inicio (--begin)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="246"/>
        <source>%1 is not a day of the rule; the event starts on its first occurrence, %2</source>
        <translation>%1 no es un día de la regla; el evento empieza en su primera repetición, %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="307"/>
        <source>no event has the UID %1</source>
        <translation>ningún evento tiene el UID %1</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="319"/>
        <source>an edit names one event</source>
        <translation>una edición indica un solo evento</translation>
    </message>
</context>
<context>
    <name>ExpiredStrings</name>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="10"/>
        <source>The following events expired before</source>
        <translation>Los siguientes eventos caducaron antes del</translation>
    </message>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="11"/>
        <source>Expired Events</source>
        <translation>Eventos caducados</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <location filename="../src/interchange/icalimport.cpp" line="387"/>
        <source>a NUL byte</source>
        <translation>un byte NUL</translation>
    </message>
</context>
<context>
    <name>InterchangeStrings</name>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="11"/>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="12"/>
        <source>Export iCalendar</source>
        <translation>Exportar iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="13"/>
        <source>Archive Expired Events</source>
        <translation>Archivar eventos caducados</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="15"/>
        <source>iCalendar Files (*.ics *.ical);;All Files (*)</source>
        <extracomment>File dialog filters; keep the patterns in parentheses and the &quot;;;&quot; separators.</extracomment>
        <translation>Archivos iCalendar (*.ics *.ical);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="16"/>
        <source>Export only the %d selected event(s)?

No exports every event of the calendar.</source>
        <translation>
            <numerusform>¿Exportar solo el %d evento seleccionado?

No exporta todos los eventos del calendario.</numerusform>
            <numerusform>¿Exportar solo los %d eventos seleccionados?

No exporta todos los eventos del calendario.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="17"/>
        <source>%s cannot be imported:

%s</source>
        <translation>No se puede importar %s:

%s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="18"/>
        <source>%d event(s) exported. Not everything could be written:

%s</source>
        <translation>
            <numerusform>%d evento exportado. No se ha podido escribir todo:

%s</numerusform>
            <numerusform>%d eventos exportados. No se ha podido escribir todo:

%s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="19"/>
        <source>iCalendar Import</source>
        <translation>Importación de iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="20"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="21"/>
        <source>There are no events to export.</source>
        <translation>No hay eventos que exportar.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="22"/>
        <source>the file is larger than %d MB</source>
        <translation>el archivo ocupa más de %d MB</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="23"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="24"/>
        <source>it cannot be read (%s)</source>
        <translation>no se puede leer (%s)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="25"/>
        <source>Writing %s would replace the calendar %s.

Choose another name for the iCalendar file.</source>
        <translation>Escribir %s reemplazaría el calendario %s.

Elija otro nombre para el archivo iCalendar.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="27"/>
        <source>line %d: %s: %s</source>
        <translation>línea %d: %s: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="28"/>
        <source>line %d: %s</source>
        <translation>línea %d: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="29"/>
        <source>(no summary)</source>
        <translation>(sin resumen)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="30"/>
        <source>Imported: %d</source>
        <translation>
            <numerusform>Importado: %d</numerusform>
            <numerusform>Importados: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="31"/>
        <source>Imported with changes: %d</source>
        <translation>
            <numerusform>Importado con cambios: %d</numerusform>
            <numerusform>Importados con cambios: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="32"/>
        <source>Skipped: %d</source>
        <translation>
            <numerusform>Omitido: %d</numerusform>
            <numerusform>Omitidos: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="33"/>
        <source>Already there: %d</source>
        <translation>
            <numerusform>Ya existente: %d</numerusform>
            <numerusform>Ya existentes: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="35"/>
        <source>Already there: %d (%s)</source>
        <extracomment>The count of events already in the calendar, then the names of the first of them.</extracomment>
        <translation>
            <numerusform>Ya existente: %d (%s)</numerusform>
            <numerusform>Ya existentes: %d (%s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="38"/>
        <source>Already there: %d (%s and %d more)</source>
        <extracomment>The count of events already in the calendar, the names of the first of them, and how many more there are; the plural form follows the second number.</extracomment>
        <translation>
            <numerusform>Ya existentes: %d (%s y %d más)</numerusform>
            <numerusform>Ya existentes: %d (%s y %d más)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="40"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="41"/>
        <source>this is not an iCalendar file: it begins with &quot;%s&quot; instead of BEGIN:VCALENDAR</source>
        <translation>no es un archivo iCalendar: empieza por «%s» en lugar de BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="43"/>
        <source>the file holds no text, only NUL bytes</source>
        <translation>el archivo no contiene texto, solo bytes NUL</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="44"/>
        <source>%d lone UTF-16 surrogate(s) from here on, each read as U+FFFD</source>
        <translation>
            <numerusform>%d sustituto UTF-16 suelto a partir de aquí, leído como U+FFFD</numerusform>
            <numerusform>%d sustitutos UTF-16 sueltos a partir de aquí, leídos como U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="45"/>
        <source>the text is not UTF-8; it was read as Windows-1252</source>
        <translation>el texto no es UTF-8; se ha leído como Windows-1252</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="46"/>
        <source>the line cannot be read (%s); ignored</source>
        <translation>no se puede leer la línea (%s); ignorada</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="47"/>
        <source>text after END:VCALENDAR; ignored</source>
        <translation>texto tras END:VCALENDAR; ignorado</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="48"/>
        <source>END:%s has no BEGIN; ignored</source>
        <translation>END:%s no tiene BEGIN; ignorado</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="49"/>
        <source>the file ends before END:VCALENDAR</source>
        <translation>el archivo termina antes de END:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="50"/>
        <source>BEGIN:VCALENDAR inside a calendar; ignored</source>
        <translation>BEGIN:VCALENDAR dentro de un calendario; ignorado</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="52"/>
        <source>%s is not an event; skipped</source>
        <translation>%s no es un evento; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="53"/>
        <source>line %d cannot be read (%s); skipped</source>
        <translation>no se puede leer la línea %d (%s); omitida</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="54"/>
        <source>the file ends before END:%s; skipped</source>
        <translation>el archivo termina antes de END:%s; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="55"/>
        <source>line %d holds %s before END:%s; skipped</source>
        <translation>la línea %d contiene %s antes de END:%s; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="56"/>
        <source>line %d is a damaged BEGIN or END line (&quot;%s&quot;); skipped</source>
        <translation>la línea %d es una línea BEGIN o END dañada («%s»); omitida</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="57"/>
        <source>a damaged BEGIN or END line (&quot;%s&quot;); ignored</source>
        <translation>una línea BEGIN o END dañada («%s»); ignorada</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="58"/>
        <source>line %d opens a component nested more than %d deep; skipped</source>
        <translation>la línea %d abre un componente anidado a más de %d niveles; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="59"/>
        <source>line %d is longer than %d MB; skipped</source>
        <translation>la línea %d ocupa más de %d MB; omitida</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="60"/>
        <source>the line is longer than %d MB; ignored</source>
        <translation>la línea ocupa más de %d MB; ignorada</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="61"/>
        <source>line %d (%s) is longer than %d MB and was left out</source>
        <translation>la línea %d (%s) ocupa más de %d MB y se ha omitido</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="63"/>
        <source>the component has more than %d lines or %d MB; skipped</source>
        <extracomment>The plural form follows the first number (the lines).</extracomment>
        <translation>
            <numerusform>el componente tiene más de %d línea o %d MB; omitido</numerusform>
            <numerusform>el componente tiene más de %d líneas o %d MB; omitido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="64"/>
        <source>... and %d more report lines</source>
        <translation>
            <numerusform>... y %d línea más del informe</numerusform>
            <numerusform>... y %d líneas más del informe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="65"/>
        <source>the file has %d lines of under 8 bytes on average; it cannot be read as a calendar</source>
        <translation>
            <numerusform>el archivo tiene %d línea de menos de 8 bytes de media; no se puede leer como calendario</numerusform>
            <numerusform>el archivo tiene %d líneas de menos de 8 bytes de media; no se puede leer como calendario</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="66"/>
        <source>the time zone %s has more than %d parts, or a rule that is not yearly; not used</source>
        <translation>
            <numerusform>la zona horaria %s tiene más de %d parte, o una regla que no es anual; no se usa</numerusform>
            <numerusform>la zona horaria %s tiene más de %d partes, o una regla que no es anual; no se usa</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="67"/>
        <source>STATUS:CANCELLED; skipped</source>
        <translation>STATUS:CANCELLED; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="68"/>
        <source>no DTSTART; skipped</source>
        <translation>sin DTSTART; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="69"/>
        <source>DTSTART %s lies outside the years 1900 to 2100; skipped</source>
        <translation>DTSTART %s está fuera de los años 1900 a 2100; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="70"/>
        <source>%s is not supported; skipped</source>
        <translation>%s no se admite; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="72"/>
        <source>line %d cannot be read (%s) and was left out</source>
        <translation>no se puede leer la línea %d (%s) y se ha omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="73"/>
        <source>TZID=%s is not a known time zone; taken as local time</source>
        <translation>TZID=%s no es una zona horaria conocida; se toma como hora local</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="74"/>
        <source>ends on %s; only the start day is kept</source>
        <translation>termina el %s; solo se conserva el día de inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="75"/>
        <source>ends before it starts; no end time</source>
        <translation>termina antes de empezar; sin hora de fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="76"/>
        <source>the line breaks of SUMMARY became spaces</source>
        <translation>los saltos de línea de SUMMARY pasan a ser espacios</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="77"/>
        <source>PRIORITY:%d is outside 0 to 9; priority 5</source>
        <translation>PRIORITY:%d está fuera de 0 a 9; prioridad 5</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="78"/>
        <source>TRIGGER:%s became %s</source>
        <translation>TRIGGER:%s pasa a ser %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="79"/>
        <source>TRIGGER:%s is after the start; the reminder is at the start</source>
        <translation>TRIGGER:%s es posterior al inicio; el recordatorio es al inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="80"/>
        <source>TRIGGER at %s became %s</source>
        <translation>TRIGGER en %s pasa a ser %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="81"/>
        <source>%d more VALARM(s) dropped</source>
        <translation>
            <numerusform>se descarta %d VALARM más</numerusform>
            <numerusform>se descartan %d VALARM más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="82"/>
        <source>ACTION:%s became a displayed reminder</source>
        <translation>ACTION:%s pasa a ser un recordatorio mostrado</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="83"/>
        <source>COUNT=%d became To %s</source>
        <translation>COUNT=%d pasa a ser Hasta %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="84"/>
        <source>COUNT=%d ends after 2100; effective indefinitely</source>
        <translation>COUNT=%d termina después de 2100; vigente indefinidamente</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="85"/>
        <source>DTSTART %s is not an occurrence of the rule, which starts %s; that day became an event of its own</source>
        <translation>DTSTART %s no es una repetición de la regla, que empieza el %s; ese día pasa a ser un evento propio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="86"/>
        <source>the rule has no occurrence up to 2100; imported as a single event</source>
        <translation>la regla no tiene repeticiones hasta 2100; importado como evento único</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="87"/>
        <source>UNTIL lies before DTSTART; imported as a single event</source>
        <translation>UNTIL es anterior a DTSTART; importado como evento único</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="88"/>
        <source>%s is not supported; imported as a single event</source>
        <translation>%s no se admite; importado como evento único</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="89"/>
        <source>%s cannot be read; imported as a single event</source>
        <translation>no se puede leer %s; importado como evento único</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="90"/>
        <source>%s is more than Orvana holds; imported as a single event</source>
        <translation>%s supera lo que Orvana admite; importado como evento único</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="91"/>
        <source>%d RRULEs are not supported; imported as a single event</source>
        <translation>
            <numerusform>no se admite %d RRULE; importado como evento único</numerusform>
            <numerusform>no se admiten %d RRULE; importado como evento único</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="92"/>
        <source>weeks counted from WKST=%s give other days here; split into %d events, one per weekday</source>
        <translation>
            <numerusform>las semanas contadas desde WKST=%s dan otros días aquí; dividido en %d evento, uno por día de la semana</numerusform>
            <numerusform>las semanas contadas desde WKST=%s dan otros días aquí; dividido en %d eventos, uno por día de la semana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="93"/>
        <source>the time zone moves it to another day; split into %d events, one per weekday</source>
        <translation>
            <numerusform>la zona horaria lo pasa a otro día; dividido en %d evento, uno por día de la semana</numerusform>
            <numerusform>la zona horaria lo pasa a otro día; dividido en %d eventos, uno por día de la semana</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="94"/>
        <source>the time zone moves it to another day, where the rule cannot follow; imported as a single event</source>
        <translation>la zona horaria lo pasa a otro día, que la regla no puede seguir; importado como evento único</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="95"/>
        <source>EXDATE is dropped (%d day(s))</source>
        <translation>
            <numerusform>se descarta EXDATE (%d día)</numerusform>
            <numerusform>se descarta EXDATE (%d días)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="96"/>
        <source>RDATE: %d more day(s) became events of their own</source>
        <translation>
            <numerusform>RDATE: %d día más pasa a ser un evento propio</numerusform>
            <numerusform>RDATE: %d días más pasan a ser eventos propios</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="97"/>
        <source>RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event</source>
        <translation>RECURRENCE-ID: una repetición cambiada de un evento repetido; importado como evento único</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="98"/>
        <source>%d minute(s) in advance</source>
        <translation>
            <numerusform>%d minuto antes</numerusform>
            <numerusform>%d minutos antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="99"/>
        <source>%d hour(s) in advance</source>
        <translation>
            <numerusform>%d hora antes</numerusform>
            <numerusform>%d horas antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="100"/>
        <source>%d day(s) in advance</source>
        <translation>
            <numerusform>%d día antes</numerusform>
            <numerusform>%d días antes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="101"/>
        <source>TRIGGER:%s is more than 99 days ahead; 99 day(s) in advance</source>
        <translation>TRIGGER:%s supera los 99 días de antelación; 99 día(s) antes</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="102"/>
        <source>UID %s is used by an earlier event of this file; imported with a new UID</source>
        <translation>el UID %s ya lo usa un evento anterior de este archivo; importado con un UID nuevo</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="103"/>
        <source>UID %s is already in the calendar for another event; imported with a new UID</source>
        <translation>el UID %s ya está en el calendario para otro evento; importado con un UID nuevo</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="105"/>
        <source>in %s the clocks change during the series; split into %d events at the changes</source>
        <translation>
            <numerusform>en %s la hora cambia durante la serie; dividido en %d evento en los cambios</numerusform>
            <numerusform>en %s la hora cambia durante la serie; dividido en %d eventos en los cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="107"/>
        <source>%d excluded or moved day(s) left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>se omite %d día excluido o movido; dividido en %d eventos</numerusform>
            <numerusform>se omiten %d días excluidos o movidos; dividido en %d eventos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="109"/>
        <source>in %s the clocks change during the series, and %d excluded or moved day(s) are left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>en %s la hora cambia durante la serie y se omite %d día excluido o movido; dividido en %d eventos</numerusform>
            <numerusform>en %s la hora cambia durante la serie y se omiten %d días excluidos o movidos; dividido en %d eventos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="111"/>
        <source>%d excluded or moved day(s) still show, as leaving them out would take more than %d events: %s</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>%d día excluido o movido sigue apareciendo, pues omitirlo requeriría más de %d eventos: %s</numerusform>
            <numerusform>%d días excluidos o movidos siguen apareciendo, pues omitirlos requeriría más de %d eventos: %s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="113"/>
        <source>in %s %d occurrences are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>en %s %d repetición es %s: %s</numerusform>
            <numerusform>en %s %d repeticiones son %s: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="114"/>
        <source>in %s 1 occurrence is %s: %s</source>
        <translation>en %s 1 repetición es %s: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="116"/>
        <source>in %s %d occurrences a year are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>en %s %d repetición al año es %s: %s</numerusform>
            <numerusform>en %s %d repeticiones al año son %s: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="117"/>
        <source>in %s 1 occurrence a year is %s: %s</source>
        <translation>en %s 1 repetición al año es %s: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="118"/>
        <source>an hour earlier</source>
        <translation>una hora antes</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="119"/>
        <source>an hour later</source>
        <translation>una hora después</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="121"/>
        <source>%d hours earlier</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d hora antes</numerusform>
            <numerusform>%d horas antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="123"/>
        <source>%d hours later</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d hora después</numerusform>
            <numerusform>%d horas después</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="124"/>
        <source>%d minutes earlier</source>
        <translation>
            <numerusform>%d minuto antes</numerusform>
            <numerusform>%d minutos antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="125"/>
        <source>%d minutes later</source>
        <translation>
            <numerusform>%d minuto después</numerusform>
            <numerusform>%d minutos después</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="126"/>
        <source>%s to %s</source>
        <translation>%s a %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="127"/>
        <source>%s and %d more</source>
        <translation>
            <numerusform>%s y %d más</numerusform>
            <numerusform>%s y %d más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="128"/>
        <source>%d excluded or moved day(s) left out</source>
        <translation>
            <numerusform>se omite %d día excluido o movido</numerusform>
            <numerusform>se omiten %d días excluidos o movidos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="129"/>
        <source>in %s the occurrences lie at another time of day than DTSTART; imported at theirs</source>
        <translation>en %s las repeticiones caen a otra hora del día que DTSTART; importadas a la suya</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="132"/>
        <source>its start date is not a day of the years 1900 to 2100; left out</source>
        <translation>su fecha de inicio no es un día de los años 1900 a 2100; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="133"/>
        <source>its rule has no occurrence; left out</source>
        <translation>su regla no tiene repeticiones; omitido</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="134"/>
        <source>its rule holds values the editor never stores; exported as a single event</source>
        <translation>su regla contiene valores que el editor nunca guarda; exportado como evento único</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="135"/>
        <source>its end time is before its begin time; exported without it</source>
        <translation>su hora de fin es anterior a la de inicio; exportado sin ella</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="136"/>
        <source>its begin or end time is not a time of day; exported without times</source>
        <translation>su hora de inicio o de fin no es una hora del día; exportado sin horas</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="137"/>
        <source>its reminder holds values the editor never stores; exported without it</source>
        <translation>su recordatorio contiene valores que el editor nunca guarda; exportado sin él</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="139"/>
        <source>Location: %s</source>
        <translation>Lugar: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="140"/>
        <source>URL: %s</source>
        <translation>URL: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="141"/>
        <source>Categories: %s</source>
        <translation>Categorías: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="142"/>
        <source>Organizer: %s</source>
        <translation>Organizador: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="143"/>
        <source>Attendees: %s</source>
        <translation>Asistentes: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="145"/>
        <source>%s holds &quot;%s&quot;, which is not %s</source>
        <translation>%s contiene «%s», que no es %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="146"/>
        <source>the parameter &quot;%s&quot; has no name Orvana can read</source>
        <translation>el parámetro «%s» no tiene un nombre que Orvana pueda leer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="147"/>
        <source>the parameter &quot;%s&quot; has a value Orvana cannot read</source>
        <translation>el parámetro «%s» tiene un valor que Orvana no puede leer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="148"/>
        <source>&quot;%s&quot; is not a property</source>
        <translation>«%s» no es una propiedad</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="149"/>
        <source>&quot;%s&quot; has no property name Orvana can read</source>
        <translation>«%s» no tiene un nombre de propiedad que Orvana pueda leer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="150"/>
        <source>a date and time</source>
        <translation>una fecha y hora</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="151"/>
        <source>a date</source>
        <translation>una fecha</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="152"/>
        <source>a length of time</source>
        <translation>una duración</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="153"/>
        <source>a repeat rule</source>
        <translation>una regla de repetición</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="154"/>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="155"/>
        <source>a period of time</source>
        <translation>un periodo</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="156"/>
        <source>a position</source>
        <translation>una posición</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="157"/>
        <source>an offset from UTC</source>
        <translation>un desfase respecto a UTC</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="158"/>
        <source>a %s value</source>
        <translation>un valor %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="159"/>
        <source>the reminder at %s is after the start; the reminder is at the start</source>
        <translation>el recordatorio de %s es posterior al inicio; el recordatorio es al inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="163"/>
        <source>(%s and %d more)</source>
        <translation>(%s y %d más)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="164"/>
        <source>%d RDATE or EXDATE values past the first 100,000 of a line are not read</source>
        <translation>
            <numerusform>no se lee %d valor RDATE o EXDATE más allá de los primeros 100.000 de una línea</numerusform>
            <numerusform>no se leen %d valores RDATE o EXDATE más allá de los primeros 100.000 de una línea</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/res/menus.cpp" line="33"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <extracomment>Menu texts: the key after the tab stays as it is.</extracomment>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus.cpp" line="34"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>MenusApp</name>
    <message>
        <location filename="../src/res/menus_app.cpp" line="30"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="31"/>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="32"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="34"/>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="35"/>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importar iCalendar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="36"/>
        <source>&amp;Export iCalendar...</source>
        <translation>E&amp;xportar iCalendar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="37"/>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primir...	Ctrl+P</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="38"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="39"/>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="42"/>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="43"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Salir	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="44"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendario</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="45"/>
        <source>&amp;Previous Day	F2</source>
        <translation>Día &amp;anterior	F2</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="46"/>
        <source>Next &amp;Day	F3</source>
        <translation>Día &amp;siguiente	F3</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="47"/>
        <source>P&amp;revious Week	F4</source>
        <translation>Semana a&amp;nterior	F4</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="48"/>
        <source>&amp;Next Week	F5</source>
        <translation>Semana si&amp;guiente	F5</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="49"/>
        <source>Pre&amp;vious Month	F6</source>
        <translation>&amp;Mes anterior	F6</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="50"/>
        <source>Next &amp;Month	F7</source>
        <translation>Mes sig&amp;uiente	F7</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="51"/>
        <source>Prev&amp;ious Year	F8</source>
        <translation>Añ&amp;o anterior	F8</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="52"/>
        <source>Next &amp;Year	F9</source>
        <translation>Año sigui&amp;ente	F9</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="53"/>
        <source>&amp;Today	F10</source>
        <translation>&amp;Hoy	F10</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="54"/>
        <source>&amp;Week...</source>
        <translation>&amp;Ver semana...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="55"/>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="56"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="57"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="58"/>
        <source>&amp;Add...</source>
        <translation>A&amp;ñadir...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="59"/>
        <source>&amp;Display...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="60"/>
        <source>&amp;Modify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="61"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="62"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="63"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="64"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="65"/>
        <source>Delete E&amp;xpired Events...</source>
        <translation>Eliminar eventos cad&amp;ucados...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="68"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Restaurar anc&amp;hos de columna</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="69"/>
        <source>Remin&amp;ders</source>
        <translation>Recor&amp;datorios</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="71"/>
        <source>&amp;Display Reminders...	F11</source>
        <translation>&amp;Mostrar recordatorios...	F11</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="72"/>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="73"/>
        <source>Sea&amp;rch...	F12</source>
        <translation>&amp;Buscar...	F12</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="75"/>
        <source>&amp;View Previous Search Results...</source>
        <translation>&amp;Resultados de la búsqueda anterior...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="76"/>
        <source>O&amp;ptions</source>
        <translation>O&amp;pciones</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="77"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="78"/>
        <source>&amp;Toolbar</source>
        <translatorcomment>longer: the usual term for a toolbar</translatorcomment>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="79"/>
        <source>Status &amp;Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="80"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="81"/>
        <source>&amp;Orvana Help Topics</source>
        <translation>&amp;Temas de ayuda de Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="82"/>
        <source>&amp;Using Help</source>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="83"/>
        <source>Visit Our &amp;Web Site</source>
        <translation>Visitar nuestro sitio &amp;web</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="84"/>
        <source>&amp;About Orvana...</source>
        <translation>&amp;Acerca de Orvana...</translation>
    </message>
</context>
<context>
    <name>MenusEditor</name>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="14"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="15"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="16"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>MenusExpired</name>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="16"/>
        <source>&amp;Display...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="17"/>
        <source>&amp;Modify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="18"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="19"/>
        <source>Delete &amp;All...</source>
        <translation>Eliminar &amp;todos...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Restaurar anc&amp;hos de columna</translation>
    </message>
</context>
<context>
    <name>MenusReminders</name>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="16"/>
        <source>&amp;Acknowledge</source>
        <translation>Con&amp;firmar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="17"/>
        <source>&amp;Display...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="18"/>
        <source>&amp;Modify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="19"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Restaurar anc&amp;hos de columna</translation>
    </message>
</context>
<context>
    <name>MenusSearch</name>
    <message>
        <location filename="../src/res/menus_search.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="15"/>
        <source>&amp;Display...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="16"/>
        <source>&amp;Modify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="17"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="19"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="20"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="23"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Restaurar anc&amp;hos de columna</translation>
    </message>
</context>
<context>
    <name>MenusWeek</name>
    <message>
        <location filename="../src/res/menus_week.cpp" line="32"/>
        <source>Ca&amp;lendar</source>
        <translation>&amp;Calendario</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="33"/>
        <source>&amp;Previous Week</source>
        <translation>Semana &amp;anterior</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="34"/>
        <source>&amp;Next Week</source>
        <translation>Semana &amp;siguiente</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="35"/>
        <source>&amp;This Week</source>
        <translation>&amp;Esta semana</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="36"/>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="37"/>
        <source>&amp;Add...</source>
        <translation>A&amp;ñadir...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="38"/>
        <source>&amp;Display...</source>
        <translation>&amp;Mostrar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="39"/>
        <source>&amp;Modify...</source>
        <translation>M&amp;odificar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="40"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="41"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="42"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="43"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>OtherStrings</name>
    <message>
        <location filename="../src/res/strings_other.cpp" line="8"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="9"/>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="10"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="11"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="12"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="13"/>
        <source>Delete All</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="14"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="15"/>
        <source>Acknowledge</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="16"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="17"/>
        <source>Drop Copy</source>
        <translation>Soltar copia</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="22"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="38"/>
        <source>the pages could not be written</source>
        <translation>no se han podido escribir las páginas</translation>
    </message>
</context>
<context>
    <name>PrintStrings</name>
    <message>
        <location filename="../src/res/strings_print.cpp" line="10"/>
        <source>%s %s Priority: %d Misc: %s</source>
        <translation>%s %s Prioridad: %d Varios: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="11"/>
        <source>Details: %s</source>
        <translation>Detalles: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="14"/>
        <source>Please enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="15"/>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="16"/>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="17"/>
        <source>There is no printer named %s.</source>
        <translation>No hay ninguna impresora llamada %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="18"/>
        <source>The pages could not be printed.</source>
        <translation>No se han podido imprimir las páginas.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../src/platform/widgets/printdialogs.cpp" line="71"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>RemindersStrings</name>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="10"/>
        <source>&amp;5 minutes</source>
        <translation>&amp;5 minutos</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="11"/>
        <source>1&amp;0 minutes</source>
        <translation>1&amp;0 minutos</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="12"/>
        <source>&amp;15 minutes</source>
        <translation>&amp;15 minutos</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="13"/>
        <source>&amp;30 minutes</source>
        <translation>&amp;30 minutos</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="14"/>
        <source>1 &amp;hour</source>
        <translation>1 &amp;hora</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="15"/>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="16"/>
        <source>%d reminders</source>
        <translation>%d recordatorios</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="18"/>
        <source>%s — %s at %s</source>
        <translation>%s — %s a las %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="19"/>
        <source>Acknowledge</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="20"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="21"/>
        <source>and %d more</source>
        <translation>y %d más</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="22"/>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="23"/>
        <source>%d reminder came due while Orvana was closed</source>
        <translation>%d recordatorio venció mientras Orvana estaba cerrado</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_reminders.cpp" line="25"/>
        <source>%d reminders came due while Orvana was closed</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>%d recordatorio venció mientras Orvana estaba cerrado</numerusform>
            <numerusform>%d recordatorios vencieron mientras Orvana estaba cerrado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchStrings</name>
    <message>
        <location filename="../src/res/strings_search.cpp" line="9"/>
        <source>Next: %s</source>
        <translation>Siguiente: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_search.cpp" line="10"/>
        <source>No later occurrence</source>
        <translation>No hay más repeticiones</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <location filename="../src/platform/widgets/services.cpp" line="36"/>
        <source>%1 could not be opened: no web browser could be started.

Install a web browser and xdg-utils (the xdg-open command), then try again.</source>
        <translation>No se ha podido abrir %1: no se ha podido iniciar ningún navegador web.

Instale un navegador web y xdg-utils (la orden xdg-open) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>SettingsStrings</name>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="10"/>
        <source>Start-up file</source>
        <translation>Archivo de inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="11"/>
        <source>.WAV file</source>
        <translation>Archivo .WAV</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="13"/>
        <source>&amp;Keep running in the notification area when the window is closed</source>
        <translation>Se&amp;guir en el área de notificación al cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="15"/>
        <source>Start &amp;Orvana when I log in</source>
        <translation>Iniciar &amp;Orvana al iniciar la sesión</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="17"/>
        <source>This desktop has no notification area to keep running in.</source>
        <translation>Este escritorio no tiene un área de notificación en la que seguir en ejecución.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="19"/>
        <source>Orvana could not write %s (%s), so it will not start when you log in.</source>
        <translation>Orvana no ha podido escribir %s (%s), así que no se iniciará al iniciar la sesión.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="22"/>
        <source>Orvana could not remove %s (%s), so it will still start when you log in.</source>
        <translation>Orvana no ha podido eliminar %s (%s), así que seguirá iniciándose al iniciar la sesión.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/platform/widgets/sound.cpp" line="33"/>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="15"/>
        <source>%1: deleted on the server, deleted here</source>
        <translation>%1: eliminado en el servidor, eliminado aquí</translation>
    </message>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="35"/>
        <source>%1: changed here and on the server; both versions are kept</source>
        <translation>%1: modificado aquí y en el servidor; se conservan ambas versiones</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="47"/>
        <source>The sync was stopped.</source>
        <translation>Se ha detenido la sincronización.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="71"/>
        <source>%1 cannot be sent: %2</source>
        <translation>No se puede enviar %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="126"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="215"/>
        <source>The sync state is not in a form this program can read; it is built again from the server.</source>
        <translation>El estado de sincronización tiene un formato que este programa no puede leer; se vuelve a crear a partir del servidor.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="222"/>
        <source>The sync state was written by a later version of Orvana; update Orvana to sync this calendar.</source>
        <translation>El estado de sincronización lo escribió una versión más reciente de Orvana; actualice Orvana para sincronizar este calendario.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="250"/>
        <source>the line is damaged and is left out</source>
        <translation>la línea está dañada y se omite</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="298"/>
        <source>the line cannot be read and is left out</source>
        <translation>no se puede leer la línea y se omite</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="314"/>
        <location filename="../src/sync/syncstate.cpp" line="347"/>
        <source>The sync state %1 cannot be read: %2.</source>
        <translation>No se puede leer el estado de sincronización %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="325"/>
        <source>The sync state %1 is not a regular file.</source>
        <translation>El estado de sincronización %1 no es un archivo normal.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="332"/>
        <source>The sync state %1 is too large to be one; it is built again from the server.</source>
        <translation>El archivo %1 es demasiado grande para ser un estado de sincronización; se vuelve a crear a partir del servidor.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="367"/>
        <source>The sync state %1 cannot be written: %2.</source>
        <translation>No se puede escribir el estado de sincronización %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="385"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="415"/>
        <source>The sync journal %1 cannot be written: %2.</source>
        <translation>No se puede escribir el registro de sincronización %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="19"/>
        <source>Sent: %1, Received: %2, Deleted here: %3, Deleted there: %4, Conflicts: %5</source>
        <translation>Enviados: %1, recibidos: %2, eliminados aquí: %3, eliminados allí: %4, conflictos: %5</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="93"/>
        <source>The calendar must be saved to a file before it is synchronized.</source>
        <translation>El calendario debe guardarse en un archivo antes de sincronizarse.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="102"/>
        <source>The sync state beside the calendar was written by a later version.</source>
        <translation>El estado de sincronización junto al calendario lo escribió una versión más reciente.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="106"/>
        <source>The sync state beside the calendar cannot be read.</source>
        <translation>No se puede leer el estado de sincronización junto al calendario.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="116"/>
        <source>The calendar is bound to another server calendar: %1</source>
        <translation>El calendario está vinculado a otro calendario del servidor: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="124"/>
        <source>The calendar is not bound to a server calendar yet.</source>
        <translation>El calendario aún no está vinculado a ningún calendario del servidor.</translation>
    </message>
</context>
<context>
    <name>ViewStrings</name>
    <message>
        <location filename="../src/res/strings_views.cpp" line="9"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="10"/>
        <source>Begins</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="11"/>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="12"/>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="13"/>
        <source>Misc.</source>
        <translation>Varios</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="14"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="15"/>
        <source>Days Until</source>
        <translation>Días hasta</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="17"/>
        <source>E&amp;vents on %s</source>
        <translation>E&amp;ventos del %s</translation>
    </message>
</context>
<context>
    <name>WeekStrings</name>
    <message>
        <location filename="../src/res/strings_week.cpp" line="11"/>
        <source>Begins %s</source>
        <translation>Inicio %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="12"/>
        <source>Ends %s</source>
        <translation>Fin %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="13"/>
        <source>Priority %d</source>
        <translation>Prioridad %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="14"/>
        <source>Date Range</source>
        <translation>Intervalo de fechas</translation>
    </message>
</context>
</TS>
