// The Remind page: filling, enabling by the reminder box and the unit, the acknowledgement group, and the
// validation of each unit's amount.
#include "editor/eventnotifypage.h"
#include "editorfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace EditorTest;

namespace {

// Three groups of four, for minutes, hours and days. Each starts with the radio button and its
// amount edit; the third control is enabled together with the edit, and the fourth stays enabled
// for as long as the reminder is on.
const QList<int> kUnitControls{1180, 1179, 1183, 1187, 1181, 1184, 1185, 1188, 1182, 1169, 1186, 1189};
const QList<int> kAckGroup{1200, 1201, 1202, 1203};

} // namespace

// Each test opens a sheet, moves to page 1 and works on the controls by id. Getting there means
// leaving the Event page, which validates first, so the event needs a description. Units are
// stored as 0, 1 and 2 and belong to the radio buttons 1180, 1181 and 1182, with the amounts in
// 1179, 1184 and 1169.
class TstEventNotifyPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void newEventOpensWithTheReminderOff();
    void storedReminderIsShown_data();
    void storedReminderIsShown();
    void unitRadioEnablesItsAmountOnly();
    void acknowledgementGroup_data();
    void acknowledgementGroup();
    void validation_data();
    void validation();
    void amountsTakeTwoCharacters();
    void clearingTheBoxKeepsUnitAndAmount();

private:
    CEditorFixture m_fixture;
};

// A new event shows the smallest amount each unit allows: 0 minutes, 1 hour and 1 day. With the
// box clear everything but the box itself is disabled, and the acknowledgement group is hidden.
void TstEventNotifyPage::newEventOpensWithTheReminderOff() {
    CEventItem ev;
    ev.SetStartDate(Day(1999, 3, 17));
    ev.m_description = QStringLiteral("New"); // so that the Event page can be left
    COpenSheet sheet(ev, EventSheetMode::Add);
    QWidget* page = sheet.ShowPage(1);
    QVERIFY(!Item<QCheckBox>(page, 1093)->isChecked());
    QVERIFY(Item<QRadioButton>(page, 1180)->isChecked());
    QCOMPARE(Item<QLineEdit>(page, 1179)->text(), QStringLiteral("0"));
    QCOMPARE(Item<QLineEdit>(page, 1184)->text(), QStringLiteral("1"));
    QCOMPARE(Item<QLineEdit>(page, 1169)->text(), QStringLiteral("1"));
    QVERIFY(Item<QCheckBox>(page, 1093)->isEnabled());
    // The id is printed on failure, because the line number alone would not tell which control of
    // the loop was still enabled.
    for (int id : kUnitControls)
        QVERIFY2(!GetDlgItem(page, id)->isEnabled(), qPrintable(QString::number(id)));
    for (int id : kAckGroup)
        QVERIFY(!GetDlgItem(page, id)->isVisible());

    // Checking the box alone stores a reminder 0 minutes in advance.
    Item<QCheckBox>(page, 1093)->click();
    // Minutes is the selected unit, so checking the box enables its edit and leaves the hours edit
    // off, while the other radio buttons become available.
    QVERIFY(Item<QLineEdit>(page, 1179)->isEnabled());
    QVERIFY(!Item<QLineEdit>(page, 1184)->isEnabled());
    QVERIFY(Item<QRadioButton>(page, 1181)->isEnabled());
    QVERIFY(sheet.Ok());
    QVERIFY(ev.m_notify.IsOn());
    QCOMPARE(ev.m_notify.GetUnit(), 0);
    QCOMPARE(ev.m_notify.GetAmount(), 0);
}

// Only the stored unit's edit shows the stored amount. The other two show their defaults, so 5
// hours appears as "0", "5", "1".
void TstEventNotifyPage::storedReminderIsShown_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QStringList>("texts"); // 1179, 1184, 1169
    QTest::newRow("15 minutes") << 0 << 15 << 1180 << QStringList{"15", "1", "1"};
    QTest::newRow("5 hours") << 1 << 5 << 1181 << QStringList{"0", "5", "1"};
    QTest::newRow("99 days") << 2 << 99 << 1182 << QStringList{"0", "1", "99"};
}

