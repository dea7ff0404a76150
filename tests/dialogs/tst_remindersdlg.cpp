// Tests of the Display Reminders window on its own: its controls and menu, which reminders it selects
// when it opens, the "Date" and "Days Until" of repeating events, the commands on the selection as undo
// steps, the list following the store, the refresh request, snoozing and the list's profile section.
#include "eventlistdlgfixture.h"
#include "remindersfixture.h"

#include "dialogs/reminderalerts.h"
#include "dialogs/remindersdlg.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "model/calendar.h"
#include "platform/widgets/spinarrows.h"
#include "profile/profile.h"
#include "res/ids_reminders.h"
#include "ui/propertysheet.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <unordered_set>

using namespace ReminderTest;
using namespace RemindersIds;

// Drives CRemindersDlg on a document whose clock init sets to 10:15:02 on 1 March 1999. A test
// adds events with Add, opens the window with Open, acts through its buttons, its menu or
// Router()->Send, and compares the rows as text, where a trailing " *" marks a selected row.
// Commands that change the calendar are checked by the step name in m_commands, and modal windows
// are scripted through m_services before the action that opens them. Windows of one test share
// m_alerts, so a snooze made in one window still holds in the next.
class TestRemindersDlg : public QObject,
                         private ListTest::CEventListDlgFixture<CRemindersDlg, CAlertServices> {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowControlsAndMenu();
    void noRemindersLeavesOnlyClose();
    void selectionWhenOpened_data();
    void selectionWhenOpened();
    void dateIsTheDueOccurrence_data();
    void dateIsTheDueOccurrence();
    void controlsFollowTheSelection_data();
    void controlsFollowTheSelection();
    void acknowledgeTwoIsOneStep();
    void displayShowsTheStartDate_data();
    void displayShowsTheStartDate();
    void transferCommands_data();
    void transferCommands();
    void modifyReloadsAndSelects_data();
    void modifyReloadsAndSelects();
    void doubleClickNeedsOneRow();
    void followsTheStore();
    void refreshRequestReloadsAtTheNextTick();
    void contextMenuIsTheEventsPopup();
    void snoozeTakesRemindersOut();
    void snoozedFromTheNotification();
    void manyRemindersChangeTheSelectionAtOnce_data();
    void manyRemindersChangeTheSelectionAtOnce();
    void columnsKeptInReminderEventList();

private:
    CEventItem* Add(const QString& description, int hour, int minute, int lead);
    // The window with the reminder timer's alerts, as the command opens it.
    std::unique_ptr<CRemindersDlg> Open() { return CEventListDlgFixture::Open(m_alerts.get()); }

    // Made anew for each test and handed to each window that Open makes. It outlives the windows,
    // so a test can close one, open another and still find the same snoozes.
    std::unique_ptr<CReminderAlerts> m_alerts;
};

// The fixture's Init has to come first, because the alerts take pointers to the document and the
// commands. The clock time decides what is due: an event at 10:30 with a lead of 30 minutes is due
// from 10:00, so at 10:15:02 it is listed.
void TestRemindersDlg::init() {
    Init(QDateTime(QDate(1999, 3, 1), QTime(10, 15, 2)));
    m_alerts = std::make_unique<CReminderAlerts>(m_doc.get(), m_commands.get());
}

// The alerts go before the document and the commands whose raw pointers they were given. The last
// check fails a test that leaves a reminders window running, which would otherwise carry over into
// the next test.
void TestRemindersDlg::cleanup() {
    m_alerts.reset();
    Cleanup();
    QVERIFY(CRemindersDlg::Running() == nullptr);
}

// The event starts on 1 March 1999, today by the test's clock, and the lead is in minutes. The
// returned pointer is the stored event, which the tests use to select its row or ask whether it is
// snoozed.
CEventItem* TestRemindersDlg::Add(const QString& description, int hour, int minute, int lead) {
    return m_doc->AddEvent(MakeReminder(description, Day(1999, 3, 1), hour, minute, lead));
}

