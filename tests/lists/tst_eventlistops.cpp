// Tests of the operations an event list runs on its selected rows, on a list of its own (as the
// reminder, search-results and expired-events windows hold one): transfer with nothing selected, copy
// order, delete prompt, delete all, acknowledge, display and modify, also when the list or the store
// changes while the editor is open.
#include "viewsfixture.h"

#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "lists/eventlistops.h"
#include "platform/widgets/spinarrows.h"
#include "profile/settingssection.h"
#include "store/vantrydoc.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <functional>

using namespace ViewTest;

// Lets the enum travel through addColumn and QFETCH as a column of test data.
Q_DECLARE_METATYPE(TransferAction)

namespace {

// A list operation that removes events from the store.
enum class RemovingOp { Delete, Cut, DeleteAll };

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(RemovingOp)

class TestEventListOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, and cleanup after it, so no row sees
    // the store, list or undo stack of another.
    void init();
    void cleanup();

    void nothingSelectedDoesNothing_data();
    void nothingSelectedDoesNothing();
    void copyFillsTheClipboardInReverseRowOrder();
    void deleteAsksOnceForThree_data();
    void deleteAsksOnceForThree();
    void deleteAllEventsEmptiesListAndStore();
    void removingNothingStoredIsNoStep_data();
    void removingNothingStoredIsNoStep();
    void acknowledgeSelected();
    void displaySelected();
    void modifyNeedsExactlyOneRow_data();
    void modifyNeedsExactlyOneRow();
    void modifyUpdatesOrRemovesTheRow_data();
    void modifyUpdatesOrRemovesTheRow();
    void modifyPlacesRepeatingEvents_data();
    void modifyPlacesRepeatingEvents();
    void modifyAfterTheListWasReloaded();
    void modifyOfAnEventRemovedMeanwhile();

private:
    // Puts the event straight into the store, past the undo commands, so the preparation leaves no
    // step on the undo stack.
    CEventItem* Add(std::unique_ptr<CEventItem> event);
    // Lists these events (sorted by date, then as given) with none selected.
    void Fill(const QList<CEventItem*>& events);
    // Replaces the selection. The row numbers are those after sorting, not the order in which
    // events were added.
    void SelectRows(std::initializer_list<int> rows);
    // Must be called before the operation that opens the sheet: it queues what will be done in the
    // dialog and returns at once.
    void ScriptSheet(std::function<void(CEventSheet&)> work, bool ok = true);
    QStringList RowTexts() const;

    CServicesFixture m_services;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<CEventCommands> m_commands;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host as its child widget, so it is not deleted on its own.
    CEventListCtrl* m_list = nullptr;
};

