// CEventItem: defaults and copying, flags text, begin moment, reminder due (with the 99-day look-back
// and the due occurrence), next occurrence, start date, expiry, the Display Event lines and the
// end-time ordering.
#include "model/calendar.h"
#include "model/eventitem.h"
#include "testdates.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Checks an event record by building events in small helpers, asking each one about a given moment
// or day, and comparing the answer with a hand-worked date, text or sign. The helpers take events
// by value, so one base event such as a daily meeting can be varied row by row without being
// changed. Each _data slot fills a table and its partner slot fetches one row and does the
// asserting. The state shared between tests is the default QLocale, which supplies both the first
// day of the week and the wording of dates, so a test sets it before calling the event.
const QLocale kSundayFirst(QLocale::English, QLocale::UnitedStates);
// The United Kingdom locale is used because its week starts on Monday, which changes the dates of
// rules that skip weeks.
const QLocale kMondayFirst(QLocale::English, QLocale::UnitedKingdom);

// Days count from 1 for Sunday to 7 for Saturday and are stored from index 0, so OnlyDay(6) sets
// index 5, Friday. The argument must stay within 1 to 7, since 0 would wrap to a huge index in the
// size_t cast.
WeekdayFlags OnlyDay(int dayOfWeek) {
    WeekdayFlags flags{};
    flags[size_t(dayOfWeek - 1)] = 1;
    return flags;
}

// An event at hour:minute on start, with a reminder (unit, amount) unless unit is -1.
CEventItem Event(const COleDateTime& start, int hour, int minute, int unit = -1, int amount = 0) {
    // The units the rows rely on are 0 for minutes, 1 for hours and 2 for days, so (1, 1) means
    // one hour in advance. With unit -1 SetReminder is not called and the reminder stays off as in
    // a new event.
    CEventItem e;
    e.SetDescription(QStringLiteral("Staff meeting"));
    e.SetStartDate(start);
    e.m_begin.Set(hour, minute, true);
    if (unit >= 0)
        e.m_notify.SetReminder(unit, amount);
    return e;
}

// The kinds in use are 0 daily, 1 weekly, 2 monthly on a day number, 3 monthly on a position such
// as the last weekday, and 4 yearly. What first, second and third mean depends on the kind: for
// weekly, first is the number of weeks between occurrences, and for kind 2, (31, 12) is day 31 of
// every twelfth month.
CEventItem Repeating(CEventItem e, int kind, int first, int second = 0, int third = 0,
                     const WeekdayFlags& days = WeekdayFlags{}) {
    e.m_repeat.SetRule(kind, first, second, third, days);
    return e;
}

// Gives a repeating event its last effective day. The rule must already be there for this to
// matter, because an event whose rule is off ignores the To date.
CEventItem WithTo(CEventItem e, const COleDateTime& to) {
    e.m_repeat.SetEndDate(to);
    return e;
}

// Records when the user dismissed the reminder. Whether that silences a given occurrence depends
// on whether this moment lies before or after the moment the reminder came due.
CEventItem Acknowledged(CEventItem e, const COleDateTime& when) {
    e.m_notify.SetAcknowledged(when);
    return e;
}

} // namespace

// Lets events travel through the test tables as column values. The tables copy them, so the type
// has to stay default constructible and copyable, and a fetched event starts with no due
// occurrence because copy construction does not carry it.
Q_DECLARE_METATYPE(CEventItem)

class TstEventItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot of this name before every test function and again before every data
    // row, so it is not a test itself.
    void init();
    void newEventDefaults();
    void copyLeavesTheDueOccurrence();
    // Qt Test pairs a slot with its table by name: flagsText_data runs first and flagsText then
    // runs once per row. Renaming one without the other breaks the link.
    void flagsText_data();
    void flagsText();
    void beginDateTime_data();
    void beginDateTime();
    void reminderDue_data();
    void reminderDue();
    void dueOccurrenceIsClearedWhenNotDue();
    void nextOccurrence_data();
    void nextOccurrence();
    void setStartDate_data();
    void setStartDate();
    void placingOnTheNextOccurrence_data();
    void placingOnTheNextOccurrence();
    void isExpired_data();
    void isExpired();
    void descriptionLines_data();
    void descriptionLines();
    void compareByEndTime_data();
    void compareByEndTime();
    void columnOrdersOfDamagedEvents_data();
    void columnOrdersOfDamagedEvents();
};

void TstEventItem::init() {
    // Puts back a Sunday-first locale, so a row that switched to Monday first or to German cannot
    // influence the next one.
    QLocale::setDefault(kSundayFirst);
}

// Pins the state that the other tests build on: no reminder, no rule, no begin or end time,
// priority 5.
void TstEventItem::newEventDefaults() {
    const CEventItem e;
    QCOMPARE(e.GetPriority(), 5);
    QVERIFY(!e.m_notify.IsOn());
    QVERIFY(!e.IsRepeating());
    QVERIFY(!e.m_begin.IsSet());
    QVERIFY(!e.m_end.IsSet());
    QCOMPARE(e.GetFlagsText(), QString());
    // A new event's start date is valid, not empty: it is day number 0, which reads as 30 December
    // 1899. The due occurrence, by contrast, starts out invalid.
    QCOMPARE(e.GetStartDate().GetStatus(), DateTimeStatus::Valid);
    QCOMPARE(e.GetStartDate().m_dt, 0.0);
    QCOMPARE(Text(e.GetStartDate()), QStringLiteral("1899-12-30 00:00:00"));
    QCOMPARE(e.GetDueOccurrence().GetStatus(), DateTimeStatus::Invalid);
    QVERIFY(e.GetDescription().isEmpty());
    QVERIFY(e.GetDetails().isEmpty());
}

