// What makes two events the same for iCalendar interchange: the key that import compares to find events
// already in the calendar.
#pragma once

#include "model/eventitem.h"

#include <QByteArray>
#include <QString>

// The start date, or for a repeating event whose start date is not an occurrence of its rule, its first
// occurrence: where the event is first listed, and where export puts DTSTART.
COleDateTime FirstListedDay(const CEventItem& event);
// Every field the user sets: description, details, priority, first listed day, begin and end time (the hour
// and minute only when set), the reminder's lead (when on) and the rule with its "To" date (when on).
// The acknowledgement is state, not a field: an event acknowledged since it was exported is still the
// same event. Run-time members and the identity (UID, sequence, modification time) do not count.
QByteArray EventKey(const CEventItem& event);
