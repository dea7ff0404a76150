// The Event page: both clocks as the locale gives them, the spins and their clamping, the start-date
// spin, the priority slider, and the store-and-validate order with its messages, focus and selection.
#include "editor/eventeventpage.h"
#include "editorfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>

using namespace EditorTest;

namespace {

// Builds the clock times for the data tables and the expected values. A time that is not set is
// written as a default-constructed CEventTime instead, which the tests compare against directly.
CEventTime Time(int hour, int minute, bool set = true) {
    CEventTime t;
    t.Set(hour, minute, set);
    return t;
}

} // namespace

// QtTest pairs a slot with the slot of the same name plus _data and runs it once for each row that
// one adds. Most rows describe what is put into the page and what must come out; the test body
// opens a sheet on a local event, works the controls by id, presses OK through COpenSheet::Ok and
// compares the event. The sheet edits a working copy, so the local event must change on an
// accepted OK and stay as it was on a refused one.
class TstEventEventPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each data row too, not just once per slot. Init makes new message
    // boxes every time, so the counts of shown boxes below start from zero in each row.
    void init() { m_fixture.Init(); }
    // Runs after the test body has returned, also after a failed check, so a sheet on the body's
    // stack is already destroyed. A sheet kept in a member would still be alive here and be
    // reported as a window left over.
    void cleanup() { m_fixture.Cleanup(); }

    void loadShowsTheLocaleClock_data();
    void loadShowsTheLocaleClock();
    void endsEnablesTheEndControls();
    void validationOrder_data();
    void validationOrder();
    void twelveHourClockStores_data();
    void twelveHourClockStores();
    void descriptionIsStrippedOrRefused();
    void untouchedTextsGoBackExactly();
    void beginNotSetStaysUnsetUntilTouched_data();
    void beginNotSetStaysUnsetUntilTouched();
    void timeSpinsClamp_data();
    void timeSpinsClamp();
    void startDateSpinStaysInTheTrackedRange_data();
    void startDateSpinStaysInTheTrackedRange();
    void sliderShowsAndStoresThePriority();
    void nextOccurrenceChecks_data();
    void nextOccurrenceChecks();

private:
    CEditorFixture m_fixture;
};

// An empty amPm list marks a row for the 24-hour clock. The expected hour has no leading zero on
// the 12-hour clock but two digits on the 24-hour one; minutes have two digits on both.
void TstEventEventPage::loadShowsTheLocaleClock_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<CEventTime>("begin");
    QTest::addColumn<CEventTime>("end");
    QTest::addColumn<QStringList>("texts"); // 1102, 1103, 1104, 1105
    QTest::addColumn<QList<int>>("amPm");   // 1106, 1107; empty for the 24-hour clock
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("longDate");

    const CEventTime none;
    const QString us = QStringLiteral("Wednesday, March 17, 1999");
    const QString de = QStringLiteral("Mittwoch, 17. M\u00e4rz 1999");
    const QString gb = QStringLiteral("Wednesday, 17 March 1999");
    // In Add mode the times of the event passed in must not show: 15:45 and 16:00 are given, yet
    // both clocks read midnight, which is 12:00 AM here and 00:00 in the next row, and Ends is
    // off.
    QTest::newRow("new event, 12-hour clock")
        << "en_US" << false << Time(15, 45) << Time(16, 0) << QStringList{"12", "00", "12", "00"}
        << QList<int>{0, 0} << false << us;
    QTest::newRow("new event, 24-hour clock")
        << "de_DE" << false << Time(15, 45) << Time(16, 0) << QStringList{"00", "00", "00", "00"}
        << QList<int>{} << false << de;
    // 13:05 must split into hour 1, minute 05 and list index 1 for PM; 23:59 into 11, 59 and PM.
    QTest::newRow("afternoon to late evening, 12-hour clock")
        << "en_US" << true << Time(13, 5) << Time(23, 59) << QStringList{"1", "05", "11", "59"}
        << QList<int>{1, 1} << true << us;
    // The two hours a plain subtraction of 12 gets wrong: 0:30 shows as 12:30 AM, and 12:00 stays
    // 12 but with PM.
    QTest::newRow("half past midnight to noon, 12-hour clock")
        << "en_US" << true << Time(0, 30) << Time(12, 0) << QStringList{"12", "30", "12", "00"}
        << QList<int>{0, 1} << true << us;
    // An end that is not set looks the same as midnight in the edits, so the unchecked Ends box is
    // what tells the two apart.
    QTest::newRow("no end time, 12-hour clock shows 12 AM")
        << "en_US" << true << Time(9, 30) << none << QStringList{"9", "30", "12", "00"} << QList<int>{0, 0}
        << false << us;
    QTest::newRow("morning with leading zero, 24-hour clock")
        << "de_DE" << true << Time(9, 5) << Time(13, 0) << QStringList{"09", "05", "13", "00"} << QList<int>{}
        << true << de;
    QTest::newRow("no end time, 24-hour clock shows hour 0")
        << "en_GB" << true << Time(17, 0) << none << QStringList{"17", "00", "00", "00"} << QList<int>{}
        << false << gb;
}