// The due occurrence is a result of the last reminder check, not part of the stored record.
// Copy(), the copy constructor and assignment must all carry the record over and leave that result
// behind.
void TstEventItem::copyLeavesTheDueOccurrence() {
    // 1 January 1999 is a Friday, so the rule of every second Friday already occurs on the start
    // date. Every part of the record is then given a value unlike a new event's, so that a field
    // forgotten in copying shows up as a difference.
    CEventItem source = Repeating(Event(Day(1999, 1, 1), 9, 0, 1, 1), 1, 2, 0, 0, OnlyDay(6));
    source.SetDetails(QStringLiteral("Room 4"));
    source.SetPriority(2);
    source.m_end.Set(10, 30, true);
    source.m_repeat.SetEndDate(Day(1999, 12, 31));
    source.m_notify.SetAcknowledged(At(1998, 12, 1, 8, 0));
    source.m_notify.SetNewlyDue(true);
    // The one-hour lead opens the reminder at 08:00, so 08:30 is due, and the acknowledgement from
    // December is too old to silence it. This gives the source a due occurrence, without which the
    // checks below would prove nothing.
    QVERIFY(source.IsReminderDue(At(1999, 1, 1, 8, 30)));
    QCOMPARE(Text(source.GetDueOccurrence()), QStringLiteral("1999-01-01 09:00:00"));

    // Compares the record field by field and leaves out the due occurrence, which is checked on
    // its own after each kind of copy. A field newly added to the record has to be added here too,
    // or losing it in a copy goes unnoticed.
    const auto sameRecord = [](const CEventItem& a, const CEventItem& b) {
        return a.GetDescription() == b.GetDescription() && a.GetDetails() == b.GetDetails() &&
               a.GetPriority() == b.GetPriority() && a.m_begin == b.m_begin && a.m_end == b.m_end &&
               a.m_notify.m_on == b.m_notify.m_on && a.m_notify.m_newlyDue == b.m_notify.m_newlyDue &&
               a.m_notify.m_unit == b.m_notify.m_unit && a.m_notify.m_amount == b.m_notify.m_amount &&
               a.m_notify.GetAcknowledged().m_dt == b.m_notify.GetAcknowledged().m_dt &&
               a.m_notify.GetAcknowledged().GetStatus() == b.m_notify.GetAcknowledged().GetStatus() &&
               a.m_repeat.m_on == b.m_repeat.m_on && a.m_repeat.m_kind == b.m_repeat.m_kind &&
               a.m_repeat.m_first == b.m_repeat.m_first && a.m_repeat.m_weekdays == b.m_repeat.m_weekdays &&
               a.m_repeat.GetEndDate().m_dt == b.m_repeat.GetEndDate().m_dt &&
               a.GetStartDate().m_dt == b.GetStartDate().m_dt;
    };

    CEventItem copy;
    copy.Copy(source);
    QVERIFY(sameRecord(copy, source));
    QCOMPARE(copy.GetDueOccurrence().GetStatus(), DateTimeStatus::Invalid);

    const CEventItem constructed(source);
    QVERIFY(sameRecord(constructed, source));
    QCOMPARE(constructed.GetDueOccurrence().GetStatus(), DateTimeStatus::Invalid);

    // Copying onto an event keeps that event's own due occurrence.
    CEventItem target = Event(Day(1999, 2, 1), 7, 0, 0, 0);
    // With no lead the reminder is due at 07:00 itself, which gives the target a due occurrence
    // different from the source's 09:00 on 1 January. After the assignment it is therefore clear
    // whose value survived.
    QVERIFY(target.IsReminderDue(At(1999, 2, 1, 7, 0)));
    target = source;
    QVERIFY(sameRecord(target, source));
    QCOMPARE(Text(target.GetDueOccurrence()), QStringLiteral("1999-02-01 07:00:00"));
}

void TstEventItem::flagsText_data() {
    QTest::addColumn<bool>("reminder");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("flags");

    // The reminder mark comes before the repeat mark when both apply.
    QTest::newRow("neither") << false << false << "";
    QTest::newRow("reminder") << true << false << "!";
    QTest::newRow("repeats") << false << true << "R";
    QTest::newRow("both") << true << true << "!R";
}

void TstEventItem::flagsText() {
    QFETCH(bool, reminder);
    QFETCH(bool, repeats);
    QFETCH(QString, flags);

    CEventItem e;
    // The reminder and the rule are filled in first and switched on or off afterwards. The off
    // rows thus show that the text follows the switches and not the mere presence of reminder or
    // rule data.
    e.m_notify.SetReminder(0, 15);
    e.m_notify.SetOn(reminder);
    e.m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
    e.m_repeat.SetOn(repeats);
    QCOMPARE(e.GetFlagsText(), flags);
}

void TstEventItem::beginDateTime_data() {
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("set");
    QTest::addColumn<COleDateTime>("begin");

    QTest::newRow("09:00 on 10 January") << Day(1999, 1, 10) << 9 << 0 << true << At(1999, 1, 10, 9, 0);
    QTest::newRow("23:59") << Day(1999, 1, 10) << 23 << 59 << true << At(1999, 1, 10, 23, 59);
    QTest::newRow("the set flag is not consulted")
        << Day(1999, 1, 10) << 9 << 30 << false << At(1999, 1, 10, 9, 30);
    // Dates are day numbers with the time as a fraction, so 06:00 on day 0 is 6 / 24 = 0.25.
    QTest::newRow("new event on the zero date")
        << COleDateTime() << 6 << 0 << true << COleDateTime(0.25, DateTimeStatus::Valid);
    // A begin time cannot rescue a missing day: the status must come out invalid, not as 09:00 on
    // some default date.
    QTest::newRow("invalid start date")
        << COleDateTime::Invalid() << 9 << 0 << true << COleDateTime::Invalid();
}

