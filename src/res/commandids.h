// Ids of the month view's commands, shared by the view and its tests.
#pragma once

// Calendar menu.
constexpr int kCmdNextDay = 32779;
constexpr int kCmdPreviousDay = 32780;
constexpr int kCmdNextMonth = 32781;
constexpr int kCmdPreviousMonth = 32782;
constexpr int kCmdNextYear = 32783;
constexpr int kCmdPreviousYear = 32784;
constexpr int kCmdNextWeek = 32785;
constexpr int kCmdPreviousWeek = 32786;
constexpr int kCmdToday = 32787;

// Events menu.
constexpr int kCmdAdd = 32771;
constexpr int kCmdModify = 32772;
constexpr int kCmdDisplay = 32773;
constexpr int kCmdDelete = 32774;
constexpr int kCmdCopy = 57634;
constexpr int kCmdCut = 57635;
constexpr int kCmdPaste = 57637;
constexpr int kCmdRestoreColumnWidths = 32822;
