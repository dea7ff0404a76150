// CEventTime: 12-hour conversions, minute of day and its ordering, and the locale's hour and minute text.
#include "model/eventtime.h"

#include <QLocale>
#include <QTest>

#include <limits>

// Qt Test runs each private slot as a test, except cleanup and the slots ending in _data. A _data
// slot fills the table for the slot of the same name, which then runs once per row, so the
// addColumn names and types must match the QFETCH calls. Because this Q_OBJECT class lives in a
// .cpp file, the moc output has to be included at the end.
class TstEventTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and after every data row, even when the row
    // failed.
    void cleanup();
    void newTimeIsNotSet();
    void get12Hour_data();
    void get12Hour();
    void set12Hour_data();
    void set12Hour();
    void twelveHourRoundTrip();
    void ordering_data();
    void ordering();
    void format_data();
    void format();
};

void TstEventTime::cleanup() {
    // format() changes the process-wide default locale, so it is put back here to keep one row's
    // locale from reaching the next test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstEventTime::newTimeIsNotSet() {
    const CEventTime t;
    QCOMPARE(t.GetHour(), 0);
    QCOMPARE(t.GetMinute(), 0);
    QVERIFY(!t.IsSet());
    QCOMPARE(t.Format(), QString());

    // The set flag is independent of the stored time: once it is cleared, SetHour and SetMinute
    // must change the value (23 * 60 + 59 = 1439) without raising the flag again.
    CEventTime u;
    u.Set(9, 15, true);
    QCOMPARE(u.GetMinuteOfDay(), 555);
    QVERIFY(u.IsSet());
    u.SetIsSet(false);
    u.SetHour(23);
    u.SetMinute(59);
    QCOMPARE(u.GetMinuteOfDay(), 1439);
    QVERIFY(!u.IsSet());
}

void TstEventTime::get12Hour_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("hour12");
    QTest::addColumn<bool>("isAM");

    // The rows sit on both sides of the two places where the 12-hour clock wraps: hour 0 shows as
    // 12 AM, and hour 12 stays 12 but turns PM.
    QTest::newRow("0:30 is 12 AM") << 0 << 30 << 12 << true;
    QTest::newRow("1:00 is 1 AM") << 1 << 0 << 1 << true;
    QTest::newRow("11:59 is 11 AM") << 11 << 59 << 11 << true;
    QTest::newRow("12:00 is 12 PM") << 12 << 0 << 12 << false;
    QTest::newRow("13:00 is 1 PM") << 13 << 0 << 1 << false;
    QTest::newRow("23:00 is 11 PM") << 23 << 0 << 11 << false;
}

void TstEventTime::get12Hour() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, hour12);
    QFETCH(bool, isAM);

    CEventTime t;
    t.Set(hour, minute, true);
    // Both outputs start with values no row expects, so a Get12Hour that leaves either one
    // unwritten fails the comparison.
    int h = -1;
    bool am = !isAM;
    t.Get12Hour(h, am);
    QCOMPARE(h, hour12);
    QCOMPARE(am, isAM);
}

void TstEventTime::set12Hour_data() {
    QTest::addColumn<int>("hour12");
    QTest::addColumn<bool>("isAM");
    QTest::addColumn<int>("hour");

    QTest::newRow("12 AM stores 0") << 12 << true << 0;
    QTest::newRow("1 AM stores 1") << 1 << true << 1;
    QTest::newRow("11 AM stores 11") << 11 << true << 11;
    QTest::newRow("12 PM stores 12") << 12 << false << 12;
    QTest::newRow("1 PM stores 13") << 1 << false << 13;
    QTest::newRow("11 PM stores 23") << 11 << false << 23;
}

void TstEventTime::set12Hour() {
    QFETCH(int, hour12);
    QFETCH(bool, isAM);
    QFETCH(int, hour);

    CEventTime t;
    // The starting hour, 7, is no row's expected result, and the non-zero minute and raised flag
    // show that Set12Hour replaces the hour alone.
    t.Set(7, 45, true);
    t.Set12Hour(hour12, isAM);
    QCOMPARE(t.GetHour(), hour);
    QCOMPARE(t.GetMinute(), 45);
    QVERIFY(t.IsSet());
}

// Converts each hour of the day to 12-hour form and back. Hour 0 goes through 12 AM and hour 12
// through 12 PM, so losing the AM/PM flag would merge the two.
void TstEventTime::twelveHourRoundTrip() {
    for (int hour = 0; hour < 24; ++hour) {
        CEventTime t;
        t.Set(hour, 0, true);
        int h = 0;
        bool am = false;
        t.Get12Hour(h, am);
        QVERIFY(h >= 1 && h <= 12);
        CEventTime u;
        u.Set12Hour(h, am);
        QCOMPARE(u.GetHour(), hour);
    }
}

