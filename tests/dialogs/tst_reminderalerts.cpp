// Tests of the month view's reminder timer with a fixed clock: the alert at the first tick after
// start-up, once per reminder, the seen set until the next start, snoozes, clock jumps, the day
// change, the settings that silence it, the sound choices, the desktop notification of each batch and
// its actions, and the Display Reminders command while the window is open; on the real timer, the
// clock and the alerts that go on while the alert's own window runs its modal loop.
#include "pluraltranslator.h"
#include "remindersfixture.h"

#include "dialogs/reminderalerts.h"
#include "dialogs/remindersdlg.h"
#include "model/calendar.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/ids_reminders.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using namespace ReminderTest;
using namespace RemindersIds;

namespace {

// What the Display Reminders window showed each time it ran.
struct SRun {
    // One entry for each reminder listed, its description followed by " *" when the row is
    // selected. An alert selects what has just come due, so the star separates new reminders from
    // those shown before.
    QStringList rows;
};

} // namespace

class TestReminderAlerts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dueAtStartupOpensAtTheFirstTick();
    void comesDueAlertsOnce();
    void acknowledgingSavesTheAcknowledgement();
    void seenSetQuietUntilTheNextStart_data();
    void seenSetQuietUntilTheNextStart();
    void snoozeAlertsAgainAfterItsTime_data();
    void snoozeAlertsAgainAfterItsTime();
    void snoozedThenAcknowledgedStaysQuiet();
    void clockJumpsCheckAtOnce_data();
    void clockJumpsCheckAtOnce();
    void dayChangeShowsToday();
    void silenced_data();
    void silenced();
    void notShownAtStartup();
    void cameDueTakesThePluralForm_data();
    void cameDueTakesThePluralForm();
    void soundChoices_data();
    void soundChoices();
    void oneNotificationPerBatch();
    void notificationActions_data();
    void notificationActions();
    void notificationsSwitchedOff();
    void alertWhileTheWindowIsOpen();
    void clockRunsWhileTheAlertsWindowIsOpen();
    void commandEnableRules();

private:
    // Builds the main window with the view on the store, runs the initial update and shows it.
    void Start(const QTime& time);
    void Stop();
    void At(const QTime& time) { m_services.Clock().Set(QDateTime(QDate(1999, 3, 1), time)); }
    // One tick of the view's clock, then the event loop, where the alert opens its window.
    void Tick(const QTime& time) {
        At(time);
        m_view->OnTimerTick();
        QCoreApplication::processEvents();
    }
    CEventItem* Add(const QString& description, int hour, int minute, int lead) {
        return m_doc->AddEvent(MakeReminder(description, Day(1999, 3, 1), hour, minute, lead));
    }
    // The next Display Reminders window: records its rows, then runs work on it and closes it.
    void Expect(std::function<void(CRemindersDlg&)> work = {});
    int Runs() { return m_services.Modal().Runs(); }

    CAlertServices m_services;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<QMainWindow> m_frame;
    CCommandRouter* m_router = nullptr;
    // Belongs to m_frame as its central widget, so it is a plain pointer that is valid from Start
    // to Stop.
    CVantryView* m_view = nullptr;
    QList<SRun> m_runs;
};

void TestReminderAlerts::init() {
    m_services.Init(QDateTime(QDate(1999, 3, 1), QTime(9, 0)));
    CEventListCtrl::ResetLastClickedColumn();
    m_doc = std::make_unique<CVantryDoc>();
    m_runs.clear();
}

// The frame goes first, because its view works on the document. The last check catches a test that
// leaves a Display Reminders window counted as open, which would disturb the tests after it.
void TestReminderAlerts::cleanup() {
    Stop();
    m_doc.reset();
    m_services.Cleanup();
    QCOMPARE(CRemindersDlg::OpenCount(), 0);
}

// The clock is set before the view is built, since the initial update already looks at which
// reminders are due. Reminders added before this call are therefore due at start-up, those added
// later come due during the session.
void TestReminderAlerts::Start(const QTime& time) {
    At(time);
    m_doc->SetModifiedFlag(false);
    m_frame = std::make_unique<QMainWindow>();
    m_router = new CCommandRouter(m_frame.get());
    m_view = new CVantryView(m_doc.get(), m_router, m_frame.get());
    m_frame->setCentralWidget(m_view);
    m_view->OnInitialUpdate();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    QCoreApplication::processEvents(); // the posted click of today's cell
}

void TestReminderAlerts::Stop() {
    // Deleting the frame deletes the view as well. Both pointers are then cleared, so that nothing
    // reaches the old objects before the next Start.
    m_frame.reset();
    m_view = nullptr;
    m_router = nullptr;
}

