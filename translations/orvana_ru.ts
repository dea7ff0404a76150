<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
Файлы Orvana (*.orv)
.ORV
Vantry.Document
Документ Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="15"/>
        <source>For Help, press F1</source>
        <translation>Для получения справки нажмите F1</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="16"/>
        <source>Select an object on which to get Help</source>
        <translation>Выберите объект, по которому нужна справка</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="18"/>
        <source>CAP</source>
        <extracomment>Status-bar indicator of Caps Lock; a few letters.</extracomment>
        <translation>CAPS</translation>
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
        <translation>Сохранить изменения в %s?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="23"/>
        <source>All Files (*)</source>
        <extracomment>Keep the pattern &quot;(*)&quot;.</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="24"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="25"/>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="27"/>
        <source>Start Orvana, the desktop calendar; open FILE when given.</source>
        <translation>Запустить Orvana, настольный календарь; открыть ФАЙЛ, если он указан.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="28"/>
        <source>The calendar file to open.</source>
        <translation>Файл календаря, который нужно открыть.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="29"/>
        <source>Print FILE and end.</source>
        <translation>Напечатать ФАЙЛ и завершить работу.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="30"/>
        <source>Print FILE on PRINTER and end.</source>
        <translation>Напечатать ФАЙЛ на ПРИНТЕРЕ и завершить работу.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="31"/>
        <source>Open the sample calendar, creating it in your data folder on first use.</source>
        <translation>Открыть пример календаря; при первом запуске он создаётся в папке данных.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="32"/>
        <source>Cannot create the sample calendar %s.</source>
        <translation>Не удаётся создать пример календаря %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="33"/>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s уже существует.
Заменить его?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="34"/>
        <source>%s was changed by another program since it was opened. Save and replace it?</source>
        <translation>%s был изменён другой программой после открытия. Сохранить и заменить его?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="35"/>
        <source>&amp;Save and replace it</source>
        <translation>&amp;Сохранить и заменить</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="36"/>
        <source>&amp;Reload it</source>
        <translation>&amp;Загрузить заново</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="37"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="38"/>
        <source>%s was changed by another program. Reload it?</source>
        <translation>%s был изменён другой программой. Загрузить заново?</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="39"/>
        <source>&amp;Show Orvana</source>
        <translation>&amp;Показать Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="40"/>
        <source>&amp;Display Reminders</source>
        <translation>Показать &amp;напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="42"/>
        <source>Start in the notification area without showing the window.</source>
        <translation>Запуститься в области уведомлений, не показывая окно.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="43"/>
        <source>Added by orvana-cli: %s</source>
        <translation>Добавлено через orvana-cli: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_app.cpp" line="44"/>
        <source>Changed by orvana-cli: %s</source>
        <translation>Изменено через orvana-cli: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_app.cpp" line="45"/>
        <source>Deleted by orvana-cli: %d event(s)</source>
        <translation>
            <numerusform>Удалено через orvana-cli: %d событие</numerusform>
            <numerusform>Удалено через orvana-cli: %d события</numerusform>
            <numerusform>Удалено через orvana-cli: %d событий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutostartEntry</name>
    <message>
        <location filename="../src/platform/autostart.cpp" line="41"/>
        <source>Reminders of your calendar in the notification area</source>
        <translation>Напоминания вашего календаря в области уведомлений</translation>
    </message>
    <message>
        <location filename="../src/platform/autostart.cpp" line="61"/>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
</context>
<context>
    <name>CCalendarLock</name>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="39"/>
        <source>cannot lock %1: %2</source>
        <translation>не удаётся заблокировать %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/calendarlock.cpp" line="44"/>
        <source>another orvana-cli is changing the calendar; nothing was changed</source>
        <translation>календарь изменяет другой orvana-cli; ничего не изменено</translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="48"/>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="52"/>
        <source>--print-to needs a printer name</source>
        <translation>для --print-to нужно имя принтера</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="63"/>
        <source>--print and --print-to cannot be combined</source>
        <translation>--print и --print-to нельзя использовать вместе</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="65"/>
        <source>only one FILE may be given</source>
        <translation>можно указать только один ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="67"/>
        <source>--sample takes no FILE</source>
        <translation>--sample не принимает ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="69"/>
        <source>%1 needs a FILE</source>
        <translation>для %1 нужен ФАЙЛ</translation>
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
        <translation>Использование: orvana [ФАЙЛ]
               orvana --print ФАЙЛ
               orvana --print-to ПРИНТЕР ФАЙЛ
               orvana --sample
               orvana --hidden
</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="97"/>
        <source>Show this text and end.</source>
        <translation>Показать этот текст и завершить работу.</translation>
    </message>
    <message>
        <location filename="../src/app/commandlineinfo.cpp" line="99"/>
        <source>Show the version and end.</source>
        <translation>Показать версию и завершить работу.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/app/mainframe.cpp" line="164"/>
        <source>Toolbar</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location filename="../src/app/mainframe.cpp" line="238"/>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>CReminderAlerts</name>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="70"/>
        <source>%n reminders</source>
        <extracomment>The title of a notification naming several reminders.</extracomment>
        <translation>
            <numerusform>%n напоминание</numerusform>
            <numerusform>%n напоминания</numerusform>
            <numerusform>%n напоминаний</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/dialogs/reminderalerts.cpp" line="78"/>
        <source>and %n more</source>
        <extracomment>The last line of a notification, counting the reminders it does not name.</extracomment>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/dialogs/reminderalerts.cpp" line="84"/>
        <source>%1 — %2 at %3</source>
        <extracomment>A reminder in a notification: %1 the event&apos;s description, %2 the long date, %3 the begin time.</extracomment>
        <translation>%1 — %2 в %3</translation>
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
        <translation>Последний файл</translation>
    </message>
    <message>
        <location filename="../src/app/vantryapp.cpp" line="651"/>
        <source>the change could not be read</source>
        <translation>не удалось прочитать изменение</translation>
    </message>
</context>
<context>
    <name>CVantryDoc</name>
    <message>
        <location filename="../src/store/vantrydoc.cpp" line="43"/>
        <source>Untitled</source>
        <translation>Без имени</translation>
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
        <translation>использование: orvana-cli dump ФАЙЛ
               orvana-cli agenda ФАЙЛ --from ГГГГ-ММ-ДД --to ГГГГ-ММ-ДД [--json] [--color]
               orvana-cli agenda ФАЙЛ --from ГГГГ-ММ-ДД --days N [--json] [--color]
               orvana-cli convert IN OUT [--meta]
               orvana-cli export CAL.orv OUT.ics
               orvana-cli import IN.ics CAL.orv
               orvana-cli print ФАЙЛ --from ГГГГ-ММ-ДД --to ГГГГ-ММ-ДД
                                  --format month|daily --pdf OUT.pdf
                                  [--font-size PT] [--margins L,T,R,B]
               orvana-cli add CAL.orv --date ГГГГ-ММ-ДД --description ТЕКСТ [--begin ЧЧ:ММ]
                                  [--end ЧЧ:ММ] [--details ТЕКСТ] [--priority 1..10]
                                  [--remind 15m|2h|1d] [--repeat ПРАВИЛО] [--until ГГГГ-ММ-ДД] [--json]
               orvana-cli edit CAL.orv UID [--date ГГГГ-ММ-ДД] [--description ТЕКСТ]
                                  [--begin ЧЧ:ММ] [--end ЧЧ:ММ|none] [--details ТЕКСТ]
                                  [--priority 1..10] [--remind 15m|2h|1d|none] [--repeat ПРАВИЛО|none]
                                  [--until ГГГГ-ММ-ДД|none] [--json]
               orvana-cli delete CAL.orv (UID... | --match ТЕКСТ --date ГГГГ-ММ-ДД)
               orvana-cli search CAL.orv СЛОВА... [--whole-word] [--case] [--details] [--any]
                                  [--from ГГГГ-ММ-ДД --to ГГГГ-ММ-ДД] [--at ГГГГ-ММ-ДДTЧЧ:ММ] [--json]
               orvana-cli reminders CAL.orv [--at ГГГГ-ММ-ДДTЧЧ:ММ] [--json]
               orvana-cli next CAL.orv [--count N] [--at ГГГГ-ММ-ДДTЧЧ:ММ] [--json]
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
        <translation>Команды:
  dump FILE        Вывести в JSON каждую запись события календаря FILE в порядке файла.
  agenda FILE      Перечислить события каждого дня с --from по --to (включительно) или за --days N
                   дней от --from по времени начала; дни без событий пропускаются.
                   --json выводит JSON. В терминале строки подгоняются под его ширину и выделяются цветом
                   (кроме случая с NO_COLOR); --color включает цвет везде.
  convert IN OUT   Прочитать календарь IN и записать его в OUT (без резервной копии; с --meta также
                   OUT.meta, вспомогательный файл с UID каждого события).
  export CAL OUT   Записать все события календаря CAL в файл iCalendar OUT.
  import IN CAL    Добавить события файла iCalendar IN в календарь CAL (создаётся при отсутствии,
                   сохраняется с резервной копией) и вывести строку о каждом изменённом
                   или пропущенном событии, затем итоги.
  print FILE       Записать печатные страницы FILE с --from по --to в PDF --pdf OUT.pdf:
                   --format month даёт по месяцу календаря на страницу (диапазон расширяется до целых
                   месяцев), daily — события каждого дня строками. --font-size (целые пункты) и
                   --margins (дюймы) заменяют размер шрифта принтера и поля из
                   настроек.
  add CAL          Добавить событие в календарь CAL (создаётся при отсутствии) и вывести его с UID
                   (--json: один объект, как выводит dump). Без --begin у него нет времени суток.
                   Проверяется так же, как в редакторе событий; повторяющееся событие начинается с первого
                   повторения в день --date или позже.
  edit CAL UID     Изменить указанные поля события UID и вывести его (--json как у add); none
                   очищает --end, --remind, --repeat и --until.
  delete CAL       Удалить события UID...; либо с --match TEXT --date D — единственное событие того
                   дня, описание которого содержит TEXT (если их больше или нет: они перечисляются, ничего
                   не меняется).
  search CAL       События, описание которых содержит все WORDS (слова или &quot;фразы в
                   кавычках&quot;; аргумент с пробелами — фраза), каждое со следующим повторением
                   начиная с сегодня (--at задаёт сегодня): --any — любое из них, --whole-word — целые
                   слова, --case — с учётом регистра, --details — также в подробностях, --from и --to —
                   даты начала в этом диапазоне. --json выводит JSON.
  reminders CAL    Напоминания, актуальные на --at (по умолчанию сейчас), как в окне «Показать напоминания».
                   --json выводит JSON.
  next CAL         Следующие --count (по умолчанию 1) повторения от --at (по умолчанию сейчас), по одному в строке:
                   &quot;14:00 Стоматолог (через 2 ч)&quot;. --json выводит JSON.
  --version        Вывести версию.
  --help           Вывести эту справку.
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
        <translation>ПРАВИЛО (--repeat): daily | every N days | weekly [DAYS] | every N weeks [DAYS] |
  monthly [D] | monthly ORDINAL KIND | every N months D | every N months ORDINAL KIND |
  yearly [MONTH D] | yearly ORDINAL KIND of MONTH. DAYS: mon,thu (от sun до sat, а также weekdays,
  weekends); ORDINAL: first, second, third, fourth, last (или от 1st до 4th); KIND: день недели,
  day, weekday или weekend day; MONTH: от jan до dec. Если не указаны, DAYS, D и MONTH D берутся из
  даты начала. Примеры: &quot;every 2 weeks fri&quot;, &quot;monthly last friday&quot;, &quot;yearly 2nd sunday of may&quot;.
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
        <translation>Даты — ГГГГ-ММ-ДД в пределах 1900–2100 годов; --from и --to у agenda и search принимают также