void TstEventTime::ordering_data() {
    QTest::addColumn<int>("aHour");
    QTest::addColumn<int>("aMinute");
    QTest::addColumn<bool>("aSet");
    QTest::addColumn<int>("bHour");
    QTest::addColumn<int>("bMinute");
    QTest::addColumn<bool>("bSet");
    QTest::addColumn<int>("order");

    QTest::newRow("earlier hour") << 9 << 30 << true << 10 << 0 << true << -1;
    QTest::newRow("later minute") << 10 << 31 << true << 10 << 30 << true << 1;
    QTest::newRow("same minute") << 10 << 30 << true << 10 << 30 << true << 0;
    // The set flag plays no part in ordering: 480 minutes sorts before 540 even though the first
    // time is not set.
    QTest::newRow("a time that is not set still counts") << 8 << 0 << false << 9 << 0 << true << -1;
    QTest::newRow("neither set") << 23 << 0 << false << 0 << 0 << false << 1;

    // Hours and minutes from a damaged file: the minutes of day would overflow 32 bits.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::newRow("largest hour and minute after midnight") << kMax << kMax << true << 0 << 0 << true << 1;
    QTest::newRow("smallest hour and minute before midnight") << kMin << kMin << true << 0 << 0 << true << -1;
    QTest::newRow("largest before smallest is later") << kMax << 0 << true << kMin << 0 << true << 1;
    QTest::newRow("one minute apart at the top") << kMax << kMax - 1 << true << kMax << kMax << true << -1;
    // Order follows total minutes, not hour first. kMax / 60 is 35791394 hours, or 2147483640
    // minutes, which is 7 less than kMax minutes at hour 0.
    QTest::newRow("a minute can outweigh an hour") << 0 << kMax << true << kMax / 60 << 0 << true << 1;
    // Out-of-range minutes are not clamped: 10 * 60 - 1 and 9 * 60 + 59 are both 599, so the two
    // compare equal.
    QTest::newRow("negative minute") << 10 << -1 << true << 9 << 59 << true << 0;
}

void TstEventTime::ordering() {
    QFETCH(int, aHour);
    QFETCH(int, aMinute);
    QFETCH(bool, aSet);
    QFETCH(int, bHour);
    QFETCH(int, bMinute);
    QFETCH(bool, bSet);
    QFETCH(int, order);

    CEventTime a;
    a.Set(aHour, aMinute, aSet);
    CEventTime b;
    b.Set(bHour, bMinute, bSet);
    // The hour is widened before multiplying; otherwise the expected value itself would overflow
    // int in the kMax and kMin rows.
    QCOMPARE(a.GetMinuteOfDay(), qint64(aHour) * 60 + aMinute);
    // Compare's result is reduced to its sign, so the test does not depend on the magnitude
    // returned. The swapped call must give the opposite sign.
    QCOMPARE(CEventTime::Compare(a, b) > 0 ? 1 : CEventTime::Compare(a, b) < 0 ? -1 : 0, order);
    QCOMPARE(CEventTime::Compare(b, a) > 0 ? 1 : CEventTime::Compare(b, a) < 0 ? -1 : 0, -order);
    QCOMPARE(CEventTime::IsEarlierThan(a, b), order < 0);
    QCOMPARE(CEventTime::IsLaterThan(a, b), order > 0);
    QCOMPARE(CEventTime::IsEarlierThan(b, a), order > 0);
    QCOMPARE(CEventTime::IsLaterThan(b, a), order < 0);
}

void TstEventTime::format_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("text");

    QTest::newRow("en_US morning") << "en_US" << 9 << 5 << true << "9:05 AM";
    QTest::newRow("en_US half past midnight") << "en_US" << 0 << 30 << true << "12:30 AM";
    QTest::newRow("en_US noon") << "en_US" << 12 << 0 << true << "12:00 PM";
    QTest::newRow("en_US last minute") << "en_US" << 23 << 59 << true << "11:59 PM";
    QTest::newRow("en_GB morning") << "en_GB" << 9 << 5 << true << "09:05";
    QTest::newRow("de_DE half past midnight") << "de_DE" << 0 << 30 << true << "00:30";
    QTest::newRow("de_DE evening") << "de_DE" << 23 << 59 << true << "23:59";
    QTest::newRow("not set is empty") << "en_US" << 9 << 5 << false << "";
    QTest::newRow("not set is empty in de_DE") << "de_DE" << 0 << 0 << false << "";
}

void TstEventTime::format() {
    QFETCH(QString, locale);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, set);
    QFETCH(QString, text);

    // Format() takes no locale argument, so the row's locale is passed through the application
    // default, which has to be set before the call.
    QLocale::setDefault(QLocale(locale));
    CEventTime t;
    t.Set(hour, minute, set);
    QCOMPARE(t.Format(), text);
}

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstEventTime)
#include "tst_eventtime.moc"
