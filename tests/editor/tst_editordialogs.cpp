// The event text dialog (its text, title, Edit menu and clipboard) and the Select Day dialog with AskDay.
#include "editor/eventtextdlg.h"
#include "editor/selectdaydlg.h"
#include "editorfixture.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EditorTest;

// Checks the two dialogs through their controls, found by numeric id, and compares texts, focus
// and results with literal values. Where a dialog runs modally, the test first queues a script on
// the fixture's modal runner and then calls DoModal or AskDay, because the script presses the key
// or button that ends the run. Dialogs are locals of each test, so they are gone before cleanup
// checks for leftover top-level widgets. Tests with a _data partner run once for each of its rows.
class TstEditorDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row too, so every row starts with a new modal runner and
    // a run count of its own.
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void eventTextIsTheDisplayLinesJoinedWithCrLf();
    void eventTextTitleNamesTheDayShown();
    void selectAllAndCopyThroughTheMenu();
    void eventTextEndsWithCloseOrEscape_data();
    void eventTextEndsWithCloseOrEscape();
    void selectDayOffersFiveOrSevenDays_data();
    void selectDayOffersFiveOrSevenDays();
    void askDay_data();
    void askDay();

private:
    CEditorFixture m_fixture;
};

void TstEditorDialogs::eventTextIsTheDisplayLinesJoinedWithCrLf() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    // Clearing the 10:15 end leaves the text with a "Begins:" line and no line for the end.
    ev.m_end = CEventTime{};
    CEventTextDlg dialog(ev, Day(1999, 3, 17));
    // The CrLf inside the details is kept as it is, and no line break follows the last line.
    const QString expected = QStringLiteral("Description:  Staff meeting\r\n"
                                            "\r\n"
                                            "Start Date:  Wednesday, March 17, 1999\r\n"
                                            "\r\n"
                                            "Begins:\t9:30 AM\r\n"
                                            "\r\n"
                                            "Priority:  3\r\n"
                                            "\r\n"
                                            "Details:\r\n\r\nRoom 4\r\nBring the minutes");
    QCOMPARE(dialog.Text(), expected);
    auto* text = Item<QPlainTextEdit>(&dialog, 1056);
    QVERIFY(text->isReadOnly());
    // QPlainTextEdit returns its lines separated by a bare newline, so the expected text is
    // converted first, on a copy because replace works in place.
    QCOMPARE(text->toPlainText(), QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(Item<QLabel>(&dialog, 1090)->text(), QStringLiteral("Right mouse click Text for menu"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focus starts on Close, with nothing selected.
    QCOMPARE(FocusedId(&dialog), 1);
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(Item<QPushButton>(&dialog, 1)->text(), QStringLiteral("&Close"));
}

void TstEditorDialogs::eventTextTitleNamesTheDayShown() {
    CEventItem ev = MakeEvent(Day(1999, 3, 1));
    // The rule recurs daily from March 1, so March 18 is one of its days. The title must follow
    // the date passed in, while the text keeps the event's own start date.
    ev.m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
    CEventTextDlg dialog(ev, Day(1999, 3, 18));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Display Event - Thursday, March 18, 1999"));
    QVERIFY(dialog.Text().contains(QStringLiteral("Start Date:  Monday, March 1, 1999\r\n")));
    QVERIFY(dialog.Text().contains(QStringLiteral("Event repeats every 1 day(s).")));
}

void TstEditorDialogs::selectAllAndCopyThroughTheMenu() {
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    CEventTextDlg dialog(ev, Day(1999, 3, 17));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // A known text on the clipboard makes it visible if Copy writes with nothing selected.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* bar = dialog.findChild<QMenuBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions()[0]->text(), QStringLiteral("&Edit"));
    QMenu* edit = bar->actions()[0]->menu();
    QCOMPARE(edit->actions().size(), 2);
    QAction* copy = edit->actions()[0];
    QAction* selectAll = edit->actions()[1];
    QCOMPARE(copy->text(), QStringLiteral("&Copy"));
    QCOMPARE(selectAll->text(), QStringLiteral("Select &All"));

    // Copy with nothing selected leaves the clipboard alone.
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    selectAll->trigger();
    auto* text = Item<QPlainTextEdit>(&dialog, 1056);
    // Select All must also move the focus into the text, since the dialog opens with it on Close.
    QCOMPARE(FocusedId(&dialog), 1056);
    // Only lengths are compared: selectedText marks line breaks with U+2029 instead of a newline,
    // one character for one.
    QCOMPARE(text->textCursor().selectedText().size(), text->toPlainText().size());
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), text->toPlainText());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Description:  Staff meeting\n")));
    // The clipboard belongs to the whole application, so the copied text would otherwise outlast
    // this test.
    QGuiApplication::clipboard()->clear();
}

