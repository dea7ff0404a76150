// Orvana in the notification area: closing the window hides it into the area when the setting asks and
// the desktop has one (and ends the session as before otherwise), the icon's menu (Show Orvana, Display
// Reminders, Exit), reminders while hidden, Exit's save prompt, the hidden start, and the setting taking
// effect as the Settings sheet closes.
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "dialogs/remindersdlg.h"
#include "dialogs/settingssheet.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/widgets/notificationarea.h"
#include "platform/widgets/notifications.h"
#include "platform/widgets/sound.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/ids_settings.h"
#include "store/vantrydoc.h"
#include "testsupport.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"
#include "views/vantryview.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>

// Drives a whole application object through its life in the notification area, with the clock,
// sound, notifications, dialogs and message boxes replaced by scripted or recording ones. Each
// test goes through Start, which sets the setting and the desktop's answer before the application
// exists, then acts through the frame, the icon's menu or the command router. The outcome is read
// mainly from three places: whether the icon exists, whether the frame is visible, and which
// message boxes came up. Answers and dialog scripts have to be queued before the step that needs
// them, and cleanup checks that none is missing or left over.
class TstNotificationArea : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this pair around each data row, not just around each test function, so no row
    // sees the application or settings fixture of the one before.
    void init();
    void cleanup();

    void closingTheWindow_data();
    void closingTheWindow();
    void menu();
    void showOrvana();
    void displayRemindersWhileHidden();
    void remindersComeWhileHidden();
    void exitAsksAsFileExitDoes_data();
    void exitAsksAsFileExitDoes();
    void exitWaitsForAnOpenDialog();
    void hiddenStart_data();
    void hiddenStart();
    void hiddenStartWaitsForTheNotificationArea_data();
    void hiddenStartWaitsForTheNotificationArea();
    void settingTakesEffectAtOnce();

private:
    // Starts the application with the setting and the desktop's notification area as given.
    void Start(bool keepRunning, bool available, const QStringList& arguments = {QStringLiteral("orvana")});
    // Still usable after Exit has ended the session: the frame is asked for its visibility then,
    // and goes only with m_app.
    CMainFrame* Frame() const { return m_app->GetMainFrame(); }
    // Null while the session has no icon, which is how the tests tell whether it lives in the
    // notification area.
    CNotificationAreaIcon* Icon() const { return m_app->GetNotificationAreaIcon(); }
    // A menu item as the user chooses it; its command runs from the event loop.
    static void Choose(QAction* action) {
        // Checked first, so that a choice the user could not make fails here instead of being
        // silently ignored.
        QVERIFY(action->isEnabled());
        action->trigger();
        QCoreApplication::processEvents();
    }

    // Declared before m_app, which is built on its sessions and so must be destroyed first.
    std::unique_ptr<CShellFixture> m_fx;
    std::shared_ptr<CFakeClock> m_clock;
    std::shared_ptr<CRecordingSound> m_sound;
    std::shared_ptr<CRecordingNotifications> m_notes;
    std::unique_ptr<CVantryApp> m_app;
};

void TstNotificationArea::init() {
    m_fx = std::make_unique<CShellFixture>();
    // The reminder test relies on this day and on a start before 10:15.
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(2015, 2, 10), QTime(10, 0, 0)));
    SetClock(m_clock);
    m_sound = std::make_shared<CRecordingSound>();
    // Works on a copy and swaps only sound and notifications; the other services stay as they
    // stand once the fixture is built.
    SServices s = Services();
    s.sound = m_sound;
    m_notes = std::make_shared<CRecordingNotifications>();
    s.notifications = m_notes;
    InstallServices(s);
}

void TstNotificationArea::cleanup() {
    QCOMPARE(m_fx->modal->Unscripted(), 0);
    QCOMPARE(m_fx->boxes->Unanswered(), 0);
    // The application goes before the fixture whose sessions it was given, and before the check
    // that no window is left on screen.
    m_app.reset();
    // Neither yes nor no: takes back the answer forced by Start, so it does not reach the next
    // test.
    SetNotificationAreaAvailable(std::nullopt);
    m_fx.reset();
    QCOMPARE(VisibleTopLevels(), QStringList());
    // The application leaves the last window's closing to end the program, as it was.
    QVERIFY(QApplication::quitOnLastWindowClosed());
}

