// iCalendar import. The text is split into content lines (icaltext.h); the component structure (BEGIN and
// END lines) is followed here only to number and cut out each component, so that a damaged one costs
// itself alone; libical parses every component on its own parser and every value in it (a VEVENT of
// plain lines is built without the parser, as it would give it: icalplain.h). The VEVENTs of a large
// file are read on several threads and taken in file order.
//
// How each field reads (the inverse of icalexport.cpp):
// - SUMMARY: description (line breaks inside become spaces, those at the ends are dropped); DESCRIPTION:
//   details (LF as CR LF); X-ORVANA-SUMMARY / -DESCRIPTION: their exact texts (icalexact.h).
// - LOCATION, URL, CATEGORIES, ORGANIZER, ATTENDEE: lines after the details; they and every other
//   property not read are kept as written with each event of the component (icalkept.h).
// - X-ORVANA-PRIORITY 1..10 first; else PRIORITY 1..9 as it is, 0 or none as 5.
// - DTSTART: start date and begin time in local time: floating as written, UTC and TZID (the system's
//   zone database where it knows the name, icalzones.h; else the file's VTIMEZONE) converted; a DATE has
//   no begin time set (it starts at 00:00). DTEND or DURATION: the end time when it falls on the same day.
// - RRULE: the rule (model/rrule.h); COUNT becomes the "To" date of the last occurrence, UNTIL the day of
//   the last occurrence it allows. DTSTART outside the rule and RDATE days become events of their own.
//   Where the local time of the occurrences changes with the clocks, and around EXDATE and the days the
//   component's changed occurrences (RECURRENCE-ID) moved from, the rule is split (icalsplit.h).
// - The first VALARM: the reminder, its lead rounded up to a unit Orvana holds; X-ORVANA-ACKNOWLEDGED:
//   the acknowledgement. A reminder whose occurrence is past when imported is acknowledged then.
// - UID, SEQUENCE and LAST-MODIFIED: the identity of the first event a component becomes. A changed
//   occurrence (RECURRENCE-ID), the further events of a split and a UID that an earlier component or
//   another event of the calendar holds get none (the store gives them new ones); the last is reported.
#include "interchange/icalimport.h"

#include "interchange/eventkey.h"
#include "interchange/icalexact.h"
#include "interchange/icalfile.h"
#include "interchange/icalkept.h"
#include "interchange/icalmulti.h"
#include "interchange/icalplain.h"
#include "interchange/icalsplit.h"
#include "interchange/icaltext.h"
#include "interchange/icalwords.h"
#include "interchange/icalzones.h"
#include "model/calendar.h"
#include "model/rrule.h"
#include "res/ids_interchange.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <map>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>

#include <libical/ical.h>

using namespace InterchangeIds;

namespace {

struct SComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, SComponentFree>;

// libical's malformed-data errors are values in the tree (X-LIC-ERROR), never aborts, while we parse.
class CNonFatalErrors {
public:
    CNonFatalErrors() : m_state(icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR)) {
        icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    }
    ~CNonFatalErrors() { icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, m_state); }
    CNonFatalErrors(const CNonFatalErrors&) = delete;
    CNonFatalErrors& operator=(const CNonFatalErrors&) = delete;

private:
    icalerrorstate m_state;
};

QString Iso(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString Iso(const COleDateTime& day) {
    return Iso(ToQDate(day));
}

// What a content line is to the structure: BEGIN or END of a named component, a line that libical takes
// for BEGIN or END although it names no component ("BEGIN;X", "END\v:X"), or anything else.
enum class LineKind {
    Blank,
    Begin,
    End,
    Damaged,
    Other,
};

struct SClassified {
    LineKind kind = LineKind::Other;
    QByteArray name; // the component, upper case
};

// The deepest nesting of components inside a calendar's component (VEVENT, VALARM and two more levels
// of extensions is 4); deeper ones are not given to libical, which frees a tree recursively.
constexpr int kMaxComponentDepth = 16;

// The property name of a content line (up to ";" or ":"), upper case.
QByteArray PropertyName(const char* text) {
    const char* end = text;
    while (*end && *end != ';' && *end != ':')
        ++end;
    return QByteArray(text, end - text).trimmed().toUpper();
}

// PropertyName of a line that may be megabytes long: from its first 128 bytes.
QByteArray ShortPropertyName(const char* text, qsizetype length) {
    qsizetype n = 0;
    while (n < length && n < 128 && text[n] && text[n] != ';' && text[n] != ':')
        ++n;
    return QByteArray(text, n).trimmed().toUpper();
}

// Whether text starts with the word (any case) followed by optional blanks and ";" or ":".
bool StartsWithName(const char* text, const char* word) {
    for (; *word; ++word, ++text)
        if ((*text & ~0x20) != *word)
            return false;
    while (*text == ' ' || *text == '\t')
        ++text;
    return *text == ':' || *text == ';';
}

// Whether libical's parser reads the line as BEGIN or END: the word, then anything its name trimming
// takes for white space (iswspace of the byte as libical casts it), then ";" or ":". The separator is
// returned; null for any other line.
const char* StructureSeparator(const char* text, const char* word) {
    for (; *word; ++word, ++text)
        if ((*text & ~0x20) != *word)
            return nullptr;
    while (*text && *text != ';' && *text != ':' && iswspace(wint_t(*text)))
        ++text;
    return *text == ':' || *text == ';' ? text : nullptr;
}

// Called for every line of the file, so it allocates only for BEGIN and END lines. A structure line is
// sound when the word, optional blanks and ":" are followed by a name of letters, digits and "-".
SClassified Classify(const char* text) {
    SClassified c;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!*p) {
        c.kind = LineKind::Blank;
        return c;
    }
    const char first = char(*p & ~0x20);
    if (first != 'B' && first != 'E')
        return c;
    const char* separator = StructureSeparator(p, "BEGIN");
    const bool begin = separator != nullptr;
    if (!begin)
        separator = StructureSeparator(p, "END");
    if (!separator)
        return c;
    c.kind = LineKind::Damaged;
    if (*separator != ':' || !StartsWithName(p, begin ? "BEGIN" : "END") ||
        strnlen(separator + 1, 256) == 256)
        return c;
    const QByteArray name = QByteArray(separator + 1).trimmed().toUpper();
    if (name.isEmpty())
        return c;
    for (const char ch : name)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-'))
            return c;
    c.kind = begin ? LineKind::Begin : LineKind::End;
    c.name = name;
    return c;
}

// Whether the value of a content line (after the first ":" outside quotes) is blank. libical refuses such
// a property ("DESCRIPTION:"), which other programs write for a field left empty; it holds nothing.
bool HasEmptyValue(const char* text) {
    bool quoted = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ':' && !quoted) {
            for (++p; *p; ++p)
                if (*p != ' ' && *p != '\t')
                    return false;
            return true;
        }
    }
    return false;
}

// Components that stand only at the top of a calendar: one of them inside another means a lost END.
bool IsCalendarLevelKind(const QByteArray& name) {
    return name == "VCALENDAR" || name == "VEVENT" || name == "VTODO" || name == "VJOURNAL" ||
           name == "VFREEBUSY" || name == "VTIMEZONE";
}

// The properties whose value the import reads: damage in one of them costs the event.
const QSet<QByteArray>& ReadProperties() {
    static const QSet<QByteArray> kRead = {"DTSTART",
                                           "DTEND",
                                           "DURATION",
                                           "RRULE",
                                           "RDATE",
                                           "EXDATE",
                                           "SUMMARY",
                                           "DESCRIPTION",
                                           "PRIORITY",
                                           "TRIGGER",
                                           "ACTION",
                                           "STATUS",
                                           "RECURRENCE-ID",
                                           "X-ORVANA-PRIORITY",
                                           "X-ORVANA-ACKNOWLEDGED"};
    return kRead;
}

// One component of a calendar, as content line indexes from its BEGIN through its END.
struct SChunk {
    QByteArray kind;
    size_t first = 0;
    size_t last = 0;
    QString damage;       // non-empty: not parsed; the report's "what"
    bool leftOut = false; // holds lines too long to read (SContentLine::leftOut)
};

// Bounds on what libical is given, so that memory and time follow the file's size: a line longer than
// kMaxLineBytes is never parsed (a property the import reads costs its component, any other is left
// out), and a component of more lines or bytes than these is skipped unread.
constexpr qsizetype kMaxLineBytes = 1024 * 1024;
constexpr size_t kMaxComponentLines = 100000;
constexpr qsizetype kMaxComponentBytes = 16 * 1024 * 1024;
// The report keeps this many lines, then says how many more there were.
constexpr int kMaxReportLines = 10000;
// VEVENTs are read this many components at a time, on up to kMaxThreads threads (one per
// kEventsPerThread events of the calendar): the parse and the mapping of each are its own, and they were
// four fifths of a large import.
constexpr size_t kBatchChunks = 8192;
constexpr int kMaxThreads = 4;
constexpr size_t kEventsPerThread = 2048;
// The most STANDARD and DAYLIGHT parts of a VTIMEZONE that is used.
constexpr int kMaxZoneParts = 500;

// The component name of a BEGIN line, shared for the common ones (a large file has a million).
QByteArray Interned(const QByteArray& name) {
    static const QByteArray kCommon[] = {"VEVENT", "VTIMEZONE", "VALARM", "VTODO", "STANDARD", "DAYLIGHT"};
    for (const QByteArray& common : kCommon)
        if (name == common)
            return common;
    return name;
}

struct SCalendar {
    std::vector<size_t> properties; // the calendar's own property lines
    std::vector<SChunk> chunks;
};

// A report entry, ordered by line at the end.
struct SEntry {
    int line = 0;
    QString text;
};

// A line that libical could not read, with its error.
struct SBadLine {
    size_t index = 0;
    icalparameter_xlicerrortype type = ICAL_XLICERRORTYPE_NONE;
    QString message;
};