void TestEventListOps::init() {
    // A fixed clock. acknowledgeSelected expects exactly this time, down to the second, as the
    // moment of acknowledgement.
    m_services.Init(QDateTime(QDate(1999, 3, 1), QTime(10, 15, 2)));
    // The last clicked column is shared by all lists, so a test that clicks a header would
    // otherwise pass its sorting on to the next one.
    CEventListCtrl::ResetLastClickedColumn();
    m_doc = std::make_unique<CVantryDoc>();
    m_commands = std::make_unique<CEventCommands>(m_doc.get());
    m_host = std::make_unique<QWidget>();
    m_list = new CEventListCtrl(m_host.get());
    m_list->resize(600, 300);
    // As the expired events window: six columns, sorted by date.
    m_list->SetUp(540, 6, 5, 0, 1);
    m_list->WatchStore(m_doc.get());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestEventListOps::cleanup() {
    // Taken down in the reverse of init: the list watches the store and the commands work on it,
    // so both go before m_doc.
    m_host.reset();
    m_list = nullptr;
    m_commands.reset();
    m_doc.reset();
    m_services.Cleanup();
}

// The plain pointer is taken before the move, which leaves the unique_ptr empty. Tests use it to
// look at the event while the store owns it.
CEventItem* TestEventListOps::Add(std::unique_ptr<CEventItem> event) {
    CEventItem* raw = event.get();
    m_doc->AddEvent(std::move(event));
    return raw;
}

void TestEventListOps::Fill(const QList<CEventItem*>& events) {
    m_list->DeleteAllRows();
    for (CEventItem* e : events)
        m_list->AddEventRow(e, false);
    m_list->Sort();
    // Adding events may mark the calendar as modified. Clearing that here makes a later IsModified
    // tell of the tested operation alone.
    m_doc->SetModifiedFlag(false);
}

void TestEventListOps::SelectRows(std::initializer_list<int> rows) {
    m_list->clearSelection();
    // The selection adds up over the loop: SelectRows({0, 2}) leaves both rows marked and row 1
    // free.
    for (int r : rows)
        m_list->SelectEvent(m_list->GetEvent(r), false);
}

void TestEventListOps::ScriptSheet(std::function<void(CEventSheet&)> work, bool ok) {
    // The script runs later, when the dialog would open, so work and ok are captured by value.
    // What the caller's own function captures by reference must live until the operation returns.
    m_services.Modal().Add([work, ok](QDialog* dialog) {
        auto* sheet = qobject_cast<CEventSheet*>(dialog);
        // Another kind of dialog is dismissed without running the work, and the caller sees a
        // cancel.
        if (!sheet) {
            dialog->reject();
            return kIdCancel;
        }
        work(*sheet);
        (ok ? sheet->OkButton() : sheet->CancelButton())->click();
        // Read from the sheet after the click and not taken from ok, so a sheet that did not
        // accept OK is reported as cancelled.
        return sheet->result() == QDialog::Accepted ? kIdOk : kIdCancel;
    });
}

// The first column of each row from the top, with " *" after a selected one, so one comparison
// covers order, content and selection.
QStringList TestEventListOps::RowTexts() const {
    QStringList texts;
    for (int r = 0; r < m_list->GetItemCount(); ++r)
        texts << m_list->GetItemText(r, 0) + (m_list->IsRowSelected(r) ? QStringLiteral(" *") : QString());
    return texts;
}

void TestEventListOps::nothingSelectedDoesNothing_data() {
    QTest::addColumn<TransferAction>("action");
    QTest::newRow("delete asks nothing") << TransferAction::Delete;
    QTest::newRow("cut keeps the clipboard") << TransferAction::Cut;
    QTest::newRow("copy keeps the clipboard") << TransferAction::Copy;
}

void TestEventListOps::nothingSelectedDoesNothing() {
    QFETCH(TransferAction, action);
    CEventItem* a = Add(MakeEvent("a", Day(1999, 3, 1)));
    Add(MakeEvent("b", Day(1999, 3, 2)));
    // Something has to be on the clipboard beforehand, or a Cut or Copy that wrongly emptied it
    // would go unnoticed.
    m_doc->CopyToClipboard(a);
    Fill(m_doc->GetAllEvents());
    QVERIFY(!EventListOps::TransferSelected(*m_list, *m_commands, action));
    QVERIFY(m_services.Boxes().Shown().isEmpty());
    QCOMPARE(m_doc->GetClipboardCount(), 1);
    QCOMPARE(m_doc->GetEventCount(), 2);
    QCOMPARE(m_list->GetItemCount(), 2);
    QVERIFY(!m_doc->IsModified());
}

void TestEventListOps::copyFillsTheClipboardInReverseRowOrder() {
    auto first = MakeEvent("first", Day(1999, 3, 1));
    first->m_notify.SetOn(true);
    // Acknowledged beforehand so that the test can tell the copy, which loses this time, from the
    // stored event, which keeps it.
    first->m_notify.SetAcknowledged(COleDateTime(1999, 3, 1, 8, 0, 0));
    CEventItem* a = Add(std::move(first));
    Add(MakeEvent("second", Day(1999, 3, 2)));
    CEventItem* c = Add(MakeEvent("third", Day(1999, 3, 3)));
    Fill(m_doc->GetAllEvents());
    m_doc->CopyToClipboard(c); // replaced by the copy
    SelectRows({0, 2});
    QVERIFY(EventListOps::TransferSelected(*m_list, *m_commands, TransferAction::Copy));
    // Two and not three: the copy replaces what was on the clipboard instead of adding to it.
    QCOMPARE(m_doc->GetClipboardCount(), 2);
    // Rows 0 and 2 were selected, and the lower one comes first: "third" at 0, "first" at 1.
    QCOMPARE(m_doc->GetClipboardEvent(0)->GetDescription(), QString("third"));
    QCOMPARE(m_doc->GetClipboardEvent(1)->GetDescription(), QString("first"));
    QVERIFY(m_doc->GetClipboardEvent(1) != a);
    QVERIFY(m_doc->GetClipboardEvent(1)->m_notify.GetAcknowledged().IsNull());
    QVERIFY(a->m_notify.GetAcknowledged().IsValid());
    QCOMPARE(RowTexts(), QStringList({"first *", "second", "third *"}));
    QCOMPARE(m_doc->GetEventCount(), 3);
    QVERIFY(!m_doc->IsModified());
}

void TestEventListOps::deleteAsksOnceForThree_data() {
    // The answer travels as an int and is turned back into a MsgResult where it is handed to the
    // message box.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Yes deletes the three") << int(MsgResult::Yes) << true;
    QTest::newRow("No deletes nothing") << int(MsgResult::No) << false;
    QTest::newRow("Cancel deletes nothing") << int(MsgResult::Cancel) << false;
}

void TestEventListOps::deleteAsksOnceForThree() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    for (int d = 1; d <= 4; ++d)
        Add(MakeEvent(QString::number(d), Day(1999, 3, d)));
    Fill(m_doc->GetAllEvents());
    // Rows 0, 1 and 3 hold "1", "2" and "4", so the row left after a Yes is "3". The gap shows
    // that removing one row does not shift the choice of the next.
    SelectRows({0, 1, 3});
    m_services.Boxes().Answer(MsgResult(answer));
    QCOMPARE(EventListOps::TransferSelected(*m_list, *m_commands, TransferAction::Delete), deleted);
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    QCOMPARE(m_services.Boxes().Shown()[0].text, QString("Delete selected events?"));
    // After No or Cancel the selection has to survive as well, not just the rows.
    QCOMPARE(RowTexts(), deleted ? QStringList({"3"}) : QStringList({"1 *", "2 *", "3", "4 *"}));
    QCOMPARE(m_doc->GetEventCount(), deleted ? 1 : 4);
    QCOMPARE(m_doc->IsModified(), deleted);
}

