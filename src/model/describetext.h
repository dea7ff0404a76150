// The sentences of the Display Event text that carry values, each a whole translatable sentence with
// numbered arguments and plurals, so that a language can order its words and make them agree.
#pragma once

#include "model/oledatetime.h"

#include <QString>

class CEventRepeat;

// The recurrence sentence of a rule that is on; empty for a kind outside 0..5.
QString RepeatSentence(const CEventRepeat& rule);
// "You will be reminded of this event ... in advance." for unit 0 minutes, 1 hours, 2 days; empty for
// another unit.
QString ReminderSentence(int unit, int amount);
// "Event is effective from ... to ... (... days)." with the long dates and the number of days.
QString EffectiveSentence(const COleDateTime& from, const COleDateTime& to, int days);
