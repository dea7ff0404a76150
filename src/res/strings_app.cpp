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
        //: Seven lines: translate only the 4th (keep "(*.orv)") and the 7th; the others stay as they are.
        {kStrDocTemplate, QT_TRANSLATE_NOOP("AppStrings", "Orvana\n\nOrvana\nOrvana Files (*.orv)\n.ORV\nVantry.Document\nOrvana Document")},
        {kStrStatusIdle, QT_TRANSLATE_NOOP("AppStrings", "For Help, press F1")},
        {kStrStatusContextHelp, QT_TRANSLATE_NOOP("AppStrings", "Select an object on which to get Help")},
        //: Status-bar indicator of Caps Lock; a few letters.
        {kStrIndicatorCaps, QT_TRANSLATE_NOOP("AppStrings", "CAP")},
        //: Status-bar indicator of Num Lock; a few letters.
        {kStrIndicatorNum, QT_TRANSLATE_NOOP("AppStrings", "NUM")},
        {kStrSaveChanges, QT_TRANSLATE_NOOP("AppStrings", "Save changes to %s?")},
        //: Keep the pattern "(*)".
        {kStrAllFilesFilter, QT_TRANSLATE_NOOP("AppStrings", "All Files (*)")},
        {kStrOpenTitle, QT_TRANSLATE_NOOP("AppStrings", "Open")},
        {kStrSaveAsTitle, QT_TRANSLATE_NOOP("AppStrings", "Save As")},
        {kStrWindowTitle, "%s - %s"},
        {kStrUsageSummary, QT_TRANSLATE_NOOP("AppStrings", "Start Orvana, the desktop calendar; open FILE when given.")},
        {kStrUsageFile, QT_TRANSLATE_NOOP("AppStrings", "The calendar file to open.")},
        {kStrUsagePrint, QT_TRANSLATE_NOOP("AppStrings", "Print FILE and end.")},
        {kStrUsagePrintTo, QT_TRANSLATE_NOOP("AppStrings", "Print FILE on PRINTER and end.")},
        {kStrUsageSample, QT_TRANSLATE_NOOP("AppStrings", "Open the sample calendar, creating it in your data folder on first use.")},
        {kStrCannotCreateSample, QT_TRANSLATE_NOOP("AppStrings", "Cannot create the sample calendar %s.")},
        {kStrReplaceExisting, QT_TRANSLATE_NOOP("AppStrings", "%s already exists.\nDo you want to replace it?")},
        {kStrChangedOnDisk, QT_TRANSLATE_NOOP("AppStrings", "%s was changed by another program since it was opened. Save and replace it?")},
        {kStrSaveAndReplace, QT_TRANSLATE_NOOP("AppStrings", "&Save and replace it")},
        {kStrReloadIt, QT_TRANSLATE_NOOP("AppStrings", "&Reload it")},
        {kStrCancelChoice, QT_TRANSLATE_NOOP("AppStrings", "Cancel")},
        {kStrReloadChanged, QT_TRANSLATE_NOOP("AppStrings", "%s was changed by another program. Reload it?")},
        {NotificationAreaIds::kStrShowOrvana, QT_TRANSLATE_NOOP("AppStrings", "&Show Orvana")},
        {NotificationAreaIds::kStrMenuDisplayReminders, QT_TRANSLATE_NOOP("AppStrings", "&Display Reminders")},
        {NotificationAreaIds::kStrExit, QT_TRANSLATE_NOOP("AppStrings", "E&xit")},
        {NotificationAreaIds::kStrUsageHidden, QT_TRANSLATE_NOOP("AppStrings", "Start in the notification area without showing the window.")},
        {kStrCliAdded, QT_TRANSLATE_NOOP("AppStrings", "Added by orvana-cli: %s")},
        {kStrCliChanged, QT_TRANSLATE_NOOP("AppStrings", "Changed by orvana-cli: %s")},
        {kStrCliDeleted, QT_TRANSLATE_N_NOOP("AppStrings", "Deleted by orvana-cli: %d event(s)")},
    };
    // clang-format on
    return strings;
}
