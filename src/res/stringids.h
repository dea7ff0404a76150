// Names of the numbered texts (res/strings*.cpp), for the tables and for the code that loads them; small
// lookups turn a unit, an ordinal or a column into its text's number.
#pragma once

// The document template: title, new-document name, type and filter names, extension, type ids.
constexpr int kStrDocTemplate = 128;

// Column titles of the event lists, left to right.
constexpr int kStrColumnDescription = 175;
constexpr int kStrColumnBegins = 176;
constexpr int kStrColumnEnds = 177;
constexpr int kStrColumnPriority = 178;
constexpr int kStrColumnMisc = 179;
constexpr int kStrColumnDate = 180;
constexpr int kStrColumnDaysUntil = 181;
constexpr int kColumnTitleCount = 7;

// The event sheet and the Event page.
constexpr int kStrAddEvent = 200;
constexpr int kStrModifyEvent = 201;
constexpr int kStrDateRange = 220; // "%s to %s"
constexpr int kStrEnterHour = 230;
constexpr int kStrEnterMinute = 231;
constexpr int kStrHourRange12 = 232;
constexpr int kStrHourRange24 = 233;
constexpr int kStrDescriptionBlank = 234;
constexpr int kStrMinuteRange = 235;
constexpr int kStrEndBeforeBegin = 236;
constexpr int kStrDateInvalid = 237;
constexpr int kStrYearBlank = 238;
constexpr int kStrYearRange = 239;

// Ordinals of a recurrence rule: "first" .. "fourth", "last".
constexpr int kStrOrdinalFirst = 300;
constexpr int kStrOrdinalSecond = 301;
constexpr int kStrOrdinalThird = 302;
constexpr int kStrOrdinalFourth = 303;
constexpr int kStrOrdinalLast = 304;

// The Remind and Repeat pages' field messages.
constexpr int kStrNoDaySelected = 310;
constexpr int kStrMinutesBlank = 320;
constexpr int kStrHoursBlank = 321;
constexpr int kStrDaysBlank = 322;
constexpr int kStrMinutesRange = 323;
constexpr int kStrHoursRange = 324;
constexpr int kStrDaysRange = 325;
constexpr int kStrWeeksBlank = 326;
constexpr int kStrWeeksRange = 327;
constexpr int kStrDayBlank = 328;
constexpr int kStrDayRange = 329;
constexpr int kStrMonthsBlank = 330;
constexpr int kStrMonthsRange = 331;
constexpr int kStrDailyDaysRange = 332; // the daily interval's 1 to 999

constexpr int kStrNumber = 400; // "%d"
constexpr int kStrToBeforeStart = 401;
// Day kinds of a recurrence rule beyond the seven day names.
constexpr int kStrDayKindDay = 402;
constexpr int kStrDayKindWeekday = 403;
constexpr int kStrDayKindWeekendDay = 404;
// The Misc. column's marks.
constexpr int kStrRepeatsMark = 405;
constexpr int kStrRemindsMark = 406;

constexpr int kStrCompanyName = 500;
constexpr int kStrNeedsNewerVersion = 502;
// Profile sections of the event lists.
constexpr int kStrMainEventList = 503;
constexpr int kStrReminderEventList = 504;
constexpr int kStrDisplayReminders = 505;
constexpr int kStrSettings = 506;
constexpr int kStrDeleteEvent = 507;
constexpr int kStrDeleteEvents = 508;
constexpr int kStrRepeatsForDays = 509;

// The Display Event text.
constexpr int kStrDisplayEventTitle = 510;
constexpr int kStrDescribeDescription = 511;
constexpr int kStrDescribeStartDate = 512;
constexpr int kStrDescribeBegins = 513;
constexpr int kStrDescribeEnds = 514;
constexpr int kStrDescribePriority = 515;
constexpr int kStrDescribeDetails = 516;
constexpr int kStrRemindMinutes = 517;
constexpr int kStrRemindHours = 518;
constexpr int kStrRemindDays = 519;
constexpr int kStrRepeatsDaily = 520;
constexpr int kStrRepeatsWeekly = 521;
constexpr int kStrRepeatsMonthlyByDay = 522;
constexpr int kStrRepeatsMonthlyByPosition = 523;
constexpr int kStrRepeatsYearlyByDate = 524;
constexpr int kStrRepeatsYearlyByPosition = 525;
constexpr int kStrEffectiveIndefinitely = 526;
constexpr int kStrEffectiveFromTo = 527;
constexpr int kStrAcknowledgedOn = 528;

// Settings: the start-up file and the reminder sound.
constexpr int kStrSpecifyStartupFile = 529;
constexpr int kStrOrvanaFileFilter = 530;
constexpr int kStrOrvanaFilePattern = 531;
constexpr int kStrSelectOrvanaFile = 532;
constexpr int kStrCannotSaveBackup = 533;
constexpr int kStrWavFileFilter = 534;
constexpr int kStrWavFilePattern = 535;
constexpr int kStrSelectWavFile = 536;
constexpr int kStrSpecifyWavFile = 537;

constexpr int kStrAddToWhichDay = 539;
constexpr int kStrExpiredEventList = 540;
constexpr int kStrDeleteAllExpired = 541;
constexpr int kStrNoEventsFound = 544;
constexpr int kStrSearchResultsEventList = 545;
constexpr int kStrEventsFound = 546;
constexpr int kStrOk = 547;
constexpr int kStrCancel = 548;
constexpr int kStrFromAfterTo = 549;
constexpr int kStrPageNumber = 550;
constexpr int kStrPrint = 554;
constexpr int kStrPrintPreview = 555;
constexpr int kStrMoreEvents = 556; // a printed day cell with more events than lines
constexpr int kStrToBeforeNextOccurrence = 557;
constexpr int kStrNextAfterLastYear = 558;
constexpr int kStrNextAfterToDate = 559;
constexpr int kStrPasteAfterLastYear = 560;
constexpr int kStrPasteAfterToDate = 561;
constexpr int kStrSheetCancel = 562;
constexpr int kStrEllipsis = 600; // a list cell's text cut to its column

