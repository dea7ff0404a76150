// Tests of the month view: the grid with either first weekday, today's cell, clicks on the grid,
// navigation at the ends of the tracked range, the Year and Month boxes with the invalid-year state,
// the day's event list, the cell colours, the buttons, the context menus and the clock timer.
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/widgets/updown.h"
#include "profile/profile.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "store/vantrydoc.h"
#include "testdates.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/eventlistctrl.h"
#include "views/vantryview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

namespace {

// The commands that the invalid-year state switches off together. kCmdToday is left out on
// purpose, because it stays enabled then and is the way back to a valid year.
constexpr int kNavigation[] = {kCmdPreviousDay,   kCmdNextDay,   kCmdPreviousWeek, kCmdNextWeek,
                               kCmdPreviousMonth, kCmdNextMonth, kCmdPreviousYear, kCmdNextYear};

QLocale UsEnglish() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
QLocale UkEnglish() {
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// Compares days only. Both sides become ISO text, so a failed QCOMPARE prints two readable dates.
QString DateText(const COleDateTime& d) {
    return ToQDate(d).toString(Qt::ISODate);
}

// The date with its time of day, for comparisons.
QString Stamp(const COleDateTime& d) {
    // Built from the fields, so it is exact to the second. The time matters in
    // todayFromAnotherMonth, where the same date first carries 9:30:05 and then turns into the
    // plain day.
    const SDateFields f = d.GetFields();
    return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second)).toString(Qt::ISODate);
}

} // namespace

// A test adds its events, if it needs them, then calls Open, acts on the view and reads the state
// back through the view, its controls or the router. AddEvent works before or after Open because
// either one creates the document when there is none. The fake clock is the only fixture object
// shared by all tests; the profile, document, host window, router and view are made anew, and
// cleanup takes them down in a fixed order.
class TestVantryView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these three by name: initTestCase runs once before the first test, init and
    // cleanup run around every test function and, for a data-driven one, around every data row.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row and reads the columns with QFETCH.
    void grid_data();
    void grid();
    void todayCellIsPostedAndBracketed();
    void clickOnEnabledCellIsPosted();
    void greyCellClicks_data();
    void greyCellClicks();
    void doubleClickSelectsTheFirstClicksDay_data();
    void doubleClickSelectsTheFirstClicksDay();
    void navigation_data();
    void navigation();
    void navigationWithinMonthKeepsGrid();
    void todayFromAnotherMonth();
    void typingYearDigitByDigit_data();
    void typingYearDigitByDigit();
    void emptiedYearBoxThenToday();
    void yearSpinAndArrowKeys();
    void monthBoxChoosesFirstOfMonth();
    void wheelActsOnlyOnTheFocusedControl();
    void cellColourKinds();
    void cellsAreDrawnInTheirColours();
    void dayListKeepsRepeatingSelection();
    void listEmptiedBeforeContentsDeleted();
    void buttonsWithoutCommandsStayDisabled();
    void buttonsFollowTheirRules();
    void calendarContextMenu();
    void eventListContextMenu();
    void timerTickFollowsDayChange();
    void columnSettingsKeptInMainEventList();
    void mnemonicsReachTheirControls();

private:
    // Fixes now, builds the view on a shown host and runs the initial update.
    void Open(const QDateTime& now, const QLocale& locale = UsEnglish());
    // Returns a pointer that the document owns; it is valid only while the event stays in m_doc.
    CEventItem* AddEvent(const QString& description, const COleDateTime& start, bool daily = false,
                         int hour = 9);
    QWidget* Item(int id) const { return GetDlgItem(m_view, id); }
    template <typename T> T* ItemAs(int id) const { return GetDlgItemAs<T>(m_view, id); }
    CDayCell* Cell(int id) const { return m_view->GetDayCell(id); }
    // Clicks through the window, as the window system delivers it.
    void ClickAt(QWidget* w, QPoint pos = {});
    // The first visible cell showing day n greyed (from the start or from the end of the grid).
    int GreyCell(int day, bool fromEnd) const;
    // The title of the group box around the day's event list. It names the selected day and is
    // empty while the year is invalid.
    QString Caption() const { return ItemAs<QGroupBox>(1053)->title(); }
    // Asks the router to evaluate the command's rule now, so no earlier UpdateAll is needed.
    bool Enabled(int command) const { return m_router->Query(command).enabled; }

    // Holds the settings of one test. It has to outlive m_host, because the column settings are
    // written when the view is destroyed.
    std::unique_ptr<QTemporaryDir> m_profile;
    std::shared_ptr<CFakeClock> m_clock;
    // The view gets a raw pointer to it, so the document has to be released after m_host.
    std::unique_ptr<CVantryDoc> m_doc;
    // The top-level window and parent of the router and the view, which are therefore kept as raw
    // pointers and go when it goes.
    std::unique_ptr<QWidget> m_host;
    CCommandRouter* m_router = nullptr;
    CVantryView* m_view = nullptr;
};

void TestVantryView::initTestCase() {
    // The start time is only a first value; the tests set their own through Open or directly on
    // the clock.
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(2015, 2, 14), QTime(10, 15, 2)));
    SetClock(m_clock);
}

void TestVantryView::init() {
    // A fresh folder for each test, so column widths or a sort order saved by one test cannot show
    // up in the next.
    m_profile = std::make_unique<QTemporaryDir>();
    QVERIFY(m_profile->isValid());
    CProfile::SetProfileRoot(m_profile->path());
    // Called on the class and not on a list, so this state outlasts the list controls and has to
    // be reset by hand between tests.
    CEventListCtrl::ResetLastClickedColumn();
}

void TestVantryView::cleanup() {
    // The window goes first: the view inside it still uses the document and writes its column
    // settings to the profile while it is destroyed. Releasing m_doc or m_profile earlier would
    // pull them away from under it.
    m_host.reset();
    m_view = nullptr;
    m_router = nullptr;
    m_doc.reset();
    // Objects handed to deleteLater are destroyed only by an event loop, and none runs here.
    // Without this line such windows would still be counted by the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
    CProfile::SetProfileRoot({});
    m_profile.reset();
    // Open changes the locale of the whole process, so a test run with UkEnglish would otherwise
    // pass it on to tests that set none.
    QLocale::setDefault(UsEnglish());
}

