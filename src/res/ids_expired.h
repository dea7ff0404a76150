// Ids of the Delete Expired Events window: template numbers, control ids and the names of their texts, shared
// by the templates and the windows.
#pragma once

namespace ExpiredIds {
constexpr int kTemplateId = 142;
constexpr int kMenuId = 4001;
constexpr int kEventsPopup = 0; // "&Events", also the list's context menu

constexpr int kClockLabel = 1051;
constexpr int kClockTimer = 4; // the clock's one-second timer
constexpr int kHintLabel = 1090;
constexpr int kCutoffEdit = 1208; // read-only: the cutoff in the long date form
constexpr int kCutoffSpin = 1209; // moves the cutoff by months
constexpr int kEventList = 1210;
constexpr int kDisplayButton = 1060;
constexpr int kModifyButton = 1059;
constexpr int kDeleteButton = 1089;
constexpr int kDeleteAllButton = 1091;
constexpr int kCloseButton = 1;
constexpr int kReloadButton = 1211;  // hidden: its command reloads the list
constexpr int kArchiveButton = 1212; // writes the listed events to an .ics file

// Menu 4001.
constexpr int kCmdDisplay = 32807;
constexpr int kCmdModify = 32808;
constexpr int kCmdDelete = 32809;
constexpr int kCmdCut = 32810;
constexpr int kCmdCopy = 32811;
constexpr int kCmdDeleteAll = 32812;
constexpr int kCmdRestoreColumnWidths = 32824;

// The accessible names of the controls without a caption of their own.
constexpr int kStrCutoffName = 14100;    // the cutoff edit and its arrows
constexpr int kStrEventListName = 14101; // the list
} // namespace ExpiredIds