void TstEventItem::beginDateTime() {
    QFETCH(COleDateTime, start);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, set);
    QFETCH(COleDateTime, begin);

    CEventItem e;
    // The field is written directly so that the sum of date and time is tested without the
    // rounding to midnight that SetStartDate does.
    e.m_startDate = start;
    e.m_begin.Set(hour, minute, set);
    const COleDateTime result = e.GetBeginDateTime();
    QCOMPARE(result.GetStatus(), begin.GetStatus());
    // Hours and minutes are mostly not exact as binary day fractions, so the moments are compared
    // within 1e-9 day, under a tenth of a millisecond. For an invalid result the number has no
    // meaning and only the status counts.
    if (begin.IsValid())
        QVERIFY2(std::abs(result.m_dt - begin.m_dt) < 1e-9, qPrintable(Text(result)));
}

void TstEventItem::reminderDue_data() {
    QTest::addColumn<CEventItem>("event");
    QTest::addColumn<COleDateTime>("now");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<COleDateTime>("occurrence"); // invalid when not due

    // Every case becomes two rows, one for each first day of the week, with its own expected
    // occurrence for each. Rules that do not depend on the week go through both(), which demands
    // the same answer twice.
    const auto add = [](const char* tag, const CEventItem& e, const COleDateTime& now,
                        const COleDateTime& sunday, const COleDateTime& monday) {
        QTest::addRow("%s [Sunday first]", tag) << e << now << 1 << sunday;
        QTest::addRow("%s [Monday first]", tag) << e << now << 2 << monday;
    };
    const auto both = [&add](const char* tag, const CEventItem& e, const COleDateTime& now,
                             const COleDateTime& occurrence) { add(tag, e, now, occurrence, occurrence); };
    const COleDateTime none = COleDateTime::Invalid();

    // Not repeating: 10 January 1999 at 09:00, reminder 15 minutes in advance.
    const CEventItem single = Event(Day(1999, 1, 10), 9, 0, 0, 15);
    const COleDateTime begin = At(1999, 1, 10, 9, 0);
    both("single: not due at 08:44:59", single, At(1999, 1, 10, 8, 44, 59), none);
    both("single: due at 08:45:00", single, At(1999, 1, 10, 8, 45), begin);
    both("single: still due on 20 January", single, At(1999, 1, 20, 12, 0), begin);
    // 08:03 minus 15 minutes as day fractions lands a hair before 08:03: the reminder is due at 07:48:00
    // sharp all the same, not a minute later.
    both("single: due to the second where fractions fall short", Event(Day(1999, 1, 10), 8, 3, 0, 15),
         At(1999, 1, 10, 7, 48), At(1999, 1, 10, 8, 3));
    both("daily: due to the second where fractions fall short",
         Repeating(Event(Day(1999, 1, 1), 8, 3, 0, 15), 0, 1), At(1999, 1, 10, 7, 48), At(1999, 1, 10, 8, 3));
    both("single: still due years later", single, At(2010, 6, 1, 0, 0), begin);
    both("single: acknowledged at 08:50", Acknowledged(single, At(1999, 1, 10, 8, 50)),
         At(1999, 1, 10, 9, 30), none);
    // An acknowledgement at the very moment the reminder comes due counts, while one even minutes
    // earlier does not, as the 08:40 row shows. The comparison is with the moment of the reminder,
    // not with the begin time.
    both("single: acknowledged at exactly 08:45", Acknowledged(single, At(1999, 1, 10, 8, 45)),
         At(1999, 1, 10, 9, 30), none);
    both("single: acknowledged at 08:40 before it came due", Acknowledged(single, At(1999, 1, 10, 8, 40)),
         At(1999, 1, 10, 8, 45), begin);
    both("single: an invalid acknowledgement counts as none", Acknowledged(single, COleDateTime::Invalid()),
         At(1999, 1, 10, 8, 45), begin);
    both("single: no lead is due at the moment itself", Event(Day(1999, 1, 10), 9, 0, 0, 0), begin, begin);
    both("single: no lead, a second early", Event(Day(1999, 1, 10), 9, 0, 0, 0), At(1999, 1, 10, 8, 59, 59),
         none);
    // A lead in days keeps the time of day: one day before 10 March 09:00 is 9 March 09:00.
    both("single: 1 day in advance", Event(Day(1999, 3, 10), 9, 0, 2, 1), At(1999, 3, 9, 9, 0),
         At(1999, 3, 10, 9, 0));
    both("single: 1 day, acknowledged after it came due",
         Acknowledged(Event(Day(1999, 3, 10), 9, 0, 2, 1), At(1999, 3, 9, 9, 30)), At(1999, 3, 10, 8, 0),
         none);
    both("single: 1 day, acknowledged before it came due",
         Acknowledged(Event(Day(1999, 3, 10), 9, 0, 2, 1), At(1999, 3, 9, 8, 0)), At(1999, 3, 10, 8, 0),
         At(1999, 3, 10, 9, 0));
    both("single: reminder off", Event(Day(1999, 1, 10), 9, 0), At(1999, 1, 10, 9, 0), none);

    // Daily at 09:00 from 1 January 1999 with a reminder 1 hour in advance.
    const CEventItem daily = Repeating(Event(Day(1999, 1, 1), 9, 0, 1, 1), 0, 1);
    both("daily: at 08:30 for today", daily, At(1999, 1, 10, 8, 30), At(1999, 1, 10, 9, 0));
    both("daily: at 12:00 still today's", daily, At(1999, 1, 10, 12, 0), At(1999, 1, 10, 9, 0));
    both("daily: at 07:59 yesterday's is still unacknowledged", daily, At(1999, 1, 10, 7, 59),
         At(1999, 1, 9, 9, 0));
    both("daily: acknowledged at 08:10, tested at 12:00", Acknowledged(daily, At(1999, 1, 10, 8, 10)),
         At(1999, 1, 10, 12, 0), none);
    // An acknowledgement covers only occurrences whose reminder had already opened. 08:10 on 10
    // January silences that day, but the reminder of 11 January opens at 08:00 the next morning
    // and is due again.
    both("daily: acknowledged at 08:10, tested next morning", Acknowledged(daily, At(1999, 1, 10, 8, 10)),
         At(1999, 1, 11, 8, 0), At(1999, 1, 11, 9, 0));
    both("daily: before the first day", daily, At(1998, 12, 31, 12, 0), none);
    both("daily: on the first day, before the reminder", daily, At(1999, 1, 1, 7, 59), none);
    // With a lead longer than the interval the first occurrence whose window holds now is reported.
    both("daily with 2 days lead: the earliest open window",
         Repeating(Event(Day(1999, 1, 1), 9, 0, 2, 2), 0, 1), At(1999, 1, 10, 10, 0), At(1999, 1, 9, 9, 0));

    // A "To" date of 5 January: nothing is due once 6 January has begun.
    const CEventItem dailyTo = WithTo(daily, Day(1999, 1, 5));
    both("To date: at the end of the last day", dailyTo, At(1999, 1, 5, 23, 59), At(1999, 1, 5, 9, 0));
    both("To date: exactly midnight after it", dailyTo, At(1999, 1, 6, 0, 0), At(1999, 1, 5, 9, 0));
    both("To date: a second after midnight", dailyTo, At(1999, 1, 6, 0, 0, 1), none);
    both("To date: days later", dailyTo, At(1999, 1, 20, 8, 30), none);

    // Weekly every 52 weeks on Monday from 4 January 1999, 1 day in advance: the look-back is 99 days,
    // counted from midnight of the day 99 days before now.
    const CEventItem yearlyMonday = Repeating(Event(Day(1999, 1, 4), 9, 0, 2, 1), 1, 52, 0, 0, OnlyDay(2));
    both("look-back: 98 days on", yearlyMonday, At(1999, 4, 12, 9, 0), At(1999, 1, 4, 9, 0));
    both("look-back: 99 days and 3 hours on", yearlyMonday, At(1999, 4, 13, 12, 0), At(1999, 1, 4, 9, 0));
    both("look-back: 100 days on", yearlyMonday, At(1999, 4, 14, 0, 0), none);
    both("look-back: long past, next one far away", yearlyMonday, At(1999, 9, 1, 12, 0), none);
    both("look-back: the next one comes due", yearlyMonday, At(2000, 1, 2, 9, 0), At(2000, 1, 3, 9, 0));

    // Every 2 weeks on Sunday from Saturday 2 January 1999: 10 and 24 January with Sunday first,
    // 3 and 17 January with Monday first.
    const CEventItem sunday2 = Repeating(Event(Day(1999, 1, 2), 9, 0, 1, 1), 1, 2, 0, 0, OnlyDay(1));
    add("weekly/2 Sunday: 10 January 08:30", sunday2, At(1999, 1, 10, 8, 30), At(1999, 1, 10, 9, 0),
        At(1999, 1, 3, 9, 0));
    add("weekly/2 Sunday: 3 January 08:30", sunday2, At(1999, 1, 3, 8, 30), none, At(1999, 1, 3, 9, 0));
    // With Sunday first, 10 January came after the acknowledgement and is due. With Monday first,
    // 3 January is acknowledged and 17 January opens only at 08:00 on that day, so at noon on the
    // 16th nothing is.
    add("weekly/2 Sunday: acknowledged 3 January", Acknowledged(sunday2, At(1999, 1, 3, 9, 5)),
        At(1999, 1, 16, 12, 0), At(1999, 1, 10, 9, 0), none);
    add("weekly/2 Sunday: 17 January 08:00", Acknowledged(sunday2, At(1999, 1, 3, 9, 5)),
        At(1999, 1, 17, 8, 0), At(1999, 1, 10, 9, 0), At(1999, 1, 17, 9, 0));

    // Monthly last weekday, 30 minutes in advance, seen across a month end.
    const CEventItem lastWeekday = Repeating(Event(Day(1999, 1, 1), 17, 0, 0, 30), 3, 4, 9, 1);
    both("last weekday: Friday 30 April 16:30", lastWeekday, At(1999, 4, 30, 16, 30), At(1999, 4, 30, 17, 0));
    both("last weekday: the weekend after", lastWeekday, At(1999, 5, 2, 10, 0), At(1999, 4, 30, 17, 0));
    both("last weekday: acknowledged, the weekend after", Acknowledged(lastWeekday, At(1999, 4, 30, 16, 45)),
         At(1999, 5, 2, 10, 0), none);

    // A repeating event whose rule was turned off behaves like a single event.
    CEventItem ruleOff = daily;
    // The rule's data stays in the event and only the switch changes. Without the rule there is
    // one occurrence, 1 January, and on 1 March it is still unacknowledged.
    ruleOff.m_repeat.SetOn(false);
    both("rule off: the start date's reminder", ruleOff, At(1999, 3, 1, 0, 0), At(1999, 1, 1, 9, 0));
    both("invalid now", daily, COleDateTime::Invalid(), none);

    // A damaged file's lead of 2,900,000 days: the walk stays bounded, the answers as for any lead.
    both("damaged lead: a rule that never occurs",
         Repeating(Event(Day(1999, 4, 1), 9, 0, 2, 2900000), 2, 31, 12), At(1999, 5, 1, 9, 0), none);
    // A damaged file's dates with a valid status but far outside the calendar count as no date.
    both("damaged acknowledgement: single", Acknowledged(single, COleDateTime(1e300, DateTimeStatus::Valid)),
         At(1999, 1, 10, 9, 0), begin);
    both("damaged acknowledgement: daily",
         Acknowledged(Repeating(Event(Day(1999, 1, 1), 9, 0, 0, 15), 0, 1),
                      COleDateTime(-1e300, DateTimeStatus::Valid)),
         At(1999, 1, 10, 9, 0), At(1999, 1, 10, 9, 0));
    CEventItem damagedStart = single;
    // Every ordering comparison with NaN is false, so a range test written as a rejection would
    // let it through. The expected answer is that an event without a usable start date is never
    // due.
    damagedStart.m_startDate = COleDateTime(std::nan(""), DateTimeStatus::Valid);
    both("damaged start date: single", damagedStart, At(1999, 1, 10, 9, 0), none);
    // With such a lead every occurrence has long opened, so the first one inside the look-back is
    // reported: 22 January is 99 days before 1 May.
    both("damaged lead: a daily rule", Repeating(Event(Day(1999, 1, 1), 9, 0, 2, 2900000), 0, 1),
         At(1999, 5, 1, 9, 0), At(1999, 1, 22, 9, 0));
}

