// Texts of the Delete Expired Events window.
#include "res/strings.h"

const std::vector<SStringEntry>& ExpiredStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
