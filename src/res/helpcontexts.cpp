// The help topics of the commands that have one of their own.
#include "res/commandids.h"
#include "res/helpids.h"

// Translates a command id into a help context number with a single switch that keeps no state,
// letting paired commands such as undo and redo share one topic.
int CommandHelpContext(int commandId) {
    switch (commandId) {
    case kCmdViewWeek:
        return kHelpWeekView;
    case kCmdDisplayReminders:
        return kHelpReminders;
    case kCmdSettings:
        return kHelpSettings;
    case kCmdFileImportICalendar:
    case kCmdFileExportICalendar:
        return kHelpICalendar;
    case kCmdUndo:
    case kCmdRedo:
        return kHelpUndo;
    case kCmdFilePrint:
    case kCmdFilePrintPreview:
        return kHelpPrintPreview;
    case kCmdAdd:
        return kHelpAddEvent;
    case kCmdModify:
        return kHelpModifyEvent;
    case kCmdDelete:
        return kHelpConfirmDeletion;
    case kCmdDeleteExpired:
        return kHelpDeleteExpired;
    case kCmdUsingHelp:
        return kHelpUsingHelp;
    // Unlisted ids end here without an error, so a new command yields 0 until it gets a case
    // above.
    default:
        return kHelpNone;
    }
}
