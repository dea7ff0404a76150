// Tests of the event list control: columns and their stored widths, sort order and header clicks,
// selection operations, the right-click request and the drawn rows.
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "profile/profile.h"
#include "store/vantrydoc.h"
#include "ui/eventlistctrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Section numbers handed to SetUp, which turns them into the profile section names quoted beside
// them. The tests write profile values under those names, so number, name and column count have to
// stay matched.
constexpr int kMainSection = 503;     // "MainEventList", 5 columns
constexpr int kReminderSection = 504; // "ReminderEventList", 7 columns
constexpr int kSearchSection = 545;   // "SearchResultsEventList", 6 columns

// An event built field by field: begin and end "hh:mm" (empty: not set).
struct SEventSpec {
    // The tests fill this struct by position, as in {"A", "09:00", "10:00"}, so the order of the
    // members is part of its use. Members left out take the defaults: priority 5, the day the fake
    // clock shows, no reminder and no repeat.
    QString description;
    QString begin;
    QString end;
    int priority = 5;
    QDate start = QDate(2015, 2, 14);
    bool reminder = false;
    bool repeats = false;
};

// Builds an event that belongs to the caller. Events made for m_events live until cleanup, those
// given to a store belong to it from then on.
std::unique_ptr<CEventItem> MakeEvent(const SEventSpec& s) {
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(s.description);
    // Cuts fixed positions out of "hh:mm": "09:05" gives 09 from the first two characters and 05
    // from the two after the colon. Hours therefore need their leading zero. An empty string
    // leaves the time unset, which the Ends column shows as an empty text.
    auto setTime = [](CEventTime& t, const QString& hhmm) {
        if (!hhmm.isEmpty())
            t.Set(hhmm.left(2).toInt(), hhmm.mid(3, 2).toInt(), true);
    };
    setTime(e->m_begin, s.begin);
    setTime(e->m_end, s.end);
    e->SetPriority(s.priority);
    e->SetStartDate(FromQDate(s.start));
    // The tests look only at the flag this produces, "!" in the Misc. column; the repeat rule
    // below does the same for "R".
    if (s.reminder)
        e->m_notify.SetReminder(0, 15);
    if (s.repeats)
        e->m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
    return e;
}

// Reads one column from top to bottom. With column 0 it gives the row order by description, which
// is how the sort tests state their results.
QStringList Column(const CEventListCtrl& list, int column) {
    QStringList texts;
    for (int r = 0; r < list.GetItemCount(); ++r)
        texts << list.GetItemText(r, column);
    return texts;
}

// Sends a real click to the middle of a header section, away from the edges where a press would
// start a resize. The host must be shown and the section must have a width.
void ClickHeader(CEventListCtrl& list, int column) {
    QHeaderView* h = list.header();
    // Horizontal centre in viewport coordinates: a section that starts at 100 and is 60 wide is
    // clicked at 130. The click goes to the header's viewport, since that is the widget that
    // receives mouse events.
    const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}

// The centre of the row's first cell, not of the whole row, in viewport coordinates. Callers that
// need a screen position map it themselves.
QPoint RowCentre(const CEventListCtrl& list, int row) {
    return list.visualRect(list.model()->index(row, 0)).center();
}

} // namespace

// Each test works on a private profile folder and a fixed clock. Events are created with Add and
// kept in m_events, MakeList creates a control inside m_host, and AddRows lists the events in the
// order they were added. SetUp reads the stored widths and sort order, so a test that wants stored
// values writes them before it calls MakeList. Tests that click or draw also show the host and
// wait until it is exposed.
class TestEventListCtrl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstOpenFitsTitlesAndTexts();
    void storedSettings_data();
    void storedSettings();
    void zeroWidthHidesColumnUntilRestored();
    void settingsSavedOnDestruction();
    void rowTexts_data();
    void rowTexts();
    void occurrenceDateMode();
    void daysUntilCountFromTheDayTheRowWasWritten_data();
    void daysUntilCountFromTheDayTheRowWasWritten();
    void sortByColumn_data();
    void sortByColumn();
    void headerClicksBeginsThenEnds();
    void lastClickedColumnIsShared();
    void sortKeepsSelection();
    void selectionOperations();
    void rightClickSelectsRowAndAsksOwner();
    void ellipsisKeepsLeadingCharacters_data();
    void ellipsisKeepsLeadingCharacters();
    void fitByHalvingMatchesOneAtATime_data();
    void fitByHalvingMatchesOneAtATime();
    void drawsSelectedRowsHighlighted();
    void followsTheStore();

private:
    // A shown list of the given kind.
    CEventListCtrl* MakeList(int section, int columns, int sortColumn, int popup = 2);
    CEventItem* Add(const SEventSpec& spec);
    void AddRows(CEventListCtrl* list);

    std::unique_ptr<QTemporaryDir> m_profile;
    // Parent of every list made in a test; deleting it deletes the lists, which write their
    // settings at that moment.
    std::unique_ptr<QWidget> m_host;
    // Holds pointers and not the events themselves, so the CEventItem* handed out by Add stays
    // valid when the vector grows.
    std::vector<std::unique_ptr<CEventItem>> m_events;
    // Kept beside the installed clock so that a test can move the time. It is shared by the whole
    // run, so such a test has to set it back.
    std::shared_ptr<CFakeClock> m_clock;
};

