// Tests of the Week View window: the week shown (Monday first in every locale, 5 or 7 columns, at the
// ends of the tracked years), the headers and their mnemonics, the columns and their order, the
// "Weekend" profile value, the layout when resized, navigation, selection between columns, the clock,
// today's header, tooltips and the accessible names.
#include "weekviewfixture.h"

#include "platform/widgets/spinarrows.h"
#include "profile/settingssection.h"
#include "res/ids_week.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

using namespace WeekTest;

// Drives a real CWeekViewDlg through a fixture that stands in for the application around it: a
// settable clock, an event store, a profile and the commands. Qt Test calls init before and
// cleanup after every test function and every data row, and feeds each function from the slot of
// the same name ending in _data. Most tests set the profile, locale or clock first, add events,
// open the window and then read its controls by numeric id. Lists 2001 to 2007 and headers 3000 to
// 3006 both run Monday to Sunday, so list 2001 + i belongs to header 3000 + i.
class TestWeekView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void weekRange_data();
    void weekRange();
    void headers_data();
    void headers();
    void headerMnemonicFocusesItsList();
    void columnsOfEveryRuleKind_data();
    void columnsOfEveryRuleKind();
    void orderWithinADay_data();
    void orderWithinADay();
    void weekendProfileValue_data();
    void weekendProfileValue();
    void weekendToggle();
    void layoutFollowsTheSize_data();
    void layoutFollowsTheSize();
    void navigation_data();
    void navigation();
    void navigationStopsAtTheTrackedYears_data();
    void navigationStopsAtTheTrackedYears();
    void thisWeek();
    void selectionInOneColumnOnly();
    void storeChangeKeepsTheSelectionAtOnce();
    void clockAndToday();
    void tooltips_data();
    void tooltips();
    void accessibleNames();
    void windowAndMenu();

private:
    // The same fixture object serves the whole run, so a test starts fresh only as far as Init and
    // Cleanup reset it.
    CWeekFixture m_f;
};

// The clock starts on Wednesday 10 March 1999, which makes the week of Monday 8 March the current
// one. Tests that need another time set the clock themselves before they open the window.
void TestWeekView::init() {
    m_f.Init(QDateTime(QDate(1999, 3, 10), QTime(10, 15, 2)));
}

void TestWeekView::cleanup() {
    m_f.Cleanup();
}

// Each row gives a reference date, the column mode and the expected first and last day shown. 1
// March 1999 is a Monday, so a Sunday reference of 7 March has to go back six days, not forward
// one.
void TestWeekView::weekRange_data() {
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    QTest::newRow("Sunday 7 March 1999, seven columns: Monday 1 to Sunday 7")
        << QDate(1999, 3, 7) << true << QDate(1999, 3, 1) << QDate(1999, 3, 7);
    QTest::newRow("Sunday 7 March 1999, five columns: Monday 1 to Friday 5")
        << QDate(1999, 3, 7) << false << QDate(1999, 3, 1) << QDate(1999, 3, 5);
    QTest::newRow("a Monday stays the first day")
        << QDate(1999, 3, 1) << true << QDate(1999, 3, 1) << QDate(1999, 3, 7);
    QTest::newRow("Saturday with five columns shows the Monday to Friday before it")
        << QDate(1999, 3, 6) << false << QDate(1999, 3, 1) << QDate(1999, 3, 5);
    QTest::newRow("1 January 1900, a Monday")
        << QDate(1900, 1, 1) << true << QDate(1900, 1, 1) << QDate(1900, 1, 7);
    // 31 December 2100 is a Friday, so its Monday is the 27th and the seventh day is 2 January
    // 2101. The limit on the years does not cut the displayed range short.
    QTest::newRow("31 December 2100, seven columns reach into 2101")
        << QDate(2100, 12, 31) << true << QDate(2100, 12, 27) << QDate(2101, 1, 2);
    QTest::newRow("31 December 2100, five columns")
        << QDate(2100, 12, 31) << false << QDate(2100, 12, 27) << QDate(2100, 12, 31);
    QTest::newRow("a week across a year end")
        << QDate(1999, 1, 1) << true << QDate(1998, 12, 28) << QDate(1999, 1, 3);
}

// Checks the range three ways: through GetWeekRange, through the text of the range edit and
// through the date of each column. The weekend flag is written before opening because the window
// takes its mode from the profile at that point.
void TestWeekView::weekRange() {
    QFETCH(QDate, reference);
    QFETCH(bool, weekend);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    CSettingsSection::WriteWeekend(weekend);
    CWeekViewDlg* dlg = m_f.Open(FromQDate(reference));
    COleDateTime a, b;
    dlg->GetWeekRange(a, b);
    QCOMPARE(DateText(a), first.toString(Qt::ISODate));
    QCOMPARE(DateText(b), last.toString(Qt::ISODate));
    QCOMPARE(dlg->GetColumnCount(), weekend ? 7 : 5);
    // The range text follows the column count; every list has its date whatever the count.
    QCOMPARE(GetDlgItemAs<QLineEdit>(dlg, 1087)->text(),
             FormatLongDate(FromQDate(first)) + QStringLiteral(" to ") + FormatLongDate(FromQDate(last)));
    // All seven dates are expected even with five columns: for reference 7 March 1999 list 2006
    // still answers 6 March although it is hidden.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(DateText(dlg->GetColumnDate(2001 + i)), first.addDays(i).toString(Qt::ISODate));
    // 2008 is one past the last list id and must yield an invalid date rather than an eighth day.
    QVERIFY(!dlg->GetColumnDate(2008).IsValid());
    // The reference date is not moved to the Monday.
    QCOMPARE(DateText(dlg->GetReferenceDate()), reference.toString(Qt::ISODate));
}

