// CEventSheet: the modal sheet in which the user adds or modifies an event. It works on a private
// working copy with the Event, Remind and Repeat pages; only OK copies the working copy back. The pages
// are given the working copy and the mode, and know nothing of the sheet.
#pragma once

#include "model/eventitem.h"
#include "res/stringids.h"
#include "ui/propertysheet.h"

class CEventEventPage;
class CEventNotifyPage;
class CEventRepeatPage;

// The mode is the number of the sheet's title string.
enum class EventSheetMode {
    Add = kStrAddEvent,       // "Add Event"
    Modify = kStrModifyEvent, // "Modify Event - <long date>"
};

class CEventSheet : public CPropertySheet {
    Q_OBJECT

public:
    // target is the caller's event (not owned), overwritten only when the sheet ends with OK; date is the
    // day the sheet was opened from (shown in the title in Modify mode).
    CEventSheet(EventSheetMode mode, const COleDateTime& date, CEventItem* target, QWidget* parent = nullptr,
                int startPage = 0);

    // Runs the sheet modally: kIdOk with the target holding the edited event, kIdCancel with it untouched.
    int DoModal();
    // Opens the sheet on an event in Modify mode (modify) or Add mode; returns as DoModal.
    static int Run(QWidget* parent, CEventItem& event, bool modify, const COleDateTime& date);

    EventSheetMode Mode() const { return m_mode; }
    bool IsModify() const { return m_mode == EventSheetMode::Modify; }
    const COleDateTime& Date() const { return m_date; }
    CEventItem& WorkingCopy() { return m_work; }
    const CEventItem& WorkingCopy() const { return m_work; }
    CEventEventPage* EventPage() const { return m_eventPage; }
    CEventNotifyPage* NotifyPage() const { return m_notifyPage; }
    CEventRepeatPage* RepeatPage() const { return m_repeatPage; }

protected:
    // Withdraws the acknowledgement when the reminder is off or the Remind page asks for it, then copies
    // the working copy over the target.
    void OnSheetOK() override;

private:
    EventSheetMode m_mode;
    COleDateTime m_date;
    CEventItem* m_target;
    CEventItem m_work;
    CEventEventPage* m_eventPage;
    CEventNotifyPage* m_notifyPage;
    CEventRepeatPage* m_repeatPage;
};
