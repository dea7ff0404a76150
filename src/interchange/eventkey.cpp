// The key of an event. The rule enters as its RRULE text (weeks from Sunday, whatever the
// locale), so that values a kind does not use, which the editor may leave behind, do not count.
#include "interchange/eventkey.h"

#include "model/rrule.h"

#include <charconv>

namespace {

void AddInt(QByteArray& key, qint64 value) {
    // Written in place: the import makes a key for every event of both calendars.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof(digits), value);
    key.append(digits, end.ptr - digits);
    key += '\x1f';
}

void AddText(QByteArray& key, const QString& text) {
    // ASCII is its own UTF-8, appended without a converted copy.
    const qsizetype size = key.size();
    key.resize(size + text.size());
    char* out = key.data() + size;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            key.resize(size);
            key += text.toUtf8();
            break;
        }
        *out++ = char(c.unicode());
    }
    key += '\x1e';
}

void AddTime(QByteArray& key, const CEventTime& time) {
    AddInt(key, time.IsSet() ? 1 : 0);
    if (time.IsSet()) {
        AddInt(key, time.GetHour());
        AddInt(key, time.GetMinute());
    }
}

} // namespace

COleDateTime FirstListedDay(const CEventItem& event) {
    const CEventRepeat& rule = event.m_repeat;
    const COleDateTime& start = event.GetStartDate();
    if (!rule.IsOn() || !start.IsValid() || rule.OccursOn(start, start, true))
        return start;
    const COleDateTime first = rule.GetNextOccurrence(start);
    if (!first.IsValid() || (rule.GetEndDate().IsValid() && first > rule.GetEndDate()))
        return start;
    return first;
}

QByteArray EventKey(const CEventItem& event) {
    QByteArray key;
    key.reserve(event.m_description.size() + event.m_details.size() + 96);
    AddText(key, event.m_description);
    AddText(key, event.m_details);
    AddInt(key, event.m_priority);
    long day = 0;
    if (FirstListedDay(event).GetDayNumber(day))
        AddInt(key, day);
    else
        key += "-\x1f";
    AddTime(key, event.m_begin);
    AddTime(key, event.m_end);
    AddInt(key, event.m_notify.IsOn() ? 1 : 0);
    if (event.m_notify.IsOn()) {
        AddInt(key, event.m_notify.m_unit);
        AddInt(key, event.m_notify.m_amount);
    }
    const CEventRepeat& rule = event.m_repeat;
    AddInt(key, rule.IsOn() ? 1 : 0);
    if (rule.IsOn()) {
        const QString text = RepeatToRRule(rule, 1);
        if (!text.isEmpty()) {
            AddText(key, text);
        } else {
            // Values no RRULE expresses: every stored value counts.
            for (const qint64 v :
                 {qint64(rule.m_kind), qint64(rule.m_first), qint64(rule.m_second), qint64(rule.m_third)})
                AddInt(key, v);
            for (const auto flag : rule.m_weekdays)
                AddInt(key, flag);
            AddInt(key, qint64(rule.m_to.m_status));
            key += QByteArray::number(rule.m_to.m_dt, 'g', 17);
        }
    }
    return key;
}