bool HasErrors(icalcomponent* c) {
    if (icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
        return true;
    for (icalcomponent* sub = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); sub;
         sub = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        if (HasErrors(sub))
            return true;
    return false;
}

// A TEXT value as libical reads it: "\\", "\;", "\," and "\n" (or "\N") unescaped.
QString UnescapedText(const char* value) {
    if (!std::strchr(value, '\\'))
        return QString::fromUtf8(value);
    QByteArray out;
    for (const char* p = value; *p; ++p) {
        if (*p == '\\' && p[1]) {
            ++p;
            out += *p == 'n' || *p == 'N' ? '\n' : *p;
        } else {
            out += *p;
        }
    }
    return QString::fromUtf8(out);
}

// libical's parser owns what it builds until a line closes the outermost component, which it then
// hands over; after an END of an inner one it still points at that one, and icalparser_free or
// icalparser_clean would free it a second time through its parent. So a parser is only ever fed lines
// that close every component they open (the structure pass made sure of that) and is freed empty.
struct SParserFree {
    void operator()(icalparser* p) const { icalparser_free(p); }
};
using ParserPtr = std::unique_ptr<icalparser, SParserFree>;

// Feeds content lines to a fresh parser; the component they close, or null. uid, when given, gets the
// value of the component's own UID line that the parser was not fed (IsUnreadLine); a UID of a
// component inside it (Apple's VALARMs have one) is not the event's. The lines must be one component
// whose BEGIN and END lines (as libical reads them) pair up; any other line range gives null.
ComponentPtr ParseLines(SICalText& text, size_t first, size_t last, std::optional<QString>* uid = nullptr) {
    // Most events need no parser at all; the builder takes only lines of a sound structure.
    if (const SPlainComponent plain = BuildPlainComponent(text, first, last); plain.component) {
        if (uid && plain.uidLine >= 0)
            *uid = UnescapedText(text.Text(text.lines[size_t(plain.uidLine)]) + 4);
        return ComponentPtr(plain.component);
    }
    // The structure first, as libical would count it, so that the parser never holds a half-built tree.
    int depth = 0;
    for (size_t i = first; i <= last; ++i) {
        const char* line = text.Text(text.lines[i]);
        const char c = char(*line & ~0x20);
        if (c != 'B' && c != 'E')
            continue;
        const LineKind kind = Classify(line).kind;
        if (kind == LineKind::Damaged)
            return nullptr;
        if (kind == LineKind::Begin && ++depth > kMaxComponentDepth)
            return nullptr;
        if (kind == LineKind::End && (--depth < 0 || (depth == 0 && i != last)))
            return nullptr;
    }
    if (depth != 0)
        return nullptr;

    const ParserPtr parser(icalparser_new());
    if (!parser)
        return nullptr;
    ComponentPtr result;
    depth = 0;
    for (size_t i = first; i <= last && !result; ++i) {
        const char* line = text.Text(text.lines[i]);
        if (text.lines[i].leftOut)
            continue;
        if (!IsUnreadLine(text.lines[i], line)) {
            result.reset(icalparser_add_line(parser.get(), text.MutableText(text.lines[i])));
            if ((*line & ~0x20) == 'B' || (*line & ~0x20) == 'E') {
                const LineKind kind = Classify(line).kind;
                depth += kind == LineKind::Begin ? 1 : kind == LineKind::End ? -1 : 0;
            }
        } else if (uid && depth == 1 && *line == 'U' && !uid->has_value()) {
            *uid = UnescapedText(line + 4);
        }
    }
    return result;
}

// A single property line read on its own inside an empty VEVENT, or null. A line that libical reads
// as BEGIN or END is never given to it.
ComponentPtr ParseLoneLine(SICalText& text, size_t index) {
    const LineKind kind = Classify(text.Text(text.lines[index])).kind;
    if (kind != LineKind::Other)
        return nullptr;
    const ParserPtr parser(icalparser_new());
    if (!parser)
        return nullptr;
    char begin[] = "BEGIN:VEVENT";
    char end[] = "END:VEVENT";
    icalparser_add_line(parser.get(), begin);
    icalparser_add_line(parser.get(), text.MutableText(text.lines[index]));
    return ComponentPtr(icalparser_add_line(parser.get(), end));
}

// A single property line read on its own (ParseLoneLine): its error, if it has one. A blank value is
// none (HasEmptyValue).
std::optional<SBadLine> CheckLine(SICalText& text, size_t index) {
    const SContentLine& line = text.lines[index];
    SBadLine bad;
    bad.index = index;
    if (line.hasNul) {
        bad.type = ICAL_XLICERRORTYPE_COMPONENTPARSEERROR;
        bad.message = QCoreApplication::translate("IcalImport", "a NUL byte");
        return bad;
    }
    if (HasEmptyValue(text.Text(line)))
        return std::nullopt;
    const ComponentPtr c = ParseLoneLine(text, index);
    if (!c)
        return std::nullopt;
    icalproperty* error = icalcomponent_get_first_property(c.get(), ICAL_XLICERROR_PROPERTY);
    if (!error)
        return std::nullopt;
    if (icalparameter* type = icalproperty_get_first_parameter(error, ICAL_XLICERRORTYPE_PARAMETER))
        bad.type = icalparameter_get_xlicerrortype(type);
    bad.message = QString::fromUtf8(icalproperty_get_xlicerror(error)).simplified();
    return bad;
}

// The lines from first through last that libical cannot read; BEGIN and END lines are the structure's.
std::vector<SBadLine> FindBadLines(SICalText& text, size_t first, size_t last) {
    std::vector<SBadLine> bad;
    for (size_t i = first; i <= last; ++i) {
        if (text.lines[i].leftOut || Classify(text.Text(text.lines[i])).kind != LineKind::Other)
            continue;
        if (std::optional<SBadLine> b = CheckLine(text, i))
            bad.push_back(*b);
    }
    return bad;
}

QString PropertyText(icalproperty* p) {
    char* text = icalproperty_get_value_as_string_r(p);
    const QString value = QString::fromUtf8(text);
    icalmemory_free_buffer(text);
    return value;
}

// An x-property's value by name.
icalproperty* FindX(icalcomponent* c, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY))
        if (const char* x = icalproperty_get_x_name(p); x && qstricmp(x, name) == 0)
            return p;
    return nullptr;
}

