// The calendar toolkit: date keys, same-day and weekday tests, month lengths, the tracked range, the
// local clock and the locale texts in a Sunday-first 12-hour and Monday-first 24-hour locales.
#include "model/calendar.h"
#include "model/eventrepeat.h"
#include "model/eventtime.h"
#include "platform/clock.h"
#include "testdates.h"

#include <QLocale>
#include <QSet>
#include <QTest>

// Each data function feeds the slot of the same name. Where the slot sets a locale or a clock, it
// sets one for the whole process, which is why cleanup() puts both back.
class TstCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, also after a failed one.
    void cleanup();
    void dateKey_data();
    void dateKey();
    void isSameDay_data();
    void isSameDay();
    void weekdayTests_data();
    void weekdayTests();
    void isValidDate_data();
    void isValidDate();
    void isValidMonthDay_data();
    void isValidMonthDay();
    void daysInMonth_data();
    void daysInMonth();
    void localNowDropsMilliseconds();
    void dayOfKeepsTheDay_data();
    void dayOfKeepsTheDay();
    void dateTexts_data();
    void dateTexts();
    void namesAndClock_data();
    void namesAndClock();
    void standaloneNames_data();
    void standaloneNames();
    void firstDayOfWeek_data();
    void firstDayOfWeek();
    void textsOfUnsplittableDates();
    void localeThatCannotBeRead_data();
    void localeThatCannotBeRead();
};

void TstCalendar::cleanup() {
    // The default locale is global to the process; without this a row run in de_DE would leave
    // German texts to whatever runs next.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetClock(nullptr);
}

void TstCalendar::dateKey_data() {
    QTest::addColumn<COleDateTime>("date");
    QTest::addColumn<QString>("key");

    QTest::newRow("5 March 1999") << Day(1999, 3, 5) << QStringLiteral("19990305");
    QTest::newRow("1 January 1900") << Day(1900, 1, 1) << QStringLiteral("19000101");
    QTest::newRow("31 December 2100") << Day(2100, 12, 31) << QStringLiteral("21001231");
    // The key is built from year, month and day, so it can name the day an event is filed under
    // whatever its hour.
    QTest::newRow("time of day does not enter")
        << COleDateTime(1999, 3, 5, 23, 59, 59) << QStringLiteral("19990305");
    // 36224 is 5 March 1999, and 0.0000001 of a day is under 9 milliseconds. The time is rounded
    // before it is split into fields, which carries it over midnight to the 6th.
    QTest::newRow("a hair short of midnight is the next day")
        << COleDateTime(36224.9999999, DateTimeStatus::Valid) << QStringLiteral("19990306");
    // Year and month are padded with zeros to a fixed eight characters, so for valid dates the
    // order of the keys as text is the order of the days.
    QTest::newRow("year 100 keeps four digits") << Day(100, 1, 1) << QStringLiteral("01000101");
    QTest::newRow("year 9999") << Day(9999, 12, 31) << QStringLiteral("99991231");
    // printf of the -1 fields of a date that cannot be split.
    QTest::newRow("invalid date") << COleDateTime::Invalid() << QStringLiteral("-001-1-1");
}

void TstCalendar::dateKey() {
    QFETCH(COleDateTime, date);
    QFETCH(QString, key);
    QCOMPARE(GetDateKey(date), key);
}

