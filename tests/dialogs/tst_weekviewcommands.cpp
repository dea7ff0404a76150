// Tests of the Week View's commands on events: the day Add and Paste work on, Add and Modify moving the
// window to the event's week, Delete, Cut, Copy and Paste with the store's shared clipboard, the enable
// rules of buttons, menu, aliases and context menu, the keys, drag and drop between the columns, the
// undo steps, and the month view's Week command around the window.
#include "weekviewfixture.h"

#include "editor/eventtextdlg.h"
#include "platform/widgets/spinarrows.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "ui/eventlistctrl.h"
#include "views/vantryview.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QUndoStack>

using namespace WeekTest;

namespace {

// The week of Monday 8 March 1999.
const COleDateTime kMonday = Day(1999, 3, 8);

// Column 0 is Monday 8 March 1999 and column 6 is Sunday 14 March, so WeekDay(4) is Friday the
// 12th. The same column number added to 2001 gives the control id of that day's list, which is why
// the tests write 2001 + column.
COleDateTime WeekDay(int column) {
    return kMonday + COleDateTimeSpan(double(column));
}

} // namespace

// Qt Test calls init and cleanup around every data row as well as every plain test. Dialogs and
// message boxes run inside the command that opens them, so a test scripts the answers first, then
// sends the command, then checks the outcome. In the expected texts a trailing " *" marks a
// selected item. AllTexts joins the columns with slashes: "/other/////" is seven columns with one
// unselected event on Tuesday.
class TestWeekViewCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row. The names and types given to addColumn must match the QFETCH lines of the test, or
    // the row fails at run time.
    void enableRules_data();
    void enableRules();
    void addAsksUnlessAListHasTheFocus_data();
    void addAsksUnlessAListHasTheFocus();
    void addStartsOnTheFirstOccurrence_data();
    void addStartsOnTheFirstOccurrence();
    void addOnWeekendSwitchesToSevenColumns();
    void addCancelled();
    void displayShowsTheSelectedEvent();
    void modify_data();
    void modify();
    void modifyIntoAnotherWeek();
    void deleteEvents_data();
    void deleteEvents();
    void cutCopyPaste();
    void pasteRepeatingAsTheMonthViewDoes_data();
    void pasteRepeatingAsTheMonthViewDoes();
    void pasteAskedAndCancelled();
    void clipboardSharedWithTheMonthView();
    void contextMenu_data();
    void contextMenu();
    void rightClickActsOnTheItemUnderThePointer_data();
    void rightClickActsOnTheItemUnderThePointer();
    void keys();
    void dragMovesByTheDaysBetweenColumns_data();
    void dragMovesByTheDaysBetweenColumns();
    void dragWithCtrlCopies();
    void dragOfARepeatingEventAsksAsPasteDoes_data();
    void dragOfARepeatingEventAsksAsPasteDoes();
    void dropThroughTheDragData();
    void dropsRefusedFromElsewhere();
    void eachCommandIsOneUndoStep();
    void listsFollowChangesMadeElsewhere();
    void monthViewWeekCommand();

private:
    // Opens the week of kMonday by way of its Wednesday, so column 2 is the reference date and
    // WeekDay gives the dates of the columns.
    CWeekViewDlg* OpenWeek(bool weekend = true) {
        // Written before Open, so that the window starts with seven columns, or with Monday to
        // Friday when weekend is false.
        CSettingsSection::WriteWeekend(weekend);
        return m_f.Open(Day(1999, 3, 10));
    }
    CWeekFixture m_f;
};

void TestWeekViewCommands::init() {
    // The same day that OpenWeek shows. The month view tests depend on it too: they never name a
    // starting date, yet expect a paste on 10 March and "next week" to reach 17 March.
    m_f.Init(QDateTime(QDate(1999, 3, 10), QTime(10, 15, 2)));
}

void TestWeekViewCommands::cleanup() {
    m_f.Cleanup();
}

void TestWeekViewCommands::enableRules_data() {
    QTest::addColumn<int>("selected"); // items selected in Tuesday's column
    QTest::addColumn<bool>("clipboard");
    QTest::newRow("nothing selected, empty clipboard") << 0 << false;
    QTest::newRow("one item selected") << 1 << false;
    QTest::newRow("two items: Display and Modify off, Delete, Cut and Copy on") << 2 << false;
    QTest::newRow("clipboard filled, nothing selected") << 0 << true;
    QTest::newRow("clipboard filled, two selected") << 2 << true;
}

// Selections of zero, one and two items separate the two kinds of rule: commands that need exactly
// one event, and commands that work on one or more.
void TestWeekViewCommands::enableRules() {
    QFETCH(int, selected);
    QFETCH(bool, clipboard);
    CEventItem* a = m_f.Add(MakeEvent("a", WeekDay(1), 8));
    m_f.Add(MakeEvent("b", WeekDay(1), 9));
    // The clipboard is filled before the window opens, so Paste must have the right state from the
    // start and not just after a Copy made in this window.
    if (clipboard)
        m_f.Doc()->CopyToClipboard(a);
    CWeekViewDlg* dlg = OpenWeek();
    if (selected == 1)
        m_f.Select(2002, {0});
    else if (selected == 2)
        m_f.Select(2002, {0, 1});

    // The first four ids need exactly one selected item, the next four at least one. Paste depends
    // on the clipboard alone, whatever is selected, and the last four are on in every row.
    const std::pair<int, bool> commands[] = {
        {32775, selected == 1}, {32776, selected == 1}, {32773, selected == 1}, {32772, selected == 1},
        {32777, selected > 0},  {32774, selected > 0},  {32802, selected > 0},  {32803, selected > 0},
        {32804, clipboard},     {32778, true},          {32790, true},          {32788, true},
        {32789, true},
    };
    // Both the fixture's Enabled and the router's QAction are asked, since the two must agree for
    // each id. The id is the failure message, because the loop would otherwise hide which command
    // was wrong.
    for (const auto& [id, on] : commands) {
        QVERIFY2(m_f.Enabled(id) == on, qPrintable(QString::number(id)));
        QVERIFY2(dlg->Router()->Action(id)->isEnabled() == on, qPrintable(QString::number(id)));
    }
    // The buttons follow the same rules as their commands: 1060 and 1059 want one selected item,
    // 1089 one or more, and the remaining three controls stay on.
    const std::pair<int, bool> controls[] = {
        {1060, selected == 1}, {1059, selected == 1}, {1089, selected > 0},
        {1057, true},          {1085, true},          {1084, true},
    };
    for (const auto& [id, on] : controls)
        QVERIFY2(m_f.Item(id)->isEnabled() == on, qPrintable(QString::number(id)));
    // A command that is not offered does nothing when sent.
    QCOMPARE(dlg->Router()->Send(32804), clipboard);
    // The store holds "a" and "b"; a Paste that was offered adds one copy, giving 3, and a refused
    // one leaves 2.
    QCOMPARE(m_f.Doc()->GetEventCount(), clipboard ? 3 : 2);
}

void TestWeekViewCommands::addAsksUnlessAListHasTheFocus_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("column"); // where the new event lands
    QTest::newRow("the Add button always asks") << "button" << true << true << 2;
    QTest::newRow("the Add button with five columns offers no weekend") << "button" << false << true << 2;
    QTest::newRow("the menu with the focus on Wednesday's list adds there")
        << "menu on list" << true << false << 2;
    // The one row that lands on Sunday. It covers the column whose day number does not follow from
    // simply adding 2.
    QTest::newRow("the menu with the focus elsewhere asks") << "menu on edit" << true << true << 6;
    QTest::newRow("the context menu of Wednesday's column adds there") << "context" << true << false << 2;
}

