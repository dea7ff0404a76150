// Tests of the month view's event commands, driven by control and command ids: Add, Display, Modify
// (also by double click), Delete with and without the prompt, Cut, Copy and Paste with the range
// messages, the clipboard across calendars, and the enable rules of menu, toolbar, keys and buttons.
#include "viewsfixture.h"

#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "platform/widgets/spinarrows.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <functional>

using namespace ViewTest;

namespace {

// Counts the paint events a widget receives.
class CPaintCounter : public QObject {
public:
    // The watched widget is made the parent, so a counter created with new is deleted along with
    // it. A counter on the stack works too, as long as it goes out of scope before the widget is
    // destroyed.
    explicit CPaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false passes every event on to the widget, so counting does not stop it from
        // painting.
        return false;
    }
};

} // namespace

// ViewCommand takes a reference to the test class, so the name must be declared before the alias.
class TestEventCommands;
// A command run on the view under test.
using ViewCommand = std::function<void(TestEventCommands&)>;
// Test data columns store their values by meta type. Registering the function type here lets the
// data methods stream whole commands into a row and lets QFETCH take them out again.
Q_DECLARE_METATYPE(ViewCommand)

class TestEventCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each data row, so every row starts with a new,
    // empty document and its own view.
    void init();
    void cleanup();

    void addEvent_data();
    void addEvent();
    void modifyRepeatingFromLaterDay_data();
    void modifyRepeatingFromLaterDay();
    void modifyMovingToAnotherMonth();
    void displayShowsTheSelectedEvent();
    void deleteEvents_data();
    void deleteEvents();
    void lastEventOfADayLeavesItsCellWhite();
    void copyMovePaste();
    void copyOpenAnotherCalendarPaste();
    void cutTwoPasteTwice();
    void pasteRangeMessages_data();
    void pasteRangeMessages();
    void enableRules_data();
    void enableRules();
    void invalidYearDisablesEventCommands();
    void acceleratorsRunTheCommands();
    void eventListKeys_data();
    void eventListKeys();
    void undoAndRedoNameTheStep_data();
    void undoAndRedoNameTheStep();
    void removingNothingStoredIsNoStep_data();
    void removingNothingStoredIsNoStep();
    void viewFollowsTheStore();
    void dayChangeShowsToday_data();
    void dayChangeShowsToday();

private:
    void Open(const QDateTime& now);
    // Stores the event directly in the document, past the view's undo commands, so it leaves
    // nothing to undo. The document owns the event and the returned pointer only refers to it; do
    // not use it once the event may have been destroyed.
    CEventItem* Add(std::unique_ptr<CEventItem> event);
    // Runs work on the event sheet the next modal run brings, then presses OK or Cancel.
    void ScriptSheet(std::function<void(CEventSheet&)> work, bool ok = true);
    CEventListCtrl* List() const { return m_view->GetEventList(); }
    QPushButton* Button(int id) const { return GetDlgItemAs<QPushButton>(m_view, id); }
    bool Enabled(int id) const { return m_router->Query(id).enabled; }
    // Selects exactly these events.
    void Select(std::initializer_list<const CEventItem*> events);
    QStringList ListTexts() const;
    QStringList DayTexts(const COleDateTime& day) const;
    // Reads the day from the highlighted cell, not from the view's selected date. Tests compare
    // both, so a grid that disagrees with the date is noticed. With April 1999 shown, cell 2005
    // gives day 1.
    int SelectedDay() const { return m_view->CellDayNumber(m_view->GetSelectedCell()); }

    CServicesFixture m_services;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<QWidget> m_host;
    // The router and the view are created with the host and are not deleted by name in this class.
    // Cleanup resets the host and then clears both pointers, so they are valid only between Open
    // and cleanup.
    CCommandRouter* m_router = nullptr;
    CVantryView* m_view = nullptr;
    CEventItem* m_undone = nullptr; // an event an undone step holds
};

// Sets up the services before the document. The view is not made here, because each test first
// fills the store and then calls Open with its own time. The last clicked column is static and
// outlives a list, so it is reset to keep one test's sorting out of the next test's row order.
void TestEventCommands::init() {
    m_services.Init(QDateTime(QDate(1999, 3, 1), QTime(10, 15, 2)));
    CEventListCtrl::ResetLastClickedColumn();
    m_doc = std::make_unique<CVantryDoc>();
}

// Tears down in reverse order of use. The view holds a raw pointer to the document, so the host
// goes first, then the document, and the services last.
void TestEventCommands::cleanup() {
    m_host.reset();
    m_view = nullptr;
    m_router = nullptr;
    m_undone = nullptr;
    m_doc.reset();
    m_services.Cleanup();
}

// Builds the window on the events added so far and makes the given time the present. Call it once
// per test, after the Add calls: it clears the modified flag, so a later IsModified reports only
// what the test itself did.
void TestEventCommands::Open(const QDateTime& now) {
    // The view opens on the clock's day, so the clock must be set before the view is built and
    // updated.
    m_services.Clock().Set(now);
    m_doc->SetModifiedFlag(false); // as a freshly opened calendar
    m_host = std::make_unique<QWidget>();
    m_router = new CCommandRouter(m_host.get());
    m_view = new CVantryView(m_doc.get(), m_router, m_host.get());
    m_host->resize(m_view->size());
    m_view->OnInitialUpdate();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    QCoreApplication::processEvents(); // the posted click of today's cell
}

CEventItem* TestEventCommands::Add(std::unique_ptr<CEventItem> event) {
    // The pointer is taken before the move, because the unique_ptr is empty afterwards.
    CEventItem* raw = event.get();
    m_doc->AddEvent(std::move(event));
    return raw;
}

// Queues a script for a sheet that is not open yet, so call it before the command that opens the
// sheet. The command returns only after the script has run, which is why work may capture the
// test's locals by reference.
void TestEventCommands::ScriptSheet(std::function<void(CEventSheet&)> work, bool ok) {
    // The script runs after ScriptSheet has returned, so work and ok are captured by value.
    m_services.Modal().Add([work, ok](QDialog* dialog) {
        auto* sheet = qobject_cast<CEventSheet*>(dialog);
        // A dialog of another type is closed as cancelled, so the command still returns and the
        // test's own checks report the failure.
        if (!sheet) {
            qWarning("the modal run was not the event sheet");
            dialog->reject();
            return kIdCancel;
        }
        work(*sheet);
        (ok ? sheet->OkButton() : sheet->CancelButton())->click();
        // The answer comes from the sheet's result, not from ok. If the sheet stays open because
        // it refuses the OK click, the modal run counts as cancelled.
        return sheet->result() == QDialog::Accepted ? kIdOk : kIdCancel;
    });
}

// Clears the old selection and then adds the events one by one; passing false keeps those already
// selected, so {a, b} ends with two selected rows. Each call must report 1.
void TestEventCommands::Select(std::initializer_list<const CEventItem*> events) {
    List()->clearSelection();
    for (const CEventItem* e : events)
        QVERIFY(List()->SelectEvent(e, false) == 1);
}

// Gives the rows in display order, with " *" after each selected one, so a single comparison
// covers content, order and selection. {"a", "b *"} means two rows with only the second selected.
QStringList TestEventCommands::ListTexts() const {
    QStringList texts;
    for (int r = 0; r < List()->GetItemCount(); ++r)
        texts << List()->GetItemText(r, 0) + (List()->IsRowSelected(r) ? QStringLiteral(" *") : QString());
    return texts;
}

