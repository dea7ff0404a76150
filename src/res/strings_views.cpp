// Texts of the month view and its event lists: column titles, list sections, the events caption.
#include "res/strings.h"

#include "res/stringids.h"

const std::vector<SStringEntry>& ViewStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrColumnDescription, "Description"},
        {kStrColumnBegins, "Begins"},
        {kStrColumnEnds, "Ends"},
        {kStrColumnPriority, "Priority"},
        {kStrColumnMisc, "Misc."},
        {kStrColumnDate, "Date"},
        {kStrColumnDaysUntil, "Days Until"},
        {kStrMainEventList, "MainEventList"},
        {kStrEventsOn, "E&vents on %s"},
    };
    // clang-format on
    return strings;
}
