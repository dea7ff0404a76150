// A recurrence rule as an RFC 5545 RRULE value and back, for iCalendar export and import.
//
// The RRULE of a rule gives the same days as the rule when DTSTART is an occurrence of it: the first
// occurrence on or after the event's start (GetNextOccurrence), which is the start itself for every
// event the store holds. Intervals count from DTSTART in both, and weeks begin on WKST, which is
// written as the given first day of the week.
#pragma once

#include "model/eventrepeat.h"
#include "model/oledatetime.h"

#include <QString>

// How UNTIL is written: a DATE, for a DTSTART that is a date, or a floating DATE-TIME at the end of the
// "To" day, for a DTSTART with a time of day (RFC 5545 wants both of one value type).
enum class UntilForm { Date, LocalDateTime };

// The RRULE value ("FREQ=WEEKLY;INTERVAL=2;BYDAY=SU;WKST=SU") of a rule, weeks beginning on
// firstDayOfWeek (1 = Sunday .. 7 = Saturday); a valid "To" date becomes UNTIL. Empty for a rule that
// is off or holds values the editor never stores (an interval of 0, a day kind 11, 30 February, ...).
QString RepeatToRRule(const CEventRepeat& rule, int firstDayOfWeek, UntilForm until = UntilForm::Date);

enum class RRuleError {
    None,
    Syntax,      // not NAME=VALUE parts, a part twice, no FREQ, a value that is not a number or day
    Unsupported, // a part or combination no rule of ours expresses (COUNT, BYHOUR, every Monday of a month)
    OutOfRange,  // a value outside what the editor accepts (INTERVAL=1000, BYMONTHDAY=32, UNTIL in 1899)
    WeekStart,   // weeks counted from a WKST other than our first day of the week would give other days
};

struct SRRuleParse {
    CEventRepeat rule; // on, with its "To" date (null without UNTIL), when error is None
    RRuleError error = RRuleError::None;
    QString part; // the part that could not be mapped, as written ("COUNT=5"), for a message
    bool Ok() const { return error == RRuleError::None; }
};

// The rule of an RRULE value (with or without "RRULE:"; names and values in any case): every text that
// RepeatToRRule writes, and the equivalent forms other programs write for the same rules (parts in any
// order, INTERVAL omitted, BYDAY=SU;BYSETPOS=2 for 2SU). Parts left out take their value from start
// (DTSTART's day) as RFC 5545 says: the weekday of a weekly rule, the day and month of monthly and
// yearly ones. An UNTIL after 2100 leaves the rule effective indefinitely (no tracked day lies after
// it). Whether start is itself an occurrence is the caller's to check (OccursOn).
SRRuleParse RRuleToRepeat(const QString& rrule, const COleDateTime& start, int firstDayOfWeek);
