// OLE Automation date arithmetic on top of the <chrono> civil calendar.
#include "model/oledatetime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using namespace std::chrono;

// Day 0 of the OLE calendar.
constexpr sys_days kOleEpoch = sys_days{1899y / December / 30};

// A NaN fails both comparisons, so it counts as out of range.
bool InRange(double value) {
    return value >= COleDateTime::kMinDate && value <= COleDateTime::kMaxDate;
}

} // namespace

long COleDateTimeSpan::GetDays() const {
    constexpr double kLimit = 9.2e18; // within long on both sides
    // NaN has to go first: it fails both limit tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(m_span))
        return 0;
    if (m_span >= kLimit)
        return std::numeric_limits<long>::max();
    if (m_span <= -kLimit)
        return std::numeric_limits<long>::min();
    return static_cast<long>(m_span);
}

// The parts are simply added, so none needs to stay within its usual range: 1 day and 36 hours
// give 2.5.
COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(double(days) + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0) {}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                             std::chrono::day(unsigned(day))};
    // The int ranges are tested besides ok() because chrono keeps month and day in a byte, where a
    // number such as 257 may turn into a valid one.
    if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || !ymd.ok() || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_dt = 0.0;
        m_status = DateTimeStatus::Invalid;
        return false;
    }
    const long days = (sys_days{ymd} - kOleEpoch).count();
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day 0 the whole part names the day and the fraction's size the time: 29 December 1899
    // 06:00 is -1.25, not -0.75.
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = DateTimeStatus::Valid;
    return true;
}

// For -1.25 the ceiling is -1 and the rest -0.25, giving -0.75. Values between -1 and 0 fall on
// day 0: -0.25 becomes 0.25.
double COleDateTime::ToLinear(double value) {
    // Minus infinity (a damaged file's) stays itself instead of becoming NaN below.
    if (value >= 0 || std::isinf(value))
        return value;
    const double c = std::ceil(value);
    return c - (value - c);
}

int COleDateTime::Compare(const COleDateTime& a, const COleDateTime& b) {
    const double la = ToLinear(a.m_dt);
    const double lb = ToLinear(b.m_dt);
    const bool aNaN = std::isnan(la);
    const bool bNaN = std::isnan(lb);
    // Less-than is false for NaN either way, which would make it equal to every date and break
    // sorting.
    if (aNaN || bNaN)
        return int(aNaN) - int(bNaN);
    return la < lb ? -1 : lb < la ? 1 : 0;
}

// The inverse of ToLinear: -0.75 has the floor -1 and becomes -1.25. Infinities return early,
// since subtracting them would give NaN.
double COleDateTime::FromLinear(double linear) {
    if (linear >= 0 || std::isinf(linear))
        return linear;
    const double f = std::floor(linear);
    return f + (f - linear);
}

bool COleDateTime::SplitSnapped(long& day, long& secondOfDay) const {
    if (m_status != DateTimeStatus::Valid || !InRange(m_dt))
        return false;
    // Half a second away from zero on the value is half a second forward on the linear day. The range
    // check above keeps the seconds well inside 64 bits and exact in a double, so this is a plain floor.
    const double scaled = ToLinear(m_dt) * 86400.0 + 0.5;
    // The cast truncates toward zero, so a negative value with a fraction lands one too high:
    // -1.25 scales to -64799.5, is cast to -64799 and corrected to -64800.
    std::int64_t seconds = std::int64_t(scaled);
    if (double(seconds) > scaled)
        --seconds;
    std::int64_t d = seconds / 86400;
    std::int64_t s = seconds % 86400;
    // Division truncates too: -64800 gives day 0, second -64800, which becomes day -1, second
    // 21600 (06:00).
    if (s < 0) {
        s += 86400;
        --d;
    }
    day = long(d);
    secondOfDay = long(s);
    return true;
}

bool COleDateTime::GetDayNumber(long& day) const {
    long second = 0;
    return SplitSnapped(day, second);
}

// The remainder of a negative day is negative, hence the added 7; the 6 shifts day 0 to Saturday.
// Day -1 gives 12 % 7 + 1 = 6, Friday.
int COleDateTime::DayOfWeekOf(long day) {
    // Day 0, 30 December 1899, was a Saturday (7).
    return int(((day % 7) + 7 + 6) % 7) + 1;
}

SDateFields COleDateTime::GetFields() const {
    SDateFields f;
    long dayNumber = 0;
    long secOfDay = 0;
    if (!SplitSnapped(dayNumber, secOfDay))
        return f;
    const year_month_day ymd{kOleEpoch + days{dayNumber}};
    f.year = int(ymd.year());
    f.month = int(unsigned(ymd.month()));
    f.day = int(unsigned(ymd.day()));
    f.hour = int(secOfDay / 3600);
    f.minute = int(secOfDay / 60 % 60);
    f.second = int(secOfDay % 60);
    f.dayOfWeek = DayOfWeekOf(dayNumber);
    return f;
}

// Null outweighs invalid when the operands differ. A sum out of range keeps its value but is
// marked invalid.
COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    if (m_status == DateTimeStatus::Null || span.m_status == DateTimeStatus::Null)
        return Null();
    if (m_status != DateTimeStatus::Valid || span.m_status != DateTimeStatus::Valid)
        return Invalid();
    // Added on the linear scale: -1.25 plus half a day is -1.75 (29 December 18:00), while the raw
    // sum -0.75 would read as 30 December.
    const double value = FromLinear(ToLinear(m_dt) + span.m_span);
    return {value, InRange(value) ? DateTimeStatus::Valid : DateTimeStatus::Invalid};
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    COleDateTimeSpan negated = span;
    negated.m_span = -span.m_span;
    return *this + negated;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    COleDateTimeSpan result;
    if (m_status == DateTimeStatus::Null || other.m_status == DateTimeStatus::Null) {
        result.m_status = DateTimeStatus::Null;
    } else if (m_status != DateTimeStatus::Valid || other.m_status != DateTimeStatus::Valid) {
        result.m_status = DateTimeStatus::Invalid;
    } else {
        // Linear values give true elapsed time: from -1.25 to 0.25 is 1 day, not 1.5.
        result.m_span = ToLinear(m_dt) - ToLinear(other.m_dt);
    }
    return result;
}
