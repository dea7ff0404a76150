// The orders the store gives, each checked against the plain algorithm it stands for: SortByBeginTime
// against the literal exchange sort on random days full of equal begin times; the day lists
// (GetEventsOnDay, HasEventsOnDay, ForEachDayWithEvents) against the test of every rule on every
// day; the integer day keys against the text keys, and the order a save writes in.
#include "model/calendar.h"
#include "platform/archive.h"
#include "store/calendarformat.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QHash>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Element by element: Qt 6.4's QList == hands memcmp a null pointer for an empty list, which the
// undefined-behaviour sanitizer stops at.
bool SameEvents(const EventList& a, const EventList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The sort as its definition reads: for each position, each later event that begins earlier than the
// one held there is swapped with it.
void LiteralExchangeSort(EventList& list) {
    for (qsizetype i = 0; i < list.size(); ++i)
        for (qsizetype j = i + 1; j < list.size(); ++j)
            if (CEventTime::IsLaterThan(list[i]->m_begin, list[j]->m_begin))
                std::swap(list[i], list[j]);
}

// GetEventsOnDay as its definition reads: the day's array (repeating events only when they start on
// another day), then every rule of the repeating list, in list order, that occurs on the day.
EventList LiteralEventsOnDay(const CVantryDoc& doc, const std::vector<CEventItem*>& repeating,
                             const COleDateTime& day) {
    EventList out;
    if (const CEventArray* array = doc.FindDayArray(GetDateKey(day)))
        for (qsizetype i = 0; i < array->GetSize(); ++i) {
            CEventItem* event = array->GetAt(i);
            if (!event->IsRepeating() || !IsSameDay(event->GetStartDate(), day))
                out.append(event);
        }
    for (CEventItem* event : repeating)
        if (event->m_repeat.OccursOn(event->GetStartDate(), day, true))
            out.append(event);
    return out;
}

QString Describe(const EventList& list) {
    QStringList parts;
    for (const CEventItem* e : list)
        parts << QStringLiteral("%1@%2").arg(e->GetDescription()).arg(e->m_begin.GetMinuteOfDay());
    return parts.join(u' ');
}

// A rule with values of every kind, some of them beyond what the editor stores (an interval of 0 or
// below, ordinal 5, day kinds 0 and 11, day 31 of short months, month 13).
void RandomRule(CEventRepeat& rule, std::mt19937& rng) {
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    WeekdayFlags weekdays{};
    for (int i = 0; i < 1 + pick(3); ++i)
        weekdays[size_t(pick(7))] = 1;
    const bool odd = pick(12) == 0;
    switch (pick(6)) {
    case 0:
        rule.SetRule(int(RepeatKind::Daily), odd ? pick(3) - 2 : 1 + pick(40), 0, 0, weekdays);
        break;
    case 1:
        rule.SetRule(int(RepeatKind::Weekly), odd ? pick(3) - 2 : 1 + pick(5), 0, 0, weekdays);
        break;
    case 2:
        rule.SetRule(int(RepeatKind::MonthlyByDay), odd ? 32 - pick(40) : 1 + pick(31),
                     odd ? pick(2) : 1 + pick(4), 0, weekdays);
        break;
    case 3:
        rule.SetRule(int(RepeatKind::MonthlyByPosition), pick(odd ? 7 : 5) - (odd ? 1 : 0),
                     pick(odd ? 13 : 10) + (odd ? 0 : 1), odd ? pick(2) : 1 + pick(4), weekdays);
        break;
    case 4:
        rule.SetRule(int(RepeatKind::YearlyByDate), odd ? pick(14) : 1 + pick(12),
                     odd ? pick(33) : 1 + pick(31), 0, weekdays);
        break;
    default:
        rule.SetRule(int(RepeatKind::YearlyByPosition), pick(odd ? 7 : 5) - (odd ? 1 : 0),
                     pick(odd ? 13 : 10) + (odd ? 0 : 1), odd ? pick(14) : 1 + pick(12), weekdays);
        break;
    }
    if (pick(12) == 0)
        rule.m_kind = 6 + pick(3); // no such kind: never occurs
}

// Every weekly rule's week start matters in some of the rows: the test runs in two locales.
struct SCalendar {
    CVantryDoc doc;
    std::vector<CEventItem*> repeating; // in the order the store lists them
};

void FillCalendar(SCalendar& c, unsigned seed, int rules, int singles) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const COleDateTime first(1998, 1, 1, 0, 0, 0);
    for (int i = 0; i < rules + singles; ++i) {
        auto event = std::make_unique<CEventItem>();
        event->SetDescription(QString::number(i));
        event->m_begin.Set(pick(3) * 7, 0, true);
        event->SetStartDate(first + COleDateTimeSpan(double(pick(4 * 366))));
        const bool rule = i < rules ? true : false;
        if (rule) {
            RandomRule(event->m_repeat, rng);
            switch (pick(16)) {
            case 0: // a start with a time of day, as only a file holds
                event->m_startDate.m_dt += 0.25 + pick(3) * 0.25;
                break;
            case 1: // a start long before the days asked
                event->SetStartDate(COleDateTime(1901 + pick(50), 1 + pick(12), 1 + pick(28), 0, 0, 0));
                break;
            case 2: // a start the calendar cannot split into a date
                event->m_startDate = COleDateTime(pick(2) ? -800000.0 : NAN, DateTimeStatus::Valid);
                break;
            default:
                break;
            }
            if (pick(3) == 0)
                event->m_repeat.SetEndDate(event->GetStartDate() +
                                           COleDateTimeSpan(double(pick(900)) + pick(2) * 0.5));
            else if (pick(20) == 0)
                event->m_repeat.SetEndDate(COleDateTime(1e9, DateTimeStatus::Valid));
        }
        CEventItem* stored = c.doc.AddEvent(std::move(event));
        if (stored->IsRepeating())
            c.repeating.push_back(stored);
    }
    // Changed in place, without being filed again: listed as their fields say.
    const EventList all = c.doc.GetAllEvents();
    for (int i = 0; i < 5 && !all.isEmpty(); ++i)
        all[pick(int(all.size()))]->m_startDate += COleDateTimeSpan(double(1 + pick(30)));
    for (int i = 0; i < 3 && !c.repeating.empty(); ++i)
        c.repeating[size_t(pick(int(c.repeating.size())))]->m_repeat.SetOn(false);
}

} // namespace

class TstStoreOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sortGivesTheExchangeSortsOrder_data();
    void sortGivesTheExchangeSortsOrder();
    void sortOfTheDocumentedExample();
    void sortOfLongListsOfTies_data();
    void sortOfLongListsOfTies();
    void dayListsAreEveryRuleTestedOnEveryDay_data();
    void dayListsAreEveryRuleTestedOnEveryDay();
    void dayWalkStopsWhenAsked();
    void dayKeysOrderAsTheirTexts();
    void textKeysFindTheirArrays();
    void saveWritesDaysInKeyOrder();
    void loadingKeepsTheFileOrder();
    void takingManyGivesThePlacesOfOneByOne_data();
    void takingManyGivesThePlacesOfOneByOne();
    void ruleChangesReachTheDayLists_data();
    void ruleChangesReachTheDayLists();
};

void TstStoreOrder::sortGivesTheExchangeSortsOrder_data() {
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("times"); // distinct begin times to draw from; 0: any value a file can hold
    QTest::addColumn<int>("lists");
    QTest::newRow("short lists, two times") << 20 << 2 << 3000;
    QTest::newRow("short lists, five times") << 20 << 5 << 3000;
    QTest::newRow("medium lists, three times") << 200 << 3 << 400;
    QTest::newRow("medium lists, twenty times") << 200 << 20 << 400;
    QTest::newRow("medium lists, every minute") << 200 << 1440 << 200;
    QTest::newRow("long lists, quarter hours") << 1200 << 96 << 30;
    QTest::newRow("long lists, four times") << 1200 << 4 << 30;
    QTest::newRow("times of a damaged file") << 300 << 0 << 200;
}

