// COleDateTime and COleDateTimeSpan: representation, statuses, linear day numbers, comparisons,
// arithmetic, snapping to the second and the field getters, with a loop over every representable day.
#include "model/calendar.h"
#include "model/oledatetime.h"
#include "testdates.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The day count of the calendar fields, as the classic formula computes it (integer divisions).
long FormulaDays(int y, int m, int d) {
    // The table holds the days before each month in a non-leap year and is indexed with m - 1, so
    // the month must be 1 to 12. Nothing here checks it.
    static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The year terms count whole years and their leap days, and the constant moves the origin to
    // 30 December 1899. For 1 January 1900: 693500 + 475 - 19 + 4 + 0 + 1 - 693959 = 2.
    long days = 365L * y + y / 4 - y / 100 + y / 400 + kBefore[m - 1] + d - 693959;
    // The quotients count the leap day of year y from 1 January on, so January and February come
    // out one too high. 29 February 2000 gives 36586 before this step and 36585 after it, the
    // value in the setDateTime table.
    if (leap && m <= 2)
        --days;
    return days;
}

// Puts the seven fields into one string, so a single QCOMPARE checks them together and a failure
// prints the whole moment.
QString Fields(const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    return QStringLiteral("%1-%2-%3 %4:%5:%6 dow %7")
        .arg(f.year)
        .arg(f.month)
        .arg(f.day)
        .arg(f.hour)
        .arg(f.minute)
        .arg(f.second)
        .arg(f.dayOfWeek);
}

QString FieldText(int y, int mo, int d, int h, int mi, int s, int dow) {
    // The pattern must stay identical to the one in Fields, because the two results are compared
    // as text.
    return QStringLiteral("%1-%2-%3 %4:%5:%6 dow %7").arg(y).arg(mo).arg(d).arg(h).arg(mi).arg(s).arg(dow);
}

// What the getters report for a date without usable fields: -1 in all seven places. A real year is
// not negative, so fieldGetters can tell the cases apart by the year.
const QString kNoFields = FieldText(-1, -1, -1, -1, -1, -1, -1);

constexpr double kSecond = 1.0 / 86400.0;

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name with
// _data appended. Renaming one of a pair without the other detaches the table, and the column
// names must match the QFETCH names. everyDayRoundTrips has no table and runs once.
class TstOleDateTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setDateTime_data();
    void setDateTime();
    void fieldGetters_data();
    void fieldGetters();
    void linearDayNumber_data();
    void linearDayNumber();
    void comparisons_data();
    void comparisons();
    void compareIsATotalOrder_data();
    void compareIsATotalOrder();
    void addSpan_data();
    void addSpan();
    void difference_data();
    void difference();
    void spanFromParts_data();
    void spanFromParts();
    void repeatedSumsSnapToTheSecond_data();
    void repeatedSumsSnapToTheSecond();
    void everyDayRoundTrips();
};

