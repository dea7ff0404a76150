// The event sheet's protocol: title and buttons, pages made when first shown, validation when a page is
// left and on OK, the copy back, Cancel in every form, the un-acknowledge rule and the keyboard.
#include "editor/eventeventpage.h"
#include "editor/eventnotifypage.h"
#include "editor/eventrepeatpage.h"
#include "editorfixture.h"
#include "maptranslator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

using namespace EditorTest;

// Qt Test pairs each slot ending in _data with the slot of the same name: the first lays out rows,
// the second runs once for each row. A column's name and type must match the QFETCH that reads it,
// so a column renamed or retyped in one place has to be changed in the other too.
class TstEventSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row. The tests compare
    // the number of message boxes and modal runs exactly, so they rely on starting from a fresh
    // fixture.
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void titleButtonsAndTabs_data();
    void titleButtonsAndTabs();
    void modifyTitleIsOneSentence();
    void pagesAreMadeWhenFirstShown();
    void leavingAPageThatFailsKeepsItShowing();
    void okValidatesTheShowingPageThenRunsEveryOkStep();
    void okOnAnotherPageKeepsTheEventPagesStore();
    void cancelAfterEditsOnEveryPage_data();
    void cancelAfterEditsOnEveryPage();
    void pagesNeverOpenedLeaveTheirPartUntouched();
    void acknowledgement_data();
    void acknowledgement();
    void runGoesThroughTheModalService_data();
    void runGoesThroughTheModalService();
    void enterIsOkExceptInTheDetails();
    void enterOnCancelCancels();
    void f1ShowsThePagesHelp_data();
    void f1ShowsThePagesHelp();
    void tabFollowsTheTemplateOrder_data();
    void tabFollowsTheTemplateOrder();
    void mnemonicsReachTheirControls();
    void tabKeysSwitchPages();
    void pagesNeedOnlyTheWorkingCopy_data();
    void pagesNeedOnlyTheWorkingCopy();

private:
    CEditorFixture m_fixture;
};

// The event lies on March 10 but the sheet is opened for March 17, so the date expected in the
// Modify title comes from the argument and not from the event. The mode travels as an int and is
// cast back in the test.
void TstEventSheet::titleButtonsAndTabs_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("help");
    QTest::newRow("add keeps the plain title") << int(EventSheetMode::Add) << "Add Event" << 149;
    QTest::newRow("modify adds the long date")
        << int(EventSheetMode::Modify) << "Modify Event - Wednesday, March 17, 1999" << 150;
}

// A translation orders the Modify title's words and date as its language needs.
void TstEventSheet::modifyTitleIsOneSentence() {
    // The translated pattern puts the date in front. A title glued together from a translated word
    // and a date appended to it would not match.
    CMapTranslator translator(QStringLiteral("EditorStrings"), {{QStringLiteral("Modify Event - %s"),
                                                                 QStringLiteral("%s: Termin bearbeiten")}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    // The title is copied out and the temporary sheet is gone at the end of this statement, so the
    // sheet lives only while the translator is installed.
    const QString title = COpenSheet(ev, EventSheetMode::Modify, Day(1999, 3, 17))->windowTitle();
    // Removal comes before the comparison because a failing QCOMPARE returns from the function at
    // once.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(title, QStringLiteral("Wednesday, March 17, 1999: Termin bearbeiten"));
}

void TstEventSheet::titleButtonsAndTabs() {
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(int, help);
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev, EventSheetMode(mode), Day(1999, 3, 17));
    QCOMPARE(sheet->windowTitle(), title);
    auto* tabs = sheet->findChild<QTabBar*>();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Event"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Remind"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Repeat"));
    // Ids 1 and 2 are the sheet's own buttons, so they are looked up from the sheet. Controls on a
    // page are looked up from that page, since a number can occur on two pages: 1060 exists on
    // both Event and Repeat.
    QCOMPARE(Item<QPushButton>(&*sheet, 1)->text(), QStringLiteral("&OK"));
    QCOMPARE(Item<QPushButton>(&*sheet, 2)->text(), QStringLiteral("&Cancel"));
    // Only OK and Cancel: no Apply, no Help.
    QCOMPARE(sheet->findChildren<QPushButton*>().size(), 2);
    // The default button is the one Enter presses from a line edit, which
    // enterIsOkExceptInTheDetails relies on.
    QVERIFY(Item<QPushButton>(&*sheet, 1)->isDefault());
    // Only page 0 has its controls at this point, so the help number has to be available from a
    // page that has not been made yet.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sheet->Page(i)->HelpContext(), help);
    QCOMPARE(sheet->ActiveIndex(), 0);
}

void TstEventSheet::pagesAreMadeWhenFirstShown() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    // The sheet opens on page 0, which makes that page alone. The other two exist as page objects
    // without controls, which is why the lookup of 1093 has to come back empty.
    QVERIFY(sheet->Page(0)->IsCreated());
    QVERIFY(!sheet->Page(1)->IsCreated());
    QVERIFY(!sheet->Page(2)->IsCreated());
    QVERIFY(!FindDlgItem(sheet->Page(1), 1093));
    // A click on the tab shows the page, which makes it.
    sheet->findChild<QTabBar*>()->setCurrentIndex(1);
    QCOMPARE(sheet->ActiveIndex(), 1);
    QVERIFY(sheet->Page(1)->IsCreated());
    QVERIFY(Item<QCheckBox>(sheet->Page(1), 1093)->isVisible());
    QVERIFY(!sheet->Page(2)->IsCreated());
    // The sheet's index and the tab bar's are two separate values, and both have to follow the
    // click.
    QCOMPARE(sheet->findChild<QTabBar*>()->currentIndex(), 1);
}