void TestReminderAlerts::Expect(std::function<void(CRemindersDlg&)> work) {
    // Serves exactly one modal run. work is captured by value because the handler runs later,
    // inside a tick, a command or a button click.
    m_services.Modal().Add([this, work](QDialog* d) {
        auto* dlg = qobject_cast<CRemindersDlg*>(d);
        if (!dlg) {
            qWarning("the modal run was not the Display Reminders window");
            return 0;
        }
        // Recorded before work runs, so the rows show the window as it opened and not what work
        // made of it.
        m_runs.append({Rows(*dlg->GetEventList())});
        if (work)
            work(*dlg);
        // Closes the window even if a check in work failed, because such a check returns from work
        // alone.
        dlg->accept();
        return kIdOk;
    });
}

void TestReminderAlerts::dueAtStartupOpensAtTheFirstTick() {
    Add("Staff meeting", 9, 10, 15); // due from 08:55
    // Due from 10:45, so it must not appear among the rows of this alert.
    Add("Later", 11, 0, 15);
    Start(QTime(9, 0, 30));
    // Start alone opens nothing. The window waits for the first tick, when the main window is
    // already on the screen.
    QCOMPARE(Runs(), 0);
    Expect();
    Tick(QTime(9, 0, 31));
    QCOMPARE(Runs(), 1);
    QCOMPARE(m_runs.value(0).rows, QStringList({"Staff meeting *"}));
    QCOMPARE(m_services.Sound().Calls(), QStringList({"beep"}));
    QCOMPARE(m_services.Notes().Count(), 1);
    // The same minute and the next: nothing more.
    Tick(QTime(9, 0, 32));
    Tick(QTime(9, 1, 0));
    QCOMPARE(Runs(), 1);
    QCOMPARE(m_services.Sound().Calls().size(), 1);
}

void TestReminderAlerts::comesDueAlertsOnce() {
    Add("Staff meeting", 9, 30, 15); // due from 09:15
    Start(QTime(9, 14, 30));
    // 09:14:59 is one second early and still quiet; the alert comes at 09:15:00, the very moment
    // the lead time begins.
    Tick(QTime(9, 14, 31));
    Tick(QTime(9, 14, 59));
    QCOMPARE(Runs(), 0);
    Expect();
    Tick(QTime(9, 15, 0));
    QCOMPARE(Runs(), 1);
    QCOMPARE(m_runs.value(0).rows, QStringList({"Staff meeting *"}));
    // The reminder was neither acknowledged nor snoozed and its event has begun by 10:00, yet it
    // does not alert a second time in this session.
    for (const QTime& t : {QTime(9, 15, 1), QTime(9, 16, 0), QTime(9, 17, 0), QTime(10, 0, 0)})
        Tick(t);
    QCOMPARE(Runs(), 1);
    QCOMPARE(m_services.Sound().Calls(), QStringList({"beep"}));
    QCOMPARE(m_services.Notes().Count(), 1);
}

void TestReminderAlerts::acknowledgingSavesTheAcknowledgement() {
    CEventItem* e = Add("Staff meeting", 9, 30, 15);
    Start(QTime(9, 14, 50));
    Expect([](CRemindersDlg& dlg) { GetDlgItemAs<QPushButton>(&dlg, kAcknowledgeButton)->click(); });
    Tick(QTime(9, 15, 0));
    QCOMPARE(Runs(), 1);
    // The time stored is the clock's at the click, 09:15:00, and not the beginning of the event at
    // 09:30.
    QCOMPARE(Text(e->m_notify.GetAcknowledged()), Text(::At(1999, 3, 1, 9, 15, 0)));
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_view->GetCommands()->UndoName(), QString("Acknowledge"));
    // Saved and read back, the acknowledgement stays: the reminder is over.
    const QString path = m_services.ProfilePath() + "/ack.orv";
    QVERIFY(m_doc->OnSaveDocument(path, false).ok);
    CVantryDoc reread;
    QVERIFY(reread.OnOpenDocument(path).ok);
    QCOMPARE(reread.GetEventCount(), 1);
    QCOMPARE(Text(reread.GetAllEvents().first()->m_notify.GetAcknowledged()),
             Text(::At(1999, 3, 1, 9, 15, 0)));
    EventList due;
    // 09:20 lies between the time it came due and the event at 09:30, so without the stored
    // acknowledgement the reminder would be in this list.
    reread.GetDueReminders(::At(1999, 3, 1, 9, 20, 0), due);
    QVERIFY(due.isEmpty());
    // The running session has to stay quiet as well, not just a calendar read back from disk.
    Tick(QTime(9, 16, 0));
    QCOMPARE(Runs(), 1);
}

void TestReminderAlerts::seenSetQuietUntilTheNextStart_data() {
    QTest::addColumn<bool>("snooze");
    QTest::newRow("closed without acknowledging") << false;
    QTest::newRow("snoozed for 5 minutes") << true;
}

