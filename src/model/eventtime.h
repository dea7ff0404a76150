// CEventTime: an event's time of day (begin or end), with a flag telling whether it is given.
#pragma once

#include <QString>
#include <cstdint>

class CArchive;

class CEventTime {
public:
    void Set(int hour, int minute, bool set);
    void SetHour(int hour) { m_hour = hour; }
    void SetMinute(int minute) { m_minute = minute; }
    void SetIsSet(bool set) { m_set = set ? 1 : 0; }
    // The three fields as a calendar file holds them, the flag kept as it is.
    void SetStored(std::int32_t hour, std::int32_t minute, std::int32_t set) {
        m_hour = hour;
        m_minute = minute;
        m_set = set;
    }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    bool IsSet() const { return m_set != 0; }

    // hour * 60 + minute; the set flag is not consulted. 64 bits wide, so that the hours and minutes
    // of a damaged file (2147483647, negative) still give an exact value and a defined order.
    std::int64_t GetMinuteOfDay() const { return std::int64_t(m_hour) * 60 + m_minute; }
    static bool IsLaterThan(const CEventTime& a, const CEventTime& b);
    static bool IsEarlierThan(const CEventTime& a, const CEventTime& b);
    // The difference of the minutes of day, held to the int range: negative when a is earlier.
    static int Compare(const CEventTime& a, const CEventTime& b);

    // (1..12, true for AM) of the stored hour.
    void Get12Hour(int& hour12, bool& isAM) const;
    // AM: 12 becomes 0; PM: 12 stays, others get 12 added.
    void Set12Hour(int hour12, bool isAM);

    // The locale's hour and minute, or the empty text when not set.
    QString Format() const;
    // hour, minute, set as three int32.
    void Serialize(CArchive& ar);

    friend bool operator==(const CEventTime&, const CEventTime&) = default;

private:
    std::int32_t m_hour = 0;   // 0..23
    std::int32_t m_minute = 0; // 0..59
    std::int32_t m_set = 0;    // 1 when the time is given
};