void TstEventNotifyPage::storedReminderIsShown() {
    QFETCH(int, unit);
    QFETCH(int, amount);
    QFETCH(int, radio);
    QFETCH(QStringList, texts);
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_notify.SetReminder(unit, amount);
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(1);
    QVERIFY(Item<QCheckBox>(page, 1093)->isChecked());
    QVERIFY(Item<QRadioButton>(page, radio)->isChecked());
    // The edits are listed in the order of the unit numbers, which lets i == unit pick the one
    // that must be enabled.
    const int edits[3] = {1179, 1184, 1169};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Item<QLineEdit>(page, edits[i])->text(), texts[i]);
        QCOMPARE(Item<QLineEdit>(page, edits[i])->isEnabled(), i == unit);
    }
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_notify.GetUnit(), unit);
    QCOMPARE(ev.m_notify.GetAmount(), amount);
}

// Starts with minutes and switches to days. The days edit and its companion 1186 must come on and
// those of the other units go off, while all the radio buttons stay usable so that the user can
// switch back.
void TstEventNotifyPage::unitRadioEnablesItsAmountOnly() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_notify.SetReminder(0, 10);
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(1);
    Item<QRadioButton>(page, 1182)->click();
    QVERIFY(Item<QLineEdit>(page, 1169)->isEnabled());
    QVERIFY(GetDlgItem(page, 1186)->isEnabled());
    for (int id : {1179, 1183, 1184, 1185})
        QVERIFY(!GetDlgItem(page, id)->isEnabled());
    for (int id : {1180, 1181, 1187, 1188, 1189})
        QVERIFY(GetDlgItem(page, id)->isEnabled());
    Item<QLineEdit>(page, 1169)->setText(QStringLiteral("3"));
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_notify.GetUnit(), 2);
    QCOMPARE(ev.m_notify.GetAmount(), 3);
}

// The group needs both a reminder that is on and an acknowledgement when the sheet opens. The last
// row has an acknowledgement but the reminder off: checking the box afterwards must not bring the
// group up.
void TstEventNotifyPage::acknowledgementGroup_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("shown");
    QTest::newRow("acknowledged reminder shows the date") << true << true << true;
    QTest::newRow("reminder never acknowledged") << true << false << false;
    QTest::newRow("acknowledged but off, even once checked") << false << true << false;
}

void TstEventNotifyPage::acknowledgementGroup() {
    QFETCH(bool, on);
    QFETCH(bool, acknowledged);
    QFETCH(bool, shown);
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_notify.SetReminder(1, 2);
    ev.m_notify.SetOn(on);
    if (acknowledged)
        ev.m_notify.SetAcknowledged(COleDateTime(1999, 3, 5, 8, 0, 0));
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(1);
    for (int id : kAckGroup) {
        QCOMPARE(GetDlgItem(page, id)->isVisible(), shown);
        QCOMPARE(GetDlgItem(page, id)->isEnabled(), shown);
    }
    if (shown) {
        QCOMPARE(Item<QLabel>(page, 1201)->text(), QStringLiteral("Event was acknowledged on:"));
        QCOMPARE(Item<QLabel>(page, 1202)->text(), QStringLiteral("Friday, March 5, 1999"));
        // The group follows the reminder box while it shows.
        Item<QCheckBox>(page, 1093)->click();
        for (int id : kAckGroup)
            QVERIFY(!GetDlgItem(page, id)->isEnabled());
        Item<QCheckBox>(page, 1093)->click();
        for (int id : kAckGroup)
            QVERIFY(GetDlgItem(page, id)->isEnabled());
    } else {
        Item<QCheckBox>(page, 1093)->setChecked(true);
        for (int id : kAckGroup)
            QVERIFY(!GetDlgItem(page, id)->isVisible());
    }
}

// The ranges are 0 to 59 minutes, 1 to 23 hours and 1 to 99 days, so 0 is accepted for minutes
// only. As on the Event page, help context 144 goes with a blank amount and 145 with one out of
// range.
void TstEventNotifyPage::validation_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("help");
    QTest::addColumn<int>("focus");
    QTest::newRow("blank minutes") << 1180 << ""
                                   << "Minutes must not be blank" << 144 << 1179;
    QTest::newRow("60 minutes") << 1180 << "60"
                                << "Minutes must be between 0 and 59" << 145 << 1179;
    QTest::newRow("0 minutes accepted") << 1180 << "0"
                                        << "" << 0 << 0;
    QTest::newRow("blank hours") << 1181 << ""
                                 << "Hours must not be blank" << 144 << 1184;
    QTest::newRow("0 hours") << 1181 << "0"
                             << "Hours must be between 1 and 23" << 145 << 1184;
    QTest::newRow("24 hours") << 1181 << "24"
                              << "Hours must be between 1 and 23" << 145 << 1184;
    QTest::newRow("23 hours accepted") << 1181 << "23"
                                       << "" << 0 << 0;
    QTest::newRow("blank days") << 1182 << ""
                                << "Days must not be blank" << 144 << 1169;
    QTest::newRow("0 days") << 1182 << "0"
                            << "Days must be between 1 and 99" << 145 << 1169;
    QTest::newRow("99 days accepted") << 1182 << "99"
                                      << "" << 0 << 0;
}