void TestReminderAlerts::seenSetQuietUntilTheNextStart() {
    QFETCH(bool, snooze);
    CEventItem* e = Add("Staff meeting", 9, 30, 15);
    Start(QTime(9, 14, 50));
    Expect([snooze, e](CRemindersDlg& dlg) {
        if (!snooze)
            return;
        dlg.GetEventList()->SelectEvent(e, true);
        dlg.OnSnooze(5);
    });
    Tick(QTime(9, 15, 0));
    QCOMPARE(Runs(), 1);
    // Snoozing every reminder of its batch withdraws the notification; closing the window does not.
    QCOMPARE(m_services.Notes().Count(), 1);
    // The flag follows the row: true after a snooze, false after merely closing the window.
    QCOMPARE(m_services.Notes().Last().closed, snooze);
    // Queued only for the snoozed row, whose second alert falls at 09:15 + 5 minutes = 09:20,
    // inside the loop below.
    if (snooze)
        Expect();
    for (int m = 16; m <= 30; ++m)
        Tick(QTime(9, m, 0));
    // Closed: quiet for the rest of the session; snoozed: once more when its 5 minutes are up.
    QCOMPARE(Runs(), snooze ? 2 : 1);
    if (snooze)
        QCOMPARE(m_runs.value(1).rows, QStringList({"Staff meeting *"}));

    // The next start: the calendar is read again and the reminder, still due, alerts again.
    const QString path = m_services.ProfilePath() + "/seen.orv";
    QVERIFY(m_doc->OnSaveDocument(path, false).ok);
    // The view has to go before the document is replaced, since it still points to the old one.
    // The event pointer from the beginning of the test is not used after this.
    Stop();
    m_doc = std::make_unique<CVantryDoc>();
    QVERIFY(m_doc->OnOpenDocument(path).ok);
    Start(QTime(9, 40, 0));
    Expect();
    Tick(QTime(9, 40, 1));
    // The services live on through the restart, so the count goes on from 1 or 2 rather than
    // starting at 0.
    QCOMPARE(Runs(), snooze ? 3 : 2);
    QCOMPARE(m_runs.last().rows, QStringList({"Staff meeting *"}));
}

void TestReminderAlerts::snoozeAlertsAgainAfterItsTime_data() {
    QTest::addColumn<int>("choice"); // index in the Snooze menu
    QTest::addColumn<int>("minutes");
    QTest::newRow("5 minutes") << 0 << 5;
    QTest::newRow("10 minutes") << 1 << 10;
    QTest::newRow("15 minutes") << 2 << 15;
    QTest::newRow("30 minutes") << 3 << 30;
    QTest::newRow("1 hour") << 4 << 60;
}

void TestReminderAlerts::snoozeAlertsAgainAfterItsTime() {
    QFETCH(int, choice);
    QFETCH(int, minutes);
    // Both reminders come due at 09:15, 09:30 less 15 minutes and 09:20 less 5, so one alert
    // covers the two and only one of them is snoozed.
    CEventItem* a = Add("Staff meeting", 9, 30, 15);
    Add("Dentist", 9, 20, 5);
    Start(QTime(9, 14, 50));
    Expect([a, choice](CRemindersDlg& dlg) {
        dlg.GetEventList()->SelectEvent(a, true);
        // Triggers the menu's action directly. Popping the menu up would start an event loop of
        // its own and hold up the test.
        GetDlgItemAs<QPushButton>(&dlg, kSnoozeButton)->menu()->actions().at(choice)->trigger();
    });
    Tick(QTime(9, 15, 20));
    QCOMPARE(Runs(), 1);
    // Its notification stays: it names the Dentist too, who is still listed.
    QCOMPARE(m_services.Notes().Count(), 1);
    QVERIFY(!m_services.Notes().Last().closed);

    // The snooze counts from the moment it was chosen, seconds included: 5 minutes from 09:15:20
    // end at 09:20:20, not at the full minute.
    const QTime due = QTime(9, 15, 20).addSecs(minutes * 60);
    // Opened meanwhile by hand: the snoozed reminder is not listed.
    Expect();
    m_view->OnDisplayReminders();
    // The Dentist has no star because the first alert already showed it; a window opened by hand
    // selects only what has not been seen.
    QCOMPARE(m_runs.value(1).rows, QStringList({"Dentist"}));
    for (QTime t = QTime(9, 16, 0); t < due; t = t.addSecs(60))
        Tick(t);
    // One second before the end it is still quiet. Two runs so far: the alert and the window
    // opened by hand.
    Tick(due.addSecs(-1));
    QCOMPARE(Runs(), 2);
    Expect();
    Tick(due);
    QCOMPARE(Runs(), 3);
    // Everything due is listed, but only the returning reminder is selected. The sound and the
    // notification likewise belong to that one alone, which is why the new text leaves out the
    // Dentist.
    QCOMPARE(m_runs.value(2).rows, QStringList({"Dentist", "Staff meeting *"}));
    QCOMPARE(m_services.Sound().Calls(), QStringList({"beep", "beep"}));
    QCOMPARE(m_services.Notes().Count(), 2);
    QVERIFY(m_services.Notes().Last().notification.body.contains("Staff meeting"));
    QVERIFY(!m_services.Notes().Last().notification.body.contains("Dentist"));
    Tick(due.addSecs(60));
    QCOMPARE(Runs(), 3);
}