void TstEditorDialogs::eventTextEndsWithCloseOrEscape_data() {
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("result");
    QTest::newRow("Close") << false << kIdOk;
    QTest::newRow("Escape") << true << kIdCancel;
}

void TstEditorDialogs::eventTextEndsWithCloseOrEscape() {
    QFETCH(bool, escape);
    QFETCH(int, result);
    CEventItem ev = MakeEvent(Day(1999, 3, 17));
    CEventTextDlg dialog(ev, Day(1999, 3, 17));
    // Escape is sent to the read-only text, which must let it through to the dialog. Return goes
    // to whatever has the focus, which is Close when the dialog opens.
    m_fixture.Modal().Add([escape](QDialog* d) {
        if (escape)
            QTest::keyClick(Item<QPlainTextEdit>(d, 1056), Qt::Key_Escape);
        else
            QTest::keyClick(FocusedControl(d), Qt::Key_Return);
        return d->result();
    });
    QCOMPARE(dialog.DoModal(), result);
    QVERIFY(!dialog.isVisible());
}

void TstEditorDialogs::selectDayOffersFiveOrSevenDays_data() {
    QTest::addColumn<bool>("sevenDays");
    QTest::newRow("Monday to Friday") << false;
    QTest::newRow("the whole week") << true;
}

void TstEditorDialogs::selectDayOffersFiveOrSevenDays() {
    QFETCH(bool, sevenDays);
    CSelectDayDlg dialog(539, sevenDays);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Day"));
    QCOMPARE(Item<QLabel>(&dialog, 1207)->text(), QStringLiteral("Add event to which day?"));
    // Sunday has the lowest id but stands last, to pair with the names below. The day of the week
    // is the id less 1132: 1133 gives 1 for Sunday, 1139 gives 7 for Saturday.
    const QList<int> ids{1134, 1135, 1136, 1137, 1138, 1139, 1133};
    const QStringList names{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        auto* radio = Item<QRadioButton>(&dialog, ids[i]);
        QCOMPARE(radio->text(), names[i]);
        QCOMPARE(radio->isChecked(), i == 0);
        // Indexes 5 and 6 are Saturday and Sunday. Without seven days they keep their texts but
        // are hidden and disabled; the visibility check needs the dialog shown first.
        const bool offered = sevenDays || i < 5;
        QCOMPARE(radio->isVisible(), offered);
        QCOMPARE(radio->isEnabled(), offered);
    }
    QCOMPARE(Item<QPushButton>(&dialog, 1)->text(), QStringLiteral("&OK"));
    QVERIFY(Item<QPushButton>(&dialog, 1)->isDefault());
    QCOMPARE(Item<QPushButton>(&dialog, 2)->text(), QStringLiteral("&Cancel"));
}

void TstEditorDialogs::askDay_data() {
    QTest::addColumn<bool>("sevenDays");
    QTest::addColumn<int>("choose");  // radio id, 0 for none
    QTest::addColumn<QString>("end"); // "ok", "enter", "cancel", "escape"
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("dayOfWeek");
    // Monday is checked from the start, so OK alone gives 2, counting from Sunday as 1.
    QTest::newRow("OK untouched answers Monday") << false << 0 << "ok" << true << 2;
    QTest::newRow("Wednesday by Enter") << false << 1136 << "enter" << true << 4;
    QTest::newRow("Saturday answers 7") << true << 1139 << "ok" << true << 7;
    QTest::newRow("Sunday answers 1") << true << 1133 << "ok" << true << 1;
    // Sunday is chosen before Cancel, so the row also proves that a choice is dropped.
    QTest::newRow("Cancel answers nothing") << true << 1133 << "cancel" << false << -1;
    QTest::newRow("Escape answers nothing") << false << 0 << "escape" << false << -1;
}

void TstEditorDialogs::askDay() {
    QFETCH(bool, sevenDays);
    QFETCH(int, choose);
    QFETCH(QString, end);
    QFETCH(bool, answered);
    QFETCH(int, dayOfWeek);
    // Capturing by reference works because the script runs inside the AskDay call below, while the
    // fetched values still exist.
    m_fixture.Modal().Add([&](QDialog* d) {
        if (choose)
            Item<QRadioButton>(d, choose)->click();
        if (end == QLatin1String("ok"))
            Item<QPushButton>(d, 1)->click();
        else if (end == QLatin1String("cancel"))
            Item<QPushButton>(d, 2)->click();
        else
            QTest::keyClick(d, end == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
        return d->result();
    });
    // The rows without an answer expect -1, so they pass only if day still holds it after the
    // call.
    int day = -1;
    QCOMPARE(AskDay(539, sevenDays, day), answered);
    QCOMPARE(day, dayOfWeek);
    // The question must come up exactly once, whether it is answered or not.
    QCOMPARE(m_fixture.Modal().Runs(), 1);
}

QTEST_MAIN(TstEditorDialogs)
#include "tst_editordialogs.moc"