// The target day shows up in two places: as the date the sheet opens with, and as the column that
// lists the new event after OK. Both are compared with the same column number.
void TestWeekViewCommands::addAsksUnlessAListHasTheFocus() {
    QFETCH(QString, via);
    QFETCH(bool, weekend);
    QFETCH(bool, asks);
    QFETCH(int, column);
    CWeekViewDlg* dlg = OpenWeek(weekend);
    // The menu rows depend on which widget has the keyboard focus, and a focus widget counts only
    // in an active window, so activation is awaited before anything is sent.
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QString prompt;
    bool sevenDays = false;
    // The day question counts from Sunday = 1 to Saturday = 7. Column 2, Wednesday, is therefore
    // answered with 2 + 2 = 4, while column 6, Sunday, is answered with 1. It is scripted ahead of
    // the sheet because the window asks for the day first.
    if (asks)
        m_f.ScriptAskDay(column == 6 ? 1 : column + 2, &prompt, &sevenDays);
    QString title, shownDate;
    // Title and date are copied into locals while the sheet is open, as its controls can't be read
    // once the command has returned.
    m_f.ScriptSheet([&](CEventSheet& sheet) {
        title = sheet.windowTitle();
        shownDate = GetDlgItemAs<QLineEdit>(sheet.Page(0), 1060)->text();
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("New");
    });
    if (via == "button") {
        QTest::mouseClick(m_f.Item(1057), Qt::LeftButton);
    } else if (via == "context") {
        CDayColumn* list = m_f.List(2003);
        const QPoint at = list->viewport()->mapToGlobal(QPoint(10, 10));
        // The event goes to the dialog rather than to the list, so the window has to find the
        // column from the position. The point lies 10 pixels inside Wednesday's viewport, and both
        // the dialog's coordinates and the global ones are given.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, dlg->mapFromGlobal(at), at);
        QApplication::sendEvent(dlg, &menuEvent);
        // Held in a QPointer because trigger() below runs the whole Add command, during which the
        // menu may be destroyed; the pointer is then null and close() is skipped.
        QPointer<QMenu> menu = dlg->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu && menu->isVisible());
        QAction* add = nullptr;
        // The action is recognised by the command id in its data, so the test does not depend on
        // the wording of the menu.
        for (QAction* a : menu->actions())
            if (a->data().toInt() == 32778)
                add = a;
        QVERIFY(add);
        add->trigger();
        // The sheet's window closes the popup (and with it goes the menu).
        if (menu)
            menu->close();
    } else {
        (via == "menu on list" ? static_cast<QWidget*>(m_f.List(2003)) : m_f.Item(1087))->setFocus();
        QVERIFY(dlg->Router()->Send(32778));
    }
    // Two dialogs ran when the day was asked, the question and the sheet; otherwise the sheet
    // alone.
    QCOMPARE(m_f.Services().Modal().Runs(), asks ? 2 : 1);
    if (asks) {
        QCOMPARE(prompt, QString("Add event to which day?"));
        // The question offers the weekend days exactly when the window shows them.
        QCOMPARE(sevenDays, weekend);
    }
    QCOMPARE(title, QString("Add Event"));
    QCOMPARE(shownDate, FormatLongDate(WeekDay(column)));
    QCOMPARE(m_f.Texts(2001 + column), QStringList{"New *"});
    QCOMPARE(m_f.Doc()->GetEventCount(), 1);
}

void TestWeekViewCommands::addStartsOnTheFirstOccurrence_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<QString>("start");   // of the added event
    QTest::addColumn<QString>("columns"); // of the week shown afterwards
    // Added from Wednesday 10 March 1999's list.
    QTest::newRow("a plain event stays on its day") << "none" << true << "1999-03-10"
                                                    << "//Added *////";
    QTest::newRow("weekly on Friday starts on the Friday") << "weekly Friday" << true << "1999-03-12"
                                                           << "////Added *//";
    QTest::newRow("weekly on Saturday with five columns: seven, on the Saturday")
        << "weekly Saturday" << false << "1999-03-13"
        << "/////Added */";
    // 1 March lies behind 10 March 1999: the first occurrence is next year's, whose week is shown.
    QTest::newRow("yearly on 1 March: the week of 1 March 2000") << "yearly" << true << "2000-03-01"
                                                                 << "//Added *////";
}

// A rule can exclude the day the event was added on. The stored start date must then be the first
// day on or after Wednesday 10 March that fits the rule, and the window must follow it there.
void TestWeekViewCommands::addStartsOnTheFirstOccurrence() {
    QFETCH(QString, rule);
    QFETCH(bool, weekend);
    QFETCH(QString, start);
    QFETCH(QString, columns);
    CWeekViewDlg* dlg = OpenWeek(weekend);
    // With the focus on Wednesday's list Add takes that day without a question, so the sheet is
    // the one dialog to script.
    m_f.List(2003)->setFocus();
    m_f.ScriptSheet([rule](CEventSheet& sheet) {
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Added");
        // The rule is put straight on the sheet's working copy instead of being entered through
        // controls. Weekdays count from Sunday = 1, so 6 is Friday and 7 is Saturday; the yearly
        // rule takes month and day.
        CEventItem& work = sheet.WorkingCopy();
        if (rule == QLatin1String("weekly Friday"))
            MakeWeekly(work, 6);
        else if (rule == QLatin1String("weekly Saturday"))
            MakeWeekly(work, 7);
        else if (rule == QLatin1String("yearly"))
            MakeYearly(work, 3, 1);
    });
    dlg->OnEventAdd();
    const EventList all = m_f.Doc()->GetAllEvents();
    QCOMPARE(all.size(), 1);
    QCOMPARE(DateText(all[0]->GetStartDate()), start);
    // Listed and selected where it occurs, in the week of its start.
    QCOMPARE(DateText(dlg->GetReferenceDate()), start);
    // Seven in every row, including the one that opened with five columns: its event falls on
    // Saturday 13 March, which has no column among Monday to Friday.
    QCOMPARE(dlg->GetColumnCount(), 7);
    QCOMPARE(m_f.AllTexts(), columns);
    QCOMPARE(m_f.Commands()->UndoName(), QString("Add"));
}

// Here the date itself is moved onto the weekend in the sheet, where the previous test got there
// by a repeat rule. Either way the new event must not end up on a day the window does not show.
void TestWeekViewCommands::addOnWeekendSwitchesToSevenColumns() {
    CWeekViewDlg* dlg = OpenWeek(false);
    // Column 2005 is Friday 12 March, so one step of the date arrows is enough to reach Saturday.
    m_f.List(2005)->setFocus();
    m_f.ScriptSheet([](CEventSheet& sheet) {
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Saturday");
        GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088)->Click(1); // Friday 12 to Saturday 13 March
    });
    dlg->OnEventAdd();
    QCOMPARE(dlg->GetColumnCount(), 7);
    QVERIFY(GetDlgItemAs<QCheckBox>(dlg, 1084)->isChecked());
    // The switch is also written to the settings. The default of -1 tells a missing entry apart
    // from a stored 0 or 1.
    QCOMPARE(CProfile::GetProfileInt("Settings", "Weekend", -1), 1);
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-13"));
    QVERIFY(m_f.List(2006)->isVisible());
    QCOMPARE(m_f.Texts(2006), QStringList{"Saturday *"});
}

