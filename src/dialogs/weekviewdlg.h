// CWeekViewDlg: the modal Week View window (dialog 131, menu 129): one week, Monday first, as five or
// seven day columns, with navigation by weeks and the commands on events of the columns. Every change
// goes through the undo steps of the month view's commands.
#pragma once

#include "model/oledatetime.h"
#include "store/vantrydoc.h"

#include <QDialog>
#include <array>
#include <optional>

class CCommandRouter;
class CDayColumn;
class CEventCommands;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

class CWeekViewDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kColumns = 7;

    // The store is reached through the commands; date is copied and names a day of the week shown.
    CWeekViewDlg(CEventCommands* commands, const COleDateTime& date, QWidget* parent = nullptr);
    ~CWeekViewDlg() override;

    // Runs until "&Close", Escape or the close box, all alike.
    int DoModal();

    CVantryDoc* Document() const { return m_doc; }
    CCommandRouter* Router() const { return m_router; }
    const COleDateTime& GetReferenceDate() const { return m_referenceDate; }
    int GetColumnCount() const { return m_columnCount; }
    // First and last day of the week shown: Monday, and Friday or Sunday by the column count.
    void GetWeekRange(COleDateTime& first, COleDateTime& last) const;
    // The day of a list 2001..2007; invalid for any other id.
    COleDateTime GetColumnDate(int listId) const;
    CDayColumn* Column(int listId) const;

    void UpdateRangeText();
    void UpdateDayHeaders();
    // Refills the seven lists from the store, each in begin-time order; then UpdateWeekCommands.
    void FillDayColumns();
    void LayoutWeekView();
    // "&Weekend" clicked: the column count follows the box and the profile value follows.
    void OnWeekendClicked();

    // Navigation: by whole weeks within 1900..2100, and to the current week.
    void OnPreviousWeek();
    void OnNextWeek();
    void OnThisWeek();
    // The spin (and the Up and Down keys in the range edit): +1 a week later, -1 a week earlier.
    void OnSpin(int delta);
    bool CanMoveWeek(int weeks) const;

    // The first shown list with a selection and its number of selected items; (2001 + column count, 0)
    // when none.
    int GetSelectionColumn(int* count = nullptr) const;
    // The day Add and Paste work on: the focused list's day, else the Select Day answer; none on Cancel.
    std::optional<COleDateTime> GetTargetDay();
    // Selects the first item, from Monday, that carries the event.
    void SelectEventInColumns(const CEventItem* event);
    void UpdateWeekCommands();

    // The event commands, with the enable rules of UpdateWeekCommands.
    void OnEventAdd();
    void OnEventDisplay();
    void OnEventModify();
    void OnEventDelete();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();

    // Moves the events listed in sourceListId by the days between the two columns, or with copy adds
    // copies on the target column's day; a repeating event is checked as a paste is. One undo step.
    void DropEvents(const EventList& events, int sourceListId, int targetListId, bool copy);

    // One tick of the clock: the clock label and today's header.
    void OnTimerTick();

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void RegisterCommands();
    void OnInitDialog();
    void TakeLayoutMeasures();
    // After Add or Modify: show the event's week, with seven columns for a weekend day.
    void ShowWeekOf(const COleDateTime& date);
    void SetReferenceDate(const COleDateTime& date);
    // The range text, headers and lists of the reference date's week.
    void ShowReferenceWeek();
    // Moves the reference date by weeks when it stays in 1900..2100; the week is shown afresh either way.
    void MoveWeek(int weeks);
    void OnListSelectionChanged(int listId);
    void OnListFocus(int listId);
    // Only the shown list listId keeps a selection.
    void ClearOtherSelections(int listId);
    void OnStoreChanged();
    void MarkToday();
    // The selected events of the selection column, from the last item to the first.
    EventList SelectedEventsFromLast() const;
    // Copies the selected events to the store's clipboard (last first); with cut, removes them as one step.
    void Transfer(bool cut);
    bool IsShown(int listId) const;
    // The shown list that has the keyboard focus (or had it when the menu bar took it), 0 for none.
    int FocusedList() const;

    CEventCommands* m_commands;
    CVantryDoc* m_doc;
    CCommandRouter* m_router;
    QWidget* m_client = nullptr;
    COleDateTime m_referenceDate;
    int m_columnCount = 5;
    QTimer* m_clockTimer = nullptr;
    bool m_initDone = false;
    bool m_minimumTaken = false;
    int m_storeGeneration = 0; // counts the store's changes, so a queued drop sees one in between
    bool m_filling = false;    // the lists are being refilled: their selection signals are not the user's
    bool m_clearing = false;   // other lists' selections are being cleared
    int m_lastFocusedList = 0; // the list that last had the focus, 0 once another control took it

    // Pixels, taken once when the window opens: see TakeLayoutMeasures.
    int m_bottomOffset = 0;
    int m_listTop = 0;
    int m_listBottomGap = 0;
    int m_leftMargin = 0;
    int m_columnGap = 0;

    std::array<CDayColumn*, kColumns> m_lists{};
    std::array<QLabel*, kColumns> m_headers{};
    QLineEdit* m_rangeEdit = nullptr;
    QCheckBox* m_weekend = nullptr;
};