void TstEventItem::reminderDue() {
    QFETCH(CEventItem, event);
    QFETCH(COleDateTime, now);
    QFETCH(int, firstDay);
    QFETCH(COleDateTime, occurrence);

    // The week start is read from the default locale during the check, so it has to be set before
    // IsReminderDue is called.
    QLocale::setDefault(firstDay == 1 ? kSundayFirst : kMondayFirst);
    const bool due = event.IsReminderDue(now);
    // The occurrence is compared first because its text shows which date was found when a row
    // fails. The return value must then agree with it: true exactly when a due occurrence is
    // stored.
    QCOMPARE(Text(event.GetDueOccurrence()), Text(occurrence));
    QCOMPARE(due, occurrence.IsValid());
}

// The same event is asked repeatedly, since a stale occurrence can only show when an earlier check
// has left one behind.
void TstEventItem::dueOccurrenceIsClearedWhenNotDue() {
    CEventItem e = Event(Day(1999, 1, 10), 9, 0, 0, 15);
    QVERIFY(e.IsReminderDue(At(1999, 1, 10, 9, 0)));
    QVERIFY(e.GetDueOccurrence().IsValid());
    QVERIFY(!e.IsReminderDue(At(1999, 1, 10, 8, 0)));
    QCOMPARE(e.GetDueOccurrence().GetStatus(), DateTimeStatus::Invalid);
    // Made due once more so that there is something to clear, as switching the reminder off is the
    // second way of not being due and needs its own proof.
    QVERIFY(e.IsReminderDue(At(1999, 1, 10, 9, 0)));
    e.m_notify.SetOn(false);
    QVERIFY(!e.IsReminderDue(At(1999, 1, 10, 9, 0)));
    QCOMPARE(e.GetDueOccurrence().GetStatus(), DateTimeStatus::Invalid);
}

