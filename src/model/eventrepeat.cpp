// Recurrence rules: occurrence test, next occurrence and sentence.
// The weekly week starts and the weekday counts within a month are computed arithmetically; they give
// the same days as stepping one day at a time.
#include "model/eventrepeat.h"

#include "model/calendar.h"
#include "model/serialize.h"
#include "platform/archive.h"
#include "res/strings.h"

#include <cmath>

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool IsWeekdayNumber(int dow) { return dow >= 2 && dow <= 6; }

// Weekdays (weekend days when weekend) among the first `count` days of a month whose day 1 falls on
// day-of-week number dow1.
int CountKind(int dow1, int count, bool weekend) {
    int n = (count / 7) * (weekend ? 2 : 5);
    for (int i = 0, dow = dow1; i < count % 7; ++i, dow = dow % 7 + 1)
        n += IsWeekdayNumber(dow) != weekend ? 1 : 0;
    return n;
}

bool PositionOnFields(const SDateFields& f, int ordinal, int dayKind) {
    if (f.year < 0)
        return false;
    const int dim = DaysIn(f.month, f.year);
    if (ordinal == kOrdinalLast) {
        if (dayKind >= 1 && dayKind <= 7)
            return f.dayOfWeek == dayKind && f.day + 7 > dim;
        switch (dayKind) {
        case kDayKindDay:
            return f.day == dim;
        case kDayKindWeekday: // next weekday: Friday +3, other weekdays +1
            return IsWeekdayNumber(f.dayOfWeek) && f.day + (f.dayOfWeek == 6 ? 3 : 1) > dim;
        case kDayKindWeekendDay: // next weekend day: Saturday +1, Sunday +6
            return !IsWeekdayNumber(f.dayOfWeek) && f.day + (f.dayOfWeek == 7 ? 1 : 6) > dim;
        default:
            return false;
        }
    }
    if (ordinal < 0 || ordinal > 3)
        return false;
    if (dayKind >= 1 && dayKind <= 7)
        return f.dayOfWeek == dayKind && (f.day + 6) / 7 == ordinal + 1;
    const int dow1 = ((f.dayOfWeek - 1 - (f.day - 1)) % 7 + 7) % 7 + 1;
    switch (dayKind) {
    case kDayKindDay:
        return f.day == ordinal + 1;
    case kDayKindWeekday:
        return IsWeekdayNumber(f.dayOfWeek) && CountKind(dow1, f.day, false) == ordinal + 1;
    case kDayKindWeekendDay:
        return !IsWeekdayNumber(f.dayOfWeek) && CountKind(dow1, f.day, true) == ordinal + 1;
    default:
        return false;
    }
}

bool MonthsApart(const SDateFields& date, const SDateFields& start, int interval) {
    if (interval == 0)
        return false; // a damaged rule: never, rather than a division by zero
    return ((12 * date.year + date.month) - (12 * start.year + start.month)) % interval == 0;
}

QString OrdinalText(int ordinal) { return ordinal >= 0 && ordinal <= 4 ? LoadString(300 + ordinal) : QString(); }

QString DayKindText(int kind) {
    if (kind >= 1 && kind <= 7)
        return GetDayName(kind, false);
    if (kind >= 8 && kind <= 10)
        return LoadString(394 + kind);
    return {};
}

} // namespace

bool MatchesPosition(const COleDateTime& date, int ordinal, int dayKind) {
    return PositionOnFields(date.GetFields(), ordinal, dayKind);
}

void CEventRepeat::GetRule(int& kind, int& first, int& second, int& third, WeekdayFlags& weekdays) const {
    kind = m_kind;
    first = m_first;
    second = m_second;
    third = m_third;
    weekdays = m_weekdays;
}

void CEventRepeat::SetRule(int kind, int first, int second, int third, const WeekdayFlags& weekdays) {
    m_kind = kind;
    m_first = first;
    m_second = second;
    m_third = third;
    m_weekdays = weekdays;
    m_on = 1;
}

bool CEventRepeat::OccursOn(const COleDateTime& start, const COleDateTime& date, bool checkEnd) const {
    if (!m_on)
        return false;
    return OccursOn(start, date, checkEnd, m_kind == int(RepeatKind::Weekly) ? GetFirstDayOfWeek() : 1);
}

