// The month view's Week command (button, Calendar menu, toolbar): the Week View window on a copy of the
// selected date; afterwards the cells are repainted and the day's list reloaded.
#include "dialogs/weekviewdlg.h"
#include "res/commandids.h"
#include "res/ids_views.h"
#include "ui/commandrouter.h"
#include "views/vantryview.h"

void CVantryView::RegisterWeekCommands() {
    const auto viewWeek = [this] {
        if (!m_doc || !m_commands || !IsYearValid())
            return;
        CWeekViewDlg dialog(m_commands, m_selectedDate, this);
        dialog.DoModal();
        // The view follows the store's changes as they come; the window may have changed many.
        RepaintDayCells();
        RefreshDayEvents();
    };
    SetButtonCommand(MonthViewIds::kWeekButton, viewWeek);
    if (!m_router)
        return;
    m_router->SetHandler(kCmdViewWeek, this, viewWeek);
    m_router->SetUpdater(kCmdViewWeek, this, [this](CCmdUI& ui) { ui.Enable(m_doc && IsYearValid()); });
}
