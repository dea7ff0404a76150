// Tests of the Search window: its controls on a fresh and on a stored profile, the multiple-word options,
// the validation of the date range with its messages and focus, what OK stores and finds (phrases, whole
// words, case, all or any words, the fields, the range), "No events found", Cancel, and the drop-down of
// the last ten searched texts.
#include "viewsfixture.h"

#include "dialogs/searchdlg.h"
#include "platform/widgets/updown.h"
#include "profile/profile.h"
#include "res/helpids.h"
#include "res/ids_search.h"
#include "store/search.h"
#include "store/vantrydoc.h"
#include "ui/pagecontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace ViewTest;
using namespace SearchIds;

namespace {

// Profile section of the text, the options and the keys Recent1 to Recent10. The two dates are
// read and written by their own key names, without this section.
const QString kSection = QStringLiteral("Search");

// The date fields' ids in the order of a row of test data: day, month list, year.
struct SDateFieldIds {
    int day;
    int month;
    int year;
};
// SetDate and ShownDate take one of these two, so the same helper serves both dates.
constexpr SDateFieldIds kFrom = {kFromDay, kFromMonth, kFromYear};
constexpr SDateFieldIds kTo = {kToDay, kToMonth, kToYear};

// A yes/no pair of options as test data reads.
enum Fields { DescriptionOnly, DescriptionAndDetails };
// The values agree with what the profile stores: 0 for all words and 1 for any word, as 0 is the
// description alone in the pair above. The tests use them only to choose the option to check.
enum Words { AllWords, AnyWord };

} // namespace

// Drives CSearchDlg on a new document for each test, with the clock set to 10:15:02 on 15 March
// 2000. A test adds events with Add, opens the window with Open, fills the controls and presses OK
// through PressOk. The outcome is then read in three places: the document holds the events found,
// CProfile the stored query and the recent texts, and m_services the message boxes shown. An
// answer to a message box has to be queued before the click that raises it, since the box is shown
// while the click is handled.
class TestSearchDlg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void freshProfile();
    void defaultDatesStayInTheTrackedYears_data();
    void defaultDatesStayInTheTrackedYears();
    void storedProfileValues_data();
    void storedProfileValues();
    void multipleWordOptions_data();
    void multipleWordOptions();
    void validation_data();
    void validation();
    void fromEqualToIsAccepted();
    void okStoresTheQuery();
    void rangeOffKeepsTheStoredDates();
    void searchFinds_data();
    void searchFinds();
    void noEventsFound();
    void cancelStoresNothing();
    void enterInTheTextIsOk();
    void recentSearches();
    void recentSearchesKeepTen();
    void clockLabelFollowsTheClock();

private:
    CEventItem* Add(const QString& description, const QString& details, const COleDateTime& start);
    std::unique_ptr<CSearchDlg> Open();
    QLineEdit* Edit(CSearchDlg& dlg, int id) const { return GetDlgItemAs<QLineEdit>(&dlg, id); }
    QComboBox* Combo(CSearchDlg& dlg, int id) const { return GetDlgItemAs<QComboBox>(&dlg, id); }
    bool Enabled(CSearchDlg& dlg, int id) const { return GetDlgItem(&dlg, id)->isEnabled(); }
    void SetDate(CSearchDlg& dlg, const SDateFieldIds& ids, const QString& day, int month,
                 const QString& year);
    // The date the fields show, as "yyyy-mm-dd" of the day, month and year.
    QString ShownDate(CSearchDlg& dlg, const SDateFieldIds& ids);
    // Presses OK; true when the window closed with OK.
    bool PressOk(CSearchDlg& dlg);
    QStringList Found() const;

    // Declared before the document, so it is destroyed after it, in the same order as cleanup
    // takes them down.
    CServicesFixture m_services;
    // Keeps the results of the last search itself, so they outlast the window that ran it. Several
    // tests use this to see whether another search has run.
    std::unique_ptr<CVantryDoc> m_doc;
};

// The date matters to the tests: the default range of the window is counted from it, and the clock
// label shows it.
void TestSearchDlg::init() {
    m_services.Init(QDateTime(QDate(2000, 3, 15), QTime(10, 15, 2)));
    m_doc = std::make_unique<CVantryDoc>();
}

// The document goes first, while the services still stand.
void TestSearchDlg::cleanup() {
    m_doc.reset();
    m_services.Cleanup();
}

CEventItem* TestSearchDlg::Add(const QString& description, const QString& details,
                               const COleDateTime& start) {
    auto e = MakeEvent(description, start);
    e->SetDetails(details);
    return m_doc->AddEvent(std::move(e));
}

// A window that is not exposed in time only gives a warning, and the test goes on. QVERIFY cannot
// be used here, because it returns without a value and this function has to return the window.
std::unique_ptr<CSearchDlg> TestSearchDlg::Open() {
    auto dlg = std::make_unique<CSearchDlg>(*m_doc);
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()))
        qWarning("the search window was not shown");
    return dlg;
}