void TstNotificationArea::Start(bool keepRunning, bool available, const QStringList& arguments) {
    // Setting and availability come first because the icon is expected as soon as the start is
    // over.
    QVERIFY(CSettingsSection::WriteKeepRunningInNotificationArea(keepRunning));
    SetNotificationAreaAvailable(available);
    // The new application is built before the assignment destroys an old one, so a test that
    // starts twice must reset m_app in between.
    m_app = std::make_unique<CVantryApp>(m_fx->sessions);
    QVERIFY(m_app->InitInstance(arguments));
    QCoreApplication::processEvents();
}

void TstNotificationArea::closingTheWindow_data() {
    QTest::addColumn<bool>("keepRunning");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("hides"); // the session stays, in the notification area
    // The window hides only when both conditions hold; each of the other two rows takes one of
    // them away.
    QTest::newRow("setting off: closing asks to save and ends") << false << true << false;
    QTest::newRow("setting on: the window hides, the calendar stays unsaved") << true << true << true;
    QTest::newRow("setting on, no notification area: closing asks to save and ends")
        << true << false << false;
}

void TstNotificationArea::closingTheWindow() {
    QFETCH(bool, keepRunning);
    QFETCH(bool, available);
    QFETCH(bool, hides);
    Start(keepRunning, available);
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    // The icon is there from the start, not only once the window has been closed.
    QCOMPARE(Icon() != nullptr, hides);
    // Makes the calendar modified, so that closing has something to ask about.
    AddEvent(*m_app->GetDocument(), QStringLiteral("Unsaved"));
    // An answer is queued only where a box is expected; one left unused would fail cleanup.
    if (!hides)
        m_fx->boxes->Answer(MsgResult::No);
    // close() returns false when the close event is refused, yet the window must be gone from the
    // screen either way.
    QCOMPARE(Frame()->close(), !hides); // a hidden window did not close
    QVERIFY(!Frame()->isVisible());
    QCOMPARE(m_fx->boxes->Shown().size(), hides ? 0 : 1);
    // True in every row: hiding saves nothing, and answering No discards the question, not the
    // modified mark.
    QCOMPARE(m_app->GetDocument()->IsModified(), true);
    QCOMPARE(Icon() != nullptr, hides);
    if (hides) {
        QVERIFY(Icon()->Icon()->isVisible());
        // With this still on, Qt would quit the program when its last visible window goes, and the
        // icon with it.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        // Closed again while hidden: still nothing asked.
        Frame()->close();
        QCOMPARE(m_fx->boxes->Shown().size(), 0);
        QVERIFY(Icon());
    }
}

void TstNotificationArea::menu() {
    Start(true, true);
    QVERIFY(Icon());
    QSystemTrayIcon* icon = Icon()->Icon();
    QCOMPARE(icon->contextMenu(), Icon()->Menu());
    QStringList items;
    for (QAction* a : Icon()->Menu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items, QStringList({"&Show Orvana", "&Display Reminders", "-", "E&xit"}));
    QCOMPARE(icon->toolTip(), QStringLiteral("Untitled - Orvana"));
    QVERIFY(!icon->icon().isNull());
    // The tooltip follows the calendar open.
    const QString path = WriteCalendar(m_fx->Path(QStringLiteral("Work.orv")), {QStringLiteral("Old")});
    QVERIFY(m_app->OpenDocumentFile(path));
    QCOMPARE(icon->toolTip(), QStringLiteral("Work.orv - Orvana"));
}

