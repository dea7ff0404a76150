// Texts of the month view and its event lists: column titles, list sections, the events caption.
#include "res/strings.h"

#include "res/stringids.h"

const std::vector<SStringEntry>& ViewStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrColumnDescription, QT_TRANSLATE_NOOP("ViewStrings", "Description")},
        {kStrColumnBegins, QT_TRANSLATE_NOOP("ViewStrings", "Begins")},
        {kStrColumnEnds, QT_TRANSLATE_NOOP("ViewStrings", "Ends")},
        {kStrColumnPriority, QT_TRANSLATE_NOOP("ViewStrings", "Priority")},
        {kStrColumnMisc, QT_TRANSLATE_NOOP("ViewStrings", "Misc.")},
        {kStrColumnDate, QT_TRANSLATE_NOOP("ViewStrings", "Date")},
        {kStrColumnDaysUntil, QT_TRANSLATE_NOOP("ViewStrings", "Days Until")},
        {kStrMainEventList, "MainEventList"},
        {kStrEventsOn, QT_TRANSLATE_NOOP("ViewStrings", "E&vents on %s")},
    };
    // clang-format on
    return strings;
}
