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
constexpr int kHelpUsingHelp = 57668;
