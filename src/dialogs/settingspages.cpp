// The Settings sheet's pages: filling their controls, the store-and-validate step and the file pickers.
#include "dialogs/settingspages.h"

#include "platform/widgets/notificationarea.h"
#include "platform/widgets/services.h"
#include "profile/settingssection.h"
#include "res/helpids.h"
#include "res/ids_settings.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// "Orvana Files (*.orv)|*.orv||" as the picker's filter: "Orvana Files (*.orv)".
QString PickerFilter(const QString& table) {
    // Splitting "Orvana Files (*.orv)|*.orv||" gives four parts: the name, the patterns and two
    // empty ones. The loop takes them in pairs, so the second pair has an empty name and ends the
    // table.
    const QStringList parts = table.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString& patterns = parts[i + 1];
        if (name.isEmpty())
            break;
        // Qt takes the patterns from the parentheses in the filter text, so a name without them
        // gets them appended: "Sounds|*.wav" becomes "Sounds (*.wav)".
        filters << (name.contains(u'(' + patterns + u')') ? name
                                                          : name + QStringLiteral(" (") + patterns + u')');
    }
    // Qt separates the filters of a file dialog with two semicolons.
    return filters.join(QStringLiteral(";;"));
}

// The initializers follow the member order of SFileChoice, so a member added there needs its value
// at the same place in both tables. Here choice 0 is the one that needs a file.
const CSettingsFileChoicePage::SFileChoice kStartupFile = {
    SettingsFilesIds::kTemplateId,
    {SettingsFilesIds::kLoadFile, SettingsFilesIds::kLoadRecent, SettingsFilesIds::kLoadNothing},
    0,
    SettingsFilesIds::kSpecifyFile,
    SettingsFilesIds::kFileName,
    SettingsIds::kStrStartupFileName,
    kStrSpecifyStartupFile,
    kHelpNoStartupFile,
    kStrOrvanaFileFilter,
    kStrSelectOrvanaFile,
    &CSettingsSection::GetStartupFileName,
};

// Choice 1 needs the file here; the beep and the silent choice do without one.
const CSettingsFileChoicePage::SFileChoice kWaveFile = {
    SettingsRemindersIds::kTemplateId,
    {SettingsRemindersIds::kBeep, SettingsRemindersIds::kPlayWave, SettingsRemindersIds::kNoSound},
    1,
    SettingsRemindersIds::kSpecifyFile,
    SettingsRemindersIds::kFileName,
    SettingsIds::kStrWavFileName,
    kStrSpecifyWavFile,
    kHelpNoSoundFile,
    kStrWavFileFilter,
    kStrSelectWavFile,
    &CSettingsSection::GetWavFileName,
};

} // namespace

