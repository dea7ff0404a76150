// The dialog builder: controls named by id and placed in dialog units, the closed height of drop-down
// lists, radio groups from each Group button, up-down arrows on the edit before them, label mnemonics,
// template tab order, Alt with an unclaimed letter typing nothing into an edit, and the report of a
// lookup by an id the window lacks.
#include "platform/widgets/updown.h"
#include "ui/dialogbuilder.h"
#include "ui/pagecontrols.h"
#include "ui/textfit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(SControlTemplate)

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
    void dialogUnitsRoundToTheNearestPixel_data();
    void dialogUnitsRoundToTheNearestPixel();
    void dropDownTakesOneLine();
    void radioGroupsRunFromGroupToGroup();
    void upDownStepsTheEditBeforeIt();
    void labelMnemonicFocusesTheNextControl();
    void tabOrderFollowsTheTemplate();
    void altWithAnUnclaimedLetterTypesNothing();
    void lookupOfAMissingIdIsReported_data();
    void lookupOfAMissingIdIsReported();
    void probeAndFoundLookupSayNothing();
    void captionsGetTheRoomTheyNeed_data();
    void captionsGetTheRoomTheyNeed();
    void windowGrowsWhereTheRoomRunsOut_data();
    void windowGrowsWhereTheRoomRunsOut();
    void runTimeTextGrowsTheWindow();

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

namespace {

// Pixels of a length in dialog units, worked out here from the rule: units * base / per, to the nearest
// pixel, halves up. whole: the same without the rounding, to tell whether a case shows it.
int Pixels(int units, int base, int per, bool whole = false) {
    const double exact = double(units) * base / per;
    return whole ? int(std::floor(exact)) : int(std::floor(exact + 0.5));
}

} // namespace

void TstDialogBuilder::dialogUnitsRoundToTheNearestPixel_data() {
    QTest::addColumn<QRect>("units"); // of a control; the dialog is as wide and high as the control
    QTest::newRow("1 unit") << QRect(1, 1, 1, 1);
    QTest::newRow("2 units") << QRect(2, 2, 2, 2);
    QTest::newRow("3 units") << QRect(3, 3, 3, 3);
    QTest::newRow("5, 7, 9 and 11 units") << QRect(5, 7, 9, 11);
    QTest::newRow("6, 10, 13 and 17 units") << QRect(6, 10, 13, 17);
    QTest::newRow("197, 117, 251 and 163 units") << QRect(197, 117, 251, 163);
}