// The month is given from 1 to 12 and the list counts from 0, so 3 selects index 2, March. Day and
// year are passed as text, so that a test can enter what no date has, such as "32" or nothing.
void TestSearchDlg::SetDate(CSearchDlg& dlg, const SDateFieldIds& ids, const QString& day, int month,
                            const QString& year) {
    Edit(dlg, ids.day)->setText(day);
    Combo(dlg, ids.month)->setCurrentIndex(month - 1);
    Edit(dlg, ids.year)->setText(year);
}

// Adds 1 to the list index and pads month and day to two digits: day "14", index 1 and year "2000"
// give "2000-02-14". The year is taken as typed, and a blank day would read as 00.
QString TestSearchDlg::ShownDate(CSearchDlg& dlg, const SDateFieldIds& ids) {
    return QStringLiteral("%1-%2-%3")
        .arg(Edit(dlg, ids.year)->text())
        .arg(Combo(dlg, ids.month)->currentIndex() + 1, 2, 10, QLatin1Char('0'))
        .arg(Edit(dlg, ids.day)->text().toInt(), 2, 10, QLatin1Char('0'));
}

// The result is first set to Rejected, since a window that is pressed twice could otherwise still
// hold the outcome of the earlier press. The click returns when the validation, the search and any
// message are done, so the result can be read at once.
bool TestSearchDlg::PressOk(CSearchDlg& dlg) {
    dlg.setResult(QDialog::Rejected);
    GetDlgItemAs<QPushButton>(&dlg, kOk)->click();
    return dlg.result() == QDialog::Accepted;
}

// Sorted by description, so the tests do not depend on the order of the results. Expected lists
// therefore have to be written in alphabetical order.
QStringList TestSearchDlg::Found() const {
    QStringList found;
    for (int i = 0; i < m_doc->GetSearchResultCount(); ++i)
        found << m_doc->GetSearchResult(i)->GetDescription();
    found.sort();
    return found;
}

void TestSearchDlg::freshProfile() {
    auto dlg = Open();
    QCOMPARE(dlg->windowTitle(), QString("Search"));
    // F1 opens the page on how words and phrases are found.
    QCOMPARE(dlg->property("helpContext").toInt(), int(kHelpNoEventsFound));
    QCOMPARE(dlg->SearchEdit()->text(), QString());
    QVERIFY(!IsChecked(dlg.get(), kSearchDescription));
    QVERIFY(IsChecked(dlg.get(), kSearchDescriptionAndDetails));
    QVERIFY(!IsChecked(dlg.get(), kMatchWholeWord));
    QVERIFY(!IsChecked(dlg.get(), kMatchCase));
    // All words chosen, but offered only for several terms.
    QVERIFY(IsChecked(dlg.get(), kAllWords));
    // The text is empty and holds no terms, so the choice between all and any words is disabled
    // together with its group.
    for (int id : {kMultipleWordGroup, kAllWords, kAnyWord})
        QVERIFY2(!Enabled(*dlg, id), qPrintable(QString::number(id)));
    QVERIFY(!IsChecked(dlg.get(), kUseDateRange));
    // 30 days either side of today, and disabled.
    QCOMPARE(ShownDate(*dlg, kFrom), QString("2000-02-14"));
    QCOMPARE(ShownDate(*dlg, kTo), QString("2000-04-14"));
    for (int id : {kFromLabel, kFromMonth, kFromDay, kFromDaySpin, kFromYear, kFromYearSpin, kToLabel,
                   kToMonth, kToDay, kToDaySpin, kToYear, kToYearSpin})
        QVERIFY2(!Enabled(*dlg, id), qPrintable(QString::number(id)));
    // The range check box enables them.
    GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
    // One control of each kind stands for the rest: a field, a pair of arrows and a label.
    QVERIFY(Enabled(*dlg, kFromDay) && Enabled(*dlg, kToYearSpin) && Enabled(*dlg, kToLabel));

    QCOMPARE(Combo(*dlg, kFromMonth)->count(), 12);
    QCOMPARE(Combo(*dlg, kToMonth)->itemText(0), QString("January"));
    QCOMPARE(Combo(*dlg, kToMonth)->itemText(11), QString("December"));
    auto* daySpin = GetDlgItemAs<CUpDown>(dlg.get(), kFromDaySpin);
    auto* yearSpin = GetDlgItemAs<CUpDown>(dlg.get(), kToYearSpin);
    // The arrows allow 31 whatever the month is. Whether the day exists in that month is checked
    // only on OK.
    QCOMPARE(std::pair(daySpin->Lower(), daySpin->Upper()), std::pair(1, 31));
    QCOMPARE(std::pair(yearSpin->Lower(), yearSpin->Upper()), std::pair(1900, 2100));
    // A step up from the upper limit leaves 2100 in the field; it neither goes beyond nor wraps
    // round to 1900.
    yearSpin->SetPos(2100);
    yearSpin->Step(1);
    QCOMPARE(Edit(*dlg, kToYear)->text(), QString("2100"));

    // Accessible names: the captions without "&"; the fields without one have names of their own.
    QCOMPARE(GetDlgItem(dlg.get(), kSearchDescriptionAndDetails)->accessibleName(),
             QString("Search Description and Details"));
    QCOMPARE(GetDlgItem(dlg.get(), kAnyWord)->accessibleName(), QString("At least one word must be found"));
    QCOMPARE(GetDlgItem(dlg.get(), kOk)->accessibleName(), QString("OK"));
    QCOMPARE(dlg->SearchEdit()->accessibleName(), QString("Search for"));
    QCOMPARE(GetDlgItem(dlg.get(), kFromMonth)->accessibleName(), QString("From month"));
    QCOMPARE(GetDlgItem(dlg.get(), kToYear)->accessibleName(), QString("To year"));
}

