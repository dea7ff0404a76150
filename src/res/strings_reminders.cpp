// Texts of the Display Reminders window, its Snooze choices, the desktop notification and the status bar.
#include "res/strings.h"

#include "res/ids_reminders.h"

const std::vector<SStringEntry>& RemindersStrings() {
    using namespace RemindersIds;
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrSnooze5, QT_TRANSLATE_NOOP("RemindersStrings", "&5 minutes")},
        {kStrSnooze10, QT_TRANSLATE_NOOP("RemindersStrings", "1&0 minutes")},
        {kStrSnooze15, QT_TRANSLATE_NOOP("RemindersStrings", "&15 minutes")},
        {kStrSnooze30, QT_TRANSLATE_NOOP("RemindersStrings", "&30 minutes")},
        {kStrSnooze60, QT_TRANSLATE_NOOP("RemindersStrings", "1 &hour")},
        {kStrNoticeOne, QT_TRANSLATE_NOOP("RemindersStrings", "Reminder")},
        {kStrNoticeSeveral, QT_TRANSLATE_NOOP("RemindersStrings", "%d reminders")},
        {kStrNoticeLine, "%s \xe2\x80\x94 %s"},
        {kStrNoticeLineTime, QT_TRANSLATE_NOOP("RemindersStrings", "%s \xe2\x80\x94 %s at %s")},
        {kStrNoticeAcknowledge, QT_TRANSLATE_NOOP("RemindersStrings", "Acknowledge")},
        {kStrNoticeOpen, QT_TRANSLATE_NOOP("RemindersStrings", "Open")},
        {kStrNoticeMore, QT_TRANSLATE_NOOP("RemindersStrings", "and %d more")},
        {kStrNoticeSnooze, QT_TRANSLATE_NOOP("RemindersStrings", "Snooze")},
        {kStrCameDueOne, QT_TRANSLATE_NOOP("RemindersStrings", "%d reminder came due while Orvana was closed")},
        //: Shown for every count but 1, which has its own text.
        {kStrCameDueSeveral, QT_TRANSLATE_N_NOOP("RemindersStrings", "%d reminders came due while Orvana was closed")},
    };
    // clang-format on
    return strings;
}