// The value column counts for valid rows; in the refused rows 0.0 is a filler that the test does
// not read.
void TstOleDateTime::setDateTime_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    QTest::newRow("zero date 30 December 1899") << 1899 << 12 << 30 << 0 << 0 << 0 << true << 0.0;
    QTest::newRow("1 January 1900 is day 2") << 1900 << 1 << 1 << 0 << 0 << 0 << true << 2.0;
    QTest::newRow("noon is half a day") << 1900 << 1 << 1 << 12 << 0 << 0 << true << 2.5;
    // The whole part counts days back from the zero date while the fraction still counts forward
    // from midnight: 29 December is -1 and 06:00 is .25, which makes -1.25 and not -0.75.
    QTest::newRow("before 1899 the time counts forward") << 1899 << 12 << 29 << 6 << 0 << 0 << true << -1.25;
    QTest::newRow("last second of 30 December 1899")
        << 1899 << 12 << 30 << 23 << 59 << 59 << true << 86399.0 / 86400.0;
    QTest::newRow("29 February 2000") << 2000 << 2 << 29 << 0 << 0 << 0 << true << 36585.0;
    QTest::newRow("1 January 100 is the first day") << 100 << 1 << 1 << 0 << 0 << 0 << true << -657434.0;
    QTest::newRow("31 December 9999 is the last day") << 9999 << 12 << 31 << 0 << 0 << 0 << true << 2958465.0;
    QTest::newRow("29 February 1996 leap year") << 1996 << 2 << 29 << 0 << 0 << 0 << true << 35124.0;
    // 1900 and 2100 divide by 100 but not by 400 and so have no 29 February, while 2000 above
    // divides by 400 and has one.
    QTest::newRow("29 February 1900 century not leap") << 1900 << 2 << 29 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("29 February 2100 century not leap") << 2100 << 2 << 29 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("29 February 1999") << 1999 << 2 << 29 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("31 April") << 1999 << 4 << 31 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("day 0") << 1999 << 1 << 0 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("day 32") << 1999 << 1 << 32 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("month 0") << 1999 << 0 << 1 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("month 13") << 1999 << 13 << 1 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("negative month") << 1999 << -3 << 1 << 0 << 0 << 0 << false << 0.0;
    // A time part beyond its range is refused, not carried over: hour 24 does not become midnight
    // of the next day.
    QTest::newRow("hour 24") << 1999 << 1 << 1 << 24 << 0 << 0 << false << 0.0;
    QTest::newRow("negative hour") << 1999 << 1 << 1 << -1 << 0 << 0 << false << 0.0;
    QTest::newRow("minute 60") << 1999 << 1 << 1 << 0 << 60 << 0 << false << 0.0;
    QTest::newRow("second 60") << 1999 << 1 << 1 << 0 << 0 << 60 << false << 0.0;
    QTest::newRow("year -1") << -1 << 1 << 1 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("year 10000") << 10000 << 1 << 1 << 0 << 0 << 0 << false << 0.0;
    QTest::newRow("huge year") << 2000000000 << 1 << 1 << 0 << 0 << 0 << false << 0.0;
    // The value lies below -657434, the first day for which the getters give fields. SetDateTime
    // therefore accepts a wider range of years than GetFields reports, and a Valid status alone
    // does not promise readable fields.
    QTest::newRow("year 0 is accepted") << 0 << 1 << 1 << 0 << 0 << 0 << true << -693959.0;
}

void TstOleDateTime::setDateTime() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(bool, valid);
    QFETCH(double, value);

    // The date starts as Null with a value of 5.0. Null is neither of the expected outcomes, so
    // the status check passes only if SetDateTime really wrote a status.
    COleDateTime date(5.0, DateTimeStatus::Null);
    QCOMPARE(date.SetDateTime(year, month, day, hour, minute, second), valid);
    QCOMPARE(date.GetStatus(), valid ? DateTimeStatus::Valid : DateTimeStatus::Invalid);
    if (valid)
        QCOMPARE(date.m_dt, value);
    // The six-argument constructor has no return value to report a refusal, so its status must
    // carry the same verdict as SetDateTime.
    const COleDateTime constructed(year, month, day, hour, minute, second);
    QCOMPARE(constructed.GetStatus(), date.GetStatus());
    if (valid)
        QCOMPARE(constructed.m_dt, value);
    else
        QCOMPARE(Fields(constructed), kNoFields);
}