void TestSearchDlg::defaultDatesStayInTheTrackedYears_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Thirty days back would be 16 December 1899, before the first tracked year, so From stops at
    // 1 January. To is not affected: 30 days on is 14 February.
    QTest::newRow("15 January 1900: From stops at the first day") << QDate(1900, 1, 15) << "1900-01-01"
                                                                  << "1900-02-14";
    QTest::newRow("1 January 1900") << QDate(1900, 1, 1) << "1900-01-01"
                                    << "1900-01-31";
    // Thirty days on would be 19 January 2101, so To stops at 31 December 2100.
    QTest::newRow("20 December 2100: To stops at the last day") << QDate(2100, 12, 20) << "2100-11-20"
                                                                << "2100-12-31";
    QTest::newRow("31 December 2100") << QDate(2100, 12, 31) << "2100-12-01"
                                      << "2100-12-31";
    // Exactly 30 days back is 1 January, so the limit is reached without being applied. 1900 has
    // no 29 February, so 30 days on is 2 March.
    QTest::newRow("31 January 1900: 30 days back is still 1900") << QDate(1900, 1, 31) << "1900-01-01"
                                                                 << "1900-03-02";
}

void TestSearchDlg::defaultDatesStayInTheTrackedYears() {
    QFETCH(QDate, today);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Set before the window opens, because the default dates are worked out then.
    m_services.Clock().Set(QDateTime(today, QTime(10, 15, 2)));
    Add("Staff meeting", "", COleDateTime(today.year(), today.month(), today.day(), 0, 0, 0));
    auto dlg = Open();
    QCOMPARE(ShownDate(*dlg, kFrom), from);
    QCOMPARE(ShownDate(*dlg, kTo), to);
    // The range shown is a valid one: OK searches it without a word.
    GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
    // An unlimited From of 1899 would be refused with the message about the year, so an OK without
    // any box shows that the defaults pass the window's own validation.
    QVERIFY(PressOk(*dlg));
    QCOMPARE(m_services.Boxes().Shown().size(), 0);
    QCOMPARE(Found(), QStringList{"Staff meeting"});
    QCOMPARE(Text(dlg->GetFromDate()), from + QStringLiteral(" 00:00:00"));
    QCOMPARE(Text(dlg->GetToDate()), to + QStringLiteral(" 00:00:00"));
}

void TestSearchDlg::storedProfileValues_data() {
    // 0 searches the description alone and 1 the details too; for the type, 0 means all words and
    // 1 any word. The last two columns are the ids of the options that must be checked.
    QTest::addColumn<int>("searchWhat");
    QTest::addColumn<int>("searchType");
    QTest::addColumn<int>("checkedWhat");
    QTest::addColumn<int>("checkedType");
    QTest::newRow("description, any word") << 0 << 1 << int(kSearchDescription) << int(kAnyWord);
    QTest::newRow("details, all words") << 1 << 0 << int(kSearchDescriptionAndDetails) << int(kAllWords);
    QTest::newRow("out of range reads as the defaults")
        << 7 << -3 << int(kSearchDescriptionAndDetails) << int(kAllWords);
    // The first value past the valid 0 and 1. The row checks the edge, where the one above uses
    // values far outside on both sides.
    QTest::newRow("2 is out of range too") << 2 << 2 << int(kSearchDescriptionAndDetails) << int(kAllWords);
}

void TestSearchDlg::storedProfileValues() {
    QFETCH(int, searchWhat);
    QFETCH(int, searchType);
    QFETCH(int, checkedWhat);
    QFETCH(int, checkedType);
    // The leading spaces must come back in the edit as stored. The text holds two terms, staff and
    // the quoted phrase, which is why the any-word option is enabled further down.
    CProfile::WriteProfileString(kSection, "SearchText", "  staff \"project x\"");
    CProfile::WriteProfileInt(kSection, "MatchWholeWord", 1);
    CProfile::WriteProfileInt(kSection, "MatchCase", 1);
    CProfile::WriteProfileInt(kSection, "SearchWhat", searchWhat);
    CProfile::WriteProfileInt(kSection, "SearchType", searchType);
    CProfile::WriteProfileInt(kSection, "UseDateRange", 1);
    CProfile::WriteProfileDate("SearchFromDate", Day(1999, 12, 5));
    CProfile::WriteProfileDate("SearchToDate", Day(2001, 1, 31));
    auto dlg = Open();
    QCOMPARE(dlg->SearchEdit()->text(), QString("  staff \"project x\""));
    QVERIFY(IsChecked(dlg.get(), kMatchWholeWord));
    QVERIFY(IsChecked(dlg.get(), kMatchCase));
    QVERIFY(IsChecked(dlg.get(), checkedWhat));
    QVERIFY(IsChecked(dlg.get(), checkedType));
    QVERIFY(Enabled(*dlg, kAnyWord));
    QVERIFY(IsChecked(dlg.get(), kUseDateRange));
    // The stored range is on, so its fields are enabled from the start, without a click on the
    // check box.
    QVERIFY(Enabled(*dlg, kFromMonth));
    QCOMPARE(ShownDate(*dlg, kFrom), QString("1999-12-05"));
    QCOMPARE(ShownDate(*dlg, kTo), QString("2001-01-31"));
}

