// Tests of the Delete Expired Events window: its controls and menu, which events it lists at a cutoff, the
// cutoff's arrows and their limits, the enable rules, Delete All with its prompt and its undo as one step,
// the commands on the selection, the list following the store, and the month view's command.
#include "eventlistdlgfixture.h"

#include "dialogs/expiredeventsdlg.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "platform/widgets/spinarrows.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/helpids.h"
#include "res/ids_expired.h"
#include "ui/eventlistctrl.h"
#include "ui/propertysheet.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

using namespace ViewTest;
using namespace ListTest;
using namespace ExpiredIds;

// The private base supplies the store (m_doc), the undoable commands (m_commands), the scripted
// services (m_services) and helpers such as Open, Add and Select. A test fills the store, opens
// the window, acts through its controls or command router, then checks the list, the store and the
// undo name together. Qt Test runs the private slots as tests, and a slot ending in _data feeds
// its rows to the slot of the same name without that ending.
class TestExpired : public QObject, private CEventListDlgFixture<CExpiredEventsDlg> {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function and again before each data row, and cleanup
    // after it, so a row may change the store, the clock or the settings without undoing that
    // itself.
    void init();
    void cleanup();

    void windowControlsAndMenu();
    void listedAtTheCutoff_data();
    void listedAtTheCutoff();
    void cutoffArrows_data();
    void cutoffArrows();
    void arrowKeysInTheEdit();
    void controlsFollowTheSelection_data();
    void controlsFollowTheSelection();
    void deleteAllAsks_data();
    void deleteAllAsks();
    void deleteAllOfFiveHundredIsOneStep();
    void transferCommands_data();
    void transferCommands();
    void displayShowsTheStartDate();
    void modifyReloadsAndSelects_data();
    void modifyReloadsAndSelects();
    void doubleClickNeedsOneRow();
    void followsTheStore();
    void manyRemovedElsewhereKeepTheRest();
    void columnsKeptInExpiredEventList();
    void monthViewCommand();

private:
    // Pass COleDateTime::Null() as "to" for an event that repeats without end.
    CEventItem* AddDaily(const QString& description, const COleDateTime& start, const COleDateTime& to);
    // Reads the text the user sees rather than GetCutoff(), so a cutoff that changes without its
    // edit being refreshed fails the test.
    QString CutoffText(CExpiredEventsDlg& dlg) const {
        return GetDlgItemAs<QLineEdit>(&dlg, kCutoffEdit)->text();
    }
    // The cast gives null for a control of another class, so kCutoffSpin has to be a CSpinArrows
    // for the callers that click it.
    CSpinArrows* Arrows(CExpiredEventsDlg& dlg) const {
        return qobject_cast<CSpinArrows*>(GetDlgItem(&dlg, kCutoffSpin));
    }
};

void TestExpired::init() {
    // The dates in the tests hang on this day. Opened on 15 March 2000, the window starts with a
    // cutoff of 1 March 2000, so an event of 29 February is expired and one of 1 March is not.
    // Changing the day means reworking the expected rows and texts.
    Init(QDateTime(QDate(2000, 3, 15), QTime(10, 15, 2)));
}

void TestExpired::cleanup() {
    Cleanup();
}

CEventItem* TestExpired::AddDaily(const QString& description, const COleDateTime& start,
                                  const COleDateTime& to) {
    // The repeat rule has to be set before the event is moved into the store, since e no longer
    // holds it afterwards.
    auto e = MakeEvent(description, start);
    MakeDaily(*e, to);
    return m_doc->AddEvent(std::move(e));
}