// The answer is a day at midnight without the 09:00 begin time. A single event returns its own
// date whatever day is asked from, even a later one.
void TstEventItem::nextOccurrence_data() {
    QTest::addColumn<CEventItem>("event");
    QTest::addColumn<COleDateTime>("from");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<COleDateTime>("next");

    const CEventItem single = Event(Day(1999, 3, 5), 9, 0);
    const CEventItem sunday2 = Repeating(Event(Day(1999, 1, 2), 9, 0), 1, 2, 0, 0, OnlyDay(1));
    for (int firstDay : {1, 2}) {
        const char* first = firstDay == 1 ? "Sunday first" : "Monday first";
        QTest::addRow("single: its own date from later [%s]", first)
            << single << Day(2000, 1, 1) << firstDay << Day(1999, 3, 5);
        QTest::addRow("single: its own date from earlier [%s]", first)
            << single << Day(1990, 1, 1) << firstDay << Day(1999, 3, 5);
        QTest::addRow("weekly/2 Sunday from Saturday [%s]", first)
            << sunday2 << Day(1999, 1, 2) << firstDay << (firstDay == 1 ? Day(1999, 1, 10) : Day(1999, 1, 3));
        // 2100 is not a leap year, so the 29 February after 2096 would fall in 2104. The search is
        // expected to give up with an invalid date before that.
        QTest::addRow("yearly 29 February after 2096 [%s]", first)
            << Repeating(Event(Day(2096, 2, 29), 9, 0), 4, 2, 29) << Day(2096, 3, 1) << firstDay
            << COleDateTime::Invalid();
    }
}

