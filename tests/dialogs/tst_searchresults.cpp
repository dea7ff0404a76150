// Tests of the Search Results window and the month view's search commands: the controls, columns and
// menu, the enable rules, Delete, Cut and Copy with the count label and their undo steps, Display and
// Modify, New Search, the list following the store, the columns kept in the profile, the tooltip that
// names a repeating event's next occurrence, and Search and View Previous Search Results on the view.
#include "eventlistdlgfixture.h"

#include "dialogs/searchdlg.h"
#include "dialogs/searchresultsdlg.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "profile/profile.h"
#include "res/commandids.h"
#include "res/ids_search.h"
#include "store/search.h"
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

using namespace ViewTest;
using namespace ListTest;
using namespace SearchResultsIds;
namespace Ids = SearchResultsIds; // its menu ids share names with the month view's

// Drives the Search Results window without a person at the screen, checking it against the store,
// the undo steps and the month view. A typical test adds events, runs a search whose results the
// document keeps, opens the window on those results, then selects rows and clicks buttons or sends
// commands. The search must come before the window opens, as the rows come from the stored
// results. Message boxes and modal windows are answered by scripts queued beforehand, and the
// clock is set by the test, so texts and counts can be compared exactly. Two tests at the end
// start from the month view's commands instead.
class TestSearchResults : public QObject, private CEventListDlgFixture<CSearchResultsDlg> {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function, once per data row where
    // there is a _data function. No test therefore sees another's events, clock or queued answers.
    void init();
    void cleanup();

    void windowControlsAndMenu();
    void controlsFollowTheSelection_data();
    void controlsFollowTheSelection();
    void deleteUpdatesTheCount();
    void deleteDeclinedKeepsAll();
    void deletingTheLastRow();
    void cutAndCopy();
    void displayShowsTheStartDate();
    void modifyKeepsTheEventListed();
    void newSearchClosesThenPostsSearch();
    void followsTheStore();
    void columnsKeptInSearchResultsEventList();
    void dateTooltip_data();
    void dateTooltip();
    void monthViewCommands();
    void newSearchFromTheMonthView();

private:
    // Every event of the store as the search results.
    void SearchAll();
    // The text is compared raw, with its mnemonic ampersand and closing colon, for example
    // "E&vents found (2):".
    QString CountText(CSearchResultsDlg& dlg) const {
        return GetDlgItemAs<QLabel>(&dlg, kCountLabel)->text();
    }
};

// The clock starts at a fixed moment. The clock label in windowControlsAndMenu and the "today" of
// tests that leave the clock alone depend on it.
void TestSearchResults::init() {
    Init(QDateTime(QDate(2000, 3, 15), QTime(10, 15, 2)));
}

void TestSearchResults::cleanup() {
    Cleanup();
}