// The ampersand marks the Alt key of a header. It stands before the last digit of the day number,
// so within a week that stays in one month the seven keys all differ: 15 to 21 gives 5, 6, 7, 8,
// 9, 0, 1.
void TestWeekView::headers_data() {
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<bool>("mondayFirstLocale");
    QTest::addColumn<QStringList>("headers");

    QTest::newRow("a week across a month end: 31 and 1 share the digit 1")
        << QDate(1999, 3, 29) << false
        << QStringList{"Mon 2&9", "Tue 3&0", "Wed 3&1", "Thu &1", "Fri &2", "Sat &3", "Sun &4"};
    QTest::newRow("the marker goes before the last digit")
        << QDate(1999, 3, 17) << false
        << QStringList{"Mon 1&5", "Tue 1&6", "Wed 1&7", "Thu 1&8", "Fri 1&9", "Sat 2&0", "Sun 2&1"};
    QTest::newRow("Monday first also where the locale starts on Monday")
        << QDate(1999, 3, 7) << true
        << QStringList{"Mon &1", "Tue &2", "Wed &3", "Thu &4", "Fri &5", "Sat &6", "Sun &7"};
}

// The profile value is left unset, so the window opens with five columns. The locale has to be
// changed before Open for the row that uses it.
void TestWeekView::headers() {
    QFETCH(QDate, reference);
    QFETCH(bool, mondayFirstLocale);
    QFETCH(QStringList, headers);
    if (mondayFirstLocale)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Five columns: the headers still name all seven days, the last two hidden.
    CWeekViewDlg* dlg = m_f.Open(FromQDate(reference));
    QStringList shown;
    for (int id = 3000; id <= 3006; ++id)
        shown << GetDlgItemAs<QLabel>(dlg, id)->text();
    QCOMPARE(shown, headers);
    QVERIFY(GetDlgItem(dlg, 3004)->isVisible());
    QVERIFY(!GetDlgItem(dlg, 3005)->isVisible() && !GetDlgItem(dlg, 3006)->isVisible());
    for (int i = 0; i < 7; ++i) {
        auto* header = GetDlgItemAs<QLabel>(dlg, 3000 + i);
        // The buddy is what makes the header's Alt key focus the list. The cast gives QCOMPARE the
        // same pointer type on both sides, which its template requires.
        QCOMPARE(header->buddy(), static_cast<QWidget*>(m_f.List(2001 + i)));
        // A screen reader names each list by its header, without the marker.
        QCOMPARE(m_f.List(2001 + i)->accessibleName(), QString(headers[i]).remove(u'&'));
    }
}

// Presses Alt with the marked digit and looks at which list gets the focus, first where each digit
// is unique and then where two headers share one.
void TestWeekView::headerMnemonicFocusesItsList() {
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 17));
    dlg->activateWindow();
    // Shortcuts and QApplication::focusWidget depend on the active window, so the test must wait
    // for activation before it sends keys.
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_f.List(2001))); // Monday at opening
    QTest::keyClick(dlg, Qt::Key_7, Qt::AltModifier);                             // "Wed 1&7"
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_f.List(2003)));
    QTest::keyClick(dlg, Qt::Key_9, Qt::AltModifier); // "Fri 1&9"
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_f.List(2005)));
    // Across a month end "Wed 3&1" and "Thu &1" share the digit: each press moves to the next of them.
    dlg->OnSpin(1);
    // Two steps of 7 days take the reference from 17 to 31 March, whose Monday is the 29th.
    dlg->OnSpin(1); // the week of Monday 29 March
    QCOMPARE(GetDlgItemAs<QLabel>(dlg, 3003)->text(), QString("Thu &1"));
    QTest::keyClick(dlg, Qt::Key_1, Qt::AltModifier);
    QWidget* first = QApplication::focusWidget();
    QTest::keyClick(dlg, Qt::Key_1, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    // Comparing sets accepts either list as the first one reached. It still demands both, because
    // pressing twice and landing on the same list would leave a set of one element.
    QCOMPARE(QSet<QWidget*>({first, second}), QSet<QWidget*>({m_f.List(2003), m_f.List(2004)}));
}

// In the expected text a slash separates the days and a vertical bar the events within a day.
// "to|annual/to|3days" therefore means Monday holds "to" and "annual", and Tuesday "to" and
// "3days".
void TestWeekView::columnsOfEveryRuleKind_data() {
    QTest::addColumn<bool>("mondayFirstLocale");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<QString>("columns"); // Monday to Sunday, see CWeekFixture::AllTexts

    // Sunday 7 March is a day of the fortnightly rule only where weeks start on Sunday: counted from the
    // week of Monday 22 February, the second week after it is 7..13 March there, 8..14 March elsewhere.
    const QString sundayFirst = "to|annual/to|3days/to|once/monthly/3days|position-yearly/position-monthly/"
                                "fortnightly";
    // The trailing slash leaves Sunday's part empty: the fortnightly rule gives nothing on 7 March
    // when weeks start on Monday.
    const QString mondayFirst = "to|annual/to|3days/to|once/monthly/3days|position-yearly/position-monthly/";
    QTest::newRow("Sunday-first locale, seven columns") << false << true << sundayFirst;
    QTest::newRow("Sunday-first locale, five columns") << false << false << sundayFirst;
    QTest::newRow("Monday-first locale, seven columns") << true << true << mondayFirst;
    QTest::newRow("Monday-first locale, five columns") << true << false << mondayFirst;
}

