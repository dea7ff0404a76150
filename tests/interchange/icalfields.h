// The fields of an event as one line, for the iCalendar tests: "2025-01-10 09:15-10:00 p3 rem 2h
// ack 2025-01-01T08:09:10 FREQ=DAILY;INTERVAL=3;WKST=SU" (begin "--:--" when not set; the rule as
// RRULE with weeks from Sunday).
#pragma once

#include "model/calendar.h"
#include "model/eventitem.h"
#include "model/rrule.h"

#include <QString>

inline QString IcalFields(const CEventItem& e) {
    const SDateFields d = e.GetStartDate().GetFields();
    QString s = QString::asprintf("%04d-%02d-%02d", d.year, d.month, d.day);
    s += e.m_begin.IsSet() ? QString::asprintf(" %02d:%02d", e.m_begin.GetHour(), e.m_begin.GetMinute())
                           : QStringLiteral(" --:--");
    if (e.m_end.IsSet())
        s += QString::asprintf("-%02d:%02d", e.m_end.GetHour(), e.m_end.GetMinute());
    s += QStringLiteral(" p%1").arg(e.GetPriority());
    if (e.m_notify.IsOn())
        s += QStringLiteral(" rem %1%2")
                 .arg(e.m_notify.GetAmount())
                 .arg(QChar(u"mhd?"[qBound(0, e.m_notify.GetUnit(), 3)]));
    const COleDateTime& ack = e.m_notify.GetAcknowledged();
    if (ack.IsValid()) {
        const SDateFields a = ack.GetFields();
        s += QString::asprintf(" ack %04d-%02d-%02dT%02d:%02d:%02d", a.year, a.month, a.day, a.hour, a.minute,
                               a.second);
    }
    if (e.m_repeat.IsOn())
        s += u' ' + RepeatToRRule(e.m_repeat, 1);
    return s;
}