// Value and status vary separately, because fields need both a Valid status and a value in range;
// failing either gives kNoFields.
void TstOleDateTime::fieldGetters_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<DateTimeStatus>("status");
    QTest::addColumn<QString>("fields");

    const auto valid = DateTimeStatus::Valid;
    // Weekdays run from 1 for Sunday to 7 for Saturday, so this Monday is 2.
    QTest::newRow("1 January 1900 was a Monday") << 2.0 << valid << FieldText(1900, 1, 1, 0, 0, 0, 2);
    QTest::newRow("1 September 1996 was a Sunday") << 35309.0 << valid << FieldText(1996, 9, 1, 0, 0, 0, 1);
    QTest::newRow("zero date is a Saturday") << 0.0 << valid << FieldText(1899, 12, 30, 0, 0, 0, 7);
    QTest::newRow("-1.25 is 29 December 1899 at 06:00")
        << -1.25 << valid << FieldText(1899, 12, 29, 6, 0, 0, 6);
    // The whole part of -0.5 is zero, so there is no day to count back and the half is noon of the
    // zero date itself.
    QTest::newRow("-0.5 is 30 December 1899 at noon")
        << -0.5 << valid << FieldText(1899, 12, 30, 12, 0, 0, 7);
    // 14:05:09 is 50400 + 300 + 9 = 50709 seconds. The fraction is not exact in binary, so the
    // getters must round to the second; truncating could show 14:05:08.
    QTest::newRow("time of day to the second")
        << 36224.0 + (14 * 3600 + 5 * 60 + 9) * kSecond << valid << FieldText(1999, 3, 5, 14, 5, 9, 6);
    // The value is about 0.009 s short of midnight. Rounding the time to the second reaches
    // 24:00:00, which must carry into the date and the weekday too.
    QTest::newRow("x.9999999 reports the next day")
        << 36224.9999999 << valid << FieldText(1999, 3, 6, 0, 0, 0, 7);
    QTest::newRow("one millisecond short of midnight")
        << 36224.0 + 86399.999 * kSecond << valid << FieldText(1999, 3, 6, 0, 0, 0, 7);
    QTest::newRow("0.4 s short of noon rounds up")
        << 36224.0 + 43199.6 * kSecond << valid << FieldText(1999, 3, 5, 12, 0, 0, 6);
    QTest::newRow("0.6 s short of noon rounds down")
        << 36224.0 + 43199.4 * kSecond << valid << FieldText(1999, 3, 5, 11, 59, 59, 6);
    // Before 1899 the value counts back by days but forward by time: snapping to the nearest second
    // moves 29 December 23:59:59.99 to 30 December 00:00:00.
    QTest::newRow("negative x.9999999 reports the next day")
        << -1.9999999 << valid << FieldText(1899, 12, 30, 0, 0, 0, 7);
    // The day part is zero, so this is 30 December just before midnight, and rounding moves it
    // forward to the 31st although the value is negative.
    QTest::newRow("-0.9999999 is 31 December 1899")
        << -0.9999999 << valid << FieldText(1899, 12, 31, 0, 0, 0, 1);
    QTest::newRow("first representable day") << -657434.0 << valid << FieldText(100, 1, 1, 0, 0, 0, 6);
    QTest::newRow("last representable day") << 2958465.0 << valid << FieldText(9999, 12, 31, 0, 0, 0, 6);
    // The upper limit is the midnight that begins 31 December 9999, so a later time on that day
    // has no fields.
    QTest::newRow("noon of the last day is out of range") << 2958465.5 << valid << kNoFields;
    QTest::newRow("before the first day") << -657435.0 << valid << kNoFields;
    QTest::newRow("a day in the year 99") << -657435.0 - 364.0 << valid << kNoFields;
    // NaN and infinity come with a Valid status, so the value itself has to be rejected before it
    // is turned into fields.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << valid << kNoFields;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << valid << kNoFields;
    QTest::newRow("invalid status") << 36224.0 << DateTimeStatus::Invalid << kNoFields;
    QTest::newRow("null status") << 36224.0 << DateTimeStatus::Null << kNoFields;
    // A status outside the named values counts as not valid: having fields depends on being Valid,
    // not on being neither Null nor Invalid.
    QTest::newRow("unknown status") << 36224.0 << DateTimeStatus(7) << kNoFields;
}

void TstOleDateTime::fieldGetters() {
    QFETCH(double, value);
    QFETCH(DateTimeStatus, status);
    QFETCH(QString, fields);

    const COleDateTime date(value, status);
    QCOMPARE(Fields(date), fields);
    // The single getters must agree with GetFields in the failing rows as well, where each of them
    // gives -1.
    const SDateFields f = date.GetFields();
    QCOMPARE(date.GetYear(), f.year);
    QCOMPARE(date.GetMonth(), f.month);
    QCOMPARE(date.GetDay(), f.day);
    QCOMPARE(date.GetHour(), f.hour);
    QCOMPARE(date.GetMinute(), f.minute);
    QCOMPARE(date.GetSecond(), f.second);
    QCOMPARE(date.GetDayOfWeek(), f.dayOfWeek);
    // GetDayNumber must succeed exactly when there are fields, and its output is used only then.
    long dayNumber = 12345;
    QCOMPARE(date.GetDayNumber(dayNumber), f.year >= 0);
    if (f.year >= 0) {
        // The day number has to be rounded like the fields. For 36224.9999999 the fields say
        // Saturday 6 March, so the number must be 36225; a truncated 36224 would give Friday.
        QCOMPARE(COleDateTime::DayOfWeekOf(dayNumber), f.dayOfWeek);
        QCOMPARE(COleDateTime(double(dayNumber), DateTimeStatus::Valid).GetDay(), f.day);
    }
}

