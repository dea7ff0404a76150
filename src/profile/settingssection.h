// CSettingsSection: typed readers and writers of the "Settings" profile section, each applying its
// value's default and read rule. Every reader reads the profile at the moment it is called.
#pragma once

#include <QString>

class CSettingsSection {
public:
    static QString SectionName() { return QStringLiteral("Settings"); }

    // 0 = open "StartupFileName", 1 = open the most recent file, 2 = open no file; outside 0..2 reads as 2.
    static int GetStartupFileRadioButton();
    static bool WriteStartupFileRadioButton(int choice);
    static QString GetStartupFileName();
    static bool WriteStartupFileName(const QString& path);
    // Keep the previous file as ".BAK" on save; default on.
    static bool GetSaveBackup();
    static bool WriteSaveBackup(bool on);
    static bool GetDisplayRemindersAtStartup();
    static bool WriteDisplayRemindersAtStartup(bool on);
    static bool GetDisplayRemindersWhenDue();
    static bool WriteDisplayRemindersWhenDue(bool on);
    // 0 = beep, 1 = play "WavFileName", 2 = no sound; outside 0..2 reads as 0.
    static int GetRemindersRadioButton();
    static bool WriteRemindersRadioButton(int choice);
    static QString GetWavFileName();
    static bool WriteWavFileName(const QString& path);
    // One desktop notification for each batch of newly due reminders; default on.
    static bool GetDesktopNotifications();
    static bool WriteDesktopNotifications(bool on);
    // Closing the window leaves the program in the notification area; default off.
    static bool GetKeepRunningInNotificationArea();
    static bool WriteKeepRunningInNotificationArea(bool on);
    // An autostart entry starts the program at login (hidden in the notification area); default off.
    static bool GetStartAtLogin();
    static bool WriteStartAtLogin(bool on);
    static bool GetConfirmDeletions();
    static bool WriteConfirmDeletions(bool on);
    // Whether the week view shows Saturday and Sunday; default off.
    static bool GetWeekend();
    static bool WriteWeekend(bool on);
    // 0 = monthly, 1 = daily; outside 0..1 reads as 0.
    static int GetPrintFormat();
    static bool WritePrintFormat(int format);
    // Pages the print preview shows side by side; 0 = the preview's own choice.
    static int GetPreviewPages();
    static bool WritePreviewPages(int pages);
};
