// Times of an exported calendar tied to a zone: servers read floating times (what export writes) as
// UTC in their time-range filters, so what is uploaded names the zone (TZID) and carries its VTIMEZONE.
// Import converts such times back to local time.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimeZone>

// The iCalendar text with every floating date-time of its events (DTSTART, DTEND, RECURRENCE-ID, EXDATE,
// RDATE) given the zone's TZID and the zone's VTIMEZONE added. Dates, UTC times and times that name a
// zone stay as they are. Empty, with error set, when the text cannot be read or libical does not know
// the zone.
QByteArray TieToZone(const QByteArray& icalendar, const QTimeZone& zone, QString* error);
