// Texts of iCalendar import and export: the pickers and messages of the desktop program, the import
// report's lines and counts, and the notes on events an export could not write whole.
#include "res/strings.h"

#include "res/ids_interchange.h"

// Builds, on the first call, the one table that pairs the ids of iCalendar import and export with
// their English texts; later calls return the same vector. The QT_TRANSLATE macros only mark a
// text for extraction and leave it in English here, the N form marking texts whose plural follows
// a count. Placeholders carry no numbers, so their order and types must match the arguments passed
// to FormatString or FormatPlural. With 12, "A, B" and 10, kStrAlreadyThereNamesMore gives
// "Already there: 12 (A, B and 10 more)", and its plural count is 10, not 12. An id belongs in one
// area's table only.
const std::vector<SStringEntry>& InterchangeStrings() {
    using namespace InterchangeIds;
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrImportTitle, QT_TRANSLATE_NOOP("InterchangeStrings", "Import iCalendar")},
        {kStrExportTitle, QT_TRANSLATE_NOOP("InterchangeStrings", "Export iCalendar")},
        {kStrArchiveTitle, QT_TRANSLATE_NOOP("InterchangeStrings", "Archive Expired Events")},
        //: File dialog filters; keep the patterns in parentheses and the ";;" separators.
        {kStrFileFilter, QT_TRANSLATE_NOOP("InterchangeStrings", "iCalendar Files (*.ics *.ical);;All Files (*)")},
        {kStrExportSelected, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Export only the %d selected event(s)?\n\nNo exports every event of the calendar.")},
        {kStrImportFailed, QT_TRANSLATE_NOOP("InterchangeStrings", "%s cannot be imported:\n\n%s")},
        {kStrExportNotes, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d event(s) exported. Not everything could be written:\n\n%s")},
        {kStrReportTitle, QT_TRANSLATE_NOOP("InterchangeStrings", "iCalendar Import")},
        {kStrReportName, QT_TRANSLATE_NOOP("InterchangeStrings", "Report")},
        {kStrNothingToExport, QT_TRANSLATE_NOOP("InterchangeStrings", "There are no events to export.")},
        {kStrFileTooLarge, QT_TRANSLATE_NOOP("InterchangeStrings", "the file is larger than %d MB")},
        {kStrFileNotRegular, QT_TRANSLATE_NOOP("InterchangeStrings", "it is not a regular file")},
        {kStrFileNotReadable, QT_TRANSLATE_NOOP("InterchangeStrings", "it cannot be read (%s)")},
        {kStrIsTheCalendar, QT_TRANSLATE_NOOP("InterchangeStrings", "Writing %s would replace the calendar %s.\n\nChoose another name for the iCalendar file.")},

        {kStrReportLine, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d: %s: %s")},
        {kStrFileLine, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d: %s")},
        {kStrNoSummary, QT_TRANSLATE_NOOP("InterchangeStrings", "(no summary)")},
        {kStrCountImported, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Imported: %d")},
        {kStrCountChanged, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Imported with changes: %d")},
        {kStrCountSkipped, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Skipped: %d")},
        {kStrCountAlready, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Already there: %d")},
        //: The count of events already in the calendar, then the names of the first of them.
        {kStrAlreadyThereNames, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Already there: %d (%s)")},
        //: The count of events already in the calendar, the names of the first of them, and how many more
        //: there are; the plural form follows the second number.
        {kStrAlreadyThereNamesMore, QT_TRANSLATE_N_NOOP("InterchangeStrings", "Already there: %d (%s and %d more)")},

        {kStrEmptyFile, QT_TRANSLATE_NOOP("InterchangeStrings", "the file is empty")},
        {kStrNotICalendar, QT_TRANSLATE_NOOP("InterchangeStrings", "this is not an iCalendar file: it begins with \"%s\" instead of BEGIN:VCALENDAR")},

        {kStrOnlyNul, QT_TRANSLATE_NOOP("InterchangeStrings", "the file holds no text, only NUL bytes")},
        {kStrLoneSurrogates, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d lone UTF-16 surrogate(s) from here on, each read as U+FFFD")},
        {kStrNotUtf8, QT_TRANSLATE_NOOP("InterchangeStrings", "the text is not UTF-8; it was read as Windows-1252")},
        {kStrCalendarLineIgnored, QT_TRANSLATE_NOOP("InterchangeStrings", "the line cannot be read (%s); ignored")},
        {kStrTextAfterEnd, QT_TRANSLATE_NOOP("InterchangeStrings", "text after END:VCALENDAR; ignored")},
        {kStrEndWithoutBegin, QT_TRANSLATE_NOOP("InterchangeStrings", "END:%s has no BEGIN; ignored")},
        {kStrNoCalendarEnd, QT_TRANSLATE_NOOP("InterchangeStrings", "the file ends before END:VCALENDAR")},
        {kStrNestedCalendar, QT_TRANSLATE_NOOP("InterchangeStrings", "BEGIN:VCALENDAR inside a calendar; ignored")},

        {kStrNotAnEvent, QT_TRANSLATE_NOOP("InterchangeStrings", "%s is not an event; skipped")},
        {kStrDamagedLine, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d cannot be read (%s); skipped")},
        {kStrNoEnd, QT_TRANSLATE_NOOP("InterchangeStrings", "the file ends before END:%s; skipped")},
        {kStrUnclosed, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d holds %s before END:%s; skipped")},
        {kStrDamagedStructure, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d is a damaged BEGIN or END line (\"%s\"); skipped")},
        {kStrDamagedStructureIgnored, QT_TRANSLATE_NOOP("InterchangeStrings", "a damaged BEGIN or END line (\"%s\"); ignored")},
        {kStrTooDeep, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d opens a component nested more than %d deep; skipped")},
        {kStrLongLine, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d is longer than %d MB; skipped")},
        {kStrLongLineIgnored, QT_TRANSLATE_NOOP("InterchangeStrings", "the line is longer than %d MB; ignored")},
        {kStrLongLineLeftOut, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d (%s) is longer than %d MB and was left out")},
        //: The plural form follows the first number (the lines).
        {kStrLargeComponent, QT_TRANSLATE_N_NOOP("InterchangeStrings", "the component has more than %d lines or %d MB; skipped")},
        {kStrMoreReportLines, QT_TRANSLATE_N_NOOP("InterchangeStrings", "... and %d more report lines")},
        {kStrShortLines, QT_TRANSLATE_N_NOOP("InterchangeStrings", "the file has %d lines of under 8 bytes on average; it cannot be read as a calendar")},
        {kStrZoneTooLarge, QT_TRANSLATE_N_NOOP("InterchangeStrings", "the time zone %s has more than %d parts, or a rule that is not yearly; not used")},
        {kStrCancelled, QT_TRANSLATE_NOOP("InterchangeStrings", "STATUS:CANCELLED; skipped")},
        {kStrNoStart, QT_TRANSLATE_NOOP("InterchangeStrings", "no DTSTART; skipped")},
        {kStrStartOutOfRange, QT_TRANSLATE_NOOP("InterchangeStrings", "DTSTART %s lies outside the years 1900 to 2100; skipped")},
        {kStrRuleSkipped, QT_TRANSLATE_NOOP("InterchangeStrings", "%s is not supported; skipped")},

        {kStrLineLeftOut, QT_TRANSLATE_NOOP("InterchangeStrings", "line %d cannot be read (%s) and was left out")},
        {kStrUnknownZone, QT_TRANSLATE_NOOP("InterchangeStrings", "TZID=%s is not a known time zone; taken as local time")},
        {kStrEndOtherDay, QT_TRANSLATE_NOOP("InterchangeStrings", "ends on %s; only the start day is kept")},
        {kStrEndBeforeStart, QT_TRANSLATE_NOOP("InterchangeStrings", "ends before it starts; no end time")},
        {kStrSummaryLines, QT_TRANSLATE_NOOP("InterchangeStrings", "the line breaks of SUMMARY became spaces")},
        {kStrPriorityRange, QT_TRANSLATE_NOOP("InterchangeStrings", "PRIORITY:%d is outside 0 to 9; priority 5")},
        {kStrLeadRounded, QT_TRANSLATE_NOOP("InterchangeStrings", "TRIGGER:%s became %s")},
        {kStrTriggerAfter, QT_TRANSLATE_NOOP("InterchangeStrings", "TRIGGER:%s is after the start; the reminder is at the start")},
        {kStrTriggerAbsolute, QT_TRANSLATE_NOOP("InterchangeStrings", "TRIGGER at %s became %s")},
        {kStrExtraAlarms, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d more VALARM(s) dropped")},
        {kStrAlarmAction, QT_TRANSLATE_NOOP("InterchangeStrings", "ACTION:%s became a displayed reminder")},
        {kStrCountBecameTo, QT_TRANSLATE_NOOP("InterchangeStrings", "COUNT=%d became To %s")},
        {kStrCountAfter2100, QT_TRANSLATE_NOOP("InterchangeStrings", "COUNT=%d ends after 2100; effective indefinitely")},
        {kStrNotAnOccurrence, QT_TRANSLATE_NOOP("InterchangeStrings", "DTSTART %s is not an occurrence of the rule, which starts %s; that day became an event of its own")},
        {kStrNoOccurrence, QT_TRANSLATE_NOOP("InterchangeStrings", "the rule has no occurrence up to 2100; imported as a single event")},
        {kStrUntilBeforeStart, QT_TRANSLATE_NOOP("InterchangeStrings", "UNTIL lies before DTSTART; imported as a single event")},
        {kStrRuleUnsupported, QT_TRANSLATE_NOOP("InterchangeStrings", "%s is not supported; imported as a single event")},
        {kStrRuleUnreadable, QT_TRANSLATE_NOOP("InterchangeStrings", "%s cannot be read; imported as a single event")},
        {kStrRuleOutOfRange, QT_TRANSLATE_NOOP("InterchangeStrings", "%s is more than Orvana holds; imported as a single event")},
        {kStrSeveralRules, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d RRULEs are not supported; imported as a single event")},
        {kStrSplitWeekStart, QT_TRANSLATE_N_NOOP("InterchangeStrings", "weeks counted from WKST=%s give other days here; split into %d events, one per weekday")},
        {kStrSplitZone, QT_TRANSLATE_N_NOOP("InterchangeStrings", "the time zone moves it to another day; split into %d events, one per weekday")},
        {kStrZoneMovesRule, QT_TRANSLATE_NOOP("InterchangeStrings", "the time zone moves it to another day, where the rule cannot follow; imported as a single event")},
        {kStrExdateDropped, QT_TRANSLATE_N_NOOP("InterchangeStrings", "EXDATE is dropped (%d day(s))")},
        {kStrRdateEvents, QT_TRANSLATE_N_NOOP("InterchangeStrings", "RDATE: %d more day(s) became events of their own")},
        {kStrRecurrenceId, QT_TRANSLATE_NOOP("InterchangeStrings", "RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event")},
        {kStrLeadMinutes, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d minute(s) in advance")},
        {kStrLeadHours, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d hour(s) in advance")},
        {kStrLeadDays, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d day(s) in advance")},
        {kStrLeadTooLong, QT_TRANSLATE_NOOP("InterchangeStrings", "TRIGGER:%s is more than 99 days ahead; 99 day(s) in advance")},
        {kStrUidInFile, QT_TRANSLATE_NOOP("InterchangeStrings", "UID %s is used by an earlier event of this file; imported with a new UID")},
        {kStrUidInCalendar, QT_TRANSLATE_NOOP("InterchangeStrings", "UID %s is already in the calendar for another event; imported with a new UID")},

        {kStrSplitClock, QT_TRANSLATE_N_NOOP("InterchangeStrings", "in %s the clocks change during the series; split into %d events at the changes")},
        //: The plural form follows the first number (the days).
        {kStrSplitDays, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d excluded or moved day(s) left out; split into %d events")},
        //: The plural form follows the first number (the days).
        {kStrSplitClockAndDays, QT_TRANSLATE_N_NOOP("InterchangeStrings", "in %s the clocks change during the series, and %d excluded or moved day(s) are left out; split into %d events")},
        //: The plural form follows the first number (the days).
        {kStrDaysStillShown, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d excluded or moved day(s) still show, as leaving them out would take more than %d events: %s")},
        //: Shown for every count but 1, which has its own text.
        {kStrClockDays, QT_TRANSLATE_N_NOOP("InterchangeStrings", "in %s %d occurrences are %s: %s")},
        {kStrClockOneDay, QT_TRANSLATE_NOOP("InterchangeStrings", "in %s 1 occurrence is %s: %s")},
        //: Shown for every count but 1, which has its own text.
        {kStrClockDaysYearly, QT_TRANSLATE_N_NOOP("InterchangeStrings", "in %s %d occurrences a year are %s: %s")},
        {kStrClockOneYearly, QT_TRANSLATE_NOOP("InterchangeStrings", "in %s 1 occurrence a year is %s: %s")},
        {kStrHourEarlier, QT_TRANSLATE_NOOP("InterchangeStrings", "an hour earlier")},
        {kStrHourLater, QT_TRANSLATE_NOOP("InterchangeStrings", "an hour later")},
        //: Shown for every count of hours but 1, which has its own text.
        {kStrHoursEarlier, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d hours earlier")},
        //: Shown for every count of hours but 1, which has its own text.
        {kStrHoursLater, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d hours later")},
        {kStrMinutesEarlier, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d minutes earlier")},
        {kStrMinutesLater, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d minutes later")},
        {kStrDayRange, QT_TRANSLATE_NOOP("InterchangeStrings", "%s to %s")},
        {kStrAndMore, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%s and %d more")},
        {kStrDaysLeftOut, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d excluded or moved day(s) left out")},
        {kStrClockOnePiece, QT_TRANSLATE_NOOP("InterchangeStrings", "in %s the occurrences lie at another time of day than DTSTART; imported at theirs")},

        {kStrExportLine, "%s: %s"},
        {kStrExportNoDay, QT_TRANSLATE_NOOP("InterchangeStrings", "its start date is not a day of the years 1900 to 2100; left out")},
        {kStrExportNoOccurrence, QT_TRANSLATE_NOOP("InterchangeStrings", "its rule has no occurrence; left out")},
        {kStrExportRuleUnwritable, QT_TRANSLATE_NOOP("InterchangeStrings", "its rule holds values the editor never stores; exported as a single event")},
        {kStrExportEndBeforeBegin, QT_TRANSLATE_NOOP("InterchangeStrings", "its end time is before its begin time; exported without it")},
        {kStrExportBadTime, QT_TRANSLATE_NOOP("InterchangeStrings", "its begin or end time is not a time of day; exported without times")},
        {kStrExportBadReminder, QT_TRANSLATE_NOOP("InterchangeStrings", "its reminder holds values the editor never stores; exported without it")},

        {kStrKeptLocation, QT_TRANSLATE_NOOP("InterchangeStrings", "Location: %s")},
        {kStrKeptUrl, QT_TRANSLATE_NOOP("InterchangeStrings", "URL: %s")},
        {kStrKeptCategories, QT_TRANSLATE_NOOP("InterchangeStrings", "Categories: %s")},
        {kStrKeptOrganizer, QT_TRANSLATE_NOOP("InterchangeStrings", "Organizer: %s")},
        {kStrKeptAttendees, QT_TRANSLATE_NOOP("InterchangeStrings", "Attendees: %s")},

        {kStrBadValue, QT_TRANSLATE_NOOP("InterchangeStrings", "%s holds \"%s\", which is not %s")},
        {kStrBadParameterName, QT_TRANSLATE_NOOP("InterchangeStrings", "the parameter \"%s\" has no name Orvana can read")},
        {kStrBadParameterValue, QT_TRANSLATE_NOOP("InterchangeStrings", "the parameter \"%s\" has a value Orvana cannot read")},
        {kStrNoPropertyName, QT_TRANSLATE_NOOP("InterchangeStrings", "\"%s\" is not a property")},
        {kStrBadPropertyName, QT_TRANSLATE_NOOP("InterchangeStrings", "\"%s\" has no property name Orvana can read")},
        {kStrValueDateTime, QT_TRANSLATE_NOOP("InterchangeStrings", "a date and time")},
        {kStrValueDate, QT_TRANSLATE_NOOP("InterchangeStrings", "a date")},
        {kStrValueDuration, QT_TRANSLATE_NOOP("InterchangeStrings", "a length of time")},
        {kStrValueRule, QT_TRANSLATE_NOOP("InterchangeStrings", "a repeat rule")},
        {kStrValueInteger, QT_TRANSLATE_NOOP("InterchangeStrings", "a whole number")},
        {kStrValuePeriod, QT_TRANSLATE_NOOP("InterchangeStrings", "a period of time")},
        {kStrValueGeo, QT_TRANSLATE_NOOP("InterchangeStrings", "a position")},
        {kStrValueUtcOffset, QT_TRANSLATE_NOOP("InterchangeStrings", "an offset from UTC")},
        {kStrValueOther, QT_TRANSLATE_NOOP("InterchangeStrings", "a %s value")},
        {kStrAlarmAfterStart, QT_TRANSLATE_NOOP("InterchangeStrings", "the reminder at %s is after the start; the reminder is at the start")},
        // No longer shown (the Already there line is one sentence); kept while the translation sources
        // still list it.
        {kStrAlreadyNames, "(%s)"},
        {kStrAlreadyNamesMore, QT_TRANSLATE_NOOP("InterchangeStrings", "(%s and %d more)")},
        {kStrValuesNotRead, QT_TRANSLATE_N_NOOP("InterchangeStrings", "%d RDATE or EXDATE values past the first 100,000 of a line are not read")},
    };
    // clang-format on
    return strings;
}