void TstEventEventPage::loadShowsTheLocaleClock() {
    QFETCH(QString, locale);
    QFETCH(bool, modify);
    QFETCH(CEventTime, begin);
    QFETCH(CEventTime, end);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, amPm);
    QFETCH(bool, ends);
    QFETCH(QString, longDate);
    // Has to come before the sheet is opened, since the page is filled while it is being built and
    // shown. The fixture's Cleanup puts en_US back for the next row.
    QLocale::setDefault(QLocale(locale));
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_begin = begin;
    ev.m_end = end;
    COpenSheet sheet(ev, modify ? EventSheetMode::Modify : EventSheetMode::Add);
    QWidget* page = sheet.Page(0);
    const int ids[4] = {1102, 1103, 1104, 1105};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Item<QLineEdit>(page, ids[i])->text(), texts[i]);
    QCOMPARE(Item<QLabel>(page, 1108)->text(), QStringLiteral(":"));
    QCOMPARE(Item<QLabel>(page, 1109)->text(), QStringLiteral(":"));
    // Also guards the loop below: amPm[i] is read only when the list has entries.
    const bool twelve = !amPm.isEmpty();
    QCOMPARE(sheet->EventPage()->IsTwelveHourClock(), twelve);
    for (int i = 0; i < 2; ++i) {
        auto* list = Item<QComboBox>(page, 1106 + i);
        QCOMPARE(list->isVisible(), twelve);
        if (twelve) {
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QStringLiteral("AM"));
            QCOMPARE(list->itemText(1), QStringLiteral("PM"));
            QCOMPARE(list->currentIndex(), amPm[i]);
        } else {
            // On the 24-hour clock the AM/PM lists are disabled as well as hidden, whatever the
            // Ends box says.
            QVERIFY(!list->isEnabled());
        }
    }
    QCOMPARE(Item<QCheckBox>(page, 1100)->isChecked(), ends);
    for (int id : {1104, 1105, 1109})
        QCOMPARE(GetDlgItem(page, id)->isEnabled(), ends);
    QCOMPARE(Item<QLineEdit>(page, 1060)->text(), longDate);
    QCOMPARE(Item<QLineEdit>(page, 1056)->text(), QStringLiteral("Staff meeting"));
    // The event holds a carriage return and line feed between the two lines, while the edit hands
    // back a bare line feed. Storing must therefore translate the breaks again, which
    // untouchedTextsGoBackExactly checks.
    QCOMPARE(Item<QPlainTextEdit>(page, 1071)->toPlainText(), QStringLiteral("Room 4\nBring the minutes"));
    QCOMPARE(Item<QLineEdit>(page, 1102)->maxLength(), 2);
}

// Starts from an event without an end time, so Ends is off at first. Two clicks then take the end
// controls through disabled, enabled and disabled again.
void TstEventEventPage::endsEnablesTheEndControls() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_end = CEventTime{};
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    // The AM/PM list 1107 belongs here only because the fixture sets en_US; on a 24-hour locale it
    // stays disabled even with Ends on.
    const QList<int> endControls{1104, 1112, 1109, 1105, 1113, 1107};
    for (int id : endControls)
        QVERIFY(!GetDlgItem(page, id)->isEnabled());
    // setText works on a disabled edit. The text is put in before the first click, so it has to
    // survive both switching on and switching off.
    Item<QLineEdit>(page, 1105)->setText(QStringLiteral("45"));
    Item<QCheckBox>(page, 1100)->click();
    for (int id : endControls)
        QVERIFY(GetDlgItem(page, id)->isEnabled());
    Item<QCheckBox>(page, 1100)->click();
    for (int id : endControls)
        QVERIFY(!GetDlgItem(page, id)->isEnabled());
    // The contents are kept.
    QCOMPARE(Item<QLineEdit>(page, 1105)->text(), QStringLiteral("45"));
}

