// Texts of the Display Reminders window.
#include "res/strings.h"

const std::vector<SStringEntry>& RemindersStrings() {
    static const std::vector<SStringEntry> strings = {};
    return strings;
}