// The linear form lets time run forward on both sides of zero: whole part plus the size of the
// fraction, so -2.75 becomes -2 + 0.75 = -1.25. The way back takes the day below, -2, and the time
// above it, .75, which gives -2.75 again.
void TstOleDateTime::linearDayNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("linear");
    QTest::addColumn<double>("back");

    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("positive unchanged") << 2.5 << 2.5 << 2.5;
    QTest::newRow("whole negative unchanged") << -1.0 << -1.0 << -1.0;
    QTest::newRow("-1.25 becomes -0.75") << -1.25 << -0.75 << -1.25;
    QTest::newRow("-2.75 becomes -1.25") << -2.75 << -1.25 << -2.75;
    // The one row that does not return to its start: -0.5 and 0.5 name the same noon, and
    // FromLinear gives the positive form. That is why the table has a column of its own for the
    // way back.
    QTest::newRow("-0.5 is the same moment as 0.5") << -0.5 << 0.5 << 0.5;
    QTest::newRow("first day") << -657434.0 << -657434.0 << -657434.0;
}

void TstOleDateTime::linearDayNumber() {
    QFETCH(double, value);
    QFETCH(double, linear);
    QFETCH(double, back);

    QCOMPARE(COleDateTime::ToLinear(value), linear);
    QCOMPARE(COleDateTime::FromLinear(linear), back);
}

void TstOleDateTime::comparisons_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<DateTimeStatus>("aStatus");
    QTest::addColumn<double>("b");
    QTest::addColumn<DateTimeStatus>("bStatus");
    QTest::addColumn<int>("order"); // -1 a before b, 0 same moment, 1 a after b

    const auto valid = DateTimeStatus::Valid;
    QTest::newRow("later day") << 3.0 << valid << 2.0 << valid << 1;
    QTest::newRow("same moment") << 2.5 << valid << 2.5 << valid << 0;
    QTest::newRow("earlier time on a positive day") << 2.25 << valid << 2.75 << valid << -1;
    // -1.25 is 29 December at 06:00 and -1.75 the same day at 18:00: the raw doubles order them the
    // other way round.
    QTest::newRow("06:00 before 18:00 on a negative day") << -1.25 << valid << -1.75 << valid << -1;
    // In linear form this is -0.25 against 0.25, so the order also holds across the zero date.
    QTest::newRow("29 December 18:00 before 30 December 06:00") << -1.75 << valid << 0.25 << valid << -1;
    QTest::newRow("-0.5 and 0.5 are the same moment") << -0.5 << valid << 0.5 << valid << 0;
    QTest::newRow("null compares as the zero date") << 0.0 << DateTimeStatus::Null << 0.0 << valid << 0;
    QTest::newRow("null before 1900") << 0.0 << DateTimeStatus::Null << 2.0 << valid << -1;
    // Comparisons look at the value alone, so an Invalid date still has a place in the order. Code
    // that cares about the status must check it before comparing.
    QTest::newRow("status is not consulted") << 5.0 << DateTimeStatus::Invalid << 2.0 << valid << 1;
}

void TstOleDateTime::comparisons() {
    QFETCH(double, a);
    QFETCH(DateTimeStatus, aStatus);
    QFETCH(double, b);
    QFETCH(DateTimeStatus, bStatus);
    QFETCH(int, order);

    const COleDateTime x(a, aStatus);
    const COleDateTime y(b, bStatus);
    QCOMPARE(x < y, order < 0);
    QCOMPARE(x <= y, order <= 0);
    QCOMPARE(x > y, order > 0);
    QCOMPARE(x >= y, order >= 0);
    // The swapped operands must give the mirrored answer, so the operators cannot disagree about
    // which date comes first.
    QCOMPARE(y<x, order> 0);
    QCOMPARE(y >= x, order <= 0);
    // Compare is checked for equality with order, so it must return exactly -1, 0 or 1 and not
    // just a number of the right sign.
    QCOMPARE(COleDateTime::Compare(x, y), order);
    QCOMPARE(COleDateTime::Compare(y, x), -order);
}

// Values a damaged file can hold, NaN among them, still sort into one defined order: NaN last.
void TstOleDateTime::compareIsATotalOrder_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("sorted");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // -1.25 sorts before -1.75 because the order follows the moments, 06:00 before 18:00 on 29
    // December, and not the raw doubles.
    QTest::newRow("NaN among days") << QList<double>{nan, 3.0, nan, 2.0, -1.25, -1.75}
                                    << QList<double>{-1.25, -1.75, 2.0, 3.0, nan, nan};
    // Infinities keep their places at the ends of the numbers, and NaN comes after even positive
    // infinity.
    QTest::newRow("infinities and huge values") << QList<double>{inf, 1e300, nan, -inf, -1e300, 0.0}
                                                << QList<double>{-inf, -1e300, 0.0, 1e300, inf, nan};
}

