// The event store: filing, day listings and their order, moves and removals, the clipboard, the search
// results, the seen set and the reminder checks, the modified flag and the title.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"
#include "storetest.h"
#include "testdates.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Weekly every `weeks` weeks on the given days (1 = Sunday .. 7 = Saturday).
void MakeWeekly(CEventItem& event, int weeks, std::initializer_list<int> days) {
    // Value-initialised so unnamed days stay 0. Day numbers are 1-based and the flags 0-based: {2}
    // sets flags[1], Monday. A day of 0 would wrap to a huge index in the size_t cast, so callers
    // must stay within 1 to 7.
    WeekdayFlags flags{};
    for (const int d : days)
        flags[size_t(d - 1)] = 1;
    // SetRule has to leave the rule switched on by itself: the tests file the event straight
    // afterwards, with no SetOn(true), and expect it to repeat.
    event.m_repeat.SetRule(int(RepeatKind::Weekly), weeks, 0, 0, flags);
}

// Passes empty weekday flags, since the days of the week play no part in a daily rule here.
void MakeDaily(CEventItem& event, int interval) {
    event.m_repeat.SetRule(int(RepeatKind::Daily), interval, 0, 0, {});
}

// Adds the event and hands back the stored object.
CEventItem* Add(CVantryDoc& doc, std::unique_ptr<CEventItem> event) {
    // The raw pointer has to be taken before the move, because the unique_ptr is null afterwards.
    // The document owns the event from then on, so the pointer may be dereferenced only until the
    // event is removed or the contents are deleted.
    CEventItem* item = event.get();
    doc.AddEvent(std::move(event));
    return item;
}

// Dereferences each entry, so the list must hold no null. The tests that seed a list with nullptr
// therefore depend on the call under test clearing it first.
QStringList Names(const EventList& list) {
    QStringList names;
    for (const CEventItem* e : list)
        names << e->GetDescription();
    return names;
}

// Keeps the order GetEventsOnDay gives, without sorting, so a comparison with a QStringList checks
// order and duplicates as well as membership.
QStringList OnDay(const CVantryDoc& doc, const COleDateTime& day) {
    EventList list;
    doc.GetEventsOnDay(day, list);
    return Names(list);
}

// A moment for the fake clock.
QDateTime ClockAt(int y, int m, int d, int hour, int minute) {
    return QDateTime(QDate(y, m, d), QTime(hour, minute));
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, except init, cleanup and those
// ending in _data, which supply the rows for the slot of the same name. Each test builds its own
// CVantryDoc, so the fake clock is the one thing they share.
class TstVantryDoc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and before each row of a data-driven one, so a
    // clock moved by one test does not affect the next.
    void init();
    void cleanup();

    void weeklyEventListedOnEveryMatchingDay();
    void dayListingOrder();
    void repeatingEventOffItsRuleNotListedOnStartDate();
    void updateRepeatingListFollowsTheRule();
    void moveEventLeavesAnEmptyArray();
    void moveEventNotFoundOrSameDay();
    void removeEventDropsEveryReference();
    void removeEventNotInItsArrayIsKept();
    void removeRepeatingEventWhoseRuleWasTurnedOff();
    void isEventOnDay_data();
    void isEventOnDay();
    void eventCountSumsEveryArray();
    void sortByBeginTime_data();
    void sortByBeginTime();
    void eventsInRangeByDayThenBeginTime();
    void eventsInRangeWithInvalidEnds();
    void clipboardCopiesRemindAfresh();
    void clipboardOutlivesTheCalendar();
    void searchResults();
    void deleteContentsSignalsFirst();
    void dueRemindersAndExpiredEvents();
    void checkNewRemindersReportsOnlyNewOnes();
    void checkNewRemindersAfterAcknowledgement();
    void updateRepeatingListForgetsReminderNoLongerDue();
    void modifiedFlagAndSignal();
    void titleAndPath();

private:
    // The same object that init passes to SetClock. Keeping it here lets a test move the time the
    // store sees by calling Set on it.
    std::shared_ptr<CFakeClock> m_clock;
};

void TstVantryDoc::init() {
    // Sunday 10 January 1999, 08:00. The reminder tests that depend on the time set it again
    // themselves.
    m_clock = std::make_shared<CFakeClock>(ClockAt(1999, 1, 10, 8, 0));
    SetClock(m_clock);
}