// Accessible names of the From and To date fields of the Search and print options windows, which have no
// caption of their own.
constexpr int kStrFromMonthName = 14510;
constexpr int kStrFromDayName = 14511;
constexpr int kStrFromYearName = 14512;
constexpr int kStrToMonthName = 14513;
constexpr int kStrToDayName = 14514;
constexpr int kStrToYearName = 14515;

// Accessible names of the event editor's fields that have no caption of their own: the time fields of
// the Event page and the yearly day of the Repeat page.
constexpr int kStrBeginHourName = 12100;
constexpr int kStrBeginMinuteName = 12101;
constexpr int kStrEndHourName = 12102;
constexpr int kStrEndMinuteName = 12103;
constexpr int kStrYearDayName = 12104;
// The editor's title when it modifies an event: "%s" the day's long date.
constexpr int kStrModifyEventOn = 64682;

// Date pictures of the locale texts.
constexpr int kStrMonthNamePicture = 1000;
constexpr int kStrShortDayPicture = 1001;
constexpr int kStrLongDayPicture = 1002;
constexpr int kStrEventsOn = 1050;

// The application shell.
constexpr int kStrAppName = 57344;
constexpr int kStrStatusIdle = 57345;
constexpr int kStrStatusContextHelp = 57346;
constexpr int kStrIndicatorCaps = 59137;
constexpr int kStrIndicatorNum = 59138;
constexpr int kStrSaveChanges = 61440;
constexpr int kStrAllFilesFilter = 61441;
constexpr int kStrOpenTitle = 61442;
constexpr int kStrSaveAsTitle = 61443;
constexpr int kStrWindowTitle = 61444;
constexpr int kStrUsageSummary = 61446;
constexpr int kStrUsageFile = 61447;
constexpr int kStrUsagePrint = 61448;
constexpr int kStrUsagePrintTo = 61449;
constexpr int kStrUsageSample = 61450;
constexpr int kStrCannotCreateSample = 61451;
constexpr int kStrReplaceExisting = 61452;
// The open calendar's file changed on disk behind this session: the question at Save (and when noticed
// with changes unsaved), its three choices, and the offer to reload a calendar without changes.
constexpr int kStrChangedOnDisk = 61453;
constexpr int kStrSaveAndReplace = 61454;
constexpr int kStrReloadIt = 61455;
constexpr int kStrCancelChoice = 61456;
constexpr int kStrReloadChanged = 61457;

// Names of the undo steps, which follow "Undo" and "Redo" in the Events menu.
constexpr int kStrStepAdd = 63000;
constexpr int kStrStepModify = 63001;
constexpr int kStrStepMove = 63002;
constexpr int kStrStepDelete = 63003;
constexpr int kStrStepCut = 63004;
constexpr int kStrStepDeleteAll = 63005;
constexpr int kStrStepPaste = 63006;
constexpr int kStrStepAcknowledge = 63007;
constexpr int kStrStepImport = 63008;
constexpr int kStrStepDropCopy = 63009; // copies made by a drag and drop with Ctrl
// What the status bar says when a change from orvana-cli was taken.
constexpr int kStrCliAdded = 64400;   // "Added by orvana-cli: %s" with the description
constexpr int kStrCliChanged = 64401; // "Changed by orvana-cli: %s" with the description
constexpr int kStrCliDeleted = 64402; // "Deleted by orvana-cli: %d event(s)"

// The text of a reminder's advance in the Display Event text, by unit: 0 minutes, 1 hours, 2 days;
// 0 (no text) for any other unit.
constexpr int ReminderStringId(int unit) {
    constexpr int kByUnit[3] = {kStrRemindMinutes, kStrRemindHours, kStrRemindDays};
    return unit >= 0 && unit < 3 ? kByUnit[unit] : 0;
}

// The text of a rule's ordinal: 0 "first" .. 3 "fourth", 4 "last"; 0 (no text) for any other ordinal.
constexpr int OrdinalStringId(int ordinal) {
    constexpr int kByOrdinal[5] = {kStrOrdinalFirst, kStrOrdinalSecond, kStrOrdinalThird, kStrOrdinalFourth,
                                   kStrOrdinalLast};
    return ordinal >= 0 && ordinal < 5 ? kByOrdinal[ordinal] : 0;
}

// The text of a day kind after the seven day names: 0 "day", 1 "weekday", 2 "weekend day"; 0 (no text)
// for any other index.
constexpr int DayKindStringId(int index) {
    constexpr int kByIndex[3] = {kStrDayKindDay, kStrDayKindWeekday, kStrDayKindWeekendDay};
    return index >= 0 && index < 3 ? kByIndex[index] : 0;
}

// The title of an event list's column 0..6; 0 (no text) for any other column.
constexpr int ColumnTitleStringId(int column) {
    constexpr int kByColumn[kColumnTitleCount] = {kStrColumnDescription, kStrColumnBegins, kStrColumnEnds,
                                                  kStrColumnPriority,    kStrColumnMisc,   kStrColumnDate,
                                                  kStrColumnDaysUntil};
    return column >= 0 && column < kColumnTitleCount ? kByColumn[column] : 0;
}