void TestEventListOps::deleteAllEventsEmptiesListAndStore() {
    Add(MakeEvent("a", Day(1999, 3, 1)));
    auto daily = MakeEvent("daily", Day(1999, 3, 2));
    MakeDaily(*daily);
    Add(std::move(daily));
    Add(MakeEvent("c", Day(1999, 3, 3)));
    Fill(m_doc->GetAllEvents());
    // Added after Fill, so it is in the store but has no row. It must remain, because Delete All
    // takes the events of the list and not those of the whole store.
    CEventItem* unlisted = Add(MakeEvent("not listed", Day(1999, 3, 4)));
    // Needed a second time, since the event above was added after Fill had cleared the flag.
    m_doc->SetModifiedFlag(false);
    EventListOps::DeleteAllEvents(*m_list, *m_commands);
    QVERIFY(m_services.Boxes().Shown().isEmpty());
    QCOMPARE(m_list->GetItemCount(), 0);
    QCOMPARE(m_doc->GetAllEvents(), EventList({unlisted}));
    // The daily event must leave the list of repeating events too, not just the store's list of
    // all events.
    QCOMPARE(m_doc->GetRepeatingCount(), 0);
    QVERIFY(m_doc->IsModified());
}

// Rows of events the store does not hold (as a list may keep while another window changes the store):
// nothing to take out, so no undo step, the step undone before can still be redone, and the calendar
// stays unmodified.
void TestEventListOps::removingNothingStoredIsNoStep_data() {
    QTest::addColumn<RemovingOp>("op");
    QTest::addColumn<bool>("listed"); // the list holds a row of an event not stored, selected
    QTest::newRow("Delete of a row not stored") << RemovingOp::Delete << true;
    QTest::newRow("Cut of a row not stored") << RemovingOp::Cut << true;
    QTest::newRow("Delete All of rows not stored") << RemovingOp::DeleteAll << true;
    QTest::newRow("Delete All of an empty list") << RemovingOp::DeleteAll << false;
}

