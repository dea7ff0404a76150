// The string table: every numbered text the user sees, by its resource number.
#include "res/strings.h"

#include "res/stringids.h"

#include <QCoreApplication>
#include <QHash>

#include <iterator>

namespace {

// clang-format off
// The shared texts: titles, column names, field checks and pictures used by several windows.
const std::vector<SStringEntry>& CommonStrings() {
    // The table holds English only and is built once; the translation happens at each load, so a
    // language change needs no rebuilding here, unlike in the menu tables. QT_TRANSLATE_NOOP
    // leaves the literal as it is and only marks it for lupdate. Entries without the macro, such
    // as "%d", "*.orv", "ReminderEventList" or "MMMM", are patterns and keys that are not offered
    // for translation. The event-repeats count uses QT_TRANSLATE_N_NOOP instead, so that
    // translators can give a form for each plural.
    static const std::vector<SStringEntry> strings = {
            {kStrAddEvent, QT_TRANSLATE_NOOP("CommonStrings", "Add Event")},
            {kStrModifyEvent, QT_TRANSLATE_NOOP("CommonStrings", "Modify Event")},
            {kStrDateRange, QT_TRANSLATE_NOOP("CommonStrings", "%s to %s")},
            {kStrEnterHour, QT_TRANSLATE_NOOP("CommonStrings", "Please enter hour")},
            {kStrEnterMinute, QT_TRANSLATE_NOOP("CommonStrings", "Please enter minute")},
            {kStrHourRange12, QT_TRANSLATE_NOOP("CommonStrings", "Hour must be between 1 and 12")},
            {kStrHourRange24, QT_TRANSLATE_NOOP("CommonStrings", "Hour must be between 0 and 23")},
            {kStrDescriptionBlank, QT_TRANSLATE_NOOP("CommonStrings", "Description must not be blank")},
            {kStrMinuteRange, QT_TRANSLATE_NOOP("CommonStrings", "Minute must be between 0 and 59")},
            {kStrEndBeforeBegin, QT_TRANSLATE_NOOP("CommonStrings", "End time cannot be earlier than begin time")},
            {kStrDateInvalid, QT_TRANSLATE_NOOP("CommonStrings", "Date is invalid")},
            {kStrYearBlank, QT_TRANSLATE_NOOP("CommonStrings", "Year cannot be blank")},
            {kStrYearRange, QT_TRANSLATE_NOOP("CommonStrings", "Year must be between 1900 and 2100")},
            {kStrOrdinalFirst, QT_TRANSLATE_NOOP("CommonStrings", "first")},
            {kStrOrdinalSecond, QT_TRANSLATE_NOOP("CommonStrings", "second")},
            {kStrOrdinalThird, QT_TRANSLATE_NOOP("CommonStrings", "third")},
            {kStrOrdinalFourth, QT_TRANSLATE_NOOP("CommonStrings", "fourth")},
            {kStrOrdinalLast, QT_TRANSLATE_NOOP("CommonStrings", "last")},
            {kStrNoDaySelected, QT_TRANSLATE_NOOP("CommonStrings", "At least one day must be selected")},
            {kStrMinutesBlank, QT_TRANSLATE_NOOP("CommonStrings", "Minutes must not be blank")},
            {kStrHoursBlank, QT_TRANSLATE_NOOP("CommonStrings", "Hours must not be blank")},
            {kStrDaysBlank, QT_TRANSLATE_NOOP("CommonStrings", "Days must not be blank")},
            {kStrMinutesRange, QT_TRANSLATE_NOOP("CommonStrings", "Minutes must be between 0 and 59")},
            {kStrHoursRange, QT_TRANSLATE_NOOP("CommonStrings", "Hours must be between 1 and 23")},
            {kStrDaysRange, QT_TRANSLATE_NOOP("CommonStrings", "Days must be between 1 and 99")},
            {kStrWeeksBlank, QT_TRANSLATE_NOOP("CommonStrings", "Weeks must not be blank")},
            {kStrWeeksRange, QT_TRANSLATE_NOOP("CommonStrings", "Weeks must be between 1 and 99")},
            {kStrDayBlank, QT_TRANSLATE_NOOP("CommonStrings", "Day must not be blank")},
            {kStrDayRange, QT_TRANSLATE_NOOP("CommonStrings", "Day must be between 1 and 31")},
            {kStrMonthsBlank, QT_TRANSLATE_NOOP("CommonStrings", "Months must not be blank")},
            {kStrMonthsRange, QT_TRANSLATE_NOOP("CommonStrings", "Months must be between 1 and 99")},
            {kStrNumber, "%d"},
            {kStrToBeforeStart, QT_TRANSLATE_NOOP("CommonStrings", "The \"To\" date cannot be earlier than the Start Date, which is %s.")},
            {kStrDayKindDay, QT_TRANSLATE_NOOP("CommonStrings", "day")},
            {kStrDayKindWeekday, QT_TRANSLATE_NOOP("CommonStrings", "weekday")},
            {kStrDayKindWeekendDay, QT_TRANSLATE_NOOP("CommonStrings", "weekend day")},
            //: One letter in the event list marking an event that repeats.
            {kStrRepeatsMark, QT_TRANSLATE_NOOP("CommonStrings", "R")},
            {kStrRemindsMark, "!"},
            {kStrCompanyName, "Quenby Works"},
            {kStrNeedsNewerVersion, QT_TRANSLATE_NOOP("CommonStrings", "This file (%s) requires Orvana version %d")},
            {kStrReminderEventList, "ReminderEventList"},
            {kStrDisplayReminders, QT_TRANSLATE_NOOP("CommonStrings", "Display Reminders")},
            {kStrSettings, QT_TRANSLATE_NOOP("CommonStrings", "Settings")},
            {kStrDeleteEvent, QT_TRANSLATE_NOOP("CommonStrings", "Delete selected event?")},
            {kStrDeleteEvents, QT_TRANSLATE_NOOP("CommonStrings", "Delete selected events?")},
            {kStrRepeatsForDays, QT_TRANSLATE_N_NOOP("CommonStrings", "Event repeats for %d day(s)")},
            {kStrDisplayEventTitle, QT_TRANSLATE_NOOP("CommonStrings", "Display Event - %s")},
            {kStrDescribeDescription, QT_TRANSLATE_NOOP("CommonStrings", "Description:  %s")},
            {kStrDescribeStartDate, QT_TRANSLATE_NOOP("CommonStrings", "Start Date:  %s")},
            {kStrDescribeBegins, QT_TRANSLATE_NOOP("CommonStrings", "Begins:\t%s")},
            {kStrDescribeEnds, QT_TRANSLATE_NOOP("CommonStrings", "Ends:\t%s")},
            {kStrDescribePriority, QT_TRANSLATE_NOOP("CommonStrings", "Priority:  %d")},
            {kStrDescribeDetails, QT_TRANSLATE_NOOP("CommonStrings", "Details:\r\n\r\n%s")},
            {kStrRemindMinutes, QT_TRANSLATE_NOOP("CommonStrings", "You will be reminded of this event %d minute(s) in advance.")},
            {kStrRemindHours, QT_TRANSLATE_NOOP("CommonStrings", "You will be reminded of this event %d hour(s) in advance.")},
            {kStrRemindDays, QT_TRANSLATE_NOOP("CommonStrings", "You will be reminded of this event %d day(s) in advance.")},
            {kStrRepeatsDaily, QT_TRANSLATE_NOOP("CommonStrings", "Event repeats every %d day(s).")},
            {kStrRepeatsWeekly, QT_TRANSLATE_NOOP("CommonStrings", "Event repeats every %d week(s) on %s.")},
            {kStrRepeatsMonthlyByDay, QT_TRANSLATE_NOOP("CommonStrings", "Event repeats on day %d of every %d month(s).")},
            {kStrRepeatsMonthlyByPosition, QT_TRANSLATE_NOOP("CommonStrings", "Event repeats on the %s %s of every %d month(s).")},
            {kStrRepeatsYearlyByDate, QT_TRANSLATE_NOOP("CommonStrings", "Event repeats every year on %s %s.")},
            {kStrRepeatsYearlyByPosition, QT_TRANSLATE_NOOP("CommonStrings", "Event repeats every year on the %s %s of %s.")},
            {kStrEffectiveIndefinitely, QT_TRANSLATE_NOOP("CommonStrings", "Event is effective indefinitely.")},
            {kStrEffectiveFromTo, QT_TRANSLATE_NOOP("CommonStrings", "Event is effective from %s to %s (%d days).")},
            {kStrAcknowledgedOn, QT_TRANSLATE_NOOP("CommonStrings", "Event was acknowledged on %s.")},
            {kStrSpecifyStartupFile, QT_TRANSLATE_NOOP("CommonStrings", "Press the Specify File button to select a file to load on start-up.")},
            //: Name of the file type, then the pattern; keep "(*.orv)|*.orv||" as it is.
            {kStrOrvanaFileFilter, QT_TRANSLATE_NOOP("CommonStrings", "Orvana Files (*.orv)|*.orv||")},
            {kStrOrvanaFilePattern, "*.orv"},
            {kStrSelectOrvanaFile, QT_TRANSLATE_NOOP("CommonStrings", "Select Orvana File")},
            {kStrCannotSaveBackup, QT_TRANSLATE_NOOP("CommonStrings", "Warning:  Cannot save backup file %s.")},
            //: Name of the file type, then the pattern; keep "(*.wav)|*.wav||" as it is.
            {kStrWavFileFilter, QT_TRANSLATE_NOOP("CommonStrings", ".WAV Files (*.wav)|*.wav||")},
            {kStrWavFilePattern, "*.wav"},
            {kStrSelectWavFile, QT_TRANSLATE_NOOP("CommonStrings", "Select .WAV File")},
            {kStrSpecifyWavFile, QT_TRANSLATE_NOOP("CommonStrings", "Press the Specify File button to select a .WAV file to play when each reminder comes due.")},
            {kStrAddToWhichDay, QT_TRANSLATE_NOOP("CommonStrings", "Add event to which day?")},
            {kStrExpiredEventList, "ExpiredEventList"},
            {kStrDeleteAllExpired, QT_TRANSLATE_NOOP("CommonStrings", "Delete all expired events?")},
            {kStrNoEventsFound, QT_TRANSLATE_NOOP("CommonStrings", "No events found")},
            {kStrSearchResultsEventList, "SearchResultsEventList"},
            {kStrEventsFound, QT_TRANSLATE_NOOP("CommonStrings", "E&vents found (%d):")},
            {kStrOk, QT_TRANSLATE_NOOP("CommonStrings", "&OK")},
            {kStrCancel, QT_TRANSLATE_NOOP("CommonStrings", "&Cancel")},
            {kStrFromAfterTo, QT_TRANSLATE_NOOP("CommonStrings", "\"From\" date cannot be later than \"To\" date")},
            {kStrFromMonthName, QT_TRANSLATE_NOOP("CommonStrings", "From month")},
            {kStrFromDayName, QT_TRANSLATE_NOOP("CommonStrings", "From day")},
            {kStrFromYearName, QT_TRANSLATE_NOOP("CommonStrings", "From year")},
            {kStrToMonthName, QT_TRANSLATE_NOOP("CommonStrings", "To month")},
            {kStrToDayName, QT_TRANSLATE_NOOP("CommonStrings", "To day")},
            {kStrToYearName, QT_TRANSLATE_NOOP("CommonStrings", "To year")},
            {kStrPageNumber, "- %d -"},
            {kStrPrint, QT_TRANSLATE_NOOP("CommonStrings", "Print")},
            {kStrPrintPreview, QT_TRANSLATE_NOOP("CommonStrings", "Print Preview")},
            {kStrMoreEvents, "..."},
            {kStrToBeforeNextOccurrence, QT_TRANSLATE_NOOP("CommonStrings", "The next occurrence of this event will be on %s.  Consequently the \"To\" date must be %s or later.")},
            {kStrNextAfterLastYear, QT_TRANSLATE_NOOP("CommonStrings", "The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d.")},
            {kStrNextAfterToDate, QT_TRANSLATE_NOOP("CommonStrings", "Changing the Start Date has moved the next occurrence of this event to %s which is later than the \"To\" date of %s.")},
            {kStrPasteAfterLastYear, QT_TRANSLATE_NOOP("CommonStrings", "The next occurrence of \"%s\" will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted.")},
            {kStrPasteAfterToDate, QT_TRANSLATE_NOOP("CommonStrings", "The next occurrence of \"%s\" will be %s which is later than the \"To\" date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely.")},
            {kStrSheetCancel, QT_TRANSLATE_NOOP("CommonStrings", "&Cancel")},
            {kStrEllipsis, "..."},
            {kStrMonthNamePicture, "MMMM"},
            {kStrShortDayPicture, "ddd"},
            {kStrLongDayPicture, "dddd"},
            {kStrAppName, "Orvana"},
    };
    return strings;
}
// clang-format on

struct STableText {
    // The translation context, equal to the name the area's table uses in its QT_TRANSLATE_NOOP
    // marks. Null means that the text is returned as it stands, without asking the translators.
    const char* context;
    // The English text, which is also the key of the translation lookup. It is not owned: it
    // points to what the area's table holds, so that table has to outlive the hash.
    const char* text;
};

// Each table's texts are translated in the context named as its function.
const QHash<int, STableText>& Table() {
    // The lambda runs once, at the first lookup, and joins the areas' tables into one hash, so
    // that finding a text does not mean searching twelve lists. Nothing is added afterwards. The
    // functions that supply the tables must not call LoadString, LoadPlural or HasString while
    // they build, because that would enter this initialisation again before it has finished.
    static const QHash<int, STableText> table = [] {
        // Paired by index with the list in StringTables: 0 is CommonStrings in both, 6
        // WeekStrings, 11 InterchangeStrings. An area added to one list needs its entry at the
        // same place in the other. If only one of them got a new entry in the middle, the areas
        // behind it would be looked up in a neighbour's context and show in English even where a
        // translation exists.
        static const char* const kContexts[] = {"CommonStrings",  "AppStrings",      "ViewStrings",
                                                "EditorStrings",  "OtherStrings",    "RemindersStrings",
                                                "WeekStrings",    "SearchStrings",   "PrintStrings",
                                                "ExpiredStrings", "SettingsStrings", "InterchangeStrings"};
        QHash<int, STableText> t;
        const auto& tables = StringTables();
        // The index is needed to pair a table with its context. A table past the end of kContexts,
        // for example a thirteenth at index 12 against 12 names, gets a null context and its texts
        // stay untranslated. Insert replaces an entry with the same id, so if two tables use one
        // number, the later table's text and context win.
        for (size_t i = 0; i < tables.size(); ++i)
            for (const SStringEntry& e : *tables[i])
                t.insert(e.id, {i < std::size(kContexts) ? kContexts[i] : nullptr, e.text});
        return t;
    }();
    return table;
}

} // namespace

