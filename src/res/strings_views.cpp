// Texts of the month view and its event lists: column titles, list sections, the events caption.
#include "res/strings.h"

const std::vector<SStringEntry>& ViewStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {175, "Description"},
        {176, "Begins"},
        {177, "Ends"},
        {178, "Priority"},
        {179, "Misc."},
        {180, "Date"},
        {181, "Days Until"},
        {503, "MainEventList"},
        {1050, "E&vents on %s"},
    };
    // clang-format on
    return strings;
}