// The tab change is asked for while the description is blank. The page refuses, one box appears,
// the tab bar stays at 0 and the target page is not made; once the text is put right, the same
// move succeeds and stores into the working copy.
void TstEventSheet::leavingAPageThatFailsKeepsItShowing() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    // Three blanks are not an empty string, yet they count as blank. The refused field is also
    // emptied, as the last check of this block shows.
    Item<QLineEdit>(page, 1056)->setText(QStringLiteral("   "));
    // Starting at -1 keeps "no box appeared" apart from "a box appeared while tab 0 was selected".
    int tabAtBox = -1;
    // The callback runs while the box is up, the only moment at which a tab bar that had jumped to
    // 2 and back again could be noticed.
    m_fixture.Boxes().onShow = [&](const SMessageBox&) {
        tabAtBox = sheet->findChild<QTabBar*>()->currentIndex();
    };
    sheet->findChild<QTabBar*>()->setCurrentIndex(2);
    QCOMPARE(m_fixture.Boxes().Shown().size(), 1);
    QCOMPARE(m_fixture.Boxes().Shown()[0].text, QStringLiteral("Description must not be blank"));
    // The page being left stays selected while its message shows, and afterwards.
    QCOMPARE(tabAtBox, 0);
    QCOMPARE(sheet->ActiveIndex(), 0);
    QCOMPARE(sheet->findChild<QTabBar*>()->currentIndex(), 0);
    QVERIFY(!sheet->Page(2)->IsCreated());
    // Focus goes to the field that was refused, so the user can type the correction straight away.
    QCOMPARE(FocusedId(&*sheet), 1056);
    QVERIFY(Item<QLineEdit>(page, 1056)->text().isEmpty());

    Item<QLineEdit>(page, 1056)->setText(QStringLiteral("Dentist"));
    QVERIFY(sheet->SetActivePage(2));
    // Leaving a page stores into the working copy only. The caller's event keeps "Staff meeting"
    // until OK copies the whole back.
    QCOMPARE(sheet->WorkingCopy().m_description, QStringLiteral("Dentist"));
    QCOMPARE(ev.m_description, QStringLiteral("Staff meeting"));
}