// No search words and two null dates leave nothing to narrow the search. Results are a snapshot:
// call this after adding the events and before Open, since an event added later is not listed.
void TestSearchResults::SearchAll() {
    SearchEvents(*m_doc, {}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
}

// Three events are added but the word "e" matches two, "Later" and "Earlier"; "Not found" has no
// such letter. They are added in the reverse of date order, so the row check also proves the sort.
void TestSearchResults::windowControlsAndMenu() {
    Add("Later", Day(2000, 5, 1));
    Add("Earlier", Day(1999, 1, 1));
    Add("Not found", Day(1998, 1, 1));
    SearchEvents(*m_doc, {"e"}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
    auto dlg = Open();
    QCOMPARE(dlg->windowTitle(), QString("Search Results"));
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kHintLabel)->text(),
             QString("Right mouse click event list for menu"));
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Wednesday, March 15, 2000 10:15:02 AM]"));
    QCOMPARE(CountText(*dlg), QString("E&vents found (2):"));
    // Sorted by "Date", the start date, ascending.
    QCOMPARE(Rows(*dlg->GetEventList()), (QStringList{"Earlier", "Later"}));
    // Column 5 is "Date", the last of the six. It shows the short form of the start date.
    QCOMPARE(dlg->GetEventList()->GetItemText(0, 5), QString("1/1/99"));
    CEventListCtrl* list = dlg->GetEventList();
    QCOMPARE(list->GetColumnCount(), 6);
    QStringList titles;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        titles << list->model()->headerData(c, Qt::Horizontal).toString();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(titles, (QStringList{"Description", "Begins", "Ends", "Priority", "Misc.", "Date"}));
    QCOMPARE(list->GetSortColumn(), 5);
    QCOMPARE(list->GetSortDirection(), 1);
    QCOMPARE(list->GetSectionName(), QString("SearchResultsEventList"));
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    // Each control's accessible name is its caption without the mnemonic; the list takes its label's.
    CheckCaptions(dlg.get(), {{kDisplayButton, "D&isplay..."},
                              {kModifyButton, "M&odify..."},
                              {kDeleteButton, "De&lete..."},
                              {kNewSearchButton, "&New Search..."},
                              {kCloseButton, "&Close"}});
    // A failed check inside a helper returns from the helper alone, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(Button(*dlg, kCloseButton)->isDefault());
    // The accessible name is the label's text with the ampersand and the trailing colon removed:
    // "E&vents found (2):" becomes "Events found (2)".
    QCOMPARE(list->accessibleName(), QString("Events found (2)"));
    // QCOMPARE needs both sides to have the same type, and buddy() returns a QWidget pointer,
    // hence the cast.
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kCountLabel)->buddy(), static_cast<QWidget*>(list));

    // Menu 132: one popup, also the list's context menu.
    auto* bar = dlg->findChild<QMenuBar*>();
    // The bar is dereferenced next, so a missing one must end the test here instead of crashing
    // it.
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions().front()->text(), QString("&Events"));
    QStringList items;
    // Separators are written as "-", so one list comparison covers the items, their order and
    // their grouping.
    for (QAction* a : bar->actions().front()->menu()->actions())
        items << (a->isSeparator() ? QString("-") : a->text());
    // Undo and Redo head it, as the main window's Events menu; the context menu leaves them out.
    QCOMPARE(items, (QStringList{"&Undo", "&Redo", "-", "&Display...", "&Modify...", "D&elete...", "-",
                                 "Cu&t", "&Copy", "-", "&Restore Column Widths"}));
    QCOMPARE(list->GetMenuPopup(), int(kEventsPopup));

    // The clock's timer 6 ticks every second.
    auto* timer = dlg->findChild<QTimer*>(QStringLiteral("timer_%1").arg(kClockTimer));
    // The timer is found by object name, built from its number. The null test comes first so that
    // a missing timer fails the check and is not dereferenced.
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // The test clock is moved and the tick handler called directly, so there is no wait for the
    // real timer. Two seconds on, 10:15:02 becomes 10:15:04, which shows the label is read from
    // the clock and not advanced by one per tick.
    m_services.Clock().AddSecs(2);
    dlg->OnClockTick();
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Wednesday, March 15, 2000 10:15:04 AM]"));
}

// None, one and two are the cases that matter: Display and Modify need exactly one row, while
// Delete, Cut and Copy need at least one.
void TestSearchResults::controlsFollowTheSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

// Checks the buttons and the menu against the same selection, since both offer Display, Modify and
// Delete and must agree.
void TestSearchResults::controlsFollowTheSelection() {
    QFETCH(int, selected);
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    SearchAll();
    auto dlg = Open();
    if (selected == 1)
        Select(*dlg, {a});
    if (selected == 2)
        Select(*dlg, {a, b});
    const std::pair<int, bool> buttons[] = {{kDisplayButton, selected == 1},
                                            {kModifyButton, selected == 1},
                                            {kDeleteButton, selected > 0},
                                            {kNewSearchButton, true},
                                            {kCloseButton, true}};
    // The control's number is the failure message, as otherwise a failure in the loop would not
    // tell which button was wrong.
    for (const auto& [id, on] : buttons)
        QVERIFY2(Button(*dlg, id)->isEnabled() == on, qPrintable(QString::number(id)));
    const std::pair<int, bool> menu[] = {
        {Ids::kCmdDisplay, selected == 1}, {Ids::kCmdModify, selected == 1},
        {Ids::kCmdDelete, selected > 0},   {Ids::kCmdCut, selected > 0},
        {Ids::kCmdCopy, selected > 0},     {Ids::kCmdRestoreColumnWidths, true},
    };
    for (const auto& [id, on] : menu)
        QVERIFY2(MenuEnabled(*dlg, id) == on, qPrintable(QString::number(id)));
    // A command that is not offered does nothing.
    QCOMPARE(dlg->Router()->Send(Ids::kCmdCut), selected > 0);
    // Cut comes last because it changes the store the earlier checks rely on. With one row
    // selected 2 - 1 = 1 event is left, with two none, and with nothing selected both stay.
    QCOMPARE(m_doc->GetEventCount(), selected > 0 ? 2 - selected : 2);
}

