// CSearchResultsDlg: the Search Results window (dialog 143, menu 132): the store's search results in an
// event list, with Display, Modify, Delete, Cut and Copy on them (each change one undo step of the month
// view's commands) and New Search. It does not search; it follows the store's changes.
#pragma once

#include "store/vantrydoc.h"

#include <QDialog>
#include <QPointer>

class CCommandRouter;
class CEventCommands;
class CEventListCtrl;
class QTimer;

class CSearchResultsDlg : public QDialog {
    Q_OBJECT

public:
    // mainRouter (may be null) receives the Search command that New Search posts.
    CSearchResultsDlg(CVantryDoc& store, CEventCommands& commands, CCommandRouter* mainRouter = nullptr,
                      QWidget* parent = nullptr);
    ~CSearchResultsDlg() override;

    // Runs until "&Close", New Search, Escape or the close box.
    int DoModal();

    CEventListCtrl* GetEventList() const { return m_list; }
    CCommandRouter* Router() const { return m_router; }

    // The rows anew from the store's search results, sorted; the count label.
    void Reload();
    // Enables the buttons and menu commands for the number of selected rows.
    void UpdateControls();
    // Clock timer tick: the clock label.
    void OnClockTick();

    // Display and Modify act with exactly one row selected, on the first selected event's start date.
    void OnDisplay();
    void OnModify();
    void OnDelete();
    void OnCut();
    void OnCopy();
    // Closes as Close does, then has the month view open the Search window again.
    void OnNewSearch();
    void OnRestoreColumnWidths();

    // The tooltip of a repeating event's date: its next occurrence on or after today.
    static QString NextOccurrenceTip(const CEventItem& event);

private:
    void UpdateCountLabel();

    CVantryDoc& m_store;
    CEventCommands& m_commands;
    QPointer<CCommandRouter> m_mainRouter;
    CCommandRouter* m_router;
    QWidget* m_client = nullptr;
    CEventListCtrl* m_list = nullptr;
    QTimer* m_clockTimer = nullptr;
};