void TestExpired::windowControlsAndMenu() {
    auto dlg = Open();
    QCOMPARE(dlg->windowTitle(), QString("Delete Expired Events"));
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kHintLabel)->text(),
             QString("Right mouse click expired event list for menu"));
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Wednesday, March 15, 2000 10:15:02 AM]"));
    // The clock's timer 4 ticks every second.
    auto* timer = dlg->findChild<QTimer*>(QStringLiteral("timer_%1").arg(kClockTimer));
    // The timer is found by its object name, which is built from its number. The null test comes
    // first, and a failing QVERIFY leaves the function, so the interval is read only from a timer
    // that exists.
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Opened on 15 March 2000: the first of the month, in the long date form.
    QCOMPARE(CutoffText(*dlg), QString("Wednesday, March 1, 2000"));
    QVERIFY(GetDlgItemAs<QLineEdit>(dlg.get(), kCutoffEdit)->isReadOnly());

    // Each control's accessible name is its caption without the mnemonic.
    CheckCaptions(dlg.get(), {{kDisplayButton, "D&isplay..."},
                              {kModifyButton, "M&odify..."},
                              {kDeleteButton, "De&lete..."},
                              {kDeleteAllButton, "&Delete All..."},
                              {kCloseButton, "&Close"}});
    // A failed check inside a helper leaves only the helper, so the test has to ask for the
    // failure and stop here itself.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(Button(*dlg, kCloseButton)->isDefault());
    QVERIFY(!Button(*dlg, kReloadButton)->isVisible());
    const std::pair<int, QString> named[] = {
        {kCutoffEdit, "The following events expired before"},
        {kCutoffSpin, "The following events expired before"},
        {kEventList, "Expired Events"},
    };
    for (const auto& [id, name] : named)
        QCOMPARE(GetDlgItem(dlg.get(), id)->accessibleName(), name);
    // The labels' mnemonics move the focus to the cutoff and to the list.
    QHash<QString, QWidget*> buddies;
    // Labels are keyed by their full text, mnemonic included. A label without a buddy is stored
    // with null, which is why the plain advice text is looked up with contains() and not by its
    // value.
    for (QLabel* l : dlg->findChildren<QLabel*>())
        buddies.insert(l->text(), l->buddy());
    QCOMPARE(buddies.value("&The following events expired before"), GetDlgItem(dlg.get(), kCutoffEdit));
    QCOMPARE(buddies.value("E&xpired Events:"), static_cast<QWidget*>(dlg->GetEventList()));
    QVERIFY(buddies.contains("Deleting them will save memory, disk space, and improve performance."));

    QMenuBar* bar = dlg->findChild<QMenuBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions().first()->text(), QString("&Events"));
    QStringList items;
    // Separators are written as "-", so the comparison covers the grouping of the commands as well
    // as their order and captions.
    for (QAction* a : bar->actions().first()->menu()->actions())
        items << (a->isSeparator() ? QString("-") : a->text());
    // Undo and Redo head it, as the main window's Events menu; the context menu leaves them out.
    QCOMPARE(items, QStringList({"&Undo", "&Redo", "-", "&Display...", "&Modify...", "D&elete...",
                                 "Delete &All...", "-", "Cu&t", "&Copy", "-", "&Restore Column Widths"}));

    // Six columns, sorted by "Date" (the start date) ascending.
    CEventListCtrl* list = dlg->GetEventList();
    QCOMPARE(list->GetColumnCount(), 6);
    QCOMPARE(list->GetSectionName(), QString("ExpiredEventList"));
    QCOMPARE(list->model()->headerData(5, Qt::Horizontal).toString(), QString("Date"));
    QCOMPARE(list->GetSortColumn(), 5);
    QCOMPARE(list->GetSortDirection(), 1);
    QVERIFY(!list->IsOccurrenceDateMode());
}

void TestExpired::listedAtTheCutoff_data() {
    // The rows follow from the cutoff alone. One click down gives 1 February 2000, so what ended
    // on 31 January stays and what ended on 29 February drops out. Three clicks give 1 December
    // 1999, before the earliest expiry of 31 December 1999, and the list is empty.
    QTest::addColumn<int>("downs"); // arrow clicks down from 1 March 2000
    QTest::addColumn<QStringList>("rows");
    // Sorted by start date.
    QTest::newRow("1 March 2000") << 0
                                  << QStringList({"Daily to 1999-12-31", "Daily to 2000-01-31",
                                                  "Daily to 2000-02-29", "Single 2000-01-31",
                                                  "Single 2000-02-29"});
    QTest::newRow("1 February 2000") << 1
                                     << QStringList({"Daily to 1999-12-31", "Daily to 2000-01-31",
                                                     "Single 2000-01-31"});
    QTest::newRow("1 January 2000") << 2 << QStringList({"Daily to 1999-12-31"});
    QTest::newRow("1 December 1999") << 3 << QStringList();
}

