// The command line's rule text: every example of the grammar read into the model's rule, each rule
// written back and read again to the same values, and errors that name the wrong part.
#include "model/ruletext.h"

#include <QTest>

namespace {

// Flags from the day-of-week numbers given (1 = Sunday).
WeekdayFlags Days(std::initializer_list<int> days) {
    // Day 1 goes to index 0, so Days({2, 5}) sets the flags at 1 and 4, Monday and Thursday. A day
    // given twice sets the same flag again. The numbers must lie in 1 to 7, since 0 would wrap to
    // a huge index.
    WeekdayFlags flags{};
    for (int day : days)
        flags[size_t(day - 1)] = 1;
    return flags;
}

// Thursday 15 April 1999: the start the rules that leave their day out take it from.
const COleDateTime kStart(1999, 4, 15, 0, 0, 0);

} // namespace

// Each test slot has a _data slot of the same stem. Qt Test runs that one first and then calls the
// test once per row.
class TstRuleText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEveryForm_data();
    void readsEveryForm();
    void modelRuleReadsBackTheSame_data();
    void modelRuleReadsBackTheSame();
    void errorsNameTheWrongPart_data();
    void errorsNameTheWrongPart();
};

// What the three numbers mean depends on the kind. Daily and weekly rules keep the interval in
// first. A monthly day rule has day, interval; a monthly position rule has ordinal, kind of day,
// interval. Yearly rules have month, day or ordinal, kind of day, month. Each row must stream its
// values in the order and with the types of the columns.
void TstRuleText::readsEveryForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<WeekdayFlags>("weekdays");
    QTest::addColumn<QString>("written"); // RuleText of the rule read
    const WeekdayFlags none{};
    const int daily = int(RepeatKind::Daily);
    const int weekly = int(RepeatKind::Weekly);
    const int byDay = int(RepeatKind::MonthlyByDay);
    const int byPosition = int(RepeatKind::MonthlyByPosition);
    const int yearly = int(RepeatKind::YearlyByDate);
    const int yearlyPosition = int(RepeatKind::YearlyByPosition);
    // The examples of the issue first.
    QTest::newRow("daily") << "daily" << daily << 1 << 0 << 0 << none << "daily";
    QTest::newRow("every 2 days") << "every 2 days" << daily << 2 << 0 << 0 << none << "every 2 days";
    // Weekday numbers start at Sunday = 1, so Monday and Thursday are 2 and 5.
    QTest::newRow("weekly mon,thu") << "weekly mon,thu" << weekly << 1 << 0 << 0 << Days({2, 5})
                                    << "weekly mon,thu";
    QTest::newRow("every 2 weeks fri")
        << "every 2 weeks fri" << weekly << 2 << 0 << 0 << Days({6}) << "every 2 weeks fri";
    QTest::newRow("monthly 15") << "monthly 15" << byDay << 15 << 1 << 0 << none << "monthly 15";
    // Ordinals count from 0 and 4 stands for last; 6 is Friday and the final 1 is the interval in
    // months. The full day name is read, but the short one is written.
    QTest::newRow("monthly last friday")
        << "monthly last friday" << byPosition << 4 << 6 << 1 << none << "monthly last fri";
    // Kinds of day above 7 are no single weekday: 8 is any day, 9 a weekday, 10 a weekend day.
    QTest::newRow("monthly first weekday")
        << "monthly first weekday" << byPosition << 0 << 9 << 1 << none << "monthly first weekday";
    // With no date in the text, month and day come from kStart. The rule is written with the date
    // spelled out, so it no longer depends on a start.
    QTest::newRow("yearly: the start's date")
        << "yearly" << yearly << 4 << 15 << 0 << none << "yearly apr 15";
    // "2nd" becomes ordinal 1, Sunday is kind 1 and May is month 5.
    QTest::newRow("yearly 2nd sunday of may")
        << "yearly 2nd sunday of may" << yearlyPosition << 1 << 1 << 5 << none << "yearly second sun of may";
    // The other spellings.
    QTest::newRow("every day") << "every day" << daily << 1 << 0 << 0 << none << "daily";
    // Capitals are accepted on reading and lost on writing. 999 is the highest interval for days;
    // the error rows show 1000 refused.
    QTest::newRow("every 999 days") << "Every 999 Days" << daily << 999 << 0 << 0 << none << "every 999 days";
    QTest::newRow("weekly: the start's weekday")
        << "weekly" << weekly << 1 << 0 << 0 << Days({5}) << "weekly thu";
    // The flags begin with Sunday but the text lists the week from Monday, so Sunday is written
    // last.
    QTest::newRow("weekly on, full names, and")
        << "weekly on Sunday and Saturday" << weekly << 1 << 0 << 0 << Days({1, 7}) << "weekly sat,sun";
    // "weekdays" is just shorthand for five flags. Nothing in the rule remembers the word, so the
    // days are written one by one.
    QTest::newRow("weekly weekdays") << "weekly weekdays" << weekly << 1 << 0 << 0 << Days({2, 3, 4, 5, 6})
                                     << "weekly mon,tue,wed,thu,fri";
    QTest::newRow("every other week")
        << "every other week tue" << weekly << 2 << 0 << 0 << Days({3}) << "every 2 weeks tue";
    QTest::newRow("monthly: the start's day") << "monthly" << byDay << 15 << 1 << 0 << none << "monthly 15";
    QTest::newRow("monthly on day 31st")
        << "monthly on day 31st" << byDay << 31 << 1 << 0 << none << "monthly 31";
    // An ordinal in digits with no kind of day after it is read as a day of the month. The word
    // "first" in the same place is an error, as the error rows show.
    QTest::newRow("monthly 2nd is a day") << "monthly 2nd" << byDay << 2 << 1 << 0 << none << "monthly 2";
    // The text names the interval first, but the rule stores the day in m_first and the interval
    // in m_second.
    QTest::newRow("every 3 months 10")
        << "every 3 months 10" << byDay << 10 << 3 << 0 << none << "every 3 months 10";
    QTest::newRow("monthly on the 3rd weekend day") << "monthly on the 3rd weekend day" << byPosition << 2
                                                    << 10 << 1 << none << "monthly third weekend day";
    QTest::newRow("every 2 months fourth day")
        << "every 2 months fourth day" << byPosition << 3 << 8 << 2 << none << "every 2 months fourth day";
    QTest::newRow("yearly may 15") << "yearly may 15" << yearly << 5 << 15 << 0 << none << "yearly may 15";
    // Accepted although the start year 1999 has no 29 February, so the date is not checked against
    // the start's year.
    QTest::newRow("yearly on 29 february")
        << "yearly on 29 February" << yearly << 2 << 29 << 0 << none << "yearly feb 29";
    QTest::newRow("every year") << "every year" << yearly << 4 << 15 << 0 << none << "yearly apr 15";
    // "the" may be left out and "in" may stand for "of"; the written form settles on "of" and no
    // article.
    QTest::newRow("yearly last weekday in dec") << "yearly the last weekday in dec" << yearlyPosition << 4
                                                << 9 << 12 << none << "yearly last weekday of dec";
}

