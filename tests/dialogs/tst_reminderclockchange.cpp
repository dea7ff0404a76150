// Tests of the month view's reminder timer across the changes of summer time in America/New_York: the
// clock walks second by second through the hour that is repeated or skipped, and each occurrence of a
// reminder alerts once.
#include "remindersfixture.h"

#include "dialogs/remindersdlg.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "views/vantryview.h"

#include <QMainWindow>

using namespace ReminderTest;

class TestReminderClockChange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oneAlertPerOccurrence_data();
    void oneAlertPerOccurrence();

private:
    // The clock at a moment in UTC; the program reads it as the local wall-clock time.
    void At(qint64 utcSecs) { m_services.Clock().Set(QDateTime::fromSecsSinceEpoch(utcSecs)); }
    static QString LocalText() { return Clock().Now().toString(QStringLiteral("hh:mm t")); }

    CAlertServices m_services;
    std::unique_ptr<CVantryDoc> m_doc;
};

void TestReminderClockChange::init() {
    m_services.Init(QDateTime(QDate(1999, 10, 30), QTime(12, 0)));
    CEventListCtrl::ResetLastClickedColumn();
    m_doc = std::make_unique<CVantryDoc>();
}

void TestReminderClockChange::cleanup() {
    m_doc.reset();
    m_services.Cleanup();
    QCOMPARE(CRemindersDlg::OpenCount(), 0);
}

void TestReminderClockChange::oneAlertPerOccurrence_data() {
    QTest::addColumn<QDateTime>("from"); // where the walk starts, in UTC
    QTest::addColumn<int>("minutes");    // how long it goes on
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("begins"); // the event, which reminds 15 minutes ahead
    QTest::addColumn<bool>("daily");   // every day from the first of the month, yesterday's acknowledged
    QTest::addColumn<QStringList>("alerts");
    // 31 October 1999, 02:00 EDT: back to 01:00 EST. 4 April 1999, 02:00 EST: on to 03:00 EDT.
    const QDateTime fallBack(QDate(1999, 10, 31), QTime(4, 50), Qt::UTC);    // 00:50 EDT
    const QDateTime springForward(QDate(1999, 4, 4), QTime(6, 40), Qt::UTC); // 01:40 EST
    QTest::newRow("the hour repeated: a 01:30 reminder")
        << fallBack << 140 << QDate(1999, 10, 31) << QTime(1, 45) << false << QStringList({"01:30 EDT"});
    QTest::newRow("the hour repeated: a daily 01:30 reminder")
        << fallBack << 140 << QDate(1999, 10, 31) << QTime(1, 45) << true << QStringList({"01:30 EDT"});
    QTest::newRow("the hour skipped: a 02:30 reminder at 03:00")
        << springForward << 40 << QDate(1999, 4, 4) << QTime(2, 45) << false << QStringList({"03:00 EDT"});
}

void TestReminderClockChange::oneAlertPerOccurrence() {
    QFETCH(QDateTime, from);
    QFETCH(int, minutes);
    QFETCH(QDate, day);
    QFETCH(QTime, begins);
    QFETCH(bool, daily);
    QFETCH(QStringList, alerts);
    const COleDateTime start = Day(day.year(), day.month(), daily ? 1 : day.day());
    auto event = MakeReminder("Night shift", start, begins.hour(), begins.minute(), 15);
    if (daily) {
        ViewTest::MakeDaily(*event);
        event->m_notify.SetAcknowledged(::At(day.year(), day.month(), day.day() - 1, 3, 0));
    }
    m_doc->AddEvent(std::move(event));
    // Each window the alerts open is closed at once; the moments they came are kept.
    QStringList windows;
    for (int i = 0; i < 4; ++i)
        m_services.Modal().Add([&windows](QDialog*) {
            windows << LocalText();
            return kIdOk;
        });

    qint64 t = from.toSecsSinceEpoch();
    At(t);
    m_doc->SetModifiedFlag(false);
    QMainWindow frame;
    auto* router = new CCommandRouter(&frame);
    auto* view = new CVantryView(m_doc.get(), router, &frame);
    frame.setCentralWidget(view);
    view->OnInitialUpdate();
    QCoreApplication::processEvents();
    QStringList sounds;
    for (const qint64 end = t + minutes * 60; t <= end; ++t) {
        At(t);
        const qsizetype before = m_services.Sound().Calls().size();
        view->OnTimerTick();
        QCoreApplication::processEvents();
        if (m_services.Sound().Calls().size() != before)
            sounds << LocalText();
    }
    QCOMPARE(sounds, alerts);
    QCOMPARE(windows, alerts);
    QCOMPARE(m_services.Notes().Count(), int(alerts.size()));
}

QTEST_MAIN(TestReminderClockChange)
#include "tst_reminderclockchange.moc"
