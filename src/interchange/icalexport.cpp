// iCalendar export. How each field is written:
// - description: SUMMARY (none when empty); details: DESCRIPTION, CR LF as LF, without the lines kept
//   properties added, which go back as those properties (icalkept.h); a text neither can give back also
//   whole as X-ORVANA-SUMMARY / -DESCRIPTION (icalexact.h).
// - priority: PRIORITY 1..9 (10 as 9) and X-ORVANA-PRIORITY with the exact value.
// - start date and begin time: DTSTART as a floating DATE-TIME; an event with neither begin nor end time
//   set as a DATE. End time: DTEND on the same day.
// - rule: RRULE (model/rrule.h) with WKST the first day of the week and UNTIL the end of the "To" day.
// - reminder: a VALARM with ACTION:DISPLAY and TRIGGER the lead before the start; the acknowledgement as
//   X-ORVANA-ACKNOWLEDGED, a floating DATE-TIME.
// - identity: UID the event's own, SEQUENCE its revision (when above 0), LAST-MODIFIED its last change
//   in UTC (when known); DTSTAMP the moment of the export.
#include "interchange/icalexport.h"

#include "interchange/eventkey.h"
#include "interchange/icalexact.h"
#include "interchange/icalkept.h"
#include "model/calendar.h"
#include "model/rrule.h"
#include "res/ids_interchange.h"
#include "res/strings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <array>

#include <libical/ical.h>

using namespace InterchangeIds;

namespace {

// Frees a libical component at the end of a scope.
struct SComponentFree {
    // Freeing a component also frees the properties and sub-components added to it, so only the
    // outermost one may be held by a ComponentPtr.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, SComponentFree>;

// The null time has no zone, so the result is floating and is written without a Z. The exporter's
// constructor sets the zone afterwards for its UTC stamp.
icaltimetype LocalDateTime(const SDateFields& day, int hour, int minute, int second = 0) {
    icaltimetype t = icaltime_null_time();
    t.year = day.year;
    t.month = day.month;
    t.day = day.day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.is_date = 0;
    return t;
}

// icaltime_null_date already carries the is_date mark, which makes libical write a DATE without a
// time part.
icaltimetype Date(const SDateFields& day) {
    icaltimetype t = icaltime_null_date();
    t.year = day.year;
    t.month = day.month;
    t.day = day.day;
    return t;
}

// libical copies both strings, so value may be a temporary; the property then belongs to the
// component.
void AddX(icalcomponent* c, const char* name, const QByteArray& value) {
    icalproperty* p = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(c, p);
}

bool IsTimeOfDay(const CEventTime& time) {
    return time.GetHour() >= 0 && time.GetHour() <= 23 && time.GetMinute() >= 0 && time.GetMinute() <= 59;
}

// The serialised VCALENDAR header: everything before its END line.
QByteArray CalendarHeader() {
    // An empty calendar is serialised and its END line cut off, so that events can be appended as
    // text without holding a tree of all of them. ExportICalendar writes the END line again.
    const ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Quenby Works//Orvana " ORVANA_VERSION "//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray header(text);
    icalmemory_free_buffer(text);
    const qsizetype end = header.lastIndexOf("END:VCALENDAR");
    return end >= 0 ? header.left(end) : header;
}

// The SHA-1 of an event's key held in place, as the key of the derived UIDs written so far.
struct SDigest {
    std::array<char, 20> bytes{};
    bool operator==(const SDigest& other) const { return bytes == other.bytes; }
};
size_t qHash(const SDigest& digest, size_t seed = 0) {
    return qHashBits(digest.bytes.data(), digest.bytes.size(), seed);
}

class CExporter {
public:
    CExporter(int firstDayOfWeek, const COleDateTime& stamp) : m_firstDay(firstDayOfWeek) {
        const SDateFields f = stamp.GetFields();
        const QDateTime utc =
            QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second)).toUTC();
        m_stamp =
            LocalDateTime(FieldsOf(utc.date()), utc.time().hour(), utc.time().minute(), utc.time().second());
        m_stamp.zone = icaltimezone_get_utc_timezone();
    }