void TestExpired::listedAtTheCutoff() {
    // The events are added in an order that differs from the expected one, so the rows also prove
    // the sort. Repeating events sort by their start, not their end: "Daily to 2000-02-29" starts
    // in 1999 and so comes before "Single 2000-01-31".
    QFETCH(int, downs);
    QFETCH(QStringList, rows);
    // The last day of the previous month is listed, the first day of the current month is not.
    Add("Single 2000-02-29", Day(2000, 2, 29));
    Add("Single 2000-03-01", Day(2000, 3, 1));
    Add("Single 2000-01-31", Day(2000, 1, 31));
    // Repeating events expire by their "To" date, however old their start; without one they never do.
    AddDaily("Daily to 1999-12-31", Day(1990, 1, 1), Day(1999, 12, 31));
    AddDaily("Daily to 2000-01-31", Day(1990, 1, 2), Day(2000, 1, 31));
    AddDaily("Daily to 2000-02-29", Day(1999, 2, 1), Day(2000, 2, 29));
    // Ends on the cutoff day itself. Expiry means strictly before the cutoff, so this is not
    // listed even at the latest cutoff.
    AddDaily("Daily to 2000-03-01", Day(1990, 1, 3), Day(2000, 3, 1));
    AddDaily("Daily indefinitely", Day(1950, 1, 1), COleDateTime::Null());
    // A yearly event that is given no end date, a second kind of repeat that must stay out of the
    // list however old its start is.
    auto yearly = MakeEvent("Yearly since 1900", Day(1900, 6, 1));
    MakeYearly(*yearly, 6, 1);
    m_doc->AddEvent(std::move(yearly));

    auto dlg = Open();
    // The cutoff is moved through the arrows after opening, so the rows below come from the reload
    // that a click causes and not just from the first fill.
    for (int i = 0; i < downs; ++i)
        Arrows(*dlg)->Click(-1);
    QCOMPARE(Rows(*dlg->GetEventList()), rows);
    QCOMPARE(Button(*dlg, kDeleteAllButton)->isEnabled(), !rows.isEmpty());
}

void TestExpired::cutoffArrows_data() {
    // A click of 1 is the up arrow and -1 the down arrow. The cutoffs hold one text per click,
    // also for a click that changes nothing: from January 2001, the clicks -1, 1, 1 give December
    // 2000, January 2001 and January 2001 again.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("cutoffs"); // the edit after each click
    QTest::newRow("up from the current month does nothing")
        << QDate(2000, 3, 15) << QList<int>({1}) << QStringList({"Wednesday, March 1, 2000"});
    QTest::newRow("down a month, down again, then up twice: back to the latest cutoff and no further")
        << QDate(2000, 3, 15) << QList<int>({-1, -1, 1, 1})
        << QStringList({"Tuesday, February 1, 2000", "Saturday, January 1, 2000", "Tuesday, February 1, 2000",
                        "Wednesday, March 1, 2000"});
    QTest::newRow("down from January: December of the year before")
        << QDate(2001, 1, 31) << QList<int>({-1, 1, 1})
        << QStringList({"Friday, December 1, 2000", "Monday, January 1, 2001", "Monday, January 1, 2001"});
    QTest::newRow("the earliest cutoff is 1 January 1900")
        << QDate(1900, 2, 3) << QList<int>({-1, -1})
        << QStringList({"Monday, January 1, 1900", "Monday, January 1, 1900"});
    QTest::newRow("opened in the first month of 2101: December 2100 is the nearest")
        << QDate(2101, 1, 10) << QList<int>({-1, -1})
        << QStringList({"Wednesday, December 1, 2100", "Monday, November 1, 2100"});
}

