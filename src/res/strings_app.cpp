// Texts of the app windows.
#include "res/strings.h"

const std::vector<SStringEntry>& AppStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
