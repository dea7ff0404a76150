// Event time of day.
#include "model/eventtime.h"

#include "platform/archive.h"
#include "platform/localetexts.h"

#include <QTime>
#include <algorithm>
#include <limits>

// Keeps a time of day as hour and minute beside a separate set flag; ordering and 12-hour
// conversion use the numbers alone, while Format returns empty text for an unset time.
void CEventTime::Set(int hour, int minute, bool set) {
    m_hour = hour;
    m_minute = minute;
    m_set = set ? 1 : 0;
}

bool CEventTime::IsLaterThan(const CEventTime& a, const CEventTime& b) {
    return a.GetMinuteOfDay() > b.GetMinuteOfDay();
}

bool CEventTime::IsEarlierThan(const CEventTime& a, const CEventTime& b) {
    return a.GetMinuteOfDay() < b.GetMinuteOfDay();
}

int CEventTime::Compare(const CEventTime& a, const CEventTime& b) {
    // Both minutes of day lie within +-2^37, so their difference cannot overflow 64 bits.
    const std::int64_t difference = a.GetMinuteOfDay() - b.GetMinuteOfDay();
    // Clamping keeps the sign that a plain cast could lose: 3000000000 becomes 2147483647, still
    // positive.
    return int(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

void CEventTime::Get12Hour(int& hour12, bool& isAM) const {
    isAM = m_hour < 12;
    // Hours 0 and 12 both leave remainder 0 and read as 12; 15 gives 3 PM.
    hour12 = m_hour % 12 == 0 ? 12 : m_hour % 12;
}

// Undoes Get12Hour for hours 0..23, leaving minute and set flag alone.
void CEventTime::Set12Hour(int hour12, bool isAM) {
    if (isAM)
        m_hour = hour12 == 12 ? 0 : hour12;
    else
        m_hour = hour12 == 12 ? 12 : hour12 + 12;
}

QString CEventTime::Format() const {
    // Without this test a default, unset time would show as midnight.
    if (!IsSet())
        return {};
    return LocaleTexts::ShortTime(QTime(m_hour, m_minute));
}

void CEventTime::Serialize(CArchive& ar) {
    ar.Int32(m_hour);
    ar.Int32(m_minute);
    ar.Int32(m_set);
}
