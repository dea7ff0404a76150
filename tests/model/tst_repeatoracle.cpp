// The recurrence rule against an independent oracle: for many random rules of every kind, the days on
// which OccursOn holds over five years are exactly the days of libical's expansion of the rule's RRULE
// (RepeatToRRule), with both Sunday and Monday as the first day of the week; and the rule read back from
// that RRULE (RRuleToRepeat) occurs on the same days.
//
// DTSTART is always placed on an occurrence (start := GetNextOccurrence), as the store keeps events.
// The generator keeps to the values the editor accepts: out-of-range ordinals and day kinds have no
// RRULE form (they never occur, which the rule's own tests check).
#include "model/calendar.h"
#include "model/eventrepeat.h"
#include "model/rrule.h"
#include "testdates.h"

#include <QLocale>
#include <QTest>

#include <libical/ical.h>

#include <random>
#include <set>
#include <string>

namespace {

std::string DateText(const COleDateTime& date) {
    return GetDateKey(date).toStdString();
}

// The RRULE of a rule, its weeks beginning on firstDay (1 = Sunday).
std::string RRule(const CEventRepeat& rule, int firstDay) {
    return RepeatToRRule(rule, firstDay).toStdString();
}

// The days of the RRULE from start that fall in [first, last]; false when libical refuses the rule.
bool Expand(const std::string& rrule, const COleDateTime& start, const COleDateTime& first,
            const COleDateTime& last, std::set<long>& days) {
    const icalrecurrencetype recur = icalrecurrencetype_from_string(rrule.c_str());
    if (recur.freq == ICAL_NO_RECURRENCE)
        return false;
    // A DATE value parsed from its text; a hand-filled icaltimetype confuses the iterator.
    const icaltimetype dtstart = icaltime_from_string(DateText(start).c_str());
    icalrecur_iterator* it = icalrecur_iterator_new(recur, dtstart);
    if (!it)
        return false;
    // Five years hold at most 1827 days; more steps than that mean the expansion does not advance.
    int steps = 0;
    bool advancing = true;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(it)) {
        const COleDateTime day = Day(t.year, t.month, t.day);
        if (day > last)
            break;
        if (day >= first)
            days.insert(long(day.m_dt));
        if (++steps > 2000) {
            advancing = false;
            break;
        }
    }
    icalrecur_iterator_free(it);
    return advancing;
}

CEventRepeat RandomRule(std::mt19937& rng, int kind) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    CEventRepeat r;
    WeekdayFlags flags{};
    switch (kind) {
    case 0:
        r.SetRule(0, pick(0, 5) == 0 ? pick(1, 999) : pick(1, 40), 0, 0, flags);
        break;
    case 1:
        while (flags == WeekdayFlags{})
            for (auto& f : flags)
                f = pick(0, 2) == 0 ? 1 : 0;
        r.SetRule(1, pick(0, 5) == 0 ? pick(1, 99) : pick(1, 6), 0, 0, flags);
        break;
    case 2:
        r.SetRule(2, pick(0, 2) == 0 ? pick(28, 31) : pick(1, 31),
                  pick(0, 5) == 0 ? pick(1, 99) : pick(1, 13), 0, flags);
        break;
    case 3:
        r.SetRule(3, pick(0, 4), pick(1, 10), pick(0, 5) == 0 ? pick(1, 99) : pick(1, 13), flags);
        break;
    case 4: {
        const int month = pick(1, 12);
        int day = pick(0, 3) == 0 ? 29 : pick(1, 31);
        while (!IsValidMonthDay(month, day))
            day = pick(1, 31);
        r.SetRule(4, month, day, 0, flags);
        break;
    }
    default:
        r.SetRule(5, pick(0, 4), pick(1, 10), pick(1, 12), flags);
        break;
    }
    return r;
}

} // namespace

class TstRepeatOracle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void knownRulesExpand();
    void sameDaysAsLibical_data();
    void sameDaysAsLibical();
};

