// The print options and margins dialogs driven by control id: the fields from a fresh or a stored
// profile, the day fields of the daily format, the validation messages with their focus, what OK stores,
// the font chooser and the margins dialog, the clock, and each control's accessible name.
#include "dialogs/marginsdlg.h"
#include "dialogs/printoptionsdlg.h"
#include "model/calendar.h"
#include "platform/clock.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/printdialogs.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "quietwarnings.h"
#include "res/helpids.h"
#include "res/ids_print.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/propertysheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using namespace PrintOptionsIds;

// Answers the font chooser from the test and counts its runs.
class CFakeFontChooser final : public CDesktopPrintDialogs {
public:
    // The font on offer is kept before the answer is looked at, so a cancelled run shows it too.
    // On cancel the caller's font stays as it was.
    bool ChooseFont(QFont& font, QWidget*) override {
        ++runs;
        offered = font;
        if (!answer)
            return false;
        font = *answer;
        return true;
    }
    // No value means that the user cancels.
    std::optional<QFont> answer;
    // The font the dialog passed in on the last run.
    QFont offered;
    int runs = 0;
};

// An invalid date becomes a word instead of an empty text, so a failed comparison says what was
// found. Valid dates read like 2000-02-29.
QString DateText(const COleDateTime& d) {
    return d.IsValid() ? ToQDate(d).toString(Qt::ISODate) : QStringLiteral("invalid");
}

// Reads the date back from the profile, independently of the dialog that wrote it.
QString StoredDate(const char* section) {
    return DateText(CProfile::GetProfileDate(QString::fromLatin1(section)));
}

// The default of -1 stands for "not there". A stored Status of 0 therefore counts as an existing
// section.
bool HasSection(const char* section) {
    return CProfile::GetProfileInt(QString::fromLatin1(section), QStringLiteral("Status"), -1) != -1;
}

QLineEdit* Edit(const QWidget* host, int id) {
    return GetDlgItemAs<QLineEdit>(host, id);
}

QComboBox* Combo(const QWidget* host, int id) {
    return GetDlgItemAs<QComboBox>(host, id);
}

// click() has no effect on a disabled button, so a control that should be usable and is not shows
// up in the checks that follow.
void Click(const QWidget* host, int id) {
    GetDlgItemAs<QAbstractButton>(host, id)->click();
}

// Finds the control that has the focus, or would have it once the window is active.
int FocusedId(const QWidget* window) {
    QWidget* w = QApplication::focusWidget();
    // A test window does not always become the active one, and then the application has no focus
    // widget or one in another window. The window itself still remembers which child was given the
    // focus.
    if (!w || w->window() != window)
        w = window->focusWidget();
    return GetDlgCtrlID(w);
}

// Fills the date fields: month 1..12, day and year as typed.
void SetDate(QWidget* dialog, bool from, int month, const QString& day, const QString& year) {
    // The list is indexed from 0, so May, month 5, is index 4.
    Combo(dialog, from ? kFromMonth : kToMonth)->setCurrentIndex(month - 1);
    // Day and year stay strings so that a test can enter blanks and values out of range, such as
    // "" or "32".
    Edit(dialog, from ? kFromDay : kToDay)->setText(day);
    Edit(dialog, from ? kFromYear : kToYear)->setText(year);
}

} // namespace

// The dialogs are shown without a modal loop and worked through their control ids. A click runs
// the dialog's own code before it returns, so the results can be checked on the next line.
class TstPrintDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void freshProfileShowsThisMonth();
    void dayFieldsFollowTheFormat();
    void previewCaptionHasItsHelp();
    void storedRangeAndFormat_data();
    void storedRangeAndFormat();
    void okStoresTheRange_data();
    void okStoresTheRange();
    void validation_data();
    void validation();
    void setFontWritesThePrinterFont();
    void setMarginsRunsTheMarginsDialog();
    void clockAndAccessibleNames();
    void templatesHoldTheNamedControls_data();
    void templatesHoldTheNamedControls();
    void fontChooserHasNoEffects();

    void marginsFromTheProfile();
    void marginsValidation_data();
    void marginsValidation();
    void marginsOkWritesUnitAndNumbers();
    void marginsCancelWritesNothing();

private:
    // A new, empty profile for each row.
    std::unique_ptr<QTemporaryDir> m_profile;
    // Kept by its own type so that a test can move the time forward.
    std::shared_ptr<CFakeClock> m_clock;
    std::shared_ptr<CScriptedMessageBoxes> m_boxes;
    std::shared_ptr<CScriptedModalRunner> m_modal;
    // Stands in for the font chooser in all tests but the one that works the real chooser.
    std::shared_ptr<CFakeFontChooser> m_fonts;
    // The options dialog writes the chosen font into this object, so it has to outlive the dialog.
    SPrinterFont m_font;
};