// Add can be abandoned at two points, at the day question and at the sheet, and neither may leave
// an event, a modified file or an undo step.
void TestWeekViewCommands::addCancelled() {
    CWeekViewDlg* dlg = OpenWeek();
    // Answer 0 is Cancel. The count of one run afterwards shows that the sheet did not open.
    m_f.ScriptAskDay(0);
    QTest::mouseClick(m_f.Item(1057), Qt::LeftButton);
    QCOMPARE(m_f.Services().Modal().Runs(), 1);
    // The focus on a list skips the question this time, so the second run counted below is the
    // sheet.
    m_f.List(2002)->setFocus();
    m_f.ScriptSheet([](CEventSheet& sheet) { GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("x"); },
                    false);
    dlg->OnEventAdd();
    QCOMPARE(m_f.Services().Modal().Runs(), 2);
    // A description was typed before the sheet was cancelled; it must not reach the store.
    QCOMPARE(m_f.Doc()->GetEventCount(), 0);
    QVERIFY(!m_f.Doc()->IsModified());
    QVERIFY(!m_f.Commands()->CanUndo());
}

// The event starts on Wednesday 3 March and repeats weekly, so its item in the shown week stands
// for 10 March. That difference is what lets the title prove which date Display uses.
void TestWeekViewCommands::displayShowsTheSelectedEvent() {
    auto weekly = MakeEvent("Choir", Day(1999, 3, 3), 19);
    MakeWeekly(*weekly, 4);
    m_f.Add(std::move(weekly));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Select(2003, {0});
    QStringList titles;
    // One handler for each of the two runs below, the button and the command. Each adds a title if
    // the dialog is the expected type, so a wrong dialog leaves the list short and the comparison
    // fails.
    for (int run = 0; run < 2; ++run)
        m_f.Services().Modal().Add([&](QDialog* dialog) {
            if (auto* text = qobject_cast<CEventTextDlg*>(dialog))
                titles << text->windowTitle();
            dialog->accept();
            return kIdOk;
        });
    QTest::mouseClick(m_f.Item(1060), Qt::LeftButton);
    // Titled with the column's day, not the start date; the month view's id does the same.
    QVERIFY(dlg->Router()->Send(32773));
    QCOMPARE(titles, QStringList(2, QString("Display Event - Wednesday, March 10, 1999")));
    // Nothing is refreshed or changed.
    QCOMPARE(m_f.Texts(2003), QStringList{"Choir *"});
    // Display is not a change, so it must leave no step to undo.
    QVERIFY(!m_f.Commands()->CanUndo());
}

void TestWeekViewCommands::modify_data() {
    QTest::addColumn<QString>("via");
    QTest::newRow("Modify button") << "button";
    QTest::newRow("menu item") << "32776";
    QTest::newRow("the month view's id") << "32772";
    QTest::newRow("double click on the item") << "double click";
    QTest::newRow("Enter on the item") << "enter";
}

// Choir is modified through its occurrence of 10 March, but the series starts on 3 March. The
// title therefore names the column's day, while the window afterwards goes to the week of the
// start date.
void TestWeekViewCommands::modify() {
    QFETCH(QString, via);
    auto weekly = MakeEvent("Choir", Day(1999, 3, 3), 19);
    MakeWeekly(*weekly, 4);
    CEventItem* choir = m_f.Add(std::move(weekly));
    m_f.Add(MakeEvent("Dentist", WeekDay(2), 10));
    CWeekViewDlg* dlg = OpenWeek();
    dlg->activateWindow();
    // The Enter row sends a key to the focused list, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    // The column is sorted by time, 10:00 before 19:00, so Choir is row 1. The selection and the
    // double click below both use that row.
    QCOMPARE(m_f.Texts(2003), (QStringList{"Dentist", "Choir"}));
    CDayColumn* wednesday = m_f.List(2003);
    wednesday->setFocus();
    m_f.Select(2003, {1});
    QString title;
    m_f.ScriptSheet([&](CEventSheet& sheet) {
        title = sheet.windowTitle();
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Choir practice");
    });
    // The double click is sent to the window at the item's centre, mapped from the list's viewport
    // to the dialog, so that it finds its target as a real click would. The numeric rows are sent
    // as command ids.
    if (via == "button")
        QTest::mouseClick(m_f.Item(1059), Qt::LeftButton);
    else if (via == "double click")
        QTest::mouseDClick(
            dlg->windowHandle(), Qt::LeftButton, {},
            wednesday->viewport()->mapTo(dlg, wednesday->visualItemRect(wednesday->item(1)).center()));
    else if (via == "enter")
        QTest::keyClick(wednesday, Qt::Key_Return);
    else
        QVERIFY(dlg->Router()->Send(via.toInt()));
    // One run for every way in: a double click or an Enter that was handled twice would open a
    // second sheet.
    QCOMPARE(m_f.Services().Modal().Runs(), 1);
    QCOMPARE(title, QString("Modify Event - Wednesday, March 10, 1999"));
    QCOMPARE(choir->GetDescription(), QString("Choir practice"));
    // The window shows the week of the start date with the event selected in its first column there.
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-03"));
    // Dentist is absent here because the window now shows the week of 1 March, and that event
    // takes place on the 10th.
    QCOMPARE(m_f.Texts(2003), QStringList{"Choir practice *"});
    QVERIFY(m_f.Item(1059)->isEnabled());
    QVERIFY(dlg->isVisible()); // Enter did not press "&Close"
}

// Moves a plain event out of the shown week and expects the window to follow. The same selection
// is then modified again and cancelled, so the second half depends on the first leaving the event
// selected.
void TestWeekViewCommands::modifyIntoAnotherWeek() {
    CEventItem* tax = m_f.Add(MakeEvent("Tax return", WeekDay(4), 9));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Select(2005, {0});
    m_f.ScriptSheet([](CEventSheet& sheet) {
        // Each click moves the date by one day, and 12 + 4 gives the 16th, a Tuesday in the week
        // of 15 March.
        auto* spin = GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088);
        for (int i = 0; i < 4; ++i)
            spin->Click(1); // Friday 12 to Tuesday 16 March
    });
    dlg->OnEventModify();
    QCOMPARE(DateText(tax->GetStartDate()), QString("1999-03-16"));
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-16"));
    QCOMPARE(m_f.AllTexts(), QString("/Tax return */////"));
    // The store files events by day under keys of the form yyyymmdd. The old day must be empty, or
    // the event would be listed on both dates.
    QCOMPARE(m_f.Doc()->FindDayArray("19990312")->GetSize(), 0);
    // Cancel changes nothing.
    m_f.ScriptSheet([](CEventSheet& sheet) { GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088)->Click(1); },
                    false);
    dlg->OnEventModify();
    // The cancelled sheet had already stepped to the 17th; the stored event keeps the 16th.
    QCOMPARE(DateText(tax->GetStartDate()), QString("1999-03-16"));
}

void TestWeekViewCommands::deleteEvents_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer"); // MsgResult; 0 = no question expected
    QTest::addColumn<int>("remaining");
    QTest::newRow("Yes deletes both") << true << int(MsgResult::Yes) << 1;
    QTest::newRow("No keeps them") << true << int(MsgResult::No) << 3;
    QTest::newRow("Cancel keeps them") << true << int(MsgResult::Cancel) << 3;
    QTest::newRow("ConfirmDeletions 0 asks nothing") << false << 0 << 1;
}

