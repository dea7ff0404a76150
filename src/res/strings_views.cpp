// Texts of the views windows.
#include "res/strings.h"

const std::vector<SStringEntry>& ViewStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
