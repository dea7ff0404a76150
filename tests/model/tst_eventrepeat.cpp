// CEventRepeat: OccursOn for every kind and both first days of the week, GetNextOccurrence up to the
// end of 2100, the sentences, the reordering of "{k...}" groups, and a comparison of the arithmetic
// occurrence test with a literal day-by-day one.
#include "model/calendar.h"
#include "model/eventrepeat.h"
#include "res/strings.h"
#include "testdates.h"

#include <QLocale>
#include <QTest>

#include <random>

// Tests repeat rules in two ways: with tables of hand-picked dates, and with random rules compared
// to a slow model that walks the calendar a day at a time. Small builders turn each of the six
// kinds into a rule, the model answers whether and when it occurs, and OccursOn and
// GetNextOccurrence are held to those answers. The default locale is shared state, because it
// decides the first day of the week and the language of names, so tests set it before asking and
// cleanup puts it back. Other tests cover the sentences and the swapping of brace groups.
Q_DECLARE_METATYPE(CEventRepeat)

namespace {

const QLocale kSundayFirst(QLocale::English, QLocale::UnitedStates);
const QLocale kMondayFirst(QLocale::English, QLocale::UnitedKingdom);

void UseFirstDay(int firstDay) {
    // 1 means Sunday and any other value selects Monday, so a caller with another first day must
    // not come here; matchesLiteralDefinition hands such days straight to OccursOn.
    QLocale::setDefault(firstDay == 1 ? kSundayFirst : kMondayFirst);
}

// "Mo Th" -> flags for Monday and Thursday.
WeekdayFlags Flags(const QString& days) {
    // The order matters: index 0 is Sunday, the same as GetDayOfWeek() - 1, so "Mo Th" sets flags
    // 1 and 4. Names must be spelled as listed, because their index picks the flag.
    static const QStringList kNames{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    WeekdayFlags flags{};
    for (const QString& name : days.split(u' ', Qt::SkipEmptyParts))
        flags[size_t(kNames.indexOf(name))] = 1;
    return flags;
}

// What first, second and third mean depends on kind, and the builders below fix their order. Kind
// 2 takes the day and then the interval, while kind 4 takes the month and then the day. SetRule
// also turns the rule on, so a test for a disabled rule must call SetOn(false) afterwards.
CEventRepeat Rule(int kind, int first, int second = 0, int third = 0, const QString& days = QString(),
                  const COleDateTime& to = COleDateTime::Null()) {
    CEventRepeat r;
    r.SetRule(kind, first, second, third, Flags(days));
    r.SetEndDate(to);
    return r;
}

CEventRepeat Daily(int n, const COleDateTime& to = COleDateTime::Null()) {
    return Rule(0, n, 0, 0, QString(), to);
}
CEventRepeat Weekly(int n, const QString& days) {
    return Rule(1, n, 0, 0, days);
}
CEventRepeat MonthlyByDay(int day, int months) {
    return Rule(2, day, months);
}
// Ordinals 0 to 3 are first to fourth and 4 is last. Day kinds 1 to 7 are Sunday to Saturday, and
// the kDayKind constants stand for wider groups. So (3, 1, 2) is the fourth Sunday of every second
// month.
CEventRepeat MonthlyByPosition(int ordinal, int kind, int months) {
    return Rule(3, ordinal, kind, months);
}
CEventRepeat YearlyByDate(int month, int day) {
    return Rule(4, month, day);
}
// Shares the ordinal and day kind of the monthly form, but the third number is a calendar month,
// not an interval.
CEventRepeat YearlyByPosition(int ordinal, int kind, int month) {
    return Rule(5, ordinal, kind, month);
}

// The occurrence test stepping one day at a time, word for word as the rule is defined.
bool LiteralPosition(const COleDateTime& date, int ordinal, int kind) {
    const COleDateTimeSpan oneDay(1.0);
    const int month = date.GetMonth();
    if (ordinal == kOrdinalLast) {
        // A weekday is the month's last when the same weekday a week later falls in another month.
        // Sunday 24 January 1999 plus 7 is the 31st, so it is not the last; the 31st plus 7 is 7
        // February, so it is.
        if (kind >= 1 && kind <= 7)
            return date.GetDayOfWeek() == kind && (date + COleDateTimeSpan(7.0)).GetMonth() != month;
        if (kind == kDayKindDay)
            return (date + oneDay).GetMonth() != month;
        if (kind == kDayKindWeekday || kind == kDayKindWeekendDay) {
            const auto isKind = [kind](const COleDateTime& d) {
                return kind == kDayKindWeekday ? IsWeekday(d) : IsWeekendDay(d);
            };
            if (!isKind(date))
                return false;
            // Walks to the next day of the same kind and asks whether the month has changed. From
            // Friday 29 January 1999 the next weekday is Monday 1 February, so the 29th is the
            // last weekday although the month runs to the 31st.
            COleDateTime next = date + oneDay;
            while (!isKind(next))
                next += oneDay;
            return next.GetMonth() != month;
        }
        return false;
    }
    // Only 0 to 3 remain once the last position is dealt with; a damaged ordinal such as 5 or -1
    // matches nothing.
    if (ordinal < 0 || ordinal > 3)
        return false;
    // Days 1 to 7 give 1, days 8 to 14 give 2, and so on. For 24 January, 30 / 7 is 4, which is
    // ordinal 3. For the 31st, 37 / 7 is 5, which no ordinal here reaches, so a fifth Sunday can
    // only be found as the last one.
    if (kind >= 1 && kind <= 7)
        return date.GetDayOfWeek() == kind && (date.GetDay() + 6) / 7 == ordinal + 1;
    if (kind == kDayKindDay)
        return date.GetDay() == ordinal + 1;
    if (kind == kDayKindWeekday || kind == kDayKindWeekendDay) {
        const auto isKind = [kind](const COleDateTime& d) {
            return kind == kDayKindWeekday ? IsWeekday(d) : IsWeekendDay(d);
        };
        if (!isKind(date))
            return false;
        int count = 0;
        // Counts days of the kind from the 1st up to the date itself. For Tuesday 5 January 1999
        // the weekdays are the 1st, 4th and 5th, so the count is 3 and the ordinal 2. Starting at
        // midnight keeps the date's own day in the count when it carries a time.
        for (COleDateTime d(date.GetYear(), date.GetMonth(), 1, 0, 0, 0); d <= date; d += oneDay)
            count += isKind(d) ? 1 : 0;
        return count == ordinal + 1;
    }
    return false;
}

bool LiteralOccursOn(const CEventRepeat& rule, const COleDateTime& start, const COleDateTime& date,
                     bool checkEnd, int firstDay) {
    // The start bounds all kinds alike, so the code below can take date as not before start and
    // the month difference as never negative.
    if (!rule.IsOn() || date < start)
        return false;
    if (checkEnd && rule.GetEndDate().IsValid() && date > rule.GetEndDate())
        return false;
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags flags{};
    rule.GetRule(kind, first, second, third, flags);
    // Counts calendar months and leaves the day out: from 20 January to 5 March 1999 the
    // difference is 2, though fewer than two full months have passed.
    const int monthDiff = (12 * date.GetYear() + date.GetMonth()) - (12 * start.GetYear() + start.GetMonth());
    switch (kind) {
    case 0:
        // first must not be 0 here. RandomRule draws intervals of 1 or more, and the rules with a
        // zero interval are checked without this model.
        return (date - start).GetDays() % first == 0;
    case 1: {
        if (!flags[size_t(date.GetDayOfWeek() - 1)])
            return false;
        const COleDateTimeSpan oneDay(1.0);
        // Steps the start back to the first day of its week, so that calendar weeks are counted
        // rather than sevens from the start. With Sunday first, Saturday 2 January 1999 goes back
        // to 27 December; Sunday 10 January is 14 days on, in week 2, and occurs in a rule for
        // every 2 weeks.
        COleDateTime s = start;
        while (s.GetDayOfWeek() != firstDay)
            s -= oneDay;
        COleDateTime t = date;
        while (t.GetDayOfWeek() != firstDay)
            t -= oneDay;
        // For whole days this cannot be true, as date is not before start. Both values keep their
        // time of day, though: with Sunday first, a start on Sunday at 18:00 and a date on the
        // next day at 06:00 put t twelve hours before s, and the date does not occur.
        if (t < s)
            return false;
        return ((date - s).GetDays() / 7) % first == 0;
    }
    case 2:
        // The day is matched exactly and not moved to the month's end, so day 31 skips April.
        return date.GetDay() == first && monthDiff % second == 0;
    case 3:
        return monthDiff % third == 0 && LiteralPosition(date, first, second);
    case 4:
        return date.GetMonth() == first && date.GetDay() == second;
    case 5:
        return date.GetMonth() == third && LiteralPosition(date, first, second);
    default:
        return false;
    }
}

// The date passed as from is both the start of the rule and the first day tried, so it can be its
// own answer. Passing false leaves the end date out of the search.
COleDateTime LiteralNextOccurrence(const CEventRepeat& rule, const COleDateTime& from, int firstDay) {
    const COleDateTime last(2100, 12, 31, 0, 0, 0);
    COleDateTime d = from;
    while (!LiteralOccursOn(rule, from, d, false, firstDay)) {
        d += COleDateTimeSpan(1.0);
        if (d > last)
            break;
    }
    // A rule that never occurs leaves the loop with d in 2101, which becomes an invalid date here.
    // The loop tries from before it looks at the limit, so this check also rejects a search that
    // begins after 2100.
    return d.GetYear() > 2100 ? COleDateTime::Invalid() : d;
}

// A random rule of the given kind inside the ranges the editor accepts, with some damaged values
// (ordinals and day kinds out of range) that must simply never occur.
CEventRepeat RandomRule(std::mt19937& rng, int kind) {
    // Both bounds are included. The draws depend on the library's distribution and, where several
    // sit in one call, on the order in which the compiler evaluates arguments. A seed need not
    // give the same rules on another platform, so go by the rule printed on failure.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    CEventRepeat r;
    WeekdayFlags flags{};
    switch (kind) {
    case 0:
        // One rule in four takes an interval from the full range; the rest stay at 20 or below, so
        // that the tested dates hold many occurrences.
        r.SetRule(0, pick(0, 3) == 0 ? pick(1, 999) : pick(1, 20), 0, 0, flags);
        break;
    case 1:
        for (auto& f : flags)
            f = pick(0, 2) == 0 ? 1 : 0;
        r.SetRule(1, pick(0, 4) == 0 ? pick(1, 99) : pick(1, 5), 0, 0, flags);
        break;
    case 2:
        r.SetRule(2, pick(1, 31), pick(0, 4) == 0 ? pick(1, 99) : pick(1, 13), 0, flags);
        break;
    case 3:
        // About one rule in twenty gets ordinal 5 and, drawn apart, about one in twenty gets day
        // kind 11. Both lie just past the ranges 0 to 4 and 1 to 10.
        r.SetRule(3, pick(0, 19) == 0 ? 5 : pick(0, 4), pick(0, 19) == 0 ? 11 : pick(1, 10),
                  pick(0, 4) == 0 ? pick(1, 99) : pick(1, 13), flags);
        break;
    case 4: {
        int month = pick(1, 12);
        int day = pick(1, 31);
        while (!IsValidMonthDay(month, day))
            day = pick(1, 31);
        r.SetRule(4, month, day, 0, flags);
        break;
    }
    default:
        r.SetRule(5, pick(0, 19) == 0 ? 5 : pick(0, 4), pick(1, 10), pick(1, 12), flags);
        break;
    }
    return r;
}

COleDateTime RandomDay(std::mt19937& rng, int fromYear, int toYear) {
    // Midnight dates are whole day numbers, so drawing an integer between these two picks a day
    // without a time part. Both end days can come up.
    const double first = Day(fromYear, 1, 1).m_dt;
    const double last = Day(toYear, 12, 31).m_dt;
    return COleDateTime(double(std::uniform_int_distribution<long>(long(first), long(last))(rng)),
                        DateTimeStatus::Valid);
}

// Gives what is needed to repeat a failed random case by hand. The flags print as seven digits
// beginning with Sunday, so "Mo Th" reads 0100100.
QString Describe(const CEventRepeat& rule) {
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags flags{};
    rule.GetRule(kind, first, second, third, flags);
    QString days;
    for (int f : flags)
        days += QString::number(f);
    return QStringLiteral("kind %1 (%2, %3, %4) days %5 to %6")
        .arg(kind)
        .arg(first)
        .arg(second)
        .arg(third)
        .arg(days, Text(rule.GetEndDate()));
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds, with cleanup after each run.
// The pairing goes by name, so rename both together; likewise, the name in a QFETCH must match its
// column.
class TstEventRepeat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void newRuleIsOff();
    void setRuleStoresEverything();
    void occursOn_data();
    void occursOn();
    void occursOnFollowsTheLocale();
    void damagedRulesNeverOccur_data();
    void damagedRulesNeverOccur();
    void nextOccurrence_data();
    void nextOccurrence();
    void nextOccurrenceKeepsTheDays_data();
    void nextOccurrenceKeepsTheDays();
    void matchesLiteralDefinition_data();
    void matchesLiteralDefinition();
    void nextOccurrenceMatchesLiteralWalk_data();
    void nextOccurrenceMatchesLiteralWalk();
    void describe_data();
    void describe();
    void reorderGroups_data();
    void reorderGroups();
    void formatReorderedWithoutBraces();
};

void TstEventRepeat::cleanup() {
    // Tests leave Monday-first or German locales behind; resetting here keeps the next test from
    // inheriting them.
    QLocale::setDefault(kSundayFirst);
}

void TstEventRepeat::newRuleIsOff() {
    const CEventRepeat r;
    QVERIFY(!r.IsOn());
    // Values that differ from the defaults, here and in the flags, show that GetRule overwrites
    // its outputs.
    int kind = -1, first = -1, second = -1, third = -1;
    WeekdayFlags flags;
    flags.fill(9);
    r.GetRule(kind, first, second, third, flags);
    QCOMPARE(kind, 0);
    QCOMPARE(first, 0);
    QCOMPARE(second, 0);
    QCOMPARE(third, 0);
    QCOMPARE(flags, WeekdayFlags{});
    QCOMPARE(r.GetEndDate().GetStatus(), DateTimeStatus::Null);
    QVERIFY(!r.OccursOn(Day(1999, 1, 1), Day(1999, 1, 1), true));
    QStringList lines;
    r.Describe(lines);
    QVERIFY(lines.isEmpty());
}

void TstEventRepeat::setRuleStoresEverything() {
    CEventRepeat r;
    r.SetRule(3, 4, 9, 2, Flags("Su Sa"));
    QVERIFY(r.IsOn());
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags flags{};
    r.GetRule(kind, first, second, third, flags);
    QCOMPARE(kind, 3);
    QCOMPARE(first, 4);
    QCOMPARE(second, 9);
    QCOMPARE(third, 2);
    QCOMPARE(flags, Flags("Su Sa"));
    r.SetOn(false); // the editor turns a rule off by the flag alone
    r.GetRule(kind, first, second, third, flags);
    QCOMPARE(kind, 3);
    QCOMPARE(flags, Flags("Su Sa"));
    QVERIFY(!r.OccursOn(Day(1999, 1, 29), Day(1999, 1, 29), false));
}

void TstEventRepeat::occursOn_data() {
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<COleDateTime>("date");
    QTest::addColumn<bool>("checkEnd");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<bool>("occurs");

    // Every case runs with Sunday and with Monday as the first day of the week.
    const auto add = [](const char* tag, const CEventRepeat& rule, const COleDateTime& start,
                        const COleDateTime& date, bool sunday, bool monday, bool checkEnd = true) {
        // The tag carries the week layout, 1 for Sunday and 2 for Monday, so a failure names it.
        // The two expected answers differ only where the layout changes the week count.
        QTest::addRow("%s [Sunday first]", tag) << rule << start << date << checkEnd << 1 << sunday;
        QTest::addRow("%s [Monday first]", tag) << rule << start << date << checkEnd << 2 << monday;
    };
    const auto both = [&add](const char* tag, const CEventRepeat& rule, const COleDateTime& start,
                             const COleDateTime& date, bool occurs,
                             bool checkEnd = true) { add(tag, rule, start, date, occurs, occurs, checkEnd); };

    // Daily every 3 days from Friday 1 January 1999.
    const COleDateTime jan1 = Day(1999, 1, 1);
    // Occurrences fall at 0, 3 and 6 days from the start: 4 January is 3 and 7 January is 6, while
    // 2 January is 1 and leaves a remainder. 29 December is exactly 3 days before the start, so
    // only the start bound rules it out.
    both("daily/3: start day", Daily(3), jan1, jan1, true);
    both("daily/3: 4 January", Daily(3), jan1, Day(1999, 1, 4), true);
    both("daily/3: 7 January", Daily(3), jan1, Day(1999, 1, 7), true);
    both("daily/3: not 2 January", Daily(3), jan1, Day(1999, 1, 2), false);
    both("daily/3: never before the start", Daily(3), jan1, Day(1998, 12, 29), false);
    both("daily/999: 999 days on", Daily(999), jan1, jan1 + COleDateTimeSpan(999.0), true);
    both("daily/999: a day short", Daily(999), jan1, jan1 + COleDateTimeSpan(998.0), false);
    both("daily/1: across a leap day", Daily(1), Day(2000, 2, 28), Day(2000, 3, 1), true);

    // Weekly every 2 weeks on Monday and Thursday from Monday 4 January 1999: same days either way.
    const CEventRepeat monThu = Weekly(2, "Mo Th");
    const COleDateTime jan4 = Day(1999, 1, 4);
    both("weekly/2 Mo Th: start Monday", monThu, jan4, jan4, true);
    both("weekly/2 Mo Th: Thursday 7 January", monThu, jan4, Day(1999, 1, 7), true);
    both("weekly/2 Mo Th: Monday 18 January", monThu, jan4, Day(1999, 1, 18), true);
    both("weekly/2 Mo Th: Thursday 21 January", monThu, jan4, Day(1999, 1, 21), true);
    both("weekly/2 Mo Th: not Monday 11 January", monThu, jan4, Day(1999, 1, 11), false);
    both("weekly/2 Mo Th: not Thursday 14 January", monThu, jan4, Day(1999, 1, 14), false);
    both("weekly/2 Mo Th: not Tuesday 5 January", monThu, jan4, Day(1999, 1, 5), false);

    // Weekly every 2 weeks on Sunday from Saturday 2 January 1999: the start's week begins on
    // Sunday 27 December or on Monday 28 December.
    const CEventRepeat sunday2 = Weekly(2, "Su");
    const COleDateTime jan2 = Day(1999, 1, 2);
    // Counted from 27 December, 3 January is day 7 and so in week 1, which a rule for every 2
    // weeks skips. Counted from 28 December it is day 6 and still in week 0. The two layouts
    // therefore take alternate Sundays.
    add("weekly/2 Su from Saturday: 3 January", sunday2, jan2, Day(1999, 1, 3), false, true);
    add("weekly/2 Su from Saturday: 10 January", sunday2, jan2, Day(1999, 1, 10), true, false);
    add("weekly/2 Su from Saturday: 17 January", sunday2, jan2, Day(1999, 1, 17), false, true);
    add("weekly/2 Su from Saturday: 24 January", sunday2, jan2, Day(1999, 1, 24), true, false);

    // Every 3 weeks on Saturday and Sunday from Saturday 2 January 1999.
    const CEventRepeat weekend3 = Weekly(3, "Su Sa");
    // Week 0 is 27 December to 2 January with Sunday first and 28 December to 3 January with
    // Monday first. Week 3 is then 17 to 23 January or 18 to 24 January, so Saturday the 23rd is
    // in both and the Sundays differ.
    add("weekly/3 Su Sa: the start Saturday", weekend3, jan2, jan2, true, true);
    add("weekly/3 Su Sa: the Sunday after", weekend3, jan2, Day(1999, 1, 3), false, true);
    add("weekly/3 Su Sa: Sunday 17 January", weekend3, jan2, Day(1999, 1, 17), true, false);
    add("weekly/3 Su Sa: Saturday 23 January", weekend3, jan2, Day(1999, 1, 23), true, true);
    add("weekly/3 Su Sa: Sunday 24 January", weekend3, jan2, Day(1999, 1, 24), false, true);
    add("weekly/3 Su Sa: Saturday 16 January", weekend3, jan2, Day(1999, 1, 16), false, false);

    // Every week: the first day of the week cannot matter.
    both("weekly/1 Sa: a year later", Weekly(1, "Sa"), jan2, Day(2000, 1, 1), true);
    both("weekly/1 Sa: not on Friday", Weekly(1, "Sa"), jan2, Day(1999, 12, 31), false);
    both("weekly/1 Su: the Sunday after a Saturday start", Weekly(1, "Su"), jan2, Day(1999, 1, 3), true);
    both("weekly without days never occurs", Weekly(1, ""), jan4, jan4, false);
    // 52 weeks are 364 days, so the rule drifts against the calendar year: 4 January 1999 leads to
    // 3 January 2000.
    both("weekly/52 Mo: a year later", Weekly(52, "Mo"), jan4, Day(2000, 1, 3), true);
    both("weekly/52 Mo: a week later", Weekly(52, "Mo"), jan4, Day(2000, 1, 10), false);
    both("weekly/2 Mo Th: before the start", monThu, jan4, Day(1998, 12, 31), false);

    // Monthly by day.
    const COleDateTime jan31 = Day(1999, 1, 31);
    both("monthly day 31/1: 31 January", MonthlyByDay(31, 1), jan31, jan31, true);
    both("monthly day 31/1: 31 March", MonthlyByDay(31, 1), jan31, Day(1999, 3, 31), true);
    both("monthly day 31/1: not 28 February", MonthlyByDay(31, 1), jan31, Day(1999, 2, 28), false);
    both("monthly day 31/1: not 30 April", MonthlyByDay(31, 1), jan31, Day(1999, 4, 30), false);
    both("monthly day 31/1: 31 May", MonthlyByDay(31, 1), jan31, Day(1999, 5, 31), true);
    both("monthly day 15/3: 15 April", MonthlyByDay(15, 3), Day(1999, 1, 15), Day(1999, 4, 15), true);
    both("monthly day 15/3: not 15 February", MonthlyByDay(15, 3), Day(1999, 1, 15), Day(1999, 2, 15), false);
    both("monthly day 15/3: across the year", MonthlyByDay(15, 3), Day(1999, 1, 15), Day(2000, 1, 15), true);
    both("monthly day 15/3: not 14 April", MonthlyByDay(15, 3), Day(1999, 1, 15), Day(1999, 4, 14), false);
    // Months count from the start's month, whatever its day.
    both("monthly day 5/2 from the 20th: 5 March", MonthlyByDay(5, 2), Day(1999, 1, 20), Day(1999, 3, 5),
         true);
    both("monthly day 5/2 from the 20th: not 5 February", MonthlyByDay(5, 2), Day(1999, 1, 20),
         Day(1999, 2, 5), false);
    // The month difference is 0 here, so the start date alone rules this day out.
    both("monthly day 5/2 from the 20th: not 5 January", MonthlyByDay(5, 2), Day(1999, 1, 20),
         Day(1999, 1, 5), false);

    // Monthly by position.
    const CEventRepeat lastWeekday = MonthlyByPosition(4, kDayKindWeekday, 1);
    both("last weekday: Friday 29 January 1999", lastWeekday, jan1, Day(1999, 1, 29), true);
    both("last weekday: not Saturday 30 January", lastWeekday, jan1, Day(1999, 1, 30), false);
    both("last weekday: not Sunday 31 January", lastWeekday, jan1, Day(1999, 1, 31), false);
    both("last weekday: Wednesday 31 March", lastWeekday, jan1, Day(1999, 3, 31), true);
    both("last weekday: Friday 30 April", lastWeekday, jan1, Day(1999, 4, 30), true);
    both("last weekday: not Thursday 29 April", lastWeekday, jan1, Day(1999, 4, 29), false);
    const CEventRepeat lastWeekend = MonthlyByPosition(4, kDayKindWeekendDay, 1);
    both("last weekend day: Sunday 31 January", lastWeekend, jan1, Day(1999, 1, 31), true);
    both("last weekend day: not Saturday 30 January", lastWeekend, jan1, Day(1999, 1, 30), false);
    // After Sunday 25 April 1999 the next weekend day is 1 May. In July the 31st is a Saturday
    // whose Sunday is already in August, so a Saturday can be the last weekend day as well.
    both("last weekend day: Sunday 25 April", lastWeekend, jan1, Day(1999, 4, 25), true);
    both("last weekend day: not Saturday 24 April", lastWeekend, jan1, Day(1999, 4, 24), false);
    both("last weekend day: Saturday 31 July", lastWeekend, jan1, Day(1999, 7, 31), true);
    const CEventRepeat firstWeekday = MonthlyByPosition(0, kDayKindWeekday, 1);
    both("first weekday: Monday 1 February", firstWeekday, jan1, Day(1999, 2, 1), true);
    both("first weekday: Monday 3 May after a weekend", firstWeekday, jan1, Day(1999, 5, 3), true);
    both("first weekday: not Saturday 1 May", firstWeekday, jan1, Day(1999, 5, 1), false);
    both("third weekday: Tuesday 5 January", MonthlyByPosition(2, kDayKindWeekday, 1), jan1, Day(1999, 1, 5),
         true);
    both("third weekday: not Monday 4 January", MonthlyByPosition(2, kDayKindWeekday, 1), jan1, jan4, false);
    both("fourth weekday: Wednesday 6 January", MonthlyByPosition(3, kDayKindWeekday, 1), jan1,
         Day(1999, 1, 6), true);
    // January 1999 has weekend days on the 2nd, 3rd, 9th and 10th, which fill the four positions;
    // the 16th is the fifth and has no ordinal.
    both("second weekend day: Sunday 3 January", MonthlyByPosition(1, kDayKindWeekendDay, 1), jan1,
         Day(1999, 1, 3), true);
    both("third weekend day: Saturday 9 January", MonthlyByPosition(2, kDayKindWeekendDay, 1), jan1,
         Day(1999, 1, 9), true);
    both("fourth weekend day: Sunday 10 January", MonthlyByPosition(3, kDayKindWeekendDay, 1), jan1,
         Day(1999, 1, 10), true);
    both("fourth weekend day: not Saturday 16 January", MonthlyByPosition(3, kDayKindWeekendDay, 1), jan1,
         Day(1999, 1, 16), false);
    const CEventRepeat fourthSunday = MonthlyByPosition(3, 1, 1);
    // January 1999 has five Sundays, so the fourth and the last differ; February has four, so the
    // 28th is both.
    both("fourth Sunday: 24 January of five Sundays", fourthSunday, jan1, Day(1999, 1, 24), true);
    both("fourth Sunday: not the fifth, 31 January", fourthSunday, jan1, Day(1999, 1, 31), false);
    both("fourth Sunday: 28 February", fourthSunday, jan1, Day(1999, 2, 28), true);
    const CEventRepeat lastSunday = MonthlyByPosition(4, 1, 1);
    both("last Sunday: the fifth, 31 January", lastSunday, jan1, Day(1999, 1, 31), true);
    both("last Sunday: not 24 January", lastSunday, jan1, Day(1999, 1, 24), false);
    both("last Sunday: 28 February", lastSunday, jan1, Day(1999, 2, 28), true);
    both("first Monday: 4 January", MonthlyByPosition(0, 2, 1), jan1, jan4, true);
    both("first Monday: not 11 January", MonthlyByPosition(0, 2, 1), jan1, Day(1999, 1, 11), false);
    both("second day/2: 2 January", MonthlyByPosition(1, kDayKindDay, 2), jan1, Day(1999, 1, 2), true);
    both("second day/2: 2 March", MonthlyByPosition(1, kDayKindDay, 2), jan1, Day(1999, 3, 2), true);
    both("second day/2: not 2 February", MonthlyByPosition(1, kDayKindDay, 2), jan1, Day(1999, 2, 2), false);
    both("last day: 28 February 1999", MonthlyByPosition(4, kDayKindDay, 1), jan1, Day(1999, 2, 28), true);
    both("last day: 29 February 2000", MonthlyByPosition(4, kDayKindDay, 1), jan1, Day(2000, 2, 29), true);
    both("last day: not 28 February 2000", MonthlyByPosition(4, kDayKindDay, 1), jan1, Day(2000, 2, 28),
         false);
    both("last day: 31 December", MonthlyByPosition(4, kDayKindDay, 1), jan1, Day(1999, 12, 31), true);
    both("last Friday/3: not in February", MonthlyByPosition(4, 6, 3), jan1, Day(1999, 2, 26), false);
    both("last Friday/3: 30 April", MonthlyByPosition(4, 6, 3), jan1, Day(1999, 4, 30), true);

    // Yearly.
    both("yearly 29 February: 2000", YearlyByDate(2, 29), Day(1996, 3, 1), Day(2000, 2, 29), true);
    both("yearly 29 February: not 28 February 1999", YearlyByDate(2, 29), Day(1996, 3, 1), Day(1999, 2, 28),
         false);
    both("yearly 29 February: not 1 March 1999", YearlyByDate(2, 29), Day(1996, 3, 1), Day(1999, 3, 1),
         false);
    both("yearly 25 December", YearlyByDate(12, 25), jan1, Day(2050, 12, 25), true);
    both("yearly 25 December: not 25 November", YearlyByDate(12, 25), jan1, Day(1999, 11, 25), false);
    both("yearly 25 December: not before the start", YearlyByDate(12, 25), jan1, Day(1998, 12, 25), false);
    const CEventRepeat firstWeekendMay = YearlyByPosition(0, kDayKindWeekendDay, 5);
    both("first weekend day of May: Saturday 1 May 1999", firstWeekendMay, jan1, Day(1999, 5, 1), true);
    both("first weekend day of May: not Sunday 2 May", firstWeekendMay, jan1, Day(1999, 5, 2), false);
    both("first weekend day of May: not in June", firstWeekendMay, jan1, Day(1999, 6, 5), false);
    both("last Monday of May: 31 May 1999", YearlyByPosition(4, 2, 5), jan1, Day(1999, 5, 31), true);
    both("last Monday of May: not 24 May", YearlyByPosition(4, 2, 5), jan1, Day(1999, 5, 24), false);
    both("last weekday of December 2100", YearlyByPosition(4, kDayKindWeekday, 12), jan1, Day(2100, 12, 31),
         true);

    // The "To" date is the last day of the rule, and checkEnd decides whether it counts.
    const CEventRepeat toMarch10 = Daily(1, Day(1999, 3, 10));
    both("To date: on 10 March", toMarch10, jan1, Day(1999, 3, 10), true);
    both("To date: not 11 March", toMarch10, jan1, Day(1999, 3, 11), false);
    both("To date: 11 March ignoring the To date", toMarch10, jan1, Day(1999, 3, 11), true, false);
    CEventRepeat weeklyTo = Weekly(1, "Mo");
    weeklyTo.SetEndDate(Day(1999, 1, 11));
    both("To date: weekly on the To date", weeklyTo, jan4, Day(1999, 1, 11), true);
    both("To date: weekly after it", weeklyTo, jan4, Day(1999, 1, 18), false);

    // A rule that is off never occurs.
    CEventRepeat off = Daily(1);
    off.SetOn(false);
    both("rule off", off, jan1, jan1, false);
    CEventRepeat weeklyOff = Weekly(1, "Mo");
    weeklyOff.SetOn(false);
    both("weekly rule off", weeklyOff, jan4, jan4, false);

    // Dates that cannot be split never occur.
    both("invalid date", Daily(1), jan1, COleDateTime(40000.0, DateTimeStatus::Invalid), false);
    both("invalid start", Daily(1), COleDateTime(0.0, DateTimeStatus::Invalid), jan1, false);
    both("weekly with invalid start", Weekly(1, "Fr"), COleDateTime(0.0, DateTimeStatus::Invalid), jan1,
         false);
    both("monthly with invalid start", MonthlyByDay(1, 1), COleDateTime(0.0, DateTimeStatus::Invalid), jan1,
         false);
    both("daily with a start far outside the calendar", Daily(1), COleDateTime(-1e300, DateTimeStatus::Valid),
         jan1, false);
    both("weekly with a date far outside the calendar", Weekly(1, "Fr Sa Su"), jan1,
         COleDateTime(1e300, DateTimeStatus::Valid), false);
}

void TstEventRepeat::occursOn() {
    QFETCH(CEventRepeat, rule);
    QFETCH(COleDateTime, start);
    QFETCH(COleDateTime, date);
    QFETCH(bool, checkEnd);
    QFETCH(int, firstDay);
    QFETCH(bool, occurs);

    UseFirstDay(firstDay);
    QCOMPARE(GetFirstDayOfWeek(), firstDay);
    // The form with three arguments takes the first day from the default locale, while the next
    // line passes it in. Both must give the same answer.
    QCOMPARE(rule.OccursOn(start, date, checkEnd), occurs);
    QCOMPARE(rule.OccursOn(start, date, checkEnd, firstDay), occurs);
}

// The public test reads the first day of the week at each call.
void TstEventRepeat::occursOnFollowsTheLocale() {
    // The same rule and start give different Sundays as the locale changes, so a first day kept
    // from an earlier call would fail here. Sunday first picks 10 January; Germany, where weeks
    // begin on Monday, picks the 3rd.
    const CEventRepeat rule = Weekly(2, "Su");
    const COleDateTime start = Day(1999, 1, 2);
    const COleDateTime jan10 = Day(1999, 1, 10);
    QLocale::setDefault(kSundayFirst);
    QVERIFY(rule.OccursOn(start, jan10, true));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(!rule.OccursOn(start, jan10, true));
    QVERIFY(rule.OccursOn(start, Day(1999, 1, 3), true));
    QCOMPARE(rule.GetNextOccurrence(start).m_dt, Day(1999, 1, 3).m_dt);
    QLocale::setDefault(kSundayFirst);
    QVERIFY(rule.OccursOn(start, jan10, true));
    QCOMPARE(rule.GetNextOccurrence(start).m_dt, jan10.m_dt);
}

void TstEventRepeat::damagedRulesNeverOccur_data() {
    QTest::addColumn<CEventRepeat>("rule");

    // An interval of 0 would mean a modulo by zero, which is undefined in C++, so it has to be
    // caught before any count is taken.
    QTest::newRow("daily every 0 days") << Daily(0);
    QTest::newRow("weekly every 0 weeks") << Weekly(0, "Su Mo Tu We Th Fr Sa");
    QTest::newRow("monthly day 1 every 0 months") << MonthlyByDay(1, 0);
    QTest::newRow("monthly day 32") << MonthlyByDay(32, 1);
    QTest::newRow("monthly position every 0 months") << MonthlyByPosition(0, kDayKindDay, 0);
    QTest::newRow("monthly ordinal 5") << MonthlyByPosition(5, kDayKindDay, 1);
    QTest::newRow("monthly negative ordinal") << MonthlyByPosition(-1, 2, 1);
    QTest::newRow("monthly day kind 0") << MonthlyByPosition(0, 0, 1);
    QTest::newRow("monthly day kind 11") << MonthlyByPosition(4, 11, 1);
    QTest::newRow("yearly 30 February") << YearlyByDate(2, 30);
    QTest::newRow("yearly month 13") << YearlyByPosition(0, kDayKindDay, 13);
    // All weekday flags are set and the numbers are plausible, so only the unknown kind can keep
    // the rule from occurring.
    QTest::newRow("kind 6") << Rule(6, 1, 1, 1, "Su Mo Tu We Th Fr Sa");
    QTest::newRow("kind -1") << Rule(-1, 1, 1, 1, "Su Mo Tu We Th Fr Sa");
}

void TstEventRepeat::damagedRulesNeverOccur() {
    QFETCH(CEventRepeat, rule);
    const COleDateTime start = Day(1999, 1, 1);
    for (int firstDay : {1, 2}) {
        UseFirstDay(firstDay);
        // Tries each of the 365 days of 1999. The search after the loop must then give up with an
        // invalid date, not a null one.
        for (COleDateTime d = start; d < Day(2000, 1, 1); d += COleDateTimeSpan(1.0))
            QVERIFY2(!rule.OccursOn(start, d, true), qPrintable(Text(d)));
        QCOMPARE(rule.GetNextOccurrence(start).GetStatus(), DateTimeStatus::Invalid);
    }
}

void TstEventRepeat::nextOccurrence_data() {
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<COleDateTime>("from");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<COleDateTime>("next");

    const auto add = [](const char* tag, const CEventRepeat& rule, const COleDateTime& from,
                        const COleDateTime& sunday, const COleDateTime& monday) {
        QTest::addRow("%s [Sunday first]", tag) << rule << from << 1 << sunday;
        QTest::addRow("%s [Monday first]", tag) << rule << from << 2 << monday;
    };
    const auto both = [&add](const char* tag, const CEventRepeat& rule, const COleDateTime& from,
                             const COleDateTime& next) { add(tag, rule, from, next, next); };
    const COleDateTime none = COleDateTime::Invalid();

    both("daily returns from itself", Daily(5), Day(1999, 3, 7), Day(1999, 3, 7));
    both("daily from 31 December 2100", Daily(1), Day(2100, 12, 31), Day(2100, 12, 31));
    both("daily from 1 January 2101", Daily(1), Day(2101, 1, 1), none);
    // The end date is four days before the search begins, yet the day is still returned, so a
    // caller that cares about the end must check it separately.
    both("the To date is ignored", Daily(1, Day(1999, 1, 1)), Day(1999, 1, 5), Day(1999, 1, 5));
    both("weekly on Monday from Tuesday", Weekly(1, "Mo"), Day(1999, 1, 5), Day(1999, 1, 11));
    add("weekly/2 on Sunday from Saturday", Weekly(2, "Su"), Day(1999, 1, 2), Day(1999, 1, 10),
        Day(1999, 1, 3));
    // With Sunday first, Wednesday 6 January is in the week of the 3rd. That Sunday has passed, so
    // the next one is 21 days later, on the 24th. With Monday first the week is 4 to 10 January
    // and its Sunday is still ahead.
    add("weekly/3 on Sunday from Wednesday", Weekly(3, "Su"), Day(1999, 1, 6), Day(1999, 1, 24),
        Day(1999, 1, 10));
    both("weekly without days", Weekly(1, ""), Day(1900, 1, 1), none);
    // 31 December 2100 is a Friday and the last day an answer may have, so the Saturday after it
    // is already out of reach.
    both("weekly on Friday 31 December 2100", Weekly(1, "Fr"), Day(2100, 12, 25), Day(2100, 12, 31));
    both("weekly on Saturday, next in 2101", Weekly(1, "Sa"), Day(2100, 12, 26), none);
    // February, April and June are passed over because they have no 31st, so August is the first
    // hit. With 12 months between tries from April, the month is always April and the search has
    // to end without an answer.
    both("monthly day 31/2 from 1 February", MonthlyByDay(31, 2), Day(1999, 2, 1), Day(1999, 8, 31));
    both("monthly day 31/12 from April", MonthlyByDay(31, 12), Day(1999, 4, 1), none);
    both("monthly day 31/12 from April 1900", MonthlyByDay(31, 12), Day(1900, 4, 1), none);
    both("monthly day 1, next in 2101", MonthlyByDay(1, 1), Day(2100, 12, 2), none);
    both("last weekday from 30 January", MonthlyByPosition(4, kDayKindWeekday, 1), Day(1999, 1, 30),
         Day(1999, 2, 26));
    both("last Friday of December 2100", MonthlyByPosition(4, 6, 1), Day(2100, 12, 1), Day(2100, 12, 31));
    both("yearly 29 February from 1 March 1996", YearlyByDate(2, 29), Day(1996, 3, 1), Day(2000, 2, 29));
    both("yearly 29 February from 29 February 2096", YearlyByDate(2, 29), Day(2096, 2, 29), Day(2096, 2, 29));
    // 2100 is not a leap year, so the next 29 February after 2096 is in 2104, past the limit.
    both("yearly 29 February from 1 March 2096", YearlyByDate(2, 29), Day(2096, 3, 1), none);
    both("yearly 1 January from 2 January 2100", YearlyByDate(1, 1), Day(2100, 1, 2), none);
    both("first weekend day of May from 1 January 1999", YearlyByPosition(0, kDayKindWeekendDay, 5),
         Day(1999, 1, 1), Day(1999, 5, 1));
    CEventRepeat off = Daily(1);
    off.SetOn(false);
    both("rule off", off, Day(1999, 1, 1), none);
    both("from an invalid date", Daily(1), COleDateTime::Invalid(), none);
    both("from a null date", Daily(1), COleDateTime::Null(), none);
    // The limit takes in the whole of 31 December 2100, not just its midnight, and the answer
    // keeps the time of day of the date searched from.
    both("from noon of 31 December 2100", Daily(1), At(2100, 12, 31, 12, 0), At(2100, 12, 31, 12, 0));
}

void TstEventRepeat::nextOccurrence() {
    QFETCH(CEventRepeat, rule);
    QFETCH(COleDateTime, from);
    QFETCH(int, firstDay);
    QFETCH(COleDateTime, next);

    UseFirstDay(firstDay);
    const COleDateTime found = rule.GetNextOccurrence(from);
    // Comparing text first gives a readable failure. The raw numbers are compared only when a
    // valid date is expected, so what an invalid result holds does not matter.
    QCOMPARE(Text(found), Text(next));
    if (next.IsValid())
        QCOMPARE(found.m_dt, next.m_dt);
}

void TstEventRepeat::nextOccurrenceKeepsTheDays_data() {
    QTest::addColumn<int>("firstDay");
    QTest::newRow("Sunday first") << 1;
    QTest::newRow("Monday first") << 2;
}

// Counted from its next occurrence, a rule occurs on the same days as counted from where the search
// began: this is what placing a repeating event's start date relies on.
void TstEventRepeat::nextOccurrenceKeepsTheDays() {
    QFETCH(int, firstDay);
    UseFirstDay(firstDay);
    // The fixed seed repeats the same draws on a given build, and adding firstDay gives the two
    // rows different ones.
    std::mt19937 rng(20240501u + unsigned(firstDay));
    for (int i = 0; i < 600; ++i) {
        const CEventRepeat rule = RandomRule(rng, i % 6);
        const COleDateTime from = RandomDay(rng, 1950, 2050);
        const COleDateTime next = rule.GetNextOccurrence(from);
        if (!next.IsValid())
            continue;
        // Three checks follow: next occurs when counted from the old start, no day before it does,
        // and from there on both starting points agree. This can hold because next lies a whole
        // number of intervals after from, in days, calendar weeks or months, so counting from it
        // leaves the remainders as they were.
        QVERIFY2(rule.OccursOn(from, next, false), qPrintable(Describe(rule)));
        for (COleDateTime d = from; d < next; d += COleDateTimeSpan(1.0))
            QVERIFY2(!rule.OccursOn(from, d, false), qPrintable(Describe(rule) + " " + Text(d)));
        for (COleDateTime d = next; d < next + COleDateTimeSpan(400.0); d += COleDateTimeSpan(1.0))
            QVERIFY2(rule.OccursOn(from, d, false) == rule.OccursOn(next, d, false),
                     qPrintable(Describe(rule) + " from " + Text(from) + " at " + Text(d)));
    }
}

void TstEventRepeat::matchesLiteralDefinition_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<bool>("withTimes");

    const char* names[] = {
        "daily", "weekly", "monthly by day", "monthly by position", "yearly by date", "yearly by position"};
    for (int kind = 0; kind < 6; ++kind)
        for (int firstDay : {1, 2}) {
            QTest::addRow("%s, %s first", names[kind], firstDay == 1 ? "Sunday" : "Monday")
                << kind << firstDay << false;
            // Weekly rules run a second time with times of day on both dates, the case in which
            // the model's t < s test can matter.
            if (kind == 1)
                QTest::addRow("%s with times of day, %s first", names[kind],
                              firstDay == 1 ? "Sunday" : "Monday")
                    << kind << firstDay << true;
        }
    QTest::newRow("weekly, Saturday first") << 1 << 7 << false;
    QTest::newRow("weekly, Wednesday first") << 1 << 4 << false;
}

// The arithmetic week starts and weekday counts against the definition stepping one day at a time,
// for random rules, starts and dates (also dates and starts carrying a time of day).
void TstEventRepeat::matchesLiteralDefinition() {
    QFETCH(int, kind);
    QFETCH(int, firstDay);
    QFETCH(bool, withTimes);

    // firstDay is at most 7, so 7 * kind + firstDay differs for each pair, and the 1000 sets the
    // rows with times apart. No two rows share a seed.
    std::mt19937 rng(7u * unsigned(kind) + unsigned(firstDay) + (withTimes ? 1000u : 0u));
    // Reaches 20 days before the start, to try dates that must be refused, and about four years
    // after it. From the latest start, at the end of 2095, this still ends in 2100.
    std::uniform_int_distribution<int> offset(-20, 1500);
    std::uniform_int_distribution<int> seconds(0, 86399);
    if (firstDay <= 2)
        UseFirstDay(firstDay);
    for (int i = 0; i < 400; ++i) {
        CEventRepeat rule = RandomRule(rng, kind);
        COleDateTime start = RandomDay(rng, 1900, 2095);
        // One rule in five gets an end date. It is drawn from the same offsets, so it can fall
        // before the start, and then no date passes while the end is checked.
        if (i % 5 == 0)
            rule.SetEndDate(start + COleDateTimeSpan(double(offset(rng))));
        for (int j = 0; j < 60; ++j) {
            COleDateTime date = start + COleDateTimeSpan(double(offset(rng)));
            COleDateTime from = start;
            if (withTimes) {
                date += COleDateTimeSpan(seconds(rng) / 86400.0);
                from += COleDateTimeSpan(seconds(rng) / 86400.0);
            }
            const bool checkEnd = j % 2 == 0;
            const bool expected = LiteralOccursOn(rule, from, date, checkEnd, firstDay);
            if (rule.OccursOn(from, date, checkEnd, firstDay) != expected)
                QFAIL(qPrintable(Describe(rule) + " start " + Text(from) + " date " + Text(date)));
            // UseFirstDay covers only Sunday and Monday; for the Wednesday and Saturday rows the
            // default locale would supply a different first day.
            if (firstDay <= 2 && rule.OccursOn(from, date, checkEnd) != expected)
                QFAIL(
                    qPrintable("locale: " + Describe(rule) + " start " + Text(from) + " date " + Text(date)));
        }
    }
}

void TstEventRepeat::nextOccurrenceMatchesLiteralWalk_data() {
    QTest::addColumn<int>("firstDay");
    QTest::newRow("Sunday first") << 1;
    QTest::newRow("Monday first") << 2;
}

void TstEventRepeat::nextOccurrenceMatchesLiteralWalk() {
    QFETCH(int, firstDay);
    UseFirstDay(firstDay);
    std::mt19937 rng(99u + unsigned(firstDay));
    for (int i = 0; i < 240; ++i) {
        // The kind and the start are tied together by i. Multiples of 3 give only kinds 0 and 3,
        // so daily and monthly-by-position rules start between 1900 and 2090 and the other four
        // between 2096 and 2100. Changing either divisor changes this pairing.
        const CEventRepeat rule = RandomRule(rng, i % 6);
        // Mostly near the end of the tracked range, where the search runs out.
        const COleDateTime from = i % 3 == 0 ? RandomDay(rng, 1900, 2090) : RandomDay(rng, 2096, 2100);
        const COleDateTime expected = LiteralNextOccurrence(rule, from, firstDay);
        const COleDateTime found = rule.GetNextOccurrence(from);
        QVERIFY2(Text(found) == Text(expected), qPrintable(Describe(rule) + " from " + Text(from) + ": " +
                                                           Text(found) + " vs " + Text(expected)));
    }
}

void TstEventRepeat::describe_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<QStringList>("lines");

