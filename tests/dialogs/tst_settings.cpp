// Tests of the Settings sheet: its pages and captions, each page's controls from the profile, the
// validation messages and their focus, the file pickers, nothing written on Cancel, the writes on OK in
// their order (a page never opened writes back what it read), the notification area and login start
// settings with the autostart entry, and the month view's command.
#include "maptranslator.h"
#include "testsupport.h"
#include "viewsfixture.h"

#include "dialogs/settingspages.h"
#include "dialogs/settingssheet.h"
#include "platform/autostart.h"
#include "platform/widgets/notificationarea.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/helpids.h"
#include "res/ids_settings.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"
#include "views/vantryview.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <algorithm>

using namespace ViewTest;

namespace {

// The profile section that the tests read and write directly. Going by section and value name
// instead of through CSettingsSection also pins the names under which the settings are stored.
const QString kSection = QStringLiteral("Settings");

// A profile value to set up: an integer or a text.
struct SStored {
    QString name;
    // The type held here decides how the value is stored and later compared: a QString goes
    // through the string calls, anything else is turned into an int. An empty QString() is still a
    // text, so it stands for a stored empty name and not for 0.
    QVariant value;
};

// Writes the values before a sheet is opened, since the sheet takes its controls from the profile.
// QVERIFY returns only from the function it is in, so a failed write ends this loop and marks the
// test as failed, but the caller goes on to its next statement.
void Store(const QList<SStored>& values) {
    for (const SStored& v : values) {
        if (v.value.typeId() == QMetaType::QString)
            QVERIFY(CProfile::WriteProfileString(kSection, v.name, v.value.toString()));
        else
            QVERIFY(CProfile::WriteProfileInt(kSection, v.name, v.value.toInt()));
    }
}

QByteArray ProfileBytes() {
    QFile file(CProfile::GetProfileFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

// The test tables carry lists of SStored as column values, and QtTest passes those around by their
// meta type.
Q_DECLARE_METATYPE(QList<SStored>)

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before and cleanup after each test function, and for a function with a
    // _data table around each row. Rows therefore do not share a sheet, a file picker or a
    // configuration folder.
    void init();
    void cleanup();

    void sheetAndPages();
    void freshProfileShowsDefaults();
    void controlsFromTheProfile_data();
    void controlsFromTheProfile();
    void blankFileNameKeepsThePage_data();
    void blankFileNameKeepsThePage();
    void whiteSpaceRemovedFromTheName();
    void longStoredNameShownInPartAndKept_data();
    void longStoredNameShownInPartAndKept();
    void specifyFile_data();
    void specifyFile();
    void specifiedThenAnotherChoiceKeepsTheStoredName();
    void cancelWritesNothing();
    void okWritesInOrder();
    void pageNeverOpenedWritesWhatItRead();
    void notificationAreaSettings_data();
    void notificationAreaSettings();
    void startAtLoginFollowsTheAutostartEntry_data();
    void startAtLoginFollowsTheAutostartEntry();
    void autostartEntryThatCannotBeWritten();
    void autostartEntryText_data();
    void autostartEntryText();
    void autostartCommentFollowsTheTranslation_data();
    void autostartCommentFollowsTheTranslation();
    void monthViewCommand();

private:
    // Shows a sheet as the command does; the Files page is made.
    std::unique_ptr<CSettingsSheet> Open();
    // The page of the sheet, made (shown) first.
    CPropertyPage* ShowPage(CSettingsSheet& sheet, int index);
    bool Checked(CPropertyPage* page, int id) const { return ::IsChecked(page, id); }
    // Gives the text as shown in the box, which is not always the stored name: the box is blank
    // when another choice is set, and a very long name is shown shortened.
    QString EditText(CPropertyPage* page, int id) const {
        return GetDlgItemAs<QPlainTextEdit>(page, id)->toPlainText();
    }

    CServicesFixture m_services;
    // Shared with the installed services, so a test can queue answers here and afterwards read the
    // requests that the pages made through the services.
    std::shared_ptr<CFakeFilePicker> m_files;
    // The user's configuration folder, where the autostart entry goes.
    std::unique_ptr<QTemporaryDir> m_config;
    // The value of XDG_CONFIG_HOME from before the test, put back by cleanup.
    QByteArray m_oldConfigHome;
};

void TestSettings::init() {
    // A fixed clock, so nothing in a test depends on the day it is run. This comes first, because
    // the lines below take the services it set up and replace one of them.
    m_services.Init(QDateTime(QDate(2000, 3, 15), QTime(10, 15, 2)));
    m_files = std::make_shared<CFakeFilePicker>();
    // Only the file picker is exchanged: the current services are taken, the one member is set,
    // and the result is installed again, which leaves the other services of the fixture in use.
    SServices s = Services();
    s.files = m_files;
    InstallServices(s);
    m_config = std::make_unique<QTemporaryDir>();
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    // The autostart entry goes below this folder. Without the redirection, the tests that press OK
    // would write or remove the real login entry of whoever runs them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    // Fixes the answer to whether the desktop has a notification area, so the Reminders page looks
    // the same on a build machine without one. notificationAreaSettings sets it again for its own
    // rows.
    SetNotificationAreaAvailable(true);
}

void TestSettings::cleanup() {
    // An empty optional takes back the fixed answer that init or a test had set.
    SetNotificationAreaAvailable(std::nullopt);
    // The variable is put back before the temporary folder is deleted, so it does not name a
    // folder that is gone.
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    m_config.reset();
    m_files.reset();
    m_services.Cleanup();
}

// The caller owns the sheet, and it is destroyed at the end of the test. Tests use Page(0)
// straight after this call, but must go through ShowPage for the controls of the other two pages,
// which are not made until they are shown.
std::unique_ptr<CSettingsSheet> TestSettings::Open() {
    auto sheet = std::make_unique<CSettingsSheet>();
    sheet->show();
    // Only a warning, because the QtTest macros return without a value and so cannot be used in a
    // function that returns the sheet. The test's own checks then decide.
    if (!QTest::qWaitForWindowExposed(sheet.get()))
        qWarning("the settings sheet was not shown");
    // The window has to be active for QApplication::focusWidget() to report a control on it, which
    // blankFileNameKeepsThePage relies on. The events are processed so that the activation has
    // arrived before the test goes on.
    sheet->activateWindow();
    QCoreApplication::processEvents();
    return sheet;
}

CPropertyPage* TestSettings::ShowPage(CSettingsSheet& sheet, int index) {
    // The sheet can refuse to change pages, as it does when the page being left has a file choice
    // without a file name. The result is then null and the old page stays active.
    if (!sheet.SetActivePage(index))
        return nullptr;
    // Lets the events queued by the page change run, so that the controls are shown and laid out
    // before a test asks about their visibility or position.
    QCoreApplication::processEvents();
    return sheet.Page(index);
}

void TestSettings::sheetAndPages() {
    auto sheet = Open();
    QCOMPARE(sheet->windowTitle(), QString("Settings"));
    QCOMPARE(sheet->OkButton()->text(), QString("&OK"));
    QCOMPARE(sheet->CancelButton()->text(), QString("&Cancel"));
    QCOMPARE(sheet->ActiveIndex(), 0);
    // The captions are read from the tab bar itself, so this checks what the user sees and the
    // order of the pages. The indexes 0, 1 and 2 used throughout the tests rest on that order.
    auto* tabs = sheet->findChild<QTabBar*>();
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Files", "Reminders", "Misc."}));
    // Only OK and Cancel: no Apply, no Help.
    QCOMPARE(sheet->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    // Each control's accessible name is its caption without the mnemonic; the file name boxes have names.
    const struct {
        int page;
        int id;
        QString name;
    } named[] = {
        {0, SettingsFilesIds::kLoadFile, "Load the following file on start-up:"},
        {0, SettingsFilesIds::kSpecifyFile, "Specify File..."},
        {0, SettingsFilesIds::kFileName, "Start-up file"},
        {0, SettingsFilesIds::kLoadRecent, "Load most recently opened file on start-up"},
        {0, SettingsFilesIds::kLoadNothing, "Don't automatically load file on start-up"},
        {0, SettingsFilesIds::kSaveBackup, "Before saving a file, save the old file as <FILENAME>.BAK."},
        {1, SettingsRemindersIds::kAtStartup, "At start-up"},
        {1, SettingsRemindersIds::kWhenDue, "When each reminder comes due"},
        {1, SettingsRemindersIds::kBeep, "Beep"},
        {1, SettingsRemindersIds::kPlayWave, "Play the following .WAV file:"},
        {1, SettingsRemindersIds::kFileName, ".WAV file"},
        {1, SettingsRemindersIds::kNoSound, "Make no sound"},
        {1, SettingsRemindersIds::kDesktopNotifications, "Show a desktop notification"},
        {1, SettingsRemindersIds::kKeepInNotificationArea,
         "Keep running in the notification area when the window is closed"},
        {1, SettingsRemindersIds::kStartAtLogin, "Start Orvana when I log in"},
        {2, SettingsMiscIds::kConfirmDeletions, "Confirm deletions"},
    };
    // The table is in page order, and each page is shown before its controls are looked up.
    // isVisible() is true only when the parents are visible too, so a control on a page that is
    // not active would fail here.
    for (const auto& n : named) {
        CPropertyPage* page = ShowPage(*sheet, n.page);
        QVERIFY(page);
        QWidget* w = GetDlgItem(page, n.id);
        QVERIFY2(w && w->isVisible(), qPrintable(n.name));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        // The name is the one a screen reader is given. For the file name boxes, which have no
        // caption of their own, it has to be set separately, as with "Start-up file" and ".WAV
        // file".
        QCOMPARE(a->text(QAccessible::Name), n.name);
    }
    // The desktop notification box sits below the sound choices.
    CPropertyPage* reminders = sheet->Page(1);
    // Compares y positions within the page, where a greater value is further down.
    QVERIFY(GetDlgItem(reminders, SettingsRemindersIds::kDesktopNotifications)->y() >
            GetDlgItem(reminders, SettingsRemindersIds::kNoSound)->y());
    sheet->reject();
}

// With nothing stored, the controls show the defaults. okWritesInOrder checks the same defaults as
// numbers: start-up choice 2 is "don't load", sound choice 0 is Beep, and the boxes checked here
// are 1.
void TestSettings::freshProfileShowsDefaults() {
    auto sheet = Open();
    CPropertyPage* files = sheet->Page(0);
    QVERIFY(Checked(files, SettingsFilesIds::kLoadNothing));
    QVERIFY(!Checked(files, SettingsFilesIds::kLoadFile) && !Checked(files, SettingsFilesIds::kLoadRecent));
    QVERIFY(Checked(files, SettingsFilesIds::kSaveBackup));
    // Blank because the choice that uses the name is not set and no name is stored.
    QCOMPARE(EditText(files, SettingsFilesIds::kFileName), QString());
    CPropertyPage* reminders = ShowPage(*sheet, 1);
    QVERIFY(Checked(reminders, SettingsRemindersIds::kAtStartup));
    QVERIFY(Checked(reminders, SettingsRemindersIds::kWhenDue));
    QVERIFY(Checked(reminders, SettingsRemindersIds::kBeep));
    QVERIFY(Checked(reminders, SettingsRemindersIds::kDesktopNotifications));
    QCOMPARE(EditText(reminders, SettingsRemindersIds::kFileName), QString());
    CPropertyPage* misc = ShowPage(*sheet, 2);
    QVERIFY(Checked(misc, SettingsMiscIds::kConfirmDeletions));
    sheet->reject();
}

// Each row stores some values, opens one page and names what is set there, what the file name box
// shows and what OK leaves in the profile. The written list holds only the values of interest to
// the row, so a value that is not listed is not checked.
void TestSettings::controlsFromTheProfile_data() {
    QTest::addColumn<QList<SStored>>("stored");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("checked"); // the page's radio buttons and check boxes that are set
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<SStored>>("written"); // after OK on that page
    using namespace SettingsFilesIds;
    namespace R = SettingsRemindersIds;
    const QString home = "/home/ann/home.orv";
    QTest::newRow("start-up choice 0: its name shown")
        << QList<SStored>({{"StartupFileRadioButton", 0}, {"StartupFileName", home}, {"SaveBackup", 0}}) << 0
        << QList<int>({kLoadFile}) << home
        << QList<SStored>({{"StartupFileRadioButton", 0}, {"StartupFileName", home}, {"SaveBackup", 0}});
    // A name is shown only while its own choice is set. Here choice 1 is stored, so the box is
    // blank, yet OK must write the stored name back and not the blank. SaveBackup was not stored,
    // so it is written with its default of 1.
    QTest::newRow("start-up choice 1: the name kept but not shown")
        << QList<SStored>({{"StartupFileRadioButton", 1}, {"StartupFileName", home}}) << 0
        << QList<int>({kLoadRecent, kSaveBackup}) << QString()
        << QList<SStored>({{"StartupFileRadioButton", 1}, {"StartupFileName", home}, {"SaveBackup", 1}});
    // The two choices fall back differently when the stored number is out of range: 7 becomes 2,
    // load nothing, for the start-up file, while further down 5 becomes 0, Beep, for the sound. OK
    // then stores the corrected number.
    QTest::newRow("StartupFileRadioButton 7 reads as 2 and OK writes 2")
        << QList<SStored>({{"StartupFileRadioButton", 7}}) << 0 << QList<int>({kLoadNothing, kSaveBackup})
        << QString() << QList<SStored>({{"StartupFileRadioButton", 2}, {"StartupFileName", QString()}});
    QTest::newRow("sound choice 1: the wave file shown")
        << QList<SStored>({{"RemindersRadioButton", 1},
                           {"WavFileName", "/snd/ding.wav"},
                           {"DisplayRemindersAtStartup", 0}})
        << 1 << QList<int>({R::kWhenDue, R::kPlayWave, R::kDesktopNotifications}) << "/snd/ding.wav"
        << QList<SStored>({{"DisplayRemindersAtStartup", 0},
                           {"DisplayRemindersWhenDue", 1},
                           {"RemindersRadioButton", 1},
                           {"WavFileName", "/snd/ding.wav"},
                           {"DesktopNotifications", 1}});
    // As the choice falls back to Beep, the wave file is not shown, but its name stays in the
    // profile for a later return to that choice.
    QTest::newRow("RemindersRadioButton 5 reads as Beep; notifications off")
        << QList<SStored>({{"RemindersRadioButton", 5},
                           {"WavFileName", "/snd/ding.wav"},
                           {"DisplayRemindersWhenDue", 0},
                           {"DesktopNotifications", 0}})
        << 1 << QList<int>({R::kAtStartup, R::kBeep}) << QString()
        << QList<SStored>({{"RemindersRadioButton", 0},
                           {"WavFileName", "/snd/ding.wav"},
                           {"DisplayRemindersWhenDue", 0},
                           {"DesktopNotifications", 0}});
    // A stored number other than 0 or 1 still ticks the box, and OK brings it back to a plain 1.
    QTest::newRow("a stray DesktopNotifications of 2 is on")
        << QList<SStored>({{"DesktopNotifications", 2}}) << 1
        << QList<int>({R::kAtStartup, R::kWhenDue, R::kBeep, R::kDesktopNotifications}) << QString()
        << QList<SStored>({{"DesktopNotifications", 1}});
    QTest::newRow("deletions not confirmed") << QList<SStored>({{"ConfirmDeletions", 0}}) << 2 << QList<int>()
                                             << QString() << QList<SStored>({{"ConfirmDeletions", 0}});
}

void TestSettings::controlsFromTheProfile() {
    QFETCH(QList<SStored>, stored);
    QFETCH(int, page);
    QFETCH(QList<int>, checked);
    QFETCH(QString, edit);
    QFETCH(QList<SStored>, written);
    Store(stored);
    auto sheet = Open();
    CPropertyPage* p = ShowPage(*sheet, page);
    QVERIFY(p);
    // Gathers the set buttons of the whole page and compares them with the expected ones, so a box
    // that is ticked but should not be fails as well as one that is missing. The casts leave out
    // push buttons, which are QAbstractButtons too.
    QList<int> set;
    for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isChecked())
            set << GetDlgCtrlID(b);
    // findChildren gives the buttons in the order they were made and the tables in the order they
    // were typed, so both lists are sorted before they are compared.
    std::sort(set.begin(), set.end());
    std::sort(checked.begin(), checked.end());
    QCOMPARE(set, checked);
    // Page 2 has no file name box.
    if (page < 2)
        QCOMPARE(EditText(p, page == 0 ? SettingsFilesIds::kFileName : SettingsRemindersIds::kFileName),
                 edit);
    // Pressing OK also writes the pages that were not opened, but the row looks only at its own
    // values.
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    // The fallbacks "<missing>" and -99 are values that the sheet does not write. They tell a
    // value that is absent from one written as an empty text or as 0.
    for (const SStored& w : written) {
        if (w.value.typeId() == QMetaType::QString)
            QCOMPARE(CProfile::GetProfileString(kSection, w.name, "<missing>"), w.value.toString());
        else
            QCOMPARE(CProfile::GetProfileInt(kSection, w.name, -99), w.value.toInt());
    }
}

// A file choice needs a name in its box. Each page is tried both ways that its check can be
// reached: OK, and changing to another tab.
void TestSettings::blankFileNameKeepsThePage_data() {
    QTest::addColumn<QList<SStored>>("stored");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("byOk"); // else by leaving the page for another tab
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("help");
    const QString startup = "Press the Specify File button to select a file to load on start-up.";
    const QString wave =
        "Press the Specify File button to select a .WAV file to play when each reminder comes due.";
    QTest::newRow("Files, OK") << QList<SStored>() << 0 << SettingsFilesIds::kLoadFile << true << startup
                               << kHelpNoStartupFile;
    QTest::newRow("Files, another tab")
        << QList<SStored>() << 0 << SettingsFilesIds::kLoadFile << false << startup << kHelpNoStartupFile;
    // Choice 1 leaves the box blank although a name is stored. Clicking "load the following file"
    // must then ask for a file and not quietly use a name the user has not seen.
    QTest::newRow("Files, a stored name that choice 1 did not show is not taken")
        << QList<SStored>({{"StartupFileRadioButton", 1}, {"StartupFileName", "/home/ann/home.orv"}}) << 0
        << SettingsFilesIds::kLoadFile << true << startup << kHelpNoStartupFile;
    QTest::newRow("Reminders, OK") << QList<SStored>() << 1 << SettingsRemindersIds::kPlayWave << true << wave
                                   << kHelpNoSoundFile;
    QTest::newRow("Reminders, another tab")
        << QList<SStored>() << 1 << SettingsRemindersIds::kPlayWave << false << wave << kHelpNoSoundFile;
}

void TestSettings::blankFileNameKeepsThePage() {
    QFETCH(QList<SStored>, stored);
    QFETCH(int, page);
    QFETCH(int, radio);
    QFETCH(bool, byOk);
    QFETCH(QString, message);
    QFETCH(int, help);
    Store(stored);
    // Taken after Store, so that the later comparison covers only what the sheet does.
    const QByteArray before = ProfileBytes();
    auto sheet = Open();
    CPropertyPage* p = ShowPage(*sheet, page);
    QVERIFY(p);
    // The click sets the choice that needs a file while the name box is still blank, which is the
    // state the check must refuse.
    GetDlgItemAs<QRadioButton>(p, radio)->click();
    // The answer is queued before the message box can come up, since the box is asked for from
    // inside the click or the page change below.
    m_services.Boxes().Answer(MsgResult::Ok);
    if (byOk)
        sheet->OkButton()->click();
    else
        QVERIFY(!sheet->SetActivePage(2));
    // Exactly one message: the refusal must not be reported a second time while the sheet handles
    // OK or the page change.
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_services.Boxes().Shown().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.helpContext, help);
    // The sheet stays open on the page, the focus on "&Specify File...", nothing written.
    QVERIFY(sheet->isVisible());
    // The active page is compared as well as the sheet's visibility, since a sheet that stayed
    // open but moved to another page would hide the button the message speaks of.
    QCOMPARE(sheet->ActiveIndex(), page);
    QCOMPARE(QApplication::focusWidget(),
             GetDlgItem(p, page == 0 ? SettingsFilesIds::kSpecifyFile : SettingsRemindersIds::kSpecifyFile));
    QCOMPARE(ProfileBytes(), before);
    sheet->reject();
}

// White space at both ends of a name is dropped, and the space inside "my cal.orv" stays. The line
// breaks matter because the name box is a multi-line edit, where a pasted name can bring one
// along.
void TestSettings::whiteSpaceRemovedFromTheName() {
    auto sheet = Open();
    CPropertyPage* files = sheet->Page(0);
    GetDlgItemAs<QRadioButton>(files, SettingsFilesIds::kLoadFile)->click();
    GetDlgItemAs<QPlainTextEdit>(files, SettingsFilesIds::kFileName)
        ->setPlainText(" \t/home/ann/my cal.orv \r\n");
    // Leaving the Files page runs its check on the name just typed. The name has to be held from
    // here until OK, when both pages are written.
    CPropertyPage* reminders = ShowPage(*sheet, 1);
    GetDlgItemAs<QRadioButton>(reminders, SettingsRemindersIds::kPlayWave)->click();
    GetDlgItemAs<QPlainTextEdit>(reminders, SettingsRemindersIds::kFileName)
        ->setPlainText("\n /snd/ding.wav\t");
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    QCOMPARE(CSettingsSection::GetStartupFileRadioButton(), 0);
    QCOMPARE(CSettingsSection::GetStartupFileName(), QString("/home/ann/my cal.orv"));
    QCOMPARE(CSettingsSection::GetRemindersRadioButton(), 1);
    QCOMPARE(CSettingsSection::GetWavFileName(), QString("/snd/ding.wav"));
}

void TestSettings::longStoredNameShownInPartAndKept_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("choiceName");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("nameName");
    QTest::addColumn<QString>("fileName"); // at the end of the stored name
    QTest::addColumn<int>("length");       // of the stored name
    QTest::newRow("start-up file of 100,000 characters")
        << 0 << "StartupFileRadioButton" << 0 << "StartupFileName"
        << "home.orv" << 100000;
    QTest::newRow("wave file of 100,000 characters") << 1 << "RemindersRadioButton" << 1 << "WavFileName"
                                                     << "ding.wav" << 100000;
    // The boundary: a name of exactly the greatest shown length is still shown whole, without the
    // "...".
    QTest::newRow("a name just long enough to show whole")
        << 0 << "StartupFileRadioButton" << 0 << "StartupFileName"
        << "home.orv" << int(kShownFileNameLength);
    // Here the file's own name begins with a character that UTF-16 stores as two code units, and
    // the length is one more than in the other rows. Both change where the shortening can fall.
    QTest::newRow("a character of two code units at the cut")
        << 1 << "RemindersRadioButton" << 1 << "WavFileName"
        << "\U0001F514.wav" << 100001;
}