// Asks the document instead of the list, so it shows what is stored whatever the view displays.
// The names are sorted, so the expected lists are alphabetical and say nothing about the time of
// day.
QStringList TestEventCommands::DayTexts(const COleDateTime& day) const {
    EventList events;
    m_doc->GetEventsOnDay(day, events);
    QStringList texts;
    for (const CEventItem* e : events)
        texts << e->GetDescription();
    texts.sort();
    return texts;
}

// Days of the week count from 1 for Sunday, so 4 is Wednesday and 2 is Monday. The expected day is
// the first one on or after the opening day that fits the rule, or the opening day itself when
// there is no rule or the sheet is cancelled.
void TestEventCommands::addEvent_data() {
    QTest::addColumn<QDate>("open");
    QTest::addColumn<int>("weeklyOn"); // day of week of a weekly rule, 0 for none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDate>("expected"); // the day the view shows afterwards

    QTest::newRow("weekly on Wednesday from a Monday moves to that Wednesday")
        << QDate(1999, 3, 1) << 4 << true << QDate(1999, 3, 3);
    // March 31, 1999 is a Wednesday, so the next Monday is April 5. This row makes the view change
    // month as well as day.
    QTest::newRow("weekly on Monday from the last Wednesday of March moves to April")
        << QDate(1999, 3, 31) << 2 << true << QDate(1999, 4, 5);
    QTest::newRow("an event that does not repeat stays on the chosen day")
        << QDate(1999, 3, 1) << 0 << true << QDate(1999, 3, 1);
    QTest::newRow("cancelled: no event and the day stays selected")
        << QDate(1999, 3, 1) << 4 << false << QDate(1999, 3, 1);
}

// Adds an event through the sheet and follows it to the view, the store and the list. The new
// event may start later than the day Add was used on, and the view must then move to its first
// occurrence.
void TestEventCommands::addEvent() {
    QFETCH(QDate, open);
    QFETCH(int, weeklyOn);
    QFETCH(bool, ok);
    QFETCH(QDate, expected);
    const COleDateTime target = Day(expected.year(), expected.month(), expected.day());
    // An event already on the target day, so "alone" is seen to hold.
    CEventItem* existing = Add(MakeEvent("Existing", target, 8));
    Open(QDateTime(open, QTime(10, 0)));
    const int cellBefore = m_view->GetSelectedCell();

    QString title;
    ScriptSheet(
        [&](CEventSheet& sheet) {
            title = sheet.windowTitle();
            GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Staff meeting");
            if (weeklyOn == 0)
                return;
            sheet.SetActivePage(2);
            QWidget* repeat = sheet.Page(2);
            GetDlgItemAs<QCheckBox>(repeat, 1092)->setChecked(true);
            // Each of the seven boxes is set, not just the wanted one, so a day the page may have
            // ticked by itself does not stay in the rule. For Wednesday, day 4, the ticked box is
            // 1136.
            for (int day = 1; day <= 7; ++day) // 1133 Sunday .. 1139 Saturday
                GetDlgItemAs<QCheckBox>(repeat, 1132 + day)->setChecked(day == weeklyOn);
        },
        ok);
    // The click returns only after the scripted sheet has closed, so the results can be checked at
    // once.
    Button(1057)->click();
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(title, QString("Add Event"));
    QCOMPARE(m_doc->GetEventCount(), ok ? 2 : 1);
    QCOMPARE(m_doc->IsModified(), ok);
    QCOMPARE(DateText(m_view->GetSelectedDate()), expected.toString(Qt::ISODate));
    QCOMPARE(SelectedDay(), expected.day());
    // The month box counts from 0, so April is index 3.
    QCOMPARE(GetDlgItemAs<QComboBox>(m_view, 1035)->currentIndex(), expected.month() - 1);
    if (!ok) {
        QCOMPARE(m_view->GetSelectedCell(), cellBefore);
        QCOMPARE(ListTexts(), QStringList({"Existing"}));
        return;
    }
    // The button gives back no pointer to the new event. It is found by taking the known event out
    // of the day's events, which must leave exactly one.
    EventList added;
    m_doc->GetEventsOnDay(target, added);
    added.removeAll(existing);
    QCOMPARE(added.size(), 1);
    CEventItem* event = added.first();
    QCOMPARE(DateText(event->GetStartDate()), expected.toString(Qt::ISODate));
    QCOMPARE(event->IsRepeating(), weeklyOn != 0);
    // Add proposes 00:00, so the new event sorts first; it alone is selected.
    QCOMPARE(ListTexts(), QStringList({"Staff meeting *", "Existing"}));
    QCOMPARE(List()->GetFirstSelected(), event);
    QCOMPARE(GetDlgItemAs<QGroupBox>(m_view, 1053)->title(), QString("E&vents on ") + FormatLongDate(target));
    QVERIFY(Button(1059)->isEnabled());
}

void TestEventCommands::modifyRepeatingFromLaterDay_data() {
    QTest::addColumn<QString>("via");
    QTest::newRow("menu command") << "menu";
    QTest::newRow("Modify button") << "button";
    QTest::newRow("double click on the row") << "double click";
}

// Choir repeats on Wednesdays from March 3 and is opened on its occurrence of the 17th. Editing
// changes the one stored event, so the start date stays the 3rd and the view goes there. Each way
// of starting the command must give the same result.
void TestEventCommands::modifyRepeatingFromLaterDay() {
    QFETCH(QString, via);
    auto choir = MakeEvent("Choir", Day(1999, 3, 3), 19);
    MakeWeekly(*choir, 4);
    CEventItem* weekly = Add(std::move(choir));
    Add(MakeEvent("Dentist", Day(1999, 3, 17), 10));
    Open(QDateTime(QDate(1999, 3, 17), QTime(10, 0)));
    QCOMPARE(ListTexts(), QStringList({"Dentist", "Choir"}));
    Select({weekly});

    QString title;
    ScriptSheet([&](CEventSheet& sheet) {
        title = sheet.windowTitle();
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("Choir practice");
    });
    if (via == "menu") {
        QVERIFY(m_router->Send(kCmdModify));
    } else if (via == "button") {
        Button(1059)->click();
    } else {
        // Row 1 is Choir, because Dentist at 10 sorts before Choir at 19, as checked above.
        const QPoint row = List()->visualRect(List()->model()->index(1, 0)).center();
        // The double click goes to the window, not straight to the list, so Qt delivers it as it
        // would a real one. The point must therefore be mapped from the list's viewport to the
        // host.
        QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, {},
                           List()->viewport()->mapTo(m_host.get(), row));
    }
    QCOMPARE(m_services.Modal().Runs(), 1);
    // The sheet is titled with the day it was opened from, not the start date.
    QCOMPARE(title, QString("Modify Event - Wednesday, March 17, 1999"));
    QCOMPARE(weekly->GetDescription(), QString("Choir practice"));
    QCOMPARE(DateText(weekly->GetStartDate()), QString("1999-03-03"));
    QVERIFY(m_doc->IsModified());
    // The view moves to the start date with the event alone selected.
    QCOMPARE(DateText(m_view->GetSelectedDate()), QString("1999-03-03"));
    QCOMPARE(SelectedDay(), 3);
    QCOMPARE(ListTexts(), QStringList({"Choir practice *"}));
    // Still two events: Modify changes the stored one and adds no copy.
    QCOMPARE(m_doc->GetEventCount(), 2);
}

