// orvana-cli commands: the event records of a file as JSON, a day-by-day agenda, a read-write
// conversion and the printed pages as PDF, on the same store, file and page code as the desktop program.
#include "cli/clicommands.h"

#include "cli/clistream.h"
#include "cli/jsonwriter.h"
#include "interchange/icalexport.h"
#include "interchange/icalfile.h"
#include "interchange/icalimport.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/commandline.h"
#include "platform/localetexts.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"
#include "store/docresult.h"
#include "store/eventmeta.h"
#include "store/vantrydoc.h"

#ifdef ORVANA_CLI_PRINT
#include "print/papersize.h"
#include "print/pdfoutput.h"
#include "print/printpage.h"
#include "print/printsettings.h"

#include <QGuiApplication>
#endif

#include <QCommandLineParser>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>

namespace {

// Under a sanitizer everything is freed, so that its leak check still sees every owner.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreeAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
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
    if (leave && !kFreeAtExit)
        static_cast<void>(new T(std::move(value)));
}

const char* const kUsage = "usage: orvana-cli dump FILE\n"
                           "       orvana-cli agenda FILE --from YYYY-MM-DD --to YYYY-MM-DD [--json]\n"
                           "       orvana-cli convert IN OUT [--meta]\n"
                           "       orvana-cli export CAL.orv OUT.ics\n"
                           "       orvana-cli import IN.ics CAL.orv\n"
                           "       orvana-cli print FILE --from YYYY-MM-DD --to YYYY-MM-DD\n"
                           "                  --format month|daily --pdf OUT.pdf\n"
                           "                  [--font-size PT] [--margins L,T,R,B]\n"
                           "       orvana-cli --version | --help\n";

const char* const kHelp =
    "\n"
    "Commands:\n"
    "  dump FILE        Print every event record of the calendar FILE as JSON, in file order.\n"
    "  agenda FILE      List the events of each day from --from to --to (inclusive), ordered by\n"
    "                   begin time; days without events are left out. --json prints JSON.\n"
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
    "  --version        Print the version.\n"
    "  --help           Print this help.\n"
    "\n"
    "Dates are YYYY-MM-DD within the years 1900 to 2100. Dates, times and the first day of the week\n"
    "follow the locale of LC_ALL, LC_TIME or LANG.\n"
    "Exit status: 0 success, 1 a file could not be read or written, 2 wrong usage.\n";

// Collects the error line and the status of a failed command.
struct SFailure {
    QByteArray& m_err;

    CliStatus Usage(const QString& problem) const {
        m_err += "orvana-cli: " + DisplayName(problem).toUtf8() + " (see orvana-cli --help)\n";
        return CliStatus::Usage;
    }

    // One line naming the file, with the texts of the store's entries run together.
    CliStatus File(const QString& path, const SDocResult& result) const {
        QStringList texts;
        for (const SDocError& error : result.errors)
            texts << DocErrorText(error);
        return File(path, texts);
    }

    CliStatus File(const QString& path, const QString& text) const { return File(path, QStringList{text}); }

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
        if (text.isEmpty())
            text = QStringLiteral("Unexpected file format.");
        m_err += "orvana-cli: " + path.toUtf8() + ": " + text.toUtf8() + '\n';
        return CliStatus::Failed;
    }

    // An output that is the calendar read (or its sidecar), under any name: refused, not written over.
    CliStatus ReplacesInput(const QString& out, const QString& calendar) const {
        return File(
            out,
            QStringLiteral("writing it would replace the calendar %1; nothing was written").arg(calendar));
    }

    // A name given in bytes that are not UTF-8: refused, so that no other file is read or written.
    CliStatus InexactName(const QString& path) const {
        m_err +=
            "orvana-cli: " + DisplayName(path).toUtf8() + ": " + InexactFileNameText(path).toUtf8() + '\n';
        return CliStatus::Failed;
    }
};

// Options and positional arguments of one command.
struct SCommandLine {
    QStringList positional;
    QString from;
    QString to;
    bool json = false;
    bool hasFrom = false;
    bool hasTo = false;
};