// OK is pressed twice from the Remind page: first with an amount out of range, which must leave
// the event as it was, then with a good one, which must bring over the edits of both pages.
void TstEventSheet::okValidatesTheShowingPageThenRunsEveryOkStep() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    QWidget* event = sheet.Page(0);
    Item<QSlider>(event, 1069)->setValue(8);
    QWidget* remind = sheet.ShowPage(1);
    Item<QCheckBox>(remind, 1093)->setChecked(true);
    Item<QRadioButton>(remind, 1181)->setChecked(true);
    // Zero lies just below the range of 1 to 23 for hours, so the first OK stops at this field.
    Item<QLineEdit>(remind, 1184)->setText(QStringLiteral("0"));
    Item<QPushButton>(&*sheet, 1)->click();
    QVERIFY(sheet->isVisible());
    QCOMPARE(m_fixture.Boxes().Shown().size(), 1);
    QCOMPARE(m_fixture.Boxes().Shown()[0].text, QStringLiteral("Hours must be between 1 and 23"));
    // The slider's 8 was a good value, but a failed OK copies nothing back, not even from the
    // other page: the event still has priority 3.
    QCOMPARE(ev.GetPriority(), 3);
    QVERIFY(!ev.m_notify.IsOn());

    Item<QLineEdit>(remind, 1184)->setText(QStringLiteral("2"));
    Item<QPushButton>(&*sheet, 1)->click();
    QVERIFY(!sheet->isVisible());
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    // The Event page's OK step ran although the Remind page was showing.
    QCOMPARE(ev.GetPriority(), 8);
    QVERIFY(ev.m_notify.IsOn());
    // Unit 1 is hours, chosen by radio button 1181, and the amount comes from that unit's own
    // field 1184.
    QCOMPARE(ev.m_notify.GetUnit(), 1);
    QCOMPARE(ev.m_notify.GetAmount(), 2);
}

// The new description is stored when ShowPage(2) leaves the Event page. OK is then pressed on the
// Repeat page, and the text must still be the new one afterwards.
void TstEventSheet::okOnAnotherPageKeepsTheEventPagesStore() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    Item<QLineEdit>(sheet.Page(0), 1056)->setText(QStringLiteral("Board meeting"));
    sheet.ShowPage(2);
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_description, QStringLiteral("Board meeting"));
    QCOMPARE(m_fixture.Boxes().Shown().size(), 0);
}

void TstEventSheet::cancelAfterEditsOnEveryPage_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the Cancel button") << "button";
    QTest::newRow("the Escape key") << "escape";
    QTest::newRow("the close box") << "close";
}

// Something is changed on each page, then the sheet is dismissed in the row's way. The event
// starts with an acknowledged reminder, so a Cancel that still cleared the acknowledgement would
// show up in the comparison.
void TstEventSheet::cancelAfterEditsOnEveryPage() {
    QFETCH(QString, how);
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    ev.m_notify.SetReminder(0, 15);
    ev.m_notify.SetAcknowledged(COleDateTime(1999, 3, 10, 9, 20, 0));
    // The copy is taken before the sheet opens, so it holds the event as the caller handed it
    // over.
    const CEventItem original = ev;
    COpenSheet sheet(ev);
    QWidget* event = sheet.Page(0);
    Item<QLineEdit>(event, 1056)->setText(QStringLiteral("Changed"));
    Item<QPlainTextEdit>(event, 1071)->setPlainText(QStringLiteral("Other details"));
    Item<QCheckBox>(event, 1100)->setChecked(false);
    Item<QSlider>(event, 1069)->setValue(10);
    // One click on spin 1088 moves the start date by a day. The change goes directly to the
    // working copy, without waiting for the page to be left.
    sheet->EventPage()->SpinClicked(1088, 1);
    QWidget* remind = sheet.ShowPage(1);
    Item<QRadioButton>(remind, 1182)->setChecked(true);
    Item<QLineEdit>(remind, 1169)->setText(QStringLiteral("3"));
    Item<QCheckBox>(remind, 1203)->setChecked(true);
    QWidget* repeat = sheet.ShowPage(2);
    QCOMPARE(sheet->ActiveIndex(), 2);
    Item<QCheckBox>(repeat, 1092)->setChecked(true);
    Item<QRadioButton>(repeat, 1116)->setChecked(true);
    Item<QLineEdit>(repeat, 1126)->setText(QStringLiteral("2"));
    // A page stores when it is left, so going back to page 0 is what brings the Repeat page's
    // edits into the working copy. Without this step they would exist only in the controls, and
    // the check of m_repeat below would fail.
    QVERIFY(sheet->SetActivePage(0));
    // Every page has stored into the working copy by now.
    QCOMPARE(sheet->WorkingCopy().m_description, QStringLiteral("Changed"));
    QVERIFY(sheet->WorkingCopy().m_repeat.IsOn());
    QCOMPARE(sheet->WorkingCopy().m_notify.GetUnit(), 2);

    // Escape is sent to a line edit and not to the sheet, since that is where the key arrives when
    // a user is typing; it has to travel up to the dialog from there.
    if (how == QLatin1String("button"))
        Item<QPushButton>(&*sheet, 2)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(Item<QLineEdit>(sheet.Page(0), 1056), Qt::Key_Escape);
    else
        sheet->close();
    QVERIFY(!sheet->isVisible());
    QCOMPARE(sheet->result(), int(QDialog::Rejected));
    QVERIFY(SameEvent(ev, original));
    // No box at all: Cancel asks no question about the edits it drops.
    QCOMPARE(m_fixture.Boxes().Shown().size(), 0);
}