void TestWeekViewCommands::deleteEvents() {
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(int, remaining);
    // Written before the command is sent, since it decides whether Delete asks at all.
    CSettingsSection::WriteConfirmDeletions(confirm);
    // The daily event is at 7:00, so it sorts ahead of "one" at 8:00 and "other" at 9:00 on
    // Tuesday. Rows 0 and 1 are thus a repeating and a plain event, deleted together.
    auto daily = MakeEvent("daily", Day(1999, 3, 1), 7);
    MakeDaily(*daily);
    m_f.Add(std::move(daily));
    m_f.Add(MakeEvent("one", WeekDay(1), 8));
    m_f.Add(MakeEvent("other", WeekDay(1), 9));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Select(2002, {0, 1});
    // An answer is queued just for the rows that expect the question; the number of boxes shown is
    // checked below for the others too.
    if (answer)
        m_f.Services().Boxes().Answer(MsgResult(answer));
    QVERIFY(dlg->Router()->Send(32777));
    QCOMPARE(m_f.Services().Boxes().Shown().size(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(m_f.Services().Boxes().Shown()[0].text, QString("Delete selected events?"));
    // Three events less the two selected leaves 1. Deleting the item of a single day removes the
    // whole series, not one occurrence.
    QCOMPARE(m_f.Doc()->GetEventCount(), remaining);
    if (remaining == 1) {
        // The repeating event left every column.
        QCOMPARE(m_f.AllTexts(), QString("/other/////"));
        QVERIFY(!m_f.Item(1089)->isEnabled());
    } else {
        // After No or Cancel the selection is still there, so the user can go on with the same
        // events.
        QCOMPARE(m_f.Texts(2002), (QStringList{"daily *", "one *", "other"}));
    }
}

void TestWeekViewCommands::cutCopyPaste() {
    // The times 8, 9 and 10 fix the order of the rows, which the clipboard checks below rely on.
    CEventItem* a = m_f.Add(MakeEvent("a", WeekDay(0), 8));
    CEventItem* b = m_f.Add(MakeEvent("b", WeekDay(0), 9));
    CEventItem* c = m_f.Add(MakeEvent("c", WeekDay(0), 10));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Select(2001, {0, 1, 2});
    QVERIFY(dlg->Router()->Send(32803));
    // Copies in reverse list order; the store and the lists stay.
    QCOMPARE(m_f.Doc()->GetClipboardCount(), 3);
    QCOMPARE(m_f.Doc()->GetClipboardEvent(0)->GetDescription(), QString("c"));
    QCOMPARE(m_f.Doc()->GetClipboardEvent(2)->GetDescription(), QString("a"));
    QCOMPARE(m_f.Texts(2001), (QStringList{"a *", "b *", "c *"}));
    // Copy changes the clipboard but not the store, so it is not an undo step.
    QVERIFY(!m_f.Commands()->CanUndo());

    // Paste on Thursday, twice: three new events each time, none selected.
    m_f.List(2004)->setFocus();
    QVERIFY(dlg->Router()->Send(32804));
    QVERIFY(dlg->Router()->Send(32804));
    // 3 original events and two pastes of 3 make 9. The clipboard is not used up by the first
    // paste.
    QCOMPARE(m_f.Doc()->GetEventCount(), 9);
    QCOMPARE(m_f.Texts(2004), (QStringList{"a", "a", "b", "b", "c", "c"}));
    // The window stays on its week, as Paste was given a day that is already shown.
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-10"));

    // Cut asks nothing; the clipboard then holds the cut events.
    m_f.Select(2001, {1});
    // Row 1 on Monday is "b". The cut replaces the three events on the clipboard instead of adding
    // to them, hence the count of 1 below.
    QVERIFY(dlg->Router()->Send(32802));
    QCOMPARE(m_f.Services().Boxes().Shown().size(), 0);
    QCOMPARE(m_f.Texts(2001), (QStringList{"a", "c"}));
    QCOMPARE(m_f.Doc()->GetClipboardCount(), 1);
    QCOMPARE(m_f.Doc()->GetClipboardEvent(0)->GetDescription(), QString("b"));
    QVERIFY(!m_f.Doc()->Holds(b));
    // The other originals are untouched, as are the pasted events of the same name on Thursday.
    QVERIFY(m_f.Doc()->Holds(a) && m_f.Doc()->Holds(c));
}

// Each source started before the day of the paste, so its old start date can't be kept. The rows
// cover a rule that has run out, one that skips the target day, and one whose next date is in
// another year.
void TestWeekViewCommands::pasteRepeatingAsTheMonthViewDoes_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("answer"); // to the message, if one comes
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("starts"); // of the events pasted
    QTest::addColumn<QString>("columns");    // of the week of 8 March 1999 afterwards
    const QString ended = QStringLiteral(
        "The next occurrence of \"ended\" will be Wednesday, March 10, 1999 which is later than the \"To\" "
        "date of Monday, February 1, 1999.  Consequently, this event will be pasted, but it will be "
        "effective indefinitely.");
    // Pasted on Wednesday 10 March 1999.
    QTest::newRow("daily, ended before the day: OK makes it effective indefinitely")
        << "daily ended" << int(MsgResult::Ok) << ended << QStringList{"1999-03-10"}
        << "//ended/ended/ended/ended/ended";
    QTest::newRow("daily, ended before the day: Cancel pastes nothing")
        << "daily ended" << int(MsgResult::Cancel) << ended << QStringList{} << "//////";
    QTest::newRow("weekly on Friday: from the Friday, not a copy on a day it skips")
        << "weekly Friday" << 0 << "" << QStringList{"1999-03-12"} << "////Fridays//";
    QTest::newRow("yearly on 1 March: from next year's")
        << "yearly" << 0 << "" << QStringList{"2000-03-01"} << "//////";
}

// The source event goes straight to the clipboard and is never added to the store, so whatever the
// store holds at the end was pasted.
void TestWeekViewCommands::pasteRepeatingAsTheMonthViewDoes() {
    QFETCH(QString, rule);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QStringList, starts);
    QFETCH(QString, columns);
    std::unique_ptr<CEventItem> source;
    if (rule == QLatin1String("daily ended")) {
        source = MakeEvent("ended", Day(1999, 1, 4), 8);
        // The series ran from 4 January to 1 February 1999. It fits Wednesday 10 March by its rule
        // but not by its end date, which is what raises the message.
        MakeDaily(*source, Day(1999, 2, 1));
    } else if (rule == QLatin1String("weekly Friday")) {
        source = MakeEvent("Fridays", Day(1999, 1, 1), 8);
        MakeWeekly(*source, 6);
    } else {
        source = MakeEvent("yearly", Day(1990, 3, 1), 9);
        MakeYearly(*source, 3, 1);
    }
    m_f.Doc()->CopyToClipboard(source.get());
    CWeekViewDlg* dlg = OpenWeek();
    if (!message.isEmpty())
        m_f.Services().Boxes().Answer(MsgResult(answer));
    // Wednesday's list gets the focus so that Paste takes 10 March as its day without asking.
    m_f.List(2003)->setFocus();
    QVERIFY(dlg->Router()->Send(32804));
    // Exactly one message for the ended series and none for the others, whose rules have no end
    // date.
    QCOMPARE(m_f.Services().Boxes().Shown().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_f.Services().Boxes().Shown()[0].text, message);
    QStringList pasted;
    for (const CEventItem* e : m_f.Doc()->GetAllEvents())
        pasted << DateText(e->GetStartDate());
    QCOMPARE(pasted, starts);
    // A daily copy pasted with OK is effective indefinitely: it shows on every day from the Wednesday.
    QCOMPARE(m_f.AllTexts(), columns);
    QCOMPARE(m_f.Doc()->GetClipboardCount(), 1);
    // Paste does not move the window to the new event, as Add does. That is why the yearly row
    // expects seven empty columns: its event is stored on 1 March 2000, outside the week still
    // shown.
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-10"));
}