// Runs before each data row as well as each test.
void TstPrintDialogs::init() {
    QuietSizeHintWarnings();
    m_profile = std::make_unique<QTemporaryDir>();
    QVERIFY(m_profile->isValid());
    CProfile::SetProfileRoot(m_profile->path());
    // A day in the middle of a month of 31 days keeps the three defaults apart: today is the 17th,
    // the month starts on the 1st and ends on the 31st.
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(2024, 5, 17), QTime(10, 30)));
    SetClock(m_clock);
    m_boxes = std::make_shared<CScriptedMessageBoxes>();
    m_modal = std::make_shared<CScriptedModalRunner>();
    SServices s;
    s.messageBoxes = m_boxes;
    s.modal = m_modal;
    // Message boxes and modal dialogs are answered from queues, so nothing waits for a user.
    InstallServices(s);
    m_fonts = std::make_shared<CFakeFontChooser>();
    InstallPrintDialogs(m_fonts);
    // The test object is shared by all rows, and a font set by one would otherwise reach the next.
    m_font = SPrinterFont();
    // Month names and the long date depend on the locale; the tests expect "January" and "May".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The dialogs live on the stack of their tests and are gone by now. What is left is to put the
// shared services back and then to check, in this order, because a failed check returns at once.
void TstPrintDialogs::cleanup() {
    // Taken before the services are removed. A test that left a box unanswered or met a dialog
    // without a script fails at the end.
    const int unanswered = m_boxes->Unanswered();
    const int unscripted = m_modal->Unscripted();
    InstallPrintDialogs(nullptr);
    InstallServices({});
    SetClock(nullptr);
    CProfile::SetProfileRoot({});
    m_profile.reset();
    // Runs the deletions that deleteLater() has put off, so that only windows really left open are
    // found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
    QCOMPARE(unanswered, 0);
    QCOMPARE(unscripted, 0);
}

void TstPrintDialogs::freshProfileShowsThisMonth() {
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    // isVisible() is false for each child of a window that is not shown, so the dialog must be
    // shown before the visibility checks.
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
    // The plain print caption comes without a help topic; previewCaptionHasItsHelp covers the
    // other case.
    QCOMPARE(dialog.property("helpContext").toInt(), 0);
    QVERIFY(GetDlgItemAs<QAbstractButton>(&dialog, kMonthly)->isChecked());
    QCOMPARE(Combo(&dialog, kFromMonth)->count(), 12);
    QCOMPARE(Combo(&dialog, kFromMonth)->itemText(0), QStringLiteral("January"));
    // With no stored range both ends start in the month of the test clock, May 2024.
    QCOMPARE(Combo(&dialog, kFromMonth)->currentText(), QStringLiteral("May"));
    QCOMPARE(Edit(&dialog, kFromYear)->text(), QStringLiteral("2024"));
    QCOMPARE(Combo(&dialog, kToMonth)->currentText(), QStringLiteral("May"));
    QCOMPARE(Edit(&dialog, kToYear)->text(), QStringLiteral("2024"));
    // Monthly is the default and uses whole months, so the day fields and their spin buttons are
    // hidden.
    for (int id : {kFromDay, kFromDaySpin, kToDay, kToDaySpin}) {
        QVERIFY2(!GetDlgItem(&dialog, id)->isVisible(), qPrintable(QString::number(id)));
        // Disabled as well as hidden, which also keeps them out of reach of the keyboard.
        QVERIFY(!GetDlgItem(&dialog, id)->isEnabled());
    }
    // The dialog reads the profile but writes nothing until OK.
    QVERIFY(!HasSection("PrintFromDate"));
}

void TstPrintDialogs::dayFieldsFollowTheFormat() {
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    // On a fresh profile the daily format offers today to the last day of the month.
    Click(&dialog, kDaily);
    for (int id : {kFromDay, kFromDaySpin, kToDay, kToDaySpin}) {
        QVERIFY(GetDlgItem(&dialog, id)->isVisible());
        QVERIFY(GetDlgItem(&dialog, id)->isEnabled());
    }
    // Filled in although the fields were hidden until the click: from today, the 17th, to the end
    // of May.
    QCOMPARE(Edit(&dialog, kFromDay)->text(), QStringLiteral("17"));
    QCOMPARE(Edit(&dialog, kToDay)->text(), QStringLiteral("31"));
    // Switching back and forth must work more than once; the fields go and come with the format.
    Click(&dialog, kMonthly);
    QVERIFY(!GetDlgItem(&dialog, kFromDay)->isVisible());
    QVERIFY(!GetDlgItem(&dialog, kToDaySpin)->isEnabled());
    Click(&dialog, kDaily);
    QVERIFY(GetDlgItem(&dialog, kToDaySpin)->isVisible());
}