void TstStoreOrder::sortGivesTheExchangeSortsOrder() {
    QFETCH(int, maxSize);
    QFETCH(int, times);
    QFETCH(int, lists);
    std::mt19937 rng(unsigned(maxSize * 7919 + times));
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    static const int kDamaged[][2] = {{0, 0}, {25, 70}, {-1, 5}, {2147483647, 59}, {-2147483647 - 1, -1},
                                      {9, 0}};
    for (int l = 0; l < lists; ++l) {
        const int size = pick(maxSize + 1);
        // Runs of one time, as a day's own events and its rules often give.
        std::vector<CEventItem> events(static_cast<size_t>(size));
        EventList list;
        int run = 0;
        int minute = 0;
        for (int i = 0; i < size; ++i) {
            if (run-- <= 0) {
                minute = times > 0 ? pick(times) : pick(6);
                run = pick(4) == 0 ? pick(8) : 0;
            }
            if (times > 0)
                events[size_t(i)].m_begin.Set(times > 60 ? minute / 60 : minute, times > 60 ? minute % 60 : 0,
                                              pick(2) == 0);
            else
                events[size_t(i)].m_begin.Set(kDamaged[minute][0], kDamaged[minute][1], true);
            events[size_t(i)].SetDescription(QString::number(i));
            list.append(&events[size_t(i)]);
        }
        if (pick(5) == 0) { // in order, or the other way round
            const bool backwards = pick(2) == 0;
            std::stable_sort(list.begin(), list.end(), [backwards](const CEventItem* a, const CEventItem* b) {
                return backwards ? CEventTime::IsLaterThan(a->m_begin, b->m_begin)
                                 : CEventTime::IsEarlierThan(a->m_begin, b->m_begin);
            });
        }
        EventList expected = list;
        LiteralExchangeSort(expected);
        CVantryDoc::SortByBeginTime(list);
        if (list != expected)
            QFAIL(qPrintable(QStringLiteral("list %1 of %2 events\n got      %3\n expected %4")
                                 .arg(l)
                                 .arg(size)
                                 .arg(Describe(list), Describe(expected))));
    }
}

void TstStoreOrder::sortOfTheDocumentedExample() {
    // 10:00, 09:00, 09:00 as A, B, C give B, C, A; among eighteen the exchange moves ties apart.
    CEventItem a, b, c;
    a.m_begin.Set(10, 0, true);
    b.m_begin.Set(9, 0, true);
    c.m_begin.Set(9, 0, true);
    EventList list{&a, &b, &c};
    CVantryDoc::SortByBeginTime(list);
    QCOMPARE(list, (EventList{&b, &c, &a}));

    std::vector<CEventItem> events(18);
    EventList many;
    for (int i = 0; i < 18; ++i) {
        events[size_t(i)].m_begin.Set(i % 3 == 0 ? 10 : 9, 0, true);
        many.append(&events[size_t(i)]);
    }
    EventList expected = many;
    LiteralExchangeSort(expected);
    QVERIFY(expected != [&] { // not merely the stable order
        EventList stable = many;
        std::stable_sort(stable.begin(), stable.end(), [](const CEventItem* x, const CEventItem* y) {
            return CEventTime::IsEarlierThan(x->m_begin, y->m_begin);
        });
        return stable;
    }());
    CVantryDoc::SortByBeginTime(many);
    QCOMPARE(many, expected);
}

namespace {

// count copies of one minute of the day.
QList<int> Same(int count, int minute) {
    return QList<int>(count, minute);
}

// count minutes cycling through the given ones.
QList<int> Cycle(int count, const QList<int>& minutes) {
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << minutes[i % minutes.size()];
    return out;
}

} // namespace

// Lists past the sixteen that the plain exchange is left to, each path of the fast one (sorted
// positions below 128 events, counted from 128 on, sorted again for hours no day has), with so many
// ties that any other order of equal events shows.
void TstStoreOrder::sortOfLongListsOfTies_data() {
    QTest::addColumn<QList<int>>("minutes"); // begin times in list order, hour * 60 + minute
    const int nine = 9 * 60;
    const int late = 30 * 60; // hour 30, as a damaged file holds: not a minute of a day
    QTest::newRow("17: one earlier last") << Same(16, nine) + QList<int>{nine - 60};
    QTest::newRow("17: one later first") << QList<int>{nine + 60} + Same(16, nine);
    QTest::newRow("17: one earlier in the middle") << Same(8, nine) + QList<int>{0} + Same(8, nine);
    QTest::newRow("17: two times alternating") << Cycle(17, {nine + 30, nine});
    QTest::newRow("40: one earlier last") << Same(39, nine) + QList<int>{nine - 1};
    QTest::newRow("40: one later first") << QList<int>{nine + 1} + Same(39, nine);
    QTest::newRow("40: three times in turn") << Cycle(40, {nine + 60, nine, nine + 60, nine - 60, nine});
    QTest::newRow("127: one earlier last") << Same(126, nine) + QList<int>{nine - 1};
    QTest::newRow("127: two times alternating") << Cycle(127, {nine + 1, nine});
    QTest::newRow("200: one earlier last") << Same(199, nine) + QList<int>{nine - 1};
    QTest::newRow("200: one later first") << QList<int>{nine + 1} + Same(199, nine);
    QTest::newRow("200: four times in turn") << Cycle(200, {nine + 60, nine, nine + 30, nine - 60});
    QTest::newRow("200 with damaged hours: one earlier last") << Same(199, late) + QList<int>{nine};
    QTest::newRow("200 with damaged hours: one later first") << QList<int>{late + 1} + Same(199, late);
    QTest::newRow("200 with damaged hours: three times in turn")
        << Cycle(200, {late, nine, late + 60, nine, late});
    QTest::newRow("40 with damaged hours: two times alternating") << Cycle(40, {late, nine});
}