// Adds one event for each kind of repeat rule plus two single ones, then compares the whole week
// of 1 to 7 March 1999 in one string. The begin hours from 6 to 14 decide the order inside a day.
void TestWeekView::columnsOfEveryRuleKind() {
    QFETCH(bool, mondayFirstLocale);
    QFETCH(bool, weekend);
    QFETCH(QString, columns);
    if (mondayFirstLocale)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    CSettingsSection::WriteWeekend(weekend);
    // Begin hours apart, so each column's order is by begin time alone.
    m_f.Add(MakeEvent("once", Day(1999, 3, 3), 10));
    // Falls in the following week, so it must not show up in any of the seven lists.
    m_f.Add(MakeEvent("elsewhere", Day(1999, 3, 10), 10));
    auto to = MakeEvent("to", Day(1999, 2, 1), 6);
    // The end date is itself a day of the event: "to" is expected on Monday, Tuesday and Wednesday
    // 3 March, and no longer on Thursday.
    MakeDaily(*to, Day(1999, 3, 3));
    m_f.Add(std::move(to));
    // Counted in steps of three from 27 February the days are 2 March and 5 March, the Tuesday and
    // the Friday of this week. The count crosses the end of a 28-day February.
    auto threeDays = MakeEvent("3days", Day(1999, 2, 27), 8);
    threeDays->m_repeat.SetRule(int(RepeatKind::Daily), 3, 0, 0, WeekdayFlags{});
    m_f.Add(std::move(threeDays));
    auto fortnightly = MakeEvent("fortnightly", Day(1999, 2, 22), 7);
    // The flags start with Sunday, so the two ones are Sunday and Monday. Monday 1 March falls in
    // the week between two active ones and stays empty of this event in both locales.
    fortnightly->m_repeat.SetRule(int(RepeatKind::Weekly), 2, 0, 0, WeekdayFlags{1, 1, 0, 0, 0, 0, 0});
    m_f.Add(std::move(fortnightly));
    auto monthly = MakeEvent("monthly", Day(1999, 1, 4), 11);
    // The 4 is the day of the month, which puts the event on Thursday 4 March.
    monthly->m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 4, 1, 0, WeekdayFlags{});
    m_f.Add(std::move(monthly));
    auto firstSaturday = MakeEvent("position-monthly", Day(1998, 11, 7), 12);
    // Weekdays count from Sunday as 1, so 7 is Saturday, and position 0 is the first one in the
    // month. The first Saturday of March 1999 is the 6th.
    firstSaturday->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), 0, 7, 1, WeekdayFlags{});
    m_f.Add(std::move(firstSaturday));
    auto annual = MakeEvent("annual", Day(1990, 3, 1), 13);
    MakeYearly(*annual, 3, 1);
    m_f.Add(std::move(annual));
    auto firstFriday = MakeEvent("position-yearly", Day(1995, 3, 3), 14);
    // Position 0, weekday 6 and month 3 mean the first Friday of March, which is the 5th in 1999.
    firstFriday->m_repeat.SetRule(int(RepeatKind::YearlyByPosition), 0, 6, 3, WeekdayFlags{});
    m_f.Add(std::move(firstFriday));

    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 4));
    // All seven lists are filled; Saturday's and Sunday's show with seven columns only.
    QCOMPARE(m_f.AllTexts(), columns);
    // Only visibility and the enabled state of the two weekend lists follow the mode. The
    // comparison above has already required their contents in both modes.
    for (int id : {2006, 2007}) {
        QCOMPARE(m_f.List(id)->isVisible(), weekend);
        QCOMPARE(m_f.List(id)->isEnabled(), weekend);
    }
    QVERIFY(m_f.List(2005)->isVisible());
    QCOMPARE(GetDlgItemAs<QLabel>(dlg, 3000)->text(), QString("Mon &1"));
    // Each item carries its event.
    QCOMPARE(m_f.List(2003)->EventAt(1)->GetDescription(), QString("once"));
}

// The rows fix the full sort rule: begin time first, then events with an end before those without,
// then the earlier end, and among complete ties the reverse of the order the store returns.
void TestWeekView::orderWithinADay_data() {
    QTest::addColumn<QStringList>(
        "added"); // "description begin [end]" in store order; "~" before the
                  // begin clears its set flag; "weekly ..." repeats from a week before
    QTest::addColumn<QStringList>("listed");

    // "early" leads with 08:30. The three at 09:00 follow as "half" ending 09:30, "hour" ending
    // 10:00 and "no-end" last, although "no-end" was added first.
    QTest::newRow("by begin time; equal begin: with an end first, by end time")
        << QStringList{"no-end 09:00", "early 08:30", "hour 09:00 10:00", "half 09:00 09:30"}
        << QStringList{"early", "half", "hour", "no-end"};
    QTest::newRow("equal in both keys: the reverse of the store's order")
        << QStringList{"a 09:00 10:00", "b 09:00 10:00", "c 09:00 10:00"} << QStringList{"c", "b", "a"};
    QTest::newRow("equal without end times: reversed as well")
        << QStringList{"a 14:00", "b 14:00", "c 07:00"} << QStringList{"c", "b", "a"};
    // The store returns a, b and then the repeating event, so the reversal lists weekly, b, a even
    // though weekly was added between the other two.
    QTest::newRow("a repeating event comes last from the store, so first among its equals")
        << QStringList{"a 09:00 10:00", "weekly 09:00 10:00", "b 09:00 10:00"}
        << QStringList{"weekly", "b", "a"};
    QTest::newRow("the set flag of the begin time is not consulted")
        << QStringList{"unset ~09:00", "set 08:00"} << QStringList{"set", "unset"};
}