void TstOleDateTime::compareIsATotalOrder() {
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, sorted);

    QList<COleDateTime> dates;
    for (double v : values)
        dates << COleDateTime(v, DateTimeStatus::Valid);
    // Swapping the operands must flip the sign. The loops also pair each date with itself, where
    // only 0 equals its own negation, so NaN must compare equal to NaN.
    for (const COleDateTime& a : dates)
        for (const COleDateTime& b : dates)
            QCOMPARE(COleDateTime::Compare(a, b), -COleDateTime::Compare(b, a));
    // std::sort needs a strict weak ordering and has undefined behaviour without one. The plain <
    // on doubles fails this once NaN is present, which is why the sort goes through Compare.
    std::sort(dates.begin(), dates.end(),
              [](const COleDateTime& a, const COleDateTime& b) { return COleDateTime::Compare(a, b) < 0; });
    QCOMPARE(dates.size(), sorted.size());
    for (qsizetype i = 0; i < dates.size(); ++i) {
        // NaN is unequal to itself under ==, so its place is checked with isnan, and the message
        // gives the index.
        if (std::isnan(sorted[i]))
            QVERIFY2(std::isnan(dates[i].m_dt), qPrintable(QString::number(i)));
        else
            QCOMPARE(dates[i].m_dt, sorted[i]);
    }
}

void TstOleDateTime::addSpan_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<DateTimeStatus>("dateStatus");
    QTest::addColumn<double>("span");
    QTest::addColumn<DateTimeStatus>("spanStatus");
    QTest::addColumn<double>("sum");
    QTest::addColumn<DateTimeStatus>("sumStatus");

    const auto valid = DateTimeStatus::Valid;
    const auto invalid = DateTimeStatus::Invalid;
    const auto null = DateTimeStatus::Null;
    QTest::newRow("one day") << 2.0 << valid << 1.0 << valid << 3.0 << valid;
    QTest::newRow("minus one day") << 3.5 << valid << -1.0 << valid << 2.5 << valid;
    // The sum is formed on the linear scale: 0.5 - 1 = -0.5, which converts back to -1.5, noon of
    // 29 December. Storing -0.5 directly would mean noon of the 30th.
    QTest::newRow("back across the zero date keeps the time")
        << 0.5 << valid << -1.0 << valid << -1.5 << valid;
    // -1.25 is -0.75 in linear form; adding 0.25 gives -0.5 and so -1.5, which is 12:00. Adding to
    // the raw value would give -1.0, midnight, and move the time backwards.
    QTest::newRow("six hours on a negative day") << -1.25 << valid << 0.25 << valid << -1.5 << valid;
    // The linear value is -0.5/24, half an hour before the zero date; an hour later it is 0.5/24,
    // 00:30 on 30 December.
    QTest::newRow("an hour from 29 December 23:30")
        << -1.0 - 23.5 / 24.0 << valid << 1.0 / 24.0 << valid << 0.5 / 24.0 << valid;
    QTest::newRow("back from 30 December 00:30 into 29 December")
        << 0.5 / 24.0 << valid << -1.0 / 24.0 << valid << -1.0 - 23.5 / 24.0 << valid;
    QTest::newRow("null date gives null") << 7.0 << null << 1.0 << valid << 0.0 << null;
    QTest::newRow("null span gives null") << 7.0 << valid << 1.0 << null << 0.0 << null;
    QTest::newRow("invalid date gives invalid") << 7.0 << invalid << 1.0 << valid << 0.0 << invalid;
    QTest::newRow("invalid span gives invalid") << 7.0 << valid << 1.0 << invalid << 0.0 << invalid;
    // Null takes precedence over Invalid whichever operand carries it.
    QTest::newRow("null wins over invalid") << 7.0 << invalid << 1.0 << null << 0.0 << null;
    QTest::newRow("past 31 December 9999") << 2958465.0 << valid << 1.0 << valid << 2958466.0 << invalid;
    // The sum has the same upper limit as the getters, so half a day past the last midnight is
    // already Invalid.
    QTest::newRow("noon of 31 December 9999") << 2958465.0 << valid << 0.5 << valid << 2958465.5 << invalid;
    QTest::newRow("onto 31 December 9999") << 2958464.0 << valid << 1.0 << valid << 2958465.0 << valid;
    QTest::newRow("before 1 January 100") << -657434.0 << valid << -1.0 << valid << -657435.0 << invalid;
    QTest::newRow("onto 1 January 100") << -657433.0 << valid << -1.0 << valid << -657434.0 << valid;
    QTest::newRow("a huge span") << 2.0 << valid << 1e300 << valid << 1e300 << invalid;
}