// Runs once for all tests. Expected texts such as "9:05 AM" and "2/10/15" need the US locale, and
// day counts such as "-4" need today to be February 14, 2015.
void TestEventListCtrl::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(2015, 2, 14), QTime(10, 15, 2)));
    SetClock(m_clock);
}

void TestEventListCtrl::init() {
    // A new empty folder for every data row, so widths and sort orders written by one row never
    // reach the next.
    m_profile = std::make_unique<QTemporaryDir>();
    QVERIFY(m_profile->isValid());
    CProfile::SetProfileRoot(m_profile->path());
    // The last clicked column is shared by all lists and outlives them. Without the reset, the
    // first click of a test could count as a second click on the same column and sort descending.
    CEventListCtrl::ResetLastClickedColumn();
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 300);
}

void TestEventListCtrl::cleanup() {
    // The lists go first: their destructors save to the profile, which must still point at the
    // temporary folder, and their rows refer to events that must still exist. Only then are the
    // events, the profile root and the folder released.
    m_host.reset();
    m_events.clear();
    // No event loop runs at this point, so objects waiting for deleteLater() are deleted by hand
    // before the check for leftover windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
    CProfile::SetProfileRoot({});
    m_profile.reset();
}

// The list belongs to m_host. It is not shown here: a child added to a host that is already
// visible stays hidden until its own show(), which is why the clicking and drawing tests call it.
CEventListCtrl* TestEventListCtrl::MakeList(int section, int columns, int sortColumn, int popup) {
    auto* list = new CEventListCtrl(m_host.get());
    list->setGeometry(0, 0, 880, 280);
    list->SetUp(section, columns, sortColumn, popup, 1);
    return list;
}

// The returned pointer is borrowed; m_events keeps the event until cleanup, after the lists are
// gone.
CEventItem* TestEventListCtrl::Add(const SEventSpec& spec) {
    m_events.push_back(MakeEvent(spec));
    return m_events.back().get();
}

// Adds every event made so far, unselected and without sorting. Row numbers thus equal the order
// of the Add calls until something sorts the list.
void TestEventListCtrl::AddRows(CEventListCtrl* list) {
    for (const auto& e : m_events)
        list->AddEventRow(e.get(), false);
}

void TestEventListCtrl::firstOpenFitsTitlesAndTexts() {
    // The profile is empty, so the widths seen here are the computed defaults and the sort order
    // is the one passed in: column 5, ascending.
    CEventListCtrl* list = MakeList(kReminderSection, 7, 5);
    const QStringList titles = {"Description", "Begins", "Ends", "Priority", "Misc.", "Date", "Days Until"};
    QCOMPARE(list->GetColumnCount(), 7);
    // The widest text each column shows: times with two-digit hours in the afternoon, a date of a
    // two-digit month and day, the lowest priority, both flags, a day count of the whole tracked range.
    auto widest = std::make_unique<CEventItem>();
    // 22:58 is written as "10:58 PM" and 12:58 as "12:58 PM", so both times have two-digit hours.
    widest->m_begin.Set(22, 58, true);
    widest->m_end.Set(12, 58, true);
    const QStringList texts = {QString(),
                               widest->m_begin.Format(),
                               widest->m_end.Format(),
                               "10",
                               "!R",
                               FormatShortDate(COleDateTime(2028, 12, 28, 0, 0, 0)),
                               "-73048"};
    // Space kept free on each side of a cell's text, half the width of an asterisk. It is counted
    // twice in the bounds below.
    const int pad = list->fontMetrics().horizontalAdvance('*') / 2;
    int others = 0;
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(list->model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
        const int width = list->GetDefaultColumnWidth(i);
        QCOMPARE(list->GetColumnWidth(i), width);
        // At least the title with "XXX", and the title as the header draws it.
        QVERIFY2(width >= list->fontMetrics().horizontalAdvance(titles[i] + "XXX"), qPrintable(titles[i]));
        QVERIFY2(width >= list->header()->sectionSizeHint(i), qPrintable(titles[i]));
        // The description has no fixed widest text; its width is what remains and is checked after
        // the loop.
        if (i == 0)
            continue;
        // The column's widest text shows uncut; a column with a short title takes no more than that.
        QVERIFY2(width >= list->fontMetrics().horizontalAdvance(texts[i]) + 2 * pad, qPrintable(titles[i]));
        // Upper bound: the largest of the padded title, the header's own hint and the widest text
        // with four X of slack. A short title such as "Misc." must not receive more than its
        // content can justify.
        QVERIFY2(width <= std::max({list->fontMetrics().horizontalAdvance(titles[i] + "XXX"),
                                    list->header()->sectionSizeHint(i),
                                    list->fontMetrics().horizontalAdvance(texts[i] + "XXXX") + 2 * pad}),
                 qPrintable(titles[i]));
        others += width;
    }
    // The description takes the room the other columns leave in the list.
    QVERIFY(list->GetDefaultColumnWidth(0) > list->fontMetrics().horizontalAdvance("DescriptionXXX"));
    // The width between the frames. With a frame of 1 the 880 wide list has 878 inside, so the
    // default widths have to add up to between 838 and 878: no horizontal scrolling, and no wide
    // gap at the right.
    const int inside = list->width() - 2 * list->frameWidth();
    QVERIFY(list->GetDefaultColumnWidth(0) + others <= inside);
    QVERIFY(list->GetDefaultColumnWidth(0) + others >= inside - 40);
    QCOMPARE(list->GetSortColumn(), 5);
    QCOMPARE(list->GetSortDirection(), 1);
}