// Lists the areas' tables in the order that Table relies on for its contexts. The list keeps
// addresses, not copies, so each area's function has to return a reference to a table that lives
// as long as the program, as CommonStrings does with its static. The order also decides which text
// is kept when a number appears twice.
const std::vector<const std::vector<SStringEntry>*>& StringTables() {
    static const std::vector<const std::vector<SStringEntry>*> tables = {
        &CommonStrings(), &AppStrings(),       &ViewStrings(),     &EditorStrings(),
        &OtherStrings(),  &RemindersStrings(), &WeekStrings(),     &SearchStrings(),
        &PrintStrings(),  &ExpiredStrings(),   &SettingsStrings(), &InterchangeStrings()};
    return tables;
}

// Finds the entry by number and translates it in its area's context at the time of the call, so a
// text loaded before a language change stays in the old language until it is loaded again.
// Placeholders are left for the caller to fill: ReminderStringId(1) gives 518, and the English
// text loaded for it still contains "%d". A number in no table gives a null QString and no error;
// the id lookups that return 0 for "no text" count on this.
QString LoadString(int id) {
    // The iterator stays good through the function because the hash is not changed after it is
    // built.
    const auto it = Table().constFind(id);
    if (it == Table().cend())
        return {};
    // With no translation, translate() gives the English text unchanged.
    return it->context ? QCoreApplication::translate(it->context, it->text) : QString::fromUtf8(it->text);
}

// Works as LoadString does, but passes n to the translators, which pick the plural form for it.
// The number itself is not put into the text: LoadPlural(kStrRepeatsForDays, 3) gives "Event
// repeats for %d day(s)" in English, and the caller fills in %d. It should fill in the same
// number, or the form and the figure may disagree. An entry without a context ignores n, and an
// unknown id gives a null QString.
QString LoadPlural(int id, int n) {
    const auto it = Table().constFind(id);
    if (it == Table().cend())
        return {};
    // The table's texts have no %n, so with no translation the English comes back as it is.
    return it->context ? QCoreApplication::translate(it->context, it->text, nullptr, n)
                       : QString::fromUtf8(it->text);
}

// Tells whether a number is listed at all, which the result of LoadString cannot: an entry whose
// text is empty and a missing entry both load as an empty string, but only the first one counts as
// present here. The first call builds the hash if no text has been loaded yet.
bool HasString(int id) {
    return Table().contains(id);
}
