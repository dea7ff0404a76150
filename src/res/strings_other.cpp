// Texts of the other windows.
#include "res/strings.h"

const std::vector<SStringEntry>& OtherStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
