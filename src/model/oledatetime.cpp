// OLE Automation date arithmetic on top of the <chrono> civil calendar.
#include "model/oledatetime.h"

#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono;

// Day 0 of the OLE calendar.
constexpr sys_days kOleEpoch = sys_days{1899y / December / 30};

bool InRange(double value) { return value >= COleDateTime::kMinDate && value <= COleDateTime::kMaxDate; }

} // namespace

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(double(days) + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0) {}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                             std::chrono::day(unsigned(day))};
    if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || !ymd.ok() || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_dt = 0.0;
        m_status = DateTimeStatus::Invalid;
        return false;
    }
    const long days = (sys_days{ymd} - kOleEpoch).count();
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = DateTimeStatus::Valid;
    return true;
}

double COleDateTime::ToLinear(double value) {
    if (value >= 0)
        return value;
    const double c = std::ceil(value);
    return c - (value - c);
}

double COleDateTime::FromLinear(double linear) {
    if (linear >= 0)
        return linear;
    const double f = std::floor(linear);
    return f + (f - linear);
}

SDateFields COleDateTime::GetFields() const {
    SDateFields f;
    if (m_status != DateTimeStatus::Valid || !InRange(m_dt))
        return f;
    // Half a second away from zero on the value is half a second forward on the linear day.
    const double seconds = std::floor(ToLinear(m_dt) * 86400.0 + 0.5);
    const double dayNumber = std::floor(seconds / 86400.0);
    const long secOfDay = long(seconds - dayNumber * 86400.0);
    const sys_days date = kOleEpoch + days{long(dayNumber)};
    const year_month_day ymd{date};
    f.year = int(ymd.year());
    f.month = int(unsigned(ymd.month()));
    f.day = int(unsigned(ymd.day()));
    f.hour = int(secOfDay / 3600);
    f.minute = int(secOfDay / 60 % 60);
    f.second = int(secOfDay % 60);
    f.dayOfWeek = int(weekday{date}.c_encoding()) + 1;
    return f;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    if (m_status == DateTimeStatus::Null || span.m_status == DateTimeStatus::Null)
        return Null();
    if (m_status != DateTimeStatus::Valid || span.m_status != DateTimeStatus::Valid)
        return Invalid();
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
        result.m_span = ToLinear(m_dt) - ToLinear(other.m_dt);
    }
    return result;
}
