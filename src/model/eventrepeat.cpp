// Recurrence rules: occurrence test, next occurrence and sentence.
// The weekly week starts and the weekday counts within a month are computed arithmetically; they give
// the same days as stepping one day at a time.
#include "model/eventrepeat.h"

#include "model/calendar.h"
#include "model/describetext.h"
#include "model/serialize.h"
#include "platform/archive.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <array>
#include <cmath>

namespace {

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysIn(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

constexpr bool IsWeekdayNumber(int dow) {
    return dow >= 2 && dow <= 6;
}

// kWeekdaysInRun[d - 1][r]: weekdays among r (0..6) consecutive days of which the first has day-of-week
// number d.
constexpr std::array<std::array<int, 7>, 7> kWeekdaysInRun = [] {
    std::array<std::array<int, 7>, 7> table{};
    for (int d = 1; d <= 7; ++d)
        for (int r = 1, dow = d; r < 7; ++r, dow = dow % 7 + 1)
            table[size_t(d - 1)][size_t(r)] =
                table[size_t(d - 1)][size_t(r - 1)] + (IsWeekdayNumber(dow) ? 1 : 0);
    return table;
}();

// Weekdays (weekend days when weekend) among the first `count` days of a month whose day 1 falls on
// day-of-week number dow1.
int CountKind(int dow1, int count, bool weekend) {
    const int weekdays = (count / 7) * 5 + kWeekdaysInRun[size_t(dow1 - 1)][size_t(count % 7)];
    return weekend ? count - weekdays : weekdays;
}

bool PositionOnFields(const SDateFields& f, int ordinal, int dayKind) {
    if (f.year < 0)
        return false;
    if (ordinal == kOrdinalLast) {
        if (dayKind >= 1 && dayKind <= 7)
            return f.dayOfWeek == dayKind && f.day + 7 > DaysIn(f.month, f.year);
        switch (dayKind) {
        case kDayKindDay:
            return f.day == DaysIn(f.month, f.year);
        case kDayKindWeekday: // next weekday: Friday +3, other weekdays +1
            return IsWeekdayNumber(f.dayOfWeek) &&
                   f.day + (f.dayOfWeek == 6 ? 3 : 1) > DaysIn(f.month, f.year);
        case kDayKindWeekendDay: // next weekend day: Saturday +1, Sunday +6
            return !IsWeekdayNumber(f.dayOfWeek) &&
                   f.day + (f.dayOfWeek == 7 ? 1 : 6) > DaysIn(f.month, f.year);
        default:
            return false;
        }
    }
    if (ordinal < 0 || ordinal > 3)
        return false;
    if (dayKind >= 1 && dayKind <= 7)
        return f.dayOfWeek == dayKind && (f.day + 6) / 7 == ordinal + 1;
    const int dow1 = ((f.dayOfWeek - f.day) % 7 + 7) % 7 + 1;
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

// Weekly test. The first day of the week is asked for only when the answer depends on it: reading
// the locale costs more than the rest of the test.
template <typename FirstDay>
bool OccursWeekly(const CEventRepeat& rule, const COleDateTime& start, const COleDateTime& date,
                  FirstDay&& firstDayOfWeek) {
    long dateDay = 0;
    long startDay = 0;
    if (!date.GetDayNumber(dateDay) || !start.GetDayNumber(startDay))
        return false;
    const int dow = COleDateTime::DayOfWeekOf(dateDay);
    if (!rule.m_weekdays[size_t(dow - 1)] || rule.m_first == 0)
        return false;
    const int startDow = COleDateTime::DayOfWeekOf(startDay);
    const int interval = rule.m_first;
    const double dateLinear = COleDateTime::ToLinear(date.m_dt);
    const double startLinear = COleDateTime::ToLinear(start.m_dt);
    // A whole-day value is its own snapped day number.
    if (double(dateDay) == dateLinear && double(startDay) == startLinear) {
        // Whole days, date on or after start: the date's week never begins before the start's week, and
        // with q = 7a + r days between them the week count is a, or a + 1 when r reaches past the end
        // of the start's week.
        const int q = int(dateLinear - startLinear);
        const int a = q / 7;
        if (interval == 1 || interval == -1)
            return true;
        if (q % 7 == 0)
            return a % interval == 0;
        if (a % interval != 0 && (a + 1) % interval != 0)
            return false;
    }
    const int f = firstDayOfWeek();
    // First days of the start's week and of the date's week.
    const double s = startLinear - (startDow - f + 7) % 7;
    const double t = dateLinear - (dow - f + 7) % 7;
    if (t < s)
        return false;
    const int weeks = int(dateLinear - s) / 7;
    return weeks % interval == 0;
}

template <typename FirstDay>
bool OccursOnWith(const CEventRepeat& rule, const COleDateTime& start, const COleDateTime& date,
                  bool checkEnd, FirstDay&& firstDayOfWeek) {
    if (!rule.m_on || date < start)
        return false;
    if (checkEnd && rule.m_to.IsValid() && date > rule.m_to)
        return false;
    if (!date.IsValid() || !start.IsValid())
        return false;
    switch (RepeatKind(rule.m_kind)) {
    case RepeatKind::Daily: {
        if (rule.m_first == 0)
            return false;
        const double days = COleDateTime::ToLinear(date.m_dt) - COleDateTime::ToLinear(start.m_dt);
        if (!(days < 1e9)) // a damaged date far outside the calendar (or not a number)
            return false;
        return int(days) % rule.m_first == 0;
    }
    case RepeatKind::Weekly:
        return OccursWeekly(rule, start, date, firstDayOfWeek);
    case RepeatKind::MonthlyByDay: {
        const SDateFields f = date.GetFields();
        return f.day == rule.m_first && MonthsApart(f, start.GetFields(), rule.m_second);
    }
    case RepeatKind::MonthlyByPosition: {
        const SDateFields f = date.GetFields();
        // The position needs the date alone; the start's fields matter only on a matching day.
        return PositionOnFields(f, rule.m_first, rule.m_second) &&
               MonthsApart(f, start.GetFields(), rule.m_third);
    }
    case RepeatKind::YearlyByDate: {
        const SDateFields f = date.GetFields();
        return f.month == rule.m_first && f.day == rule.m_second;
    }
    case RepeatKind::YearlyByPosition: {
        const SDateFields f = date.GetFields();
        return f.month == rule.m_third && PositionOnFields(f, rule.m_first, rule.m_second);
    }
    }
    return false;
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
    return OccursOnWith(*this, start, date, checkEnd, [] { return GetFirstDayOfWeek(); });
}

bool CEventRepeat::OccursOn(const COleDateTime& start, const COleDateTime& date, bool checkEnd,
                            int firstDayOfWeek) const {
    return OccursOnWith(*this, start, date, checkEnd, [firstDayOfWeek] { return firstDayOfWeek; });
}

COleDateTime CEventRepeat::GetNextOccurrence(const COleDateTime& from) const {
    // The walk ends with the last day of 2100, whatever the time of day carried by from.
    static const COleDateTime kEnd(kLastTrackedYear + 1, 1, 1, 0, 0, 0);
    if (!m_on || !from.IsValid())
        return COleDateTime::Invalid();
    const int firstDay = GetFirstDayOfWeek();
    const COleDateTimeSpan oneDay(1.0);
    for (COleDateTime d = from; d.IsValid() && d < kEnd; d += oneDay)
        if (OccursOn(from, d, false, firstDay))
            return d.GetYear() <= kLastTrackedYear ? d : COleDateTime::Invalid();
    return COleDateTime::Invalid();
}

void CEventRepeat::Describe(QStringList& lines) const {
    if (m_on)
        lines << RepeatSentence(*this);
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
    return ReorderGroups(FormatString(id, args));
}

QString ReorderGroups(const QString& formatted) {
    QString text = formatted;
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
    // Replace the first remaining group, as often as groups were collected, by the text its digit names.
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
