// Texts of the search, search results, expired events and settings windows.
#include "res/strings.h"

const std::vector<SStringEntry>& SearchStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
