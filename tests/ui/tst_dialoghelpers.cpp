// The helpers every window shares: the clock label, the deletion prompt, the integer and non-blank
// field validation and the two colour controls, driven on real widgets with scripted message boxes.
#include "platform/clock.h"
#include "profile/settingssection.h"
#include "store/docresult.h"
#include "testsupport.h"
#include "ui/dialoghelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

// Drives the shared dialog helpers on real Qt widgets and checks three things after each call: the
// value returned, the state left in the widget and the message boxes recorded by the fixture. The
// validation, deletion and store message tests are table driven: a _data slot fills the rows and
// its test runs once for each of them. The init and cleanup slots surround every row, so the box
// counts start from a new fixture. Tests that expect a box check the count before they read the
// first entry.
class TstDialogHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void parseLeadingInt_data();
    void parseLeadingInt();
    void integerField_data();
    void integerField();
    void nonBlank_data();
    void nonBlank();
    void confirmDeletion_data();
    void confirmDeletion();
    void clockLabel();
    void colourControls();
    void docMessages_data();
    void docMessages();

private:
    // A window with one edit, shown, so the focus can be checked.
    QLineEdit* MakeEdit(const QString& text);

    // Declared before m_window, so plain member destruction also takes the window down first, the
    // order cleanup uses.
    std::unique_ptr<CShellFixture> m_fx;
    // Owns the edits made by MakeEdit through Qt parenting. A second MakeEdit call replaces the
    // window and leaves earlier edit pointers dangling.
    std::unique_ptr<QWidget> m_window;
};

// Qt Test calls this before every data row, not once per test function, so recorded boxes cannot
// carry over from row to row.
void TstDialogHelpers::init() {
    m_fx = std::make_unique<CShellFixture>();
    // clockLabel compares English day and month names and an AM suffix, which must not depend on
    // the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstDialogHelpers::cleanup() {
    // The window goes while the fixture still exists, then the fixture itself. Only after both are
    // gone does the check below look for top-level widgets still visible, so a helper that leaves
    // a window open fails its own row.
    m_window.reset();
    m_fx.reset();
    QCOMPARE(VisibleTopLevels(), QStringList());
}

// Returns the second of two edits; m_window owns both, so the caller must not delete the result.
QLineEdit* TstDialogHelpers::MakeEdit(const QString& text) {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    auto* other = new QLineEdit(m_window.get());
    auto* edit = new QLineEdit(text, m_window.get());
    layout->addWidget(other);
    layout->addWidget(edit);
    m_window->show();
    // Focus starts on the other edit. A later check that focusWidget() is the tested edit can then
    // pass only if the validator moved the focus there.
    other->setFocus();
    return edit;
}

void TstDialogHelpers::parseLeadingInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits then letters read up to the letters") << "12abc" << 12;
    QTest::newRow("letters only read as 0") << "abc" << 0;
    // Blanks and the tab are skipped, the sign is taken, 7 is read and the x ends the number: -7.
    QTest::newRow("leading blanks and a sign") << "  \t-7x" << -7;
    QTest::newRow("a plus sign") << "+42" << 42;
    QTest::newRow("a sign without digits reads as 0") << "-" << 0;
    QTest::newRow("digits after a blank are not read") << "1 2" << 1;
    // 99999999999 is far beyond INT_MAX (2147483647). The result has to stop at the limit and not
    // wrap round to an unrelated value; the next row is the same check at the negative end.
    QTest::newRow("too large a number is held at the top") << "99999999999" << INT_MAX;
    QTest::newRow("too small a number is held at the bottom") << "-99999999999" << INT_MIN;
}

void TstDialogHelpers::parseLeadingInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ParseLeadingInt(text), value);
}

// Rows are judged against the range 1 to 31 that integerField passes. The blank message comes with
// help context 144 and the range message with 145; rows that pass have an empty message and a
// context that is not compared.
void TstDialogHelpers::integerField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message"); // empty: no box
    QTest::addColumn<int>("helpContext");
    QTest::newRow("12abc validates as 12") << "12abc" << true << 12 << QString() << 0;
    QTest::newRow("letters read as 0 and fail a range without 0")
        << "abc" << false << 0 << "Day must be between 1 and 31" << 145;
    QTest::newRow("an empty field shows the blank message")
        << "" << false << 0 << "Day must not be blank" << 144;
    // Emptiness is decided on the raw text, so one space gets past the blank check, reads as 0 and
    // fails the range instead.
    QTest::newRow("a single blank is not empty: it reads as 0")
        << " " << false << 0 << "Day must be between 1 and 31" << 145;
    QTest::newRow("above the range") << "32" << false << 32 << "Day must be between 1 and 31" << 145;
    QTest::newRow("the range ends are inside") << "31" << true << 31 << QString() << 0;
}

