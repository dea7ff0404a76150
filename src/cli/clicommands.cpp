// orvana-cli commands: the event records of a file as JSON, a day-by-day agenda, a read-write
// conversion and the printed pages as PDF, on the same store, file and page code as the desktop program.
#include "cli/clicommands.h"

#include "cli/calendarlock.h"
#include "cli/clistream.h"
#include "cli/jsonwriter.h"
#include "interchange/icalexport.h"
#include "interchange/icalfile.h"
#include "interchange/icalimport.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "model/ruletext.h"
#include "platform/commandline.h"
#include "platform/localetexts.h"
#include "platform/sessionfolder.h"
#include "res/ids_interchange.h"
#include "res/strings.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"
#include "store/docresult.h"
#include "store/eventchange.h"
#include "store/eventmeta.h"
#include "store/search.h"
#include "store/vantrydoc.h"

#ifdef ORVANA_CLI_PRINT
#include "print/papersize.h"
#include "print/pdfoutput.h"
#include "print/printpage.h"
#include "print/printsettings.h"

#include <QGuiApplication>
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Under a sanitizer everything is freed, so that its leak check still sees every owner.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreeAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
// GCC announces its address sanitizer with a macro, Clang through __has_feature. The inner test
// stands on its own line because a preprocessor without __has_feature could not parse the call,
// even behind a defined() check in the same condition.
constexpr bool kFreeAtExit = true;
#else
constexpr bool kFreeAtExit = false;
#endif
#else
constexpr bool kFreeAtExit = false;
#endif

// What a command of orvana-cli's own run holds until the process ends is left to the operating system:
// freeing 100,000 events one by one is a sixth of a short run. In-process runs (tests) free it.
template <typename T> void LeaveAtExit(bool leave, T& value) {
    // The value is moved into a heap object that nothing deletes, so the caller's variable is left
    // empty and its destructor has next to nothing to do. For a vector or a unique_ptr the move is
    // a few pointers, whatever the number of events. Call it after the last use of the value: a
    // unique_ptr passed here is null afterwards.
    if (leave && !kFreeAtExit)
        static_cast<void>(new T(std::move(value)));
}

// The usage lines and the help. Command names, option names and the words of a RULE stay English in
// every language; the upper-case placeholders (FILE, CAL, TEXT) may be translated.
//: Command names and option names (--json) stay as they are.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "CliCommands", "usage: orvana-cli dump FILE\n"
                   "       orvana-cli agenda FILE --from YYYY-MM-DD --to YYYY-MM-DD [--json] [--color]\n"
                   "       orvana-cli agenda FILE --from YYYY-MM-DD --days N [--json] [--color]\n"
                   "       orvana-cli convert IN OUT [--meta]\n"
                   "       orvana-cli export CAL.orv OUT.ics\n"
                   "       orvana-cli import IN.ics CAL.orv\n"
                   "       orvana-cli print FILE --from YYYY-MM-DD --to YYYY-MM-DD\n"
                   "                  --format month|daily --pdf OUT.pdf\n"
                   "                  [--font-size PT] [--margins L,T,R,B]\n"
                   "       orvana-cli add CAL.orv --date YYYY-MM-DD --description TEXT [--begin HH:MM]\n"
                   "                  [--end HH:MM] [--details TEXT] [--priority 1..10]\n"
                   "                  [--remind 15m|2h|1d] [--repeat RULE] [--until YYYY-MM-DD] [--json]\n"
                   "       orvana-cli edit CAL.orv UID [--date YYYY-MM-DD] [--description TEXT]\n"
                   "                  [--begin HH:MM] [--end HH:MM|none] [--details TEXT]\n"
                   "                  [--priority 1..10] [--remind 15m|2h|1d|none] [--repeat RULE|none]\n"
                   "                  [--until YYYY-MM-DD|none] [--json]\n"
                   "       orvana-cli delete CAL.orv (UID... | --match TEXT --date YYYY-MM-DD)\n"
                   "       orvana-cli search CAL.orv WORDS... [--whole-word] [--case] [--details] [--any]\n"
                   "                  [--from YYYY-MM-DD --to YYYY-MM-DD] [--at YYYY-MM-DDTHH:MM] [--json]\n"
                   "       orvana-cli reminders CAL.orv [--at YYYY-MM-DDTHH:MM] [--json]\n"
                   "       orvana-cli next CAL.orv [--count N] [--at YYYY-MM-DDTHH:MM] [--json]\n"
                   "       orvana-cli --version | --help\n");

// The help after the usage lines, one text a paragraph.
const char* const kHelp[] = {
    //: Command names and option names (--json) stay as they are.
    QT_TRANSLATE_NOOP(
        "CliCommands",
        "Commands:\n"
        "  dump FILE        Print every event record of the calendar FILE as JSON, in file order.\n"
        "  agenda FILE      List the events of each day from --from to --to (inclusive), or of --days N\n"
        "                   days from --from, ordered by begin time; days without events are left out.\n"
        "                   --json prints JSON. On a terminal the lines fit its width and have colour\n"
        "                   (not with NO_COLOR set); --color gives colour anywhere.\n"
        "  convert IN OUT   Read the calendar IN and write it to OUT (no backup copy; with --meta also\n"
        "                   OUT.meta, the sidecar that keeps each event's UID).\n"
        "  export CAL OUT   Write every event of the calendar CAL to the iCalendar file OUT.\n"
        "  import IN CAL    Add the events of the iCalendar file IN to the calendar CAL (made when missing,\n"
        "                   saved with its backup copy) and print a line for each event that was changed\n"
        "                   or skipped, then the counts.\n"
        "  print FILE       Write the printed pages of FILE from --from to --to as the PDF --pdf OUT.pdf:\n"
        "                   --format month gives one calendar month a page (the range widened to whole\n"
        "                   months), daily the events of each day as lines. --font-size (whole points) and\n"
        "                   --margins (inches) replace the printer font's size and the margins of the\n"
        "                   settings.\n"
        "  add CAL          Add an event to the calendar CAL (made when missing) and print it with its UID\n"
        "                   (--json: one object as dump prints it). Without --begin it has no time of day.\n"
        "                   Checked as the event editor checks it; a repeating event starts on its first\n"
        "                   occurrence on or after --date.\n"
        "  edit CAL UID     Change the fields given of the event UID and print it (--json as add); none\n"
        "                   clears --end, --remind, --repeat and --until.\n"
        "  delete CAL       Delete the events UID...; or with --match TEXT --date D the one event of that\n"
        "                   day whose description holds TEXT (more or none: they are listed, nothing\n"
        "                   changes).\n"
        "  search CAL       The events whose description holds every one of WORDS (words, or \"quoted\n"
        "                   phrases\"; an argument with spaces is a phrase), each with its next occurrence\n"
        "                   on or after today (--at sets today): --any one of them, --whole-word whole\n"
        "                   words, --case the same case, --details in the details too, --from and --to\n"
        "                   start dates in that range. --json prints JSON.\n"
        "  reminders CAL    The reminders due at --at (default now), as Display Reminders lists them.\n"
        "                   --json prints JSON.\n"
        "  next CAL         The next --count (default 1) occurrences from --at (default now), one a line:\n"
        "                   \"14:00 Dentist (in 2 h)\". --json prints JSON.\n"
        "  --version        Print the version.\n"
        "  --help           Print this help.\n"),
    //: The words of a rule (daily, every, weeks, mon, first, last, of, ...) stay English: orvana-cli reads
    //: them so in every language.
    QT_TRANSLATE_NOOP(
        "CliCommands",
        "RULE (--repeat): daily | every N days | weekly [DAYS] | every N weeks [DAYS] |\n"
        "  monthly [D] | monthly ORDINAL KIND | every N months D | every N months ORDINAL KIND |\n"
        "  yearly [MONTH D] | yearly ORDINAL KIND of MONTH. DAYS: mon,thu (sun to sat, also weekdays,\n"
        "  weekends); ORDINAL: first, second, third, fourth, last (or 1st to 4th); KIND: a day of the week,\n"
        "  day, weekday or weekend day; MONTH: jan to dec. Left out, DAYS, D and MONTH D are the start\n"
        "  date's. Examples: \"every 2 weeks fri\", \"monthly last friday\", \"yearly 2nd sunday of "
        "may\".\n"),
    //: today, tomorrow, yesterday and the weekday names stay English: orvana-cli reads them so.
    QT_TRANSLATE_NOOP(
        "CliCommands",
        "Dates are YYYY-MM-DD within the years 1900 to 2100; --from and --to of agenda and search also take\n"
        "today, tomorrow, yesterday, +7d, -3d or a weekday name (that day on or after today). Dates, times\n"
        "and the first day of the week follow the locale of LC_ALL, LC_TIME or LANG.\n"
        "Changes are saved with the backup copy and the sidecar, under the lock file CAL.orv.lock beside\n"
        "the calendar. When Orvana has the calendar open the change is handed to it (and saved there unless\n"
        "it has other unsaved changes); where it cannot take it, nothing is changed and the status is 1.\n"
        "Exit status: 0 success, 1 a file could not be read or written or a change could not be made,\n"
        "2 wrong usage.\n"),
};

// The usage lines in the user's language.
QString UsageText() {
    // QT_TRANSLATE_NOOP marks the text for the translators and leaves it English, so the lookup
    // happens here, at the call, when a translator has had the chance to be installed.
    return QCoreApplication::translate("CliCommands", kUsage);
}

// The whole help: the program, the usage lines, then each paragraph after a blank line.
QString HelpText() {
    //: %1 is the version number
    QString text =
        QCoreApplication::translate("CliCommands", "orvana-cli %1: the Orvana calendar without a display.")
            .arg(QLatin1String(ORVANA_VERSION)) +
        QStringLiteral("\n\n") + UsageText();
    // Each paragraph ends with its own line break, as the usage lines do, so one more in front of
    // it makes the blank line between them.
    for (const char* paragraph : kHelp)
        text += u'\n' + QCoreApplication::translate("CliCommands", paragraph);
    return text;
}

// A problem after the name of the command it is about: "agenda: --days needs a number of days".
QString CommandProblem(const char* command, const QString& problem) {
    //: %1 is a command of orvana-cli (agenda, print, ...), %2 what is wrong with its arguments
    return QCoreApplication::translate("CliCommands", "%1: %2").arg(QLatin1String(command), problem);
}

// The error line about a file: "orvana-cli: home.orv: Unexpected file format."
QByteArray FileErrorLine(const QString& path, const QString& text) {
    //: %1 is a file's path, %2 what happened to it
    return QCoreApplication::translate("CliCommands", "orvana-cli: %1: %2").arg(path, text).toUtf8() + '\n';
}

// Collects the error line and the status of a failed command.
struct SFailure {
    // A reference to the caller's error bytes, which must outlive this object. It is also why the
    // methods can be const and still append: the reference is fixed, the bytes behind it are not.
    QByteArray& m_err;

    // For wrong arguments: the line points to the help and the status is Usage. The problem may
    // quote what the user typed, so the whole of it passes through DisplayName before it is
    // encoded. Nothing is thrown or printed here; the caller has to return the status.
    CliStatus Usage(const QString& problem) const {
        m_err += QCoreApplication::translate("CliCommands", "orvana-cli: %1 (see orvana-cli --help)")
                     .arg(DisplayName(problem))
                     .toUtf8() +
                 '\n';
        return CliStatus::Usage;
    }

    // One line naming the file, with the texts of the store's entries run together.
    CliStatus File(const QString& path, const SDocResult& result) const {
        // The store can report several errors for one file. They are turned into texts first, and
        // the list overload below decides how they share a line.
        QStringList texts;
        for (const SDocError& error : result.errors)
            texts << DocErrorText(error);
        return File(path, texts);
    }

    CliStatus File(const QString& path, const QString& text) const { return File(path, QStringList{text}); }

    // The other File overloads end here. Each text is cut to a single line by simplified(), blank
    // ones are dropped, and a full stop is put between two texts when the first has no closing
    // mark. "Cannot open" and "Access denied." become "Cannot open. Access denied.", while "Cannot
    // open:" is followed by a space alone.
    CliStatus File(const QString& path, const QStringList& texts) const {
        QString text;
        for (const QString& each : texts) {
            const QString line = each.simplified();
            if (line.isEmpty())
                continue;
            if (!text.isEmpty()) {
                if (!text.endsWith(u'.') && !text.endsWith(u'!') && !text.endsWith(u'?') &&
                    !text.endsWith(u':'))
                    text += u'.';
                text += u' ';
            }
            text += line;
        }
        // With no usable text the line would end after the file's name, so a general one stands
        // in. It is looked up in the DocResult context, not in CliCommands, and moving it there
        // would lose its translation.
        if (text.isEmpty())
            text = QCoreApplication::translate("DocResult", "Unexpected file format.");
        m_err += FileErrorLine(path, text);
        return CliStatus::Failed;
    }