// A name over the limit keeps 2047 code units at each end around one ellipsis, 4095 at most. With
// 5000 units, head is 2047 and tail 2953, so the 906 between them are left out.
QString ShownFileName(const QString& name) {
    if (name.size() <= kShownFileNameLength)
        return name;
    // Each part keeps a character of two code units whole.
    qsizetype head = kShownFileNameLength / 2 - 1;
    // A high surrogate at the end of the head would lose its partner to the cut, so it is left out
    // as well.
    if (name[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = name.size() - (kShownFileNameLength / 2 - 1);
    // A low surrogate here belongs to a character whose first half was cut, so the tail starts one
    // unit later.
    if (name[tail].isLowSurrogate())
        ++tail;
    return name.left(head) + QChar(0x2026) + name.mid(tail);
}

// The name is taken even when another choice is stored, so FileName() can hand it back unchanged
// if the file choice is not made.
CSettingsFileChoicePage::CSettingsFileChoicePage(const SFileChoice& spec, int choice, const QString& fileName)
    : CPropertyPage(spec.templateId), m_spec(spec), m_choice(choice), m_fileName(fileName) {}

// Fills the controls from the members; OnKillActive is the way back. The base class drives the
// derived pages' check boxes through FillChecks.
void CSettingsFileChoicePage::OnInitDialog() {
    NameControlsByCaption(this, m_spec.templateId);
    auto* edit = GetDlgItemAs<QPlainTextEdit>(this, m_spec.fileEdit);
    edit->setAccessibleName(LoadString(m_spec.fileNameText));
    // A path has no spaces to break at.
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    CWindowColorEdit::Attach(edit);
    m_radios = MakeRadioGroup(this, {m_spec.radios[0], m_spec.radios[1], m_spec.radios[2]});
    connect(GetDlgItemAs<QPushButton>(this, m_spec.specifyButton), &QPushButton::clicked, this,
            &CSettingsFileChoicePage::OnSpecifyFile);

    FillChecks();
    // A stored choice out of range still checks a button: 7 checks the third. m_choice itself
    // keeps the stored value until OnKillActive reads the buttons.
    SetChecked(this, m_spec.radios[qBound(0, m_choice, 2)], true);
    // The name shows only with the file choice; the edit stays empty otherwise.
    if (m_choice == m_spec.fileChoice && edit->toPlainText().isEmpty()) {
        // The profile is read again here, so this value replaces the one given to the constructor.
        m_fileName = m_spec.readFileName();
        // A name of any length opens at once: the edit shows a bounded part, the member keeps it whole.
        edit->setPlainText(ShownFileName(m_fileName));
        // Taken back from the edit, since QPlainTextEdit may return a text slightly different from
        // the one set, for example with plain spaces for no-break spaces. EditedFileName needs an
        // exact match.
        m_shownName = edit->toPlainText();
    }
}

// A 5000-unit name appears shortened, yet while that text is untouched the whole name is returned.
// Without the comparison, the shortened form would be stored as the path.
QString CSettingsFileChoicePage::EditedFileName() const {
    const QString text = GetDlgItemAs<QPlainTextEdit>(this, m_spec.fileEdit)->toPlainText();
    return !m_shownName.isEmpty() && text == m_shownName ? m_fileName : text;
}

// True lets the page be left, false keeps it. The check boxes are stored first, so their values
// reach the members even when the file name is refused.
bool CSettingsFileChoicePage::OnKillActive() {
    StoreChecks();
    for (int choice = 0; choice < 3; ++choice)
        if (IsChecked(this, m_spec.radios[choice]))
            m_choice = choice;
    if (m_choice != m_spec.fileChoice)
        return true; // the name keeps the value read from the profile
    // Blanks are stripped before the test, so a name of spaces alone counts as no file.
    m_fileName = StripBlanks(EditedFileName());
    if (!m_fileName.isEmpty())
        return true;
    ShowValidationMessage(GetDlgItem(this, m_spec.specifyButton), LoadString(m_spec.blankMessage),
                          m_spec.blankHelp, false);
    return false;
}

// Only the controls change here; the members follow when OnKillActive reads them.
void CSettingsFileChoicePage::OnSpecifyFile() {
    auto* edit = GetDlgItemAs<QPlainTextEdit>(this, m_spec.fileEdit);
    SFileDialogRequest request;
    request.title = LoadString(m_spec.titleText);
    request.filter = PickerFilter(LoadString(m_spec.filterText));
    // The picker opens where the file shown lies, else in its own start folder.
    const QString shown = StripBlanks(EditedFileName());
    // Only the folder is passed on. A relative name is resolved against the current directory.
    if (!shown.isEmpty())
        request.initialPath = QFileInfo(shown).absolutePath();
    // An empty path means nothing was picked; the edit and the radio buttons then stay as they
    // were.
    const QString path = Services().files->Pick(this, request);
    if (path.isEmpty())
        return;
    // The picked path goes in at full length, so EditedFileName can return it from the edit
    // without the stored name.
    edit->setPlainText(QFileInfo(path).absoluteFilePath());
    SetChecked(this, m_spec.radios[m_spec.fileChoice], true);
}

// The base receives the radio choice and the name, while the backup flag stays in this class.
CSettingsFilesPage::CSettingsFilesPage()
    : CSettingsFileChoicePage(kStartupFile, CSettingsSection::GetStartupFileRadioButton(),
                              CSettingsSection::GetStartupFileName()),
      m_saveBackup(CSettingsSection::GetSaveBackup()) {}

// Called from the base's OnInitDialog, once the controls exist.
void CSettingsFilesPage::FillChecks() {
    SetChecked(this, SettingsFilesIds::kSaveBackup, m_saveBackup);
}

void CSettingsFilesPage::StoreChecks() {
    m_saveBackup = IsChecked(this, SettingsFilesIds::kSaveBackup);
}

// All values are read before the page has controls, so the getters answer even if the page is
// never shown.
CSettingsRemindersPage::CSettingsRemindersPage()
    : CSettingsFileChoicePage(kWaveFile, CSettingsSection::GetRemindersRadioButton(),
                              CSettingsSection::GetWavFileName()),
      m_atStartup(CSettingsSection::GetDisplayRemindersAtStartup()),
      m_whenDue(CSettingsSection::GetDisplayRemindersWhenDue()),
      m_desktopNotifications(CSettingsSection::GetDesktopNotifications()),
      m_keepInNotificationArea(CSettingsSection::GetKeepRunningInNotificationArea()),
      m_startAtLogin(CSettingsSection::GetStartAtLogin()) {}

void CSettingsRemindersPage::FillChecks() {
    using namespace SettingsRemindersIds;
    SetChecked(this, kAtStartup, m_atStartup);
    SetChecked(this, kWhenDue, m_whenDue);
    SetChecked(this, kDesktopNotifications, m_desktopNotifications);
    SetChecked(this, kKeepInNotificationArea, m_keepInNotificationArea);
    SetChecked(this, kStartAtLogin, m_startAtLogin);
    // Without a notification area the window cannot close into one: the box is disabled, and says why.
    const bool available = NotificationAreaAvailable();
    // Disabling a box leaves its check mark, so StoreChecks reads back the stored setting and it
    // survives a session without a notification area.
    GetDlgItem(this, kKeepInNotificationArea)->setEnabled(available);
    GetDlgItem(this, kNoNotificationArea)->setVisible(!available);
}

// Each box checked here needs its counterpart in FillChecks, or its stored value would be
// overwritten by the template's initial state.
void CSettingsRemindersPage::StoreChecks() {
    using namespace SettingsRemindersIds;
    m_atStartup = IsChecked(this, kAtStartup);
    m_whenDue = IsChecked(this, kWhenDue);
    m_desktopNotifications = IsChecked(this, kDesktopNotifications);
    m_keepInNotificationArea = IsChecked(this, kKeepInNotificationArea);
    m_startAtLogin = IsChecked(this, kStartAtLogin);
}

CSettingsMiscPage::CSettingsMiscPage()
    : CPropertyPage(SettingsMiscIds::kTemplateId),
      m_confirmDeletions(CSettingsSection::GetConfirmDeletions()) {}

void CSettingsMiscPage::OnInitDialog() {
    NameControlsByCaption(this, SettingsMiscIds::kTemplateId);
    SetChecked(this, SettingsMiscIds::kConfirmDeletions, m_confirmDeletions);
}

// No combination is invalid on this page, so it can be left at once.
bool CSettingsMiscPage::OnKillActive() {
    m_confirmDeletions = IsChecked(this, SettingsMiscIds::kConfirmDeletions);
    return true;
}