void TstPrintDialogs::previewCaptionHasItsHelp() {
    // The caption's string id decides the title and the help topic together.
    CPrintOptionsDlg dialog(kStrPrintPreview, m_font);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview"));
    QCOMPARE(dialog.property("helpContext").toInt(), kHelpPrintPreview);
}

// A stored range is used only if both dates exist, both are real and they are in order. Otherwise
// both ends fall back, to 17 May 2024 and 31 May 2024.
void TstPrintDialogs::storedRangeAndFormat_data() {
    QTest::addColumn<int>("format");   // stored "PrintFormat", -1 for none
    QTest::addColumn<QString>("from"); // stored date, empty for none
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("daily");        // the daily format is chosen
    QTest::addColumn<QString>("shownFrom"); // month day year in the fields
    QTest::addColumn<QString>("shownTo");
    // The good case: each field shows exactly what was stored.
    QTest::newRow("stored daily range") << 1 << "2000-03-05"
                                        << "2000-04-09" << true << "3 5 2000"
                                        << "4 9 2000";
    // Only the format falls back to monthly here; the range is still taken from the profile.
    QTest::newRow("PrintFormat 3 reads as monthly") << 3 << "2000-03-05"
                                                    << "2000-04-09" << false << "3 5 2000"
                                                    << "4 9 2000";
    // The stored end lies nine days before the start, so neither of the two dates is used.
    QTest::newRow("reversed range: this month") << 0 << "2000-03-10"
                                                << "2000-03-01" << false << "5 17 2024"
                                                << "5 31 2024";
    QTest::newRow("reversed range, daily: today on") << 1 << "2000-03-10"
                                                     << "2000-03-01" << true << "5 17 2024"
                                                     << "5 31 2024";
    // One impossible date is enough to drop the other, valid one.
    QTest::newRow("31 February stored: this month") << 0 << "2000-02-31"
                                                    << "2000-03-01" << false << "5 17 2024"
                                                    << "5 31 2024";
    // A range with one end missing is treated like no range.
    QTest::newRow("only a from date: this month") << 0 << "2000-03-10"
                                                  << "" << false << "5 17 2024"
                                                  << "5 31 2024";
}

void TstPrintDialogs::storedRangeAndFormat() {
    QFETCH(int, format);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, daily);
    QFETCH(QString, shownFrom);
    QFETCH(QString, shownTo);
    // With -1 the key is left out altogether, which is not the same as storing a 0.
    if (format >= 0)
        CProfile::WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PrintFormat"), format);
    // Writes the profile entries one by one instead of through a date type, so that an impossible
    // date such as 2000-02-31 can be stored.
    const auto store = [](const char* section, const QString& text) {
        // An empty text leaves the section out, which stands for a date that was never saved.
        if (text.isEmpty())
            return;
        const QStringList f = text.split(u'-');
        const QString s = QString::fromLatin1(section);
        CProfile::WriteProfileInt(s, QStringLiteral("Status"), 0);
        CProfile::WriteProfileInt(s, QStringLiteral("Year"), f[0].toInt());
        CProfile::WriteProfileInt(s, QStringLiteral("Month"), f[1].toInt());
        CProfile::WriteProfileInt(s, QStringLiteral("Day"), f[2].toInt());
    };
    // Must come before the dialog is made, because it reads the profile on creation.
    store("PrintFromDate", from);
    store("PrintToDate", to);
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    QCOMPARE(GetDlgItemAs<QAbstractButton>(&dialog, kDaily)->isChecked(), daily);
    QCOMPARE(GetDlgItem(&dialog, kFromDay)->isVisible(), daily);
    // Joins the three fields into one text such as "3 5 2000". The day is read from its field even
    // while that is hidden, so the monthly rows check it too.
    const auto shown = [&dialog](int month, int day, int year) {
        return QStringLiteral("%1 %2 %3")
            .arg(Combo(&dialog, month)->currentIndex() + 1)
            .arg(Edit(&dialog, day)->text(), Edit(&dialog, year)->text());
    };
    QCOMPARE(shown(kFromMonth, kFromDay, kFromYear), shownFrom);
    QCOMPARE(shown(kToMonth, kToDay, kToYear), shownTo);
}