today, tomorrow, yesterday, +7d, -3d или английское название дня недели (этот день сегодня или позже).
Даты, время и первый день недели следуют локали из LC_ALL, LC_TIME или LANG.
Изменения сохраняются с резервной копией и вспомогательным файлом под файлом блокировки CAL.orv.lock
рядом с календарём. Если календарь открыт в Orvana, изменение передаётся ей (и сохраняется там, если
нет других несохранённых изменений); если она не может его принять, ничего не меняется и код равен 1.
Код завершения: 0 — успех, 1 — не удалось прочитать или записать файл или внести изменение,
2 — неверное использование.
</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="175"/>
        <source>orvana-cli %1: the Orvana calendar without a display.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>orvana-cli %1: календарь Orvana без графического интерфейса.</translation>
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
        <translation>orvana-cli: %1 (см. orvana-cli --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="239"/>
        <source>writing it would replace the calendar %1; nothing was written</source>
        <translation>запись заменила бы календарь %1; ничего не записано</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="283"/>
        <source>--%1 is given twice</source>
        <translation>--%1 указан дважды</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="291"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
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
        <translation>для --%1 нужна дата (ГГГГ-ММ-ДД)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="328"/>
        <source>%1 expects a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <translation>%1 ожидает дату ГГГГ-ММ-ДД, а не «%2»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="336"/>
        <source>%1 %2 is not a real date</source>
        <translation>%1 %2 — несуществующая дата</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="340"/>
        <location filename="../src/cli/clicommands.cpp" line="736"/>
        <source>%1 %2 lies outside the years %3 to %4</source>
        <translation>%1 %2 вне диапазона годов %3–%4</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="479"/>
        <source>dump takes one calendar file</source>
        <translation>dump принимает один файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="636"/>
        <source>--%1 needs a time (HH:MM)</source>
        <translation>для --%1 нужно время (ЧЧ:ММ)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="637"/>
        <source>--%1 needs a time (HH:MM) or none</source>
        <translation>для --%1 нужно время (ЧЧ:ММ) или none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="638"/>
        <location filename="../src/cli/clicommands.cpp" line="639"/>
        <location filename="../src/cli/clicommands.cpp" line="1001"/>
        <source>--%1 needs a text</source>
        <translation>для --%1 нужен текст</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="640"/>
        <source>--%1 needs a priority from 1 to 10</source>
        <translation>для --%1 нужен приоритет от 1 до 10</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="642"/>
        <source>--%1 needs a time in advance (15m, 2h, 1d) or none</source>
        <translation>для --%1 нужно время заранее (15m, 2h, 1d) или none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="643"/>
        <source>--%1 needs a rule (see orvana-cli --help) or none</source>
        <translation>для --%1 нужно правило (см. orvana-cli --help) или none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="644"/>
        <source>--%1 needs a date (YYYY-MM-DD) or none</source>
        <translation>для --%1 нужна дата (ГГГГ-ММ-ДД) или none</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="662"/>
        <location filename="../src/cli/clicommands.cpp" line="1653"/>
        <source>--%1 needs a value</source>
        <translation>для --%1 нужно значение</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="691"/>
        <source>%1 expects a moment as YYYY-MM-DDTHH:MM, not &apos;%2&apos;</source>
        <translation>%1 ожидает момент ГГГГ-ММ-ДДTЧЧ:ММ, а не «%2»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="701"/>
        <source>%1 %2 is not a time of day</source>
        <translation>%1 %2 — не время суток</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="776"/>
        <source>(a rule the editor would not make)</source>
        <translation>(правило, которое редактор не создал бы)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="780"/>
        <source>repeats %1 until %2</source>
        <extracomment>%1 is the rule in words (&quot;every 2 weeks mon,thu&quot;), %2 its last day as YYYY-MM-DD</extracomment>
        <translation>повторяется %1 до %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="782"/>
        <source>repeats %1</source>
        <translation>повторяется %1</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="887"/>
        <source>changed and saved by the running Orvana</source>
        <translation>изменено и сохранено запущенной Orvana</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="888"/>
        <source>changed in the running Orvana, where it is not yet saved</source>
        <translation>изменено в запущенной Orvana, но ещё не сохранено</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="901"/>
        <location filename="../src/cli/clicommands.cpp" line="1844"/>
        <source>%1 is open in Orvana with unsaved changes</source>
        <translation>%1 открыт в Orvana и содержит несохранённые изменения</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="903"/>
        <source>%1 is open in Orvana, which cannot take the change now (a window is open there); nothing was changed</source>
        <translation>%1 открыт в Orvana, которая сейчас не может принять изменение (там открыто окно); ничего не изменено</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="929"/>
        <source>the file keeps changing while it is written; nothing was changed</source>
        <translation>файл меняется во время записи; ничего не изменено</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="962"/>
        <source>add takes one calendar file</source>
        <translation>add принимает один файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="964"/>
        <source>add needs --date and --description</source>
        <translation>для add нужны --date и --description</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="983"/>
        <source>edit takes a calendar file and the UID of an event</source>
        <translation>edit принимает файл календаря и UID события</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="988"/>
        <source>edit needs at least one of the options that set a field</source>
        <translation>для edit нужен хотя бы один параметр, задающий поле</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1006"/>
        <source>delete takes a calendar file and the UIDs of events</source>
        <translation>delete принимает файл календаря и UID событий</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1011"/>
        <source>delete needs --match and --date together</source>
        <translation>для delete нужны --match и --date вместе</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1014"/>
        <source>delete takes UIDs or --match and --date, not both</source>
        <translation>delete принимает UID или --match и --date, но не всё сразу</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1016"/>
        <source>delete needs the UIDs of events, or --match and --date</source>
        <translation>для delete нужны UID событий или --match и --date</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1044"/>
        <source>no event on %1 matches &apos;%2&apos;; nothing was deleted</source>
        <translation>ни одно событие %1 не подходит под «%2»; ничего не удалено</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/cli/clicommands.cpp" line="1050"/>
        <source>%n events on %1 match &apos;%2&apos;; nothing was deleted. Name one by its UID:</source>
        <translation>
            <numerusform>%n событие %1 подходит под «%2»; ничего не удалено. Укажите одно по UID:</numerusform>
            <numerusform>%n события %1 подходят под «%2»; ничего не удалено. Укажите одно по UID:</numerusform>
            <numerusform>%n событий %1 подходят под «%2»; ничего не удалено. Укажите одно по UID:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1120"/>
        <location filename="../src/cli/clicommands.cpp" line="1225"/>
        <location filename="../src/cli/clicommands.cpp" line="1297"/>
        <source>--%1 needs a moment (YYYY-MM-DDTHH:MM)</source>
        <translation>для --%1 нужен момент (ГГГГ-ММ-ДДTЧЧ:ММ)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1127"/>
        <source>search takes a calendar file and the words to find</source>
        <translation>search принимает файл календаря и слова для поиска</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1134"/>
        <source>search needs --from and --to together</source>
        <translation>для search нужны --from и --to вместе</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1142"/>
        <source>search: --from %1 is after --to %2</source>
        <translation>search: --from %1 позже --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1147"/>
        <source>search needs words to find</source>
        <translation>для search нужны слова для поиска</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1209"/>
        <source>now</source>
        <extracomment>When an occurrence is, in brackets after it: &quot;14:00 Dentist (now)&quot;</extracomment>
        <translation>сейчас</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1212"/>
        <source>in %1 min</source>
        <extracomment>&quot;14:00 Dentist (in 5 min)&quot;; kept short, for a status bar</extracomment>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1215"/>
        <source>in %1 h</source>
        <extracomment>&quot;14:00 Dentist (in 2 h)&quot;; kept short, for a status bar</extracomment>
        <translation>через %1 ч</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1217"/>
        <source>in %1 d</source>
        <extracomment>&quot;2027-01-08 09:00 Team (in 3 d)&quot;; kept short, for a status bar</extracomment>
        <translation>через %1 дн.</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1229"/>
        <source>reminders takes one calendar file</source>
        <translation>reminders принимает один файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1279"/>
        <source>due</source>
        <extracomment>A reminder whose time has passed: &quot;2030-03-04 09:00 Daily (due)&quot;</extracomment>
        <translation>пора</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1295"/>
        <source>--%1 needs a number</source>
        <translation>для --%1 нужно число</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1301"/>
        <source>next takes one calendar file</source>
        <translation>next принимает один файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1307"/>
        <source>next: --count expects a number from 1 to 1000, not &apos;%1&apos;</source>
        <translation>next: --count ожидает число от 1 до 1000, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1387"/>
        <source>today</source>
        <extracomment>An event of today without a time, in brackets after it: &quot;Dentist (today)&quot;</extracomment>
        <translation>сегодня</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1514"/>
        <source>--%1 needs a number of days</source>
        <translation>для --%1 нужно число дней</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1518"/>
        <source>agenda takes one calendar file</source>
        <translation>agenda принимает один файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1521"/>
        <source>agenda takes --to or --days, not both</source>
        <translation>agenda принимает --to или --days, но не оба</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1523"/>
        <source>agenda needs --from and --to</source>
        <translation>для agenda нужны --from и --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1534"/>
        <source>agenda: --days expects a number of days from 1, not &apos;%1&apos;</source>
        <translation>agenda: --days ожидает число дней от 1, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1544"/>
        <source>agenda: --from %1 is after --to %2</source>
        <translation>agenda: --from %1 позже --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1599"/>
        <source>convert takes an input and an output file</source>
        <translation>convert принимает входной и выходной файлы</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1637"/>
        <source>--%1 needs month or daily</source>
        <translation>для --%1 нужно month или daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1638"/>
        <source>--%1 needs a file name</source>
        <translation>для --%1 нужно имя файла</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1639"/>
        <source>--%1 needs a size in points</source>
        <translation>для --%1 нужен размер в пунктах</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1641"/>
        <source>--%1 needs four margins in inches (L,T,R,B)</source>
        <translation>для --%1 нужны четыре поля в дюймах (L,T,R,B)</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1686"/>
        <source>print takes one calendar file</source>
        <translation>print принимает один файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1688"/>
        <source>print needs --from and --to</source>
        <translation>для print нужны --from и --to</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1691"/>
        <source>print needs --format month or --format daily</source>
        <translation>для print нужно --format month или --format daily</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1693"/>
        <source>print needs --pdf OUT.pdf</source>
        <translation>для print нужно --pdf OUT.pdf</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1700"/>
        <source>print: --from %1 is after --to %2</source>
        <translation>print: --from %1 позже --to %2</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1705"/>
        <source>print: --format is month or daily, not &apos;%1&apos;</source>
        <translation>print: --format может быть month или daily, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1714"/>
        <source>print: --font-size expects whole points from 1 to 144, not &apos;%1&apos;</source>
        <translation>print: --font-size ожидает целое число пунктов от 1 до 144, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1722"/>
        <source>print: --margins expects four numbers of inches from 0 to 100 as L,T,R,B, not &apos;%1&apos;</source>
        <translation>print: --margins ожидает четыре числа дюймов от 0 до 100 в виде L,T,R,B, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1743"/>
        <source>printing needs the Qt Gui application</source>
        <translation>для печати нужно приложение Qt Gui</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1772"/>
        <source>this orvana-cli was built without printing</source>
        <translation>этот orvana-cli собран без поддержки печати</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1783"/>
        <source>export takes a calendar file and an iCalendar file</source>
        <translation>export принимает файл календаря и файл iCalendar</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1827"/>
        <source>import takes an iCalendar file and a calendar file</source>
        <translation>import принимает файл iCalendar и файл календаря</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1890"/>
        <source>--version takes no arguments</source>
        <translation>--version не принимает аргументов</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1919"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="1928"/>
        <source>orvana-cli: the output could not be written</source>
        <translation>orvana-cli: не удалось записать вывод</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/commandline.cpp" line="83"/>
        <source>%1 cannot be used: the file name is not valid UTF-8. Rename the file or choose another name.</source>
        <translation>Нельзя использовать %1: имя файла не в кодировке UTF-8. Переименуйте файл или выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>CommandRouter</name>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="223"/>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="224"/>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="227"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Undo Delete&quot;</extracomment>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/commandrouter.cpp" line="230"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step: &quot;&amp;Redo Delete&quot;</extracomment>
        <translation>&amp;Вернуть: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>Create a new document</source>
        <translation>Создать новый документ</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="14"/>
        <source>New</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Создать</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open an existing document</source>
        <translation>Открыть существующий документ</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="15"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save the active document</source>
        <translation>Сохранить текущий документ</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="16"/>
        <source>Save</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save the active document with a new name</source>
        <translation>Сохранить текущий документ под новым именем</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="17"/>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Add the events of an iCalendar file to the calendar</source>
        <translation>Добавить в календарь события из файла iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="18"/>
        <source>Import iCalendar</source>
        <translation>Импорт iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Write the calendar&apos;s events, or the selected ones, to an iCalendar file</source>
        <translation>Записать события календаря или выбранные события в файл iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="19"/>
        <source>Export iCalendar</source>
        <translation>Экспорт iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Change the printer and printing options</source>
        <translation>Изменить принтер и параметры печати</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="20"/>
        <source>Print Setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print the active document</source>
        <translation>Напечатать текущий документ</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="21"/>
        <location filename="../src/res/commands.cpp" line="23"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Display full pages</source>
        <translation>Показать страницы целиком</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="24"/>
        <source>Print Preview</source>
        <translation>Просмотр печати</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="25"/>
        <location filename="../src/res/commands.cpp" line="26"/>
        <location filename="../src/res/commands.cpp" line="27"/>
        <location filename="../src/res/commands.cpp" line="28"/>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Quit the application; prompts to save documents</source>
        <translation>Выйти из программы с запросом на сохранение документов</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="29"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Go to previous day</source>
        <translation>Перейти к предыдущему дню</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="31"/>
        <source>Previous Day</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Go to next day</source>
        <translation>Перейти к следующему дню</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="32"/>
        <source>Next Day</source>
        <translation>Следующий день</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Go to previous week</source>
        <translation>Перейти к предыдущей неделе</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="33"/>
        <source>Previous Week</source>
        <translation>Предыдущая неделя</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Go to next week</source>
        <translation>Перейти к следующей неделе</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="34"/>
        <source>Next Week</source>
        <translation>Следующая неделя</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Go to previous month</source>
        <translation>Перейти к предыдущему месяцу</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="35"/>
        <source>Previous Month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Go to next month</source>
        <translation>Перейти к следующему месяцу</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="36"/>
        <source>Next Month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Go to previous year</source>
        <translation>Перейти к предыдущему году</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="37"/>
        <source>Previous Year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Go to next year</source>
        <translation>Перейти к следующему году</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="38"/>
        <source>Next Year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Go to today</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Перейти к сегодняшнему дню</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="39"/>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View events for selected week</source>
        <translation>Показать события выбранной недели</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="40"/>
        <source>View Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo the last change to the events</source>
        <translation>Отменить последнее изменение событий</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="42"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo the change last undone</source>
        <translation>Вернуть последнее отменённое изменение</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="43"/>
        <source>Redo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add new event</source>
        <translation>Добавить новое событие</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="44"/>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display selected event</source>
        <translation>Показать выбранное событие</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="45"/>
        <source>Display Event</source>
        <translation>Показать событие</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify selected event</source>
        <translation>Изменить выбранное событие</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="46"/>
        <source>Modify Event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete selected events</source>
        <translation>Удалить выбранные события</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="47"/>
        <source>Delete Events</source>
        <translation>Удалить события</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Delete selected events, but allow subsequent pasting</source>
        <translation>Удалить выбранные события с возможностью вставить их позже</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="48"/>
        <source>Cut</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy selected events for subsequent pasting</source>
        <translation>Копировать выбранные события, чтобы вставить их позже</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="49"/>
        <source>Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Insert previously cut or copied events</source>
        <translation>Вставить вырезанные или скопированные события</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="50"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete expired events to save memory, disk space, and improve performance</source>
        <translation>Удалить прошедшие события, чтобы сэкономить память и место на диске и ускорить работу</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="51"/>
        <source>Delete Expired Events</source>
        <translation>Удалить прошедшие события</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="52"/>
        <source>Restore columns to their default widths</source>
        <translation>Вернуть столбцам ширину по умолчанию</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display reminders</source>
        <translation>Показать напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="54"/>
        <source>Display Reminders</source>
        <translation>Показать напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search for events</source>
        <translation>Найти события</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="55"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>View results from last search</source>
        <translation>Показать результаты последнего поиска</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="56"/>
        <source>Previous Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Change the program&apos;s settings</source>
        <translation>Изменить настройки программы</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="57"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="58"/>
        <source>Toggle ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="59"/>
        <source>Toggle StatusBar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>List Help topics</source>
        <translation>Показать разделы справки</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="61"/>
        <location filename="../src/res/commands.cpp" line="62"/>
        <source>Help Topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <source>Display instructions about how to use help</source>
        <translation>Показать, как пользоваться справкой</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="63"/>
        <location filename="../src/res/commands.cpp" line="64"/>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="64"/>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Показать справку по нажатым кнопкам, меню и окнам</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="65"/>
        <source>Display help for the current task or command</source>
        <translation>Показать справку по текущей задаче или команде</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="66"/>
        <source>Visit Quenby Works&apos; Web Site</source>
        <translation>Посетить веб-сайт Quenby Works</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>Display program information, version number and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <location filename="../src/res/commands.cpp" line="67"/>
        <source>About</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>CommonStrings</name>
    <message>
        <location filename="../src/res/strings.cpp" line="17"/>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="18"/>
        <source>Modify Event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="19"/>
        <source>%s to %s</source>
        <translation>%s – %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="20"/>
        <source>Please enter hour</source>
        <translation>Введите час</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="21"/>
        <source>Please enter minute</source>
        <translation>Введите минуты</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="22"/>
        <source>Hour must be between 1 and 12</source>
        <translation>Час должен быть от 1 до 12</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="23"/>
        <source>Hour must be between 0 and 23</source>
        <translation>Час должен быть от 0 до 23</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="24"/>
        <source>Description must not be blank</source>
        <translation>Описание не может быть пустым</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="25"/>
        <source>Minute must be between 0 and 59</source>
        <translation>Минуты должны быть от 0 до 59</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="26"/>
        <source>End time cannot be earlier than begin time</source>
        <translation>Время конца не может быть раньше времени начала</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="27"/>
        <source>Date is invalid</source>
        <translation>Неверная дата</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="28"/>
        <source>Year cannot be blank</source>
        <translation>Год не может быть пустым</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="29"/>
        <source>Year must be between 1900 and 2100</source>
        <translation>Год должен быть от 1900 до 2100</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="30"/>
        <source>first</source>
        <translation>первый</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="31"/>
        <source>second</source>
        <translation>второй</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="32"/>
        <source>third</source>
        <translation>третий</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="33"/>
        <source>fourth</source>
        <translation>четвёртый</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="34"/>
        <source>last</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>последний</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="35"/>
        <source>At least one day must be selected</source>
        <translation>Нужно выбрать хотя бы один день</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="36"/>
        <source>Minutes must not be blank</source>
        <translation>Минуты не могут быть пустыми</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="37"/>
        <source>Hours must not be blank</source>
        <translation>Часы не могут быть пустыми</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="38"/>
        <source>Days must not be blank</source>
        <translation>Дни не могут быть пустыми</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="39"/>
        <source>Minutes must be between 0 and 59</source>
        <translation>Минуты должны быть от 0 до 59</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="40"/>
        <source>Hours must be between 1 and 23</source>
        <translation>Часы должны быть от 1 до 23</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="41"/>
        <source>Days must be between 1 and 99</source>
        <translation>Дни должны быть от 1 до 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="42"/>
        <source>Weeks must not be blank</source>
        <translation>Недели не могут быть пустыми</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="43"/>
        <source>Weeks must be between 1 and 99</source>
        <translation>Недели должны быть от 1 до 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="44"/>
        <source>Day must not be blank</source>
        <translation>День не может быть пустым</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="45"/>
        <source>Day must be between 1 and 31</source>
        <translation>День должен быть от 1 до 31</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="46"/>
        <source>Months must not be blank</source>
        <translation>Месяцы не могут быть пустыми</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="47"/>
        <source>Months must be between 1 and 99</source>
        <translation>Месяцы должны быть от 1 до 99</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="49"/>
        <source>The &quot;To&quot; date cannot be earlier than the Start Date, which is %s.</source>
        <translation>Дата «По» не может быть раньше даты начала (%s).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="50"/>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="51"/>
        <source>weekday</source>
        <translation>рабочий день</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="52"/>
        <source>weekend day</source>
        <translation>выходной день</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="54"/>
        <source>R</source>
        <extracomment>One letter in the event list marking an event that repeats.</extracomment>
        <translation>П</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="57"/>
        <source>This file (%s) requires Orvana version %d</source>
        <translation>Для этого файла (%s) нужна Orvana версии %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="59"/>
        <source>Display Reminders</source>
        <translation>Показать напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="60"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="61"/>
        <source>Delete selected event?</source>
        <translation>Удалить выбранное событие?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="62"/>
        <source>Delete selected events?</source>
        <translation>Удалить выбранные события?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings.cpp" line="63"/>
        <source>Event repeats for %d day(s)</source>
        <translation>
            <numerusform>Событие повторяется %d день</numerusform>
            <numerusform>Событие повторяется %d дня</numerusform>
            <numerusform>Событие повторяется %d дней</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="64"/>
        <source>Display Event - %s</source>
        <translation>Показать событие - %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="65"/>
        <source>Description:  %s</source>
        <translation>Описание:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="66"/>
        <source>Start Date:  %s</source>
        <translation>Дата начала:  %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="67"/>
        <source>Begins:	%s</source>
        <translation>Начало:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="68"/>
        <source>Ends:	%s</source>
        <translation>Конец:	%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="69"/>
        <source>Priority:  %d</source>
        <translation>Приоритет:  %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="70"/>
        <source>Details:<byte value="xd"/>
<byte value="xd"/>
%s</source>
        <translation>Подробности:<byte value="xd"/>
<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="71"/>
        <source>You will be reminded of this event %d minute(s) in advance.</source>
        <translation>Напоминание об этом событии придёт за %d мин.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="72"/>
        <source>You will be reminded of this event %d hour(s) in advance.</source>
        <translation>Напоминание об этом событии придёт за %d ч.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="73"/>
        <source>You will be reminded of this event %d day(s) in advance.</source>
        <translation>Напоминание об этом событии придёт за %d дн.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="74"/>
        <source>Event repeats every %d day(s).</source>
        <translation>Событие повторяется раз в %d дн.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="75"/>
        <source>Event repeats every %d week(s) on %s.</source>
        <translation>Событие повторяется раз в %d нед. по дням: %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="76"/>
        <source>Event repeats on day %d of every %d month(s).</source>
        <translation>Событие повторяется %d-го числа раз в %d мес.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="77"/>
        <source>Event repeats on the %s %s of every %d month(s).</source>
        <translation>Событие повторяется в %s из дней «%s» раз в %d мес.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="78"/>
        <source>Event repeats every year on %s %s.</source>
        <translation>Событие повторяется каждый год {2%s} {1%s}.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="79"/>
        <source>Event repeats every year on the %s %s of %s.</source>
        <translation>Событие повторяется каждый год в %s из дней «%s» %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="80"/>
        <source>Event is effective indefinitely.</source>
        <translation>Событие действует бессрочно.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="81"/>
        <source>Event is effective from %s to %s (%d days).</source>
        <translation>Событие действует с %s по %s (дней: %d).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="82"/>
        <source>Event was acknowledged on %s.</source>
        <translation>Событие подтверждено %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="83"/>
        <source>Press the Specify File button to select a file to load on start-up.</source>
        <translation>Нажмите кнопку «Выбрать файл», чтобы указать файл для загрузки при запуске.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="85"/>
        <source>Orvana Files (*.orv)|*.orv||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.orv)|*.orv||&quot; as it is.</extracomment>
        <translation>Файлы Orvana (*.orv)|*.orv||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="87"/>
        <source>Select Orvana File</source>
        <translation>Выбор файла Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="88"/>
        <source>Warning:  Cannot save backup file %s.</source>
        <translation>Внимание:  не удаётся сохранить резервную копию %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="90"/>
        <source>.WAV Files (*.wav)|*.wav||</source>
        <extracomment>Name of the file type, then the pattern; keep &quot;(*.wav)|*.wav||&quot; as it is.</extracomment>
        <translation>Файлы .WAV (*.wav)|*.wav||</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="92"/>
        <source>Select .WAV File</source>
        <translation>Выбор файла .WAV</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="93"/>
        <source>Press the Specify File button to select a .WAV file to play when each reminder comes due.</source>
        <translation>Нажмите кнопку «Выбрать файл», чтобы указать файл .WAV для каждого напоминания.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="94"/>
        <source>Add event to which day?</source>
        <translation>В какой день добавить событие?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="96"/>
        <source>Delete all expired events?</source>
        <translation>Удалить все прошедшие события?</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="97"/>
        <source>No events found</source>
        <translation>События не найдены</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="99"/>
        <source>E&amp;vents found (%d):</source>
        <translation>Найдено &amp;событий (%d):</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="100"/>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="101"/>
        <location filename="../src/res/strings.cpp" line="118"/>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="102"/>
        <source>&quot;From&quot; date cannot be later than &quot;To&quot; date</source>
        <translation>Дата «С» не может быть позже даты «По»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="103"/>
        <source>From month</source>
        <translation>Месяц «С»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="104"/>
        <source>From day</source>
        <translation>День «С»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="105"/>
        <source>From year</source>
        <translation>Год «С»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="106"/>
        <source>To month</source>
        <translation>Месяц «По»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="107"/>
        <source>To day</source>
        <translation>День «По»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="108"/>
        <source>To year</source>
        <translation>Год «По»</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="110"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="111"/>
        <source>Print Preview</source>
        <translation>Просмотр печати</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="113"/>
        <source>The next occurrence of this event will be on %s.  Consequently the &quot;To&quot; date must be %s or later.</source>
        <translation>Следующее повторение этого события будет %s.  Поэтому дата «По» должна быть не раньше %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="114"/>
        <source>The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d.</source>
        <translation>Следующее повторение этого события будет после %d года.  Orvana учитывает события только с %d по %d год.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="115"/>
        <source>Changing the Start Date has moved the next occurrence of this event to %s which is later than the &quot;To&quot; date of %s.</source>
        <translation>Из-за изменения даты начала следующее повторение события перенесено на %s, что позже даты «По» (%s).</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="116"/>
        <source>The next occurrence of &quot;%s&quot; will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted.</source>
        <translation>Следующее повторение «%s» будет после %d года.  Orvana учитывает события только с %d по %d год.  Поэтому это событие не будет вставлено.</translation>
    </message>
    <message>
        <location filename="../src/res/strings.cpp" line="117"/>
        <source>The next occurrence of &quot;%s&quot; will be %s which is later than the &quot;To&quot; date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely.</source>
        <translation>Следующее повторение «%s» будет %s, что позже даты «По» (%s).  Поэтому событие будет вставлено, но станет бессрочным.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <location filename="../src/sync/davclient.cpp" line="86"/>
        <source>The server no longer knows the calendar&apos;s sync state; it is read again in full.</source>
        <translation>Сервер больше не знает состояние синхронизации календаря; календарь будет полностью прочитан заново.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="91"/>
        <source>The event was changed on the server meanwhile.</source>
        <translation>Тем временем событие было изменено на сервере.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="94"/>
        <source>The server has nothing at %1.</source>
        <translation>На сервере ничего нет по адресу %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="99"/>
        <source>The server refused the change.</source>
        <translation>Сервер отклонил изменение.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="100"/>
        <source>The server refused the change (%1).</source>
        <translation>Сервер отклонил изменение (%1).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="105"/>
        <source>The server answered %1 %2.</source>
        <translation>Сервер ответил: %1 %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="149"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Не удалось прочитать ответ сервера.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="243"/>
        <source>The address %1 is not an http or https address.</source>
        <translation>Адрес %1 не является адресом http или https.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="348"/>
        <source>The certificate of %1 is not trusted. Its SHA-256 fingerprint is %2.</source>
        <translation>Сертификат %1 не является доверенным. Его отпечаток SHA-256: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="361"/>
        <source>The answer of %1 is larger than %2 MB.</source>
        <translation>Ответ %1 больше %2 МБ.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="370"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>Нет ответа от %1 в течение %2 с.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="390"/>
        <location filename="../src/sync/davclient.cpp" line="402"/>
        <source>%1 cannot be reached: %2</source>
        <translation>Не удаётся связаться с %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="400"/>
        <location filename="../src/sync/davclient.cpp" line="414"/>
        <source>The server refused the user name or password.</source>
        <translation>Сервер отклонил имя пользователя или пароль.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="434"/>
        <source>%1 sent the request on to %2, which is not followed.</source>
        <translation>%1 перенаправил запрос на %2; переход по перенаправлению не выполняется.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="451"/>
        <source>%1 is not available now (%2 %3).</source>
        <translation>Сервер %1 сейчас недоступен (%2 %3).</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="551"/>
        <source>No CalDAV calendars were found at %1.</source>
        <translation>По адресу %1 не найдено календарей CalDAV.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="600"/>
        <source>The server names no calendar home for %1.</source>
        <translation>Сервер не указывает домашнюю папку календарей для %1.</translation>
    </message>
    <message>
        <location filename="../src/sync/davclient.cpp" line="633"/>
        <source>%1 is not a calendar.</source>
        <translation>%1 — не календарь.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="31"/>
        <location filename="../src/sync/passwordsource.cpp" line="39"/>
        <location filename="../src/sync/passwordsource.cpp" line="65"/>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать файл пароля %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="42"/>
        <source>The password file %1 is not a regular file.</source>
        <translation>Файл пароля %1 — не обычный файл.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="46"/>
        <source>The password file %1 belongs to another user.</source>
        <translation>Файл пароля %1 принадлежит другому пользователю.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="49"/>
        <source>Other users can open the password file %1; make it readable only by you (chmod 600).</source>
        <translation>Другие пользователи могут открыть файл пароля %1; сделайте его доступным для чтения только вам (chmod 600).</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="56"/>
        <location filename="../src/sync/passwordsource.cpp" line="73"/>
        <source>The password file %1 is larger than 4 KB.</source>
        <translation>Файл пароля %1 больше 4 КБ.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="84"/>
        <source>The password file %1 holds no password on its first line.</source>
        <translation>В первой строке файла пароля %1 нет пароля.</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="115"/>
        <source>The desktop&apos;s password store answered: %1</source>
        <translation>Хранилище паролей рабочего стола ответило: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/passwordsource.cpp" line="136"/>
        <source>This build keeps no passwords in the desktop&apos;s store.</source>
        <translation>Эта сборка не хранит пароли в хранилище рабочего стола.</translation>
    </message>