void TestSettings::longStoredNameShownInPartAndKept() {
    QFETCH(int, page);
    QFETCH(QString, choiceName);
    QFETCH(int, choice);
    QFETCH(QString, nameName);
    QFETCH(QString, fileName);
    QFETCH(int, length);
    // Folders named with a character of two code units, so that a cut could split one.
    QString stored = u'/' + fileName;
    // Each step adds three code units, the slash and the two halves of the folder character, so
    // the loop stops with at most two units left to fill.
    while (stored.size() + 3 <= length)
        stored.prepend(QStringLiteral("/\U0001F4C1"));
    stored.prepend(QString(length - stored.size(), u'x'));
    QCOMPARE(stored.size(), length);
    Store({{choiceName, choice}, {nameName, stored}});
    auto sheet = Open();
    CPropertyPage* p = ShowPage(*sheet, page);
    QVERIFY(p);
    const QString shown =
        EditText(p, page == 0 ? SettingsFilesIds::kFileName : SettingsRemindersIds::kFileName);
    QVERIFY2(shown.size() <= kShownFileNameLength, qPrintable(QString::number(shown.size())));
    if (length <= kShownFileNameLength) {
        // A name that fits must come through unchanged, even though it holds the same two-unit
        // characters.
        QCOMPARE(shown, stored);
    } else {
        // Its start and its end, the file's own name, around "...", each character whole.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.endsWith(u'/' + fileName));
        // The part before the "..." must be the beginning of the stored name and the part after it
        // the end, so shortening may leave out the middle but not alter or reorder anything.
        QVERIFY(stored.startsWith(shown.left(shown.indexOf(QChar(0x2026)))));
        QVERIFY(stored.endsWith(shown.mid(shown.indexOf(QChar(0x2026)) + 1)));
        // No half of a surrogate pair may stand alone: a high one needs a low one right after it,
        // and a low one a high one right before it. A cut through the folder character would leave
        // a half next to the "...", which fails here.
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY(!shown[i].isSurrogate() ||
                    (shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) ||
                    (shown[i].isLowSurrogate() && i > 0 && shown[i - 1].isHighSurrogate()));
    }
    // The picker starts in the stored name's folder; cancelled, nothing changes.
    m_files->answers << QString();
    GetDlgItemAs<QPushButton>(p,
                              page == 0 ? SettingsFilesIds::kSpecifyFile : SettingsRemindersIds::kSpecifyFile)
        ->click();
    QCOMPARE(m_files->requests.size(), 1);
    // The folder must come from the stored name and not from the shortened text in the box, which
    // is no real path. absolutePath() is used for the comparison because a name padded with "x"
    // does not start with a slash.
    QCOMPARE(m_files->requests.first().initialPath, QFileInfo(stored).absolutePath());
    // Through the other pages and OK: the stored name goes back whole.
    QVERIFY(ShowPage(*sheet, 2));
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    QCOMPARE(CProfile::GetProfileString(kSection, nameName), stored);
    QCOMPARE(CProfile::GetProfileInt(kSection, choiceName, -1), choice);
}

