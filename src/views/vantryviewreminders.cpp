// The month view's reminder work: the start-up steps, the once-a-minute check and the Display
// Reminders command.
#include "views/vantryview.h"

void CVantryView::RegisterReminderCommands() {}

void CVantryView::OnStartupReminders() {
    // The reminder steps of each initial update (start-up check of due reminders) come here.
}

void CVantryView::OnReminderTick(const COleDateTime& now) {
    // The once-a-minute check for newly due reminders comes here.
    Q_UNUSED(now);
}