void TestVantryView::Open(const QDateTime& now, const QLocale& locale) {
    // The locale and the clock are set before the view is built, since the headings, month names,
    // first weekday and today's cell all follow from them.
    QLocale::setDefault(locale);
    m_clock->Set(now);
    // Keeps a document that AddEvent has already filled, or one left from an earlier Open in the
    // same test.
    if (!m_doc)
        m_doc = std::make_unique<CVantryDoc>();
    m_host = std::make_unique<QWidget>();
    m_router = new CCommandRouter(m_host.get());
    m_view = new CVantryView(m_doc.get(), m_router, m_host.get());
    // The host takes the size the view gave itself, so every control lies inside the window and
    // can be hit by clicks sent through it.
    m_host->resize(m_view->size());
    m_view->OnInitialUpdate();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Without this step the tests would start with no selected cell and an empty list.
    // todayCellIsPostedAndBracketed avoids Open because it has to look at the moment before this
    // one.
    QCoreApplication::processEvents(); // the posted click of today's cell
}

CEventItem* TestVantryView::AddEvent(const QString& description, const COleDateTime& start, bool daily,
                                     int hour) {
    if (!m_doc)
        m_doc = std::make_unique<CVantryDoc>();
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetStartDate(start);
    e->m_begin.Set(hour, 0, true);
    // With daily set, the tests expect the event on its start day and on the days after it, but
    // not before: one starting on February 20 also shows on the 22nd and not on the 19th.
    if (daily)
        e->m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
    // Taken before the move, which leaves e empty.
    CEventItem* raw = e.get();
    m_doc->AddEvent(std::move(e));
    return raw;
}

void TestVantryView::ClickAt(QWidget* w, QPoint pos) {
    // QPoint::isNull is true for (0, 0), so the default argument means the centre. The exact top
    // left corner of a widget can therefore not be asked for.
    if (pos.isNull())
        pos = w->rect().center();
    // The event goes to the window in host coordinates, and Qt picks the widget under the point.
    // That way disabled cells, and cells that let the mouse through, react as they do for a user.
    QTest::mouseClick(m_host->windowHandle(), Qt::LeftButton, {}, w->mapTo(m_host.get(), pos));
}

// Enabled cells with the same number are passed over. In April 2015 with Sunday first, a 2 stands
// for April 2 (enabled) and for May 2 (greyed), and only the latter is returned. Returns -1 if
// there is none, which callers check before using the id.
int TestVantryView::GreyCell(int day, bool fromEnd) const {
    for (int i = 0; i < CVantryView::kCellCount; ++i) {
        const int id = fromEnd ? CVantryView::kLastCell - i : CVantryView::kFirstCell + i;
        // The hidden test matters most from the end: in a month of five rows the search first
        // walks through the hidden sixth row.
        if (!Cell(id)->isHidden() && !Cell(id)->isEnabled() && m_view->CellDayNumber(id) == day)
            return id;
    }
    return -1;
}

void TestVantryView::grid_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QString>("firstHeading");
    QTest::addColumn<int>("offset"); // column of the 1st
    // Five rows are expected unless offset plus the days of the month exceed 35: August 2015 with
    // Sunday first gives 6 + 31 = 37 and takes six.
    QTest::addColumn<int>("rows");

    // 0 + 28 fills exactly four rows, yet the fifth stays visible with March 1 to 7, so the grid
    // does not shrink below five rows.
    QTest::newRow("February 2015, Sunday first: four full rows, March greyed in the fifth")
        << UsEnglish() << QDate(2015, 2, 1) << "Sun" << 0 << 5;
    QTest::newRow("February 2015, Monday first: the 1st in the last column")
        << UkEnglish() << QDate(2015, 2, 1) << "Mon" << 6 << 5;
    QTest::newRow("August 2015, Sunday first: a 31-day month from column 6 takes six rows")
        << UsEnglish() << QDate(2015, 8, 1) << "Sun" << 6 << 6;
    // 5 + 31 = 36 is the smallest sum that needs a sixth row; the 31st stands alone in it,
    // followed by six greyed September days.
    QTest::newRow("August 2015, Monday first: the 31st opens the sixth row")
        << UkEnglish() << QDate(2015, 8, 1) << "Mon" << 5 << 6;
    QTest::newRow("June 2015, Sunday first: a 30-day month from column 1 takes five rows")
        << UsEnglish() << QDate(2015, 6, 1) << "Sun" << 1 << 5;
    QTest::newRow("March 2015, Monday first: six rows")
        << UkEnglish() << QDate(2015, 3, 1) << "Mon" << 6 << 6;
    // The first tracked month: the day before it lies outside the range but still fills its cell.
    QTest::newRow("January 1900, Sunday first: December 31, 1899 greyed")
        << UsEnglish() << QDate(1900, 1, 1) << "Sun" << 1 << 5;
    // The last tracked month: 2 + 31 = 33, so the last two cells of the fifth row show January 1
    // and 2, 2101, which are beyond the range.
    QTest::newRow("December 2100, Monday first") << UkEnglish() << QDate(2100, 12, 1) << "Mon" << 2 << 5;
}

void TestVantryView::grid() {
    QFETCH(QLocale, locale);
    QFETCH(QDate, month);
    QFETCH(QString, firstHeading);
    QFETCH(int, offset);
    QFETCH(int, rows);
    // Today lies in another month, so no cell is bracketed.
    Open(QDateTime(month.addMonths(month.year() == 2100 ? -1 : 1).addDays(3), QTime(8, 0)), locale);
    // Move to the month through the Year and Month boxes.
    ItemAs<QComboBox>(1035)->setCurrentIndex(month.month() - 1);
    // Only the Month box had to change. Today was placed a month later, or a month earlier for
    // December 2100, whose following month is out of range; in every row of the table that is
    // still the same year.
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString::number(month.year()));
    QCOMPARE(ItemAs<QComboBox>(1035)->currentText(), locale.monthName(month.month()));

    QCOMPARE(ItemAs<QLabel>(1036)->text(), firstHeading);
    for (int i = 0; i < 7; ++i) {
        // Qt numbers the weekdays from 1 for Monday to 7 for Sunday. With Sunday first, i = 0
        // gives (7 - 1 + 0) % 7 + 1 = 7 and i = 1 gives 7 % 7 + 1 = 1, which is Monday.
        const int qtDay = (int(locale.firstDayOfWeek()) - 1 + i) % 7 + 1;
        QCOMPARE(ItemAs<QLabel>(1036 + i)->text(), locale.dayName(qtDay, QLocale::ShortFormat));
    }

    // Cell i shows the day first - offset + i; only the days of the month are enabled.
    const QDate gridStart = month.addDays(-offset);
    for (int i = 0; i < CVantryView::kCellCount; ++i) {
        const int id = CVantryView::kFirstCell + i;
        const QDate shown = gridStart.addDays(i);
        const QString tag = QStringLiteral("cell %1").arg(id);
        // Rows are hidden as a whole: with five rows, every cell from i = 35 on. The text and
        // state of a hidden cell do not matter, so the loop skips them.
        QCOMPARE(Cell(id)->isHidden(), i / 7 >= rows);
        if (Cell(id)->isHidden())
            continue;
        QVERIFY2(Cell(id)->text() == QString::number(shown.day()), qPrintable(tag));
        // Comparing month numbers without the year is enough, because the grid reaches only into
        // the neighbouring months.
        QVERIFY2(Cell(id)->isEnabled() == (shown.month() == month.month()), qPrintable(tag));
    }
    // Choosing a month selects its 1st. With offset 6 that is cell 2007.
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(month.year(), month.month(), 1)));
    QCOMPARE(m_view->GetSelectedCell(), CVantryView::kFirstCell + offset);
}