// Parses the arguments after a command into parser (its options added), each judged where it stands as
// the arguments are read in order: the first of an option not in accepted, an option without its value
// and an option given twice (unless in mayRepeat) is the one reported; missing(name) is what an option
// without its value needs.
bool ParseInOrder(QCommandLineParser& parser, const QStringList& args,
                  const QList<QCommandLineOption>& accepted, const QStringList& mayRepeat,
                  const std::function<QString(const QString&)>& missing, QString& problem) {
    const qsizetype misspelled = FirstMisspelledOption(args, 0, accepted, true);
    // The parser wants the program first; only what comes before a wrong option is parsed.
    const bool parsed = parser.parse(QStringList{QStringLiteral("orvana-cli")} +
                                     (misspelled < 0 ? args : args.first(misspelled)));

    // The first option seen a second time, by its place among the options.
    const QStringList names = parser.optionNames();
    qsizetype repeated = -1;
    for (qsizetype i = 0; i < names.size() && repeated < 0; ++i)
        if (!mayRepeat.contains(names[i]) && names.first(i).contains(names[i]))
            repeated = i;
    // The parser can only miss the value of the last option (an option as the last argument), which
    // comes before its being a repeat.
    const bool missingValue = !parsed;
    if (repeated >= 0 && !(missingValue && repeated == names.size() - 1)) {
        problem = QStringLiteral("--") + names[repeated] + QStringLiteral(" is given twice");
        return false;
    }
    if (missingValue) {
        problem = QStringLiteral("--") + names.last() + u' ' + missing(names.last());
        return false;
    }
    if (misspelled >= 0) {
        problem = QStringLiteral("unknown option '%1'").arg(args[misspelled]);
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
    parser.addOptions(options);
    // Only agenda takes them; for the other commands each is a wrong option, never parsed.
    // --json may repeat.
    if (!ParseInOrder(
            parser, args, agendaOptions ? options : QList<QCommandLineOption>{}, json.names(),
            [](const QString&) { return QStringLiteral("needs a date (YYYY-MM-DD)"); }, problem))
        return false;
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
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        problem = QStringLiteral("%1 expects a date as YYYY-MM-DD, not '%2'").arg(option, text);
        return false;
    }
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int dayOfMonth = match.captured(3).toInt();
    if (!COleDateTime(year, month, dayOfMonth, 0, 0, 0).IsValid()) {
        problem = QStringLiteral("%1 %2 is not a real date").arg(option, text);
        return false;
    }
    if (!IsValidDate(year, month, dayOfMonth)) {
        problem = QStringLiteral("%1 %2 lies outside the years %3 to %4")
                      .arg(option, text)
                      .arg(kFirstTrackedYear)
                      .arg(kLastTrackedYear);
        return false;
    }
    day = COleDateTime(year, month, dayOfMonth, 0, 0, 0);
    return true;
}

QString IsoDay(const SDateFields& f) {
    return QString::asprintf("%04d-%02d-%02d", f.year, f.month, f.day);
}

// "YYYY-MM-DD" of the fields into text (10 bytes) for a four-digit year; false for any other.
bool IsoDayBytes(const SDateFields& f, char* text) {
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
    if (date.IsNull()) {
        json.Null();
        return;
    }
    const SDateFields f = date.GetFields();
    if (f.year < 0) {
        json.String(u"invalid");
        return;
    }
    char text[19];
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
    for (int i = 0; i < 3; ++i) {
        text[10 + 3 * i] = i == 0 ? 'T' : ':';
        text[11 + 3 * i] = char('0' + clock[i] / 10);
        text[12 + 3 * i] = char('0' + clock[i] % 10);
    }
    json.PlainString(text, 19);
}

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
    for (const std::int32_t flag : repeat.m_weekdays)
        json.Bool(flag != 0);
    json.EndArray();
    json.Key("to");
    WriteDate(json, repeat.m_to);
    json.EndObject();

    json.Key("uid");
    if (event.m_uid.IsNull())
        json.Null();
    else
        json.String(event.m_uid.Text());

    json.EndObject();
}

