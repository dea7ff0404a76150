// Recurrence rules as RRULE values and back: the text of every rule kind and its round trip, the
// foreign forms the reader accepts, and the error for each part it cannot map. That the texts give
// the same days as the rules is tst_repeatoracle's (through libical).
#include "model/rrule.h"
#include "testdates.h"

#include <QTest>

#include <limits>

// Checks the conversion between recurrence rules and RRULE text in both directions with tables of
// fixed cases, where each data function fills the rows that the test of the same name fetches.
// Rules are built by one helper, compared through a text dump of their stored fields and, in the
// round trip, also by the days they occur on. Writing a rule that cannot occur must give empty
// text. Reading must either give exactly the expected rule or report an error kind, the offending
// part and a rule that is off. The metatype declarations let rules and error codes travel through
// the test tables as column values.
Q_DECLARE_METATYPE(CEventRepeat)
Q_DECLARE_METATYPE(RRuleError)

namespace {

// What the three numbers mean depends on the kind. Daily and weekly take the interval first;
// monthly by day takes day, then months; monthly by position takes ordinal, day kind, months;
// yearly by date takes month, day; yearly by position takes ordinal, day kind, month. Ordinals
// count from 0 and day kinds 1 to 7 are Sunday to Saturday, so (0, 2, 1) by yearly position is the
// first Monday of January. A null end date means the rule has no end.
CEventRepeat Rule(RepeatKind kind, int first, int second = 0, int third = 0, WeekdayFlags days = {},
                  COleDateTime to = COleDateTime::Null()) {
    CEventRepeat rule;
    rule.SetRule(int(kind), first, second, third, days);
    rule.SetEndDate(to);
    return rule;
}

// Every stored field of a rule, for comparisons and failure messages.
QString Fields(const CEventRepeat& rule) {
    // One digit per weekday, Sunday first, so Sunday and Saturday read as 1000001.
    QString days;
    for (const auto flag : rule.m_weekdays)
        days += flag ? u'1' : u'0';
    // Numbers a kind does not use are included too, so a reader that leaves a stray value in them
    // fails the comparison even when the days agree. As a string, a mismatch shows both rules in
    // full in the test output.
    return QStringLiteral("on %1 kind %2: %3, %4, %5 days %6 to %7")
        .arg(rule.m_on)
        .arg(rule.m_kind)
        .arg(rule.m_first)
        .arg(rule.m_second)
        .arg(rule.m_third)
        .arg(days, Text(rule.m_to));
}

// The days from start through three years on which the rule occurs.
QList<int> Days(const CEventRepeat& rule, const COleDateTime& start, int firstDay) {
    // Kept in ascending order, so two lists are equal only when the same days occur.
    QList<int> days;
    // 3 * 366 = 1098 days after start, with both ends included. That is enough for an interval of
    // 999 days to come round a second time if no end date cuts it off.
    const COleDateTime last = start + COleDateTimeSpan(3 * 366.0);
    // The week start is passed explicitly, so the result for rules of several weeks follows the
    // row and not the default locale.
    for (COleDateTime d = start; d <= last; d += COleDateTimeSpan(1.0))
        if (rule.OccursOn(start, d, true, firstDay))
            days << int(d.m_dt);
    return days;
}

// The two days lie at opposite ends of a week that begins on Sunday but next to each other in one
// that begins on Monday, which makes this set sensitive to the week start once the interval
// exceeds 1.
constexpr WeekdayFlags kSunSat = {1, 0, 0, 0, 0, 0, 1};
constexpr WeekdayFlags kMonday = {0, 1, 0, 0, 0, 0, 0};
constexpr WeekdayFlags kEveryDay = {1, 1, 1, 1, 1, 1, 1};
constexpr WeekdayFlags kTueThu = {0, 0, 1, 0, 1, 0, 0};

} // namespace