void TestRemindersDlg::windowControlsAndMenu() {
    auto dlg = Open();
    QCOMPARE(dlg->windowTitle(), QString("Display Reminders"));
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kHintLabel)->text(),
             QString("Right mouse click reminder list for menu"));
    // Each control's accessible name is its caption without the mnemonic.
    ListTest::CheckCaptions(dlg.get(), {{kAcknowledgeButton, "Ac&knowledge"},
                                        {kDisplayButton, "Displa&y..."},
                                        {kModifyButton, "&Modify..."},
                                        {kDeleteButton, "&Delete..."},
                                        {kSnoozeButton, "&Snooze"},
                                        {kCloseButton, "&Close"}});
    // A QVERIFY or QCOMPARE that fails inside a helper returns only from that helper, so the test
    // has to ask for the failure itself and stop.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(Button(*dlg, kCloseButton)->isDefault());
    QVERIFY(!Button(*dlg, kReloadButton)->isVisible());
    // "&Reminders:" names the list and moves the focus there.
    QLabel* label = nullptr;
    for (QLabel* l : dlg->findChildren<QLabel*>())
        if (l->text() == QLatin1String("&Reminders:"))
            label = l;
    QVERIFY(label && label->buddy() == dlg->GetEventList());

    QMenuBar* bar = dlg->findChild<QMenuBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions().first()->text(), QString("&Events"));
    QStringList items;
    // Separators are written as "-", so the comparison below fixes the grouping of the commands as
    // well as their order.
    for (QAction* a : bar->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QString("-") : a->text());
    // Undo and Redo head it, as the main window's Events menu; the context menu leaves them out.
    QCOMPARE(items, QStringList({"&Undo", "&Redo", "-", "&Acknowledge", "&Display...", "&Modify...",
                                 "D&elete...", "-", "Cu&t", "&Copy", "-", "&Restore Column Widths"}));
    // The order counts beyond the texts: other tests trigger these choices by position, 0 for 5
    // minutes and 1 for 10 minutes.
    QStringList snooze;
    for (QAction* a : Button(*dlg, kSnoozeButton)->menu()->actions())
        snooze << a->text();
    QCOMPARE(snooze, QStringList({"&5 minutes", "1&0 minutes", "&15 minutes", "&30 minutes", "1 &hour"}));
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Monday, March 1, 1999 10:15:02 AM]"));
    // The list is named by its label; the clock runs on timer 3.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dlg->GetEventList());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QString("Reminders"));
    // The timer is found by its object name, which is "timer_" followed by its id.
    auto* timer = dlg->findChild<QTimer*>("timer_3");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

