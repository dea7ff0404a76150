// The month view's Settings command (Options menu): the Settings sheet, which writes the profile on OK;
// every reader reads the profile again at its next use, so nothing is refreshed.
#include "dialogs/settingssheet.h"
#include "res/commandids.h"
#include "ui/commandrouter.h"
#include "views/vantryview.h"

void CVantryView::RegisterSettingsCommands() {
    if (!m_router)
        return;
    m_router->SetHandler(kCmdSettings, this, [this] {
        CSettingsSheet sheet(window());
        sheet.DoModal();
    });
}
