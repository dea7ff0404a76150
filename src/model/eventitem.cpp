// The event record and its computations.
#include "model/eventitem.h"

#include "model/calendar.h"
#include "model/describetext.h"
#include "model/serialize.h"
#include "platform/archive.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Valid and inside the representable range; a damaged file can hold a "valid" 1e300 or NaN.
bool Usable(const COleDateTime& moment) {
    // Both comparisons are false for NaN, which is thereby refused. The bounds also keep the
    // rounding in Seconds within a qint64.
    return moment.IsValid() && moment.m_dt >= COleDateTime::kMinDate && moment.m_dt <= COleDateTime::kMaxDate;
}

// A usable moment as whole seconds on the linear day scale.
qint64 Seconds(const COleDateTime& moment) {
    // OLE dates before 30 December 1899 are negative while their time of day still counts upwards
    // in the fraction (-1.25 is 29 December, 06:00), so raw values cannot be added to or compared
    // as plain numbers.
    return std::llround(COleDateTime::ToLinear(moment.m_dt) * double(kSecondsPerDay));
}

} // namespace

void CEventItem::Copy(const CEventItem& source) {
    m_description = source.m_description;
    m_details = source.m_details;
    m_priority = source.m_priority;
    m_begin = source.m_begin;
    m_end = source.m_end;
    m_notify = source.m_notify;
    m_repeat = source.m_repeat;
    m_startDate = source.m_startDate;
    m_uid = source.m_uid;
    m_modifiedTime = source.m_modifiedTime;
    m_sequence = source.m_sequence;
    m_kept = source.m_kept;
    m_savedFingerprint = source.m_savedFingerprint;
    m_changedSinceSaved = source.m_changedSinceSaved;
}

namespace {

// The fixed part of a record after its two texts: priority, start date, begin and end times, reminder,
// recurrence (the order Serialize writes them in).
constexpr qint64 kFixedRecordBytes = 120;

std::int32_t Int32At(const char* p, qint64 at) {
    return qFromLittleEndian<std::int32_t>(p + at);
}

COleDateTime DateAt(const char* p, qint64 at) {
    double value;
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(p + at + 4);
    std::memcpy(&value, &bits, 8);
    // The status as read, even outside 0..2, as SerializeDate keeps it.
    return {value, DateTimeStatus(Int32At(p, at))};
}

} // namespace

void CEventItem::Serialize(CArchive& ar) {
    ar.String(m_description);
    ar.String(m_details);
    if (ar.IsLoading()) {
        // The fixed part checked once and read in place.
        const char* p = ar.ReadSpan(kFixedRecordBytes);
        if (!p)
            return;
        m_priority = Int32At(p, 0);
        m_startDate = DateAt(p, 4);
        m_begin.SetStored(Int32At(p, 16), Int32At(p, 20), Int32At(p, 24));
        m_end.SetStored(Int32At(p, 28), Int32At(p, 32), Int32At(p, 36));
        m_notify.m_on = Int32At(p, 40);
        m_notify.m_amount = Int32At(p, 44);
        m_notify.m_acknowledged = DateAt(p, 48);
        m_notify.m_unit = qFromLittleEndian<std::uint16_t>(p + 60);
        m_repeat.m_on = Int32At(p, 62);
        m_repeat.m_to = DateAt(p, 66);
        m_repeat.m_first = Int32At(p, 78);
        m_repeat.m_second = Int32At(p, 82);
        m_repeat.m_third = Int32At(p, 86);
        for (size_t day = 0; day < m_repeat.m_weekdays.size(); ++day)
            m_repeat.m_weekdays[day] = Int32At(p, 90 + 4 * qint64(day));
        m_repeat.m_kind = qFromLittleEndian<std::uint16_t>(p + 118);
        return;
    }
    ar.Int32(m_priority);
    SerializeDate(ar, m_startDate);
    m_begin.Serialize(ar);
    m_end.Serialize(ar);
    m_notify.Serialize(ar);
    m_repeat.Serialize(ar);
}