void TestExpired::cutoffArrows() {
    QFETCH(QDate, today);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, cutoffs);
    // Replaces the time set by init. It has to come before Open, because the opening cutoff is
    // taken from the clock.
    m_services.Clock().Set(QDateTime(today, QTime(9, 0)));
    Add("Before", Day(1900, 1, 1));
    auto dlg = Open();
    QStringList shown;
    for (int delta : clicks) {
        Arrows(*dlg)->Click(delta);
        shown << CutoffText(*dlg);
        // Three rules hold after any click, at the limits too: the edit shows the cutoff in the
        // long date form, the cutoff is the first of a month, and it is never later than the
        // latest one allowed.
        QCOMPARE(CutoffText(*dlg), FormatLongDate(dlg->GetCutoff()));
        QCOMPARE(dlg->GetCutoff().GetDay(), 1);
        QVERIFY(!(dlg->GetCutoff() > dlg->GetLatestCutoff()));
    }
    QCOMPARE(shown, cutoffs);
}

void TestExpired::arrowKeysInTheEdit() {
    // 15 February lies before the opening cutoff of 1 March but not before 1 February, so one key
    // press is enough to take the event out of the list and the opposite key brings it back.
    CEventItem* feb = Add("February", Day(2000, 2, 15));
    auto dlg = Open();
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"February"}));
    auto* edit = GetDlgItemAs<QLineEdit>(dlg.get(), kCutoffEdit);
    // Down: a month earlier, and the list is reloaded for it.
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(CutoffText(*dlg), QString("Tuesday, February 1, 2000"));
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 0);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(CutoffText(*dlg), QString("Wednesday, March 1, 2000"));
    QCOMPARE(dlg->GetEventList()->FindEventRow(feb), 0);
}