void TstVantryDoc::cleanup() {
    // Undoes the SetClock in init. Qt Test also calls cleanup after a failed test, so the fake is
    // withdrawn in that case too.
    SetClock(nullptr);
}

void TstVantryDoc::weeklyEventListedOnEveryMatchingDay() {
    CVantryDoc doc;
    auto weekly = MakeEvent("staff", Day(1999, 1, 4)); // a Monday
    MakeWeekly(*weekly, 1, {2});
    Add(doc, std::move(weekly));
    Add(doc, MakeEvent("once", Day(1999, 1, 4)));

    // "staff" is filed under its start date and is also in the repeating list, yet must appear
    // once. It follows "once" although it was added first, because the day's non-repeating events
    // are listed ahead of the repeating ones.
    QCOMPARE(OnDay(doc, Day(1999, 1, 4)), QStringList({"once", "staff"}));
    QCOMPARE(OnDay(doc, Day(1999, 1, 11)), QStringList({"staff"}));
    // 1 March is 56 days, or 8 whole weeks, after 4 January, so the rule still matches across
    // month ends.
    QCOMPARE(OnDay(doc, Day(1999, 3, 1)), QStringList({"staff"}));
    QCOMPARE(OnDay(doc, Day(1999, 1, 5)), QStringList());
    // Also a Monday, but a week before the start date: a rule does not reach back before its event
    // begins.
    QCOMPARE(OnDay(doc, Day(1998, 12, 28)), QStringList());
    QVERIFY(doc.HasEventsOnDay(Day(1999, 1, 18)));
    QVERIFY(!doc.HasEventsOnDay(Day(1999, 1, 19)));
}

void TstVantryDoc::dayListingOrder() {
    // The day's own non-repeating events in insertion order, then the repeating list in its order.
    CVantryDoc doc;
    auto r1 = MakeEvent("daily from 1st", Day(1999, 3, 1));
    MakeDaily(*r1, 1);
    Add(doc, std::move(r1));
    Add(doc, MakeEvent("late", Day(1999, 3, 5), 18));
    auto r2 = MakeEvent("daily from 5th", Day(1999, 3, 5));
    MakeDaily(*r2, 1);
    Add(doc, std::move(r2));
    Add(doc, MakeEvent("early", Day(1999, 3, 5), 7));

    // "late" (18:00) comes before "early" (07:00), which shows that the day listing does not sort
    // by time; SortByBeginTime is a separate step.
    QCOMPARE(OnDay(doc, Day(1999, 3, 5)), QStringList({"late", "early", "daily from 1st", "daily from 5th"}));
    // The rule that starts on the 5th must not show on the 4th, although both daily events are in
    // the repeating list.
    QCOMPARE(OnDay(doc, Day(1999, 3, 4)), QStringList({"daily from 1st"}));
}

void TstVantryDoc::repeatingEventOffItsRuleNotListedOnStartDate() {
    // Filed under a Tuesday, repeating on Mondays: the repeating list yields only the Mondays.
    CVantryDoc doc;
    auto weekly = MakeEvent("mondays", Day(1999, 1, 5));
    MakeWeekly(*weekly, 1, {2});
    CEventItem* event = Add(doc, std::move(weekly));

    QCOMPARE(OnDay(doc, Day(1999, 1, 5)), QStringList());
    QVERIFY(!doc.HasEventsOnDay(Day(1999, 1, 5)));
    QCOMPARE(OnDay(doc, Day(1999, 1, 11)), QStringList({"mondays"}));
    // The event is stored and counted even though the day it is filed under does not list it.
    QCOMPARE(doc.GetEventCount(), 1);
    QVERIFY(!doc.IsEventOnDay(event, Day(1999, 1, 5)));
}

void TstVantryDoc::updateRepeatingListFollowsTheRule() {
    CVantryDoc doc;
    auto weekly = MakeEvent("staff", Day(1999, 1, 4));
    MakeWeekly(*weekly, 1, {2});
    CEventItem* event = Add(doc, std::move(weekly));

    // SetOn changes the event alone. The document's repeating list catches up when
    // UpdateRepeatingList is called, so the two calls belong together after an edit to the rule.
    event->m_repeat.SetOn(false);
    doc.UpdateRepeatingList(event);
    QCOMPARE(doc.GetRepeatingCount(), 0);
    // With the rule off, the event is listed as an ordinary one from the array of its start date,
    // where it stayed filed all along.
    QCOMPARE(OnDay(doc, Day(1999, 1, 4)), QStringList({"staff"}));
    QCOMPARE(OnDay(doc, Day(1999, 1, 11)), QStringList());

    // Switching the rule back on is enough to get the Mondays back: interval and weekdays survive
    // being switched off.
    event->m_repeat.SetOn(true);
    doc.UpdateRepeatingList(event);
    doc.UpdateRepeatingList(event); // a second call adds no second reference
    QCOMPARE(doc.GetRepeatingCount(), 1);
    QCOMPARE(OnDay(doc, Day(1999, 1, 11)), QStringList({"staff"}));
    QCOMPARE(OnDay(doc, Day(1999, 1, 4)), QStringList({"staff"}));
}

