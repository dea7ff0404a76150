// Texts of the editor windows.
#include "res/strings.h"

const std::vector<SStringEntry>& EditorStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
