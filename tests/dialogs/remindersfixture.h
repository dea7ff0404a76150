// Shared pieces of the reminder tests: the services fixture with a recording sound and notification
// service, events with reminders made to order, and the rows a reminder list shows.
#pragma once

#include "eventlistdlgfixture.h"
#include "viewsfixture.h"

#include "platform/widgets/notifications.h"
#include "platform/widgets/sound.h"
#include "ui/eventlistctrl.h"

namespace ReminderTest {

// An event that begins at hour:minute on day and reminds lead minutes before (0: no reminder).
inline std::unique_ptr<CEventItem> MakeReminder(const QString& description, const COleDateTime& day, int hour,
                                                int minute, int lead) {
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetStartDate(day);
    e->m_begin.Set(hour, minute, true);
    if (lead > 0)
        e->m_notify.SetReminder(int(NotifyUnit::Minutes), lead);
    return e;
}

// The rows of a list: the description, " *" when selected.
using ListTest::Rows;

// The view tests' services plus a recording sound and notification service.
class CAlertServices : public ViewTest::CServicesFixture {
public:
    void Init(const QDateTime& now) {
        ViewTest::CServicesFixture::Init(now);
        m_sound = std::make_shared<CRecordingSound>();
        m_notes = std::make_shared<CRecordingNotifications>();
        SServices s = Services();
        s.sound = m_sound;
        s.notifications = m_notes;
        InstallServices(s);
    }
    CRecordingSound& Sound() { return *m_sound; }
    CRecordingNotifications& Notes() { return *m_notes; }

private:
    std::shared_ptr<CRecordingSound> m_sound;
    std::shared_ptr<CRecordingNotifications> m_notes;
};

} // namespace ReminderTest
