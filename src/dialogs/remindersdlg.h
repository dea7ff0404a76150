// CRemindersDlg: the Display Reminders window (dialog 136, menu 130): every reminder due now, with the
// newly due ones selected, and the commands that acknowledge, display, modify, delete, cut, copy and
// snooze them. Its changes are undo steps of the month view's commands; it follows the store's changes.
#pragma once

#include "store/vantrydoc.h"

#include <QDialog>
#include <QPointer>

class CCommandRouter;
class CEventCommands;
class CEventListCtrl;
class CReminderAlerts;
class QPushButton;
class QTimer;

class CRemindersDlg : public QDialog {
    Q_OBJECT

public:
    // alerts (may be null: no snoozing) holds the snoozed reminders, which the list leaves out.
    CRemindersDlg(CVantryDoc& store, CEventCommands& commands, CReminderAlerts* alerts = nullptr,
                  QWidget* parent = nullptr);
    ~CRemindersDlg() override;

    // Runs until "&Close", Escape or the close box.
    int DoModal();

    // Shared with the month view's Display Reminders command: how many of these windows exist (0 or 1).
    static int OpenCount();
    // Asks the open window to reload its list at its next clock tick.
    static void RequestRefresh();
    static bool IsRefreshRequested();
    // The window that exists, or null.
    static CRemindersDlg* Running();
    // Shows the window in front of the others.
    void BringToFront();

    CEventListCtrl* GetEventList() const { return m_list; }
    CCommandRouter* Router() const { return m_router; }

    // Rebuilds the list from the reminders due now: the newly due, the unseen and those woken from a
    // snooze are selected (and from then on seen).
    void Reload();
    // The clock label, and the reload a refresh request asks for.
    void OnClockTick();
    void OnAcknowledge();
    // Display and Modify act with exactly one row selected.
    void OnDisplay();
    void OnModify();
    void OnDelete();
    void OnCut();
    void OnCopy();
    void OnRestoreColumnWidths();
    // Takes the selected reminders out of the list for minutes (a "&Snooze" choice).
    void OnSnooze(int minutes);
    // Deletes the rows of snoozed reminders.
    void DropSnoozed();
    // Enables the buttons and menu commands for the number of selected rows.
    void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Rebuilds the rows; keep stays selected where still listed.
    void Fill(const EventList& keep);
    void OnEventsChanged(const SEventChange& change);
    EventList SelectedEvents() const;

    CVantryDoc& m_store;
    CEventCommands& m_commands;
    QPointer<CReminderAlerts> m_alerts;
    CCommandRouter* m_router;
    QWidget* m_client = nullptr;
    CEventListCtrl* m_list = nullptr;
    QPushButton* m_snooze = nullptr;
    QTimer* m_clockTimer = nullptr;
    bool m_shown = false;
};