    // Appends the event's VEVENT; false with a note when it is left out.
    bool Write(const CEventItem& event, QByteArray& out, QStringList& notes) {
        const auto note = [&notes, &event](int id) {
            notes << FormatString(kStrExportLine, {event.GetDescription().simplified(), LoadString(id)});
        };
        SDateFields start = event.GetStartDate().GetFields();
        if (!event.GetStartDate().IsValid() || !IsValidDate(start.year, start.month, start.day)) {
            note(kStrExportNoDay);
            return false;
        }

        // The rule; the start moves onto the first occurrence so that DTSTART is one.
        QString rrule;
        const CEventRepeat& rule = event.m_repeat;
        bool timed = event.m_begin.IsSet() || event.m_end.IsSet();
        if (timed && (!IsTimeOfDay(event.m_begin) || (event.m_end.IsSet() && !IsTimeOfDay(event.m_end)))) {
            note(kStrExportBadTime);
            timed = false;
        }
        if (rule.IsOn()) {
            rrule = RepeatToRRule(rule, m_firstDay, timed ? UntilForm::LocalDateTime : UntilForm::Date);
            if (rrule.isEmpty()) {
                note(kStrExportRuleUnwritable);
            } else {
                const COleDateTime day = DayOf(event.GetStartDate());
                if (!rule.OccursOn(day, day, true, m_firstDay)) {
                    const COleDateTime first = rule.GetNextOccurrence(day);
                    const COleDateTime& to = rule.GetEndDate();
                    if (!first.IsValid() || (to.IsValid() && first > to)) {
                        note(kStrExportNoOccurrence);
                        return false;
                    }
                    start = first.GetFields();
                }
            }
        }

        const ComponentPtr vevent(icalcomponent_new(ICAL_VEVENT_COMPONENT));
        icalcomponent* e = vevent.get();
        const QByteArray uid = event.m_uid.IsNull() ? DerivedUid(event) : event.m_uid.Text().toUtf8();
        icalcomponent_add_property(e, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(e, icalproperty_new_dtstamp(m_stamp));
        if (event.m_sequence > 0)
            icalcomponent_add_property(e, icalproperty_new_sequence(event.m_sequence));
        if (event.m_modifiedTime > 0) {
            const QDateTime modified = QDateTime::fromMSecsSinceEpoch(event.m_modifiedTime, Qt::UTC);
            // A moment that an iCalendar date-time cannot hold (a damaged sidecar's) is left out.
            if (modified.date().year() <= 9999) {
                icaltimetype t = LocalDateTime(FieldsOf(modified.date()), modified.time().hour(),
                                               modified.time().minute(), modified.time().second());
                t.zone = icaltimezone_get_utc_timezone();
                icalcomponent_add_property(e, icalproperty_new_lastmodified(t));
            }
        }
        if (timed) {
            icalcomponent_add_property(e, icalproperty_new_dtstart(LocalDateTime(
                                              start, event.m_begin.GetHour(), event.m_begin.GetMinute())));
            if (event.m_end.IsSet()) {
                if (CEventTime::IsEarlierThan(event.m_end, event.m_begin))
                    note(kStrExportEndBeforeBegin);
                else
                    icalcomponent_add_property(
                        e, icalproperty_new_dtend(
                               LocalDateTime(start, event.m_end.GetHour(), event.m_end.GetMinute())));
            }
        } else {
            icalcomponent_add_property(e, icalproperty_new_dtstart(Date(start)));
        }
        if (!rrule.isEmpty())
            icalcomponent_add_property(
                e, icalproperty_new_rrule(icalrecurrencetype_from_string(rrule.toLatin1().constData())));

        // No SUMMARY for an event without description; a text the property cannot give back goes beside it
        // whole (icalexact.h).
        const QByteArray summary = event.GetDescription().toUtf8();
        const bool plainSummary = TextComesBack(event.GetDescription(), TextField::Summary);
        if (plainSummary ? !summary.isEmpty() : !ReducedText(event.GetDescription()).isEmpty())
            icalcomponent_add_property(e, icalproperty_new_summary(summary.constData()));
        if (!plainSummary)
            AddExactText(e, event.GetDescription(), TextField::Summary);
        // The lines that kept properties added to the details go back as those properties.
        const SKeptForExport kept = KeptForExport(event.GetDetails(), event.m_kept);
        if (!kept.details.isEmpty()) {
            QString details = kept.details;
            details.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            const bool plain = TextComesBack(kept.details, TextField::Description);
            if (plain || !ReducedText(details).isEmpty())
                icalcomponent_add_property(e, icalproperty_new_description(details.toUtf8().constData()));
            if (!plain)
                AddExactText(e, kept.details, TextField::Description);
        }
        const int priority = event.GetPriority();
        icalcomponent_add_property(e, icalproperty_new_priority(std::clamp(priority, 1, 9)));
        AddX(e, "X-ORVANA-PRIORITY", QByteArray::number(priority));

        const CEventNotify& notify = event.m_notify;
        const COleDateTime& acknowledged = notify.GetAcknowledged();
        if (acknowledged.IsValid() && acknowledged.GetYear() >= 0) {
            const SDateFields a = acknowledged.GetFields();
            AddX(e, "X-ORVANA-ACKNOWLEDGED",
                 QByteArray(icaltime_as_ical_string(LocalDateTime(a, a.hour, a.minute, a.second))));
        }
        if (notify.IsOn()) {
            const int amount = notify.GetAmount();
            const int unit = notify.GetUnit();
            if (amount < 0 || unit < 0 || unit > 2) {
                note(kStrExportBadReminder);
            } else {
                icaldurationtype lead = icaldurationtype_null_duration();
                lead.is_neg = amount > 0 ? 1 : 0;
                if (unit == int(NotifyUnit::Minutes))
                    lead.minutes = unsigned(amount);
                else if (unit == int(NotifyUnit::Hours))
                    lead.hours = unsigned(amount);
                else
                    lead.days = unsigned(amount);
                icaltriggertype trigger;
                trigger.time = icaltime_null_time();
                trigger.duration = lead;
                icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
                icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
                icalcomponent_add_property(alarm, icalproperty_new_description(summary.constData()));
                icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
                icalcomponent_add_component(e, alarm);
            }
        }

        char* text = icalcomponent_as_ical_string_r(e);
        if (kept.properties.isEmpty()) {
            out += text;
        } else {
            // The kept properties as they were written, before the VALARM (properties come first).
            QByteArray written(text);
            qsizetype at = written.indexOf("\r\nBEGIN:VALARM\r\n");
            at = at >= 0 ? at + 2 : written.lastIndexOf("END:VEVENT");
            QByteArray lines;
            for (const QByteArray& property : kept.properties)
                lines += FoldContentLine(property);
            written.insert(at, lines);
            out += written;
        }
        icalmemory_free_buffer(text);
        return true;
    }

private:
    // The UID of an event that was never filed and so has none: "orvana-" and the SHA-1 of its key, the
    // same on every export of an unchanged event; equal events get "-2", "-3", ...
    QByteArray DerivedUid(const CEventItem& event) {
        m_sha1.reset();
        m_sha1.addData(EventKey(event));
        const QByteArrayView digest = m_sha1.resultView();
        static constexpr char kHex[] = "0123456789abcdef";
        QByteArray uid("orvana-");
        uid.reserve(uid.size() + 2 * digest.size() + 4);
        SDigest seenKey;
        for (qsizetype i = 0; i < digest.size(); ++i) {
            uid += kHex[uchar(digest[i]) >> 4];
            uid += kHex[uchar(digest[i]) & 0xF];
            if (i < qsizetype(seenKey.bytes.size()))
                seenKey.bytes[size_t(i)] = digest[i];
        }
        if (const int seen = m_derived[seenKey]++; seen > 0)
            uid += '-' + QByteArray::number(seen + 1);
        return uid;
    }

    static SDateFields FieldsOf(QDate date) {
        SDateFields f;
        f.year = date.year();
        f.month = date.month();
        f.day = date.day();
        return f;
    }

    int m_firstDay;
    icaltimetype m_stamp;
    QHash<SDigest, int> m_derived; // derived UIDs written so far, by digest
    QCryptographicHash m_sha1{QCryptographicHash::Sha1};
};

} // namespace