void TestSearchDlg::multipleWordOptions_data() {
    QTest::addColumn<QString>("text");
    // True when the text splits into more than one term. A quoted phrase is a single term, so "a
    // b" in quotes followed by c gives two terms, while two words in one pair of quotes give one.
    QTest::addColumn<bool>("several");
    QTest::newRow("one word") << "meeting" << false;
    QTest::newRow("two words") << "staff meeting" << true;
    QTest::newRow("two words in quotes") << "\"staff meeting\"" << false;
    QTest::newRow("one word among spaces") << "   meeting \t " << false;
    QTest::newRow("phrase and word") << "\"a b\" c" << true;
    QTest::newRow("tab separates") << "a\tb" << true;
    QTest::newRow("open quote runs to the end") << "\"unterminated phrase" << false;
    QTest::newRow("no-break space separates nothing") << "a\u00a0b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSearchDlg::multipleWordOptions() {
    QFETCH(QString, text);
    QFETCH(bool, several);
    auto dlg = Open();
    // Setting the text is enough to update the options: they follow the content of the edit and
    // not the key presses.
    dlg->SearchEdit()->setText(text);
    for (int id : {kMultipleWordGroup, kAllWords, kAnyWord})
        QCOMPARE(Enabled(*dlg, id), several);
    // And back.
    dlg->SearchEdit()->setText("x");
    QVERIFY(!Enabled(*dlg, kAnyWord));
}

void TestSearchDlg::validation_data() {
    QTest::addColumn<QStringList>("from"); // day, month, year
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("helpContext");
    // The control that must have the focus after the message: the field at fault, or the From
    // month when the two dates are in the wrong order.
    QTest::addColumn<int>("focus");
    // A valid date for the side that is not being tested, so only the other side can cause the
    // message.
    const QStringList good = {"10", "3", "2000"};
    // Each part is within its own limits, so only the date as a whole is refused, and the focus
    // goes to the day.
    QTest::newRow("31 February") << QStringList{"31", "2", "2000"} << good << "Date is invalid"
                                 << int(kHelpInvalidDate) << int(kFromDay);
    // The To date is a year earlier on purpose. The complaint is about the order and not about the
    // date, which shows that 29 February 2000 was accepted.
    QTest::newRow("29 February of a leap year is a day")
        << QStringList{"29", "2", "2000"} << QStringList{"28", "2", "1999"}
        << "\"From\" date cannot be later than \"To\" date" << int(kHelpFromAfterTo) << int(kFromMonth);
    QTest::newRow("from year 1899") << QStringList{"1", "1", "1899"} << good
                                    << "Year must be between 1900 and 2100" << int(kHelpRange)
                                    << int(kFromYear);
    QTest::newRow("from year blank") << QStringList{"1", "1", ""} << good << "Year cannot be blank"
                                     << int(kHelpBlank) << int(kFromYear);
    QTest::newRow("from day blank") << QStringList{"", "1", "2000"} << good << "Day must not be blank"
                                    << int(kHelpBlank) << int(kFromDay);
    QTest::newRow("from day 32") << QStringList{"32", "1", "2000"} << good << "Day must be between 1 and 31"
                                 << int(kHelpRange) << int(kFromDay);
    QTest::newRow("from day 0") << QStringList{"0", "1", "2000"} << good << "Day must be between 1 and 31"
                                << int(kHelpRange) << int(kFromDay);
    QTest::newRow("to 31 April") << good << QStringList{"31", "4", "2000"} << "Date is invalid"
                                 << int(kHelpInvalidDate) << int(kToDay);
    QTest::newRow("to year 2101") << good << QStringList{"1", "1", "2101"}
                                  << "Year must be between 1900 and 2100" << int(kHelpRange) << int(kToYear);
    QTest::newRow("to day blank") << good << QStringList{"", "1", "2000"} << "Day must not be blank"
                                  << int(kHelpBlank) << int(kToDay);
    QTest::newRow("from after to") << QStringList{"1", "3", "2000"} << QStringList{"1", "2", "2000"}
                                   << "\"From\" date cannot be later than \"To\" date"
                                   << int(kHelpFromAfterTo) << int(kFromMonth);
    // Both sides are wrong here: 31 June on the From side, a blank day and year on the To side.
    // The message about From shows which side is checked first.
    QTest::newRow("from day checked before the to fields")
        << QStringList{"31", "6", "2000"} << QStringList{"", "1", ""} << "Date is invalid"
        << int(kHelpInvalidDate) << int(kFromDay);
}