void TestSettings::specifyFile_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    // When the picker is cancelled the choice stays at its default, which is 2 on the Files page
    // and 0 on the Reminders page. When a file is chosen it becomes the page's own file choice, 0
    // or 1.
    QTest::addColumn<int>("choice"); // after OK
    QTest::newRow("Files, a file chosen") << 0 << "/home/ann/work.orv"
                                          << "Select Orvana File"
                                          << "Orvana Files (*.orv)" << 0;
    QTest::newRow("Files, cancelled") << 0 << QString() << "Select Orvana File"
                                      << "Orvana Files (*.orv)" << 2;
    QTest::newRow("Reminders, a file chosen") << 1 << "/snd/chime.wav"
                                              << "Select .WAV File"
                                              << ".WAV Files (*.wav)" << 1;
    QTest::newRow("Reminders, cancelled") << 1 << QString() << "Select .WAV File"
                                          << ".WAV Files (*.wav)" << 0;
}

void TestSettings::specifyFile() {
    QFETCH(int, page);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(int, choice);
    auto sheet = Open();
    CPropertyPage* p = ShowPage(*sheet, page);
    QVERIFY(p);
    const int fileChoiceRadio = page == 0 ? SettingsFilesIds::kLoadFile : SettingsRemindersIds::kPlayWave;
    // Queued before the click, because the picker is asked from inside it.
    m_files->answers << answer;
    GetDlgItemAs<QPushButton>(p,
                              page == 0 ? SettingsFilesIds::kSpecifyFile : SettingsRemindersIds::kSpecifyFile)
        ->click();
    QCOMPARE(m_files->requests.size(), 1);
    QCOMPARE(m_files->requests.first().title, title);
    QCOMPARE(m_files->requests.first().filter, filter);
    // The picker must ask for a file to open, not for one to save to.
    QVERIFY(!m_files->requests.first().save);
    // Serves both kinds of row: a chosen name appears in the box, and after a cancel the box is as
    // blank as it began, which equals the empty answer.
    QCOMPARE(EditText(p, page == 0 ? SettingsFilesIds::kFileName : SettingsRemindersIds::kFileName), answer);
    // Choosing a file also sets the radio button that uses it, so the user need not click it as
    // well. Cancelling must leave the earlier choice alone.
    QCOMPARE(Checked(p, fileChoiceRadio), !answer.isEmpty());
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    if (page == 0) {
        QCOMPARE(CSettingsSection::GetStartupFileRadioButton(), choice);
        QCOMPARE(CSettingsSection::GetStartupFileName(), answer);
    } else {
        QCOMPARE(CSettingsSection::GetRemindersRadioButton(), choice);
        QCOMPARE(CSettingsSection::GetWavFileName(), answer);
    }
}