const char* TzidOf(icalproperty* p) {
    if (icalparameter* tz = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
        return icalparameter_get_tzid(tz);
    return nullptr;
}

// The part of an RRULE text that a name starts ("BYHOUR=9,17"), for the report.
QString PartOf(const QString& rrule, const QString& name) {
    for (const QString& part : rrule.split(u';'))
        if (part.startsWith(name + u'=', Qt::CaseInsensitive))
            return part;
    return name;
}

// "MO" for libical's Monday (RFC 5545's default week start when none is given).
QString DayCode(icalrecurrencetype_weekday day) {
    static const char* const kCodes[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    const int d = day == ICAL_NO_WEEKDAY ? 2 : int(day);
    return QString::fromLatin1(kCodes[(d - 1) % 7]);
}

bool HasValues(const short* values) {
    return values[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// A moment of the file in local time.
struct SWhen {
    bool ok = false;
    bool isDate = false;
    QDate date;       // local
    QTime time;       // local; 00:00 for a date
    QDate sourceDate; // the day as written, in its own zone
    // The moment in the machine's zone, for spans of real time across a change of the clock.
    QDateTime DateTime() const { return QDateTime(date, time); }
    // The wall-clock date and time as they are, for comparing and taking days apart: no zone lookup
    // (a local QDateTime asks the C library's zone for each value).
    QDateTime Naive() const { return QDateTime(date, time, Qt::UTC); }
};

// The time zones of a calendar: its VTIMEZONEs by TZID, and the system's zones looked up once each.
class CZones {
public:
    CZones() = default;
    ~CZones() {
        for (auto& [id, zone] : m_file)
            icaltimezone_free(zone, 1);
    }
    CZones(const CZones&) = delete;
    CZones& operator=(const CZones&) = delete;

    // Takes the VTIMEZONE component.
    void Add(ComponentPtr vtimezone) {
        icalproperty* id = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
        if (!id || !icalproperty_get_tzid(id))
            return;
        const QByteArray tzid(icalproperty_get_tzid(id));
        if (m_file.count(tzid))
            return;
        icaltimezone* zone = icaltimezone_new();
        if (!zone)
            return;
        // The zone takes the component only when it accepts it.
        if (!icaltimezone_set_component(zone, vtimezone.get())) {
            icaltimezone_free(zone, 1);
            return;
        }
        vtimezone.release();
        m_file[tzid] = zone;
    }

    // The local time of a value; tzid from the property. A TZID that no zone knows is taken as local
    // time, and named in unknown.
    SWhen Resolve(icaltimetype t, const char* tzid, QString* unknown) {
        SWhen when;
        when.sourceDate = QDate(t.year, t.month, t.day);
        if (!when.sourceDate.isValid())
            return when;
        when.isDate = t.is_date != 0;
        if (when.isDate) {
            when.ok = true;
            when.date = when.sourceDate;
            when.time = QTime(0, 0);
            return when;
        }
        const QTime time(t.hour, t.minute, t.second);
        if (!time.isValid())
            return when;
        QDateTime local;
        if (icaltime_is_utc(t)) {
            local = QDateTime(when.sourceDate, time, Qt::UTC).toLocalTime();
        } else if (tzid && *tzid) {
            // The system's zone where it knows the name (a file's VTIMEZONE may cover only some years).
            if (const QTimeZone zone = SystemZone(tzid); zone.isValid()) {
                local = QDateTime(when.sourceDate, time, zone).toLocalTime();
            } else if (const auto it = m_file.find(QByteArray(tzid)); it != m_file.end()) {
                icaltimetype u = t;
                u.zone = nullptr;
                icaltimezone_convert_time(&u, it->second, icaltimezone_get_utc_timezone());
                local = QDateTime(QDate(u.year, u.month, u.day), QTime(u.hour, u.minute, u.second), Qt::UTC)
                            .toLocalTime();
            } else if (unknown) {
                *unknown = QString::fromUtf8(tzid);
            }
        }
        if (!local.isValid()) {
            // Floating (or an unknown zone): the wall-clock time as written.
            when.ok = true;
            when.date = when.sourceDate;
            when.time = time;
            return when;
        }
        when.date = local.date();
        when.time = local.time();
        when.ok = when.date.isValid();
        return when;
    }

    // Whether times of the value's zone keep the machine's wall clock: floating, an unknown zone (taken
    // as local), the machine's own zone, or UTC on a machine in UTC.
    bool KeepsLocalClock(icaltimetype t, const char* tzid) {
        const bool utc = icaltime_is_utc(t);
        if (!utc && (!tzid || !*tzid))
            return true;
        if (!m_local) {
            const QTimeZone local = QTimeZone::systemTimeZone();
            m_local =
                SLocal{QString::fromUtf8(QTimeZone::systemTimeZoneId()), local.id(),
                       local.isValid() && !local.hasDaylightTime() &&
                           local.offsetFromUtc(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)) == 0};
        }
        if (utc)
            return m_local->utc;
        if (const QTimeZone zone = SystemZone(tzid); zone.isValid())
            return zone.id() == m_local->id || SameOffsets(zone, t.year);
        return m_file.find(QByteArray(tzid)) == m_file.end();
    }

    // The local wall-clock time (naive) of an occurrence of a series, as Resolve gives it: through tables
    // of the zones' offsets where the zone is the system's, many times faster than a QDateTime in a zone
    // or the C library's local time.
    QDateTime SeriesLocal(const icaltimetype& t, const QByteArray& tzid, bool utc) {
        const QDate day(t.year, t.month, t.day);
        const qint64 wall =
            (QDate(1970, 1, 1).daysTo(day)) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
        const COffsetTable* source = utc ? nullptr : Offsets(tzid);
        const COffsetTable* local = Offsets(QByteArray());
        if (local && (utc || source)) {
            const qint64 moment = utc ? wall : source->MomentOf(wall);
            return QDateTime::fromSecsSinceEpoch(moment + local->OffsetAt(moment), Qt::UTC);
        }
        icaltimetype u = t;
        u.zone = utc ? icaltimezone_get_utc_timezone() : nullptr;
        const SWhen when = Resolve(u, utc ? nullptr : tzid.constData(), nullptr);
        return when.ok && !when.isDate ? when.Naive() : QDateTime();
    }

    // The machine's zone by name, for the report.
    QString LocalZoneName() {
        return m_local ? m_local->name : QString::fromUtf8(QTimeZone::systemTimeZoneId());
    }

private:
    // The offset table of a system zone by TZID (empty: the machine's zone); null where the system does
    // not know the name.
    const COffsetTable* Offsets(const QByteArray& tzid) {
        if (const auto it = m_offsets.find(tzid); it != m_offsets.end())
            return it->second ? &*it->second : nullptr;
        if (!m_localZone)
            m_localZone = QTimeZone::systemTimeZone();
        const QTimeZone zone = tzid.isEmpty() ? *m_localZone : SystemZone(tzid.constData());
        std::optional<COffsetTable>& table = m_offsets[tzid];
        if (zone.isValid())
            table.emplace(zone);
        return table ? &*table : nullptr;
    }

    // Whether the zone has the machine's offset from UTC at every moment from the year through 2100
    // (Europe/Paris on a machine in Berlin); once per zone and year.
    bool SameOffsets(const QTimeZone& zone, int year) {
        const auto key = std::make_pair(zone.id(), year);
        if (const auto it = m_sameOffsets.find(key); it != m_sameOffsets.end())
            return it->second;
        if (!m_localZone)
            m_localZone = QTimeZone::systemTimeZone();
        const QTimeZone& local = *m_localZone;
        const QDateTime start(QDate(std::max(year, kFirstTrackedYear), 1, 1), QTime(0, 0), Qt::UTC);
        bool same = local.isValid() && zone.offsetFromUtc(start) == local.offsetFromUtc(start);
        // Year by year, as Qt lists the changes of a longer span only as far as the zone file does.
        for (int y = std::max(year, kFirstTrackedYear); y <= kLastTrackedYear && same; ++y) {
            const QDateTime from(QDate(y, 1, 1), QTime(0, 0), Qt::UTC);
            const QDateTime to(QDate(y + 1, 1, 1), QTime(0, 0), Qt::UTC);
            for (const QTimeZone::OffsetData& change : zone.transitions(from, to))
                same = same && local.offsetFromUtc(change.atUtc) == change.offsetFromUtc;
            for (const QTimeZone::OffsetData& change : local.transitions(from, to))
                same = same && zone.offsetFromUtc(change.atUtc) == change.offsetFromUtc;
        }
        m_sameOffsets[key] = same;
        return same;
    }

    // SystemZoneOfTzid, looked up once per name.
    QTimeZone SystemZone(const char* tzid) {
        const QByteArray id = QByteArray(tzid).trimmed();
        if (const auto it = m_system.find(id); it != m_system.end())
            return it->second;
        const QTimeZone zone = SystemZoneOfTzid(id);
        m_system[id] = zone;
        return zone;
    }

    struct SLocal {
        QString name;
        QByteArray id;
        bool utc = false; // UTC all year
    };

    std::map<QByteArray, icaltimezone*> m_file;
    std::map<QByteArray, QTimeZone> m_system;
    std::optional<SLocal> m_local; // the machine's zone, read once per import
    std::optional<QTimeZone> m_localZone;
    std::map<std::pair<QByteArray, int>, bool> m_sameOffsets;
    std::map<QByteArray, std::optional<COffsetTable>> m_offsets;
};

// A rule placed at its start, as one event of a component holds it.
struct SPlaced {
    CEventRepeat rule; // off for a single day
    COleDateTime start;
    QTime begin; // valid: the day's own begin time (an RDATE's), in place of DTSTART's
};

// The days each UID's changed occurrences (RECURRENCE-ID) take out of its series.
using MovedDays = QHash<CEventUid, std::vector<SSeriesException>>;

// An excluded or moved day (EXDATE, RECURRENCE-ID) as a series compares it.
SSeriesException ExceptionAt(CZones& zones, icaltimetype t, const char* tzid) {
    SSeriesException x;
    x.sourceDate = QDate(t.year, t.month, t.day);
    x.isDate = t.is_date != 0;
    if (!x.isDate) {
        const SWhen when = zones.Resolve(t, tzid, nullptr);
        if (when.ok)
            x.local = when.Naive();
    }
    return x;
}

// Reads one VEVENT into events and report notes.
class CEventReader {
public:
    CEventReader(CZones& zones, int firstDay, const COleDateTime& now, const MovedDays& moved)
        : m_zones(zones), m_firstDay(firstDay), m_now(now), m_moved(moved) {}

    // The events of the component; empty with skip set when it is not imported. notes gets the changes.
    // The first event is the one of uid (when not null), with its SEQUENCE and LAST-MODIFIED; the others,
    // where the component became several, are new events without a UID.
    std::vector<std::unique_ptr<CEventItem>> Read(icalcomponent* e, const CEventUid& uid, QStringList& notes,
                                                  bool& skip) {
        m_notes = &notes;
        m_unknownZones.clear();
        m_uid = uid;
        m_exceptionsDone = false;
        skip = false;
        std::vector<std::unique_ptr<CEventItem>> events;

        if (icalproperty* status = icalcomponent_get_first_property(e, ICAL_STATUS_PROPERTY);
            status && icalproperty_get_status(status) == ICAL_STATUS_CANCELLED) {
            Skip(skip, kStrCancelled);
            return events;
        }

        // Start.
        icalproperty* dtstart = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        if (!dtstart) {
            Skip(skip, kStrNoStart);
            return events;
        }
        const SWhen start = ResolveNoted(icalproperty_get_dtstart(dtstart), TzidOf(dtstart));
        if (!start.ok) {
            Skip(skip, kStrNoStart);
            return events;
        }
        if (!IsValidDate(start.date.year(), start.date.month(), start.date.day())) {
            Skip(skip, FormatString(kStrStartOutOfRange, {Iso(start.date)}));
            return events;
        }

        CEventItem base;
        base.SetStartDate(FromQDate(start.date));
        if (!start.isDate)
            base.m_begin.Set(start.time.hour(), start.time.minute(), true);

        // End on the same day.
        std::optional<QDateTime> end = EndOf(e, start);
        if (end) {
            if (start.isDate) {
                const qint64 days = start.date.daysTo(end->date());
                if (days > 1)
                    Note(FormatString(kStrEndOtherDay, {Iso(end->date().addDays(-1))}));
            } else if (*end < start.Naive()) {
                Note(LoadString(kStrEndBeforeStart));
            } else if (end->date() != start.date) {
                Note(FormatString(kStrEndOtherDay, {Iso(end->date())}));
            } else {
                base.m_end.Set(end->time().hour(), end->time().minute(), true);
            }
        }

        // Texts and priority.
        icalproperty* summary = icalcomponent_get_first_property(e, ICAL_SUMMARY_PROPERTY);
        const QString summaryRead =
            summary ? QString::fromUtf8(icalproperty_get_summary(summary)) : QString();
        if (const std::optional<QString> exact = ExactText(e, summaryRead, TextField::Summary))
            base.SetDescription(*exact);
        else if (summary)
            base.SetDescription(SummaryLine(summaryRead));
        icalproperty* description = icalcomponent_get_first_property(e, ICAL_DESCRIPTION_PROPERTY);
        const QString descriptionRead =
            description ? QString::fromUtf8(icalproperty_get_description(description)) : QString();
        if (const std::optional<QString> exact = ExactText(e, descriptionRead, TextField::Description)) {
            base.SetDetails(*exact);
        } else if (description) {
            const QString& text = descriptionRead;
            // Every line end (LF, CR LF or a lone CR) as CR LF, in one pass.
            QString details;
            details.reserve(text.size() + text.size() / 16 + 2);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                if (c == u'\r' || c == u'\n') {
                    details += QLatin1String("\r\n");
                    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                        ++i;
                } else {
                    details += c;
                }
            }
            base.SetDetails(details);
        }
        base.SetPriority(PriorityOf(e));

        ReadReminder(e, start, end, base);

        // The rule and the days of their own.
        std::vector<SPlaced> placed;
        if (!ReadRule(e, start, base, placed, skip))
            return events;
        AddDates(e, placed);

        for (const SPlaced& p : placed) {
            auto event = std::make_unique<CEventItem>(base);
            event->SetStartDate(p.start);
            event->m_repeat = p.rule;
            if (p.begin.isValid() && base.m_begin.IsSet()) {
                // The same length from the day's own begin, while it ends that day.
                const int length = base.m_end.IsSet()
                                       ? int(base.m_end.GetMinuteOfDay() - base.m_begin.GetMinuteOfDay())
                                       : -1;
                const int begin = p.begin.hour() * 60 + p.begin.minute();
                event->m_begin.Set(begin / 60, begin % 60, true);
                if (length >= 0 && begin + length < 24 * 60)
                    event->m_end.Set((begin + length) / 60, (begin + length) % 60, true);
                else
                    event->m_end = CEventTime();
            }
            AcknowledgePast(*event);
            events.push_back(std::move(event));
        }
        if (!events.empty() && !uid.IsNull()) {
            events.front()->m_uid = uid;
            ReadRevision(e, *events.front());
        }
        return events;
    }

private:
    void Note(const QString& text) { *m_notes << text; }

    // A SUMMARY on one line: the line breaks (and blanks) at its ends dropped, those inside as spaces.
    QString SummaryLine(QString text) {
        qsizetype begin = 0;
        qsizetype end = text.size();
        const auto blank = [](QChar c) { return c == u'\r' || c == u'\n' || c == u' ' || c == u'\t'; };
        // Read without detaching the text, which the caller still shares.
        while (begin < end && blank(std::as_const(text)[begin]))
            ++begin;
        while (end > begin && blank(std::as_const(text)[end - 1]))
            --end;
        if (begin > 0 || end < text.size())
            text = text.mid(begin, end - begin);
        if (text.contains(u'\n') || text.contains(u'\r')) {
            text.replace(QLatin1String("\r\n"), QLatin1String(" "));
            text.replace(u'\n', u' ');
            text.replace(u'\r', u' ');
            Note(LoadString(kStrSummaryLines));
        }
        return text;
    }

    void Skip(bool& skip, int id) { Skip(skip, LoadString(id)); }
    void Skip(bool& skip, const QString& text) {
        skip = true;
        m_notes->clear();
        Note(text);
    }

    SWhen ResolveNoted(icaltimetype t, const char* tzid) {
        QString unknown;
        const SWhen when = m_zones.Resolve(t, tzid, &unknown);
        if (!unknown.isEmpty() && !m_unknownZones.contains(unknown)) {
            m_unknownZones.insert(unknown);
            Note(FormatString(kStrUnknownZone, {unknown}));
        }
        return when;
    }

    // SEQUENCE and LAST-MODIFIED, where they hold a revision and a moment; the moment should be UTC, and
    // any other form is read as a DTSTART would be.
    void ReadRevision(icalcomponent* e, CEventItem& event) {
        if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_SEQUENCE_PROPERTY))
            event.m_sequence = std::max(0, icalproperty_get_sequence(p));
        icalproperty* p = icalcomponent_get_first_property(e, ICAL_LASTMODIFIED_PROPERTY);
        if (!p)
            return;
        const icaltimetype t = icalproperty_get_lastmodified(p);
        QDateTime moment;
        if (icaltime_is_utc(t) && !t.is_date) {
            moment = QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC);
        } else if (const SWhen when = m_zones.Resolve(t, TzidOf(p), nullptr); when.ok) {
            moment = when.DateTime();
        }
        if (moment.isValid() && moment.toMSecsSinceEpoch() > 0)
            event.m_modifiedTime = moment.toMSecsSinceEpoch();
    }

    // DTEND, or DTSTART plus DURATION, as local wall-clock time (SWhen::Naive).
    std::optional<QDateTime> EndOf(icalcomponent* e, const SWhen& start) {
        if (icalproperty* dtend = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY)) {
            const SWhen end = ResolveNoted(icalproperty_get_dtend(dtend), TzidOf(dtend));
            if (end.ok)
                return end.Naive();
            return std::nullopt;
        }
        if (icalproperty* duration = icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype d = icalproperty_get_duration(duration);
            const int sign = d.is_neg ? -1 : 1;
            const qint64 days = sign * qint64(d.weeks * 7 + d.days);
            const qint64 seconds = sign * (qint64(d.hours) * 3600 + qint64(d.minutes) * 60 + d.seconds);
            // Hours of a duration are real time, also across a change of the clock.
            const QDateTime local = start.DateTime().addDays(days).addSecs(seconds);
            return QDateTime(local.date(), local.time(), Qt::UTC);
        }
        return std::nullopt;
    }

    int PriorityOf(icalcomponent* e) {
        if (icalproperty* x = FindX(e, "X-ORVANA-PRIORITY")) {
            bool ok = false;
            const int exact = QString::fromUtf8(icalproperty_get_x(x)).trimmed().toInt(&ok);
            if (ok && exact >= 1 && exact <= 10)
                return exact;
        }
        icalproperty* p = icalcomponent_get_first_property(e, ICAL_PRIORITY_PROPERTY);
        if (!p)
            return 5;
        const int priority = icalproperty_get_priority(p);
        if (priority >= 1 && priority <= 9)
            return priority;
        if (priority != 0)
            Note(FormatString(kStrPriorityRange, {priority}));
        return 5;
    }

    static QString LeadText(int unit, int amount) {
        const int id = unit == int(NotifyUnit::Minutes) ? kStrLeadMinutes
                       : unit == int(NotifyUnit::Hours) ? kStrLeadHours
                                                        : kStrLeadDays;
        return FormatPlural(id, amount, {amount});
    }

    // The first VALARM with a trigger: the reminder's lead, rounded up to a unit Orvana holds.
    void ReadReminder(icalcomponent* e, const SWhen& start, const std::optional<QDateTime>& end,
                      CEventItem& event) {
        if (icalproperty* ack = FindX(e, "X-ORVANA-ACKNOWLEDGED")) {
            const icaltimetype t = icaltime_from_string(icalproperty_get_x(ack));
            if (!icaltime_is_null_time(t) && t.year > 0) {
                const COleDateTime moment(t.year, t.month, t.day, t.is_date ? 0 : t.hour,
                                          t.is_date ? 0 : t.minute, t.is_date ? 0 : t.second);
                if (moment.IsValid())
                    event.m_notify.SetAcknowledged(moment);
            }
        }
        int alarms = 0;
        bool found = false;
        for (icalcomponent* alarm = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); alarm;
             alarm = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT)) {
            icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
            // ACTION:NONE (Apple's stand-in for "no alert") reminds of nothing.
            if (!trigger ||
                (action && PropertyText(action).compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0))
                continue;
            ++alarms;
            if (found)
                continue;
            const icaltriggertype t = icalproperty_get_trigger(trigger);
            qint64 lead = 0; // seconds before the start
            bool absolute = false;
            QString absoluteText;
            if (!icaltime_is_null_time(t.time)) {
                absolute = true;
                const SWhen when = ResolveNoted(t.time, TzidOf(trigger));
                if (!when.ok)
                    continue;
                lead = when.DateTime().secsTo(start.DateTime());
                absoluteText = Iso(when.date) + when.time.toString(QStringLiteral(" HH:mm"));
            } else {
                lead = -qint64(icaldurationtype_as_int(t.duration));
                icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
                if (related && icalparameter_get_related(related) == ICAL_RELATED_END && end)
                    lead -= start.DateTime().secsTo(QDateTime(end->date(), end->time()));
            }
            found = true;
            if (action) {
                const icalproperty_action a = icalproperty_get_action(action);
                if (a != ICAL_ACTION_DISPLAY && a != ICAL_ACTION_AUDIO)
                    Note(FormatString(kStrAlarmAction, {PropertyText(action)}));
            }
            // The TRIGGER as written, for the notes only.
            const auto triggerText = [trigger] { return PropertyText(trigger); };
            int unit = int(NotifyUnit::Minutes);
            int amount = 0;
            bool exact = true;
            if (lead < 0) {
                // An absolute TRIGGER is told as the local moment, not as its stamp.
                Note(absolute ? FormatString(kStrAlarmAfterStart, {absoluteText})
                              : FormatString(kStrTriggerAfter, {triggerText()}));
            } else {
                const qint64 minutes = (lead + 59) / 60;
                exact = lead % 60 == 0;
                if (minutes <= 59) {
                    amount = int(minutes);
                } else if (minutes <= 23 * 60) {
                    unit = int(NotifyUnit::Hours);
                    amount = int((minutes + 59) / 60);
                    exact = exact && minutes % 60 == 0;
                } else if (minutes <= 99 * 1440) {
                    unit = int(NotifyUnit::Days);
                    amount = int((minutes + 1439) / 1440);
                    exact = exact && minutes % 1440 == 0;
                } else {
                    unit = int(NotifyUnit::Days);
                    amount = 99;
                    exact = true;
                    if (!absolute) // told below, with the moment
                        Note(FormatString(kStrLeadTooLong, {triggerText()}));
                }
                if (unit == int(NotifyUnit::Hours) && amount == 24) {
                    unit = int(NotifyUnit::Days);
                    amount = 1;
                }
                if (absolute)
                    Note(FormatString(kStrTriggerAbsolute, {absoluteText, LeadText(unit, amount)}));
                else if (!exact)
                    Note(FormatString(kStrLeadRounded, {triggerText(), LeadText(unit, amount)}));
            }
            event.m_notify.SetReminder(unit, amount);
        }
        if (alarms > 1)
            Note(FormatPlural(kStrExtraAlarms, alarms - 1, {alarms - 1}));
    }

    // The day of the last occurrence an UNTIL allows: its local day, or the day before when the begin
    // time on that day lies after it.
    COleDateTime UntilDay(icaltimetype until, const char* tzid, const CEventItem& event) {
        if (until.is_date) {
            const QDate day(until.year, until.month, until.day);
            return day.year() > kLastTrackedYear ? COleDateTime::Null() : FromQDate(day);
        }
        // An all-day rule's UTC UNTIL names a day the same on every machine.
        if (icaltime_is_utc(until) && !event.m_begin.IsSet()) {
            const QDate day =
                AllDayUntilDay(QDate(until.year, until.month, until.day), until.hour, until.minute);
            return !day.isValid() || day.year() > kLastTrackedYear ? COleDateTime::Null() : FromQDate(day);
        }
        // A floating UNTIL of a zoned DTSTART is read in DTSTART's zone.
        const SWhen when = m_zones.Resolve(until, tzid, nullptr);
        if (!when.ok)
            return COleDateTime::Null();
        if (when.date.year() > kLastTrackedYear)
            return COleDateTime::Null();
        QDate day = when.date;
        const int begin =
            event.m_begin.IsSet() ? event.m_begin.GetHour() * 60 + event.m_begin.GetMinute() : 0;
        if (begin > when.time.hour() * 60 + when.time.minute())
            day = day.addDays(-1);
        return FromQDate(day);
    }

    // Whether any of the rules occurs on the day.
    bool AnyOccurs(const std::vector<SPlaced>& rules, const COleDateTime& day) const {
        for (const SPlaced& p : rules)
            if (p.rule.IsOn() && p.rule.OccursOn(p.start, day, true, m_firstDay))
                return true;
        return false;
    }

    // NthOccurrence one day at a time.
    COleDateTime CountedDay(const std::vector<SPlaced>& rules, const COleDateTime& first, int wanted) const {
        const COleDateTime last(kLastTrackedYear, 12, 31, 0, 0, 0);
        int seen = 0;
        for (COleDateTime day = first; day <= last; day += COleDateTimeSpan(1.0))
            if (AnyOccurs(rules, day) && ++seen == wanted)
                return day;
        return COleDateTime::Null();
    }

    // The day of the wanted-th occurrence of the rules from first on, through 2100 and before their
    // "To" date; null when there is none. Counted without walking each day where the rules allow it:
    // daily and weekly rules repeat every interval (7 x interval) days, and a lone monthly or yearly
    // rule whose day exists in every month (year) occurs once in each period of interval months.
    COleDateTime NthOccurrence(const std::vector<SPlaced>& rules, const COleDateTime& first,
                               int wanted) const {
        static const COleDateTime kLast(kLastTrackedYear, 12, 31, 0, 0, 0);
        const COleDateTimeSpan oneDay(1.0);
        // Without the "To" date (all rules share it), so that the days repeat; compared at the end.
        const COleDateTime to = rules.front().rule.GetEndDate();
        std::vector<SPlaced> open = rules;
        qint64 period = 1; // days
        int months = 0;    // a lone rule's period in months
        COleDateTime anchor = first;
        for (SPlaced& p : open) {
            const COleDateTime& end = p.rule.GetEndDate();
            if (end.IsValid() != to.IsValid() || (to.IsValid() && COleDateTime::Compare(end, to) != 0))
                return CountedDay(rules, first, wanted);
            p.rule.SetEndDate(COleDateTime::Null());
            anchor = std::max(anchor, p.start);
            int kind = 0, a = 0, b = 0, c = 0;
            WeekdayFlags days{};
            p.rule.GetRule(kind, a, b, c, days);
            const qint64 each = !p.rule.IsOn()                    ? 0
                                : kind == int(RepeatKind::Daily)  ? qint64(a)
                                : kind == int(RepeatKind::Weekly) ? 7 * qint64(a)
                                                                  : 0;
            period = each > 0 && period > 0 ? std::lcm(period, each) : 0;
            if (period > 4000)
                period = 0;
            if (open.size() == 1 && p.rule.IsOn()) {
                if (kind == int(RepeatKind::MonthlyByDay) && a >= 1 && a <= 28)
                    months = b;
                else if (kind == int(RepeatKind::MonthlyByPosition))
                    months = c;
                else if (kind == int(RepeatKind::YearlyByDate) && a >= 1 && a <= 12 && b >= 1 &&
                         b <= (a == 2 ? 28 : 30))
                    months = 12;
                else if (kind == int(RepeatKind::YearlyByPosition))
                    months = 12;
            }
        }
        const auto result = [&to](const COleDateTime& day) {
            return day.IsValid() && day <= kLast && (!to.IsValid() || day <= to) ? day : COleDateTime::Null();
        };
        int seen = 0;
        COleDateTime day = first;
        if (months > 0 && months <= 1200 && AnyOccurs(open, first)) {
            // The wanted-th period from the first occurrence's month; its one occurrence in it.
            const qint64 index =
                qint64(first.GetYear()) * 12 + (first.GetMonth() - 1) + qint64(wanted - 1) * months;
            if (index / 12 > kLastTrackedYear)
                return COleDateTime::Null();
            for (COleDateTime d(int(index / 12), int(index % 12) + 1, 1, 0, 0, 0);
                 d.IsValid() && d.GetDay() <= 31 && d.GetMonth() == int(index % 12) + 1; d += oneDay)
                if (AnyOccurs(open, d))
                    return result(d);
        }
        // Up to the day from which every rule has started, one day at a time.
        for (; day < anchor && day <= kLast; day += oneDay)
            if (AnyOccurs(open, day) && ++seen == wanted)
                return result(day);
        if (period > 0 && day <= kLast) {
            int each = 0; // occurrences in one period
            for (qint64 k = 0; k < period; ++k)
                each += AnyOccurs(open, day + COleDateTimeSpan(double(k))) ? 1 : 0;
            if (each > 0 && wanted - seen > each) {
                const qint64 whole = (wanted - seen - 1) / each;
                if (double(whole * period) > (kLast - day).GetTotalDays())
                    return COleDateTime::Null();
                day += COleDateTimeSpan(double(whole * period));
                seen += int(whole * each);
            }
        }
        for (; day <= kLast; day += oneDay)
            if (AnyOccurs(open, day) && ++seen == wanted)
                return result(day);
        return COleDateTime::Null();
    }

    // The rule of the component, placed; false when the component is skipped.
    bool ReadRule(icalcomponent* e, const SWhen& start, const CEventItem& event, std::vector<SPlaced>& placed,
                  bool& skip) {
        const COleDateTime startDay = FromQDate(start.date);
        const auto single = [&placed, &startDay] { placed.push_back({CEventRepeat(), startDay, {}}); };

        const bool changedOccurrence =
            icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        std::vector<icalproperty*> rrules;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY))
            rrules.push_back(p);
        if (changedOccurrence) {
            Note(LoadString(kStrRecurrenceId));
            single();
            return true;
        }
        if (rrules.empty()) {
            single();
            return true;
        }
        if (rrules.size() > 1) {
            Note(FormatPlural(kStrSeveralRules, int(rrules.size()), {int(rrules.size())}));
            single();
            return true;
        }

        icalrecurrencetype recur = icalproperty_get_rrule(rrules.front());
        const QString written = PropertyText(rrules.front());
        switch (recur.freq) {
        case ICAL_SECONDLY_RECURRENCE:
        case ICAL_MINUTELY_RECURRENCE:
        case ICAL_HOURLY_RECURRENCE:
            Skip(skip, FormatString(kStrRuleSkipped, {PartOf(written, QStringLiteral("FREQ"))}));
            return false;
        default:
            break;
        }
        // Several times a day would mislead as one; the start's own time alone says nothing more.
        const auto onlyStart = [](const short* values, int value) {
            return !HasValues(values) || (values[0] == value && values[1] == ICAL_RECURRENCE_ARRAY_MAX);
        };
        icalproperty* dtstart = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        if (HasValues(recur.by_hour) || HasValues(recur.by_minute) || HasValues(recur.by_second)) {
            const icaltimetype source = icalproperty_get_dtstart(dtstart);
            if (!(onlyStart(recur.by_hour, source.hour) && onlyStart(recur.by_minute, source.minute) &&
                  onlyStart(recur.by_second, source.second))) {
                const char* part = HasValues(recur.by_hour)     ? "BYHOUR"
                                   : HasValues(recur.by_minute) ? "BYMINUTE"
                                                                : "BYSECOND";
                Skip(skip, FormatString(kStrRuleSkipped, {PartOf(written, QString::fromLatin1(part))}));
                return false;
            }
            recur.by_hour[0] = recur.by_minute[0] = recur.by_second[0] = ICAL_RECURRENCE_ARRAY_MAX;
        }

        const int count = recur.count;
        const icaltimetype until = recur.until;
        recur.count = 0;
        recur.until = icaltime_null_time();
        char* text = icalrecurrencetype_as_string_r(&recur);
        const QString rrule = QString::fromUtf8(text);
        icalmemory_free_buffer(text);

        const COleDateTime sourceDay = FromQDate(start.sourceDate);
        const qint64 shift = start.sourceDate.daysTo(start.date);
        const SRRuleParse parse = RRuleToRepeat(rrule, sourceDay, m_firstDay);
        std::vector<SPlaced> rules;
        bool split = false;
        if (!parse.Ok() && parse.error != RRuleError::WeekStart) {
            const int id = parse.error == RRuleError::OutOfRange ? kStrRuleOutOfRange
                           : parse.error == RRuleError::Syntax   ? kStrRuleUnreadable
                                                                 : kStrRuleUnsupported;
            Note(FormatString(id, {parse.part}));
            single();
            return true;
        }
        if (!parse.Ok() || (recur.freq == ICAL_WEEKLY_RECURRENCE && shift != 0 && recur.interval > 1)) {
            split = true;
            rules = SplitWeekly(recur, sourceDay, shift);
            if (rules.size() > 1)
                Note(parse.Ok() ? FormatPlural(kStrSplitZone, int(rules.size()), {int(rules.size())})
                                : FormatPlural(kStrSplitWeekStart, int(rules.size()),
                                               {DayCode(recur.week_start), int(rules.size())}));
        } else {
            CEventRepeat rule = parse.rule;
            if (shift != 0 && !Shift(rule, int(shift))) {
                Note(LoadString(kStrZoneMovesRule));
                single();
                return true;
            }
            rules.push_back({rule, startDay, {}});
        }

        // The "To" date of UNTIL, applied before the start is placed.
        COleDateTime to = COleDateTime::Null();
        if (!icaltime_is_null_time(until))
            to = UntilDay(until, TzidOf(dtstart), event);
        for (SPlaced& p : rules)
            p.rule.SetEndDate(to);

        // DTSTART is an occurrence whether or not the rule gives it; each rule starts on its first day.
        const bool startOccurs = AnyOccurs(rules, startDay);
        std::vector<SPlaced> kept;
        for (SPlaced& p : rules) {
            if (!split && !p.rule.OccursOn(p.start, p.start, true, m_firstDay)) {
                const COleDateTime first = p.rule.GetNextOccurrence(p.start);
                if (!first.IsValid() || (to.IsValid() && first > to))
                    continue;
                p.start = first;
            } else if (to.IsValid() && p.start > to) {
                continue;
            }
            kept.push_back(p);
        }
        if (kept.empty()) {
            Note(LoadString(to.IsValid() && to < startDay ? kStrUntilBeforeStart : kStrNoOccurrence));
            single();
            return true;
        }

        if (count > 0) {
            // RFC 5545 counts DTSTART first even where the rule does not give it.
            const int wanted = startOccurs ? count : count - 1;
            if (wanted <= 0) {
                single();
                return true;
            }
            COleDateTime first = kept.front().start;
            for (const SPlaced& p : kept)
                first = std::min(first, p.start);
            const COleDateTime day = NthOccurrence(kept, first, wanted);
            if (day.IsValid()) {
                if (!to.IsValid() || day < to) {
                    to = day;
                    for (SPlaced& p : kept)
                        p.rule.SetEndDate(to);
                }
                Note(FormatString(kStrCountBecameTo, {count, Iso(to)}));
            } else {
                Note(FormatString(kStrCountAfter2100, {count}));
            }
        }

        FollowClockAndExceptions(e, dtstart, start, event, kept);

        if (!startOccurs) {
            COleDateTime first = kept.front().start;
            for (const SPlaced& p : kept)
                first = std::min(first, p.start);
            Note(FormatString(kStrNotAnOccurrence, {Iso(startDay), Iso(first)}));
            placed.push_back({CEventRepeat(), startDay, {}});
        }
        for (const SPlaced& p : kept)
            placed.push_back(p);
        return true;
    }

    // Splits the rules where the local time of the occurrences changes with the clocks, and around the
    // days EXDATE and the component's changed occurrences take out (icalsplit.h).
    void FollowClockAndExceptions(icalcomponent* e, icalproperty* dtstart, const SWhen& start,
                                  const CEventItem& event, std::vector<SPlaced>& kept) {
        const char* tzid = TzidOf(dtstart);
        const icaltimetype written = icalproperty_get_dtstart(dtstart);
        const bool sameClock = m_zones.KeepsLocalClock(written, tzid);
        const auto moved = m_uid.IsNull() || m_moved.isEmpty() ? m_moved.end() : m_moved.find(m_uid);
        // The common case (Orvana's own files): nothing can move an occurrence.
        if (sameClock && moved == m_moved.end() && !icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY))
            return;
        SSeriesInput in;
        in.dtstart = written;
        in.dtstart.zone = nullptr;
        in.shift = start.sourceDate.daysTo(start.date);
        in.begin = event.m_begin.IsSet() ? event.m_begin.GetHour() * 60 + event.m_begin.GetMinute() : -1;
        in.sameClock = sameClock;
        const QByteArray zoneId(tzid ? tzid : "");
        const bool utc = icaltime_is_utc(written);
        in.toLocal = [this, zoneId, utc](const icaltimetype& t) {
            return m_zones.SeriesLocal(t, zoneId, utc);
        };
        in.firstDay = m_firstDay;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY))
            in.exceptions.push_back(ExceptionAt(m_zones, icalproperty_get_exdate(p), TzidOf(p)));
        if (moved != m_moved.end())
            in.exceptions.insert(in.exceptions.end(), moved->begin(), moved->end());

        if (in.sameClock && in.exceptions.empty())
            return;
        std::vector<SSeriesRule> rules;
        for (const SPlaced& p : kept)
            rules.push_back({p.rule, p.start});
        SSeriesResult split = FollowSeries(rules, in, m_zones.LocalZoneName());
        m_exceptionsDone = split.exceptionsDone;
        if (!split.changed)
            return;
        kept.clear();
        for (const SSeriesPiece& piece : split.pieces) {
            SPlaced p{piece.rule, piece.start, {}};
            if (piece.begin >= 0)
                p.begin = QTime(piece.begin / 60, piece.begin % 60);
            kept.push_back(p);
        }
        for (const QString& note : std::as_const(split.notes))
            Note(note);
    }

    // A weekly rule as one event per weekday: each weekday's occurrences every interval weeks from its
    // first one, which holds whichever day begins the weeks. shift moves the days (a time zone's).
    std::vector<SPlaced> SplitWeekly(const icalrecurrencetype& recur, const COleDateTime& sourceStart,
                                     qint64 shift) const {
        const int interval = std::max<int>(1, recur.interval);
        const int weekStart = recur.week_start == ICAL_NO_WEEKDAY ? 2 : int(recur.week_start);
        std::vector<int> days;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && recur.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            days.push_back(int(icalrecurrencetype_day_day_of_week(recur.by_day[i])));
        if (days.empty())
            days.push_back(sourceStart.GetDayOfWeek());
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());

        const int startDay = sourceStart.GetDayOfWeek();
        const COleDateTime weekBegin = sourceStart - COleDateTimeSpan(double((startDay - weekStart + 7) % 7));
        std::vector<SPlaced> rules;
        for (const int day : days) {
            COleDateTime first = weekBegin + COleDateTimeSpan(double((day - weekStart + 7) % 7));
            if (first < sourceStart)
                first += COleDateTimeSpan(7.0 * interval);
            first += COleDateTimeSpan(double(shift));
            // A weekday first met after 2100 has no day the calendar holds (DTSTART late in 2100).
            if (first.GetYear() > kLastTrackedYear)
                continue;
            WeekdayFlags flags{};
            flags[size_t(((day - 1 + shift) % 7 + 7) % 7)] = 1;
            SPlaced p;
            p.rule.SetRule(int(RepeatKind::Weekly), interval, 0, 0, flags);
            p.start = first;
            rules.push_back(p);
        }
        return rules;
    }

    // Moves a rule by days (a time zone moved its start); false where it cannot follow.
    static bool Shift(CEventRepeat& rule, int days) {
        switch (RepeatKind(rule.m_kind)) {
        case RepeatKind::Daily:
            return true;
        case RepeatKind::Weekly:
            if (rule.m_first != 1)
                return false;
            rule.m_weekdays = ShiftWeekdays(rule.m_weekdays, days);
            return true;
        case RepeatKind::MonthlyByDay:
            if (rule.m_first < 1 || rule.m_first > 28 || rule.m_first + days < 1 || rule.m_first + days > 28)
                return false;
            rule.m_first += days;
            return true;
        case RepeatKind::YearlyByDate:
            if (rule.m_second < 1 || rule.m_second > 28 || rule.m_second + days < 1 ||
                rule.m_second + days > 28)
                return false;
            rule.m_second += days;
            return true;
        default:
            return false;
        }
    }

    // RDATE days that no rule gives become single events; EXDATE outside a series is dropped.
    void AddDates(icalcomponent* e, std::vector<SPlaced>& placed) {
        int exdates = 0;
        const bool anyRdate = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY) != nullptr;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY);
             p && !m_exceptionsDone; p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY))
            ++exdates;
        if (exdates > 0)
            Note(FormatPlural(kStrExdateDropped, exdates, {exdates}));
        if (!anyRdate)
            return;

        // Days placed as single events by their number, so a line of many days costs no more than a
        // look-up each; the rules (a series' few pieces) are asked one by one.
        const auto dayNumber = [](const COleDateTime& day) {
            return day.GetYear() * 372 + day.GetMonth() * 31 + day.GetDay();
        };
        QSet<int> singleDays;
        std::vector<size_t> rules;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (placed[i].rule.IsOn())
                rules.push_back(i);
            else
                singleDays.insert(dayNumber(placed[i].start));
        }
        int added = 0;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
            const icaltimetype t = icaltime_is_null_time(value.time) ? value.period.start : value.time;
            const SWhen when = ResolveNoted(t, TzidOf(p));
            if (!when.ok || !IsValidDate(when.date.year(), when.date.month(), when.date.day()))
                continue;
            const COleDateTime day = FromQDate(when.date);
            bool taken = singleDays.contains(dayNumber(day));
            for (size_t i = 0; i < rules.size() && !taken; ++i)
                taken = placed[rules[i]].rule.OccursOn(placed[rules[i]].start, day, true, m_firstDay);
            if (taken)
                continue;
            singleDays.insert(dayNumber(day));
            placed.push_back({CEventRepeat(), day, when.isDate ? QTime() : when.time});
            ++added;
        }
        if (added > 0)
            Note(FormatPlural(kStrRdateEvents, added, {added}));
    }

    // A reminder whose occurrence is already past when imported counts as acknowledged then.
    void AcknowledgePast(CEventItem& event) const {
        if (!event.m_notify.IsOn())
            return;
        if (event.IsReminderDue(m_now) && event.GetDueOccurrence() < m_now)
            event.m_notify.SetAcknowledged(m_now);
    }

    CZones& m_zones;
    int m_firstDay;
    COleDateTime m_now;
    const MovedDays& m_moved;
    CEventUid m_uid;               // of the component being read
    bool m_exceptionsDone = false; // its EXDATEs are followed (or reported) by FollowSeries
    QStringList* m_notes = nullptr;
    QSet<QString> m_unknownZones;
};