// Builds the view by hand and does not call Open, since Open runs the event loop and would deliver
// the posted click before it can be observed.
void TestVantryView::todayCellIsPostedAndBracketed() {
    QLocale::setDefault(UsEnglish());
    m_clock->Set(QDateTime(QDate(2015, 2, 14), QTime(10, 15, 2)));
    m_doc = std::make_unique<CVantryDoc>();
    m_host = std::make_unique<QWidget>();
    m_router = new CCommandRouter(m_host.get());
    m_view = new CVantryView(m_doc.get(), m_router, m_host.get());
    AddEvent("Valentine", Day(2015, 2, 14));
    m_view->OnInitialUpdate();
    // Saturday the 14th, February 2015 starting on a Sunday: row 1, column 6.
    QCOMPARE(Cell(2014)->text(), QString("[14]"));
    // The day number is reported without the brackets, so code that works on days does not have to
    // parse the cell's text.
    QCOMPARE(m_view->CellDayNumber(2014), 14);
    // The click of today's cell is posted: nothing is selected until the event loop runs.
    QCOMPARE(m_view->GetSelectedCell(), -1);
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 0);
    // QTRY_COMPARE runs the event loop until the values match or the time is up; this is what
    // delivers the posted click.
    QTRY_COMPARE(m_view->GetSelectedCell(), 2014);
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 14)));
    QCOMPARE(Caption(), QString("E&vents on Saturday, February 14, 2015"));
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 1);
    QCOMPARE(ItemAs<QLabel>(1051)->text(), QString("[Saturday, February 14, 2015 10:15:02 AM]"));
}

void TestVantryView::clickOnEnabledCellIsPosted() {
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // The press reaches the view, which posts the cell's command: it runs from the event loop.
    QTest::mousePress(Cell(2010), Qt::LeftButton); // February 10
    // No events have been processed since the press, so today's cell is still the selected one.
    QCOMPARE(m_view->GetSelectedCell(), 2014);
    QTRY_COMPARE(m_view->GetSelectedCell(), 2010);
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 10)));
    // Completes the click so that no button counts as pressed when the next click is sent. The
    // selection was already made by the press.
    QTest::mouseRelease(Cell(2010), Qt::LeftButton);

    // Through the window: the cells let the clicks through to the view.
    ClickAt(Cell(2026));
    QTRY_COMPARE(m_view->GetSelectedCell(), 2026);
    QCOMPARE(Caption(), QString("E&vents on Thursday, February 26, 2015"));
    // A click on a weekday heading selects nothing.
    ClickAt(Item(1037));
    // A wrong selection would be posted too. Without running the events here, the next check would
    // pass before it could take effect.
    QCoreApplication::processEvents();
    QCOMPARE(m_view->GetSelectedCell(), 2026);
}

void TestVantryView::greyCellClicks_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("greyDay");
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<QDate>("selected");

    QTest::newRow("previous month's day in April 2015 shows March")
        << UsEnglish() << QDate(2015, 4, 15) << 30 << false << QDate(2015, 3, 30);
    QTest::newRow("next month's day in April 2015 shows May")
        << UsEnglish() << QDate(2015, 4, 15) << 2 << true << QDate(2015, 5, 2);
    // With Monday first, January 2015 begins on a Thursday, so the first three cells show December
    // 29 to 31.
    QTest::newRow("January 2015 greyed December 2014 day")
        << UkEnglish() << QDate(2015, 1, 20) << 29 << false << QDate(2014, 12, 29);
    // The view cannot go back beyond January 1900. It stays in the month and takes only the day
    // number from the cell, so the 31 becomes January 31.
    QTest::newRow("January 1900: a December 1899 day selects that day of January 1900")
        << UsEnglish() << QDate(1900, 1, 15) << 31 << false << QDate(1900, 1, 31);
    // The same rule at the upper end: January 2, 2101 is out of range, so the 2 becomes December
    // 2, 2100.
    QTest::newRow("December 2100: a January 2101 day selects that day of December 2100")
        << UkEnglish() << QDate(2100, 12, 15) << 2 << true << QDate(2100, 12, 2);
    // The limit blocks only the way forward; from the last month a greyed day at the start still
    // leads to November.
    QTest::newRow("December 2100: a November day still goes back")
        << UkEnglish() << QDate(2100, 12, 15) << 30 << false << QDate(2100, 11, 30);
}

void TestVantryView::greyCellClicks() {
    QFETCH(QLocale, locale);
    QFETCH(QDate, today);
    QFETCH(int, greyDay);
    QFETCH(bool, fromEnd);
    QFETCH(QDate, selected);
    Open(QDateTime(today, QTime(12, 0)), locale);
    const int cell = GreyCell(greyDay, fromEnd);
    // Guards against a table row whose day is not greyed in that month, which would otherwise pass
    // -1 on as a cell id.
    QVERIFY(cell != -1);
    ClickAt(Cell(cell));
    // The grid is rebuilt and the day is sent at once.
    QCOMPARE(DateText(m_view->GetSelectedDate()), selected.toString(Qt::ISODate));
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString::number(selected.year()));
    QCOMPARE(ItemAs<QComboBox>(1035)->currentIndex(), selected.month() - 1);
    const int id = m_view->GetSelectedCell();
    // The day now has another cell. March 30 was cell 2002 in the April 2015 grid and is cell 2030
    // in the March grid, so the id has to be read again after the click.
    QVERIFY(Cell(id)->isEnabled());
    QCOMPARE(m_view->CellDayNumber(id), selected.day());
    QCOMPARE(Caption(), QString("E&vents on ") + locale.toString(selected, QLocale::LongFormat));
}

void TestVantryView::doubleClickSelectsTheFirstClicksDay_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("greyDay"); // 0: the enabled cell of today's day + 3
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<QDate>("selected");
    // November 29 is in cell 2001 of the December grid. The first press rebuilds the grid for
    // November 2026, which starts on a Sunday, so the second press at the same point lands on the
    // enabled cell of November 1. It must not replace the first choice.
    QTest::newRow("grey 29 in December 2026 selects November 29, not November 1")
        << QDate(2026, 12, 15) << 29 << false << QDate(2026, 11, 29);
    QTest::newRow("grey 30 in December 2026 selects November 30")
        << QDate(2026, 12, 15) << 30 << false << QDate(2026, 11, 30);
    // The greyed May 2 is in cell 2035. In the May grid, which starts in column 5, that same cell
    // shows May 30 when the second press arrives.
    QTest::newRow("grey 2 of May in April 2015 selects May 2")
        << QDate(2015, 4, 15) << 2 << true << QDate(2015, 5, 2);
    // The case without a rebuild: both presses hit the same day.
    QTest::newRow("an enabled cell selects its day")
        << QDate(2015, 2, 14) << 0 << false << QDate(2015, 2, 17);
}