</context>
<context>
    <name>DescribeText</name>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="25"/>
        <source>Event repeats on the first %1 of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в первый из дней «%1» месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в первый из дней «%1» месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в первый из дней «%1» месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="26"/>
        <source>Event repeats on the first day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в первый день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в первый день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в первый день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="27"/>
        <source>Event repeats on the first weekday of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в первый рабочий день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в первый рабочий день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в первый рабочий день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="28"/>
        <source>Event repeats on the first weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в первый выходной день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в первый выходной день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в первый выходной день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="29"/>
        <source>Event repeats on the second %1 of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется во второй из дней «%1» месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется во второй из дней «%1» месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется во второй из дней «%1» месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="30"/>
        <source>Event repeats on the second day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется во второй день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется во второй день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется во второй день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="31"/>
        <source>Event repeats on the second weekday of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется во второй рабочий день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется во второй рабочий день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется во второй рабочий день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="32"/>
        <source>Event repeats on the second weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется во второй выходной день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется во второй выходной день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется во второй выходной день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="33"/>
        <source>Event repeats on the third %1 of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в третий из дней «%1» месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в третий из дней «%1» месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в третий из дней «%1» месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="34"/>
        <source>Event repeats on the third day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в третий день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в третий день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в третий день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="35"/>
        <source>Event repeats on the third weekday of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в третий рабочий день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в третий рабочий день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в третий рабочий день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="36"/>
        <source>Event repeats on the third weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в третий выходной день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в третий выходной день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в третий выходной день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="37"/>
        <source>Event repeats on the fourth %1 of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в четвёртый из дней «%1» месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в четвёртый из дней «%1» месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в четвёртый из дней «%1» месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="38"/>
        <source>Event repeats on the fourth day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в четвёртый день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в четвёртый день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в четвёртый день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="39"/>
        <source>Event repeats on the fourth weekday of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в четвёртый рабочий день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в четвёртый рабочий день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в четвёртый рабочий день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="40"/>
        <source>Event repeats on the fourth weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в четвёртый выходной день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в четвёртый выходной день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в четвёртый выходной день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="41"/>
        <source>Event repeats on the last %1 of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в последний из дней «%1» месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в последний из дней «%1» месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в последний из дней «%1» месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="42"/>
        <source>Event repeats on the last day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в последний день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в последний день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в последний день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="43"/>
        <source>Event repeats on the last weekday of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в последний рабочий день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в последний рабочий день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в последний рабочий день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="44"/>
        <source>Event repeats on the last weekend day of every %n month(s).</source>
        <translation>
            <numerusform>Событие повторяется в последний выходной день месяца, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется в последний выходной день месяца, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется в последний выходной день месяца, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="49"/>
        <source>Event repeats every year on the first %1 of %2.</source>
        <translation>Событие повторяется каждый год в первый из дней «%1» %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="50"/>
        <source>Event repeats every year on the first day of %1.</source>
        <translation>Событие повторяется каждый год в первый день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="51"/>
        <source>Event repeats every year on the first weekday of %1.</source>
        <translation>Событие повторяется каждый год в первый рабочий день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="52"/>
        <source>Event repeats every year on the first weekend day of %1.</source>
        <translation>Событие повторяется каждый год в первый выходной день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="53"/>
        <source>Event repeats every year on the second %1 of %2.</source>
        <translation>Событие повторяется каждый год во второй из дней «%1» %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="54"/>
        <source>Event repeats every year on the second day of %1.</source>
        <translation>Событие повторяется каждый год во второй день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="55"/>
        <source>Event repeats every year on the second weekday of %1.</source>
        <translation>Событие повторяется каждый год во второй рабочий день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="56"/>
        <source>Event repeats every year on the second weekend day of %1.</source>
        <translation>Событие повторяется каждый год во второй выходной день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="57"/>
        <source>Event repeats every year on the third %1 of %2.</source>
        <translation>Событие повторяется каждый год в третий из дней «%1» %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="58"/>
        <source>Event repeats every year on the third day of %1.</source>
        <translation>Событие повторяется каждый год в третий день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="59"/>
        <source>Event repeats every year on the third weekday of %1.</source>
        <translation>Событие повторяется каждый год в третий рабочий день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="60"/>
        <source>Event repeats every year on the third weekend day of %1.</source>
        <translation>Событие повторяется каждый год в третий выходной день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="61"/>
        <source>Event repeats every year on the fourth %1 of %2.</source>
        <translation>Событие повторяется каждый год в четвёртый из дней «%1» %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="62"/>
        <source>Event repeats every year on the fourth day of %1.</source>
        <translation>Событие повторяется каждый год в четвёртый день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="63"/>
        <source>Event repeats every year on the fourth weekday of %1.</source>
        <translation>Событие повторяется каждый год в четвёртый рабочий день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="64"/>
        <source>Event repeats every year on the fourth weekend day of %1.</source>
        <translation>Событие повторяется каждый год в четвёртый выходной день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="65"/>
        <source>Event repeats every year on the last %1 of %2.</source>
        <translation>Событие повторяется каждый год в последний из дней «%1» %2.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="66"/>
        <source>Event repeats every year on the last day of %1.</source>
        <translation>Событие повторяется каждый год в последний день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="67"/>
        <source>Event repeats every year on the last weekday of %1.</source>
        <translation>Событие повторяется каждый год в последний рабочий день %1.</translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="68"/>
        <source>Event repeats every year on the last weekend day of %1.</source>
        <translation>Событие повторяется каждый год в последний выходной день %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="72"/>
        <source>You will be reminded of this event %n minute(s) in advance.</source>
        <translation>
            <numerusform>Напоминание об этом событии придёт за %n минуту.</numerusform>
            <numerusform>Напоминание об этом событии придёт за %n минуты.</numerusform>
            <numerusform>Напоминание об этом событии придёт за %n минут.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="73"/>
        <source>You will be reminded of this event %n hour(s) in advance.</source>
        <translation>
            <numerusform>Напоминание об этом событии придёт за %n час.</numerusform>
            <numerusform>Напоминание об этом событии придёт за %n часа.</numerusform>
            <numerusform>Напоминание об этом событии придёт за %n часов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="74"/>
        <source>You will be reminded of this event %n day(s) in advance.</source>
        <translation>
            <numerusform>Напоминание об этом событии придёт за %n день.</numerusform>
            <numerusform>Напоминание об этом событии придёт за %n дня.</numerusform>
            <numerusform>Напоминание об этом событии придёт за %n дней.</numerusform>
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
            <numerusform>Событие повторяется раз в %n день.</numerusform>
            <numerusform>Событие повторяется раз в %n дня.</numerusform>
            <numerusform>Событие повторяется раз в %n дней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="137"/>
        <source>Event repeats every %n week(s) on %1.</source>
        <extracomment>%n is the number of weeks between occurrences, %1 the abbreviated weekday names.</extracomment>
        <translation>
            <numerusform>Событие повторяется раз в %n неделю по дням: %1.</numerusform>
            <numerusform>Событие повторяется раз в %n недели по дням: %1.</numerusform>
            <numerusform>Событие повторяется раз в %n недель по дням: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="141"/>
        <source>Event repeats on day %1 of every %n month(s).</source>
        <extracomment>%1 is the day of the month, %n the number of months between occurrences.</extracomment>
        <translation>
            <numerusform>Событие повторяется %1-го числа, раз в %n месяц.</numerusform>
            <numerusform>Событие повторяется %1-го числа, раз в %n месяца.</numerusform>
            <numerusform>Событие повторяется %1-го числа, раз в %n месяцев.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/model/describetext.cpp" line="155"/>
        <source>Event repeats every year on %1 %2.</source>
        <extracomment>%1 is the month name, %2 the day of the month.</extracomment>
        <translation>Событие повторяется каждый год %2 %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/describetext.cpp" line="179"/>
        <source>Event is effective from %1 to %2 (%n days).</source>
        <extracomment>%1 and %2 are long dates, %n the number of days from the first to the last, both counted.</extracomment>
        <translation>
            <numerusform>Событие действует с %1 по %2 (%n день).</numerusform>
            <numerusform>Событие действует с %1 по %2 (%n дня).</numerusform>
            <numerusform>Событие действует с %1 по %2 (%n дней).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogsApp</name>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="16"/>
        <source>About Orvana</source>
        <translation>О программе Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="17"/>
        <source>Orvana v. %1 for Linux desktops</source>
        <translation>Orvana версии %1 для рабочих столов Linux</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="20"/>
        <source>A desktop calendar and event scheduler with reminders.