void TestRemindersDlg::noRemindersLeavesOnlyClose() {
    // Due from 17:45, which is after 10:15, so the list is empty although the document holds an
    // event.
    Add("Later today", 18, 0, 15);
    auto dlg = Open();
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 0);
    for (int id : {kAcknowledgeButton, kDisplayButton, kModifyButton, kDeleteButton, kSnoozeButton})
        QVERIFY2(!Button(*dlg, id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(Button(*dlg, kCloseButton)->isEnabled());
    for (int id : {kCmdAcknowledge, kCmdDisplay, kCmdModify, kCmdDelete, kCmdCut, kCmdCopy})
        QVERIFY2(!MenuEnabled(*dlg, id), qPrintable(QString::number(id)));
    // This command works on the columns and not on the selection, so it stays available with an
    // empty list.
    QVERIFY(MenuEnabled(*dlg, kCmdRestoreColumnWidths));
}

void TestRemindersDlg::selectionWhenOpened_data() {
    // What happens before the first window opens. The other two columns are the rows of two
    // windows opened one after the other, which shows what counts as seen the second time.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // Sorted by "Date", the due occurrence: Dentist (10:20) before Staff meeting (10:30).
    QTest::newRow("opened by an alert: exactly those that triggered it")
        << "check" << QStringList({"Dentist *", "Staff meeting *"})
        << QStringList({"Dentist", "Staff meeting"});
    QTest::newRow("opened with no check run: every due reminder, then none")
        << "none" << QStringList({"Dentist *", "Staff meeting *"})
        << QStringList({"Dentist", "Staff meeting"});
    QTest::newRow("one came due since the list was last seen")
        << "seen at 10:02" << QStringList({"Dentist *", "Staff meeting"})
        << QStringList({"Dentist", "Staff meeting"});
}

void TestRemindersDlg::selectionWhenOpened() {
    QFETCH(QString, before);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    Add("Staff meeting", 10, 30, 30); // due from 10:00
    Add("Dentist", 10, 20, 15);       // due from 10:05
    Add("Later today", 18, 0, 15);
    if (before == "check") {
        QVERIFY(m_doc->CheckNewReminders());
    } else if (before == "seen at 10:02") {
        // At 10:02 only the staff meeting is due (from 10:00); the dentist follows at 10:05.
        // Opening and closing a window at this time marks the meeting as seen, so back at 10:15:02
        // only the dentist is new and selected.
        m_services.Clock().Set(QDateTime(QDate(1999, 3, 1), QTime(10, 2)));
        QVERIFY(m_doc->CheckNewReminders());
        Open().reset();
        m_services.Clock().Set(QDateTime(QDate(1999, 3, 1), QTime(10, 15, 2)));
    }
    // Each Open() gives a temporary that is destroyed at the end of its statement, so the second
    // comparison reads a new window, opened after the first has closed.
    QCOMPARE(Rows(*Open()->GetEventList()), first);
    QCOMPARE(Rows(*Open()->GetEventList()), second);
}

void TestRemindersDlg::dateIsTheDueOccurrence_data() {
    // Days count from Sunday as 1, so 3 is Tuesday; displayShowsTheStartDate passes 2 for Monday
    // in the same way.
    QTest::addColumn<int>("weekday"); // a weekly rule on this day; 0 for every day
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("amount");
    QTest::addColumn<COleDateTime>("date");
    QTest::addColumn<QString>("daysUntil");
    // One hour before 11:00 is 10:00, already past at 10:15:02, so today's occurrence is due.
    QTest::newRow("daily: today's occurrence at 11:00, an hour ahead")
        << 0 << 11 << 1 << 1 << Day(1999, 3, 1) << "0";
    QTest::newRow("daily: today's 09:00 occurrence, past and not acknowledged")
        << 0 << 9 << 0 << 5 << Day(1999, 3, 1) << "0";
    // Today is Monday. One day before Tuesday 09:00 is today at 09:00, so tomorrow's occurrence is
    // already due and "Days Until" is 1.
    QTest::newRow("weekly on Tuesdays: tomorrow's, a day ahead")
        << 3 << 9 << 2 << 1 << Day(1999, 3, 2) << "1";
}

void TestRemindersDlg::dateIsTheDueOccurrence() {
    QFETCH(int, weekday);
    QFETCH(int, hour);
    QFETCH(int, unit);
    QFETCH(int, amount);
    QFETCH(COleDateTime, date);
    QFETCH(QString, daysUntil);
    // Repeating since February: the start date is not the date the reminder refers to.
    auto e = MakeReminder("Repeating", Day(1999, 2, 2), hour, 0, 0);
    if (weekday)
        ViewTest::MakeWeekly(*e, weekday);
    else
        ViewTest::MakeDaily(*e);
    // Replaces the lead of 0 given to MakeReminder by the row's unit and amount. It is done before
    // the event is handed over, so the document receives it with its final reminder and rule.
    e->m_notify.SetReminder(unit, amount);
    m_doc->AddEvent(std::move(e));
    auto dlg = Open();
    CEventListCtrl* list = dlg->GetEventList();
    QCOMPARE(list->GetItemCount(), 1);
    // Column 5 is "Date" and column 6 "Days Until". A list that showed the start date would give 2
    // February here.
    QCOMPARE(list->GetItemText(0, 5), FormatShortDate(date));
    QCOMPARE(list->GetItemText(0, 6), daysUntil);
}

void TestRemindersDlg::controlsFollowTheSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

void TestRemindersDlg::controlsFollowTheSelection() {
    QFETCH(int, selected);
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    CEventItem* b = Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    // The window opens with both due reminders selected, so even the case of no selection has to
    // be set explicitly.
    if (selected == 0)
        Select(*dlg, {});
    else if (selected == 1)
        Select(*dlg, {a});
    else
        Select(*dlg, {a, b});
    // Each row names a button, a menu command and whether both are enabled; 0 means no button to
    // check. Snooze and Cut share a row only because they follow the same rule: at least one row
    // selected. Display and Modify need exactly one.
    const std::tuple<int, int, bool> rules[] = {
        {kAcknowledgeButton, kCmdAcknowledge, selected > 0},
        {kDisplayButton, kCmdDisplay, selected == 1},
        {kModifyButton, kCmdModify, selected == 1},
        {kDeleteButton, kCmdDelete, selected > 0},
        {kSnoozeButton, kCmdCut, selected > 0},
        {0, kCmdCopy, selected > 0},
        {0, kCmdRestoreColumnWidths, true},
    };
    for (const auto& [button, command, on] : rules) {
        if (button)
            QVERIFY2(Button(*dlg, button)->isEnabled() == on, qPrintable(QString::number(button)));
        QVERIFY2(MenuEnabled(*dlg, command) == on, qPrintable(QString::number(command)));
    }
}

void TestRemindersDlg::acknowledgeTwoIsOneStep() {
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    CEventItem* b = Add("Dentist", 10, 20, 15);
    Add("Lunch", 10, 40, 30);
    // Cleared after the events are added, so that the flag checked further down can only come from
    // the acknowledgement.
    m_doc->SetModifiedFlag(false);
    auto dlg = Open();
    Select(*dlg, {a, b});
    Button(*dlg, kAcknowledgeButton)->click();
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Lunch"}));
    QVERIFY(m_doc->IsModified());
    // Both events get the clock's time of the click, 10:15:02, as their acknowledged time.
    for (const CEventItem* e : {a, b})
        QCOMPARE(Text(e->m_notify.GetAcknowledged()), Text(At(1999, 3, 1, 10, 15, 2)));
    QCOMPARE(m_commands->UndoName(), QString("Acknowledge"));
    // Lunch is still listed but was not selected, and removing the other rows does not move the
    // selection to it, so the button is disabled.
    QVERIFY(!Button(*dlg, kAcknowledgeButton)->isEnabled());

    // Undone (from the main window's Events menu): both are due again and listed again.
    m_commands->Undo();
    // A single Undo brings both rows back next to Lunch, which shows that the two acknowledgements
    // form one step. The document also returns to its unmodified state.
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 3);
    QVERIFY(!m_doc->IsModified());
}