// OK runs with only the Event page made. The other two parts must come through bit for bit,
// including values their pages would refuse or rewrite, such as 40 hours where the page accepts 1
// to 23.
void TstEventSheet::pagesNeverOpenedLeaveTheirPartUntouched() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    // Values the pages would not produce themselves: a stray unit amount and rule values.
    ev.m_notify.SetReminder(1, 40);
    ev.m_notify.SetAcknowledged(COleDateTime(1999, 3, 9, 8, 0, 0));
    ev.m_notify.SetNewlyDue(true);
    ev.m_repeat.SetRule(1, 3, 7, 9, WeekdayFlags{0, 1, 0, 1, 0, 0, 0});
    ev.m_repeat.SetEndDate(Day(1999, 12, 31));
    const CEventItem original = ev;
    COpenSheet sheet(ev);
    Item<QLineEdit>(sheet.Page(0), 1056)->setText(QStringLiteral("Renamed"));
    QVERIFY(sheet.Ok());
    QCOMPARE(ev.m_description, QStringLiteral("Renamed"));
    QVERIFY(SameNotify(ev.m_notify, original.m_notify));
    QVERIFY(SameRepeat(ev.m_repeat, original.m_repeat));
    // OK must not make the missing pages just to validate or store them.
    QVERIFY(!sheet->Page(1)->IsCreated());
    QVERIFY(!sheet->Page(2)->IsCreated());
}

// The steps column is a small script of words separated by commas, carried out in order by the
// test before it presses OK.
void TstEventSheet::acknowledgement_data() {
    QTest::addColumn<bool>("reminderOn");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("acknowledgedAfter");
    QTest::newRow("untouched reminder keeps its acknowledgement") << true << "" << true;
    // The steps are empty, so the Remind page is never made here. Clearing the acknowledgement of
    // a switched-off reminder therefore cannot depend on that page's controls.
    QTest::newRow("reminder off clears it without the page opened") << false << "" << false;
    QTest::newRow("un-acknowledge checked clears it") << true << "check" << false;
    // Leaving with the box checked must not drop the acknowledgement time yet, since clearing the
    // box later has to bring the same time back. The decision falls on OK, as the next row shows
    // from the other side.
    QTest::newRow("checked, left, back, cleared keeps it") << true << "check,leave,back,clear" << true;
    QTest::newRow("checked and left clears it on OK elsewhere") << true << "check,leave" << false;
    QTest::newRow("turning the reminder off clears it") << true << "off" << false;
}

void TstEventSheet::acknowledgement() {
    QFETCH(bool, reminderOn);
    QFETCH(QString, steps);
    QFETCH(bool, acknowledgedAfter);
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    ev.m_notify.SetReminder(2, 1);
    // SetOn comes after SetReminder so that the row's choice has the last word.
    ev.m_notify.SetOn(reminderOn);
    const COleDateTime ack(1999, 3, 9, 9, 30, 0);
    ev.m_notify.SetAcknowledged(ack);
    COpenSheet sheet(ev);
    // Skipping empty parts turns an empty script into no steps at all instead of one nameless
    // step.
    for (const QString& step : steps.split(u',', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("leave")) {
            QVERIFY(sheet->SetActivePage(2));
        } else if (step == QLatin1String("back")) {
            QVERIFY(sheet->SetActivePage(1));
        } else {
            // The first such word opens the Remind page; a later one, such as "clear" after
            // "back", finds it already showing.
            QWidget* remind = sheet.ShowPage(1);
            if (step == QLatin1String("check") || step == QLatin1String("clear"))
                Item<QCheckBox>(remind, 1203)->setChecked(step == QLatin1String("check"));
            else if (step == QLatin1String("off"))
                Item<QCheckBox>(remind, 1093)->setChecked(false);
        }
    }
    QVERIFY(sheet.Ok());
    if (acknowledgedAfter) {
        QVERIFY(ev.m_notify.GetAcknowledged().IsValid());
        QCOMPARE(ev.m_notify.GetAcknowledged().m_dt, ack.m_dt);
    } else {
        // Cleared means the null state, not merely an invalid date.
        QVERIFY(ev.m_notify.GetAcknowledged().IsNull());
    }
    // Turning the reminder off keeps its unit and amount.
    QCOMPARE(ev.m_notify.GetUnit(), 2);
    QCOMPARE(ev.m_notify.GetAmount(), 1);
}