// Two fallbacks are told apart. A number outside 0 to columns - 1 selects column 0, while text
// that is no number acts as if nothing were stored and selects the list's default. For the
// direction only 1 and -1 are accepted; anything else gives 1.
void TestEventListCtrl::storedSettings_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("defaultColumn");
    QTest::addColumn<QString>("storedColumn");    // empty: not stored
    QTest::addColumn<QString>("storedDirection"); // empty: not stored
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("direction");

    QTest::newRow("nothing stored takes the defaults") << kSearchSection << 6 << 5 << ""
                                                       << "" << 5 << 1;
    QTest::newRow("stored column and descending order") << kSearchSection << 6 << 5 << "3"
                                                        << "-1" << 3 << -1;
    QTest::newRow("SortColumn 9 in a 6-column list leaves Description") << kSearchSection << 6 << 5 << "9"
                                                                        << "1" << 0 << 1;
    // Columns count from 0, so 5 is the first index past the end of a five-column list. The result
    // is 0 and not the default 1.
    QTest::newRow("SortColumn 5 in a 5-column list leaves Description") << kMainSection << 5 << 1 << "5"
                                                                        << "1" << 0 << 1;
    QTest::newRow("negative SortColumn leaves Description") << kMainSection << 5 << 1 << "-1"
                                                            << "1" << 0 << 1;
    QTest::newRow("SortDirection 0 leaves ascending") << kMainSection << 5 << 1 << "2"
                                                      << "0" << 2 << 1;
    QTest::newRow("SortDirection 2 leaves ascending") << kMainSection << 5 << 1 << "2"
                                                      << "2" << 2 << 1;
    QTest::newRow("text values read as the defaults") << kMainSection << 5 << 1 << "Begins"
                                                      << "down" << 1 << 1;
}

void TestEventListCtrl::storedSettings() {
    QFETCH(int, section);
    QFETCH(int, columns);
    QFETCH(int, defaultColumn);
    QFETCH(QString, storedColumn);
    QFETCH(QString, storedDirection);
    QFETCH(int, column);
    QFETCH(int, direction);
    // The table uses only these two sections, so one test on the number is enough to find the
    // name.
    const QString name = section == kMainSection ? "MainEventList" : "SearchResultsEventList";
    // An empty string in the table means that the key is not written at all, which differs from
    // storing an empty value.
    if (!storedColumn.isEmpty())
        QVERIFY(CProfile::WriteProfileString(name, "SortColumn", storedColumn));
    if (!storedDirection.isEmpty())
        QVERIFY(CProfile::WriteProfileString(name, "SortDirection", storedDirection));
    // These three widths are stored in every row, whatever the sort case: one usable number, one
    // negative and one that is not a number.
    QVERIFY(CProfile::WriteProfileInt(name, "ColumnWidth1", 77));
    QVERIFY(CProfile::WriteProfileInt(name, "ColumnWidth3", -5));
    QVERIFY(CProfile::WriteProfileString(name, "ColumnWidth4", "wide"));

    CEventListCtrl* list = MakeList(section, columns, defaultColumn);
    QCOMPARE(list->GetSectionName(), name);
    QCOMPARE(list->GetSortColumn(), column);
    QCOMPARE(list->GetSortDirection(), direction);
    QCOMPARE(list->GetColumnWidth(1), 77);
    QCOMPARE(list->GetColumnWidth(3), list->GetDefaultColumnWidth(3)); // negative: default
    QCOMPARE(list->GetColumnWidth(4), list->GetDefaultColumnWidth(4)); // no number: default
}

void TestEventListCtrl::zeroWidthHidesColumnUntilRestored() {
    // Zero is a valid stored width and hides the column, unlike the negative value in
    // storedSettings, which is replaced by the default.
    QVERIFY(CProfile::WriteProfileInt("MainEventList", "ColumnWidth2", 0));
    QVERIFY(CProfile::WriteProfileInt("MainEventList", "ColumnWidth0", 300));
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    QCOMPARE(list->GetColumnWidth(2), 0);
    QCOMPARE(list->GetColumnWidth(0), 300);
    // Restoring goes back to the computed defaults and not to the stored widths: column 2
    // reappears and column 0 gives up its 300.
    list->RestoreColumnWidths();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(list->GetColumnWidth(i), list->GetDefaultColumnWidth(i));
}