void TstOleDateTime::addSpan() {
    QFETCH(double, date);
    QFETCH(DateTimeStatus, dateStatus);
    QFETCH(double, span);
    QFETCH(DateTimeStatus, spanStatus);
    QFETCH(double, sum);
    QFETCH(DateTimeStatus, sumStatus);

    const COleDateTime d(date, dateStatus);
    COleDateTimeSpan s(span);
    s.SetStatus(spanStatus);
    // Subtracting the negated span must equal adding the span. It gets the same status, so the
    // Null and Invalid rows go through subtraction too.
    COleDateTimeSpan negated(-span);
    negated.SetStatus(spanStatus);

    const COleDateTime plus = d + s;
    QCOMPARE(plus.GetStatus(), sumStatus);
    // The sum column is not compared for Invalid results. The tolerance of 1e-9 day is under a
    // tenth of a millisecond, enough to absorb the rounding of the conversions to and from linear
    // form.
    if (sumStatus != DateTimeStatus::Invalid)
        QVERIFY2(std::fabs(plus.m_dt - sum) < 1e-9, qPrintable(QString::number(plus.m_dt, 'g', 17)));
    const COleDateTime minus = d - negated;
    QCOMPARE(minus.GetStatus(), plus.GetStatus());
    QCOMPARE(minus.m_dt, plus.m_dt);
    COleDateTime inPlace = d;
    inPlace += s;
    QCOMPARE(inPlace.GetStatus(), plus.GetStatus());
    QCOMPARE(inPlace.m_dt, plus.m_dt);
    // Starts again from d, since the += above has changed inPlace.
    inPlace = d;
    inPlace -= negated;
    QCOMPARE(inPlace.GetStatus(), plus.GetStatus());
    QCOMPARE(inPlace.m_dt, plus.m_dt);
    // A Null or Invalid operand must leave a value of 0.0, not the sum of its leftovers such as
    // 7.0 + 1.0. Rows with two valid operands and a sum out of range are left out, so their value
    // is not fixed here.
    if (sumStatus == DateTimeStatus::Null || dateStatus != DateTimeStatus::Valid ||
        spanStatus != DateTimeStatus::Valid)
        QCOMPARE(plus.m_dt, 0.0);
}

void TstOleDateTime::difference_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<DateTimeStatus>("aStatus");
    QTest::addColumn<double>("b");
    QTest::addColumn<DateTimeStatus>("bStatus");
    QTest::addColumn<double>("days");
    QTest::addColumn<DateTimeStatus>("status");
    QTest::addColumn<long>("wholeDays");

    const auto valid = DateTimeStatus::Valid;
    const auto invalid = DateTimeStatus::Invalid;
    const auto null = DateTimeStatus::Null;
    QTest::newRow("three days") << 5.0 << valid << 2.0 << valid << 3.0 << valid << 3L;
    // Whole days are cut toward zero: -3.5 gives -3, not -4.
    QTest::newRow("negative") << 2.0 << valid << 5.5 << valid << -3.5 << valid << -3L;
    QTest::newRow("whole days truncate") << 5.9 << valid << 2.0 << valid << 3.9 << valid << 3L;
    // The difference is also taken on the linear scale: 0.25 - (-0.75) = 1.0, the day from 06:00
    // to 06:00. The raw values would give 1.5.
    QTest::newRow("across the zero date") << 0.25 << valid << -1.25 << valid << 1.0 << valid << 1L;
    // From 06:00 to 18:00 is -0.25 - (-0.75) = 0.5; subtracting the raw values would turn the sign
    // round.
    QTest::newRow("within a negative day") << -1.75 << valid << -1.25 << valid << 0.5 << valid << 0L;
    // A damaged file's dates: whole days saturate instead of overflowing.
    QTest::newRow("beyond the whole days")
        << 1e300 << valid << 0.0 << valid << 1e300 << valid << std::numeric_limits<long>::max();
    QTest::newRow("beyond the whole days before")
        << -1e300 << valid << 0.0 << valid << -1e300 << valid << std::numeric_limits<long>::min();
    // Without two valid dates the span carries the status and zero days, and GetDays gives 0.
    QTest::newRow("null first") << 5.0 << null << 2.0 << valid << 0.0 << null << 0L;
    QTest::newRow("null second") << 5.0 << valid << 2.0 << null << 0.0 << null << 0L;
    QTest::newRow("invalid") << 5.0 << invalid << 2.0 << valid << 0.0 << invalid << 0L;
    QTest::newRow("null wins over invalid") << 5.0 << invalid << 2.0 << null << 0.0 << null << 0L;
}

