// Reminder settings of an event.
#include "model/eventnotify.h"

#include "model/calendar.h"
#include "model/describetext.h"
#include "model/serialize.h"
#include "platform/archive.h"
#include "res/stringids.h"
#include "res/strings.h"

void CEventNotify::GetReminder(int& unit, int& amount) const {
    unit = m_unit;
    amount = m_amount;
}

// The last acknowledgement stays, so CEventItem::IsReminderDue still holds back an occurrence it
// covers.
void CEventNotify::SetReminder(int unit, int amount) {
    m_unit = unit;
    m_amount = amount;
    m_on = 1;
}

COleDateTimeSpan CEventNotify::GetLeadTime() const {
    switch (m_unit) {
    case 0:
        return COleDateTimeSpan(0, 0, m_amount, 0);
    case 1:
        return COleDateTimeSpan(0, m_amount, 0, 0);
    case 2:
        return COleDateTimeSpan(m_amount, 0, 0, 0);
    default:
        // With no lead the reminder comes due at the begin time itself.
        return COleDateTimeSpan(0.0);
    }
}

void CEventNotify::Describe(QStringList& lines) const {
    if (!IsOn())
        return;
    lines << ReminderSentence(m_unit, m_amount);
    lines << QString();
    if (m_acknowledged.IsValid()) {
        lines << FormatString(kStrAcknowledgedOn, {FormatLongDate(m_acknowledged)});
        lines << QString();
    }
}

// CEventItem::Serialize reads these fields back at fixed offsets, so order and widths must not
// change here alone: 4 + 4 + 12 + 2 = 22 bytes, offsets 40 to 61 of its fixed part.
void CEventNotify::Serialize(CArchive& ar) {
    ar.Int32(m_on);
    ar.Int32(m_amount);
    SerializeDate(ar, m_acknowledged);
    ar.UInt16(m_unit);
}
