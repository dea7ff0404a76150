// Texts of the print options, font and margins windows.
#include "res/strings.h"

const std::vector<SStringEntry>& PrintStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