void TstVantryDoc::moveEventLeavesAnEmptyArray() {
    CVantryDoc doc;
    CEventItem* event = Add(doc, MakeEvent("moved", Day(1999, 5, 3)));
    // Adding the event set the flag, so it is cleared here to show that the move sets it again.
    doc.SetModifiedFlag(false);

    // The new date goes into the event first, then MoveEvent is told the old one. It takes the
    // destination from the event and uses its argument to find the array the event is still in.
    event->SetStartDate(Day(1999, 5, 5));
    doc.MoveEvent(event, Day(1999, 5, 3));

    QVERIFY(doc.IsModified());
    QCOMPARE(OnDay(doc, Day(1999, 5, 3)), QStringList());
    QCOMPARE(OnDay(doc, Day(1999, 5, 5)), QStringList({"moved"}));
    const CEventArray* old = doc.FindDayArray(GetDateKey(Day(1999, 5, 3)));
    // The emptied array stays in the store, so a non-null result from FindDayArray does not mean
    // the day has events; the size must be checked too, as HasEventsOnDay shows.
    QVERIFY(old);
    QCOMPARE(old->GetSize(), 0);
    QVERIFY(!doc.HasEventsOnDay(Day(1999, 5, 3)));
    QCOMPARE(doc.GetEventCount(), 1);
}

void TstVantryDoc::moveEventNotFoundOrSameDay() {
    CVantryDoc doc;
    CEventItem* event = Add(doc, MakeEvent("stays", Day(1999, 5, 3), 9));
    doc.SetModifiedFlag(false);

    // Same day (a new begin time only): nothing happens.
    event->m_begin.Set(14, 0, true);
    // The event's date still equals the old date passed in, so there is nothing to refile and the
    // document stays unmodified.
    doc.MoveEvent(event, Day(1999, 5, 3));
    QVERIFY(!doc.IsModified());

    // Not in the old date's array: the event is not moved.
    event->SetStartDate(Day(1999, 5, 9));
    // The event is filed under 3 May, but the caller names 1 May as the old date, so the search
    // there fails.
    doc.MoveEvent(event, Day(1999, 5, 1));
    QCOMPARE(doc.FindDayArray(GetDateKey(Day(1999, 5, 3)))->GetSize(), 1);
    // A failed move must not leave an empty array behind for the new date either.
    QVERIFY(!doc.FindDayArray(GetDateKey(Day(1999, 5, 9))));
}

void TstVantryDoc::removeEventDropsEveryReference() {
    CVantryDoc doc;
    auto daily = MakeEvent("daily", Day(1999, 1, 1), 9);
    MakeDaily(*daily, 1);
    daily->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    CEventItem* event = Add(doc, std::move(daily));
    // A second event in the same day array and in the search results, to show that removal takes
    // out the one event and not its neighbours.
    CEventItem* other = Add(doc, MakeEvent("other", Day(1999, 1, 1)));
    doc.AddSearchResult(event);
    doc.AddSearchResult(other);
    doc.MarkReminderSeen(event);
    doc.SetModifiedFlag(false);

    // Kept as a key for the seen-set lookup below. The event is gone after RemoveEvent, so this
    // pointer may be compared but not dereferenced.
    const CEventItem* gone = event;
    doc.RemoveEvent(event);

    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetEventCount(), 1);
    QCOMPARE(doc.GetRepeatingCount(), 0);
    QCOMPARE(doc.GetSearchResultCount(), 1);
    QCOMPARE(doc.GetSearchResult(0), other);
    // The seen set holds events by identity: a new event at the same address must not count as seen.
    QVERIFY(!doc.IsReminderSeen(gone));
    // A daily rule from 1 January would match the 5th, so a reference left in the repeating list
    // would show up here.
    QCOMPARE(OnDay(doc, Day(1999, 1, 5)), QStringList());
}

