// Texts of the editor windows that the common table does not hold.
#include "res/strings.h"

#include "res/stringids.h"

const std::vector<SStringEntry>& EditorStrings() {
    static const std::vector<SStringEntry> strings = {
        // The daily interval accepts 1 to 999; the Remind page's days keep 325 ("1 and 99").
        {kStrDailyDaysRange, "Days must be between 1 and 999"},
        {kStrBeginHourName, "Begins hour"},
        {kStrBeginMinuteName, "Begins minute"},
        {kStrEndHourName, "Ends hour"},
        {kStrEndMinuteName, "Ends minute"},
        {kStrYearDayName, "On day"},
    };
    return strings;
}