// Deletes two of three events through the button and follows the effect on the rows, the label,
// the store, the stored results and the undo list.
void TestSearchResults::deleteUpdatesTheCount() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    Add("C", Day(2000, 1, 7));
    SearchAll();
    auto dlg = Open();
    Select(*dlg, {a, b});
    // The answer is queued before the click, because the question is asked while click() is still
    // running.
    m_services.Boxes().Answer(MsgResult::Yes);
    Button(*dlg, kDeleteButton)->click();
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    QCOMPARE(m_services.Boxes().Shown().front().text, QString("Delete selected events?"));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList{"C"});
    QCOMPARE(CountText(*dlg), QString("E&vents found (1):"));
    // A screen reader hears the new count on the list too.
    QCOMPARE(dlg->GetEventList()->accessibleName(), QString("Events found (1)"));
    QCOMPARE(m_doc->GetEventCount(), 1);
    QCOMPARE(m_doc->GetSearchResultCount(), 1);
    // The selected rows are gone and the selection does not pass to "C", so Delete is off again.
    QVERIFY(!Button(*dlg, kDeleteButton)->isEnabled());
    // One step for both.
    QCOMPARE(m_commands->UndoName(), QString("Delete"));
    // A single Undo brings the count from 1 back to 3 and leaves nothing more to undo, so the two
    // deletions were recorded together.
    m_commands->Undo();
    QCOMPARE(m_doc->GetEventCount(), 3);
    QVERIFY(!m_commands->CanUndo());
}

// Answering No must leave the event, its selection and the undo list as they were.
void TestSearchResults::deleteDeclinedKeepsAll() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    SearchAll();
    auto dlg = Open();
    Select(*dlg, {a});
    m_services.Boxes().Answer(MsgResult::No);
    // Send returns true although nothing is deleted: it tells that the command was offered and
    // run, not that the user agreed. The " *" that Rows puts after a text marks a selected row.
    QVERIFY(dlg->Router()->Send(Ids::kCmdDelete));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList{"A *"});
    QCOMPARE(CountText(*dlg), QString("E&vents found (1):"));
    QVERIFY(!m_commands->CanUndo());
}

// Covers the empty list. The commands that act on a selection go off, while New Search and Close
// must stay usable so the user can leave the window.
void TestSearchResults::deletingTheLastRow() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    SearchAll();
    auto dlg = Open();
    Select(*dlg, {a});
    m_services.Boxes().Answer(MsgResult::Yes);
    Button(*dlg, kDeleteButton)->click();
    QCOMPARE(CountText(*dlg), QString("E&vents found (0):"));
    for (int id : {kDisplayButton, kModifyButton, kDeleteButton})
        QVERIFY(!Button(*dlg, id)->isEnabled());
    for (int id : {kNewSearchButton, kCloseButton})
        QVERIFY(Button(*dlg, id)->isEnabled());
    for (int id : {Ids::kCmdDisplay, Ids::kCmdModify, Ids::kCmdDelete, Ids::kCmdCut, Ids::kCmdCopy})
        QVERIFY(!MenuEnabled(*dlg, id));
}