void TestExpired::controlsFollowTheSelection_data() {
    // The number of rows selected. Three cases are enough, as the rules distinguish none, exactly
    // one, and more than one.
    QTest::addColumn<int>("selected");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

void TestExpired::controlsFollowTheSelection() {
    QFETCH(int, selected);
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    auto dlg = Open();
    // The empty selection is made explicitly, so the first case does not depend on what the list
    // selects when it opens.
    if (selected == 0)
        Select(*dlg, {});
    else if (selected == 1)
        Select(*dlg, {a});
    else
        Select(*dlg, {a, b});
    // Button, menu command and expected state, with 0 for a command that has no button. Display
    // and Modify need exactly one row, Delete, Cut and Copy at least one, and the other two ignore
    // the selection. With two rows selected, Display is off while Delete is on.
    const std::tuple<int, int, bool> rules[] = {
        {kDisplayButton, ExpiredIds::kCmdDisplay, selected == 1},
        {kModifyButton, ExpiredIds::kCmdModify, selected == 1},
        {kDeleteButton, ExpiredIds::kCmdDelete, selected > 0},
        {kDeleteAllButton, kCmdDeleteAll, true},
        {0, ExpiredIds::kCmdCut, selected > 0},
        {0, ExpiredIds::kCmdCopy, selected > 0},
        {0, ExpiredIds::kCmdRestoreColumnWidths, true},
    };
    for (const auto& [button, command, on] : rules) {
        if (button)
            QVERIFY2(Button(*dlg, button)->isEnabled() == on, qPrintable(QString::number(button)));
        QVERIFY2(MenuEnabled(*dlg, command) == on, qPrintable(QString::number(command)));
    }
    QVERIFY(Button(*dlg, kCloseButton)->isEnabled());
}

void TestExpired::deleteAllAsks_data() {
    // The prompt must come up whatever the setting for confirming deletions says, so two of the
    // rows switch it off. "left" counts the events in the store afterwards: 1 when the two expired
    // ones are gone, 3 when nothing was deleted.
    QTest::addColumn<bool>("confirmDeletions");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("Yes, though deletions are not to be confirmed") << false << int(MsgResult::Yes) << 1;
    QTest::newRow("No") << true << int(MsgResult::No) << 3;
    QTest::newRow("Cancel, the close box") << false << int(MsgResult::Cancel) << 3;
}

void TestExpired::deleteAllAsks() {
    QFETCH(bool, confirmDeletions);
    QFETCH(int, answer);
    QFETCH(int, left);
    QVERIFY(CSettingsSection::WriteConfirmDeletions(confirmDeletions));
    Add("Old", Day(1999, 5, 1));
    AddDaily("Ended", Day(1998, 1, 1), Day(1999, 1, 1));
    CEventItem* current = Add("Current", Day(2000, 3, 2));
    auto dlg = Open();
    // The answer is queued before the click, because the prompt is opened and answered before
    // click() returns.
    m_services.Boxes().Answer(MsgResult(answer));
    Button(*dlg, kDeleteAllButton)->click();
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_services.Boxes().Shown().first();
    QCOMPARE(box.text, QString("Delete all expired events?"));
    QCOMPARE(box.icon, MsgIcon::Question);
    QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(box.helpContext, kHelpDeleteExpired);
    QCOMPARE(m_doc->GetEventCount(), left);
    QVERIFY(m_doc->Holds(current));
    // The list never held "Current", dated 2 March and so after the cutoff. It shows the two
    // expired events or, once they are deleted, none.
    QCOMPARE(dlg->GetEventList()->GetItemCount(), left == 1 ? 0 : 2);
    if (left == 1) {
        // Only "&Close" remains enabled.
        for (int id : {kDisplayButton, kModifyButton, kDeleteButton, kDeleteAllButton})
            QVERIFY2(!Button(*dlg, id)->isEnabled(), qPrintable(QString::number(id)));
        for (int id : {ExpiredIds::kCmdDisplay, ExpiredIds::kCmdModify, ExpiredIds::kCmdDelete, kCmdDeleteAll,
                       ExpiredIds::kCmdCut, ExpiredIds::kCmdCopy})
            QVERIFY2(!MenuEnabled(*dlg, id), qPrintable(QString::number(id)));
    } else {
        // An empty undo name means that a refused prompt left no step behind.
        QCOMPARE(m_commands->UndoName(), QString());
    }
}

void TestExpired::deleteAllOfFiveHundredIsOneStep() {
    // One event a day from 1 January 1995, the last on 14 May 1996, all well before the cutoff.
    // The dates are distinct, so the order after the undo is fixed and the first and last rows can
    // be checked by name.
    for (int i = 0; i < 500; ++i)
        Add(QString("Old %1").arg(i), Day(1995, 1, 1) + COleDateTimeSpan(double(i)));
    Add("Current", Day(2000, 3, 20));
    // Adding the events may have marked the document as modified. Clearing the flag here ties the
    // later checks to the deletion, which must set it, and to the undo, which must return the
    // document to this unmodified state.
    m_doc->SetModifiedFlag(false);
    auto dlg = Open();
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 500);
    // Enter presses the default button, so that must not be the one that deletes the whole list.
    QVERIFY(!Button(*dlg, kDeleteAllButton)->isDefault());
    m_services.Boxes().Answer(MsgResult::Yes);
    QVERIFY(dlg->Router()->Send(kCmdDeleteAll));
    QCOMPARE(m_doc->GetEventCount(), 1);
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 0);
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_commands->UndoName(), QString("Delete All"));
    QCOMPARE(m_commands->Stack()->count(), 1);

    // One undo (from the main window's Events menu) brings all 500 back, and the open list shows them.
    m_commands->Undo();
    QCOMPARE(m_doc->GetEventCount(), 501);
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 500);
    QCOMPARE(dlg->GetEventList()->GetItemText(0, 0), QString("Old 0"));
    QCOMPARE(dlg->GetEventList()->GetItemText(499, 0), QString("Old 499"));
    QVERIFY(Button(*dlg, kDeleteAllButton)->isEnabled());
}