Copyright © Quenby Works.</source>
        <translation>Настольный календарь и планировщик событий с напоминаниями.
Copyright © Quenby Works.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="23"/>
        <source>Orvana is made by Quenby Works.

Questions, suggestions and reports of faults are welcome through the web site named under Help, &quot;Visit Our Web Site&quot;.</source>
        <translation>Orvana создана компанией Quenby Works.

Вопросы, предложения и сообщения об ошибках принимаются через веб-сайт из меню «Справка», «Посетить наш веб-сайт».</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="28"/>
        <source>Orvana is Already Running</source>
        <translation>Orvana уже запущена</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="30"/>
        <source>To go to an existing Orvana session, select it and press &quot;Go To Existing Session&quot;.  Otherwise, press &quot;Go To New Session&quot;.</source>
        <translation>Чтобы перейти к запущенному сеансу Orvana, выберите его и нажмите «Перейти к сеансу».  Иначе нажмите «Новый сеанс».</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="32"/>
        <source>&amp;Existing Session(s):</source>
        <translation>&amp;Запущенные сеансы:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="34"/>
        <source>&amp;Go To Existing Session</source>
        <translation>&amp;Перейти к сеансу</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="35"/>
        <source>Go To &amp;New Session</source>
        <translation>&amp;Новый сеанс</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_app.cpp" line="36"/>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>DialogsEditor</name>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="17"/>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="22"/>
        <source>&amp;Description:</source>
        <translation>&amp;Описание:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="25"/>
        <source>Start D&amp;ate:</source>
        <translation>&amp;Дата начала:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="28"/>
        <source>&amp;Time</source>
        <translation>&amp;Время</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="29"/>
        <source>&amp;Begins:</source>
        <translation>&amp;Начало:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="36"/>
        <source>&amp;Ends:</source>
        <translation>&amp;Конец:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="42"/>
        <source>&amp;Priority:</source>
        <translation>&amp;Приоритет:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="45"/>
        <source>High (1)</source>
        <translation>Высокий (1)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="48"/>
        <source>Low (10)</source>
        <translation>Низкий (10)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="50"/>
        <source>De&amp;tails:</source>
        <translation>Подро&amp;бности:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="59"/>
        <source>Remind</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="64"/>
        <source>&amp;Remind me about this event</source>
        <translation>&amp;Напомнить об этом событии</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="66"/>
        <source>&amp;Minutes:</source>
        <translation>&amp;Минуты:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="70"/>
        <source>minute(s) in advance</source>
        <translation>мин. заранее</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="71"/>
        <source>&amp;Hours:</source>
        <translation>&amp;Часы:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="75"/>
        <source>hour(s) in advance</source>
        <translation>ч заранее</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="76"/>
        <source>&amp;Days:</source>
        <translation>&amp;Дни:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="80"/>
        <source>day(s) in advance</source>
        <translation>дн. заранее</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="83"/>
        <source>Event was acknowledged on:</source>
        <translation>Событие подтверждено:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="86"/>
        <source>&amp;Un-acknowledge event</source>
        <translation>&amp;Снять подтверждение</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="94"/>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="96"/>
        <location filename="../src/res/dialogs_editor.cpp" line="107"/>
        <source>&amp;Every</source>
        <translation>&amp;Раз в</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="99"/>
        <source>day(s)</source>
        <translation>дн.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="105"/>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="110"/>
        <source>week(s) on</source>
        <translation>нед. по дням:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="116"/>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="117"/>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="117"/>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="118"/>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="119"/>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="127"/>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="129"/>
        <source>D&amp;ay</source>
        <translation>&amp;Число</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="133"/>
        <source>of &amp;every</source>
        <translation>&amp;раз в</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="135"/>
        <location filename="../src/res/dialogs_editor.cpp" line="145"/>
        <source>month(s)</source>
        <translation>мес.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="137"/>
        <location filename="../src/res/dialogs_editor.cpp" line="156"/>
        <source>T&amp;he</source>
        <translation>&amp;В</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="142"/>
        <source>of e&amp;very</source>
        <translation>ра&amp;з в</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="150"/>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="152"/>
        <source>O&amp;n</source>
        <translation>&amp;Дата</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="160"/>
        <source>o&amp;f</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;месяца</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="170"/>
        <source>Repeat</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="175"/>
        <source>Make this a &amp;repeating event</source>
        <translation>&amp;Повторять это событие</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="177"/>
        <source>&amp;Daily</source>
        <translation>&amp;День</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="179"/>
        <source>&amp;Weekly</source>
        <translation>&amp;Неделя</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="181"/>
        <source>&amp;Monthly</source>
        <translation>&amp;Месяц</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="183"/>
        <source>&amp;Yearly</source>
        <translation>&amp;Год</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="191"/>
        <source>Event is effective</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="193"/>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="195"/>
        <source>&amp;To:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="202"/>
        <source>Effective &amp;indefinitely</source>
        <translation>&amp;Бессрочно</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="214"/>
        <source>Right mouse click Text for menu</source>
        <translation>Меню: правый щелчок по тексту</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="216"/>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="218"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="227"/>
        <source>Select Day</source>
        <translation>Выбор дня</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="233"/>
        <source>&amp;Day</source>
        <translation>&amp;День</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="235"/>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="236"/>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="237"/>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="238"/>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="243"/>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_editor.cpp" line="246"/>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>DialogsExpired</name>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="17"/>
        <source>Delete Expired Events</source>
        <translation>Удалить прошедшие события</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="25"/>
        <source>Right mouse click expired event list for menu</source>
        <translation>Меню: правый щелчок по списку событий</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="28"/>
        <source>&amp;The following events expired before</source>
        <translation>&amp;Следующие события прошли до</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="34"/>
        <source>Deleting them will save memory, disk space, and improve performance.</source>
        <translation>Их удаление сэкономит память и место на диске и ускорит работу.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="37"/>
        <source>E&amp;xpired Events:</source>
        <translation>Про&amp;шедшие события:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="41"/>
        <source>D&amp;isplay...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="42"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="44"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="47"/>
        <source>&amp;Delete All...</source>
        <translation>Удалить &amp;все...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="50"/>
        <source>&amp;Archive...</source>
        <translation>&amp;Архивировать...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_expired.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>DialogsInterchange</name>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="17"/>
        <source>iCalendar Import</source>
        <translation>Импорт iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="28"/>
        <source>&amp;Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_interchange.cpp" line="30"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DialogsPrint</name>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="23"/>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="25"/>
        <source>&amp;Monthly (graphical)</source>
        <translation>По &amp;месяцам (графически)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="28"/>
        <source>&amp;Daily (textual)</source>
        <translation>По &amp;дням (текстом)</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="30"/>
        <source>Date Range</source>
        <translation>Диапазон дат</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="32"/>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="37"/>
        <source>&amp;To:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="41"/>
        <source>&amp;Set Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="43"/>
        <source>S&amp;et Margins...</source>
        <translation>По&amp;ля...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="45"/>
        <location filename="../src/res/dialogs_print.cpp" line="76"/>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="48"/>
        <location filename="../src/res/dialogs_print.cpp" line="78"/>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="56"/>
        <location filename="../src/res/dialogs_print.cpp" line="61"/>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="62"/>
        <source>&amp;Left:</source>
        <translation>&amp;Левое:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="64"/>
        <source>&amp;Top:</source>
        <translation>&amp;Верхнее:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="66"/>
        <source>&amp;Right:</source>
        <translation>&amp;Правое:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="69"/>
        <source>&amp;Bottom:</source>
        <translation>&amp;Нижнее:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="71"/>
        <source>&amp;Inches</source>
        <translation>&amp;Дюймы</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_print.cpp" line="74"/>
        <source>Ce&amp;ntimeters</source>
        <translation>&amp;Сантиметры</translation>
    </message>
