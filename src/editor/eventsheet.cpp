// The event sheet: title, pages, and the copy back on OK.
#include "editor/eventsheet.h"

#include "editor/eventeventpage.h"
#include "editor/eventnotifypage.h"
#include "editor/eventrepeatpage.h"
#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "res/helpids.h"
#include "res/strings.h"

// The target is copied into m_work before the pages receive it by reference, so the pages and the
// sheet share one event that already holds the target's values.
CEventSheet::CEventSheet(EventSheetMode mode, const COleDateTime& date, CEventItem* target, QWidget* parent,
                         int startPage)
    : CPropertySheet(parent, startPage), m_mode(mode), m_date(date), m_target(target), m_eventPage(nullptr),
      m_notifyPage(nullptr), m_repeatPage(nullptr) {
    setObjectName(QStringLiteral("eventSheet"));
    // Without a target the working copy keeps its default values, and OnSheetOK has nothing to
    // copy back to.
    if (m_target)
        m_work.Copy(*m_target);
    // In Add mode the enum value is itself a string number, so the cast is enough to load the
    // title.
    setWindowTitle(IsModify() ? FormatString(kStrModifyEventOn, {FormatLongDate(date)})
                              : LoadString(int(mode)));
    m_eventPage = new CEventEventPage(m_work, IsModify());
    m_notifyPage = new CEventNotifyPage(m_work);
    m_repeatPage = new CEventRepeatPage(m_work);
    for (CPropertyPage* page :
         {static_cast<CPropertyPage*>(m_eventPage), static_cast<CPropertyPage*>(m_notifyPage),
          static_cast<CPropertyPage*>(m_repeatPage)}) {
        page->SetHelpContext(IsModify() ? kHelpModifyEvent : kHelpAddEvent);
        AddPage(page);
    }
}

int CEventSheet::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

int CEventSheet::Run(QWidget* parent, CEventItem& event, bool modify, const COleDateTime& date) {
    CEventSheet sheet(modify ? EventSheetMode::Modify : EventSheetMode::Add, date, &event, parent);
    return sheet.DoModal();
}

void CEventSheet::OnSheetOK() {
    CEventNotify& notify = m_work.m_notify;
    // The acknowledgement is cleared in the working copy before the copy below; in the reverse
    // order the target would keep the old one. The page is asked only when the reminder is on.
    if (!notify.IsOn() || m_notifyPage->UnacknowledgeRequest())
        notify.SetAcknowledged(COleDateTime::Null());
    if (m_target)
        m_target->Copy(m_work);
}
