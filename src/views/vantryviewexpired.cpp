// The month view's Delete Expired Events command (Events menu): the expired events window on the store;
// afterwards the cells are repainted and the day's list reloaded.
#include "dialogs/expiredeventsdlg.h"
#include "res/commandids.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "views/vantryview.h"

void CVantryView::RegisterExpiredCommands() {
    if (!m_router)
        return;
    m_router->SetHandler(kCmdDeleteExpired, this, [this] {
        if (!m_doc || !m_commands || m_doc->GetEventCount() == 0)
            return;
        CExpiredEventsDlg dialog(*m_doc, *m_commands, this);
        dialog.DoModal();
        // The view follows the store's changes as they come; the window may have removed thousands.
        RepaintDayCells();
        RefreshDayEvents();
    });
    m_router->SetUpdater(kCmdDeleteExpired, this,
                         [this](CCmdUI& ui) { ui.Enable(m_doc && m_doc->GetEventCount() > 0); });
}