void TestSearchDlg::validation() {
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    QFETCH(QString, message);
    QFETCH(int, helpContext);
    QFETCH(int, focus);
    Add("Staff meeting", "", Day(2000, 3, 1));
    // Results of an earlier search stay while no search runs.
    SearchEvents(*m_doc, {}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
    QCOMPARE(m_doc->GetSearchResultCount(), 1);
    auto dlg = Open();
    // No event contains this word. Had the search run in spite of the message, the one earlier
    // result would be gone.
    dlg->SearchEdit()->setText("lunch");
    GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
    SetDate(*dlg, kFrom, from[0], from[1].toInt(), from[2]);
    SetDate(*dlg, kTo, to[0], to[1].toInt(), to[2]);

    m_services.Boxes().Answer(MsgResult::Ok);
    QVERIFY(!PressOk(*dlg));
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_services.Boxes().Shown().front();
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.helpContext, helpContext);
    QCOMPARE(dlg->focusWidget(), GetDlgItem(dlg.get(), focus));
    // In an edit field the whole text is selected, so typing replaces the wrong value. The month
    // lists are not line edits and skip this check.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(dlg.get(), focus)))
        QCOMPARE(edit->selectedText(), edit->text());
    // Nothing stored, nothing searched.
    QCOMPARE(CProfile::GetProfileString(kSection, "SearchText", "unset"), QString("unset"));
    QCOMPARE(CProfile::GetProfileDate("SearchFromDate").GetStatus(), DateTimeStatus::Null);
    QCOMPARE(m_doc->GetSearchResultCount(), 1);
    QVERIFY(CSearchDlg::ReadRecentSearches().isEmpty());
}

void TestSearchDlg::fromEqualToIsAccepted() {
    Add("Staff meeting", "", Day(2000, 3, 1));
    Add("Staff lunch", "", Day(2000, 3, 2));
    auto dlg = Open();
    dlg->SearchEdit()->setText("staff");
    GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
    // The same day on both sides makes a range of one day: the meeting on 1 March is found and the
    // lunch on the 2nd is not.
    SetDate(*dlg, kFrom, "1", 3, "2000");
    SetDate(*dlg, kTo, "1", 3, "2000");
    QVERIFY(PressOk(*dlg));
    QCOMPARE(Found(), QStringList{"Staff meeting"});
    QCOMPARE(Text(dlg->GetFromDate()), Text(Day(2000, 3, 1)));
    QCOMPARE(Text(dlg->GetToDate()), Text(Day(2000, 3, 1)));
}

void TestSearchDlg::okStoresTheQuery() {
    Add("Lunch with Bob", "", Day(2000, 3, 1));
    auto dlg = Open();
    // With the case matched, "lunch" does not fit "Lunch with Bob", but "Bob" does. The any-word
    // option chosen below is therefore what lets this search succeed and the window close.
    dlg->SearchEdit()->setText("  lunch  Bob ");
    GetDlgItemAs<QAbstractButton>(dlg.get(), kSearchDescription)->click();
    GetDlgItemAs<QAbstractButton>(dlg.get(), kMatchCase)->click();
    GetDlgItemAs<QAbstractButton>(dlg.get(), kAnyWord)->click();
    GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
    // The day and the month differ, so a mix-up of the two fields would show in the stored date.
    SetDate(*dlg, kFrom, "2", 1, "2000");
    SetDate(*dlg, kTo, "31", 12, "2000");
    QVERIFY(PressOk(*dlg));

    QCOMPARE(CProfile::GetProfileString(kSection, "SearchText"), QString("  lunch  Bob "));
    // The fallback of -1 is neither 0 nor 1, so an option that was not written fails here, even
    // where 0 is expected.
    QCOMPARE(CProfile::GetProfileInt(kSection, "MatchWholeWord", -1), 0);
    QCOMPARE(CProfile::GetProfileInt(kSection, "MatchCase", -1), 1);
    QCOMPARE(CProfile::GetProfileInt(kSection, "SearchWhat", -1), 0);
    QCOMPARE(CProfile::GetProfileInt(kSection, "SearchType", -1), 1);
    QCOMPARE(CProfile::GetProfileInt(kSection, "UseDateRange", -1), 1);
    QCOMPARE(Text(CProfile::GetProfileDate("SearchFromDate")), Text(Day(2000, 1, 2)));
    QCOMPARE(Text(CProfile::GetProfileDate("SearchToDate")), Text(Day(2000, 12, 31)));
    // The members: the text stripped by the split into terms.
    QCOMPARE(dlg->GetSearchText(), QString("lunch  Bob"));
    QCOMPARE(dlg->GetSearchTerms(), (QStringList{"lunch", "Bob"}));
    QCOMPARE(dlg->GetSearchWhat(), 0);
    QCOMPARE(dlg->GetSearchType(), 1);
    QVERIFY(dlg->IsMatchCase() && !dlg->IsMatchWholeWord());

    // The next window shows what was stored.
    auto next = Open();
    QCOMPARE(next->SearchEdit()->text(), QString("  lunch  Bob "));
    QVERIFY(IsChecked(next.get(), kSearchDescription) && IsChecked(next.get(), kAnyWord));
    QVERIFY(IsChecked(next.get(), kMatchCase) && IsChecked(next.get(), kUseDateRange));
    QCOMPARE(ShownDate(*next, kFrom), QString("2000-01-02"));
}