// The whole import of one text.
class CImporter {
public:
    CImporter(const EventList& existing, const SImportOptions& options) {
        m_firstDay = options.firstDayOfWeek >= 1 && options.firstDayOfWeek <= 7 ? options.firstDayOfWeek
                                                                                : GetFirstDayOfWeek();
        m_now = options.now.IsValid() ? options.now : GetLocalNow();
        m_threadsGiven = options.threads > 0;
        m_threads = options.threads > 0
                        ? options.threads
                        : std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxThreads);
        m_existing = existing;
        m_index.reserve(existing.size());
        m_calendarUids.reserve(existing.size());
        for (qsizetype i = 0; i < existing.size(); ++i) {
            const CEventItem* event = existing[i];
            if (!event)
                continue;
            Index(qHash(EventKey(*event)), qint32(i));
            if (!event->m_uid.IsNull())
                m_calendarUids.insert(event->m_uid);
        }
    }

    SImportResult Run(QByteArray bytes) {
        const CNonFatalErrors nonFatal;
        m_text = SplitICalText(std::move(bytes));
        if (m_text.notUtf8Line > 0)
            FileLine(m_text.notUtf8Line, LoadString(kStrNotUtf8));
        if (m_text.loneSurrogates > 0)
            FileLine(m_text.loneSurrogateLine,
                     FormatPlural(kStrLoneSurrogates, m_text.loneSurrogates, {m_text.loneSurrogates}));
        std::vector<SCalendar> calendars;
        if (!Structure(calendars))
            return std::move(m_result);
        for (SCalendar& calendar : calendars)
            ReadCalendar(calendar);
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const SEntry& a, const SEntry& b) { return a.line < b.line; });
        for (const SEntry& entry : m_entries)
            m_result.lines << entry.text;
        if (m_moreEntries > 0)
            m_result.lines << FormatPlural(kStrMoreReportLines, m_moreEntries, {m_moreEntries});
        m_result.ok = true;
        return std::move(m_result);
    }