    // An output that is the calendar read (or its sidecar), under any name: refused, not written over.
    CliStatus ReplacesInput(const QString& out, const QString& calendar) const {
        // The line names the output file, since that is the argument to change, and the calendar
        // appears inside the text. The status is Failed, not Usage: the arguments are well formed.
        return File(out, QCoreApplication::translate(
                             "CliCommands", "writing it would replace the calendar %1; nothing was written")
                             .arg(calendar));
    }

    // A name given in bytes that are not UTF-8: refused, so that no other file is read or written.
    CliStatus InexactName(const QString& path) const {
        m_err += FileErrorLine(DisplayName(path), InexactFileNameText(path));
        return CliStatus::Failed;
    }
};

// Options and positional arguments of one command.
struct SCommandLine {
    QStringList positional;
    QString from;
    QString to;
    // The has flags record that an option was given, which its text cannot show: --from with an
    // empty value leaves from as empty as no --from at all.
    bool json = false;
    bool hasFrom = false;
    bool hasTo = false;
};

// Parses the arguments after a command into parser (its options added), each judged where it stands as
// the arguments are read in order: the first of an option not in accepted, an option without its value
// and an option given twice (unless in mayRepeat) is the one reported; missing(name) is the message for
// an option without its value.
bool ParseInOrder(QCommandLineParser& parser, const QStringList& args,
                  const QList<QCommandLineOption>& accepted, const QStringList& mayRepeat,
                  const std::function<QString(const QString&)>& missing, QString& problem) {
    // An index into args, negative when each option is an accepted one. With "home.orv --json
    // --bogus --to" and only --json accepted it is 2, so the parser sees the first two arguments
    // and the rest cannot cause an error of its own.
    const qsizetype misspelled = FirstMisspelledOption(args, 0, accepted, true);
    // The parser wants the program first; only what comes before a wrong option is parsed.
    const bool parsed = parser.parse(QStringList{QStringLiteral("orvana-cli")} +
                                     (misspelled < 0 ? args : args.first(misspelled)));

    // The first option seen a second time, by its place among the options.
    const QStringList names = parser.optionNames();
    // optionNames() lists the options in the order they were found, repeats included. For --from,
    // --to, --from the third name is already among the two before it, so repeated becomes 2. The
    // search stops at the first such place, because that is the one to report.
    qsizetype repeated = -1;
    for (qsizetype i = 0; i < names.size() && repeated < 0; ++i)
        if (!mayRepeat.contains(names[i]) && names.first(i).contains(names[i]))
            repeated = i;
    // The parser can only miss the value of the last option (an option as the last argument), which
    // comes before its being a repeat.
    const bool missingValue = !parsed;
    // A repeat stands before a missing value unless both are the same last option. "--from A
    // --from B --to" gives repeated 1 of three names, so the repeat is told. "--to A --to" gives
    // repeated 1 of two names, and there the missing value is told instead.
    if (repeated >= 0 && !(missingValue && repeated == names.size() - 1)) {
        problem = QCoreApplication::translate("CliCommands", "--%1 is given twice").arg(names[repeated]);
        return false;
    }
    if (missingValue) {
        problem = missing(names.last());
        return false;
    }
    // This comes last because the parsed part ends just before the misspelled option: whatever the
    // two checks above found stands earlier on the command line.
    if (misspelled >= 0) {
        problem = QCoreApplication::translate("CliCommands", "unknown option '%1'").arg(args[misspelled]);
        return false;
    }
    return true;
}

// Splits the arguments after the command; false with the problem set on an unknown or incomplete option.
bool ParseArguments(const QStringList& args, bool agendaOptions, SCommandLine& line, QString& problem) {
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QList<QCommandLineOption> options{json, from, to};
    QCommandLineParser parser;
    // The parser is given all three options, whichever of them are accepted, because isSet() and
    // value() below ask for each one and QCommandLineParser warns about an option it was not told
    // of.
    parser.addOptions(options);
    // Only agenda takes them; for the other commands each is a wrong option, never parsed.
    // --json may repeat.
    if (!ParseInOrder(
            parser, args, agendaOptions ? options : QList<QCommandLineOption>{}, json.names(),
            [](const QString& name) {
                return QCoreApplication::translate("CliCommands", "--%1 needs a date (YYYY-MM-DD)").arg(name);
            },
            problem))
        return false;
    // The line is filled after the arguments have passed, so on failure the caller's struct keeps
    // its defaults and problem is the one thing set.
    line.positional = parser.positionalArguments();
    line.json = parser.isSet(json);
    line.hasFrom = parser.isSet(from);
    line.hasTo = parser.isSet(to);
    line.from = parser.value(from);
    line.to = parser.value(to);
    return true;
}

// A date of the tracked years from "YYYY-MM-DD"; false with the problem set otherwise.
bool ParseDay(const QString& option, const QString& text, COleDateTime& day, QString& problem) {
    // Three checks follow, from shape to calendar to range, each with its own message: "2027-2-3"
    // fails the pattern, 2027-02-30 has the shape but is not a real date, and 1899-12-31 is real
    // but before the tracked years. day is written after the last of them, so a failed call leaves
    // it as it was.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        problem = QCoreApplication::translate("CliCommands", "%1 expects a date as YYYY-MM-DD, not '%2'")
                      .arg(option, text);
        return false;
    }
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int dayOfMonth = match.captured(3).toInt();
    if (!COleDateTime(year, month, dayOfMonth, 0, 0, 0).IsValid()) {
        problem = QCoreApplication::translate("CliCommands", "%1 %2 is not a real date").arg(option, text);
        return false;
    }
    // This must come after the check for a real date: in the other order a day such as 2027-02-30
    // could be told to lie outside the years, which would mislead the user.
    if (!IsValidDate(year, month, dayOfMonth)) {
        problem = QCoreApplication::translate("CliCommands", "%1 %2 lies outside the years %3 to %4")
                      .arg(option, text)
                      .arg(kFirstTrackedYear)
                      .arg(kLastTrackedYear);
        return false;
    }
    day = COleDateTime(year, month, dayOfMonth, 0, 0, 0);
    return true;
}

// Takes a year of any length, at the cost of a formatted string; IsoDayBytes below is the quick
// way for the usual four-digit years.
QString IsoDay(const SDateFields& f) {
    return QString::asprintf("%04d-%02d-%02d", f.year, f.month, f.day);
}

// "YYYY-MM-DD" of the fields into text (10 bytes) for a four-digit year; false for any other.
bool IsoDayBytes(const SDateFields& f, char* text) {
    // The limits keep each digit computed below between 0 and 9. The caller's buffer needs ten
    // bytes and gets no terminating zero, so the length has to travel with it. For 2027 the digits
    // are 2027 / 1000 = 2, 20 % 10 = 0, 202 % 10 = 2 and 2027 % 10 = 7. On false nothing has been
    // written.
    if (f.year < 1000 || f.year > 9999)
        return false;
    const int digits[] = {f.year / 1000, f.year / 100 % 10, f.year / 10 % 10, f.year % 10};
    for (int i = 0; i < 4; ++i)
        text[i] = char('0' + digits[i]);
    text[4] = '-';
    text[5] = char('0' + f.month / 10);
    text[6] = char('0' + f.month % 10);
    text[7] = '-';
    text[8] = char('0' + f.day / 10);
    text[9] = char('0' + f.day % 10);
    return true;
}

// "YYYY-MM-DD" at midnight, "YYYY-MM-DDTHH:MM:SS" otherwise, null for a null date, "invalid" for any
// other date that cannot be split into fields.
void WriteDate(CJsonWriter& json, const COleDateTime& date) {
    // A null date is a normal state (no acknowledged reminder, for instance), so it is told apart
    // before the fields are asked for. A reader of the JSON can then distinguish null from the
    // text "invalid".
    if (date.IsNull()) {
        json.Null();
        return;
    }
    const SDateFields f = date.GetFields();
    // A negative year is how GetFields shows a date it could not split; the other fields mean
    // nothing then.
    if (f.year < 0) {
        json.String(u"invalid");
        return;
    }
    // Ten bytes for the day and nine for "THH:MM:SS", without a terminating zero. Both PlainString
    // calls below pass the length for that reason.
    char text[19];
    // Years without exactly four digits take the formatted way. It makes the same two forms as the
    // quick one, with the time left out at midnight, so a reader sees no difference but the length
    // of the year.
    if (!IsoDayBytes(f, text)) {
        QString slow = IsoDay(f);
        if (f.hour != 0 || f.minute != 0 || f.second != 0)
            slow += QString::asprintf("T%02d:%02d:%02d", f.hour, f.minute, f.second);
        json.String(slow);
        return;
    }
    if (f.hour == 0 && f.minute == 0 && f.second == 0) {
        json.PlainString(text, 10);
        return;
    }
    const int clock[] = {f.hour, f.minute, f.second};
    // Each round writes three bytes: 10 to 12 hold "T" and the hour, 13 to 15 ":" and the minute,
    // 16 to 18 ":" and the second. The last index is 18, which just fits the 19 bytes.
    for (int i = 0; i < 3; ++i) {
        text[10 + 3 * i] = i == 0 ? 'T' : ':';
        text[11 + 3 * i] = char('0' + clock[i] / 10);
        text[12 + 3 * i] = char('0' + clock[i] % 10);
    }
    json.PlainString(text, 19);
}

// Hour and minute are written even for a time that is not set, so that a dump shows what the
// record holds; a reader has to look at "set" first.
void WriteTime(CJsonWriter& json, const CEventTime& time) {
    json.BeginObject(true);
    json.Key("hour");
    json.Int(time.GetHour());
    json.Key("minute");
    json.Int(time.GetMinute());
    json.Key("set");
    json.Bool(time.IsSet());
    json.EndObject();
}

// The one place that lays out a full record. dump uses it for each event, and add and edit with
// --json through PrintChanged, so a key added or renamed here changes the output of all three. The
// keys come out in the order of these calls.
void WriteRecord(CJsonWriter& json, const CEventItem& event) {
    json.BeginObject();
    json.Key("description");
    json.String(event.GetDescription());
    json.Key("details");
    json.String(event.GetDetails());
    json.Key("priority");
    json.Int(event.GetPriority());
    json.Key("start");
    WriteDate(json, event.GetStartDate());
    json.Key("begin");
    WriteTime(json, event.m_begin);
    json.Key("end");
    WriteTime(json, event.m_end);

    const CEventNotify& notify = event.m_notify;
    json.Key("reminder");
    json.BeginObject(true);
    json.Key("on");
    json.Bool(notify.IsOn());
    // The unit and amount go out as the stored numbers, also when the reminder is off, and so do
    // the kind and the three values of the repeat below. Nothing is interpreted, which keeps
    // records readable here that the editor would not make.
    json.Key("unit");
    json.Int(notify.m_unit);
    json.Key("amount");
    json.Int(notify.m_amount);
    json.Key("acknowledged");
    WriteDate(json, notify.m_acknowledged);
    json.EndObject();

    const CEventRepeat& repeat = event.m_repeat;
    json.Key("repeat");
    json.BeginObject();
    json.Key("on");
    json.Bool(repeat.IsOn());
    json.Key("kind");
    json.Int(repeat.m_kind);
    json.Key("values");
    json.BeginArray(true);
    json.Int(repeat.m_first);
    json.Int(repeat.m_second);
    json.Int(repeat.m_third);
    json.EndArray();
    json.Key("weekdays");
    json.BeginArray(true);
    // The weekdays are stored as integers, and anything other than zero counts as set. The array
    // keeps the stored order and length.
    for (const std::int32_t flag : repeat.m_weekdays)
        json.Bool(flag != 0);
    json.EndArray();
    json.Key("to");
    WriteDate(json, repeat.m_to);
    json.EndObject();

    json.Key("uid");
    // An event without an identity gets null, not an empty text, so that a script cannot take ""
    // for a UID to hand to edit or delete.
    if (event.m_uid.IsNull())
        json.Null();
    else
        json.String(event.m_uid.Text());

    json.EndObject();
}