void TestSearchDlg::rangeOffKeepsTheStoredDates() {
    // Far outside the default range of February to April 2000. OK finds it only because the range
    // is off and the dates are ignored.
    Add("Staff meeting", "", Day(1980, 3, 1));
    {
        auto dlg = Open();
        QVERIFY(PressOk(*dlg));
        // Never stored: the next window again shows 30 days either side of today.
        QCOMPARE(CProfile::GetProfileDate("SearchFromDate").GetStatus(), DateTimeStatus::Null);
        // A null date stands for no limit, the same value that the tests pass to SearchEvents for
        // a search without a range.
        QVERIFY(dlg->GetFromDate().GetStatus() == DateTimeStatus::Null);
    }
    // The clock moves so that the next window can tell newly counted dates from kept ones: 1 June
    // gives 2 May to 1 July, not the February and April dates of before.
    m_services.Clock().Set(QDateTime(QDate(2000, 6, 1), QTime(9, 0)));
    {
        auto dlg = Open();
        QCOMPARE(ShownDate(*dlg, kFrom), QString("2000-05-02"));
        QCOMPARE(ShownDate(*dlg, kTo), QString("2000-07-01"));
    }
    CProfile::WriteProfileDate("SearchFromDate", Day(1999, 1, 1));
    CProfile::WriteProfileDate("SearchToDate", Day(1999, 2, 1));
    {
        auto dlg = Open();
        // Other dates in the fields, but the range is off: none of them is read or stored.
        SetDate(*dlg, kFrom, "31", 2, "");
        // 31 February with a blank year would raise a message if the range were on, so an OK
        // without a box shows that the fields were not read.
        QVERIFY(PressOk(*dlg));
        QVERIFY(m_services.Boxes().Shown().isEmpty());
        QCOMPARE(CProfile::GetProfileInt(kSection, "UseDateRange", -1), 0);
    }
    QCOMPARE(Text(CProfile::GetProfileDate("SearchFromDate")), Text(Day(1999, 1, 1)));
    QCOMPARE(Text(CProfile::GetProfileDate("SearchToDate")), Text(Day(1999, 2, 1)));
    auto dlg = Open();
    // The dates stored before come back unchanged, although the last window was closed with others
    // in its fields.
    QCOMPARE(ShownDate(*dlg, kFrom), QString("1999-01-01"));
    QCOMPARE(ShownDate(*dlg, kTo), QString("1999-02-01"));
}

void TestSearchDlg::searchFinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("range"); // 1 to 31 March 2000
    QTest::addColumn<QStringList>("found");
    QTest::newRow("a phrase in quotes") << "\"car service\"" << false << false << int(AllWords)
                                        << int(DescriptionAndDetails) << false << QStringList{"Car service"};
    // Without quotes the order and distance of the words do not count, so "Service the car"
    // matches as well. "New carpet" contains car but not service.
    QTest::newRow("the same two words anywhere")
        << "car service" << false << false << int(AllWords) << int(DescriptionAndDetails) << false
        << QStringList{"Car service", "Service the car"};
    QTest::newRow("part of a word") << "car" << false << false << int(AllWords) << int(DescriptionAndDetails)
                                    << false << QStringList{"Car service", "New carpet", "Service the car"};
    QTest::newRow("whole word: car is not carpet")
        << "car" << true << false << int(AllWords) << int(DescriptionAndDetails) << false
        << QStringList{"Car service", "Service the car"};
    // Drops "Service the car" and "New carpet", where the letters are in lower case. Whole words
    // are not asked for here.
    QTest::newRow("match case") << "Car" << false << true << int(AllWords) << int(DescriptionAndDetails)
                                << false << QStringList{"Car service"};
    QTest::newRow("all words in the details")
        << "lunch Bob" << false << false << int(AllWords) << int(DescriptionAndDetails) << false
        << QStringList{"Team day"};
    // The event "Lunch" has one word in its description and the other in its details ("with Ann").
    // All the words have to be in the same field, so nothing is found.
    QTest::newRow("all words split over the fields do not match")
        << "lunch Ann" << false << false << int(AllWords) << int(DescriptionAndDetails) << false
        << QStringList{};
    // One word in either field is enough: "Lunch" matches by its description, "Team day" by its
    // details.
    QTest::newRow("any word over both fields")
        << "lunch Ann" << false << false << int(AnyWord) << int(DescriptionAndDetails) << false
        << QStringList{"Lunch", "Team day"};
    QTest::newRow("any word in the description only")
        << "lunch Ann" << false << false << int(AnyWord) << int(DescriptionOnly) << false
        << QStringList{"Lunch"};
    QTest::newRow("the details unsearched")
        << "Bob" << false << false << int(AllWords) << int(DescriptionOnly) << false << QStringList{};
    // Both ends of the range belong to it: "Lunch" is on 1 March and "New carpet" on the 31st.
    QTest::newRow("the range, a repeating event on its start date only")
        << "" << false << false << int(AllWords) << int(DescriptionAndDetails) << true
        << QStringList{"Lunch", "New carpet"};
    QTest::newRow("an empty text finds every event")
        << "  " << false << false << int(AllWords) << int(DescriptionAndDetails) << false
        << QStringList{"Car service", "Lunch", "New carpet", "Service the car", "Team day", "Weekly review"};
}