// The monthly format stores from the first day of the first month to the last day of the last one;
// the daily format stores the days as typed.
void TstPrintDialogs::okStoresTheRange_data() {
    QTest::addColumn<bool>("daily");
    QTest::addColumn<int>("fromMonth");
    QTest::addColumn<QString>("fromDay");
    QTest::addColumn<int>("toMonth");
    QTest::addColumn<QString>("toDay");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The days 17 and 3 are out of order but hidden, so they do not matter. The end is the 29th
    // because 2000 is a leap year.
    QTest::newRow("monthly February 2000: the whole month") << false << 2 << "17" << 2 << "3"
                                                            << "2000-02-01"
                                                            << "2000-02-29";
    // The 31st exists in neither April nor June. The monthly format must accept it without a
    // message, since the user cannot see the field.
    QTest::newRow("monthly ignores an impossible hidden day") << false << 4 << "31" << 6 << "31"
                                                              << "2000-04-01"
                                                              << "2000-06-30";
    // The range crosses the end of February and keeps its days.
    QTest::newRow("daily takes the days") << true << 2 << "28" << 3 << "2"
                                          << "2000-02-28"
                                          << "2000-03-02";
    // Equal dates are a valid range; only an end before the start is refused.
    QTest::newRow("daily, one day") << true << 2 << "29" << 2 << "29"
                                    << "2000-02-29"
                                    << "2000-02-29";
}

void TstPrintDialogs::okStoresTheRange() {
    QFETCH(bool, daily);
    QFETCH(int, fromMonth);
    QFETCH(QString, fromDay);
    QFETCH(int, toMonth);
    QFETCH(QString, toDay);
    QFETCH(QString, from);
    QFETCH(QString, to);
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    // The format is chosen first, so the fields are then filled in the state the user would see.
    Click(&dialog, daily ? kDaily : kMonthly);
    SetDate(&dialog, true, fromMonth, fromDay, QStringLiteral("2000"));
    SetDate(&dialog, false, toMonth, toDay, QStringLiteral("2000"));
    Click(&dialog, kOk);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Not one message box: the values were accepted at the first try.
    QCOMPARE(m_boxes->Shown().size(), 0);
    QCOMPARE(DateText(dialog.GetFromDate()), from);
    QCOMPARE(DateText(dialog.GetToDate()), to);
    QCOMPARE(dialog.GetFormat(), daily ? 1 : 0);
    // The profile must hold the same range that the getters return, already widened for the
    // monthly format.
    QCOMPARE(StoredDate("PrintFromDate"), from);
    QCOMPARE(StoredDate("PrintToDate"), to);
    QCOMPARE(CSettingsSection::GetPrintFormat(), daily ? 1 : 0);
}

// Each row has a single fault, and names the message, its help topic and the field that must get
// the focus.
void TstPrintDialogs::validation_data() {
    QTest::addColumn<bool>("daily");
    QTest::addColumn<QStringList>("fields"); // from month, day, year, to month, day, year
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<int>("focus");
    // Day 31 passes as a day number; the date fails because April has 30 days. The focus goes to
    // the month, the first field of that date.
    QTest::newRow("daily, From 31 April") << true << QStringList{"4", "31", "2000", "5", "1", "2000"}
                                          << kStrDateInvalid << kHelpInvalidDate << kFromMonth;
    QTest::newRow("daily, To 30 February") << true << QStringList{"2", "1", "2000", "2", "30", "2000"}
                                           << kStrDateInvalid << kHelpInvalidDate << kToMonth;
    // One day too early is enough. When the order is wrong, the focus goes to the start of the
    // range.
    QTest::newRow("daily, To earlier than From") << true << QStringList{"3", "5", "2000", "3", "4", "2000"}
                                                 << kStrFromAfterTo << kHelpFromAfterTo << kFromMonth;
    // Both fields hold day 1 of 1900, so only the months are out of order. The row also shows that
    // the year 1900 itself is allowed.
    QTest::newRow("monthly, To month before From month")
        << false << QStringList{"3", "1", "1900", "2", "1", "1900"} << kStrFromAfterTo << kHelpFromAfterTo
        << kFromMonth;
    // A blank field has a message of its own, apart from the one for a number out of range.
    QTest::newRow("From year blank") << false << QStringList{"3", "1", "", "3", "1", "2000"} << kStrYearBlank
                                     << kHelpBlank << kFromYear;
    // Just above the allowed years; the row below tests 1899, just under them.
    QTest::newRow("To year 2101") << false << QStringList{"3", "1", "2000", "3", "1", "2101"} << kStrYearRange
                                  << kHelpRange << kToYear;
    QTest::newRow("From year 1899") << true << QStringList{"3", "1", "1899", "3", "1", "2000"}
                                    << kStrYearRange << kHelpRange << kFromYear;
    // The day is checked only for the daily format, in which the field can be seen.
    QTest::newRow("daily, From day blank")
        << true << QStringList{"3", "", "2000", "3", "1", "2000"} << kStrDayBlank << kHelpBlank << kFromDay;
    // Day 32 fails as a number, before the question whether March has such a day.
    QTest::newRow("daily, To day 32")
        << true << QStringList{"3", "1", "2000", "3", "32", "2000"} << kStrDayRange << kHelpRange << kToDay;
}