void TstRepeatOracle::cleanup() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The oracle itself reads the mapping as intended on rules whose days are known.
void TstRepeatOracle::knownRulesExpand() {
    std::set<long> days;
    CEventRepeat lastWeekday;
    lastWeekday.SetRule(3, kOrdinalLast, kDayKindWeekday, 1, WeekdayFlags{});
    QVERIFY(Expand(RRule(lastWeekday, 1), Day(1999, 1, 29), Day(1999, 1, 1), Day(1999, 5, 31), days));
    QCOMPARE(days, (std::set<long>{long(Day(1999, 1, 29).m_dt), long(Day(1999, 2, 26).m_dt),
                                   long(Day(1999, 3, 31).m_dt), long(Day(1999, 4, 30).m_dt),
                                   long(Day(1999, 5, 31).m_dt)}));

    days.clear();
    CEventRepeat sunday2;
    sunday2.SetRule(1, 2, 0, 0, WeekdayFlags{1, 0, 0, 0, 0, 0, 1});
    QVERIFY(Expand(RRule(sunday2, 2), Day(1999, 1, 2), Day(1999, 1, 1), Day(1999, 1, 24), days));
    QCOMPARE(days, (std::set<long>{long(Day(1999, 1, 2).m_dt), long(Day(1999, 1, 3).m_dt),
                                   long(Day(1999, 1, 16).m_dt), long(Day(1999, 1, 17).m_dt)}));
    days.clear();
    QVERIFY(Expand(RRule(sunday2, 1), Day(1999, 1, 2), Day(1999, 1, 1), Day(1999, 1, 24), days));
    QCOMPARE(days, (std::set<long>{long(Day(1999, 1, 2).m_dt), long(Day(1999, 1, 10).m_dt),
                                   long(Day(1999, 1, 16).m_dt), long(Day(1999, 1, 24).m_dt)}));
}

void TstRepeatOracle::sameDaysAsLibical_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("firstDay");

    const char* names[] = {
        "daily", "weekly", "monthly by day", "monthly by position", "yearly by date", "yearly by position"};
    for (int kind = 0; kind < 6; ++kind) {
        QTest::addRow("%s, Sunday first", names[kind]) << kind << 1;
        QTest::addRow("%s, Monday first", names[kind]) << kind << 2;
    }
}

void TstRepeatOracle::sameDaysAsLibical() {
    QFETCH(int, kind);
    QFETCH(int, firstDay);

    QLocale::setDefault(firstDay == 1 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                      : QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(GetFirstDayOfWeek(), firstDay);
    std::mt19937 rng(1000u * unsigned(kind) + unsigned(firstDay));
    std::uniform_int_distribution<long> anyDay(long(Day(1900, 1, 1).m_dt), long(Day(2090, 12, 31).m_dt));
    std::uniform_int_distribution<int> toOffset(0, 1500);
    const COleDateTimeSpan oneDay(1.0);
    int compared = 0;
    int occurrences = 0;
    for (int i = 0; i < 1000; ++i) {
        CEventRepeat rule = RandomRule(rng, kind);
        const COleDateTime start =
            rule.GetNextOccurrence(COleDateTime(double(anyDay(rng)), DateTimeStatus::Valid));
        if (!start.IsValid())
            continue; // no day up to 2100 (day 31 every 12 months from a short month, ...)
        if (i % 3 == 0)
            rule.SetEndDate(start + COleDateTimeSpan(double(toOffset(rng))));
        const COleDateTime first = start - COleDateTimeSpan(10.0);
        const COleDateTime last = start + COleDateTimeSpan(5 * 365.0);

        std::set<long> ours;
        for (COleDateTime d = first; d <= last; d += oneDay)
            if (rule.OccursOn(start, d, true))
                ours.insert(long(d.m_dt));
        std::set<long> theirs;
        const std::string rrule = RRule(rule, firstDay);
        QVERIFY2(Expand(rrule, start, first, last, theirs), rrule.c_str());

        if (ours != theirs) {
            QString difference;
            for (long d : ours)
                if (!theirs.count(d))
                    difference += QStringLiteral(" +%1").arg(
                        GetDateKey(COleDateTime(double(d), DateTimeStatus::Valid)));
            for (long d : theirs)
                if (!ours.count(d))
                    difference += QStringLiteral(" -%1").arg(
                        GetDateKey(COleDateTime(double(d), DateTimeStatus::Valid)));
            QFAIL(
                qPrintable(QStringLiteral("%1 from %2 (ours + / libical -):%3")
                               .arg(QString::fromStdString(rrule), GetDateKey(start), difference.left(400))));
        }
        QVERIFY(ours.count(long(start.m_dt)));

        const SRRuleParse read = RRuleToRepeat(QString::fromStdString(rrule), start, firstDay);
        QVERIFY2(read.Ok(), qPrintable(QString::fromStdString(rrule) + QStringLiteral(": ") + read.part));
        std::set<long> readBack;
        for (COleDateTime d = first; d <= last; d += oneDay)
            if (read.rule.OccursOn(start, d, true))
                readBack.insert(long(d.m_dt));
        QVERIFY2(readBack == ours, rrule.c_str());
        ++compared;
        occurrences += int(ours.size());
    }
    QVERIFY2(compared >= 900, qPrintable(QString::number(compared)));
    qInfo("%d rules, %d occurrences compared", compared, occurrences);
}

QTEST_GUILESS_MAIN(TstRepeatOracle)
#include "tst_repeatoracle.moc"