void CEventItem::SetStartDate(const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    // Only the day is kept. GetBeginDateTime and the walk in IsReminderDue add the begin time to a
    // midnight and would count a time of day twice.
    m_startDate.SetDateTime(f.year, f.month, f.day, 0, 0, 0);
}

QString CEventItem::GetFlagsText() const {
    QString flags;
    if (m_notify.IsOn())
        flags += LoadString(kStrRemindsMark);
    if (m_repeat.IsOn())
        flags += LoadString(kStrRepeatsMark);
    return flags;
}

QString CEventItem::GetFlagMarks() const {
    QString flags;
    if (m_notify.IsOn())
        flags += u'!';
    if (m_repeat.IsOn())
        flags += u'R';
    return flags;
}

COleDateTime CEventItem::GetBeginDateTime() const {
    return m_startDate + COleDateTimeSpan(0, m_begin.GetHour(), m_begin.GetMinute(), 0);
}

// Returns true when a reminder should show at now, and leaves the occurrence it is for in
// m_dueOccurrence; after false that member is invalid. A reminder opens at the begin less the lead
// time and stays due after the begin until it is acknowledged.
bool CEventItem::IsReminderDue(const COleDateTime& now) {
    m_dueOccurrence = COleDateTime::Invalid();
    if (!m_notify.IsOn() || !Usable(now))
        return false;
    // Moments compare in whole seconds: a sum of day fractions can fall a hair short of the moment it
    // names, which would make a reminder come due a minute late.
    const qint64 lead = std::llround(m_notify.GetLeadTime().m_span * kSecondsPerDay);
    const qint64 nowSecs = Seconds(now);
    const COleDateTime& ack = m_notify.GetAcknowledged();
    const bool acknowledged = Usable(ack);
    const qint64 ackSecs = acknowledged ? Seconds(ack) : 0;

    if (!m_repeat.IsOn()) {
        const COleDateTime begin = GetBeginDateTime();
        if (!Usable(begin) || nowSecs + lead < Seconds(begin))
            return false;
        // An acknowledgement counts only if made once the reminder was open. For 10:00 with a lead
        // of 15 minutes, one at 09:50 silences it (10:05 reaches 10:00), one at 09:30 does not.
        if (acknowledged && ackSecs + lead >= Seconds(begin))
            return false;
        m_dueOccurrence = begin;
        return true;
    }

    const COleDateTime& to = m_repeat.GetEndDate();
    // The extra day lets the "To" day itself count in full: with a "To" date of 10 May at
    // midnight, reminders end after 11 May, 00:00.
    if (Usable(to) && Seconds(to) + kSecondsPerDay < nowSecs)
        return false;
    // A lead beyond the editor's largest (99 days) only comes from a damaged file; the walk stops at that
    // distance so such an event cannot make every reminder check run through years of days.
    const qint64 walkLead = std::min<qint64>(lead, 99 * kSecondsPerDay);
    // d is a midnight and the begin time is added to it, so an occurrence within walkLead lies on
    // a day below this limit.
    const qint64 limit = nowSecs + walkLead + kSecondsPerDay;
    // A missed occurrence is still found up to 99 days back; older ones are not reported.
    const COleDateTime from = DayOf(now - COleDateTimeSpan(99.0));
    const COleDateTimeSpan oneDay(1.0);
    const COleDateTimeSpan beginTime(0, m_begin.GetHour(), m_begin.GetMinute(), 0);
    // Read once here, because OccursOn needs it for every day of the walk.
    const int firstDay = GetFirstDayOfWeek();
    COleDateTime found;
    qint64 foundSecs = 0;
    bool haveFound = false;
    // The validity test comes first: it ends the walk at the edge of the date range before Seconds
    // would get an invalid date.
    for (COleDateTime d = from; d.IsValid() && Seconds(d) <= limit; d += oneDay) {
        if (!m_repeat.OccursOn(m_startDate, d, true, firstDay))
            continue;
        const COleDateTime occurrence = d + beginTime;
        const qint64 occurrenceSecs = Seconds(occurrence);
        // Later occurrences overwrite earlier ones, so without the break below the latest one
        // already open wins.
        if (occurrenceSecs <= nowSecs + lead) {
            found = occurrence;
            foundSecs = occurrenceSecs;
            haveFound = true;
        }
        // Stops at the first occurrence no more than the lead time in the past. Daily at 10:00
        // with a lead of 15 minutes, at 09:50: yesterday's is found but too old, today's replaces
        // it and ends the walk. At 10:20 today's is too old as well, tomorrow's is not open yet,
        // and today's remains.
        if (haveFound && foundSecs + lead >= nowSecs)
            break;
    }
    if (!haveFound || nowSecs + lead < foundSecs)
        return false;
    // The rule for single events, applied to the occurrence found: acknowledging today's 10:00 at
    // 09:50 reaches 10:05 today, so tomorrow's comes due again.
    if (acknowledged && ackSecs + lead >= foundSecs)
        return false;
    m_dueOccurrence = found;
    return true;
}