// Copy is checked first because it leaves the rows, the selection and the undo list unchanged, so
// Cut can follow on the same window.
void TestSearchResults::cutAndCopy() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    Add("C", Day(2000, 1, 7));
    SearchAll();
    auto dlg = Open();
    Select(*dlg, {a, b});
    QVERIFY(dlg->Router()->Send(Ids::kCmdCopy));
    QCOMPARE(m_doc->GetClipboardCount(), 2);
    QCOMPARE(Rows(*dlg->GetEventList()), (QStringList{"A *", "B *", "C"}));
    QCOMPARE(m_commands->UndoName(), QString());
    // Cut asks nothing.
    Select(*dlg, {b});
    // Select replaced the earlier selection, so Cut takes B alone. The clipboard is replaced too
    // and not added to: its count goes from 2 to 1.
    QVERIFY(dlg->Router()->Send(Ids::kCmdCut));
    QVERIFY(m_services.Boxes().Shown().isEmpty());
    QCOMPARE(m_doc->GetClipboardCount(), 1);
    QCOMPARE(m_doc->GetClipboardEvent(0)->GetDescription(), QString("B"));
    QCOMPARE(Rows(*dlg->GetEventList()), (QStringList{"A", "C"}));
    QCOMPARE(CountText(*dlg), QString("E&vents found (2):"));
    QCOMPARE(m_commands->UndoName(), QString("Cut"));
}

// The event repeats from June 1999 and the clock stands in March 2000. The title must carry the
// date the event starts on, not a later occurrence.
void TestSearchResults::displayShowsTheStartDate() {
    auto weekly = MakeEvent("Weekly", Day(1999, 6, 7));
    MakeWeekly(*weekly, 2);
    CEventItem* e = m_doc->AddEvent(std::move(weekly));
    SearchAll();
    auto dlg = Open();
    Select(*dlg, {e});
    QString title;
    // The script runs when the modal window opens. It returns 0 for a window of another type, and
    // the title is kept outside it so that it can be compared once the window has closed.
    m_services.Modal().Add([&](QDialog* d) {
        title = d->windowTitle();
        return qobject_cast<CEventTextDlg*>(d) ? kIdOk : 0;
    });
    Button(*dlg, kDisplayButton)->click();
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(title, QString("Display Event - Monday, June 7, 1999"));
}

// The edit changes both what the search matched and what the list is sorted by. The results are a
// stored set of events, not a live query, so the event must stay listed.
void TestSearchResults::modifyKeepsTheEventListed() {
    CEventItem* a = Add("Staff meeting", Day(1999, 10, 4));
    CEventItem* b = Add("Staff lunch", Day(1999, 11, 1));
    SearchEvents(*m_doc, {"staff"}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
    auto dlg = Open();
    Select(*dlg, {b});
    Select(*dlg, {a});
    QString title;
    ScriptSheet([&](CEventSheet& sheet) {
        title = sheet.windowTitle();
        // No longer matching "staff", and on another day.
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Dentist");
        sheet.WorkingCopy().SetStartDate(Day(2000, 2, 1));
    });
    // Row 0 is "Staff meeting", as October 4 comes before November 1. The edit moves it to
    // February 1, 2000, behind "Staff lunch", so it ends up in row 1.
    Q_EMIT dlg->GetEventList()->RowDoubleClicked(0);
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(title, QString("Modify Event - Monday, October 4, 1999"));
    // Still a result, selected alone, in its new place in the order.
    QCOMPARE(Rows(*dlg->GetEventList()), (QStringList{"Staff lunch", "Dentist *"}));
    QCOMPARE(CountText(*dlg), QString("E&vents found (2):"));
    QCOMPARE(m_commands->UndoName(), QString("Modify"));
    QVERIFY(Button(*dlg, kModifyButton)->isEnabled());

    // Modify with two rows selected opens nothing.
    Select(*dlg, {a, b});
    // The router refuses the command because it is disabled. OnModify is then called directly to
    // show that the handler checks the selection itself; the count of modal runs stays at 1.
    QVERIFY(!dlg->Router()->Send(Ids::kCmdModify));
    dlg->OnModify();
    QCOMPARE(m_services.Modal().Runs(), 1);
}

// The window must not run the next search from inside its own button click. It closes with
// Accepted and posts the command to the main router, to be handled when control is back in the
// event loop.
void TestSearchResults::newSearchClosesThenPostsSearch() {
    Add("A", Day(2000, 1, 5));
    SearchAll();
    QWidget main;
    auto* mainRouter = new CCommandRouter(&main);
    int searches = 0;
    bool closedFirst = false;
    auto dlg = Open(mainRouter);
    // The handler captures the dialog by reference, so it is set after Open and the dialog has to
    // live until the posted command has been delivered.
    mainRouter->SetHandler(kCmdSearch, &main, [&] {
        ++searches;
        closedFirst = !dlg->isVisible();
    });
    Button(*dlg, kNewSearchButton)->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // Still 0 right after the click, which proves the command was posted and not called.
    // processEvents then delivers it.
    QCOMPARE(searches, 0);
    QCoreApplication::processEvents();
    QCOMPARE(searches, 1);
    QVERIFY(closedFirst);
}

// Here the store is changed directly and not through the window's commands, as another view would
// do it. The window has to keep its rows, count and buttons in step by itself.
void TestSearchResults::followsTheStore() {
    CEventItem* a = Add("A", Day(2000, 1, 5));
    CEventItem* b = Add("B", Day(2000, 1, 6));
    SearchAll();
    auto dlg = Open();
    Select(*dlg, {a});
    m_doc->RemoveEvent(a);
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList{"B"});
    QCOMPARE(CountText(*dlg), QString("E&vents found (1):"));
    QVERIFY(!Button(*dlg, kDeleteButton)->isEnabled());
    // A change elsewhere rewrites the row; an added event is no result.
    CEventItem edited(*b);
    edited.SetDescription("B renamed");
    // The edit is made on a copy and then applied to the stored event, so the pointer b still
    // names the listed event and its row is rewritten in place.
    m_doc->ApplyEdit(b, edited);
    Add("New", Day(2000, 1, 7));
    QCOMPARE(Rows(*dlg->GetEventList()), QStringList{"B renamed"});
    // A new calendar empties the list.
    m_doc->DeleteContents();
    QCOMPARE(dlg->GetEventList()->GetItemCount(), 0);
    QCOMPARE(CountText(*dlg), QString("E&vents found (0):"));
}

