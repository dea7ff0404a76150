// CEventNotify: defaults, lead times and the reminder lines of the Display Event text.
#include "model/calendar.h"
#include "model/eventnotify.h"
#include "testdates.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Checks the reminder part of an event: its default state, how a unit and an amount become a lead
// time in days, and which lines it adds to the event's text. Units run 0 for minutes, 1 for hours
// and 2 for days; the tables expect no lead and an empty sentence for units outside these. Slots
// ending in _data supply rows to the slot of the same name. The default locale is shared state, so
// it is set again before each test.
class TstEventNotify : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void newReminderIsOff();
    void setReminderTurnsItOn();
    void leadTime_data();
    void leadTime();
    void describe_data();
    void describe();
};

void TstEventNotify::init() {
    // The expected acknowledgement line spells out an English weekday and month, so the result
    // must not hang on the machine's own locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstEventNotify::newReminderIsOff() {
    const CEventNotify n;
    QVERIFY(!n.IsOn());
    QVERIFY(!n.IsNewlyDue());
    // Starting from -1 proves that GetReminder writes both outputs, since 0 is the expected
    // answer.
    int unit = -1;
    int amount = -1;
    n.GetReminder(unit, amount);
    QCOMPARE(unit, 0);
    QCOMPARE(amount, 0);
    QCOMPARE(n.GetAcknowledged().GetStatus(), DateTimeStatus::Null);
    QCOMPARE(n.GetAcknowledged().m_dt, 0.0);
    QStringList lines{QStringLiteral("kept")};
    n.Describe(lines);
    QCOMPARE(lines, QStringList{QStringLiteral("kept")});
}

void TstEventNotify::setReminderTurnsItOn() {
    CEventNotify n;
    n.SetAcknowledged(At(1999, 3, 5, 8, 0));
    n.SetReminder(1, 3);
    QVERIFY(n.IsOn());
    int unit = -1;
    int amount = -1;
    n.GetReminder(unit, amount);
    QCOMPARE(unit, 1);
    QCOMPARE(amount, 3);
    QCOMPARE(n.GetAcknowledged().m_dt, At(1999, 3, 5, 8, 0).m_dt); // untouched
    n.SetOn(false);
    n.GetReminder(unit, amount);
    QCOMPARE(amount, 3); // turning off keeps the lead time
}

void TstEventNotify::leadTime_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("amount");
    QTest::addColumn<double>("days");

    QTest::newRow("0 minutes is no lead") << 0 << 0 << 0.0;
    QTest::newRow("30 minutes") << 0 << 30 << 30.0 / 1440.0;
    QTest::newRow("59 minutes") << 0 << 59 << 59.0 / 1440.0;
    QTest::newRow("3 hours") << 1 << 3 << 0.125;
    QTest::newRow("23 hours") << 1 << 23 << 23.0 / 24.0;
    QTest::newRow("2 days") << 2 << 2 << 2.0;
    QTest::newRow("99 days") << 2 << 99 << 99.0;
    QTest::newRow("unknown unit is no lead") << 3 << 5 << 0.0;
    QTest::newRow("negative unit is no lead") << -1 << 5 << 0.0;
}

void TstEventNotify::leadTime() {
    QFETCH(int, unit);
    QFETCH(int, amount);
    QFETCH(double, days);

    CEventNotify n;
    n.SetReminder(unit, amount);
    const COleDateTimeSpan lead = n.GetLeadTime();
    QCOMPARE(lead.GetStatus(), DateTimeStatus::Valid);
    // An absolute bound also works for the rows that expect 0. Near 99, neighbouring doubles are
    // about 1.4e-14 apart, so there it demands the exact value.
    QVERIFY2(std::fabs(lead.GetTotalDays() - days) < 1e-15, qPrintable(QString::number(lead.GetTotalDays())));
}

void TstEventNotify::describe_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("amount");
    QTest::addColumn<COleDateTime>("acknowledged");
    QTest::addColumn<QStringList>("lines");

    // An empty string follows each sentence, so a reminder alone adds two lines and an
    // acknowledged one adds four.
    QTest::newRow("15 minutes, never acknowledged")
        << true << 0 << 15 << COleDateTime::Null()
        << QStringList{"You will be reminded of this event 15 minute(s) in advance.", ""};
    QTest::newRow("3 hours") << true << 1 << 3 << COleDateTime::Null()
                             << QStringList{"You will be reminded of this event 3 hour(s) in advance.", ""};
    QTest::newRow("2 days acknowledged 5 March 1999")
        << true << 2 << 2 << At(1999, 3, 5, 9, 30)
        << QStringList{"You will be reminded of this event 2 day(s) in advance.", "",
                       "Event was acknowledged on Friday, March 5, 1999.", ""};
    QTest::newRow("unknown unit gives an empty line")
        << true << 9 << 2 << COleDateTime::Null() << QStringList{"", ""};
    QTest::newRow("invalid acknowledgement is not shown")
        << true << 0 << 5 << COleDateTime::Invalid()
        << QStringList{"You will be reminded of this event 5 minute(s) in advance.", ""};
    QTest::newRow("off appends nothing, even when acknowledged")
        << false << 2 << 2 << At(1999, 3, 5, 9, 30) << QStringList{};
}

void TstEventNotify::describe() {
    QFETCH(bool, on);
    QFETCH(int, unit);
    QFETCH(int, amount);
    QFETCH(COleDateTime, acknowledged);
    QFETCH(QStringList, lines);

    CEventNotify n;
    n.SetReminder(unit, amount);
    // SetReminder turns the reminder on, so the flag has to be set after it, or the row that
    // expects nothing would run with the reminder on.
    n.SetOn(on);
    n.SetAcknowledged(acknowledged);
    QStringList out{QStringLiteral("before")};
    n.Describe(out);
    QCOMPARE(out, QStringList{QStringLiteral("before")} + lines);
}

// Builds a main function that needs no display. The moc include below it is required because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TstEventNotify)
#include "tst_eventnotify.moc"
