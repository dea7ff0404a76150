// The Repeat page: the defaults a start date proposes, each rule kind loaded and stored, the enabling
// rules, the duration label, and the store-and-validate order with its messages and focus.
#include "editor/eventrepeatpage.h"
#include "editorfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace EditorTest;

namespace {

using Setup = std::function<void(QWidget* page)>;

// Item is asked for a QAbstractButton, so one helper serves check boxes and radio buttons alike.
// setChecked sets a state rather than toggling it, so a box that is already checked stays checked;
// tests that need a real press use click() instead.
void Check(QWidget* page, int id, bool on = true) {
    Item<QAbstractButton>(page, id)->setChecked(on);
}
// Replaces the whole text in one step, as no user could: it also reaches a field that is disabled
// at that moment.
void Text(QWidget* page, int id, const QString& text) {
    Item<QLineEdit>(page, id)->setText(text);
}
// The index counts from 0, so callers holding a month or a day kind numbered from 1 subtract 1
// first.
void Pick(QWidget* page, int id, int index) {
    Item<QComboBox>(page, id)->setCurrentIndex(index);
}
QString Shown(QWidget* page, int id) {
    return Item<QComboBox>(page, id)->currentText();
}

// The repeating box checked and a kind chosen.
Setup Kind(int radio, Setup more = {}) {
    // Returns the steps instead of running them, because a data row is built before any sheet
    // exists; the test calls the result once its page is open. The box comes first, then the kind,
    // then the fields of that kind.
    return [radio, more](QWidget* page) {
        Check(page, 1092);
        Check(page, radio);
        // An empty std::function throws when called, and Kind(1116) alone passes one, so it is
        // tested first.
        if (more)
            more(page);
    };
}

Setup ToDate(int month, const QString& day, const QString& year, Setup before = {}) {
    // The rule steps run before the end date ones, since they are what checks the repeating box.
    // Captures are by value because the row outlives the arguments. ToDate(4, "31", ...) picks
    // list index 3, April, and types 31, which gives a date that does not exist.
    return [=](QWidget* page) {
        if (before)
            before(page);
        Check(page, 1177);
        Pick(page, 1164, month - 1);
        Text(page, 1165, day);
        Text(page, 1167, year);
    };
}

// Sunday to Saturday, in the order of WeekdayFlags, so index i is both a box and a flag. Index 3,
// box 1136, is Wednesday, and 1134 is Monday.
const QList<int> kWeekdayBoxes{1133, 1134, 1135, 1136, 1137, 1138, 1139};

} // namespace

// Each test opens a sheet on an event, shows page 2 and works on the controls by their numeric
// ids. Results are read from the controls, from the sheet's working copy, or from the event itself
// after OK. Slots ending in _data supply the rows for the slot of the same name.
class TstEventRepeatPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row, not just once per function, so message
    // boxes counted in one row do not add to the next.
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void defaultsFromTheStartDate();
    void ordinalFollowsTheDayOfTheMonth_data();
    void ordinalFollowsTheDayOfTheMonth();
    void ruleLoadedAndStored_data();
    void ruleLoadedAndStored();
    void enablingRules();
    void durationLabelFollowsTheToInputs();
    void validationOrder_data();
    void validationOrder();
    void clearingTheBoxKeepsTheRule();
    void dailyIntervalTakesThreeCharacters();

private:
    CEditorFixture m_fixture;
};