void TestReminderAlerts::snoozedThenAcknowledgedStaysQuiet() {
    CEventItem* a = Add("Staff meeting", 9, 30, 15);
    Start(QTime(9, 14, 50));
    Expect([a](CRemindersDlg& dlg) {
        dlg.GetEventList()->SelectEvent(a, true);
        dlg.OnSnooze(5);
    });
    Tick(QTime(9, 15, 0));
    QVERIFY(m_view->GetReminderAlerts()->IsSnoozed(a));
    // Acknowledged through the commands and not in the window. The snooze would end at 09:20,
    // within the ticks below, and must not bring the reminder back.
    m_view->GetCommands()->Acknowledge({a}, ::At(1999, 3, 1, 9, 17, 0));
    for (int m = 16; m <= 25; ++m)
        Tick(QTime(9, m, 0));
    QCOMPARE(Runs(), 1);
    // A deleted event's snooze goes with it.
    CEventItem* b = Add("Dentist", 9, 40, 15);
    Expect([b](CRemindersDlg& dlg) {
        dlg.GetEventList()->SelectEvent(b, true);
        dlg.OnSnooze(5);
    });
    Tick(QTime(9, 26, 0));
    QCOMPARE(Runs(), 2);
    // Just the Dentist's snooze is left; that of the acknowledged Staff meeting is gone from the
    // list and not merely passed over.
    QCOMPARE(m_view->GetReminderAlerts()->GetSnoozeCount(), 1);
    // Snoozes refer to events, so one that outlived the removal of its event would point to
    // something no longer in the calendar.
    m_view->GetCommands()->Remove({b}, "Delete");
    QCOMPARE(m_view->GetReminderAlerts()->GetSnoozeCount(), 0);
    Tick(QTime(9, 31, 0));
    QCOMPARE(Runs(), 2);
}

void TestReminderAlerts::clockJumpsCheckAtOnce_data() {
    QTest::addColumn<QTime>("before"); // the tick before the jump
    QTest::addColumn<QTime>("after");  // the same minute number
    QTest::addColumn<QTime>("begins"); // the reminder's event, 15 minutes ahead
    QTest::addColumn<bool>("alerts");
    // Minute 10 before and after, so a check that looks only for a new minute number would miss
    // this jump. The reminder has been due since 09:45.
    QTest::newRow("woken an hour later") << QTime(9, 10, 20) << QTime(10, 10, 21) << QTime(10, 0) << true;
    QTest::newRow("clock set back an hour") << QTime(9, 10, 20) << QTime(8, 10, 21) << QTime(8, 20) << true;
    // The limit lies between this row and the next: a gap of 4 seconds counts as a jump and is
    // checked at once, one of 3 seconds is ordinary ticking and waits for the next minute.
    QTest::newRow("4 seconds between ticks") << QTime(9, 10, 20) << QTime(9, 10, 24) << QTime(9, 20) << true;
    QTest::newRow("3 seconds between ticks: the minute decides")
        << QTime(9, 10, 20) << QTime(9, 10, 23) << QTime(9, 20) << false;
}

void TestReminderAlerts::clockJumpsCheckAtOnce() {
    QFETCH(QTime, before);
    QFETCH(QTime, after);
    QFETCH(QTime, begins);
    QFETCH(bool, alerts);
    // Started a second early, so that the tick at before uses up the check of the first tick. What
    // follows then depends on the gap alone.
    Start(before.addSecs(-1));
    Tick(before);
    // Added now, due already at the next tick's moment; the minute number does not change.
    Add("Staff meeting", begins.hour(), begins.minute(), 15);
    if (alerts)
        Expect();
    Tick(after);
    QCOMPARE(Runs(), alerts ? 1 : 0);
    // The reminder that was passed over is not lost; it alerts at the tick of the next minute,
    // 09:11:00.
    if (!alerts) {
        Expect();
        Tick(QTime(9, 11, 0));
        QCOMPARE(Runs(), 1);
    }
}