void TestEventListOps::removingNothingStoredIsNoStep() {
    QFETCH(RemovingOp, op);
    QFETCH(bool, listed);
    // With the confirmation off, Delete goes ahead without a prompt, so the check for no message
    // boxes at the end holds for each row.
    QVERIFY(CSettingsSection::WriteConfirmDeletions(false));
    Add(MakeEvent("stored", Day(1999, 3, 1)));
    // Adding and undoing leaves one step that can be redone. Pushing any new step would throw it
    // away, which is what this test watches for.
    m_commands->Add(MakeEvent("undone", Day(1999, 3, 3)));
    m_commands->Undo();
    // Stays owned by the test and is not given to the store, so its rows point to an event the
    // store does not hold.
    const auto outside = MakeEvent("outside", Day(1999, 3, 2));
    Fill(listed ? QList<CEventItem*>{outside.get(), outside.get()} : QList<CEventItem*>{});
    if (listed)
        SelectRows({0, 1});
    if (op == RemovingOp::DeleteAll)
        EventListOps::DeleteAllEvents(*m_list, *m_commands);
    else
        EventListOps::TransferSelected(*m_list, *m_commands,
                                       op == RemovingOp::Cut ? TransferAction::Cut : TransferAction::Delete);
    // The count alone proves little: a new step would replace the undone one and leave one again.
    // The two checks after it tell the cases apart.
    QCOMPARE(m_commands->Stack()->count(), 1);
    QVERIFY(!m_commands->CanUndo());
    QVERIFY(m_commands->CanRedo());
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(m_doc->GetEventCount(), 1);
    QVERIFY(m_services.Boxes().Shown().isEmpty());
}

void TestEventListOps::acknowledgeSelected() {
    QList<CEventItem*> events;
    for (int d = 1; d <= 3; ++d) {
        auto e = MakeEvent(QString::number(d), Day(1999, 3, d));
        e->m_notify.SetOn(true);
        e->m_notify.SetReminder(0, 15);
        events << Add(std::move(e));
    }
    Fill(events);
    SelectRows({0, 2});
    EventListOps::AcknowledgeSelected(*m_list, *m_commands);
    // Acknowledged events lose their rows but stay in the store, which still counts three at the
    // end.
    QCOMPARE(RowTexts(), QStringList({"2"}));
    const COleDateTime now(1999, 3, 1, 10, 15, 2);
    QCOMPARE(events[0]->m_notify.GetAcknowledged().m_dt, now.m_dt);
    QCOMPARE(events[2]->m_notify.GetAcknowledged().m_dt, now.m_dt);
    QVERIFY(events[1]->m_notify.GetAcknowledged().IsNull());
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->GetEventCount(), 3);
}

void TestEventListOps::displaySelected() {
    Add(MakeEvent("first", Day(1999, 3, 1)));
    Add(MakeEvent("second", Day(1999, 3, 2)));
    Fill(m_doc->GetAllEvents());
    // Nothing selected: no dialog.
    EventListOps::DisplaySelected(*m_list, Day(1999, 3, 17));
    QCOMPARE(m_services.Modal().Runs(), 0);

    SelectRows({0, 1});
    QString title, text;
    m_services.Modal().Add([&](QDialog* dialog) {
        // If another dialog came up, title and text would stay empty and the comparisons below
        // would fail.
        if (auto* dlg = qobject_cast<CEventTextDlg*>(dialog)) {
            title = dlg->windowTitle();
            text = dlg->Text();
        }
        dialog->accept();
        return kIdOk;
    });
    // The day passed differs from the dates of both events, so the title shows that it comes from
    // the caller and not from the event.
    EventListOps::DisplaySelected(*m_list, Day(1999, 3, 17));
    QCOMPARE(m_services.Modal().Runs(), 1);
    // The first selected row, titled with the list's day.
    QCOMPARE(title, QString("Display Event - Wednesday, March 17, 1999"));
    QVERIFY2(text.startsWith("Description:  first\r\n"), qPrintable(text));
}

