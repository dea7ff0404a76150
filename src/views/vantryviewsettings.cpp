// The month view's Settings command (Options menu): the Settings sheet, which writes the profile on OK;
// every reader reads the profile again at its next use. The application is told, for the icon in the
// notification area, which shows or goes at once.
#include "dialogs/settingssheet.h"
#include "res/commandids.h"
#include "ui/commandrouter.h"
#include "views/vantryview.h"

void CVantryView::RegisterSettingsCommands() {
    if (!m_router)
        return;
    m_router->SetHandler(kCmdSettings, this, [this] {
        CSettingsSheet sheet(window());
        if (sheet.DoModal() == kIdOk && m_settingsWritten)
            m_settingsWritten();
    });
}
