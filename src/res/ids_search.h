// Ids of the Search and Search Results windows: template numbers, control ids and the names of their texts,
// shared by the templates and the windows.
#pragma once

namespace SearchIds {
constexpr int kTemplateId = 145;

constexpr int kClockLabel = 1051;
constexpr int kSearchText = 1009; // an editable drop-down: the text and the last searched texts
constexpr int kSearchDescription = 1011;
constexpr int kSearchDescriptionAndDetails = 1012;
constexpr int kMatchWholeWord = 1013;
constexpr int kMatchCase = 1014;
constexpr int kMultipleWordGroup = 1057;
constexpr int kAllWords = 1053;
constexpr int kAnyWord = 1054;
constexpr int kUseDateRange = 1163;
constexpr int kFromLabel = 1174;
constexpr int kFromMonth = 1212;
constexpr int kFromDay = 1213;
constexpr int kFromDaySpin = 1215;
constexpr int kFromYear = 1214;
constexpr int kFromYearSpin = 1216;
constexpr int kToLabel = 1219;
constexpr int kToMonth = 1164;
constexpr int kToDay = 1165;
constexpr int kToDaySpin = 1166;
constexpr int kToYear = 1167;
constexpr int kToYearSpin = 1171;
constexpr int kOk = 1;
constexpr int kCancel = 2;

// The one-second clock timer's number.
constexpr int kClockTimer = 5;

// How many searched texts the drop-down keeps ("Recent1" .. "Recent10").
constexpr int kRecentCount = 10;
} // namespace SearchIds

namespace SearchResultsIds {
constexpr int kTemplateId = 143;
constexpr int kMenuId = 132;
constexpr int kEventsPopup = 0; // "&Events", also the list's context menu

constexpr int kClockLabel = 1051;
constexpr int kHintLabel = 1090;
constexpr int kCountLabel = 1221;
constexpr int kEventList = 1055;
constexpr int kDisplayButton = 1060;
constexpr int kModifyButton = 1059;
constexpr int kDeleteButton = 1089;
constexpr int kNewSearchButton = 1220;
constexpr int kCloseButton = 1;

// Menu 132.
constexpr int kCmdDisplay = 32814;
constexpr int kCmdModify = 32815;
constexpr int kCmdDelete = 32816;
constexpr int kCmdCut = 32817;
constexpr int kCmdCopy = 32818;
constexpr int kCmdRestoreColumnWidths = 32826;

// The one-second clock timer's number.
constexpr int kClockTimer = 6;

// The "Date" column's tooltip of a repeating event: its next occurrence from today, or none.
constexpr int kStrNextOccurrence = 14300;   // "Next: %s"
constexpr int kStrNoNextOccurrence = 14301; // no occurrence from today up to its "To" date or 2100
} // namespace SearchResultsIds