void TestVantryView::doubleClickSelectsTheFirstClicksDay() {
    QFETCH(QDate, today);
    QFETCH(int, greyDay);
    QFETCH(bool, fromEnd);
    QFETCH(QDate, selected);
    Open(QDateTime(today, QTime(12, 0)));
    // Today's cell is selected after Open, and with February 14 the cell three further on shows
    // the 17th.
    const int cell = greyDay == 0 ? m_view->GetSelectedCell() + 3 : GreyCell(greyDay, fromEnd);
    QVERIFY(cell != -1);
    // Worked out before the click, since both presses have to fall on the same point even when the
    // grid changes between them.
    const QPoint pos = Cell(cell)->mapTo(m_host.get(), Cell(cell)->rect().center());
    // Press, release, and the second press as a double click, through the window.
    QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, {}, pos);
    // Runs whatever the two presses have posted, so a late selection by the second one would show
    // in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(DateText(m_view->GetSelectedDate()), selected.toString(Qt::ISODate));
    QCOMPARE(m_view->CellDayNumber(m_view->GetSelectedCell()), selected.day());
    QCOMPARE(Caption(), QString("E&vents on ") + UsEnglish().toString(selected, QLocale::LongFormat));
}

void TestVantryView::navigation_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    // For a disabled command this equals start, which shows that the attempt changed nothing.
    QTest::addColumn<QDate>("after"); // the selected date afterwards

    // Gives the arguments fixed types, so a date can be written as {2015, 1, 31} and the columns
    // cannot get out of order.
    const auto row = [](const char* tag, QDate start, int command, bool enabled, QDate after) {
        QTest::newRow(tag) << start << command << enabled << after;
    };
    row("Next Day on January 31 shows February 1", {2015, 1, 31}, kCmdNextDay, true, {2015, 2, 1});
    row("Next Day on December 30, 2100", {2100, 12, 30}, kCmdNextDay, true, {2100, 12, 31});
    row("Next Day disabled on December 31, 2100", {2100, 12, 31}, kCmdNextDay, false, {2100, 12, 31});
    row("Previous Day on January 2, 1900", {1900, 1, 2}, kCmdPreviousDay, true, {1900, 1, 1});
    row("Previous Day disabled on January 1, 1900", {1900, 1, 1}, kCmdPreviousDay, false, {1900, 1, 1});
    row("Previous Day on March 1 shows February 28", {2015, 3, 1}, kCmdPreviousDay, true, {2015, 2, 28});
    // 24 + 7 = 31, the last tracked day, so the whole step still fits. One day later it would end
    // on January 1, 2101, and the next row expects the command to be disabled.
    row("Next Week on December 24, 2100", {2100, 12, 24}, kCmdNextWeek, true, {2100, 12, 31});
    row("Next Week disabled on December 25, 2100", {2100, 12, 25}, kCmdNextWeek, false, {2100, 12, 25});
    row("Next Week disabled on December 31, 2100", {2100, 12, 31}, kCmdNextWeek, false, {2100, 12, 31});
    row("Previous Week on January 8, 1900", {1900, 1, 8}, kCmdPreviousWeek, true, {1900, 1, 1});
    // 7 - 7 leads to December 31, 1899. A week step that does not fit is refused and not cut short
    // to January 1.
    row("Previous Week disabled on January 7, 1900", {1900, 1, 7}, kCmdPreviousWeek, false, {1900, 1, 7});
    row("Next Week across the year", {2014, 12, 29}, kCmdNextWeek, true, {2015, 1, 5});
    // Month and year steps select the 1st and drop the day, so the 31st never has to be fitted
    // into a shorter month.
    row("Next Month on January 31 selects February 1", {2015, 1, 31}, kCmdNextMonth, true, {2015, 2, 1});
    row("Next Month in November 2100", {2100, 11, 30}, kCmdNextMonth, true, {2100, 12, 1});
    // The rule looks at the month, not the day: both the first and the last day of December 2100
    // disable the command.
    row("Next Month disabled on December 1, 2100", {2100, 12, 1}, kCmdNextMonth, false, {2100, 12, 1});
    row("Next Month disabled on December 31, 2100", {2100, 12, 31}, kCmdNextMonth, false, {2100, 12, 31});
    row("Next Month from December wraps the year", {2015, 12, 10}, kCmdNextMonth, true, {2016, 1, 1});
    row("Previous Month in February 1900", {1900, 2, 28}, kCmdPreviousMonth, true, {1900, 1, 1});
    row("Previous Month disabled in January 1900", {1900, 1, 31}, kCmdPreviousMonth, false, {1900, 1, 31});
    row("Previous Month from January wraps the year", {2015, 1, 10}, kCmdPreviousMonth, true, {2014, 12, 1});
    row("Previous Year from 1901", {1901, 3, 15}, kCmdPreviousYear, true, {1900, 3, 1});
    // A full year back from any day in 1900 would leave the range, so even its last day disables
    // the command.
    row("Previous Year disabled on December 31, 1900", {1900, 12, 31}, kCmdPreviousYear, false,
        {1900, 12, 31});
    row("Previous Year disabled on January 1, 1900", {1900, 1, 1}, kCmdPreviousYear, false, {1900, 1, 1});
    // The day may lie anywhere in the year before the last one, because only the year and month
    // are carried over and the 1st is selected.
    row("Next Year from 2099", {2099, 12, 31}, kCmdNextYear, true, {2100, 12, 1});
    row("Next Year disabled on January 1, 2100", {2100, 1, 1}, kCmdNextYear, false, {2100, 1, 1});
    // 2017 has no February 29; going to the 1st avoids a date that does not exist.
    row("Next Year from February 29 selects February 1 of the next year", {2016, 2, 29}, kCmdNextYear, true,
        {2017, 2, 1});
}