void TstStoreOrder::sortOfLongListsOfTies() {
    QFETCH(QList<int>, minutes);
    std::vector<CEventItem> events(size_t(minutes.size()));
    EventList list;
    for (qsizetype i = 0; i < minutes.size(); ++i) {
        events[size_t(i)].m_begin.Set(minutes[i] / 60, minutes[i] % 60, true);
        events[size_t(i)].SetDescription(QString::number(i));
        list.append(&events[size_t(i)]);
    }
    EventList expected = list;
    LiteralExchangeSort(expected);
    CVantryDoc::SortByBeginTime(list);
    QVERIFY2(
        SameEvents(list, expected),
        qPrintable(QStringLiteral("\n got      %1\n expected %2").arg(Describe(list), Describe(expected))));
}

void TstStoreOrder::dayListsAreEveryRuleTestedOnEveryDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("weeks from Sunday") << "en_US" << 11u;
    QTest::newRow("weeks from Monday") << "de_DE" << 12u;
    QTest::newRow("weeks from Saturday") << "ar_EG" << 13u;
}

void TstStoreOrder::dayListsAreEveryRuleTestedOnEveryDay() {
    QFETCH(QString, locale);
    QFETCH(unsigned, seed);
    QLocale::setDefault(QLocale(locale));
    SCalendar c;
    FillCalendar(c, seed, 400, 600);
    // Four years and their edges, each day alone and as one walk.
    const COleDateTime from(1997, 12, 1, 0, 0, 0);
    const COleDateTime to(2002, 2, 28, 0, 0, 0);
    std::vector<std::pair<long, EventList>> walked;
    c.doc.ForEachDayWithEvents(from, to, [&](const COleDateTime& day, EventList& events) {
        long number = 0;
        day.GetDayNumber(number);
        walked.emplace_back(number, events);
        events.clear(); // the walk's own list may be changed
        return true;
    });
    size_t w = 0;
    int listed = 0;
    EventList list;
    for (COleDateTime day = from; day <= to; day += COleDateTimeSpan(1.0)) {
        const EventList expected = LiteralEventsOnDay(c.doc, c.repeating, day);
        c.doc.GetEventsOnDay(day, list);
        QVERIFY2(SameEvents(list, expected), qPrintable(Text(day) + QStringLiteral(": ") + Describe(list) +
                                                        QStringLiteral(" instead of ") + Describe(expected)));
        QCOMPARE(c.doc.HasEventsOnDay(day), !expected.isEmpty());
        if (expected.isEmpty())
            continue;
        ++listed;
        long number = 0;
        day.GetDayNumber(number);
        QVERIFY2(w < walked.size() && walked[w].first == number,
                 qPrintable(Text(day) + QStringLiteral(" not walked")));
        QVERIFY2(SameEvents(walked[w].second, expected),
                 qPrintable(Text(day) + QStringLiteral(" walked as ") + Describe(walked[w].second)));
        ++w;
    }
    QCOMPARE(w, walked.size());
    QVERIFY(listed > 1000); // the calendar is full enough to mean something
    // A day with a time of day is listed as that moment's day is tested.
    const COleDateTime noon = COleDateTime(1999, 6, 1, 12, 0, 0);
    c.doc.GetEventsOnDay(noon, list);
    QCOMPARE(list, LiteralEventsOnDay(c.doc, c.repeating, noon));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void TstStoreOrder::dayWalkStopsWhenAsked() {
    SCalendar c;
    FillCalendar(c, 5, 50, 50);
    int visits = 0;
    c.doc.ForEachDayWithEvents(Day(1998, 1, 1), Day(2001, 12, 31),
                               [&](const COleDateTime&, EventList&) { return ++visits < 3; });
    QCOMPARE(visits, 3);
    // Days from a moment: one at a time, each at that time of day, as far as the last day allows.
    EventList days;
    QStringList texts;
    c.doc.GetEventsInRange(Day(1998, 3, 1), Day(1998, 2, 1), days, texts);
    QVERIFY(days.isEmpty());
    int walked = 0;
    bool same = true;
    c.doc.ForEachDayWithEvents(
        At(1998, 3, 1, 12, 0), At(1998, 6, 1, 11, 0), [&](const COleDateTime& day, EventList& events) {
            ++walked;
            EventList expected;
            c.doc.GetEventsOnDay(day, expected);
            same = same && day.GetHour() == 12 && SameEvents(events, expected) && day < At(1998, 6, 1, 0, 0);
            return true;
        });
    QVERIFY(same);
    QVERIFY(walked > 10);
}

void TstStoreOrder::dayKeysOrderAsTheirTexts() {
    std::mt19937 rng(3);
    std::vector<COleDateTime> dates = {COleDateTime::Invalid(),
                                       COleDateTime::Null(),
                                       COleDateTime(NAN, DateTimeStatus::Valid),
                                       COleDateTime(COleDateTime::kMinDate, DateTimeStatus::Valid),
                                       COleDateTime(COleDateTime::kMaxDate, DateTimeStatus::Valid),
                                       COleDateTime(COleDateTime::kMaxDate + 0.5, DateTimeStatus::Valid),
                                       COleDateTime(-1.0, DateTimeStatus::Valid),
                                       COleDateTime(-1.75, DateTimeStatus::Valid),
                                       COleDateTime(-0.999999999, DateTimeStatus::Valid),
                                       COleDateTime(36000.999999999, DateTimeStatus::Valid),
                                       COleDateTime(36000.9999, DateTimeStatus::Valid)};
    for (int i = 0; i < 3000; ++i) {
        const double whole = double(int(rng() % 3000000u) - 700000);
        const double fraction = (rng() % 4u == 0) ? 0.0 : double(rng() % 1000000u) / 1000000.0;
        dates.emplace_back(whole + (whole < 0 ? -fraction : fraction), DateTimeStatus::Valid);
    }
    for (const COleDateTime& a : dates) {
        const DayKey key = DayKeyOf(a);
        QCOMPARE(DayKeyText(key), GetDateKey(a));
        QCOMPARE(DayKeyFromText(GetDateKey(a)), key);
    }
    for (int i = 0; i < 20000; ++i) {
        const COleDateTime& a = dates[rng() % dates.size()];
        const COleDateTime& b = dates[rng() % dates.size()];
        QCOMPARE(DayKeyOf(a) < DayKeyOf(b), GetDateKey(a) < GetDateKey(b));
        QCOMPARE(DayKeyOf(a) == DayKeyOf(b), GetDateKey(a) == GetDateKey(b));
    }
    QCOMPARE(DayKeyFromText(QStringLiteral("19990230")), kNoDayKey);
    QCOMPARE(DayKeyFromText(QStringLiteral("1999053")), kNoDayKey);
    QCOMPARE(DayKeyFromText(QStringLiteral("1999-5-3")), kNoDayKey);
    QCOMPARE(DayKeyFromText(QString()), kNoDayKey);
    QCOMPARE(DayKeyText(kNoDayKey), QString());
}

void TstStoreOrder::textKeysFindTheirArrays() {
    CVantryDoc doc;
    CEventItem* may = doc.AddEvent(std::make_unique<CEventItem>());
    may->SetStartDate(Day(1999, 5, 3));
    auto damaged = std::make_unique<CEventItem>();
    damaged->m_startDate = COleDateTime::Invalid();
    CEventItem* broken = doc.AddEvent(std::move(damaged));
    // may was filed under the zero date, before its start date changed.
    QCOMPARE(doc.FindDayArray(QStringLiteral("18991230"))->Find(may), 0);
    QVERIFY(!doc.FindDayArray(QStringLiteral("19990503")));
    QCOMPARE(doc.FindDayArray(GetDateKey(COleDateTime::Invalid()))->Find(broken), 0);
    QCOMPARE(doc.FindDayArray(COleDateTime::Null())->Find(broken), 0);
    QCOMPARE(doc.PlaceOf(broken).key, kUnsplitDayKey);
    QCOMPARE(doc.PlaceOf(broken).dayIndex, 0);
}

void TstStoreOrder::saveWritesDaysInKeyOrder() {
    // Records in any order are saved day by day in the order of their text keys (the day table's own
    // order), each day's in the order they came; a save of that file gives the same bytes again.
    std::mt19937 rng(9);
    std::vector<std::unique_ptr<CEventItem>> records;
    for (int i = 0; i < 3000; ++i) {
        auto event = std::make_unique<CEventItem>();
        event->SetDescription(QString::number(i));
        const int kind = int(rng() % 20u);
        if (kind == 0)
            event->m_startDate = COleDateTime::Invalid();
        else if (kind == 1)
            event->m_startDate = COleDateTime(-double(rng() % 600000u) - 0.5, DateTimeStatus::Valid);
        else
            event->m_startDate =
                COleDateTime(double(rng() % 80000u) + (kind == 2 ? 0.99999999 : 0.0), DateTimeStatus::Valid);
        records.push_back(std::move(event));
    }
    QList<CEventItem*> expected;
    for (const auto& r : records)
        expected.append(r.get());
    std::stable_sort(expected.begin(), expected.end(), [](const CEventItem* a, const CEventItem* b) {
        return GetDateKey(a->GetStartDate()) < GetDateKey(b->GetStartDate());
    });
    CArchive written;
    WriteCalendar(written, expected);

    CArchive shuffled;
    QList<CEventItem*> order;
    for (const auto& r : records)
        order.append(r.get());
    WriteCalendar(shuffled, order);
    CVantryDoc doc;
    QVERIFY(doc.LoadFromBytes(shuffled.Bytes(), QStringLiteral("shuffled.orv")).ok);
    QCOMPARE(doc.GetEventCount(), 3000);
    const QByteArray saved = doc.SaveToBytes();
    QVERIFY(saved == written.Bytes());
    CVantryDoc again;
    QVERIFY(again.LoadFromBytes(saved, QStringLiteral("saved.orv")).ok);
    QVERIFY(again.SaveToBytes() == saved);
}

QTEST_GUILESS_MAIN(TstStoreOrder)
#include "tst_storeorder.moc"

void TstStoreOrder::loadingKeepsTheFileOrder() {
    // A file out of day order, days on both sides of 31 December 2100 and before 30 December 1899: the
    // repeating list keeps the file's order, each day's array its records in file order, and the
    // arrays are found again when events are added and after the calendar is opened anew.
    const std::vector<COleDateTime> days = {
        COleDateTime(2100, 12, 31, 0, 0, 0), COleDateTime(1900, 1, 1, 0, 0, 0),
        COleDateTime(2101, 1, 1, 0, 0, 0),   COleDateTime(1899, 12, 29, 0, 0, 0),
        COleDateTime(1899, 12, 30, 0, 0, 0), COleDateTime(1999, 5, 3, 0, 0, 0)};
    std::mt19937 rng(16);
    std::vector<std::unique_ptr<CEventItem>> records;
    for (int i = 0; i < 600; ++i) {
        auto event = std::make_unique<CEventItem>();
        event->SetDescription(QString::number(i));
        event->SetStartDate(days[rng() % days.size()]);
        if (rng() % 3 == 0)
            event->m_repeat.SetRule(int(RepeatKind::Daily), 1 + int(rng() % 5), 0, 0, WeekdayFlags{});
        records.push_back(std::move(event));
    }
    QList<CEventItem*> order;
    for (const auto& r : records)
        order.append(r.get());
    CArchive file;
    WriteCalendar(file, order);

    CVantryDoc doc;
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(doc.LoadFromBytes(file.Bytes(), QStringLiteral("shuffled.orv")).ok);
        QCOMPARE(doc.GetEventCount(), 600);
        QStringList repeating;
        QHash<DayKey, QStringList> byDay;
        for (const auto& r : records) {
            if (r->IsRepeating())
                repeating << r->GetDescription();
            byDay[DayKeyOf(r->GetStartDate())] << r->GetDescription();
        }
        QCOMPARE(doc.GetRepeatingCount(), int(repeating.size()));
        QStringList repeatingLoaded(repeating.size());
        for (CEventItem* event : doc.GetAllEvents())
            if (const qsizetype at = doc.PlaceOf(event).repeatingIndex; at >= 0)
                repeatingLoaded[at] = event->GetDescription();
        QCOMPARE(repeatingLoaded, repeating);
        for (const COleDateTime& day : days) {
            const CEventArray* array = doc.FindDayArray(day);
            QVERIFY(array);
            QStringList loaded;
            for (qsizetype i = 0; i < array->GetSize(); ++i)
                loaded << array->GetAt(i)->GetDescription();
            QCOMPARE(loaded, byDay[DayKeyOf(day)]);
            // A new event of that day joins the same array, at its end.
            auto added = std::make_unique<CEventItem>();
            added->SetStartDate(day);
            const CEventItem* item = doc.AddEvent(std::move(added));
            QCOMPARE(doc.FindDayArray(day), array);
            QCOMPARE(array->Find(item), array->GetSize() - 1);
        }
        QVERIFY(!doc.FindDayArray(COleDateTime(2000, 1, 1, 0, 0, 0)));
    }
}