// The rows fix the order of the checks: description, begin hour, begin minute, end hour, end
// minute, and last the end against the begin. Empty fields carry help 144, values out of range 145
// and an end before the begin 131. For accepted rows, those with an empty message, help and focus
// are not looked at.
void TstEventEventPage::validationOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("begin"); // hour, minute, "AM" or "PM"
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("end");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("help");
    QTest::addColumn<int>("focus");

    const QStringList nine{"9", "30", "AM"};
    const QStringList ten{"10", "15", "AM"};
    QTest::newRow("blank description")
        << "en_US"
        << " \t " << nine << true << ten << "Description must not be blank" << 144 << 1056;
    // Two fields are wrong at once, so the row proves which one is reported: the description,
    // although the begin hour and minute are empty too.
    QTest::newRow("blank description before an empty hour")
        << "en_US"
        << "" << QStringList{"", "", "AM"} << true << ten << "Description must not be blank" << 144 << 1056;
    QTest::newRow("empty hour before the minute")
        << "en_US"
        << "Dentist" << QStringList{"", "", "AM"} << true << ten << "Please enter hour" << 144 << 1102;
    QTest::newRow("hour 0 on the 12-hour clock") << "en_US"
                                                 << "Dentist" << QStringList{"0", "30", "AM"} << false << ten
                                                 << "Hour must be between 1 and 12" << 145 << 1102;
    QTest::newRow("hour 13 on the 12-hour clock") << "en_US"
                                                  << "Dentist" << QStringList{"13", "30", "PM"} << false
                                                  << ten << "Hour must be between 1 and 12" << 145 << 1102;
    // The empty third string selects index 0 in the AM/PM list, which is hidden and without effect
    // on the 24-hour clock.
    QTest::newRow("hour 24 on the 24-hour clock") << "de_DE"
                                                  << "Dentist" << QStringList{"24", "00", ""} << false << ten
                                                  << "Hour must be between 0 and 23" << 145 << 1102;
    QTest::newRow("empty minute") << "en_US"
                                  << "Dentist" << QStringList{"9", "", "AM"} << true << ten
                                  << "Please enter minute" << 144 << 1103;
    QTest::newRow("minute 60") << "en_US"
                               << "Dentist" << QStringList{"9", "60", "AM"} << true << ten
                               << "Minute must be between 0 and 59" << 145 << 1103;
    // The begin minute and the end hour are both empty. The message about the minute and the focus
    // on 1103 show that the begin time is finished before the end time is looked at.
    QTest::newRow("begin checked before end")
        << "en_US"
        << "Dentist" << QStringList{"9", "", "AM"} << true << QStringList{"", "", "AM"}
        << "Please enter minute" << 144 << 1103;
    QTest::newRow("empty end hour") << "en_US"
                                    << "Dentist" << nine << true << QStringList{"", "15", "AM"}
                                    << "Please enter hour" << 144 << 1104;
    QTest::newRow("end hour 25 on the 24-hour clock")
        << "de_DE"
        << "Dentist" << QStringList{"9", "30", ""} << true << QStringList{"25", "15", ""}
        << "Hour must be between 0 and 23" << 145 << 1104;
    QTest::newRow("empty end minute")
        << "en_US"
        << "Dentist" << nine << true << QStringList{"10", "", "AM"} << "Please enter minute" << 144 << 1105;
    QTest::newRow("end minute 99") << "en_US"
                                   << "Dentist" << nine << true << QStringList{"10", "99", "AM"}
                                   << "Minute must be between 0 and 59" << 145 << 1105;
    // The hours are equal and just the minutes differ, 9:29 against 9:30, yet the focus goes to
    // the end hour 1104 and not to the minute.
    QTest::newRow("end one minute before begin")
        << "en_US"
        << "Dentist" << nine << true << QStringList{"9", "29", "AM"}
        << "End time cannot be earlier than begin time" << 131 << 1104;
    // The times must be compared after conversion to 24 hours: 11:00 is earlier than 13:00, while
    // the typed hours 11 and 1 would pass.
    QTest::newRow("end at 11 AM before a 1 PM begin")
        << "en_US"
        << "Dentist" << QStringList{"1", "00", "PM"} << true << QStringList{"11", "00", "AM"}
        << "End time cannot be earlier than begin time" << 131 << 1104;
    QTest::newRow("end equal to begin") << "en_US"
                                        << "Dentist" << nine << true << nine << "" << 0 << 0;
    // 1:00 AM is earlier than 9:30 AM, but with Ends off the end edits are not compared, and the
    // stored end time is cleared.
    QTest::newRow("earlier end ignored without Ends")
        << "en_US"
        << "Dentist" << nine << false << QStringList{"1", "00", "AM"} << "" << 0 << 0;
    QTest::newRow("0 and 23 on the 24-hour clock")
        << "de_DE"
        << "Dentist" << QStringList{"0", "00", ""} << true << QStringList{"23", "59", ""} << "" << 0 << 0;
}