void TestRemindersDlg::displayShowsTheStartDate_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<int>("selected");
    QTest::newRow("button, one row") << "button" << 1;
    QTest::newRow("menu, one row") << "menu" << 1;
    QTest::newRow("two rows: not offered, and nothing when run") << "direct" << 2;
}

void TestRemindersDlg::displayShowsTheStartDate() {
    QFETCH(QString, via);
    QFETCH(int, selected);
    // Weekly on Mondays since Tuesday 2 February: the reminder is today's, the text names the start date.
    auto weekly = MakeReminder("Choir", Day(1999, 2, 2), 10, 30, 30);
    ViewTest::MakeWeekly(*weekly, 2);
    CEventItem* choir = m_doc->AddEvent(std::move(weekly));
    CEventItem* dentist = Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    QCOMPARE(dlg->GetEventList()->GetItemText(dlg->GetEventList()->FindEventRow(choir), 5),
             FormatShortDate(Day(1999, 3, 1)));
    if (selected == 1)
        Select(*dlg, {choir});
    else
        Select(*dlg, {choir, dentist});
    QString title;
    // Queued before the command, because the modal window runs inside the click or the Send. The
    // title is read here, while that window exists. With two rows selected the script is never
    // used and the count of runs stays 0.
    m_services.Modal().Add([&title](QDialog* d) {
        if (auto* text = qobject_cast<CEventTextDlg*>(d))
            title = text->windowTitle();
        d->accept();
        return kIdOk;
    });
    // The third case calls the handler directly, past the disabled menu command, to show that the
    // handler itself does nothing unless one row is selected.
    if (via == "button")
        Button(*dlg, kDisplayButton)->click();
    else if (via == "menu")
        QVERIFY(dlg->Router()->Send(kCmdDisplay));
    else
        dlg->OnDisplay();
    QCOMPARE(MenuEnabled(*dlg, kCmdDisplay), selected == 1);
    QCOMPARE(m_services.Modal().Runs(), selected == 1 ? 1 : 0);
    if (selected == 1)
        QCOMPARE(title, QString("Display Event - Tuesday, February 2, 1999"));
    // Nothing changes.
    QCOMPARE(dlg->GetEventList()->GetSelectedCount(), selected);
    QCOMPARE(m_commands->UndoName(), QString());
}

