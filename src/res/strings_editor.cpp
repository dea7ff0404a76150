// Texts of the editor windows that the common table does not hold.
#include "res/strings.h"

#include "res/stringids.h"

const std::vector<SStringEntry>& EditorStrings() {
    static const std::vector<SStringEntry> strings = {
        // The daily interval accepts 1 to 999; the Remind page's days keep 325 ("1 and 99").
        {kStrDailyDaysRange, QT_TRANSLATE_NOOP("EditorStrings", "Days must be between 1 and 999")},
        {kStrBeginHourName, QT_TRANSLATE_NOOP("EditorStrings", "Begins hour")},
        {kStrBeginMinuteName, QT_TRANSLATE_NOOP("EditorStrings", "Begins minute")},
        {kStrEndHourName, QT_TRANSLATE_NOOP("EditorStrings", "Ends hour")},
        {kStrEndMinuteName, QT_TRANSLATE_NOOP("EditorStrings", "Ends minute")},
        {kStrYearDayName, QT_TRANSLATE_NOOP("EditorStrings", "On day")},
        //: The title of the window that modifies an event; %s is the day's long date.
        {kStrModifyEventOn, QT_TRANSLATE_NOOP("EditorStrings", "Modify Event - %s")},
    };
    return strings;
}