// Tries three ways back to the window, closing it before each so that none can pass on the work of
// the one before.
void TstNotificationArea::showOrvana() {
    Start(true, true);
    Frame()->close();
    QVERIFY(!Frame()->isVisible());
    Choose(Icon()->ShowAction());
    QVERIFY(Frame()->isVisible());
    // A click on the icon itself shows it as well.
    Frame()->close();
    QVERIFY(!Frame()->isVisible());
    // Emitting the tray icon's own signal stands in for a click, which needs no real panel.
    Q_EMIT Icon()->Icon()->activated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    QVERIFY(Frame()->isVisible());
    // A second session's "go to" brings the hidden window back too.
    Frame()->close();
    QVERIFY(m_fx->sessions->publishedRaise);
    // Called directly and checked without running the event loop, so the window has to show within
    // the call itself.
    m_fx->sessions->publishedRaise();
    QVERIFY(Frame()->isVisible());
}

void TstNotificationArea::displayRemindersWhileHidden() {
    Start(true, true);
    Frame()->close();
    bool reminders = false;
    // The script runs in place of the user and records only which dialog came up.
    m_fx->modal->Add([&](QDialog* d) {
        reminders = qobject_cast<CRemindersDlg*>(d) != nullptr;
        return 0;
    });
    Choose(Icon()->DisplayRemindersAction());
    QCOMPARE(m_fx->modal->Runs(), 1);
    QVERIFY(reminders);
    QVERIFY(!Frame()->isVisible());
}

void TstNotificationArea::remindersComeWhileHidden() {
    Start(true, true);
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(QStringLiteral("Dentist"));
    event->SetStartDate(COleDateTime(2015, 2, 10, 0, 0, 0));
    event->m_begin.Set(10, 30, true);
    event->m_notify.SetReminder(int(NotifyUnit::Minutes), 15); // due from 10:15
    m_app->GetDocument()->AddEvent(std::move(event));
    Frame()->close();
    QVERIFY(!Frame()->isVisible());
    QString shown;
    m_fx->modal->Add([&](QDialog* d) {
        if (qobject_cast<CRemindersDlg*>(d))
            shown = QStringLiteral("Display Reminders");
        return 0;
    });
    // The event begins at 10:30 with 15 minutes' notice, so 10:14 is a minute early and 10:15 is
    // due. The clock is moved by hand and the tick called directly, so no real time has to pass.
    for (const QTime& t : {QTime(10, 14, 0), QTime(10, 15, 0)}) {
        m_clock->Set(QDateTime(QDate(2015, 2, 10), t));
        m_app->GetView()->OnTimerTick();
        QCoreApplication::processEvents();
    }
    QCOMPARE(shown, QStringLiteral("Display Reminders"));
    // One beep and one notification over both ticks together.
    QCOMPARE(m_sound->Calls(), QStringList({"beep"}));
    QCOMPARE(m_notes->Count(), 1);
    QVERIFY(!Frame()->isVisible());
}

void TstNotificationArea::exitAsksAsFileExitDoes_data() {
    QTest::addColumn<bool>("hidden"); // chosen with the window closed into the area
    // Held as a plain int and turned back into MsgResult where it is used.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("hidden, Cancel: keeps running") << true << int(MsgResult::Cancel) << false;
    QTest::newRow("hidden, No: ends") << true << int(MsgResult::No) << true;
    QTest::newRow("hidden, Yes: saves and ends") << true << int(MsgResult::Yes) << true;
    QTest::newRow("shown, No: ends") << false << int(MsgResult::No) << true;
}