void TstEventEventPage::validationOrder() {
    QFETCH(QString, locale);
    QFETCH(QString, description);
    QFETCH(QStringList, begin);
    QFETCH(bool, ends);
    QFETCH(QStringList, end);
    QFETCH(QString, message);
    QFETCH(int, help);
    QFETCH(int, focus);
    QLocale::setDefault(QLocale(locale));
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    // Copied before the sheet opens, so a refused OK can be shown to have left all compared fields
    // alone.
    const CEventItem original = ev;
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    Item<QLineEdit>(page, 1056)->setText(description);
    Item<QLineEdit>(page, 1102)->setText(begin[0]);
    Item<QLineEdit>(page, 1103)->setText(begin[1]);
    // Anything but "PM" selects index 0, so the empty string of the 24-hour rows is accepted here.
    Item<QComboBox>(page, 1106)->setCurrentIndex(begin[2] == QLatin1String("PM") ? 1 : 0);
    Item<QCheckBox>(page, 1100)->setChecked(ends);
    Item<QLineEdit>(page, 1104)->setText(end[0]);
    Item<QLineEdit>(page, 1105)->setText(end[1]);
    Item<QComboBox>(page, 1107)->setCurrentIndex(end[2] == QLatin1String("PM") ? 1 : 0);
    // Start with the focus elsewhere, so the check is the one that moves it.
    Item<QPlainTextEdit>(page, 1071)->setFocus();

    const bool accepted = sheet.Ok();
    if (message.isEmpty()) {
        QVERIFY(accepted);
        QCOMPARE(m_fixture.Boxes().Shown().size(), 0);
        // The event came in with an end of 10:15. With Ends off that old value must be reset to an
        // unset time, not merely left unread.
        QCOMPARE(ev.m_end.IsSet(), ends);
        if (!ends)
            QCOMPARE(ev.m_end, CEventTime{});
        QVERIFY(ev.m_begin.IsSet());
        return;
    }
    QVERIFY(!accepted);
    // Exactly one box: the checks stop at the first failure, even in the rows with several wrong
    // fields.
    QCOMPARE(m_fixture.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_fixture.Boxes().Shown()[0];
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.helpContext, help);
    QCOMPARE(FocusedId(&*sheet), focus);
    // This holds for an empty edit as well, because its selected text and its text are then both
    // empty. The rows with an empty hour, minute or description rely on that.
    QVERIFY(FocusedTextSelected(&*sheet));
    QCOMPARE(sheet->ActiveIndex(), 0);
    QVERIFY(SameEvent(ev, original));
}

// The stored hour is the shown hour modulo 12, plus 12 for PM. So 12 AM gives 0, 12 PM gives 0 +
// 12 = 12, and 11 PM gives 11 + 12 = 23.
void TstEventEventPage::twelveHourClockStores_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<int>("amPm");
    QTest::addColumn<int>("stored");
    QTest::newRow("12 AM is midnight") << "12" << 0 << 0;
    QTest::newRow("12 PM is noon") << "12" << 1 << 12;
    QTest::newRow("1 PM is 13") << "1" << 1 << 13;
    QTest::newRow("11 AM stays") << "11" << 0 << 11;
    QTest::newRow("11 PM is 23") << "11" << 1 << 23;
}

void TstEventEventPage::twelveHourClockStores() {
    QFETCH(QString, hour);
    QFETCH(int, amPm);
    QFETCH(int, stored);
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    Item<QLineEdit>(page, 1102)->setText(hour);
    Item<QLineEdit>(page, 1103)->setText(QStringLiteral("07"));
    Item<QComboBox>(page, 1106)->setCurrentIndex(amPm);
    // The event ends at 10:15, and begins such as 23:07 would be refused as later than the end.
    // Switching Ends off keeps that check out of this test.
    Item<QCheckBox>(page, 1100)->setChecked(false);
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_begin, Time(stored, 7));
}

