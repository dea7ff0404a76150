// Texts of the Week View window: the lines of a day column item's tooltip and the names of controls that
// have no caption.
#include "res/strings.h"

#include "res/ids_week.h"

const std::vector<SStringEntry>& WeekStrings() {
    using namespace WeekViewIds;
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrTipBegins, QT_TRANSLATE_NOOP("WeekStrings", "Begins %s")},
        {kStrTipEnds, QT_TRANSLATE_NOOP("WeekStrings", "Ends %s")},
        {kStrTipPriority, QT_TRANSLATE_NOOP("WeekStrings", "Priority %d")},
        {kStrRangeName, QT_TRANSLATE_NOOP("WeekStrings", "Date Range")},
    };
    // clang-format on
    return strings;
}