void TestRemindersDlg::transferCommands_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer"); // to the deletion prompt; 0 for none
    QTest::addColumn<QStringList>("rows");
    // Events left in the document, then events on its clipboard, then the name of the undo step.
    // The step is empty where the calendar did not change: after a refused deletion and after
    // Copy, which still fills the clipboard.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("clipboard");
    QTest::addColumn<QString>("step");
    QTest::newRow("delete, Yes") << kCmdDelete << int(MsgResult::Yes) << QStringList({"Dentist"}) << 1 << 0
                                 << "Delete";
    QTest::newRow("delete, No") << kCmdDelete << int(MsgResult::No)
                                << QStringList({"Dentist", "Staff meeting *"}) << 2 << 0 << "";
    QTest::newRow("cut") << kCmdCut << 0 << QStringList({"Dentist"}) << 1 << 1 << "Cut";
    QTest::newRow("copy") << kCmdCopy << 0 << QStringList({"Dentist", "Staff meeting *"}) << 2 << 1 << "";
}

void TestRemindersDlg::transferCommands() {
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(QStringList, rows);
    QFETCH(int, stored);
    QFETCH(int, clipboard);
    QFETCH(QString, step);
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    Select(*dlg, {a});
    // The answer has to be waiting before the click, since the prompt appears while the click is
    // handled. Cut and Copy get none, and the count of boxes below shows that they do not ask.
    if (answer)
        m_services.Boxes().Answer(MsgResult(answer));
    // Delete goes through its button; Cut and Copy have no button in this window and are sent as
    // commands.
    if (command == kCmdDelete)
        Button(*dlg, kDeleteButton)->click();
    else
        QVERIFY(dlg->Router()->Send(command));
    QCOMPARE(m_services.Boxes().Shown().size(), answer ? 1 : 0);
    QCOMPARE(Rows(*dlg->GetEventList()), rows);
    QCOMPARE(m_doc->GetEventCount(), stored);
    QCOMPARE(m_doc->GetClipboardCount(), clipboard);
    QCOMPARE(m_commands->UndoName(), step);
}

void TestRemindersDlg::modifyReloadsAndSelects_data() {
    QTest::addColumn<int>("days"); // the start date moved by
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("still due: listed and alone selected") << 0 << QStringList({"Dentist", "Renamed *"});
    QTest::newRow("moved to tomorrow: no longer listed") << 1 << QStringList({"Dentist"});
}

void TestRemindersDlg::modifyReloadsAndSelects() {
    QFETCH(int, days);
    QFETCH(QStringList, rows);
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    CEventItem* b = Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    Select(*dlg, {b});
    // Replaces the selection of the dentist, so only the staff meeting is open to Modify.
    Select(*dlg, {a});
    QString title;
    // The script runs when the sheet appears, during the click on Modify below. It renames the
    // event through control 1056 and moves the start date by one day for each step of the arrows
    // 1088.
    ScriptSheet([&](CEventSheet& sheet) {
        title = sheet.windowTitle();
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Renamed");
        for (int i = 0; i < days; ++i)
            GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088)->Click(1);
    });
    Button(*dlg, kModifyButton)->click();
    QCOMPARE(m_services.Modal().Runs(), 1);
    QVERIFY2(title.startsWith("Modify Event"), qPrintable(title));
    // With days at 1 the event starts on 2 March at 10:30 and is due from 10:00 that day, so the
    // reload after the change drops its row. With 0 it is still due and is selected under its new
    // name.
    QCOMPARE(Rows(*dlg->GetEventList()), rows);
    QCOMPARE(m_commands->UndoName(), QString("Modify"));
}