</context>
<context>
    <name>DialogsReminders</name>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="23"/>
        <source>Right mouse click reminder list for menu</source>
        <translation>Меню: правый щелчок по списку</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="26"/>
        <source>&amp;Reminders:</source>
        <translation>&amp;Напоминания:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="29"/>
        <source>Ac&amp;knowledge</source>
        <translation>По&amp;дтвердить</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="32"/>
        <source>Displa&amp;y...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="34"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="36"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="37"/>
        <source>&amp;Snooze</source>
        <translation>&amp;Отложить</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_reminders.cpp" line="39"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>DialogsSearch</name>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="16"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="23"/>
        <source>Enter one or more words separated by spaces.  Phrases must be quoted, e.g. &quot;Windows 95&quot;.  Press F1 for further details.</source>
        <translation>Введите одно или несколько слов через пробел.  Фразы заключайте в кавычки, например &quot;Windows 95&quot;.  Подробнее — по F1.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="28"/>
        <source>&amp;Search for:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="32"/>
        <source>Search &amp;Description</source>
        <translation>Искать в оп&amp;исании</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="34"/>
        <source>Search Descri&amp;ption and Details</source>
        <translation>Искать в описании и подро&amp;бностях</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="37"/>
        <source>&amp;Match whole word(s) only</source>
        <translation>Только &amp;целые слова</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="39"/>
        <source>Matc&amp;h case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="42"/>
        <source>Multiple Word Search Options</source>
        <translation>Поиск нескольких слов</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="45"/>
        <source>&amp;All words must be found</source>
        <translation>&amp;Все слова</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="48"/>
        <source>At &amp;least one word must be found</source>
        <translation>&amp;Хотя бы одно слово</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="51"/>
        <source>Date Range</source>
        <translation>Диапазон дат</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="53"/>
        <source>S&amp;earch this range of dates</source>
        <translation>Искать в &amp;диапазоне дат</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="55"/>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="61"/>
        <source>&amp;To:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="65"/>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="67"/>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="76"/>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="82"/>
        <source>Right mouse click event list for menu</source>
        <translation>Меню: правый щелчок по списку</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="86"/>
        <source>E&amp;vents found (0):</source>
        <translation>Найдено &amp;событий (0):</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="88"/>
        <source>D&amp;isplay...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="90"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="92"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="95"/>
        <source>&amp;New Search...</source>
        <translation>&amp;Новый поиск...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_search.cpp" line="96"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>DialogsSettings</name>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="26"/>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="31"/>
        <source>Startup File</source>
        <translation>Файл при запуске</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="34"/>
        <source>&amp;Load the following file on start-up:</source>
        <translation>&amp;Загружать при запуске файл:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="37"/>
        <location filename="../src/res/dialogs_settings.cpp" line="79"/>
        <source>&amp;Specify File...</source>
        <translation>&amp;Выбрать файл...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="42"/>
        <source>Load &amp;most recently opened file on start-up</source>
        <translation>Загружать &amp;последний открытый файл</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="45"/>
        <source>&amp;Don&apos;t automatically load file on start-up</source>
        <translation>&amp;Не загружать файл при запуске</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="48"/>
        <source>&amp;Before saving a file, save the old file as &lt;FILENAME&gt;.BAK.</source>
        <translation>Пере&amp;д сохранением сохранять старый файл как &lt;ИМЯ&gt;.BAK.</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="58"/>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="63"/>
        <source>Display reminders</source>
        <translation>Показать напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="66"/>
        <source>A&amp;t start-up</source>
        <translation>При &amp;запуске</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="68"/>
        <source>&amp;When each reminder comes due</source>
        <translation>&amp;Когда приходит время напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="71"/>
        <source>When a reminder comes due</source>
        <translation>Когда приходит время напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="73"/>
        <source>&amp;Beep</source>
        <translation>&amp;Сигнал</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="76"/>
        <source>&amp;Play the following .WAV file:</source>
        <translation>&amp;Проигрывать файл .WAV:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="83"/>
        <source>&amp;Make no sound</source>
        <translation>&amp;Без звука</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="85"/>
        <source>Show a desktop &amp;notification</source>
        <translation>Показать &amp;уведомление</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="101"/>
        <source>Misc.</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_settings.cpp" line="106"/>
        <source>Co&amp;nfirm deletions</source>
        <translation>Подтверждать &amp;удаление</translation>
    </message>
</context>
<context>
    <name>DialogsViews</name>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="22"/>
        <source>Right mouse click Calendar or Events for menu</source>
        <translation>Меню: правый щелчок по календарю или событиям</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="24"/>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="26"/>
        <source>&amp;Year:</source>
        <translation>&amp;Год:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="29"/>
        <source>&amp;Month:</source>
        <translation>&amp;Месяц:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="46"/>
        <source>&amp;Today</source>
        <translation>&amp;Сегодня</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="49"/>
        <source>&amp;Reminders...</source>
        <translation>&amp;Напоминания...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="51"/>
        <source>&amp;Week...</source>
        <translation>Н&amp;еделя...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="55"/>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="57"/>
        <source>D&amp;isplay...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="59"/>
        <source>M&amp;odify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_views.cpp" line="61"/>
        <source>De&amp;lete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
</context>
<context>
    <name>DialogsWeek</name>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="17"/>
        <source>Week View</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="24"/>
        <source>Right mouse click day columns for menu</source>
        <translation>Меню: правый щелчок по столбцам дней</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="27"/>
        <source>Date &amp;Range:</source>
        <translation>Пери&amp;од:</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="37"/>
        <source>&amp;Weekend</source>
        <translation>&amp;Выходные</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="39"/>
        <source>&amp;This Week</source>
        <translation>&amp;Эта неделя</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="41"/>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="43"/>
        <source>Displa&amp;y...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="45"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="47"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/dialogs_week.cpp" line="49"/>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>DocResult</name>
    <message>
        <location filename="../src/cli/clicommands.cpp" line="232"/>
        <location filename="../src/store/docresult.cpp" line="22"/>
        <source>Unexpected file format.</source>
        <translation>Неожиданный формат файла.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="13"/>
        <source>Failed to save document.</source>
        <translation>Не удалось сохранить документ.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="14"/>
        <source>%1 was not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="15"/>
        <source>Access to %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="16"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — папка, а не файл.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="17"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 — не обычный файл.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="19"/>
        <source>%1 cannot be saved because its folder does not exist.</source>
        <translation>Не удаётся сохранить %1: папка не существует.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="20"/>
        <source>There is not enough disk space to save %1.</source>
        <translation>Недостаточно места на диске, чтобы сохранить %1.</translation>
    </message>
    <message>
        <location filename="../src/store/docresult.cpp" line="21"/>
        <source>%1 could not be read: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