void TestReminderAlerts::dayChangeShowsToday() {
    Start(QTime(23, 59, 58));
    m_view->OnNextMonth(); // the user looks at April
    QCOMPARE(m_view->GetSelectedDate().GetMonth(), 4);
    Tick(QTime(23, 59, 59));
    // Set directly because the At helper is tied to 1 March.
    m_services.Clock().Set(QDateTime(QDate(1999, 3, 2), QTime(0, 0, 0)));
    m_view->OnTimerTick();
    // The view leaves the April the user was looking at and goes to the new day, not merely one
    // day on from its selection.
    QCOMPARE(Text(m_view->GetSelectedDate()), Text(Day(1999, 3, 2)));
    QCOMPARE(GetDlgItemAs<QComboBox>(m_view, 1035)->currentIndex(), 2);
}

void TestReminderAlerts::silenced_data() {
    QTest::addColumn<QString>("why");
    QTest::newRow("DisplayRemindersWhenDue 0") << "when due off";
    QTest::newRow("started to print a file") << "print";
}

void TestReminderAlerts::silenced() {
    QFETCH(QString, why);
    // Written before Start, so that the setting holds from the very first tick.
    if (why == "when due off")
        QVERIFY(CSettingsSection::WriteDisplayRemindersWhenDue(false));
    CEventItem* a = Add("Staff meeting", 9, 10, 15); // due at start-up
    CEventItem* b = Add("Dentist", 9, 30, 15);       // due at 09:15
    Start(QTime(9, 0, 30));
    // Has to come before the first tick, because that is the one which would alert for the Staff
    // meeting.
    if (why == "print")
        m_view->SetShellRequest(2);
    for (const QTime& t : {QTime(9, 0, 31), QTime(9, 1, 0), QTime(9, 15, 0), QTime(9, 16, 0)})
        Tick(t);
    // Snoozed at 09:16 for 5 minutes, so the tick at 09:21 is the one at which it would return.
    if (why == "print") {
        // Not even a snooze comes back in such a session.
        m_view->GetReminderAlerts()->Snooze({a}, 5, ::At(1999, 3, 1, 9, 16, 0));
        Tick(QTime(9, 21, 0));
    }
    QCOMPARE(Runs(), 0);
    QVERIFY(m_services.Sound().Calls().isEmpty());
    QCOMPARE(m_services.Notes().Count(), 0);
    if (why != "when due off")
        return;
    // By hand: every due reminder selected the first time (no check filled the seen set), none the next.
    Expect();
    // The menu command first, then the button in the view. Both open the same window, and the
    // second one finds the reminders already seen through the first.
    QVERIFY(m_router->Send(kCmdDisplayReminders));
    Expect();
    GetDlgItemAs<QPushButton>(m_view, 1070)->click();
    QCOMPARE(m_runs.value(0).rows, QStringList({"Staff meeting *", "Dentist *"}));
    QCOMPARE(m_runs.value(1).rows, QStringList({"Staff meeting", "Dentist"}));
    Q_UNUSED(b);
}

// The status bar's count of reminders that came due takes the translation's form for it (Russian: 21 as 1).
void TestReminderAlerts::cameDueTakesThePluralForm_data() {
    QTest::addColumn<int>("due");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << 1 << QStringLiteral("1 reminder came due while Orvana was closed");
    QTest::newRow("2") << 2 << QStringLiteral("one of few: 2");
    QTest::newRow("5") << 5 << QStringLiteral("one of many: 5");
    QTest::newRow("21") << 21 << QStringLiteral("one of one: 21");
}

