// The string table: every numbered text the user sees, by its resource number.
#include "res/strings.h"

#include "res/stringids.h"

#include <QHash>

namespace {

// clang-format off
// The shared texts: titles, column names, field checks and pictures used by several windows.
const std::vector<SStringEntry>& CommonStrings() {
    // Built on the first call and kept until the program ends; entries hold plain pointers, which
    // stay valid because the texts are string literals. The order and type of the placeholders are
    // a contract with the callers: kStrRepeatsMonthlyByPosition takes two texts and then a number,
    // so swapping its %s and %d means changing the call too. Equal texts under different ids, such
    // as "..." for kStrMoreEvents and kStrEllipsis, are separate entries, and editing one leaves
    // the other as it was.
    static const std::vector<SStringEntry> strings = {
            {kStrAddEvent, "Add Event"},
            {kStrModifyEvent, "Modify Event"},
            {kStrDateRange, "%s to %s"},
            {kStrEnterHour, "Please enter hour"},
            {kStrEnterMinute, "Please enter minute"},
            {kStrHourRange12, "Hour must be between 1 and 12"},
            {kStrHourRange24, "Hour must be between 0 and 23"},
            {kStrDescriptionBlank, "Description must not be blank"},
            {kStrMinuteRange, "Minute must be between 0 and 59"},
            {kStrEndBeforeBegin, "End time cannot be earlier than begin time"},
            {kStrDateInvalid, "Date is invalid"},
            {kStrYearBlank, "Year cannot be blank"},
            {kStrYearRange, "Year must be between 1900 and 2100"},
            {kStrOrdinalFirst, "first"},
            {kStrOrdinalSecond, "second"},
            {kStrOrdinalThird, "third"},
            {kStrOrdinalFourth, "fourth"},
            {kStrOrdinalLast, "last"},
            {kStrNoDaySelected, "At least one day must be selected"},
            {kStrMinutesBlank, "Minutes must not be blank"},
            {kStrHoursBlank, "Hours must not be blank"},
            {kStrDaysBlank, "Days must not be blank"},
            {kStrMinutesRange, "Minutes must be between 0 and 59"},
            {kStrHoursRange, "Hours must be between 1 and 23"},
            {kStrDaysRange, "Days must be between 1 and 99"},
            {kStrWeeksBlank, "Weeks must not be blank"},
            {kStrWeeksRange, "Weeks must be between 1 and 99"},
            {kStrDayBlank, "Day must not be blank"},
            {kStrDayRange, "Day must be between 1 and 31"},
            {kStrMonthsBlank, "Months must not be blank"},
            {kStrMonthsRange, "Months must be between 1 and 99"},
            {kStrNumber, "%d"},
            {kStrToBeforeStart, "The \"To\" date cannot be earlier than the Start Date, which is %s."},
            {kStrDayKindDay, "day"},
            {kStrDayKindWeekday, "weekday"},
            {kStrDayKindWeekendDay, "weekend day"},
            {kStrRepeatsMark, "R"},
            {kStrRemindsMark, "!"},
            {kStrCompanyName, "Quenby Works"},
            {kStrNeedsNewerVersion, "This file (%s) requires Orvana version %d"},
            {kStrReminderEventList, "ReminderEventList"},
            {kStrDisplayReminders, "Display Reminders"},
            {kStrSettings, "Settings"},
            {kStrDeleteEvent, "Delete selected event?"},
            {kStrDeleteEvents, "Delete selected events?"},
            {kStrRepeatsForDays, "Event repeats for %d day(s)"},
            {kStrDisplayEventTitle, "Display Event - %s"},
            {kStrDescribeDescription, "Description:  %s"},
            {kStrDescribeStartDate, "Start Date:  %s"},
            {kStrDescribeBegins, "Begins:\t%s"},
            {kStrDescribeEnds, "Ends:\t%s"},
            {kStrDescribePriority, "Priority:  %d"},
            {kStrDescribeDetails, "Details:\r\n\r\n%s"},
            {kStrRemindMinutes, "You will be reminded of this event %d minute(s) in advance."},
            {kStrRemindHours, "You will be reminded of this event %d hour(s) in advance."},
            {kStrRemindDays, "You will be reminded of this event %d day(s) in advance."},
            {kStrRepeatsDaily, "Event repeats every %d day(s)."},
            {kStrRepeatsWeekly, "Event repeats every %d week(s) on %s."},
            {kStrRepeatsMonthlyByDay, "Event repeats on day %d of every %d month(s)."},
            {kStrRepeatsMonthlyByPosition, "Event repeats on the %s %s of every %d month(s)."},
            {kStrRepeatsYearlyByDate, "Event repeats every year on %s %s."},
            {kStrRepeatsYearlyByPosition, "Event repeats every year on the %s %s of %s."},
            {kStrEffectiveIndefinitely, "Event is effective indefinitely."},
            {kStrEffectiveFromTo, "Event is effective from %s to %s (%d days)."},
            {kStrAcknowledgedOn, "Event was acknowledged on %s."},
            {kStrSpecifyStartupFile, "Press the Specify File button to select a file to load on start-up."},
            {kStrOrvanaFileFilter, "Orvana Files (*.orv)|*.orv||"},
            {kStrOrvanaFilePattern, "*.orv"},
            {kStrSelectOrvanaFile, "Select Orvana File"},
            {kStrCannotSaveBackup, "Warning:  Cannot save backup file %s."},
            {kStrWavFileFilter, ".WAV Files (*.wav)|*.wav||"},
            {kStrWavFilePattern, "*.wav"},
            {kStrSelectWavFile, "Select .WAV File"},
            {kStrSpecifyWavFile, "Press the Specify File button to select a .WAV file to play when each reminder comes due."},
            {kStrAddToWhichDay, "Add event to which day?"},
            {kStrExpiredEventList, "ExpiredEventList"},
            {kStrDeleteAllExpired, "Delete all expired events?"},
            {kStrNoEventsFound, "No events found"},
            {kStrSearchResultsEventList, "SearchResultsEventList"},
            {kStrEventsFound, "E&vents found (%d):"},
            {kStrOk, "&OK"},
            {kStrCancel, "&Cancel"},
            {kStrFromAfterTo, "\"From\" date cannot be later than \"To\" date"},
            {kStrFromMonthName, "From month"},
            {kStrFromDayName, "From day"},
            {kStrFromYearName, "From year"},
            {kStrToMonthName, "To month"},
            {kStrToDayName, "To day"},
            {kStrToYearName, "To year"},
            {kStrPageNumber, "- %d -"},
            {kStrPrint, "Print"},
            {kStrPrintPreview, "Print Preview"},
            {kStrMoreEvents, "..."},
            {kStrToBeforeNextOccurrence, "The next occurrence of this event will be on %s.  Consequently the \"To\" date must be %s or later."},
            {kStrNextAfterLastYear, "The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d."},
            {kStrNextAfterToDate, "Changing the Start Date has moved the next occurrence of this event to %s which is later than the \"To\" date of %s."},
            {kStrPasteAfterLastYear, "The next occurrence of \"%s\" will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted."},
            {kStrPasteAfterToDate, "The next occurrence of \"%s\" will be %s which is later than the \"To\" date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely."},
            {kStrSheetCancel, "&Cancel"},
            {kStrEllipsis, "..."},
            {kStrMonthNamePicture, "MMMM"},
            {kStrShortDayPicture, "ddd"},
            {kStrLongDayPicture, "dddd"},
            {kStrAppName, "Orvana"},
    };
    // The vector outlives the call, so StringTables() can keep its address instead of a copy.
    return strings;
}
// clang-format on

const QHash<int, const char*>& Table() {
    // The lambda runs once, at the first lookup, and flattens the area tables into one hash.
    // Building it on demand rather than at namespace scope means it does not depend on the order
    // in which the other source files initialize their statics. Entries added to a table after
    // that moment would not be found.
    static const QHash<int, const char*> table = [] {
        QHash<int, const char*> t;
        for (const auto* area : StringTables())
            for (const SStringEntry& e : *area)
                t.insert(e.id, e.text);
        // QHash::insert replaces the value of a key it already holds, so for a duplicate id the
        // table visited last wins: an id in both CommonStrings() and ViewStrings() ends up with
        // the view's text, with no warning. Only the pointers are copied, not the characters.
        return t;
    }();
    // Every call gives the same hash object; LoadString relies on this when it compares an
    // iterator from one call with the end from another.
    return table;
}

} // namespace

