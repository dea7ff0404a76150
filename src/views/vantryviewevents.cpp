// The month view's event commands: Add, Display, Modify, Delete, Cut, Copy and Paste on the selected
// date and the event list, with their enable rules and the buttons of the form.
#include "editor/eventsheet.h"
#include "lists/eventlistops.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "res/commandids.h"
#include "res/ids_views.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/eventlistctrl.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <memory>

using namespace MonthViewIds;

void CVantryView::RegisterEventCommands() {
    SetButtonCommand(kAddButton, [this] { OnEventAdd(); });
    SetButtonCommand(kDisplayButton, [this] { OnEventDisplay(); });
    SetButtonCommand(kModifyButton, [this] { OnEventModify(); });
    SetButtonCommand(kDeleteButton, [this] { OnEventDelete(); });
    if (!m_router)
        return;
    struct SCommand {
        int id;
        void (CVantryView::*handler)();
        bool (CVantryView::*enabled)() const;
    };
    const SCommand commands[] = {
        {kCmdAdd, &CVantryView::OnEventAdd, &CVantryView::CanAddEvent},
        {kCmdDisplay, &CVantryView::OnEventDisplay, &CVantryView::CanActOnOneEvent},
        {kCmdModify, &CVantryView::OnEventModify, &CVantryView::CanActOnOneEvent},
        {kCmdDelete, &CVantryView::OnEventDelete, &CVantryView::CanActOnEvents},
        {kCmdCut, &CVantryView::OnEditCut, &CVantryView::CanActOnEvents},
        {kCmdCopy, &CVantryView::OnEditCopy, &CVantryView::CanActOnEvents},
        {kCmdPaste, &CVantryView::OnEditPaste, &CVantryView::CanPasteEvents},
    };
    for (const SCommand& c : commands) {
        m_router->SetHandler(c.id, this, [this, h = c.handler] { (this->*h)(); });
        if (c.enabled)
            m_router->SetUpdater(c.id, this, [this, e = c.enabled](CCmdUI& ui) { ui.Enable((this->*e)()); });
    }
    // "&Undo Delete": the step's name joins the menu text, and the command is enabled only with a step.
    RegisterUndoCommands(*m_router, this, m_commands);
}

void CVantryView::OnEventsChanged() {
    RepaintDayCells();
    // A calendar just opened is listed by its initial update's click on today.
    if (!m_awaitingDay)
        RefreshDayEvents();
    UpdateCommands();
}

bool CVantryView::CanAddEvent() const {
    return m_doc && IsYearValid();
}

bool CVantryView::CanActOnOneEvent() const {
    return m_doc && IsYearValid() && m_eventList->GetSelectedCount() == 1;
}

bool CVantryView::CanActOnEvents() const {
    return m_doc && IsYearValid() && m_eventList->GetSelectedCount() >= 1;
}

bool CVantryView::CanPasteEvents() const {
    return m_doc && IsYearValid() && m_doc->GetClipboardCount() > 0;
}

void CVantryView::GoToEvent(const CEventItem* event) {
    m_selectedDate = event->GetStartDate();
    FillMonthGrid(false);
    SelectDay(m_selectedDate.GetDay(), true);
    m_eventList->SelectEvent(event, true);
    UpdateEventButtons();
}

void CVantryView::OnEventAdd() {
    if (!CanAddEvent())
        return;
    auto event = std::make_unique<CEventItem>();
    event->SetStartDate(m_selectedDate);
    // Cancel: the new event is dropped and nothing changes.
    if (CEventSheet::Run(this, *event, false, m_selectedDate) != kIdOk)
        return;
    // The event starts on its first occurrence on or after the chosen day.
    const COleDateTime next = event->GetNextOccurrence(event->GetStartDate());
    if (next.IsValid())
        event->SetStartDate(next);
    if (const CEventItem* added = m_commands->Add(std::move(event)))
        GoToEvent(added);
}

void CVantryView::OnEventDisplay() {
    if (CanActOnOneEvent())
        EventListOps::DisplaySelected(*m_eventList, m_selectedDate);
}

void CVantryView::OnEventModify() {
    if (!CanActOnOneEvent())
        return;
    CEventItem* event = nullptr;
    if (EventListOps::ModifySelected(*m_eventList, DayOf(m_selectedDate), *m_commands, &event) != kIdOk ||
        !event)
        return;
    // Also when it was modified from a later day on which it recurs.
    GoToEvent(event);
}

void CVantryView::OnEventDelete() {
    if (!CanActOnEvents())
        return;
    EventListOps::TransferSelected(*m_eventList, *m_commands, TransferAction::Delete);
    // Declined or not, the buttons and the cells (a day may have lost its last event) are brought up to date.
    UpdateEventButtons();
    RepaintDayCells();
}

void CVantryView::OnEditCut() {
    if (!CanActOnEvents())
        return;
    EventListOps::TransferSelected(*m_eventList, *m_commands, TransferAction::Cut);
    UpdateEventButtons();
    RepaintDayCells();
}

void CVantryView::OnEditCopy() {
    if (CanActOnEvents())
        EventListOps::TransferSelected(*m_eventList, *m_commands, TransferAction::Copy);
}

void CVantryView::OnEditPaste() {
    if (!CanPasteEvents())
        return;
    EventListOps::PasteEvents(*m_eventList, *m_commands, DayOf(m_selectedDate));
    UpdateEventButtons();
    RepaintDayCells();
}