// Changes only the start date, so the event has to leave one day and one month for another. Two
// clicks take March 30 past the 31st to April 1, and the view must follow it into April.
void TestEventCommands::modifyMovingToAnotherMonth() {
    CEventItem* tax = Add(MakeEvent("Tax return", Day(1999, 3, 30), 9));
    Add(MakeEvent("Other", Day(1999, 4, 1), 8));
    Open(QDateTime(QDate(1999, 3, 30), QTime(10, 0)));
    Select({tax});
    QString startShown;
    ScriptSheet([&](CEventSheet& sheet) {
        // Control ids are unique only within their own window. On this page 1060 is the start date
        // field, while in the view 1060 is the Display button.
        auto* spin = GetDlgItemAs<CSpinArrows>(sheet.Page(0), 1088);
        spin->Click(1);
        spin->Click(1);
        startShown = GetDlgItemAs<QLineEdit>(sheet.Page(0), 1060)->text();
    });
    QVERIFY(m_router->Send(kCmdModify));
    QCOMPARE(startShown, QString("Thursday, April 1, 1999"));
    QCOMPARE(DateText(tax->GetStartDate()), QString("1999-04-01"));
    // April is shown with the 1st selected (a Thursday: the fifth cell with Sunday first).
    QCOMPARE(GetDlgItemAs<QComboBox>(m_view, 1035)->currentIndex(), 3);
    QCOMPARE(GetDlgItemAs<QLineEdit>(m_view, 1048)->text(), QString("1999"));
    QCOMPARE(m_view->GetSelectedCell(), 2005);
    QCOMPARE(DateText(m_view->GetSelectedDate()), QString("1999-04-01"));
    QCOMPARE(ListTexts(), QStringList({"Other", "Tax return *"}));
    // Filed under its new day only.
    QCOMPARE(DayTexts(Day(1999, 3, 30)), QStringList());
    // The array of March 30 is still found after the move but is empty. Keys are the date as year,
    // month and day without separators.
    QCOMPARE(m_doc->FindDayArray("19990330")->GetSize(), 0);
    QCOMPARE(DayTexts(Day(1999, 4, 1)), QStringList({"Other", "Tax return"}));
}

// Display needs exactly one selected row and only reads. The document stays unmodified and the
// selection is the same after the dialog closes.
void TestEventCommands::displayShowsTheSelectedEvent() {
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    CEventItem* b = Add(MakeEvent("b", Day(2015, 2, 14), 9));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // Two rows: neither the button nor the command is offered.
    Select({a, b});
    QVERIFY(!Button(1060)->isEnabled());
    QVERIFY(!m_router->Send(kCmdDisplay));

    Select({b});
    QString title, text;
    // ScriptSheet cannot be used here because it expects the event sheet. If another dialog
    // opened, title and text would stay empty and the comparisons below would fail.
    m_services.Modal().Add([&](QDialog* dialog) {
        if (auto* dlg = qobject_cast<CEventTextDlg*>(dialog)) {
            title = dlg->windowTitle();
            text = dlg->Text();
        }
        dialog->accept();
        return kIdOk;
    });
    Button(1060)->click();
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(title, QString("Display Event - Saturday, February 14, 2015"));
    QVERIFY2(text.startsWith("Description:  b\r\n"), qPrintable(text));
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(ListTexts(), QStringList({"a", "b *"}));
}

// Each row combines the confirmation setting, the number of selected events and the answer. Only
// Yes deletes; No and Cancel both keep everything. The question is asked once for the whole
// selection and its wording follows the number of events.
void TestEventCommands::deleteEvents_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("answer"); // MsgResult, 0 when no question is expected
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("question");

    QTest::newRow("ConfirmDeletions 0 deletes without a question") << false << 2 << 0 << true << true << "";
    QTest::newRow("one event, Yes deletes it")
        << true << 1 << int(MsgResult::Yes) << false << true << "Delete selected event?";
    QTest::newRow("two events, asked once, Yes deletes both")
        << true << 2 << int(MsgResult::Yes) << true << true << "Delete selected events?";
    QTest::newRow("No keeps the events")
        << true << 2 << int(MsgResult::No) << false << false << "Delete selected events?";
    QTest::newRow("Cancel keeps the event")
        << true << 1 << int(MsgResult::Cancel) << true << false << "Delete selected event?";
}