void TestSearchDlg::searchFinds() {
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(int, words);
    QFETCH(int, fields);
    QFETCH(bool, range);
    QFETCH(QStringList, found);
    // The dates sit around the edges of March: two events on its first and last day, one on the
    // day before it (29 February) and one on the day after (1 April).
    Add("Car service", "", Day(2000, 2, 1));
    Add("Service the car", "", Day(2000, 4, 1));
    Add("New carpet", "", Day(2000, 3, 31));
    Add("Lunch", "with Ann", Day(2000, 3, 1));
    Add("Team day", "lunch with Bob", Day(2000, 2, 29));
    // Weekly from January: it occurs in March, but starts before the range.
    auto weekly = MakeEvent("Weekly review", Day(2000, 1, 3));
    // 2 stands for Monday, the weekday of 3 January 2000.
    MakeWeekly(*weekly, 2);
    m_doc->AddEvent(std::move(weekly));

    auto dlg = Open();
    dlg->SearchEdit()->setText(text);
    SetChecked(dlg.get(), kMatchWholeWord, wholeWord);
    SetChecked(dlg.get(), kMatchCase, matchCase);
    SetChecked(dlg.get(), words == AnyWord ? kAnyWord : kAllWords, true);
    SetChecked(dlg.get(), fields == DescriptionOnly ? kSearchDescription : kSearchDescriptionAndDetails,
               true);
    if (range) {
        GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
        SetDate(*dlg, kFrom, "1", 3, "2000");
        SetDate(*dlg, kTo, "31", 3, "2000");
    }
    // A search without a result shows a message, whose answer must be waiting, and leaves the
    // window open. PressOk is therefore expected to be true exactly when something is found.
    if (found.isEmpty())
        m_services.Boxes().Answer(MsgResult::Ok);
    QCOMPARE(PressOk(*dlg), !found.isEmpty());
    QCOMPARE(Found(), found);
}

void TestSearchDlg::noEventsFound() {
    Add("Staff meeting", "", Day(2000, 3, 1));
    // Leaves one result behind, so the 0 checked further down shows that the failed search
    // replaced it. A refused date range, as in validation, would leave it in place.
    SearchEvents(*m_doc, {}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
    auto dlg = Open();
    dlg->SearchEdit()->setText("  dentist ");
    m_services.Boxes().Answer(MsgResult::Ok);
    QVERIFY(!PressOk(*dlg));
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_services.Boxes().Shown().front();
    QCOMPARE(box.text, QString("No events found"));
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.helpContext, int(kHelpNoEventsFound));
    // Still open, the input as typed; the query stored; the earlier results replaced by none.
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->SearchEdit()->text(), QString("  dentist "));
    // The query is stored as typed, spaces included, although it found nothing.
    QCOMPARE(CProfile::GetProfileString(kSection, "SearchText"), QString("  dentist "));
    QCOMPARE(m_doc->GetSearchResultCount(), 0);
    // Another try finds something and closes.
    dlg->SearchEdit()->setText("staff");
    QVERIFY(PressOk(*dlg));
}

