// Texts of the Search and Search Results windows: the tooltip of a repeating event's date.
#include "res/strings.h"

#include "res/ids_search.h"

const std::vector<SStringEntry>& SearchStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {SearchResultsIds::kStrNextOccurrence, QT_TRANSLATE_NOOP("SearchStrings", "Next: %s")},
        {SearchResultsIds::kStrNoNextOccurrence, QT_TRANSLATE_NOOP("SearchStrings", "No later occurrence")},
    };
    // clang-format on
    return strings;
}
