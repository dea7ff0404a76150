// The operations every event list runs on its selected rows, as undo steps on the store.
#include "lists/eventlistops.h"

#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/widgets/services.h"
#include "res/helpids.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/pointerset.h"
#include "store/vantrydoc.h"
#include "ui/dialoghelpers.h"
#include "ui/eventlistctrl.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"

#include <unordered_set>

namespace {

// Whether the store still holds the event under the key of the given start date.
bool IsStoredUnder(const CVantryDoc& store, const CEventItem* event, const COleDateTime& startDate) {
    const CEventArray* array = store.FindDayArray(GetDateKey(startDate));
    return array && array->Find(event) >= 0;
}

// The events of the rows, walked from the last, each once however many rows it has.
EventList DistinctEventsFromLast(const CEventListCtrl& list, const std::vector<int>& rows) {
    EventList events;
    CPointerSet seen(rows.size());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (CEventItem* event = list.GetEvent(*it); seen.Insert(event))
            events.append(event);
    return events;
}

} // namespace

namespace EventListOps {

bool TransferSelected(CEventListCtrl& list, CEventCommands& commands, TransferAction action) {
    // Nothing selected: nothing to do, and the clipboard keeps what it holds.
    const int selected = list.GetSelectedCount();
    if (selected == 0)
        return false;
    if (action == TransferAction::Delete && !ConfirmDeletion(&list, selected))
        return false;

    CVantryDoc& store = *commands.Document();
    const CWaitCursor wait;
    if (action != TransferAction::Delete)
        store.ClearClipboard(true);
    // An event listed twice is handled once.
    const EventList events = DistinctEventsFromLast(list, list.GetSelectedRows());
    if (action != TransferAction::Delete)
        for (CEventItem* event : events)
            store.CopyToClipboard(event);
    if (action != TransferAction::Copy)
        commands.Remove(events, LoadString(action == TransferAction::Delete ? kStrStepDelete : kStrStepCut));
    return !events.isEmpty();
}

void DeleteAllEvents(CEventListCtrl& list, CEventCommands& commands) {
    list.SetRedraw(false);
    // From the last row; an event listed twice is taken once, where it comes first (TakeEvents).
    EventList events;
    events.reserve(list.GetItemCount());
    for (int r = list.GetItemCount() - 1; r >= 0; --r)
        if (CEventItem* e = list.GetEvent(r))
            events.append(e);
    // The rows go first: the list need not look for each removed event among them.
    list.DeleteAllRows();
    commands.Remove(events, LoadString(kStrStepDeleteAll));
    list.SetRedraw(true);
}

bool CheckPastedRepeat(QWidget* parent, CEventItem& event) {
    if (!event.IsRepeating())
        return true;
    const COleDateTime& start = event.GetStartDate();
    if (!start.IsValid()) {
        // Whatever the answer, the event cannot be tracked.
        AfxMessageBox(parent,
                      FormatString(kStrPasteAfterLastYear, {event.GetDescription(), kLastTrackedYear,
                                                            kFirstTrackedYear, kLastTrackedYear}),
                      MsgIcon::Warning, MsgButtons::OkCancel, kHelpNotPasted);
        return false;
    }
    const COleDateTime& to = event.m_repeat.GetEndDate();
    if (!to.IsValid()) // effective indefinitely
        return true;
    if (start > to) {
        const MsgResult answer =
            AfxMessageBox(parent,
                          FormatString(kStrPasteAfterToDate,
                                       {event.GetDescription(), FormatLongDate(start), FormatLongDate(to)}),
                          MsgIcon::Information, MsgButtons::OkCancel, kHelpPastedIndefinitely);
        if (answer != MsgResult::Ok)
            return false;
        event.m_repeat.SetEndDate(COleDateTime::Null());
    }
    return true;
}

void PasteEvents(CEventListCtrl& list, CEventCommands& commands, const COleDateTime& day) {
    const COleDateTime target = DayOf(day);
    EventList pasted;
    {
        const CWaitCursor wait;
        list.SetRedraw(false);
        pasted = commands.Paste(target, [&list](CEventItem& copy) { return CheckPastedRepeat(&list, copy); });
        const CVantryDoc& store = *commands.Document();
        // The events listed already, looked up once rather than a scan of the rows per copy.
        std::unordered_set<const CEventItem*> listed;
        for (int r = 0; r < list.GetItemCount(); ++r)
            listed.insert(list.GetEvent(r));
        const CEventItem* last = nullptr;
        for (CEventItem* e : pasted) {
            if (!store.IsEventOnDay(e, target))
                continue;
            if (listed.insert(e).second)
                list.AddEventRow(e, false);
            last = e;
        }
        if (last)
            list.SelectEvent(last, true);
    }
    list.Sort();
    list.SetRedraw(true);
}

void AcknowledgeSelected(CEventListCtrl& list, CEventCommands& commands) {
    const std::vector<int> rows = list.GetSelectedRows();
    const EventList events = DistinctEventsFromLast(list, rows);
    list.DeleteRows(rows);
    commands.Acknowledge(events, GetLocalNow());
}

void DisplaySelected(CEventListCtrl& list, const COleDateTime& day) {
    if (const CEventItem* event = list.GetFirstSelected())
        CEventTextDlg(*event, day, &list).DoModal();
}

int ModifySelected(CEventListCtrl& list, const COleDateTime& day, CEventCommands& commands,
                   CEventItem** edited) {
    if (edited)
        *edited = nullptr;
    if (list.GetSelectedCount() != 1)
        return 0;
    CEventItem* event = list.GetFirstSelected();
    if (!event)
        return 0;
    if (edited)
        *edited = event;
    const COleDateTime oldStart = event->GetStartDate();

    // The sheet edits a copy: timers keep running inside its modal loop, and whatever they open may
    // remove the event or reload this list before the sheet returns.
    CEventItem work(*event);
    const int result = CEventSheet::Run(&list, work, true, day);
    if (result != kIdOk)
        return result;
    CVantryDoc& store = *commands.Document();
    if (!IsStoredUnder(store, event, oldStart)) {
        if (edited)
            *edited = nullptr;
        return kIdCancel;
    }
    commands.Modify(event, work);
    // The row was rewritten from the change signal; it goes when the event no longer falls on day.
    const int row = list.FindEventRow(event);
    if (row >= 0 && !store.IsEventOnDay(event, day))
        list.DeleteRow(row);
    return result;
}

void DisplayOnItsDay(CEventListCtrl& list) {
    if (list.GetSelectedCount() != 1)
        return;
    if (const CEventItem* event = list.GetFirstSelected())
        DisplaySelected(list, event->GetStartDate());
}

bool ModifyOnItsDay(CEventListCtrl& list, CEventCommands& commands, CEventItem** edited) {
    if (edited)
        *edited = nullptr;
    if (list.GetSelectedCount() != 1)
        return false;
    const CEventItem* selected = list.GetFirstSelected();
    if (!selected)
        return false;
    // A copy: the edit may move the start date.
    const COleDateTime day = selected->GetStartDate();
    return ModifySelected(list, day, commands, edited) == kIdOk;
}

} // namespace EventListOps
