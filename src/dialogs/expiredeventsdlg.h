// CExpiredEventsDlg: the Delete Expired Events window (dialog 142, menu 4001): the events that expired
// before a month boundary the user moves by months, and the commands that display, modify, delete, delete
// all, cut and copy them. Its changes are undo steps of the month view's commands; it follows the store.
#pragma once

#include "model/oledatetime.h"
#include "store/vantrydoc.h"

#include <QDialog>

class CCommandRouter;
class CEventCommands;
class CEventListCtrl;
class QLineEdit;
class QTimer;

class CExpiredEventsDlg : public QDialog {
    Q_OBJECT

public:
    // The cutoff starts at the first day of the current month, also its latest value.
    CExpiredEventsDlg(CVantryDoc& store, CEventCommands& commands, QWidget* parent = nullptr);
    ~CExpiredEventsDlg() override;

    // Runs until "&Close", Escape or the close box.
    int DoModal();

    const COleDateTime& GetCutoff() const { return m_cutoff; }
    const COleDateTime& GetLatestCutoff() const { return m_latestCutoff; }
    CEventListCtrl* GetEventList() const { return m_list; }
    CCommandRouter* Router() const { return m_router; }

    // Rebuilds the rows from the events that expired before the cutoff.
    void Reload();
    // One arrow click: +1 a month later, -1 a month earlier; nothing outside 1900..2100 or past the
    // latest cutoff.
    void OnSpin(int delta);
    void OnClockTick();
    // Display and Modify act with exactly one row selected.
    void OnDisplay();
    void OnModify();
    void OnDelete();
    // Asks message 541 whatever "ConfirmDeletions" says; Yes deletes every listed event as one step.
    void OnDeleteAll();
    // Writes every listed event, in the list's order, to an iCalendar file the user names; nothing is
    // deleted. Returns whether the file was written.
    bool OnArchive();
    void OnCut();
    void OnCopy();
    void OnRestoreColumnWidths();
    // Enables the buttons and menu commands for the selected and listed rows.
    void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnEventsChanged(const SEventChange& change);

    CVantryDoc& m_store;
    CEventCommands& m_commands;
    COleDateTime m_latestCutoff; // the first day of the month the window opened in
    COleDateTime m_cutoff;       // always the first day of a month, 00:00
    CCommandRouter* m_router;
    QWidget* m_client = nullptr;
    CEventListCtrl* m_list = nullptr;
    QLineEdit* m_cutoffEdit = nullptr;
    QTimer* m_clockTimer = nullptr;
    bool m_shown = false;
};