void TstVantryDoc::removeEventNotInItsArrayIsKept() {
    // The start date changed without MoveEvent: the event is looked for under its new key only.
    CVantryDoc doc;
    CEventItem* event = Add(doc, MakeEvent("astray", Day(1999, 5, 3)));
    event->SetStartDate(Day(1999, 5, 4));
    doc.RemoveEvent(event);

    QCOMPARE(doc.GetEventCount(), 1);
    // The event must survive the failed removal, because its old array still points to it;
    // deleting it anyway would leave a dangling entry there.
    QCOMPARE(doc.FindDayArray(GetDateKey(Day(1999, 5, 3)))->GetAt(0), event);
    QVERIFY(doc.FindDayArray(GetDateKey(Day(1999, 5, 4)))); // looked up, so created (empty)
    QCOMPARE(doc.FindDayArray(GetDateKey(Day(1999, 5, 4)))->GetSize(), 0);
}

void TstVantryDoc::removeRepeatingEventWhoseRuleWasTurnedOff() {
    // The rule was switched off without UpdateRepeatingList: removing the event must still drop it
    // from the repeating list, or the next day listing would read a deleted event.
    CVantryDoc doc;
    auto daily = MakeEvent("was daily", Day(1999, 1, 1));
    MakeDaily(*daily, 1);
    CEventItem* event = Add(doc, std::move(daily));
    event->m_repeat.SetOn(false);
    // Removal cannot decide from the rule's current state whether to search the repeating list,
    // since that state may have changed after the event was added.
    doc.RemoveEvent(event);

    QCOMPARE(doc.GetEventCount(), 0);
    QCOMPARE(doc.GetRepeatingCount(), 0);
    QCOMPARE(OnDay(doc, Day(1999, 1, 2)), QStringList());
}

void TstVantryDoc::isEventOnDay_data() {
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<COleDateTime>("day");
    QTest::addColumn<bool>("expected");
    // Event dated Monday 4 January 1999; when repeating, every 2 weeks on Monday up to 1 February.
    QTest::newRow("single on its day") << false << Day(1999, 1, 4) << true;
    // The same date as the repeating occurrence below, so the two rows differ in the rule alone.
    QTest::newRow("single on another day") << false << Day(1999, 1, 18) << false;
    QTest::newRow("repeating on its start date") << true << Day(1999, 1, 4) << true;
    QTest::newRow("repeating on an occurrence") << true << Day(1999, 1, 18) << true;
    // Counting in steps of two weeks from 4 January gives 18 January, 1 February and 15 February;
    // 11 January falls in the skipped week.
    QTest::newRow("repeating off week") << true << Day(1999, 1, 11) << false;
    // 1 February is both an occurrence and the end date, so this row fixes the end date as
    // inclusive. 15 February in the next row fits the interval and is rejected by the end date
    // alone.
    QTest::newRow("repeating on its To date") << true << Day(1999, 2, 1) << true;
    QTest::newRow("repeating after its To date") << true << Day(1999, 2, 15) << false;
}

void TstVantryDoc::isEventOnDay() {
    QFETCH(bool, repeating);
    QFETCH(COleDateTime, day);
    QFETCH(bool, expected);
    CVantryDoc doc;
    auto event = MakeEvent("e", Day(1999, 1, 4));
    if (repeating) {
        MakeWeekly(*event, 2, {2});
        event->m_repeat.SetEndDate(Day(1999, 2, 1));
    }
    CEventItem* item = Add(doc, std::move(event));
    // IsEventOnDay and GetEventsOnDay answer the same question by different calls and must agree
    // for each row.
    QCOMPARE(doc.IsEventOnDay(item, day), expected);
    EventList list;
    doc.GetEventsOnDay(day, list);
    QCOMPARE(list.contains(item), expected);
}

void TstVantryDoc::eventCountSumsEveryArray() {
    CVantryDoc doc;
    QCOMPARE(doc.GetEventCount(), 0);
    Add(doc, MakeEvent("a", Day(1999, 1, 1)));
    Add(doc, MakeEvent("b", Day(1999, 1, 1)));
    // A second day, and a leap day, so the total of 3 has to come from two arrays: two events
    // under 1 January 1999 and one under 29 February 2000.
    CEventItem* c = Add(doc, MakeEvent("c", Day(2000, 2, 29)));
    QCOMPARE(doc.GetEventCount(), 3);
    doc.RemoveEvent(c);
    // The array for 29 February is now empty and adds nothing to the sum.
    QCOMPARE(doc.GetEventCount(), 2);
    QCOMPARE(doc.GetAllEvents().size(), 2);
}