void TstCalendar::isSameDay_data() {
    QTest::addColumn<COleDateTime>("a");
    QTest::addColumn<COleDateTime>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("midnight and evening") << Day(1999, 3, 5) << COleDateTime(1999, 3, 5, 23, 59, 59) << true;
    QTest::newRow("consecutive days") << Day(1999, 3, 5) << Day(1999, 3, 6) << false;
    QTest::newRow("same day of another month") << Day(1999, 3, 5) << Day(1999, 4, 5) << false;
    QTest::newRow("same day of another year") << Day(1999, 3, 5) << Day(2000, 3, 5) << false;
    // Follows from the same rounding as in the date keys: the two functions have to agree on which
    // day such a value is.
    QTest::newRow("a hair short of midnight and the next day")
        << COleDateTime(36224.9999999, DateTimeStatus::Valid) << Day(1999, 3, 6) << true;
    // 30 February makes the constructor give an invalid date. Dates that cannot be split compare
    // equal to each other here, so a caller that cares must check validity first.
    QTest::newRow("two invalid dates")
        << COleDateTime::Invalid() << COleDateTime(1999, 2, 30, 0, 0, 0) << true;
    QTest::newRow("invalid and null") << COleDateTime::Invalid() << COleDateTime::Null() << true;
    QTest::newRow("invalid and valid") << COleDateTime::Invalid() << Day(1999, 3, 5) << false;
    // A default COleDateTime is a valid date, 30 December 1899, with real fields; a null one has
    // none.
    QTest::newRow("null is not the zero date") << COleDateTime::Null() << COleDateTime() << false;
}

void TstCalendar::isSameDay() {
    QFETCH(COleDateTime, a);
    QFETCH(COleDateTime, b);
    QFETCH(bool, same);
    QCOMPARE(IsSameDay(a, b), same);
    // The order of the arguments must not matter, so each row is tried both ways round.
    QCOMPARE(IsSameDay(b, a), same);
}

void TstCalendar::weekdayTests_data() {
    QTest::addColumn<COleDateTime>("date");
    QTest::addColumn<bool>("weekday");
    QTest::addColumn<bool>("weekend");

    QTest::newRow("Saturday 1 May 1999") << Day(1999, 5, 1) << false << true;
    QTest::newRow("Sunday 2 May 1999") << Day(1999, 5, 2) << false << true;
    QTest::newRow("Monday 3 May 1999") << Day(1999, 5, 3) << true << false;
    QTest::newRow("Friday 30 April 1999") << Day(1999, 4, 30) << true << false;
    QTest::newRow("Friday evening") << COleDateTime(1999, 4, 30, 23, 0, 0) << true << false;
    // It is neither Saturday nor Sunday, so it falls to the weekday side. In these rows the two
    // functions are each other's opposite, even for a date without fields.
    QTest::newRow("an invalid date counts as a weekday") << COleDateTime::Invalid() << true << false;
}

void TstCalendar::weekdayTests() {
    QFETCH(COleDateTime, date);
    QFETCH(bool, weekday);
    QFETCH(bool, weekend);
    QCOMPARE(IsWeekday(date), weekday);
    QCOMPARE(IsWeekendDay(date), weekend);
}

void TstCalendar::isValidDate_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");

    // The four rows around the limits fix the range at 1900 to 2100, both years included.
    QTest::newRow("31 December 1899 is before the range") << 1899 << 12 << 31 << false;
    QTest::newRow("1 January 1900") << 1900 << 1 << 1 << true;
    QTest::newRow("31 December 2100") << 2100 << 12 << 31 << true;
    QTest::newRow("1 January 2101 is after the range") << 2101 << 1 << 1 << false;
    QTest::newRow("29 February 1999") << 1999 << 2 << 29 << false;
    QTest::newRow("29 February 2000") << 2000 << 2 << 29 << true;
    // 1900 divides by 100 but not by 400 and so is no leap year, while 2000 is one.
    QTest::newRow("29 February 1900") << 1900 << 2 << 29 << false;
    QTest::newRow("31 June") << 1999 << 6 << 31 << false;
    QTest::newRow("month 13") << 1999 << 13 << 1 << false;
    QTest::newRow("day 0") << 1999 << 1 << 0 << false;
}

void TstCalendar::isValidDate() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);
    QCOMPARE(IsValidDate(year, month, day), valid);
}

// There is no year to go by, so 29 February has to be accepted: it exists in some years. The 30th
// exists in none.
void TstCalendar::isValidMonthDay_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");

    QTest::newRow("29 February") << 2 << 29 << true;
    QTest::newRow("30 February") << 2 << 30 << false;
    QTest::newRow("31 April") << 4 << 31 << false;
    QTest::newRow("31 December") << 12 << 31 << true;
    QTest::newRow("month 0") << 0 << 1 << false;
    QTest::newRow("day 0") << 1 << 0 << false;
}

