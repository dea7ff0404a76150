// CVantryView: the month view filling the main window: the month grid, navigation, the selected
// day's event list and the event commands that work on it.
#pragma once

#include "model/oledatetime.h"
#include "print/printpage.h"
#include "res/ids_views.h"
#include "views/daycell.h"

#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

class CCommandRouter;
class CEventCommands;
class CEventItem;
class CEventListCtrl;
class CReminderAlerts;
class CUpDown;
class CVantryDoc;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTimer;
struct SViewPrinting;

class CVantryView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFirstCell = MonthViewIds::kFirstCell; // the top left day cell, row by row
    static constexpr int kLastCell = MonthViewIds::kLastCell;
    static constexpr int kCellCount = MonthViewIds::kCellCount;

    // Builds dialog 101 and registers the view's commands on the router.
    CVantryView(CVantryDoc* doc, CCommandRouter* router, QWidget* parent = nullptr);
    ~CVantryView() override;

    CVantryDoc* GetDocument() const { return m_doc; }
    // The undo steps of the commands on events (null without a store).
    CEventCommands* GetCommands() const { return m_commands; }
    // After each new or open: rebuilds the grid (the one-time set-up runs at the first call only).
    void OnInitialUpdate();
    const COleDateTime& GetSelectedDate() const { return m_selectedDate; }
    // Control id of the highlighted day cell, -1 for none.
    int GetSelectedCell() const { return m_selectedCell; }

    // Rebuilds the 42 cells for the month of the selected date; with selectToday, then posts the
    // command of today's cell when this month holds today. The selection and the list stay.
    void FillMonthGrid(bool selectToday);
    // Clicks the first visible, enabled cell showing the day: sent now when immediate, else posted.
    void SelectDay(int day, bool immediate);
    // Makes the cell the selected cell and its day the selected date, and lists that day's events.
    void OnDayCellClicked(int cellId);
    // Reloads the event list with the selected date's events, keeping those still selected.
    void RefreshDayEvents();
    void RepaintDayCells();
    // Enables Display and Modify for one selected row, Delete for at least one.
    void UpdateEventButtons();
    // Leaves (true) or enters (false) the invalid-year state.
    void EnableCalendar(bool enable);
    bool IsCalendarEnabled() const { return m_calendarEnabled; }
    // Shows the selected year and month in the Year box and Month box.
    void SyncYearMonth();
    // The Year box holds a number from 1900 to 2100.
    bool IsYearValid() const;
    // The day number a cell shows ("[21]" gives 21), 0 when none.
    int CellDayNumber(int cellId) const;
    DayCellKind CellColourKind(const CDayCell& cell) const;

    CDayCell* GetDayCell(int cellId) const;
    CEventListCtrl* GetEventList() const { return m_eventList; }

    // Navigation commands (also the Calendar menu and F2..F10); each does nothing when it would
    // leave the years 1900 to 2100.
    void OnPreviousDay() { MoveByDays(-1); }
    void OnNextDay() { MoveByDays(1); }
    void OnPreviousWeek() { MoveByDays(-7); }
    void OnNextWeek() { MoveByDays(7); }
    void OnPreviousMonth() { MoveByMonths(-1); }
    void OnNextMonth() { MoveByMonths(1); }
    void OnPreviousYear() { MoveByYears(-1); }
    void OnNextYear() { MoveByYears(1); }
    void OnToday();
    // Their enable rules.
    bool CanMoveByDays(int days) const;
    bool CanMoveByMonths(int months) const;
    bool CanMoveByYears(int years) const;

    // Event commands of the Events menu, the buttons and the accelerators (vantryviewevents.cpp).
    // Add: a new event on the selected date through the event sheet; on OK the view moves to its first
    // occurrence with its row alone selected.
    void OnEventAdd();
    // Display and Modify act with exactly one row selected; Modify moves the view to the start date.
    void OnEventDisplay();
    void OnEventModify();
    // Delete (with the prompt), Cut and Copy act on the selected rows; Paste onto the selected date.
    void OnEventDelete();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    // Undo and redo of the commands on events.
    // Their enable rules for the menu, toolbar, accelerators and context menus.
    bool CanAddEvent() const;
    bool CanActOnOneEvent() const;
    bool CanActOnEvents() const;
    bool CanPasteEvents() const;

    // One tick of the one-second clock timer: day change and clock label.
    void OnTimerTick();

    // Display Reminders (F11, the Reminders button, the reminder timer): opens the Display Reminders
    // window, or brings the open one forward and has it reload (vantryviewreminders.cpp).
    void OnDisplayReminders();
    // The command line's request (2: print a file); a session started to print raises no alerts.
    void SetShellRequest(int request) { m_shellRequest = request; }
    // Asked before newly due reminders alert: false when another session alerts this calendar's.
    void SetReminderGate(std::function<bool()> mayAlert) { m_mayAlert = std::move(mayAlert); }
    // Told after the Settings sheet wrote the profile (OK), for what must follow a setting at once.
    void SetSettingsWritten(std::function<void()> written) { m_settingsWritten = std::move(written); }
    // The alert sound, desktop notifications and snoozes of the reminders.
    CReminderAlerts* GetReminderAlerts() const { return m_reminderAlerts; }

    // Printing (vantryviewprint.cpp). The printer of the direct print (57608) that a print request of the
    // command line sends: empty for the default printer.
    void SetDirectPrinter(const QString& name);
    // Why the last print or preview printed nothing; empty when it printed or was cancelled.
    QString GetPrintError() const;
    // The print settings of the last job the print options dialog started, and its page count (0 until
    // its first page was laid out).
    const SPrintSettings& GetPrintSettings() const;
    int GetPrintPageCount() const;
    // The printer font description, read from the profile when the view is created.
    const SPrinterFont& GetPrinterFont() const;

    // The event command behind a button of the form (1057 Add, 1060 Display, 1059 Modify, 1089 Delete,
    // 1054 Week, 1070 Reminders). A button without a command stays disabled; a double click on a row
    // runs the command of 1059.
    void SetButtonCommand(int buttonId, std::function<void()> command);
    bool HasButtonCommand(int buttonId) const;

    // How often the grid was rebuilt (for checks that a move stays within the shown month).
    int GetFillCount() const { return m_fillCount; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void RegisterCommands();
    void RegisterEventCommands();
    // The commands of the windows the view opens, each area in its own file (vantryview<area>.cpp).
    void RegisterReminderCommands();
    void RegisterWeekCommands();
    void RegisterSearchCommands();
    void RegisterPrintCommands();
    void RegisterExpiredCommands();
    void RegisterSettingsCommands();
    void RegisterInterchangeCommands();
    // After every store operation: the cells, the selected day's list and the commands.
    void OnEventsChanged();
    // Shows the month of the event's start date, selects that day and the event's row alone.
    void GoToEvent(const CEventItem* event);
    void OneTimeSetUp();
    void OnYearBoxChanged();
    void OnMonthBoxChanged(int index);
    void OnGridClicked(const QPoint& globalPos);
    void MoveByDays(int days);
    void MoveByMonths(int months);
    void MoveByYears(int years);
    int YearBoxNumber() const;
    void SendCellCommand(int cellId);
    void PostCellCommand(int cellId);
    void RunButtonCommand(int buttonId);
    void UpdateCommandButtons();
    void UpdateCommands();
    // Reminder steps of the initial update and of each tick; the reminder timer work plugs in here.
    void OnStartupReminders();
    void OnReminderTick(const COleDateTime& now);
    // The once-a-minute check for newly due reminders; the alert of a batch (sound, notification, window).
    void RunReminderCheck();
    void AlertReminders(const QList<CEventItem*>& batch);

    CVantryDoc* m_doc;
    CCommandRouter* m_router;
    CEventCommands* m_commands = nullptr;
    COleDateTime m_selectedDate;   // the listed day at 00:00 (after Today, the moment until its cell runs)
    int m_selectedCell = -1;       // 2001..2042, -1 for none
    bool m_filling = false;        // the grid is being rebuilt: the Year and Month boxes ignore changes
    bool m_setUpDone = false;      // the one-time set-up of the first initial update ran
    bool m_awaitingDay = true;     // no day listed since the contents changed wholesale: changes wait
    bool m_calendarEnabled = true; // false in the invalid-year state
    int m_fillCount = 0;

    // Clock timer (one second) and the day-change state of its ticks.
    QTimer* m_clockTimer = nullptr;
    COleDateTime m_previousTick;
    bool m_firstTickPending = true;
    // Reminder check: the minute it last ran (-1: at the next tick), the moment of the tick before.
    int m_lastReminderMinute = -1;
    COleDateTime m_lastReminderTick;
    bool m_reminderTicked = false;
    int m_shellRequest = -1;
    std::function<bool()> m_mayAlert;
    std::function<void()> m_settingsWritten;
    CReminderAlerts* m_reminderAlerts = nullptr;
    bool m_displayRemindersPosted = false; // an alert's Display Reminders waits in the event loop
    // The print settings, the printer font, the printer and the job in progress.
    std::shared_ptr<SViewPrinting> m_printing;

    QLineEdit* m_yearBox = nullptr;
    CUpDown* m_yearSpin = nullptr;
    QComboBox* m_monthBox = nullptr;
    QGroupBox* m_calendarGroup = nullptr;
    QGroupBox* m_eventsGroup = nullptr;
    CEventListCtrl* m_eventList = nullptr;
    std::array<CDayCell*, kCellCount> m_cells{};
    std::map<int, std::function<void()>> m_buttonCommands;
};