void TstOleDateTime::difference() {
    QFETCH(double, a);
    QFETCH(DateTimeStatus, aStatus);
    QFETCH(double, b);
    QFETCH(DateTimeStatus, bStatus);
    QFETCH(double, days);
    QFETCH(DateTimeStatus, status);
    QFETCH(long, wholeDays);

    const COleDateTimeSpan span = COleDateTime(a, aStatus) - COleDateTime(b, bStatus);
    QCOMPARE(span.GetStatus(), status);
    // Near 1e300 neighbouring doubles lie far more than this tolerance apart, so the huge rows
    // pass only if the difference is exact.
    QVERIFY(std::fabs(span.GetTotalDays() - days) < 1e-12);
    QCOMPARE(span.GetDays(), wholeDays);
}

// The total is days + hours/24 + minutes/1440 + seconds/86400. For 9:15 that is 0.375 + 0.0104...,
// about 0.3854 of a day.
void TstOleDateTime::spanFromParts_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("total");

    QTest::newRow("one day") << 1 << 0 << 0 << 0 << 1.0;
    QTest::newRow("99 days") << 99 << 0 << 0 << 0 << 99.0;
    QTest::newRow("3 hours is an eighth") << 0 << 3 << 0 << 0 << 0.125;
    QTest::newRow("30 minutes") << 0 << 0 << 30 << 0 << 30.0 / 1440.0;
    QTest::newRow("one second") << 0 << 0 << 0 << 1 << 1.0 / 86400.0;
    QTest::newRow("begin time 9:15") << 0 << 9 << 15 << 0 << 9.0 / 24.0 + 15.0 / 1440.0;
    QTest::newRow("everything") << 2 << 12 << 0 << 0 << 2.5;
}

void TstOleDateTime::spanFromParts() {
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(double, total);

    const COleDateTimeSpan span(days, hours, minutes, seconds);
    QCOMPARE(span.GetStatus(), DateTimeStatus::Valid);
    // The limit is tight on purpose of comparison: near 99 neighbouring doubles are about 1.4e-14
    // apart, so that row has to match exactly.
    QVERIFY(std::fabs(span.GetTotalDays() - total) < 1e-15);
}

// In each row steps times step must make one whole day, because the test compares the end with
// start plus one day. A new row has to keep to this.
void TstOleDateTime::repeatedSumsSnapToTheSecond_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("step");

    QTest::newRow("24 hours from 5 March 1999") << 36224.0 << 24 << 1.0 / 24.0;
    QTest::newRow("1440 minutes from 5 March 1999") << 36224.0 << 1440 << 1.0 / 1440.0;
    QTest::newRow("86400 seconds from 5 March 1999") << 36224.0 << 86400 << kSecond;
    // This row runs from 28 to 29 December 1899, where the stored values count back, so each
    // addition passes through the linear form and returns from it.
    QTest::newRow("1440 minutes from 28 December 1899") << -2.0 << 1440 << 1.0 / 1440.0;
    QTest::newRow("tenths of a day from 1 January 1900") << 2.0 << 10 << 0.1;
}

// Sums whose floating error leaves the value a hair short of midnight still report the next day.
void TstOleDateTime::repeatedSumsSnapToTheSecond() {
    QFETCH(double, start);
    QFETCH(int, steps);
    QFETCH(double, step);

    const COleDateTime first(start, DateTimeStatus::Valid);
    COleDateTime d = first;
    // Adding one step at a time lets the rounding errors pile up, up to 86400 of them; a single
    // addition of steps times step would hide them.
    for (int i = 0; i < steps; ++i)
        d += COleDateTimeSpan(step);
    // The reference is reached by one addition. Fields are compared and not m_dt, since the two
    // doubles may differ slightly while naming the same second.
    QCOMPARE(Fields(d), Fields(first + COleDateTimeSpan(1.0)));
    // IsSameDay has to round as the getters do; cutting off the fraction would put a sum just
    // short of midnight on the day before.
    QVERIFY(IsSameDay(d, first + COleDateTimeSpan(1.0)));
}