void TestReminderAlerts::cameDueTakesThePluralForm() {
    QFETCH(int, due);
    QFETCH(QString, message);
    CRussianPluralTranslator translator(QStringLiteral("RemindersStrings"),
                                        {{QStringLiteral("%d reminders came due while Orvana was closed"),
                                          {QStringLiteral("one of one: %d"), QStringLiteral("one of few: %d"),
                                           QStringLiteral("one of many: %d")}}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QVERIFY(CSettingsSection::WriteDisplayRemindersAtStartup(false));
    for (int i = 0; i < due; ++i)
        Add(QStringLiteral("Event %1").arg(i), 9, 10, 15);
    Start(QTime(9, 0, 30));
    const QString shown = m_frame->statusBar()->currentMessage();
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(shown, message);
}

void TestReminderAlerts::notShownAtStartup() {
    QVERIFY(CSettingsSection::WriteDisplayRemindersAtStartup(false));
    Add("Staff meeting", 9, 10, 15);
    Add("Dentist", 9, 5, 15);
    // The others were due from 08:55 and 08:50, before the start at 09:00:30. Lunch was not, so
    // the status bar speaks of 2 reminders.
    Add("Lunch", 9, 30, 15); // due at 09:15
    Start(QTime(9, 0, 30));
    QCOMPARE(m_frame->statusBar()->currentMessage(), QString("2 reminders came due while Orvana was closed"));
    Tick(QTime(9, 0, 31));
    Tick(QTime(9, 1, 0));
    // What was due at start-up is taken as seen, so neither the first tick nor the next minute
    // brings it up.
    QCOMPARE(Runs(), 0);
    // One that comes due later still alerts, alone.
    Expect();
    Tick(QTime(9, 15, 0));
    QCOMPARE(Runs(), 1);
    // The list holds all that is due, in order of beginning: 09:05, 09:10, 09:30. Only Lunch is
    // selected, since it is the one that caused the alert.
    QCOMPARE(m_runs.value(0).rows, QStringList({"Dentist", "Staff meeting", "Lunch *"}));
    // A calendar opened later names nothing in the status bar.
    m_frame->statusBar()->clearMessage();
    // A second initial update on the same view stands for opening another calendar. The two
    // reminders are still due, yet the message belongs to the program's start and does not come
    // again.
    m_view->OnInitialUpdate();
    QCOMPARE(m_frame->statusBar()->currentMessage(), QString());
}

void TestReminderAlerts::soundChoices_data() {
    QTest::addColumn<int>("choice"); // "RemindersRadioButton"; -99 for none stored
    QTest::addColumn<QString>("wav");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("not set: the desktop's alert sound") << -99 << "" << QStringList({"beep"});
    QTest::newRow("0: the desktop's alert sound") << 0 << "/sounds/ring.wav" << QStringList({"beep"});
    QTest::newRow("1: the chosen file") << 1 << "/sounds/ring.wav" << QStringList({"wave:/sounds/ring.wav"});
    QTest::newRow("1 without a file: nothing to play") << 1 << "" << QStringList({"wave:"});
    QTest::newRow("2: no sound") << 2 << "/sounds/ring.wav" << QStringList();
    QTest::newRow("5 counts as 0") << 5 << "" << QStringList({"beep"});
    QTest::newRow("-1 counts as 0") << -1 << "" << QStringList({"beep"});
}

void TestReminderAlerts::soundChoices() {
    QFETCH(int, choice);
    QFETCH(QString, wav);
    QFETCH(QStringList, calls);
    // With -99 nothing is written, so that row tests the default and not a stored value.
    if (choice != -99)
        QVERIFY(CSettingsSection::WriteRemindersRadioButton(choice));
    // Written in each row, also where the choice is not 1, to show that a stored file name alone
    // does not make it play.
    QVERIFY(CSettingsSection::WriteWavFileName(wav));
    Add("Staff meeting", 9, 10, 15);
    Start(QTime(9, 0, 30));
    Expect();
    Tick(QTime(9, 0, 31));
    QCOMPARE(Runs(), 1);
    // The whole list of calls is compared, so one alert makes at most one sound, and choice 2
    // makes none.
    QCOMPARE(m_services.Sound().Calls(), calls);
}

void TestReminderAlerts::oneNotificationPerBatch() {
    Add("Staff meeting", 9, 30, 15);
    Add("Dentist", 9, 20, 5);
    Add("Lunch", 12, 0, 30);
    Start(QTime(9, 14, 50));
    Expect();
    Tick(QTime(9, 15, 0));
    CRecordingNotifications& notes = m_services.Notes();
    QCOMPARE(notes.Count(), 1);
    const SDesktopNotification& n = notes.Last().notification;
    QCOMPARE(n.summary, QString("2 reminders"));
    QCOMPARE(n.body.split('\n'), QStringList({"Staff meeting \u2014 Monday, March 1, 1999 at 9:30 AM",
                                              "Dentist \u2014 Monday, March 1, 1999 at 9:20 AM"}));
    QCOMPARE(n.appName, QString("Orvana"));
    QVERIFY(n.resident);
    QCOMPARE(n.timeoutMs, 0);
    QStringList actions;
    for (const auto& [key, label] : n.actions)
        actions << key + "=" + label;
    QCOMPARE(actions, QStringList({"acknowledge=Acknowledge", "snooze=Snooze", "open=Open", "default="}));
    for (int m = 16; m <= 29; ++m)
        Tick(QTime(9, m, 0));
    QCOMPARE(notes.Count(), 1);
    Expect();
    Tick(QTime(11, 30, 0));
    QCOMPARE(notes.Count(), 2);
    QCOMPARE(notes.Last().notification.summary, QString("Reminder"));
    QCOMPARE(notes.Last().notification.body, QString("Lunch \u2014 Monday, March 1, 1999 at 12:00 PM"));
}

void TestReminderAlerts::notificationActions_data() {
    QTest::addColumn<QString>("action"); // an action key, or "dismiss"; "inside": Open while it is open
    QTest::addColumn<int>("acknowledged");
    QTest::addColumn<int>("snoozed");
    QTest::addColumn<int>("windows");
    QTest::addColumn<QStringList>("rows"); // of the window the action opened or reloaded
    QTest::addColumn<bool>("closed");      // withdrawn by the program (or dismissed)
    QTest::newRow("Acknowledge: both reminders, withdrawn")
        << "acknowledge" << 2 << 0 << 1 << QStringList() << true;
    QTest::newRow("Snooze: both, for the window's default snooze, withdrawn")
        << "snooze" << 0 << 2 << 1 << QStringList() << true;
    QTest::newRow("Open: the Display Reminders window with the batch selected")
        << "open" << 0 << 0 << 2 << QStringList({"Dentist *", "Staff meeting *"}) << false;
    QTest::newRow("a click on the notification opens too")
        << "default" << 0 << 0 << 2 << QStringList({"Dentist *", "Staff meeting *"}) << false;
    QTest::newRow("Open while the window is open: it reloads with the batch selected")
        << "inside" << 0 << 0 << 1 << QStringList({"Dentist *", "Staff meeting *"}) << false;
    QTest::newRow("expired or closed by the user: nothing")
        << "dismiss" << 0 << 0 << 1 << QStringList() << true;
}

void TestReminderAlerts::notificationActions() {
    QFETCH(QString, action);
    QFETCH(int, acknowledged);
    QFETCH(int, snoozed);
    QFETCH(int, windows);
    QFETCH(QStringList, rows);
    QFETCH(bool, closed);
    CEventItem* a = Add("Staff meeting", 9, 30, 15);
    CEventItem* b = Add("Dentist", 9, 20, 5);
    Start(QTime(9, 14, 50));
    QStringList reloaded;
    // The window the alert opened; the user deselects its rows and closes it (or, for "inside", chooses
    // Open in the notification meanwhile).
    Expect([&](CRemindersDlg& dlg) {
        dlg.GetEventList()->clearSelection();
        if (action != "inside")
            return;
        QVERIFY(m_services.Notes().Invoke(m_services.Notes().Last().handle, "open"));
        QCoreApplication::processEvents(); // Open comes through the event loop
        dlg.OnClockTick();
        reloaded = Rows(*dlg.GetEventList());
    });
    Tick(QTime(9, 15, 0));
    QCOMPARE(m_services.Notes().Count(), 1);
    const quint64 handle = m_services.Notes().Last().handle;
    At(QTime(9, 15, 30));
    if (windows > 1)
        Expect();
    if (action == "dismiss")
        m_services.Notes().Dismiss(handle);
    else if (action != "inside")
        QVERIFY(m_services.Notes().Invoke(handle, action));
    QCoreApplication::processEvents(); // Open comes through the event loop
    QCOMPARE(Runs(), windows);
    if (!rows.isEmpty())
        QCOMPARE(action == "inside" ? reloaded : m_runs.value(1).rows, rows);
    int count = 0;
    for (const CEventItem* e : {a, b})
        count += e->m_notify.GetAcknowledged().IsValid() ? 1 : 0;
    QCOMPARE(count, acknowledged);
    QCOMPARE(m_view->GetReminderAlerts()->GetSnoozeCount(), snoozed);
    QCOMPARE(m_services.Notes().Last().closed, closed);
    if (acknowledged) {
        QCOMPARE(Text(a->m_notify.GetAcknowledged()), Text(::At(1999, 3, 1, 9, 15, 30)));
        QCOMPARE(m_view->GetCommands()->UndoName(), QString("Acknowledge"));
        QVERIFY(m_doc->IsModified());
    }
}

void TestReminderAlerts::notificationsSwitchedOff() {
    QVERIFY(CSettingsSection::WriteDesktopNotifications(false));
    Add("Staff meeting", 9, 30, 15);
    Start(QTime(9, 14, 50));
    Expect();
    Tick(QTime(9, 15, 0));
    QCOMPARE(Runs(), 1);
    // Only the notification is switched off; the window above still opened.
    QCOMPARE(m_services.Notes().Count(), 0);
    // Acknowledged in the window: a notification of that batch is withdrawn.
    QVERIFY(CSettingsSection::WriteDesktopNotifications(true));
    // Due from 09:20. The setting was switched back on in the running session and already counts
    // for this batch, without a new start.
    CEventItem* b = Add("Dentist", 9, 40, 20);
    Expect([b](CRemindersDlg& dlg) {
        dlg.GetEventList()->SelectEvent(b, true);
        dlg.OnAcknowledge();
    });
    Tick(QTime(9, 20, 0));
    QCOMPARE(m_services.Notes().Count(), 1);
    // The Staff meeting is still unacknowledged but belonged to the earlier batch, so it does not
    // keep this notification up.
    QVERIFY(m_services.Notes().Last().closed);
}

void TestReminderAlerts::alertWhileTheWindowIsOpen() {
    Add("Staff meeting", 9, 30, 15);
    Add("Dentist", 9, 40, 15); // due at 09:25
    Start(QTime(9, 14, 50));
    QStringList afterReload;
    // A value OpenCount() cannot return, so a script that did not run shows up in the check below.
    int openInside = -1;
    Expect([&](CRemindersDlg& dlg) {
        // The view's timer ticks on inside the window's modal loop.
        dlg.GetEventList()->clearSelection();
        // A tick within a tick: the outer one at 09:15 is still waiting for its window to close.
        // The inner one must sound and notify but not open a second window over the first.
        Tick(QTime(9, 25, 0));
        openInside = CRemindersDlg::OpenCount();
        QVERIFY(CRemindersDlg::IsRefreshRequested());
        // The inner tick only leaves a request to refresh; the open window reloads its list at its
        // own clock tick, which is called by hand here.
        dlg.OnClockTick();
        afterReload = Rows(*dlg.GetEventList());
    });
    Tick(QTime(9, 15, 0));
    QCOMPARE(Runs(), 1); // no second window
    QCOMPARE(openInside, 1);
    // The selection was cleared before the inner tick, so the star on the Dentist comes from the
    // reload, which selects what is new and leaves the Staff meeting as it was.
    QCOMPARE(afterReload, QStringList({"Staff meeting", "Dentist *"}));
    QCOMPARE(m_services.Sound().Calls().size(), 2);
    QCOMPARE(m_services.Notes().Count(), 2);
}

void TestReminderAlerts::clockRunsWhileTheAlertsWindowIsOpen() {
    // The view's real one-second timer, and the window in a nested event loop of its own.
    SServices services = Services();
    services.modal = std::make_shared<CExecModalRunner>();
    InstallServices(services);
    Add("Staff meeting", 9, 10, 15); // due at start-up
    Add("Dentist", 9, 30, 15);       // due from 09:15
    const QStringList expected({"Staff meeting", "Dentist *"});
    // Works the window from inside its loop: once it shows, the clock moves on to 09:15; the window is
    // closed when the Dentist comes in selected, or after a few seconds.
    int windows = 0;
    QStringList firstRows, rows;
    QString viewClock;
    QElapsedTimer waited;
    bool done = false;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        CRemindersDlg* dlg = CRemindersDlg::Running();
        if (!dlg || !dlg->isVisible() || dlg->GetEventList()->GetItemCount() == 0)
            return;
        if (!waited.isValid()) {
            ++windows;
            firstRows = Rows(*dlg->GetEventList());
            waited.start();
            At(QTime(9, 15, 0));
            return;
        }
        rows = Rows(*dlg->GetEventList());
        if (rows != expected && waited.elapsed() < 5000)
            return;
        viewClock = GetDlgItemAs<QLabel>(m_view, 1051)->text();
        done = true;
        dlg->accept();
    });
    watch.start(); // before the view's timer: its first tick opens the window
    Start(QTime(9, 14, 58));
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    QCOMPARE(windows, 1);
    QCOMPARE(firstRows, QStringList({"Staff meeting *"}));
    // Listed within a second or two, with the sound and a notification of its own.
    QCOMPARE(rows, expected);
    QCOMPARE(viewClock, QString("[Monday, March 1, 1999 9:15:00 AM]"));
    QCOMPARE(m_services.Sound().Calls(), QStringList({"beep", "beep"}));
    QCOMPARE(m_services.Notes().Count(), 2);
    QTRY_COMPARE(CRemindersDlg::OpenCount(), 0);
}

