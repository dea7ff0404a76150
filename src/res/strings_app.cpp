// Texts of the application shell: the document template, the status bar, the lock-key panes and the
// framework's own prompts and file-dialog texts.
#include "res/strings.h"

#include "res/ids_app.h"
#include "res/stringids.h"

const std::vector<SStringEntry>& AppStrings() {
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        // Seven fields: window title, new-document name, type name, filter name, extension, type id,
        // type name for the desktop.
        {kStrDocTemplate, "Orvana\n\nOrvana\nOrvana Files (*.orv)\n.ORV\nVantry.Document\nOrvana Document"},
        {kStrStatusIdle, "For Help, press F1"},
        {kStrStatusContextHelp, "Select an object on which to get Help"},
        {kStrIndicatorCaps, "CAP"},
        {kStrIndicatorNum, "NUM"},
        {kStrSaveChanges, "Save changes to %s?"},
        {kStrAllFilesFilter, "All Files (*)"},
        {kStrOpenTitle, "Open"},
        {kStrSaveAsTitle, "Save As"},
        {kStrWindowTitle, "%s - %s"},
        {kStrUsageSummary, "Start Orvana, the desktop calendar; open FILE when given."},
        {kStrUsageFile, "The calendar file to open."},
        {kStrUsagePrint, "Print FILE and end."},
        {kStrUsagePrintTo, "Print FILE on PRINTER and end."},
        {kStrUsageSample, "Open the sample calendar, creating it in your data folder on first use."},
        {kStrCannotCreateSample, "Cannot create the sample calendar %s."},
        {kStrReplaceExisting, "%s already exists.\nDo you want to replace it?"},
        {kStrChangedOnDisk, "%s was changed by another program since it was opened. Save and replace it?"},
        {kStrSaveAndReplace, "&Save and replace it"},
        {kStrReloadIt, "&Reload it"},
        {kStrCancelChoice, "Cancel"},
        {kStrReloadChanged, "%s was changed by another program. Reload it?"},
        {NotificationAreaIds::kStrShowOrvana, "&Show Orvana"},
        {NotificationAreaIds::kStrMenuDisplayReminders, "&Display Reminders"},
        {NotificationAreaIds::kStrExit, "E&xit"},
        {NotificationAreaIds::kStrUsageHidden, "Start in the notification area without showing the window."},
        {kStrCliAdded, "Added by orvana-cli: %s"},
        {kStrCliChanged, "Changed by orvana-cli: %s"},
        {kStrCliDeleted, "Deleted by orvana-cli: %d event(s)"},
    };
    // clang-format on
    return strings;
}
