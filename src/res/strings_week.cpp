// Texts of the Week View window.
#include "res/strings.h"

const std::vector<SStringEntry>& WeekStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