void TstDialogHelpers::integerField() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QString, message);
    QFETCH(int, helpContext);
    QLineEdit* edit = MakeEdit(text);
    // A start value that no row expects, so the comparison below proves the helper wrote the
    // result. It does so on failure too: "32" is refused, yet 32 is stored.
    int result = -99;
    QCOMPARE(ValidateIntField(edit, 1, 31, 328, 329, result), ok);
    QCOMPARE(result, value);
    if (message.isEmpty()) {
        QCOMPARE(m_fx->boxes->Shown().size(), 0);
        return;
    }
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    const SMessageBox& box = m_fx->boxes->Shown().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.helpContext, helpContext);
    QCOMPARE(m_window->focusWidget(), edit);
    // The whole text is selected, so the user's next key replaces the refused entry. For the empty
    // field both sides are empty strings.
    QCOMPARE(edit->selectedText(), text);
}

void TstDialogHelpers::nonBlank_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("three spaces fail and empty the edit") << "   " << false;
    QTest::newRow("every kind of white space fails") << " \t\r\n\v\f" << false;
    QTest::newRow("an empty text fails") << "" << false;
    // Outer blanks are accepted and kept: the test expects the edit to hold "  Lunch  " unchanged
    // afterwards.
    QTest::newRow("a word between blanks passes") << "  Lunch  " << true;
}

void TstDialogHelpers::nonBlank() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QLineEdit* edit = MakeEdit(text);
    // The text to judge is passed apart from the edit. The edit is the widget that gets cleared
    // and focused when that text holds nothing but white space.
    QCOMPARE(ValidateNonBlank(edit, text, 234), ok);
    if (ok) {
        QCOMPARE(m_fx->boxes->Shown().size(), 0);
        QCOMPARE(edit->text(), text);
        return;
    }
    QCOMPARE(edit->text(), QString());
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    QCOMPARE(m_fx->boxes->Shown().first().text, QStringLiteral("Description must not be blank"));
    QCOMPARE(m_fx->boxes->Shown().first().icon, MsgIcon::Warning);
    QCOMPARE(m_fx->boxes->Shown().first().helpContext, 144);
    QCOMPARE(m_window->focusWidget(), edit);
}

// An answer of 0 means that none is scripted, which suits only the row that expects no box.
void TstDialogHelpers::confirmDeletion_data() {
    QTest::addColumn<int>("confirmSetting"); // -1: never written
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deletes");
    QTest::addColumn<QString>("question"); // empty: no box
    QTest::newRow("ConfirmDeletions 0 deletes without a question") << 0 << 3 << 0 << true << QString();
    // With the setting never written, the question still appears, so asking is the default.
    QTest::newRow("one event asks the singular, Yes deletes")
        << -1 << 1 << int(MsgResult::Yes) << true << "Delete selected event?";
    QTest::newRow("three events ask the plural once, Yes deletes")
        << -1 << 3 << int(MsgResult::Yes) << true << "Delete selected events?";
    QTest::newRow("No keeps the events") << 1 << 1 << int(MsgResult::No) << false << "Delete selected event?";
    QTest::newRow("Cancel keeps the events")
        << 1 << 3 << int(MsgResult::Cancel) << false << "Delete selected events?";
}

void TstDialogHelpers::confirmDeletion() {
    QFETCH(int, confirmSetting);
    QFETCH(int, count);
    QFETCH(int, answer);
    QFETCH(bool, deletes);
    QFETCH(QString, question);
    // -1 skips the write and leaves the default in force; 0 and 1 are stored as false and true.
    if (confirmSetting >= 0)
        QVERIFY(CSettingsSection::WriteConfirmDeletions(confirmSetting != 0));
    // The answer has to be queued first, because ConfirmDeletion shows its box and returns the
    // decision within one call.
    if (answer)
        m_fx->boxes->Answer(MsgResult(answer));
    QCOMPARE(ConfirmDeletion(nullptr, count), deletes);
    if (question.isEmpty()) {
        QCOMPARE(m_fx->boxes->Shown().size(), 0);
        return;
    }
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    const SMessageBox& box = m_fx->boxes->Shown().first();
    QCOMPARE(box.text, question);
    QCOMPARE(box.icon, MsgIcon::Question);
    QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(box.helpContext, 146);
    QCOMPARE(box.title, QString()); // the program's title
    QCOMPARE(m_fx->boxes->Unanswered(), 0);
}

