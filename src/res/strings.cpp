// The string table: every numbered text the user sees, by its resource number.
#include "res/strings.h"

#include <QHash>

namespace {

// clang-format off
const QHash<int, const char*>& Table() {
    static const QHash<int, const char*> table = [] {
        QHash<int, const char*> t = {
            {200, "Add Event"},
            {201, "Modify Event"},
            {220, "%s to %s"},
            {230, "Please enter hour"},
            {231, "Please enter minute"},
            {232, "Hour must be between 1 and 12"},
            {233, "Hour must be between 0 and 23"},
            {234, "Description must not be blank"},
            {235, "Minute must be between 0 and 59"},
            {236, "End time cannot be earlier than begin time"},
            {237, "Date is invalid"},
            {238, "Year cannot be blank"},
            {239, "Year must be between 1900 and 2100"},
            {300, "first"},
            {301, "second"},
            {302, "third"},
            {303, "fourth"},
            {304, "last"},
            {310, "At least one day must be selected"},
            {320, "Minutes must not be blank"},
            {321, "Hours must not be blank"},
            {322, "Days must not be blank"},
            {323, "Minutes must be between 0 and 59"},
            {324, "Hours must be between 1 and 23"},
            {325, "Days must be between 1 and 99"},
            {326, "Weeks must not be blank"},
            {327, "Weeks must be between 1 and 99"},
            {328, "Day must not be blank"},
            {329, "Day must be between 1 and 31"},
            {330, "Months must not be blank"},
            {331, "Months must be between 1 and 99"},
            {400, "%d"},
            {401, "The \"To\" date cannot be earlier than the Start Date, which is %s."},
            {402, "day"},
            {403, "weekday"},
            {404, "weekend day"},
            {405, "R"},
            {406, "!"},
            {500, "Quenby Works"},
            {502, "This file (%s) requires Orvana version %d"},
            {504, "ReminderEventList"},
            {505, "Display Reminders"},
            {506, "Settings"},
            {507, "Delete selected event?"},
            {508, "Delete selected events?"},
            {509, "Event repeats for %d day(s)"},
            {510, "Display Event - %s"},
            {511, "Description:  %s"},
            {512, "Start Date:  %s"},
            {513, "Begins:\t%s"},
            {514, "Ends:\t%s"},
            {515, "Priority:  %d"},
            {516, "Details:\r\n\r\n%s"},
            {517, "You will be reminded of this event %d minute(s) in advance."},
            {518, "You will be reminded of this event %d hour(s) in advance."},
            {519, "You will be reminded of this event %d day(s) in advance."},
            {520, "Event repeats every %d day(s)."},
            {521, "Event repeats every %d week(s) on %s."},
            {522, "Event repeats on day %d of every %d month(s)."},
            {523, "Event repeats on the %s %s of every %d month(s)."},
            {524, "Event repeats every year on %s %s."},
            {525, "Event repeats every year on the %s %s of %s."},
            {526, "Event is effective indefinitely."},
            {527, "Event is effective from %s to %s (%d days)."},
            {528, "Event was acknowledged on %s."},
            {529, "Press the Specify File button to select a file to load on start-up."},
            {530, "Orvana Files (*.orv)|*.orv||"},
            {531, "*.orv"},
            {532, "Select Orvana File"},
            {533, "Warning:  Cannot save backup file %s."},
            {534, ".WAV Files (*.wav)|*.wav||"},
            {535, "*.wav"},
            {536, "Select .WAV File"},
            {537, "Press the Specify File button to select a .WAV file to play when each reminder comes due."},
            {539, "Add event to which day?"},
            {540, "ExpiredEventList"},
            {541, "Delete all expired events?"},
            {544, "No events found"},
            {545, "SearchResultsEventList"},
            {546, "E&vents found (%d):"},
            {547, "&OK"},
            {548, "&Cancel"},
            {549, "\"From\" date cannot be later than \"To\" date"},
            {550, "- %d -"},
            {554, "Print"},
            {555, "Print Preview"},
            {556, "..."},
            {557, "The next occurrence of this event will be on %s.  Consequently the \"To\" date must be %s or later."},
            {558, "The next occurrence of this event will be after the year %d.  Orvana only tracks events from %d to %d."},
            {559, "Changing the Start Date has moved the next occurrence of this event to %s which is later than the \"To\" date of %s."},
            {560, "The next occurrence of \"%s\" will be after the year %d.  Orvana only tracks events from %d to %d.  Consequently this event will not be pasted."},
            {561, "The next occurrence of \"%s\" will be %s which is later than the \"To\" date of %s.  Consequently, this event will be pasted, but it will be effective indefinitely."},
            {562, "&Cancel"},
            {600, "..."},
            {1000, "MMMM"},
            {1001, "ddd"},
            {1002, "dddd"},
            {57344, "Orvana"},
        };
        for (const auto* area : {&AppStrings(), &ViewStrings(), &EditorStrings(), &OtherStrings()})
            for (const SStringEntry& e : *area)
                t.insert(e.id, e.text);
        return t;
    }();
    return table;
}
// clang-format on

} // namespace

QString LoadString(int id) {
    const auto it = Table().constFind(id);
    return it == Table().cend() ? QString() : QString::fromUtf8(*it);
}

bool HasString(int id) { return Table().contains(id); }
