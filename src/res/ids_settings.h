// Ids of the Settings sheet and its pages: template numbers, control ids and the names of their texts, shared
// by the templates and the windows.
#pragma once

// The Files page.
namespace SettingsFilesIds {
constexpr int kTemplateId = 160;

constexpr int kLoadFile = 1031; // start-up choice 0: "StartupFileName"
constexpr int kSpecifyFile = 1028;
constexpr int kFileName = 1034;    // read-only: the start-up file name
constexpr int kLoadRecent = 1032;  // start-up choice 1: the most recently opened file
constexpr int kLoadNothing = 1033; // start-up choice 2: no file
constexpr int kSaveBackup = 1036;
} // namespace SettingsFilesIds

// The Reminders page.
namespace SettingsRemindersIds {
constexpr int kTemplateId = 161;

constexpr int kAtStartup = 1163;
constexpr int kWhenDue = 1194;
constexpr int kBeep = 1197;     // sound choice 0
constexpr int kPlayWave = 1198; // sound choice 1: "WavFileName"
constexpr int kSpecifyFile = 1028;
constexpr int kFileName = 1034; // read-only: the wave file name
constexpr int kNoSound = 1199;  // sound choice 2
constexpr int kDesktopNotifications = 1200;
constexpr int kKeepInNotificationArea = 1201;
constexpr int kStartAtLogin = 1202;
constexpr int kNoNotificationArea = 1203; // the note why kKeepInNotificationArea is disabled
} // namespace SettingsRemindersIds

// The Misc. page.
namespace SettingsMiscIds {
constexpr int kTemplateId = 163;

constexpr int kConfirmDeletions = 1204;
} // namespace SettingsMiscIds

// Texts of the sheet beyond the common table.
namespace SettingsIds {
// The accessible names of the file name boxes, which have no caption of their own.
constexpr int kStrStartupFileName = 16100;
constexpr int kStrWavFileName = 16101;
// The notification area and the login start (Reminders page).
constexpr int kStrKeepInNotificationArea = 64300;
constexpr int kStrStartAtLogin = 64301;
constexpr int kStrNoNotificationArea = 64302;
constexpr int kStrAutostartNotWritten = 64303;
constexpr int kStrAutostartNotRemoved = 64304;
} // namespace SettingsIds
