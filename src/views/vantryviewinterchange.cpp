// The month view's iCalendar commands (File menu): Import adds the events of an .ics file as one undo
// step and shows the report; Export writes the calendar's events, or on request the rows selected in
// the day's list.
#include "dialogs/icalcommands.h"
#include "platform/widgets/messagebox.h"
#include "res/commandids.h"
#include "res/ids_interchange.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/eventlistctrl.h"
#include "views/vantryview.h"

void CVantryView::RegisterInterchangeCommands() {
    if (!m_router)
        return;
    m_router->SetHandler(kCmdFileImportICalendar, this, [this] {
        if (!m_doc || !m_commands)
            return;
        ImportICalendarCommand(this, *m_doc, *m_commands);
        m_router->UpdateAll();
    });
    m_router->SetUpdater(kCmdFileImportICalendar, this,
                         [this](CCmdUI& ui) { ui.Enable(m_doc != nullptr && m_commands != nullptr); });
    m_router->SetHandler(kCmdFileExportICalendar, this, [this] {
        if (!m_doc)
            return;
        EventList events;
        EventList selected;
        for (int row : m_eventList->GetSelectedRows())
            if (CEventItem* e = m_eventList->GetEvent(row))
                selected.append(e);
        if (!selected.isEmpty()) {
            switch (AfxMessageBox(this,
                                  FormatPlural(InterchangeIds::kStrExportSelected, int(selected.size()),
                                               {int(selected.size())}),
                                  MsgIcon::Question, MsgButtons::YesNoCancel)) {
            case MsgResult::Yes:
                events = selected;
                break;
            case MsgResult::No:
                break;
            default:
                return;
            }
        }
        if (events.isEmpty())
            events = m_doc->GetAllEvents();
        ExportICalendarCommand(this, *m_doc, events, InterchangeIds::kStrExportTitle);
    });
    m_router->SetUpdater(kCmdFileExportICalendar, this, [this](CCmdUI& ui) { ui.Enable(m_doc != nullptr); });
}