void TstPrintDialogs::validation() {
    QFETCH(bool, daily);
    QFETCH(QStringList, fields);
    QFETCH(int, message);
    QFETCH(int, helpContext);
    QFETCH(int, focus);
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    Click(&dialog, daily ? kDaily : kMonthly);
    // The six fields lie in the order month, day, year for the start and then the same for the
    // end.
    SetDate(&dialog, true, fields[0].toInt(), fields[1], fields[2]);
    SetDate(&dialog, false, fields[3].toInt(), fields[4], fields[5]);
    // The answer has to be waiting before the click, since the message box opens and closes inside
    // it.
    m_boxes->Answer(MsgResult::Ok);
    Click(&dialog, kOk);
    // A refused OK leaves the dialog open for a correction.
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_boxes->Shown().size(), 1);
    QCOMPARE(m_boxes->Shown().first().text, LoadString(message));
    QCOMPARE(m_boxes->Shown().first().icon, MsgIcon::Warning);
    QCOMPARE(m_boxes->Shown().first().helpContext, helpContext);
    // The user should land on the faulty field once the message is closed.
    QCOMPARE(FocusedId(&dialog), focus);
    // Nothing is stored, neither the range nor the format.
    QVERIFY(!HasSection("PrintFromDate"));
    QVERIFY(!HasSection("PrintToDate"));
    // The default of -1 comes back only if the format was never written. A dialog that stored the
    // format before checking the dates would fail here.
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PrintFormat"), -1), -1);
    // The refused OK left the dialog open, so the test closes it.
    dialog.reject();
}

void TstPrintDialogs::setFontWritesThePrinterFont() {
    // The height is the point size with a minus sign, so the chooser must be offered 11 points.
    m_font.height = -11;
    m_font.faceName = QStringLiteral("DejaVu Serif");
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    // Cancel: nothing changes.
    Click(&dialog, kSetFont);
    QCOMPARE(m_fonts->runs, 1);
    QCOMPARE(m_fonts->offered.pointSize(), 11);
    QCOMPARE(m_fonts->offered.family(), QStringLiteral("DejaVu Serif"));
    // The profile has no height yet, so the default of 99 comes back: a cancelled chooser writes
    // nothing.
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("PrinterFont"), QStringLiteral("Height"), 99), 99);
    QCOMPARE(m_font.height, -11);
    // OK: the description is replaced and all fourteen values written.
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    // From here on the fake accepts; the same dialog is used a second time.
    m_fonts->answer = chosen;
    Click(&dialog, kSetFont);
    // 14 points become -14, and the bold font gets weight 700 below.
    QCOMPARE(m_font.height, -14);
    QCOMPARE(m_font.weight, 700);
    QCOMPARE(m_font.faceName, QStringLiteral("DejaVu Sans Mono"));
    // Reading the profile back gives the same font, the face name included. The loop below then
    // checks that each number was really written and not just filled in by a default.
    QCOMPARE(ReadPrinterFont(), m_font);
    // Thirteen numbers; with the face name compared above they make up the fourteen. The default
    // of -99 marks a missing key.
    for (const char* name :
         {"Height", "Width", "Escapement", "Orientation", "Weight", "Italic", "Underline", "StrikeOut",
          "CharSet", "OutPrecision", "ClipPrecision", "Quality", "PitchAndFamily"})
        QVERIFY2(CProfile::GetProfileInt(QStringLiteral("PrinterFont"), QString::fromLatin1(name), -99) !=
                     -99,
                 name);
    dialog.reject();
}

void TstPrintDialogs::setMarginsRunsTheMarginsDialog() {
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    bool ran = false;
    // Queued before the click, because the button runs the margins dialog to its end before
    // click() returns.
    m_modal->Add([&ran](QDialog* margins) {
        ran = true;
        // Without a parent window.
        [&] {
            QVERIFY(qobject_cast<CMarginsDlg*>(margins));
            QVERIFY(!margins->parentWidget());
            QCOMPARE(margins->windowTitle(), QStringLiteral("Margins"));
        }();
        // Only the left margin is changed. The others keep the values the dialog opened with.
        GetDlgItemAs<QLineEdit>(margins, MarginsIds::kLeft)->setText(QStringLiteral("1"));
        // accept() checks and stores the numbers like the OK button, as the profile shows
        // afterwards.
        margins->accept();
        return int(margins->result());
    });
    Click(&dialog, kSetMargins);
    // Without this flag a button that opens nothing would show only as a wrong margin.
    QVERIFY(ran);
    QCOMPARE(ReadMargins().left, 1.0);
    dialog.reject();
}