// Turns each short text into an event, adds them in the given order and reads Wednesday's list.
// The order of adding matters because ties are resolved from it.
void TestWeekView::orderWithinADay() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    const COleDateTime day = Day(1999, 3, 10);
    for (const QString& spec : added) {
        const QStringList parts = spec.split(u' ');
        QString begin = parts[1];
        const bool unset = begin.startsWith(u'~');
        begin.remove(u'~');
        const bool weekly = parts[0] == "weekly";
        // A weekly event starts on 3 March, so its appearance on 10 March comes from the rule and
        // not from its start date. parts.value(2) gives an empty string when a text has no end
        // time, where parts[2] would be out of range.
        auto e = MakeTimed(parts[0], weekly ? Day(1999, 3, 3) : day, begin, parts.value(2));
        e->m_begin.SetIsSet(!unset);
        if (weekly)
            MakeWeekly(*e, 4);
        m_f.Add(std::move(e));
    }
    m_f.Open(day);
    QCOMPARE(m_f.Texts(2003), listed);
}

void TestWeekView::weekendProfileValue_data() {
    QTest::addColumn<QString>("stored"); // empty: no value
    QTest::addColumn<int>("columns");
    QTest::newRow("no value: five columns") << QString() << 5;
    QTest::newRow("1: seven columns") << "1" << 7;
    QTest::newRow("0: five columns") << "0" << 5;
    QTest::newRow("any value not 0 shows the weekend") << "5" << 7;
    QTest::newRow("a text reads as the default") << "yes" << 5;
}

// Writes the raw text to the profile instead of using CSettingsSection::WriteWeekend, because
// values such as "5" or "yes" cannot be written through a bool. An empty string in the data means
// that nothing is written at all.
void TestWeekView::weekendProfileValue() {
    QFETCH(QString, stored);
    QFETCH(int, columns);
    if (!stored.isEmpty())
        CProfile::WriteProfileString("Settings", "Weekend", stored);
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    QCOMPARE(dlg->GetColumnCount(), columns);
    // The check box must agree with the column count, so that the first click on it really changes
    // the mode.
    QCOMPARE(GetDlgItemAs<QCheckBox>(dlg, 1084)->isChecked(), columns == 7);
    QCOMPARE(m_f.List(2007)->isVisible(), columns == 7);
}

// Clicks the check box on an open window and follows the effects: the profile value, the columns
// and headers, the range text and the selection.
void TestWeekView::weekendToggle() {
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    auto* weekend = GetDlgItemAs<QCheckBox>(dlg, 1084);
    auto* range = GetDlgItemAs<QLineEdit>(dlg, 1087);
    m_f.Add(MakeEvent("saturday", Day(1999, 3, 13)));
    // The event was added while the window was open with five columns. Its hidden Saturday list is
    // updated all the same.
    QCOMPARE(m_f.Texts(2006), QStringList{"saturday"});

    QTest::mouseClick(weekend, Qt::LeftButton);
    // The default of -1 tells a missing value from a stored 0, so the check after switching off
    // proves that 0 was really written.
    QCOMPARE(CProfile::GetProfileInt("Settings", "Weekend", -1), 1);
    QCOMPARE(dlg->GetColumnCount(), 7);
    for (int id : {2006, 2007, 3005, 3006})
        QVERIFY2(GetDlgItem(dlg, id)->isVisible(), qPrintable(QString::number(id)));
    QVERIFY(range->text().endsWith(FormatLongDate(Day(1999, 3, 14))));

    // A selection in Saturday's column goes with the column.
    m_f.Select(2006, {0});
    // Command 32777 is the menu's Delete, offered here because an event is selected. Once Saturday
    // is hidden it must be disabled, or it would act on an event the user can no longer see.
    QVERIFY(m_f.Enabled(32777));
    QTest::mouseClick(weekend, Qt::LeftButton);
    QCOMPARE(CProfile::GetProfileInt("Settings", "Weekend", -1), 0);
    QCOMPARE(dlg->GetColumnCount(), 5);
    for (int id : {2006, 2007, 3005, 3006})
        QVERIFY2(!GetDlgItem(dlg, id)->isVisible(), qPrintable(QString::number(id)));
    QVERIFY(!m_f.List(2006)->isEnabled());
    QVERIFY(range->text().endsWith(FormatLongDate(Day(1999, 3, 12))));
    QVERIFY(!m_f.Enabled(32777));

    // The next opening starts in the saved mode.
    QTest::mouseClick(weekend, Qt::LeftButton);
    // The third click has switched the weekend on again, so the reopened window can show seven
    // columns only if it read the saved value. Without one it would show five.
    m_f.Close();
    QCOMPARE(m_f.Open(Day(1999, 3, 10))->GetColumnCount(), 7);
}

void TestWeekView::layoutFollowsTheSize_data() {
    QTest::addColumn<bool>("weekend");
    QTest::newRow("seven columns") << true;
    QTest::newRow("five columns") << false;
}