void TstEventSheet::runGoesThroughTheModalService_data() {
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK copies back") << true << kIdOk;
    QTest::newRow("Cancel leaves the event") << false << kIdCancel;
}

// A script stands in for the user: the modal service hands it the dialog, it edits and presses a
// button, and its return value ends the run. Run must go through the installed service, otherwise
// the script would not be called and Runs() would not be 1.
void TstEventSheet::runGoesThroughTheModalService() {
    QFETCH(bool, pressOk);
    QFETCH(int, expected);
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    QString titleSeen;
    // The lambda captures locals by reference. That holds because Run below returns before they go
    // out of scope.
    m_fixture.Modal().Add([&](QDialog* dialog) {
        titleSeen = dialog->windowTitle();
        auto* sheet = qobject_cast<CEventSheet*>(dialog);
        Item<QLineEdit>(sheet->Page(0), 1056)->setText(QStringLiteral("From the script"));
        Item<QPushButton>(dialog, pressOk ? 1 : 2)->click();
        return dialog->result();
    });
    // The false argument selects adding, as the expected title shows.
    QCOMPARE(CEventSheet::Run(nullptr, ev, false, Day(1999, 3, 10)), expected);
    QCOMPARE(m_fixture.Modal().Runs(), 1);
    QCOMPARE(titleSeen, QStringLiteral("Add Event"));
    QCOMPARE(ev.m_description, pressOk ? QStringLiteral("From the script") : QStringLiteral("Staff meeting"));
    if (pressOk) {
        // Add mode proposes 00:00 and no end time.
        CEventTime midnight;
        midnight.Set(0, 0, true);
        QCOMPARE(ev.m_begin, midnight);
        QVERIFY(!ev.m_end.IsSet());
    }
}

// Return in the details starts a new line and leaves the sheet open, while in the description it
// presses the default OK.
void TstEventSheet::enterIsOkExceptInTheDetails() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    auto* details = Item<QPlainTextEdit>(sheet.Page(0), 1071);
    details->setFocus();
    // With the cursor at the end, the typed line follows the existing text instead of splitting
    // it.
    details->moveCursor(QTextCursor::End);
    QTest::keyClick(details, Qt::Key_Return);
    QTest::keyClicks(details, QStringLiteral("Tea"));
    QVERIFY(sheet->isVisible());
    auto* description = Item<QLineEdit>(sheet.Page(0), 1056);
    description->setFocus();
    QTest::keyClick(description, Qt::Key_Return);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    // QPlainTextEdit hands out its text with plain line feeds; the event stores CR LF, so the page
    // has to convert.
    QCOMPARE(ev.m_details, QStringLiteral("Room 4\r\nBring the minutes\r\nTea"));
}

// Enter belongs to the focused button. With the focus on Cancel it must not fall through to OK,
// the default button, which would copy "Changed" into the event.
void TstEventSheet::enterOnCancelCancels() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    const CEventItem original = ev;
    COpenSheet sheet(ev);
    Item<QLineEdit>(sheet.Page(0), 1056)->setText(QStringLiteral("Changed"));
    auto* cancel = Item<QPushButton>(&*sheet, 2);
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(sheet->result(), int(QDialog::Rejected));
    QVERIFY(SameEvent(ev, original));
}

namespace {

// Takes the place of the shell and notes each help number in order, so a test can compare the
// whole list and also catch a call too many.
class CRecordingShell final : public IShell {
public:
    void OpenUrl(const QString&) override {}
    void ShowHelp(int helpContext) override { m_help << helpContext; }
    QList<int> m_help;
};

} // namespace

void TstEventSheet::f1ShowsThePagesHelp_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("help");
    QTest::newRow("adding") << int(EventSheetMode::Add) << 149;
    QTest::newRow("modifying") << int(EventSheetMode::Modify) << 150;
}

