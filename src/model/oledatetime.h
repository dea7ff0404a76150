// COleDateTime and COleDateTimeSpan: the one date/moment type and its duration, as OLE Automation dates.
#pragma once

#include <cstdint>

// Status of a date or span, as stored in the calendar file.
enum class DateTimeStatus : std::int32_t {
    Valid = 0,
    Invalid = 1,
    Null = 2,
};

// Calendar fields of a date value; all -1 when the value cannot be split.
struct SDateFields {
    int year = -1;
    int month = -1;     // 1..12
    int day = -1;       // 1..31
    int hour = -1;      // 0..23
    int minute = -1;    // 0..59
    int second = -1;    // 0..59
    int dayOfWeek = -1; // 1 = Sunday .. 7 = Saturday
};

class COleDateTimeSpan {
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    // Whole days, truncated toward zero; saturated beyond the range of long, 0 for NaN (damaged dates).
    long GetDays() const;
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    double m_span = 0.0;
    DateTimeStatus m_status = DateTimeStatus::Valid;
};

class COleDateTime {
public:
    static constexpr double kMinDate = -657434.0; // 1 January 100
    static constexpr double kMaxDate = 2958465.0; // 31 December 9999

    // The zero date: 30 December 1899 00:00, valid.
    COleDateTime() = default;
    COleDateTime(double value, DateTimeStatus status) : m_dt(value), m_status(status) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    static COleDateTime Null() { return {0.0, DateTimeStatus::Null}; }
    static COleDateTime Invalid() { return {0.0, DateTimeStatus::Invalid}; }

    // Valid when year 0..9999, month 1..12, day within the month, hour 0..23, minute and second 0..59;
    // otherwise the status becomes invalid. Returns true when valid.
    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    bool IsValid() const { return m_status == DateTimeStatus::Valid; }
    bool IsNull() const { return m_status == DateTimeStatus::Null; }

    // Fields after snapping to the nearest whole second; -1 when not valid or out of range.
    SDateFields GetFields() const;
    int GetYear() const { return GetFields().year; }
    int GetMonth() const { return GetFields().month; }
    int GetDay() const { return GetFields().day; }
    int GetHour() const { return GetFields().hour; }
    int GetMinute() const { return GetFields().minute; }
    int GetSecond() const { return GetFields().second; }
    int GetDayOfWeek() const { return GetFields().dayOfWeek; }

    // The whole day number (0 = 30 December 1899) after snapping to the nearest second; false when the
    // date cannot be split. Cheaper than GetFields where only the day matters.
    bool GetDayNumber(long& day) const;
    // Day-of-week number (1 = Sunday .. 7 = Saturday) of a whole day number.
    static int DayOfWeekOf(long day);

    // Linear day number: the fraction of a negative value counts forward, so this one is monotonic.
    static double ToLinear(double value);
    static double FromLinear(double linear);

    // Status is not consulted: a null date compares as the zero date.
    friend bool operator<(const COleDateTime& a, const COleDateTime& b) {
        return ToLinear(a.m_dt) < ToLinear(b.m_dt);
    }
    friend bool operator<=(const COleDateTime& a, const COleDateTime& b) {
        return ToLinear(a.m_dt) <= ToLinear(b.m_dt);
    }
    friend bool operator>(const COleDateTime& a, const COleDateTime& b) { return b < a; }
    friend bool operator>=(const COleDateTime& a, const COleDateTime& b) { return b <= a; }
    // Negative, zero or positive like the operators, and a total order for sorting: a NaN value (only
    // a damaged file holds one) sorts after every other date and equal to another NaN.
    static int Compare(const COleDateTime& a, const COleDateTime& b);

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    double m_dt = 0.0;
    DateTimeStatus m_status = DateTimeStatus::Valid;

private:
    // Day number and second of day after snapping; false when not valid or out of range.
    bool SplitSnapped(long& day, long& secondOfDay) const;
};