// Selects the first one or two of three events, deletes through the command or the button, and
// checks store, list and enabled state together. The third event is never selected, so it shows
// that nothing else is removed.
void TestEventCommands::deleteEvents() {
    QFETCH(bool, confirm);
    QFETCH(int, selected);
    QFETCH(int, answer);
    QFETCH(bool, viaMenu);
    QFETCH(bool, deleted);
    QFETCH(QString, question);
    QVERIFY(CSettingsSection::WriteConfirmDeletions(confirm));
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    CEventItem* b = Add(MakeEvent("b", Day(2015, 2, 14), 9));
    Add(MakeEvent("c", Day(2015, 2, 14), 10));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    if (selected == 1)
        Select({a});
    else
        Select({a, b});
    // An answer is queued only where a question is expected. With confirmation off, the box list
    // must stay empty.
    if (answer)
        m_services.Boxes().Answer(MsgResult(answer));

    if (viaMenu)
        QVERIFY(m_router->Send(kCmdDelete));
    else
        Button(1089)->click();

    const auto& shown = m_services.Boxes().Shown();
    QCOMPARE(shown.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(shown[0].text, question);
        QCOMPARE(shown[0].icon, MsgIcon::Question);
        QCOMPARE(shown[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(shown[0].helpContext, 146);
    }
    const QStringList all = {"a", "b", "c"};
    // The selection always starts at a, so dropping the first selected names leaves the survivors.
    // With two selected, only c is left.
    const QStringList left = deleted ? all.mid(selected) : all;
    QCOMPARE(DayTexts(Day(2015, 2, 14)), left);
    QCOMPARE(m_doc->GetEventCount(), int(left.size()));
    QCOMPARE(m_doc->IsModified(), deleted);
    QCOMPARE(List()->GetItemCount(), int(left.size()));
    // When the user declines, the selection stays as it was and Delete stays enabled. After a
    // deletion no row is selected and Delete is disabled.
    QCOMPARE(List()->GetSelectedCount(), deleted ? 0 : selected);
    QCOMPARE(Button(1089)->isEnabled(), !deleted);
    QCOMPARE(Enabled(kCmdDelete), !deleted);
}

// One daily event covers the 14th and the 15th, so deleting it on the 14th empties a second day
// that is not the selected one. That day's cell must be repainted too, although the command was
// not given there.
void TestEventCommands::lastEventOfADayLeavesItsCellWhite() {
    QVERIFY(CSettingsSection::WriteConfirmDeletions(false));
    // February 2015 starts in cell 2001 (Sunday first): day n is cell 2000 + n.
    auto daily = MakeEvent("daily", Day(2015, 2, 14));
    MakeDaily(*daily, Day(2015, 2, 15));
    CEventItem* event = Add(std::move(daily));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    const QColor buttonFace = m_view->palette().color(QPalette::Active, QPalette::Button);
    // Renders the cell into an image and reads a pixel next to its corner, so the check sees the
    // drawn background and not just the colour the view intends.
    const auto corner = [this](int id) { return m_view->GetDayCell(id)->grab().toImage().pixelColor(1, 1); };
    QCOMPARE(corner(2015), buttonFace);
    // Already modified: the repaint that follows a change of the modified flag does not come.
    m_doc->SetModifiedFlag(true);
    // Lets any repaint caused by setting the flag finish first, so the counter below does not
    // count it.
    QCoreApplication::processEvents();
    // Created after the first grab, because grabbing a cell also makes it paint. The cell owns the
    // counter, so it needs no delete.
    auto* paints = new CPaintCounter(m_view->GetDayCell(2015));

    Select({event});
    QVERIFY(m_router->Send(kCmdDelete));
    QCOMPARE(m_doc->GetEventCount(), 0);
    // The cell of the 15th is repainted, now white.
    QTRY_VERIFY(paints->count > 0);
    // Checks the kind the view works out for the cell; the pixel check after it confirms what was
    // drawn.
    QCOMPARE(m_view->CellColourKind(*m_view->GetDayCell(2015)), DayCellKind::Plain);
    QCOMPARE(corner(2015), QColor(Qt::white));
    // Leaving the 14th shows it white too.
    QVERIFY(m_router->Send(kCmdNextDay));
    QCOMPARE(m_view->CellColourKind(*m_view->GetDayCell(2014)), DayCellKind::Plain);
    QCOMPARE(corner(2014), QColor(Qt::white));
}

// Copies two events, moves on a day and pastes. A single event lands on the new day, while a
// repeating one keeps its rule and starts on the first day from there that fits it. Copying alone
// must leave the document unmodified.
void TestEventCommands::copyMovePaste() {
    // Tuesday 10 February 2015: a lunch that day and a weekly Tuesday stand-up from the 3rd.
    CEventItem* lunch = Add(MakeEvent("lunch", Day(2015, 2, 10), 12));
    auto standupEvent = MakeEvent("stand-up", Day(2015, 2, 3), 9);
    MakeWeekly(*standupEvent, 3);
    CEventItem* standup = Add(std::move(standupEvent));
    Open(QDateTime(QDate(2015, 2, 10), QTime(10, 0)));
    Select({lunch, standup});
    QVERIFY(!Enabled(kCmdPaste));
    QVERIFY(m_router->Send(kCmdCopy));
    QCOMPARE(m_doc->GetClipboardCount(), 2);
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(ListTexts(), QStringList({"stand-up *", "lunch *"}));
    QVERIFY(Enabled(kCmdPaste));

    QVERIFY(m_router->Send(kCmdNextDay));
    QVERIFY(m_router->Send(kCmdPaste));
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->GetEventCount(), 4);
    QCOMPARE(m_doc->GetClipboardCount(), 2);
    // The copy of the lunch lands on the 11th; the stand-up's on its next Tuesday, the 17th.
    QCOMPARE(ListTexts(), QStringList({"lunch *"}));
    // The row has the same text as the original, so the pointers are compared to show that it is a
    // new event.
    QVERIFY(List()->GetEvent(0) != lunch);
    QCOMPARE(DayTexts(Day(2015, 2, 11)), QStringList({"lunch"}));
    // Two stand-ups fall on the 17th: an occurrence of the series that began on the 3rd, and the
    // first day of the pasted series.
    QCOMPARE(DayTexts(Day(2015, 2, 17)), QStringList({"stand-up", "stand-up"}));
    // The originals stay where they were.
    QCOMPARE(DayTexts(Day(2015, 2, 10)), QStringList({"lunch", "stand-up"}));
    QCOMPARE(DateText(lunch->GetStartDate()), QString("2015-02-10"));
    QCOMPARE(DateText(standup->GetStartDate()), QString("2015-02-03"));
    // A repeating event is filed only under its start date. The array of the 17th therefore holds
    // just the copy, although the day shows two stand-ups.
    QCOMPARE(m_doc->FindDayArray("20150217")->GetSize(), 1);
    QCOMPARE(m_doc->GetRepeatingCount(), 2);
    QVERIFY(Button(1089)->isEnabled());
}

// The clipboard belongs to the document object and not to the calendar loaded in it, so a copied
// event can be pasted after another file is opened. The test then saves and reloads to show that
// the pasted event is stored completely.
void TestEventCommands::copyOpenAnotherCalendarPaste() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString other = files.filePath("other.orv");
    {
        // The inner scope ends this document once its file is written. The main document later
        // loads that file.
        CVantryDoc b;
        b.AddEvent(MakeEvent("in B", Day(2015, 2, 14), 8));
        QVERIFY(b.OnSaveDocument(other, false).ok);
    }
    auto fromA = MakeEvent("from A", Day(2015, 2, 14), 10);
    fromA->m_notify.SetOn(true);
    fromA->m_notify.SetReminder(0, 15);
    // The reminder is marked as acknowledged so that the paste can be seen to clear the mark while
    // leaving the reminder on.
    fromA->m_notify.SetAcknowledged(COleDateTime(2015, 2, 14, 9, 50, 0));
    CEventItem* a = Add(std::move(fromA));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    Select({a});
    QVERIFY(m_router->Send(kCmdCopy));

    // Opening another calendar empties the store, not its clipboard.
    const SDocResult opened = m_doc->OnOpenDocument(other);
    QVERIFY(opened.ok);
    // The test updates the view by hand after opening the file. The list fills only after a click
    // posted to the event loop, hence the waiting comparison that follows.
    m_view->OnInitialUpdate();
    QTRY_COMPARE(ListTexts(), QStringList({"in B"}));
    QCOMPARE(m_doc->GetClipboardCount(), 1);
    QVERIFY(Enabled(kCmdPaste));
    QVERIFY(m_router->Send(kCmdPaste));
    QCOMPARE(ListTexts(), QStringList({"in B", "from A *"}));
    QCOMPARE(m_doc->GetEventCount(), 2);
    QVERIFY(m_doc->IsModified());
    // The pasted event is taken from the list. The pointer a referred to the calendar that was
    // open before and must not be used from here on.
    const CEventItem* pasted = List()->GetFirstSelected();
    QVERIFY(pasted->m_notify.IsOn());
    QVERIFY(pasted->m_notify.GetAcknowledged().IsNull());

    // Saved, the calendar opens again unchanged.
    QVERIFY(m_doc->OnSaveDocument(other, false).ok);
    QVERIFY(!m_doc->IsModified());
    CVantryDoc reopened;
    QVERIFY(reopened.OnOpenDocument(other).ok);
    QCOMPARE(reopened.GetEventCount(), 2);
    // Comparing the saved bytes covers everything that is written to a file, without listing
    // fields.
    QCOMPARE(reopened.SaveToBytes(), m_doc->SaveToBytes());
}