// Reads the records through the file reader and not through CVantryDoc as the other reading
// commands do. The name is checked before anything is opened, and each later step depends on the
// success of the one before, so no JSON is begun for a file that fails.
CliStatus Dump(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(CommandProblem("dump", problem));
    if (line.positional.size() != 1)
        return fail.Usage(QCoreApplication::translate("CliCommands", "dump takes one calendar file"));
    const QString& path = line.positional.front();
    if (!IsExactFileName(path))
        return fail.InexactName(path);

    // The records in the order of the file (opening would file them by day), read once from it.
    CCalendarFileReader reader;
    const SDocResult opened = reader.Open(path);
    if (!opened.ok)
        return fail.File(path, opened);
    std::vector<std::unique_ptr<CEventItem>> records;
    // The callback fills records while the reader watches over the archive. A failed read may
    // leave part of the events in the vector, so its result is checked before they are used.
    const SDocResult read = reader.Read([&records](CArchive& ar) { ReadCalendar(ar, records); });
    if (!read.ok)
        return fail.File(path, read);
    // UIDs from the sidecar; a record it does not name (or names twice) has none yet.
    AssignEventMeta(records, ReadEventMeta(ReadEventMetaFile(path)), reader.Size(), reader.ModifiedNs());
    // The sidecar may lead two records to the same UID. The first in file order keeps it and the
    // later ones are cleared, so that a UID in the output names one event. The null ones are
    // skipped, since otherwise the second event without a UID would count as a repeat.
    QSet<CEventUid> seen;
    for (const auto& event : records) {
        if (event->m_uid.IsNull())
            continue;
        if (seen.contains(event->m_uid))
            event->m_uid = CEventUid();
        else
            seen.insert(event->m_uid);
    }

    CJsonWriter json(out);
    json.BeginObject();
    json.Key("version");
    json.Int(1);
    json.Key("events");
    json.BeginArray();
    for (const auto& event : records) {
        WriteRecord(json, *event);
        // With the output gone, writing the remaining events would be work for nothing. The array
        // and object are still closed after the loop, and RunCli tells the error when its final
        // flush fails.
        if (out.Failed())
            break;
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
    LeaveAtExit(leaveAtExit, records);
    return CliStatus::Ok;
}

// The texts an agenda repeats, each made once: the times of day (there are 1,440 of them), the flag
// marks of each combination. Times outside the day's range (a damaged file) are made as they come.
class CAgendaTexts {
public:
    // One cached text. made is needed beside bytes because an empty text is a valid result, as for
    // an event without flag marks, and would otherwise be built again at each use.
    struct SText {
        QByteArray bytes;
        qsizetype width = 0; // in UTF-16 units, as leftJustified counts
        bool made = false;
    };

    // The locale's text of the time (CEventTime::Format), empty when not set.
    const SText& Clock(const CEventTime& time) {
        // An unset time yields the shared empty entry of width 0, so the agenda can add up widths
        // and append bytes without asking first.
        if (!time.IsSet())
            return m_empty;
        SText& text = Slot(m_clock, m_otherClock, time);
        if (!text.made) {
            const QString formatted = time.Format();
            text.bytes = formatted.toUtf8();
            text.width = formatted.size();
            text.made = true;
        }
        return text;
    }
    // The JSON value of a set time, "HH:MM" in quotes.
    const SText& JsonClock(const CEventTime& time) {
        // Unlike Clock, this does not look at IsSet: an unset time would come out as its stored
        // hour and minute. AppendJsonDay tests first and writes null itself. The width is left at
        // 0 here, as JSON has no columns.
        SText& text = Slot(m_jsonClock, m_otherJsonClock, time);
        if (!text.made) {
            text.bytes = Json(QString::asprintf("%02d:%02d", time.GetHour(), time.GetMinute()));
            text.made = true;
        }
        return text;
    }
    const QString& LongDatePicture() const { return m_longDate; }
    // The flag marks (CEventItem::GetFlagMarks) as text, and as a JSON string.
    const SText& Flags(const CEventItem& event, bool json) {
        // The index is a sum of three bits: 4 for JSON, 2 for a reminder, 1 for a repeat. An event
        // with both has its text in slot 3 and its JSON in slot 7. The first event of a
        // combination makes the text for all later ones, so this holds as long as the marks depend
        // on those two states alone.
        SText& text =
            m_flags[(json ? 4 : 0) + (event.m_notify.IsOn() ? 2 : 0) + (event.m_repeat.IsOn() ? 1 : 0)];
        if (!text.made) {
            const QString flags = event.GetFlagMarks();
            text.bytes = json ? Json(flags) : flags.toUtf8();
            text.width = flags.size();
            text.made = true;
        }
        return text;
    }

private:
    using Others = std::map<std::pair<int, int>, SText>;
    // Picks the cache entry of a time: 14:30 is slot 14 * 60 + 30 = 870. The range test keeps the
    // index inside the 1,440 entries. Other times go to the map by hour and minute. The references
    // handed out stay good while it grows, since inserting into a std::map moves no element.
    static SText& Slot(std::array<SText, 24 * 60>& slots, Others& others, const CEventTime& time) {
        const int hour = time.GetHour();
        const int minute = time.GetMinute();
        if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60)
            return slots[size_t(hour * 60 + minute)];
        return others[{hour, minute}];
    }
    // Quotes and escapes the text as the JSON writer does, but into bytes that can be kept. The
    // flush has to come before the return, as the stream may still hold part of the text in its
    // buffer, and the inner scope ends the stream before the bytes it refers to are handed on.
    static QByteArray Json(QStringView text) {
        QByteArray bytes;
        {
            CCliStream stream(bytes);
            CJsonWriter::AppendString(stream, text);
            stream.Flush();
        }
        return bytes;
    }

    // The two arrays lie inside the object, 2,880 entries in all, so a CAgendaTexts is large.
    // Agenda makes a single one and passes it by reference to each day.
    std::array<SText, 24 * 60> m_clock;
    std::array<SText, 24 * 60> m_jsonClock;
    Others m_otherClock;
    Others m_otherJsonClock;
    SText m_flags[8];
    SText m_empty;
    // Read once when the object is made; AppendTextDay would otherwise ask the locale for it at
    // each day's heading.
    QString m_longDate = LocaleTexts::LongDatePicture();
};

// The description on one line: control characters would break the one-line-per-event form.
void AppendOneLine(CCliStream& out, const QString& text) {
    // The scan decides between two ways. A text without control characters, the usual case, is
    // appended with no copy made. In any other, each control character becomes one space, so
    // "Call", a line break and "Anna" turn into "Call Anna". The number of characters stays the
    // same, which keeps the agenda's column count right.
    const auto* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    bool plain = true;
    for (qsizetype i = 0; i < n && plain; ++i)
        plain = p[i] >= 0x20 && p[i] != 0x7F;
    if (plain) {
        out.AppendUtf8(text);
        return;
    }
    // A control character is one byte in UTF-8, and no other character's bytes are below 0x80.
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes)
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            c = ' ';
    out.Append(bytes);
}

// The options of the commands that take named values and flags: each value option with its value,
// each flag once or more.
struct SOptionLine {
    // The two containers do not overlap: ParseOptionLine puts a name into flags when it was
    // declared as a flag and into values otherwise.
    QStringList positional;
    QHash<QString, QString> values;
    QSet<QString> flags;
    // Answers for flags and value options alike, so callers need not know which kind a name is. A
    // misspelled name here gives false without any warning.
    bool Has(const char* name) const {
        return values.contains(QString::fromLatin1(name)) || flags.contains(QString::fromLatin1(name));
    }
    // Empty both for an option that was not given and for one given with an empty text, such as
    // --details "". Where that matters, ask Has first.
    QString Value(const char* name) const { return values.value(QString::fromLatin1(name)); }
};

// Describes an option that takes a value. Passing a value name to QCommandLineOption is what makes
// the parser expect one. The missing text is kept in English and translated when it is needed.
struct SValueOption {
    const char* name;
    const char* valueName;
    const char* missing; // what the option needs when its value is missing; %1 is its name
};

