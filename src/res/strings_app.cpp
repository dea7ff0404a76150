// Texts of the application shell: the document template, the status bar, the lock-key panes and the
// framework's own prompts and file-dialog texts.
#include "res/strings.h"

const std::vector<SStringEntry>& AppStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        // Seven fields: window title, new-document name, type name, filter name, extension, type id,
        // type name for the desktop.
        {128, "Orvana\n\nOrvana\nOrvana Files (*.orv)\n.ORV\nVantry.Document\nOrvana Document"},
        {57345, "For Help, press F1"},
        {57346, "Select an object on which to get Help"},
        {59137, "CAP"},
        {59138, "NUM"},
        {61440, "Save changes to %s?"},
        {61441, "All Files (*)"},
        {61442, "Open"},
        {61443, "Save As"},
        {61444, "%s - %s"},
        {61445, "printing is not available yet"},
        {61446, "Start Orvana, the desktop calendar; open FILE when given."},
        {61447, "The calendar file to open."},
        {61448, "Print FILE and end."},
        {61449, "Print FILE on PRINTER and end."},
        {61450, "Open the sample calendar, creating it in your data folder on first use."},
        {61451, "Cannot create the sample calendar %s."},
        {61452, "%s already exists.\nDo you want to replace it?"},
    };
    // clang-format on
    return strings;
}