void TestReminderAlerts::commandEnableRules() {
    Start(QTime(9, 0, 0));
    // With no reminder in the calendar the command is disabled, while the button in the view stays
    // enabled and opens a window with an empty list.
    QVERIFY(!m_router->Query(kCmdDisplayReminders).enabled);
    QVERIFY(GetDlgItem(m_view, 1070)->isEnabled());
    Expect();
    GetDlgItemAs<QPushButton>(m_view, 1070)->click();
    QCOMPARE(Runs(), 1);
    QCOMPARE(m_runs.value(0).rows, QStringList());
    // Due from 17:45, long after the clock's 09:00. The command is enabled as soon as the calendar
    // holds a reminder, not when one is due.
    m_view->GetCommands()->Add(MakeReminder("Staff meeting", Day(1999, 3, 1), 18, 0, 15));
    QVERIFY(m_router->Query(kCmdDisplayReminders).enabled);
    // The action shown in the menu has to follow along with the router's own answer, without the
    // view being opened again.
    QVERIFY(m_router->Action(kCmdDisplayReminders)->isEnabled());
    QCOMPARE(m_router->Action(kCmdDisplayReminders)->shortcut(), QKeySequence(Qt::Key_F11));
}

// Supplies main() with a QApplication for the widgets. The .moc include below it is needed because
// the test class is declared in this .cpp file.
QTEST_MAIN(TestReminderAlerts)
#include "tst_reminderalerts.moc"
