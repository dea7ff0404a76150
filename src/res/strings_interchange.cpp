// Texts of iCalendar import and export: the pickers and messages of the desktop program, the import
// report's lines and counts, and the notes on events an export could not write whole.
#include "res/strings.h"

#include "res/ids_interchange.h"

const std::vector<SStringEntry>& InterchangeStrings() {
    using namespace InterchangeIds;
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrImportTitle, "Import iCalendar"},
        {kStrExportTitle, "Export iCalendar"},
        {kStrArchiveTitle, "Archive Expired Events"},
        {kStrFileFilter, "iCalendar Files (*.ics *.ical);;All Files (*)"},
        {kStrExportSelected, "Export only the %d selected event(s)?\n\nNo exports every event of the calendar."},
        {kStrImportFailed, "%s cannot be imported:\n\n%s"},
        {kStrExportNotes, "%d event(s) exported. Not everything could be written:\n\n%s"},
        {kStrReportTitle, "iCalendar Import"},
        {kStrReportName, "Report"},
        {kStrNothingToExport, "There are no events to export."},
        {kStrFileTooLarge, "the file is larger than %d MB"},
        {kStrFileNotRegular, "it is not a regular file"},
        {kStrFileNotReadable, "it cannot be read (%s)"},
        {kStrIsTheCalendar, "Writing %s would replace the calendar %s.\n\nChoose another name for the iCalendar file."},

        {kStrReportLine, "line %d: %s: %s"},
        {kStrFileLine, "line %d: %s"},
        {kStrNoSummary, "(no summary)"},
        {kStrCountImported, "Imported: %d"},
        {kStrCountChanged, "Imported with changes: %d"},
        {kStrCountSkipped, "Skipped: %d"},
        {kStrCountAlready, "Already there: %d"},

        {kStrEmptyFile, "the file is empty"},
        {kStrNotICalendar, "this is not an iCalendar file: it begins with \"%s\" instead of BEGIN:VCALENDAR"},

        {kStrOnlyNul, "the file holds no text, only NUL bytes"},
        {kStrLoneSurrogates, "%d lone UTF-16 surrogate(s) from here on, each read as U+FFFD"},
        {kStrNotUtf8, "the text is not UTF-8; it was read as Windows-1252"},
        {kStrCalendarLineIgnored, "the line cannot be read (%s); ignored"},
        {kStrTextAfterEnd, "text after END:VCALENDAR; ignored"},
        {kStrEndWithoutBegin, "END:%s has no BEGIN; ignored"},
        {kStrNoCalendarEnd, "the file ends before END:VCALENDAR"},
        {kStrNestedCalendar, "BEGIN:VCALENDAR inside a calendar; ignored"},

        {kStrNotAnEvent, "%s is not an event; skipped"},
        {kStrDamagedLine, "line %d cannot be read (%s); skipped"},
        {kStrNoEnd, "the file ends before END:%s; skipped"},
        {kStrUnclosed, "line %d holds %s before END:%s; skipped"},
        {kStrDamagedStructure, "line %d is a damaged BEGIN or END line (\"%s\"); skipped"},
        {kStrDamagedStructureIgnored, "a damaged BEGIN or END line (\"%s\"); ignored"},
        {kStrTooDeep, "line %d opens a component nested more than %d deep; skipped"},
        {kStrCancelled, "STATUS:CANCELLED; skipped"},
        {kStrNoStart, "no DTSTART; skipped"},
        {kStrStartOutOfRange, "DTSTART %s lies outside the years 1900 to 2100; skipped"},
        {kStrRuleSkipped, "%s is not supported; skipped"},

        {kStrLineLeftOut, "line %d cannot be read (%s) and was left out"},
        {kStrUnknownZone, "TZID=%s is not a known time zone; taken as local time"},
        {kStrEndOtherDay, "ends on %s; only the start day is kept"},
        {kStrEndBeforeStart, "ends before it starts; no end time"},
        {kStrSummaryLines, "the line breaks of SUMMARY became spaces"},
        {kStrPriorityRange, "PRIORITY:%d is outside 0 to 9; priority 5"},
        {kStrLeadRounded, "TRIGGER:%s became %s"},
        {kStrTriggerAfter, "TRIGGER:%s is after the start; the reminder is at the start"},
        {kStrTriggerAbsolute, "TRIGGER at %s became %s"},
        {kStrExtraAlarms, "%d more VALARM(s) dropped"},
        {kStrAlarmAction, "ACTION:%s became a displayed reminder"},
        {kStrCountBecameTo, "COUNT=%d became To %s"},
        {kStrCountAfter2100, "COUNT=%d ends after 2100; effective indefinitely"},
        {kStrNotAnOccurrence, "DTSTART %s is not an occurrence of the rule, which starts %s; that day became an event of its own"},
        {kStrNoOccurrence, "the rule has no occurrence up to 2100; imported as a single event"},
        {kStrUntilBeforeStart, "UNTIL lies before DTSTART; imported as a single event"},
        {kStrRuleUnsupported, "%s is not supported; imported as a single event"},
        {kStrRuleUnreadable, "%s cannot be read; imported as a single event"},
        {kStrRuleOutOfRange, "%s is more than Orvana holds; imported as a single event"},
        {kStrSeveralRules, "%d RRULEs are not supported; imported as a single event"},
        {kStrSplitWeekStart, "weeks counted from WKST=%s give other days here; split into %d events, one per weekday"},
        {kStrSplitZone, "the time zone moves it to another day; split into %d events, one per weekday"},
        {kStrZoneMovesRule, "the time zone moves it to another day, where the rule cannot follow; imported as a single event"},
        {kStrExdateDropped, "EXDATE is dropped (%d day(s))"},
        {kStrRdateEvents, "RDATE: %d more day(s) became events of their own"},
        {kStrRecurrenceId, "RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event"},
        {kStrLeadMinutes, "%d minute(s) in advance"},
        {kStrLeadHours, "%d hour(s) in advance"},
        {kStrLeadDays, "%d day(s) in advance"},
        {kStrLeadTooLong, "TRIGGER:%s is more than 99 days ahead; 99 day(s) in advance"},
        {kStrUidInFile, "UID %s is used by an earlier event of this file; imported with a new UID"},
        {kStrUidInCalendar, "UID %s is already in the calendar for another event; imported with a new UID"},

        {kStrExportLine, "%s: %s"},
        {kStrExportNoDay, "its start date is not a day of the years 1900 to 2100; left out"},
        {kStrExportNoOccurrence, "its rule has no occurrence; left out"},
        {kStrExportRuleUnwritable, "its rule holds values the editor never stores; exported as a single event"},
        {kStrExportEndBeforeBegin, "its end time is before its begin time; exported without it"},
        {kStrExportBadTime, "its begin or end time is not a time of day; exported without times"},
        {kStrExportBadReminder, "its reminder holds values the editor never stores; exported without it"},
    };
    // clang-format on
    return strings;
}