void TestWeekViewCommands::pasteAskedAndCancelled() {
    // The source event is destroyed at the end of this statement, so the pastes below can work
    // only from what the clipboard keeps itself.
    m_f.Doc()->CopyToClipboard(MakeEvent("x", Day(1999, 1, 4)).get());
    CWeekViewDlg* dlg = OpenWeek(false);
    // Control 1087 is not one of the day lists; with the focus there Paste has no day of its own
    // and must ask.
    GetDlgItem(dlg, 1087)->setFocus();
    // Starts as true so that the false expected below must have come from the question, which
    // offers no weekend in a window of five columns.
    bool sevenDays = true;
    QString prompt;
    m_f.ScriptAskDay(0, &prompt, &sevenDays);
    // Send reports that the command ran, although the user then cancelled: the return value does
    // not tell whether anything was pasted.
    QVERIFY(dlg->Router()->Send(32804));
    QCOMPARE(prompt, QString("Add event to which day?"));
    QVERIFY(!sevenDays);
    QCOMPARE(m_f.Doc()->GetEventCount(), 0);
    // Day 6 counted from Sunday = 1 is Friday, column 4, which is list 2005.
    m_f.ScriptAskDay(6); // Friday
    QVERIFY(dlg->Router()->Send(32804));
    QCOMPARE(m_f.Texts(2005), QStringList{"x"});
}

// Both windows work on one document and, here, on one undo history. The event is cut in the first
// and must be available to the second after the first is gone.
void TestWeekViewCommands::clipboardSharedWithTheMonthView() {
    m_f.Add(MakeEvent("moving", WeekDay(2), 8));
    QWidget host;
    auto* router = new CCommandRouter(&host);
    auto* view = new CVantryView(m_f.Doc(), router, &host);
    view->OnInitialUpdate();
    QCoreApplication::processEvents();
    // Cut in the week view, using the view's own undo steps.
    {
        // The block destroys the week window before the paste, so the clipboard can't depend on
        // the window that filled it.
        CWeekViewDlg dlg(view->GetCommands(), Day(1999, 3, 10));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.Column(2003)->item(0)->setSelected(true);
        QVERIFY(dlg.Router()->Send(32802));
    }
    QCOMPARE(m_f.Doc()->GetEventCount(), 0);
    // The step made by the week window is on the month view's own history, from where it can be
    // undone.
    QCOMPARE(view->GetCommands()->UndoName(), QString("Cut"));
    // Paste in the month view on its selected day.
    QVERIFY(router->Send(kCmdPaste));
    QCOMPARE(view->GetEventList()->GetItemCount(), 1);
    const EventList all = m_f.Doc()->GetAllEvents();
    QCOMPARE(all.size(), 1);
    // The event was on the 10th before, and the month view's selected day is the 10th as well.
    QCOMPARE(DateText(all[0]->GetStartDate()), QString("1999-03-10"));
}

void TestWeekViewCommands::contextMenu_data() {
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("onItem");
    QTest::newRow("on an item of a list without selection: it is selected") << false << true;
    QTest::newRow("below the items: nothing selected, Paste off with an empty clipboard") << false << false;
    QTest::newRow("Paste on with a filled clipboard") << true << false;
}

// An item is selected on Monday and the menu is then asked for on Thursday. Opening the menu first
// settles the selection, and the commands in it are enabled by the result.
void TestWeekViewCommands::contextMenu() {
    QFETCH(bool, clipboard);
    QFETCH(bool, onItem);
    CEventItem* a = m_f.Add(MakeEvent("a", WeekDay(3), 8));
    m_f.Add(MakeEvent("mon", WeekDay(0), 8));
    if (clipboard)
        m_f.Doc()->CopyToClipboard(a);
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Select(2001, {0});
    CDayColumn* thursday = m_f.List(2004);
    // Five pixels above the bottom edge lies below the single item, so the click hits the list but
    // no event.
    const QPoint local = onItem ? thursday->visualItemRect(thursday->item(0)).center()
                                : QPoint(5, thursday->viewport()->height() - 5);
    const QPoint at = thursday->viewport()->mapToGlobal(local);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, dlg->mapFromGlobal(at), at);
    QApplication::sendEvent(dlg, &menuEvent);
    QMenu* menu = dlg->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(menu && menu->isVisible());
    QMap<int, bool> enabled;
    // Command ids are collected from the actions' data. QMap keeps its keys in ascending order, so
    // the comparison below is about which commands the menu has and not about their order.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            enabled[action->data().toInt()] = action->isEnabled();
    QCOMPARE(enabled.keys(), (QList<int>{32775, 32776, 32777, 32778, 32802, 32803, 32804}));
    // Monday's selection went with the click into Thursday's list.
    QCOMPARE(m_f.Texts(2001), QStringList{"mon"});
    // Off the items nothing gets selected on Thursday, yet Monday has lost its selection in that
    // case too.
    QCOMPARE(m_f.Texts(2004), QStringList{onItem ? "a *" : "a"});
    QCOMPARE(enabled[32775], onItem);
    QCOMPARE(enabled[32777], onItem);
    // Add needs no selection, as the column clicked gives it the day.
    QCOMPARE(enabled[32778], true);
    QCOMPARE(enabled[32804], clipboard);
    menu->close();

    // A right click outside the lists shows nothing.
    const QPoint off = m_f.Item(1087)->mapToGlobal(QPoint(3, 3));
    QContextMenuEvent offEvent(QContextMenuEvent::Mouse, dlg->mapFromGlobal(off), off);
    QApplication::sendEvent(dlg, &offEvent);
    // Runs any deletion postponed with deleteLater, so that the menu closed above is not mistaken
    // for one opened by the second request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMenu* m : dlg->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(!m->isVisible());
}

// Tuesday holds three events in the order of their times: row 0 "Pay the rent", row 1 "Progress
// report" and row 2 "Staff meeting". Column 3 is Thursday, with "Dentist" as its row 0.
void TestWeekViewCommands::rightClickActsOnTheItemUnderThePointer_data() {
    QTest::addColumn<QList<int>>("selected"); // rows of Tuesday's column selected before the right click
    QTest::addColumn<int>("column");          // the column right-clicked
    QTest::addColumn<int>("row");             // the row right-clicked, -1 below the items
    QTest::addColumn<QStringList>("tuesday"); // Tuesday's column afterwards
    QTest::addColumn<QString>("displayed");   // what Display shows, empty when it is not offered
    QTest::newRow("an item that is not selected is selected alone")
        << QList<int>{0} << 1 << 1 << QStringList{"Pay the rent", "Progress report *", "Staff meeting"}
        << "Progress report";
    QTest::newRow("one of two selected items keeps both")
        << QList<int>{0, 2} << 1 << 2 << QStringList{"Pay the rent *", "Progress report", "Staff meeting *"}
        << "";
    QTest::newRow("the selected item keeps its selection")
        << QList<int>{0} << 1 << 0 << QStringList{"Pay the rent *", "Progress report", "Staff meeting"}
        << "Pay the rent";
    QTest::newRow("below the items the selection stays")
        << QList<int>{2} << 1 << -1 << QStringList{"Pay the rent", "Progress report", "Staff meeting *"}
        << "Staff meeting";
    QTest::newRow("an item of another column takes the selection from this one")
        << QList<int>{0} << 3 << 0 << QStringList{"Pay the rent", "Progress report", "Staff meeting"}
        << "Dentist";
}