void TstEventSheet::f1ShowsThePagesHelp() {
    QFETCH(int, mode);
    QFETCH(int, help);
    auto shell = std::make_shared<CRecordingShell>();
    // Starts from the installed services and replaces the shell alone, so the others stay as they
    // were. The test keeps its own pointer to the shell to read the list afterwards.
    SServices services = Services();
    services.shell = shell;
    InstallServices(services);
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev, EventSheetMode(mode));
    // F1 goes to whichever control has the focus, so the key must find its way from there up to
    // the sheet.
    QTest::keyClick(FocusedControl(&*sheet), Qt::Key_F1);
    sheet.ShowPage(2);
    QTest::keyClick(FocusedControl(&*sheet), Qt::Key_F1);
    // Two presses on two pages give two entries with the same number, because the number depends
    // on the mode and not on the page.
    QCOMPARE(shell->m_help, (QList<int>{help, help}));
}

// Each list holds control ids in the order Tab visits them, beginning with the one that has the
// focus on opening. Compared with the first row, the second lacks 1106, which belongs to the
// 12-hour clock, and the three stops after 1100, which need an end time.
void TstEventSheet::tabFollowsTheTemplateOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("Event page, 12-hour clock with an end time")
        << "en_US" << 0 << true
        << QList<int>{1056, 1060, 1102, 1103, 1106, 1100, 1104, 1105, 1107, 1069, 1071, 1, 2};
    QTest::newRow("Event page, 24-hour clock without an end time")
        << "de_DE" << 0 << false << QList<int>{1056, 1060, 1102, 1103, 1100, 1069, 1071, 1, 2};
    // A radio group is one stop, at its checked button.
    QTest::newRow("Remind page, hours, acknowledged")
        << "en_US" << 1 << true << QList<int>{1093, 1181, 1184, 1203, 1, 2};
    QTest::newRow("Repeat page, monthly by day until a date")
        << "en_US" << 2 << true << QList<int>{1092, 1118, 1140, 1141, 1144, 1177, 1164, 1165, 1167, 1, 2};
}

void TstEventSheet::tabFollowsTheTemplateOrder() {
    QFETCH(QString, locale);
    QFETCH(int, page);
    QFETCH(bool, ends);
    QFETCH(QList<int>, order);
    // The locale decides between the 12-hour and 24-hour clock, so it is set before the sheet
    // makes its pages.
    QLocale::setDefault(QLocale(locale));
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    if (!ends)
        ev.m_end = CEventTime{};
    // These values decide which fields take part on the other pages: 2 hours and an
    // acknowledgement for Remind, day 10 of every month until December 10 for Repeat.
    ev.m_notify.SetReminder(1, 2);
    ev.m_notify.SetAcknowledged(COleDateTime(1999, 3, 10, 8, 0, 0));
    ev.m_repeat.SetRule(2, 10, 1, 0, WeekdayFlags{});
    ev.m_repeat.SetEndDate(Day(1999, 12, 10));
    COpenSheet sheet(ev);
    sheet.ShowPage(page);
    // The focus on opening counts as the first stop, so 13 stops take 12 presses of Tab.
    QList<int> seen{FocusedId(&*sheet)};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(FocusedControl(&*sheet), Qt::Key_Tab);
        seen << FocusedId(&*sheet);
    }
    QCOMPARE(seen, order);
    // And back again.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. The walk starts one before
        // the last entry, because the last one already has the focus.
        QTest::keyClick(FocusedControl(&*sheet), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedId(&*sheet), order[i]);
    }
}