// Closing the window saves the sort and the widths, and the next window reads them back.
void TestSearchResults::columnsKeptInSearchResultsEventList() {
    Add("A", Day(2000, 1, 5));
    SearchAll();
    {
        // The inner block destroys the first window before the profile is read and the second one
        // is opened.
        auto dlg = Open();
        dlg->GetEventList()->OnColumnClick(0);
        // A width of 0 is a legal stored value that hides the column. It must come back as 0 and
        // not be taken for a missing entry.
        dlg->GetEventList()->header()->resizeSection(2, 0);
        Button(*dlg, kCloseButton)->click();
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
    }
    const QString section = "SearchResultsEventList";
    // The default of -9 is not a value expected from a saved entry, so getting it back means the
    // key is absent. Columns 0 to 5 exist, hence "ColumnWidth6" must give -9.
    QCOMPARE(CProfile::GetProfileInt(section, "SortColumn", -9), 0);
    QCOMPARE(CProfile::GetProfileInt(section, "SortDirection", -9), 1);
    QCOMPARE(CProfile::GetProfileInt(section, "ColumnWidth2", -9), 0);
    QVERIFY(CProfile::GetProfileInt(section, "ColumnWidth5", -9) > 0);
    QCOMPARE(CProfile::GetProfileInt(section, "ColumnWidth6", -9), -9);
    auto dlg = Open();
    QCOMPARE(dlg->GetEventList()->GetSortColumn(), 0);
    QCOMPARE(dlg->GetEventList()->GetColumnWidth(2), 0);
    // Restoring has to bring back the hidden column as well, so its width is compared with the
    // default and not just with 0.
    QVERIFY(dlg->Router()->Send(Ids::kCmdRestoreColumnWidths));
    QCOMPARE(dlg->GetEventList()->GetColumnWidth(2), dlg->GetEventList()->GetDefaultColumnWidth(2));
}