// A picked name counts only if its choice is still set at OK. Here the user picks new.orv and then
// turns to "most recently opened", so the choice written is 1 and the name written is the stored
// old.orv.
void TestSettings::specifiedThenAnotherChoiceKeepsTheStoredName() {
    Store({{"StartupFileRadioButton", 0}, {"StartupFileName", "/home/ann/old.orv"}});
    auto sheet = Open();
    CPropertyPage* files = sheet->Page(0);
    QCOMPARE(EditText(files, SettingsFilesIds::kFileName), QString("/home/ann/old.orv"));
    m_files->answers << "/home/ann/new.orv";
    GetDlgItemAs<QPushButton>(files, SettingsFilesIds::kSpecifyFile)->click();
    // The picker starts in the folder of the file shown.
    QCOMPARE(m_files->requests.first().initialPath, QString("/home/ann"));
    QCOMPARE(EditText(files, SettingsFilesIds::kFileName), QString("/home/ann/new.orv"));
    GetDlgItemAs<QRadioButton>(files, SettingsFilesIds::kLoadRecent)->click();
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    QCOMPARE(CSettingsSection::GetStartupFileRadioButton(), 1);
    QCOMPARE(CSettingsSection::GetStartupFileName(), QString("/home/ann/old.orv"));
}

void TestSettings::cancelWritesNothing() {
    Store({{"StartupFileRadioButton", 1}, {"ConfirmDeletions", 1}});
    // Values were stored just before, so there is a real profile to compare with on each of the
    // three rounds.
    const QByteArray before = ProfileBytes();
    // The three ways out of the sheet must act alike. As none of them may write anything, each
    // round starts from the same profile and can use the same expected bytes.
    for (const char* how : {"Cancel", "Escape", "close box"}) {
        auto sheet = Open();
        // Something is changed on each page, and the page changes in between move the edits off
        // the Files and Reminders pages. This shows that leaving a page only keeps its edits in
        // the sheet and does not write them.
        GetDlgItemAs<QCheckBox>(sheet->Page(0), SettingsFilesIds::kSaveBackup)->click();
        GetDlgItemAs<QRadioButton>(sheet->Page(0), SettingsFilesIds::kLoadNothing)->click();
        GetDlgItemAs<QCheckBox>(ShowPage(*sheet, 1), SettingsRemindersIds::kDesktopNotifications)->click();
        GetDlgItemAs<QCheckBox>(ShowPage(*sheet, 2), SettingsMiscIds::kConfirmDeletions)->click();
        if (QLatin1String(how) == "Cancel")
            sheet->CancelButton()->click();
        else if (QLatin1String(how) == "Escape")
            QTest::keyClick(sheet.get(), Qt::Key_Escape);
        else
            sheet->close();
        QCOMPARE(sheet->result(), int(QDialog::Rejected));
        // Two separate checks: the sheet recorded no write at all, and the file did not change.
        // The bytes alone would miss a write that put back the same value.
        QVERIFY2(sheet->WrittenNames().isEmpty(), how);
        QVERIFY2(ProfileBytes() == before, how);
    }
}