void TestEventListOps::modifyNeedsExactlyOneRow_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("no row") << 0;
    QTest::newRow("two rows") << 2;
}

void TestEventListOps::modifyNeedsExactlyOneRow() {
    QFETCH(int, selected);
    Add(MakeEvent("a", Day(1999, 3, 1)));
    Add(MakeEvent("b", Day(1999, 3, 1)));
    Fill(m_doc->GetAllEvents());
    // Fill leaves nothing selected, so the row with 0 needs no further step.
    if (selected == 2)
        SelectRows({0, 1});
    // Starts as a real event, so that finding null afterwards proves the call reset it.
    CEventItem* edited = m_list->GetEvent(0);
    QCOMPARE(EventListOps::ModifySelected(*m_list, Day(1999, 3, 1), *m_commands, &edited), 0);
    QCOMPARE(edited, nullptr);
    QCOMPARE(m_services.Modal().Runs(), 0);
}

void TestEventListOps::modifyUpdatesOrRemovesTheRow_data() {
    QTest::addColumn<int>("daysMoved");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("OK on the same day updates and sorts the row")
        << 0 << true << QStringList({"b", "renamed *"});
    QTest::newRow("OK moving the start date off the day removes the row") << 1 << true << QStringList({"b"});
    // The sheet is changed here as well, name and date, before Cancel is clicked; none of it may
    // reach the event.
    QTest::newRow("Cancel changes nothing") << 1 << false << QStringList({"a *", "b"});
}

void TestEventListOps::modifyUpdatesOrRemovesTheRow() {
    QFETCH(int, daysMoved);
    QFETCH(bool, ok);
    QFETCH(QStringList, rows);
    // Sorted by description here, so a renamed event moves.
    CEventItem* a = Add(MakeEvent("a", Day(1999, 3, 1), 8));
    Add(MakeEvent("b", Day(1999, 3, 1), 9));
    Fill(m_doc->GetAllEvents());
    // init set the list to sort by date. Clicking the first header sorts by description, so
    // "renamed" has to move below "b".
    m_list->OnColumnClick(0);
    SelectRows({0});
    QString title;
    ScriptSheet(
        [&](CEventSheet& sheet) {
            title = sheet.windowTitle();
            GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("renamed");
            // Each click moves the start date one day on: with one click, 1 March becomes 2 March,
            // which is off the listed day.
            for (int i = 0; i < daysMoved; ++i)
                GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088)->Click(1);
        },
        ok);
    CEventItem* edited = nullptr;
    QCOMPARE(EventListOps::ModifySelected(*m_list, Day(1999, 3, 1), *m_commands, &edited),
             ok ? kIdOk : kIdCancel);
    // The event is handed back after Cancel too, so the return value and not this pointer tells
    // whether it was changed.
    QCOMPARE(edited, a);
    QCOMPARE(title, QString("Modify Event - Monday, March 1, 1999"));
    QCOMPARE(RowTexts(), rows);
    QCOMPARE(a->GetDescription(), QString(ok ? "renamed" : "a"));
    QCOMPARE(DateText(a->GetStartDate()), QString(ok && daysMoved ? "1999-03-02" : "1999-03-01"));
    QCOMPARE(m_doc->IsModified(), ok);
    // Filed under its start date.
    QCOMPARE(m_doc->FindDayArray(GetDateKey(a->GetStartDate()))->Find(a) >= 0, true);
    QCOMPARE(m_doc->GetEventCount(), 2);
}

void TestEventListOps::modifyPlacesRepeatingEvents_data() {
    QTest::addColumn<bool>("ruleOff");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("repeating");
    // 3 March 1999 is a Wednesday. Moved to Thursday 4 March with the weekly rule unchanged, the
    // event starts on the first Wednesday from there, 10 March. With the rule off it stays on the
    // 4th.
    QTest::newRow("a weekly event moved to a Thursday starts on the next Wednesday")
        << false << QDate(1999, 3, 10) << 1;
    QTest::newRow("turning the rule off leaves the repeating list") << true << QDate(1999, 3, 4) << 0;
}

