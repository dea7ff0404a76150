// The dialog builder: controls named by id and placed in dialog units, the closed height of drop-down
// lists, radio groups from each Group button, up-down arrows on the edit before them, label mnemonics,
// template tab order, Alt with an unclaimed letter typing nothing into an edit, and the report of a
// lookup by an id the window lacks.
#include "platform/widgets/updown.h"
#include "ui/dialogbuilder.h"
#include "ui/pagecontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The order of the entries is part of the test data. The label stands right before edit 10, which
// it should serve, and the up-down arrows stand right after it. Edit 21 sits between radio buttons
// 20 and 22 to show that another kind of control does not end a group. The four numbers after the
// text are x, y, width and height in dialog units.
SDialogTemplate Sample() {
    using namespace CtlStyle;
    SDialogTemplate t;
    t.id = 9000;
    t.caption = QStringLiteral("Sample");
    t.w = 200;
    t.h = 120;
    t.controls = {
        {-1, CtlKind::Static, QStringLiteral("&Year:"), 4, 4, 30, 8},
        {10, CtlKind::Edit, QString(), 40, 2, 40, 14, Number, 4},
        {11, CtlKind::UpDown, QString(), 80, 2, 11, 14},
        {12, CtlKind::DropList, QString(), 4, 20, 90, 130},
        {20, CtlKind::RadioButton, QStringLiteral("&Minutes"), 4, 40, 50, 10, Group},
        {21, CtlKind::Edit, QString(), 60, 40, 20, 12},
        {22, CtlKind::RadioButton, QStringLiteral("&Hours"), 4, 54, 50, 10},
        {30, CtlKind::RadioButton, QStringLiteral("&To"), 4, 70, 50, 10, Group},
        {31, CtlKind::RadioButton, QStringLiteral("&Never"), 4, 84, 50, 10},
        {1, CtlKind::Button, QStringLiteral("&OK"), 100, 100, 40, 14, Default},
    };
    return t;
}

} // namespace

class TstDialogBuilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsByIdInDialogUnits();
    void dropDownTakesOneLine();
    void radioGroupsRunFromGroupToGroup();
    void upDownStepsTheEditBeforeIt();
    void labelMnemonicFocusesTheNextControl();
    void tabOrderFollowsTheTemplate();
    void altWithAnUnclaimedLetterTypesNothing();
    void lookupOfAMissingIdIsReported_data();
    void lookupOfAMissingIdIsReported();
    void probeAndFoundLookupSayNothing();

private:
    // The window built from Sample(), which owns the controls as children. It is new for each test
    // function and each data row.
    std::unique_ptr<QWidget> m_host;
};

void TstDialogBuilder::init() {
    m_host = std::make_unique<QWidget>();
    BuildDialog(m_host.get(), Sample());
}