void TestEventListCtrl::settingsSavedOnDestruction() {
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    list->show();
    list->header()->resizeSection(0, 123);
    list->header()->resizeSection(4, 0);
    // The first click sorts column 3 ascending and the second reverses it, which leaves -1 to be
    // saved.
    ClickHeader(*list, 3);
    ClickHeader(*list, 3);
    QCOMPARE(list->GetSortColumn(), 3);
    QCOMPARE(list->GetSortDirection(), -1);
    // Noted before the delete, because the list cannot be asked once it is gone.
    const int width1 = list->GetColumnWidth(1);
    // Nothing is written while the list lives.
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "SortColumn", -99), -99);
    // Destruction is the moment of saving. The list is deleted directly, which also removes it
    // from m_host, so cleanup does not delete it a second time.
    delete list;

    QCOMPARE(CProfile::GetProfileInt("MainEventList", "ColumnWidth0", -1), 123);
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "ColumnWidth1", -1), width1);
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "ColumnWidth4", -1), 0);
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "ColumnWidth5", -1), -1); // only its columns
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "SortColumn", -1), 3);
    QCOMPARE(CProfile::GetProfileInt("MainEventList", "SortDirection", 0), -1);
    // Another list's section is untouched.
    QCOMPARE(CProfile::GetProfileInt("ReminderEventList", "SortColumn", -99), -99);

    // A second list with the same section and defaults must come up with the saved values, 0 width
    // included, and not with its own defaults.
    CEventListCtrl* again = MakeList(kMainSection, 5, 1);
    QCOMPARE(again->GetColumnWidth(0), 123);
    QCOMPARE(again->GetColumnWidth(4), 0);
    QCOMPARE(again->GetSortColumn(), 3);
    QCOMPARE(again->GetSortDirection(), -1);
}

void TestEventListCtrl::rowTexts_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("reminder");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("five columns, no flags")
        << 5 << false << false << QStringList{"Staff & meeting", "9:05 AM", "", "3", ""};
    QTest::newRow("reminder and repeat flags")
        << 5 << true << true << QStringList{"Staff & meeting", "9:05 AM", "", "3", "!R"};
    QTest::newRow("six columns add the start date")
        << 6 << false << true << QStringList{"Staff & meeting", "9:05 AM", "", "3", "R", "2/10/15"};
    // The event starts on February 10 and the clock shows February 14, so the count is -4: days
    // already past are negative.
    QTest::newRow("seven columns add the days until the start date")
        << 7 << true << false << QStringList{"Staff & meeting", "9:05 AM", "", "3", "!", "2/10/15", "-4"};
}

void TestEventListCtrl::rowTexts() {
    QFETCH(int, columns);
    QFETCH(bool, reminder);
    QFETCH(bool, repeats);
    QFETCH(QStringList, texts);
    // The column count picks the section, so each width of list is tested with the section that
    // has that number of columns.
    CEventListCtrl* list = MakeList(columns == 5   ? kMainSection
                                    : columns == 6 ? kSearchSection
                                                   : kReminderSection,
                                    columns, 0);
    CEventItem* e = Add({"Staff & meeting", "09:05", "", 3, QDate(2015, 2, 10), reminder, repeats});
    list->AddEventRow(e, false);
    QCOMPARE(list->GetItemCount(), 1);
    QCOMPARE(list->GetEvent(0), e);
    QCOMPARE(list->GetSelectedCount(), 0);
    for (int c = 0; c < texts.size(); ++c)
        QCOMPARE(list->GetItemText(0, c), texts[c]);
    QCOMPARE(list->GetItemText(0, columns), QString()); // nothing beyond its columns

    e->m_end.Set(17, 30, true);
    e->SetPriority(1);
    // The event now has an end and a new priority, but the row still shows the old texts. Code
    // that changes an event has to call UpdateEventRow, after which 17:30 appears as "5:30 PM".
    QCOMPARE(list->GetItemText(0, 2), QString()); // texts are written, not live
    list->UpdateEventRow(0, e);
    QCOMPARE(list->GetItemText(0, 2), QString("5:30 PM"));
    QCOMPARE(list->GetItemText(0, 3), QString("1"));
}

void TestEventListCtrl::occurrenceDateMode() {
    // Built by hand and not with MakeList, because here the mode is set before SetUp runs.
    auto* list = new CEventListCtrl(m_host.get());
    list->SetOccurrenceDateMode(true);
    list->SetUp(kReminderSection, 7, 5, 0, 1);
    CEventItem* today = Add({"today", "10:00", "", 5, QDate(2015, 1, 1), true, true});
    // The due day differs from the start date on purpose. Counting from the start dates would give
    // -44 and 15 days; the due occurrences give 0 and 2.
    today->m_dueOccurrence = COleDateTime(2015, 2, 14, 0, 0, 0);
    CEventItem* later = Add({"later", "10:00", "", 5, QDate(2015, 3, 1), true, true});
    later->m_dueOccurrence = COleDateTime(2015, 2, 16, 0, 0, 0);
    // The later event is added first, so the sort below has to exchange the rows to pass.
    list->AddEventRow(later, false);
    list->AddEventRow(today, false);
    QCOMPARE(list->GetItemText(1, 5), QString("2/14/15"));
    QCOMPARE(list->GetItemText(1, 6), QString("0"));
    QCOMPARE(list->GetItemText(0, 5), QString("2/16/15"));
    QCOMPARE(list->GetItemText(0, 6), QString("2"));
    list->Sort(); // by the due occurrences, not the start dates
    QCOMPARE(Column(*list, 0), (QStringList{"today", "later"}));
}

