// The Settings sheet: its pages, its buttons and the writes on OK.
#include "dialogs/settingssheet.h"

#include "dialogs/settingspages.h"
#include "platform/autostart.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "profile/settingssection.h"
#include "res/ids_settings.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <functional>

// The pages are constructed in the initializer list, which is when they read the profile. A sheet
// therefore starts from the values at its construction, not from those at the time DoModal is
// called.
CSettingsSheet::CSettingsSheet(QWidget* parent)
    : CPropertySheet(parent, 0), m_files(new CSettingsFilesPage), m_reminders(new CSettingsRemindersPage),
      m_misc(new CSettingsMiscPage) {
    setObjectName(QStringLiteral("settingsSheet"));
    setWindowTitle(LoadString(kStrSettings));
    OkButton()->setText(LoadString(kStrOk));
    CancelButton()->setText(LoadString(kStrCancel));
    AddPage(m_files);
    AddPage(m_reminders);
    AddPage(m_misc);
}

// The dialog's result separates OK from the other ways of closing, which all give kIdCancel.
int CSettingsSheet::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// Each entry pairs a name with the call that writes the value, and the array order is the order of
// writing. The name serves only for m_written, so it must be kept in step with its writer by hand.
// The values come from the pages' members, not from their controls.
void CSettingsSheet::OnSheetOK() {
    using S = CSettingsSection;
    const std::pair<const char*, std::function<bool()>> writes[] = {
        {"ConfirmDeletions", [this] { return S::WriteConfirmDeletions(m_misc->ConfirmDeletions()); }},
        {"StartupFileRadioButton",
         [this] { return S::WriteStartupFileRadioButton(m_files->StartupChoice()); }},
        {"StartupFileName", [this] { return S::WriteStartupFileName(m_files->StartupFileName()); }},
        {"SaveBackup", [this] { return S::WriteSaveBackup(m_files->SaveBackup()); }},
        {"DisplayRemindersAtStartup",
         [this] { return S::WriteDisplayRemindersAtStartup(m_reminders->AtStartup()); }},
        {"DisplayRemindersWhenDue",
         [this] { return S::WriteDisplayRemindersWhenDue(m_reminders->WhenDue()); }},
        {"RemindersRadioButton", [this] { return S::WriteRemindersRadioButton(m_reminders->SoundChoice()); }},
        {"WavFileName", [this] { return S::WriteWavFileName(m_reminders->WavFileName()); }},
        {"DesktopNotifications",
         [this] { return S::WriteDesktopNotifications(m_reminders->DesktopNotifications()); }},
        {"KeepRunningInNotificationArea",
         [this] {
             return S::WriteKeepRunningInNotificationArea(m_reminders->KeepRunningInNotificationArea());
         }},
        {"StartAtLogin", [this] { return S::WriteStartAtLogin(m_reminders->StartAtLogin()); }},
    };
    // Emptied first, so that a second OK on the same sheet does not list the names twice.
    m_written.clear();
    for (const auto& [name, write] : writes) {
        write();
        m_written << QString::fromLatin1(name);
    }
    // Comes after the loop, so the profile already holds the choice when the autostart entry is
    // changed.
    UpdateAutostartEntry(m_reminders->StartAtLogin());
}

// Turning the setting on writes an entry for the running program's own path; turning it off
// removes the entry. Success is silent.
void CSettingsSheet::UpdateAutostartEntry(bool on) {
    QString error;
    if (on ? CAutostartEntry::Write(QCoreApplication::applicationFilePath(), &error)
           : CAutostartEntry::Remove(&error))
        return;
    // Qt uses forward slashes internally; the message shows the path as the platform writes it.
    const QString name = QDir::toNativeSeparators(CAutostartEntry::FileName());
    // The text depends on which step failed and names both the entry's file and the error. The
    // warning does not undo the profile value written before.
    AfxMessageBox(
        this,
        FormatString(on ? SettingsIds::kStrAutostartNotWritten : SettingsIds::kStrAutostartNotRemoved,
                     {name, error}),
        MsgIcon::Warning);
}