// Checks the selected unit's amount with the other two edits left blank. A refused row must keep
// the sheet on page 1, with the faulty edit focused and its text selected.
void TstEventNotifyPage::validation() {
    QFETCH(int, radio);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, help);
    QFETCH(int, focus);
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    const CEventItem original = ev;
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(1);
    Item<QCheckBox>(page, 1093)->setChecked(true);
    Item<QRadioButton>(page, radio)->setChecked(true);
    const int edit = radio == 1180 ? 1179 : radio == 1181 ? 1184 : 1169;
    Item<QLineEdit>(page, edit)->setText(text);
    // Other units' amounts are not checked.
    for (int other : {1179, 1184, 1169})
        if (other != edit)
            Item<QLineEdit>(page, other)->setText(QString());
    // The focus is parked on the reminder box, so finding it in the amount edit later proves that
    // the check moved it.
    Item<QCheckBox>(page, 1093)->setFocus();

    // Leaving the page runs the same checks as OK.
    const bool left = sheet->SetActivePage(0);
    QCOMPARE(left, message.isEmpty());
    if (left) {
        // Leaving the page has already accepted the amount, but the event is compared after OK,
        // when the sheet hands its result over.
        QVERIFY(sheet.Ok());
        QCOMPARE(ev.m_notify.GetAmount(), text.toInt());
        return;
    }
    QCOMPARE(sheet->ActiveIndex(), 1);
    QCOMPARE(m_fixture.Boxes().Shown().size(), 1);
    QCOMPARE(m_fixture.Boxes().Shown()[0].text, message);
    QCOMPARE(m_fixture.Boxes().Shown()[0].icon, MsgIcon::Warning);
    QCOMPARE(m_fixture.Boxes().Shown()[0].buttons, MsgButtons::Ok);
    QCOMPARE(m_fixture.Boxes().Shown()[0].helpContext, help);
    QCOMPARE(FocusedId(&*sheet), focus);
    QVERIFY(FocusedTextSelected(&*sheet));
    // Pressing button 2 after the refusal must leave the event as it was, without the checked box,
    // the chosen unit or the bad amount.
    Item<QPushButton>(&*sheet, 2)->click();
    QVERIFY(SameEvent(ev, original));
}

void TstEventNotifyPage::amountsTakeTwoCharacters() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    // Days is made the stored unit so that its edit is enabled; a disabled widget would ignore the
    // keys sent below.
    ev.m_notify.SetReminder(2, 5);
    COpenSheet sheet(ev);
    auto* days = Item<QLineEdit>(sheet.ShowPage(1), 1169);
    days->setFocus();
    days->selectAll();
    // The third character is dropped, so "100" ends as "10". That keeps typed amounts at 99 or
    // less.
    QTest::keyClicks(days, QStringLiteral("100"));
    QCOMPARE(days->text(), QStringLiteral("10"));
    // Only digits are taken.
    days->selectAll();
    QTest::keyClicks(days, QStringLiteral("a7"));
    QCOMPARE(days->text(), QStringLiteral("7"));
    // The spin steps the edit's number within its range.
    QTest::keyClick(days, Qt::Key_Up);
    QCOMPARE(days->text(), QStringLiteral("8"));
}

// With the box cleared, the page stores just the off state. The hours edit was emptied beforehand,
// yet OK raises no message and the event keeps unit 1 and amount 4, so the old reminder can be
// switched on again later.
void TstEventNotifyPage::clearingTheBoxKeepsUnitAndAmount() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    ev.m_notify.SetReminder(1, 4);
    COpenSheet sheet(ev);
    QWidget* page = sheet.ShowPage(1);
    Item<QLineEdit>(page, 1184)->setText(QString()); // not checked while the reminder is off
    Item<QCheckBox>(page, 1093)->click();
    QVERIFY(sheet.Ok());
    QVERIFY(!ev.m_notify.IsOn());
    QCOMPARE(ev.m_notify.GetUnit(), 1);
    QCOMPARE(ev.m_notify.GetAmount(), 4);
    QCOMPARE(m_fixture.Boxes().Shown().size(), 0);
}

QTEST_MAIN(TstEventNotifyPage)
#include "tst_eventnotifypage.moc"
