// Help context numbers: each names a page res/help/context-<number>.html that a message box's Help
// button or a window's F1 opens.
#pragma once

constexpr int kHelpNone = 0; // the help index
constexpr int kHelpDeleteExpired = 130;
constexpr int kHelpEndBeforeBegin = 131;
constexpr int kHelpAfter2100 = 132;          // next occurrence after the last tracked year
constexpr int kHelpAfterToDate = 133;        // moved start: next occurrence later than the "To" date
constexpr int kHelpNotPasted = 134;          // pasted event's next occurrence after the last tracked year
constexpr int kHelpPastedIndefinitely = 135; // pasted event's next occurrence after its "To" date
constexpr int kHelpNoDaySelected = 136;
constexpr int kHelpInvalidDate = 137;
constexpr int kHelpToBeforeStart = 138;
constexpr int kHelpToBeforeNext = 139;
constexpr int kHelpFromAfterTo = 140;
constexpr int kHelpNoEventsFound = 141;
constexpr int kHelpNoStartupFile = 142;
constexpr int kHelpNoSoundFile = 143;
constexpr int kHelpBlank = 144;
constexpr int kHelpRange = 145;
constexpr int kHelpConfirmDeletion = 146;
constexpr int kHelpPrintPreview = 148;
constexpr int kHelpAddEvent = 149;
constexpr int kHelpModifyEvent = 150;
// The topics of windows and features: F1 in the window, What's This on its controls and commands.
constexpr int kHelpWeekView = 151;
constexpr int kHelpReminders = 152; // Display Reminders and the desktop notifications
constexpr int kHelpSettings = 153;
constexpr int kHelpICalendar = 154;        // import and export
constexpr int kHelpCommandLinePrint = 155; // --print, --print-to and orvana-cli print
constexpr int kHelpUndo = 156;
constexpr int kHelpUsingHelp = 57668;

// The topic of a command's menu item and toolbar button (What's This); kHelpNone: its window's topic.
int CommandHelpContext(int commandId);
