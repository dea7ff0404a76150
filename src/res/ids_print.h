// Ids of the print options, font and margins windows: template numbers, control ids and the names of their
// texts, shared by the templates and the windows.
#pragma once

namespace PrintOptionsIds {
constexpr int kTemplateId = 147;

constexpr int kClockLabel = 1051;
constexpr int kMonthly = 1118; // first of the format group: value 0
constexpr int kDaily = 1116;   // value 1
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
constexpr int kSetFont = 1037;
constexpr int kSetMargins = 1052;
constexpr int kOk = 1;
constexpr int kCancel = 2;

// The one-second clock timer's number.
constexpr int kClockTimer = 6;
} // namespace PrintOptionsIds

namespace MarginsIds {
constexpr int kTemplateId = 164;

constexpr int kLeft = 1046;
constexpr int kTop = 1047;
constexpr int kRight = 1048;
constexpr int kBottom = 1049;
constexpr int kInches = 1050;      // first of the unit group: value 0
constexpr int kCentimeters = 1051; // value 1
constexpr int kOk = 1;
constexpr int kCancel = 2;
} // namespace MarginsIds

// Texts of the printed pages.
constexpr int kStrPrintEventLine = 551;  // "%s %s Priority: %d Misc: %s": description, times, priority, flags
constexpr int kStrPrintDetails = 552;    // "Details: %s"
constexpr int kStrPrintDayHeading = 553; // "***** %s *****" with the long date
constexpr int kStrPrintMonthHeading = 14710; // "%s %d": month name and year above the grid

// The margins dialog's field messages (the framework's texts for a decimal field).
constexpr int kStrEnterNumber = 61713;
constexpr int kStrEnterNumberRange = 61715; // "%1" and "%2" are the bounds

// Print requests from the command line that cannot be carried out.
constexpr int kStrNoPrinter = 14720;     // no default printer
constexpr int kStrNoSuchPrinter = 14721; // "%s": the printer named
constexpr int kStrPrintFailed = 14722;   // the printer or the file could not be started
