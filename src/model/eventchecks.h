// The event editor's checks on an event's fields that need no window, shared by the editor's pages and
// orvana-cli: the texts as the editor keeps them, and the order of times and of the rule's dates.
#pragma once

#include "model/eventitem.h"

#include <QString>

// The text without space, tab, CR, LF, vertical tab and form feed at both ends.
QString StripBlanks(const QString& text);
// Line breaks as the calendar file keeps them: CR LF.
QString WithCrLf(const QString& text);

// The editor's message when the event's end time is set and earlier than its begin time; empty otherwise.
QString CheckEventTimes(const CEventItem& event);
// For a repeating event: its first occurrence on or after its start date into next, and the editor's
// message when there is none up to 2100, when the "To" date lies before the start date (toChecked: as the
// Repeat page checks it) or before that occurrence. Empty when the rule can stand; also for an event that
// does not repeat (next is then its start date).
QString CheckEventRule(const CEventItem& event, bool toChecked, COleDateTime& next);