// Unlike the test before, the press itself is simulated here, because the list reacts to it before
// the menu comes up. Display is then run from the menu to show which event the commands would work
// on.
void TestWeekViewCommands::rightClickActsOnTheItemUnderThePointer() {
    QFETCH(QList<int>, selected);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, tuesday);
    QFETCH(QString, displayed);
    m_f.Add(MakeEvent("Pay the rent", WeekDay(1), 8));
    m_f.Add(MakeEvent("Progress report", WeekDay(1), 9));
    m_f.Add(MakeEvent("Staff meeting", WeekDay(1), 10));
    m_f.Add(MakeEvent("Dentist", WeekDay(3), 11));
    CWeekViewDlg* dlg = OpenWeek();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    // Selected with a left click, then Ctrl held for the others.
    CDayColumn* tue = m_f.List(2002);
    // The first click without a modifier starts a new selection; the following ones hold Ctrl,
    // which adds rows instead of replacing them. For rows 0 and 2 that leaves row 1 unselected.
    for (int r : selected)
        QTest::mouseClick(tue->viewport(), Qt::LeftButton,
                          r == selected.first() ? Qt::NoModifier : Qt::ControlModifier,
                          tue->visualItemRect(tue->item(r)).center());
    CDayColumn* list = m_f.List(2001 + column);
    const QPoint at =
        row < 0 ? QPoint(5, list->viewport()->height() - 5) : list->visualItemRect(list->item(row)).center();
    // The right click as the window system delivers it: the press, then the request for the menu.
    QTest::mouseClick(dlg->windowHandle(), Qt::RightButton, {}, list->viewport()->mapTo(dlg, at));
    QPointer<QMenu> menu;
    // Polls until the menu is up, as it may be opened from the event loop after the click has
    // returned.
    QTRY_VERIFY((menu = dlg->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) && menu->isVisible());
    QCOMPARE(m_f.Texts(2002), tuesday);
    QAction* display = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toInt() == 32775)
            display = a;
    QVERIFY(display);
    // Display needs exactly one selected event, so it is off in the row that keeps two.
    QCOMPARE(display->isEnabled(), !displayed.isEmpty());
    QString shown;
    if (!displayed.isEmpty()) {
        m_f.Services().Modal().Add([&shown](QDialog* d) {
            // The first line of the dialog's text is enough to recognise the event. The handler
            // then closes the dialog, without which trigger() below would not return.
            if (auto* text = qobject_cast<CEventTextDlg*>(d))
                shown = GetDlgItemAs<QPlainTextEdit>(text, 1056)->toPlainText().section(u'\n', 0, 0);
            d->reject();
            return kIdCancel;
        });
        display->trigger();
    }
    // The dialog's window closes the popup (and with it goes the menu).
    if (menu)
        menu->close();
    // When Display is off both strings are empty and contains() is true; the enabled state checked
    // above is what decides that row.
    QVERIFY2(shown.contains(displayed), qPrintable(shown));
}

void TestWeekViewCommands::keys() {
    m_f.Add(MakeEvent("a", WeekDay(1), 8));
    CWeekViewDlg* dlg = OpenWeek();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    CDayColumn* tuesday = m_f.List(2002);
    tuesday->setFocus();
    m_f.Select(2002, {0});
    // Without this the Delete key would bring up the confirmation, for which no answer is
    // scripted.
    CSettingsSection::WriteConfirmDeletions(false);
    QTest::keyClick(tuesday, Qt::Key_Delete);
    QCOMPARE(m_f.Doc()->GetEventCount(), 0);
    // Without a selection Enter and Delete do nothing (and Enter does not close the window).
    QTest::keyClick(tuesday, Qt::Key_Enter);
    QTest::keyClick(tuesday, Qt::Key_Delete);
    QVERIFY(dlg->isVisible());
    // No sheet or other dialog ran for the keys pressed without a selection.
    QCOMPARE(m_f.Services().Modal().Runs(), 0);
}

void TestWeekViewCommands::dragMovesByTheDaysBetweenColumns_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Monday to Thursday: three days later") << 0 << 3;
    QTest::newRow("Sunday to Tuesday: five days earlier") << 6 << 1;
    QTest::newRow("Friday to Saturday") << 4 << 5;
}

// The event moves by the difference of the two columns: from 6 to 1 is -5 days, Sunday 14 March to
// Tuesday 9 March. DropEvents is called directly, without a mouse or drag data.
void TestWeekViewCommands::dragMovesByTheDaysBetweenColumns() {
    QFETCH(int, from);
    QFETCH(int, to);
    CEventItem* e = m_f.Add(MakeEvent("e", WeekDay(from)));
    m_f.Add(MakeEvent("stays", WeekDay(from), 10));
    CWeekViewDlg* dlg = OpenWeek();
    // Adding the events has changed the document, so the flag and the history are reset here. Undo
    // can then be checked to lead back to an unmodified file and an empty history.
    m_f.Doc()->SetModifiedFlag(false);
    m_f.Commands()->Clear();
    dlg->DropEvents({e}, 2001 + from, 2001 + to, false);
    QCOMPARE(DateText(e->GetStartDate()), DateText(WeekDay(to)));
    QCOMPARE(m_f.Texts(2001 + to), QStringList{"e *"});
    // The second event on the source day was not part of the drag and must stay.
    QCOMPARE(m_f.Texts(2001 + from), QStringList{"stays"});
    QCOMPARE(m_f.Doc()->GetEventCount(), 2);
    QCOMPARE(m_f.Commands()->UndoName(), QString("Move"));
    // One undo step restores the day and the file's state.
    m_f.Commands()->Undo();
    QCOMPARE(DateText(e->GetStartDate()), DateText(WeekDay(from)));
    QCOMPARE(m_f.Texts(2001 + from), (QStringList{"e", "stays"}));
    QVERIFY(!m_f.Doc()->IsModified());
    QVERIFY(!m_f.Commands()->CanUndo());
}

void TestWeekViewCommands::dragWithCtrlCopies() {
    auto original = MakeEvent("e", WeekDay(0));
    original->m_notify.SetReminder(0, 15);
    // An acknowledged reminder on the original shows whether the copy takes over that state.
    original->m_notify.SetAcknowledged(At(1999, 3, 8, 8, 45));
    CEventItem* e = m_f.Add(std::move(original));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Commands()->Clear();
    // The last argument asks for a copy. The original stays on Monday and loses the selection to
    // the copy on Wednesday.
    dlg->DropEvents({e}, 2001, 2003, true);
    QCOMPARE(m_f.Doc()->GetEventCount(), 2);
    QCOMPARE(DateText(e->GetStartDate()), QString("1999-03-08"));
    QCOMPARE(m_f.Texts(2001), QStringList{"e"});
    QCOMPARE(m_f.Texts(2003), QStringList{"e *"});
    const CEventItem* copy = m_f.List(2003)->EventAt(0);
    QVERIFY(copy != e);
    QVERIFY(copy->m_notify.GetAcknowledged().IsNull()); // reminds afresh, as a pasted copy
    QCOMPARE(m_f.Commands()->UndoName(), QString("Drop Copy"));
    // Undoing a copy removes the new event, where undoing a move puts the event back on its day.
    m_f.Commands()->Undo();
    QCOMPARE(m_f.Doc()->GetEventCount(), 1);
    QCOMPARE(m_f.Texts(2003), QStringList());
}

void TestWeekViewCommands::dragOfARepeatingEventAsksAsPasteDoes_data() {
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("answer");    // to message 561
    QTest::addColumn<QString>("start"); // afterwards
    QTest::addColumn<bool>("indefinitely");
    // Every Wednesday from 10 March up to 10 March: dragged from Wednesday to Friday, the next
    // occurrence from the new start (the 12th) is the 17th, after the "To" date.
    QTest::newRow("move, OK: effective indefinitely from the next occurrence")
        << false << int(MsgResult::Ok) << "1999-03-17" << true;
    QTest::newRow("move, Cancel: nothing moves") << false << int(MsgResult::Cancel) << "1999-03-10" << false;
    QTest::newRow("copy, OK: a copy from the next occurrence after the target day")
        << true << int(MsgResult::Ok) << "1999-03-17" << true;
    QTest::newRow("copy, Cancel: no copy") << true << int(MsgResult::Cancel) << "1999-03-10" << false;
}

