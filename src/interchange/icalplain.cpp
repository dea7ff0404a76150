// The plain-line builder of VEVENTs. libical's parser looks each property name up by comparing it with
// every name it knows and reads each time with sscanf, which made it two thirds of an import; here the
// few names a plain event uses are matched directly, times are read by hand, and every other value goes
// through the same libical function the parser calls for it (icalvalue_new_from_string).
#include "interchange/icalplain.h"

#include <cstring>
#include <memory>

#include <libical/ical.h>

namespace {

struct SComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, SComponentFree>;

bool Digits(const char* p, int n) {
    for (int k = 0; k < n; ++k)
        if (p[k] < '0' || p[k] > '9')
            return false;
    return true;
}

int Number(const char* p, int n) {
    int value = 0;
    for (int k = 0; k < n; ++k)
        value = value * 10 + (p[k] - '0');
    return value;
}

// The years of a plain time: icalvalue_new_datetime turns a time of later years (5000, 9999) into
// zeros, where the parser's own reading keeps them.
constexpr int kFirstPlainYear = 1000;
constexpr int kLastPlainYear = 2999;

// "YYYYMMDD" with the month 1..12 and the day 1..31, as icaltime_from_string reads a DATE.
bool PlainDate(const char* v, qsizetype length, icaltimetype& t) {
    if (length != 8 || !Digits(v, 8))
        return false;
    t = icaltime_null_date();
    t.year = Number(v, 4);
    t.month = Number(v + 4, 2);
    t.day = Number(v + 6, 2);
    return t.year >= kFirstPlainYear && t.year <= kLastPlainYear && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= 31;
}

// "YYYYMMDDTHHMMSS" with an optional "Z" (UTC), each field in range (no leap second), as
// icaltime_from_string reads a DATE-TIME.
bool PlainDateTime(const char* v, qsizetype length, icaltimetype& t) {
    if ((length != 15 && length != 16) || v[8] != 'T' || !Digits(v, 8) || !Digits(v + 9, 6) ||
        (length == 16 && v[15] != 'Z'))
        return false;
    t = icaltime_null_time();
    t.year = Number(v, 4);
    t.month = Number(v + 4, 2);
    t.day = Number(v + 6, 2);
    t.hour = Number(v + 9, 2);
    t.minute = Number(v + 11, 2);
    t.second = Number(v + 13, 2);
    t.is_date = 0;
    t.zone = length == 16 ? icaltimezone_get_utc_timezone() : nullptr;
    return t.year >= kFirstPlainYear && t.year <= kLastPlainYear && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= 31 && t.hour <= 23 && t.minute <= 59 && t.second <= 59;
}

// A relative TRIGGER as Orvana writes it: "-PTnM", "-PTnH", "-PnD" (up to six digits, optional sign).
bool PlainTrigger(const char* v, qsizetype length) {
    qsizetype i = v[0] == '-' ? 1 : 0;
    if (i >= length || v[i] != 'P')
        return false;
    ++i;
    const bool time = i < length && v[i] == 'T';
    if (time)
        ++i;
    const qsizetype digits = length - 1 - i;
    if (digits < 1 || digits > 6 || !Digits(v + i, int(digits)))
        return false;
    const char unit = v[length - 1];
    return time ? unit == 'H' || unit == 'M' : unit == 'D';
}

// Whether a value holds anything but blanks; libical refuses a blank one, which the parser reports.
bool HasText(const char* v) {
    for (; *v; ++v)
        if (*v != ' ' && *v != '\t')
            return true;
    return false;
}

enum class Form {
    DateTime, // DATE-TIME, or DATE after ";VALUE=DATE"
    Text,
    Integer,  // 1 to 9 digits
    XInteger, // an X- property of 1 or 2 digits
    Action,   // DISPLAY or AUDIO
    Trigger,
};

struct SPlainName {
    const char* name;
    size_t length;
    icalproperty_kind kind;
    Form form;
    bool inEvent; // allowed in the VEVENT itself
    bool inAlarm; // allowed in its VALARM
};

constexpr SPlainName kNames[] = {
    {"DTSTART", 7, ICAL_DTSTART_PROPERTY, Form::DateTime, true, false},
    {"DTEND", 5, ICAL_DTEND_PROPERTY, Form::DateTime, true, false},
    {"LAST-MODIFIED", 13, ICAL_LASTMODIFIED_PROPERTY, Form::DateTime, true, false},
    {"SUMMARY", 7, ICAL_SUMMARY_PROPERTY, Form::Text, true, true},
    {"DESCRIPTION", 11, ICAL_DESCRIPTION_PROPERTY, Form::Text, true, true},
    {"PRIORITY", 8, ICAL_PRIORITY_PROPERTY, Form::Integer, true, false},
    {"SEQUENCE", 8, ICAL_SEQUENCE_PROPERTY, Form::Integer, true, false},
    {"X-ORVANA-PRIORITY", 17, ICAL_X_PROPERTY, Form::XInteger, true, false},
    {"ACTION", 6, ICAL_ACTION_PROPERTY, Form::Action, false, true},
    {"TRIGGER", 7, ICAL_TRIGGER_PROPERTY, Form::Trigger, false, true},
};

// The property of a plain line, or null.
icalproperty* PlainProperty(const char* line, qsizetype length, bool inAlarm) {
    for (const SPlainName& n : kNames) {
        if ((inAlarm ? !n.inAlarm : !n.inEvent) || size_t(length) <= n.length ||
            std::memcmp(line, n.name, n.length) != 0)
            continue;
        const char* v = line + n.length;
        bool date = false;
        if (*v == ';') {
            static constexpr char kValueDate[] = ";VALUE=DATE:";
            if (n.form != Form::DateTime || n.kind == ICAL_LASTMODIFIED_PROPERTY ||
                std::strncmp(v, kValueDate, sizeof kValueDate - 1) != 0)
                return nullptr;
            date = true;
            v += sizeof kValueDate - 1;
        } else if (*v == ':') {
            ++v;
        } else {
            continue; // a longer name
        }
        const qsizetype valueLength = length - (v - line);
        icalvalue* value = nullptr;
        switch (n.form) {
        case Form::DateTime: {
            icaltimetype t;
            if (date ? !PlainDate(v, valueLength, t) : !PlainDateTime(v, valueLength, t))
                return nullptr;
            value = date ? icalvalue_new_date(t) : icalvalue_new_datetime(t);
            break;
        }
        case Form::Text:
            if (!HasText(v))
                return nullptr;
            value = icalvalue_new_from_string(ICAL_TEXT_VALUE, v);
            break;
        case Form::Integer:
            if (valueLength < 1 || valueLength > 9 || !Digits(v, int(valueLength)))
                return nullptr;
            value = icalvalue_new_integer(Number(v, int(valueLength)));
            break;
        case Form::XInteger:
            if (valueLength < 1 || valueLength > 2 || !Digits(v, int(valueLength)))
                return nullptr;
            value = icalvalue_new_from_string(ICAL_X_VALUE, v);
            break;
        case Form::Action:
            if (std::strcmp(v, "DISPLAY") != 0 && std::strcmp(v, "AUDIO") != 0)
                return nullptr;
            value = icalvalue_new_from_string(ICAL_ACTION_VALUE, v);
            break;
        case Form::Trigger:
            if (!PlainTrigger(v, valueLength))
                return nullptr;
            value = icalvalue_new_from_string(ICAL_TRIGGER_VALUE, v);
            break;
        }
        if (!value)
            return nullptr;
        icalproperty* p = icalproperty_new(n.kind);
        if (!p) {
            icalvalue_free(value);
            return nullptr;
        }
        if (n.kind == ICAL_X_PROPERTY)
            icalproperty_set_x_name(p, n.name);
        if (date)
            icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_DATE));
        icalproperty_set_value(p, value);
        return p;
    }
    return nullptr;
}