void TestRemindersDlg::doubleClickNeedsOneRow() {
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    CEventItem* b = Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    Select(*dlg, {a, b});
    // The signal names a row, but the selection decides: with two rows selected no window opens.
    Q_EMIT dlg->GetEventList()->RowDoubleClicked(0);
    QCOMPARE(m_services.Modal().Runs(), 0);
    Select(*dlg, {a});
    m_services.Modal().Add([](QDialog* d) {
        d->reject();
        return kIdCancel;
    });
    // Row 1 is the staff meeting, since the dentist at 10:20 sorts before it. Cancelling the
    // window leaves no undo step.
    Q_EMIT dlg->GetEventList()->RowDoubleClicked(1);
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(m_commands->UndoName(), QString());
}

void TestRemindersDlg::followsTheStore() {
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    CEventItem* b = Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    Select(*dlg, {b});
    // Removed elsewhere (a notification's action, undo): the row goes at once, the selection stays.
    m_commands->Remove({a}, "Delete");
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Dentist *"}));
    // Back by undo: not seen in this list since, so selected with the one selected before.
    m_commands->Undo();
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Dentist *", "Staff meeting *"}));
    // Selects the dentist alone. The staff meeting has now been seen, so in the next comparison it
    // stays unselected while the new event arrives selected.
    dlg->GetEventList()->SelectEvent(b, true);
    // An event added that is due: listed, selected as not seen.
    m_commands->Add(MakeReminder("Call back", Day(1999, 3, 1), 10, 16, 5));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Call back *", "Dentist *", "Staff meeting"}));
    // One added that is not due yet: not listed.
    m_commands->Add(MakeReminder("Evening", Day(1999, 3, 1), 20, 0, 5));
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 3);
}

void TestRemindersDlg::refreshRequestReloadsAtTheNextTick() {
    Add("Staff meeting", 10, 30, 30);
    Add("Later", 10, 45, 15); // due from 10:30
    auto dlg = Open();
    // With nothing selected, a mark on a row after the reload can only come from the reload
    // itself.
    dlg->GetEventList()->clearSelection();
    // Exactly the moment at which "Later" becomes due, 15 minutes before 10:45, so the test also
    // fixes that this moment counts as due.
    m_services.Clock().Set(QDateTime(QDate(1999, 3, 1), QTime(10, 30, 0)));
    // Without a request a tick updates the clock only.
    dlg->OnClockTick();
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Monday, March 1, 1999 10:30:00 AM]"));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Staff meeting"}));
    // The request is static and not tied to one window. It does nothing by itself: the next tick
    // reloads the list and clears the request.
    CRemindersDlg::RequestRefresh();
    dlg->OnClockTick();
    QVERIFY(!CRemindersDlg::IsRefreshRequested());
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Staff meeting", "Later *"}));
}

void TestRemindersDlg::contextMenuIsTheEventsPopup() {
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    Select(*dlg, {a});
    CEventListCtrl* list = dlg->GetEventList();
    // Emits the signal of a right click with the list's own popup, so no mouse event is needed.
    Q_EMIT list->ContextMenuRequested(list->GetMenuPopup(), list->mapToGlobal(QPoint(20, 30)));
    QMenu* menu = nullptr;
    // The menu bar's menu and the snooze choices belong to the window too, so the popup is told
    // apart by being visible.
    for (QMenu* m : dlg->findChildren<QMenu*>())
        if (m->isVisible())
            menu = m;
    QVERIFY(menu);
    QStringList enabled;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            enabled << QString::number(action->isEnabled());
    // Seven commands without the separators, from Acknowledge to Restore Column Widths. One row is
    // selected, the only state in which they are all enabled.
    QCOMPARE(enabled, QStringList({"1", "1", "1", "1", "1", "1", "1"}));
    menu->close();
}

