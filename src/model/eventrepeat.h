// CEventRepeat: an event's recurrence rule, its occurrence test, next occurrence and sentence.
#pragma once

#include "model/oledatetime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>

class CArchive;
class CFormatArg;

// Kind of a recurrence rule; the meaning of the three values depends on it.
enum class RepeatKind : std::int32_t {
    Daily = 0,             // first = interval in days
    Weekly = 1,            // first = interval in weeks; weekday flags
    MonthlyByDay = 2,      // first = day of month, second = interval in months
    MonthlyByPosition = 3, // first = ordinal, second = day kind, third = interval in months
    YearlyByDate = 4,      // first = month, second = day of month
    YearlyByPosition = 5,  // first = ordinal, second = day kind, third = month
};

// Ordinals: 0 first .. 3 fourth, 4 last. Day kinds: 1..7 a named weekday (1 = Sunday), 8 day,
// 9 weekday (Monday to Friday), 10 weekend day (Saturday or Sunday).
constexpr int kOrdinalLast = 4;
constexpr int kDayKindDay = 8;
constexpr int kDayKindWeekday = 9;
constexpr int kDayKindWeekendDay = 10;

using WeekdayFlags = std::array<std::int32_t, 7>; // Sunday first

class CEventRepeat {
public:
    void GetRule(int& kind, int& first, int& second, int& third, WeekdayFlags& weekdays) const;
    // Stores the rule and turns it on.
    void SetRule(int kind, int first, int second, int third, const WeekdayFlags& weekdays);

    // Whether the rule, counted from start, occurs on date; checkEnd honours the "To" date.
    bool OccursOn(const COleDateTime& start, const COleDateTime& date, bool checkEnd) const;
    // The same with the first day of the week given (1 = Sunday .. 7 = Saturday), for loops over many days.
    bool OccursOn(const COleDateTime& start, const COleDateTime& date, bool checkEnd,
                  int firstDayOfWeek) const;
    // First day on or after from on which the rule counted from from occurs, ignoring the "To" date;
    // invalid when there is none up to 31 December 2100. May walk the whole tracked range.
    COleDateTime GetNextOccurrence(const COleDateTime& from) const;
    // Appends the rule's sentence when on.
    void Describe(QStringList& lines) const;
    // on, "To" date, first, second, third, seven weekday flags, kind (16 bits).
    void Serialize(CArchive& ar);

    bool IsOn() const { return m_on != 0; }
    void SetOn(bool on) { m_on = on ? 1 : 0; }
    int GetKind() const { return m_kind; }
    const COleDateTime& GetEndDate() const { return m_to; }
    void SetEndDate(const COleDateTime& to) { m_to = to; }

    std::int32_t m_on = 0;
    std::int32_t m_kind = 0; // RepeatKind
    std::int32_t m_first = 0;
    std::int32_t m_second = 0;
    std::int32_t m_third = 0;
    WeekdayFlags m_weekdays{};                // 1 when the rule occurs on that day of the week; Sunday first
    COleDateTime m_to = COleDateTime::Null(); // last day (inclusive); null = effective indefinitely
};

// Formats a numbered sentence, then moves its "{k...}" groups into the places of later "{k}" marks.
QString FormatReordered(int id, std::initializer_list<CFormatArg> args);
// The reordering step of FormatReordered on an already formatted text: "on {2March} {15}" becomes
// "on 5 March". A digit outside the groups stands for the empty text.
QString ReorderGroups(const QString& formatted);
// Whether the date satisfies an ordinal and day kind within its month.
bool MatchesPosition(const COleDateTime& date, int ordinal, int dayKind);