void TstEventItem::nextOccurrence() {
    QFETCH(CEventItem, event);
    QFETCH(COleDateTime, from);
    QFETCH(int, firstDay);
    QFETCH(COleDateTime, next);

    QLocale::setDefault(firstDay == 1 ? kSundayFirst : kMondayFirst);
    QCOMPARE(Text(event.GetNextOccurrence(from)), Text(next));
}

void TstEventItem::setStartDate_data() {
    QTest::addColumn<COleDateTime>("date");
    QTest::addColumn<COleDateTime>("start");

    QTest::newRow("a moment becomes its day at midnight") << At(1999, 3, 5, 14, 30) << Day(1999, 3, 5);
    QTest::newRow("a day stays") << Day(2100, 12, 31) << Day(2100, 12, 31);
    // Day 36224 is 5 March 1999, and the fraction is under 9 milliseconds short of the next
    // midnight. Cutting it off would lose a day to rounding noise, so the date is rounded up to 6
    // March.
    QTest::newRow("a hair short of midnight is the next day")
        << COleDateTime(36224.9999999, DateTimeStatus::Valid) << Day(1999, 3, 6);
    QTest::newRow("invalid makes it invalid") << COleDateTime::Invalid() << COleDateTime::Invalid();
    // A null date is not kept as null: both kinds of unusable date end up as the invalid status.
    QTest::newRow("null makes it invalid") << COleDateTime::Null() << COleDateTime::Invalid();
}

void TstEventItem::setStartDate() {
    QFETCH(COleDateTime, date);
    QFETCH(COleDateTime, start);

    CEventItem e;
    e.SetStartDate(date);
    QCOMPARE(Text(e.GetStartDate()), Text(start));
    // The text shows whole seconds only, so the day number is compared as well. A date that is not
    // valid reports the year as -1.
    if (start.IsValid())
        QCOMPARE(e.GetStartDate().m_dt, start.m_dt);
    else
        QCOMPARE(e.GetStartDate().GetYear(), -1);
}

void TstEventItem::placingOnTheNextOccurrence_data() {
    QTest::addColumn<int>("firstDay");
    QTest::newRow("Sunday first") << 1;
    QTest::newRow("Monday first") << 2;
}

// SetStartDate(GetNextOccurrence(day)) moves a repeating event onto its first occurrence and leaves
// a single event where it is.
void TstEventItem::placingOnTheNextOccurrence() {
    QFETCH(int, firstDay);
    QLocale::setDefault(firstDay == 1 ? kSundayFirst : kMondayFirst);

    CEventItem weekly = Repeating(Event(Day(1999, 1, 2), 9, 0), 1, 2, 0, 0, OnlyDay(1));
    // The first occurrence depends on the week start, so the event moves to 10 January or to 3
    // January. Moving the start must not shift the two-week rhythm, which the checks at 14 and 7
    // days confirm.
    weekly.SetStartDate(weekly.GetNextOccurrence(weekly.GetStartDate()));
    const COleDateTime first = firstDay == 1 ? Day(1999, 1, 10) : Day(1999, 1, 3);
    QCOMPARE(Text(weekly.GetStartDate()), Text(first));
    QVERIFY(weekly.m_repeat.OccursOn(weekly.GetStartDate(), first + COleDateTimeSpan(14.0), true));
    QVERIFY(!weekly.m_repeat.OccursOn(weekly.GetStartDate(), first + COleDateTimeSpan(7.0), true));

    CEventItem single = Event(Day(1999, 1, 2), 9, 0);
    single.SetStartDate(single.GetNextOccurrence(Day(1999, 6, 1)));
    QCOMPARE(Text(single.GetStartDate()), Text(Day(1999, 1, 2)));

    // When the rule never occurs, the next occurrence is invalid and so the start date becomes
    // invalid too. Code that places an event this way has to check for that.
    CEventItem none = Repeating(Event(Day(1999, 4, 1), 9, 0), 2, 31, 12);
    none.SetStartDate(none.GetNextOccurrence(none.GetStartDate()));
    QCOMPARE(none.GetStartDate().GetStatus(), DateTimeStatus::Invalid);
}

void TstEventItem::isExpired_data() {
    QTest::addColumn<CEventItem>("event");
    QTest::addColumn<COleDateTime>("before");
    QTest::addColumn<bool>("expired");

    // A single event expires when its start date lies before the given day. The day itself does
    // not count as past.
    const CEventItem feb28 = Event(Day(1999, 2, 28), 9, 0);
    QTest::newRow("single dated 28 February before 1 March") << feb28 << Day(1999, 3, 1) << true;
    QTest::newRow("single dated 1 March before 1 March")
        << Event(Day(1999, 3, 1), 9, 0) << Day(1999, 3, 1) << false;
    QTest::newRow("single later") << Event(Day(1999, 3, 2), 9, 0) << Day(1999, 3, 1) << false;
    // The start of 1990 is far in the past but does not matter for a repeating event: only a valid
    // To date can make it expire, and a null or invalid one means that it runs on.
    const CEventItem indefinitely = Repeating(Event(Day(1990, 1, 1), 9, 0), 0, 1);
    QTest::newRow("repeating indefinitely") << indefinitely << Day(2100, 12, 31) << false;
    QTest::newRow("repeating with a null To date")
        << WithTo(indefinitely, COleDateTime::Null()) << Day(2100, 1, 1) << false;
    QTest::newRow("repeating with an invalid To date")
        << WithTo(indefinitely, COleDateTime::Invalid()) << Day(2100, 1, 1) << false;
    QTest::newRow("repeating, To date before")
        << WithTo(indefinitely, Day(1999, 2, 28)) << Day(1999, 3, 1) << true;
    QTest::newRow("repeating, To date on the day")
        << WithTo(indefinitely, Day(1999, 3, 1)) << Day(1999, 3, 1) << false;
    // The To date of 2050 is still stored, but with the rule off the start date of 1990 decides,
    // so the event has expired.
    CEventItem ruleOff = WithTo(indefinitely, Day(2050, 1, 1));
    ruleOff.m_repeat.SetOn(false);
    QTest::newRow("rule off: the start date counts") << ruleOff << Day(1999, 3, 1) << true;
}