void TestEventListOps::modifyPlacesRepeatingEvents() {
    QFETCH(bool, ruleOff);
    QFETCH(QDate, start);
    QFETCH(int, repeating);
    auto weekly = MakeEvent("weekly", Day(1999, 3, 3));
    MakeWeekly(*weekly, 4);
    CEventItem* e = Add(std::move(weekly));
    Fill({e});
    SelectRows({0});
    ScriptSheet([&](CEventSheet& sheet) {
        GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088)->Click(1); // Thursday 4 March
        if (!ruleOff)
            return;
        sheet.SetActivePage(2);
        GetDlgItemAs<QCheckBox>(sheet.Page(2), 1092)->setChecked(false);
    });
    QCOMPARE(EventListOps::ModifySelected(*m_list, Day(1999, 3, 3), *m_commands), kIdOk);
    QCOMPARE(DateText(e->GetStartDate()), start.toString(Qt::ISODate));
    QCOMPARE(m_doc->GetRepeatingCount(), repeating);
    // The event must leave its old day and be filed under the new one, where it is the sole entry
    // and so has index 0.
    QCOMPARE(m_doc->FindDayArray("19990303")->GetSize(), 0);
    QCOMPARE(m_doc->FindDayArray(GetDateKey(e->GetStartDate()))->Find(e), 0);
    // Neither falls on 3 March any more.
    QCOMPARE(m_list->GetItemCount(), 0);
}

void TestEventListOps::modifyAfterTheListWasReloaded() {
    CEventItem* a = Add(MakeEvent("a", Day(1999, 3, 1), 8));
    CEventItem* b = Add(MakeEvent("b", Day(1999, 3, 1), 9));
    Fill({a, b});
    SelectRows({0});
    // While the sheet is open another window changes the store and the list is reloaded in another
    // order (as the month view does after Display Reminders).
    ScriptSheet([&](CEventSheet& sheet) {
        // The rows are rebuilt while the sheet is open: the edited event goes from row 0 to row 1.
        // A row number kept from before the dialog would now point to "b".
        m_list->DeleteAllRows();
        m_list->AddEventRow(b, false);
        m_list->AddEventRow(a, false);
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("a renamed");
    });
    QCOMPARE(EventListOps::ModifySelected(*m_list, Day(1999, 3, 1), *m_commands), kIdOk);
    // The edited event's own row is rewritten, not the one that sat where it was.
    QCOMPARE(RowTexts(), QStringList({"b", "a renamed"}));
    // The row still belongs to the same event, and the text in row 1 is not merely a changed
    // label; "b" keeps its own description.
    QCOMPARE(m_list->GetEvent(1), a);
    QCOMPARE(b->GetDescription(), QString("b"));
}

void TestEventListOps::modifyOfAnEventRemovedMeanwhile() {
    CEventItem* a = Add(MakeEvent("a", Day(1999, 3, 1), 8));
    CEventItem* b = Add(MakeEvent("b", Day(1999, 3, 1), 9));
    Fill({a, b});
    SelectRows({0});
    // Another window deletes the event while the sheet is open.
    ScriptSheet([&](CEventSheet& sheet) {
        // The row and the stored event both go before OK is clicked, so there is nothing left to
        // write the new text to. From here on the test must not read through a.
        m_list->DeleteRow(0);
        m_doc->RemoveEvent(a);
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("a renamed");
    });
    // Set to the old pointer on purpose: the call has to clear it, or the caller would be left
    // holding an event that is gone.
    CEventItem* edited = a;
    // OK was clicked, yet the result is a cancel, since no change was made to the store.
    QCOMPARE(EventListOps::ModifySelected(*m_list, Day(1999, 3, 1), *m_commands, &edited), kIdCancel);
    QCOMPARE(edited, nullptr);
    QCOMPARE(RowTexts(), QStringList({"b"}));
    QCOMPARE(m_doc->GetAllEvents(), EventList({b}));
    QCOMPARE(b->GetDescription(), QString("b"));
}

// Runs with a full widget application, as the tests show a window and open dialogs.
QTEST_MAIN(TestEventListOps)
#include "tst_eventlistops.moc"