void TestSearchDlg::cancelStoresNothing() {
    Add("Staff meeting", "", Day(2000, 3, 1));
    // Finds nothing, so the document starts with no results. "staff" would find one event, and the
    // 0 after Cancel shows that it was not searched for.
    SearchEvents(*m_doc, {"nothing"}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
    auto dlg = Open();
    dlg->SearchEdit()->setText("staff");
    GetDlgItemAs<QAbstractButton>(dlg.get(), kMatchCase)->click();
    GetDlgItemAs<QAbstractButton>(dlg.get(), kUseDateRange)->click();
    GetDlgItemAs<QPushButton>(dlg.get(), kCancel)->click();
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(CProfile::GetProfileString(kSection, "SearchText", "unset"), QString("unset"));
    // The fallback comes back, so the option was not written, although it had been switched on in
    // the window.
    QCOMPARE(CProfile::GetProfileInt(kSection, "MatchCase", -1), -1);
    QCOMPARE(CProfile::GetProfileDate("SearchFromDate").GetStatus(), DateTimeStatus::Null);
    QCOMPARE(m_doc->GetSearchResultCount(), 0);
    QVERIFY(CSearchDlg::ReadRecentSearches().isEmpty());
}

void TestSearchDlg::enterInTheTextIsOk() {
    auto dlg = Open();
    // The window is made active and the edit given the focus, so that the keys reach it as they
    // would from the user.
    dlg->activateWindow();
    dlg->SearchEdit()->setFocus();
    dlg->SearchEdit()->setText("dentist");
    // The document is empty, so the search finds nothing and the window stays open after the
    // message, ready for the Escape below. A single answer is queued, for the single message
    // expected.
    m_services.Boxes().Answer(MsgResult::Ok);
    QTest::keyClick(dlg->SearchEdit(), Qt::Key_Return);
    // One search, one message: the default button does not run a second.
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    QCOMPARE(CProfile::GetProfileString(kSection, "SearchText"), QString("dentist"));
    // Escape there is Cancel.
    QTest::keyClick(dlg->SearchEdit(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
}

void TestSearchDlg::recentSearches() {
    Add("Staff meeting", "lunch", Day(2000, 3, 1));
    // Searches in a new window and returns the entries of that window's own drop-down. After a
    // search that succeeds they do not yet include the text just searched, so the first call
    // returns an empty list and the second only "staff".
    const auto search = [this](const QString& text) {
        auto dlg = Open();
        dlg->SearchEdit()->setText(text);
        if (!PressOk(*dlg))
            return QStringList{"not found"};
        QStringList items;
        for (int i = 0; i < GetDlgItemAs<QComboBox>(dlg.get(), kSearchText)->count(); ++i)
            items << GetDlgItemAs<QComboBox>(dlg.get(), kSearchText)->itemText(i);
        return items;
    };
    QCOMPARE(search("staff"), QStringList{});
    QCOMPARE(search("  lunch "), QStringList{"staff"});
    // Stripped, latest first, each once; an empty text is not kept.
    QCOMPARE(CSearchDlg::ReadRecentSearches(), (QStringList{"lunch", "staff"}));
    // Searching an earlier text again moves it to the front and adds no second entry. The blank
    // text after it finds the event and closes the window, but leaves the list as it was.
    search("staff");
    search("   ");
    QCOMPARE(CSearchDlg::ReadRecentSearches(), (QStringList{"staff", "lunch"}));
    // The keys count from 1, with the latest text first.
    QCOMPARE(CProfile::GetProfileString(kSection, "Recent1"), QString("staff"));
    QCOMPARE(CProfile::GetProfileString(kSection, "Recent2"), QString("lunch"));
    QCOMPARE(CProfile::GetProfileString(kSection, "Recent3", "unset"), QString("unset"));

    // A text that finds nothing is offered at once.
    auto dlg = Open();
    dlg->SearchEdit()->setText("dentist");
    m_services.Boxes().Answer(MsgResult::Ok);
    QVERIFY(!PressOk(*dlg));
    auto* box = GetDlgItemAs<QComboBox>(dlg.get(), kSearchText);
    // The window stayed open after the message, and its list already holds the new text before
    // "staff" and "lunch". Filling the list again must not disturb what is in the edit.
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), QString("dentist"));
    QCOMPARE(dlg->SearchEdit()->text(), QString("dentist"));
    // Choosing an entry fills the edit.
    box->setCurrentIndex(1);
    QCOMPARE(dlg->SearchEdit()->text(), QString("staff"));
    // Typing the start of an entry is not completed to it.
    dlg->SearchEdit()->clear();
    // Typed key by key, since completion reacts to typing and not to setText. The list holds
    // "staff", which a completing edit would fill in here.
    QTest::keyClicks(dlg->SearchEdit(), "sta");
    QCOMPARE(dlg->SearchEdit()->text(), QString("sta"));
    QCOMPARE(box->currentText(), QString("sta"));
}

void TestSearchDlg::recentSearchesKeepTen() {
    // A profile with a gap and a repeat reads compacted.
    CProfile::WriteProfileString(kSection, "Recent1", "a");
    // Recent2 is missing and Recent4 repeats the first, so reading skips the gap, keeps the first
    // "a" and gives two entries.
    CProfile::WriteProfileString(kSection, "Recent3", "b");
    CProfile::WriteProfileString(kSection, "Recent4", "a");
    QCOMPARE(CSearchDlg::ReadRecentSearches(), (QStringList{"a", "b"}));
    // Each text below has the phrase x and a numbered term. With any word chosen, x alone finds
    // this event, so all the searches succeed while their texts differ.
    Add("x", "", Day(2000, 3, 1));
    for (int i = 1; i <= 11; ++i) {
        auto dlg = Open();
        dlg->SearchEdit()->setText(QStringLiteral("\"x\" t%1").arg(i));
        SetChecked(dlg.get(), kAnyWord, true);
        QVERIFY(PressOk(*dlg));
    }
    // Eleven searches leave the texts from t11 down to t2. The first of them, t1, drops out, and
    // so do the entries a and b written above.
    QStringList expected;
    for (int i = 11; i >= 2; --i)
        expected << QStringLiteral("\"x\" t%1").arg(i);
    QCOMPARE(CSearchDlg::ReadRecentSearches(), expected);
    // The oldest text kept has the last key; an eleventh key is never written. The quotes are
    // stored as part of the text.
    QCOMPARE(CProfile::GetProfileString(kSection, "Recent10"), QString("\"x\" t2"));
    QCOMPARE(CProfile::GetProfileString(kSection, "Recent11", "unset"), QString("unset"));
}

void TestSearchDlg::clockLabelFollowsTheClock() {
    auto dlg = Open();
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Wednesday, March 15, 2000 10:15:02 AM]"));
    auto* timer = dlg->findChild<QTimer*>(QStringLiteral("timer_%1").arg(kClockTimer));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // 61 seconds carry over into the minute: 10:15:02 becomes 10:16:03. The tick is called
    // directly, so the test does not wait for the timer.
    m_services.Clock().AddSecs(61);
    dlg->OnClockTick();
    QCOMPARE(GetDlgItemAs<QLabel>(dlg.get(), kClockLabel)->text(),
             QString("[Wednesday, March 15, 2000 10:16:03 AM]"));
}

QTEST_MAIN(TestSearchDlg)
#include "tst_searchdlg.moc"