// Measures the controls as opened, enlarges the window and requires equal columns that fill the
// width, lists that take up the extra height and bottom controls that keep their distance from the
// lower edge.
void TestWeekView::layoutFollowsTheSize() {
    QFETCH(bool, weekend);
    CSettingsSection::WriteWeekend(weekend);
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    const int columns = weekend ? 7 : 5;
    const QSize opened = dlg->size();
    QCOMPARE(dlg->minimumSize(), opened);
    QVERIFY(dlg->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Distance from the lower edge of a control to the lower edge of its parent. If it is
    // unchanged after a resize, the control has moved down by the height gained.
    const auto bottomGap = [dlg](int id) {
        QWidget* w = GetDlgItem(dlg, id);
        return w->parentWidget()->height() - (w->y() + w->height());
    };
    // A failing QVERIFY2 returns only from this lambda. The failure is still recorded, but the
    // test function carries on with its next statement.
    const auto check = [&](const char* when) {
        QWidget* client = m_f.List(2001)->parentWidget();
        const int width = m_f.List(2001)->width();
        const int left = m_f.List(2001)->x();
        // The gap is measured between the first two lists and then required for the others, so
        // column i must begin at left + i * (width + gap).
        const int gap = m_f.List(2002)->x() - (left + width);
        for (int i = 0; i < columns; ++i) {
            const QRect r = m_f.List(2001 + i)->geometry();
            QVERIFY2(r.width() == width, when);
            QVERIFY2(r.x() == left + i * (width + gap), when);
            QVERIFY2(GetDlgItem(dlg, 3000 + i)->x() == r.x(), when);
        }
        // The columns fill the width between equal margins, give or take the division's remainder.
        const int right = client->width() - m_f.List(2000 + columns)->geometry().right() - 1;
        // Sharing the width among equal columns leaves at most columns - 1 pixels over, and these
        // end up in the right margin. With seven columns it may exceed the left one by up to 6.
        QVERIFY2(right >= left && right < left + columns, when);
    };
    check("as opened");
    QMap<int, int> gaps;
    for (int id : {1057, 1060, 1059, 1089, 1084, 1085, 1})
        gaps[id] = bottomGap(id);
    const int listWidth = m_f.List(2001)->width();
    // QRect::bottom is one less than the real edge, so this value is one too large. It is only
    // compared with a value taken the same way, so the difference cancels out.
    const int listBottom = m_f.List(2001)->parentWidget()->height() - m_f.List(2001)->geometry().bottom();

    dlg->resize(opened.width() + 211, opened.height() + 97);
    QCoreApplication::processEvents();
    check("enlarged");
    QVERIFY(m_f.List(2001)->width() > listWidth);
    for (auto it = gaps.cbegin(); it != gaps.cend(); ++it)
        QVERIFY2(bottomGap(it.key()) == it.value(), qPrintable(QString::number(it.key())));
    QCOMPARE(m_f.List(2001)->parentWidget()->height() - m_f.List(2001)->geometry().bottom(), listBottom);

    // Never smaller than it opened.
    dlg->resize(opened.width() - 100, opened.height() - 100);
    QCoreApplication::processEvents();
    QVERIFY(dlg->width() >= opened.width() && dlg->height() >= opened.height());
}

// Every way to change the week, with the step it must make. Up and PageDown go to a later week,
// Down and PageUp to an earlier one.
void TestWeekView::navigation_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("weeks");
    QTest::newRow("Next Week") << "32788" << 1;
    QTest::newRow("Previous Week") << "32789" << -1;
    QTest::newRow("spin up") << "spin+" << 1;
    QTest::newRow("spin down") << "spin-" << -1;
    QTest::newRow("Up key in the range edit") << "up" << 1;
    QTest::newRow("Down key in the range edit") << "down" << -1;
    QTest::newRow("PageDown") << "pagedown" << 1;
    QTest::newRow("PageUp") << "pageup" << -1;
    QTest::newRow("PageDown in the range edit") << "edit pagedown" << 1;
    QTest::newRow("PageUp in the range edit") << "edit pageup" << -1;
}

// The reference is Thursday 11 March, with one event on the Wednesday of each neighbouring week.
// Seeing "a" or "b" in list 2003 shows that the lists were refilled, not just the date changed.
void TestWeekView::navigation() {
    QFETCH(QString, how);
    QFETCH(int, weeks);
    m_f.Add(MakeEvent("a", Day(1999, 3, 17)));
    m_f.Add(MakeEvent("b", Day(1999, 3, 3)));
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 11));
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    // The text in "how" selects the input. "edit pagedown" does not begin with "page", so it
    // passes the list branch and reaches the edit, and the plain numbers fall through to the
    // command router.
    if (how.startsWith("spin"))
        GetDlgItemAs<CSpinArrows>(dlg, 1047)->Click(how.endsWith('+') ? 1 : -1);
    else if (how == "up" || how == "down")
        QTest::keyClick(GetDlgItem(dlg, 1087), how == "up" ? Qt::Key_Up : Qt::Key_Down);
    else if (how.startsWith("page"))
        QTest::keyClick(m_f.List(2001), how == "pageup" ? Qt::Key_PageUp : Qt::Key_PageDown);
    else if (how.startsWith("edit page"))
        QTest::keyClick(GetDlgItem(dlg, 1087), how == "edit pageup" ? Qt::Key_PageUp : Qt::Key_PageDown);
    else
        QVERIFY(dlg->Router()->Send(how.toInt()));
    // A move keeps the weekday: from the 11th the reference becomes Thursday 18 March or Thursday
    // 4 March. Taking off three days gives the Monday that the range text begins with.
    const COleDateTime expected = Day(1999, 3, 11) + COleDateTimeSpan(7.0 * weeks);
    QCOMPARE(DateText(dlg->GetReferenceDate()), DateText(expected));
    QCOMPARE(m_f.Texts(2003), QStringList{weeks > 0 ? "a" : "b"});
    QCOMPARE(GetDlgItemAs<QLabel>(dlg, 3002)->text(), weeks > 0 ? QString("Wed 1&7") : QString("Wed &3"));
    QVERIFY(GetDlgItemAs<QLineEdit>(dlg, 1087)->text().startsWith(
        FormatLongDate(expected - COleDateTimeSpan(3.0))));
}