bool CEventRepeat::OccursOn(const COleDateTime& start, const COleDateTime& date, bool checkEnd,
                            int firstDayOfWeek) const {
    if (!m_on || date < start)
        return false;
    if (checkEnd && m_to.IsValid() && date > m_to)
        return false;
    if (!date.IsValid() || !start.IsValid())
        return false;
    const double dateLinear = COleDateTime::ToLinear(date.m_dt);
    const double startLinear = COleDateTime::ToLinear(start.m_dt);
    switch (RepeatKind(m_kind)) {
    case RepeatKind::Daily: {
        if (m_first == 0)
            return false;
        return long(dateLinear - startLinear) % m_first == 0;
    }
    case RepeatKind::Weekly: {
        const SDateFields f = date.GetFields();
        if (f.year < 0 || !m_weekdays[size_t(f.dayOfWeek - 1)])
            return false;
        const int startDow = start.GetDayOfWeek();
        if (startDow < 0 || m_first == 0)
            return false;
        // First days of the start's week and of the date's week.
        const double s = startLinear - (startDow - firstDayOfWeek + 7) % 7;
        const double t = dateLinear - (f.dayOfWeek - firstDayOfWeek + 7) % 7;
        if (t < s)
            return false;
        const long weeks = long(dateLinear - s) / 7;
        return weeks % m_first == 0;
    }
    case RepeatKind::MonthlyByDay: {
        const SDateFields f = date.GetFields();
        return f.day == m_first && MonthsApart(f, start.GetFields(), m_second);
    }
    case RepeatKind::MonthlyByPosition: {
        const SDateFields f = date.GetFields();
        return MonthsApart(f, start.GetFields(), m_third) && PositionOnFields(f, m_first, m_second);
    }
    case RepeatKind::YearlyByDate: {
        const SDateFields f = date.GetFields();
        return f.month == m_first && f.day == m_second;
    }
    case RepeatKind::YearlyByPosition: {
        const SDateFields f = date.GetFields();
        return f.month == m_third && PositionOnFields(f, m_first, m_second);
    }
    }
    return false;
}

COleDateTime CEventRepeat::GetNextOccurrence(const COleDateTime& from) const {
    static const COleDateTime kLastDay(kLastTrackedYear, 12, 31, 0, 0, 0);
    if (!from.IsValid())
        return COleDateTime::Invalid();
    const int firstDay = GetFirstDayOfWeek();
    const COleDateTimeSpan oneDay(1.0);
    for (COleDateTime d = from; d.IsValid() && d <= kLastDay; d += oneDay)
        if (OccursOn(from, d, false, firstDay))
            return d;
    return COleDateTime::Invalid();
}

void CEventRepeat::Describe(QStringList& lines) const {
    if (!m_on)
        return;
    switch (m_kind) {
    case 0:
        lines << FormatString(520, {m_first});
        break;
    case 1: {
        QStringList names;
        for (int i = 0; i < 7; ++i)
            if (m_weekdays[size_t(i)])
                names << GetDayName(i + 1, true);
        lines << FormatString(521, {m_first, names.join(u' ')});
        break;
    }
    case 2:
        lines << FormatString(522, {m_first, m_second});
        break;
    case 3:
        lines << FormatString(523, {OrdinalText(m_first), DayKindText(m_second), m_third});
        break;
    case 4:
        lines << FormatReordered(524, {GetMonthName(m_first), FormatString(400, {m_second})});
        break;
    case 5:
        lines << FormatString(525, {OrdinalText(m_first), DayKindText(m_second), GetMonthName(m_third)});
        break;
    default:
        lines << QString();
        break;
    }
}

void CEventRepeat::Serialize(CArchive& ar) {
    ar.Int32(m_on);
    SerializeDate(ar, m_to);
    ar.Int32(m_first);
    ar.Int32(m_second);
    ar.Int32(m_third);
    for (auto& flag : m_weekdays)
        ar.Int32(flag);
    ar.UInt16(m_kind);
}

QString FormatReordered(int id, std::initializer_list<CFormatArg> args) {
    QString text = FormatString(id, args);
    // Collect the groups "{k...}" in order of appearance, without the digit.
    QStringList groups;
    for (qsizetype from = 0;;) {
        const qsizetype open = text.indexOf(u'{', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        groups << text.mid(open + 2, qMax<qsizetype>(0, close - open - 2));
        from = close + 1;
    }
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype open = text.indexOf(u'{');
        const qsizetype close = text.indexOf(u'}');
        if (open < 0 || close < 0 || close < open)
            break;
        const int k = open + 1 < text.size() ? text[open + 1].digitValue() : -1;
        const QString replacement = k >= 1 && k <= groups.size() ? groups[k - 1] : QString();
        text.replace(open, close - open + 1, replacement);
    }
    return text;
}