void TstPrintDialogs::clockAndAccessibleNames() {
    CPrintOptionsDlg dialog(kStrPrint, m_font);
    dialog.show();
    const QString clock = GetDlgItemAs<QLabel>(&dialog, kClockLabel)->text();
    // The test clock does not move on its own, so the label and the expected text come from the
    // same moment.
    QCOMPARE(clock, u'[' + FormatLongDate(GetLocalNow()) + u' ' + FormatClockTime(GetLocalNow()) + u']');
    // The timer is found by its object name, which the dialog must go on using.
    auto* timer = dialog.findChild<QTimer*>(QStringLiteral("timer_6"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // A little over a minute, so the text has to change even if the label shows no seconds.
    m_clock->AddSecs(61);
    // Called directly, so the test need not wait a second for the timer.
    dialog.OnClockTick();
    QVERIFY(GetDlgItemAs<QLabel>(&dialog, kClockLabel)->text() != clock);

    // A spin button carries the name of the field it belongs to. The labels and buttons are known
    // by their visible text.
    const std::pair<int, const char*> names[] = {
        {kMonthly, "Monthly (graphical)"},
        {kDaily, "Daily (textual)"},
        {kFromLabel, "From:"},
        {kToLabel, "To:"},
        {kSetFont, "Set Font..."},
        {kSetMargins, "Set Margins..."},
        {kOk, "OK"},
        {kCancel, "Cancel"},
        {kFromMonth, "From month"},
        {kFromDay, "From day"},
        {kFromYear, "From year"},
        {kToMonth, "To month"},
        {kToDaySpin, "To day"},
        {kToYearSpin, "To year"},
    };
    for (const auto& [id, name] : names)
        QCOMPARE(GetDlgItem(&dialog, id)->accessibleName(), QString::fromLatin1(name));
    dialog.reject();

    // The names are there as soon as the dialog is built; it is never shown here.
    CMarginsDlg margins;
    const std::pair<int, const char*> marginNames[] = {
        {MarginsIds::kLeft, "Left"},     {MarginsIds::kTop, "Top"},
        {MarginsIds::kRight, "Right"},   {MarginsIds::kBottom, "Bottom"},
        {MarginsIds::kInches, "Inches"}, {MarginsIds::kCentimeters, "Centimeters"},
        {MarginsIds::kOk, "OK"},         {MarginsIds::kCancel, "Cancel"},
    };
    for (const auto& [id, name] : marginNames)
        QCOMPARE(GetDlgItem(&margins, id)->accessibleName(), QString::fromLatin1(name));
}

// One row for each control that the dialog code reaches by id, with the dialog it belongs to and
// the kind it must have.
void TstPrintDialogs::templatesHoldTheNamedControls_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    // The kind is stored as an int because the column is one, and the test casts it the same way
    // to compare.
    const auto row = [](const char* name, int templateId, int id, CtlKind kind) {
        QTest::newRow(name) << templateId << id << int(kind);
    };
    row("clock", kTemplateId, kClockLabel, CtlKind::Static);
    row("monthly", kTemplateId, kMonthly, CtlKind::RadioButton);
    row("daily", kTemplateId, kDaily, CtlKind::RadioButton);
    row("from label", kTemplateId, kFromLabel, CtlKind::Static);
    row("from month", kTemplateId, kFromMonth, CtlKind::DropList);
    row("from day", kTemplateId, kFromDay, CtlKind::Edit);
    row("from day spin", kTemplateId, kFromDaySpin, CtlKind::UpDown);
    row("from year", kTemplateId, kFromYear, CtlKind::Edit);
    row("from year spin", kTemplateId, kFromYearSpin, CtlKind::UpDown);
    row("to label", kTemplateId, kToLabel, CtlKind::Static);
    row("to month", kTemplateId, kToMonth, CtlKind::DropList);
    row("to day", kTemplateId, kToDay, CtlKind::Edit);
    row("to day spin", kTemplateId, kToDaySpin, CtlKind::UpDown);
    row("to year", kTemplateId, kToYear, CtlKind::Edit);
    row("to year spin", kTemplateId, kToYearSpin, CtlKind::UpDown);
    row("set font", kTemplateId, kSetFont, CtlKind::Button);
    row("set margins", kTemplateId, kSetMargins, CtlKind::Button);
    row("ok", kTemplateId, kOk, CtlKind::Button);
    row("cancel", kTemplateId, kCancel, CtlKind::Button);
    // From here on the rows look in the margins dialog's template.
    row("left", MarginsIds::kTemplateId, MarginsIds::kLeft, CtlKind::Edit);
    row("top", MarginsIds::kTemplateId, MarginsIds::kTop, CtlKind::Edit);
    row("right", MarginsIds::kTemplateId, MarginsIds::kRight, CtlKind::Edit);
    row("bottom", MarginsIds::kTemplateId, MarginsIds::kBottom, CtlKind::Edit);
    row("inches", MarginsIds::kTemplateId, MarginsIds::kInches, CtlKind::RadioButton);
    row("centimeters", MarginsIds::kTemplateId, MarginsIds::kCentimeters, CtlKind::RadioButton);
    row("margins ok", MarginsIds::kTemplateId, MarginsIds::kOk, CtlKind::Button);
    row("margins cancel", MarginsIds::kTemplateId, MarginsIds::kCancel, CtlKind::Button);
}

void TstPrintDialogs::templatesHoldTheNamedControls() {
    QFETCH(int, templateId);
    QFETCH(int, id);
    QFETCH(int, kind);
    const SDialogTemplate* t = FindDialogTemplate(templateId);
    // Stops here if there is no such template; the loop below would otherwise read through a null
    // pointer.
    QVERIFY(t);
    int found = 0;
    // Goes on after a hit, so that a second control with the same id is counted too.
    for (const SControlTemplate& c : t->controls)
        if (c.id == id) {
            ++found;
            QCOMPARE(int(c.kind), kind);
        }
    // None means that the control is gone. Two would make a lookup by id ambiguous.
    QCOMPARE(found, 1);
}

void TstPrintDialogs::fontChooserHasNoEffects() {
    // The real chooser, worked by a script: no underline or strike-out to choose, its font comes back.
    InstallPrintDialogs(nullptr);
    // Differs from the font the script picks in family and size, so the checks below cannot pass
    // without a change.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    bool checked = false;
    // The chooser runs through the modal service, so the script can work it like any other dialog.
    m_modal->Add([&checked](QDialog* dialog) {
        auto* chooser = qobject_cast<QFontDialog*>(dialog);
        // Starts from whether this is a font dialog at all, and each check box can then only turn
        // it to false.
        checked = chooser != nullptr;
        // isVisibleTo() asks whether a box would show together with the dialog, so it also works
        // while the dialog itself is not on screen.
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>())
            checked = checked && !box->isVisibleTo(dialog);
        if (chooser)
            chooser->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 15));
        dialog->accept();
        return int(QDialog::Accepted);
    });
    // PrintDialogs() gives the desktop version here, since the fake was removed above.
    QVERIFY(PrintDialogs().ChooseFont(font, nullptr));
    QVERIFY(checked);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSize(), 15);
}