namespace {

QStringList Descriptions(const EventList& events) {
    QStringList texts;
    for (const CEventItem* e : events)
        texts << (e ? e->GetDescription() : QStringLiteral("-"));
    return texts;
}

// What a store lists: its events in the day table's order, its search results, and each day's list
// from 1997 to 2002 (rules in the repeating list's order).
QStringList Listing(const CVantryDoc& doc) {
    QStringList texts = Descriptions(doc.GetAllEvents());
    texts << QStringLiteral("|");
    for (int i = 0; i < doc.GetSearchResultCount(); ++i)
        texts << doc.GetSearchResult(i)->GetDescription();
    texts << QStringLiteral("|");
    doc.ForEachDayWithEvents(COleDateTime(1997, 12, 1, 0, 0, 0), COleDateTime(2002, 2, 28, 0, 0, 0),
                             [&texts](const COleDateTime& day, EventList& events) {
                                 texts << Text(day) << Descriptions(events);
                                 return true;
                             });
    return texts;
}

} // namespace

void TstStoreOrder::takingManyGivesThePlacesOfOneByOne_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("searched");
    QTest::newRow("from the last, as Delete All walks its rows") << "last" << false;
    QTest::newRow("from the first") << "first" << false;
    QTest::newRow("in no order") << "shuffled" << false;
    QTest::newRow("in no order, every event a search result") << "shuffled" << true;
    QTest::newRow("some named twice, and a null") << "twice" << true;
    QTest::newRow("with events changed in place, not under their keys") << "in place" << true;
}