void TstVantryDoc::sortByBeginTime_data() {
    QTest::addColumn<QStringList>("input"); // "name hh:mm"
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ties keep their order when not swapped directly")
        << QStringList({"A 10:00", "B 09:00", "C 09:00"}) << QStringList({"B", "C", "A"});
    // Exchange sort, not a stable one: A is swapped past C, so the two 10:00 events change places.
    QTest::newRow("ties reversed by an exchange")
        << QStringList({"A 10:00", "B 09:00", "C 10:00", "D 09:00"}) << QStringList({"B", "D", "C", "A"});
    QTest::newRow("already sorted") << QStringList({"A 08:00", "B 08:30", "C 23:59"})
                                    << QStringList({"A", "B", "C"});
    QTest::newRow("one event") << QStringList({"A 12:00"}) << QStringList({"A"});
}

void TstVantryDoc::sortByBeginTime() {
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    // Owns the events while the list holds plain pointers. Growth of the vector moves the
    // unique_ptrs but not the events, so pointers already in the list stay valid.
    std::vector<std::unique_ptr<CEventItem>> events;
    EventList list;
    for (const QString& row : input) {
        // "A 10:00" splits into "A" and "10:00", so names in the rows must not contain spaces.
        const QStringList parts = row.split(u' ');
        const QStringList hm = parts[1].split(u':');
        events.push_back(MakeEvent(parts[0], Day(1999, 1, 1), hm[0].toInt(), hm[1].toInt()));
        list << events.back().get();
    }
    // Sorts the pointers in place and needs no document. For A 10:00, B 09:00, C 10:00, D 09:00,
    // the first pass swaps A and B, giving B A C D; the second leaves A before C, as they are
    // equal, then swaps A with D, giving B D C A. A stable sort would give B D A C and fail that
    // row.
    CVantryDoc::SortByBeginTime(list);
    QCOMPARE(Names(list), expected);
}

void TstVantryDoc::eventsInRangeByDayThenBeginTime() {
    CVantryDoc doc;
    Add(doc, MakeEvent("3rd noon", Day(1999, 3, 3), 12));
    Add(doc, MakeEvent("1st late", Day(1999, 3, 1), 17));
    Add(doc, MakeEvent("1st early", Day(1999, 3, 1), 8));
    Add(doc, MakeEvent("4th", Day(1999, 3, 4), 8));
    EventList events;
    QStringList days;
    // Both ends are inclusive: the event on the 3rd is returned and the one on the 4th is not.
    doc.GetEventsInRange(Day(1999, 3, 1), Day(1999, 3, 3), events, days);
    // "1st late" was added before "1st early", so their order here comes from sorting by begin
    // time within the day.
    QCOMPARE(Names(events), QStringList({"1st early", "1st late", "3rd noon"}));
    const QString first = FormatLongDate(Day(1999, 3, 1));
    // Guards the next comparison, which would prove little if the formatter returned empty strings
    // for both sides.
    QVERIFY(!first.isEmpty());
    // The days list runs parallel to the events, with one entry per event, so the 1st appears
    // twice and the 2nd, which has no events, not at all.
    QCOMPARE(days, QStringList({first, first, FormatLongDate(Day(1999, 3, 3))}));
}

void TstVantryDoc::eventsInRangeWithInvalidEnds() {
    CVantryDoc doc;
    Add(doc, MakeEvent("x", Day(1999, 3, 1)));
    // Both lists start with stale content, so the checks below show that they are cleared even
    // when the range yields nothing.
    EventList events{nullptr};
    QStringList days{"stale"};
    doc.GetEventsInRange(Day(1999, 3, 2), Day(1999, 3, 1), events, days);
    QVERIFY(events.isEmpty() && days.isEmpty());
    // An invalid start ends the walk at once instead of stepping forever.
    doc.GetEventsInRange(COleDateTime::Invalid(), Day(1999, 3, 1), events, days);
    QVERIFY(events.isEmpty() && days.isEmpty());
}