CliStatus Dump(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(QStringLiteral("dump: ") + problem);
    if (line.positional.size() != 1)
        return fail.Usage(QStringLiteral("dump takes one calendar file"));
    const QString& path = line.positional.front();
    if (!IsExactFileName(path))
        return fail.InexactName(path);

    // The records in the order of the file (opening would file them by day), read once from it.
    CCalendarFileReader reader;
    const SDocResult opened = reader.Open(path);
    if (!opened.ok)
        return fail.File(path, opened);
    std::vector<std::unique_ptr<CEventItem>> records;
    const SDocResult read = reader.Read([&records](CArchive& ar) {
        ReadCalendar(ar,
                     [&records](std::unique_ptr<CEventItem> event) { records.push_back(std::move(event)); });
    });
    if (!read.ok)
        return fail.File(path, read);
    // UIDs from the sidecar; a record it does not name (or names twice) has none yet.
    AssignEventMeta(records, ReadEventMeta(ReadEventMetaFile(path)), reader.Size(), reader.ModifiedNs());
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
    struct SText {
        QByteArray bytes;
        qsizetype width = 0; // in UTF-16 units, as leftJustified counts
        bool made = false;
    };

    // The locale's text of the time (CEventTime::Format), empty when not set.
    const SText& Clock(const CEventTime& time) {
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
        SText& text = Slot(m_jsonClock, m_otherJsonClock, time);
        if (!text.made) {
            text.bytes = Json(QString::asprintf("%02d:%02d", time.GetHour(), time.GetMinute()));
            text.made = true;
        }
        return text;
    }
    const QString& LongDatePicture() const { return m_longDate; }
    // The flag marks (CEventItem::GetFlagsText) as text, and as a JSON string.
    const SText& Flags(const CEventItem& event, bool json) {
        SText& text =
            m_flags[(json ? 4 : 0) + (event.m_notify.IsOn() ? 2 : 0) + (event.m_repeat.IsOn() ? 1 : 0)];
        if (!text.made) {
            const QString flags = event.GetFlagsText();
            text.bytes = json ? Json(flags) : flags.toUtf8();
            text.width = flags.size();
            text.made = true;
        }
        return text;
    }

private:
    using Others = std::map<std::pair<int, int>, SText>;
    static SText& Slot(std::array<SText, 24 * 60>& slots, Others& others, const CEventTime& time) {
        const int hour = time.GetHour();
        const int minute = time.GetMinute();
        if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60)
            return slots[size_t(hour * 60 + minute)];
        return others[{hour, minute}];
    }
    static QByteArray Json(QStringView text) {
        QByteArray bytes;
        {
            CCliStream stream(bytes);
            CJsonWriter::AppendString(stream, text);
            stream.Flush();
        }
        return bytes;
    }

    std::array<SText, 24 * 60> m_clock;
    std::array<SText, 24 * 60> m_jsonClock;
    Others m_otherClock;
    Others m_otherJsonClock;
    SText m_flags[8];
    SText m_empty;
    QString m_longDate = LocaleTexts::LongDatePicture();
};