// TakeEvents on many events at once gives each the place (key, day index, repeating index) that
// taking them one after another gives, leaves the same lists, and RestoreEvents puts them all back.
void TstStoreOrder::takingManyGivesThePlacesOfOneByOne() {
    QFETCH(QString, order);
    QFETCH(bool, searched);
    SCalendar many;
    SCalendar single;
    FillCalendar(many, 21, 200, 300);
    FillCalendar(single, 21, 200, 300);
    if (searched)
        for (SCalendar* c : {&many, &single})
            for (CEventItem* e : c->doc.GetAllEvents())
                c->doc.AddSearchResult(e);
    const QStringList before = Listing(many.doc);
    QCOMPARE(Listing(single.doc), before);
    QHash<QString, CEventItem*> singleByText;
    for (CEventItem* e : single.doc.GetAllEvents())
        singleByText.insert(e->GetDescription(), e);

    // Two events of three, so that most arrays and the repeating list keep some.
    const EventList all = many.doc.GetAllEvents();
    EventList chosen;
    for (qsizetype i = 0; i < all.size(); ++i)
        if (i % 3 != 1 && (order == QLatin1String("in place") || many.doc.Holds(all[i])))
            chosen.append(all[i]);
    std::mt19937 rng(5);
    if (order == QLatin1String("last"))
        std::reverse(chosen.begin(), chosen.end());
    else if (order != QLatin1String("first"))
        std::shuffle(chosen.begin(), chosen.end(), rng);
    if (order == QLatin1String("twice")) {
        chosen += chosen.mid(0, 40);
        chosen.insert(10, nullptr);
    }
    EventList mirrored;
    for (const CEventItem* e : std::as_const(chosen))
        mirrored.append(e ? singleByText.value(e->GetDescription()) : nullptr);

    std::vector<STakenEvent> taken = many.doc.TakeEvents(chosen);
    std::vector<STakenEvent> oneByOne;
    for (CEventItem* e : std::as_const(mirrored))
        for (STakenEvent& t : single.doc.TakeEvents({e}))
            oneByOne.push_back(std::move(t));
    QCOMPARE(taken.size(), oneByOne.size());
    QVERIFY(taken.size() > 250);
    for (size_t k = 0; k < taken.size(); ++k) {
        const QString what = taken[k].event->GetDescription();
        QCOMPARE(what, oneByOne[k].event->GetDescription());
        QVERIFY2(taken[k].place.key == oneByOne[k].place.key, qPrintable(what));
        QVERIFY2(taken[k].place.dayIndex == oneByOne[k].place.dayIndex, qPrintable(what));
        QVERIFY2(taken[k].place.repeatingIndex == oneByOne[k].place.repeatingIndex, qPrintable(what));
    }
    QCOMPARE(Listing(many.doc), Listing(single.doc));
    for (const STakenEvent& t : taken)
        QVERIFY(!many.doc.FindByUid(t.event->m_uid));

    many.doc.RestoreEvents(taken);
    single.doc.RestoreEvents(oneByOne);
    const QStringList restored = Listing(many.doc);
    QCOMPARE(Listing(single.doc), restored);
    // Every event back in its place, found by its UID again; only the search results stay without them.
    // (An event not under its key is not taken, but leaves the repeating list, as Take says.)
    if (order == QLatin1String("in place"))
        return;
    const qsizetype results = before.indexOf(QStringLiteral("|"));
    QCOMPARE(restored.mid(0, results), before.mid(0, results));
    QCOMPARE(restored.mid(restored.lastIndexOf(QStringLiteral("|"))),
             before.mid(before.lastIndexOf(QStringLiteral("|"))));
    for (CEventItem* e : many.doc.GetAllEvents())
        QCOMPARE(many.doc.FindByUid(e->m_uid), e);
}

