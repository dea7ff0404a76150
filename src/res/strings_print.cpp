// Texts of the print options, font and margins windows and of the printed pages beyond the common table:
// the listing's line forms, the decimal field messages and the print requests of the command line.
#include "res/strings.h"

#include "res/ids_print.h"

const std::vector<SStringEntry>& PrintStrings() {
    using namespace PrintOptionsIds;
    static const std::vector<SStringEntry> strings = {
        {kStrPrintEventLine, QT_TRANSLATE_NOOP("PrintStrings", "%s %s Priority: %d Misc: %s")},
        {kStrPrintDetails, QT_TRANSLATE_NOOP("PrintStrings", "Details: %s")},
        {kStrPrintDayHeading, "***** %s *****"},
        {kStrPrintMonthHeading, "%s %d"},
        {kStrEnterNumber, QT_TRANSLATE_NOOP("PrintStrings", "Please enter a number.")},
        {kStrEnterNumberRange, QT_TRANSLATE_NOOP("PrintStrings", "Please enter a number between %1 and %2.")},
        {kStrNoPrinter, QT_TRANSLATE_NOOP("PrintStrings", "No printer is installed.")},
        {kStrNoSuchPrinter, QT_TRANSLATE_NOOP("PrintStrings", "There is no printer named %s.")},
        {kStrPrintFailed, QT_TRANSLATE_NOOP("PrintStrings", "The pages could not be printed.")},
    };
    return strings;
}