// The description on one line: control characters would break the one-line-per-event form.
void AppendOneLine(CCliStream& out, const QString& text) {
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

void AppendTextDay(CCliStream& out, CAgendaTexts& texts, const COleDateTime& day, const EventList& events,
                   bool firstDay) {
    if (!firstDay)
        out.Append('\n');
    // FormatLongDate, with the locale's picture read once.
    const QDate date = ToQDate(day);
    out.AppendUtf8(date.isValid() ? LocaleTexts::DatePicture(date, texts.LongDatePicture()) : QString());
    out.Append('\n');
    // The times column is as wide as the day's widest.
    const auto timesWidth = [&texts](const CEventItem& event) {
        qsizetype width = texts.Clock(event.m_begin).width;
        if (event.m_end.IsSet())
            width += 3 + texts.Clock(event.m_end).width;
        return width;
    };
    qsizetype width = 0;
    for (const CEventItem* event : events)
        width = std::max(width, timesWidth(*event));
    for (const CEventItem* event : events) {
        out.Append("  ");
        out.Append(texts.Clock(event->m_begin).bytes);
        if (event->m_end.IsSet()) {
            out.Append(" - ");
            out.Append(texts.Clock(event->m_end).bytes);
        }
        out.Fill(' ', size_t(width - timesWidth(*event)));
        out.Append("  ");
        AppendOneLine(out, event->GetDescription());
        out.Append("  (priority ");
        out.AppendInt(event->GetPriority());
        out.Append(')');
        const CAgendaTexts::SText& flags = texts.Flags(*event, false);
        if (flags.width > 0) {
            out.Append("  ");
            out.Append(flags.bytes);
        }
        out.Append('\n');
    }
}

// One day of the JSON agenda, as CJsonWriter lays it out: the day an object in the outer array, each
// event an object on a line of its own.
void AppendJsonDay(CCliStream& out, CAgendaTexts& texts, const COleDateTime& day, const EventList& events,
                   bool firstDay) {
    out.Append(firstDay ? "\n  {\n    \"date\": " : ",\n  {\n    \"date\": ");
    const SDateFields f = day.GetFields();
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
    out.Append("\n    ]\n  }");
}

CliStatus Agenda(const QStringList& args, CCliStream& out, const SFailure& fail, bool leaveAtExit) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, true, line, problem))
        return fail.Usage(QStringLiteral("agenda: ") + problem);
    if (line.positional.size() != 1)
        return fail.Usage(QStringLiteral("agenda takes one calendar file"));
    if (!line.hasFrom || !line.hasTo)
        return fail.Usage(QStringLiteral("agenda needs --from and --to"));
    COleDateTime from;
    COleDateTime to;
    if (!ParseDay(QStringLiteral("--from"), line.from, from, problem) ||
        !ParseDay(QStringLiteral("--to"), line.to, to, problem))
        return fail.Usage(QStringLiteral("agenda: ") + problem);
    if (from > to)
        return fail.Usage(QStringLiteral("agenda: --from %1 is after --to %2").arg(line.from, line.to));

    const QString& path = line.positional.front();
    if (!IsExactFileName(path))
        return fail.InexactName(path);
    auto doc = std::make_unique<CVantryDoc>();
    const SDocResult opened = doc->OnOpenDocument(path);
    if (!opened.ok)
        return fail.File(path, opened);

    // Each day is written as it is found; the first at once, the others as the buffer fills.
    CAgendaTexts texts;
    if (line.json)
        out.Append('[');
    bool firstDay = true;
    doc->ForEachDayWithEvents(from, to, [&](const COleDateTime& day, EventList& events) {
        CVantryDoc::SortByBeginTime(events);
        if (line.json)
            AppendJsonDay(out, texts, day, events, firstDay);
        else
            AppendTextDay(out, texts, day, events, firstDay);
        if (firstDay)
            out.Flush();
        firstDay = false;
        return !out.Failed();
    });
    if (line.json)
        out.Append(firstDay ? "]\n" : "\n]\n");
    LeaveAtExit(leaveAtExit, doc);
    return CliStatus::Ok;
}

CliStatus Convert(const QStringList& given, const SFailure& fail, bool leaveAtExit) {
    // --meta, anywhere: write the sidecar of event identities beside OUT too.
    QStringList args = given;
    const bool withMeta = args.removeAll(QStringLiteral("--meta")) > 0;
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(QStringLiteral("convert: ") + problem);
    if (line.positional.size() != 2)
        return fail.Usage(QStringLiteral("convert takes an input and an output file"));
    const QString& in = line.positional[0];
    const QString& out = line.positional[1];
    if (!IsExactFileName(in))
        return fail.InexactName(in);
    auto owned = std::make_unique<CVantryDoc>();
    CVantryDoc& doc = *owned;
    const SDocResult opened = doc.OnOpenDocument(in);
    if (!opened.ok)
        return fail.File(in, opened);
    if (!IsExactFileName(out))
        return fail.InexactName(out);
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
    struct SValueOption {
        const char* name;
        const char* valueName;
        const char* missing; // what the option needs when its value is missing
    };
    static const SValueOption kOptions[] = {
        {"from", "YYYY-MM-DD", "needs a date (YYYY-MM-DD)"},
        {"to", "YYYY-MM-DD", "needs a date (YYYY-MM-DD)"},
        {"format", "month|daily", "needs month or daily"},
        {"pdf", "OUT.pdf", "needs a file name"},
        {"font-size", "PT", "needs a size in points"},
        {"margins", "L,T,R,B", "needs four margins in inches (L,T,R,B)"},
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
                return QString::fromLatin1(o.missing);
        return QStringLiteral("needs a value");
    };
    if (!ParseInOrder(parser, args, options, {}, missing, problem))
        return false;
    line.positional = parser.positionalArguments();
    for (const QString& name : parser.optionNames())
        line.values.insert(name, parser.value(name));
    return true;
}