// The drop goes from list 2003 to 2005, two days on, which is not a Wednesday. Both the move and
// the copy have to find the next fitting day, and that lies past the end date.
void TestWeekViewCommands::dragOfARepeatingEventAsksAsPasteDoes() {
    QFETCH(bool, copy);
    QFETCH(int, answer);
    QFETCH(QString, start);
    QFETCH(bool, indefinitely);
    auto weekly = MakeEvent("weekly", Day(1999, 3, 10));
    MakeWeekly(*weekly, 4);
    // Start and end are the same day, so the series has one occurrence and any later start is past
    // its end.
    weekly->m_repeat.SetEndDate(Day(1999, 3, 10));
    CEventItem* e = m_f.Add(std::move(weekly));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Commands()->Clear();
    m_f.Services().Boxes().Answer(MsgResult(answer));
    dlg->DropEvents({e}, 2003, 2005, copy);
    QCOMPARE(m_f.Services().Boxes().Shown().size(), 1);
    QCOMPARE(
        m_f.Services().Boxes().Shown()[0].text,
        QString("The next occurrence of \"weekly\" will be Wednesday, March 17, 1999 which is later than "
                "the \"To\" date of Wednesday, March 10, 1999.  Consequently, this event will be pasted, "
                "but it will be effective indefinitely."));
    const bool done = answer == int(MsgResult::Ok);
    // A second event exists only when a copy was wanted and confirmed; a confirmed move changes
    // the one there is.
    QCOMPARE(m_f.Doc()->GetEventCount(), copy && done ? 2 : 1);
    const CEventItem* result = e;
    if (copy && done) {
        const EventList all = m_f.Doc()->GetAllEvents();
        // Picks the event that is not the original, without relying on the order in which the
        // store returns them.
        result = all[0] == e ? all[1] : all[0];
    }
    if (copy) // the dragged event itself stays as it was
        QCOMPARE(DateText(e->GetStartDate()), QString("1999-03-10"));
    QCOMPARE(DateText(result->GetStartDate()), start);
    // A null end date is how a rule without end is stored. After Cancel the result is still the
    // original, with its "To" date of 10 March.
    QCOMPARE(result->m_repeat.GetEndDate().IsNull(), indefinitely);
    // Cancel leaves no step behind, not even an empty one.
    QCOMPARE(m_f.Commands()->CanUndo(), done);
    // The move changed both the start date and the end date, and a single Undo has to bring back
    // the two together.
    if (done && !copy) {
        m_f.Commands()->Undo();
        QCOMPARE(DateText(e->GetStartDate()), QString("1999-03-10"));
        QCOMPARE(DateText(e->m_repeat.GetEndDate()), QString("1999-03-10"));
        QCOMPARE(m_f.Texts(2003), QStringList{"weekly"});
    }
}

