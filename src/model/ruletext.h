// The recurrence rule as short English text for the command line ("every 2 weeks mon,thu", "monthly last
// friday", "yearly 2nd sunday of may"): read into CEventRepeat, and written back in a form that reads
// the same. Fixed English words whatever the locale, so that scripts work everywhere.
#pragma once

#include "model/eventrepeat.h"

#include <QString>

// Reads text into rule (its kind, values and weekdays; on; the "To" date left as it was). start is the
// event's start date: "weekly", "monthly" and "yearly" without more take its weekday, day or date.
// The ranges are the event editor's; false with problem naming the part that is wrong.
bool ParseRuleText(const QString& text, const COleDateTime& start, CEventRepeat& rule, QString& problem);
// The rule (its kind and values) as ParseRuleText reads it back; empty for a kind or values outside
// the editor's ranges.
QString RuleText(const CEventRepeat& rule);