// Qt Test runs each slot ending in _data first and then calls the matching test once for each row;
// untilAsDateTime has no table and runs once.
class TstRRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void untilAsDateTime();
    void impossibleRulesHaveNoText_data();
    void impossibleRulesHaveNoText();
    void readsForeignForms_data();
    void readsForeignForms();
    void refusesWhatItCannotMap_data();
    void refusesWhatItCannotMap();
};

// Covers each rule kind at ordinary values and at some limits, such as 999 days, 99 weeks and 99
// months. The expected text is compared literally, so the order of the parts matters too: FREQ,
// INTERVAL, the BY parts, UNTIL, then WKST.
void TstRRule::roundTrip_data() {
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QString>("rrule");
    QTest::addColumn<CEventRepeat>("back"); // the rule read back: the same, or one with the same days

    using K = RepeatKind;
    const COleDateTime to = Day(2001, 6, 30);
    // For rules that survive unchanged: the same rule is stored as the input and as the expected
    // result of reading.
    auto same = [](const char* name, const CEventRepeat& rule, int firstDay, const char* text) {
        QTest::newRow(name) << rule << firstDay << QString::fromLatin1(text) << rule;
    };
    same("daily", Rule(K::Daily, 1), 1, "FREQ=DAILY;INTERVAL=1;WKST=SU");
    same("every 999 days until", Rule(K::Daily, 999, 0, 0, {}, to), 2,
         "FREQ=DAILY;INTERVAL=999;UNTIL=20010630;WKST=MO");
    same("weekly on Monday", Rule(K::Weekly, 1, 0, 0, kMonday), 2, "FREQ=WEEKLY;INTERVAL=1;BYDAY=MO;WKST=MO");
    same("every 2 weeks on Sunday and Saturday, Sunday first", Rule(K::Weekly, 2, 0, 0, kSunSat), 1,
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA;WKST=SU");
    // Differs from the row before only in WKST, though the two rules occur on different days.
    same("every 2 weeks on Sunday and Saturday, Monday first", Rule(K::Weekly, 2, 0, 0, kSunSat), 2,
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA;WKST=MO");
    // First day 7 is Saturday, the upper end of the range, and is written as WKST=SA.
    same("every 99 weeks on every day until", Rule(K::Weekly, 99, 0, 0, kEveryDay, to), 7,
         "FREQ=WEEKLY;INTERVAL=99;BYDAY=SU,MO,TU,WE,TH,FR,SA;UNTIL=20010630;WKST=SA");
    same("day 31 of every month", Rule(K::MonthlyByDay, 31, 1), 1,
         "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=31;WKST=SU");
    same("day 15 of every 99 months until", Rule(K::MonthlyByDay, 15, 99, 0, {}, to), 1,
         "FREQ=MONTHLY;INTERVAL=99;BYMONTHDAY=15;UNTIL=20010630;WKST=SU");
    // Ordinal 0 becomes the prefix 1, and ordinal 3 in the next row becomes 4; the last ordinal is
    // written as -1.
    same("first Sunday", Rule(K::MonthlyByPosition, 0, 1, 1), 1, "FREQ=MONTHLY;INTERVAL=1;BYDAY=1SU;WKST=SU");
    same("fourth Saturday of every 3 months", Rule(K::MonthlyByPosition, 3, 7, 3), 1,
         "FREQ=MONTHLY;INTERVAL=3;BYDAY=4SA;WKST=SU");
    same("last Wednesday", Rule(K::MonthlyByPosition, kOrdinalLast, 4, 1), 1,
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=-1WE;WKST=SU");
    same("last day", Rule(K::MonthlyByPosition, kOrdinalLast, kDayKindDay, 2), 1,
         "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=-1;WKST=SU");
    // A group of days cannot carry an ordinal prefix, since 3MO,3TU would mean the third Monday
    // and the third Tuesday. The ordinal therefore goes into BYSETPOS, which picks from the whole
    // set: ordinal 2 gives BYSETPOS=3.
    same("third weekday", Rule(K::MonthlyByPosition, 2, kDayKindWeekday, 1), 1,
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=3;WKST=SU");
    same("last weekend day until", Rule(K::MonthlyByPosition, kOrdinalLast, kDayKindWeekendDay, 1, {}, to), 1,
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=SA,SU;BYSETPOS=-1;UNTIL=20010630;WKST=SU");
    // Yearly rules are written without INTERVAL, as they have no field for a number of years.
    same("29 February", Rule(K::YearlyByDate, 2, 29), 1, "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;WKST=SU");
    same("31 December until", Rule(K::YearlyByDate, 12, 31, 0, {}, to), 2,
         "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=31;UNTIL=20010630;WKST=MO");
    same("first Monday of January", Rule(K::YearlyByPosition, 0, 2, 1), 1,
         "FREQ=YEARLY;BYMONTH=1;BYDAY=1MO;WKST=SU");
    same("last weekday of December", Rule(K::YearlyByPosition, kOrdinalLast, kDayKindWeekday, 12), 1,
         "FREQ=YEARLY;BYMONTH=12;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;WKST=SU");
    same("fourth weekend day of June", Rule(K::YearlyByPosition, 3, kDayKindWeekendDay, 6), 1,
         "FREQ=YEARLY;BYMONTH=6;BYDAY=SA,SU;BYSETPOS=4;WKST=SU");
    same("last day of February", Rule(K::YearlyByPosition, kOrdinalLast, kDayKindDay, 2), 1,
         "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1;WKST=SU");

    // The n-th day of a month is day n: one text, read back as the rule by date.
    QTest::newRow("second day of every 2 months")
        << Rule(K::MonthlyByPosition, 1, kDayKindDay, 2) << 1
        << "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=2;WKST=SU" << Rule(K::MonthlyByDay, 2, 2);
    // By position this is ordinal 0, any day, month 3; it comes back as month 3, day 1.
    QTest::newRow("first day of March")
        << Rule(K::YearlyByPosition, 0, kDayKindDay, 3) << 1 << "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=1;WKST=SU"
        << Rule(K::YearlyByDate, 3, 1);
}

// Writes the rule, reads the expected text back, then compares the result three ways: by fields,
// by the text it gives when written again, and by days.
void TstRRule::roundTrip() {
    QFETCH(CEventRepeat, rule);
    QFETCH(int, firstDay);
    QFETCH(QString, rrule);
    QFETCH(CEventRepeat, back);

    QCOMPARE(RepeatToRRule(rule, firstDay), rrule);
    // Reading and listing days both need a start that is itself an occurrence, because intervals
    // are counted from it. For 29 February the search from 1999 gives 29 February 2000.
    const COleDateTime start = rule.GetNextOccurrence(Day(1999, 1, 1));
    QVERIFY(start.IsValid());
    const SRRuleParse read = RRuleToRepeat(rrule, start, firstDay);
    QVERIFY2(read.Ok(), qPrintable(read.part));
    QCOMPARE(Fields(read.rule), Fields(back));
    QCOMPARE(RepeatToRRule(read.rule, firstDay), RepeatToRRule(back, firstDay));
    // Compared with the original rule and not with the expected one, which proves that a rule read
    // back in another form, such as by date instead of by position, still means the same days.
    QCOMPARE(Days(read.rule, start, firstDay), Days(rule, start, firstDay));
}

// A DTSTART with a time of day wants UNTIL as a date-time: the end of the "To" day.
void TstRRule::untilAsDateTime() {
    const CEventRepeat rule = Rule(RepeatKind::Daily, 2, 0, 0, {}, Day(1999, 3, 5));
    const QString text = RepeatToRRule(rule, 1, UntilForm::LocalDateTime);
    QCOMPARE(text, QStringLiteral("FREQ=DAILY;INTERVAL=2;UNTIL=19990305T235959;WKST=SU"));
    // Reading drops the time: 19990305T235959 must give the plain end date 5 March again, or the
    // field comparison below fails.
    const SRRuleParse read = RRuleToRepeat(text, Day(1999, 3, 1), 1);
    QVERIFY(read.Ok());
    QCOMPARE(Fields(read.rule), Fields(rule));
}

// Most rows lie just outside an accepted range: 0 and 1000 days, 100 weeks, 100 months, day 32,
// month 13. The round trip rows hold the values just inside, such as 999 days and 99 weeks.
void TstRRule::impossibleRulesHaveNoText_data() {
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<int>("firstDay");

    using K = RepeatKind;
    QTest::newRow("off") << CEventRepeat() << 1;
    // The rule itself is valid here; only the week start, which must be 1 to 7, makes the text
    // impossible.
    QTest::newRow("no first day of the week") << Rule(K::Daily, 1) << 0;
    QTest::newRow("every 0 days") << Rule(K::Daily, 0) << 1;
    QTest::newRow("every 1000 days") << Rule(K::Daily, 1000) << 1;
    QTest::newRow("weekly on no day") << Rule(K::Weekly, 1) << 1;
    QTest::newRow("every 100 weeks") << Rule(K::Weekly, 100, 0, 0, kMonday) << 1;
    QTest::newRow("day 32") << Rule(K::MonthlyByDay, 32, 1) << 1;
    QTest::newRow("day 1 of every 0 months") << Rule(K::MonthlyByDay, 1, 0) << 1;
    // Valid ordinals are 0 to 4, the last of them standing for the last position.
    QTest::newRow("sixth ordinal") << Rule(K::MonthlyByPosition, 5, 1, 1) << 1;
    QTest::newRow("day kind 11") << Rule(K::MonthlyByPosition, 0, 11, 1) << 1;
    QTest::newRow("position every 100 months") << Rule(K::MonthlyByPosition, 0, 1, 100) << 1;
    // Month and day are each in range alone, so they have to be checked together; 29 February is
    // accepted.
    QTest::newRow("30 February") << Rule(K::YearlyByDate, 2, 30) << 1;
    QTest::newRow("month 13") << Rule(K::YearlyByPosition, 0, 1, 13) << 1;
    QTest::newRow("kind 6") << Rule(RepeatKind(6), 1, 1, 1) << 1;
    // An extreme value that would overflow in a range check that negates it or subtracts from it.
    QTest::newRow("minimum ints") << Rule(K::Daily, std::numeric_limits<int>::min()) << 1;
}

void TstRRule::impossibleRulesHaveNoText() {
    QFETCH(CEventRepeat, rule);
    QFETCH(int, firstDay);
    // QString treats null and empty as equal, so either passes.
    QCOMPARE(RepeatToRRule(rule, firstDay), QString());
}

// Texts the writer does not produce itself but that still map to exactly one rule.
void TstRRule::readsForeignForms_data() {
    QTest::addColumn<QString>("rrule");
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<CEventRepeat>("rule");

    using K = RepeatKind;
    const COleDateTime tuesday = Day(1999, 1, 5);
    // Without WKST the standard's default is Monday, while the row has Sunday first; with an
    // interval of 1 the week start does not change the days.
    QTest::newRow("prefix, lower case, no INTERVAL")
        << "RRULE:freq=weekly;byday=tu,th" << tuesday << 1 << Rule(K::Weekly, 1, 0, 0, kTueThu);
    QTest::newRow("parts in any order, trailing semicolon")
        << "WKST=SU;BYDAY=TH,TU;INTERVAL=3;FREQ=WEEKLY;" << tuesday << 1 << Rule(K::Weekly, 3, 0, 0, kTueThu);
    QTest::newRow("signed ordinal") << "FREQ=MONTHLY;BYDAY=+2SU" << tuesday << 1
                                    << Rule(K::MonthlyByPosition, 1, 1, 1);
    QTest::newRow("single day with BYSETPOS") << "FREQ=MONTHLY;INTERVAL=3;BYDAY=SU;BYSETPOS=2" << tuesday << 1
                                              << Rule(K::MonthlyByPosition, 1, 1, 3);
    // The last of all seven weekdays in a month is simply its last day, so the set maps to the day
    // kind for any day.
    QTest::newRow("every day with BYSETPOS")
        << "FREQ=MONTHLY;BYDAY=SU,MO,TU,WE,TH,FR,SA;BYSETPOS=-1" << tuesday << 1
        << Rule(K::MonthlyByPosition, kOrdinalLast, kDayKindDay, 1);
    QTest::newRow("weekdays in another order") << "FREQ=MONTHLY;BYDAY=FR,TH,WE,TU,MO;BYSETPOS=1" << tuesday
                                               << 1 << Rule(K::MonthlyByPosition, 0, kDayKindWeekday, 1);
    QTest::newRow("yearly position with BYSETPOS")
        << "FREQ=YEARLY;BYMONTH=6;BYDAY=SU,SA;BYSETPOS=4" << tuesday << 1
        << Rule(K::YearlyByPosition, 3, kDayKindWeekendDay, 6);
    // Parts left out come from DTSTART.
    QTest::newRow("weekly on the start's weekday, any WKST")
        << "FREQ=WEEKLY;INTERVAL=2" << Day(1999, 1, 6) << 1
        << Rule(K::Weekly, 2, 0, 0, {0, 0, 0, 1, 0, 0, 0});
    // The 15 is taken from the start date, as BYMONTHDAY is absent.
    QTest::newRow("monthly on the start's day")
        << "FREQ=MONTHLY;INTERVAL=2" << Day(1999, 1, 15) << 1 << Rule(K::MonthlyByDay, 15, 2);
    QTest::newRow("yearly on the start's day")
        << "FREQ=YEARLY" << Day(1999, 3, 5) << 1 << Rule(K::YearlyByDate, 3, 5);
    // Only the day comes from the start here: 5 March together with BYMONTH=7 gives 5 July.
    QTest::newRow("yearly in July on the start's day")
        << "FREQ=YEARLY;BYMONTH=7" << Day(1999, 3, 5) << 1 << Rule(K::YearlyByDate, 7, 5);
    QTest::newRow("UNTIL in UTC") << "FREQ=DAILY;UNTIL=19990305T120000Z" << tuesday << 1
                                  << Rule(K::Daily, 1, 0, 0, {}, Day(1999, 3, 5));
    QTest::newRow("UNTIL on the last tracked day")
        << "FREQ=DAILY;UNTIL=21001231" << tuesday << 1 << Rule(K::Daily, 1, 0, 0, {}, Day(2100, 12, 31));
    // One day past the last tracked day the end date is dropped, leaving a rule without end, and
    // no error is raised. An UNTIL before 1900 is refused instead, as the other table shows.
    QTest::newRow("UNTIL after 2100 ends no tracked day")
        << "FREQ=DAILY;UNTIL=21010101" << tuesday << 1 << Rule(K::Daily, 1);
}

void TstRRule::readsForeignForms() {
    QFETCH(QString, rrule);
    QFETCH(COleDateTime, start);
    QFETCH(int, firstDay);
    QFETCH(CEventRepeat, rule);

    const SRRuleParse read = RRuleToRepeat(rrule, start, firstDay);
    QVERIFY2(read.Ok(), qPrintable(read.part));
    // A successful read must leave no part behind, since a part names what was refused.
    QVERIFY(read.part.isEmpty());
    QCOMPARE(Fields(read.rule), Fields(rule));
}

// The rows fix both the error kind and the part reported. Syntax is for malformed text,
// Unsupported for valid rules with no equivalent here, OutOfRange for values beyond the limits,
// and WeekStart for rules whose days would shift with the week start.
void TstRRule::refusesWhatItCannotMap_data() {
    QTest::addColumn<QString>("rrule");
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<RRuleError>("error");
    QTest::addColumn<QString>("part");

    // Unless a row says otherwise, weeks begin on Sunday and the start is Tuesday, 5 January 1999.
    auto row = [](const char* name, const char* text, RRuleError error, const char* part, int firstDay = 1,
                  const COleDateTime& from = Day(1999, 1, 5)) {
        QTest::newRow(name) << QString::fromLatin1(text) << from << firstDay << error
                            << QString::fromLatin1(part);
    };
    using E = RRuleError;
    row("empty", "", E::Syntax, "");
    // With FREQ absent there is no single part to blame, so the whole text is reported.
    row("no FREQ", "INTERVAL=2", E::Syntax, "INTERVAL=2");
    // The second occurrence is reported, spelled as it was given; names are matched without regard
    // to case.
    row("a part twice", "FREQ=DAILY;freq=WEEKLY", E::Syntax, "freq=WEEKLY");
    row("a part without a value", "FREQ=DAILY;INTERVAL", E::Syntax, "INTERVAL");
    row("unknown frequency", "FREQ=FORTNIGHTLY", E::Syntax, "FREQ=FORTNIGHTLY");
    row("hourly", "FREQ=HOURLY", E::Unsupported, "FREQ=HOURLY");
    row("COUNT", "FREQ=DAILY;COUNT=5", E::Unsupported, "COUNT=5");
    row("BYHOUR", "FREQ=WEEKLY;BYDAY=MO;BYHOUR=9", E::Unsupported, "BYHOUR=9");
    row("extension part", "FREQ=DAILY;X-NAME=1", E::Unsupported, "X-NAME=1");
    row("daily on weekdays", "FREQ=DAILY;BYDAY=MO", E::Unsupported, "BYDAY=MO");
    row("interval 0", "FREQ=DAILY;INTERVAL=0", E::Syntax, "INTERVAL=0");
    row("negative interval", "FREQ=DAILY;INTERVAL=-1", E::Syntax, "INTERVAL=-1");
    // Too large for a 32-bit int, so it counts as malformed, whereas 1000 below is a readable
    // number beyond the limit of 999.
    row("huge interval", "FREQ=DAILY;INTERVAL=99999999999", E::Syntax, "INTERVAL=99999999999");
    row("every 1000 days", "FREQ=DAILY;INTERVAL=1000", E::OutOfRange, "INTERVAL=1000");
    row("every 100 weeks", "FREQ=WEEKLY;INTERVAL=100;BYDAY=MO", E::OutOfRange, "INTERVAL=100");
    row("every 100 months", "FREQ=MONTHLY;INTERVAL=100;BYMONTHDAY=1", E::OutOfRange, "INTERVAL=100");
    row("weekly with an ordinal", "FREQ=WEEKLY;BYDAY=1MO", E::Unsupported, "BYDAY=1MO");
    row("not a day", "FREQ=WEEKLY;BYDAY=XX", E::Syntax, "BYDAY=XX");
    row("weeks from Monday where Sunday is first", "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA;WKST=MO", E::WeekStart,
        "WKST=MO");
    // With no WKST in the text, the part is the bare name. From 5 January, Monday weeks give the
    // 9th, 10th, 23rd and 24th; Sunday weeks give the 9th, 17th and 23rd.
    row("weeks from the default Monday", "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA", E::WeekStart, "WKST");
    // Even a single day depends on the week start when it is not the start's own: the first Sunday
    // is 10 January in Monday weeks and 17 January in Sunday weeks.
    row("one day, but not the start's", "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU", E::WeekStart, "WKST");
    row("bad WKST", "FREQ=WEEKLY;BYDAY=MO;WKST=XY", E::Syntax, "WKST=XY");
    row("day 32", "FREQ=MONTHLY;BYMONTHDAY=32", E::OutOfRange, "BYMONTHDAY=32");
    row("day 0", "FREQ=MONTHLY;BYMONTHDAY=0", E::Syntax, "BYMONTHDAY=0");
    row("second last day", "FREQ=MONTHLY;BYMONTHDAY=-2", E::Unsupported, "BYMONTHDAY=-2");
    row("two days of the month", "FREQ=MONTHLY;BYMONTHDAY=1,15", E::Unsupported, "BYMONTHDAY=1,15");
    // The ordinals are first to fourth and last, and the last Sunday is not a substitute, as it
    // also occurs in months with only four.
    row("fifth Sunday", "FREQ=MONTHLY;BYDAY=5SU", E::Unsupported, "BYDAY=5SU");
    row("every Monday of the month", "FREQ=MONTHLY;BYDAY=MO", E::Unsupported, "BYDAY=MO");
    row("two positions", "FREQ=MONTHLY;BYDAY=1MO,3MO", E::Unsupported, "BYDAY=1MO,3MO");
    // Only a single day, Monday to Friday, the weekend or all seven days can be combined with a
    // position.
    row("Monday or Tuesday", "FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=1", E::Unsupported, "BYDAY=MO,TU");
    row("two set positions", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1,2", E::Unsupported,
        "BYSETPOS=1,2");
    row("BYSETPOS alone", "FREQ=MONTHLY;BYSETPOS=1", E::Unsupported, "BYSETPOS=1");
    row("day and weekday together", "FREQ=MONTHLY;BYMONTHDAY=1;BYDAY=MO", E::Unsupported, "BYDAY=MO");
    row("every 2 years", "FREQ=YEARLY;INTERVAL=2;BYMONTH=3;BYMONTHDAY=5", E::Unsupported, "INTERVAL=2");
    row("30 February", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", E::OutOfRange, "BYMONTHDAY=30");
    row("month 13", "FREQ=YEARLY;BYMONTH=13;BYMONTHDAY=1", E::OutOfRange, "BYMONTH=13");
    row("two months", "FREQ=YEARLY;BYMONTH=1,7;BYMONTHDAY=1", E::Unsupported, "BYMONTH=1,7");
    // The part named is the missing one: without BYMONTH this means the first Sunday of the year,
    // not of a month.
    row("position in the year", "FREQ=YEARLY;BYDAY=1SU", E::Unsupported, "BYMONTH");
    row("a day of every month, yearly", "FREQ=YEARLY;BYMONTHDAY=5", E::Unsupported, "BYMONTH");
    row("UNTIL before 1900", "FREQ=DAILY;UNTIL=18991231", E::OutOfRange, "UNTIL=18991231");
    // An impossible date in UNTIL is a syntax error, unlike the impossible BYMONTHDAY=30 for
    // February above, which is out of range.
    row("UNTIL not a date", "FREQ=DAILY;UNTIL=19990230", E::Syntax, "UNTIL=19990230");
    row("UNTIL with dashes", "FREQ=DAILY;UNTIL=1999-03-05", E::Syntax, "UNTIL=1999-03-05");
    row("UNTIL with a bad time", "FREQ=DAILY;UNTIL=19990305T12", E::Syntax, "UNTIL=19990305T12");
    // An invalid start cannot supply the parts left out, so the first one that is needed is
    // reported; for a yearly rule that is the month, before the day.
    row("weekday from no start", "FREQ=WEEKLY", E::Unsupported, "BYDAY", 1, COleDateTime::Invalid());
    row("day from no start", "FREQ=MONTHLY", E::Unsupported, "BYMONTHDAY", 1, COleDateTime::Invalid());
    row("month from no start", "FREQ=YEARLY", E::Unsupported, "BYMONTH", 1, COleDateTime::Invalid());
}

void TstRRule::refusesWhatItCannotMap() {
    QFETCH(QString, rrule);
    QFETCH(COleDateTime, start);
    QFETCH(int, firstDay);
    QFETCH(RRuleError, error);
    QFETCH(QString, part);

    const SRRuleParse read = RRuleToRepeat(rrule, start, firstDay);
    QCOMPARE(read.error, error);
    QVERIFY(!read.Ok());
    QCOMPARE(read.part, part);
    // A caller that overlooks the error gets a rule that is off, not a half-filled one.
    QVERIFY(!read.rule.IsOn());
}

QTEST_GUILESS_MAIN(TstRRule)
#include "tst_rrule.moc"