void TstVantryDoc::clipboardCopiesRemindAfresh() {
    CVantryDoc doc;
    auto event = MakeEvent("acked", Day(1999, 1, 10));
    event->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    // Acknowledged before copying, so that the reset in the copy can be told apart from a value
    // that was never set.
    event->m_notify.SetAcknowledged(COleDateTime(1999, 1, 10, 8, 50, 0));
    CEventItem* item = Add(doc, std::move(event));

    doc.CopyToClipboard(item);
    QCOMPARE(doc.GetClipboardCount(), 1);
    CEventItem* copy = doc.GetClipboardEvent(0);
    QVERIFY(copy && copy != item);
    QCOMPARE(copy->GetDescription(), QString("acked"));
    QVERIFY(copy->m_notify.GetAcknowledged().IsNull());
    // The stored value must be reset along with the null status, so that no old time remains
    // underneath it.
    QCOMPARE(copy->m_notify.GetAcknowledged().m_dt, 0.0);
    QVERIFY(item->m_notify.GetAcknowledged().IsValid()); // the original keeps its acknowledgement
    QCOMPARE(doc.GetEventCount(), 1);                    // copies are not stored events

    // A paste copies the copy; the clipboard stays for the next paste.
    for (int i = 0; i < 2; ++i) {
        // Makes a new event from the clipboard's copy and gives that to the document. Handing over
        // the clipboard's own object would leave two owners and nothing for the second paste.
        auto pasted = std::make_unique<CEventItem>(*doc.GetClipboardEvent(0));
        pasted->SetStartDate(Day(1999, 2, 1));
        QVERIFY(pasted->m_notify.GetAcknowledged().IsNull());
        doc.AddEvent(std::move(pasted));
    }
    QCOMPARE(doc.GetClipboardCount(), 1);
    QCOMPARE(OnDay(doc, Day(1999, 2, 1)), QStringList({"acked", "acked"}));

    // One past the end and -1 both give null rather than an out-of-range read, so callers can test
    // the pointer instead of checking the count first.
    QVERIFY(!doc.GetClipboardEvent(1));
    QVERIFY(!doc.GetClipboardEvent(-1));
    doc.ClearClipboard(true);
    QCOMPARE(doc.GetClipboardCount(), 0);
    QVERIFY(!doc.GetClipboardEvent(0));
}

void TstVantryDoc::clipboardOutlivesTheCalendar() {
    CVantryDoc doc;
    CEventItem* item = Add(doc, MakeEvent("carried", Day(1999, 1, 10)));
    doc.CopyToClipboard(item);
    doc.AddSearchResult(item);
    // Starting a new document deletes the stored events, so the search results, which point to
    // them, must go as well. The clipboard holds its own copy and can be pasted into the next
    // calendar.
    doc.OnNewDocument();
    QCOMPARE(doc.GetEventCount(), 0);
    QCOMPARE(doc.GetSearchResultCount(), 0);
    QCOMPARE(doc.GetClipboardCount(), 1);
    QCOMPARE(doc.GetClipboardEvent(0)->GetDescription(), QString("carried"));
}

void TstVantryDoc::searchResults() {
    CVantryDoc doc;
    CEventItem* a = Add(doc, MakeEvent("a", Day(1999, 1, 1)));
    CEventItem* b = Add(doc, MakeEvent("b", Day(1999, 1, 2)));
    // Added in the reverse of date order, to show that results keep the order of the
    // AddSearchResult calls.
    doc.AddSearchResult(b);
    doc.AddSearchResult(a);
    QCOMPARE(doc.GetSearchResultCount(), 2);
    QCOMPARE(doc.GetSearchResult(0), b);
    QCOMPARE(doc.GetSearchResult(1), a);
    QVERIFY(!doc.GetSearchResult(2));
    QVERIFY(!doc.GetSearchResult(-1));
    doc.ClearSearchResults();
    QCOMPARE(doc.GetSearchResultCount(), 0);
    // Search results are references, so clearing them must leave the events in the store.
    QCOMPARE(doc.GetEventCount(), 2);
}

void TstVantryDoc::deleteContentsSignalsFirst() {
    CVantryDoc doc;
    CEventItem* item = Add(doc, MakeEvent("x", Day(1999, 1, 1)));
    doc.MarkReminderSeen(item);
    // -1 is not a possible count, so a signal that did not arrive is told apart from one that
    // arrived after the events were deleted.
    int countAtSignal = -1;
    // Sender and receiver live in the same thread, so the lambda runs during the emit, inside
    // DeleteContents, and sees the store as it is at that moment.
    connect(&doc, &CVantryDoc::ContentsDeleting, this, [&] { countAtSignal = doc.GetEventCount(); });
    doc.SetModifiedFlag(true);
    doc.DeleteContents();
    QCOMPARE(countAtSignal, 1); // listeners drop their references while the events still exist
    QCOMPARE(doc.GetEventCount(), 0);
    QVERIFY(!doc.IsReminderSeen(item));
    QCOMPARE(doc.GetRepeatingCount(), 0);
    QVERIFY(doc.IsModified()); // the flag is the caller's business
}