// The description is checked on leaving the page as well as on OK. A refused page change leaves
// the stripped, now empty, text in the edit; on success the white space at both ends goes and the
// blank between the words stays.
void TstEventEventPage::descriptionIsStrippedOrRefused() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    COpenSheet sheet(ev);
    auto* description = Item<QLineEdit>(sheet.Page(0), 1056);
    description->setText(QStringLiteral("   "));
    QVERIFY(!sheet->SetActivePage(1));
    QVERIFY(description->text().isEmpty());
    description->setText(QStringLiteral(" \t Board meeting \r\n"));
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_description, QStringLiteral("Board meeting"));
}

// A QLineEdit holds 32767 characters by default, fewer than the 40000 given here, and the details
// mix both kinds of line break. Both texts must nevertheless come back unchanged when nobody edits
// them.
void TstEventEventPage::untouchedTextsGoBackExactly() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    // Longer than a line edit holds by default, and details with bare line feeds.
    ev.m_description = QString(40000, u'x');
    ev.m_details = QStringLiteral("one\ntwo\r\nthree");
    {
        // Works on a copy so that ev still has its mixed breaks for the second sheet. The block
        // closes the first sheet before that one opens.
        CEventItem copy = ev;
        COpenSheet sheet(copy);
        QVERIFY(sheet.Ok());
        QCOMPARE(copy.m_description, ev.m_description);
        QCOMPARE(copy.m_details, ev.m_details);
    }
    COpenSheet sheet(ev);
    auto* details = Item<QPlainTextEdit>(sheet.Page(0), 1071);
    // toPlainText gives bare line feeds throughout, so which breaks were originally which is lost
    // once the text is edited. The whole text is then stored with carriage return and line feed,
    // including the break after "one" that had none before.
    details->setPlainText(details->toPlainText() + QStringLiteral("\nfour"));
    QVERIFY(sheet.Ok());
    // Edited details keep the line breaks of the calendar file.
    QCOMPARE(ev.m_details, QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
}

// A begin that is not set is shown as midnight, so the page has to tell an untouched midnight from
// one the user chose. The touch column names the single action the test takes before OK.
void TstEventEventPage::beginNotSetStaysUnsetUntilTouched_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("touch");
    QTest::addColumn<CEventTime>("begin"); // stored after OK
    const CEventTime none;
    QTest::newRow("12-hour clock, untouched") << "en_US"
                                              << "" << none;
    QTest::newRow("24-hour clock, untouched") << "de_DE"
                                              << "" << none;
    QTest::newRow("other fields edited") << "en_US"
                                         << "description" << none;
    QTest::newRow("hour typed") << "en_US"
                                << "hour" << Time(9, 0);
    QTest::newRow("minute typed") << "de_DE"
                                  << "minute" << Time(0, 30);
    // Only the list changes: the shown 12:00 AM becomes 12:00 PM, stored as hour 12.
    QTest::newRow("PM chosen") << "en_US"
                               << "pm" << Time(12, 0);
    QTest::newRow("hour spin") << "en_US"
                               << "spin" << Time(11, 0);
    // The text is the same before and after, so comparing texts would miss this one; the typing
    // itself has to count as a touch.
    QTest::newRow("12:00 AM retyped") << "en_US"
                                      << "retype" << Time(0, 0);
    // The begin controls are left alone here, but an end time needs a begin, so the shown midnight
    // is stored as a real 0:00.
    QTest::newRow("an end time given") << "en_US"
                                       << "ends" << Time(0, 0);
}