// Runs two sessions: the first records the box File > Exit shows, the second chooses Exit from the
// icon's menu and compares its box with that one.
void TstNotificationArea::exitAsksAsFileExitDoes() {
    QFETCH(bool, hidden);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    // What File > Exit asks, in a session without the notification area.
    Start(false, true);
    AddEvent(*m_app->GetDocument(), QStringLiteral("Unsaved"));
    // Cancel keeps the first session alive after its box is recorded; the No below then ends it
    // without saving.
    m_fx->boxes->Answer(MsgResult::Cancel);
    QVERIFY(Frame()->GetRouter()->Send(kCmdExit));
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    // A copy, because Clear() below empties the list it comes from.
    const SMessageBox fileExit = m_fx->boxes->Shown().first();
    m_fx->boxes->Answer(MsgResult::No);
    QVERIFY(Frame()->GetRouter()->Send(kCmdExit));
    m_app.reset();
    // Leaves the list empty, so that the single box counted later is the second session's.
    m_fx->boxes->Clear();

    const QString path = WriteCalendar(m_fx->Path(QStringLiteral("Work.orv")), {QStringLiteral("Old")});
    Start(true, true, {QStringLiteral("orvana"), path});
    AddEvent(*m_app->GetDocument(), QStringLiteral("Unsaved"));
    if (hidden)
        Frame()->close();
    QCOMPARE(Frame()->isVisible(), !hidden);
    m_fx->boxes->Answer(MsgResult(answer));
    // Turns null by itself when the icon is deleted, so it shows that this very object is gone.
    QPointer<CNotificationAreaIcon> icon = Icon();
    Choose(icon->ExitAction());
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    const SMessageBox& box = m_fx->boxes->Shown().first();
    QCOMPARE(box.text, QStringLiteral("Save changes to %1?").arg(path));
    QCOMPARE(box.icon, fileExit.icon);
    QCOMPARE(box.buttons, fileExit.buttons);
    QCOMPARE(box.helpContext, fileExit.helpContext);
    QCOMPARE(icon.isNull(), ends);
    QCOMPARE(QApplication::quitOnLastWindowClosed(), ends);
    // The right side holds only for a shown window whose exit is cancelled. No row is that case,
    // so in each one the window must be off the screen.
    QVERIFY(!Frame()->isVisible() || (!ends && !hidden));
    QCOMPARE(m_app->GetDocument()->IsModified(), answer != int(MsgResult::Yes));
    // Reads the file afresh with a second document: it holds "Old" alone, 1 event, unless Yes
    // saved "Unsaved" as well, making 2.
    CVantryDoc check;
    QVERIFY(check.OnOpenDocument(path).ok);
    QCOMPARE(check.GetEventCount(), answer == int(MsgResult::Yes) ? 2 : 1);
}

void TstNotificationArea::exitWaitsForAnOpenDialog() {
    Start(true, true);
    Frame()->close();
    QDialog dialog(Frame());
    dialog.setModal(true);
    dialog.show();
    // The dialog must really be up before the menu is refreshed, or there would be no active modal
    // widget to hold Exit back.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    // As File > Exit cannot be reached under a dialog, Exit waits for it to close.
    Icon()->UpdateMenu();
    QVERIFY(!Icon()->ExitAction()->isEnabled());
    dialog.close();
    Icon()->UpdateMenu();
    QVERIFY(Icon()->ExitAction()->isEnabled());
    Choose(Icon()->ExitAction());
    QVERIFY(!Icon());
    // Nothing was changed in the calendar, so Exit ends without asking.
    QCOMPARE(m_fx->boxes->Shown().size(), 0);
}

void TstNotificationArea::hiddenStart_data() {
    QTest::addColumn<bool>("keepRunning");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("shown");
    // The setting switched on without an area is not among these rows: that start waits, and has a
    // test of its own below.
    QTest::newRow("setting on: starts in the notification area") << true << true << false;
    QTest::newRow("setting off: the window shows") << false << true << true;
    QTest::newRow("setting off, no notification area: the window shows") << false << false << true;
}

void TstNotificationArea::hiddenStart() {
    QFETCH(bool, keepRunning);
    QFETCH(bool, available);
    QFETCH(bool, shown);
    // The login start opens the start-up file, as any start does.
    const QString path = WriteCalendar(m_fx->Path(QStringLiteral("Home.orv")), {QStringLiteral("Old")});
    // The file is named only in the settings, not in the arguments, so the path checked below can
    // come from nowhere else.
    QVERIFY(CSettingsSection::WriteStartupFileRadioButton(0));
    QVERIFY(CSettingsSection::WriteStartupFileName(path));
    Start(keepRunning, available, {QStringLiteral("orvana"), QStringLiteral("--hidden")});
    QCOMPARE(Frame()->isVisible(), shown);
    QCOMPARE(Icon() != nullptr, !shown);
    QCOMPARE(m_app->GetDocument()->GetPathName(), path);
    // Published all the same: the next start can bring it forward.
    QVERIFY(m_fx->sessions->publishedRaise);
}