// The yearly rows try the day before, on and after January 12: an occurrence today still counts as
// next, and on January 13 the answer moves to 2028. The remaining rows cover a two-week step, a
// rule that has ended, another column and an event that does not repeat.
void TestSearchResults::dateTooltip_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("rule"); // "", "yearly", "fortnightly", "daily to"
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tip");
    QTest::newRow("yearly from 1990, next in 2027")
        << QDate(2027, 1, 1) << "yearly" << 5 << "Next: Tuesday, January 12, 2027";
    QTest::newRow("yearly, today is the day")
        << QDate(2027, 1, 12) << "yearly" << 5 << "Next: Tuesday, January 12, 2027";
    QTest::newRow("yearly, just past")
        << QDate(2027, 1, 13) << "yearly" << 5 << "Next: Wednesday, January 12, 2028";
    // From March 6 the occurrences are March 6 and March 20. On March 15 a plain weekly count
    // would not show the difference, but a count of two weeks from today would miss the 20th.
    QTest::newRow("every other week keeps the start's weeks")
        << QDate(2000, 3, 15) << "fortnightly" << 5 << "Next: Monday, March 20, 2000";
    // This rule runs from January 12 to February 1, 1990, so ten years later nothing is left and
    // the tip says so instead of naming a past date.
    QTest::newRow("ended before today") << QDate(2000, 3, 15) << "daily to" << 5 << "No later occurrence";
    QTest::newRow("only the date column") << QDate(2027, 1, 1) << "yearly" << 0 << "";
    QTest::newRow("no tooltip without a rule") << QDate(2027, 1, 1) << "" << 5 << "";
}

// The event starts on January 12, 1990 unless the rule is fortnightly, which moves the start to a
// Monday so that start and rule agree.
void TestSearchResults::dateTooltip() {
    QFETCH(QDate, today);
    QFETCH(QString, rule);
    QFETCH(int, column);
    QFETCH(QString, tip);
    auto e = MakeEvent("Event", Day(1990, 1, 12));
    if (rule == "yearly")
        MakeYearly(*e, 1, 12);
    if (rule == "fortnightly") {
        // Every two weeks on Monday from Monday 6 March 2000: the 13th is skipped.
        e->SetStartDate(Day(2000, 3, 6));
        WeekdayFlags days{};
        days[1] = 1;
        e->m_repeat.SetRule(1, 2, 0, 0, days);
    }
    if (rule == "daily to")
        MakeDaily(*e, Day(1990, 2, 1));
    m_doc->AddEvent(std::move(e));
    SearchAll();
    auto dlg = Open();
    // The tooltip is worked out when asked, from that day's date.
    m_services.Clock().Set(QDateTime(today, QTime(8, 0)));
    QCOMPARE(dlg->GetEventList()->GetToolTip(0, column), tip);
    // The column itself shows the start date.
    QCOMPARE(dlg->GetEventList()->GetItemText(0, 5),
             rule == "fortnightly" ? QString("3/6/00") : QString("1/12/90"));
}