// The event has a description and a start date but no rule, so what the page shows is derived from
// the date. The 17th lies in the third block of seven days (15 to 21), hence "third" beside
// "Wednesday".
void TstEventRepeatPage::defaultsFromTheStartDate() {
    CEventItem ev;
    ev.m_description = QStringLiteral("New");
    ev.SetStartDate(Day(1999, 3, 17)); // a Wednesday
    COpenSheet sheet(ev, EventSheetMode::Add);
    QWidget* page = sheet.ShowPage(2);

    // The box is clear while Weekly is already chosen below it: checking the box is enough to get
    // a complete weekly rule.
    QVERIFY(!Item<QCheckBox>(page, 1092)->isChecked());
    QVERIFY(Item<QRadioButton>(page, 1117)->isChecked());
    QCOMPARE(Item<QLabel>(page, 1060)->text(), QStringLiteral("Wednesday, March 17, 1999"));
    // Weekly, every 1 week, on the start's weekday only.
    QCOMPARE(Item<QLineEdit>(page, 1130)->text(), QStringLiteral("1"));
    const QStringList abbreviated{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(Item<QCheckBox>(page, kWeekdayBoxes[i])->text(), abbreviated[i]);
        // 17 March 1999 is a Wednesday, so only index 3 may be checked.
        QCOMPARE(Item<QCheckBox>(page, kWeekdayBoxes[i])->isChecked(), i == 3);
    }
    QCOMPARE(Item<QLineEdit>(page, 1126)->text(), QStringLiteral("1"));
    // Monthly: day 17 of every 1 month, or the third Wednesday of every 1 month.
    QCOMPARE(Item<QLineEdit>(page, 1141)->text(), QStringLiteral("17"));
    QCOMPARE(Item<QLineEdit>(page, 1144)->text(), QStringLiteral("1"));
    QCOMPARE(Shown(page, 1148), QStringLiteral("third"));
    QCOMPARE(Shown(page, 1149), QStringLiteral("Wednesday"));
    QCOMPARE(Item<QLineEdit>(page, 1151)->text(), QStringLiteral("1"));
    // Yearly: March 17, or the third Wednesday of March.
    QCOMPARE(Shown(page, 1156), QStringLiteral("March"));
    QCOMPARE(Item<QLineEdit>(page, 1157)->text(), QStringLiteral("17"));
    QCOMPARE(Shown(page, 1159), QStringLiteral("third"));
    QCOMPARE(Shown(page, 1160), QStringLiteral("Wednesday"));
    QCOMPARE(Shown(page, 1162), QStringLiteral("March"));
    // "To" proposes the start date itself.
    QCOMPARE(Shown(page, 1164), QStringLiteral("March"));
    QCOMPARE(Item<QLineEdit>(page, 1165)->text(), QStringLiteral("17"));
    QCOMPARE(Item<QLineEdit>(page, 1167)->text(), QStringLiteral("1999"));
    // Both ends are counted, so a range from the start date to itself is 1 day and not 0.
    QCOMPARE(Item<QLabel>(page, 1205)->text(), QStringLiteral("Event repeats for 1 day(s)"));
    QVERIFY(Item<QRadioButton>(page, 1178)->isChecked());

    // The lists.
    auto* ordinals = Item<QComboBox>(page, 1159);
    // A rule stores the ordinal as this list's index, from 0 for "first" to 4 for "last".
    // Reordering the entries would change the meaning of stored rules.
    QCOMPARE(ordinals->count(), 5);
    QCOMPARE(ordinals->itemText(0), QStringLiteral("first"));
    QCOMPARE(ordinals->itemText(4), QStringLiteral("last"));
    auto* kinds = Item<QComboBox>(page, 1149);
    // A rule stores the day kind as the list index plus 1: Sunday is 1, "weekday" at index 8 is 9,
    // and "weekend day" at index 9 is 10.
    QCOMPARE(kinds->count(), 10);
    QCOMPARE(kinds->itemText(0), QStringLiteral("Sunday"));
    QCOMPARE(kinds->itemText(6), QStringLiteral("Saturday"));
    QCOMPARE(kinds->itemText(7), QStringLiteral("day"));
    QCOMPARE(kinds->itemText(8), QStringLiteral("weekday"));
    QCOMPARE(kinds->itemText(9), QStringLiteral("weekend day"));
    QCOMPARE(Item<QComboBox>(page, 1164)->count(), 12);
    QCOMPARE(Item<QComboBox>(page, 1164)->itemText(0), QStringLiteral("January"));

    // Only the weekly group shows, in the frame's place; everything but the box is disabled.
    QCOMPARE(Item<QGroupBox>(page, 1121)->geometry(), Item<QGroupBox>(page, 1124)->geometry());
    QVERIFY(Item<QGroupBox>(page, 1121)->isVisible());
    // 1122 is the monthly group; 1126, 1141 and 1157 are the daily, monthly and yearly fields,
    // which must be hidden along with their groups.
    for (int id : {1120, 1122, 1123, 1126, 1141, 1157})
        QVERIFY(!GetDlgItem(page, id)->isVisible());
    // The sample takes in the kind buttons, the weekly fields and the end date inputs. QVERIFY2
    // prints the id, as a failure inside a loop would otherwise not tell which control it was.
    for (int id :
         {1116, 1117, 1118, 1119, 1124, 1130, 1132, 1133, 1136, 1173, 1177, 1178, 1164, 1165, 1167, 1205})
        QVERIFY2(!GetDlgItem(page, id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(Item<QCheckBox>(page, 1092)->isEnabled());

    // Never repeating, the page leaves the rule off.
    QVERIFY(sheet.Ok());
    QVERIFY(!ev.m_repeat.IsOn());
}

// Rows sit on both edges of each block of seven days, where an off-by-one would show. The list
// index works out as (day - 1) / 7 in whole numbers: 7 gives 0, "first", and 8 gives 1, "second".
// 1 March 1999 is a Monday, so each full block runs from Monday to Sunday.
void TstEventRepeatPage::ordinalFollowsTheDayOfTheMonth_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("ordinal");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("the 1st is first") << 1 << "first"
                                      << "Monday";
    QTest::newRow("the 7th is first") << 7 << "first"
                                      << "Sunday";
    QTest::newRow("the 8th is second") << 8 << "second"
                                       << "Monday";
    QTest::newRow("the 14th is second") << 14 << "second"
                                        << "Sunday";
    QTest::newRow("the 15th is third") << 15 << "third"
                                       << "Monday";
    QTest::newRow("the 21st is third") << 21 << "third"
                                       << "Sunday";
    QTest::newRow("the 22nd is fourth") << 22 << "fourth"
                                        << "Monday";
    // 28 March 1999 is also the last Sunday of its month, yet "fourth" is expected: the day number
    // decides, not how many Sundays the month has.
    QTest::newRow("the 28th is fourth") << 28 << "fourth"
                                        << "Sunday";
    // (29 - 1) / 7 is 4, the index of "last"; there is no "fifth" in the list.
    QTest::newRow("the 29th is last") << 29 << "last"
                                      << "Monday";
    QTest::newRow("the 30th is last") << 30 << "last"
                                      << "Tuesday";
    QTest::newRow("the 31st is last") << 31 << "last"
                                      << "Wednesday";
}

// The monthly lists (1148, 1149) and the yearly ones (1159, 1160) must propose the same position,
// and both day fields the plain day number.
void TstEventRepeatPage::ordinalFollowsTheDayOfTheMonth() {
    QFETCH(int, day);
    QFETCH(QString, ordinal);
    QFETCH(QString, weekday);
    CEventItem ev = MakeEvent(Day(1999, 3, day));
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    for (int id : {1148, 1159})
        QCOMPARE(Shown(page, id), ordinal);
    for (int id : {1149, 1160})
        QCOMPARE(Shown(page, id), weekday);
    QCOMPARE(Item<QLineEdit>(page, 1141)->text(), QString::number(day));
    QCOMPARE(Item<QLineEdit>(page, 1157)->text(), QString::number(day));
}

// Every row gives a rule, what the page must show for it and what it must store back unedited. The
// meaning of first, second and third depends on the kind: for kind 3 they are ordinal, day kind
// and months, for kind 5 ordinal, day kind and month.
void TstEventRepeatPage::ruleLoadedAndStored_data() {
    QTest::addColumn<QList<int>>("rule"); // kind, first, second, third, seven flags from Sunday
    QTest::addColumn<COleDateTime>("to");
    QTest::addColumn<int>("kindRadio");
    QTest::addColumn<int>("subRadio");      // 0: none
    QTest::addColumn<QStringList>("shown"); // id=text pairs: an edit's text or a list's item
    QTest::addColumn<QList<int>>("stored"); // what the page stores back

    const COleDateTime none = COleDateTime::Null();
    QTest::newRow("daily every 3 days")
        << QList<int>{0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0} << none << 1116 << 0 << QStringList{"1126=3"}
        << QList<int>{0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A daily rule uses just its interval. The 5, the 6 and the Sunday and Saturday flags mean
    // nothing for it, and storing clears them.
    QTest::newRow("daily with stray values stores them as 0")
        << QList<int>{0, 12, 5, 6, 1, 0, 0, 0, 0, 0, 1} << none << 1116 << 0 << QStringList{"1126=12"}
        << QList<int>{0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Flags count from Sunday, so the ones at positions 1 and 4 are Monday and Thursday. From 17
    // March 1999 to 17 March 2005 is 2192 days, to 31 December another 289, and counting the start
    // day gives 2482.
    QTest::newRow("weekly every 2 weeks on Monday and Thursday until 2005")
        << QList<int>{1, 2, 0, 0, 0, 1, 0, 0, 1, 0, 0} << Day(2005, 12, 31) << 1117 << 0
        << QStringList{"1130=2", "1164=December", "1165=31", "1167=2005",
                       "1205=Event repeats for 2482 day(s)"}
        << QList<int>{1, 2, 0, 0, 0, 1, 0, 0, 1, 0, 0};
    QTest::newRow("monthly on day 31 every 2 months")
        << QList<int>{2, 31, 2, 0, 0, 0, 0, 0, 0, 0, 0} << none << 1118 << 1140
        << QStringList{"1141=31", "1144=2"} << QList<int>{2, 31, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    // Ordinal 4 is "last" and day kind 9 is "weekday". 17 March to 30 April is 44 days apart, so
    // 45 with both ends counted.
    QTest::newRow("monthly on the last weekday every 3 months")
        << QList<int>{3, 4, 9, 3, 0, 0, 0, 0, 0, 0, 0} << Day(1999, 4, 30) << 1118 << 1147
        << QStringList{"1148=last",  "1149=weekday", "1151=3",
                       "1164=April", "1165=30",      "1205=Event repeats for 45 day(s)"}
        << QList<int>{3, 4, 9, 3, 0, 0, 0, 0, 0, 0, 0};
    // 1999 has no 29 February, but the day must still load and store unchanged: a yearly rule
    // names no year.
    QTest::newRow("yearly on 29 February")
        << QList<int>{4, 2, 29, 0, 0, 0, 0, 0, 0, 0, 0} << none << 1119 << 1154
        << QStringList{"1156=February", "1157=29"} << QList<int>{4, 2, 29, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("yearly on the first weekend day of May")
        << QList<int>{5, 0, 10, 5, 0, 0, 0, 0, 0, 0, 0} << none << 1119 << 1155
        << QStringList{"1159=first", "1160=weekend day", "1162=May"}
        << QList<int>{5, 0, 10, 5, 0, 0, 0, 0, 0, 0, 0};
}

// A round trip without edits: the rule is put into the event, the page loads it, OK stores it, and
// the result is compared with the row.
void TstEventRepeatPage::ruleLoadedAndStored() {
    QFETCH(QList<int>, rule);
    QFETCH(COleDateTime, to);
    QFETCH(int, kindRadio);
    QFETCH(int, subRadio);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, stored);
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    WeekdayFlags flags{};
    for (int i = 0; i < 7; ++i)
        flags[size_t(i)] = rule[4 + i];
    // The first four numbers are the kind and its values; the flags start at position 4 of the
    // row.
    ev.m_repeat.SetRule(rule[0], rule[1], rule[2], rule[3], flags);
    ev.m_repeat.SetEndDate(to);
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    QVERIFY(Item<QCheckBox>(page, 1092)->isChecked());
    QVERIFY(Item<QRadioButton>(page, kindRadio)->isChecked());
    if (subRadio)
        QVERIFY(Item<QRadioButton>(page, subRadio)->isChecked());
    // A valid end date selects 1177, the "To" button; a null one selects 1178, the choice without
    // an end.
    QVERIFY(Item<QRadioButton>(page, to.IsValid() ? 1177 : 1178)->isChecked());
    for (const QString& pair : shown) {
        // An id is looked up first and its widget type decides how the text is read, so one list
        // of pairs can mix edits, lists and labels.
        const int id = pair.section(u'=', 0, 0).toInt();
        const QString text = pair.section(u'=', 1);
        QWidget* w = GetDlgItem(page, id);
        if (auto* list = qobject_cast<QComboBox*>(w))
            QCOMPARE(list->currentText(), text);
        else if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(Item<QLineEdit>(page, id)->text(), text);
        // Showing the right text is not enough: the control must also be in the visible group and
        // belong to the chosen button, or the user could not edit the loaded rule.
        QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(pair));
    }
    // The weekday boxes belong to the weekly kind, so other rules say nothing about them.
    if (rule[0] == 1)
        for (int i = 0; i < 7; ++i)
            QCOMPARE(Item<QCheckBox>(page, kWeekdayBoxes[i])->isChecked(), rule[4 + i] != 0);

    QVERIFY(sheet.Ok());
    // Starting at -1, a value no row expects, makes a GetRule that leaves something unset fail the
    // compare.
    int kind = -1, first = -1, second = -1, third = -1;
    WeekdayFlags after{};
    ev.m_repeat.GetRule(kind, first, second, third, after);
    // Flattened to the same order as the row, so kind, values and flags are compared at once and a
    // failure prints one list index.
    QList<int> got{kind, first, second, third};
    for (int f : after)
        got << f;
    QCOMPARE(got, stored);
    QVERIFY(ev.m_repeat.IsOn());
    // Rows without an end date compare two null dates here, so a page that stored its proposed
    // "To" date regardless would fail.
    QVERIFY(SameDate(ev.m_repeat.GetEndDate(), to));
}

// Walks one open page through its states, each step building on the previous one, so the order of
// the clicks matters. Uses click() so that each button takes the same path as a user's press.
void TstEventRepeatPage::enablingRules() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    const auto enabled = [page](int id) { return GetDlgItem(page, id)->isEnabled(); };
    const auto visible = [page](int id) { return GetDlgItem(page, id)->isVisible(); };

    Item<QCheckBox>(page, 1092)->click();
    for (int id : {1116, 1117, 1118, 1119, 1173, 1174, 1060, 1177, 1178, 1121, 1130, 1133})
        QVERIFY2(enabled(id), qPrintable(QString::number(id)));
    // 1124 lends its geometry to the kind groups and is not for use itself, so it stays disabled
    // even with the box checked.
    QVERIFY(!enabled(1124));
    // The end date inputs belong to 1177. Checking the box alone leaves 1178 chosen, so they stay
    // disabled until 1177 is clicked.
    for (int id : {1164, 1165, 1166, 1167, 1171, 1205})
        QVERIFY(!enabled(id));
    Item<QRadioButton>(page, 1177)->click();
    for (int id : {1164, 1165, 1166, 1167, 1171, 1205})
        QVERIFY(enabled(id));

    // Monthly chooses "Day" when nothing was chosen in it.
    Item<QRadioButton>(page, 1118)->click();
    QVERIFY(Item<QRadioButton>(page, 1140)->isChecked());
    // The kind groups share one place, so showing one requires hiding the previous one.
    QVERIFY(visible(1122) && !visible(1121));
    QCOMPARE(Item<QGroupBox>(page, 1122)->geometry(), Item<QGroupBox>(page, 1124)->geometry());
    for (int id : {1141, 1142, 1144, 1145})
        QVERIFY(enabled(id));
    for (int id : {1148, 1149, 1151, 1152})
        QVERIFY(!enabled(id));
    // Both choice buttons must stay enabled whichever is chosen, or the user could not switch to
    // the other.
    for (int id : {1140, 1147, 1143, 1150, 1153})
        QVERIFY(enabled(id));
    Item<QRadioButton>(page, 1147)->click();
    for (int id : {1141, 1142, 1144, 1145})
        QVERIFY(!enabled(id));
    for (int id : {1148, 1149, 1151, 1152})
        QVERIFY(enabled(id));

    // Yearly chooses "On"; the monthly choice stays when coming back.
    Item<QRadioButton>(page, 1119)->click();
    QVERIFY(Item<QRadioButton>(page, 1154)->isChecked());
    QVERIFY(enabled(1156) && enabled(1157) && enabled(1158));
    QVERIFY(!enabled(1159) && !enabled(1160) && !enabled(1162));
    Item<QRadioButton>(page, 1118)->click();
    // The default "Day" applies only when the group has no choice yet. 1147 was chosen before the
    // visit to Yearly and must not be reset.
    QVERIFY(Item<QRadioButton>(page, 1147)->isChecked());

    // Cleared, everything but the box is disabled and the chosen group stays in view.
    Item<QCheckBox>(page, 1092)->click();
    QVERIFY(visible(1122));
    for (int id : {1116, 1118, 1140, 1147, 1148, 1151, 1173, 1177, 1178, 1164, 1165, 1205})
        QVERIFY2(!enabled(id), qPrintable(QString::number(id)));
}

// The label counts days from the start date to the "To" date, both included, and goes blank when
// the inputs do not form a date in range on or after the start. No step needs OK or a page change:
// the label follows each edit.
void TstEventRepeatPage::durationLabelFollowsTheToInputs() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    const auto label = [page] { return Item<QLabel>(page, 1205)->text(); };
    Check(page, 1092);
    Check(page, 1177);
    Text(page, 1165, QStringLiteral("26"));
    // 26 - 17 + 1 = 10. Moving on to 26 April adds the 31 days of a March to April step and gives
    // 41.
    QCOMPARE(label(), QStringLiteral("Event repeats for 10 day(s)"));
    Pick(page, 1164, 3); // April
    QCOMPARE(label(), QStringLiteral("Event repeats for 41 day(s)"));
    Text(page, 1165, QStringLiteral("31")); // 31 April
    QCOMPARE(label(), QString());
    // Between these two lines the inputs read 31 March, a valid date; only the result after the
    // second one is checked.
    Pick(page, 1164, 2);
    Text(page, 1165, QStringLiteral("16")); // the day before the start
    QCOMPARE(label(), QString());
    Text(page, 1167, QStringLiteral("2000"));
    // 16 March 2000 is 365 days after the start because 29 February 2000 lies between, so the
    // count is 366.
    QCOMPARE(label(), QStringLiteral("Event repeats for 366 day(s)"));
    // The spin of the day steps it too.
    Item<QLineEdit>(page, 1165)->setFocus();
    QTest::keyClick(Item<QLineEdit>(page, 1165), Qt::Key_Up);
    QCOMPARE(label(), QStringLiteral("Event repeats for 367 day(s)"));
    // 3000 lies beyond the last accepted year, 2100.
    Text(page, 1167, QStringLiteral("3000"));
    QCOMPARE(label(), QString());
}

// Each row breaks the page in one or two ways and names the first complaint expected: its text,
// help number, focused control and whether that control's text is selected. Blank fields share
// help 144 and range errors 145. An empty message means the page must be left without complaint.
void TstEventRepeatPage::validationOrder_data() {
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("help");
    QTest::addColumn<int>("focus");
    QTest::addColumn<bool>("selected");

    const COleDateTime wednesday = Day(1999, 3, 17);
    const auto daily = [](const QString& n) { return Kind(1116, [n](QWidget* p) { Text(p, 1126, n); }); };
    // Sets each of the seven boxes, not just the listed ones: the page starts with the start
    // date's weekday checked, and an empty list has to clear it.
    const auto weekly = [](const QString& n, QList<int> days) {
        return Kind(1117, [n, days](QWidget* p) {
            Text(p, 1130, n);
            for (int id : kWeekdayBoxes)
                Check(p, id, days.contains(id));
        });
    };
    const auto monthlyDay = [](const QString& d, const QString& m) {
        return Kind(1118, [d, m](QWidget* p) {
            Check(p, 1140);
            Text(p, 1141, d);
            Text(p, 1144, m);
        });
    };
    // ordinal is passed as the list index, while dayKind counts from 1 as in a stored rule:
    // monthlyThe(0, 2, "1") is the first Monday of every month.
    const auto monthlyThe = [](int ordinal, int dayKind, const QString& m) {
        return Kind(1118, [=](QWidget* p) {
            Check(p, 1147);
            Pick(p, 1148, ordinal);
            Pick(p, 1149, dayKind - 1);
            Text(p, 1151, m);
        });
    };
    const auto yearlyOn = [](int month, const QString& d) {
        return Kind(1119, [=](QWidget* p) {
            Check(p, 1154);
            Pick(p, 1156, month - 1);
            Text(p, 1157, d);
        });
    };
    const auto yearlyThe = [](int ordinal, int dayKind, int month) {
        return Kind(1119, [=](QWidget* p) {
            Check(p, 1155);
            Pick(p, 1159, ordinal);
            Pick(p, 1160, dayKind - 1);
            Pick(p, 1162, month - 1);
        });
    };
    const QString after2100 = "The next occurrence of this event will be after the year 2100.  Orvana only "
                              "tracks events from 1900 to 2100.";

    QTest::newRow("daily blank") << wednesday << daily("") << "Days must not be blank" << 144 << 1126 << true;
    QTest::newRow("daily 0") << wednesday << daily("0") << "Days must be between 1 and 999" << 145 << 1126
                             << true;
    QTest::newRow("daily 999 accepted") << wednesday << daily("999") << "" << 0 << 0 << false;
    // Two faults at once, no interval and no weekday. The interval must be reported first.
    QTest::newRow("weekly blank before no day")
        << wednesday << weekly("", {}) << "Weeks must not be blank" << 144 << 1130 << true;
    QTest::newRow("weekly 0") << wednesday << weekly("0", {1136}) << "Weeks must be between 1 and 99" << 145
                              << 1130 << true;
    // The focus goes to the first weekday box. A check box has no text to select, so selected is
    // false.
    QTest::newRow("weekly without a day")
        << wednesday << weekly("1", {}) << "At least one day must be selected" << 136 << 1133 << false;
    QTest::newRow("monthly day blank")
        << wednesday << monthlyDay("", "1") << "Day must not be blank" << 144 << 1141 << true;
    QTest::newRow("monthly day 32") << wednesday << monthlyDay("32", "1") << "Day must be between 1 and 31"
                                    << 145 << 1141 << true;
    QTest::newRow("monthly months blank")
        << wednesday << monthlyDay("5", "") << "Months must not be blank" << 144 << 1144 << true;
    QTest::newRow("monthly months 0")
        << wednesday << monthlyDay("5", "0") << "Months must be between 1 and 99" << 145 << 1144 << true;
    QTest::newRow("monthly position months 0")
        << wednesday << monthlyThe(0, 2, "0") << "Months must be between 1 and 99" << 145 << 1151 << true;
    QTest::newRow("yearly day blank")
        << wednesday << yearlyOn(2, "") << "Day must not be blank" << 144 << 1157 << true;
    // 29 is the highest day accepted for February, since leap years have it; 30 passes the 1 to 31
    // range in general and fails only against the month.
    QTest::newRow("yearly 30 February")
        << wednesday << yearlyOn(2, "30") << "Date is invalid" << 137 << 1157 << true;
    QTest::newRow("yearly 29 February accepted") << wednesday << yearlyOn(2, "29") << "" << 0 << 0 << false;
    // The rule and the "To" date (31 April) are both wrong, which shows that the rule is checked
    // first.
    QTest::newRow("rule checked before the To date")
        << wednesday << ToDate(4, "31", "1999", daily("")) << "Days must not be blank" << 144 << 1126 << true;
    QTest::newRow("To day blank") << wednesday << ToDate(4, "", "1999", daily("1")) << "Day must not be blank"
                                  << 144 << 1165 << true;
    QTest::newRow("To day 32") << wednesday << ToDate(4, "32", "1999", daily("1"))
                               << "Day must be between 1 and 31" << 145 << 1165 << true;
    QTest::newRow("To year blank") << wednesday << ToDate(4, "1", "", daily("1")) << "Year cannot be blank"
                                   << 144 << 1167 << true;
    QTest::newRow("To year 1899") << wednesday << ToDate(4, "1", "1899", daily("1"))
                                  << "Year must be between 1900 and 2100" << 145 << 1167 << true;
    QTest::newRow("To 31 April") << wednesday << ToDate(4, "31", "1999", daily("1")) << "Date is invalid"
                                 << 137 << 1165 << true;
    QTest::newRow("To a day before the start")
        << wednesday << ToDate(3, "16", "1999", daily("1"))
        << "The \"To\" date cannot be earlier than the Start Date, which is Wednesday, March 17, 1999." << 138
        << 1165 << true;
    // The end may equal the start when the rule falls on that day: 1136 is Wednesday, and so is 17
    // March 1999.
    QTest::newRow("To on the start date that occurs")
        << wednesday << ToDate(3, "17", "1999", weekly("1", {1136})) << "" << 0 << 0 << false;
    // 16 March 1999 is a Tuesday and the rule wants Mondays, so the first one is 22 March. The
    // "To" date of 21 March is later than the start but leaves no occurrence at all.
    QTest::newRow("To before the next Monday")
        << Day(1999, 3, 16) << ToDate(3, "21", "1999", weekly("1", {1134}))
        << "The next occurrence of this event will be on Monday, March 22, 1999.  Consequently the \"To\" "
           "date "
           "must be Monday, March 22, 1999 or later."
        << 139 << 1177 << false;
    // 31 December 2100 is a Friday; the next Monday is 3 January 2101, past the last year.
    QTest::newRow("weekly with no day left in 2100")
        << Day(2100, 12, 31) << weekly("1", {1134}) << after2100 << 132 << 1133 << false;
    // Steps of 12 months from April always land in April, which has no 31st, so no occurrence is
    // ever found. The focus goes to the months field, not to the day.
    QTest::newRow("monthly day 31 every 12 months from April")
        << Day(1999, 4, 1) << monthlyDay("31", "12") << after2100 << 132 << 1144 << true;
    // The first Monday of December 2100 has already passed on the 31st, so the next one falls in
    // January 2101.
    QTest::newRow("monthly position in 2101")
        << Day(2100, 12, 31) << monthlyThe(0, 2, "1") << after2100 << 132 << 1151 << true;
    // 2100 is divisible by 100 but not by 400 and so is no leap year; after 2096 the next 29
    // February is in 2104.
    QTest::newRow("29 February after 2096")
        << Day(2096, 3, 1) << yearlyOn(2, "29") << after2100 << 132 << 1157 << true;
    QTest::newRow("yearly position in 2101 keeps the focus")
        << Day(2100, 12, 31) << yearlyThe(0, 2, 1) << after2100 << 132 << 1092 << false;
}

// Leaves the page to trigger store and validation, then checks either a clean exit or one warning,
// its help and the focus. A rejected page must remain the active one.
void TstEventRepeatPage::validationOrder() {
    QFETCH(COleDateTime, start);
    QFETCH(Setup, setup);
    QFETCH(QString, message);
    QFETCH(int, help);
    QFETCH(int, focus);
    QFETCH(bool, selected);
    CEventItem ev = MakeEvent(start);
    const CEventItem original = ev;
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    setup(page);
    // Puts the focus on a known control before validation, so that a row expecting 1092 proves the
    // page did not move it.
    Item<QCheckBox>(page, 1092)->setFocus();

    const bool left = sheet->SetActivePage(0);
    QCOMPARE(left, message.isEmpty());
    if (left) {
        QVERIFY(sheet.Ok());
        QVERIFY(ev.m_repeat.IsOn());
        return;
    }
    QCOMPARE(sheet->ActiveIndex(), 2);
    // Exactly one box: checking stops at the first fault. This count must come before the OK
    // further down, which validates again.
    QCOMPARE(m_fixture.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_fixture.Boxes().Shown()[0];
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.helpContext, help);
    QCOMPARE(FocusedId(&*sheet), focus);
    if (selected)
        QVERIFY(FocusedTextSelected(&*sheet));
    if (help == 139) // the rejected "To" date stays in the working copy
        QVERIFY(SameDate(sheet->WorkingCopy().m_repeat.GetEndDate(), Day(1999, 3, 21)));
    // OK validates the showing page too, so the same fault must stop it. Button 2 then cancels,
    // and nothing of the rejected input may have reached the event.
    QVERIFY(!sheet.Ok());
    Item<QPushButton>(&*sheet, 2)->click();
    QVERIFY(SameEvent(ev, original));
}

// Clearing the box turns the rule off but keeps its values, both in the working copy and after OK,
// so a user can switch repetition back on without entering it again. The rule is day 20 of every 3
// months until 20 December 1999.
void TstEventRepeatPage::clearingTheBoxKeepsTheRule() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_repeat.SetRule(2, 20, 3, 0, WeekdayFlags{});
    ev.m_repeat.SetEndDate(Day(1999, 12, 20));
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    Item<QCheckBox>(page, 1092)->click();
    QVERIFY(sheet->SetActivePage(0));
    // Only the on state is checked here; that the values survived shows when the page comes back.
    QVERIFY(!sheet->WorkingCopy().m_repeat.IsOn());
    // Checking it again shows the rule as it was.
    QVERIFY(sheet->SetActivePage(2));
    Item<QCheckBox>(page, 1092)->click();
    QVERIFY(Item<QRadioButton>(page, 1118)->isChecked());
    QCOMPARE(Item<QLineEdit>(page, 1141)->text(), QStringLiteral("20"));
    QVERIFY(Item<QRadioButton>(page, 1177)->isChecked());
    // Cleared a second time so that OK runs with the rule off but its kind, day, interval and end
    // date still in place.
    Item<QCheckBox>(page, 1092)->click();
    QVERIFY(sheet.Ok());
    QVERIFY(!ev.m_repeat.IsOn());
    QCOMPARE(ev.m_repeat.GetKind(), 2);
    QCOMPARE(ev.m_repeat.m_first, 20);
    QCOMPARE(ev.m_repeat.m_second, 3);
    QVERIFY(SameDate(ev.m_repeat.GetEndDate(), Day(1999, 12, 20)));
}

// The field's length limit and its spin must both respect the highest interval, 999.
void TstEventRepeatPage::dailyIntervalTakesThreeCharacters() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(2);
    // Kind returns a function, which is run on the page at once.
    Kind(1116)(page);
    auto* days = Item<QLineEdit>(page, 1126);
    days->setFocus();
    // With the proposed text selected, the first key replaces it; otherwise the old digits would
    // use up part of the three characters.
    days->selectAll();
    QTest::keyClicks(days, QStringLiteral("1000"));
    QCOMPARE(days->text(), QStringLiteral("100"));
    days->setText(QStringLiteral("999"));
    // At 999 a step up must stay put, neither wrapping round nor reaching 1000, which would not
    // fit.
    QTest::keyClick(days, Qt::Key_Up);
    QCOMPARE(days->text(), QStringLiteral("999"));
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_repeat.m_first, 999);
}

QTEST_MAIN(TstEventRepeatPage)
#include "tst_eventrepeatpage.moc"