void TstVantryDoc::dueRemindersAndExpiredEvents() {
    // Whole-store walks go by date key, then by insertion order within a day.
    CVantryDoc doc;
    auto late = MakeEvent("feb", Day(1999, 2, 1), 9);
    // 40 days before 1 February 09:00 is 23 December 1998 09:00, so this reminder is already due
    // on 10 January although its event is still to come.
    late->m_notify.SetReminder(int(NotifyUnit::Days), 40);
    Add(doc, std::move(late));
    auto early1 = MakeEvent("jan A", Day(1999, 1, 5), 9);
    early1->m_notify.SetReminder(int(NotifyUnit::Minutes), 5);
    Add(doc, std::move(early1));
    Add(doc, MakeEvent("jan B no reminder", Day(1999, 1, 5), 9));
    auto future = MakeEvent("march", Day(1999, 3, 1), 9);
    future->m_notify.SetReminder(int(NotifyUnit::Minutes), 5);
    Add(doc, std::move(future));
    auto daily = MakeEvent("daily", Day(1998, 12, 1), 9);
    MakeDaily(*daily, 1);
    Add(doc, std::move(daily));

    EventList due{nullptr};
    doc.GetDueReminders(COleDateTime(1999, 1, 10, 12, 0, 0), due);
    // "feb" was added first but has the later date key, so it comes second. "march" falls due at
    // 08:55 on 1 March and is left out.
    QCOMPARE(Names(due), QStringList({"jan A", "feb"}));
    // The due occurrence is the event's own start, 09:00, not the moment the reminder fell due,
    // 08:55.
    QCOMPARE(due[0]->GetDueOccurrence().m_dt, COleDateTime(1999, 1, 5, 9, 0, 0).m_dt);

    EventList expired{nullptr};
    // The limit is exclusive: "feb" falls on 1 February itself and is not expired. "daily" began
    // in December 1998, but its rule carries on past the limit, so it is kept too.
    doc.GetExpiredEvents(Day(1999, 2, 1), expired);
    QCOMPARE(Names(expired), QStringList({"jan A", "jan B no reminder"}));
}

void TstVantryDoc::checkNewRemindersReportsOnlyNewOnes() {
    CVantryDoc doc;
    auto event = MakeEvent("meeting", Day(1999, 1, 10), 9);
    event->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    CEventItem* item = Add(doc, std::move(event));

    // Due time is 09:00 less 15 minutes, 08:45. One minute earlier nothing is reported or marked
    // seen; at exactly 08:45 it is.
    m_clock->Set(ClockAt(1999, 1, 10, 8, 44));
    QVERIFY(!doc.CheckNewReminders());
    QVERIFY(!doc.IsReminderSeen(item));

    m_clock->Set(ClockAt(1999, 1, 10, 8, 45));
    QVERIFY(doc.CheckNewReminders());
    QVERIFY(item->m_notify.IsNewlyDue());
    QVERIFY(doc.IsReminderSeen(item));

    m_clock->Set(ClockAt(1999, 1, 10, 8, 46));
    // The reminder is still due but already in the seen set, so the check returns false. The
    // newly-due mark describes the latest check and is taken off again, while the seen entry
    // stays.
    QVERIFY(!doc.CheckNewReminders());
    QVERIFY(!item->m_notify.IsNewlyDue());
    QVERIFY(doc.IsReminderSeen(item));

    // A second reminder coming due is new; the first stays seen.
    auto second = MakeEvent("second", Day(1999, 1, 10), 9, 30);
    second->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    CEventItem* secondItem = Add(doc, std::move(second));
    // The second reminder falls due at 09:15. The first is still due after its event's 09:00
    // start, and the true result must come from the second alone.
    m_clock->Set(ClockAt(1999, 1, 10, 9, 16));
    QVERIFY(doc.CheckNewReminders());
    QVERIFY(!item->m_notify.IsNewlyDue());
    QVERIFY(secondItem->m_notify.IsNewlyDue());
}