void TstDialogHelpers::clockLabel() {
    SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(1999, 3, 1), QTime(10, 15, 2))));
    QWidget window;
    auto* label = new QLabel(&window);
    // The helper is given the number 1051 and finds the label by the object name "id_1051";
    // without this name the label would keep its text.
    label->setObjectName(QStringLiteral("id_1051"));
    UpdateClockLabel(&window, 1051);
    QCOMPARE(label->text(), QStringLiteral("[Monday, March 1, 1999 10:15:02 AM]"));
    // A window without the control is left alone.
    QWidget other;
    auto* unrelated = new QLabel(QStringLiteral("keep"), &other);
    UpdateClockLabel(&other, 1051);
    QCOMPARE(unrelated->text(), QStringLiteral("keep"));
}

void TstDialogHelpers::colourControls() {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Right mouse click Calendar or Events for menu"), &window);
    auto* edit = new QLineEdit(QStringLiteral("Tuesday, February 10, 2015"), &window);
    edit->setReadOnly(true);
    // Taken before either Attach call, so the expected colours come from a palette the controls
    // have not touched.
    const QPalette base = window.palette();
    CHighlightStatic::Attach(label);
    CWindowColorEdit::Attach(edit);
    // Highlighted text on a highlight bar.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), base.color(QPalette::Highlight));
    QCOMPARE(label->palette().color(QPalette::WindowText), base.color(QPalette::HighlightedText));
    // The window colours whatever the state: read-only or disabled still looks like a white field.
    edit->setEnabled(false);
    // Each state's colours are compared with the window's Active ones. The edit is both read-only
    // and disabled by now, the case in which a style would normally grey it.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(edit->palette().color(group, QPalette::Base), base.color(QPalette::Active, QPalette::Base));
        QCOMPARE(edit->palette().color(group, QPalette::Text), base.color(QPalette::Active, QPalette::Text));
    }
}

void TstDialogHelpers::docMessages_data() {
    QTest::addColumn<int>("code");
    // The codes travel through the table as int and are cast back to DocError in the test.
    QTest::newRow("NotFound") << int(DocError::NotFound);
    QTest::newRow("AccessDenied") << int(DocError::AccessDenied);
    QTest::newRow("IsFolder") << int(DocError::IsFolder);
    QTest::newRow("NotRegular") << int(DocError::NotRegular);
    QTest::newRow("BadPath") << int(DocError::BadPath);
    QTest::newRow("DiskFull") << int(DocError::DiskFull);
    QTest::newRow("ReadError") << int(DocError::ReadError);
    QTest::newRow("FailedToSave") << int(DocError::FailedToSave);
    QTest::newRow("NeedsNewerVersion") << int(DocError::NeedsNewerVersion);
    QTest::newRow("UnexpectedFormat") << int(DocError::UnexpectedFormat);
    QTest::newRow("BackupNotSaved (a warning on success)") << int(DocError::BackupNotSaved);
}

// Every entry of a store result in its own box, in order: its text, a warning, OK, the help contents.
void TstDialogHelpers::docMessages() {
    QFETCH(int, code);
    SDocResult result;
    result.ok = false;
    // The second entry has the same code in every row, so the UnexpectedFormat row holds that code
    // twice and must still produce two boxes, not one merged box.
    result.errors << SDocError{DocError(code), QStringLiteral("/cal/x.orv"), QStringLiteral("gone"), 7}
                  << SDocError{DocError::UnexpectedFormat, QStringLiteral("/cal/x.orv"), QString(), 0};
    ShowDocMessages(nullptr, result);
    QCOMPARE(m_fx->boxes->Shown().size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const SMessageBox& box = m_fx->boxes->Shown()[i];
        // Comparing with DocErrorText ties each box to its own entry, in order, without fixing the
        // wording here. Two empty texts would also agree, hence the last check that the first text
        // is not empty.
        QCOMPARE(box.text, DocErrorText(result.errors[i]));
        QCOMPARE(box.icon, MsgIcon::Warning);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.helpContext, 0);
    }
    QVERIFY(!m_fx->boxes->Shown()[0].text.isEmpty());
}

QTEST_MAIN(TstDialogHelpers)
#include "tst_dialoghelpers.moc"
