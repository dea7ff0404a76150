// Texts of the print options, font and margins windows and of the printed pages beyond the common table:
// the listing's line forms, the decimal field messages and the print requests of the command line.
#include "res/strings.h"

#include "res/ids_print.h"

const std::vector<SStringEntry>& PrintStrings() {
    using namespace PrintOptionsIds;
    static const std::vector<SStringEntry> strings = {
        {kStrPrintEventLine, "%s %s Priority: %d Misc: %s"},
        {kStrPrintDetails, "Details: %s"},
        {kStrPrintDayHeading, "***** %s *****"},
        {kStrPrintMonthHeading, "%s %d"},
        {kStrEnterNumber, "Please enter a number."},
        {kStrEnterNumberRange, "Please enter a number between %1 and %2."},
        {kStrNoPrinter, "No printer is installed."},
        {kStrNoSuchPrinter, "There is no printer named %s."},
        {kStrPrintFailed, "The pages could not be printed."},
    };
    return strings;
}