    const QString us = QStringLiteral("en_US");
    QTest::newRow("daily") << us << Daily(3) << QStringList{"Event repeats every 3 day(s)."};
    QTest::newRow("weekly on Monday and Friday")
        << us << Weekly(2, "Mo Fr") << QStringList{"Event repeats every 2 week(s) on Mon Fri."};
    QTest::newRow("weekly on every day, Sunday first")
        << us << Weekly(1, "Sa Fr Th We Tu Mo Su")
        << QStringList{"Event repeats every 1 week(s) on Sun Mon Tue Wed Thu Fri Sat."};
    QTest::newRow("weekly without days")
        << us << Weekly(1, "") << QStringList{"Event repeats every 1 week(s) on ."};
    // Only the names follow the locale; the sentence stays English. German short day names end in
    // a dot, hence the two dots at the end.
    QTest::newRow("weekly in German")
        << "de_DE" << Weekly(2, "Mo Fr") << QStringList{"Event repeats every 2 week(s) on Mo. Fr.."};
    QTest::newRow("weekly, Monday-first locale still lists Sunday first")
        << "en_GB" << Weekly(1, "Su Mo") << QStringList{"Event repeats every 1 week(s) on Sun Mon."};
    QTest::newRow("monthly by day") << us << MonthlyByDay(31, 1)
                                    << QStringList{"Event repeats on day 31 of every 1 month(s)."};
    QTest::newRow("last weekday") << us << MonthlyByPosition(4, kDayKindWeekday, 1)
                                  << QStringList{"Event repeats on the last weekday of every 1 month(s)."};
    QTest::newRow("fourth Sunday") << us << MonthlyByPosition(3, 1, 2)
                                   << QStringList{"Event repeats on the fourth Sunday of every 2 month(s)."};
    QTest::newRow("first day") << us << MonthlyByPosition(0, kDayKindDay, 6)
                               << QStringList{"Event repeats on the first day of every 6 month(s)."};
    QTest::newRow("second weekend day")
        << us << MonthlyByPosition(1, kDayKindWeekendDay, 1)
        << QStringList{"Event repeats on the second weekend day of every 1 month(s)."};
    QTest::newRow("third Saturday in German")
        << "de_DE" << MonthlyByPosition(2, 7, 1)
        << QStringList{"Event repeats on the third Samstag of every 1 month(s)."};
    // Names out of range become empty strings while the sentence's own spaces stay, so three
    // spaces remain between "the" and "of".
    QTest::newRow("ordinal and kind out of range")
        << us << MonthlyByPosition(7, 12, 1) << QStringList{"Event repeats on the   of every 1 month(s)."};
    QTest::newRow("yearly by date") << us << YearlyByDate(2, 29)
                                    << QStringList{"Event repeats every year on February 29."};
    QTest::newRow("yearly by date in German")
        << "de_DE" << YearlyByDate(3, 5) << QStringList{"Event repeats every year on März 5."};
    QTest::newRow("yearly month out of range")
        << us << YearlyByDate(13, 5) << QStringList{"Event repeats every year on  5."};
    QTest::newRow("yearly by position")
        << us << YearlyByPosition(0, kDayKindWeekendDay, 5)
        << QStringList{"Event repeats every year on the first weekend day of May."};
    QTest::newRow("last Thursday of November")
        << us << YearlyByPosition(4, 5, 11)
        << QStringList{"Event repeats every year on the last Thursday of November."};
    // An unknown kind still adds one empty line, whereas the rule that is off adds none.
    QTest::newRow("unknown kind gives an empty line") << us << Rule(6, 1, 1, 1) << QStringList{""};
    CEventRepeat off = Daily(1);
    off.SetOn(false);
    QTest::newRow("rule off appends nothing") << us << off << QStringList{};
}