// Cuts two events whose reminders are acknowledged and pastes them twice. Each paste must create
// separate new events with fresh reminders, and the clipboard must not be used up.
void TestEventCommands::cutTwoPasteTwice() {
    const COleDateTime acknowledged(2015, 2, 14, 7, 50, 0);
    QList<CEventItem*> events;
    for (const char* name : {"a", "b"}) {
        auto e = MakeEvent(name, Day(2015, 2, 14), name[0] == 'a' ? 8 : 9);
        e->m_notify.SetOn(true);
        e->m_notify.SetReminder(0, 15);
        e->m_notify.SetAcknowledged(acknowledged);
        events << Add(std::move(e));
    }
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    Select({events[0], events[1]});
    QVERIFY(m_router->Send(kCmdCut));
    // Cut asks nothing; the clipboard holds the rows from the last up.
    QVERIFY(m_services.Boxes().Shown().isEmpty());
    QCOMPARE(m_doc->GetEventCount(), 0);
    QCOMPARE(List()->GetItemCount(), 0);
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->GetClipboardCount(), 2);
    QCOMPARE(m_doc->GetClipboardEvent(0)->GetDescription(), QString("b"));
    QCOMPARE(m_doc->GetClipboardEvent(1)->GetDescription(), QString("a"));
    QVERIFY(!Button(1089)->isEnabled());
    QVERIFY(!Enabled(kCmdCut));

    QVERIFY(m_router->Send(kCmdPaste));
    // Paste takes the clipboard in order, b and then a, and selects each new event alone. The last
    // one pasted, a, is therefore the one left selected.
    QCOMPARE(ListTexts(), QStringList({"a *", "b"}));
    QVERIFY(m_router->Send(kCmdPaste));
    // The second a has the same time as the first and is listed after it; the star shows that the
    // later one is the new event.
    QCOMPARE(ListTexts(), QStringList({"a", "a *", "b", "b"}));
    QCOMPARE(m_doc->GetEventCount(), 4);
    // New events that remind afresh.
    for (const CEventItem* e : m_doc->GetAllEvents()) {
        QVERIFY(e->m_notify.IsOn());
        QVERIFY(e->m_notify.GetAcknowledged().IsNull());
    }
    QCOMPARE(m_doc->GetClipboardCount(), 2);
}

// The blocker is the middle one of three pasted events, so the rows on the target day show whether
// the paste stopped there or went on. Only p means it stopped; all three mean it continued.
void TestEventCommands::pasteRangeMessages_data() {
    QTest::addColumn<bool>("yearly"); // the blocker: yearly on March 1, else daily up to March 1
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("pasted"); // rows on the target day afterwards
    QTest::addColumn<QString>("message");

    const QString after2100 = "The next occurrence of \"blocker\" will be after the year 2100.  Orvana only "
                              "tracks events from 1900 to 2100.  Consequently this event will not be pasted.";
    const QString afterTo =
        "The next occurrence of \"blocker\" will be Tuesday, March 2, 2100 which is later than the \"To\" "
        "date "
        "of Monday, March 1, 2100.  Consequently, this event will be pasted, but it will be effective "
        "indefinitely.";
    // Pasting on March 2, 2100 puts the next March 1 in 2101, beyond the last year allowed. The
    // event cannot be pasted at all, so OK and Cancel both stop the paste.
    QTest::newRow("560 answered OK: the paste stops at it")
        << true << int(MsgResult::Ok) << QStringList({"p *"}) << after2100;
    QTest::newRow("560 answered Cancel: the paste stops at it")
        << true << int(MsgResult::Cancel) << QStringList({"p *"}) << after2100;
    // A daily rule would next occur on March 2, one day after its end date of March 1. OK pastes
    // it without an end date and goes on to q; Cancel leaves it out and stops.
    QTest::newRow("561 answered OK: pasted effective indefinitely, the paste goes on")
        << false << int(MsgResult::Ok) << QStringList({"q *", "blocker", "p"}) << afterTo;
    QTest::newRow("561 answered Cancel: the paste stops at it")
        << false << int(MsgResult::Cancel) << QStringList({"p *"}) << afterTo;
}

// Copies three events on March 1, 2100 and pastes them on the next day with one queued answer. A
// single message must appear, and the originals and the clipboard must come through unchanged.
void TestEventCommands::pasteRangeMessages() {
    QFETCH(bool, yearly);
    QFETCH(int, answer);
    QFETCH(QStringList, pasted);
    QFETCH(QString, message);
    // Rows q, blocker, p by begin time: the clipboard holds p, blocker, q.
    CEventItem* q = Add(MakeEvent("q", Day(2100, 3, 1), 7));
    auto blockerEvent = MakeEvent("blocker", Day(2100, 3, 1), 8);
    if (yearly)
        MakeYearly(*blockerEvent, 3, 1);
    else
        MakeDaily(*blockerEvent, Day(2100, 3, 1));
    CEventItem* blocker = Add(std::move(blockerEvent));
    CEventItem* p = Add(MakeEvent("p", Day(2100, 3, 1), 9));
    Open(QDateTime(QDate(2100, 3, 1), QTime(10, 0)));
    Select({q, blocker, p});
    QVERIFY(m_router->Send(kCmdCopy));
    QVERIFY(m_router->Send(kCmdNextDay));
    m_services.Boxes().Answer(MsgResult(answer));
    QVERIFY(m_router->Send(kCmdPaste));

    const auto& shown = m_services.Boxes().Shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, message);
    QCOMPARE(shown[0].icon, yearly ? MsgIcon::Warning : MsgIcon::Information);
    QCOMPARE(shown[0].buttons, MsgButtons::OkCancel);
    QCOMPARE(shown[0].helpContext, yearly ? 134 : 135);
    QCOMPARE(ListTexts(), pasted);
    // The three originals stay on March 1, so the total is 3 plus the pasted rows: 4 when the
    // paste stops after p, 6 when it goes on.
    QCOMPARE(m_doc->GetEventCount(), 3 + int(pasted.size()));
    QCOMPARE(m_doc->GetClipboardCount(), 3);
    // Only the row with the daily blocker answered OK pastes all three. There the copy must start
    // on the target day and have a null end date, which means it goes on indefinitely.
    if (pasted.size() == 3) {
        EventList onDay;
        m_doc->GetEventsOnDay(Day(2100, 3, 2), onDay);
        for (const CEventItem* e : onDay)
            if (e->GetDescription() == "blocker") {
                QCOMPARE(DateText(e->GetStartDate()), QString("2100-03-02"));
                QVERIFY(e->m_repeat.GetEndDate().IsNull());
            }
        // The copy in the clipboard keeps its "To" date.
        QVERIFY(m_doc->GetClipboardEvent(1)->m_repeat.GetEndDate().IsValid());
    }
}

// Selection and clipboard vary separately, which shows that Paste depends on the clipboard alone
// and the other editing commands on the selection alone.
void TestEventCommands::enableRules_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("clipboard");
    QTest::newRow("no row, empty clipboard") << 0 << false;
    QTest::newRow("one row, empty clipboard") << 1 << false;
    QTest::newRow("two rows, empty clipboard") << 2 << false;
    QTest::newRow("no row, clipboard filled") << 0 << true;
    QTest::newRow("two rows, clipboard filled") << 2 << true;
}