// A move is judged by the new reference date, not by the week it would show. From Sunday 26
// December 2100 the date would be 2 January 2101, so the move is refused although its Monday, the
// 27th, still lies in 2100.
void TestWeekView::navigationStopsAtTheTrackedYears_data() {
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<bool>("moves");
    QTest::newRow("Next Week from the last week of 2100") << QDate(2100, 12, 31) << 1 << false;
    QTest::newRow("Previous Week from the first week of 1900") << QDate(1900, 1, 7) << -1 << false;
    QTest::newRow("Previous Week from the second week of 1900") << QDate(1900, 1, 8) << -1 << true;
    QTest::newRow("Next Week into the last week of 2100") << QDate(2100, 12, 24) << 1 << true;
    QTest::newRow("Next Week when the date plus 7 days lies in 2101") << QDate(2100, 12, 26) << 1 << false;
}

// First compares three sources of the enabled state, then tries the command handler, the spin and
// the key in turn. A refused move must leave the reference date exactly as it was.
void TestWeekView::navigationStopsAtTheTrackedYears() {
    QFETCH(QDate, reference);
    QFETCH(int, weeks);
    QFETCH(bool, moves);
    CSettingsSection::WriteWeekend(true);
    CWeekViewDlg* dlg = m_f.Open(FromQDate(reference));
    const int command = weeks > 0 ? 32788 : 32789;
    // Offered exactly when it moves.
    QCOMPARE(m_f.Enabled(command), moves);
    QCOMPARE(dlg->Router()->Action(command)->isEnabled(), moves);
    QCOMPARE(dlg->CanMoveWeek(weeks), moves);
    // Neither the command nor the spin nor the keys leave 1900..2100.
    const QString expected = reference.addDays(moves ? 7 * weeks : 0).toString(Qt::ISODate);
    // Each way starts from a window opened at the same reference, so a step made by one does not
    // count for the next.
    for (const QString how : {"command", "spin", "key"}) {
        CWeekViewDlg* w = m_f.Open(FromQDate(reference));
        // Calling the handlers directly goes around the disabled menu item, so they have to
        // respect the limit on their own.
        if (how == "command") {
            if (weeks > 0)
                w->OnNextWeek();
            else
                w->OnPreviousWeek();
        } else if (how == "spin") {
            GetDlgItemAs<CSpinArrows>(w, 1047)->Click(weeks);
        } else {
            QTest::keyClick(GetDlgItem(w, 1087), weeks > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        QVERIFY2(DateText(w->GetReferenceDate()) == expected, qPrintable(how));
        m_f.Close();
    }
}

// Unlike the week steps, This Week does not keep the weekday: it sets the reference to the Monday
// of the clock's week. From Saturday 13 March that is 8 March, although with five columns the
// Saturday itself is not shown.
void TestWeekView::thisWeek() {
    m_f.Services().Clock().Set(QDateTime(QDate(1999, 3, 13), QTime(23, 59, 0))); // a Saturday
    m_f.Add(MakeEvent("this week", Day(1999, 3, 9)));
    CWeekViewDlg* dlg = m_f.Open(Day(2005, 6, 1));
    QTest::mouseClick(GetDlgItem(dlg, 1085), Qt::LeftButton);
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-08"));
    QCOMPARE(m_f.Texts(2002), QStringList{"this week"});
    QVERIFY(GetDlgItemAs<QLineEdit>(dlg, 1087)->text().startsWith(FormatLongDate(Day(1999, 3, 8))));

    dlg->OnNextWeek();
    // The Home key is sent only after the window is active. Each attempt is preceded by
    // OnNextWeek, since otherwise the reference would already be 8 March and the check would pass
    // without any move.
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QTest::keyClick(m_f.List(2001), Qt::Key_Home);
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-08"));
    // Also where the focus is in the range edit, which would take Home for its cursor.
    dlg->OnNextWeek();
    QTest::keyClick(GetDlgItem(dlg, 1087), Qt::Key_Home);
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-08"));
    dlg->OnNextWeek();
    // 32790 is the menu command for This Week. It has to reach the same result as the button and
    // the Home key.
    QVERIFY(dlg->Router()->Send(32790));
    QCOMPARE(DateText(dlg->GetReferenceDate()), QString("1999-03-08"));
}

// Selects two events in Monday's list, then moves to other lists by mouse and by focus. The lists
// are separate widgets, each with its own selection, so clearing the others is work the window has
// to do.
void TestWeekView::selectionInOneColumnOnly() {
    m_f.Add(MakeEvent("mon", Day(1999, 3, 8)));
    m_f.Add(MakeEvent("mon2", Day(1999, 3, 8), 10));
    m_f.Add(MakeEvent("tue", Day(1999, 3, 9)));
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    m_f.Select(2001, {0, 1});
    QCOMPARE(dlg->GetSelectionColumn(), 2001);
    // Clicking an item in Tuesday's column clears Monday's selection.
    CDayColumn* tuesday = m_f.List(2002);
    QTest::mouseClick(tuesday->viewport(), Qt::LeftButton, {},
                      tuesday->visualItemRect(tuesday->item(0)).center());
    // Texts adds " *" to a selected item, so the plain names show that Monday's selection is gone.
    QCOMPARE(m_f.Texts(2001), (QStringList{"mon", "mon2"}));
    QCOMPARE(m_f.Texts(2002), QStringList{"tue *"});
    int count = 0;
    QCOMPARE(dlg->GetSelectionColumn(&count), 2002);
    QCOMPARE(count, 1);
    // The focus moving to another list clears the selection too.
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    m_f.List(2004)->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_f.Texts(2002), QStringList{"tue"});
    QCOMPARE(dlg->GetSelectionColumn(&count), 2006);
    QCOMPARE(count, 0);
}

// Needs many rows in one day to tell a single update from one per event. The begin hours cycle
// through 8 to 17, so every hour holds twelve events.
void TestWeekView::storeChangeKeepsTheSelectionAtOnce() {
    // Every selected item of a crowded day is selected again after a change elsewhere, as one change of
    // the selection held as runs of rows, not one change (and one range) per event.
    for (int i = 0; i < 120; ++i)
        m_f.Add(
            MakeEvent(QStringLiteral("event %1").arg(i, 3, 10, QChar(u'0')), Day(1999, 3, 9), 8 + i % 10));
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    CDayColumn* tuesday = m_f.List(2002);
    tuesday->selectAll();
    // Leaving out row 60 splits the selection into rows 0 to 59 and 61 to 119. That makes two
    // ranges and 119 items, the numbers checked below.
    tuesday->item(60)->setSelected(false);
    const QStringList before = m_f.Texts(2002);
    // The spies are attached after the selection is made, so they count only what the store change
    // causes.
    QSignalSpy changed(tuesday, &QListWidget::itemSelectionChanged);
    QSignalSpy ranges(tuesday->selectionModel(), &QItemSelectionModel::selectionChanged);
    m_f.Add(MakeEvent("elsewhere", Day(1999, 3, 11)));
    QCOMPARE(m_f.Texts(2002), before);
    int count = 0;
    QCOMPARE(dlg->GetSelectionColumn(&count), 2002);
    QCOMPARE(count, 119);
    // Two signals leave room for one clearing and one new selection. Selecting event by event
    // would send more than a hundred.
    QVERIFY2(changed.count() <= 2, qPrintable(QString::number(changed.count())));
    qsizetype largest = 0;
    // Argument 0 holds the newly selected part, and its size is the number of ranges, not of rows.
    // One range per event would give 119 here.
    for (const QList<QVariant>& args : ranges)
        largest = qMax(largest, args.at(0).value<QItemSelection>().size());
    QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
    // The item of the last event selected again is the current one.
    QCOMPARE(tuesday->currentRow(), 119);
}

// Sets the clock one second before midnight, so that a single tick changes the date, the clock
// text and the header marked as today.
void TestWeekView::clockAndToday() {
    m_f.Services().Clock().Set(QDateTime(QDate(1999, 3, 10), QTime(23, 59, 59)));
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    auto* clock = GetDlgItemAs<QLabel>(dlg, 1051);
    QCOMPARE(clock->text(), QString("[Wednesday, March 10, 1999 11:59:59 PM]"));
    // Timer 2 runs once a second from the opening.
    auto* timer = dlg->findChild<QTimer*>("timer_2");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Qt paints a label's own Window colour only with autoFillBackground on, so this flag serves
    // to find the marked headers.
    const auto marked = [dlg] {
        QList<int> ids;
        for (int id = 3000; id <= 3006; ++id)
            if (GetDlgItem(dlg, id)->autoFillBackground())
                ids << id;
        return ids;
    };
    QCOMPARE(marked(), QList<int>{3002});
    auto* header = GetDlgItemAs<QLabel>(dlg, 3002);
    QCOMPARE(header->palette().color(QPalette::Window), dlg->palette().color(QPalette::Highlight));
    QCOMPARE(header->palette().color(QPalette::WindowText), dlg->palette().color(QPalette::HighlightedText));

    // Midnight: the clock and the mark move on with the tick.
    m_f.Services().Clock().Set(QDateTime(QDate(1999, 3, 11), QTime(0, 0, 0)));
    // The tick is called directly, so the test does not have to wait for the real timer.
    dlg->OnTimerTick();
    QCOMPARE(clock->text(), QString("[Thursday, March 11, 1999 12:00:00 AM]"));
    QCOMPARE(marked(), QList<int>{3003});
    // Wednesday's header must get its normal colour back. Friday's, which was not marked at either
    // time, serves as the pattern for it.
    QCOMPARE(GetDlgItemAs<QLabel>(dlg, 3002)->palette().color(QPalette::Window),
             GetDlgItemAs<QLabel>(dlg, 3004)->palette().color(QPalette::Window));
    // Another week holds no today.
    dlg->OnNextWeek();
    QCOMPARE(marked(), QList<int>{});
}

// The expected tips are plain text with one fact per line. A missing end time or an empty first
// line of the details drops its line entirely and leaves no blank one.
void TestWeekView::tooltips_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("tip");
    QTest::newRow("begin, end, priority, first line of the details")
        << "10:30"
        << "Room 4\r\nBring the minutes"
        << "Begins 9:00 AM\nEnds 10:30 AM\nPriority 3\nRoom 4";
    QTest::newRow("no end time, no details") << ""
                                             << ""
                                             << "Begins 9:00 AM\nPriority 3";
    QTest::newRow("details starting with blank lines use the first line") << ""
                                                                          << "\r\nsecond"
                                                                          << "Begins 9:00 AM\nPriority 3";
    QTest::newRow("markup in the details shows as typed") << ""
                                                          << "<b>bold</b>"
                                                          << "Begins 9:00 AM\nPriority 3\n<b>bold</b>";
}

