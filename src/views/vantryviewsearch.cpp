// The month view's Search and Previous Search Results commands: the Search window, and after a search
// that found events (or on request) the Search Results window; afterwards the cells are repainted and
// the day's list reloaded.
#include "dialogs/searchdlg.h"
#include "dialogs/searchresultsdlg.h"
#include "res/commandids.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/propertysheet.h"
#include "views/vantryview.h"

void CVantryView::RegisterSearchCommands() {
    if (!m_router)
        return;
    const auto showResults = [this] {
        if (!m_doc || !m_commands || m_doc->GetSearchResultCount() == 0)
            return;
        CSearchResultsDlg dialog(*m_doc, *m_commands, m_router, this);
        dialog.DoModal();
        // The view follows the store's changes as they come; the window may have changed many.
        RepaintDayCells();
        RefreshDayEvents();
    };
    const auto search = [this, showResults] {
        if (!m_doc || !IsYearValid())
            return;
        CSearchDlg dialog(*m_doc, this);
        if (dialog.DoModal() == kIdOk && m_doc->GetSearchResultCount() > 0)
            showResults();
    };
    m_router->SetHandler(kCmdSearch, this, search);
    m_router->SetUpdater(kCmdSearch, this, [this](CCmdUI& ui) { ui.Enable(m_doc && IsYearValid()); });
    m_router->SetHandler(kCmdPreviousSearchResults, this, showResults);
    m_router->SetUpdater(kCmdPreviousSearchResults, this,
                         [this](CCmdUI& ui) { ui.Enable(m_doc && m_doc->GetSearchResultCount() > 0); });
}
