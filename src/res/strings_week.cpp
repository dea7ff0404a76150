// Texts of the Week View window: the lines of a day column item's tooltip and the names of controls that
// have no caption.
#include "res/strings.h"

#include "res/ids_week.h"

const std::vector<SStringEntry>& WeekStrings() {
    using namespace WeekViewIds;
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrTipBegins, "Begins %s"},
        {kStrTipEnds, "Ends %s"},
        {kStrTipPriority, "Priority %d"},
        {kStrRangeName, "Date Range"},
    };
    // clang-format on
    return strings;
}