// Pins the order of the writes as well as their values. The Misc. page is active when OK is
// pressed and the Reminders page was never shown, yet the values of all three pages are written.
void TestSettings::okWritesInOrder() {
    auto sheet = Open();
    ShowPage(*sheet, 2);
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    // ConfirmDeletions, from the last page, comes first, followed by the values of Files and then
    // those of Reminders. StartAtLogin is the last one.
    QCOMPARE(sheet->WrittenNames(),
             QStringList({"ConfirmDeletions", "StartupFileRadioButton", "StartupFileName", "SaveBackup",
                          "DisplayRemindersAtStartup", "DisplayRemindersWhenDue", "RemindersRadioButton",
                          "WavFileName", "DesktopNotifications", "KeepRunningInNotificationArea",
                          "StartAtLogin"}));
    // A fresh profile gets every value at its default.
    const std::pair<const char*, int> ints[] = {
        {"ConfirmDeletions", 1},          {"StartupFileRadioButton", 2},        {"SaveBackup", 1},
        {"DisplayRemindersAtStartup", 1}, {"DisplayRemindersWhenDue", 1},       {"RemindersRadioButton", 0},
        {"DesktopNotifications", 1},      {"KeepRunningInNotificationArea", 0}, {"StartAtLogin", 0},
    };
    // The fallback of -99 proves that the defaults were really stored and are not merely what
    // reading a missing value would give.
    for (const auto& [name, value] : ints)
        QVERIFY2(CProfile::GetProfileInt(kSection, name, -99) == value, name);
    for (const char* name : {"StartupFileName", "WavFileName"})
        QVERIFY2(CProfile::GetProfileString(kSection, name, "<missing>").isEmpty(), name);
}

