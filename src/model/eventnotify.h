// CEventNotify: an event's reminder: on or off, the lead time, and the last acknowledgement.
#pragma once

#include "model/oledatetime.h"

#include <QStringList>
#include <cstdint>

class CArchive;

// Unit of a reminder's lead time.
enum class NotifyUnit : std::int32_t {
    Minutes = 0,
    Hours = 1,
    Days = 2,
};

class CEventNotify {
public:
    int GetUnit() const { return m_unit; }
    int GetAmount() const { return m_amount; }
    void GetReminder(int& unit, int& amount) const;
    // Stores unit and amount and turns the reminder on.
    void SetReminder(int unit, int amount);
    // amount minutes, hours or days; a span of 0 for any other unit.
    COleDateTimeSpan GetLeadTime() const;
    // Appends the reminder's lines of the Display Event text; nothing when off.
    void Describe(QStringList& lines) const;
    // on, amount, acknowledged, unit (16 bits).
    void Serialize(CArchive& ar);

    bool IsOn() const { return m_on != 0; }
    void SetOn(bool on) { m_on = on ? 1 : 0; }
    bool IsNewlyDue() const { return m_newlyDue != 0; }
    void SetNewlyDue(bool due) { m_newlyDue = due ? 1 : 0; }
    const COleDateTime& GetAcknowledged() const { return m_acknowledged; }
    void SetAcknowledged(const COleDateTime& when) { m_acknowledged = when; }

    std::int32_t m_on = 0;
    std::int32_t m_newlyDue = 0; // run-time only: came due since the previous reminder check
    std::int32_t m_unit = 0;     // 0 = minutes, 1 = hours, 2 = days
    std::int32_t m_amount = 0;   // units in advance
    COleDateTime m_acknowledged = COleDateTime::Null(); // null when never acknowledged
};