void TstStoreOrder::ruleChangesReachTheDayLists_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QDate>("day");
    QTest::newRow("a yearly rule moved to April") << "yearly" << QDate(2001, 4, 10);
    QTest::newRow("every second month instead of every third") << "interval" << QDate(2000, 5, 10);
    QTest::newRow("a To date moved a year later") << "to" << QDate(2002, 3, 10);
    QTest::newRow("a rule changed in place, then filed again") << "in place" << QDate(2001, 4, 10);
    QTest::newRow("a single event given a rule") << "new rule" << QDate(2003, 7, 10);
}

// The day lists follow a rule's change at once, also in months listed before the change.
void TstStoreOrder::ruleChangesReachTheDayLists() {
    QFETCH(QString, change);
    QFETCH(QDate, day);
    CVantryDoc doc;
    auto made = std::make_unique<CEventItem>();
    made->SetDescription(QStringLiteral("rule"));
    made->SetStartDate(COleDateTime(2000, 3, 10, 0, 0, 0));
    if (change == QLatin1String("yearly") || change == QLatin1String("in place"))
        made->m_repeat.SetRule(int(RepeatKind::YearlyByDate), 3, 10, 0, {});
    else if (change == QLatin1String("interval") || change == QLatin1String("to"))
        made->m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 10, 3, 0, {});
    if (change == QLatin1String("to"))
        made->m_repeat.SetEndDate(COleDateTime(2001, 12, 31, 0, 0, 0));
    CEventItem* event = doc.AddEvent(std::move(made));
    const COleDateTime date(day.year(), day.month(), day.day(), 0, 0, 0);
    EventList list;
    doc.GetEventsOnDay(date, list);
    QVERIFY(list.isEmpty());
    QVERIFY(!doc.HasEventsOnDay(date));

    CEventItem edited(*event);
    if (change == QLatin1String("yearly")) {
        edited.m_repeat.m_first = 4;
    } else if (change == QLatin1String("interval")) {
        edited.m_repeat.m_second = 2;
    } else if (change == QLatin1String("to")) {
        edited.m_repeat.SetEndDate(COleDateTime(2002, 12, 31, 0, 0, 0));
    } else if (change == QLatin1String("new rule")) {
        edited.m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 10, 1, 0, {});
    }
    if (change == QLatin1String("in place")) {
        event->m_repeat.m_first = 4;
        doc.UpdateRepeatingList(event);
    } else {
        doc.ApplyEdit(event, edited);
    }
    doc.GetEventsOnDay(date, list);
    QCOMPARE(Descriptions(list), QStringList{QStringLiteral("rule")});
    QVERIFY(doc.HasEventsOnDay(date));
    int walked = 0;
    doc.ForEachDayWithEvents(date, date, [&walked](const COleDateTime&, EventList& events) {
        walked += int(events.size());
        return true;
    });
    QCOMPARE(walked, 1);
}