// Fills the clipboard through the document, so the starting state does not depend on the Copy
// command. Then compares the router's answer, the shared action and the view's buttons with one
// set of rules.
void TestEventCommands::enableRules() {
    QFETCH(int, selected);
    QFETCH(bool, clipboard);
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    CEventItem* b = Add(MakeEvent("b", Day(2015, 2, 14), 9));
    if (clipboard)
        m_doc->CopyToClipboard(a);
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    if (selected == 0)
        List()->clearSelection();
    else if (selected == 1)
        Select({b});
    else
        Select({a, b});

    // Display and Modify need exactly one selected row; Delete, Cut and Copy need at least one.
    // Paste needs a filled clipboard and no selection.
    const std::pair<int, bool> commands[] = {
        {kCmdAdd, true},
        {kCmdDisplay, selected == 1},
        {kCmdModify, selected == 1},
        {kCmdDelete, selected > 0},
        {kCmdCut, selected > 0},
        {kCmdCopy, selected > 0},
        {kCmdPaste, clipboard},
        {kCmdRestoreColumnWidths, true},
        {kCmdViewWeek, true},
        {kCmdDisplayReminders, true}, // the store holds events
        {kCmdDeleteExpired, true},    // the store holds events
        {kCmdSettings, true},
        {kCmdSearch, true},
        {kCmdPreviousSearchResults, false}, // no search has run
        {kCmdFilePrint, true},
        {kCmdFilePrintDirect, true},
        {kCmdFilePrintPreview, true},
        {kCmdFilePrintSetup, true},
    };
    // The router's answer and its action are checked separately, because a stale action would show
    // the wrong state in a menu even when the query is right.
    for (const auto& [id, on] : commands) {
        QVERIFY2(Enabled(id) == on, qPrintable(QString::number(id)));
        // Menus, context menus, the toolbar and the keys all use the command's action.
        QVERIFY2(m_router->Action(id)->isEnabled() == on, qPrintable(QString::number(id)));
    }
    // The buttons follow the commands: 1057 is Add, 1060 Display, 1059 Modify and 1089 Delete.
    const std::pair<int, bool> buttons[] = {
        {1057, true},         {1060, selected == 1}, {1059, selected == 1},
        {1089, selected > 0}, {1054, true},          {1070, true},
    };
    for (const auto& [id, on] : buttons)
        QVERIFY2(Button(id)->isEnabled() == on, qPrintable(QString::number(id)));

    // A command that is not offered does nothing when sent.
    QCOMPARE(m_router->Send(kCmdPaste), clipboard);
    QCOMPARE(m_doc->GetEventCount(), clipboard ? 3 : 2);
    QCOMPARE(m_services.Modal().Runs(), 0);
}