void TestExpired::transferCommands_data() {
    // A star after a name marks a selected row. "stored" also counts "Current", which is in the
    // store but never listed: 4 when nothing is removed, 2 once A and B are gone. An empty "step"
    // means that nothing can be undone, as after Copy.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer"); // to the deletion prompt; 0 for none
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("clipboard");
    QTest::addColumn<QString>("step");
    QTest::newRow("delete, Yes") << ExpiredIds::kCmdDelete << int(MsgResult::Yes) << QStringList({"C"}) << 2
                                 << 0 << "Delete";
    QTest::newRow("delete, Cancel") << ExpiredIds::kCmdDelete << int(MsgResult::Cancel)
                                    << QStringList({"A *", "B *", "C"}) << 4 << 0 << "";
    QTest::newRow("cut") << ExpiredIds::kCmdCut << 0 << QStringList({"C"}) << 2 << 2 << "Cut";
    QTest::newRow("copy") << ExpiredIds::kCmdCopy << 0 << QStringList({"A *", "B *", "C"}) << 4 << 2 << "";
}

void TestExpired::transferCommands() {
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(QStringList, rows);
    QFETCH(int, stored);
    QFETCH(int, clipboard);
    QFETCH(QString, step);
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    Add("C", Day(2000, 1, 7));
    Add("Current", Day(2000, 3, 7));
    auto dlg = Open();
    Select(*dlg, {a, b});
    if (answer)
        m_services.Boxes().Answer(MsgResult(answer));
    // Cut and Copy have no button in this window, so they are sent through the router, while
    // Delete is tried by its button.
    if (command == ExpiredIds::kCmdDelete)
        Button(*dlg, kDeleteButton)->click();
    else
        QVERIFY(dlg->Router()->Send(command));
    // Cut must remove the events without a prompt, and so must Copy run without one.
    QCOMPARE(m_services.Boxes().Shown().size(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(m_services.Boxes().Shown().first().text, QString("Delete selected events?"));
    QCOMPARE(Rows(*dlg->GetEventList()), rows);
    QCOMPARE(m_doc->GetEventCount(), stored);
    QCOMPARE(m_doc->GetClipboardCount(), clipboard);
    QCOMPARE(m_commands->UndoName(), step);
}

void TestExpired::displayShowsTheStartDate() {
    auto old = MakeEvent("Weekly, ended", Day(1999, 6, 7));
    MakeWeekly(*old, 2);
    // The end of 27 December 1999 is what makes this weekly event expired and thus listed. It also
    // differs from the start, so a title built from the last occurrence would not match.
    old->m_repeat.SetEndDate(Day(1999, 12, 27));
    CEventItem* e = m_doc->AddEvent(std::move(old));
    auto dlg = Open();
    Select(*dlg, {e});
    QString title;
    // The handler is queued before the click and runs while the dialog is open, which is when its
    // title is read. Any dialog other than the event text window gets 0 instead of OK.
    m_services.Modal().Add([&](QDialog* d) {
        title = d->windowTitle();
        return qobject_cast<CEventTextDlg*>(d) ? kIdOk : 0;
    });
    Button(*dlg, kDisplayButton)->click();
    QCOMPARE(m_services.Modal().Runs(), 1);
    // Titled with the event's start date, not an occurrence.
    QCOMPARE(title, QString("Display Event - Monday, June 7, 1999"));
    QCOMPARE(m_commands->UndoName(), QString());
}

void TestExpired::modifyReloadsAndSelects_data() {
    // The new start date given in the sheet. 1 August 1999 is before the cutoff and before
    // "Other", so the renamed event sorts first. 1 April 2000 is after the cutoff, so the reload
    // drops it and leaves nothing selected.
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("still expired: listed and alone selected")
        << QDate(1999, 8, 1) << QStringList({"Renamed *", "Other"});
    QTest::newRow("moved past the cutoff: no longer listed") << QDate(2000, 4, 1) << QStringList({"Other"});
}

void TestExpired::modifyReloadsAndSelects() {
    QFETCH(QDate, start);
    QFETCH(QStringList, rows);
    CEventItem* a = Add("Staff meeting", Day(1999, 10, 4));
    CEventItem* b = Add("Other", Day(1999, 11, 1));
    auto dlg = Open();
    // "Other" is selected first and then replaced, so a stale selection coming back after the
    // reload would show up as "Other *".
    Select(*dlg, {b});
    Select(*dlg, {a});
    QString title;
    // The title is read before the date is changed, so it shows the date the sheet was opened for.
    // The description goes in through the page's edit, the start date directly into the sheet's
    // working copy.
    ScriptSheet([&](CEventSheet& sheet) {
        title = sheet.windowTitle();
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Renamed");
        sheet.WorkingCopy().SetStartDate(Day(start.year(), start.month(), start.day()));
    });
    Button(*dlg, kModifyButton)->click();
    QCOMPARE(m_services.Modal().Runs(), 1);
    // The sheet is opened for the event's start date.
    QCOMPARE(title, QString("Modify Event - Monday, October 4, 1999"));
    QCOMPARE(Rows(*dlg->GetEventList()), rows);
    QCOMPARE(m_commands->UndoName(), QString("Modify"));
}

void TestExpired::doubleClickNeedsOneRow() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    auto dlg = Open();
    Select(*dlg, {a, b});
    // The signal is emitted directly, which leaves both rows selected; a real double-click could
    // reduce the selection to one. With two rows selected no dialog may open, and none is
    // scripted.
    Q_EMIT dlg->GetEventList()->RowDoubleClicked(0);
    QCOMPARE(m_services.Modal().Runs(), 0);
    Select(*dlg, {b});
    m_services.Modal().Add([](QDialog* d) {
        d->reject();
        return kIdCancel;
    });
    // Row 1 is B, as the rows are sorted by start date. The dialog that opens is cancelled, so no
    // undo step may result.
    Q_EMIT dlg->GetEventList()->RowDoubleClicked(1);
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(m_commands->UndoName(), QString());
}

void TestExpired::followsTheStore() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    auto dlg = Open();
    Select(*dlg, {b});
    // Removed elsewhere (a reminder window, an undo): the row goes at once, the selection stays.
    m_commands->Remove({a}, "Delete");
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"B *"}));
    m_commands->Undo();
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"A", "B *"}));
    // Added elsewhere: listed when it expired before the cutoff only.
    m_commands->Add(MakeEvent("Older", Day(1999, 1, 1)));
    m_commands->Add(MakeEvent("Next week", Day(2000, 3, 22)));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Older", "A", "B *"}));
    // Modified elsewhere: a row goes when its event no longer expired, and comes when it newly did.
    CEventItem edited(*a);
    edited.SetStartDate(Day(2000, 3, 3));
    m_commands->Modify(a, edited);
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Older", "B *"}));
    m_commands->Undo();
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Older", "A", "B *"}));
}

