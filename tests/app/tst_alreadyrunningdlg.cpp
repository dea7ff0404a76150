// The already-running dialog on fake sessions: sorted titles with the first selected, and the result
// of every way out of it.
#include "app/alreadyrunningdlg.h"
#include "testsupport.h"
#include "ui/dialogbuilder.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Neither the ids nor the titles come in sorted order. Sorted by title the rows are Home (s-a),
// Untitled (s-c) and Work (s-b), so row 2 must give /run/s-b; a dialog that used the row as an
// index into this list would give s-a instead.
QList<SSessionInfo> ThreeSessions() {
    return {{QStringLiteral("/run/s-b"), QStringLiteral("Work.orv - Orvana")},
            {QStringLiteral("/run/s-c"), QStringLiteral("Untitled - Orvana")},
            {QStringLiteral("/run/s-a"), QStringLiteral("Home.orv - Orvana")}};
}

QStringList Titles(const QListWidget* list) {
    QStringList titles;
    for (int i = 0; i < list->count(); ++i)
        titles << list->item(i)->text();
    return titles;
}

} // namespace

class TstAlreadyRunningDlg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void layout();
    void sortedWithFirstSelected();
    void results_data();
    void results();
};

// Runs after each data row as well. The dialogs are locals of the test functions, so they are
// already destroyed here and a window still shown was left by something else.
void TstAlreadyRunningDlg::cleanup() {
    QCOMPARE(VisibleTopLevels(), QStringList());
}

void TstAlreadyRunningDlg::layout() {
    CAlreadyRunningDlg dlg(ThreeSessions());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Orvana is Already Running"));
    const std::pair<int, const char*> buttons[] = {
        {1043, "&Go To Existing Session"}, {1044, "Go To &New Session"}, {2, "&Cancel"}};
    for (const auto& [id, text] : buttons) {
        auto* b = GetDlgItemAs<QPushButton>(&dlg, id);
        QVERIFY2(b, qPrintable(QString::number(id)));
        QCOMPARE(b->text(), QString::fromUtf8(text));
    }
    // Left to right in one row, the list above them.
    auto* list = GetDlgItem(&dlg, 1042);
    QVERIFY(list);
    QVERIFY(GetDlgItem(&dlg, 1043)->x() < GetDlgItem(&dlg, 1044)->x());
    QVERIFY(GetDlgItem(&dlg, 1044)->x() < GetDlgItem(&dlg, 2)->x());
    QVERIFY(list->geometry().bottom() < GetDlgItem(&dlg, 1043)->y());
}

// Selection is checked by count and by text: exactly one entry, and it is the first after sorting,
// not the first that was passed in.
void TstAlreadyRunningDlg::sortedWithFirstSelected() {
    CAlreadyRunningDlg dlg(ThreeSessions());
    auto* list = GetDlgItemAs<QListWidget>(&dlg, 1042);
    QCOMPARE(Titles(list), (QStringList{"Home.orv - Orvana", "Untitled - Orvana", "Work.orv - Orvana"}));
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->text(), QStringLiteral("Home.orv - Orvana"));
}

// The action is a small code that results() takes apart: a bare number clicks that button, "enter"
// presses Return in the list, "enter 1043" presses it on control 1043, and the other words name
// one gesture each. A session is chosen only where the result is 1043; with 1 (new session) and 2
// (cancel) it stays empty.
void TstAlreadyRunningDlg::results_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");    // row to select first; -1 clears the selection; -2 leaves it
    QTest::addColumn<bool>("empty"); // no session listed
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Go To Existing with the first entry") << "1043" << -2 << false << 1043 << "/run/s-a";
    QTest::newRow("Go To Existing with another entry") << "1043" << 2 << false << 1043 << "/run/s-b";
    QTest::newRow("Go To Existing without a selection acts as Go To New") << "1043" << -1 << false << 1 << "";
    QTest::newRow("Go To Existing with an empty list acts as Go To New") << "1043" << -2 << true << 1 << "";
    QTest::newRow("a double click goes to that session") << "double" << 1 << false << 1043 << "/run/s-c";
    QTest::newRow("Go To New Session") << "1044" << -2 << false << 1 << "";
    QTest::newRow("Cancel") << "2" << -2 << false << 2 << "";
    QTest::newRow("Esc cancels") << "esc" << -2 << false << 2 << "";
    // Row 1 is selected, yet the result is 1: Return in the list does not mean the selected entry,
    // while a double click on the same row does.
    QTest::newRow("Enter in the list goes to a new session") << "enter" << 1 << false << 1 << "";
    QTest::newRow("Enter on a focused Go To Existing goes to that session")
        << "enter 1043" << 2 << false << 1043 << "/run/s-b";
    QTest::newRow("Enter on a focused Cancel cancels") << "enter 2" << -2 << false << 2 << "";
    QTest::newRow("the close box cancels") << "close" << -2 << false << 2 << "";
}

void TstAlreadyRunningDlg::results() {
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(bool, empty);
    QFETCH(int, result);
    QFETCH(QString, chosen);
    CAlreadyRunningDlg dlg(empty ? QList<SSessionInfo>() : ThreeSessions());
    dlg.show();
    // Focus, mouse and key events need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* list = GetDlgItemAs<QListWidget>(&dlg, 1042);
    // clearSelection leaves the list's current item alone, so this row tests that the dialog goes
    // by the selection. A row of -2 matches neither branch and keeps the dialog's own first
    // choice.
    if (row == -1)
        list->clearSelection();
    else if (row >= 0)
        list->setCurrentRow(row);
    if (action == QLatin1String("double")) {
        const QRect r = list->visualItemRect(list->item(row));
        // The press before the double click, as a real mouse gives it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    } else if (action == QLatin1String("esc")) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
    } else if (action.startsWith(QLatin1String("enter"))) {
        // Six characters are skipped, the word and its space: "enter 1043" gives "1043" and so
        // control 1043.
        QWidget* focus = action == QLatin1String("enter") ? list : GetDlgItem(&dlg, action.mid(6).toInt());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
    } else if (action == QLatin1String("close")) {
        dlg.close();
    } else {
        QTest::mouseClick(GetDlgItemAs<QPushButton>(&dlg, action.toInt()), Qt::LeftButton);
    }
    // Checked before the result, because a dialog that is still open reports 0, which would hide
    // the real reason for the failure.
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), result);
    QCOMPARE(dlg.GetChosenSession(), chosen);
}

QTEST_MAIN(TstAlreadyRunningDlg)
#include "tst_alreadyrunningdlg.moc"