// Checks the fields one by one before the written form, so that a failure tells a misread rule
// from a wrongly written one.
void TstRuleText::readsEveryForm() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(WeekdayFlags, weekdays);
    QFETCH(QString, written);
    CEventRepeat rule;
    QString problem;
    // On failure the parser's own message becomes the test's message, which shows why the row was
    // refused.
    QVERIFY2(ParseRuleText(text, kStart, rule, problem), qPrintable(problem));
    QVERIFY(rule.IsOn());
    QCOMPARE(rule.m_kind, kind);
    QCOMPARE(rule.m_first, first);
    QCOMPARE(rule.m_second, second);
    QCOMPARE(rule.m_third, third);
    QCOMPARE(rule.m_weekdays, weekdays);
    QCOMPARE(RuleText(rule), written);
}

// These rows start from the model's values instead of a text, and take in the ends of the accepted
// ranges.
void TstRuleText::modelRuleReadsBackTheSame_data() {
    // A rule as dump prints it: kind, values, weekdays.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<WeekdayFlags>("weekdays");
    const WeekdayFlags none{};
    for (int n : {1, 2, 999})
        QTest::addRow("daily every %d", n) << int(RepeatKind::Daily) << n << 0 << 0 << none;
    // On day 2 both numbers name Monday, so those rows have a single weekday and the others have
    // two.
    for (int n : {1, 99})
        for (int day = 1; day <= 7; ++day)
            QTest::addRow("weekly every %d on day %d and Monday", n, day)
                << int(RepeatKind::Weekly) << n << 0 << 0 << Days({day, 2});
    for (int day : {1, 29, 31})
        for (int m : {1, 12, 99})
            QTest::addRow("monthly day %d every %d", day, m)
                << int(RepeatKind::MonthlyByDay) << day << m << 0 << none;
    // Five ordinals by ten kinds of day give 50 monthly and 50 yearly rows, which is each
    // combination the two position rules can hold.
    for (int ordinal = 0; ordinal <= 4; ++ordinal)
        for (int kind = 1; kind <= 10; ++kind) {
            QTest::addRow("monthly ordinal %d kind %d every 2", ordinal, kind)
                << int(RepeatKind::MonthlyByPosition) << ordinal << kind << 2 << none;
            // kind + 2 runs from 3 to 12, so it stays a valid month while the month still varies
            // from row to row.
            QTest::addRow("yearly ordinal %d kind %d of month %d", ordinal, kind, kind + 2)
                << int(RepeatKind::YearlyByPosition) << ordinal << kind << kind + 2 << none;
        }
    // Day 28 exists in every month, so one number serves all twelve; 29 February gets a row of its
    // own below.
    for (int month = 1; month <= 12; ++month)
        QTest::addRow("yearly on month %d day 28", month)
            << int(RepeatKind::YearlyByDate) << month << 28 << 0 << none;
    QTest::newRow("yearly on 29 February") << int(RepeatKind::YearlyByDate) << 2 << 29 << 0 << none;
}