void TestEventListCtrl::daysUntilCountFromTheDayTheRowWasWritten_data() {
    QTest::addColumn<bool>("readFirst");
    QTest::newRow("texts read before the day changed") << true;
    QTest::newRow("texts first read after the day changed") << false;
}

// A row's texts may be written when first shown; "Days Until" still counts from the day the row was added.
void TestEventListCtrl::daysUntilCountFromTheDayTheRowWasWritten() {
    QFETCH(bool, readFirst);
    CEventListCtrl* list = MakeList(kReminderSection, 7, 0);
    CEventItem* e = Add({"Staff & meeting", "09:05", "", 3, QDate(2015, 2, 10), true, false});
    list->AddEventRow(e, false);
    if (readFirst)
        QCOMPARE(list->GetItemText(0, 6), QString("-4"));
    // Three days on, the event of February 10 is 7 days past. The row has to keep -4, the count
    // for the day it was added, until UpdateEventRow renews it.
    m_clock->Set(QDateTime(QDate(2015, 2, 17), QTime(8, 0, 0)));
    const QString written = list->GetItemText(0, 6);
    list->UpdateEventRow(0, e);
    const QString updated = list->GetItemText(0, 6);
    // The clock goes back before the comparisons, because a failing QCOMPARE leaves the function
    // at once and the tests that follow would run on the wrong day. For the same reason both texts
    // are read into variables first.
    m_clock->Set(QDateTime(QDate(2015, 2, 14), QTime(10, 15, 2)));
    QCOMPARE(written, QString("-4"));
    QCOMPARE(updated, QString("-7"));
}

void TestEventListCtrl::sortByColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");

    // The events of sortByColumn; ties keep the order in which the rows were added.
    QTest::newRow("Description in the locale's order, case counting")
        << 0 << QStringList{"apple", "Apple", "Banana", "cherry", "Date"}
        << QStringList{"Date", "cherry", "Banana", "Apple", "apple"};
    // In minutes of the day the begins are Banana 480, Date 510, cherry 540, Apple 600 and apple
    // 660.
    QTest::newRow("Begins by minute of day") << 1 << QStringList{"Banana", "Date", "cherry", "Apple", "apple"}
                                             << QStringList{"apple", "Apple", "cherry", "Date", "Banana"};
    // apple and Banana have no end and tie. They come last ascending and first descending, but
    // apple stays ahead of Banana both times: the descending order is not the ascending list read
    // backwards.
    QTest::newRow("Ends with the events without an end last, descending first")
        << 2 << QStringList{"cherry", "Apple", "Date", "apple", "Banana"}
        << QStringList{"apple", "Banana", "Date", "Apple", "cherry"};
    // Priority 1 is the highest, so ascending by number puts Date (1) at the top and apple (8) at
    // the bottom.
    QTest::newRow("Priority, high first") << 3 << QStringList{"Date", "cherry", "Apple", "Banana", "apple"}
                                          << QStringList{"apple", "Banana", "Apple", "cherry", "Date"};
    // The texts order as empty, "!", "!R". Date and Banana share the empty text and apple and
    // Apple share "!R"; each pair keeps the order in which it was added, in both directions.
    QTest::newRow("Misc. flag texts") << 4 << QStringList{"Date", "Banana", "cherry", "apple", "Apple"}
                                      << QStringList{"apple", "Apple", "cherry", "Date", "Banana"};
    QTest::newRow("Date, earlier first") << 5 << QStringList{"Apple", "cherry", "Banana", "Date", "apple"}
                                         << QStringList{"apple", "Date", "Banana", "cherry", "Apple"};
}

void TestEventListCtrl::sortByColumn() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    // The column is chosen through the profile, which overrides the default 5 passed to MakeList,
    // so no header click or visible window is needed.
    QVERIFY(CProfile::WriteProfileInt("SearchResultsEventList", "SortColumn", column));
    Add({"cherry", "09:00", "09:30", 2, QDate(2015, 2, 10), true, false});
    Add({"apple", "11:00", "", 8, QDate(2015, 3, 1), true, true});
    Add({"Date", "08:30", "14:00", 1, QDate(2015, 2, 20), false, false});
    Add({"Banana", "08:00", "", 5, QDate(2015, 2, 11), false, false});
    Add({"Apple", "10:00", "12:00", 3, QDate(2015, 1, 5), true, true});
    CEventListCtrl* list = MakeList(kSearchSection, 6, 5);
    AddRows(list);
    list->Sort();
    QCOMPARE(Column(*list, 0), ascending);

    // Takes effect only for the list made next. The first list is still alive and writes its
    // settings on destruction, so it cannot overwrite this value before the second one reads it.
    QVERIFY(CProfile::WriteProfileInt("SearchResultsEventList", "SortDirection", -1));
    CEventListCtrl* reversed = MakeList(kSearchSection, 6, 5);
    AddRows(reversed);
    reversed->Sort();
    QCOMPARE(Column(*reversed, 0), descending);
}

