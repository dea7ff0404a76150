// The "Settings" section: value names, defaults and read rules.
#include "profile/settingssection.h"

#include "profile/profile.h"

namespace {

// Gives each program setting a typed getter and writer over one profile section, with both using
// the same value name. The getters go through helpers that replace a missing or unusable number
// with the setting's default, and the choice helper also rejects numbers outside its range.
// Writers store what they are given without checking it, so a bad value is caught only at the next
// read. Their result is false when the profile cannot be written.
int ReadInt(const char* name, int defaultValue) {
    return CProfile::GetProfileInt(CSettingsSection::SectionName(), QLatin1String(name), defaultValue);
}

// The value when it lies in first..last, else the default.
int ReadChoice(const char* name, int defaultValue, int first, int last) {
    const int value = ReadInt(name, defaultValue);
    // A stored 7 for a range of 0..2 yields the default, not the nearest limit.
    return value >= first && value <= last ? value : defaultValue;
}

bool ReadFlag(const char* name, bool defaultValue) {
    // Any non-zero number counts as on, and text that is no number falls back to the default.
    return ReadInt(name, defaultValue ? 1 : 0) != 0;
}

QString ReadText(const char* name) {
    // A value never written reads as an empty string.
    return CProfile::GetProfileString(CSettingsSection::SectionName(), QLatin1String(name), QString());
}

bool WriteInt(const char* name, int value) {
    return CProfile::WriteProfileInt(CSettingsSection::SectionName(), QLatin1String(name), value);
}

bool WriteText(const char* name, const QString& value) {
    return CProfile::WriteProfileString(CSettingsSection::SectionName(), QLatin1String(name), value);
}

} // namespace

int CSettingsSection::GetStartupFileRadioButton() {
    return ReadChoice("StartupFileRadioButton", 2, 0, 2);
}
bool CSettingsSection::WriteStartupFileRadioButton(int choice) {
    return WriteInt("StartupFileRadioButton", choice);
}
QString CSettingsSection::GetStartupFileName() {
    return ReadText("StartupFileName");
}
bool CSettingsSection::WriteStartupFileName(const QString& path) {
    return WriteText("StartupFileName", path);
}
bool CSettingsSection::GetSaveBackup() {
    return ReadFlag("SaveBackup", true);
}
bool CSettingsSection::WriteSaveBackup(bool on) {
    return WriteInt("SaveBackup", on ? 1 : 0);
}
bool CSettingsSection::GetDisplayRemindersAtStartup() {
    return ReadFlag("DisplayRemindersAtStartup", true);
}
bool CSettingsSection::WriteDisplayRemindersAtStartup(bool on) {
    return WriteInt("DisplayRemindersAtStartup", on ? 1 : 0);
}
bool CSettingsSection::GetDisplayRemindersWhenDue() {
    return ReadFlag("DisplayRemindersWhenDue", true);
}
bool CSettingsSection::WriteDisplayRemindersWhenDue(bool on) {
    return WriteInt("DisplayRemindersWhenDue", on ? 1 : 0);
}
int CSettingsSection::GetRemindersRadioButton() {
    return ReadChoice("RemindersRadioButton", 0, 0, 2);
}
bool CSettingsSection::WriteRemindersRadioButton(int choice) {
    return WriteInt("RemindersRadioButton", choice);
}
QString CSettingsSection::GetWavFileName() {
    return ReadText("WavFileName");
}
bool CSettingsSection::WriteWavFileName(const QString& path) {
    return WriteText("WavFileName", path);
}
bool CSettingsSection::GetDesktopNotifications() {
    return ReadFlag("DesktopNotifications", true);
}
bool CSettingsSection::WriteDesktopNotifications(bool on) {
    return WriteInt("DesktopNotifications", on ? 1 : 0);
}
bool CSettingsSection::GetKeepRunningInNotificationArea() {
    return ReadFlag("KeepRunningInNotificationArea", false);
}
bool CSettingsSection::WriteKeepRunningInNotificationArea(bool on) {
    return WriteInt("KeepRunningInNotificationArea", on ? 1 : 0);
}
bool CSettingsSection::GetStartAtLogin() {
    return ReadFlag("StartAtLogin", false);
}
bool CSettingsSection::WriteStartAtLogin(bool on) {
    return WriteInt("StartAtLogin", on ? 1 : 0);
}
bool CSettingsSection::GetConfirmDeletions() {
    return ReadFlag("ConfirmDeletions", true);
}
bool CSettingsSection::WriteConfirmDeletions(bool on) {
    return WriteInt("ConfirmDeletions", on ? 1 : 0);
}
bool CSettingsSection::GetWeekend() {
    return ReadFlag("Weekend", false);
}
bool CSettingsSection::WriteWeekend(bool on) {
    return WriteInt("Weekend", on ? 1 : 0);
}
int CSettingsSection::GetPrintFormat() {
    return ReadChoice("PrintFormat", 0, 0, 1);
}
bool CSettingsSection::WritePrintFormat(int format) {
    return WriteInt("PrintFormat", format);
}
int CSettingsSection::GetPreviewPages() {
    return ReadInt("PreviewPages", 0);
}
bool CSettingsSection::WritePreviewPages(int pages) {
    return WriteInt("PreviewPages", pages);
}