// The host has to go before the check, since it is a top-level widget itself. Whatever is left
// after that was leaked by the test.
void TstDialogBuilder::cleanup() {
    m_host.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstDialogBuilder::controlsByIdInDialogUnits() {
    // The expected pixels come from a converter made for the same host, so the test holds no pixel
    // figures tied to one font.
    const CDialogUnits du(m_host.get());
    QCOMPARE(m_host->size(), du.Size(200, 120));
    QCOMPARE(m_host->windowTitle(), QStringLiteral("Sample"));
    QWidget* edit = GetDlgItem(m_host.get(), 10);
    QVERIFY(qobject_cast<QLineEdit*>(edit));
    QCOMPARE(GetDlgCtrlID(edit), 10);
    QCOMPARE(edit->geometry(), QRect(du.X(40), du.Y(2), du.X(40), du.Y(14)));
    // The 4 at the end of the edit's template entry is its text limit.
    QCOMPARE(GetDlgItemAs<QLineEdit>(m_host.get(), 10)->maxLength(), 4);
    // FindDlgItem is the quiet probe. GetDlgItem would report the missing id here and stop a debug
    // build.
    QVERIFY(!FindDlgItem(m_host.get(), 99));
}

void TstDialogBuilder::dropDownTakesOneLine() {
    auto* combo = GetDlgItemAs<QComboBox>(m_host.get(), 12);
    QVERIFY(combo);
    QCOMPARE(combo->height(), combo->sizeHint().height());
}

// Qt makes radio buttons with one parent exclude each other by default, so without separate groups
// checking 30 would uncheck 20.
void TstDialogBuilder::radioGroupsRunFromGroupToGroup() {
    auto radio = [this](int id) { return GetDlgItemAs<QRadioButton>(m_host.get(), id); };
    radio(20)->setChecked(true);
    radio(30)->setChecked(true);
    QVERIFY(radio(20)->isChecked()); // another group: still checked
    radio(22)->setChecked(true);
    QVERIFY(!radio(20)->isChecked()); // same group across the edit between them
    QVERIFY(radio(30)->isChecked());
    radio(31)->setChecked(true);
    QVERIFY(!radio(30)->isChecked());
}

void TstDialogBuilder::upDownStepsTheEditBeforeIt() {
    auto* updown = GetDlgItemAs<CUpDown>(m_host.get(), 11);
    QVERIFY(updown);
    QCOMPARE(updown->Buddy(), GetDlgItemAs<QLineEdit>(m_host.get(), 10));
    // The range is set before the position so that 2100 is already allowed. A step up from the top
    // must then stay at 2100 and neither wrap to 1900 nor pass the end.
    updown->SetRange(1900, 2100);
    updown->SetPos(2100);
    updown->Step(1);
    QCOMPARE(updown->Buddy()->text(), QStringLiteral("2100"));
}

void TstDialogBuilder::labelMnemonicFocusesTheNextControl() {
    const auto labels = m_host->findChildren<QLabel*>();
    // Sample() has a single Static entry, so first() below can only be the "&Year:" label. Qt
    // hands a label's mnemonic to its buddy, so checking the buddy needs no shown window.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->buddy(), GetDlgItem(m_host.get(), 10));
}

void TstDialogBuilder::tabOrderFollowsTheTemplate() {
    // The next control that Tab can reach, from each control in turn.
    auto nextStop = [](QWidget* w) {
        // The loop moves on before it tests, so the starting control is not its own answer. The
        // focus chain is a ring, so the loop ends as long as one control takes Tab.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // The up-down arrows, id 11, lie between these two in the template and must not be a Tab stop.
    QCOMPARE(nextStop(GetDlgItem(m_host.get(), 10)), GetDlgItem(m_host.get(), 12));
    QCOMPARE(nextStop(GetDlgItem(m_host.get(), 12)), GetDlgItem(m_host.get(), 20));
    QCOMPARE(nextStop(GetDlgItem(m_host.get(), 20)), GetDlgItem(m_host.get(), 21));
}

void TstDialogBuilder::altWithAnUnclaimedLetterTypesNothing() {
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    auto* edit = GetDlgItemAs<QLineEdit>(m_host.get(), 21);
    edit->setFocus();
    // Z is free: the mnemonics in Sample() are Y, M, H, T, N and O. The plain Z afterwards proves
    // that the edit does take typing, so the empty text before it means something.
    QTest::keyClick(edit, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Z);
    QCOMPARE(edit->text(), QStringLiteral("z"));
}

void TstDialogBuilder::lookupOfAMissingIdIsReported_data() {
    QTest::addColumn<bool>("fromTemplate");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("where");
    QTest::newRow("id the template lacks") << true << 99 << QStringLiteral("template 9000");
    // The label carries id -1, yet asking for -1 must count as a miss and not return the label.
    QTest::newRow("unnamed control") << true << -1 << QStringLiteral("template 9000");
    QTest::newRow("host without template") << false << 10 << QStringLiteral("no template");
}

void TstDialogBuilder::lookupOfAMissingIdIsReported() {
#ifndef QT_NO_DEBUG
    QSKIP("a debug build stops on the lookup");
#else
    QFETCH(bool, fromTemplate);
    QFETCH(int, id);
    QFETCH(QString, where);
    QWidget plain;
    plain.setObjectName(QStringLiteral("plain"));
    QWidget* host = fromTemplate ? m_host.get() : &plain;
    const QString pattern = QStringLiteral("^GetDlgItem: no control %1 in QWidget .*\\(%2\\)$")
                                .arg(id)
                                .arg(QRegularExpression::escape(where));
    // One call covers one message and must come before the lookup that causes it. Qt Test fails
    // the function if the message does not arrive, so each of the three lookups has to report by
    // itself.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
    QVERIFY(!GetDlgItem(host, id));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
    QVERIFY(!GetDlgItemAs<QLineEdit>(host, id));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
    QVERIFY(!IsChecked(host, id));
#endif
}

void TstDialogBuilder::probeAndFoundLookupSayNothing() {
    // From here to the end of the function, a warning that mentions GetDlgItem fails the test. A
    // null host must stay silent in both lookups.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("GetDlgItem")));
    QVERIFY(!FindDlgItem(m_host.get(), 99));
    QVERIFY(!FindDlgItem(nullptr, 10));
    QVERIFY(!GetDlgItem(nullptr, 10));
    QVERIFY(FindDlgItem(m_host.get(), 10));
    QCOMPARE(GetDlgItem(m_host.get(), 10), FindDlgItem(m_host.get(), 10));
    // A control that exists but of another kind is not a missing one.
    QVERIFY(!GetDlgItemAs<QComboBox>(m_host.get(), 10));
}

// The macro supplies main with a QApplication. The moc output is included after it because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstDialogBuilder)
#include "tst_dialogbuilder.moc"