void TestExpired::manyRemovedElsewhereKeepTheRest() {
    EventList gone;
    // The 200 dates run from 1 January to 19 July 1998, so these rows all stand above the two that
    // stay. Removing them moves "Selected" from row 201 to row 1, and its selection has to move
    // along with it.
    for (int i = 0; i < 200; ++i)
        gone << Add(QString("Gone %1").arg(i), Day(1998, 1, 1) + COleDateTimeSpan(double(i)));
    CEventItem* kept = Add("Kept", Day(1999, 1, 1));
    CEventItem* selected = Add("Selected", Day(1999, 1, 2));
    auto dlg = Open();
    Select(*dlg, {selected, gone[7]});
    m_commands->Remove(gone, "Delete");
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList({"Kept", "Selected *"}));
    QCOMPARE(dlg->GetEventList()->GetEvent(0), kept);
    // The buttons follow the selection left.
    QVERIFY(Button(*dlg, kDisplayButton)->isEnabled());
    QVERIFY(dlg->GetEventList()->GetSelectedCount() == 1);
}

void TestExpired::columnsKeptInExpiredEventList() {
    Add("A", Day(2000, 1, 5));
    {
        // The inner scope destroys the first window before the profile is read and a second one is
        // opened, so the settings checked below have been through the profile.
        auto dlg = Open();
        dlg->GetEventList()->OnColumnClick(0);
        dlg->GetEventList()->header()->resizeSection(2, 0);
        Button(*dlg, kCloseButton)->click();
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
    }
    const QString section = "ExpiredEventList";
    // The default of -9 is no value the list would store, so a missing entry fails the comparison.
    // A default of 0 would pass unnoticed for the sort column and for the hidden column's width.
    QCOMPARE(CProfile::GetProfileInt(section, "SortColumn", -9), 0);
    QCOMPARE(CProfile::GetProfileInt(section, "SortDirection", -9), 1);
    QCOMPARE(CProfile::GetProfileInt(section, "ColumnWidth2", -9), 0);
    QVERIFY(CProfile::GetProfileInt(section, "ColumnWidth5", -9) > 0);
    // Opened again: the stored order and widths; Restore Column Widths brings the hidden column back.
    auto dlg = Open();
    QCOMPARE(dlg->GetEventList()->GetSortColumn(), 0);
    QCOMPARE(dlg->GetEventList()->GetColumnWidth(2), 0);
    QVERIFY(dlg->Router()->Send(ExpiredIds::kCmdRestoreColumnWidths));
    QCOMPARE(dlg->GetEventList()->GetColumnWidth(2), dlg->GetEventList()->GetDefaultColumnWidth(2));
}