void TstEventEventPage::beginNotSetStaysUnsetUntilTouched() {
    QFETCH(QString, locale);
    QFETCH(QString, touch);
    QFETCH(CEventTime, begin);
    QLocale::setDefault(QLocale(locale));
    // An all-day event as an import files it: neither begin nor end time.
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_begin = CEventTime{};
    ev.m_end = CEventTime{};
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    auto* hour = Item<QLineEdit>(page, 1102);
    auto* minute = Item<QLineEdit>(page, 1103);
    // Confirms the starting point: the unset begin reads 12 or 00, just as a midnight would.
    QCOMPARE(hour->text(), locale == QLatin1String("en_US") ? QStringLiteral("12") : QStringLiteral("00"));
    if (touch == QLatin1String("description")) {
        Item<QLineEdit>(page, 1056)->setText(QStringLiteral("Holiday"));
        Item<QPlainTextEdit>(page, 1071)->setPlainText(QStringLiteral("all day"));
    } else if (touch == QLatin1String("hour")) {
        hour->setText(QStringLiteral("9"));
    } else if (touch == QLatin1String("minute")) {
        minute->setText(QStringLiteral("30"));
    } else if (touch == QLatin1String("pm")) {
        Item<QComboBox>(page, 1106)->setCurrentIndex(1);
    } else if (touch == QLatin1String("spin")) {
        // One step down from the shown 12 gives 11, and the list still says AM, hence the 11:00
        // expected in the table.
        sheet->EventPage()->SpinClicked(1110, -1);
    } else if (touch == QLatin1String("retype")) {
        hour->setFocus();
        // The edit takes two characters and already holds two, so without the selection the typed
        // digits would find no room.
        hour->selectAll();
        QTest::keyClicks(hour, QStringLiteral("12"));
    } else if (touch == QLatin1String("ends")) {
        Item<QCheckBox>(page, 1100)->setChecked(true);
        Item<QLineEdit>(page, 1104)->setText(QStringLiteral("1"));
    }
    // Through another page and back, then OK: the page stores twice.
    QVERIFY(sheet->SetActivePage(1));
    // The first store must neither turn an unset begin into 0:00 nor lose a touched one, since
    // returning here and pressing OK works from its result.
    QVERIFY(sheet->SetActivePage(0));
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_begin, begin);
    // Without a begin time the event lists no time, first of its day.
    QCOMPARE(ev.m_begin.Format().isEmpty(), !begin.IsSet());
}

// The spins clamp at both ends and do not wrap around. Their ranges are 0 to 59 for minutes, 1 to
// 12 for hours on the 12-hour clock and 0 to 23 on the 24-hour one. Each entry in clicks is one
// step up or down.
void TstEventEventPage::timeSpinsClamp_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<CEventTime>("begin");
    QTest::addColumn<int>("spin");
    QTest::addColumn<QString>("typed"); // typed into the spin's edit first; empty: nothing
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("keys"); // the Up and Down keys in the edit instead of the arrows
    QTest::addColumn<QString>("text");

    QTest::newRow("minute up at 59 stays")
        << "en_US" << Time(9, 59) << 1111 << "" << QList<int>{1} << false << "59";
    QTest::newRow("minute down at 0 stays")
        << "en_US" << Time(9, 0) << 1111 << "" << QList<int>{-1} << false << "00";
    QTest::newRow("minute up writes two digits")
        << "en_US" << Time(9, 5) << 1111 << "" << QList<int>{1} << false << "06";
    QTest::newRow("12-hour up at 12 stays")
        << "en_US" << Time(12, 0) << 1110 << "" << QList<int>{1} << false << "12";
    QTest::newRow("12-hour down at 1 stays")
        << "en_US" << Time(1, 0) << 1110 << "" << QList<int>{-1, -1} << false << "1";
    // Midnight is shown as 12, the top of the range 1 to 12, so a step down gives 11.
    QTest::newRow("12-hour down from 12 to 11")
        << "en_US" << Time(0, 0) << 1110 << "" << QList<int>{-1} << false << "11";
    QTest::newRow("24-hour up at 23 stays")
        << "de_DE" << Time(23, 0) << 1110 << "" << QList<int>{1} << false << "23";
    // The first step goes from 1 to 0 and the second must stay there, still written with two
    // digits.
    QTest::newRow("24-hour down to 0 keeps the leading zero")
        << "de_DE" << Time(1, 0) << 1110 << "" << QList<int>{-1, -1} << false << "00";
    QTest::newRow("Up key in the hour edit")
        << "de_DE" << Time(7, 0) << 1110 << "" << QList<int>{1, 1} << true << "09";
    QTest::newRow("Down key in the minute edit at 0 stays")
        << "en_US" << Time(7, 0) << 1111 << "" << QList<int>{-1} << true << "00";
    // The spin keeps its own position, 9 from the loaded time. After "3" is typed, a step up gives
    // 9 + 1 = 10 and overwrites the typed text, rather than giving 4.
    QTest::newRow("typing does not move the spin")
        << "en_US" << Time(9, 30) << 1110 << "3" << QList<int>{1} << false << "10";
    QTest::newRow("end minute spin") << "en_US" << Time(9, 30) << 1113 << "" << QList<int>{1, 1} << false
                                     << "17";
}

