// What makes two events the same for iCalendar interchange: the key that import compares to find events
// already in the calendar, and the UID that export derives from it.
#pragma once

#include "model/eventitem.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// The start date, or for a repeating event whose start date is not an occurrence of its rule, its first
// occurrence: where the event is first listed, and where export puts DTSTART.
COleDateTime FirstListedDay(const CEventItem& event);
// Every field the user sets: description, details, priority, first listed day, begin and end time (the hour
// and minute only when set), the reminder's lead (when on) and the rule with its "To" date (when on).
// The acknowledgement is state, not a field: an event acknowledged since it was exported is still the
// same event. Run-time members do not count.
QByteArray EventKey(const CEventItem& event);
// The key's SHA-1 through sha1 (reset first), which export reuses from one event to the next; the view
// holds until sha1 is used again.
QByteArrayView EventDigest(const CEventItem& event, QCryptographicHash& sha1);
// The UID of a digest: "orvana-" and its 40 hex digits, the same on every export of an unchanged event.
QByteArray UidOfDigest(QByteArrayView digest);