// The order of this list is the precedence of the texts, since Table() inserts them from front to
// back. CommonStrings() must stay first for an area to be able to override it. A new area's table
// has to be added here as well as declared in the header; otherwise LoadString returns an empty
// text for its ids and HasString returns false.
const std::vector<const std::vector<SStringEntry>*>& StringTables() {
    // Calling the functions here builds each area's vector before the list of their addresses is
    // complete, so no pointer refers to a table that is yet to be constructed. A table without
    // entries, as OtherStrings() is now, is allowed and adds nothing to the hash.
    static const std::vector<const std::vector<SStringEntry>*> tables = {
        &CommonStrings(), &AppStrings(),       &ViewStrings(),     &EditorStrings(),
        &OtherStrings(),  &RemindersStrings(), &WeekStrings(),     &SearchStrings(),
        &PrintStrings(),  &ExpiredStrings(),   &SettingsStrings(), &InterchangeStrings()};
    return tables;
}

// Returns the text as stored: placeholders such as %s and the & of a shortcut key are still in it.
// The first call pays for building the hash, later ones for a single lookup and a conversion.
QString LoadString(int id) {
    // One search answers both whether the id exists and what its text is; constFind leaves the
    // hash unchanged when the id is unknown.
    const auto it = Table().constFind(id);
    // The end check must come before the dereference. The bytes are decoded as UTF-8 into a new
    // QString on each call, so the three bytes \xe2\x80\x94 in kStrNoticeLine become one dash
    // character. An unknown id is not reported in any way: the caller just gets an empty text.
    return it == Table().cend() ? QString() : QString::fromUtf8(*it);
}

// Tells an unknown id from an entry whose text is empty, which LoadString's result alone does not
// show to a caller that tests for emptiness.
bool HasString(int id) {
    return Table().contains(id);
}