void TstEventEventPage::timeSpinsClamp() {
    QFETCH(QString, locale);
    QFETCH(CEventTime, begin);
    QFETCH(int, spin);
    QFETCH(QString, typed);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, keys);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_begin = begin;
    ev.m_end = Time(10, 15);
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    // Pairs each spin with the edit it writes to; the last case takes 1113, the end minute.
    const int editId = spin == 1110 ? 1102 : spin == 1111 ? 1103 : spin == 1112 ? 1104 : 1105;
    auto* edit = Item<QLineEdit>(page, editId);
    if (!typed.isEmpty()) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
    }
    for (int delta : clicks) {
        if (keys)
            QTest::keyClick(edit, delta > 0 ? Qt::Key_Up : Qt::Key_Down);
        else
            sheet->EventPage()->SpinClicked(spin, delta);
    }
    QCOMPARE(edit->text(), text);
    // Checks the position apart from the text, as the two can differ after typing. toInt drops the
    // leading zero, so "06" is compared as 6.
    QCOMPARE(sheet->EventPage()->SpinPos(spin), text.toInt());
}

// The spin moves one day at a time across month and year ends: 1 March 1999 goes back to 28
// February, as 1999 is no leap year. At 1 January 1900 and 31 December 2100 a step outward leaves
// the date alone.
void TstEventEventPage::startDateSpinStaysInTheTrackedRange_data() {
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("key");
    QTest::addColumn<COleDateTime>("after");
    QTest::newRow("up is a day later") << Day(1999, 3, 17) << 1 << false << Day(1999, 3, 18);
    QTest::newRow("down is a day earlier") << Day(1999, 3, 1) << -1 << false << Day(1999, 2, 28);
    QTest::newRow("Up key in the date edit") << Day(1999, 12, 31) << 1 << true << Day(2000, 1, 1);
    QTest::newRow("down from 1 January 1900 does nothing")
        << Day(1900, 1, 1) << -1 << false << Day(1900, 1, 1);
    QTest::newRow("up from 31 December 2100 does nothing")
        << Day(2100, 12, 31) << 1 << true << Day(2100, 12, 31);
}

void TstEventEventPage::startDateSpinStaysInTheTrackedRange() {
    QFETCH(COleDateTime, start);
    QFETCH(int, delta);
    QFETCH(bool, key);
    QFETCH(COleDateTime, after);
    CEventItem ev = MakeEvent(start);
    COpenSheet sheet(ev);
    auto* date = Item<QLineEdit>(sheet.Page(0), 1060);
    // The date cannot be typed, but the edit still has to answer the Up and Down keys.
    QVERIFY(date->isReadOnly());
    if (key) {
        QTest::keyClick(date, delta > 0 ? Qt::Key_Up : Qt::Key_Down);
    } else {
        // A click on the arrow itself.
        for (QToolButton* arrow : GetDlgItem(sheet.Page(0), 1088)->findChildren<QToolButton*>())
            if (arrow->arrowType() == (delta > 0 ? Qt::UpArrow : Qt::DownArrow))
                QTest::mouseClick(arrow, Qt::LeftButton);
    }
    // Unlike the priority, the date goes into the sheet's working copy at once. The caller's event
    // keeps the old date until OK, as the checks around Ok() show.
    QVERIFY(SameDate(sheet->WorkingCopy().m_startDate, after));
    QCOMPARE(date->text(), FormatLongDate(after));
    QVERIFY(SameDate(ev.m_startDate, start));
    QVERIFY(sheet.Ok());
    QVERIFY(SameDate(ev.m_startDate, after));
}

// MakeEvent gives priority 3. The End key jumps to the maximum of 10 and Left takes one off, so 9
// is what OK must store, with the label following each move.
void TstEventEventPage::sliderShowsAndStoresThePriority() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    auto* slider = Item<QSlider>(page, 1069);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 10);
    QCOMPARE(slider->value(), 3);
    QCOMPARE(Item<QLabel>(page, 1094)->text(), QStringLiteral("3"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(Item<QLabel>(page, 1094)->text(), QStringLiteral("10"));
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(Item<QLabel>(page, 1094)->text(), QStringLiteral("9"));
    // Leaving the page does not store the priority; OK does.
    QVERIFY(sheet->SetActivePage(1));
    QCOMPARE(sheet->WorkingCopy().GetPriority(), 3);
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.GetPriority(), 9);
}