struct CICalendarWriter::SImpl {
    CExporter exporter;
};

CICalendarWriter::CICalendarWriter(const SExportOptions& options) {
    const int firstDay = options.firstDayOfWeek >= 1 && options.firstDayOfWeek <= 7 ? options.firstDayOfWeek
                                                                                    : GetFirstDayOfWeek();
    const COleDateTime stamp = options.stamp.IsValid() ? options.stamp : GetLocalNow();
    m_impl.reset(new SImpl{CExporter(firstDay, stamp)});
}

CICalendarWriter::~CICalendarWriter() = default;

QByteArray CICalendarWriter::Header() {
    return CalendarHeader();
}

QByteArray CICalendarWriter::Footer() {
    return "END:VCALENDAR\r\n";
}

bool CICalendarWriter::Write(const CEventItem& event, QByteArray& out, QStringList& notes) {
    return m_impl->exporter.Write(event, out, notes);
}

SExportResult ExportICalendar(const EventList& events, const SExportOptions& options) {
    SExportResult result;
    CICalendarWriter writer(options);
    result.text = CICalendarWriter::Header();
    result.text.reserve(result.text.size() + events.size() * 400);
    for (const CEventItem* event : events)
        if (event && writer.Write(*event, result.text, result.notes))
            ++result.exported;
    result.text += CICalendarWriter::Footer();
    return result;
}