// The four margins of "L,T,R,B" in inches, each a decimal number from 0 to 100.
bool ParseMargins(const QString& text, double (&margins)[4]) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*(\d+(?:\.\d*)?|\.\d+)\s*$)"));
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QRegularExpressionMatch match = number.match(parts[i]);
        if (!match.hasMatch())
            return false;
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
        return fail.Usage(QStringLiteral("print: ") + problem);
    if (line.positional.size() != 1)
        return fail.Usage(QStringLiteral("print takes one calendar file"));
    if (!line.Has("from") || !line.Has("to"))
        return fail.Usage(QStringLiteral("print needs --from and --to"));
    if (!line.Has("format"))
        return fail.Usage(QStringLiteral("print needs --format month or --format daily"));
    if (!line.Has("pdf"))
        return fail.Usage(QStringLiteral("print needs --pdf OUT.pdf"));
    COleDateTime from;
    COleDateTime to;
    if (!ParseDay(QStringLiteral("--from"), line.Value("from"), from, problem) ||
        !ParseDay(QStringLiteral("--to"), line.Value("to"), to, problem))
        return fail.Usage(QStringLiteral("print: ") + problem);
    if (from > to)
        return fail.Usage(
            QStringLiteral("print: --from %1 is after --to %2").arg(line.Value("from"), line.Value("to")));
    const QString format = line.Value("format");
    if (format != QLatin1String("month") && format != QLatin1String("daily"))
        return fail.Usage(QStringLiteral("print: --format is month or daily, not '%1'").arg(format));
    int fontSize = 0;
    if (line.Has("font-size")) {
        static const QRegularExpression points(QStringLiteral("^\\d{1,3}$"));
        const QString text = line.Value("font-size");
        fontSize = points.match(text).hasMatch() ? text.toInt() : 0;
        if (fontSize < 1 || fontSize > 144)
            return fail.Usage(
                QStringLiteral("print: --font-size expects whole points from 1 to 144, not '%1'").arg(text));
    }
    double margins[4] = {};
    const bool hasMargins = line.Has("margins");
    if (hasMargins && !ParseMargins(line.Value("margins"), margins))
        return fail.Usage(QStringLiteral("print: --margins expects four numbers of inches from 0 to 100 as "
                                         "L,T,R,B, not '%1'")
                              .arg(line.Value("margins")));

    const QString& path = line.positional.front();
    const QString out = line.Value("pdf");
    if (!IsExactFileName(path))
        return fail.InexactName(path);
    if (!IsExactFileName(out))
        return fail.InexactName(out);
    CVantryDoc doc;
    const SDocResult opened = doc.OnOpenDocument(path);
    if (!opened.ok)
        return fail.File(path, opened);
    if (WouldReplaceCalendar(out, path))
        return fail.ReplacesInput(out, path);
#ifdef ORVANA_CLI_PRINT
    // The pages are drawn with Qt Gui, which main starts (on the offscreen platform) for this command.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail.File(out, QStringLiteral("printing needs the Qt Gui application"));
    SPrintSettings settings;
    settings.from = from;
    settings.to = to;
    settings.format = format == QLatin1String("daily") ? kPrintDaily : kPrintMonthly;
    if (settings.format == kPrintMonthly)
        settings = WidenToMonths(settings);
    SPrinterFont font = ReadPrinterFont();
    if (fontSize > 0)
        font.height = -fontSize;
    CPrintJob job(doc, settings, font, PrintTitle(doc.GetPathName()));
    if (hasMargins) {
        SMargins given;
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
    return fail.File(out, QStringLiteral("this orvana-cli was built without printing"));
#endif
}