void TstEventItem::isExpired() {
    QFETCH(CEventItem, event);
    QFETCH(COleDateTime, before);
    QFETCH(bool, expired);
    QCOMPARE(event.IsExpired(before), expired);
}

void TstEventItem::descriptionLines_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<CEventItem>("event");
    QTest::addColumn<QStringList>("lines");

    const QString us = QStringLiteral("en_US");
    // The shortest form: sections without content, such as the end time, reminder and rule, leave
    // out their line and its separating blank line. The details are one entry with line breaks
    // inside, not several lines.
    CEventItem plain = Event(Day(1999, 1, 10), 9, 0);
    plain.SetDetails(QStringLiteral("Room 4"));
    QTest::newRow("no end time, reminder or recurrence")
        << us << plain
        << QStringList{"Description:  Staff meeting",
                       "",
                       "Start Date:  Sunday, January 10, 1999",
                       "",
                       "Begins:\t9:00 AM",
                       "",
                       "Priority:  5",
                       "",
                       "Details:\r\n\r\nRoom 4"};

    CEventItem full =
        Repeating(Event(Day(1999, 1, 4), 9, 0, 0, 15), 1, 2, 0, 0, WeekdayFlags{0, 1, 0, 0, 1, 0, 0});
    full.m_end.Set(10, 30, true);
    full.SetPriority(2);
    full.m_notify.SetAcknowledged(At(1999, 1, 4, 8, 50));
    full.m_repeat.SetEndDate(Day(1999, 3, 1));
    full.SetDetails(QStringLiteral("Bring the minutes\r\nand coffee"));
    QTest::newRow("everything") << us << full
                                << QStringList{
                                       "Description:  Staff meeting",
                                       "",
                                       "Start Date:  Monday, January 4, 1999",
                                       "",
                                       "Begins:\t9:00 AM",
                                       "Ends:\t10:30 AM",
                                       "",
                                       "Priority:  2",
                                       "",
                                       "You will be reminded of this event 15 minute(s) in advance.",
                                       "",
                                       "Event was acknowledged on Monday, January 4, 1999.",
                                       "",
                                       "Event repeats every 2 week(s) on Mon Thu.",
                                       "",
                                       "Event is effective from Monday, January 4, 1999 to Monday, March 1, "
                                       "1999 (57 days).",
                                       "",
                                       "Details:\r\n\r\nBring the minutes\r\nand coffee"};

    QTest::newRow("repeating indefinitely") << us << Repeating(Event(Day(1999, 1, 10), 14, 15), 0, 1)
                                            << QStringList{"Description:  Staff meeting",
                                                           "",
                                                           "Start Date:  Sunday, January 10, 1999",
                                                           "",
                                                           "Begins:\t2:15 PM",
                                                           "",
                                                           "Priority:  5",
                                                           "",
                                                           "Event repeats every 1 day(s).",
                                                           "",
                                                           "Event is effective indefinitely.",
                                                           "",
                                                           "Details:\r\n\r\n"};

    // Because both ends are counted, a rule that starts and stops on the same day lasts 1 day, not
    // 0. The wording keeps its plural.
    QTest::newRow("start and To date on the same day")
        << us << WithTo(Repeating(Event(Day(1999, 3, 1), 9, 0), 0, 1), Day(1999, 3, 1))
        << QStringList{"Description:  Staff meeting",
                       "",
                       "Start Date:  Monday, March 1, 1999",
                       "",
                       "Begins:\t9:00 AM",
                       "",
                       "Priority:  5",
                       "",
                       "Event repeats every 1 day(s).",
                       "",
                       "Event is effective from Monday, March 1, 1999 to Monday, March 1, 1999 (1 days).",
                       "",
                       "Details:\r\n\r\n"};

    // Unit 7 is none of the known ones. The reminder is on, so its section is kept with an empty
    // sentence, which together with the separators gives three blank entries in a row. The unset
    // begin time likewise keeps its label but shows no time.
    CEventItem odd = Event(Day(1999, 1, 10), 9, 0, 7, 3);
    odd.m_begin.SetIsSet(false);
    QTest::newRow("unknown reminder unit and no begin time")
        << us << odd
        << QStringList{"Description:  Staff meeting",
                       "",
                       "Start Date:  Sunday, January 10, 1999",
                       "",
                       "Begins:\t",
                       "",
                       "Priority:  5",
                       "",
                       "",
                       "",
                       "Details:\r\n\r\n"};

    // Only dates and times follow the locale: the day and month names turn German and the clock
    // has 24 hours, while labels and sentences stay in English.
    CEventItem german = Event(Day(1999, 3, 5), 23, 5, 2, 2);
    german.m_end.Set(23, 59, true);
    QTest::newRow("German dates and times")
        << "de_DE" << german
        << QStringList{"Description:  Staff meeting",
                       "",
                       "Start Date:  Freitag, 5. März 1999",
                       "",
                       "Begins:\t23:05",
                       "Ends:\t23:59",
                       "",
                       "Priority:  5",
                       "",
                       "You will be reminded of this event 2 day(s) in advance.",
                       "",
                       "Details:\r\n\r\n"};
}