// Takes the way of a real drag: the source list builds the data, the target accepts the entry, and
// the drop is carried out later. The events are sent to the viewport, which is where an item view
// receives them.
void TestWeekViewCommands::dropThroughTheDragData() {
    CEventItem* a = m_f.Add(MakeEvent("a", WeekDay(1), 8));
    CEventItem* b = m_f.Add(MakeEvent("b", WeekDay(1), 9));
    OpenWeek();
    m_f.Commands()->Clear();
    CDayColumn* tuesday = m_f.List(2002);
    CDayColumn* friday = m_f.List(2005);
    // The data names rows of the source list, here both of Tuesday's. It is owned by the test and
    // outlives the drop events that point to it.
    std::unique_ptr<QMimeData> data(tuesday->MakeDragData({0, 1}));
    const QPoint at = friday->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(friday->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // Both actions are allowed and no key is held, so the target picks the move.
    QCOMPARE(enter.dropAction(), Qt::MoveAction);
    QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(friday->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // Finished from the event loop, after the drag.
    QCOMPARE(DateText(a->GetStartDate()), QString("1999-03-09"));
    // The drop is accepted at once, but the dates change only when the event loop runs: the check
    // before this line still finds 9 March, the checks after it 12 March.
    QCoreApplication::processEvents();
    QCOMPARE(DateText(a->GetStartDate()), QString("1999-03-12"));
    QCOMPARE(DateText(b->GetStartDate()), QString("1999-03-12"));
    QCOMPARE(m_f.Texts(2005), (QStringList{"a *", "b *"}));
    // Both moves are one step.
    QCOMPARE(m_f.Commands()->Stack()->count(), 1);
    // The undo also returns the events to Tuesday, which the second drag needs, as it takes its
    // row from that list.
    m_f.Commands()->Undo();
    QCOMPARE(m_f.Texts(2002), (QStringList{"a", "b"}));

    // Ctrl while dropping copies. (A drop goes to the widget that accepted the drag's entry.)
    std::unique_ptr<QMimeData> one(tuesday->MakeDragData({1}));
    QDragEnterEvent copyEnter(at, Qt::MoveAction | Qt::CopyAction, one.get(), Qt::LeftButton,
                              Qt::ControlModifier);
    QApplication::sendEvent(friday->viewport(), &copyEnter);
    // The choice of copy is already made on entry, from the Ctrl key, and is checked again on the
    // drop.
    QCOMPARE(copyEnter.dropAction(), Qt::CopyAction);
    QDropEvent copyDrop(QPointF(at), Qt::MoveAction | Qt::CopyAction, one.get(), Qt::LeftButton,
                        Qt::ControlModifier);
    QApplication::sendEvent(friday->viewport(), &copyDrop);
    QCOMPARE(copyDrop.dropAction(), Qt::CopyAction);
    QCoreApplication::processEvents();
    QCOMPARE(m_f.Texts(2002), (QStringList{"a", "b"}));
    QCOMPARE(m_f.Texts(2005), QStringList{"b *"});
    // "a", "b" and the copy of "b"; the original "b" is still on Tuesday.
    QCOMPARE(m_f.Doc()->GetEventCount(), 3);
}

void TestWeekViewCommands::dropsRefusedFromElsewhere() {
    // Monday 27 December 2100 begins a week that crosses the year: Friday is 31 December, Saturday
    // already 1 January 2101.
    m_f.Add(MakeEvent("a", Day(2100, 12, 27), 8));
    CWeekViewDlg* dlg = m_f.Open(Day(2100, 12, 31));
    CSettingsSection::WriteWeekend(true);
    // The window opened with five columns here, and the click on the check box brings in the
    // weekend. Saturday's column is needed as the target beyond 2100.
    GetDlgItemAs<QCheckBox>(dlg, 1084)->click();
    QCOMPARE(dlg->GetColumnCount(), 7);
    CDayColumn* monday = m_f.List(2001);
    CDayColumn* friday = m_f.List(2005);
    const QPoint at = friday->viewport()->rect().center();
    // Sends just the entry and reports whether the target would take the drag. The result is read
    // after the leave event, which does not alter the enter event.
    const auto accepted = [&](const QMimeData* data, CDayColumn* target) {
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target->viewport(), &enter);
        // The drag leaves again, so that no drop target outlives the test.
        QDragLeaveEvent leave;
        QApplication::sendEvent(target->viewport(), &leave);
        return enter.isAccepted();
    };
    std::unique_ptr<QMimeData> ours(monday->MakeDragData({0}));
    // The valid case comes first, so that the refusals below can't be due to the test's way of
    // sending events.
    QVERIFY(accepted(ours.get(), friday));
    // Not onto its own column, nor onto the days of 2101.
    QVERIFY(!accepted(ours.get(), monday));
    QVERIFY(!accepted(ours.get(), m_f.List(2006)));
    // Not from another window, nor damaged data.
    CWeekViewDlg other(m_f.Commands(), Day(2100, 12, 31));
    // The other window shows the same week and works on the same undo steps, so its data differs
    // from the accepted one in its window and not in the column or row.
    std::unique_ptr<QMimeData> foreign(other.Column(2001)->MakeDragData({0}));
    QVERIFY(!accepted(foreign.get(), friday));
    // The texts are empty data, one without separators, one with four fields, one with an empty
    // first field and one with a negative row. Each has the right MIME type, so it is the content
    // that gets it refused.
    for (const char* text : {"", "garbage", "1;2;3;4", ";2001;0", "0;2001;-1"}) {
        QMimeData bad;
        bad.setData(CDayColumn::DragMimeType(), QByteArray(text));
        QVERIFY2(!accepted(&bad, friday), text);
    }
    // A row beyond the list names no event: nothing happens.
    std::unique_ptr<QMimeData> beyond(monday->MakeDragData({7}));
    QDragEnterEvent enter(at, Qt::MoveAction, beyond.get(), Qt::LeftButton, {});
    QApplication::sendEvent(friday->viewport(), &enter);
    // A row number that is too high does not prevent the entry: Monday has one item, but row 7 is
    // accepted here and comes to nothing in the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::MoveAction, beyond.get(), Qt::LeftButton, {});
    QApplication::sendEvent(friday->viewport(), &drop);
    QCoreApplication::processEvents();
    QCOMPARE(m_f.Texts(2001), QStringList{"a"});
    // A drop that finds no event must not leave a step to undo either.
    QVERIFY(!m_f.Commands()->CanUndo());
}

// Cut and Delete work on stored events and Paste makes new ones, here two at a time. Three
// commands must give three steps, and undoing them in reverse must restore the file byte for byte.
void TestWeekViewCommands::eachCommandIsOneUndoStep() {
    CSettingsSection::WriteConfirmDeletions(false);
    m_f.Add(MakeEvent("a", WeekDay(0), 8));
    m_f.Add(MakeEvent("b", WeekDay(0), 9));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Doc()->SetModifiedFlag(false);
    m_f.Commands()->Clear();
    // Taken after the history is cleared, so the three undos below lead back to exactly this
    // state.
    const QByteArray saved = m_f.Doc()->SaveToBytes();
    m_f.Select(2001, {0, 1});
    QVERIFY(dlg->Router()->Send(32802)); // Cut
    // Gives Paste its day, Tuesday; otherwise it would open the day question, for which nothing is
    // scripted.
    m_f.List(2002)->setFocus();
    QVERIFY(dlg->Router()->Send(32804)); // Paste
    m_f.Select(2002, {0});
    QVERIFY(dlg->Router()->Send(32777)); // Delete
    // Cut and Paste each handled two events, yet count as one step apiece.
    QCOMPARE(m_f.Commands()->Stack()->count(), 3);
    QCOMPARE(m_f.Commands()->UndoName(), QString("Delete"));
    m_f.Commands()->Undo();
    QCOMPARE(m_f.Commands()->UndoName(), QString("Paste"));
    m_f.Commands()->Undo();
    QCOMPARE(m_f.Commands()->UndoName(), QString("Cut"));
    m_f.Commands()->Undo();
    QCOMPARE(m_f.Doc()->SaveToBytes(), saved);
    // Back at the starting point the document counts as unmodified again, not merely as equal in
    // content.
    QVERIFY(!m_f.Doc()->IsModified());
    QCOMPARE(m_f.Texts(2001), (QStringList{"a", "b"}));
    QCOMPARE(m_f.Texts(2002), QStringList());
}

// The document is changed directly, past the window's own commands, so the lists can be right only
// if the window hears of changes in the store.
void TestWeekViewCommands::listsFollowChangesMadeElsewhere() {
    CEventItem* a = m_f.Add(MakeEvent("a", WeekDay(0), 8));
    CEventItem* b = m_f.Add(MakeEvent("b", WeekDay(0), 9));
    CWeekViewDlg* dlg = OpenWeek();
    m_f.Select(2001, {0, 1});
    // Another window removes an event while this one runs: its item goes, the other stays selected.
    m_f.Doc()->RemoveEvent(a);
    QCOMPARE(m_f.Texts(2001), QStringList{"b *"});
    // Modify was off with two items selected; with "a" gone one is left, so it has to come on
    // without any click.
    QVERIFY(m_f.Enabled(32776));
    m_f.Doc()->DeleteContents();
    QCOMPARE(m_f.AllTexts(), QString("//////"));
    // With every event removed the selection is empty as well, and Delete goes off.
    QVERIFY(!m_f.Enabled(32777));
    Q_UNUSED(b);
    Q_UNUSED(dlg);
}

// Runs the window as the user meets it, from the month view's button and menu command, and checks
// that the view takes in what was done there once the window has closed.
void TestWeekViewCommands::monthViewWeekCommand() {
    m_f.Add(MakeEvent("a", Day(1999, 3, 17), 8));
    QWidget host;
    auto* router = new CCommandRouter(&host);
    auto* view = new CVantryView(m_f.Doc(), router, &host);
    host.resize(view->size());
    view->OnInitialUpdate();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    // The view starts on 10 March, the day given to the fixture in init(), and one week on is the
    // day of the event.
    view->OnNextWeek(); // Wednesday 17 March
    QCOMPARE(view->GetEventList()->GetItemCount(), 1);
    QVERIFY(router->Query(kCmdViewWeek).enabled);
    QVERIFY(GetDlgItem(view, 1054)->isEnabled());

    // The window opens on a copy of the selected date and works through the view's undo steps.
    QString caption;
    QString reference;
    // The handler runs while the button's click is still being handled, so everything done in the
    // week window has to happen in here. For any other kind of dialog it returns at once, and the
    // caption and date checks then fail.
    m_f.Services().Modal().Add([&](QDialog* dialog) {
        auto* week = qobject_cast<CWeekViewDlg*>(dialog);
        if (!week)
            return 0;
        caption = week->windowTitle();
        reference = DateText(week->GetReferenceDate());
        week->Column(2003)->item(0)->setSelected(true);
        // Delete would otherwise ask for confirmation in the middle of the script.
        CSettingsSection::WriteConfirmDeletions(false);
        week->Router()->Send(32777);
        GetDlgItemAs<QPushButton>(week, 1)->click();
        return int(week->result());
    });
    QTest::mouseClick(GetDlgItem(view, 1054), Qt::LeftButton);
    QCOMPARE(m_f.Services().Modal().Runs(), 1);
    QCOMPARE(caption, QString("Week View"));
    QCOMPARE(reference, QString("1999-03-17"));
    // The selected date has not moved, although the list below it is now empty because the event
    // was deleted in the week window.
    QCOMPARE(DateText(view->GetSelectedDate()), QString("1999-03-17"));
    QCOMPARE(view->GetEventList()->GetItemCount(), 0);
    QCOMPARE(view->GetCommands()->UndoName(), QString("Delete"));
    // Undo is sent through the month view's router and brings back an event that the closed window
    // had deleted.
    QVERIFY(router->Send(kCmdUndo));
    QCOMPARE(view->GetEventList()->GetItemCount(), 1);

    // The menu command runs it too; it is off in the invalid-year state.
    m_f.Services().Modal().Add([](QDialog* dialog) {
        dialog->reject();
        return 0;
    });
    QVERIFY(router->Send(kCmdViewWeek));
    QCOMPARE(m_f.Services().Modal().Runs(), 2);
    // The text "21" puts the view into that state, and both the command and the button must go
    // off.
    GetDlgItemAs<QLineEdit>(view, 1048)->setText("21");
    QVERIFY(!router->Query(kCmdViewWeek).enabled);
    QVERIFY(!GetDlgItem(view, 1054)->isEnabled());
}

QTEST_MAIN(TestWeekViewCommands)
#include "tst_weekviewcommands.moc"