void TstEventEventPage::nextOccurrenceChecks_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("values"); // first, second, third, then the weekday flags from Sunday
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<COleDateTime>("to");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("spin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("help");

    // After the three rule numbers the weekday flags start at index 3 with Sunday, so the 1 at
    // index 4 is Monday.
    const QList<int> mondays{1, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    // The spin moves the start from Monday 15 March to Tuesday 16 March. The next Monday is then
    // 22 March, one day past the To date of 21 March, so OK is refused.
    QTest::newRow("start moved past the To date")
        << 1 << mondays << Day(1999, 3, 15) << Day(1999, 3, 21) << true << 1
        << "Changing the Start Date has moved the next occurrence of this event to Monday, March 22, 1999 "
           "which "
           "is later than the \"To\" date of Sunday, March 21, 1999."
        << 133;
    // Same move, but the To date is 22 March itself: the To date counts as part of the range.
    QTest::newRow("next occurrence on the To date is accepted")
        << 1 << mondays << Day(1999, 3, 15) << Day(1999, 3, 22) << true << 1 << "" << 0;
    // The rule falls on 29 February and the start is the day after the one in 2096. The year 2100
    // is no leap year, so the next occurrence would be in 2104, past the tracked range. There is
    // no To date that could end the rule sooner.
    QTest::newRow("no occurrence up to 2100") << 4 << QList<int>{2, 29, 0, 0, 0, 0, 0, 0, 0, 0}
                                              << Day(2096, 3, 1) << COleDateTime::Null() << true << 0
                                              << "The next occurrence of this event will be after the year "
                                                 "2100.  Orvana only tracks events from 1900 "
                                                 "to 2100."
                                              << 132;
    QTest::newRow("a rule that is off is not checked")
        << 4 << QList<int>{2, 29, 0, 0, 0, 0, 0, 0, 0, 0} << Day(2096, 3, 1) << COleDateTime::Null() << false
        << 0 << "" << 0;
}

void TstEventEventPage::nextOccurrenceChecks() {
    QFETCH(int, kind);
    QFETCH(QList<int>, values);
    QFETCH(COleDateTime, start);
    QFETCH(COleDateTime, to);
    QFETCH(bool, on);
    QFETCH(int, spin);
    QFETCH(QString, message);
    QFETCH(int, help);
    CEventItem ev = MakeEvent(start);
    WeekdayFlags flags{};
    for (int i = 0; i < 7; ++i)
        flags[size_t(i)] = values[3 + i];
    ev.m_repeat.SetRule(kind, values[0], values[1], values[2], flags);
    ev.m_repeat.SetOn(on);
    ev.m_repeat.SetEndDate(to);
    COpenSheet sheet(ev);
    if (spin)
        sheet->EventPage()->SpinClicked(1088, spin);
    // Puts the focus on another edit, so finding it on 1060 afterwards proves that the refusal
    // moved it.
    Item<QLineEdit>(sheet.Page(0), 1056)->setFocus();
    const bool accepted = sheet.Ok();
    // Rows without a message must be accepted and are done at this point; the checks below are for
    // the refused ones.
    QCOMPARE(accepted, message.isEmpty());
    if (accepted)
        return;
    QCOMPARE(m_fixture.Boxes().Shown().size(), 1);
    QCOMPARE(m_fixture.Boxes().Shown()[0].text, message);
    QCOMPARE(m_fixture.Boxes().Shown()[0].icon, MsgIcon::Warning);
    QCOMPARE(m_fixture.Boxes().Shown()[0].helpContext, help);
    QCOMPARE(FocusedId(&*sheet), 1060);
    // The date edit only takes the focus.
    QVERIFY(!Item<QLineEdit>(sheet.Page(0), 1060)->hasSelectedText());
    // The spin has changed the date in the working copy by now, but the refused OK must not carry
    // it into the caller's event.
    QVERIFY(SameDate(ev.m_startDate, start));
}

// Supplies main() with the application object and runs the slots of the class. The moc include
// below is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstEventEventPage)
#include "tst_eventeventpage.moc"