void TestExpired::monthViewCommand() {
    // The month view gets the same store but has its own command object, so the undo step is
    // looked for there at the end and not in m_commands.
    CMonthViewHost month;
    QVERIFY(month.Open(m_doc.get()));
    CCommandRouter* router = month.Router();
    CVantryView* view = month.View();
    // No events: the command is not offered.
    QVERIFY(!router->Query(kCmdDeleteExpired).enabled);

    Add("Old", Day(2000, 2, 10));
    auto today = MakeEvent("Today", Day(2000, 3, 15));
    CEventItem* current = m_doc->AddEvent(std::move(today));
    // The events went straight into the store, so the test refreshes the view and the command
    // states itself before it asks whether the command is enabled.
    view->RefreshDayEvents();
    router->UpdateAll();
    QVERIFY(router->Query(kCmdDeleteExpired).enabled);
    QVERIFY(router->Action(kCmdDeleteExpired)->isEnabled());

    // -1 is no possible row count, so the comparison with 1 also fails if the handler never meets
    // the expected window.
    int listed = -1;
    // Runs inside the Send below, while the window is open. The prompt's answer is queued before
    // Delete All is sent, since the prompt appears during that call, and accept() then closes the
    // window.
    m_services.Modal().Add([&](QDialog* d) {
        auto* dlg = qobject_cast<CExpiredEventsDlg*>(d);
        if (!dlg)
            return 0;
        listed = dlg->GetEventList()->GetItemCount();
        m_services.Boxes().Answer(MsgResult::Yes);
        dlg->Router()->Send(kCmdDeleteAll);
        dlg->accept();
        return kIdOk;
    });
    QVERIFY(router->Send(kCmdDeleteExpired));
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(listed, 1);
    QCOMPARE(m_doc->GetEventCount(), 1);
    QVERIFY(m_doc->Holds(current));
    // The step is the month view's: its Undo brings the event back.
    QCOMPARE(view->GetCommands()->UndoName(), QString("Delete All"));
    // The store goes from 1 event back to 2, so the step made inside the window is still there to
    // undo after it has closed.
    view->GetCommands()->Undo();
    QCOMPARE(m_doc->GetEventCount(), 2);
}

// Supplies main() with an application object for the widgets. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExpired)
#include "tst_expired.moc"