// Every day from 1 January 100 to 31 December 9999: the classic day-count formula gives the value,
// the getters give back the fields (with a time of day that varies from day to day), the weekday
// advances by one, and adding a day lands on the next day.
void TstOleDateTime::everyDayRoundTrips() {
    const COleDateTime first(100, 1, 1, 0, 0, 0);
    QCOMPARE(first.m_dt, COleDateTime::kMinDate);
    int dow = first.GetDayOfWeek();
    QCOMPARE(dow, 6); // a Friday
    int count = 0;
    // Set one day before the first date, so the check for consecutive values also holds in the
    // first pass.
    double previous = first.m_dt - 1.0;
    // December 9999 takes its 31 days directly, without a call to GetDaysInMonth. The loops must
    // run in calendar order, since previous, dow and count carry over from one day to the next.
    for (int y = 100; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1, n = y == 9999 && m == 12 ? 31 : GetDaysInMonth(m, y); d <= n; ++d) {
                const QString where = QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d);
                const COleDateTime date(y, m, d, 0, 0, 0);
                // Exact comparison of doubles is right here, because whole day numbers of this
                // size have exact representations.
                if (!date.IsValid() || date.m_dt != double(FormulaDays(y, m, d)) ||
                    date.m_dt != previous + 1.0)
                    QFAIL(qPrintable(where + QStringLiteral(": value %1").arg(date.m_dt, 0, 'f', 1)));
                const SDateFields f = date.GetFields();
                if (f.year != y || f.month != m || f.day != d || f.dayOfWeek != dow || f.hour != 0 ||
                    f.minute != 0 || f.second != 0)
                    QFAIL(qPrintable(where + QStringLiteral(": fields ") + Fields(date)));
                // The hour changes daily and the minute after each 24 days, so the pairs repeat
                // after 1440 days. The second moves by 7, which shares no factor with 60, so it
                // takes all 60 values. Day 25 gets 01:01:55.
                const int h = count % 24;
                const int mi = (count / 24) % 60;
                const int s = (count * 7) % 60;
                const COleDateTime moment(y, m, d, h, mi, s);
                const SDateFields g = moment.GetFields();
                // The last day has count 3615899, which gives hour 11, so its moment lies past the
                // final midnight and has no fields to compare.
                const bool lastDay =
                    y == 9999 && m == 12 && d == 31; // any time past midnight is out of range
                if (!lastDay && (g.year != y || g.month != m || g.day != d || g.hour != h || g.minute != mi ||
                                 g.second != s || g.dayOfWeek != dow))
                    QFAIL(qPrintable(where + QStringLiteral(" with time: ") + Fields(moment)));
                // The last day is left out, because adding a day to it leaves the range and gives
                // an Invalid date.
                if (y < 9999 || m < 12 || d < 31) {
                    const SDateFields next = (date + COleDateTimeSpan(1.0)).GetFields();
                    const bool lastOfMonth = d == n;
                    // At the end of a month the day returns to 1 and the month moves on, with m %
                    // 12 + 1 taking 12 to 1; the year changes only after December. 31 December
                    // 1999 so expects 1 January 2000.
                    const int ny = lastOfMonth && m == 12 ? y + 1 : y;
                    const int nm = lastOfMonth ? m % 12 + 1 : m;
                    const int nd = lastOfMonth ? 1 : d + 1;
                    if (next.year != ny || next.month != nm || next.day != nd)
                        QFAIL(qPrintable(where + QStringLiteral(": next day wrong")));
                }
                previous = date.m_dt;
                // Steps the weekday on its own, without the date class, and takes 7 back to 1.
                dow = dow % 7 + 1;
                ++count;
            }
    QCOMPARE(COleDateTime(9999, 12, 31, 0, 0, 0).m_dt, COleDateTime::kMaxDate);
    // Both end days count, hence the + 1: 2958465 + 657434 + 1 = 3615900 days.
    QCOMPARE(count, int(COleDateTime::kMaxDate - COleDateTime::kMinDate) + 1);
}

// Supplies a main without a GUI application. The .moc include after it is needed because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstOleDateTime)
#include "tst_oledatetime.moc"
