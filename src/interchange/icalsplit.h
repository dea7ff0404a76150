// A repeating event of another program as the calendar is to show it: each day the import's rules give
// (the days of the other program's rule, moved as its start was), at the time of day the occurrence has
// in local time, against the one begin time an Orvana rule gives.
// Where the local time changes with the clocks, or the other program leaves days out (EXDATE) or moved
// them (RECURRENCE-ID), the rules are split into consecutive pieces with "To" dates, up to
// kMaxSeriesPieces; beyond that the rules keep the time most occurrences have and the report names the
// days that differ.
#pragma once

#include "model/eventrepeat.h"
#include "model/oledatetime.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

#include <libical/ical.h>

// The most events one repeating event of a file becomes by splitting.
constexpr int kMaxSeriesPieces = 12;

// A day the other program leaves out of the series or moved elsewhere.
struct SSeriesException {
    bool isDate = false; // a DATE: every occurrence on that day of the series' own zone
    QDate sourceDate;    // the day as written
    QDateTime local;     // a date-time: the local wall-clock time (naive, Qt::UTC)
};

// A rule as the import placed it.
struct SSeriesRule {
    CEventRepeat rule;
    COleDateTime start;
};

struct SSeriesInput {
    icaltimetype dtstart{}; // as written, the wall clock of its own zone, no zone attached
    qint64 shift = 0;       // days from a day as written to the day the rules give
    int begin = -1;         // the rules' begin time, minute of the day; -1: all day
    bool sameClock = true;  // the series' zone is the machine's (or floating): no time changes
    // The local wall-clock time (naive, Qt::UTC) of an occurrence as written; invalid when unknown.
    std::function<QDateTime(const icaltimetype&)> toLocal;
    std::vector<SSeriesException> exceptions;
    int firstDay = 1; // 1 = Sunday
};

// One event of the split: a rule (or a single day, rule off) at its own begin time.
struct SSeriesPiece {
    CEventRepeat rule;
    COleDateTime start;
    int begin = -1; // minute of the day; -1: the rules' own
};

struct SSeriesResult {
    bool changed = false;             // false: the rules stand as they are, nothing to report
    std::vector<SSeriesPiece> pieces; // when changed: in place of the rules
    QStringList notes;                // the report's sentences
    bool exceptionsDone = false;      // the exceptions are followed or reported
};

// Weekday flags moved by days (a weekly rule whose start day moves by days).
WeekdayFlags ShiftWeekdays(const WeekdayFlags& weekdays, int days);

// The pieces and the notes for rules of a series; zone names the machine's zone for the notes.
SSeriesResult FollowSeries(const std::vector<SSeriesRule>& rules, const SSeriesInput& input,
                           const QString& zone);
