// The real message boxes: only their own buttons, F1 for the help context, what Escape and the close
// box answer, where a box without a shown owner stands, and long names shortened in the text.
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {

// Button texts in alphabetical order without the mnemonic mark '&', so a comparison does not
// depend on the order in which the platform style lays buttons out. Lists compared with the result
// must be sorted too: Yes, No and Cancel are expected as "Cancel", "No", "Yes".
QStringList ButtonTexts(const QMessageBox* box) {
    QStringList texts;
    for (const QAbstractButton* b : box->buttons())
        texts << b->text().remove(u'&');
    texts.sort();
    return texts;
}

// No half of a character made of two UTF-16 units stands alone.
bool WholeCharacters(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        // The position is tested before the neighbour is read, so a pair cut at the very end or
        // start of the text returns false instead of indexing outside the string.
        if (s[i].isHighSurrogate() && (i + 1 == s.size() || !s[i + 1].isLowSurrogate()))
            return false;
        if (s[i].isLowSurrogate() && (i == 0 || !s[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

// Length of the longest stretch without white space, in UTF-16 units rather than characters:
// "/x/ab cd" gives 5, a character of two units counts as 2, and an empty text gives 0.
qsizetype LongestRun(const QString& s) {
    qsizetype longest = 0, run = 0;
    for (QChar c : s) {
        run = c.isSpace() ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest;
}

} // namespace

// Each _data slot fills the rows for the test slot of the same name. The tests that open a box
// first register a callback with WhenMessageBoxShows, then make the call that waits for an answer.
// The callback answers the box and leaves what it saw in locals, which are checked once the call
// has returned.
class TstMessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shortened_data();
    void shortened();
    void buttonsAndKeys_data();
    void buttonsAndKeys();
    void ownCaptions_data();
    void ownCaptions();
    void placement_data();
    void placement();
    void longNameInTheShownBox();

private:
    // Shared with the installed services, so the help contexts recorded through them can be read
    // here.
    std::shared_ptr<CFakeShell> m_shell;
};

// Qt Test runs this before every data row, so each row gets a new shell and help contexts left by
// an earlier row cannot upset the exact list comparisons.
void TstMessageBox::init() {
    m_shell = std::make_shared<CFakeShell>();
    SServices s;
    s.shell = m_shell; // the real message boxes
    InstallServices(s);
}

// Runs after every row, so a box left open is reported with the row that left it.
void TstMessageBox::cleanup() {
    InstallServices({});
    QCOMPARE(VisibleTopLevels(), QStringList());
}

void TstMessageBox::shortened_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<bool>("unchanged");
    const QString a5000(5000, u'a');
    QTest::newRow("a short text stays as it is") << "/home/ann/Family.orv was not found."
                                                 << "/home/ann/Family.orv"
                                                 << "was not found." << true;
    // The limit is inclusive: a run of kMaxShownRun units is left alone, which agrees with the <=
    // in the check of shortened texts.
    QTest::newRow("a name of exactly the longest run stays")
        << QString(kMaxShownRun, u'n') + QStringLiteral(" was not found.") << "nnn"
        << "n was not found." << true;
    // The path is a single run of 6 + 5000 + 8 = 5014 units, so the cut has to fall inside it
    // while both ends survive.
    QTest::newRow("a long name keeps its beginning and its end")
        << QStringLiteral("/home/") + a5000 + QStringLiteral("/cal.orv was not found.") << "/home/aaa"
        << "aaa/cal.orv was not found." << false;
    QTest::newRow("a long name inside a sentence keeps the words around it")
        << QStringLiteral("Save changes to /tmp/") + a5000 + QStringLiteral(".orv?")
        << "Save changes to /tmp/aaa"
        << "aaa.orv?" << false;
    // No run here is longer than 7 units ("/x/word", "end.orv"), so only the length of the whole
    // text, 500025 units, calls for a cut.
    QTest::newRow("a long name with blanks in it: the whole text is cut in its middle")
        << QStringLiteral("/x/") + QStringLiteral("word ").repeated(100000) +
               QStringLiteral("end.orv was not found.")
        << "/x/word word"
        << "word end.orv was not found." << false;
    // 300 characters make one run of 600 units. A cut after an odd number of units would split a
    // pair, which WholeCharacters detects.
    QTest::newRow("characters of two units are never cut")
        << QStringLiteral("\U0001F4C5").repeated(300) + QStringLiteral(" was not found.") << "\U0001F4C5"
        << "\U0001F4C5 was not found." << false;
}

void TstMessageBox::shortened() {
    QFETCH(QString, text);
    QFETCH(QString, starts);
    QFETCH(QString, ends);
    QFETCH(bool, unchanged);
    const QString shown = ShortenForMessage(text);
    // An unchanged text has no ellipsis, so the checks below would fail for it.
    if (unchanged) {
        QCOMPARE(shown, text);
        return;
    }
    QVERIFY2(shown.size() <= kMaxShownText, qPrintable(QString::number(shown.size())));
    QVERIFY(LongestRun(shown) <= kMaxShownRun);
    QVERIFY(shown.contains(QChar(0x2026)));
    // On failure only 40 units from the end in question are printed, as the texts can be long.
    QVERIFY2(shown.startsWith(starts), qPrintable(shown.left(40)));
    QVERIFY2(shown.endsWith(ends), qPrintable(shown.right(40)));
    QVERIFY(WholeCharacters(shown));
    // Shortening what is already short changes nothing.
    QCOMPARE(ShortenForMessage(shown), shown);
}

void TstMessageBox::buttonsAndKeys_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("action"); // "escape" or "close", after F1
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("answer");
    const int ok = int(MsgResult::Ok), cancel = int(MsgResult::Cancel);
    const QStringList okOnly{"OK"}, okCancel{"Cancel", "OK"}, yesNoCancel{"Cancel", "No", "Yes"};
    QTest::newRow("OK alone: Escape answers OK") << int(MsgButtons::Ok) << "escape" << okOnly << ok;
    QTest::newRow("OK alone: the close box answers OK") << int(MsgButtons::Ok) << "close" << okOnly << ok;
    QTest::newRow("OK and Cancel: Escape answers Cancel")
        << int(MsgButtons::OkCancel) << "escape" << okCancel << cancel;
    QTest::newRow("OK and Cancel: the close box answers Cancel")
        << int(MsgButtons::OkCancel) << "close" << okCancel << cancel;
    QTest::newRow("Yes, No and Cancel: Escape answers Cancel")
        << int(MsgButtons::YesNoCancel) << "escape" << yesNoCancel << cancel;
    QTest::newRow("Yes, No and Cancel: the close box answers Cancel")
        << int(MsgButtons::YesNoCancel) << "close" << yesNoCancel << cancel;
}

// The checks stand after AfxMessageBox because a failing QCOMPARE merely returns from the function
// it is in; inside the callback it would leave the box unanswered and the call waiting.
void TstMessageBox::buttonsAndKeys() {
    QFETCH(int, buttons);
    QFETCH(QString, action);
    QFETCH(QStringList, shown);
    QFETCH(int, answer);
    QStringList texts;
    bool active = false;
    QList<int> helpAfterF1;
    WhenMessageBoxShows([&](QMessageBox* box) {
        texts = ButtonTexts(box);
        active = QTest::qWaitForWindowActive(box);
        // F1 opens the help context and leaves the box open.
        QTest::keyClick(box, Qt::Key_F1);
        // Copied before the box is answered. Comparing the list again at the end shows that Escape
        // or closing asked for no further help.
        helpAfterF1 = m_shell->helpContexts;
        // If F1 had closed the box, there would be nothing left to answer.
        if (!box->isVisible())
            return;
        if (action == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    const MsgResult result = AfxMessageBox(nullptr, QStringLiteral("Please enter hour"), MsgIcon::Warning,
                                           MsgButtons(buttons), 144);
    QVERIFY(active);
    // The box's own buttons, no Help button.
    QCOMPARE(texts, shown);
    QCOMPARE(helpAfterF1, QList<int>{144});
    QCOMPARE(int(result), answer);
    QCOMPARE(m_shell->helpContexts, QList<int>{144});
}

void TstMessageBox::ownCaptions_data() {
    QTest::addColumn<QString>("pressed"); // a caption, or "escape"
    QTest::addColumn<int>("answer");
    QTest::newRow("the first") << "Save and replace it" << int(MsgResult::Yes);
    QTest::newRow("the second") << "Reload it" << int(MsgResult::No);
    QTest::newRow("the third") << "Keep it" << int(MsgResult::Cancel);
    QTest::newRow("Escape") << "escape" << int(MsgResult::Cancel);
}

// A box with captions of its own shows them on its buttons in order, each answering as the button it
// stands for; each button's accessible name is its caption.
void TstMessageBox::ownCaptions() {
    QFETCH(QString, pressed);
    QFETCH(int, answer);
    QStringList texts;
    QStringList names;
    WhenMessageBoxShows([&](QMessageBox* box) {
        texts = ButtonTexts(box);
        // A button without an accessible interface adds no name, so the comparison of names with
        // the three captions then fails.
        for (QAbstractButton* b : box->buttons())
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b))
                names << a->text(QAccessible::Name);
        names.sort();
        // "escape" equals no caption, so that row falls through to the key press after the loop.
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(u'&') == pressed) {
                b->click();
                // The click has answered the box, so Escape must not follow it.
                return;
            }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    SMessageBox box;
    box.text = QStringLiteral("home.orv was changed");
    box.buttons = MsgButtons::YesNoCancel;
    // The order matters: the captions stand for Yes, No and Cancel in turn. The '&' marks are
    // expected neither in the compared texts nor in the accessible names.
    box.captions = {QStringLiteral("&Save and replace it"), QStringLiteral("&Reload it"),
                    QStringLiteral("Keep it")};
    const MsgResult result = Services().messageBoxes->Show(nullptr, box);
    const QStringList captions{"Keep it", "Reload it", "Save and replace it"};
    QCOMPARE(texts, captions);
    QCOMPARE(names, captions);
    QCOMPARE(int(result), answer);
}

void TstMessageBox::placement_data() {
    QTest::addColumn<bool>("ownerShown");
    QTest::newRow("an owner not shown yet: the middle of the screen") << false;
    QTest::newRow("a shown owner: over the owner") << true;
}

void TstMessageBox::placement() {
    QFETCH(bool, ownerShown);
    // The owner stands in a corner of the screen, as the main window does before it is placed.
    QWidget owner;
    // The middle of this rectangle is near 149,99, well away from the middle of an ordinary
    // screen, so the two rows expect clearly different places.
    owner.setGeometry(0, 0, 300, 200);
    if (ownerShown) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }
    QPoint centre;
    WhenMessageBoxShows([&](QMessageBox* box) {
        // Read while the box is still open, since done() on the next line ends it.
        centre = box->frameGeometry().center();
        box->done(QMessageBox::Ok);
    });
    QCOMPARE(AfxMessageBox(&owner, QStringLiteral("/home/ann/missing.orv was not found.")), MsgResult::Ok);
    // The owner's frame is read where it really stands, so a window manager that moved it does not
    // upset the comparison.
    const QPoint expected = ownerShown ? owner.frameGeometry().center()
                                       : QGuiApplication::primaryScreen()->availableGeometry().center();
    // Allows for rounding of the centres: 2 across and 2 down adds up to 4 and passes, 3 and 2
    // makes 5 and fails.
    QVERIFY2((centre - expected).manhattanLength() <= 4,
             qPrintable(QStringLiteral("box at %1,%2; expected %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

void TstMessageBox::longNameInTheShownBox() {
    // A name of a million characters: the box lays out a shortened one.
    const QString name = QStringLiteral("/home/ann/") + QString(1000000, u'x') + QStringLiteral(".orv");
    QString text;
    WhenMessageBoxShows([&](QMessageBox* box) {
        text = box->text();
        box->done(QMessageBox::Ok);
    });
    QCOMPARE(AfxMessageBox(nullptr, name + QStringLiteral(" was not found.")), MsgResult::Ok);
    // The name is one run and may keep kMaxShownRun units; " was not found." adds 15, which leaves
    // 5 to spare.
    QVERIFY(text.size() <= kMaxShownRun + 20);
    QVERIFY(text.startsWith(QStringLiteral("/home/ann/xxx")));
    QVERIFY(text.endsWith(QStringLiteral("xxx.orv was not found.")));
}

QTEST_MAIN(TstMessageBox)
#include "tst_messagebox.moc"