void TstEventItem::descriptionLines() {
    QFETCH(QString, locale);
    QFETCH(CEventItem, event);
    QFETCH(QStringList, lines);

    QLocale::setDefault(QLocale(locale));
    // The list starts with a stray entry to show that the call replaces what is there and does not
    // append to it.
    QStringList out{QStringLiteral("replaced")};
    event.GetDescriptionLines(out);
    QCOMPARE(out, lines);
}

void TstEventItem::compareByEndTime_data() {
    QTest::addColumn<int>("aEnd"); // minute of day, -1 = not set
    QTest::addColumn<int>("bEnd");
    QTest::addColumn<int>("order");

    // The result for two set end times is their difference in minutes, 600 - 690 = -90, and the
    // exact number is checked, not only its sign. When just one is set, the unset one sorts last
    // with a result of 1 or -1.
    QTest::newRow("neither has an end time") << -1 << -1 << 0;
    QTest::newRow("10:00 before 11:30") << 600 << 690 << -90;
    QTest::newRow("11:30 after 10:00") << 690 << 600 << 90;
    QTest::newRow("same end time") << 600 << 600 << 0;
    QTest::newRow("an end time before none") << 600 << -1 << -1;
    // The end time 0 is midnight and counts as set, so it still sorts before an event that has
    // none.
    QTest::newRow("none after an end time") << -1 << 0 << 1;
}

void TstEventItem::compareByEndTime() {
    QFETCH(int, aEnd);
    QFETCH(int, bEnd);
    QFETCH(int, order);

    CEventItem a;
    CEventItem b;
    if (aEnd >= 0)
        a.m_end.Set(aEnd / 60, aEnd % 60, true);
    else
        a.m_end.Set(23, 59, false); // hour and minute of an unset end time do not count
    // An unset b keeps the state of a new event, so in the row without end times a holds 23:59 and
    // b does not, and they must still compare as equal.
    if (bEnd >= 0)
        b.m_end.Set(bEnd / 60, bEnd % 60, true);
    QCOMPARE(CEventItem::CompareByEndTime(a, b), order);
}

using EventOrder = int (*)(const CEventItem&, const CEventItem&);
// The table passes the comparison function itself as a column value, and Qt needs the pointer type
// registered for that. The casts in the rows give the values exactly the column's type, which Qt
// Test checks.
Q_DECLARE_METATYPE(EventOrder)

// Times and priorities at the ends of the int32 range (a damaged file's) sort into one defined order:
// by the exact minute of day and by the priority number, never by an overflowed difference.
void TstEventItem::columnOrdersOfDamagedEvents_data() {
    QTest::addColumn<EventOrder>("order");
    QTest::addColumn<QString>("sorted");

    QTest::newRow("begin time") << EventOrder(&CEventItem::CompareByBeginTime) << "BDCEA";
    // Event B has no end time, so it goes last even though D ends at an absurdly large minute of
    // the day.
    QTest::newRow("end time, unset last") << EventOrder(&CEventItem::CompareByEndTime) << "ACEDB";
    QTest::newRow("priority") << EventOrder(&CEventItem::CompareByPriority) << "ADECB";
}

void TstEventItem::columnOrdersOfDamagedEvents() {
    QFETCH(EventOrder, order);
    QFETCH(QString, sorted);

    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        const char* name;
        int hour, minute;
        bool endSet;
        int endHour, endMinute, priority;
    };
    // Minutes of the day are hour * 60 + minute, so A begins at 2147483647 * 61, far beyond 32
    // bits. The values in each column all differ, so there is one correct order and the result
    // does not depend on how std::sort treats equal elements.
    const Row rows[] = {
        {"A", kMax, kMax, true, kMin, kMin, kMin}, // +130996502467, end -130996502528
        {"B", kMin, kMin, false, 0, 0, kMax},      // -130996502528, no end
        {"C", 9, 30, true, 10, 0, 5},              // 570, end 600
        {"D", -1, -1, true, kMax, 0, -1},          // -61, end 128849018820
        {"E", 0, kMax, true, 23, kMax, 0},         // 2147483647, end 2147485027
    };
    std::vector<CEventItem> events(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        events[i].SetDescription(QString::fromLatin1(r.name));
        events[i].m_begin.Set(r.hour, r.minute, true);
        events[i].m_end.Set(r.endHour, r.endMinute, r.endSet);
        events[i].SetPriority(r.priority);
    }
    // Swapping two events must swap the sign, and an event compared with itself must give 0. This
    // runs before the sort because std::sort has undefined behaviour with an inconsistent order. A
    // plain int difference could break it: priority 2147483647 less -1 does not fit.
    for (const CEventItem& a : events)
        for (const CEventItem& b : events)
            QCOMPARE(order(a, b) < 0, order(b, a) > 0);
    std::sort(events.begin(), events.end(),
              [&](const CEventItem& a, const CEventItem& b) { return order(a, b) < 0; });
    QString names;
    for (const CEventItem& e : events)
        names += e.GetDescription();
    QCOMPARE(names, sorted);
}

// Supplies a main() with a QCoreApplication and no GUI, which is enough for a model test. The
// generated moc file is included after it because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TstEventItem)
#include "tst_eventitem.moc"