private:
    int LineNumber(size_t index) const { return m_text.lines[index].number; }

    // Whether the report has room for another line; counts the ones it has not.
    bool Room() {
        if (m_entries.size() < size_t(kMaxReportLines))
            return true;
        ++m_moreEntries;
        return false;
    }

    void FileLine(int line, const QString& what) {
        if (Room())
            m_entries.push_back({line, FormatString(kStrFileLine, {line, what})});
    }

    void ComponentLine(int line, const QString& summary, const QString& what) {
        if (!Room())
            return;
        const QString label =
            summary.simplified().isEmpty() ? LoadString(kStrNoSummary) : summary.simplified();
        m_entries.push_back({line, FormatString(kStrReportLine, {line, label, what})});
    }

    // Cuts the text into calendars and their components; false (with the error) for a text that is no
    // calendar at all.
    bool Structure(std::vector<SCalendar>& calendars) {
        enum class State {
            Before,
            Inside,
            After,
        };
        State state = State::Before;
        std::optional<SChunk> chunk;
        std::vector<std::pair<QByteArray, int>> open; // the chunk's components, innermost last
        bool afterNoted = false;
        bool nulOnly = false; // a line that holds nothing but NUL bytes and blanks
        qsizetype chunkBytes = 0;

        // The open chunk ends before line i, which shows it lost its END.
        const auto damage = [&](const QString& what, size_t i) {
            if (chunk->damage.isEmpty())
                chunk->damage = what;
            chunk->last = i > chunk->first ? i - 1 : chunk->first;
            calendars.back().chunks.push_back(*chunk);
            chunk.reset();
            open.clear();
        };
        for (size_t i = 0; i < m_text.lines.size(); ++i) {
            const SClassified line = Classify(m_text.Text(m_text.lines[i]));
            if (line.kind == LineKind::Blank) {
                nulOnly = nulOnly || m_text.lines[i].hasNul;
                continue;
            }
            if (state != State::Inside) {
                if (line.kind == LineKind::Begin && line.name == "VCALENDAR") {
                    calendars.emplace_back();
                    state = State::Inside;
                    afterNoted = false;
                } else if (state == State::Before) {
                    m_result.error = FormatString(
                        kStrFileLine, {LineNumber(i), FormatString(kStrNotICalendar, {Beginning(i)})});
                    return false;
                } else if (!afterNoted) {
                    FileLine(LineNumber(i), LoadString(kStrTextAfterEnd));
                    afterNoted = true;
                }
                continue;
            }
            if (line.kind == LineKind::Damaged) {
                // Never given to libical; a component holding it is not read.
                const QString shown = Shown(i);
                if (chunk) {
                    if (chunk->damage.isEmpty())
                        chunk->damage = FormatString(kStrDamagedStructure, {LineNumber(i), shown});
                } else {
                    FileLine(LineNumber(i), FormatString(kStrDamagedStructureIgnored, {shown}));
                }
                continue;
            }
            if (chunk && chunk->damage.isEmpty()) {
                SContentLine& l = m_text.lines[i];
                if (l.length > kMaxLineBytes) {
                    if (line.kind == LineKind::Other && chunk->kind == "VEVENT" &&
                        !ReadProperties().contains(ShortPropertyName(m_text.Text(l), l.length))) {
                        l.leftOut = true;
                        chunk->leftOut = true;
                    } else {
                        chunk->damage = FormatString(kStrLongLine, {l.number, int(kMaxLineBytes >> 20)});
                    }
                } else {
                    chunkBytes += l.length;
                }
                if (i - chunk->first >= kMaxComponentLines || chunkBytes > kMaxComponentBytes)
                    chunk->damage = FormatPlural(kStrLargeComponent, int(kMaxComponentLines),
                                                 {int(kMaxComponentLines), int(kMaxComponentBytes >> 20)});
            }
            if (chunk) {
                if (line.kind == LineKind::Begin && !IsCalendarLevelKind(line.name)) {
                    open.emplace_back(line.name, LineNumber(i));
                    if (int(open.size()) > kMaxComponentDepth && chunk->damage.isEmpty())
                        chunk->damage = FormatString(kStrTooDeep, {LineNumber(i), kMaxComponentDepth});
                    continue;
                }
                if (line.kind == LineKind::End && line.name == open.back().first) {
                    open.pop_back();
                    if (open.empty()) {
                        chunk->last = i;
                        calendars.back().chunks.push_back(*chunk);
                        chunk.reset();
                    }
                    continue;
                }
                if (line.kind == LineKind::Other)
                    continue;
                // A BEGIN of a calendar's component, or an END of another: the open one lost its END.
                const QByteArray shown = (line.kind == LineKind::Begin ? "BEGIN:" : "END:") + line.name;
                damage(FormatString(kStrUnclosed, {LineNumber(i), QString::fromUtf8(shown),
                                                   QString::fromUtf8(open.back().first)}),
                       i);
                if (line.kind == LineKind::End && line.name != "VCALENDAR")
                    continue;
            }
            switch (line.kind) {
            case LineKind::Begin:
                if (line.name == "VCALENDAR") {
                    FileLine(LineNumber(i), LoadString(kStrNestedCalendar));
                } else {
                    chunk = SChunk{Interned(line.name), i, i, {}};
                    chunkBytes = 0;
                    open.emplace_back(line.name, LineNumber(i));
                }
                break;
            case LineKind::End:
                if (line.name == "VCALENDAR")
                    state = State::After;
                else
                    FileLine(LineNumber(i),
                             FormatString(kStrEndWithoutBegin, {QString::fromUtf8(line.name)}));
                break;
            default:
                if (m_text.lines[i].length > kMaxLineBytes)
                    FileLine(LineNumber(i), FormatString(kStrLongLineIgnored, {int(kMaxLineBytes >> 20)}));
                else
                    calendars.back().properties.push_back(i);
                break;
            }
        }
        if (chunk)
            damage(FormatString(kStrNoEnd, {QString::fromUtf8(open.front().first)}), m_text.lines.size());
        if (state == State::Inside)
            FileLine(m_text.lines.empty() ? 1 : m_text.lines.back().number, LoadString(kStrNoCalendarEnd));
        if (calendars.empty()) {
            m_result.error = LoadString(nulOnly ? kStrOnlyNul : kStrEmptyFile);
            return false;
        }
        return true;
    }

    // A damaged line as the report shows it: printable, at most 40 characters.
    QString Shown(size_t index) const {
        const SContentLine& line = m_text.lines[index];
        QString text = QString::fromUtf8(m_text.Text(line), qsizetype(qstrnlen(m_text.Text(line), 160)));
        for (QChar& c : text)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = u'?';
        return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
    }

    // The first characters of a line, printable, for the message about a file that is no calendar.
    QString Beginning(size_t index) const {
        const SContentLine& line = m_text.lines[index];
        QString text = QString::fromUtf8(m_text.Text(line), qsizetype(qstrnlen(m_text.Text(line), 400)));
        for (QChar& c : text)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::ReplacementCharacter)
                c = u'?';
        text = text.trimmed();
        return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
    }

    // The SUMMARY of a chunk that was not parsed, read from its own line.
    QString ChunkSummary(const SChunk& chunk, size_t last) {
        for (size_t i = chunk.first; i <= last && i < m_text.lines.size(); ++i) {
            if (m_text.lines[i].length > kMaxLineBytes ||
                PropertyName(m_text.Text(m_text.lines[i])) != "SUMMARY")
                continue;
            const ComponentPtr c = ParseLoneLine(m_text, i);
            return c ? SummaryOf(c.get()) : QString();
        }
        return {};
    }

    void ReadCalendar(SCalendar& calendar) {
        // The calendar's own lines: only damage is of interest.
        for (const size_t i : calendar.properties)
            if (const std::optional<SBadLine> bad = CheckLine(m_text, i);
                bad && bad->type != ICAL_XLICERRORTYPE_PROPERTYPARSEERROR)
                FileLine(LineNumber(i), FormatString(kStrCalendarLineIgnored, {DamageReason(bad->message)}));

        // The zones first, as events may come before the zones they name; each event is parsed when
        // it is read and freed after, so that a large file never holds all its trees at once.
        CZones zones;
        AddZones(calendar, zones, true);
        m_index.reserve(m_index.size() + qsizetype(calendar.chunks.size()));
        m_fileUids.reserve(m_fileUids.size() + qsizetype(calendar.chunks.size()));

        const MovedDays moved = CollectMoved(calendar, zones);
        // Each VEVENT is read on its own, by the worker threads where there are many (each with its own
        // zones, whose look-ups fill caches), a batch at a time; the batch is then taken in file order,
        // so that duplicates, UIDs and the report come out as a single thread gives them.
        size_t events = 0;
        for (const SChunk& chunk : calendar.chunks)
            events += chunk.kind == "VEVENT" && chunk.damage.isEmpty() ? 1 : 0;
        const int threads = m_threadsGiven
                                ? m_threads
                                : int(std::clamp(events / kEventsPerThread, size_t(1), size_t(m_threads)));
        std::vector<std::unique_ptr<CZones>> workerZones;
        std::vector<std::unique_ptr<CEventReader>> readers;
        readers.push_back(std::make_unique<CEventReader>(zones, m_firstDay, m_now, moved));
        for (int t = 1; t < threads; ++t) {
            workerZones.push_back(std::make_unique<CZones>());
            AddZones(calendar, *workerZones.back(), false);
            readers.push_back(std::make_unique<CEventReader>(*workerZones.back(), m_firstDay, m_now, moved));
        }
        // libical sets up its UTC zone on first use; never on two threads at once.
        icaltimezone_get_utc_timezone();

        // While this thread takes one batch, the workers read the next.
        struct SBatch {
            size_t from = 0;
            size_t to = 0;
            std::vector<size_t> events; // the chunks read, in order
            std::vector<SOutcome> outcomes;
        };
        const auto batchAt = [&calendar](size_t from) {
            SBatch batch;
            batch.from = from;
            batch.to = std::min(calendar.chunks.size(), from + kBatchChunks);
            for (size_t k = from; k < batch.to; ++k)
                if (calendar.chunks[k].kind == "VEVENT" && calendar.chunks[k].damage.isEmpty())
                    batch.events.push_back(k);
            batch.outcomes.resize(batch.events.size());
            return batch;
        };
        const auto work = [&](SBatch& batch, int t) {
            for (size_t i = size_t(t); i < batch.events.size(); i += size_t(threads))
                batch.outcomes[i] = ReadEvent(calendar.chunks[batch.events[i]], *readers[size_t(t)]);
        };
        const auto take = [&](SBatch& batch) {
            size_t next = 0;
            for (size_t k = batch.from; k < batch.to; ++k) {
                if (next < batch.events.size() && batch.events[next] == k)
                    TakeOutcome(calendar.chunks[k], std::move(batch.outcomes[next++]));
                else
                    TakeOther(calendar.chunks[k]);
            }
        };
        SBatch current = batchAt(0);
        for (int t = 0; t < threads; ++t)
            work(current, t);
        while (current.from < calendar.chunks.size()) {
            SBatch next = batchAt(current.to);
            std::vector<std::thread> workers;
            std::vector<int> here; // the shares no thread could be started for: read here after the take
            for (int t = 0; t < threads; ++t) {
                if (threads == 1) {
                    here.push_back(t);
                    continue;
                }
                try {
                    workers.emplace_back(work, std::ref(next), t);
                } catch (const std::system_error&) {
                    here.push_back(t);
                }
            }
            take(current);
            for (const int t : here)
                work(next, t);
            for (std::thread& worker : workers)
                worker.join();
            current = std::move(next);
        }
    }

    // The zones of the calendar's VTIMEZONEs; report: tell those too large to use.
    void AddZones(const SCalendar& calendar, CZones& zones, bool report) {
        for (const SChunk& chunk : calendar.chunks) {
            if (!chunk.damage.isEmpty() || chunk.kind != "VTIMEZONE")
                continue;
            ComponentPtr zone = ParseLines(m_text, chunk.first, chunk.last);
            if (!zone || HasErrors(zone.get()))
                continue;
            if (!ZoneWithinBounds(zone.get())) {
                const char* tzid = nullptr;
                if (icalproperty* id = icalcomponent_get_first_property(zone.get(), ICAL_TZID_PROPERTY))
                    tzid = icalproperty_get_tzid(id);
                if (report)
                    FileLine(LineNumber(chunk.first),
                             FormatPlural(kStrZoneTooLarge, kMaxZoneParts,
                                          {QString::fromUtf8(tzid ? tzid : ""), kMaxZoneParts}));
                continue;
            }
            zones.Add(std::move(zone));
        }
    }

    // What reading one VEVENT gives, worked out apart from every other component.
    struct SOutcome {
        bool skipped = false;
        QString summary;
        QString what;      // skipped: the report's text
        QStringList notes; // imported: what changed
        CEventUid uid;
        std::vector<std::unique_ptr<CEventItem>> events;
        std::vector<QByteArray> keys; // EventKey of each event, made where the event was read
    };

    // Reads the VEVENT of chunk. Runs on worker threads: it only reads the importer (the text, its
    // lines and the calendar-wide tables), and the reader is this thread's own.
    SOutcome ReadEvent(const SChunk& chunk, CEventReader& reader) {
        SOutcome outcome;
        const auto skip = [&outcome](QString summary, QString what) {
            outcome.skipped = true;
            outcome.summary = std::move(summary);
            outcome.what = std::move(what);
            return std::move(outcome);
        };
        std::optional<QString> writtenUid;
        ComponentPtr parsed = ParseLines(m_text, chunk.first, chunk.last, &writtenUid);
        icalcomponent* e = parsed.get();
        if (!e || icalcomponent_isa(e) != ICAL_VEVENT_COMPONENT)
            return skip({}, FormatString(kStrNoEnd, {QStringLiteral("VEVENT")}));
        const QString summary = SummaryOf(e);
        QStringList notes;
        if ((HasErrors(e) || HoldsNul(chunk)) && !JudgeDamage(chunk, notes))
            return skip(summary, notes.join(QStringLiteral("; ")));
        bool skipped = false;
        QStringList readNotes;
        const CEventUid uid = UidOf(e, writtenUid);
        const bool damaged = HasErrors(e);
        const QList<const char*> ownLines = OwnLines(chunk, damaged);
        if (const qint64 notRead = AddValuesPastLimit(e, ownLines); notRead > 0)
            notes << FormatPlural(kStrValuesNotRead, notRead, {notRead});
        std::vector<std::unique_ptr<CEventItem>> events = reader.Read(e, uid, readNotes, skipped);
        AttachKept(e, ownLines, damaged, events);
        parsed.reset();
        if (skipped)
            return skip(summary, readNotes.join(QStringLiteral("; ")));
        notes += readNotes;
        if (chunk.leftOut)
            for (size_t i = chunk.first; i <= chunk.last; ++i)
                if (m_text.lines[i].leftOut)
                    notes << FormatString(kStrLongLineLeftOut,
                                          {LineNumber(i),
                                           QString::fromUtf8(ShortPropertyName(m_text.Text(m_text.lines[i]),
                                                                               m_text.lines[i].length)),
                                           int(kMaxLineBytes >> 20)});
        outcome.summary = summary;
        outcome.notes = std::move(notes);
        outcome.uid = uid;
        outcome.keys.reserve(events.size());
        for (const auto& event : events)
            outcome.keys.push_back(EventKey(*event));
        outcome.events = std::move(events);
        return outcome;
    }

    // A component that is not a sound VEVENT, in its place in the file.
    void TakeOther(const SChunk& chunk) {
        const int line = LineNumber(chunk.first);
        if (chunk.kind == "VTIMEZONE")
            return;
        if (!chunk.damage.isEmpty()) {
            ComponentLine(line, ChunkSummary(chunk, chunk.last), chunk.damage);
            ++m_result.skipped;
            return;
        }
        QString summary = ChunkSummary(chunk, chunk.last);
        ComponentLine(line, summary, FormatString(kStrNotAnEvent, {QString::fromUtf8(chunk.kind)}));
        ++m_result.skipped;
    }

    // The events of a VEVENT read, in its place in the file: those already there are left out, a UID
    // another event holds is given up, and the component is counted and reported.
    void TakeOutcome(const SChunk& chunk, SOutcome outcome) {
        const int line = LineNumber(chunk.first);
        if (outcome.skipped) {
            ComponentLine(line, outcome.summary, outcome.what);
            ++m_result.skipped;
            return;
        }
        const QString& summary = outcome.summary;
        const CEventUid& uid = outcome.uid;
        QStringList& notes = outcome.notes;
        bool added = false;
        // Whether an earlier component of the file holds the UID; it is filed for the later ones.
        bool uidInFile = false;
        if (!uid.IsNull()) {
            const qsizetype before = m_fileUids.size();
            m_fileUids.insert(uid);
            uidInFile = m_fileUids.size() == before;
        }
        for (size_t i = 0; i < outcome.events.size(); ++i) {
            std::unique_ptr<CEventItem>& event = outcome.events[i];
            const QByteArray& key = outcome.keys[i];
            if (FileUnlessKnown(key, qHash(key), -1 - qint32(m_result.events.size())))
                continue;
            // A UID that another event holds is not merged into it: this one becomes a new event.
            if (!event->m_uid.IsNull()) {
                const bool inFile = event->m_uid == uid ? uidInFile : m_fileUids.contains(event->m_uid);
                const int taken = inFile                                  ? kStrUidInFile
                                  : m_calendarUids.contains(event->m_uid) ? kStrUidInCalendar
                                                                          : 0;
                if (taken != 0) {
                    notes << FormatString(taken, {event->m_uid.Text().simplified()});
                    event->m_uid = CEventUid();
                    event->m_sequence = 0;
                    event->m_modifiedTime = 0;
                }
            }
            m_result.events.push_back(std::move(event));
            added = true;
        }
        if (!added) {
            ++m_result.already;
            if (m_result.alreadyNames.size() < SImportResult::kNamedAlready)
                m_result.alreadyNames
                    << (summary.simplified().isEmpty() ? LoadString(kStrNoSummary) : summary.simplified());
        } else if (notes.isEmpty()) {
            ++m_result.imported;
        } else {
            ComponentLine(line, summary, notes.join(QStringLiteral("; ")));
            ++m_result.changed;
        }
    }

    // The component's own property lines (not those of its VALARMs) as written that may be kept, and its
    // RDATE and EXDATE lines of many values; without the damaged ones when it has damage. Called for every
    // event, so it allocates only for the lines it gives.
    QList<const char*> OwnLines(const SChunk& chunk, bool damaged) {
        QList<const char*> lines;
        int depth = 0;
        for (size_t i = chunk.first; i <= chunk.last; ++i) {
            const SContentLine& line = m_text.lines[i];
            const char* text = m_text.Text(line);
            while (*text == ' ' || *text == '\t')
                ++text;
            if (!*text || line.hasNul)
                continue;
            if (StartsWithName(text, "BEGIN") && std::strchr(text, ':')) {
                ++depth;
            } else if (StartsWithName(text, "END") && std::strchr(text, ':')) {
                --depth;
            } else if (depth == 1 && (!IsReadLine(text) || line.length > 500) && // 500 values need 500 commas
                       (!damaged || !CheckLine(m_text, i))) {
                lines << text;
            }
        }
        return lines;
    }

    // The properties no field holds go with each event of the component: shown ones as lines of its
    // details, all of them kept as written for export.
    static void AttachKept(icalcomponent* e, const QList<const char*>& lines, bool damaged,
                           std::vector<std::unique_ptr<CEventItem>>& events) {
        if (events.empty())
            return;
        const std::vector<SKeptGroup> groups = KeptOf(e, lines, damaged);
        if (groups.empty())
            return;
        const QByteArray blob = EncodeKept(groups);
        for (auto& event : events) {
            event->SetDetails(DetailsWithLines(event->GetDetails(), groups));
            event->m_kept = blob;
        }
    }

    // Whether libical can expand the zone's changes in bounded time and memory: at most kMaxZoneParts
    // STANDARD and DAYLIGHT parts, each rule yearly on at most one month and one weekday (as every
    // zone has them), since libical lists every change of every part from its start.
    static bool ZoneWithinBounds(icalcomponent* zone) {
        int parts = 0;
        for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
             part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            if (++parts > kMaxZoneParts)
                return false;
            for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype r = icalproperty_get_rrule(p);
                if (r.freq != ICAL_YEARLY_RECURRENCE ||
                    (HasValues(r.by_month) && r.by_month[1] != ICAL_RECURRENCE_ARRAY_MAX) ||
                    (HasValues(r.by_day) && r.by_day[1] != ICAL_RECURRENCE_ARRAY_MAX) ||
                    HasValues(r.by_year_day) || HasValues(r.by_week_no) || HasValues(r.by_hour) ||
                    HasValues(r.by_minute) || HasValues(r.by_second))
                    return false;
            }
        }
        return true;
    }

    // Whether an event of the key is known already; if not, files ref (as m_refs holds it) under the
    // key's hash. One look-up of the hash either way.
    bool FileUnlessKnown(const QByteArray& key, size_t hash, qint32 ref) {
        const qsizetype before = m_index.size();
        qint32& last = m_index[hash];
        const bool fresh = m_index.size() != before;
        for (qint32 k = fresh ? -1 : last; k >= 0; k = m_next[size_t(k)]) {
            const qint32 other = m_refs[size_t(k)];
            if (EventKey(other >= 0 ? *m_existing[other] : *m_result.events[size_t(-1 - other)]) == key)
                return true;
        }
        m_next.push_back(fresh ? -1 : last);
        last = qint32(m_refs.size());
        m_refs.push_back(ref);
        return false;
    }

    // Files the event ref (as m_refs holds it) under its key's hash.
    void Index(size_t hash, qint32 ref) {
        const qint32 k = qint32(m_refs.size());
        m_refs.push_back(ref);
        const auto it = m_index.find(hash);
        if (it == m_index.end()) {
            m_next.push_back(-1);
            m_index.insert(hash, k);
        } else {
            m_next.push_back(*it);
            *it = k;
        }
    }

    // The RECURRENCE-ID of every changed occurrence by its UID, read from the lines alone.
    MovedDays CollectMoved(const SCalendar& calendar, CZones& zones) {
        MovedDays moved;
        for (const SChunk& chunk : calendar.chunks) {
            if (!chunk.damage.isEmpty() || chunk.kind != "VEVENT")
                continue;
            // Most components have none: look for the name before reading the structure.
            bool any = false;
            for (size_t i = chunk.first; i <= chunk.last && !any; ++i) {
                const char* line = m_text.Text(m_text.lines[i]);
                any = (*line == 'R' || *line == 'r') && qstrnicmp(line, "RECURRENCE-ID", 13) == 0;
            }
            if (!any)
                continue;
            std::optional<size_t> recurrenceId;
            QString uid;
            int depth = 0;
            for (size_t i = chunk.first; i <= chunk.last; ++i) {
                const char* line = m_text.Text(m_text.lines[i]);
                const LineKind kind = Classify(line).kind;
                depth += kind == LineKind::Begin ? 1 : kind == LineKind::End ? -1 : 0;
                if (depth != 1 || kind != LineKind::Other)
                    continue;
                if ((*line == 'R' || *line == 'r') && PropertyName(line) == "RECURRENCE-ID")
                    recurrenceId = i;
                else if ((*line == 'U' || *line == 'u') && uid.isEmpty() && PropertyName(line) == "UID")
                    if (const char* colon = std::strchr(line, ':'))
                        uid = UnescapedText(colon + 1).trimmed();
            }
            if (!recurrenceId || uid.isEmpty())
                continue;
            const ComponentPtr c = ParseLoneLine(m_text, *recurrenceId);
            icalproperty* p =
                c ? icalcomponent_get_first_property(c.get(), ICAL_RECURRENCEID_PROPERTY) : nullptr;
            if (!p)
                continue;
            const icaltimetype t = icalproperty_get_recurrenceid(p);
            if (icaltime_is_null_time(t))
                continue;
            moved[CEventUid::FromText(uid)].push_back(ExceptionAt(zones, t, TzidOf(p)));
        }
        return moved;
    }

    // libical reads a line only up to a NUL byte, so such a line shows no error of its own.
    bool HoldsNul(const SChunk& chunk) const {
        for (size_t i = chunk.first; i <= chunk.last; ++i)
            if (m_text.lines[i].hasNul)
                return true;
        return false;
    }

    // The component's UID, as the text gave it (ParseLines) or else as libical read it; null for a changed
    // occurrence (RECURRENCE-ID), which shares its master's.
    static CEventUid UidOf(icalcomponent* e, const std::optional<QString>& written) {
        if (icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
            return {};
        QString text;
        if (written)
            text = *written;
        else if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_UID_PROPERTY))
            text = QString::fromUtf8(icalproperty_get_uid(p));
        return text.trimmed().isEmpty() ? CEventUid() : CEventUid::FromText(text);
    }

    static QString SummaryOf(icalcomponent* e) {
        if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_SUMMARY_PROPERTY))
            return QString::fromUtf8(icalproperty_get_summary(p));
        return {};
    }

    // The lines of a parsed VEVENT that libical could not read: a line of a property the import reads
    // (or of no property at all) costs the event; any other is left out with a note. A property name
    // libical does not know is an extension it may ignore.
    bool JudgeDamage(const SChunk& chunk, QStringList& notes) {
        const QSet<QByteArray>& kRead = ReadProperties();
        // Shown in the details: the event is imported without them, and that is told.
        static const QSet<QByteArray> kShown = {"LOCATION", "URL", "CATEGORIES", "ORGANIZER", "ATTENDEE"};
        QStringList leftOut;
        for (const SBadLine& bad : FindBadLines(m_text, chunk.first, chunk.last)) {
            if (bad.type == ICAL_XLICERRORTYPE_PROPERTYPARSEERROR && !m_text.lines[bad.index].hasNul)
                continue;
            const QByteArray name = PropertyName(m_text.Text(m_text.lines[bad.index]));
            const int number = LineNumber(bad.index);
            if (bad.type == ICAL_XLICERRORTYPE_COMPONENTPARSEERROR || kRead.contains(name) ||
                m_text.lines[bad.index].hasNul) {
                notes = QStringList{FormatString(kStrDamagedLine, {number, DamageReason(bad.message)})};
                return false;
            }
            // Any other property changes nothing the calendar shows (a DTSTAMP, which is never read).
            if (kShown.contains(name))
                leftOut << FormatString(kStrLineLeftOut, {number, DamageReason(bad.message)});
        }
        notes += leftOut;
        return true;
    }

    SICalText m_text;
    SImportResult m_result;
    std::vector<SEntry> m_entries;
    int m_moreEntries = 0; // report lines beyond kMaxReportLines
    // The events not to be held twice (EventKey), by the hash of their key: >= 0 the calendar's
    // (m_existing), < 0 those imported so far (m_result.events[-1 - i]). A hash index of about 24 bytes
    // an event instead of every key; a matching hash is confirmed on the keys.
    QHash<size_t, qint32> m_index; // the last entry of each hash; m_next chains the others
    std::vector<qint32> m_refs;    // per entry
    std::vector<qint32> m_next;    // per entry: the entry of the same hash before it, or -1
    EventList m_existing;
    QSet<CEventUid> m_calendarUids;
    QSet<CEventUid> m_fileUids; // of the components read so far
    int m_firstDay = 1;
    COleDateTime m_now;
    int m_threads = 1;           // for calendars of many events
    bool m_threadsGiven = false; // by the options: used for any calendar
};

} // namespace