// Starts with one selected event and a filled clipboard, so every listed command is enabled. When
// they are all disabled afterwards, the year must be the reason.
void TestEventCommands::invalidYearDisablesEventCommands() {
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    m_doc->CopyToClipboard(a);
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    Select({a});
    const int eventCommands[] = {kCmdAdd, kCmdDisplay, kCmdModify, kCmdDelete,
                                 kCmdCut, kCmdCopy,    kCmdPaste,  kCmdRestoreColumnWidths};
    for (int id : eventCommands)
        QVERIFY2(Enabled(id), qPrintable(QString::number(id)));

    // Setting the text is enough; the view reacts while the year is still being typed.
    GetDlgItemAs<QLineEdit>(m_view, 1048)->setText("21");
    for (int id : eventCommands) {
        QVERIFY2(!Enabled(id), qPrintable(QString::number(id)));
        QVERIFY2(!m_router->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    for (int id : {1057, 1060, 1059, 1089, 1054, 1070})
        QVERIFY2(!Button(id)->isEnabled(), qPrintable(QString::number(id)));
    // Today stays available, so the user can get back to a valid date without finishing the year.
    QVERIFY(Enabled(kCmdToday));
    QVERIFY(!m_router->Send(kCmdPaste));
    QVERIFY(!m_router->Send(kCmdAdd));
    QCOMPARE(m_doc->GetEventCount(), 1);
    QCOMPARE(m_services.Modal().Runs(), 0);

    // A valid year again: the month's first day is listed, nothing selected.
    GetDlgItemAs<QLineEdit>(m_view, 1048)->setText("2015");
    QVERIFY(Enabled(kCmdAdd));
    QVERIFY(Enabled(kCmdPaste));
    // The clipboard survives the invalid year but the selection does not, so Paste comes back and
    // Copy stays disabled.
    QVERIFY(!Enabled(kCmdCopy));
    QVERIFY(Button(1057)->isEnabled());
}

// Presses the real keys with the focus in the list. Ctrl+C, Ctrl+V and Ctrl+X are checked along
// with the older Ctrl+Insert, Shift+Insert and Shift+Delete for copy, paste and cut.
void TestEventCommands::acceleratorsRunTheCommands() {
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // Qt delivers shortcuts only in the active window, so the test waits until the host is active
    // before pressing keys.
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    List()->setFocus();
    Select({a});

    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(m_doc->GetClipboardCount(), 1);
    QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_doc->GetEventCount(), 2);
    QCOMPARE(ListTexts(), QStringList({"a", "a *"}));
    QTest::keyClick(List(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(m_doc->GetEventCount(), 3);

    Select({a});
    QTest::keyClick(List(), Qt::Key_Insert, Qt::ControlModifier);
    // The clipboard already held one event, and the count stays 1: a new copy replaces the
    // contents instead of adding to them.
    QCOMPARE(m_doc->GetClipboardCount(), 1);
    QCOMPARE(m_doc->GetEventCount(), 3);
    QTest::keyClick(List(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(m_doc->GetEventCount(), 2);
    QCOMPARE(ListTexts(), QStringList({"a", "a"}));
    List()->selectAll();
    QTest::keyClick(List(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_doc->GetEventCount(), 0);
    // The cut of both remaining rows replaces the clipboard again, so it now holds 2.
    QCOMPARE(m_doc->GetClipboardCount(), 2);
    QVERIFY(m_services.Boxes().Shown().isEmpty());
}

// Keys and modifiers are stored as int and converted back when pressed. The keypad rows carry
// KeypadModifier, since Qt reports keypad keys with it.
void TestEventCommands::eventListKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selected"); // the event is selected in the list
    QTest::addColumn<QString>("sheet"); // the title of the sheet that opens, empty for none
    QTest::addColumn<int>("left");      // events left afterwards
    QTest::newRow("Delete deletes the selected event") << int(Qt::Key_Delete) << 0 << true << "" << 0;
    QTest::newRow("Delete on the keypad")
        << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << true << "" << 0;
    QTest::newRow("Delete without a selection does nothing") << int(Qt::Key_Delete) << 0 << false << "" << 1;
    QTest::newRow("Return modifies") << int(Qt::Key_Return) << 0 << true
                                     << "Modify Event - Saturday, February 14, 2015" << 1;
    QTest::newRow("Enter modifies") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true
                                    << "Modify Event - Saturday, February 14, 2015" << 1;
    QTest::newRow("Return without a selection does nothing") << int(Qt::Key_Return) << 0 << false << "" << 1;
    QTest::newRow("Insert adds on the selected day") << int(Qt::Key_Insert) << 0 << false << "Add Event" << 1;
    QTest::newRow("Shift+Delete still cuts")
        << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true << "" << 0;
}

// Sends one key to the list and checks which sheet opened, if any, and how many events are left.
// Plain keys act on the selection except Insert, which needs none.
void TestEventCommands::eventListKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, selected);
    QFETCH(QString, sheet);
    QFETCH(int, left);
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    // Without the question, Delete runs through and needs no queued answer.
    CSettingsSection::WriteConfirmDeletions(false);
    List()->setFocus();
    if (selected)
        Select({a});
    else
        List()->clearSelection();
    QString title;
    // A script is queued only when a sheet should open. It reads the title and then cancels, so
    // the number of events stays the same even for Insert.
    if (!sheet.isEmpty())
        ScriptSheet([&title](CEventSheet& s) { title = s.windowTitle(); }, false);
    QTest::keyClick(List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(title, sheet);
    QCOMPARE(m_services.Modal().Runs(), sheet.isEmpty() ? 0 : 1);
    QCOMPARE(m_doc->GetEventCount(), left);
}

// The methods defined after this line still belong to the test, because the generated code needs
// only the class declaration above.
QTEST_MAIN(TestEventCommands)
#include "tst_eventcommands.moc"

void TestEventCommands::undoAndRedoNameTheStep_data() {
    // Each row holds a function to run and the step name expected in the menu. The functions are
    // written inside a member of the class, so they may use its private members.
    QTest::addColumn<ViewCommand>("command");
    QTest::addColumn<QString>("step");
    using Run = ViewCommand;
    // The lambda is wrapped in Run because a value must have exactly the type of its column, and a
    // bare lambda has a type of its own.
    QTest::newRow("delete") << Run([](TestEventCommands& t) { QVERIFY(t.m_router->Send(kCmdDelete)); })
                            << "Delete";
    QTest::newRow("cut") << Run([](TestEventCommands& t) { QVERIFY(t.m_router->Send(kCmdCut)); }) << "Cut";
    // Copy changes nothing in the store and so makes no step; the name must come from Paste alone.
    QTest::newRow("copy and paste") << Run([](TestEventCommands& t) {
        QVERIFY(t.m_router->Send(kCmdCopy));
        QVERIFY(t.m_router->Send(kCmdPaste));
    }) << "Paste";
    QTest::newRow("modify") << Run([](TestEventCommands& t) {
        t.ScriptSheet(
            [](CEventSheet& sheet) { GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("renamed"); });
        QVERIFY(t.m_router->Send(kCmdModify));
    }) << "Modify";
    QTest::newRow("add") << Run([](TestEventCommands& t) {
        t.ScriptSheet(
            [](CEventSheet& sheet) { GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("new"); });
        QVERIFY(t.m_router->Send(kCmdAdd));
    }) << "Add";
}

// Takes the saved bytes before and after a command and requires Undo and Redo to restore each
// state exactly. The two starting events bypass the undo commands, so Undo is disabled at first.
void TestEventCommands::undoAndRedoNameTheStep() {
    QFETCH(ViewCommand, command);
    QFETCH(QString, step);
    QVERIFY(CSettingsSection::WriteConfirmDeletions(false));
    CEventItem* a = Add(MakeEvent("a", Day(2015, 2, 14), 8));
    Add(MakeEvent("b", Day(2015, 2, 14), 9));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    QVERIFY(!Enabled(kCmdUndo));
    QVERIFY(!Enabled(kCmdRedo));
    QCOMPARE(m_router->Query(kCmdUndo).text, QString("&Undo"));
    Select({a});
    const QByteArray before = m_doc->SaveToBytes();

    command(*this);
    const QByteArray after = m_doc->SaveToBytes();
    const QStringList listAfter = ListTexts();
    QVERIFY(after != before);
    QVERIFY(Enabled(kCmdUndo));
    // The step name follows the fixed label, so the text after a deletion is "&Undo Delete".
    QCOMPARE(m_router->Query(kCmdUndo).text, "&Undo " + step);
    QVERIFY(!Enabled(kCmdRedo));

    QVERIFY(m_router->Send(kCmdUndo));
    QCOMPARE(m_doc->SaveToBytes(), before);
    // Undoing the only step returns to the state Open marked as unmodified, so the flag must be
    // cleared again.
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(DayTexts(Day(2015, 2, 14)), QStringList({"a", "b"}));
    QCOMPARE(List()->GetItemCount(), 2); // the list follows the store
    QVERIFY(!Enabled(kCmdUndo));
    QCOMPARE(m_router->Query(kCmdRedo).text, "&Redo " + step);

    QVERIFY(m_router->Send(kCmdRedo));
    QCOMPARE(m_doc->SaveToBytes(), after);
    QVERIFY(m_doc->IsModified());
    // Compares only the number of rows. The stored texts also carry the selection marks, and this
    // check leaves the selection open.
    QCOMPARE(List()->GetItemCount(), int(listAfter.size()));
}

// Each row offers Remove, or the view's Delete, something the document does not hold. The call
// must be refused. The prepare function runs before the state is recorded, so whatever it does
// counts as the starting point.
void TestEventCommands::removingNothingStoredIsNoStep_data() {
    QTest::addColumn<ViewCommand>("prepare"); // before the state to keep is taken
    QTest::addColumn<ViewCommand>("remove");
    using Run = ViewCommand;
    const Run nothing = [](TestEventCommands&) {};
    QTest::newRow("an empty list") << nothing << Run([](TestEventCommands& t) {
        QVERIFY(!t.m_view->GetCommands()->Remove({}, "Delete"));
    });
    // The event lives on the stack and is passed twice, so this row covers a repeated pointer as
    // well as an unknown one.
    QTest::newRow("an event never stored, twice") << nothing << Run([](TestEventCommands& t) {
        CEventItem outside;
        QVERIFY(!t.m_view->GetCommands()->Remove({&outside, &outside}, "Delete"));
    });
    // This event has the same name, day and hour as one in the document. Matching by content
    // instead of by pointer would delete the wrong event.
    QTest::newRow("an event of another calendar") << nothing << Run([](TestEventCommands& t) {
        CVantryDoc other;
        CEventItem* theirs = other.AddEvent(MakeEvent("a", Day(2015, 2, 14), 8));
        QVERIFY(!t.m_view->GetCommands()->Remove({theirs}, "Cut"));
    });
    // The undone step holds the event; a new step would also lose its redo.
    QTest::newRow("an event whose addition was undone") << Run([](TestEventCommands& t) {
        CEventCommands* commands = t.m_view->GetCommands();
        CEventItem* added = commands->Add(MakeEvent("added", Day(2015, 2, 14), 7));
        // The second function cannot see the first one's locals, so the pointer is handed over
        // through the member. The event stays alive as long as the undone step does.
        t.m_undone = added;
        commands->Undo();
        QVERIFY(!t.m_doc->IsModified());
    }) << Run([](TestEventCommands& t) {
        QVERIFY(!t.m_view->GetCommands()->Remove({t.m_undone}, "Delete"));
    });
    QTest::newRow("the view's Delete with nothing selected") << nothing << Run([](TestEventCommands& t) {
        t.List()->clearSelection();
        QVERIFY(!t.m_router->Send(kCmdDelete));
    });
}

// Records the stack, the redo name and the list, runs the refused removal and requires all of them
// to be unchanged, with the document still unmodified.
void TestEventCommands::removingNothingStoredIsNoStep() {
    QFETCH(ViewCommand, prepare);
    QFETCH(ViewCommand, remove);
    QVERIFY(CSettingsSection::WriteConfirmDeletions(false));
    Add(MakeEvent("a", Day(2015, 2, 14), 8));
    Add(MakeEvent("b", Day(2015, 2, 14), 9));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    prepare(*this);
    CEventCommands* commands = m_view->GetCommands();
    // The count includes undone steps. After an undone addition it is 1 although nothing can be
    // undone; a new step would drop the redo entry and still leave the count at 1, so the redo
    // name is checked as well.
    const int steps = commands->Stack()->count();
    const QString redo = commands->RedoName();
    const QStringList list = ListTexts();

    remove(*this);
    QCOMPARE(commands->Stack()->count(), steps);
    QVERIFY(!commands->CanUndo());
    QCOMPARE(commands->RedoName(), redo);
    QVERIFY(!m_doc->IsModified());
    QVERIFY(!Enabled(kCmdUndo));
    QCOMPARE(DayTexts(Day(2015, 2, 14)), QStringList({"a", "b"}));
    QCOMPARE(ListTexts(), list);
}

// Changes the document directly and compares the list straight after each call, without running
// the event loop. The list must therefore update during the change itself.
void TestEventCommands::viewFollowsTheStore() {
    // Changes made by no command of the view (as another window makes them) reach the list and cells.
    CEventItem* a = Add(MakeEvent("a", Day(1999, 3, 1), 8));
    Open(QDateTime(QDate(1999, 3, 1), QTime(10, 0)));
    QCOMPARE(ListTexts(), QStringList({"a"}));
    // The cell is the counter's parent, but the counter is a local and is destroyed at the end of
    // the test, before cleanup deletes the cell.
    CPaintCounter cells(m_view->GetDayCell(m_view->GetSelectedCell()));

    CEventItem* b = m_doc->AddEvent(MakeEvent("b", Day(1999, 3, 1), 7));
    QCOMPARE(ListTexts(), QStringList({"b", "a"}));
    Select({a});
    // The edit is made on a copy and then applied to the stored event. The event keeps its
    // address, so a stays valid and its row stays selected under the new text.
    CEventItem edited(*a);
    edited.SetDescription("a2");
    m_doc->ApplyEdit(a, edited);
    QCOMPARE(ListTexts(), QStringList({"b", "a2 *"}));
    m_doc->RemoveEvent(b);
    QCOMPARE(ListTexts(), QStringList({"a2 *"}));
    // The event moves to a day that is not shown, so its row and the selection go together and
    // Delete is disabled.
    m_doc->MoveToDate(a, Day(1999, 3, 2));
    QCOMPARE(ListTexts(), QStringList());
    QVERIFY(!Enabled(kCmdDelete));
    // Painting waits for the event loop, unlike the list, so this check has to wait.
    QTRY_VERIFY(cells.count > 0);
}

// Every row starts one second before midnight. They differ in what the user was looking at, and
// the view must end on the new day in each case, even when the month or the year changes as well.
void TestEventCommands::dayChangeShowsToday_data() {
    QTest::addColumn<QDateTime>("lastTick"); // the last tick of the old day
    QTest::addColumn<ViewCommand>("look");   // what the user did before midnight
    using Run = ViewCommand;
    const Run stay([](TestEventCommands&) {});
    QTest::newRow("today shown") << QDateTime(QDate(1999, 3, 1), QTime(23, 59, 59)) << stay;
    QTest::newRow("another day of the month")
        << QDateTime(QDate(1999, 3, 1), QTime(23, 59, 59))
        << Run([](TestEventCommands& t) { t.m_view->SelectDay(20, true); });
    QTest::newRow("another month") << QDateTime(QDate(1999, 3, 1), QTime(23, 59, 59))
                                   << Run([](TestEventCommands& t) { t.m_view->OnNextMonth(); });
    QTest::newRow("the last day of the month") << QDateTime(QDate(1999, 3, 31), QTime(23, 59, 59)) << stay;
    QTest::newRow("the last day of the year") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << stay;
    QTest::newRow("a year being typed")
        << QDateTime(QDate(1999, 3, 1), QTime(23, 59, 59)) << Run([](TestEventCommands& t) {
               // "20" is not a valid year, so the calendar is disabled at midnight. The day change
               // must replace the half-typed text with the current year.
               GetDlgItemAs<QLineEdit>(t.m_view, 1048)->setText("20");
               QVERIFY(!t.m_view->IsCalendarEnabled());
           });
}

// Ticks once on the old day, lets the user look elsewhere, moves the clock past midnight and ticks
// again. All parts of the view, and the date Add proposes, must then agree on the new day.
void TestEventCommands::dayChangeShowsToday() {
    QFETCH(QDateTime, lastTick);
    QFETCH(ViewCommand, look);
    // After December 31, 1999 this gives January 1, 2000, which changes the day, the month and the
    // year at once.
    const QDate newDay = lastTick.date().addDays(1);
    const COleDateTime today = Day(newDay.year(), newDay.month(), newDay.day());
    Add(MakeEvent("Yesterday's", DayOf(today - COleDateTimeSpan(1.0))));
    Add(MakeEvent("Today's", today));
    Open(lastTick);
    // This tick belongs to the old day, so the later one is the first that sees a new date.
    m_view->OnTimerTick();
    look(*this);
    QCoreApplication::processEvents();
    // One second turns 23:59:59 into 00:00:00 of the next day.
    m_services.Clock().AddSecs(1);
    m_view->OnTimerTick();
    QCoreApplication::processEvents();

    // The highlight, the caption and the list name today.
    QCOMPARE(DateText(m_view->GetSelectedDate()), newDay.toString(Qt::ISODate));
    CDayCell* cell = m_view->GetDayCell(m_view->GetSelectedCell());
    // The cell is checked for null first, because the colour check below dereferences it.
    QVERIFY(cell && cell->isEnabled());
    QCOMPARE(SelectedDay(), newDay.day());
    QCOMPARE(m_view->CellColourKind(*cell), DayCellKind::Selected);
    QCOMPARE(GetDlgItemAs<QLineEdit>(m_view, 1048)->text(), QString::number(newDay.year()));
    QCOMPARE(GetDlgItemAs<QComboBox>(m_view, 1035)->currentIndex(), newDay.month() - 1);
    QCOMPARE(GetDlgItemAs<QGroupBox>(m_view, 1053)->title(), QString("E&vents on ") + FormatLongDate(today));
    QCOMPARE(ListTexts(), QStringList({"Today's"}));
    // So does Add.
    QString proposed;
    ScriptSheet([&](CEventSheet& sheet) {
        // Read before anything is typed, so this is the date the sheet itself proposes.
        proposed = DateText(sheet.WorkingCopy().GetStartDate());
        GetDlgItemAs<QLineEdit>(sheet.Page(0), 1056)->setText("New");
    });
    QVERIFY(m_router->Send(kCmdAdd));
    QCOMPARE(proposed, newDay.toString(Qt::ISODate));
    QCOMPARE(DayTexts(today), QStringList({"New", "Today's"}));
    QCOMPARE(SelectedDay(), newDay.day());
}