void TstDialogBuilder::dialogUnitsRoundToTheNearestPixel() {
    QFETCH(QRect, units);
    static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Over many font sizes the base units take values that are no multiple of 4 or 8, where a length
    // falls between two pixels.
    bool roundedX = false;
    bool roundedY = false;
    for (int pixelSize = 7; pixelSize <= 24; ++pixelSize) {
        QWidget host;
        QFont font = host.font();
        font.setPixelSize(pixelSize);
        host.setFont(font);
        const QFontMetrics fm(font);
        // The average letter width and the line height, each to the nearest pixel.
        const int baseX = int(std::floor(fm.horizontalAdvance(kLetters) / 52.0 + 0.5));
        const int baseY = fm.height();
        SDialogTemplate t;
        t.id = 9001;
        t.w = units.width();
        t.h = units.height();
        // A label without a caption: the builder fits captions to their text, which would widen it.
        t.controls = {{40, CtlKind::Static, {}, units.x(), units.y(), units.width(), units.height()}};
        const QSize size = BuildDialog(&host, t);
        const auto x = [&](int u, bool whole = false) { return Pixels(u, baseX, 4, whole); };
        const auto y = [&](int u, bool whole = false) { return Pixels(u, baseY, 8, whole); };
        const QRect expected(x(units.x()), y(units.y()), x(units.width()), y(units.height()));
        const QRect got = GetDlgItem(&host, 40)->geometry();
        const QString where =
            QStringLiteral("pixel size %1, base %2 x %3: control at %4,%5 %6x%7, dialog %8x%9")
                .arg(pixelSize)
                .arg(baseX)
                .arg(baseY)
                .arg(got.x())
                .arg(got.y())
                .arg(got.width())
                .arg(got.height())
                .arg(host.width())
                .arg(host.height());
        QVERIFY2(got == expected, qPrintable(where));
        QVERIFY2(size == expected.size() && host.size() == expected.size(), qPrintable(where));
        for (const int u : {units.x(), units.width()})
            roundedX = roundedX || x(u) != x(u, true);
        for (const int u : {units.y(), units.height()})
            roundedY = roundedY || y(u) != y(u, true);
    }
    QVERIFY(roundedX);
    QVERIFY(roundedY);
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

namespace {

// Where a caption's text stands: a label's by its alignment, a button's centred.
QRect CaptionRect(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    const int need = label ? label->sizeHint().width() : w->width();
    const QRect g = w->geometry();
    const int x = label && (label->alignment() & Qt::AlignRight) ? g.right() + 1 - need : g.left();
    return QRect(x, g.top(), need, g.height());
}

} // namespace

void TstDialogBuilder::captionsGetTheRoomTheyNeed_data() {
    QTest::addColumn<QList<SControlTemplate>>("controls"); // the caption to fit is control 40
    QTest::addColumn<QString>("expect"); // "grows right", "grows left", "others give" or "button"
    const QString caption = QStringLiteral("A caption much wider than its box:");
    const auto label = [](int id, const QString& text, int x, int w, unsigned style = CtlStyle::None) {
        return SControlTemplate{id, CtlKind::Static, text, x, 10, w, 8, style};
    };
    const auto edit = [](int id, int x, int w) {
        return SControlTemplate{id, CtlKind::Edit, {}, x, 8, w, 14};
    };
    QTest::newRow("free room to the right")
        << QList<SControlTemplate>{label(40, caption, 4, 20), edit(41, 190, 100)} << "grows right";
    QTest::newRow("a field right beside it: the room on the left")
        << QList<SControlTemplate>{label(40, caption, 150, 20), edit(41, 171, 100)} << "grows left";
    QTest::newRow("a right-aligned caption grows to the left")
        << QList<SControlTemplate>{edit(41, 4, 100), label(40, caption, 200, 20, CtlStyle::Right)}
        << "grows left";
    QTest::newRow("no free room: a label with room to spare and a wide field give")
        << QList<SControlTemplate>{label(42, QStringLiteral("Ab"), 2, 40),
                                   label(40, QStringLiteral("A wider caption:"), 44, 20), edit(41, 66, 230)}
        << "others give";
    QTest::newRow("a label filled at run time moves aside whole")
        << QList<SControlTemplate>{label(40, caption, 4, 20), label(43, {}, 26, 14), edit(41, 250, 48)}
        << "moves aside";
    QTest::newRow("a push button grows into the gaps beside it")
        << QList<SControlTemplate>{{42, CtlKind::Button, QStringLiteral("&Left"), 4, 8, 40, 14},
                                   {40, CtlKind::Button, caption, 100, 8, 30, 14},
                                   {43, CtlKind::Button, QStringLiteral("&Right"), 256, 8, 40, 14}}
        << "button";
}

void TstDialogBuilder::captionsGetTheRoomTheyNeed() {
    QFETCH(QList<SControlTemplate>, controls);
    QFETCH(QString, expect);
    SDialogTemplate t;
    t.id = 9002;
    t.w = 300;
    t.h = 30;
    t.controls.assign(controls.begin(), controls.end());
    QWidget host;
    BuildDialog(&host, t);
    const CDialogUnits du(&host);
    QWidget* subject = GetDlgItem(&host, 40);
    const int space = subject->fontMetrics().horizontalAdvance(u' ');
    if (auto* button = qobject_cast<QPushButton*>(subject)) {
        // The whole caption inside the button, which stays clear of the others.
        QVERIFY(expect == QLatin1String("button"));
        QVERIFY(button->width() > du.X(30));
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
        QVERIFY2(text <= room, qPrintable(QStringLiteral("%1 of %2").arg(text).arg(room)));
        for (int id : {42, 43})
            QVERIFY(!GetDlgItem(&host, id)->geometry().intersects(button->geometry()));
        return;
    }
    auto* label = qobject_cast<QLabel*>(subject);
    QVERIFY(label);
    // The whole text fits, a space's width from every other control and inside the host.
    QVERIFY2(label->sizeHint().width() <= label->width(),
             qPrintable(QStringLiteral("%1 of %2").arg(label->sizeHint().width()).arg(label->width())));
    const QRect text = CaptionRect(label);
    QVERIFY(text.left() >= 0 && text.right() < host.width());
    for (const SControlTemplate& c : t.controls) {
        if (c.id == 40)
            continue;
        const QWidget* other = GetDlgItem(&host, c.id);
        const QRect o = qobject_cast<const QLabel*>(other) && !c.caption.isEmpty() ? CaptionRect(other)
                                                                                   : other->geometry();
        QVERIFY2(!text.adjusted(-space, 0, space, 0).intersects(o), qPrintable(QString::number(c.id)));
    }
    const int templateLeft = du.X(controls.value(0).id == 40 ? controls[0].x : controls[1].x);
    if (expect == QLatin1String("grows right"))
        QCOMPARE(label->x(), templateLeft);
    if (expect == QLatin1String("grows left"))
        QVERIFY(label->x() < du.X(controls.last().id == 40 ? controls.last().x : controls.first().x));
    if (expect == QLatin1String("others give")) {
        // The label with room to spare keeps its text whole; the field gave a part of its width.
        QVERIFY(GetDlgItemAs<QLabel>(&host, 42)->sizeHint().width() <= GetDlgItem(&host, 42)->width());
        QVERIFY(GetDlgItem(&host, 42)->width() < du.X(40) || GetDlgItem(&host, 41)->width() < du.X(230));
    }
    if (expect == QLatin1String("moves aside")) {
        // Its text comes later: the box stays whole, further right.
        QCOMPARE(GetDlgItem(&host, 43)->width(), du.X(14));
        QVERIFY(GetDlgItem(&host, 43)->x() > du.X(26));
    }
}

// A window whose captions need more room than it has grows as a layout would: the control widens (a
// wrapped text grows taller), the controls right of it (below it) move over by as much, those reaching
// across widen (grow taller), and so does the window. Captions that fit leave the template as it is.
void TstDialogBuilder::windowGrowsWhereTheRoomRunsOut_data() {
    QTest::addColumn<QString>("caption"); // of label 40
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("grows");
    QTest::newRow("a caption that fits") << QStringLiteral("&Name:") << false << false;
    QTest::newRow("a caption wider than the window")
        << QStringLiteral("A caption much wider than the whole of this little window:") << false << true;
    QTest::newRow("a wrapped text that fits") << QStringLiteral("Two words") << true << false;
    QTest::newRow("a wrapped text taller than its box")
        << QStringLiteral("A text that wraps onto many more lines than its box can show, in a narrow box, "
                          "one line after another and then some more")
        << true << true;
}

void TstDialogBuilder::windowGrowsWhereTheRoomRunsOut() {
    QFETCH(QString, caption);
    QFETCH(bool, wrapped);
    QFETCH(bool, grows);
    SDialogTemplate t;
    t.id = 9003;
    t.w = 120;
    t.h = 80;
    // The label with an edit right of it, a wide field below both, a hidden button and a visible one
    // further down on the right.
    t.controls = {{40, CtlKind::Static, caption, 4, 4, 24, wrapped ? 16 : 8},
                  {41, CtlKind::Edit, {}, 30, 4, 60, 12},
                  {43, CtlKind::Edit, {}, 4, 30, 112, 12},
                  {44, CtlKind::Button, QStringLiteral("&Hidden"), 66, 60, 50, 14, CtlStyle::Hidden},
                  {45, CtlKind::Button, QStringLiteral("&Close"), 66, 60, 50, 14}};
    QWidget host;
    const QSize size = BuildDialog(&host, t);
    const CDialogUnits du(&host);
    const QSize templateSize = du.Size(t.w, t.h);
    QCOMPARE(host.size(), size);
    auto* label = GetDlgItemAs<QLabel>(&host, 40);
    QVERIFY(label);
    QCOMPARE(label->wordWrap(), wrapped);
    const QRect was = QRect(du.X(4), du.Y(4), du.X(24), du.Y(wrapped ? 16 : 8));
    const int dx = size.width() - templateSize.width();
    const int dy = size.height() - templateSize.height();
    QCOMPARE(grows, dx > 0 || dy > 0);
    if (!grows) {
        QCOMPARE(label->geometry(), was);
        QCOMPARE(GetDlgItem(&host, 41)->geometry(), QRect(du.X(30), du.Y(4), du.X(60), du.Y(12)));
        return;
    }
    // Its text is whole in its box.
    if (wrapped) {
        QCOMPARE(dx, 0);
        QCOMPARE(label->height(), was.height() + dy);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    } else {
        QCOMPARE(dy, 0);
        QVERIFY(label->sizeHint().width() <= label->width());
    }
    // The edit beside it gave a quarter of its width and moved over by the rest (wrapped: stayed), the
    // wide field below widened (moved down), the buttons moved both ways as far as the window grew,
    // hidden or not.
    const QRect edit = GetDlgItem(&host, 41)->geometry();
    QCOMPARE(edit.right(), QRect(du.X(30), du.Y(4), du.X(60), du.Y(12)).right() + dx);
    QVERIFY(edit.width() >= du.X(60) - du.X(60) / 4);
    QVERIFY(edit.left() >= label->x() + label->width());
    QCOMPARE(GetDlgItem(&host, 43)->geometry(), QRect(du.X(4), du.Y(30) + dy, du.X(112) + dx, du.Y(12)));
    for (int id : {44, 45})
        QCOMPARE(GetDlgItem(&host, id)->geometry(), QRect(du.X(66) + dx, du.Y(60) + dy, du.X(50), du.Y(14)));
    for (QWidget* w : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(host.rect().contains(w->geometry()), qPrintable(w->objectName()));
}

// A label filled at run time that turns out wider than its box (the clock, once its widest text is
// known) moves the label beside it over, and the window grows with it.
void TstDialogBuilder::runTimeTextGrowsTheWindow() {
    SDialogTemplate t;
    t.id = 9004;
    t.w = 120;
    t.h = 20;
    t.controls = {{50, CtlKind::Static, {}, 4, 4, 60, 8},
                  {51, CtlKind::Static, QStringLiteral("Right click for a menu"), 56, 4, 60, 8}};
    QWidget host;
    const QSize size = BuildDialog(&host, t);
    auto* clock = GetDlgItemAs<QLabel>(&host, 50);
    auto* hint = GetDlgItemAs<QLabel>(&host, 51);
    const QString text = QStringLiteral("[Wednesday, September 24, 2025 10:48:58 AM]");
    SetWidestText(clock, clock->fontMetrics().horizontalAdvance(text));
    RefitControlTexts(&host);
    clock->setText(text);
    QVERIFY(host.width() > size.width());
    QCOMPARE(host.minimumSize(), host.maximumSize());
    const int space = clock->fontMetrics().horizontalAdvance(u' ');
    QVERIFY(clock->x() + clock->sizeHint().width() + space <= hint->x());
    QVERIFY(clock->sizeHint().width() <= clock->width());
    QVERIFY(hint->x() + hint->sizeHint().width() <= host.width());
}

// The macro supplies main with a QApplication. The moc output is included after it because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstDialogBuilder)
#include "tst_dialogbuilder.moc"
