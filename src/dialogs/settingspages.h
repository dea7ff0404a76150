// The Settings sheet's pages: Files (dialog 160), Reminders (dialog 161) and Misc. (dialog 163). Each reads
// its "Settings" values from the profile when constructed and holds the edited values; the sheet writes
// them on OK.
#pragma once

#include "ui/propertysheet.h"

#include <QString>

class QButtonGroup;

// A page with a choice of three radio buttons, one of which names a file picked with "&Specify File...":
// the start-up file of the Files page, the wave file of the Reminders page.
class CSettingsFileChoicePage : public CPropertyPage {
    Q_OBJECT

public:
    // What tells the two pages apart: their controls, the choice that needs a file, the message when it
    // has none, and the picker's texts.
    struct SFileChoice {
        int templateId;
        int radios[3];  // choice 0, 1, 2
        int fileChoice; // the choice that needs the file
        int specifyButton;
        int fileEdit;
        int fileNameText; // accessible name of the file edit
        int blankMessage; // the message when the file choice has no file
        int blankHelp;    // its help context
        int filterText;   // "Description (*.ext)|*.ext||"
        int titleText;
        QString (*readFileName)();
    };

    CSettingsFileChoicePage(const SFileChoice& spec, int choice, const QString& fileName);

    int Choice() const { return m_choice; }
    const QString& FileName() const { return m_fileName; }
    // Stores the controls; the file choice with a blank name keeps the page with the message.
    bool OnKillActive() override;
    // "&Specify File...": the picker; a chosen file goes into the edit and selects the file choice.
    void OnSpecifyFile();

protected:
    void OnInitDialog() override;
    // The page's check boxes: filled before and stored after the radio group.
    virtual void FillChecks() {}
    virtual void StoreChecks() {}

private:
    // The name the edit stands for: the stored name while the edit shows it as filled, else its text.
    QString EditedFileName() const;

    SFileChoice m_spec;
    int m_choice;
    QString m_fileName;
    QString m_shownName; // what the edit showed of m_fileName when filled; empty when it showed nothing
    QButtonGroup* m_radios = nullptr;
};

// The longest file name the edit shows whole; a longer one shows its start and its end around "...".
constexpr qsizetype kShownFileNameLength = 4096;
// The text the edit shows of a stored file name (a wrap-anywhere edit lays out in square time).
QString ShownFileName(const QString& name);

class CSettingsFilesPage : public CSettingsFileChoicePage {
    Q_OBJECT

public:
    // Reads "StartupFileRadioButton", "StartupFileName" and "SaveBackup".
    CSettingsFilesPage();

    // 0 = load the file named, 1 = the most recently opened file, 2 = no file.
    int StartupChoice() const { return Choice(); }
    const QString& StartupFileName() const { return FileName(); }
    bool SaveBackup() const { return m_saveBackup; }

protected:
    void FillChecks() override;
    void StoreChecks() override;

private:
    bool m_saveBackup;
};

class CSettingsRemindersPage : public CSettingsFileChoicePage {
    Q_OBJECT

public:
    // Reads "DisplayRemindersAtStartup", "DisplayRemindersWhenDue", "RemindersRadioButton", "WavFileName",
    // "DesktopNotifications", "KeepRunningInNotificationArea" and "StartAtLogin".
    CSettingsRemindersPage();

    bool AtStartup() const { return m_atStartup; }
    bool WhenDue() const { return m_whenDue; }
    // 0 = beep, 1 = play the wave file, 2 = no sound.
    int SoundChoice() const { return Choice(); }
    const QString& WavFileName() const { return FileName(); }
    bool DesktopNotifications() const { return m_desktopNotifications; }
    bool KeepRunningInNotificationArea() const { return m_keepInNotificationArea; }
    bool StartAtLogin() const { return m_startAtLogin; }

protected:
    void FillChecks() override;
    void StoreChecks() override;

private:
    bool m_atStartup;
    bool m_whenDue;
    bool m_desktopNotifications;
    bool m_keepInNotificationArea;
    bool m_startAtLogin;
};

class CSettingsMiscPage : public CPropertyPage {
    Q_OBJECT

public:
    // Reads "ConfirmDeletions".
    CSettingsMiscPage();

    bool ConfirmDeletions() const { return m_confirmDeletions; }
    bool OnKillActive() override;

protected:
    void OnInitDialog() override;

private:
    bool m_confirmDeletions;
};
