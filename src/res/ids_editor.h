// Ids of the editor's dialogs (res/dialogs_editor.cpp): each template's number and control ids, shared by
// the templates and the pages and dialogs that fill them.
#pragma once

// The event sheet's Event page.
namespace EventPageIds {
constexpr int kTemplateId = 132;

constexpr int kDescription = 1056;
constexpr int kStartDate = 1060;
constexpr int kStartSpin = 1088;
constexpr int kBeginsLabel = 1101;
constexpr int kBeginHour = 1102;
constexpr int kBeginHourSpin = 1110;
constexpr int kBeginSeparator = 1108;
constexpr int kBeginMinute = 1103;
constexpr int kBeginMinuteSpin = 1111;
constexpr int kBeginAmPm = 1106;
constexpr int kEnds = 1100;
constexpr int kEndHour = 1104;
constexpr int kEndHourSpin = 1112;
constexpr int kEndSeparator = 1109;
constexpr int kEndMinute = 1105;
constexpr int kEndMinuteSpin = 1113;
constexpr int kEndAmPm = 1107;
constexpr int kPriorityValue = 1094;
constexpr int kPriority = 1069;
constexpr int kDetails = 1071;
} // namespace EventPageIds

// The event sheet's Remind page.
namespace RemindPageIds {
constexpr int kTemplateId = 133;

constexpr int kRemind = 1093;
constexpr int kMinutes = 1180; // radio buttons choosing the unit
constexpr int kHours = 1181;
constexpr int kDays = 1182;
constexpr int kMinutesAmount = 1179;
constexpr int kMinutesSpin = 1183;
constexpr int kMinutesLabel = 1187;
constexpr int kHoursAmount = 1184;
constexpr int kHoursSpin = 1185;
constexpr int kHoursLabel = 1188;
constexpr int kDaysAmount = 1169;
constexpr int kDaysSpin = 1186;
constexpr int kDaysLabel = 1189;
constexpr int kAckGroup = 1200;
constexpr int kAckLabel = 1201;
constexpr int kAckDate = 1202;
constexpr int kUnacknowledge = 1203;
} // namespace RemindPageIds

// The event sheet's Repeat page.
namespace RepeatPageIds {
constexpr int kTemplateId = 134;

constexpr int kRepeating = 1092;
// The kinds, and the frame in which the chosen kind's group is shown.
constexpr int kDaily = 1116;
constexpr int kWeekly = 1117;
constexpr int kMonthly = 1118;
constexpr int kYearly = 1119;
constexpr int kKindPlace = 1124;

// Daily group.
constexpr int kDailyGroup = 1120;
constexpr int kDailyEveryLabel = 1125;
constexpr int kDays = 1126;
constexpr int kDaysSpin = 1127;
constexpr int kDaysLabel = 1128;

// Weekly group.
constexpr int kWeeklyGroup = 1121;
constexpr int kWeeklyEveryLabel = 1129;
constexpr int kWeeks = 1130;
constexpr int kWeeksLabel = 1131;
constexpr int kWeeksSpin = 1132;
constexpr int kSunday = 1133;
constexpr int kMonday = 1134;
constexpr int kTuesday = 1135;
constexpr int kWednesday = 1136;
constexpr int kThursday = 1137;
constexpr int kFriday = 1138;
constexpr int kSaturday = 1139;
// The day box of a day of the week, 1 = Sunday .. 7 = Saturday; 0 for any other number.
constexpr int WeekdayBoxId(int dayOfWeek) {
    constexpr int kBoxes[7] = {kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? kBoxes[dayOfWeek - 1] : 0;
}

// Monthly group: "Day n of every m month(s)" or "The <ordinal> <day kind> of every m month(s)".
constexpr int kMonthlyGroup = 1122;
constexpr int kMonthlyDay = 1140;
constexpr int kMonthDay = 1141;
constexpr int kMonthDaySpin = 1142;
constexpr int kMonthsByDayOfEvery = 1143;
constexpr int kMonthsByDay = 1144;
constexpr int kMonthsByDaySpin = 1145;
constexpr int kMonthsByDayLabel = 1146;
constexpr int kMonthlyThe = 1147;
constexpr int kMonthlyOrdinal = 1148;
constexpr int kMonthlyDayKind = 1149;
constexpr int kMonthsByPositionOfEvery = 1150;
constexpr int kMonthsByPosition = 1151;
constexpr int kMonthsByPositionSpin = 1152;
constexpr int kMonthsByPositionLabel = 1153;

// Yearly group: "On <month> <day>" or "The <ordinal> <day kind> of <month>".
constexpr int kYearlyGroup = 1123;
constexpr int kYearlyOn = 1154;
constexpr int kYearlyThe = 1155;
constexpr int kYearMonth = 1156;
constexpr int kYearDay = 1157;
constexpr int kYearDaySpin = 1158;
constexpr int kYearlyOrdinal = 1159;
constexpr int kYearlyDayKind = 1160;
constexpr int kYearlyOfLabel = 1161;
constexpr int kYearlyMonth = 1162;

// How long the event is effective.
constexpr int kEffectiveGroup = 1173;
constexpr int kFromLabel = 1174;
constexpr int kFrom = 1060;
constexpr int kTo = 1177;
constexpr int kToMonth = 1164;
constexpr int kToDay = 1165;
constexpr int kToDaySpin = 1166;
constexpr int kToYear = 1167;
constexpr int kToYearSpin = 1171;
constexpr int kDuration = 1205;
constexpr int kIndefinitely = 1178;
} // namespace RepeatPageIds

// The event text dialog (Display Event).
namespace EventTextIds {
constexpr int kTemplateId = 139;

constexpr int kHintLabel = 1090;
constexpr int kText = 1056;
constexpr int kClose = 1;
} // namespace EventTextIds

// The Select Day dialog.
namespace SelectDayIds {
constexpr int kTemplateId = 141;

constexpr int kPrompt = 1207;
constexpr int kSunday = 1133;
constexpr int kMonday = 1134;
constexpr int kTuesday = 1135;
constexpr int kWednesday = 1136;
constexpr int kThursday = 1137;
constexpr int kFriday = 1138;
constexpr int kSaturday = 1139;
constexpr int kOk = 1;
constexpr int kCancel = 2;
// The radio button of a day of the week, 1 = Sunday .. 7 = Saturday; 0 for any other number.
constexpr int DayButtonId(int dayOfWeek) {
    constexpr int kButtons[7] = {kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? kButtons[dayOfWeek - 1] : 0;
}
} // namespace SelectDayIds