// The stored values differ from the defaults where that can show a mistake: a page that wrote its
// defaults because it was never made would turn DesktopNotifications and ConfirmDeletions from 0
// back to 1.
void TestSettings::pageNeverOpenedWritesWhatItRead() {
    Store({{"RemindersRadioButton", 1},
           {"WavFileName", "/snd/a.wav"},
           {"DisplayRemindersWhenDue", 0},
           {"DesktopNotifications", 0},
           {"ConfirmDeletions", 0}});
    auto sheet = Open();
    GetDlgItemAs<QCheckBox>(sheet->Page(0), SettingsFilesIds::kSaveBackup)->click();
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    // Makes sure the test covers what it means to: if the sheet made these pages early, the checks
    // below would be about controls and not about the values read.
    QVERIFY(!sheet->Page(1)->IsCreated());
    QVERIFY(!sheet->Page(2)->IsCreated());
    QCOMPARE(CSettingsSection::GetSaveBackup(), false);
    QCOMPARE(CProfile::GetProfileInt(kSection, "RemindersRadioButton", -99), 1);
    QCOMPARE(CProfile::GetProfileString(kSection, "WavFileName"), QString("/snd/a.wav"));
    QCOMPARE(CProfile::GetProfileInt(kSection, "DisplayRemindersWhenDue", -99), 0);
    // This one was not stored above, so finding 1 and not -99 shows that OK wrote the default for
    // a page that was not opened.
    QCOMPARE(CProfile::GetProfileInt(kSection, "DisplayRemindersAtStartup", -99), 1);
    QCOMPARE(CProfile::GetProfileInt(kSection, "DesktopNotifications", -99), 0);
    QCOMPARE(CProfile::GetProfileInt(kSection, "ConfirmDeletions", -99), 0);
}

void TestSettings::notificationAreaSettings_data() {
    QTest::addColumn<bool>("available"); // the desktop has a notification area
    QTest::addColumn<QList<SStored>>("stored");
    QTest::addColumn<bool>("clickKeep");  // the keep-running box is clicked
    QTest::addColumn<bool>("clickLogin"); // the login box is clicked
    // Expected both in the profile and, for the login column, in whether the autostart entry
    // exists afterwards.
    QTest::addColumn<bool>("keep");       // what OK writes
    QTest::addColumn<bool>("login");
    QTest::newRow("fresh profile: both off") << true << QList<SStored>{} << false << false << false << false;
    QTest::newRow("both switched on") << true << QList<SStored>{} << true << true << true << true;
    QTest::newRow("stored on, switched off")
        << true << QList<SStored>{{"KeepRunningInNotificationArea", 1}, {"StartAtLogin", 1}} << true << true
        << false << false;
    // A stored 7 ticks the box, and with no click on it OK keeps the setting on.
    QTest::newRow("a stray value reads as on")
        << true << QList<SStored>{{"KeepRunningInNotificationArea", 7}} << false << false << true << false;
    // The row asks for a click on the disabled box. If the click took effect, the stored 1 would
    // become 0, so an expected value of true proves that it was ignored. The login box does not
    // depend on the notification area and is still switched on.
    QTest::newRow("no notification area: the box is disabled and keeps its value")
        << false << QList<SStored>{{"KeepRunningInNotificationArea", 1}} << true << true << true << true;
}