void TstCalendar::isValidMonthDay() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);
    QCOMPARE(IsValidMonthDay(month, day), valid);
}

// The month comes before the year, both in the columns and in the call to GetDaysInMonth. Two ints
// swapped by mistake would compile.
void TstCalendar::daysInMonth_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");

    QTest::newRow("February 1900") << 2 << 1900 << 28;
    QTest::newRow("February 2000") << 2 << 2000 << 29;
    QTest::newRow("February 2100") << 2 << 2100 << 28;
    QTest::newRow("February 1996") << 2 << 1996 << 29;
    // The first of the month after December lies in the next year, so a length counted up to it
    // has to cross the year's end.
    QTest::newRow("December 1999 rolls into 2000") << 12 << 1999 << 31;
    QTest::newRow("April") << 4 << 1999 << 30;
    QTest::newRow("January") << 1 << 1999 << 31;
    // A month out of range gives 0 rather than a guess, so a loop over its days does nothing.
    QTest::newRow("month 13 has no days") << 13 << 1999 << 0;
}

void TstCalendar::daysInMonth() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    QCOMPARE(GetDaysInMonth(month, year), days);
}

void TstCalendar::localNowDropsMilliseconds() {
    // The test keeps its own pointer to the clock to move it further down. The 789 milliseconds
    // would make 16 seconds if they were rounded instead of dropped.
    auto clock = std::make_shared<CFakeClock>(QDateTime(QDate(1999, 3, 5), QTime(14, 30, 15, 789)));
    SetClock(clock);
    const COleDateTime now = GetLocalNow();
    QVERIFY(now.IsValid());
    // Compared as the raw day number, which would show a leftover fraction of a second that
    // GetSecond() might hide.
    QCOMPARE(now.m_dt, COleDateTime(1999, 3, 5, 14, 30, 15).m_dt);
    QCOMPARE(now.GetSecond(), 15);
    const COleDateTime today = GetToday();
    QCOMPARE(today.m_dt, Day(1999, 3, 5).m_dt);

    // The last millisecond of the day is the risky one: rounded to a whole second it would be
    // midnight on the 6th, and both "now" and "today" would be a day ahead.
    clock->Set(QDateTime(QDate(1999, 3, 5), QTime(23, 59, 59, 999)));
    QCOMPARE(GetLocalNow().GetDay(), 5);
    QCOMPARE(GetToday().m_dt, Day(1999, 3, 5).m_dt);
}

void TstCalendar::dayOfKeepsTheDay_data() {
    QTest::addColumn<COleDateTime>("date");
    QTest::addColumn<COleDateTime>("day");

    QTest::newRow("evening") << COleDateTime(1999, 3, 5, 18, 30, 0) << Day(1999, 3, 5);
    // Below zero the fraction still counts forward within the day: 29 December 1899 at 6:00 is
    // -1.25. The day is -1, found by cutting the fraction off; rounding down would give -2, the
    // 28th.
    QTest::newRow("before 1899") << COleDateTime(1899, 12, 29, 6, 0, 0) << Day(1899, 12, 29);
    // DayOf rounds like the date keys, so the value becomes the 6th. Merely cutting off the
    // fraction would leave the 5th and disagree with GetDateKey.
    QTest::newRow("a hair short of midnight")
        << COleDateTime(36224.9999999, DateTimeStatus::Valid) << Day(1999, 3, 6);
    QTest::newRow("invalid") << COleDateTime::Invalid() << COleDateTime::Invalid();
    // The status is not carried over: a null date comes back as invalid.
    QTest::newRow("null") << COleDateTime::Null() << COleDateTime::Invalid();
}

void TstCalendar::dayOfKeepsTheDay() {
    QFETCH(COleDateTime, date);
    QFETCH(COleDateTime, day);
    const COleDateTime result = DayOf(date);
    QCOMPARE(result.GetStatus(), day.GetStatus());
    // For an invalid result the status is the whole answer, so its number is not compared.
    if (day.IsValid())
        QCOMPARE(result.m_dt, day.m_dt);
}