void TstEventSheet::mnemonicsReachTheirControls() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    QWidget* page = sheet.Page(0);
    // Presses Alt and a letter wherever the focus is, and returns the id that has the focus
    // afterwards. For a check box or radio button the interesting result is its state, so there
    // the returned id is ignored.
    const auto alt = [&](char key) {
        QTest::keyClick(FocusedControl(&*sheet), key, Qt::AltModifier);
        return FocusedId(&*sheet);
    };
    QCOMPARE(alt('b'), 1102);
    QCOMPARE(alt('p'), 1069);
    QCOMPARE(alt('a'), 1060);
    QCOMPARE(alt('d'), 1056);
    // "&Time" and "De&tails:" share the letter: the first press goes to the group's first field.
    QCOMPARE(alt('t'), 1102);
    QCOMPARE(alt('t'), 1071);
    QVERIFY(Item<QCheckBox>(page, 1100)->isChecked());
    alt('e');
    // A button's mnemonic plays an animated click that toggles it a moment later, so the check has
    // to wait.
    QTRY_VERIFY(!Item<QCheckBox>(page, 1100)->isChecked());
    QVERIFY(!Item<QLineEdit>(page, 1104)->isEnabled());

    QWidget* repeat = sheet.ShowPage(2);
    alt('r');
    QTRY_VERIFY(Item<QCheckBox>(repeat, 1092)->isChecked());
    alt('m');
    QTRY_VERIFY(Item<QRadioButton>(repeat, 1118)->isChecked());
    QVERIFY(Item<QLineEdit>(repeat, 1141)->isVisible());
    // On the Event page the same letter worked the check box 1100. Here it reaches 1144, so the
    // letters of a hidden page must not answer.
    QCOMPARE(alt('e'), 1144);
}

// Ctrl+Tab goes forward and Ctrl+PageUp goes back, wrapping from the first page to the last. Each
// switch puts the focus on the new page's first control.
void TstEventSheet::tabKeysSwitchPages() {
    CEventItem ev = MakeEvent(Day(1999, 3, 10));
    COpenSheet sheet(ev);
    QTest::keyClick(FocusedControl(&*sheet), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(sheet->ActiveIndex(), 1);
    QCOMPARE(FocusedId(&*sheet), 1093);
    QTest::keyClick(FocusedControl(&*sheet), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(sheet->ActiveIndex(), 0);
    QTest::keyClick(FocusedControl(&*sheet), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(sheet->ActiveIndex(), 2);
    QCOMPARE(FocusedId(&*sheet), 1092);
}

void TstEventSheet::pagesNeedOnlyTheWorkingCopy_data() {
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("beginMinute");
    QTest::newRow("modify shows the event's times") << true << QStringLiteral("30");
    QTest::newRow("add starts at midnight") << false << QStringLiteral("00");
}

// The pages know nothing of CEventSheet: on a plain sheet they edit the copy they are given, and all
// three see one another's changes through it.
void TstEventSheet::pagesNeedOnlyTheWorkingCopy() {
    QFETCH(bool, modify);
    QFETCH(QString, beginMinute);
    // Declared before the sheet so that it outlives it: the pages edit this object in place.
    CEventItem work = MakeEvent(Day(1999, 3, 10));
    CPropertySheet sheet;
    auto* eventPage = new CEventEventPage(work, modify);
    sheet.AddPage(eventPage);
    sheet.AddPage(new CEventNotifyPage(work));
    sheet.AddPage(new CEventRepeatPage(work));
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QCOMPARE(Item<QLineEdit>(eventPage, 1103)->text(), beginMinute);
    eventPage->SpinClicked(1088, 1);
    QVERIFY(SameDate(work.m_startDate, Day(1999, 3, 11)));
    Item<QLineEdit>(eventPage, 1056)->setText(QStringLiteral("Dentist"));
    QWidget* remind = sheet.Page(1);
    // The page's controls are fetched only after it has been shown, since showing is what makes
    // them.
    QVERIFY(sheet.SetActivePage(1));
    QCOMPARE(work.m_description, QStringLiteral("Dentist"));
    Item<QCheckBox>(remind, 1093)->setChecked(true);
    Item<QLineEdit>(remind, 1179)->setText(QStringLiteral("20"));
    QWidget* repeat = sheet.Page(2);
    QVERIFY(sheet.SetActivePage(2));
    // The date moved by the spin on the Event page appears here, which proves that the Repeat page
    // reads the shared copy when shown.
    QCOMPARE(Item<QLabel>(repeat, 1060)->text(), FormatLongDate(Day(1999, 3, 11)));
    // On a plain sheet accept() runs the pages' OK steps, and nothing is copied back afterwards:
    // the working copy itself is the result.
    sheet.accept();
    QVERIFY(!sheet.isVisible());
    QVERIFY(work.m_notify.IsOn());
    QCOMPARE(work.m_notify.GetAmount(), 20);
    QCOMPARE(work.GetPriority(), 3);
    QCOMPARE(m_fixture.Boxes().Shown().size(), 0);
}

// This main creates a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstEventSheet)
#include "tst_eventsheet.moc"