void TestSettings::notificationAreaSettings() {
    QFETCH(bool, available);
    QFETCH(QList<SStored>, stored);
    QFETCH(bool, clickKeep);
    QFETCH(bool, clickLogin);
    QFETCH(bool, keep);
    QFETCH(bool, login);
    // Set before the sheet is opened, so that the page is made with this answer.
    SetNotificationAreaAvailable(available);
    Store(stored);
    auto sheet = Open();
    CPropertyPage* page = ShowPage(*sheet, 1);
    using namespace SettingsRemindersIds;
    // The null check below must pass before the controls are used.
    auto* keepBox = GetDlgItemAs<QCheckBox>(page, kKeepInNotificationArea);
    auto* loginBox = GetDlgItemAs<QCheckBox>(page, kStartAtLogin);
    auto* note = GetDlgItemAs<QLabel>(page, kNoNotificationArea);
    QVERIFY(keepBox && loginBox && note);
    QCOMPARE(keepBox->isEnabled(), available);
    QVERIFY(loginBox->isEnabled());
    // The note explaining the disabled box is shown only when there is no notification area. Its
    // text and position are checked in either case.
    QCOMPARE(note->isVisible(), !available);
    QCOMPARE(note->text(), QString("This desktop has no notification area to keep running in."));
    // The boxes sit below the desktop notification box, the note under the box it explains.
    QVERIFY(keepBox->y() > GetDlgItem(page, kDesktopNotifications)->y());
    QVERIFY(note->y() > keepBox->y() && loginBox->y() > note->y());
    // A click works as the box's accessibility action does; a disabled box takes neither.
    if (clickKeep)
        keepBox->click();
    if (clickLogin) {
        // The toggle is done through the accessibility interface, as a screen reader would do it,
        // and must change the setting just as a mouse click does.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(loginBox);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }
    sheet->OkButton()->click();
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    QCOMPARE(CSettingsSection::GetKeepRunningInNotificationArea(), keep);
    QCOMPARE(CSettingsSection::GetStartAtLogin(), login);
    // The entry follows the setting on OK. Each row starts with an empty configuration folder, so
    // an entry found here was made by this sheet.
    QCOMPARE(CAutostartEntry::Exists(), login);
}

// The entry is brought in line with the setting on each OK, not only when the box was clicked.
// That is why there are rows without a click, one that makes a missing entry and one that removes
// a leftover.
void TestSettings::startAtLoginFollowsTheAutostartEntry_data() {
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<bool>("entryBefore"); // an entry is there before the sheet opens
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("ok"); // OK, else Cancel
    QTest::addColumn<bool>("entryAfter");
    QTest::newRow("switched on: the entry is written") << false << false << true << true << true;
    QTest::newRow("switched off: the entry is removed") << true << true << true << true << false;
    QTest::newRow("left on: the entry is written again") << true << false << false << true << true;
    QTest::newRow("left off: an entry left over goes") << false << true << false << true << false;
    QTest::newRow("Cancel leaves the entry") << true << true << true << false << true;
    QTest::newRow("Cancel makes none") << false << false << true << false << false;
}

void TestSettings::startAtLoginFollowsTheAutostartEntry() {
    QFETCH(bool, storedOn);
    QFETCH(bool, entryBefore);
    QFETCH(bool, click);
    QFETCH(bool, ok);
    QFETCH(bool, entryAfter);
    Store({{"StartAtLogin", storedOn ? 1 : 0}});
    const QString name = CAutostartEntry::FileName();
    // Shows that the name is worked out from the redirected configuration folder. If it pointed
    // anywhere else, the test would go no further and touch no real entry.
    QCOMPARE(name, m_config->filePath("autostart/orvana.desktop"));
    if (entryBefore) {
        QString error;
        // Written with a different program path, so that an entry from before the sheet can be
        // told from one the sheet wrote.
        QVERIFY(CAutostartEntry::Write(QStringLiteral("/old/orvana"), &error));
    }
    auto sheet = Open();
    // Without a click the Reminders page is never opened, and the entry must still follow the
    // setting that the sheet read.
    if (click)
        GetDlgItemAs<QCheckBox>(ShowPage(*sheet, 1), SettingsRemindersIds::kStartAtLogin)->click();
    if (ok)
        sheet->OkButton()->click();
    else
        sheet->CancelButton()->click();
    QCOMPARE(QFileInfo::exists(name), entryAfter);
    // The contents are compared only after OK. In the row where Cancel leaves the entry, it still
    // names /old/orvana, while an entry written by OK names the running program.
    if (entryAfter && ok) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CAutostartEntry::Text(QCoreApplication::applicationFilePath()));
    }
    // Neither making nor removing the entry may bring up a message when it works.
    QCOMPARE(m_services.Boxes().Shown().size(), 0);
}