void TestRemindersDlg::snoozeTakesRemindersOut() {
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    Select(*dlg, {a});
    QMenu* choices = Button(*dlg, kSnoozeButton)->menu();
    choices->actions().at(1)->trigger(); // 10 minutes
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Dentist"}));
    QVERIFY(m_alerts->IsSnoozed(a));
    QCOMPARE(m_commands->UndoName(), QString()); // not a change to the calendar
    dlg.reset();
    // A new window with the same alerts leaves the snoozed reminder out as well.
    QCOMPARE(Rows(*Open()->GetEventList()), QStringList({"Dentist"}));
    // Ten minutes from 10:15:02 end at 10:25:02: one second earlier nothing has expired, at that
    // second the event is returned.
    QVERIFY(m_alerts->TakeExpiredSnoozes(At(1999, 3, 1, 10, 25, 1)).isEmpty());
    QCOMPARE(m_alerts->TakeExpiredSnoozes(At(1999, 3, 1, 10, 25, 2)), EventList({a}));
    // The clock still stands at 10:15:02, so it is the call above that ended the snooze. The
    // reminder comes back selected, the dentist does not.
    QCOMPARE(Rows(*Open()->GetEventList()), QStringList({"Dentist", "Staff meeting *"}));
}

void TestRemindersDlg::snoozedFromTheNotification() {
    CEventItem* a = Add("Staff meeting", 10, 30, 30);
    CEventItem* b = Add("Dentist", 10, 20, 15);
    auto dlg = Open();
    // Shows a notification for the staff meeting, whose "snooze" action is invoked below by its
    // handle.
    m_alerts->NotifyBatch({a});
    Select(*dlg, {b});
    // Snoozed from the notification while the window is open: its row goes, the selection stays.
    QVERIFY(m_services.Notes().Invoke(m_services.Notes().Last().handle, "snooze"));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Dentist *"}));
    QVERIFY(m_alerts->IsSnoozed(a));
    QVERIFY(m_services.Notes().Last().closed);
    // For the window's default snooze.
    QVERIFY(m_alerts->TakeExpiredSnoozes(At(1999, 3, 1, 10, 20, 1)).isEmpty());
    QCOMPARE(m_alerts->TakeExpiredSnoozes(At(1999, 3, 1, 10, 20, 2)), EventList({a}));
    QCOMPARE(Button(*dlg, kSnoozeButton)->menu()->defaultAction()->text(), QString("&5 minutes"));
}

void TestRemindersDlg::manyRemindersChangeTheSelectionAtOnce_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("opened by the alert: all selected") << "open" << 300;
    QTest::newRow("Acknowledge of all") << "acknowledge" << 0;
    QTest::newRow("Snooze of all") << "snooze" << 0;
    QTest::newRow("Acknowledge of every other row") << "acknowledge half" << 150;
    QTest::newRow("one selected alone") << "select one" << 300;
}