void TstEventRepeat::describe() {
    QFETCH(QString, locale);
    QFETCH(CEventRepeat, rule);
    QFETCH(QStringList, lines);

    QLocale::setDefault(QLocale(locale));
    QStringList out{QStringLiteral("before")};
    rule.Describe(out);
    QCOMPARE(out, QStringList{QStringLiteral("before")} + lines);
}

void TstEventRepeat::reorderGroups_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reordered");

    QTest::newRow("no braces") << "Event repeats every year on March 5."
                               << "Event repeats every year on March 5.";
    // The digit says which group's text, counted by position, goes into that place. The groups
    // hold March and 5; the first place asks for group 2 and gets 5, the second asks for group 1
    // and gets March.
    QTest::newRow("two groups swapped") << "on {2March} {15}."
                                        << "on 5 March.";
    QTest::newRow("two groups in order") << "{1a} and {2b}"
                                         << "a and b";
    QTest::newRow("one group used twice") << "{1x}-{1y}"
                                          << "x-x";
    // Only one group exists, so 3 finds no text and the braces vanish along with their content.
    // Digit 0, a missing digit and empty braces end the same way.
    QTest::newRow("digit beyond the groups is empty") << "a{3x}b"
                                                      << "ab";
    QTest::newRow("digit 0 is empty") << "a{0x}b"
                                      << "ab";
    QTest::newRow("no digit is empty") << "a{xy}b"
                                       << "ab";
    QTest::newRow("empty braces") << "a{}b"
                                  << "ab";
    // When the braces do not pair up, the text comes back whole, even if a proper group follows,
    // as in the next row.
    QTest::newRow("unclosed brace is left alone") << "a{1b"
                                                  << "a{1b";
    QTest::newRow("closing brace first is left alone") << "}x{1y}"
                                                       << "}x{1y}";
}

void TstEventRepeat::reorderGroups() {
    QFETCH(QString, text);
    QFETCH(QString, reordered);
    QCOMPARE(ReorderGroups(text), reordered);
}

// The shipped sentence has no braces; a translated one puts the day before the month.
void TstEventRepeat::formatReorderedWithoutBraces() {
    QCOMPARE(FormatReordered(524, {QStringLiteral("March"), QStringLiteral("5")}),
             QStringLiteral("Event repeats every year on March 5."));
    // Filling runs first and keeps the braces and digits, so the groups hold März and 5 when
    // ReorderGroups swaps them. Reordering before filling would only swap two equal placeholders
    // and leave März in front.
    QCOMPARE(ReorderGroups(FormatText(QStringLiteral("Jedes Jahr am {2%s}. {1%s}."),
                                      {QStringLiteral("März"), QStringLiteral("5")})),
             QStringLiteral("Jedes Jahr am 5. März."));
}

QTEST_GUILESS_MAIN(TstEventRepeat)
#include "tst_eventrepeat.moc"