// Follows one month view through a failed search, a successful one with a deletion, and the
// viewing of earlier results. Scripts are used up in the order they were queued, one per modal
// window, so the running count tells which windows have opened.
void TestSearchResults::monthViewCommands() {
    CMonthViewHost month;
    QVERIFY(month.Open(m_doc.get()));
    CCommandRouter* router = month.Router();
    CVantryView* view = month.View();
    Add("Staff meeting", Day(2000, 3, 15));
    Add("Lunch", Day(2000, 3, 15));
    router->UpdateAll();
    QVERIFY(router->Query(kCmdSearch).enabled);
    // Query asks for the state at that moment, while the action carries what was last put on it,
    // so UpdateAll comes before the check of the action.
    QVERIFY(router->Action(kCmdSearch)->isEnabled());
    // No results yet: nothing to view again.
    QVERIFY(!router->Query(kCmdPreviousSearchResults).enabled);
    QVERIFY(!router->Send(kCmdPreviousSearchResults));
    QCOMPARE(m_services.Modal().Runs(), 0);

    // A search that finds nothing opens no results.
    m_services.Modal().Add([&](QDialog* d) {
        auto* dlg = qobject_cast<CSearchDlg*>(d);
        if (!dlg)
            return 0;
        dlg->SearchEdit()->setText("dentist");
        // The answer is for the message box shown when nothing is found. The Search window stays
        // open after it, so the script still has to click Cancel.
        m_services.Boxes().Answer(MsgResult::Ok);
        GetDlgItemAs<QPushButton>(dlg, SearchIds::kOk)->click();
        GetDlgItemAs<QPushButton>(dlg, SearchIds::kCancel)->click();
        return kIdCancel;
    });
    QVERIFY(router->Send(kCmdSearch));
    QCOMPARE(m_services.Modal().Runs(), 1);
    QVERIFY(!router->Query(kCmdPreviousSearchResults).enabled);

    // One that finds the meeting goes on to the results; deleting it there reaches the view.
    m_services.Modal().Add([&](QDialog* d) {
        auto* dlg = qobject_cast<CSearchDlg*>(d);
        if (!dlg)
            return 0;
        dlg->SearchEdit()->setText("staff");
        GetDlgItemAs<QPushButton>(dlg, SearchIds::kOk)->click();
        return kIdOk;
    });
    QStringList listed;
    // Two scripts are queued for one command, because a successful search opens the results window
    // before Send returns. That makes runs 2 and 3.
    m_services.Modal().Add([&](QDialog* d) {
        auto* dlg = qobject_cast<CSearchResultsDlg*>(d);
        if (!dlg)
            return 0;
        listed = Rows(*dlg->GetEventList());
        dlg->GetEventList()->selectAll();
        m_services.Boxes().Answer(MsgResult::Yes);
        // The command goes through the dialog's own router, yet the step lands in the month view's
        // undo list and the view's rows change too, as both work on the same document.
        dlg->Router()->Send(Ids::kCmdDelete);
        dlg->accept();
        return kIdOk;
    });
    QVERIFY(router->Send(kCmdSearch));
    QCOMPARE(m_services.Modal().Runs(), 3);
    QCOMPARE(listed, QStringList{"Staff meeting"});
    QCOMPARE(m_doc->GetEventCount(), 1);
    QCOMPARE(Rows(*view->GetEventList()), QStringList{"Lunch"});
    // The step is the month view's.
    QCOMPARE(view->GetCommands()->UndoName(), QString("Delete"));
    // The results are gone with the event.
    QVERIFY(!router->Query(kCmdPreviousSearchResults).enabled);

    // View Previous Search Results shows the last results again without searching.
    SearchAll();
    router->UpdateAll();
    QVERIFY(router->Action(kCmdPreviousSearchResults)->isEnabled());
    m_services.Modal().Add([&](QDialog* d) {
        auto* dlg = qobject_cast<CSearchResultsDlg*>(d);
        // The list is cleared if another window opens; otherwise the "Staff meeting" left from
        // before would blur the failure.
        listed = dlg ? Rows(*dlg->GetEventList()) : QStringList{};
        d->accept();
        return kIdOk;
    });
    QVERIFY(router->Send(kCmdPreviousSearchResults));
    QCOMPARE(m_services.Modal().Runs(), 4);
    QCOMPARE(listed, QStringList{"Lunch"});
}

void TestSearchResults::newSearchFromTheMonthView() {
    CMonthViewHost month;
    QVERIFY(month.Open(m_doc.get()));
    CCommandRouter* router = month.Router();
    Add("Staff meeting", Day(2000, 3, 15));
    m_services.Modal().Add([](QDialog* d) {
        auto* dlg = qobject_cast<CSearchDlg*>(d);
        if (!dlg)
            return 0;
        dlg->SearchEdit()->setText("staff");
        GetDlgItemAs<QPushButton>(dlg, SearchIds::kOk)->click();
        return kIdOk;
    });
    m_services.Modal().Add([](QDialog* d) {
        auto* dlg = qobject_cast<CSearchResultsDlg*>(d);
        if (!dlg)
            return 0;
        GetDlgItemAs<QPushButton>(dlg, kNewSearchButton)->click();
        return kIdOk;
    });
    // The Search window opens again once the results are gone, with the text just stored.
    QString text;
    // This script must be queued before Send, though its window opens later. It rejects the window
    // so that the loop ends there.
    m_services.Modal().Add([&](QDialog* d) {
        auto* dlg = qobject_cast<CSearchDlg*>(d);
        if (!dlg)
            return 0;
        text = dlg->SearchEdit()->text();
        d->reject();
        return kIdCancel;
    });
    QVERIFY(router->Send(kCmdSearch));
    // Two windows have run when Send returns. The second Search window comes from the posted
    // command and opens inside processEvents, which makes the third.
    QCOMPARE(m_services.Modal().Runs(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(m_services.Modal().Runs(), 3);
    QCOMPARE(text, QString("staff"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSearchResults)
#include "tst_searchresults.moc"