// Checks the plain text from ToolTipText first and then the form stored with the list item, which
// must carry the same lines in escaped HTML.
void TestWeekView::tooltips() {
    QFETCH(QString, end);
    QFETCH(QString, details);
    QFETCH(QString, tip);
    auto e = MakeTimed("Meeting", Day(1999, 3, 10), "09:00", end);
    e->SetPriority(3);
    e->SetDetails(details);
    // Add takes the event over, so from here on it is reached through the returned pointer.
    const CEventItem* event = m_f.Add(std::move(e));
    QCOMPARE(CDayColumn::ToolTipText(*event), tip);
    m_f.Open(Day(1999, 3, 10));
    const QString shown = m_f.List(2003)->item(0)->data(Qt::ToolTipRole).toString();
    // Rich text with every line escaped, so nothing of the event is read as markup.
    for (const QString& line : tip.split(u'\n'))
        QVERIFY2(shown.contains(line.toHtmlEscaped()), qPrintable(shown));
    // The loop only proves that the escaped line is there. This check rules out that the raw tag
    // appears as well.
    QVERIFY(!shown.contains("<b>bold"));
}

// Reads the names through Qt's accessibility interface, as a screen reader would. Button names
// must come without their mnemonic marker, while the ampersand in "Choir & band" belongs to the
// text and must stay.
void TestWeekView::accessibleNames() {
    m_f.Add(MakeEvent("Dentist", Day(1999, 3, 10)));
    m_f.Add(MakeEvent("Choir & band", Day(1999, 3, 10), 19));
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    QCOMPARE(dlg->windowTitle(), QString("Week View"));
    const std::pair<int, const char*> names[] = {
        {1084, "Weekend"},    {1085, "This Week"},
        {1057, "Add..."},     {1060, "Display..."},
        {1059, "Modify..."},  {1089, "Delete..."},
        {1, "Close"},         {1087, "Date Range"},
        {1047, "Date Range"}, {1090, "Right mouse click day columns for menu"},
        {2003, "Wed 10"},
    };
    for (const auto& [id, name] : names) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(GetDlgItem(dlg, id));
        QVERIFY2(a, qPrintable(QString::number(id)));
        QCOMPARE(a->text(QAccessible::Name), QString(name));
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_f.List(2003));
    // Each event is a child of its own in the list, so the count of 2 also rules out extra
    // children such as a header.
    QCOMPARE(list->childCount(), 2);
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i)
        items << list->child(i)->text(QAccessible::Name);
    QCOMPARE(items, (QStringList{"Dentist", "Choir & band"}));
    // The names follow the week.
    dlg->OnNextWeek();
    // The name is taken from the header, so it has to be set again with each change of week: 10
    // March becomes 17 March.
    QCOMPARE(m_f.List(2003)->accessibleName(), QString("Wed 17"));
}