void TestEventListCtrl::headerClicksBeginsThenEnds() {
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    Add({"A", "09:00", "10:00"});
    Add({"B", "08:00", ""});
    Add({"C", "10:00", "09:30"});
    Add({"D", "07:00", "11:00"});
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    list->show();
    AddRows(list);

    // The list is set up with column 1 as its sort column, yet the first click there sorts
    // ascending: what counts is the last clicked column, and init has reset that.
    ClickHeader(*list, 1);
    QCOMPARE(Column(*list, 0), (QStringList{"D", "B", "A", "C"}));
    QCOMPARE(list->GetSortDirection(), 1);
    ClickHeader(*list, 1);
    QCOMPARE(Column(*list, 0), (QStringList{"C", "A", "B", "D"}));
    QCOMPARE(list->GetSortDirection(), -1);
    // A different column starts ascending again, although the direction was -1 a moment ago. B has
    // no end and goes to the bottom; the next click brings it to the top.
    ClickHeader(*list, 2);
    QCOMPARE(Column(*list, 0), (QStringList{"C", "A", "D", "B"}));
    QCOMPARE(list->GetSortColumn(), 2);
    QCOMPARE(list->GetSortDirection(), 1);
    ClickHeader(*list, 2);
    QCOMPARE(Column(*list, 0), (QStringList{"B", "D", "A", "C"}));
    QCOMPARE(CEventListCtrl::LastClickedColumn(), 2);
}

void TestEventListCtrl::lastClickedColumnIsShared() {
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    Add({"low", "09:00", "", 9});
    Add({"high", "10:00", "", 1});
    CEventListCtrl* first = MakeList(kMainSection, 5, 1);
    // The lists sit side by side, 0 to 439 and 445 to 884, so neither covers the other's header.
    first->setGeometry(0, 0, 440, 280);
    CEventListCtrl* second = MakeList(kSearchSection, 6, 5);
    second->setGeometry(445, 0, 440, 280);
    first->show();
    second->show();
    AddRows(first);
    AddRows(second);

    // Ascending by priority gives 1 before 9. This click also records column 3 for all lists,
    // which decides what the click in the second list does.
    ClickHeader(*first, 3);
    QCOMPARE(Column(*first, 0), (QStringList{"high", "low"}));
    // The same column number in another list reverses that list instead of sorting ascending.
    ClickHeader(*second, 3);
    QCOMPARE(second->GetSortDirection(), -1);
    QCOMPARE(Column(*second, 0), (QStringList{"low", "high"}));
    // Column 0 is not the last clicked column, so this list sorts ascending.
    ClickHeader(*first, 0);
    QCOMPARE(first->GetSortDirection(), 1);
}

void TestEventListCtrl::sortKeepsSelection() {
    CEventItem* a = Add({"A", "09:00", ""});
    Add({"B", "08:00", ""});
    CEventItem* c = Add({"C", "07:00", ""});
    CEventListCtrl* list = MakeList(kMainSection, 5, 0);
    AddRows(list);
    list->SelectEvent(a, false);
    list->SelectEvent(c, false);
    // In a view with extended selection, making a row current also selects it and can drop the
    // others, so C is selected once more afterwards.
    list->setCurrentIndex(list->model()->index(0, 0)); // A's row
    list->SelectEvent(c, false);
    // Called directly, without a mouse click, so the window need not be shown. By begin time the
    // order becomes C, B, A.
    list->OnColumnClick(1);
    QCOMPARE(Column(*list, 0), (QStringList{"C", "B", "A"}));
    // Asked for A and C, the list answers C and A: the result follows the rows and not the
    // argument.
    QCOMPARE(list->KeepSelected({a, c}), (EventList{c, a}));
    // The current row followed event A from row 0 to row 2 and did not stay at its old number.
    QCOMPARE(list->currentIndex().row(), 2);
}

void TestEventListCtrl::selectionOperations() {
    CEventItem* a = Add({"A", "07:00", ""});
    CEventItem* b = Add({"B", "08:00", ""});
    CEventItem* c = Add({"C", "09:00", ""});
    CEventItem* elsewhere = Add({"D", "10:00", ""});
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    QSignalSpy changed(list, &CEventListCtrl::SelectionChanged);
    AddRows(list);
    // AddRows lists all four events, so the last row is taken out again. This leaves an event that
    // exists but has no row, for the checks on unlisted events.
    list->DeleteRow(3); // D is not listed
    // A value that can only disappear if the call writes to it; with nothing selected it has to
    // become -1.
    int row = 7;
    QCOMPARE(list->GetFirstSelected(&row), nullptr);
    QCOMPARE(row, -1);

    QCOMPARE(list->SelectEvent(c, false), 1);
    QCOMPARE(list->SelectEvent(a, false), 1);
    QCOMPARE(list->GetSelectedCount(), 2);
    QVERIFY(changed.count() >= 2);
    // C was selected first, but A is returned: "first" means the topmost row.
    QCOMPARE(list->GetFirstSelected(&row), a);
    QCOMPARE(row, 0);
    // B is listed but not selected and D has no row; both are left out of the result.
    QCOMPARE(list->KeepSelected({c, b, elsewhere}), EventList{c});
    // An event without a row gives 0 and leaves the selection as it was, even though nothing is
    // reported to the user.
    QCOMPARE(list->SelectEvent(elsewhere, false), 0);
    QCOMPARE(list->GetSelectedCount(), 2);

    // With true the new selection replaces the old one: A and C are dropped and only row 1
    // remains. With false, as above, rows are added to the selection.
    QCOMPARE(list->SelectEvent(b, true), 1);
    QCOMPARE(list->GetSelectedRows(), std::vector<int>{1});
    QVERIFY(!list->currentIndex().isValid()); // the focus row does not move

    // A row added with true becomes the only selected one, so B loses its selection here.
    list->AddEventRow(elsewhere, true);
    QCOMPARE(list->GetSelectedRows(), std::vector<int>{3});
    // Rows deleted at once, in any order: the others keep their order and selection.
    list->SelectEvent(a, false);
    // The rows are A, B, C, D with A and D selected. Removing 3 and 1 leaves A and C; D's
    // selection goes with its row and A keeps its own. Both numbers refer to the rows before the
    // call, so deleting one must not shift the other.
    list->DeleteRows({3, 1});
    QCOMPARE(Column(*list, 0), (QStringList{"A", "C"}));
    QCOMPARE(list->GetSelectedRows(), std::vector<int>{0});
    QCOMPARE(list->GetFirstSelected(), a);
    list->DeleteAllRows();
    QCOMPARE(list->GetItemCount(), 0);
    QCOMPARE(list->GetSelectedCount(), 0);
}