void TstCalendar::dateTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("clock");

    // The three rows differ in the order of day and month, in two or four digits for the year and
    // in the clock, so a format fixed for one locale fails in another.
    QTest::newRow("en_US") << "en_US"
                           << "Friday, March 5, 1999"
                           << "3/5/99"
                           << "2:05:09 PM";
    QTest::newRow("en_GB") << "en_GB"
                           << "Friday, 5 March 1999"
                           << "05/03/1999"
                           << "14:05:09";
    QTest::newRow("de_DE") << "de_DE"
                           << "Freitag, 5. März 1999"
                           << "05.03.99"
                           << "14:05:09";
}

void TstCalendar::dateTexts() {
    QFETCH(QString, locale);
    QFETCH(QString, longDate);
    QFETCH(QString, shortDate);
    QFETCH(QString, clock);

    QLocale::setDefault(QLocale(locale));
    // Chosen to tell formats apart: 14 hours shows the 12-hour clock, and 5 minutes and 9 seconds
    // show whether zeros are kept.
    const COleDateTime moment(1999, 3, 5, 14, 5, 9);
    QCOMPARE(FormatLongDate(moment), longDate);
    QCOMPARE(FormatShortDate(moment), shortDate);
    QCOMPARE(FormatClockTime(moment), clock);
    // The same day at midnight must give the same text, so the time does not get into the long
    // date.
    QCOMPARE(FormatLongDate(Day(1999, 3, 5)), longDate);
}

void TstCalendar::namesAndClock_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names"); // March, Sun short, Sunday, Sat short, Saturday
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("leadingZero");

    QTest::newRow("en_US") << "en_US" << QStringList{"March", "Sun", "Sunday", "Sat", "Saturday"} << "AM"
                           << "PM"
                           << ":" << true << false;
    QTest::newRow("en_GB") << "en_GB" << QStringList{"March", "Sun", "Sunday", "Sat", "Saturday"} << "am"
                           << "pm"
                           << ":" << false << true;
    // The 24-hour locales still have designators, so a text for AM and PM does not mean that the
    // clock uses it.
    QTest::newRow("de_DE") << "de_DE" << QStringList{"März", "So.", "Sonntag", "Sa.", "Samstag"} << "AM"
                           << "PM"
                           << ":" << false << true;
    // Shows that the 24-hour clock and the leading zero are separate facts: Finnish has the first
    // without the second, and a dot where the others have a colon.
    QTest::newRow("fi_FI dot separator, no leading zero")
        << "fi_FI" << QStringList{"maaliskuuta", "su", "sunnuntaina", "la", "lauantaina"} << "ap."
        << "ip."
        << "." << false << false;
}

void TstCalendar::namesAndClock() {
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    QFETCH(QString, separator);
    QFETCH(bool, twelveHour);
    QFETCH(bool, leadingZero);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(GetMonthName(3), names[0]);
    // Days are numbered from 1 for Sunday to 7 for Saturday, and the second argument asks for the
    // short name.
    QCOMPARE(GetDayName(1, true), names[1]);
    QCOMPARE(GetDayName(1, false), names[2]);
    QCOMPARE(GetDayName(7, true), names[3]);
    QCOMPARE(GetDayName(7, false), names[4]);
    QCOMPARE(GetAmPmDesignator(0), am);
    QCOMPARE(GetAmPmDesignator(1), pm);
    QCOMPARE(GetTimeSeparator(), separator);
    QCOMPARE(Is12HourClock(), twelveHour);
    QCOMPARE(HasHourLeadingZero(), leadingZero);
    // Every day number 1..7 names a different day, Sunday first.
    QStringList week;
    for (int d = 1; d <= 7; ++d)
        week << GetDayName(d, false);
    // A set drops repeats, so a size of 7 proves that no two numbers give the same name. A slip in
    // turning Sunday-first numbers into Qt's Monday-first ones would show here or in the next
    // line.
    QCOMPARE(QSet<QString>(week.begin(), week.end()).size(), 7);
    QCOMPARE(week.first(), names[2]);
}

