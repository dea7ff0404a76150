// Texts of the Search and Search Results windows: the names of the date controls, which have no caption,
// and the tooltip of a repeating event's date.
#include "res/strings.h"

#include "res/ids_search.h"

const std::vector<SStringEntry>& SearchStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {SearchIds::kStrFromMonthName, "From month"},
        {SearchIds::kStrFromDayName, "From day"},
        {SearchIds::kStrFromYearName, "From year"},
        {SearchIds::kStrToMonthName, "To month"},
        {SearchIds::kStrToDayName, "To day"},
        {SearchIds::kStrToYearName, "To year"},
        {SearchResultsIds::kStrNextOccurrence, "Next: %s"},
        {SearchResultsIds::kStrNoNextOccurrence, "No later occurrence"},
    };
    // clang-format on
    return strings;
}