</context>
<context>
    <name>EditorStrings</name>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="9"/>
        <source>Days must be between 1 and 999</source>
        <translation>Дни должны быть от 1 до 999</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="10"/>
        <source>Begins hour</source>
        <translation>Час начала</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="11"/>
        <source>Begins minute</source>
        <translation>Минута начала</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="12"/>
        <source>Ends hour</source>
        <translation>Час конца</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="13"/>
        <source>Ends minute</source>
        <translation>Минута конца</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="14"/>
        <source>On day</source>
        <translation>Число</translation>
    </message>
    <message>
        <location filename="../src/res/strings_editor.cpp" line="16"/>
        <source>Modify Event - %s</source>
        <extracomment>The title of the window that modifies an event; %s is the day&apos;s long date.</extracomment>
        <translation>Изменить событие - %s</translation>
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
        <translation>--%1 ожидает дату ГГГГ-ММ-ДД, а не «%2»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="45"/>
        <source>--%1 %2 is not a real date</source>
        <translation>--%1 %2 — несуществующая дата</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="48"/>
        <source>--%1 %2 lies outside the years %3 to %4</source>
        <translation>--%1 %2 вне диапазона годов %3–%4</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="61"/>
        <source>--%1 expects a time as HH:MM, not &apos;%2&apos;</source>
        <translation>--%1 ожидает время ЧЧ:ММ, а не «%2»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="80"/>
        <source>--remind expects minutes, hours or days as 15m, 2h or 1d, or none, not &apos;%1&apos;</source>
        <translation>--remind ожидает минуты, часы или дни в виде 15m, 2h или 1d либо none, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="95"/>
        <source>--remind %1: %2</source>
        <translation>--remind %1: %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="131"/>
        <source>--%1 is not a field of an event</source>
        <translation>--%1 — не поле события</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="161"/>
        <source>--priority expects 1 (high) to 10 (low), not &apos;%1&apos;</source>
        <translation>--priority ожидает от 1 (высокий) до 10 (низкий), а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="176"/>
        <source>--repeat needs a rule, or none</source>
        <translation>для --repeat нужно правило или none</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="228"/>
        <source>--until needs an event that repeats (--repeat)</source>
        <translation>для --until нужно повторяющееся событие (--repeat)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="239"/>
        <source>an end time needs a begin time (--begin)</source>
        <translation>для времени конца нужно время начала (--begin)</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="246"/>
        <source>%1 is not a day of the rule; the event starts on its first occurrence, %2</source>
        <translation>%1 не подходит под правило; событие начинается с первого повторения, %2</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="307"/>
        <source>no event has the UID %1</source>
        <translation>нет события с UID %1</translation>
    </message>
    <message>
        <location filename="../src/store/eventchange.cpp" line="319"/>
        <source>an edit names one event</source>
        <translation>изменение относится к одному событию</translation>
    </message>
</context>
<context>
    <name>ExpiredStrings</name>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="10"/>
        <source>The following events expired before</source>
        <translation>Следующие события прошли до</translation>
    </message>
    <message>
        <location filename="../src/res/strings_expired.cpp" line="11"/>
        <source>Expired Events</source>
        <translation>Прошедшие события</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <location filename="../src/interchange/icalimport.cpp" line="387"/>
        <source>a NUL byte</source>
        <translation>байт NUL</translation>
    </message>
</context>
<context>
    <name>InterchangeStrings</name>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="11"/>
        <source>Import iCalendar</source>
        <translation>Импорт iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="12"/>
        <source>Export iCalendar</source>
        <translation>Экспорт iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="13"/>
        <source>Archive Expired Events</source>
        <translation>Архивировать прошедшие события</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="15"/>
        <source>iCalendar Files (*.ics *.ical);;All Files (*)</source>
        <extracomment>File dialog filters; keep the patterns in parentheses and the &quot;;;&quot; separators.</extracomment>
        <translation>Файлы iCalendar (*.ics *.ical);;Все файлы (*)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="16"/>
        <source>Export only the %d selected event(s)?

No exports every event of the calendar.</source>
        <translation>
            <numerusform>Экспортировать только %d выбранное событие?

«Нет» — экспорт всех событий календаря.</numerusform>
            <numerusform>Экспортировать только %d выбранных события?

«Нет» — экспорт всех событий календаря.</numerusform>
            <numerusform>Экспортировать только %d выбранных событий?

«Нет» — экспорт всех событий календаря.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="17"/>
        <source>%s cannot be imported:

%s</source>
        <translation>Не удаётся импортировать %s:

%s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="18"/>
        <source>%d event(s) exported. Not everything could be written:

%s</source>
        <translation>
            <numerusform>Экспортировано %d событие. Не всё удалось записать:

%s</numerusform>
            <numerusform>Экспортировано %d события. Не всё удалось записать:

%s</numerusform>
            <numerusform>Экспортировано %d событий. Не всё удалось записать:

%s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="19"/>
        <source>iCalendar Import</source>
        <translation>Импорт iCalendar</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="20"/>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="21"/>
        <source>There are no events to export.</source>
        <translation>Нет событий для экспорта.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="22"/>
        <source>the file is larger than %d MB</source>
        <translation>файл больше %d МБ</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="23"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="24"/>
        <source>it cannot be read (%s)</source>
        <translation>его не удаётся прочитать (%s)</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="25"/>
        <source>Writing %s would replace the calendar %s.

Choose another name for the iCalendar file.</source>
        <translation>Запись %s заменила бы календарь %s.