// A stored margin outside 0 to 100 is read as 0, while a margin that was never stored gets the
// default of 0.5.
void TstPrintDialogs::marginsFromTheProfile() {
    const QString section = QStringLiteral("Margins");
    // Unit 1 stands for centimeters and 0 for inches.
    CProfile::WriteProfileInt(section, QStringLiteral("Unit"), 1);
    // Stored with six decimals and shown without the trailing zeros, as 2.54.
    CProfile::WriteProfileString(section, QStringLiteral("Left"), QStringLiteral("2.540000"));
    // Too large, as -1 below is too small; each of them shows as 0.
    CProfile::WriteProfileString(section, QStringLiteral("Top"), QStringLiteral("150"));
    CProfile::WriteProfileString(section, QStringLiteral("Right"), QStringLiteral("-1"));
    CMarginsDlg dialog;
    dialog.show();
    QVERIFY(GetDlgItemAs<QAbstractButton>(&dialog, MarginsIds::kCentimeters)->isChecked());
    QCOMPARE(Edit(&dialog, MarginsIds::kLeft)->text(), QStringLiteral("2.54"));
    QCOMPARE(Edit(&dialog, MarginsIds::kTop)->text(), QStringLiteral("0"));
    QCOMPARE(Edit(&dialog, MarginsIds::kRight)->text(), QStringLiteral("0"));
    // Bottom was not written above, so this is the default and not a number that was refused.
    QCOMPARE(Edit(&dialog, MarginsIds::kBottom)->text(), QStringLiteral("0.5"));
}