void TestEventListCtrl::rightClickSelectsRowAndAsksOwner() {
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    CEventItem* a = Add({"A", "07:00", ""});
    Add({"B", "08:00", ""});
    // The popup index 0 differs from MakeList's default 2, so finding 0 in the signal proves that
    // the list's own value is passed on.
    CEventListCtrl* list = MakeList(kSearchSection, 6, 1, 0);
    list->show();
    AddRows(list);
    QSignalSpy menu(list, &CEventListCtrl::ContextMenuRequested);
    QSignalSpy doubleClicked(list, &CEventListCtrl::RowDoubleClicked);

    const QPoint atB = RowCentre(*list, 1);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, atB);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.at(0).at(0).toInt(), 0); // the list's popup index
    // The click is made in viewport coordinates but the signal carries the screen position, so the
    // owner can open its menu there directly.
    QCOMPARE(menu.at(0).at(1).toPoint(), list->viewport()->mapToGlobal(atB));
    QCOMPARE(list->GetSelectedRows(), std::vector<int>{1});

    // Ctrl-click adds a row; a right click on a selected row keeps the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(*list, 0));
    QCOMPARE(list->GetSelectedCount(), 2);
    // Row 0 is part of the selection of two, so the menu has to apply to both rows. Had the right
    // click selected afresh, the count would fall to 1.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, RowCentre(*list, 0));
    QCOMPARE(list->GetSelectedCount(), 2);
    QCOMPARE(menu.count(), 2);

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(*list, 0));
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.at(0).at(0).toInt(), 0);
    QCOMPARE(list->GetFirstSelected(), a);
}

void TestEventListCtrl::ellipsisKeepsLeadingCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<bool>("cut");

    QTest::newRow("a description that fits stays whole") << "Lunch" << 200 << false;
    QTest::newRow("a long description is cut") << "Quarterly planning meeting with the board" << 90 << true;
    QTest::newRow("ampersands count as characters") << "R&D && sales review of the year" << 70 << true;
    // Here the ellipsis alone may be wider than the cell; the test therefore skips the width check
    // when no character is kept.
    QTest::newRow("a column too narrow for any character shows the ellipsis alone")
        << "Meeting" << 12 << true;
}

void TestEventListCtrl::ellipsisKeepsLeadingCharacters() {
    QFETCH(QString, text);
    QFETCH(int, columnWidth);
    QFETCH(bool, cut);
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    list->AddEventRow(Add({text, "09:00", ""}), false);
    list->header()->resizeSection(0, columnWidth);

    const QFontMetrics fm = list->fontMetrics();
    // The half width is rounded down before it is doubled. With an asterisk 7 wide, 7 / 2 is 3,
    // and a column of 90 leaves 84 for the text.
    const int room = columnWidth - 2 * (fm.horizontalAdvance('*') / 2);
    const QString shown = list->GetDisplayedText(0, 0);
    if (!cut) {
        QCOMPARE(shown, text);
        return;
    }
    QVERIFY2(shown.endsWith("..."), qPrintable(shown));
    // Removing the three dots leaves the kept characters, which must be the unchanged start of the
    // text. The checks after it pin the cut from both sides: this many characters fit and one more
    // would not.
    const QString kept = shown.chopped(3);
    QVERIFY(text.startsWith(kept));
    if (!kept.isEmpty())
        QVERIFY(fm.horizontalAdvance(shown) <= room);
    // One more character would not fit.
    QVERIFY(fm.horizontalAdvance(text.left(kept.size() + 1) + "...") > room);
}

