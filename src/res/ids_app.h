// Ids of the application shell's dialogs (res/dialogs_app.cpp): the template number and the control ids,
// shared by the templates and the windows.
#pragma once

// The About box.
namespace AboutIds {
constexpr int kTemplateId = 100;
constexpr int kIcon = 128;
constexpr int kOk = 1;
} // namespace AboutIds

// The dialog that offers the sessions already running.
namespace AlreadyRunningIds {
constexpr int kTemplateId = 159;
constexpr int kSessions = 1042;
constexpr int kGoToExisting = 1043;
constexpr int kGoToNew = 1044;
constexpr int kCancel = 2;
} // namespace AlreadyRunningIds

// The icon in the desktop's notification area, its menu and the option that starts there.
namespace NotificationAreaIds {
constexpr int kStrShowOrvana = 64310;
constexpr int kStrMenuDisplayReminders = 64311;
constexpr int kStrExit = 64312;
constexpr int kStrUsageHidden = 64313;
} // namespace NotificationAreaIds