void TestSettings::autostartEntryThatCannotBeWritten() {
    // A file where the autostart folder belongs.
    QFile blocker(m_config->filePath("autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto sheet = Open();
    GetDlgItemAs<QCheckBox>(ShowPage(*sheet, 1), SettingsRemindersIds::kStartAtLogin)->click();
    // The warning comes up while OK is being handled, so its answer must be ready first.
    m_services.Boxes().Answer(MsgResult::Ok);
    sheet->OkButton()->click();
    // The failure is reported but does not hold the sheet open.
    QCOMPARE(sheet->result(), int(QDialog::Accepted));
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_services.Boxes().Shown().first();
    // The text in brackets is the reason for the failure, which can differ between systems, so
    // only the parts before and after it are compared.
    QVERIFY2(box.text.startsWith(QStringLiteral("Orvana could not write %1 (")
                                     .arg(m_config->filePath("autostart/orvana.desktop"))),
             qPrintable(box.text));
    QVERIFY(box.text.endsWith(QStringLiteral("), so it will not start when you log in.")));
    QCOMPARE(box.icon, MsgIcon::Warning);
    // The setting is kept: the next OK tries again.
    QVERIFY(CSettingsSection::GetStartAtLogin());
    // The file in the way must not be removed or replaced to make room for the entry.
    QVERIFY(QFileInfo(m_config->filePath("autostart")).isFile());
}

void TestSettings::autostartEntryText_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("installed") << "/usr/bin/orvana"
                               << R"(Exec="/usr/bin/orvana" --hidden)";
    QTest::newRow("a space") << "/home/ann/my build/orvana"
                             << R"(Exec="/home/ann/my build/orvana" --hidden)";
    // The path is escaped twice over. Inside the quotes, a quote, dollar, backquote or backslash
    // gets a backslash before it, and then each backslash is doubled for the desktop file's string
    // format. So a quote ends up after two backslashes, and one backslash becomes four. A percent
    // sign starts a field code in Exec, so it is doubled instead.
    QTest::newRow("quote, dollar, backquote, backslash and percent")
        << R"(/o/a"b$c`d\e%f/orvana)"
        << R"(Exec="/o/a\\"b\\$c\\`d\\\\e%%f/orvana" --hidden)";
}

void TestSettings::autostartEntryText() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    const QStringList lines = QString::fromUtf8(CAutostartEntry::Text(program)).split(u'\n');
    QCOMPARE(lines.first(), QString("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Name=Orvana"));
    // The filter returns each line that starts with Exec=, so comparing with a list of one also
    // rules out a second such line. The option stands outside the quotes, as otherwise it would be
    // part of the program's name.
    QCOMPARE(lines.filter(QRegularExpression("^Exec=")), QStringList{exec});
}

void TestSettings::autostartCommentFollowsTheTranslation_data() {
    QTest::addColumn<QString>("translation"); // empty: none installed
    QTest::addColumn<QString>("comment");     // the entry's Comment line
    QTest::newRow("no translation") << ""
                                    << "Comment=Reminders of your calendar in the notification area";
    QTest::newRow("German") << "Erinnerungen Ihres Kalenders im Benachrichtigungsfeld"
                            << "Comment=Erinnerungen Ihres Kalenders im Benachrichtigungsfeld";
    // The value must stay on one line, as a line break would end it and leave "im Feld" as a
    // broken line of its own; it becomes a space. The percent sign stays single, unlike in Exec,
    // and "%1" must come through as plain text and not be filled in as a placeholder.
    QTest::newRow("a line break and a percent sign kept on one line") << "Erinnerungen 100%1\nim Feld"
                                                                      << "Comment=Erinnerungen 100%1 im Feld";
}

void TestSettings::autostartCommentFollowsTheTranslation() {
    QFETCH(QString, translation);
    QFETCH(QString, comment);
    // The translation is found by context and source text, so both must match what the program
    // uses. If the English text is changed there, it must be changed here as well.
    CMapTranslator translator(
        QStringLiteral("CAutostartEntry"),
        {{QStringLiteral("Reminders of your calendar in the notification area"), translation}});
    // For the row without a translation nothing is installed, so the source text itself has to
    // appear.
    if (!translation.isEmpty())
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList lines =
        QString::fromUtf8(CAutostartEntry::Text(QStringLiteral("/usr/bin/orvana"))).split(u'\n');
    // Taken out before the comparisons, because a failing one returns at once. The text has
    // already been made, so this does not affect it.
    QCoreApplication::removeTranslator(&translator);
    // The pattern has no equals sign, so an extra line for a single language, such as Comment[de],
    // would also be found and fail the comparison.
    QCOMPARE(lines.filter(QRegularExpression("^Comment")), QStringList{comment});
    // The translation must change the comment only, not the command.
    QCOMPARE(lines.filter(QRegularExpression("^Exec=")), QStringList{R"(Exec="/usr/bin/orvana" --hidden)"});
}

void TestSettings::monthViewCommand() {
    // Declared before the host so that it is destroyed after it: the view uses the document and is
    // deleted together with the host.
    CVantryDoc doc;
    QWidget host;
    // The host owns the router and the view as their parent, which is why neither is deleted here.
    auto* router = new CCommandRouter(&host);
    auto* view = new CVantryView(&doc, router, &host);
    host.resize(view->size());
    view->OnInitialUpdate();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    // Offered with an empty calendar too.
    QVERIFY(router->Query(kCmdSettings).enabled);
    QString title;
    QWidget* owner = nullptr;
    int firstPage = -1;
    // The function stands in for the user while the sheet runs modally, so it has to be added
    // before the command is sent. It only records what it sees, and the comparisons follow after
    // the command has returned, as the QtTest macros cannot return from a function that gives back
    // a number.
    m_services.Modal().Add([&](QDialog* d) {
        auto* sheet = qobject_cast<CSettingsSheet*>(d);
        // For any other dialog the recorded values stay unset, and the comparisons below fail.
        if (!sheet)
            return 0;
        title = sheet->windowTitle();
        owner = sheet->parentWidget();
        firstPage = sheet->ActiveIndex();
        // The box starts ticked, as a fresh profile confirms deletions, so this one click turns it
        // off.
        GetDlgItemAs<QCheckBox>(ShowPage(*sheet, 2), SettingsMiscIds::kConfirmDeletions)->click();
        sheet->OkButton()->click();
        // Gives the command the result that the sheet itself reached, so a sheet that refused OK
        // would be reported as cancelled.
        return sheet->result() == QDialog::Accepted ? kIdOk : kIdCancel;
    });
    QVERIFY(router->Send(kCmdSettings));
    // The command opened one dialog and no more.
    QCOMPARE(m_services.Modal().Runs(), 1);
    QCOMPARE(title, QString("Settings"));
    // The sheet belongs to the window around the view, not to the view.
    QCOMPARE(owner, &host);
    QCOMPARE(firstPage, 0);
    // The next deletion reads the profile again.
    QCOMPARE(CSettingsSection::GetConfirmDeletions(), false);
}

// Makes the program's main function with a QApplication, which the widgets need, and runs the test
// slots of the class.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
