// The operations every event list runs on its selected rows and the store: delete, cut, copy, paste,
// delete all, acknowledge, display and modify.
#include "ui/dialoghelpers.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/widgets/services.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "ui/eventlistctrl.h"

#include <memory>
#include <unordered_set>

namespace {

constexpr int kPastedAfter2100String = 560;
constexpr int kPastedAfterToDateString = 561;
constexpr int kPastedAfter2100Help = 134;
constexpr int kPastedAfterToDateHelp = 135;

// Whether the store still holds the event under the key of the given start date.
bool IsStoredUnder(const CVantryDoc& store, const CEventItem* event, const COleDateTime& startDate) {
    const CEventArray* array = store.FindDayArray(GetDateKey(startDate));
    return array && array->Find(event) >= 0;
}

} // namespace

bool CEventListCtrl::TransferSelected(CVantryDoc& store, TransferAction action) {
    // Nothing selected: nothing to do, and the clipboard keeps what it holds.
    const int selected = GetSelectedCount();
    if (selected == 0)
        return false;
    if (action == TransferAction::Delete && !ConfirmDeletion(this, selected))
        return false;

    const CWaitCursor wait;
    if (action != TransferAction::Delete)
        store.ClearClipboard(true);
    // An event listed twice is handled once: removing it a second time would touch a deleted event.
    std::unordered_set<const CEventItem*> handled;
    bool any = false;
    const std::vector<int> rows = GetSelectedRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        CEventItem* event = GetEvent(*it);
        if (!event)
            continue;
        any = true;
        const bool first = handled.insert(event).second;
        if (first && action != TransferAction::Delete)
            store.CopyToClipboard(event);
        if (action != TransferAction::Copy) {
            DeleteRow(*it);
            if (first)
                store.RemoveEvent(event);
        }
    }
    // Rows of an event that was removed through another of its rows go too.
    if (action != TransferAction::Copy)
        for (int r = GetItemCount() - 1; r >= 0; --r)
            if (handled.count(GetEvent(r)))
                DeleteRow(r);
    return any;
}

void CEventListCtrl::DeleteAllEvents(CVantryDoc& store) {
    SetRedraw(false);
    std::vector<CEventItem*> events;
    std::unordered_set<const CEventItem*> seen;
    for (int r = GetItemCount() - 1; r >= 0; --r)
        if (CEventItem* e = GetEvent(r); e && seen.insert(e).second)
            events.push_back(e);
    // No row may point to an event while it is deleted.
    DeleteAllRows();
    for (CEventItem* e : events)
        store.RemoveEvent(e);
    SetRedraw(true);
}

bool CEventListCtrl::CheckPastedRepeat(CEventItem& event) {
    if (!event.IsRepeating())
        return true;
    const COleDateTime& start = event.GetStartDate();
    if (!start.IsValid()) {
        // Whatever the answer, the event cannot be tracked.
        AfxMessageBox(this,
                      FormatString(kPastedAfter2100String, {event.GetDescription(), kLastTrackedYear,
                                                            kFirstTrackedYear, kLastTrackedYear}),
                      MsgIcon::Warning, MsgButtons::OkCancel, kPastedAfter2100Help);
        return false;
    }
    const COleDateTime& to = event.m_repeat.GetEndDate();
    if (!to.IsValid()) // effective indefinitely
        return true;
    if (start > to) {
        const MsgResult answer =
            AfxMessageBox(this,
                          FormatString(kPastedAfterToDateString,
                                       {event.GetDescription(), FormatLongDate(start), FormatLongDate(to)}),
                          MsgIcon::Information, MsgButtons::OkCancel, kPastedAfterToDateHelp);
        if (answer != MsgResult::Ok)
            return false;
        event.m_repeat.SetEndDate(COleDateTime::Null());
    }
    return true;
}

void CEventListCtrl::PasteEvents(CVantryDoc& store, const COleDateTime& day) {
    const COleDateTime target = DayOf(day);
    {
        const CWaitCursor wait;
        SetRedraw(false);
        for (int i = 0; i < store.GetClipboardCount(); ++i) {
            const CEventItem* source = store.GetClipboardEvent(i);
            if (!source)
                continue;
            auto copy = std::make_unique<CEventItem>(*source);
            copy->SetStartDate(copy->IsRepeating() ? copy->GetNextOccurrence(target) : target);
            // A refused event ends the paste; the ones before it stay.
            if (!CheckPastedRepeat(*copy))
                break;
            CEventItem* pasted = copy.get();
            store.AddEvent(std::move(copy));
            if (store.IsEventOnDay(pasted, target))
                AddEventRow(pasted, true);
        }
    }
    Sort();
    SetRedraw(true);
}

void CEventListCtrl::AcknowledgeSelected(CVantryDoc& store) {
    const std::vector<int> rows = GetSelectedRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        CEventItem* event = GetEvent(*it);
        DeleteRow(*it);
        if (!event)
            continue;
        event->m_notify.SetAcknowledged(GetLocalNow());
        store.SetModifiedFlag(true);
    }
}

void CEventListCtrl::DisplaySelected(const COleDateTime& day) {
    if (const CEventItem* event = GetFirstSelected())
        CEventTextDlg(*event, day, this).DoModal();
}

int CEventListCtrl::ModifySelected(const COleDateTime& day, CVantryDoc& store, CEventItem** edited) {
    if (edited)
        *edited = nullptr;
    if (GetSelectedCount() != 1)
        return 0;
    CEventItem* event = GetFirstSelected();
    if (!event)
        return 0;
    if (edited)
        *edited = event;
    const COleDateTime oldStart = event->GetStartDate();

    // The sheet edits a copy: timers keep running inside its modal loop, and whatever they open may
    // remove the event or reload this list before the sheet returns.
    CEventItem work(*event);
    const int result = CEventSheet::Run(this, work, true, day);
    if (result != kIdOk)
        return result;
    if (!IsStoredUnder(store, event, oldStart)) {
        if (edited)
            *edited = nullptr;
        return kIdCancel;
    }
    event->Copy(work);

    store.SetModifiedFlag(true);
    // The event starts on its first occurrence on or after the start date chosen in the sheet.
    const COleDateTime next = event->GetNextOccurrence(event->GetStartDate());
    if (next.IsValid())
        event->SetStartDate(next);
    store.UpdateRepeatingList(event);
    store.MoveEvent(event, oldStart);

    int row = -1;
    for (int r = 0; r < GetItemCount() && row < 0; ++r)
        if (GetEvent(r) == event)
            row = r;
    if (row < 0)
        return result;
    if (store.IsEventOnDay(event, day)) {
        UpdateEventRow(row, event);
        Sort();
    } else {
        DeleteRow(row);
    }
    return result;
}