// Halving relies on a shorter start of the text not being wider. Joined letters, combining marks
// and surrogate pairs are where the width of a text is not simply the sum of its characters, so
// they are tried beside plain letters.
void TestEventListCtrl::fitByHalvingMatchesOneAtATime_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << "Quarterly planning meeting with the board";
    QTest::newRow("narrow and wide letters") << "iiiiWWWWiiiiWWWW lllMMMlll mmmm";
    QTest::newRow("ampersands") << "R&D && sales review of the year";
    QTest::newRow("accents and other scripts") << QString::fromUtf8("Zürich – Ελληνικά – 東京 – שלום");
    // Both methods cut by UTF-16 unit, so some widths fall inside a pair; the results must agree
    // there too.
    QTest::newRow("pairs of surrogates") << QString::fromUtf8("Party \U0001F389\U0001F389 at 8 \U0001F37E");
    QTest::newRow("combining marks") << QString::fromUtf8("Cafe\u0301 cre\u0300me bru\u0302le\u0301e");
    QTest::newRow("joined letters") << QString::fromUtf8("اجتماع الفريق الأسبوعي");
    QTest::newRow("spaces at the end") << "Lunch      ";
    QTest::newRow("one character") << "W";
}

// Fitting by halving gives what removing one character at a time from the end gives, for every width
// from none to the whole text's.
void TestEventListCtrl::fitByHalvingMatchesOneAtATime() {
    QFETCH(QString, text);
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    const QFontMetrics fm = list->fontMetrics();
    const QString ellipsis = QStringLiteral("...");
    // The slow reference. It returns the whole text if that fits, otherwise drops one unit at a
    // time until text and dots fit together. When nothing is left it returns the dots alone, even
    // if they are too wide.
    const auto oneAtATime = [&](int width) {
        if (fm.horizontalAdvance(text) <= width)
            return text;
        QString cut = text;
        while (!cut.isEmpty() && fm.horizontalAdvance(cut + ellipsis) > width)
            cut.chop(1);
        return cut + ellipsis;
    };
    const int whole = fm.horizontalAdvance(text);
    QVERIFY(whole > 0);
    // Starts below zero and ends just past the full width, so it covers no room at all, each
    // possible cut and the exact width at which the dots disappear.
    for (int width = -1; width <= whole + 2; ++width)
        QCOMPARE(CEventListCtrl::FitText(text, fm, width), oneAtATime(width));
}

void TestEventListCtrl::drawsSelectedRowsHighlighted() {
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    Add({"selected", "07:00", ""});
    Add({"plain", "08:00", ""});
    CEventListCtrl* list = MakeList(kMainSection, 5, 1);
    list->show();
    AddRows(list);
    // AddRows does not sort, so the first event created is row 0 and the second, unselected one is
    // row 1.
    list->SelectEvent(m_events[0].get(), true);
    const QImage image = list->viewport()->grab().toImage();
    // A point in the empty part of column 3 ("Priority" holds "5" at its left).
    const int x = list->header()->sectionViewportPosition(3) + list->GetColumnWidth(3) - 4;
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
    // The grabbed image is in device pixels while the row positions are logical. At a ratio of 2
    // the point (100, 20) is found at (200, 40), hence the multiplication below.
    const qreal dpr = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(QPoint(x, RowCentre(*list, 0).y()) * dpr), highlight);
    QCOMPARE(image.pixelColor(QPoint(x, RowCentre(*list, 1).y()) * dpr), base);
}

QTEST_MAIN(TestEventListCtrl)
#include "tst_eventlistctrl.moc"

void TestEventListCtrl::followsTheStore() {
    // As a search results list: rows of removed events go, modified ones are rewritten and sorted again,
    // added events get no row unless the owner gives them one.
    CVantryDoc doc;
    const auto spec = [](const char* description, const char* begin) {
        SEventSpec s;
        s.description = QString::fromUtf8(description);
        s.begin = QString::fromUtf8(begin);
        return s;
    };
    // The store takes over the event and hands back a pointer to use from here on. These events
    // are not in m_events, so AddRows would not list them.
    CEventItem* b = doc.AddEvent(MakeEvent(spec("b", "09:00")));
    CEventItem* c = doc.AddEvent(MakeEvent(spec("c", "10:00")));
    CEventListCtrl* list = MakeList(kSearchSection, 6, 0);
    list->WatchStore(&doc);
    list->AddEventRow(b, false);
    list->AddEventRow(c, false);
    list->Sort();
    doc.AddEvent(MakeEvent(spec("a", "08:00")));
    QCOMPARE(Column(*list, 0), QStringList({"b", "c"}));
    // The change is made on a copy and handed to the store, so the list learns of it from the
    // store. Changing b directly would leave the row's text as it was.
    CEventItem edited(*b);
    edited.SetDescription("d");
    doc.ApplyEdit(b, edited);
    // Renamed from "b" to "d", the event now belongs after "c": the row was rewritten and also
    // moved, without a call to Sort here.
    QCOMPARE(Column(*list, 0), QStringList({"c", "d"}));
    list->SelectEvent(b, true);
    list->SelectEvent(c, false);
    doc.RemoveEvent(c);
    QCOMPARE(Column(*list, 0), QStringList({"d"}));
    QVERIFY(list->IsRowSelected(0)); // the rows that stay keep their selection
    QCOMPARE(list->GetSelectedCount(), 1);
    // From here on the removal of an event no longer removes its row. Only the row count is read
    // after that, and the rows are cleared before the store goes away.
    list->WatchStore(nullptr);
    doc.RemoveEvent(b); // no longer followed: the owner answers for the row now
    QCOMPARE(list->GetItemCount(), 1);
    list->DeleteAllRows();
}