// The text must be a number as a whole, with a point as decimal sign, and both limits belong to
// the allowed range.
void TstPrintDialogs::marginsValidation_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    const QString number = QStringLiteral("Please enter a number.");
    const QString range = QStringLiteral("Please enter a number between 0 and 100.");
    QTest::newRow("letters") << int(MarginsIds::kLeft) << "wide" << number;
    // An empty field is not read as 0.
    QTest::newRow("blank") << int(MarginsIds::kTop) << "" << number;
    // A number at the start of the text is not enough.
    QTest::newRow("a number with a unit") << int(MarginsIds::kRight) << "1.5cm" << number;
    QTest::newRow("a decimal comma") << int(MarginsIds::kBottom) << "1,5" << number;
    QTest::newRow("150") << int(MarginsIds::kTop) << "150" << range;
    QTest::newRow("-1") << int(MarginsIds::kBottom) << "-1" << range;
    // 100 is the upper limit and still allowed; the blanks on both sides are ignored.
    QTest::newRow("100 and blanks around it") << int(MarginsIds::kLeft) << " 100 " << QString();
    QTest::newRow("zero") << int(MarginsIds::kRight) << "0" << QString();
    // Reads as 25, well inside the range.
    QTest::newRow("an exponent") << int(MarginsIds::kTop) << "2.5e1" << QString();
}

void TstPrintDialogs::marginsValidation() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CMarginsDlg dialog;
    dialog.show();
    // Only one field is changed. The other three keep the valid defaults, so a message can only
    // come from this one.
    Edit(&dialog, field)->setText(text);
    // A box is expected only in the rows that name a message; elsewhere the answer would be left
    // over.
    if (!message.isEmpty())
        m_boxes->Answer(MsgResult::Ok);
    Click(&dialog, MarginsIds::kOk);
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_boxes->Shown().size(), 0);
        // Inches are the default unit, stored as 0. The -1 would mean that OK wrote nothing.
        QCOMPARE(CProfile::GetProfileInt(QStringLiteral("Margins"), QStringLiteral("Unit"), -1), 0);
        return;
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_boxes->Shown().size(), 1);
    QCOMPARE(m_boxes->Shown().first().text, message);
    QCOMPARE(FocusedId(&dialog), field);
    // The refused text is selected as a whole, so the next key typed replaces it.
    QCOMPARE(Edit(&dialog, field)->selectedText(), text);
    // One bad number keeps everything back, the unit included.
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("Margins"), QStringLiteral("Unit"), -1), -1);
    dialog.reject();
}

void TstPrintDialogs::marginsOkWritesUnitAndNumbers() {
    CMarginsDlg dialog;
    dialog.show();
    for (int id : {MarginsIds::kLeft, MarginsIds::kTop, MarginsIds::kRight, MarginsIds::kBottom})
        Edit(&dialog, id)->setText(QStringLiteral("2.54"));
    // A different value here shows that each field is stored under its own name.
    Edit(&dialog, MarginsIds::kBottom)->setText(QStringLiteral("1"));
    // The unit does not convert the numbers: it only says how they are read.
    Click(&dialog, MarginsIds::kCentimeters);
    // The text is the same after the unit was switched to centimeters.
    QCOMPARE(Edit(&dialog, MarginsIds::kLeft)->text(), QStringLiteral("2.54"));
    Click(&dialog, MarginsIds::kOk);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString section = QStringLiteral("Margins");
    QCOMPARE(CProfile::GetProfileInt(section, QStringLiteral("Unit"), -1), 1);
    // Numbers are stored as text with six decimals, whatever was typed: "1" becomes "1.000000".
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("Left")), QStringLiteral("2.540000"));
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("Bottom")), QStringLiteral("1.000000"));
    const SMargins read = ReadMargins();
    // 2.54 read as centimeters is one inch. The comparison allows for rounding in the division.
    QVERIFY(qAbs(MarginInches(read, read.left) - 1.0) < 1e-6);
}

// Changes a number and the unit, so that either one would be noticed if Cancel stored it.
void TstPrintDialogs::marginsCancelWritesNothing() {
    CMarginsDlg dialog;
    dialog.show();
    Edit(&dialog, MarginsIds::kLeft)->setText(QStringLiteral("3"));
    Click(&dialog, MarginsIds::kCentimeters);
    Click(&dialog, MarginsIds::kCancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("Margins"), QStringLiteral("Unit"), -1), -1);
    // The default text comes back only if the key does not exist.
    QCOMPARE(
        CProfile::GetProfileString(QStringLiteral("Margins"), QStringLiteral("Left"), QStringLiteral("none")),
        QStringLiteral("none"));
}

// The application object made here is shared by all the tests, which is why init() and cleanup()
// have to set and reset everything that is global.
QTEST_MAIN(TstPrintDialogs)
#include "tst_printdialogs.moc"
