// The month view's reminder work: the start-up steps, the once-a-minute check with its alert (sound,
// desktop notification, Display Reminders window), the snoozes coming due, and the Display Reminders
// command (F11, the Reminders button, the toolbar).
#include "dialogs/reminderalerts.h"
#include "dialogs/remindersdlg.h"
#include "model/calendar.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/ids_reminders.h"
#include "res/ids_views.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

// The command line's request to print a file: such a session raises no alerts.
constexpr int kShellRequestPrint = 2;
// Ticks further apart than this (or going back) mean sleep, a clock change or a stalled loop.
constexpr qint64 kTickJumpSeconds = 3;
// How long the status bar names the reminders that came due while the program was closed.
constexpr int kCameDueMessageMs = 60 * 1000;

} // namespace

void CVantryView::RegisterReminderCommands() {
    m_reminderAlerts = new CReminderAlerts(m_doc, m_commands, this);
    // A notification's "Open".
    connect(m_reminderAlerts, &CReminderAlerts::OpenRequested, this, &CVantryView::OnDisplayReminders);
    SetButtonCommand(MonthViewIds::kRemindersButton, [this] { OnDisplayReminders(); });
    if (!m_router)
        return;
    m_router->SetHandler(kCmdDisplayReminders, this, [this] { OnDisplayReminders(); });
    // The menu, toolbar and F11 want events; the button opens the (empty) list all the same.
    m_router->SetUpdater(kCmdDisplayReminders, this,
                         [this](CCmdUI& ui) { ui.Enable(m_doc && m_doc->GetEventCount() > 0); });
}

void CVantryView::OnStartupReminders() {
    if (!m_doc)
        return;
    const bool processStart = !m_setUpDone;
    // Due now and not to be shown: seen already, so that none of them alerts later.
    const bool showAtStartup = CSettingsSection::GetDisplayRemindersAtStartup();
    if (!showAtStartup)
        m_doc->CheckNewReminders();
    EventList due;
    m_doc->GetDueReminders(GetLocalNow(), due);
    if (due.isEmpty())
        return;
    // Not even when the clock goes back over them.
    if (!showAtStartup && m_reminderAlerts)
        for (const CEventItem* e : due)
            m_reminderAlerts->MarkAlerted(e);
    // The next tick checks even within this minute.
    for (CEventItem* e : due)
        e->m_notify.SetNewlyDue(true);
    m_lastReminderMinute = -1;
    if (!showAtStartup && processStart)
        if (auto* frame = qobject_cast<QMainWindow*>(window())) {
            const int n = int(due.size());
            // The English has a text for one and one for more; a translation has its plural forms.
            frame->statusBar()->showMessage(n == 1 ? FormatString(RemindersIds::kStrCameDueOne, {n})
                                                   : FormatPlural(RemindersIds::kStrCameDueSeveral, n, {n}),
                                            kCameDueMessageMs);
        }
}

void CVantryView::OnReminderTick(const COleDateTime& now) {
    // The time between ticks is a second; much more, or a step back, and the minute number says nothing.
    bool jumped = false;
    if (m_reminderTicked) {
        const qint64 step = CReminderAlerts::SecondsOf(now) - CReminderAlerts::SecondsOf(m_lastReminderTick);
        jumped = step < 0 || step > kTickJumpSeconds;
    }
    m_lastReminderTick = now;
    m_reminderTicked = true;
    const int minute = now.GetMinute();
    const bool check = minute != m_lastReminderMinute || jumped;
    // Set before the check: its alert may run the window's modal loop, in which ticks go on.
    m_lastReminderMinute = minute;
    if (check)
        RunReminderCheck();
    if (m_shellRequest == kShellRequestPrint || !m_reminderAlerts)
        return;
    const EventList woke = m_reminderAlerts->TakeExpiredSnoozes(now);
    if (!woke.isEmpty())
        AlertReminders(woke);
}

void CVantryView::RunReminderCheck() {
    if (!m_doc || m_shellRequest == kShellRequestPrint || !CSettingsSection::GetDisplayRemindersWhenDue() ||
        !m_doc->CheckNewReminders())
        return;
    // Another session with this calendar open alerts them; they count as seen here all the same.
    if (m_mayAlert && !m_mayAlert())
        return;
    EventList due;
    m_doc->GetDueReminders(GetLocalNow(), due);
    EventList batch;
    for (CEventItem* e : due) {
        if (!e->m_notify.IsNewlyDue())
            continue;
        // Due again after the clock went back over its reminder: that occurrence alerted already.
        if (m_reminderAlerts && !m_reminderAlerts->MarkAlerted(e)) {
            e->m_notify.SetNewlyDue(false);
            continue;
        }
        batch.append(e);
        // A new occurrence's reminder ends the snooze of an earlier one.
        if (m_reminderAlerts)
            m_reminderAlerts->EndSnooze(e);
    }
    if (!batch.isEmpty())
        AlertReminders(batch);
}

void CVantryView::AlertReminders(const EventList& batch) {
    CReminderAlerts::PlayReminderSound();
    if (m_reminderAlerts)
        m_reminderAlerts->NotifyBatch(batch);
    // Opened from the event loop, not inside the clock timer's slot: Qt fires no timer again while
    // its slot runs, and the window's modal loop would stop the clock until it is closed.
    if (m_displayRemindersPosted)
        return;
    m_displayRemindersPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_displayRemindersPosted = false;
            OnDisplayReminders();
        },
        Qt::QueuedConnection);
}

void CVantryView::OnDisplayReminders() {
    if (!m_doc || !m_commands)
        return;
    if (CRemindersDlg::OpenCount() > 0) {
        // The open window reloads at its next tick.
        CRemindersDlg::RequestRefresh();
        if (CRemindersDlg* open = CRemindersDlg::Running())
            open->BringToFront();
        return;
    }
    {
        CRemindersDlg dialog(*m_doc, *m_commands, m_reminderAlerts, window());
        dialog.DoModal();
    }
    // The window may have acknowledged, modified, deleted or cut events.
    RepaintDayCells();
    if (!m_awaitingDay)
        RefreshDayEvents();
    UpdateCommands();
}