void TestVantryView::navigation() {
    QFETCH(QDate, start);
    QFETCH(int, command);
    QFETCH(bool, enabled);
    QFETCH(QDate, after);
    Open(QDateTime(start, QTime(12, 0)));
    // Open has selected start as today's cell, so the command begins from this date.
    QCOMPARE(DateText(m_view->GetSelectedDate()), start.toString(Qt::ISODate));
    QCOMPARE(Enabled(command), enabled);
    QVERIFY(Enabled(kCmdToday));
    // The rule itself was checked above; this carries it over to the QAction, which is what menus
    // and shortcuts use.
    m_router->UpdateAll();
    QCOMPARE(m_router->Action(command)->isEnabled(), enabled);

    // The menu and the keys go through the router; a direct call with the rule failing does nothing.
    QCOMPARE(m_router->Send(command), enabled);
    if (!enabled) {
        // The router has already refused the command, so the handlers are called directly to show
        // that each one checks the range itself. The date check after the switch would reveal a
        // step that went through.
        switch (command) {
        case kCmdNextDay:
            m_view->OnNextDay();
            break;
        case kCmdPreviousDay:
            m_view->OnPreviousDay();
            break;
        case kCmdNextWeek:
            m_view->OnNextWeek();
            break;
        case kCmdPreviousWeek:
            m_view->OnPreviousWeek();
            break;
        case kCmdNextMonth:
            m_view->OnNextMonth();
            break;
        case kCmdPreviousMonth:
            m_view->OnPreviousMonth();
            break;
        case kCmdNextYear:
            m_view->OnNextYear();
            break;
        case kCmdPreviousYear:
            m_view->OnPreviousYear();
            break;
        }
    }
    // Navigation sends the cell command: the day is selected and listed before it returns.
    QCOMPARE(DateText(m_view->GetSelectedDate()), after.toString(Qt::ISODate));
    QCOMPARE(m_view->CellDayNumber(m_view->GetSelectedCell()), after.day());
    // The selected cell must belong to the month now shown, not be a greyed neighbour with the
    // same day number.
    QVERIFY(Cell(m_view->GetSelectedCell())->isEnabled());
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString::number(after.year()));
    QCOMPARE(ItemAs<QComboBox>(1035)->currentIndex(), after.month() - 1);
    // QLocale() is the default locale that Open has set.
    QCOMPARE(Caption(), QString("E&vents on ") + QLocale().toString(after, QLocale::LongFormat));
}

void TestVantryView::navigationWithinMonthKeepsGrid() {
    Open(QDateTime(QDate(2015, 1, 30), QTime(12, 0)));
    // Counts how often the grid has been filled. Only differences are compared, so the number of
    // fills during start-up does not matter.
    const int fills = m_view->GetFillCount();
    QVERIFY(m_router->Send(kCmdNextDay));
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 1, 31)));
    QCOMPARE(m_view->GetFillCount(), fills); // January 30 to 31: the grid stays
    QVERIFY(m_router->Send(kCmdPreviousWeek));
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 1, 24)));
    QCOMPARE(m_view->GetFillCount(), fills);
    // From the 24th this returns to the 31st, still in January; only the Next Day after it crosses
    // into February and accounts for the single extra fill.
    QVERIFY(m_router->Send(kCmdNextWeek));
    QVERIFY(m_router->Send(kCmdNextDay));
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 1)));
    QCOMPARE(m_view->GetFillCount(), fills + 1);
}

void TestVantryView::todayFromAnotherMonth() {
    AddEvent("on the 16th", Day(2015, 2, 16));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    QVERIFY(m_router->Send(kCmdNextYear));
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2016, 2, 1)));
    // Two days pass after the start, so Today has to read the clock again and cannot use the day
    // on which the view was opened.
    m_clock->Set(QDateTime(QDate(2015, 2, 16), QTime(9, 30, 5)));
    // The Today button: the grid is rebuilt, the list emptied, and today's cell clicked afterwards.
    ClickAt(Item(1050));
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString("2015"));
    QTRY_COMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 16)));
    QCOMPARE(Cell(m_view->GetSelectedCell())->text(), QString("[16]"));
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 1);

    // Today within the shown month posts the day's cell, so the list emptied by Today is filled again.
    QVERIFY(m_router->Send(kCmdPreviousDay));
    // The 15th has no events, so the empty list here and the single row at the end show that the
    // list was really loaded again.
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 0);
    const int fills = m_view->GetFillCount();
    QVERIFY(m_router->Send(kCmdToday));
    QCOMPARE(m_view->GetFillCount(), fills);
    // For a short time the selected date holds the clock's time. The posted click on the cell then
    // replaces it with the plain day, which the next line waits for.
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(COleDateTime(2015, 2, 16, 9, 30, 5))); // the moment
    QTRY_COMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 16)));
    QTRY_COMPARE(m_view->GetEventList()->GetItemCount(), 1);
}

void TestVantryView::typingYearDigitByDigit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("validAfter"); // digits typed when the calendar comes back, 0 = never

    QTest::newRow("1999 is a year only at its fourth digit") << "1999" << 4;
    QTest::newRow("2015 passes through 2 and 20 without jumping") << "2015" << 4;
    // A full four digits, but one above the upper limit of 2100.
    QTest::newRow("2101 stays out of range") << "2101" << 0;
    // The x is refused, so the box ends with 198, which has only three digits.
    QTest::newRow("letters are not taken") << "19x8" << 0;
    // The box is full after 2100. The refused 5 must not disturb the year, so the state has to
    // stay valid on the fifth key as well.
    QTest::newRow("a fifth digit is not taken") << "21005" << 4;
}

void TestVantryView::typingYearDigitByDigit() {
    QFETCH(QString, typed);
    QFETCH(int, validAfter);
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // The month must survive the invalid state: it is the one selected again when the year becomes
    // valid.
    const int shownMonth = 2;
    auto* year = ItemAs<QLineEdit>(1048);
    year->setFocus();
    year->selectAll();
    // With the text selected, one Backspace empties the box. An empty box already counts as an
    // invalid year, before the first digit is typed.
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), QString());
    QVERIFY(!m_view->IsCalendarEnabled());

    for (int i = 1; i <= typed.size(); ++i) {
        QTest::keyClick(year, typed[i - 1].toLatin1());
        const QString tag = QStringLiteral("after \"%1\"").arg(year->text());
        // Valid from the digit given in the table onwards; with 4, the keys 1 to 3 are checked as
        // invalid and the fourth as valid.
        const bool valid = validAfter != 0 && i >= validAfter;
        QVERIFY2(m_view->IsCalendarEnabled() == valid, qPrintable(tag));
        QVERIFY2(m_view->IsYearValid() == valid, qPrintable(tag));
        if (!valid) {
            // The invalid-year state: every cell and the calendar controls are disabled, the grid stays.
            for (int id = CVantryView::kFirstCell; id <= CVantryView::kLastCell; ++id)
                QVERIFY2(!Cell(id)->isEnabled(), qPrintable(tag));
            // Among these are the Month box, the first and last weekday headings and the Add, Week
            // and Reminders buttons.
            for (int id : {1035, 1175, 1036, 1042, 1055, 1091, 1054, 1070, 1057})
                QVERIFY2(!Item(id)->isEnabled(), qPrintable(tag + QStringLiteral(" control %1").arg(id)));
            // The Year box, its spin control and the Today button have to stay usable, since they
            // lead out of the invalid state; the clock label goes on as well.
            for (int id : {1048, 1047, 1050, 1051, 1090})
                QVERIFY2(Item(id)->isEnabled(), qPrintable(tag + QStringLiteral(" control %1").arg(id)));
            for (int command : kNavigation)
                QVERIFY2(!Enabled(command), qPrintable(tag));
            QVERIFY(Enabled(kCmdToday));
            QCOMPARE(Caption(), QString());
            // The last good date is kept while the year is invalid.
            QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 14)));
        }
    }
    if (validAfter) {
        // Read from the box and not from typed, because a refused fifth digit is not part of the
        // year.
        const int y = year->text().toInt();
        // Typing a valid year selects the 1st, even when it is the same year as before: after 2015
        // is typed again the date is February 1, not the 14th.
        QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(y, shownMonth, 1)));
        QCOMPARE(m_view->CellDayNumber(m_view->GetSelectedCell()), 1);
        QVERIFY(Item(1035)->isEnabled());
        QVERIFY(Item(1055)->isEnabled());
        QVERIFY(Enabled(kCmdNextDay));
    }
}