Выберите другое имя для файла iCalendar.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="27"/>
        <source>line %d: %s: %s</source>
        <translation>строка %d: %s: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="28"/>
        <source>line %d: %s</source>
        <translation>строка %d: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="29"/>
        <source>(no summary)</source>
        <translation>(без заголовка)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="30"/>
        <source>Imported: %d</source>
        <translation>
            <numerusform>Импортировано: %d</numerusform>
            <numerusform>Импортировано: %d</numerusform>
            <numerusform>Импортировано: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="31"/>
        <source>Imported with changes: %d</source>
        <translation>
            <numerusform>Импортировано с изменениями: %d</numerusform>
            <numerusform>Импортировано с изменениями: %d</numerusform>
            <numerusform>Импортировано с изменениями: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="32"/>
        <source>Skipped: %d</source>
        <translation>
            <numerusform>Пропущено: %d</numerusform>
            <numerusform>Пропущено: %d</numerusform>
            <numerusform>Пропущено: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="33"/>
        <source>Already there: %d</source>
        <translation>
            <numerusform>Уже есть: %d</numerusform>
            <numerusform>Уже есть: %d</numerusform>
            <numerusform>Уже есть: %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="35"/>
        <source>Already there: %d (%s)</source>
        <extracomment>The count of events already in the calendar, then the names of the first of them.</extracomment>
        <translation>
            <numerusform>Уже есть: %d (%s)</numerusform>
            <numerusform>Уже есть: %d (%s)</numerusform>
            <numerusform>Уже есть: %d (%s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="38"/>
        <source>Already there: %d (%s and %d more)</source>
        <extracomment>The count of events already in the calendar, the names of the first of them, and how many more there are; the plural form follows the second number.</extracomment>
        <translation>
            <numerusform>Уже есть: %d (%s и ещё %d)</numerusform>
            <numerusform>Уже есть: %d (%s и ещё %d)</numerusform>
            <numerusform>Уже есть: %d (%s и ещё %d)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="40"/>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="41"/>
        <source>this is not an iCalendar file: it begins with &quot;%s&quot; instead of BEGIN:VCALENDAR</source>
        <translation>это не файл iCalendar: он начинается с «%s» вместо BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="43"/>
        <source>the file holds no text, only NUL bytes</source>
        <translation>в файле нет текста, только байты NUL</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="44"/>
        <source>%d lone UTF-16 surrogate(s) from here on, each read as U+FFFD</source>
        <translation>
            <numerusform>%d одиночный суррогат UTF-16 начиная отсюда, прочитан как U+FFFD</numerusform>
            <numerusform>%d одиночных суррогата UTF-16 начиная отсюда, каждый прочитан как U+FFFD</numerusform>
            <numerusform>%d одиночных суррогатов UTF-16 начиная отсюда, каждый прочитан как U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="45"/>
        <source>the text is not UTF-8; it was read as Windows-1252</source>
        <translation>текст не в UTF-8; прочитан как Windows-1252</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="46"/>
        <source>the line cannot be read (%s); ignored</source>
        <translation>не удаётся прочитать строку (%s); пропущена</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="47"/>
        <source>text after END:VCALENDAR; ignored</source>
        <translation>текст после END:VCALENDAR; пропущен</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="48"/>
        <source>END:%s has no BEGIN; ignored</source>
        <translation>у END:%s нет BEGIN; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="49"/>
        <source>the file ends before END:VCALENDAR</source>
        <translation>файл заканчивается до END:VCALENDAR</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="50"/>
        <source>BEGIN:VCALENDAR inside a calendar; ignored</source>
        <translation>BEGIN:VCALENDAR внутри календаря; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="52"/>
        <source>%s is not an event; skipped</source>
        <translation>%s — не событие; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="53"/>
        <source>line %d cannot be read (%s); skipped</source>
        <translation>не удаётся прочитать строку %d (%s); пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="54"/>
        <source>the file ends before END:%s; skipped</source>
        <translation>файл заканчивается до END:%s; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="55"/>
        <source>line %d holds %s before END:%s; skipped</source>
        <translation>строка %d содержит %s до END:%s; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="56"/>
        <source>line %d is a damaged BEGIN or END line (&quot;%s&quot;); skipped</source>
        <translation>строка %d — повреждённая строка BEGIN или END («%s»); пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="57"/>
        <source>a damaged BEGIN or END line (&quot;%s&quot;); ignored</source>
        <translation>повреждённая строка BEGIN или END («%s»); пропущена</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="58"/>
        <source>line %d opens a component nested more than %d deep; skipped</source>
        <translation>строка %d открывает компонент с вложенностью более %d; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="59"/>
        <source>line %d is longer than %d MB; skipped</source>
        <translation>строка %d длиннее %d МБ; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="60"/>
        <source>the line is longer than %d MB; ignored</source>
        <translation>строка длиннее %d МБ; пропущена</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="61"/>
        <source>line %d (%s) is longer than %d MB and was left out</source>
        <translation>строка %d (%s) длиннее %d МБ и пропущена</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="63"/>
        <source>the component has more than %d lines or %d MB; skipped</source>
        <extracomment>The plural form follows the first number (the lines).</extracomment>
        <translation>
            <numerusform>в компоненте больше %d строки или %d МБ; пропущено</numerusform>
            <numerusform>в компоненте больше %d строк или %d МБ; пропущено</numerusform>
            <numerusform>в компоненте больше %d строк или %d МБ; пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="64"/>
        <source>... and %d more report lines</source>
        <translation>
            <numerusform>... и ещё %d строка отчёта</numerusform>
            <numerusform>... и ещё %d строки отчёта</numerusform>
            <numerusform>... и ещё %d строк отчёта</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="65"/>
        <source>the file has %d lines of under 8 bytes on average; it cannot be read as a calendar</source>
        <translation>
            <numerusform>в файле %d строка в среднем короче 8 байт; его нельзя прочитать как календарь</numerusform>
            <numerusform>в файле %d строки в среднем короче 8 байт; его нельзя прочитать как календарь</numerusform>
            <numerusform>в файле %d строк в среднем короче 8 байт; его нельзя прочитать как календарь</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="66"/>
        <source>the time zone %s has more than %d parts, or a rule that is not yearly; not used</source>
        <translation>
            <numerusform>у часового пояса %s больше %d части или не ежегодное правило; не используется</numerusform>
            <numerusform>у часового пояса %s больше %d частей или не ежегодное правило; не используется</numerusform>
            <numerusform>у часового пояса %s больше %d частей или не ежегодное правило; не используется</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="67"/>
        <source>STATUS:CANCELLED; skipped</source>
        <translation>STATUS:CANCELLED; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="68"/>
        <source>no DTSTART; skipped</source>
        <translation>нет DTSTART; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="69"/>
        <source>DTSTART %s lies outside the years 1900 to 2100; skipped</source>
        <translation>DTSTART %s вне 1900–2100 годов; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="70"/>
        <source>%s is not supported; skipped</source>
        <translation>%s не поддерживается; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="72"/>
        <source>line %d cannot be read (%s) and was left out</source>
        <translation>не удаётся прочитать строку %d (%s); она пропущена</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="73"/>
        <source>TZID=%s is not a known time zone; taken as local time</source>
        <translation>TZID=%s — неизвестный часовой пояс; взято местное время</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="74"/>
        <source>ends on %s; only the start day is kept</source>
        <translation>заканчивается %s; сохранён только день начала</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="75"/>
        <source>ends before it starts; no end time</source>
        <translation>заканчивается раньше начала; без времени конца</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="76"/>
        <source>the line breaks of SUMMARY became spaces</source>
        <translation>переводы строк в SUMMARY заменены пробелами</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="77"/>
        <source>PRIORITY:%d is outside 0 to 9; priority 5</source>
        <translation>PRIORITY:%d вне диапазона 0–9; приоритет 5</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="78"/>
        <source>TRIGGER:%s became %s</source>
        <translation>TRIGGER:%s стал %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="79"/>
        <source>TRIGGER:%s is after the start; the reminder is at the start</source>
        <translation>TRIGGER:%s позже начала; напоминание в момент начала</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="80"/>
        <source>TRIGGER at %s became %s</source>
        <translation>TRIGGER в %s стал %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="81"/>
        <source>%d more VALARM(s) dropped</source>
        <translation>
            <numerusform>отброшен ещё %d VALARM</numerusform>
            <numerusform>отброшено ещё %d VALARM</numerusform>
            <numerusform>отброшено ещё %d VALARM</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="82"/>
        <source>ACTION:%s became a displayed reminder</source>
        <translation>ACTION:%s стал показываемым напоминанием</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="83"/>
        <source>COUNT=%d became To %s</source>
        <translation>COUNT=%d стал «По» %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="84"/>
        <source>COUNT=%d ends after 2100; effective indefinitely</source>
        <translation>COUNT=%d заканчивается после 2100 года; бессрочно</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="85"/>
        <source>DTSTART %s is not an occurrence of the rule, which starts %s; that day became an event of its own</source>
        <translation>DTSTART %s не подходит под правило, которое начинается %s; этот день стал отдельным событием</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="86"/>
        <source>the rule has no occurrence up to 2100; imported as a single event</source>
        <translation>у правила нет повторений до 2100 года; импортировано как одно событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="87"/>
        <source>UNTIL lies before DTSTART; imported as a single event</source>
        <translation>UNTIL раньше DTSTART; импортировано как одно событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="88"/>
        <source>%s is not supported; imported as a single event</source>
        <translation>%s не поддерживается; импортировано как одно событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="89"/>
        <source>%s cannot be read; imported as a single event</source>
        <translation>не удаётся прочитать %s; импортировано как одно событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="90"/>
        <source>%s is more than Orvana holds; imported as a single event</source>
        <translation>%s больше, чем вмещает Orvana; импортировано как одно событие</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="91"/>
        <source>%d RRULEs are not supported; imported as a single event</source>
        <translation>
            <numerusform>%d RRULE не поддерживается; импортировано как одно событие</numerusform>
            <numerusform>%d RRULE не поддерживаются; импортировано как одно событие</numerusform>
            <numerusform>%d RRULE не поддерживаются; импортировано как одно событие</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="92"/>
        <source>weeks counted from WKST=%s give other days here; split into %d events, one per weekday</source>
        <translation>
            <numerusform>недели от WKST=%s дают здесь другие дни; разделено на %d событие, по одному на день недели</numerusform>
            <numerusform>недели от WKST=%s дают здесь другие дни; разделено на %d события, по одному на день недели</numerusform>
            <numerusform>недели от WKST=%s дают здесь другие дни; разделено на %d событий, по одному на день недели</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="93"/>
        <source>the time zone moves it to another day; split into %d events, one per weekday</source>
        <translation>
            <numerusform>часовой пояс переносит его на другой день; разделено на %d событие, по одному на день недели</numerusform>
            <numerusform>часовой пояс переносит его на другой день; разделено на %d события, по одному на день недели</numerusform>
            <numerusform>часовой пояс переносит его на другой день; разделено на %d событий, по одному на день недели</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="94"/>
        <source>the time zone moves it to another day, where the rule cannot follow; imported as a single event</source>
        <translation>часовой пояс переносит его на другой день, и правило не может это учесть; импортировано как одно событие</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="95"/>
        <source>EXDATE is dropped (%d day(s))</source>
        <translation>
            <numerusform>EXDATE отброшен (%d день)</numerusform>
            <numerusform>EXDATE отброшен (%d дня)</numerusform>
            <numerusform>EXDATE отброшен (%d дней)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="96"/>
        <source>RDATE: %d more day(s) became events of their own</source>
        <translation>
            <numerusform>RDATE: ещё %d день стал отдельным событием</numerusform>
            <numerusform>RDATE: ещё %d дня стали отдельными событиями</numerusform>
            <numerusform>RDATE: ещё %d дней стали отдельными событиями</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="97"/>
        <source>RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event</source>
        <translation>RECURRENCE-ID: изменённое повторение повторяющегося события; импортировано как одно событие</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="98"/>
        <source>%d minute(s) in advance</source>
        <translation>
            <numerusform>за %d минуту</numerusform>
            <numerusform>за %d минуты</numerusform>
            <numerusform>за %d минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="99"/>
        <source>%d hour(s) in advance</source>
        <translation>
            <numerusform>за %d час</numerusform>
            <numerusform>за %d часа</numerusform>
            <numerusform>за %d часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="100"/>
        <source>%d day(s) in advance</source>
        <translation>
            <numerusform>за %d день</numerusform>
            <numerusform>за %d дня</numerusform>
            <numerusform>за %d дней</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="101"/>
        <source>TRIGGER:%s is more than 99 days ahead; 99 day(s) in advance</source>
        <translation>TRIGGER:%s больше чем за 99 дней; за 99 дн.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="102"/>
        <source>UID %s is used by an earlier event of this file; imported with a new UID</source>
        <translation>UID %s уже занят более ранним событием этого файла; импортировано с новым UID</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="103"/>
        <source>UID %s is already in the calendar for another event; imported with a new UID</source>
        <translation>UID %s уже есть в календаре у другого события; импортировано с новым UID</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="105"/>
        <source>in %s the clocks change during the series; split into %d events at the changes</source>
        <translation>
            <numerusform>в %s в течение серии переводятся часы; разделено на %d событие по переводам</numerusform>
            <numerusform>в %s в течение серии переводятся часы; разделено на %d события по переводам</numerusform>
            <numerusform>в %s в течение серии переводятся часы; разделено на %d событий по переводам</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="107"/>
        <source>%d excluded or moved day(s) left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>пропущен %d исключённый или перенесённый день; разделено на %d соб.</numerusform>
            <numerusform>пропущены %d исключённых или перенесённых дня; разделено на %d соб.</numerusform>
            <numerusform>пропущено %d исключённых или перенесённых дней; разделено на %d соб.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="109"/>
        <source>in %s the clocks change during the series, and %d excluded or moved day(s) are left out; split into %d events</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>в %s в течение серии переводятся часы, пропущен %d исключённый или перенесённый день; разделено на %d соб.</numerusform>
            <numerusform>в %s в течение серии переводятся часы, пропущены %d исключённых или перенесённых дня; разделено на %d соб.</numerusform>
            <numerusform>в %s в течение серии переводятся часы, пропущено %d исключённых или перенесённых дней; разделено на %d соб.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="111"/>
        <source>%d excluded or moved day(s) still show, as leaving them out would take more than %d events: %s</source>
        <extracomment>The plural form follows the first number (the days).</extracomment>
        <translation>
            <numerusform>%d исключённый или перенесённый день остался, так как для его пропуска нужно более %d соб.: %s</numerusform>
            <numerusform>%d исключённых или перенесённых дня остались, так как для их пропуска нужно более %d соб.: %s</numerusform>
            <numerusform>%d исключённых или перенесённых дней остались, так как для их пропуска нужно более %d соб.: %s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="113"/>
        <source>in %s %d occurrences are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>в %s %d повторение — %s: %s</numerusform>
            <numerusform>в %s %d повторения — %s: %s</numerusform>
            <numerusform>в %s %d повторений — %s: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="114"/>
        <source>in %s 1 occurrence is %s: %s</source>
        <translation>в %s 1 повторение — %s: %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="116"/>
        <source>in %s %d occurrences a year are %s: %s</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>в %s %d повторение в год — %s: %s</numerusform>
            <numerusform>в %s %d повторения в год — %s: %s</numerusform>
            <numerusform>в %s %d повторений в год — %s: %s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="117"/>
        <source>in %s 1 occurrence a year is %s: %s</source>
        <translation>в %s 1 повторение в год — %s: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="118"/>
        <source>an hour earlier</source>
        <translation>на час раньше</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="119"/>
        <source>an hour later</source>
        <translation>на час позже</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="121"/>
        <source>%d hours earlier</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>на %d час раньше</numerusform>
            <numerusform>на %d часа раньше</numerusform>
            <numerusform>на %d часов раньше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="123"/>
        <source>%d hours later</source>
        <extracomment>Shown for every count of hours but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>на %d час позже</numerusform>
            <numerusform>на %d часа позже</numerusform>
            <numerusform>на %d часов позже</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="124"/>
        <source>%d minutes earlier</source>
        <translation>
            <numerusform>на %d минуту раньше</numerusform>
            <numerusform>на %d минуты раньше</numerusform>
            <numerusform>на %d минут раньше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="125"/>
        <source>%d minutes later</source>
        <translation>
            <numerusform>на %d минуту позже</numerusform>
            <numerusform>на %d минуты позже</numerusform>
            <numerusform>на %d минут позже</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="126"/>
        <source>%s to %s</source>
        <translation>%s – %s</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="127"/>
        <source>%s and %d more</source>
        <translation>
            <numerusform>%s и ещё %d</numerusform>
            <numerusform>%s и ещё %d</numerusform>
            <numerusform>%s и ещё %d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="128"/>
        <source>%d excluded or moved day(s) left out</source>
        <translation>
            <numerusform>пропущен %d исключённый или перенесённый день</numerusform>
            <numerusform>пропущены %d исключённых или перенесённых дня</numerusform>
            <numerusform>пропущено %d исключённых или перенесённых дней</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="129"/>
        <source>in %s the occurrences lie at another time of day than DTSTART; imported at theirs</source>
        <translation>в %s повторения приходятся на другое время суток, чем DTSTART; импортированы в своё время</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="132"/>
        <source>its start date is not a day of the years 1900 to 2100; left out</source>
        <translation>дата начала вне 1900–2100 годов; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="133"/>
        <source>its rule has no occurrence; left out</source>
        <translation>у правила нет повторений; пропущено</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="134"/>
        <source>its rule holds values the editor never stores; exported as a single event</source>
        <translation>в правиле есть значения, которые редактор не сохраняет; экспортировано как одно событие</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="135"/>
        <source>its end time is before its begin time; exported without it</source>
        <translation>время конца раньше времени начала; экспортировано без него</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="136"/>
        <source>its begin or end time is not a time of day; exported without times</source>
        <translation>время начала или конца — не время суток; экспортировано без времени</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="137"/>
        <source>its reminder holds values the editor never stores; exported without it</source>
        <translation>в напоминании есть значения, которые редактор не сохраняет; экспортировано без него</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="139"/>
        <source>Location: %s</source>
        <translation>Место: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="140"/>
        <source>URL: %s</source>
        <translation>URL: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="141"/>
        <source>Categories: %s</source>
        <translation>Категории: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="142"/>
        <source>Organizer: %s</source>
        <translation>Организатор: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="143"/>
        <source>Attendees: %s</source>
        <translation>Участники: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="145"/>
        <source>%s holds &quot;%s&quot;, which is not %s</source>
        <translation>%s содержит «%s», а это не %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="146"/>
        <source>the parameter &quot;%s&quot; has no name Orvana can read</source>
        <translation>у параметра «%s» нет имени, понятного Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="147"/>
        <source>the parameter &quot;%s&quot; has a value Orvana cannot read</source>
        <translation>у параметра «%s» значение, непонятное Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="148"/>
        <source>&quot;%s&quot; is not a property</source>
        <translation>«%s» — не свойство</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="149"/>
        <source>&quot;%s&quot; has no property name Orvana can read</source>
        <translation>у «%s» нет имени свойства, понятного Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="150"/>
        <source>a date and time</source>
        <translation>дата и время</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="151"/>
        <source>a date</source>
        <translation>дата</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="152"/>
        <source>a length of time</source>
        <translation>длительность</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="153"/>
        <source>a repeat rule</source>
        <translation>правило повторения</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="154"/>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="155"/>
        <source>a period of time</source>
        <translation>период времени</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="156"/>
        <source>a position</source>
        <translation>позиция</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="157"/>
        <source>an offset from UTC</source>
        <translation>смещение от UTC</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="158"/>
        <source>a %s value</source>
        <translation>значение %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="159"/>
        <source>the reminder at %s is after the start; the reminder is at the start</source>
        <translation>напоминание в %s позже начала; напоминание в момент начала</translation>
    </message>
    <message>
        <location filename="../src/res/strings_interchange.cpp" line="163"/>
        <source>(%s and %d more)</source>
        <translation>(%s и ещё %d)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_interchange.cpp" line="164"/>
        <source>%d RDATE or EXDATE values past the first 100,000 of a line are not read</source>
        <translation>
            <numerusform>%d значение RDATE или EXDATE сверх первых 100 000 в строке не прочитано</numerusform>
            <numerusform>%d значения RDATE или EXDATE сверх первых 100 000 в строке не прочитаны</numerusform>
            <numerusform>%d значений RDATE или EXDATE сверх первых 100 000 в строке не прочитаны</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/res/menus.cpp" line="33"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <extracomment>Menu texts: the key after the tab stays as it is.</extracomment>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus.cpp" line="34"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Вернуть	Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>MenusApp</name>
    <message>
        <location filename="../src/res/menus_app.cpp" line="30"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="31"/>
        <source>&amp;New	Ctrl+N</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Создать	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="32"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Со&amp;хранить	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="34"/>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="35"/>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Импорт iCalendar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="36"/>
        <source>&amp;Export iCalendar...</source>
        <translation>&amp;Экспорт iCalendar...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="37"/>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать...	Ctrl+P</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="38"/>
        <source>Print Pre&amp;view</source>
        <translation>Просмотр пе&amp;чати</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="39"/>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Настройка печати...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="42"/>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="43"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Выход	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="44"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Календарь</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="45"/>
        <source>&amp;Previous Day	F2</source>
        <translation>&amp;Предыдущий день	F2</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="46"/>
        <source>Next &amp;Day	F3</source>
        <translation>&amp;Следующий день	F3</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="47"/>
        <source>P&amp;revious Week	F4</source>
        <translation>П&amp;редыдущая неделя	F4</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="48"/>
        <source>&amp;Next Week	F5</source>
        <translation>С&amp;ледующая неделя	F5</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="49"/>
        <source>Pre&amp;vious Month	F6</source>
        <translation>Пре&amp;дыдущий месяц	F6</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="50"/>
        <source>Next &amp;Month	F7</source>
        <translation>Сл&amp;едующий месяц	F7</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="51"/>
        <source>Prev&amp;ious Year	F8</source>
        <translation>Пред&amp;ыдущий год	F8</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="52"/>
        <source>Next &amp;Year	F9</source>
        <translation>Следу&amp;ющий год	F9</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="53"/>
        <source>&amp;Today	F10</source>
        <translation>Се&amp;годня	F10</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="54"/>
        <source>&amp;Week...</source>
        <translation>&amp;Неделя...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="55"/>
        <source>&amp;Events</source>
        <translation>&amp;События</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="56"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="57"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Вернуть	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="58"/>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="59"/>
        <source>&amp;Display...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="60"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="61"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="62"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Выре&amp;зать	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="63"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="64"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авить	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="65"/>
        <source>Delete E&amp;xpired Events...</source>
        <translation>Удалить прошед&amp;шие события...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="68"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Исходная ши&amp;рина столбцов</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="69"/>
        <source>Remin&amp;ders</source>
        <translation>&amp;Напоминания</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="71"/>
        <source>&amp;Display Reminders...	F11</source>
        <translation>&amp;Показать напоминания...	F11</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="72"/>
        <source>&amp;Search</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="73"/>
        <source>Sea&amp;rch...	F12</source>
        <translation>&amp;Найти...	F12</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="75"/>
        <source>&amp;View Previous Search Results...</source>
        <translation>&amp;Предыдущие результаты поиска...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="76"/>
        <source>O&amp;ptions</source>
        <translation>Пара&amp;метры</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="77"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="78"/>
        <source>&amp;Toolbar</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="79"/>
        <source>Status &amp;Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="80"/>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="81"/>
        <source>&amp;Orvana Help Topics</source>
        <translation>&amp;Разделы справки Orvana</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="82"/>
        <source>&amp;Using Help</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Как пользоваться справкой</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="83"/>
        <source>Visit Our &amp;Web Site</source>
        <translation>Посетить наш &amp;веб-сайт</translation>
    </message>
    <message>
        <location filename="../src/res/menus_app.cpp" line="84"/>
        <source>&amp;About Orvana...</source>
        <translation>&amp;О программе Orvana...</translation>
    </message>
</context>
<context>
    <name>MenusEditor</name>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="14"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="15"/>
        <source>&amp;Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_editor.cpp" line="16"/>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
</context>
<context>
    <name>MenusExpired</name>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;События</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="16"/>
        <source>&amp;Display...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="17"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="18"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="19"/>
        <source>Delete &amp;All...</source>
        <translation>Удалить &amp;все...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_expired.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Исходная ши&amp;рина столбцов</translation>
    </message>
</context>
<context>
    <name>MenusReminders</name>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;События</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="16"/>
        <source>&amp;Acknowledge</source>
        <translation>По&amp;дтвердить</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="17"/>
        <source>&amp;Display...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="18"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="19"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="21"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="22"/>
        <source>&amp;Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_reminders.cpp" line="25"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Исходная ши&amp;рина столбцов</translation>
    </message>
</context>
<context>
    <name>MenusSearch</name>
    <message>
        <location filename="../src/res/menus_search.cpp" line="14"/>
        <source>&amp;Events</source>
        <translation>&amp;События</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="15"/>
        <source>&amp;Display...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="16"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="17"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="19"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="20"/>
        <source>&amp;Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_search.cpp" line="23"/>
        <source>&amp;Restore Column Widths</source>
        <translation>Исходная ши&amp;рина столбцов</translation>
    </message>
</context>
<context>
    <name>MenusWeek</name>
    <message>
        <location filename="../src/res/menus_week.cpp" line="32"/>
        <source>Ca&amp;lendar</source>
        <translation>&amp;Календарь</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="33"/>
        <source>&amp;Previous Week</source>
        <translation>&amp;Предыдущая неделя</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="34"/>
        <source>&amp;Next Week</source>
        <translation>&amp;Следующая неделя</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="35"/>
        <source>&amp;This Week</source>
        <translation>&amp;Эта неделя</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="36"/>
        <source>&amp;Events</source>
        <translation>&amp;События</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="37"/>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="38"/>
        <source>&amp;Display...</source>
        <translation>&amp;Показать...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="39"/>
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="40"/>
        <source>D&amp;elete...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="41"/>
        <source>Cu&amp;t</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="42"/>
        <source>&amp;Copy</source>
        <translatorcomment>longer: the usual Russian term; no shorter one</translatorcomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/res/menus_week.cpp" line="43"/>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
</context>
<context>
    <name>OtherStrings</name>
    <message>
        <location filename="../src/res/strings_other.cpp" line="8"/>
        <source>Add</source>
        <translatorcomment>longer: the usual Russian noun for the undo step</translatorcomment>
        <translation>Добавление</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="9"/>
        <source>Modify</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="10"/>
        <source>Move</source>
        <translatorcomment>longer: the usual Russian noun for the undo step</translatorcomment>
        <translation>Перемещение</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="11"/>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="12"/>
        <source>Cut</source>
        <translatorcomment>longer: the usual Russian noun for the undo step</translatorcomment>
        <translation>Вырезание</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="13"/>
        <source>Delete All</source>
        <translation>Удаление всех</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="14"/>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="15"/>
        <source>Acknowledge</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="16"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location filename="../src/res/strings_other.cpp" line="17"/>
        <source>Drop Copy</source>
        <translation>Копирование</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="22"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 — не обычный файл.</translation>
    </message>
    <message>
        <location filename="../src/print/pdfoutput.cpp" line="38"/>
        <source>the pages could not be written</source>
        <translation>не удалось записать страницы</translation>
    </message>
</context>
<context>
    <name>PrintStrings</name>
    <message>
        <location filename="../src/res/strings_print.cpp" line="10"/>
        <source>%s %s Priority: %d Misc: %s</source>
        <translation>%s %s Приоритет: %d Прочее: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="11"/>
        <source>Details: %s</source>
        <translation>Подробности: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="14"/>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="15"/>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="16"/>
        <source>No printer is installed.</source>
        <translation>Не установлено ни одного принтера.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="17"/>
        <source>There is no printer named %s.</source>
        <translation>Нет принтера с именем %s.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_print.cpp" line="18"/>
        <source>The pages could not be printed.</source>
        <translation>Не удалось напечатать страницы.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../src/platform/widgets/printdialogs.cpp" line="71"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>RemindersStrings</name>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="10"/>
        <source>&amp;5 minutes</source>
        <translation>&amp;5 минут</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="11"/>
        <source>1&amp;0 minutes</source>
        <translation>1&amp;0 минут</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="12"/>
        <source>&amp;15 minutes</source>
        <translation>&amp;15 минут</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="13"/>
        <source>&amp;30 minutes</source>
        <translation>&amp;30 минут</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="14"/>
        <source>1 &amp;hour</source>
        <translation>1 &amp;час</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="15"/>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="16"/>
        <source>%d reminders</source>
        <translation>Напоминаний: %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="18"/>
        <source>%s — %s at %s</source>
        <translation>%s — %s в %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="19"/>
        <source>Acknowledge</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="20"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="21"/>
        <source>and %d more</source>
        <translation>и ещё %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="22"/>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <location filename="../src/res/strings_reminders.cpp" line="23"/>
        <source>%d reminder came due while Orvana was closed</source>
        <translation>Пока Orvana была закрыта, пришло напоминаний: %d</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/res/strings_reminders.cpp" line="25"/>
        <source>%d reminders came due while Orvana was closed</source>
        <extracomment>Shown for every count but 1, which has its own text.</extracomment>
        <translation>
            <numerusform>Пока Orvana была закрыта, пришло %d напоминание</numerusform>
            <numerusform>Пока Orvana была закрыта, пришло %d напоминания</numerusform>
            <numerusform>Пока Orvana была закрыта, пришло %d напоминаний</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchStrings</name>
    <message>
        <location filename="../src/res/strings_search.cpp" line="9"/>
        <source>Next: %s</source>
        <translation>Следующее: %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_search.cpp" line="10"/>
        <source>No later occurrence</source>
        <translation>Больше повторений нет</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <location filename="../src/platform/widgets/services.cpp" line="36"/>
        <source>%1 could not be opened: no web browser could be started.

Install a web browser and xdg-utils (the xdg-open command), then try again.</source>
        <translation>Не удалось открыть %1: не запускается ни один веб-браузер.

Установите веб-браузер и xdg-utils (команду xdg-open) и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>SettingsStrings</name>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="10"/>
        <source>Start-up file</source>
        <translation>Файл при запуске</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="11"/>
        <source>.WAV file</source>
        <translation>Файл .WAV</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="13"/>
        <source>&amp;Keep running in the notification area when the window is closed</source>
        <translation>&amp;Оставаться в области уведомлений после закрытия окна</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="15"/>
        <source>Start &amp;Orvana when I log in</source>
        <translation>Запускать Orvana при в&amp;ходе в систему</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="17"/>
        <source>This desktop has no notification area to keep running in.</source>
        <translation>В этом рабочем столе нет области уведомлений, где можно было бы остаться.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="19"/>
        <source>Orvana could not write %s (%s), so it will not start when you log in.</source>
        <translation>Orvana не удалось записать %s (%s), поэтому она не будет запускаться при входе в систему.</translation>
    </message>
    <message>
        <location filename="../src/res/strings_settings.cpp" line="22"/>
        <source>Orvana could not remove %s (%s), so it will still start when you log in.</source>
        <translation>Orvana не удалось удалить %s (%s), поэтому она по-прежнему будет запускаться при входе в систему.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <location filename="../src/platform/widgets/sound.cpp" line="33"/>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="15"/>
        <source>%1: deleted on the server, deleted here</source>
        <translation>%1: удалено на сервере, удалено здесь</translation>
    </message>
    <message>
        <location filename="../src/sync/syncapply.cpp" line="35"/>
        <source>%1: changed here and on the server; both versions are kept</source>
        <translation>%1: изменено здесь и на сервере; сохранены обе версии</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="47"/>
        <source>The sync was stopped.</source>
        <translation>Синхронизация остановлена.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncsend.cpp" line="71"/>
        <source>%1 cannot be sent: %2</source>
        <translation>Не удаётся отправить %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="126"/>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="215"/>
        <source>The sync state is not in a form this program can read; it is built again from the server.</source>
        <translation>Состояние синхронизации записано в формате, который эта программа не может прочитать; оно будет заново построено по данным сервера.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="222"/>
        <source>The sync state was written by a later version of Orvana; update Orvana to sync this calendar.</source>
        <translation>Состояние синхронизации записано более новой версией Orvana; обновите Orvana, чтобы синхронизировать этот календарь.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="250"/>
        <source>the line is damaged and is left out</source>
        <translation>строка повреждена и пропущена</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="298"/>
        <source>the line cannot be read and is left out</source>
        <translation>не удаётся прочитать строку; она пропущена</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="314"/>
        <location filename="../src/sync/syncstate.cpp" line="347"/>
        <source>The sync state %1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать состояние синхронизации %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="325"/>
        <source>The sync state %1 is not a regular file.</source>
        <translation>Состояние синхронизации %1 — не обычный файл.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="332"/>
        <source>The sync state %1 is too large to be one; it is built again from the server.</source>
        <translation>Файл %1 слишком велик для состояния синхронизации; оно будет заново построено по данным сервера.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="367"/>
        <source>The sync state %1 cannot be written: %2.</source>
        <translation>Не удаётся записать состояние синхронизации %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="385"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../src/sync/syncstate.cpp" line="415"/>
        <source>The sync journal %1 cannot be written: %2.</source>
        <translation>Не удаётся записать журнал синхронизации %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="19"/>
        <source>Sent: %1, Received: %2, Deleted here: %3, Deleted there: %4, Conflicts: %5</source>
        <translation>Отправлено: %1, получено: %2, удалено здесь: %3, удалено там: %4, конфликтов: %5</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="93"/>
        <source>The calendar must be saved to a file before it is synchronized.</source>
        <translation>Перед синхронизацией календарь нужно сохранить в файл.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="102"/>
        <source>The sync state beside the calendar was written by a later version.</source>
        <translation>Состояние синхронизации рядом с календарём записано более новой версией.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="106"/>
        <source>The sync state beside the calendar cannot be read.</source>
        <translation>Не удаётся прочитать состояние синхронизации рядом с календарём.</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="116"/>
        <source>The calendar is bound to another server calendar: %1</source>
        <translation>Календарь привязан к другому календарю на сервере: %1</translation>
    </message>
    <message>
        <location filename="../src/sync/syncengine.cpp" line="124"/>
        <source>The calendar is not bound to a server calendar yet.</source>
        <translation>Календарь пока не привязан к календарю на сервере.</translation>
    </message>
</context>
<context>
    <name>ViewStrings</name>
    <message>
        <location filename="../src/res/strings_views.cpp" line="9"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="10"/>
        <source>Begins</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="11"/>
        <source>Ends</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="12"/>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="13"/>
        <source>Misc.</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="14"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="15"/>
        <source>Days Until</source>
        <translation>Осталось дней</translation>
    </message>
    <message>
        <location filename="../src/res/strings_views.cpp" line="17"/>
        <source>E&amp;vents on %s</source>
        <translation>&amp;События на %s</translation>
    </message>
</context>
<context>
    <name>WeekStrings</name>
    <message>
        <location filename="../src/res/strings_week.cpp" line="11"/>
        <source>Begins %s</source>
        <translation>Начало %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="12"/>
        <source>Ends %s</source>
        <translation>Конец %s</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="13"/>
        <source>Priority %d</source>
        <translation>Приоритет %d</translation>
    </message>
    <message>
        <location filename="../src/res/strings_week.cpp" line="14"/>
        <source>Date Range</source>
        <translation>Диапазон дат</translation>
    </message>
</context>
</TS>