// Lists and headings take the names as they stand alone; dates and sentences keep the forms used in a
// date (Russian "декабря", Finnish "lauantaina").
void TstCalendar::standaloneNames_data() {
    // Both lists hold their four names in the same order, so a row shows directly where the forms
    // part: in Russian for the months, in Finnish for the long day name too.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("standalone"); // December, March, Saturday, Saturday short
    QTest::addColumn<QStringList>("inDates");    // the same in the form used inside a date

    QTest::newRow("ru_RU") << "ru_RU" << QStringList{"декабрь", "март", "суббота", "сб"}
                           << QStringList{"декабря", "марта", "суббота", "сб"};
    QTest::newRow("pl_PL") << "pl_PL" << QStringList{"grudzień", "marzec", "sobota", "sob."}
                           << QStringList{"grudnia", "marca", "sobota", "sob."};
    QTest::newRow("cs_CZ") << "cs_CZ" << QStringList{"prosinec", "březen", "sobota", "so"}
                           << QStringList{"prosince", "března", "sobota", "so"};
    QTest::newRow("fi_FI") << "fi_FI" << QStringList{"joulukuu", "maaliskuu", "lauantai", "la"}
                           << QStringList{"joulukuuta", "maaliskuuta", "lauantaina", "la"};
    // German differs in a single name, the short Saturday, which has a full stop inside a date and
    // none on its own.
    QTest::newRow("de_DE") << "de_DE" << QStringList{"Dezember", "März", "Samstag", "Sa"}
                           << QStringList{"Dezember", "März", "Samstag", "Sa."};
    QTest::newRow("en_US") << "en_US" << QStringList{"December", "March", "Saturday", "Sat"}
                           << QStringList{"December", "March", "Saturday", "Sat"};
}

void TstCalendar::standaloneNames() {
    QFETCH(QString, locale);
    QFETCH(QStringList, standalone);
    QFETCH(QStringList, inDates);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(GetStandaloneMonthName(12), standalone[0]);
    QCOMPARE(GetStandaloneMonthName(3), standalone[1]);
    QCOMPARE(GetStandaloneDayName(7, false), standalone[2]);
    QCOMPARE(GetStandaloneDayName(7, true), standalone[3]);
    QCOMPARE(GetMonthName(12), inDates[0]);
    QCOMPARE(GetMonthName(3), inDates[1]);
    QCOMPARE(GetDayName(7, false), inDates[2]);
    QCOMPARE(GetDayName(7, true), inDates[3]);
    // Day numbers run Sunday..Saturday as for GetDayName; out of range gives nothing.
    const QLocale qt;
    // Qt counts Monday as 1 and Sunday as 7. So day 1 becomes Qt::Sunday and the others go down by
    // one: 2 becomes 1, Monday, and 7 becomes 6, Saturday.
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(GetStandaloneDayName(day, false), qt.standaloneDayName(day == 1 ? Qt::Sunday : day - 1));
    // One step below and one above the range, for months and for days.
    QCOMPARE(GetStandaloneMonthName(0), QString());
    QCOMPARE(GetStandaloneMonthName(13), QString());
    QCOMPARE(GetStandaloneDayName(0, true), QString());
    QCOMPARE(GetStandaloneDayName(8, false), QString());
}

void TstCalendar::firstDayOfWeek_data() {
    QTest::addColumn<QString>("locale");
    // In the numbering of GetDayName, 1 for Sunday to 7 for Saturday, not in Qt's: Monday is 2
    // here and 1 in Qt::DayOfWeek.
    QTest::addColumn<int>("firstDay");

    QTest::newRow("en_US starts on Sunday") << "en_US" << 1;
    QTest::newRow("en_GB starts on Monday") << "en_GB" << 2;
    QTest::newRow("de_DE starts on Monday") << "de_DE" << 2;
    // A third possible start, which a plain choice between Sunday and Monday would miss.
    QTest::newRow("ar_EG starts on Saturday") << "ar_EG" << 7;
}