void TestVantryView::emptiedYearBoxThenToday() {
    AddEvent("Valentine", Day(2015, 2, 14));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 1);
    // An emptied box set by code has to lead to the same state as one emptied with the keyboard.
    ItemAs<QLineEdit>(1048)->clear();
    QVERIFY(!m_view->IsCalendarEnabled());
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 0);
    // Clicks on the disabled grid do nothing.
    ClickAt(Cell(2003));
    QCoreApplication::processEvents();
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString());
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 14)));
    // The cell of the selected day loses its highlight while the year is invalid.
    QCOMPARE(m_view->CellColourKind(*Cell(2014)), DayCellKind::Shaded);

    QVERIFY(m_router->Send(kCmdToday));
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString("2015"));
    QVERIFY(m_view->IsCalendarEnabled());
    // The grid is back at once, but the list is filled only by the posted click on today's cell,
    // hence the wait.
    QTRY_COMPARE(m_view->GetEventList()->GetItemCount(), 1);
    QCOMPARE(m_view->GetSelectedCell(), 2014);
    QCOMPARE(Caption(), QString("E&vents on Saturday, February 14, 2015"));
    for (int command : kNavigation)
        QVERIFY(Enabled(command));
    QCOMPARE(m_view->CellColourKind(*Cell(2014)), DayCellKind::Selected);
}

void TestVantryView::yearSpinAndArrowKeys() {
    Open(QDateTime(QDate(2100, 3, 14), QTime(10, 0)));
    auto* spin = ItemAs<CUpDown>(1047);
    QCOMPARE(spin->Lower(), 1900);
    QCOMPARE(spin->Upper(), 2100);
    spin->Step(1); // at the top already
    // A step beyond the limit is no change at all: the 14th stays selected, whereas a real year
    // step goes to the 1st.
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2100, 3, 14)));
    spin->Step(-1);
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2099, 3, 1)));
    QCOMPARE(m_view->CellDayNumber(m_view->GetSelectedCell()), 1);
    // The arrow keys in the Year box step the year as the spin control does.
    QTest::keyClick(ItemAs<QLineEdit>(1048), Qt::Key_Down);
    QCOMPARE(ItemAs<QLineEdit>(1048)->text(), QString("2098"));
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2098, 3, 1)));
    // The US locale groups thousands, so a year formatted as an ordinary number would read 2,098.
    QVERIFY(!ItemAs<QLineEdit>(1048)->text().contains(u','));
}

void TestVantryView::monthBoxChoosesFirstOfMonth() {
    // Starts on the 31st, a day that February does not have, so keeping the day would fail.
    Open(QDateTime(QDate(2015, 1, 31), QTime(10, 0)));
    auto* month = ItemAs<QComboBox>(1035);
    QCOMPARE(month->count(), 12);
    QCOMPARE(month->itemText(0), QString("January"));
    QCOMPARE(month->itemText(11), QString("December"));
    QTest::keyClick(month, Qt::Key_Down); // February, chosen with the keyboard
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 2, 1)));
    QCOMPARE(m_view->GetSelectedCell(), 2001);
    // The first cell of the sixth row, which February 2015 does not need.
    QVERIFY(Cell(2036)->isHidden());
}

