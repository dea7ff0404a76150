// Ids of iCalendar import and export: the import report window's template and controls, and the names
// of the texts of the report, the file pickers and the messages.
#pragma once

namespace ImportReportIds {
constexpr int kTemplateId = 170;

constexpr int kImportedLabel = 1301; // "Imported: %d"
constexpr int kChangedLabel = 1302;  // "Imported with changes: %d"
constexpr int kSkippedLabel = 1303;  // "Skipped: %d"
constexpr int kAlreadyLabel = 1304;  // "Already there: %d"
constexpr int kReportText = 1305;    // read-only: the report lines
constexpr int kCopyButton = 1306;    // copies the counts and the lines
constexpr int kCloseButton = 1;
} // namespace ImportReportIds

namespace InterchangeIds {
// The desktop program's pickers and messages.
constexpr int kStrImportTitle = 15000;     // title of the picker of the file to import
constexpr int kStrExportTitle = 15001;     // title of the picker of the file to write
constexpr int kStrArchiveTitle = 15002;    // the same for the expired events' archive
constexpr int kStrFileFilter = 15003;      // the pickers' Qt filter
constexpr int kStrExportSelected = 15004;  // "%d": export only the selected events?
constexpr int kStrImportFailed = 15005;    // "%s", "%s": the file and what is wrong with it
constexpr int kStrExportNotes = 15006;     // "%d", "%s": events written, and what was left out
constexpr int kStrReportTitle = 15007;     // the report window's title
constexpr int kStrReportName = 15008;      // the report text's accessible name
constexpr int kStrNothingToExport = 15009; // no events to export
constexpr int kStrFileTooLarge = 15010;    // "%d": the largest file read, in MB
constexpr int kStrFileNotRegular = 15011;  // a folder, FIFO or device given as the file
constexpr int kStrFileNotReadable = 15012; // "%s": the system's reason
constexpr int kStrIsTheCalendar = 15013;   // "%s", "%s": the file chosen, the calendar it is

// The report: "line %d: %s: %s" per component, "line %d: %s" for the file itself, then the counts.
constexpr int kStrReportLine = 15100;
constexpr int kStrFileLine = 15101;
constexpr int kStrNoSummary = 15102;
constexpr int kStrCountImported = 15103;
constexpr int kStrCountChanged = 15104;
constexpr int kStrCountSkipped = 15105;
constexpr int kStrCountAlready = 15106;

// Why nothing was imported.
constexpr int kStrEmptyFile = 15110;
constexpr int kStrNotICalendar = 15111; // "%s": how the file begins

// About the file as a whole.
constexpr int kStrNotUtf8 = 15120;
constexpr int kStrCalendarLineIgnored = 15121; // "%s": libical's reason
constexpr int kStrTextAfterEnd = 15122;
constexpr int kStrEndWithoutBegin = 15123; // "%s": the component named
constexpr int kStrNoCalendarEnd = 15124;
constexpr int kStrNestedCalendar = 15125;

// A component skipped.
constexpr int kStrNotAnEvent = 15130;  // "%s": VTODO, VJOURNAL, ...
constexpr int kStrDamagedLine = 15131; // "%d", "%s": the line and libical's reason
constexpr int kStrNoEnd = 15132;       // "%s": the component left open
constexpr int kStrUnclosed = 15133;    // "%d", "%s", "%s": the line, what it holds, what is open
constexpr int kStrCancelled = 15134;
constexpr int kStrNoStart = 15135;
constexpr int kStrStartOutOfRange = 15136; // "%s": the date
constexpr int kStrRuleSkipped = 15137;     // "%s": the part (FREQ=HOURLY)

// A component imported with changes.
constexpr int kStrLineLeftOut = 15140; // "%d", "%s": the line and libical's reason
constexpr int kStrUnknownZone = 15141; // "%s": the TZID
constexpr int kStrEndOtherDay = 15142; // "%s": the day it ends
constexpr int kStrEndBeforeStart = 15143;
constexpr int kStrSummaryLines = 15144;
constexpr int kStrPriorityRange = 15145;   // "%d"
constexpr int kStrLeadRounded = 15146;     // "%s", "%s": the TRIGGER and the lead it became
constexpr int kStrTriggerAfter = 15147;    // "%s": the TRIGGER
constexpr int kStrTriggerAbsolute = 15148; // "%s", "%s": the moment and the lead it became
constexpr int kStrExtraAlarms = 15149;     // "%d"
constexpr int kStrAlarmAction = 15150;     // "%s": the ACTION
constexpr int kStrCountBecameTo = 15151;   // "%d", "%s"
constexpr int kStrCountAfter2100 = 15152;  // "%d"
constexpr int kStrNotAnOccurrence = 15153; // "%s", "%s": DTSTART and the first occurrence
constexpr int kStrNoOccurrence = 15154;
constexpr int kStrUntilBeforeStart = 15155;
constexpr int kStrRuleUnsupported = 15156; // "%s": the part
constexpr int kStrRuleUnreadable = 15157;  // "%s": the part
constexpr int kStrRuleOutOfRange = 15158;  // "%s": the part
constexpr int kStrSeveralRules = 15159;    // "%d"
constexpr int kStrSplitWeekStart = 15160;  // "%s", "%d": the WKST day code and the number of events
constexpr int kStrSplitZone = 15161;       // "%d": the number of events
constexpr int kStrZoneMovesRule = 15162;
constexpr int kStrExdateDropped = 15163; // "%d": the days
constexpr int kStrRdateEvents = 15164;   // "%d": the days
constexpr int kStrRecurrenceId = 15165;
constexpr int kStrLeadMinutes = 15166;   // "%d"
constexpr int kStrLeadHours = 15167;     // "%d"
constexpr int kStrLeadDays = 15168;      // "%d"
constexpr int kStrLeadTooLong = 15169;   // "%s": the TRIGGER
constexpr int kStrUidInFile = 15170;     // "%s": the UID
constexpr int kStrUidInCalendar = 15171; // "%s": the UID

// A repeating event split at the changes of its local time and around its excluded or moved days.
constexpr int kStrSplitClock = 15240;        // "%s", "%d": the local zone, the number of events
constexpr int kStrSplitDays = 15241;         // "%d", "%d": the days, the number of events
constexpr int kStrSplitClockAndDays = 15242; // "%s", "%d", "%d": the zone, the days, the events
constexpr int kStrDaysStillShown = 15243;    // "%d", "%d", "%s": the days, the bound, the day list
constexpr int kStrClockDays = 15244;         // "%s", "%d", "%s", "%s": zone, count, shift, day list
constexpr int kStrClockOneDay = 15245;       // "%s", "%s", "%s": zone, shift, day
constexpr int kStrClockDaysYearly = 15246;   // "%s", "%d", "%s", "%s": zone, count, shift, day list
constexpr int kStrClockOneYearly = 15247;    // "%s", "%s", "%s": zone, shift, day
constexpr int kStrHourEarlier = 15248;
constexpr int kStrHourLater = 15249;
constexpr int kStrHoursEarlier = 15250;   // "%d"
constexpr int kStrHoursLater = 15251;     // "%d"
constexpr int kStrMinutesEarlier = 15252; // "%d"
constexpr int kStrMinutesLater = 15253;   // "%d"
constexpr int kStrDayRange = 15254;       // "%s", "%s": the first and the last day
constexpr int kStrAndMore = 15255;        // "%s", "%d": the days named, how many more
constexpr int kStrDaysLeftOut = 15256;    // "%d": the days (the series starts after them)
constexpr int kStrClockOnePiece = 15257;  // "%s": the zone

// Export: "%s: %s" per event that could not be written whole.
constexpr int kStrExportLine = 15180;
constexpr int kStrExportNoDay = 15181;
constexpr int kStrExportNoOccurrence = 15182;
constexpr int kStrExportRuleUnwritable = 15183;
constexpr int kStrExportEndBeforeBegin = 15184;
constexpr int kStrExportBadTime = 15185;
constexpr int kStrExportBadReminder = 15186;

// Lines of the details that properties no field holds became (interchange/icalkept.h).
constexpr int kStrKeptLocation = 15300;   // "%s": the LOCATION
constexpr int kStrKeptUrl = 15301;        // "%s": the URL
constexpr int kStrKeptCategories = 15302; // "%s": the categories
constexpr int kStrKeptOrganizer = 15303;  // "%s": the organizer's name
constexpr int kStrKeptAttendees = 15304;  // "%s": the attendees' names

// The report in the program's words: libical's parse errors, moments, the events already there.
constexpr int kStrBadValue = 15310;          // "%s", "%s", "%s": the property, its value, the kind expected
constexpr int kStrBadParameterName = 15311;  // "%s": the parameter as written
constexpr int kStrBadParameterValue = 15312; // "%s": the parameter as written
constexpr int kStrNoPropertyName = 15313;    // "%s": the line
constexpr int kStrBadPropertyName = 15314;   // "%s": the line
constexpr int kStrValueDateTime = 15315;
constexpr int kStrValueDate = 15316;
constexpr int kStrValueDuration = 15317;
constexpr int kStrValueRule = 15318;
constexpr int kStrValueInteger = 15319;
constexpr int kStrValuePeriod = 15320;
constexpr int kStrValueGeo = 15321;
constexpr int kStrValueUtcOffset = 15322;
constexpr int kStrValueOther = 15323;       // "%s": libical's name of the kind
constexpr int kStrAlarmAfterStart = 15324;  // "%s": the local moment of an absolute TRIGGER
constexpr int kStrAlreadyNames = 15325;     // "%s": the summaries
constexpr int kStrAlreadyNamesMore = 15326; // "%s", "%d": the summaries and how many more
constexpr int kStrValuesNotRead = 15327;    // "%d": RDATE or EXDATE values past 100,000 on a line

// The structure and bounds of the import.
constexpr int kStrDamagedStructure = 15200;        // "%d", "%s": the line and its text
constexpr int kStrDamagedStructureIgnored = 15201; // "%s": the line's text
constexpr int kStrTooDeep = 15202;                 // "%d", "%d": the line and the deepest nesting
constexpr int kStrOnlyNul = 15203;                 // a file of NUL bytes (and blanks) only
constexpr int kStrLoneSurrogates = 15204;          // "%d": how many lone halves of UTF-16 pairs
constexpr int kStrLongLine = 15205;                // "%d", "%d": the line, the longest read in MB
constexpr int kStrLongLineIgnored = 15206;         // "%d": the longest line read in MB
constexpr int kStrLongLineLeftOut = 15207;         // "%d", "%s", "%d": the line, its property, MB
constexpr int kStrLargeComponent = 15208;          // "%d", "%d": the most lines and MB of a component
constexpr int kStrMoreReportLines = 15209;         // "%d": report lines left out
constexpr int kStrShortLines = 15210;              // "%d": the file's lines
constexpr int kStrZoneTooLarge = 15211;            // "%s", "%d": the TZID and the most parts

// The count of events already there with their names, as one sentence.
constexpr int kStrAlreadyThereNames = 64680;     // "%d", "%s": the count and the summaries
constexpr int kStrAlreadyThereNamesMore = 64681; // "%d", "%s", "%d": the count, summaries, how many more
} // namespace InterchangeIds
