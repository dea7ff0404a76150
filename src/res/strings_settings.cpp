// Texts of the Settings sheet and its pages.
#include "res/strings.h"

const std::vector<SStringEntry>& SettingsStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
