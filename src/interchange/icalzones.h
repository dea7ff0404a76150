// Time zone names of iCalendar files resolved against the system's zone database, and the day an
// all-day rule's UTC UNTIL means.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QTimeZone>
#include <vector>

// The system's zone for a TZID: an IANA name or link of the zone database as it is ("US/Eastern",
// "Etc/GMT+5", "Asia/Calcutta"), the same behind a vendor's prefix ("/mozilla.org/20050126_1/Europe/
// London"), or a Windows zone name ("W. Europe Standard Time"); invalid when none of them names a zone.
QTimeZone SystemZoneOfTzid(const QByteArray& tzid);

// The last day of an all-day rule whose UNTIL is a UTC date-time (Exchange writes the local midnight
// that begins the last day, in UTC): the day whose midnight in a zone from UTC-10 to UTC+13 the moment
// is; 23:59 or later is the end of its own date. The same on every machine.
QDate AllDayUntilDay(QDate utcDate, int hour, int minute);

// A zone's offsets from UTC from 1900 through 2100, read once, for converting many times quickly.
class COffsetTable {
public:
    explicit COffsetTable(const QTimeZone& zone);
    // Seconds east of UTC at a moment (seconds since 1970 UTC).
    int OffsetAt(qint64 utc) const;
    // The moment of a wall-clock time (seconds since 1970 as if UTC): of two equal wall times the
    // earlier; a time the clock skips as if the clock had not changed yet (it lands after the gap).
    qint64 MomentOf(qint64 wall) const;

private:
    int m_first = 0;            // before the first change
    std::vector<qint64> m_at;   // the changes, ascending
    std::vector<int> m_offsets; // in force from each change on
};