COleDateTime CEventItem::GetNextOccurrence(const COleDateTime& from) const {
    // An event that does not repeat gives its start date even when that lies before from.
    return m_repeat.IsOn() ? m_repeat.GetNextOccurrence(from) : m_startDate;
}

bool CEventItem::IsExpired(const COleDateTime& before) const {
    // The comparison is strict, so an event on the day before itself has not expired. A repeating
    // event is judged by its "To" date alone and never expires without one.
    if (!m_repeat.IsOn())
        return m_startDate < before;
    const COleDateTime& to = m_repeat.GetEndDate();
    return to.IsValid() && to < before;
}

void CEventItem::GetDescriptionLines(QStringList& lines) const {
    lines.clear();
    lines << FormatString(kStrDescribeDescription, {m_description}) << QString();
    lines << FormatString(kStrDescribeStartDate, {FormatLongDate(m_startDate)}) << QString();
    lines << FormatString(kStrDescribeBegins, {m_begin.Format()});
    if (m_end.IsSet())
        lines << FormatString(kStrDescribeEnds, {m_end.Format()});
    lines << QString();
    lines << FormatString(kStrDescribePriority, {m_priority}) << QString();
    m_notify.Describe(lines);
    m_repeat.Describe(lines);
    if (m_repeat.IsOn()) {
        lines << QString();
        const COleDateTime& to = m_repeat.GetEndDate();
        if (!to.IsValid())
            lines << LoadString(kStrEffectiveIndefinitely);
        else // days counted in int; a damaged "To" date is only kept from overflowing
            lines << EffectiveSentence(
                m_startDate, to,
                int(std::clamp<long>((to - m_startDate).GetDays(), INT_MIN, INT_MAX - 1) + 1));
    }
    if (!lines.last().isEmpty())
        lines << QString();
    lines << FormatString(kStrDescribeDetails, {m_details});
}

int CEventItem::CompareByBeginTime(const CEventItem& a, const CEventItem& b) {
    return CEventTime::Compare(a.m_begin, b.m_begin);
}

// Events with an end time sort before those without. Two without one compare equal, which a sort
// needs for a consistent order.
int CEventItem::CompareByEndTime(const CEventItem& a, const CEventItem& b) {
    const bool as = a.m_end.IsSet();
    const bool bs = b.m_end.IsSet();
    if (as && bs)
        return CEventTime::Compare(a.m_end, b.m_end);
    if (!as && !bs)
        return 0;
    return as ? -1 : 1;
}

int CEventItem::CompareByPriority(const CEventItem& a, const CEventItem& b) {
    // Not a subtraction: 1 - (-2147483648) overflows.
    return a.m_priority < b.m_priority ? -1 : a.m_priority > b.m_priority ? 1 : 0;
}
