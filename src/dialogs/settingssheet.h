// CSettingsSheet: the modal Settings sheet with its Files, Reminders and Misc. pages. The pages read the
// "Settings" profile values when the sheet is constructed; only OK writes them back, every page's values
// (also those of pages never opened), in a fixed order.
#pragma once

#include "ui/propertysheet.h"

#include <QStringList>

class CSettingsFilesPage;
class CSettingsMiscPage;
class CSettingsRemindersPage;

class CSettingsSheet : public CPropertySheet {
    Q_OBJECT

public:
    // parent is the owner the sheet is centred over; the Files page shows first.
    explicit CSettingsSheet(QWidget* parent = nullptr);

    // Runs the sheet modally: kIdOk after the values were written, kIdCancel with nothing written.
    int DoModal();

    CSettingsFilesPage* FilesPage() const { return m_files; }
    CSettingsRemindersPage* RemindersPage() const { return m_reminders; }
    CSettingsMiscPage* MiscPage() const { return m_misc; }
    // The names of the values OK wrote, in the order written.
    const QStringList& WrittenNames() const { return m_written; }

protected:
    // Writes "ConfirmDeletions", "StartupFileRadioButton", "StartupFileName", "SaveBackup",
    // "DisplayRemindersAtStartup", "DisplayRemindersWhenDue", "RemindersRadioButton", "WavFileName",
    // "DesktopNotifications", "KeepRunningInNotificationArea", then "StartAtLogin"; and writes or removes
    // the autostart entry to match the last.
    void OnSheetOK() override;

private:
    // Makes the autostart entry match the setting; a failure is said in a message box.
    void UpdateAutostartEntry(bool on);

    CSettingsFilesPage* m_files;
    CSettingsRemindersPage* m_reminders;
    CSettingsMiscPage* m_misc;
    QStringList m_written;
};
