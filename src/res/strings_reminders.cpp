// Texts of the Display Reminders window, its Snooze choices, the desktop notification and the status bar.
#include "res/strings.h"

#include "res/ids_reminders.h"

const std::vector<SStringEntry>& RemindersStrings() {
    using namespace RemindersIds;
    // clang-format off
    static const std::vector<SStringEntry> strings = {
        {kStrSnooze5, "&5 minutes"},
        {kStrSnooze10, "1&0 minutes"},
        {kStrSnooze15, "&15 minutes"},
        {kStrSnooze30, "&30 minutes"},
        {kStrSnooze60, "1 &hour"},
        {kStrNoticeOne, "Reminder"},
        {kStrNoticeSeveral, "%d reminders"},
        {kStrNoticeLine, "%s \xe2\x80\x94 %s"},
        {kStrNoticeLineTime, "%s \xe2\x80\x94 %s at %s"},
        {kStrNoticeAcknowledge, "Acknowledge"},
        {kStrNoticeOpen, "Open"},
        {kStrNoticeMore, "and %d more"},
        {kStrNoticeSnooze, "Snooze"},
        {kStrCameDueOne, "%d reminder came due while Orvana was closed"},
        {kStrCameDueSeveral, "%d reminders came due while Orvana was closed"},
    };
    // clang-format on
    return strings;
}