void TestRemindersDlg::manyRemindersChangeTheSelectionAtOnce() {
    // Each change of the selection recounts it, and the selection model compares its ranges pairwise:
    // a window of many due reminders must change it once per command, held as runs of rows, not one
    // change and one range per row.
    QFETCH(QString, work);
    QFETCH(int, rowsAfter);
    QList<CEventItem*> events;
    // Starts run from 10:00 to 10:14 with a lead of 30 minutes, so the latest is due from 09:44
    // and all 300 are listed at 10:15:02.
    for (int i = 0; i < 300; ++i)
        events << Add(QStringLiteral("Reminder %1").arg(i, 3, 10, QChar(u'0')), 10, i % 15, 30);
    auto dlg = Open();
    CEventListCtrl* list = dlg->GetEventList();
    QCOMPARE(list->GetSelectedCount(), 300);
    // All rows are selected as one run, not as 300 ranges of one row.
    QCOMPARE(list->selectionModel()->selection().size(), 1);
    if (work == "acknowledge half") {
        std::unordered_set<const CEventItem*> half;
        // Every second row gives 150 separate runs, the case in which neighbouring rows cannot be
        // joined into one range.
        for (int r = 0; r < list->GetItemCount(); r += 2)
            half.insert(list->GetEvent(r));
        list->clearSelection();
        QCOMPARE(list->SelectEvents(half), 150);
    }
    // Both spies start after the set-up, so they count only the changes made by the command under
    // test.
    QSignalSpy changed(list, &CEventListCtrl::SelectionChanged);
    QSignalSpy ranges(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    if (work == "open") {
        // As the minute's check leaves them when all came due at once.
        for (CEventItem* e : events)
            e->m_notify.SetNewlyDue(true);
        dlg->Reload();
    } else if (work == "acknowledge" || work == "acknowledge half")
        Button(*dlg, kAcknowledgeButton)->click();
    else if (work == "snooze")
        Button(*dlg, kSnoozeButton)->menu()->actions().at(0)->trigger();
    else if (work == "select one")
        QCOMPARE(list->SelectEvent(events.at(7), true), 1);
    QCOMPARE(list->GetItemCount(), rowsAfter);
    QVERIFY2(changed.count() <= 2, qPrintable(QString::number(changed.count())));
    // Each change named as runs of rows (selected, deselected), not row by row.
    qsizetype largest = 0;
    // Each emission carries two selections, the newly selected and the newly deselected, and the
    // size of each is its number of ranges. The largest over all emissions is kept.
    for (const QList<QVariant>& args : ranges)
        for (const QVariant& arg : args)
            largest = qMax(largest, arg.value<QItemSelection>().size());
    QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
    // Acknowledge and Snooze remove the selected rows and leave the others unselected, so only
    // "open" and "select one" end with a selection.
    const int selected = work == "open" ? 300 : work == "select one" ? 1 : 0;
    QCOMPARE(list->GetSelectedCount(), selected);
    QCOMPARE(list->selectionModel()->selection().size(), selected > 0 ? 1 : 0);
    QCOMPARE(Button(*dlg, kAcknowledgeButton)->isEnabled(), selected > 0);
}

void TestRemindersDlg::columnsKeptInReminderEventList() {
    Add("Staff meeting", 10, 30, 30);
    {
        // The block ends the first window before the profile is read below, so the values checked
        // there are those left behind by a closed window.
        auto dlg = Open();
        CEventListCtrl* list = dlg->GetEventList();
        QCOMPARE(list->GetSectionName(), QString("ReminderEventList"));
        QCOMPARE(list->GetColumnCount(), 7);
        QCOMPARE(list->GetSortColumn(), 5);
        QCOMPARE(list->GetSortDirection(), 1);
        QVERIFY(list->IsOccurrenceDateMode());
        list->header()->resizeSection(0, 140);
        list->OnColumnClick(3);
    }
    // The defaults passed here differ from the expected values, so a key that was never written
    // fails the comparison.
    QCOMPARE(CProfile::GetProfileInt("ReminderEventList", "ColumnWidth0", -1), 140);
    QCOMPARE(CProfile::GetProfileInt("ReminderEventList", "SortColumn", -1), 3);
    QCOMPARE(CProfile::GetProfileInt("ReminderEventList", "SortDirection", 0), 1);
    auto dlg = Open();
    QCOMPARE(dlg->GetEventList()->GetColumnWidth(0), 140);
    QCOMPARE(dlg->GetEventList()->GetSortColumn(), 3);
    // The stored width of 140 has just been read back, so this shows that the command replaces a
    // kept width by the default one.
    QVERIFY(dlg->Router()->Send(kCmdRestoreColumnWidths));
    QCOMPARE(dlg->GetEventList()->GetColumnWidth(0), dlg->GetEventList()->GetDefaultColumnWidth(0));
}

// The test class with Q_OBJECT is defined in this source and not in a header, so its moc output
// has to be included after it.
QTEST_MAIN(TestRemindersDlg)
#include "tst_remindersdlg.moc"