QStringList SImportResult::CountLines() const {
    return {FormatPlural(kStrCountImported, imported, {imported}),
            FormatPlural(kStrCountChanged, changed, {changed}),
            FormatPlural(kStrCountSkipped, skipped, {skipped}), AlreadyLine()};
}

QString SImportResult::AlreadyLine() const {
    if (alreadyNames.isEmpty())
        return FormatPlural(kStrCountAlready, already, {already});
    const int more = already - int(alreadyNames.size());
    const QString names = alreadyNames.join(QLatin1String(", "));
    return more > 0 ? FormatPlural(kStrAlreadyThereNamesMore, more, {already, names, more})
                    : FormatPlural(kStrAlreadyThereNames, already, {already, names});
}

QString SImportResult::ReportText() const {
    QStringList text = lines;
    if (!text.isEmpty())
        text << QString();
    text += CountLines();
    return text.join(u'\n');
}

SImportResult ImportICalendar(QByteArray bytes, const EventList& existing, const SImportOptions& options) {
    SImportResult result;
    if (bytes.isEmpty()) {
        result.error = LoadString(kStrEmptyFile);
        return result;
    }
    // Refused before any work: larger than the files read, or so many short lines that the line
    // index alone would outgrow the text.
    if (bytes.size() > qsizetype(kMaxICalendarMegabytes) * 1024 * 1024) {
        result.error = FormatString(kStrFileTooLarge, {kMaxICalendarMegabytes});
        return result;
    }
    if (const qsizetype breaks = CountLineBreaks(bytes); breaks > bytes.size() / 8 + 10000) {
        result.error = FormatPlural(kStrShortLines, int(breaks), {int(breaks)});
        return result;
    }
    CImporter importer(existing, options);
    return importer.Run(std::move(bytes));
}