void TstVantryDoc::checkNewRemindersAfterAcknowledgement() {
    // Daily at 09:00 with a one-hour reminder: acknowledged on the 10th, it comes due again on the 11th.
    CVantryDoc doc;
    auto event = MakeEvent("daily", Day(1999, 1, 10), 9);
    MakeDaily(*event, 1);
    event->m_notify.SetReminder(int(NotifyUnit::Hours), 1);
    CEventItem* item = Add(doc, std::move(event));

    m_clock->Set(ClockAt(1999, 1, 10, 8, 0));
    QVERIFY(doc.CheckNewReminders());
    item->m_notify.SetAcknowledged(COleDateTime(1999, 1, 10, 8, 10, 0));
    m_clock->Set(ClockAt(1999, 1, 10, 8, 11));
    // Acknowledged, the reminder is no longer due, and this check also drops it from the seen set.
    // Without that, the occurrence on the 11th would count as already seen and not be reported.
    QVERIFY(!doc.CheckNewReminders());
    QVERIFY(!doc.IsReminderSeen(item));
    // One minute before the next occurrence's reminder, 09:00 on the 11th less one hour, so the
    // acknowledgement still holds.
    m_clock->Set(ClockAt(1999, 1, 11, 7, 59));
    QVERIFY(!doc.CheckNewReminders());
    m_clock->Set(ClockAt(1999, 1, 11, 8, 0));
    QVERIFY(doc.CheckNewReminders());
    QVERIFY(item->m_notify.IsNewlyDue());
}

void TstVantryDoc::updateRepeatingListForgetsReminderNoLongerDue() {
    CVantryDoc doc;
    auto event = MakeEvent("meeting", Day(1999, 1, 10), 9);
    event->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    CEventItem* item = Add(doc, std::move(event));
    m_clock->Set(ClockAt(1999, 1, 10, 8, 50));
    QVERIFY(doc.CheckNewReminders());

    // Called here for an event that does not repeat: besides the repeating list, the call also
    // brings the seen set up to date after an edit.
    doc.UpdateRepeatingList(item); // still due: stays seen
    QVERIFY(doc.IsReminderSeen(item));

    // The reminder now falls due at 08:45 on the 12th, while the clock says 08:50 on the 10th. If
    // the seen entry stayed, the reminder could be taken for an old one when it does come due.
    item->SetStartDate(Day(1999, 1, 12)); // edited to a later day: no longer due
    doc.UpdateRepeatingList(item);
    QVERIFY(!doc.IsReminderSeen(item));
}

void TstVantryDoc::modifiedFlagAndSignal() {
    CVantryDoc doc;
    // Attached before the first change, so the counts below cover the document's whole life.
    QSignalSpy spy(&doc, &CVantryDoc::ModifiedChanged);
    QVERIFY(!doc.IsModified());
    CEventItem* a = Add(doc, MakeEvent("a", Day(1999, 1, 1)));
    Add(doc, MakeEvent("b", Day(1999, 1, 1)));
    QVERIFY(doc.IsModified());
    QCOMPARE(spy.count(), 1); // only changes are signalled
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    doc.SetModifiedFlag(false);
    doc.RemoveEvent(a);
    QVERIFY(doc.IsModified());
    // Clearing the flag was the second signal and the removal setting it again the third;
    // OnNewDocument below clears it once more for the fourth.
    QCOMPARE(spy.count(), 3);
    QVERIFY(doc.OnNewDocument());
    QVERIFY(!doc.IsModified());
    QCOMPARE(spy.count(), 4);
}

void TstVantryDoc::titleAndPath() {
    CVantryDoc doc;
    QCOMPARE(doc.GetTitle(), QString("Untitled"));
    QVERIFY(doc.GetPathName().isEmpty());
    QSignalSpy spy(&doc, &CVantryDoc::PathChanged);
    doc.SetPathName("/home/user/calendars/home.orv");
    // The title is the file name with its extension, without the directories.
    QCOMPARE(doc.GetTitle(), QString("home.orv"));
    QCOMPARE(doc.GetPathName(), QString("/home/user/calendars/home.orv"));
    QCOMPARE(spy.count(), 1);
    doc.OnNewDocument();
    QCOMPARE(doc.GetTitle(), QString("Untitled"));
    // Starting a new document drops the path, and that counts as a path change of its own.
    QCOMPARE(spy.count(), 2);
}

// Runs the tests under a QCoreApplication, without a GUI. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TstVantryDoc)
#include "tst_vantrydoc.moc"