bool Is(const char* line, const char* text) {
    return std::strcmp(line, text) == 0;
}

} // namespace

bool IsUnreadLine(const SContentLine& line, const char* text) {
    if (line.hasNul)
        return false;
    if (std::strncmp(text, "UID:", 4) == 0)
        return line.length > 4;
    if (std::strncmp(text, "DTSTAMP:", 8) != 0 || (line.length != 23 && line.length != 24))
        return false;
    const char* v = text + 8;
    for (int k = 0; k < 15; ++k)
        if (k == 8 ? v[k] != 'T' : (v[k] < '0' || v[k] > '9'))
            return false;
    return line.length == 23 || v[15] == 'Z';
}

SPlainComponent BuildPlainComponent(const SICalText& text, size_t first, size_t last) {
    SPlainComponent result;
    if (last <= first || last >= text.lines.size() || !Is(text.Text(text.lines[first]), "BEGIN:VEVENT") ||
        !Is(text.Text(text.lines[last]), "END:VEVENT"))
        return result;
    ComponentPtr event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    ComponentPtr alarm;
    if (!event)
        return result;
    for (size_t i = first + 1; i < last; ++i) {
        const SContentLine& l = text.lines[i];
        const char* line = text.Text(l);
        if (l.hasNul || l.leftOut)
            return result;
        if (IsUnreadLine(l, line)) {
            if (!alarm && *line == 'U' && result.uidLine < 0)
                result.uidLine = std::ptrdiff_t(i);
            continue;
        }
        if (*line == 'B' || *line == 'E') {
            if (!alarm && Is(line, "BEGIN:VALARM")) {
                alarm.reset(icalcomponent_new(ICAL_VALARM_COMPONENT));
                if (!alarm)
                    return result;
                continue;
            }
            if (alarm && Is(line, "END:VALARM")) {
                icalcomponent_add_component(event.get(), alarm.release());
                continue;
            }
        }
        icalproperty* p = PlainProperty(line, l.length, bool(alarm));
        if (!p)
            return result;
        icalcomponent_add_property(alarm ? alarm.get() : event.get(), p);
    }
    if (alarm)
        return result;
    result.component = event.release();
    return result;
}