// The fields an event can be given, shared by add and edit. The names do double duty as
// command-line options and as the keys of the change request (see FieldValues), so renaming one
// here also changes what is sent to a running session.
const SValueOption kFieldOptions[] = {
    {"date", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
    {"begin", "HH:MM", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a time (HH:MM)")},
    {"end", "HH:MM", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a time (HH:MM) or none")},
    {"description", "TEXT", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a text")},
    {"details", "TEXT", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a text")},
    {"priority", "1..10", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a priority from 1 to 10")},
    {"remind", "15m|2h|1d",
     QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a time in advance (15m, 2h, 1d) or none")},
    {"repeat", "RULE", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a rule (see orvana-cli --help) or none")},
    {"until", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD) or none")},
};

// Splits the arguments of a command with the value options and flags given, as ParsePrintArguments does.
bool ParseOptionLine(const QStringList& args, const QList<SValueOption>& valueOptions,
                     const QStringList& flags, SOptionLine& line, QString& problem) {
    // The value options and the flags form a single list, which serves both as what the parser
    // knows and as what ParseInOrder accepts.
    QList<QCommandLineOption> options;
    for (const SValueOption& o : valueOptions)
        options.append(
            QCommandLineOption(QString::fromLatin1(o.name), QString(), QString::fromLatin1(o.valueName)));
    for (const QString& flag : flags)
        options.append(QCommandLineOption(flag));
    QCommandLineParser parser;
    parser.addOptions(options);
    // Finds the message that fits the option, so that a missing time asks for HH:MM and a missing
    // rule points to the help. ParseInOrder calls it at most once, before this function returns,
    // so the reference to valueOptions stays good.
    const auto missing = [&valueOptions](const QString& name) {
        for (const SValueOption& o : valueOptions)
            if (name == QLatin1String(o.name))
                return QCoreApplication::translate("CliCommands", o.missing).arg(name);
        return QCoreApplication::translate("CliCommands", "--%1 needs a value").arg(name);
    };
    // The flags are also passed as the names that may repeat: --json twice is harmless, while a
    // second --date would leave open which one is meant and is refused.
    if (!ParseInOrder(parser, args, options, flags, missing, problem))
        return false;
    line.positional = parser.positionalArguments();
    // optionNames() can hold a flag several times, which the set reduces to one. A value option
    // appears once by now, so value() has a single answer.
    for (const QString& name : parser.optionNames()) {
        if (flags.contains(name))
            line.flags.insert(name);
        else
            line.values.insert(name, parser.value(name));
    }
    return true;
}

// Gives an empty text for a date that is not valid, so callers can print it without a check.
QString IsoDate(const COleDateTime& date) {
    return date.IsValid() ? IsoDay(date.GetFields()) : QString();
}

// The 24-hour form that --begin takes, in every locale, unlike the agenda's text lines, which use
// the locale's own. It does not test whether the time is set.
QString ClockText(const CEventTime& time) {
    return QString::asprintf("%02d:%02d", time.GetHour(), time.GetMinute());
}

// A moment from "YYYY-MM-DDTHH:MM" (or a date alone, at midnight).
bool ParseMoment(const QString& option, const QString& text, COleDateTime& moment, QString& problem) {
    // The time is an optional group, with T or a space before it, and the day is captured whole
    // for ParseDay, which brings its checks and messages along. "2030-03-04" and "2030-03-04
    // 09:30" both match; "2030-03-04T9:30" does not.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[T ](\\d{2}):(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        problem =
            QCoreApplication::translate("CliCommands", "%1 expects a moment as YYYY-MM-DDTHH:MM, not '%2'")
                .arg(option, text);
        return false;
    }
    COleDateTime day;
    if (!ParseDay(option, match.captured(1), day, problem))
        return false;
    // Both groups are empty when the text was a date alone, and the moment is then midnight.
    const int hour = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const int minute = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    // The pattern accepts any two digits, so 24:00 and 09:75 get this far and are refused here.
    // The check keeps COleDateTime from being built with a time it has no valid form for.
    if (hour > 23 || minute > 59) {
        problem = QCoreApplication::translate("CliCommands", "%1 %2 is not a time of day").arg(option, text);
        return false;
    }
    moment = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, 0);
    return true;
}

// A day as agenda takes it: YYYY-MM-DD, today, tomorrow, yesterday, +Nd or -Nd from today, or a weekday
// name (that day on or after today).
bool ParseRelativeDay(const QString& option, const QString& text, const COleDateTime& today,
                      COleDateTime& day, QString& problem) {
    // Words are compared trimmed and in lower case, but the messages quote the text as it was
    // typed.
    const QString word = text.trimmed().toLower();
    qint64 offset = 0;
    // The d may be left out, so "+7" equals "+7d". Five digits at most keep the offset small
    // enough for any later sum; whether the day reached is acceptable is decided by the range
    // check at the end.
    static const QRegularExpression relative(QStringLiteral("^([+-])(\\d{1,5})d?$"));
    static const char* const kWeekdays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                            "thursday", "friday", "saturday"};
    if (word == QLatin1String("today")) {
        offset = 0;
    } else if (word == QLatin1String("tomorrow")) {
        offset = 1;
    } else if (word == QLatin1String("yesterday")) {
        offset = -1;
    } else if (const QRegularExpressionMatch match = relative.match(word); match.hasMatch()) {
        offset = match.captured(2).toLongLong() * (match.captured(1) == QLatin1String("-") ? -1 : 1);
    } else {
        // Any beginning of a weekday name with three letters or more will do ("thu", "thurs"), and
        // three are enough to tell the seven apart. The result counts from 1 for Sunday, as
        // GetDayOfWeek does, which leaves 0 free for no match.
        int weekday = 0;
        for (int i = 0; i < 7 && weekday == 0; ++i)
            if (word.size() >= 3 && QLatin1String(kWeekdays[i]).startsWith(word))
                weekday = i + 1;
        // Nothing relative fitted, so the text has to be a plain date, and ParseDay gives the
        // error if it is none.
        if (weekday == 0)
            return ParseDay(option, text, day, problem);
        // The 7 keeps the sum from going negative before the remainder is taken. On a Wednesday
        // (4), "mon" (2) gives (2 - 4 + 7) % 7 = 5 days ahead, and "wed" gives 0, which is today
        // itself.
        offset = (weekday - today.GetDayOfWeek() + 7) % 7;
    }
    day = today + COleDateTimeSpan(double(offset));
    // A large offset can leave the tracked years or even the range of the date type, so validity
    // is tested before the year is read. "-99999" goes back more than 270 years and ends here.
    if (!day.IsValid() || day.GetYear() < kFirstTrackedYear || day.GetYear() > kLastTrackedYear) {
        problem = QCoreApplication::translate("CliCommands", "%1 %2 lies outside the years %3 to %4")
                      .arg(option, text)
                      .arg(kFirstTrackedYear)
                      .arg(kLastTrackedYear);
        return false;
    }
    // Built again from its fields, so that the result is exactly midnight and compares equal to
    // the dates ParseDay makes.
    day = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
    return true;
}

// Drops the time of day of whatever moment it is given; next also uses it to get the date of an
// occurrence.
COleDateTime Today(const COleDateTime& now) {
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

// One line for an event: its UID, start date, times, description, priority and flags, then its rule.
void AppendEventLine(CCliStream& out, const CEventItem& event) {
    // A lone dash holds the place of a missing UID, so that the columns after it keep their
    // position for a script that splits the line. A full line reads "UID  2030-03-04  09:00 -
    // 10:00  Team  (priority 5)", with the flag marks last when there are any.
    out.AppendUtf8(event.m_uid.IsNull() ? QStringLiteral("-") : event.m_uid.Text());
    out.Append("  ");
    out.AppendUtf8(IsoDate(event.GetStartDate()));
    if (event.m_begin.IsSet()) {
        out.Append("  ");
        out.AppendUtf8(ClockText(event.m_begin));
        // The end is looked at inside the test for the begin: an end without a begin is not shown.
        if (event.m_end.IsSet()) {
            out.Append(" - ");
            out.AppendUtf8(ClockText(event.m_end));
        }
    }
    out.Append("  ");
    AppendOneLine(out, event.GetDescription());
    out.Append("  (priority ");
    out.AppendInt(event.GetPriority());
    out.Append(')');
    if (const QString flags = event.GetFlagMarks(); !flags.isEmpty()) {
        out.Append("  ");
        out.AppendUtf8(flags);
    }
    out.Append('\n');
    if (event.m_repeat.IsOn()) {
        QString rule = RuleText(event.m_repeat);
        // RuleText gives an empty text for a rule it has no words for. The line is still printed,
        // so that the user sees the event repeats at all.
        if (rule.isEmpty())
            rule = QCoreApplication::translate("CliCommands", "(a rule the editor would not make)");
        out.Append("  ");
        //: %1 is the rule in words ("every 2 weeks mon,thu"), %2 its last day as YYYY-MM-DD
        out.AppendUtf8(event.m_repeat.GetEndDate().IsValid()
                           ? QCoreApplication::translate("CliCommands", "repeats %1 until %2")
                                 .arg(rule, IsoDate(event.m_repeat.GetEndDate()))
                           : QCoreApplication::translate("CliCommands", "repeats %1").arg(rule));
        out.Append('\n');
    }
}

// Notes go to the error bytes and not to the output, so that --json output remains a single JSON
// value.
void AppendNotes(QByteArray& err, const QString& path, const QStringList& notes) {
    for (const QString& note : notes)
        err += FileErrorLine(path, note);
}

// Prints the events a change added or edited: lines, or (json) one object in dump's form for one event
// and an array for more.
void PrintChanged(CCliStream& out, const std::vector<const CEventItem*>& events, bool json) {
    if (!json) {
        for (const CEventItem* event : events)
            AppendEventLine(out, *event);
        return;
    }
    CJsonWriter writer(out);
    // One event is written as a bare object; any other number, none included, becomes an array.
    // The same test has to guard the closing call below, or the JSON would be unbalanced.
    if (events.size() != 1)
        writer.BeginArray();
    for (const CEventItem* event : events)
        WriteRecord(writer, *event);
    if (events.size() != 1)
        writer.EndArray();
    writer.Finish();
}

// The sessions of the desktop program that have the calendar at path open, and whether each has
// unsaved changes.
struct SOpenSession {
    QString socket;
    bool modified = false;
};

// Asks each running session which calendar it has open and collects those that name this one. More
// than one session can hold the same calendar, so the result is a list. An empty list means that
// the file is free to be changed directly.
QList<SOpenSession> SessionsWithCalendar(const QString& path) {
    QList<SOpenSession> found;
    // Qt's note on a missing XDG_RUNTIME_DIR would crowd the output; the folder is the same without it.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString folder = SessionFolder();
    // The handler is put back at once: it belongs to the whole process, and left in place it would
    // swallow every later Qt message.
    qInstallMessageHandler(previous);
    if (folder.isEmpty())
        return found;
    // Canonical paths make two names of one file equal, through links and relative parts. A file
    // that does not exist has none, so the absolute path takes its place, and add for a new
    // calendar can still be compared.
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(path).absoluteFilePath();
    for (const QString& socket : SessionSockets(folder)) {
        QByteArray answer;
        // The answer is "C ", one byte telling unsaved changes ('1' for yes), one more byte, then
        // the path from the fifth byte on. The size test makes the read of byte 2 below valid. A
        // session that does not answer, or answers otherwise, is passed over.
        if (!AskSession(socket, "CALENDAR", answer, 1000) || !answer.startsWith("C ") || answer.size() < 4)
            continue;
        const QString open = QString::fromUtf8(answer.mid(4));
        // A session that names no file has nothing that could match.
        if (open.isEmpty())
            continue;
        // The session's path is compared as given and in canonical form, since it may have opened
        // the calendar through a link. The test for empty keeps a file that has vanished from
        // being resolved to nothing and compared.
        const QString openCanonical = QFileInfo(open).canonicalFilePath();
        if (open == canonical || (!openCanonical.isEmpty() && openCanonical == canonical))
            found.append({socket, answer.at(2) == '1'});
    }
    return found;
}

// What a changing command gives after its request: the command's own checks of the calendar read.
using CheckRequest = std::function<bool(CVantryDoc& doc, SChangeRequest& request, CliStatus& status)>;

// Makes a change to the calendar at path: handed to the running session that has it open, or made in
// the file under the calendar's lock, with the safe save, its backup and the sidecar. check (when
// given) completes the request from the calendar read (delete --match) or refuses it.
CliStatus ChangeCalendar(const QString& path, SChangeRequest request, bool createMissing, bool json,
                         CCliStream& out, QByteArray& err, const SFailure& fail,
                         const CheckRequest& check = {}) {
    if (!IsExactFileName(path))
        return fail.InexactName(path);
    // Held until this function returns, on whichever path, so that it covers the question to the
    // sessions, the reading, each repeated try and the save. The name is checked before it, so a
    // refused name leaves no lock file.
    CCalendarLock lock;
    QString problem;
    // Waits up to ten seconds for another run to finish.
    if (!lock.Acquire(path, 10000, problem))
        return fail.File(path, problem);

    // Asked after the lock is taken: the answer would be older if the wait came in between. With
    // any session found, this process leaves the file to it and does not write, since the
    // session's next save would otherwise undo the change.
    const QList<SOpenSession> sessions = SessionsWithCalendar(path);
    if (!sessions.isEmpty()) {
        if (check) {
            // The events named are found in the file; the session finds them by UID in its own copy.
            CVantryDoc doc;
            const SDocResult opened = doc.OnOpenDocument(path);
            if (!opened.ok)
                return fail.File(path, opened);
            CliStatus status = CliStatus::Ok;
            // The check has reported the reason and set the status itself, so nothing is added
            // here.
            if (!check(doc, request, status))
                return status;
        }
        bool anyModified = false;
        // Encoded after the check, because the check may have filled in the UIDs. Before it,
        // delete --match would send a request that names no event.
        const QByteArray line = "CHANGE " + EncodeChangeRequest(request);
        // The sessions are asked in turn until one gives a clear answer. OK and NO both end the
        // command; silence or an answer that cannot be decoded moves on to the next. Stopping at
        // the first OK keeps the change from being made twice.
        for (const SOpenSession& session : sessions) {
            // Collected on the way for the message after the loop; it has no influence on which
            // session is asked.
            anyModified = anyModified || session.modified;
            QByteArray answer;
            if (!AskSession(session.socket, line, answer, 10000))
                continue;
            // The session understood the request and refuses it, with the reason after the three
            // bytes. Asking another would not make the change any more valid.
            if (answer.startsWith("NO "))
                return fail.File(path, QString::fromUtf8(answer.mid(3)));
            SChangeAnswer taken;
            if (!answer.startsWith("OK ") || !DecodeChangeAnswer(answer.mid(3), taken))
                continue;
            AppendNotes(err, path, taken.notes);
            AppendNotes(
                err, path,
                {taken.saved
                     ? QCoreApplication::translate("CliCommands", "changed and saved by the running Orvana")
                     : QCoreApplication::translate("CliCommands",
                                                   "changed in the running Orvana, where it is not yet "
                                                   "saved")});
            // Plain pointers to the events that the decoded answer owns; taken has to stay alive
            // until they are printed.
            std::vector<const CEventItem*> events;
            for (const auto& event : taken.events)
                events.push_back(event.get());
            if (request.op != SChangeRequest::Op::Delete)
                PrintChanged(out, events, json);
            return CliStatus::Ok;
        }
        // Reached when no session took the change. Unsaved changes in any of them explain that
        // best, so they are named before the general reason.
        const QString name = QFileInfo(path).fileName();
        if (anyModified)
            return fail.File(
                path, QCoreApplication::translate("CliCommands", "%1 is open in Orvana with unsaved changes")
                          .arg(name));
        return fail.File(path, QCoreApplication::translate(
                                   "CliCommands", "%1 is open in Orvana, which cannot take the change now (a "
                                                  "window is open there); nothing was changed")
                                   .arg(name));
    }

    // A program that saves without the lock (the desktop program) may replace the file meanwhile: the
    // change is made again on what it wrote.
    for (int attempt = 0;; ++attempt) {
        // A new document for each try. The one before holds the change applied to an outdated
        // copy, and going on with it would add the event twice or write back what the other
        // program had replaced.
        CVantryDoc doc;
        // exists() follows a link and is false when its target is gone. Counting the link itself
        // as existing sends such a path to OnOpenDocument, which reports the failure, and no new
        // calendar is put in its place.
        const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        // A missing file is opened all the same when it may not be made (edit, delete): opening
        // fails and supplies the message. With createMissing set the document simply stays empty.
        if (exists || !createMissing) {
            const SDocResult opened = doc.OnOpenDocument(path);
            if (!opened.ok)
                return fail.File(path, opened);
        }
        CliStatus status = CliStatus::Ok;
        // Run again at each try, on the calendar just read, since the events of the day may have
        // changed. The check assigns the UIDs instead of appending them, so a second run does not
        // add to the first.
        if (check && !check(doc, request, status))
            return status;
        SPreparedChange change;
        // For add a problem counts as wrong usage, as in its check before any file was read. For
        // edit and delete it depends on what the calendar holds, such as an event that is not
        // there, so it is told as a failure of the file.
        if (!PrepareChange(doc, request, change, problem))
            return request.op == SChangeRequest::Op::Add ? fail.Usage(problem) : fail.File(path, problem);
        // The pointers in changed lead to events owned by doc, which is why they are printed
        // inside this loop, before doc goes away.
        const EventList changed = ApplyChange(doc, change);
        // Compared as late as possible, when only the save is left to do. A file that did not
        // exist has no earlier state to compare with. The tries with attempt 0 to 4 start over on
        // a difference, and the sixth gives up with nothing written.
        if (exists && doc.CheckDiskFile() != FileChange::Same) {
            if (attempt < 5)
                continue;
            return fail.File(path, QCoreApplication::translate(
                                       "CliCommands", "the file keeps changing while it is written; nothing "
                                                      "was changed"));
        }
        // The second argument asks for the backup copy; convert passes false there.
        const SDocResult saved = doc.OnSaveDocument(path, true);
        if (!saved.ok)
            return fail.File(path, saved);
        // Notes and events are told once the save has succeeded, so that a failed command does not
        // print an event as if it were in the calendar.
        AppendNotes(err, path, change.notes);
        if (request.op != SChangeRequest::Op::Delete)
            PrintChanged(out, std::vector<const CEventItem*>(changed.cbegin(), changed.cend()), json);
        return CliStatus::Ok;
    }
}

QList<SValueOption> FieldOptions() {
    return QList<SValueOption>(std::begin(kFieldOptions), std::end(kFieldOptions));
}

// The field options given, as the change request carries them.
QHash<QString, QString> FieldValues(const SOptionLine& line) {
    // Holds just the options that were given. An option given with an empty text is kept with that
    // text, so edit can tell "make the details empty" from "leave the details alone".
    QHash<QString, QString> values;
    for (const SValueOption& o : kFieldOptions)
        if (line.Has(o.name))
            values.insert(QString::fromLatin1(o.name), line.Value(o.name));
    return values;
}

CliStatus Add(const QStringList& args, CCliStream& out, QByteArray& err, const SFailure& fail) {
    SOptionLine line;
    QString problem;
    if (!ParseOptionLine(args, FieldOptions(), {QStringLiteral("json")}, line, problem))
        return fail.Usage(CommandProblem("add", problem));
    if (line.positional.size() != 1)
        return fail.Usage(QCoreApplication::translate("CliCommands", "add takes one calendar file"));
    if (!line.Has("date") || !line.Has("description"))
        return fail.Usage(QCoreApplication::translate("CliCommands", "add needs --date and --description"));
    SChangeRequest request;
    request.op = SChangeRequest::Op::Add;
    request.options = FieldValues(line);
    // The fields are checked before any file is read.
    SPreparedChange change;
    // A trial run on an empty store: it judges the fields as the real change will, and its result
    // is thrown away. Wrong values are therefore reported as usage without the lock being taken or
    // a session asked. ChangeCalendar prepares the change again on the calendar itself.
    CEventStore none;
    if (!PrepareChange(none, request, change, problem))
        return fail.Usage(CommandProblem("add", problem));
    // The true allows a missing calendar to be made; edit and delete pass false.
    return ChangeCalendar(line.positional.front(), request, true, line.Has("json"), out, err, fail);
}

CliStatus Edit(const QStringList& args, CCliStream& out, QByteArray& err, const SFailure& fail) {
    SOptionLine line;
    QString problem;
    if (!ParseOptionLine(args, FieldOptions(), {QStringLiteral("json")}, line, problem))
        return fail.Usage(CommandProblem("edit", problem));
    if (line.positional.size() != 2)
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "edit takes a calendar file and the UID of an event"));
    SChangeRequest request;
    request.op = SChangeRequest::Op::Edit;
    request.options = FieldValues(line);
    // An edit without fields would rewrite the file and its backup for no change, so it is
    // refused.
    if (request.options.isEmpty())
        return fail.Usage(QCoreApplication::translate(
            "CliCommands", "edit needs at least one of the options that set a field"));
    // Checks the values by themselves, before any file is read. The parsed fields are dropped,
    // since the request carries the texts. Whatever depends on the event as it stands is left to
    // PrepareChange.
    SEventFields fields;
    if (!ParseEventFields(request.options, fields, problem))
        return fail.Usage(CommandProblem("edit", problem));
    // The text of the UID is not judged here; the change is prepared with whatever FromText makes
    // of it.
    request.uids = {CEventUid::FromText(line.positional[1])};
    return ChangeCalendar(line.positional.front(), request, false, line.Has("json"), out, err, fail);
}

CliStatus Delete(const QStringList& args, CCliStream& out, QByteArray& err, const SFailure& fail) {
    SOptionLine line;
    QString problem;
    const QList<SValueOption> options{
        {"match", "TEXT", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a text")},
        {"date", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")}};
    if (!ParseOptionLine(args, options, {}, line, problem))
        return fail.Usage(CommandProblem("delete", problem));
    if (line.positional.isEmpty())
        return fail.Usage(QCoreApplication::translate("CliCommands",
                                                      "delete takes a calendar file and the UIDs of events"));
    // Either of the two options is enough to mean deletion by match, so that giving just one is
    // reported as an incomplete pair and not as missing UIDs.
    const bool byMatch = line.Has("match") || line.Has("date");
    if (byMatch && (!line.Has("match") || !line.Has("date")))
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "delete needs --match and --date together"));
    // Equality catches both wrong cases at once: a match together with UIDs (true and true), and
    // neither of them (false and false). The message then depends on which it was. The calendar
    // itself is the first positional argument, hence more than one.
    if (byMatch == (line.positional.size() > 1))
        return fail.Usage(
            byMatch ? QCoreApplication::translate("CliCommands",
                                                  "delete takes UIDs or --match and --date, not both")
                    : QCoreApplication::translate("CliCommands",
                                                  "delete needs the UIDs of events, or --match and --date"));
    COleDateTime day;
    if (byMatch && !ParseDay(QStringLiteral("--date"), line.Value("date"), day, problem))
        return fail.Usage(CommandProblem("delete", problem));
    const QString path = line.positional.front();
    SChangeRequest request;
    request.op = SChangeRequest::Op::Delete;
    // Takes what follows the calendar's name. With --match nothing follows, the list stays empty,
    // and the check below fills it.
    for (const QString& uid : line.positional.mid(1))
        request.uids.append(CEventUid::FromText(uid));
    // The check runs later, inside ChangeCalendar: what it refers to lives to the end of this function.
    const QString text = line.Value("match");
    CheckRequest check;
    if (byMatch) {
        // Finds the one event meant. It captures by reference and may run more than once, so it
        // keeps no state between runs. It returns true with the UID set in the request, or false
        // with the error written and status set; ChangeCalendar relies on the status being set.
        check = [&](CVantryDoc& doc, SChangeRequest& r, CliStatus& status) {
            EventList onDay;
            doc.GetEventsOnDay(day, onDay);
            CVantryDoc::SortByBeginTime(onDay);
            EventList found;
            // A match at the very start of the description has position 0, so the test is for zero
            // or more.
            for (CEventItem* event : onDay)
                if (FindText(event->GetDescription(), text, false, false) >= 0)
                    found.append(event);
            if (found.size() == 1) {
                // The event is passed on by its UID, not as a pointer: a running session looks it
                // up in its own copy, where this pointer would mean nothing.
                r.uids = {found.front()->m_uid};
                return true;
            }
            if (found.isEmpty()) {
                status =
                    fail.File(path, QCoreApplication::translate(
                                        "CliCommands", "no event on %1 matches '%2'; nothing was deleted")
                                        .arg(line.Value("date"), text));
                return false;
            }
            status = fail.File(
                path, QCoreApplication::translate("CliCommands",
                                                  "%n events on %1 match '%2'; nothing was deleted. Name "
                                                  "one by its UID:",
                                                  nullptr, int(found.size()))
                          .arg(line.Value("date"), text));
            // The candidates go to the error bytes below the message, sorted by begin time and
            // with their UIDs, ready to be copied into a second delete. Each line has a stream of
            // its own on err, flushed before the stream ends.
            for (const CEventItem* event : found) {
                CCliStream lines(err);
                AppendEventLine(lines, *event);
                lines.Flush();
            }
            return false;
        };
    }
    // Delete prints no events, so the false for JSON has no effect on it.
    return ChangeCalendar(path, request, false, false, out, err, fail, check);
}

// The words of search joined into one search text: an argument with white space is a phrase.
QString SearchText(const QStringList& words) {
    // The shell has already removed the user's quotes, so they are put back around an argument
    // that holds white space: the arguments big and board meeting become big "board meeting". An
    // argument with a quotation mark of its own is taken as already written in the query's form
    // and left alone.
    QStringList parts;
    for (const QString& word : words) {
        static const QRegularExpression space(QStringLiteral("\\s"));
        if (word.contains(space) && !word.contains(u'"'))
            parts << u'"' + word + u'"';
        else
            parts << word;
    }
    return parts.join(u' ');
}

// The occurrence of an event on or after day, invalid when it has none (the "To" date or the start
// date passed).
COleDateTime NextOccurrenceFrom(const CEventItem& event, const COleDateTime& day) {
    // Without a repeat there is one occurrence, the start date, and it counts when it is on day or
    // later.
    if (!event.m_repeat.IsOn())
        return event.GetStartDate() >= day ? event.GetStartDate() : COleDateTime::Invalid();
    // No occurrence lies before the start date, so the search begins at the later of the two days.
    // This also saves stepping through the years before an event that lies far ahead.
    const COleDateTime from = event.GetStartDate() > day ? event.GetStartDate() : day;
    COleDateTime d = from;
    // Counted from the event's own start, as the store lists it.
    const COleDateTime& to = event.m_repeat.GetEndDate();
    const COleDateTime last(kLastTrackedYear, 12, 31, 0, 0, 0);
    const int firstDayOfWeek = GetFirstDayOfWeek();
    // Goes day by day and asks the rule about each. The "To" date is itself still tried. The last
    // tracked day bounds the search for rules that have no end or do not occur again. A rule for
    // Mondays from 2030-03-04, asked from Wednesday 2030-03-20, is found at the sixth day tried,
    // 2030-03-25.
    while (d <= last && !(to.IsValid() && d > to)) {
        if (event.m_repeat.OccursOn(event.GetStartDate(), d, true, firstDayOfWeek))
            return d;
        d += COleDateTimeSpan(1.0);
    }
    return COleDateTime::Invalid();
}

// Opens the calendar a command reads; null, with the failure told in status, when it cannot.
std::unique_ptr<CVantryDoc> OpenCalendar(const QString& path, const SFailure& fail, CliStatus& status) {
    // Shared by search, reminders, next and agenda. On success status is left as the caller set
    // it, so null is the sign of failure. The document is on the heap so that LeaveAtExit can take
    // it over by moving one pointer.
    if (!IsExactFileName(path)) {
        status = fail.InexactName(path);
        return nullptr;
    }
    auto doc = std::make_unique<CVantryDoc>();
    const SDocResult opened = doc->OnOpenDocument(path);
    if (!opened.ok) {
        status = fail.File(path, opened);
        return nullptr;
    }
    return doc;
}

CliStatus Search(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SOptionLine line;
    QString problem;
    const QList<SValueOption> options{
        {"from", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
        {"to", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
        {"at", "YYYY-MM-DDTHH:MM",
         QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a moment (YYYY-MM-DDTHH:MM)")}};
    const QStringList flags{QStringLiteral("whole-word"), QStringLiteral("case"), QStringLiteral("details"),
                            QStringLiteral("any"), QStringLiteral("json")};
    if (!ParseOptionLine(args, options, flags, line, problem))
        return fail.Usage(CommandProblem("search", problem));
    if (line.positional.size() < 2)
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "search takes a calendar file and the words to find"));
    // --at replaces the clock for the whole command, which makes its output repeatable.
    // ParseMoment writes to now when the text is good, so without --at the local time remains.
    COleDateTime now = GetLocalNow();
    if (line.Has("at") && !ParseMoment(QStringLiteral("--at"), line.Value("at"), now, problem))
        return fail.Usage(CommandProblem("search", problem));
    const COleDateTime today = Today(now);
    if (line.Has("from") != line.Has("to"))
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "search needs --from and --to together"));
    // Two invalid dates stand for no range; MatchEvent receives them as they are when --from and
    // --to were not given.
    COleDateTime from = COleDateTime::Invalid();
    COleDateTime to = COleDateTime::Invalid();
    // Both days are counted from the same today, which follows --at, so "--from today --to +7d"
    // moves with it.
    if (line.Has("from") &&
        (!ParseRelativeDay(QStringLiteral("--from"), line.Value("from"), today, from, problem) ||
         !ParseRelativeDay(QStringLiteral("--to"), line.Value("to"), today, to, problem)))
        return fail.Usage(CommandProblem("search", problem));
    if (from.IsValid() && from > to)
        return fail.Usage(QCoreApplication::translate("CliCommands", "search: --from %1 is after --to %2")
                              .arg(line.Value("from"), line.Value("to")));
    // Joined into one query and split into terms again, so that phrases typed with quotes and
    // phrases given as one argument pass through the same parser.
    QString text = SearchText(line.positional.mid(1));
    QStringList terms;
    if (!ParseSearchQuery(text, terms))
        return fail.Usage(QCoreApplication::translate("CliCommands", "search needs words to find"));

    const QString& path = line.positional.front();
    CliStatus status = CliStatus::Ok;
    std::unique_ptr<CVantryDoc> doc = OpenCalendar(path, fail, status);
    if (!doc)
        return status;
    const bool json = line.Has("json");
    CJsonWriter writer(out);
    // The array is opened before the first match, so a search without any result still prints a
    // valid, empty array and ends with success.
    if (json)
        writer.BeginArray();
    // Goes through the events, not their occurrences: a repeating event appears once, and the
    // range is held against its start date.
    for (const CEventItem* event : doc->GetAllEvents()) {
        if (!MatchEvent(*event, terms, line.Has("whole-word"), line.Has("case"), line.Has("any"),
                        line.Has("details"), from, to))
            continue;
        const COleDateTime next = NextOccurrenceFrom(*event, today);
        if (json) {
            writer.BeginObject(true);
            writer.Key("uid");
            writer.String(event->m_uid.Text());
            writer.Key("description");
            writer.String(event->GetDescription());
            writer.Key("start");
            WriteDate(writer, event->GetStartDate());
            writer.Key("next");
            // No further occurrence is an invalid date, which WriteDate would print as "invalid";
            // the null date turns it into JSON null.
            WriteDate(writer, next.IsValid() ? next : COleDateTime::Null());
            writer.Key("begin");
            if (event->m_begin.IsSet())
                writer.String(ClockText(event->m_begin));
            else
                writer.Null();
            writer.EndObject();
        } else {
            out.AppendUtf8(next.IsValid() ? IsoDate(next) : QStringLiteral("-         "));
            out.Append("  ");
            out.AppendUtf8(event->m_begin.IsSet() ? ClockText(event->m_begin) : QStringLiteral("     "));
            out.Append("  ");
            AppendOneLine(out, event->GetDescription());
            out.Append("  ");
            out.AppendUtf8(event->m_uid.Text());
            out.Append('\n');
        }
        // Ends the search when the reader has gone away, as with a pipe into head. The array is
        // still closed, and RunCli reports the failure.
        if (out.Failed())
            break;
    }
    if (json) {
        writer.EndArray();
        writer.Finish();
    }
    LeaveAtExit(leaveAtExit, doc);
    return CliStatus::Ok;
}

qint64 MinutesBetween(const COleDateTime& now, const COleDateTime& when) {
    // Dates are fractions of a day in floating point, so two hours may come out as 119.9999
    // minutes. Rounding gives 120 where cutting would give 119 and "in 1 h". The result is
    // negative for a moment that has passed.
    return std::llround((when - now).GetTotalDays() * 24 * 60);
}

// "in 5 min", "in 2 h", "in 3 d"; "now" within the minute.
QString InTime(const COleDateTime& now, const COleDateTime& when) {
    // Larger units are cut, not rounded: 59 minutes are "in 59 min", 60 to 119 are "in 1 h", 1,439
    // are "in 23 h" and 1,440 are "in 1 d". Moments in the past also give "now", so a caller that
    // wants them told apart has to test before, as Reminders does.
    const qint64 minutes = MinutesBetween(now, when);
    if (minutes < 1)
        //: When an occurrence is, in brackets after it: "14:00 Dentist (now)"
        return QCoreApplication::translate("CliCommands", "now");
    if (minutes < 60)
        //: "14:00 Dentist (in 5 min)"; kept short, for a status bar
        return QCoreApplication::translate("CliCommands", "in %1 min").arg(qint64(minutes));
    if (minutes < 24 * 60)
        //: "14:00 Dentist (in 2 h)"; kept short, for a status bar
        return QCoreApplication::translate("CliCommands", "in %1 h").arg(qint64(minutes / 60));
    //: "2027-01-08 09:00 Team (in 3 d)"; kept short, for a status bar
    return QCoreApplication::translate("CliCommands", "in %1 d").arg(qint64(minutes / (24 * 60)));
}

CliStatus Reminders(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SOptionLine line;
    QString problem;
    if (!ParseOptionLine(args,
                         {{"at", "YYYY-MM-DDTHH:MM",
                           QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a moment (YYYY-MM-DDTHH:MM)")}},
                         {QStringLiteral("json")}, line, problem))
        return fail.Usage(CommandProblem("reminders", problem));
    if (line.positional.size() != 1)
        return fail.Usage(QCoreApplication::translate("CliCommands", "reminders takes one calendar file"));
    COleDateTime now = GetLocalNow();
    if (line.Has("at") && !ParseMoment(QStringLiteral("--at"), line.Value("at"), now, problem))
        return fail.Usage(CommandProblem("reminders", problem));
    const QString& path = line.positional.front();
    CliStatus status = CliStatus::Ok;
    std::unique_ptr<CVantryDoc> doc = OpenCalendar(path, fail, status);
    if (!doc)
        return status;
    EventList due;
    // The list holds pointers to events owned by the document, so doc must not be given up before
    // the output is done.
    ListDueReminders(*doc, now, due);
    const bool json = line.Has("json");
    CJsonWriter writer(out);
    if (json)
        writer.BeginArray();
    for (const CEventItem* event : due) {
        // The occurrence the reminder is about, which for a repeating event is not its start date.
        const COleDateTime when = event->GetDueOccurrence();
        if (json) {
            writer.BeginObject(true);
            writer.Key("uid");
            writer.String(event->m_uid.Text());
            writer.Key("description");
            writer.String(event->GetDescription());
            writer.Key("occurrence");
            WriteDate(writer, when);
            writer.Key("priority");
            writer.Int(event->GetPriority());
            writer.EndObject();
        } else {
            // "YYYY-MM-DD HH:MM", made from the fields without a formatted text for each of many lines.
            const SDateFields f = when.GetFields();
            // Ten bytes for the day and six for " HH:MM"; the length goes along with the append,
            // as there is no terminating zero.
            char text[16];
            // For a year without four digits the line falls back to the date alone.
            if (IsoDayBytes(f, text)) {
                text[10] = ' ';
                text[11] = char('0' + f.hour / 10);
                text[12] = char('0' + f.hour % 10);
                text[13] = ':';
                text[14] = char('0' + f.minute / 10);
                text[15] = char('0' + f.minute % 10);
                out.Append(text, sizeof text);
            } else {
                out.AppendUtf8(IsoDate(when));
            }
            out.Append("  ");
            AppendOneLine(out, event->GetDescription());
            out.Append("  (");
            // The difference is rounded to minutes first, so a reminder whose time passed a few
            // seconds ago still says "now", and "due" begins half a minute after it.
            if (MinutesBetween(now, when) >= 0)
                out.AppendUtf8(InTime(now, when));
            else
                //: A reminder whose time has passed: "2030-03-04 09:00  Daily  (due)"
                out.AppendUtf8(QCoreApplication::translate("CliCommands", "due"));
            out.Append(")\n");
        }
    }
    if (json) {
        writer.EndArray();
        writer.Finish();
    }
    LeaveAtExit(leaveAtExit, doc);
    return CliStatus::Ok;
}

CliStatus Next(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SOptionLine line;
    QString problem;
    if (!ParseOptionLine(args,
                         {{"count", "N", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a number")},
                          {"at", "YYYY-MM-DDTHH:MM",
                           QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a moment (YYYY-MM-DDTHH:MM)")}},
                         {QStringLiteral("json")}, line, problem))
        return fail.Usage(CommandProblem("next", problem));
    if (line.positional.size() != 1)
        return fail.Usage(QCoreApplication::translate("CliCommands", "next takes one calendar file"));
    int count = 1;
    if (line.Has("count")) {
        // Four digits at most, so toInt() cannot overflow. Text that is no number becomes 0, which
        // the range check below refuses together with a real 0.
        static const QRegularExpression number(QStringLiteral("^\\d{1,4}$"));
        count = number.match(line.Value("count")).hasMatch() ? line.Value("count").toInt() : 0;
        if (count < 1 || count > 1000)
            return fail.Usage(QCoreApplication::translate(
                                  "CliCommands", "next: --count expects a number from 1 to 1000, not '%1'")
                                  .arg(line.Value("count")));
    }
    COleDateTime now = GetLocalNow();
    if (line.Has("at") && !ParseMoment(QStringLiteral("--at"), line.Value("at"), now, problem))
        return fail.Usage(CommandProblem("next", problem));
    const QString& path = line.positional.front();
    CliStatus status = CliStatus::Ok;
    std::unique_ptr<CVantryDoc> doc = OpenCalendar(path, fail, status);
    if (!doc)
        return status;

    // Day by day from today, a year at a time, until count occurrences that have not begun are found.
    struct SOccurrence {
        // Borrowed from the document, which has to outlive the list of occurrences. The moment is
        // kept beside the event because a repeating event may be in the list many times.
        const CEventItem* event;
        COleDateTime when;
    };
    std::vector<SOccurrence> found;
    const COleDateTime today = Today(now);
    const COleDateTime last(kLastTrackedYear, 12, 31, 0, 0, 0);
    // The first stretch is today and the six days after it, which is often enough; later ones run
    // from a day to 365 days past it. From 2030-03-04 that is 4 to 10 March, then 2030-03-11 to
    // 2031-03-11. Each starts the day after the last ended, so no day is seen twice. The last
    // tracked day ends the search with fewer than count found.
    for (COleDateTime from = today; int(found.size()) < count && from <= last;) {
        COleDateTime to = from + COleDateTimeSpan(IsSameDay(from, today) ? 6.0 : 365.0);
        if (to > last)
            to = last;
        doc->ForEachDayWithEvents(from, to, [&](const COleDateTime& day, EventList& events) {
            // Within a day the order is by begin time, and the days come in sequence, so found is
            // in order of time without a sort at the end.
            CVantryDoc::SortByBeginTime(events);
            for (const CEventItem* event : events) {
                // An event without a begin time is placed at midnight of its day.
                const COleDateTime when(day.GetYear(), day.GetMonth(), day.GetDay(),
                                        event->m_begin.IsSet() ? event->m_begin.GetHour() : 0,
                                        event->m_begin.IsSet() ? event->m_begin.GetMinute() : 0, 0);
                // An event of today without a begin time lasts the day.
                if (when < now && event->m_begin.IsSet())
                    continue;
                if (when < now && !IsSameDay(day, today))
                    continue;
                found.push_back({event, when});
                // Returning false ends the walk through the days at once, and the loop outside
                // then stops on the same count.
                if (int(found.size()) == count)
                    return false;
            }
            return true;
        });
        from = to + COleDateTimeSpan(1.0);
    }
    const bool json = line.Has("json");
    CJsonWriter writer(out);
    if (json)
        writer.BeginArray();
    for (const SOccurrence& o : found) {
        if (json) {
            writer.BeginObject(true);
            writer.Key("uid");
            writer.String(o.event->m_uid.Text());
            writer.Key("description");
            writer.String(o.event->GetDescription());
            writer.Key("date");
            // The date alone: with the time left in, WriteDate would print the long form, and the
            // time is already under "begin".
            WriteDate(writer, Today(o.when));
            writer.Key("begin");
            if (o.event->m_begin.IsSet())
                writer.String(ClockText(o.event->m_begin));
            else
                writer.Null();
            writer.Key("minutes");
            // An event of today without a time sits at midnight, before now, and would give a
            // negative number; it is reported as 0.
            writer.Int(std::max<qint64>(0, MinutesBetween(now, o.when)));
            writer.EndObject();
        } else {
            // The date is left out for today, which keeps the common line short: "14:00 Dentist
            // (in 2 h)" against "2030-03-05 14:00 Dentist (in 1 d)".
            if (!IsSameDay(o.when, today)) {
                out.AppendUtf8(IsoDate(Today(o.when)));
                out.Append(' ');
            }
            if (o.event->m_begin.IsSet()) {
                out.AppendUtf8(ClockText(o.event->m_begin));
                out.Append(' ');
            }
            AppendOneLine(out, o.event->GetDescription());
            out.Append(" (");
            // An event without a time on a later day is counted to its midnight: seen at 14:00,
            // one of tomorrow is "in 10 h". For today that midnight has passed, so the word
            // "today" is used.
            if (o.event->m_begin.IsSet() || !IsSameDay(o.when, today))
                out.AppendUtf8(InTime(now, o.when));
            else
                //: An event of today without a time, in brackets after it: "Dentist (today)"
                out.AppendUtf8(QCoreApplication::translate("CliCommands", "today"));
            out.Append(")\n");
        }
    }
    if (json) {
        writer.EndArray();
        writer.Finish();
    }
    LeaveAtExit(leaveAtExit, doc);
    return CliStatus::Ok;
}

// How agenda text looks: the terminal's width (0: lines as long as they are) and colour.
struct STextLook {
    // The width is in characters and is also 0 when the output is not a terminal, so that files
    // and pipes receive the full descriptions.
    qsizetype width = 0;
    bool color = false;
};

void AppendTextDay(CCliStream& out, CAgendaTexts& texts, const COleDateTime& day, const EventList& events,
                   bool firstDay, const STextLook& look = {}) {
    // The blank line goes before each day but the first, so the output neither begins nor ends
    // with one.
    if (!firstDay)
        out.Append('\n');
    // FormatLongDate, with the locale's picture read once.
    const QDate date = ToQDate(day);
    // Bold for the date, then a reset. Each colour opened in this function is closed on the same
    // line, so a line cut off by another program cannot tint more than itself.
    if (look.color)
        out.Append("\033[1m");
    out.AppendUtf8(date.isValid() ? LocaleTexts::DatePicture(date, texts.LongDatePicture()) : QString());
    if (look.color)
        out.Append("\033[0m");
    out.Append('\n');
    // The times column is as wide as the day's widest.
    const auto timesWidth = [&texts](const CEventItem& event) {
        // Must count exactly what the loop below prints, with 3 for " - ". "09:00 - 10:30" is 5 +
        // 3 + 5 = 13. The colour codes take no room on the screen and are left out.
        qsizetype width = texts.Clock(event.m_begin).width;
        if (event.m_end.IsSet())
            width += 3 + texts.Clock(event.m_end).width;
        return width;
    };
    // A first pass finds the widest times of the day; the second prints. Other days have their own
    // width, since each day is written before the next is known.
    qsizetype width = 0;
    for (const CEventItem* event : events)
        width = std::max(width, timesWidth(*event));
    for (const CEventItem* event : events) {
        out.Append("  ");
        if (look.color)
            out.Append("\033[36m");
        out.Append(texts.Clock(event->m_begin).bytes);
        if (event->m_end.IsSet()) {
            out.Append(" - ");
            out.Append(texts.Clock(event->m_end).bytes);
        }
        if (look.color)
            out.Append("\033[0m");
        // The day's width is the largest of these, so the difference cannot be negative. Beside a
        // time of 13 characters, "14:00" gets 8 spaces.
        out.Fill(' ', size_t(width - timesWidth(*event)));
        out.Append("  ");
        const CAgendaTexts::SText& flags = texts.Flags(*event, false);
        if (look.width > 0) {
            // The description is cut to what the terminal's line leaves it, never below ten characters.
            // "  TIMES  " before it, "  (priority N)" and "  FLAGS" after it; the last column left free.
            const qsizetype rest = 2 + width + 2 + 2 + 12 + (event->GetPriority() >= 10 ? 1 : 0) +
                                   (flags.width > 0 ? 2 + flags.width : 0);
            // On 80 columns with times of 13, priority 5 and no flags, rest is 2 + 13 + 2 + 2 + 12
            // = 31 and room is 80 - 1 - 31 = 48. A longer description keeps 47 characters and the
            // ellipsis. On a very narrow terminal the ten characters win and the line wraps.
            const qsizetype room = std::max<qsizetype>(10, look.width - 1 - rest);
            QString description = event->GetDescription();
            if (description.size() > room)
                description = description.left(room - 1) + QChar(0x2026);
            AppendOneLine(out, description);
        } else {
            AppendOneLine(out, event->GetDescription());
        }
        out.Append("  (priority ");
        out.AppendInt(event->GetPriority());
        out.Append(')');
        if (flags.width > 0) {
            out.Append("  ");
            if (look.color)
                out.Append("\033[33m");
            out.Append(flags.bytes);
            if (look.color)
                out.Append("\033[0m");
        }
        out.Append('\n');
    }
}

// One day of the JSON agenda, as CJsonWriter lays it out: the day an object in the outer array, each
// event an object on a line of its own.
void AppendJsonDay(CCliStream& out, CAgendaTexts& texts, const COleDateTime& day, const EventList& events,
                   bool firstDay) {
    // The commas and line breaks are written by hand, so the separator stands before each day:
    // none before the first, a comma before the others. The bracket around all days is opened and
    // closed by Agenda. Change the layout here and there together.
    out.Append(firstDay ? "\n  {\n    \"date\": " : ",\n  {\n    \"date\": ");
    const SDateFields f = day.GetFields();
    // Ten bytes without a terminating zero, hence the explicit size in the append below. Digits
    // and hyphens need no escaping, so the quotes can be added directly.
    char iso[10];
    if (IsoDayBytes(f, iso)) {
        out.Append('"');
        out.Append(iso, sizeof iso);
        out.Append('"');
    } else {
        CJsonWriter::AppendString(out, IsoDay(f));
    }
    out.Append(",\n    \"events\": [");
    bool firstEvent = true;
    for (const CEventItem* event : events) {
        out.Append(firstEvent ? "\n      {\"description\": " : ",\n      {\"description\": ");
        firstEvent = false;
        CJsonWriter::AppendString(out, event->GetDescription());
        out.Append(", \"begin\": ");
        // The test belongs to the call: JsonClock would turn an unset time into a text.
        if (event->m_begin.IsSet())
            out.Append(texts.JsonClock(event->m_begin).bytes);
        else
            out.Append("null");
        out.Append(", \"end\": ");
        if (event->m_end.IsSet())
            out.Append(texts.JsonClock(event->m_end).bytes);
        else
            out.Append("null");
        out.Append(", \"priority\": ");
        out.AppendInt(event->GetPriority());
        out.Append(", \"flags\": ");
        out.Append(texts.Flags(*event, true).bytes);
        out.Append('}');
    }
    // No line break at the end, because what follows is not known yet: the comma of the next day
    // or the closing line from Agenda.
    out.Append("\n    ]\n  }");
}

CliStatus Agenda(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SOptionLine line;
    QString problem;
    const QList<SValueOption> options{
        {"from", "DAY", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
        {"to", "DAY", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
        {"days", "N", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a number of days")}};
    if (!ParseOptionLine(args, options, {QStringLiteral("json"), QStringLiteral("color")}, line, problem))
        return fail.Usage(CommandProblem("agenda", problem));
    if (line.positional.size() != 1)
        return fail.Usage(QCoreApplication::translate("CliCommands", "agenda takes one calendar file"));
    // Tested before the check for missing options, so that giving both gets its own message.
    if (line.Has("to") && line.Has("days"))
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "agenda takes --to or --days, not both"));
    if (!line.Has("from") || (!line.Has("to") && !line.Has("days")))
        return fail.Usage(QCoreApplication::translate("CliCommands", "agenda needs --from and --to"));
    // One today for both ends of the range; read twice around midnight, "today" could mean two
    // different days.
    const COleDateTime today = Today(GetLocalNow());
    COleDateTime from;
    COleDateTime to;
    if (!ParseRelativeDay(QStringLiteral("--from"), line.Value("from"), today, from, problem))
        return fail.Usage(CommandProblem("agenda", problem));
    if (line.Has("days")) {
        // Text that does not fit becomes 0 and is refused below with the same message as a real 0.
        static const QRegularExpression number(QStringLiteral("^\\d{1,5}$"));
        const QString text = line.Value("days");
        const int days = number.match(text).hasMatch() ? text.toInt() : 0;
        if (days < 1 || days > 73415)
            return fail.Usage(QCoreApplication::translate(
                                  "CliCommands", "agenda: --days expects a number of days from 1, not '%1'")
                                  .arg(text));
        // The first day counts too, so --days 1 makes to equal from, and --days 7 from a Monday
        // ends on the Sunday.
        to = from + COleDateTimeSpan(double(days - 1));
        // A number of days that runs past the last tracked year is cut to it, whereas a --to
        // beyond that year is refused: there the user named the day.
        if (to.GetYear() > kLastTrackedYear)
            to = COleDateTime(kLastTrackedYear, 12, 31, 0, 0, 0);
    } else if (!ParseRelativeDay(QStringLiteral("--to"), line.Value("to"), today, to, problem)) {
        return fail.Usage(CommandProblem("agenda", problem));
    }
    if (from > to)
        return fail.Usage(QCoreApplication::translate("CliCommands", "agenda: --from %1 is after --to %2")
                              .arg(line.Value("from"), line.Value("to")));
    const bool json = line.Has("json");
    STextLook look;
    // Negative when the stream has no descriptor behind it; such output is treated like a pipe.
    const int fd = out.Descriptor();
    const bool terminal = fd >= 0 && ::isatty(fd) == 1;
    if (terminal) {
        winsize size{};
        // Some terminals report no size or 0 columns. The environment is asked then, and
        // qEnvironmentVariableIntValue gives 0 when COLUMNS is missing or no number, which leaves
        // the lines uncut.
        if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
            look.width = size.ws_col;
        else
            look.width = qEnvironmentVariableIntValue("COLUMNS");
    }
    const QByteArray term = qgetenv("TERM");
    // --color wins over everything, also over NO_COLOR and a pipe. Without it colour needs a
    // terminal, NO_COLOR unset or empty, and a TERM that is neither empty nor "dumb".
    look.color = line.Has("color") ||
                 (terminal && qEnvironmentVariableIsEmpty("NO_COLOR") && !term.isEmpty() && term != "dumb");

    const QString& path = line.positional.front();
    CliStatus status = CliStatus::Ok;
    std::unique_ptr<CVantryDoc> doc = OpenCalendar(path, fail, status);
    if (!doc)
        return status;

    // Each day is written as it is found; the first at once, the others as the buffer fills.
    CAgendaTexts texts;
    if (json)
        out.Append('[');
    // Also tells, after the walk, whether any day was written at all.
    bool firstDay = true;
    doc->ForEachDayWithEvents(from, to, [&](const COleDateTime& day, EventList& events) {
        CVantryDoc::SortByBeginTime(events);
        if (json)
            AppendJsonDay(out, texts, day, events, firstDay);
        else
            AppendTextDay(out, texts, day, events, firstDay, look);
        // Reading a long range may take a while, so the first day is sent at once and the user
        // sees that something happens. Doing this for each day would cost a write per day.
        if (firstDay)
            out.Flush();
        firstDay = false;
        // False ends the walk when the output has failed, for example because a pager was closed.
        return !out.Failed();
    });
    // Without any day the opening bracket is closed on the same line, giving "[]"; otherwise the
    // closing one gets a line of its own below the last day.
    if (json)
        out.Append(firstDay ? "]\n" : "\n]\n");
    LeaveAtExit(leaveAtExit, doc);
    return CliStatus::Ok;
}

CliStatus Convert(const QStringList& given, const SFailure& fail, bool leaveAtExit) {
    // --meta, anywhere: write the sidecar of event identities beside OUT too.
    QStringList args = given;
    // Taken out before parsing because ParseArguments is told here to accept no options and would
    // report it as unknown. removeAll also makes a repeated --meta harmless.
    const bool withMeta = args.removeAll(QStringLiteral("--meta")) > 0;
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(CommandProblem("convert", problem));
    if (line.positional.size() != 2)
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "convert takes an input and an output file"));
    const QString& in = line.positional[0];
    const QString& out = line.positional[1];
    // The input is checked and opened before the output's name is looked at, so that with both
    // wrong the user hears about the input first.
    if (!IsExactFileName(in))
        return fail.InexactName(in);
    // On the heap just for LeaveAtExit at the end; the reference below lets the rest read as if it
    // were a local object.
    auto owned = std::make_unique<CVantryDoc>();
    CVantryDoc& doc = *owned;
    const SDocResult opened = doc.OnOpenDocument(in);
    if (!opened.ok)
        return fail.File(in, opened);
    if (!IsExactFileName(out))
        return fail.InexactName(out);
    // The false leaves out the backup copy: OUT is a product of the conversion, not a calendar
    // being changed.
    const SDocResult saved = doc.OnSaveDocument(out, false, withMeta);
    if (!saved.ok)
        return fail.File(out, saved);
    LeaveAtExit(leaveAtExit, owned);
    return CliStatus::Ok;
}

// The options of print, each with its value, as given.
struct SPrintLine {
    QStringList positional;
    QHash<QString, QString> values;
    bool Has(const char* name) const { return values.contains(QString::fromLatin1(name)); }
    QString Value(const char* name) const { return values.value(QString::fromLatin1(name)); }
};

// Splits the arguments of print as ParseArguments does for the others: judged in the order they stand,
// the first wrong option, option without its value or option given twice is the one reported.
bool ParsePrintArguments(const QStringList& args, SPrintLine& line, QString& problem) {
    // A struct of the same shape as the one above, which it hides within this function.
    struct SValueOption {
        const char* name;
        const char* valueName;
        const char* missing; // what the option needs when its value is missing; %1 is its name
    };
    // Static, which lets the lambda below use the table without capturing it.
    static const SValueOption kOptions[] = {
        {"from", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
        {"to", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a date (YYYY-MM-DD)")},
        {"format", "month|daily", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs month or daily")},
        {"pdf", "OUT.pdf", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a file name")},
        {"font-size", "PT", QT_TRANSLATE_NOOP("CliCommands", "--%1 needs a size in points")},
        {"margins", "L,T,R,B",
         QT_TRANSLATE_NOOP("CliCommands", "--%1 needs four margins in inches (L,T,R,B)")},
    };
    QList<QCommandLineOption> options;
    for (const SValueOption& o : kOptions)
        options.append(
            QCommandLineOption(QString::fromLatin1(o.name), QString(), QString::fromLatin1(o.valueName)));
    QCommandLineParser parser;
    parser.addOptions(options);
    const auto missing = [](const QString& name) {
        for (const SValueOption& o : kOptions)
            if (name == QLatin1String(o.name))
                return QCoreApplication::translate("CliCommands", o.missing).arg(name);
        return QCoreApplication::translate("CliCommands", "--%1 needs a value").arg(name);
    };
    // The empty list means that no option of print may be given twice; it has no flags.
    if (!ParseInOrder(parser, args, options, {}, missing, problem))
        return false;
    line.positional = parser.positionalArguments();
    for (const QString& name : parser.optionNames())
        line.values.insert(name, parser.value(name));
    return true;
}

// The four margins of "L,T,R,B" in inches, each a decimal number from 0 to 100.
bool ParseMargins(const QString& text, double (&margins)[4]) {
    // Digits with an optional fraction, or a fraction alone: "1", "1.", "0.75" and ".5" pass, with
    // spaces around them. Signs and exponents do not, so a negative margin is already refused
    // here. The point is the decimal mark in every locale, since the comma separates the values.
    static const QRegularExpression number(QStringLiteral(R"(^\s*(\d+(?:\.\d*)?|\.\d+)\s*$)"));
    // split keeps empty parts, so "1,,1,1" has four of them and fails at the pattern, while
    // "1,1,1" fails at the count.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QRegularExpressionMatch match = number.match(parts[i]);
        if (!match.hasMatch())
            return false;
        // Written one by one: after a failure at the third margin the first two are already set,
        // so the caller must not use the array when this returns false.
        margins[i] = match.captured(1).toDouble();
        if (margins[i] > 100.0)
            return false;
    }
    return true;
}

CliStatus Print(const QStringList& args, const SFailure& fail) {
    SPrintLine line;
    QString problem;
    if (!ParsePrintArguments(args, line, problem))
        return fail.Usage(CommandProblem("print", problem));
    if (line.positional.size() != 1)
        return fail.Usage(QCoreApplication::translate("CliCommands", "print takes one calendar file"));
    if (!line.Has("from") || !line.Has("to"))
        return fail.Usage(QCoreApplication::translate("CliCommands", "print needs --from and --to"));
    if (!line.Has("format"))
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "print needs --format month or --format daily"));
    if (!line.Has("pdf"))
        return fail.Usage(QCoreApplication::translate("CliCommands", "print needs --pdf OUT.pdf"));
    COleDateTime from;
    COleDateTime to;
    if (!ParseDay(QStringLiteral("--from"), line.Value("from"), from, problem) ||
        !ParseDay(QStringLiteral("--to"), line.Value("to"), to, problem))
        return fail.Usage(CommandProblem("print", problem));
    if (from > to)
        return fail.Usage(QCoreApplication::translate("CliCommands", "print: --from %1 is after --to %2")
                              .arg(line.Value("from"), line.Value("to")));
    // The words are compared exactly; "Month" is refused.
    const QString format = line.Value("format");
    if (format != QLatin1String("month") && format != QLatin1String("daily"))
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "print: --format is month or daily, not '%1'")
                .arg(format));
    // 0 stands for not given, which is free for that because the range below starts at 1.
    int fontSize = 0;
    if (line.Has("font-size")) {
        static const QRegularExpression points(QStringLiteral("^\\d{1,3}$"));
        const QString text = line.Value("font-size");
        fontSize = points.match(text).hasMatch() ? text.toInt() : 0;
        if (fontSize < 1 || fontSize > 144)
            return fail.Usage(
                QCoreApplication::translate("CliCommands",
                                            "print: --font-size expects whole points from 1 to 144, not '%1'")
                    .arg(text));
    }
    double margins[4] = {};
    // Kept apart from the values because four zeros are a valid request for no margins.
    const bool hasMargins = line.Has("margins");
    if (hasMargins && !ParseMargins(line.Value("margins"), margins))
        return fail.Usage(
            QCoreApplication::translate("CliCommands",
                                        "print: --margins expects four numbers of inches from 0 to 100 as "
                                        "L,T,R,B, not '%1'")
                .arg(line.Value("margins")));

    const QString& path = line.positional.front();
    const QString out = line.Value("pdf");
    // Both names are checked before the calendar is opened, and all of the arguments before both,
    // so that wrong usage is told even when the file is missing as well.
    if (!IsExactFileName(path))
        return fail.InexactName(path);
    if (!IsExactFileName(out))
        return fail.InexactName(out);
    CVantryDoc doc;
    const SDocResult opened = doc.OnOpenDocument(path);
    if (!opened.ok)
        return fail.File(path, opened);
    // Tested once the calendar is known to be readable and before a byte of the PDF is written;
    // after that it would be too late for the calendar.
    if (WouldReplaceCalendar(out, path))
        return fail.ReplacesInput(out, path);
#ifdef ORVANA_CLI_PRINT
    // The pages are drawn with Qt Gui, which main starts (on the offscreen platform) for this command.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail.File(out,
                         QCoreApplication::translate("CliCommands", "printing needs the Qt Gui application"));
    SPrintSettings settings;
    settings.from = from;
    settings.to = to;
    settings.format = format == QLatin1String("daily") ? kPrintDaily : kPrintMonthly;
    // A monthly page shows a full month, so the range grows to whole months: 2030-03-10 to
    // 2030-04-02 prints March and April.
    if (settings.format == kPrintMonthly)
        settings = WidenToMonths(settings);
    SPrinterFont font = ReadPrinterFont();
    // The font takes the size in points as a negative height. The rest of the settings' font, such
    // as its face, is kept.
    if (fontSize > 0)
        font.height = -fontSize;
    CPrintJob job(doc, settings, font, PrintTitle(doc.GetPathName()));
    if (hasMargins) {
        SMargins given;
        // The order of the option, left, top, right, bottom. Either these four or the four of the
        // settings are used; they are not mixed.
        given.left = margins[0];
        given.top = margins[1];
        given.right = margins[2];
        given.bottom = margins[3];
        job.SetMargins(given);
    } else {
        job.SetMargins(ReadMargins());
    }
    QString error;
    // The paper of the default printer where there is one, as the desktop program prints, else the
    // locale's.
    if (!WritePdf(job, out, error, ChoosePaperSize(DefaultPrinterPaperSize())))
        return fail.File(out, error);
    return CliStatus::Ok;
#else
    // All checks above run in this build too, so wrong arguments and unreadable files are reported
    // in the same way with and without printing.
    return fail.File(
        out, QCoreApplication::translate("CliCommands", "this orvana-cli was built without printing"));
#endif
}

CliStatus Export(const QStringList& args, QByteArray& err, const SFailure& fail) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(CommandProblem("export", problem));
    if (line.positional.size() != 2)
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "export takes a calendar file and an iCalendar file"));
    const QString& calendar = line.positional[0];
    const QString& out = line.positional[1];
    if (!IsExactFileName(calendar))
        return fail.InexactName(calendar);
    // Event by event from the calendar file to the .ics file where that gives the same file; otherwise
    // (and for every message) the calendar is opened whole.
    SDirectExport direct;
    // A bad output name or one that is the calendar skips the direct way. Nothing is reported yet:
    // the longer way below opens the calendar first and then makes the same two checks with their
    // messages.
    if (IsExactFileName(out) && !WouldReplaceCalendar(out, calendar))
        direct = ExportCalendarFileDirect(calendar, out);
    // Both ways leave their notes in this one object, so they are told in one place at the end. On
    // the longer way WriteICalendarEvents fills it.
    SExportResult exported = std::move(direct.result);
    // done means that the direct way carried the export to its end, including a save that failed.
    // When it is false, nothing it did counts and the export starts afresh.
    if (direct.done) {
        if (!direct.saved.ok)
            return fail.File(out, direct.saved);
    } else {
        CVantryDoc doc;
        const SDocResult opened = doc.OnOpenDocument(calendar);
        if (!opened.ok)
            return fail.File(calendar, opened);
        // Repeated here because these two cases are the ones that skipped the direct way. They
        // come after the opening, so that an unreadable calendar is told first.
        if (!IsExactFileName(out))
            return fail.InexactName(out);
        if (WouldReplaceCalendar(out, calendar))
            return fail.ReplacesInput(out, calendar);
        // An iCalendar file holds at least one component: an empty calendar writes nothing, as in the
        // desktop.
        if (doc.GetEventCount() == 0)
            return fail.File(calendar, LoadString(InterchangeIds::kStrNothingToExport));
        const SDocResult saved = WriteICalendarEvents(out, doc.GetAllEvents(), exported);
        if (!saved.ok)
            return fail.File(out, saved);
    }
    // Events left out or written in part are told, but the file holds every other one.
    for (const QString& note : exported.notes)
        err += FileErrorLine(calendar, note);
    return CliStatus::Ok;
}

CliStatus Import(const QStringList& args, CCliStream& out, const SFailure& fail) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(CommandProblem("import", problem));
    if (line.positional.size() != 2)
        return fail.Usage(
            QCoreApplication::translate("CliCommands", "import takes an iCalendar file and a calendar file"));
    const QString& in = line.positional[0];
    const QString& calendar = line.positional[1];
    if (!IsExactFileName(in))
        return fail.InexactName(in);
    if (!IsExactFileName(calendar))
        return fail.InexactName(calendar);
    QByteArray bytes;
    // Read before the lock is asked for, so that other runs do not wait on this file and an
    // unreadable one leaves no lock file beside the calendar.
    if (!ReadICalendarFile(in, bytes, problem))
        return fail.File(in, problem);
    // One change at a time, as add, edit and delete; a session with changes of its own would have to
    // choose between them and the file's.
    CCalendarLock lock;
    // Held to the end of the function, over the reading, the merging and the save.
    if (!lock.Acquire(calendar, 10000, problem))
        return fail.File(calendar, problem);
    // Only unsaved changes stand in the way. Unlike add, edit and delete, the import is not handed
    // to the session but made in the file.
    for (const SOpenSession& session : SessionsWithCalendar(calendar))
        if (session.modified)
            return fail.File(calendar, QCoreApplication::translate(
                                           "CliCommands", "%1 is open in Orvana with unsaved changes")
                                           .arg(QFileInfo(calendar).fileName()));
    // A missing calendar is made; one that cannot be read stays as it is.
    CVantryDoc doc;
    // A link whose target is gone counts as existing, so that opening it fails with a message and
    // no new calendar is made through it.
    const bool exists = QFileInfo::exists(calendar) || QFileInfo(calendar).isSymLink();
    if (exists) {
        const SDocResult opened = doc.OnOpenDocument(calendar);
        if (!opened.ok)
            return fail.File(calendar, opened);
    }
    // The bytes are handed over, as they are not needed again. The events already in the calendar
    // go along as the ones to compare the new ones with.
    SImportResult imported = ImportICalendar(std::move(bytes), doc.GetAllEvents());
    if (!imported.ok)
        return fail.File(in, imported.error);
    // Asked before the next line, which moves the events away and leaves the list without a
    // meaning.
    const bool added = !imported.events.empty();
    doc.AddEvents(std::move(imported.events));
    // When the import brings no new event, an existing calendar is not rewritten, so its backup
    // copy and file time stay as they are. A missing one is made even then.
    if (added || !exists) {
        const SDocResult saved = doc.OnSaveDocument(calendar, true);
        if (!saved.ok)
            return fail.File(calendar, saved);
    }
    // The report comes after the save, so that its counts describe what is in the file.
    out.AppendUtf8(imported.ReportText());
    out.Append('\n');
    return CliStatus::Ok;
}

} // namespace

namespace {

CliStatus RunCommand(const QStringList& arguments, CCliStream& out, QByteArray& err, bool leaveAtExit) {
    const SFailure fail{err};
    // The first argument is the program's own name, as in argv.
    const QStringList args = arguments.mid(1);
    // A "--" ends the options, so a --help after it is an ordinary word, for instance one to
    // search for.
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? args : args.mid(0, end);
    // Help wins over everything else: "agenda --bogus --help" prints it with status 0, and the
    // command and its errors are not looked at.
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        out.AppendUtf8(HelpText());
        return CliStatus::Ok;
    }
    // Nothing was asked for, which counts as wrong usage: the lines go to the error bytes, and a
    // script gets no output that it could take for a result.
    if (args.isEmpty()) {
        err += UsageText().toUtf8();
        return CliStatus::Usage;
    }
    const QString& command = args.front();
    if (command == QLatin1String("--version")) {
        if (args.size() > 1)
            return fail.Usage(QCoreApplication::translate("CliCommands", "--version takes no arguments"));
        // Not translated, so that scripts can rely on its form.
        out.Append(QByteArray("orvana-cli ") + ORVANA_VERSION + '\n');
        return CliStatus::Ok;
    }
    // Each command gets the arguments after its name and parses them itself. Those that write
    // files without reporting to the output do not receive it, and leaveAtExit goes to the ones
    // that hold a whole calendar merely to read or convert it.
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("dump"))
        return Dump(rest, out, fail, leaveAtExit);
    if (command == QLatin1String("agenda"))
        return Agenda(rest, out, fail, leaveAtExit);
    if (command == QLatin1String("convert"))
        return Convert(rest, fail, leaveAtExit);
    if (command == QLatin1String("export"))
        return Export(rest, err, fail);
    if (command == QLatin1String("import"))
        return Import(rest, out, fail);
    if (command == QLatin1String("print"))
        return Print(rest, fail);
    if (command == QLatin1String("add"))
        return Add(rest, out, err, fail);
    if (command == QLatin1String("edit"))
        return Edit(rest, out, err, fail);
    if (command == QLatin1String("delete"))
        return Delete(rest, out, err, fail);
    if (command == QLatin1String("search"))
        return Search(rest, out, fail, leaveAtExit);
    if (command == QLatin1String("reminders"))
        return Reminders(rest, out, fail, leaveAtExit);
    if (command == QLatin1String("next"))
        return Next(rest, out, fail, leaveAtExit);
    return fail.Usage(QCoreApplication::translate("CliCommands", "unknown command '%1'").arg(command));
}

} // namespace

CliStatus RunCli(const QStringList& arguments, CCliStream& out, QByteArray& err, bool leaveAtExit) {
    // The flush in the next test stands before the status on purpose: buffered output must go out
    // even after a failed command. If both fail, the command's own error and status stand, since
    // they say more than the lost output.
    CliStatus status = RunCommand(arguments, out, err, leaveAtExit);
    // A write that failed part-way ends the command early; the output so far stays where it went.
    if (!out.Flush() && status == CliStatus::Ok) {
        err += QCoreApplication::translate("CliCommands", "orvana-cli: the output could not be written")
                   .toUtf8() +
               '\n';
        status = CliStatus::Failed;
    }
    return status;
}

CliStatus RunCli(const QStringList& arguments, QByteArray& out, QByteArray& err) {
    // For runs inside another process: the output is collected in the given bytes, complete on
    // return because the other RunCli flushes. The false makes each command free what it read, as
    // this process lives on.
    CCliStream stream(out);
    return RunCli(arguments, stream, err, false);
}