// Goes from values to text and back to values. The text has to name everything itself: were a day
// left out, the reader would fill it in from kStart and the values would differ in most rows.
void TstRuleText::modelRuleReadsBackTheSame() {
    QFETCH(int, kind);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(WeekdayFlags, weekdays);
    CEventRepeat rule;
    rule.SetRule(kind, first, second, third, weekdays);
    const QString text = RuleText(rule);
    QVERIFY(!text.isEmpty());
    CEventRepeat read;
    QString problem;
    // The message carries the text as well as the problem, because the row's name gives the values
    // and not what RuleText made of them.
    QVERIFY2(ParseRuleText(text, kStart, read, problem), qPrintable(text + QStringLiteral(": ") + problem));
    QCOMPARE(read.m_kind, kind);
    QCOMPARE(read.m_first, first);
    QCOMPARE(read.m_second, second);
    QCOMPARE(read.m_third, third);
    QCOMPARE(read.m_weekdays, weekdays);
}

// The second column is a part of the expected message that quotes the word or number at fault, not
// the whole message.
void TstRuleText::errorsNameTheWrongPart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // Blanks alone count as empty.
    QTest::newRow("empty") << "  "
                           << "the rule is empty";
    QTest::newRow("unknown start") << "fortnightly"
                                   << "'fortnightly' is not a rule";
    // The first day of the list is good, so the message has to pick out the second one.
    QTest::newRow("misspelt day") << "weekly mon,fryday"
                                  << "'fryday' is not a day of the week";
    QTest::newRow("every without unit") << "every 2"
                                        << "'every' needs days, weeks or months";
    QTest::newRow("every what") << "every 2 fortnights"
                                << "'fortnights' after 'every'";
    QTest::newRow("zero days") << "every 0 days"
                               << "'0': Days must be between 1 and 999";
    QTest::newRow("too many days") << "every 1000 days"
                                   << "'1000': Days must be between 1 and 999";
    QTest::newRow("too many weeks") << "every 100 weeks mon"
                                    << "'100': Weeks must be between 1 and 99";
    QTest::newRow("day 32") << "monthly 32"
                            << "'32': Day must be between 1 and 31";
    QTest::newRow("too many months") << "every 100 months 3"
                                     << "'100': Months must be between 1 and 99";
    QTest::newRow("ordinal without day") << "monthly first"
                                         << "'first' needs a day after it";
    // Ordinals end at fourth and last, so "fifth" is refused even though some months have five
    // Fridays.
    QTest::newRow("fifth") << "monthly fifth friday"
                           << "'fifth' is not a day of the month or first";
    QTest::newRow("kind misspelt") << "monthly last fryday"
                                   << "'fryday' is not a day of the week, day";
    // 30 is a valid day by itself. It fails only together with February, so the message quotes
    // both words.
    QTest::newRow("30 February") << "yearly feb 30"
                                 << "'feb 30': Date is invalid";
    QTest::newRow("month misspelt") << "yearly 2nd sunday of mai"
                                    << "'mai' is not a month";
    QTest::newRow("of missing") << "yearly 2nd sunday may"
                                << "'may' stands where 'of' and a month belong";
    QTest::newRow("yearly interval") << "every 2 years"
                                     << "a yearly rule has no interval";
    // "daily" is already a complete rule here, and the first word left after it is the one named.
    QTest::newRow("words left over") << "daily at noon"
                                     << "'at' does not belong at the end";
}

void TstRuleText::errorsNameTheWrongPart() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    CEventRepeat rule;
    QString found;
    QVERIFY(!ParseRuleText(text, kStart, rule, found));
    QVERIFY2(found.contains(problem), qPrintable(found));
    // A refused text must not leave a half-read rule switched on.
    QVERIFY(!rule.IsOn());
}

// Reading and writing rules needs no window, so the test runs with a QCoreApplication and without
// a display.
QTEST_GUILESS_MAIN(TstRuleText)
#include "tst_ruletext.moc"
