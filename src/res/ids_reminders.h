// Ids of the Display Reminders window: template numbers, control ids and the names of their texts, shared by
// the templates and the windows.
#pragma once

namespace RemindersIds {
constexpr int kTemplateId = 136;
constexpr int kMenuId = 130;
constexpr int kEventsPopup = 0; // "&Events", also the list's context menu

constexpr int kClockLabel = 1051;
constexpr int kHintLabel = 1090;
constexpr int kEventList = 1192;
constexpr int kAcknowledgeButton = 1061;
constexpr int kReloadButton = 1193; // hidden: its command reloads the list
constexpr int kDisplayButton = 1060;
constexpr int kModifyButton = 1059;
constexpr int kDeleteButton = 1089;
constexpr int kSnoozeButton = 1194;
constexpr int kCloseButton = 1;

// Menu 130.
constexpr int kCmdAcknowledge = 32796;
constexpr int kCmdDisplay = 32797;
constexpr int kCmdModify = 32798;
constexpr int kCmdDelete = 32799;
constexpr int kCmdCut = 32805;
constexpr int kCmdCopy = 32806;
constexpr int kCmdRestoreColumnWidths = 32825;

// Texts of the Snooze choices, the desktop notification and the status bar.
constexpr int kStrSnooze5 = 7101;
constexpr int kStrSnooze10 = 7102;
constexpr int kStrSnooze15 = 7103;
constexpr int kStrSnooze30 = 7104;
constexpr int kStrSnooze60 = 7105;
constexpr int kStrNoticeOne = 7110;      // summary of a notification naming one reminder
constexpr int kStrNoticeSeveral = 7111;  // "%d reminders"
constexpr int kStrNoticeLine = 7112;     // description, due date
constexpr int kStrNoticeLineTime = 7113; // description, due date, begin time
constexpr int kStrNoticeAcknowledge = 7114;
constexpr int kStrNoticeOpen = 7115;
constexpr int kStrNoticeMore = 7116; // "and %d more"
constexpr int kStrNoticeSnooze = 7117;
constexpr int kStrCameDueOne = 7120; // "%d reminder came due while Orvana was closed"
constexpr int kStrCameDueSeveral = 7121;

// The Snooze choices in minutes, in menu order, with their texts.
struct SSnoozeChoice {
    int minutes;
    int textId;
};
constexpr SSnoozeChoice kSnoozeChoices[] = {
    {5, kStrSnooze5}, {10, kStrSnooze10}, {15, kStrSnooze15}, {30, kStrSnooze30}, {60, kStrSnooze60},
};
// The window's default snooze (the menu's first choice, shown as its default), also the notification's.
constexpr int kDefaultSnoozeMinutes = kSnoozeChoices[0].minutes;
} // namespace RemindersIds