CliStatus Export(const QStringList& args, QByteArray& err, const SFailure& fail) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(QStringLiteral("export: ") + problem);
    if (line.positional.size() != 2)
        return fail.Usage(QStringLiteral("export takes a calendar file and an iCalendar file"));
    const QString& calendar = line.positional[0];
    const QString& out = line.positional[1];
    if (!IsExactFileName(calendar))
        return fail.InexactName(calendar);
    CVantryDoc doc;
    const SDocResult opened = doc.OnOpenDocument(calendar);
    if (!opened.ok)
        return fail.File(calendar, opened);
    if (!IsExactFileName(out))
        return fail.InexactName(out);
    if (WouldReplaceCalendar(out, calendar))
        return fail.ReplacesInput(out, calendar);
    const SExportResult exported = ExportICalendar(doc.GetAllEvents());
    const SDocResult saved = WriteICalendarFile(out, exported.text);
    if (!saved.ok)
        return fail.File(out, saved);
    // Events left out or written in part are told, but the file holds every other one.
    for (const QString& note : exported.notes)
        err += "orvana-cli: " + calendar.toUtf8() + ": " + note.toUtf8() + '\n';
    return CliStatus::Ok;
}

CliStatus Import(const QStringList& args, CCliStream& out, const SFailure& fail) {
    SCommandLine line;
    QString problem;
    if (!ParseArguments(args, false, line, problem))
        return fail.Usage(QStringLiteral("import: ") + problem);
    if (line.positional.size() != 2)
        return fail.Usage(QStringLiteral("import takes an iCalendar file and a calendar file"));
    const QString& in = line.positional[0];
    const QString& calendar = line.positional[1];
    if (!IsExactFileName(in))
        return fail.InexactName(in);
    if (!IsExactFileName(calendar))
        return fail.InexactName(calendar);
    QByteArray bytes;
    if (!ReadICalendarFile(in, bytes, problem))
        return fail.File(in, problem);
    // A missing calendar is made; one that cannot be read stays as it is.
    CVantryDoc doc;
    const bool exists = QFileInfo::exists(calendar) || QFileInfo(calendar).isSymLink();
    if (exists) {
        const SDocResult opened = doc.OnOpenDocument(calendar);
        if (!opened.ok)
            return fail.File(calendar, opened);
    }
    SImportResult imported = ImportICalendar(std::move(bytes), doc.GetAllEvents());
    if (!imported.ok)
        return fail.File(in, imported.error);
    const bool added = !imported.events.empty();
    doc.AddEvents(std::move(imported.events));
    if (added || !exists) {
        const SDocResult saved = doc.OnSaveDocument(calendar, true);
        if (!saved.ok)
            return fail.File(calendar, saved);
    }
    out.AppendUtf8(imported.ReportText());
    out.Append('\n');
    return CliStatus::Ok;
}

} // namespace

namespace {

CliStatus RunCommand(const QStringList& arguments, CCliStream& out, QByteArray& err, bool leaveAtExit) {
    const SFailure fail{err};
    const QStringList args = arguments.mid(1);
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? args : args.mid(0, end);
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        out.Append(QByteArray("orvana-cli ") + ORVANA_VERSION +
                   ": the Orvana calendar without a display.\n\n" + kUsage + kHelp);
        return CliStatus::Ok;
    }
    if (args.isEmpty()) {
        err += kUsage;
        return CliStatus::Usage;
    }
    const QString& command = args.front();
    if (command == QLatin1String("--version")) {
        if (args.size() > 1)
            return fail.Usage(QStringLiteral("--version takes no arguments"));
        out.Append(QByteArray("orvana-cli ") + ORVANA_VERSION + '\n');
        return CliStatus::Ok;
    }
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
    return fail.Usage(QStringLiteral("unknown command '%1'").arg(command));
}

} // namespace

CliStatus RunCli(const QStringList& arguments, CCliStream& out, QByteArray& err, bool leaveAtExit) {
    CliStatus status = RunCommand(arguments, out, err, leaveAtExit);
    // A write that failed part-way ends the command early; the output so far stays where it went.
    if (!out.Flush() && status == CliStatus::Ok) {
        err += "orvana-cli: the output could not be written\n";
        status = CliStatus::Failed;
    }
    return status;
}

CliStatus RunCli(const QStringList& arguments, QByteArray& out, QByteArray& err) {
    CCliStream stream(out);
    return RunCli(arguments, stream, err, false);
}