void TstCalendar::firstDayOfWeek() {
    QFETCH(QString, locale);
    QFETCH(int, firstDay);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(GetFirstDayOfWeek(), firstDay);
}

// Texts of dates that have no fields, and of names out of range, are empty.
void TstCalendar::textsOfUnsplittableDates() {
    // The last value is 1 January 10000, one day past the last date that can be split. Its status
    // says valid, so a check of the status alone would not catch it.
    for (const COleDateTime& date :
         {COleDateTime::Invalid(), COleDateTime::Null(), COleDateTime(2958466.0, DateTimeStatus::Valid)}) {
        QCOMPARE(FormatLongDate(date), QString());
        QCOMPARE(FormatShortDate(date), QString());
        QCOMPARE(FormatClockTime(date), QString());
    }
    QCOMPARE(GetMonthName(0), QString());
    QCOMPARE(GetMonthName(13), QString());
    QCOMPARE(GetDayName(0, true), QString());
    // Far outside 1 to 7, to show that the number is not wrapped round to a weekday.
    QCOMPARE(GetDayName(31, false), QString());
}

// A locale that cannot be read is Qt's C locale: the week starts on Sunday there (not Qt's Monday),
// the short date is numeric month/day/year and the short time has no seconds.
void TstCalendar::localeThatCannotBeRead_data() {
    // Holds the QLocale itself instead of its name, so that QLocale::c() can be a row beside the
    // locales built from names.
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("C") << QLocale::c();
    QTest::newRow("C.UTF-8") << QLocale(QStringLiteral("C.UTF-8"));
    QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX"));
    QTest::newRow("unknown name") << QLocale(QStringLiteral("xx_YY"));
    QTest::newRow("empty name") << QLocale(QString());
}

void TstCalendar::localeThatCannotBeRead() {
    QFETCH(QLocale, locale);

    QLocale::setDefault(locale);
    // Confirms first that Qt has turned the name into its C locale; otherwise the checks below
    // would test some other locale's rules.
    QCOMPARE(QLocale().language(), QLocale::C);
    QCOMPARE(GetFirstDayOfWeek(), 1);
    // Month and day keep their zeros and the year has four digits, so 1999 and 2100 cannot be
    // confused with other centuries.
    QCOMPARE(FormatShortDate(At(1999, 3, 5, 14, 5, 9)), QStringLiteral("03/05/1999"));
    QCOMPARE(FormatShortDate(Day(2100, 12, 31)), QStringLiteral("12/31/2100"));
    CEventTime begin;
    begin.Set(9, 5, true);
    // Hour and minute both keep their zero, and no seconds follow.
    QCOMPARE(begin.Format(), QStringLiteral("09:05"));
    QCOMPARE(GetTimeSeparator(), QStringLiteral(":"));

    // Every 2 weeks on Sunday from Saturday 2 January 1999: weeks counted from the Sunday-first week
    // of the start (27 December to 2 January), so the 10th and the 24th, not the 3rd, 17th and 31st.
    CEventRepeat rule;
    // Every second week, with just the first flag set, which is Sunday. The week's first day is
    // not passed in, so the rule has to take it from the locale set above.
    rule.SetRule(int(RepeatKind::Weekly), 2, 0, 0, WeekdayFlags{1, 0, 0, 0, 0, 0, 0});
    const COleDateTime start = Day(1999, 1, 2);
    QList<int> days;
    // Tries each day of January. The week of the start is week 0, and its Sunday, 27 December,
    // lies before the start. The 3rd opens week 1 and is skipped, the 10th opens week 2 and the
    // 24th week 4. With weeks from Monday the 3rd would still be in week 0.
    for (int d = 1; d <= 31; ++d)
        if (rule.OccursOn(start, Day(1999, 1, d), true))
            days << d;
    QCOMPARE(days, (QList<int>{10, 24}));
}

// No QApplication is needed, as nothing here draws or shows a window.
QTEST_GUILESS_MAIN(TstCalendar)
#include "tst_calendar.moc"