void TestVantryView::wheelActsOnlyOnTheFocusedControl() {
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // hasFocus is true only in the active window, so the focus checks below need it.
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    auto* month = ItemAs<QComboBox>(1035);
    auto* year = ItemAs<QLineEdit>(1048);
    // A notch down over the Month box, as the window system delivers it.
    const auto wheel = [month] {
        const QPoint pos = month->rect().center();
        // An angle of -120 is one notch of a usual wheel, turned towards the user; in a combo box
        // it moves one entry down.
        QWheelEvent e(pos, month->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // Marks the event as coming from the window system. Qt gives the focus to a widget under
        // the wheel only for such events, so without the mark the focus check below would prove
        // nothing.
        QSpontaneKeyEvent::setSpontaneous(&e);
        // Passed to notify directly, because sendEvent would clear the mark again.
        qApp->notify(month, &e);
    };
    year->setFocus();
    QTRY_VERIFY(year->hasFocus());
    wheel();
    // Without the focus the box neither changes nor takes the focus.
    QCOMPARE(month->currentIndex(), 1);
    QCOMPARE(DateText(m_view->GetSelectedDate()), QString("2015-02-14"));
    QVERIFY(year->hasFocus());
    month->setFocus();
    QTRY_VERIFY(month->hasFocus());
    wheel();
    // Index 2 is March: one notch moves one month on, and the choice selects the 1st as it does
    // with the keyboard.
    QCOMPARE(month->currentIndex(), 2);
    QCOMPARE(DateText(m_view->GetSelectedDate()), QString("2015-03-01"));
}

void TestVantryView::cellColourKinds() {
    AddEvent("once", Day(2015, 2, 10));
    AddEvent("daily from the 20th", Day(2015, 2, 20), true);
    AddEvent("in March", Day(2015, 3, 3));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    const auto kind = [this](int id) { return m_view->CellColourKind(*Cell(id)); };
    // February 2015 starts in cell 2001 (Sunday first).
    QCOMPARE(kind(2014), DayCellKind::Selected);
    QCOMPARE(kind(2010), DayCellKind::Shaded); // an event
    QCOMPARE(kind(2011), DayCellKind::Plain);  // none
    QCOMPARE(kind(2019), DayCellKind::Plain);  // the day before the repeating event starts
    QCOMPARE(kind(2022), DayCellKind::Shaded); // only the repeating event occurs on the 22nd
    QCOMPARE(kind(2031), DayCellKind::Shaded); // March 3, greyed
    QCOMPARE(kind(2029), DayCellKind::Shaded); // March 1, greyed
    // The kind stored in the cell has to agree with the one the view works out, since the cell
    // draws itself from its own copy.
    QCOMPARE(Cell(2014)->GetKind(), DayCellKind::Selected);
}

void TestVantryView::cellsAreDrawnInTheirColours() {
    AddEvent("once", Day(2015, 2, 10));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    const QPalette pal = m_view->palette();
    // grab renders the cell into a pixmap; the pixel near the corner stands for the background
    // colour.
    const auto corner = [](CDayCell* cell) { return cell->grab().toImage().pixelColor(1, 1); };
    QCOMPARE(corner(Cell(2014)), pal.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(corner(Cell(2011)), QColor(Qt::white));
    QCOMPARE(corner(Cell(2010)), pal.color(QPalette::Active, QPalette::Button));
    // Cell 2030 is March 2, greyed and without an event, and shares its colour with an enabled day
    // that has one.
    QCOMPARE(corner(Cell(2030)), pal.color(QPalette::Active, QPalette::Button));
}

void TestVantryView::dayListKeepsRepeatingSelection() {
    // The start hours 8, 12 and 20 give the expected row order, whatever order the events were
    // added in.
    CEventItem* once = AddEvent("once", Day(2015, 2, 14), false, 8);
    CEventItem* daily = AddEvent("daily", Day(2015, 2, 1), true, 12);
    CEventItem* late = AddEvent("late", Day(2015, 2, 14), false, 20);
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    CEventListCtrl* list = m_view->GetEventList();
    QCOMPARE(list->GetItemCount(), 3);
    // Sorted by Begins (the default column of the month view's list).
    QCOMPARE(list->GetEvent(0), once);
    QCOMPARE(list->GetEvent(1), daily);
    QCOMPARE(list->GetEvent(2), late);
    list->SelectEvent(once, false);
    // The false adds to the selection and keeps the row already selected.
    list->SelectEvent(daily, false);
    QVERIFY(m_router->Send(kCmdNextDay));
    QCOMPARE(list->GetItemCount(), 1);
    // The selection follows the event and not the row: daily moves from row 1 to row 0 on the
    // 15th. The event called once does not occur on that day, so its selection is dropped.
    QCOMPARE(list->GetFirstSelected(), daily);
    QCOMPARE(list->GetSelectedCount(), 1);
}

void TestVantryView::listEmptiedBeforeContentsDeleted() {
    AddEvent("once", Day(2015, 2, 14));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 1);
    // Starts at -1, so a 0 afterwards proves both that the signal was sent and that the list was
    // empty at that moment.
    int rowsWhenDeleting = -1;
    connect(m_doc.get(), &CVantryDoc::ContentsDeleting, this,
            [&] { rowsWhenDeleting = m_view->GetEventList()->GetItemCount(); });
    m_doc->DeleteContents();
    // The rows refer to events owned by the document, so the list has to let go of them before
    // they are deleted.
    QCOMPARE(rowsWhenDeleting, 0);
    // A new calendar: the month is rebuilt and today's cell clicked again, which lists its events.
    AddEvent("new", Day(2015, 2, 14));
    m_view->OnInitialUpdate();
    // The posted click has not run yet, so the new event appears only in the wait that follows.
    QCOMPARE(m_view->GetEventList()->GetItemCount(), 0);
    QTRY_COMPARE(m_view->GetEventList()->GetItemCount(), 1);
    QCOMPARE(m_view->GetEventList()->GetEvent(0)->GetDescription(), QString("new"));
}

void TestVantryView::buttonsWithoutCommandsStayDisabled() {
    AddEvent("once", Day(2015, 2, 14));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // The view gives Add, Display, Modify, Delete, Week and Reminders their commands.
    for (int id : {1057, 1060, 1059, 1089, 1054, 1070}) {
        QVERIFY2(m_view->HasButtonCommand(id), qPrintable(QString::number(id)));
        // An empty function takes the command away again, and the button must then stay disabled
        // whatever its rule says.
        m_view->SetButtonCommand(id, nullptr);
    }
    // One selected event would otherwise enable Display, Modify and Delete, so this shows that a
    // missing command outweighs the rule.
    m_view->GetEventList()->SelectEvent(m_view->GetEventList()->GetEvent(0), true);
    for (int id : {1057, 1060, 1059, 1089, 1054, 1070})
        QVERIFY2(!Item(id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(Item(1050)->isEnabled());
}

void TestVantryView::buttonsFollowTheirRules() {
    CEventItem* a = AddEvent("a", Day(2015, 2, 14), false, 8);
    CEventItem* b = AddEvent("b", Day(2015, 2, 14), false, 9);
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    QMap<int, int> runs;
    // Replaces the real commands by counters, so the test sees which button ran and how often.
    for (int id : {1057, 1060, 1059, 1089, 1054, 1070})
        m_view->SetButtonCommand(id, [&runs, id] { ++runs[id]; });
    CEventListCtrl* list = m_view->GetEventList();
    const auto enabled = [this](int id) { return Item(id)->isEnabled(); };
    // Add, Week and Reminders need only a valid year; Display, Modify and Delete depend on the
    // selection.
    QVERIFY(enabled(1057) && enabled(1054) && enabled(1070));
    QVERIFY(!enabled(1060) && !enabled(1059) && !enabled(1089));
    list->SelectEvent(a, true);
    QVERIFY(enabled(1060) && enabled(1059) && enabled(1089));
    list->SelectEvent(b, false);
    // With two events selected only Delete remains, because it accepts several while Display and
    // Modify need exactly one.
    QVERIFY(!enabled(1060) && !enabled(1059) && enabled(1089));
    ClickAt(Item(1089));
    QCOMPARE(runs.value(1089), 1);

    // A double click on a row runs Modify.
    const QPoint row = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, {},
                       list->viewport()->mapTo(m_host.get(), row));
    QCOMPARE(runs.value(1059), 1);

    ItemAs<QLineEdit>(1048)->setText("20");
    // The invalid year overrides every rule, including those that do not depend on the selection.
    for (int id : {1057, 1060, 1059, 1089, 1054, 1070})
        QVERIFY2(!enabled(id), qPrintable(QString::number(id)));
    ItemAs<QLineEdit>(1048)->setText("2015");
    QVERIFY(enabled(1057) && enabled(1054) && enabled(1070));
    QVERIFY(!enabled(1060) && !enabled(1059) && !enabled(1089)); // the list was reloaded for February 1
}

void TestVantryView::calendarContextMenu() {
    // The first tracked day is chosen so that Previous Day must appear disabled in the menu.
    Open(QDateTime(QDate(1900, 1, 1), QTime(10, 0)));
    const auto menus = [this] {
        QList<QMenu*> shown;
        // Only visible menus count, since a closed QMenu may still exist as a child of the view.
        for (QMenu* m : m_view->findChildren<QMenu*>())
            if (m->isVisible())
                shown << m;
        return shown;
    };
    // Outside the Calendar group box (the clock label): no menu.
    QWidget* clock = Item(1051);
    QContextMenuEvent outside(QContextMenuEvent::Mouse, clock->rect().center(),
                              clock->mapToGlobal(clock->rect().center()));
    QApplication::sendEvent(clock, &outside);
    QVERIFY(menus().isEmpty());

    // On a day cell: the Calendar popup of the main menu, with its rules applied.
    CDayCell* cell = Cell(2010);
    QContextMenuEvent inside(QContextMenuEvent::Mouse, cell->rect().center(),
                             cell->mapToGlobal(cell->rect().center()));
    QApplication::sendEvent(cell, &inside);
    // sendEvent returns while the menu is open, so the test can go on to inspect it.
    QTRY_COMPARE(menus().size(), 1);
    QMenu* menu = menus().first();
    const SMenuTemplate* main = FindMenu(128);
    // Also guards the access to items[1] below, which is the Calendar popup.
    QVERIFY2(main && main->items.size() > 1, "main menu 128 with its Calendar popup");
    QList<int> expected;
    for (const SMenuItem& item : main->items[1].children)
        if (item.id != 0)
            expected << item.id;
    QList<int> shown;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->data().toInt();
    QCOMPARE(shown, expected);
    QVERIFY(shown.contains(kCmdPreviousDay));
    // The rules are applied to the router's own actions, so their state can be read there.
    QVERIFY(!m_router->Action(kCmdPreviousDay)->isEnabled()); // January 1, 1900
    QVERIFY(m_router->Action(kCmdNextDay)->isEnabled());
    menu->close();
}

void TestVantryView::eventListContextMenu() {
    AddEvent("once", Day(2015, 2, 14));
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    CEventListCtrl* list = m_view->GetEventList();
    // The popup's position in the main menu, the same index as items[2] below.
    QCOMPARE(list->GetMenuPopup(), 2);
    const QPoint row = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row);
    // The right click has to select the row first, so that the menu acts on the event under the
    // mouse.
    QCOMPARE(list->GetSelectedCount(), 1);
    QMenu* menu = nullptr;
    // Looks the menu up again on each attempt, since it may appear only after events have run. The
    // test for null comes before isVisible is called.
    QTRY_VERIFY((menu = m_view->findChild<QMenu*>()) && menu->isVisible());
    const SMenuTemplate* main = FindMenu(128);
    QVERIFY2(main && main->items.size() > 2, "main menu 128 with its Events popup");
    // The menu bar's Events menu alone starts with Undo, Redo and a separator.
    QCOMPARE(menu->actions().size(), int(main->items[2].children.size()) - 3);
    menu->close();
}

void TestVantryView::timerTickFollowsDayChange() {
    Open(QDateTime(QDate(2015, 2, 28), QTime(23, 59, 58)));
    QCOMPARE(m_view->GetSelectedCell(), 2028);
    // The tick is called directly, so the test does not wait for the real timer and the clock
    // moves only when told to.
    m_view->OnTimerTick();
    QCOMPARE(ItemAs<QLabel>(1051)->text(), QString("[Saturday, February 28, 2015 11:59:58 PM]"));
    // 23:59:58 plus two seconds is exactly midnight, the first moment of the new day.
    m_clock->AddSecs(2);
    m_view->OnTimerTick();
    // Midnight: the grid shows March with today's brackets, and today's cell is selected.
    QCOMPARE(ItemAs<QLabel>(1051)->text(), QString("[Sunday, March 1, 2015 12:00:00 AM]"));
    QCOMPARE(Stamp(m_view->GetSelectedDate()), Stamp(Day(2015, 3, 1)));
    QCOMPARE(ItemAs<QComboBox>(1035)->currentIndex(), 2);
    // March 2015 starts on a Sunday, so its 1st is in the first cell.
    QCOMPARE(Cell(2001)->text(), QString("[1]"));
    // Delivers the click on today's cell that the day change has posted.
    QCoreApplication::processEvents();
    QCOMPARE(m_view->GetSelectedCell(), 2001);
    QCOMPARE(Caption(), QString("E&vents on Sunday, March 1, 2015"));
}

void TestVantryView::columnSettingsKeptInMainEventList() {
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    CEventListCtrl* list = m_view->GetEventList();
    QCOMPARE(list->GetSectionName(), QString("MainEventList"));
    QCOMPARE(list->GetColumnCount(), 5);
    QCOMPARE(list->GetSortColumn(), 1);
    QCOMPARE(list->GetSortDirection(), 1);
    list->header()->resizeSection(0, 150);
    list->OnColumnClick(3);
    // The settings are written while the list is destroyed with its window, so they can be read
    // from the profile only after this line.
    m_host.reset(); // the main window closes
    m_view = nullptr;
    // The default of -1 tells a missing entry from a saved one.
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "ColumnWidth0", -1), 150);
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "SortColumn", -1), 3);

    // Builds a second view on the same document and profile, as at the next start of the program;
    // the width and sort column must come from the saved entries.
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    list = m_view->GetEventList();
    QCOMPARE(list->GetColumnWidth(0), 150);
    QCOMPARE(list->GetSortColumn(), 3);
    QVERIFY(m_router->Send(32822)); // Restore Column Widths
    QCOMPARE(list->GetColumnWidth(0), list->GetDefaultColumnWidth(0));
    ItemAs<QLineEdit>(1048)->setText("19");
    // The two digits make the year invalid, and this command is disabled in that state too.
    QVERIFY(!Enabled(32822));
}

void TestVantryView::mnemonicsReachTheirControls() {
    Open(QDateTime(QDate(2015, 2, 14), QTime(10, 0)));
    // Shortcuts work only in the active window, so the host has to be active before the keys are
    // sent.
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    // "E&vents on ..." moves to the list after its group box; "&Month:" to the Month box.
    QTest::keyClick(m_host.get(), Qt::Key_V, Qt::AltModifier);
    // QCOMPARE needs the same type on both sides, hence the cast to QWidget.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_view->GetEventList()));
    QTest::keyClick(m_host.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Item(1035));
    QTest::keyClick(m_host.get(), Qt::Key_Y, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Item(1048));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestVantryView)
#include "tst_vantryview.moc"