void TstNotificationArea::hiddenStartWaitsForTheNotificationArea_data() {
    QTest::addColumn<int>("comesUp");     // the look at which the area is there; 0: never
    QTest::addColumn<int>("switchedOff"); // the look before which the setting is switched off; 0: never
    QTest::addColumn<int>("looks");       // looks until the wait is over
    QTest::addColumn<bool>("shown");
    QTest::newRow("the panel comes up at the third look: the icon, the window stays hidden")
        << 3 << 0 << 3 << false;
    QTest::newRow("no panel comes up: the window shows after the last look")
        << 0 << 0 << kNotificationAreaWaitTries << true;
    QTest::newRow("the setting switched off meanwhile: the window shows") << 0 << 2 << 2 << true;
}

// Calls each look itself instead of waiting for time to pass. For the first row looks 1 and 2
// return true, the area appears before look 3, and that look returns false with the icon in place.
void TstNotificationArea::hiddenStartWaitsForTheNotificationArea() {
    QFETCH(int, comesUp);
    QFETCH(int, switchedOff);
    QFETCH(int, looks);
    QFETCH(bool, shown);
    // At login the autostart entry can start Orvana before the panel hosts the notification area.
    Start(true, false, {QStringLiteral("orvana"), QStringLiteral("--hidden")});
    QVERIFY(!Frame()->isVisible());
    QVERIFY(!Icon());
    int look = 0;
    bool waiting = true;
    // Allows one look more than the limit: a wait that never ended would leave the loop with a
    // count that fails the comparison, rather than run forever.
    while (waiting && look < kNotificationAreaWaitTries + 1) {
        ++look;
        if (look == comesUp)
            SetNotificationAreaAvailable(true);
        if (look == switchedOff)
            QVERIFY(CSettingsSection::WriteKeepRunningInNotificationArea(false));
        waiting = m_app->WaitForNotificationArea();
        // Checked at every look, so the window may not show early, only with the look that ends
        // the wait.
        QCOMPARE(Frame()->isVisible(), !waiting && shown);
    }
    QCOMPARE(look, looks);
    QCOMPARE(Frame()->isVisible(), shown);
    QCOMPARE(Icon() != nullptr, !shown);
    // Over: further looks change nothing.
    QVERIFY(!m_app->WaitForNotificationArea());
}

void TstNotificationArea::settingTakesEffectAtOnce() {
    Start(false, true);
    QVERIFY(!Icon());
    // Queues the script first and sends the command after, as the sheet runs while the command is
    // being handled. A wrong dialog or page returns 0 and leaves the setting alone, which the
    // checks after the call then catch.
    auto setKeepRunning = [this](bool on) {
        m_fx->modal->Add([on](QDialog* d) {
            auto* sheet = qobject_cast<CSettingsSheet*>(d);
            if (!sheet || !sheet->SetActivePage(1))
                return 0;
            QCoreApplication::processEvents();
            auto* box =
                GetDlgItemAs<QCheckBox>(sheet->Page(1), SettingsRemindersIds::kKeepInNotificationArea);
            // A click toggles the box, so it is made only when the state differs from the one
            // wanted.
            if (box->isChecked() != on)
                box->click();
            sheet->OkButton()->click();
            return sheet->result() == QDialog::Accepted ? kIdOk : kIdCancel;
        });
        QVERIFY(Frame()->GetRouter()->Send(kCmdSettings));
    };
    setKeepRunning(true);
    QVERIFY(Icon());
    Frame()->close();
    QVERIFY(!Frame()->isVisible());
    // Switched off while hidden: the window comes back, as nothing else could bring it.
    Choose(Icon()->ShowAction());
    // Show Orvana has already brought the window back here; switching off removes the icon and
    // leaves the window showing.
    setKeepRunning(false);
    QVERIFY(!Icon());
    QVERIFY(Frame()->isVisible());
    // Without the icon, closing the last window has to end the program again.
    QVERIFY(QApplication::quitOnLastWindowClosed());
}

// The widgets here need a full QApplication, which this macro creates. The moc file is included
// below because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_MAIN(TstNotificationArea)
#include "tst_notificationarea.moc"
