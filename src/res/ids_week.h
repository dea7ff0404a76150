// Ids of the Week View window: template numbers, control ids and the names of their texts, shared by the
// templates and the windows.
#pragma once

namespace WeekViewIds {
constexpr int kTemplateId = 131;
constexpr int kMenuId = 129;
// The popups of menu 129: "Ca&lendar" (0) and "&Events" (1, also the day columns' context menu).
constexpr int kCalendarPopup = 0;
constexpr int kEventsPopup = 1;

constexpr int kClockLabel = 1051;
constexpr int kHintLabel = 1090;
constexpr int kRangeEdit = 1087;
constexpr int kRangeSpin = 1047;
constexpr int kWeekendCheck = 1084;
constexpr int kThisWeekButton = 1085;
constexpr int kAddButton = 1057;
constexpr int kDisplayButton = 1060;
constexpr int kModifyButton = 1059;
constexpr int kDeleteButton = 1089;
constexpr int kCloseButton = 1;

// Seven day columns, Monday to Sunday: a header above each list.
constexpr int kColumnCount = 7;
constexpr int kFirstList = 2001;
constexpr int kLastList = 2007;
constexpr int kFirstHeader = 3000;
// The list of column 0..6; 0 for any other column.
constexpr int ListId(int column) {
    return column >= 0 && column < kColumnCount ? kFirstList + column : 0;
}
// The header of column 0..6; 0 for any other column.
constexpr int HeaderId(int column) {
    return column >= 0 && column < kColumnCount ? kFirstHeader + column : 0;
}
// The column 0..6 of a list id; -1 when the id is no day list.
constexpr int ColumnOfList(int id) {
    return id >= kFirstList && id <= kLastList ? id - kFirstList : -1;
}

// The one-second clock timer's number, its object name "timer_2".
constexpr int kClockTimer = 2;

// Commands of menu 129. Display, Modify and Delete also answer to the month view's ids (32773, 32772,
// 32774), which the window accepts as aliases.
constexpr int kCmdWeekNext = 32788;
constexpr int kCmdWeekPrevious = 32789;
constexpr int kCmdWeekThis = 32790;
constexpr int kCmdWeekAdd = 32778;
constexpr int kCmdWeekDisplay = 32775;
constexpr int kCmdWeekModify = 32776;
constexpr int kCmdWeekDelete = 32777;
constexpr int kCmdWeekCut = 32802;
constexpr int kCmdWeekCopy = 32803;
constexpr int kCmdWeekPaste = 32804;

// Texts of the day columns' item tooltips.
constexpr int kStrTipBegins = 13100;   // "Begins %s"
constexpr int kStrTipEnds = 13101;     // "Ends %s"
constexpr int kStrTipPriority = 13102; // "Priority %d"
// Accessible names of controls without a caption of their own.
constexpr int kStrRangeName = 13103; // the range edit and its spin
} // namespace WeekViewIds