// Flattens both menus into text, so one comparison covers the order, the separators, the command
// ids and the mnemonics.
void TestWeekView::windowAndMenu() {
    CWeekViewDlg* dlg = m_f.Open(Day(1999, 3, 10));
    auto* bar = dlg->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList menus;
    for (QAction* popup : bar->actions()) {
        QStringList items;
        for (QAction* a : popup->menu()->actions())
            items << (a->isSeparator() ? QString("-")
                                       : QString::number(a->data().toInt()) + u' ' + a->text());
        menus << popup->text() + u':' + items.join(u',');
    }
    QCOMPARE(menus, (QStringList{
                        "Ca&lendar:32789 &Previous Week,32788 &Next Week,-,32790 &This Week",
                        "&Events:32900 &Undo,32901 &Redo,-,32778 &Add...,32775 &Display...,32776 "
                        "&Modify...,32777 D&elete...,-,32802 Cu&t,"
                        "32803 &Copy,32804 &Paste",
                    }));
    // "&Close" is the default button and closes; Escape does alike.
    auto* close = GetDlgItemAs<QPushButton>(dlg, 1);
    QVERIFY(close->isDefault());
    // DoModal returns only when the window has closed, so the click on Close must be queued before
    // it is called.
    m_f.Services().Modal().Add([](QDialog* d) {
        GetDlgItemAs<QPushButton>(d, 1)->click();
        return d->result();
    });
    m_f.Close();
    CWeekViewDlg modal(m_f.Commands(), Day(1999, 3, 10));
    QCOMPARE(modal.DoModal(), kIdOk);
    // One run proves that the queued function was really used and that the result came from the
    // button.
    QCOMPARE(m_f.Services().Modal().Runs(), 1);
}

// Supplies main with a QApplication and runs the slots of the class. As the Q_OBJECT class is
// declared in a .cpp file, the generated moc source has to be included after it.
QTEST_MAIN(TestWeekView)
#include "tst_weekview.moc"
