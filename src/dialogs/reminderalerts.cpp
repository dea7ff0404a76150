// The alert sound, the desktop notification of each batch of newly due reminders, and the snoozes.
#include "dialogs/reminderalerts.h"

#include "model/calendar.h"
#include "platform/widgets/notifications.h"
#include "platform/widgets/services.h"
#include "profile/settingssection.h"
#include "res/ids_reminders.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "undo/eventcommands.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace RemindersIds;

namespace {

// Tells the user about newly due reminders by sound and desktop notification, and holds back the
// snoozed ones until their time is up. A shown notification is kept as a batch under the service's
// handle, and the user's answer finds its way back to those events through OnAction. Snoozes wait
// in a map until TakeExpiredSnoozes moves those still due to the woken set, which TakeWoken
// empties event by event. All three containers hold bare event pointers, so the store's change and
// ContentsDeleting signals must clear them out along with the events.
constexpr qint64 kSecondsPerDay = 86400;

// The moment the notification names: the due occurrence (the start when none was recorded).
COleDateTime NoticeDate(const CEventItem& event) {
    // A due occurrence can differ from the start date, so the start serves only when the due one
    // is not valid.
    const COleDateTime& due = event.GetDueOccurrence();
    return due.IsValid() ? due : event.GetStartDate();
}

} // namespace

CReminderAlerts::CReminderAlerts(CVantryDoc* store, CEventCommands* commands, QObject* parent)
    : QObject(parent), m_store(store), m_commands(commands) {
    // Without a store nothing is connected, and OnAction and TakeExpiredSnoozes test m_store again
    // before they use it.
    if (!store)
        return;
    connect(store, &CVantryDoc::EventsChanged, this, &CReminderAlerts::OnEventsChanged);
    // Another calendar: its events are not those snoozed or notified.
    connect(store, &CVantryDoc::ContentsDeleting, this, &CReminderAlerts::Clear);
}

CReminderAlerts::~CReminderAlerts() {
    // The notifications' actions would reach a store that may be gone.
    Clear();
}

qint64 CReminderAlerts::SecondsOf(const COleDateTime& moment) {
    // The linear value counts days, so 1.5 becomes 129600 seconds. Rounding rather than truncating
    // keeps a tiny floating-point error from moving a moment to the second before.
    return std::llround(COleDateTime::ToLinear(moment.m_dt) * double(kSecondsPerDay));
}

void CReminderAlerts::PlayReminderSound() {
    ISound* sound = Services().sound.get();
    if (!sound)
        return;
    switch (CSettingsSection::GetRemindersRadioButton()) {
    case 1:
        sound->PlayWave(CSettingsSection::GetWavFileName());
        break;
    case 2:
        break;
    default:
        sound->Beep();
        break;
    }
}

QString CReminderAlerts::NoticeSummary(const EventList& batch) {
    if (batch.size() == 1)
        return LoadString(kStrNoticeOne);
    //: The title of a notification naming several reminders.
    return tr("%n reminders", nullptr, int(batch.size()));
}

QString CReminderAlerts::NoticeBody(const EventList& batch) {
    QStringList lines;
    for (const CEventItem* e : batch) {
        if (lines.size() == kMaxNoticeLines) {
            //: The last line of a notification, counting the reminders it does not name.
            lines << tr("and %n more", nullptr, int(batch.size()) - kMaxNoticeLines);
            break;
        }
        const QString date = FormatLongDate(NoticeDate(*e));
        if (e->m_begin.IsSet())
            //: A reminder in a notification: %1 the event's description, %2 the long date, %3 the begin time.
            lines << tr("%1 \xe2\x80\x94 %2 at %3").arg(e->GetDescription(), date, e->m_begin.Format());
        else
            //: A reminder in a notification: %1 the event's description, %2 the long date.
            lines << tr("%1 \xe2\x80\x94 %2").arg(e->GetDescription(), date);
    }
    return lines.join(u'\n');
}

void CReminderAlerts::NotifyBatch(const EventList& batch) {
    if (batch.isEmpty() || !CSettingsSection::GetDesktopNotifications())
        return;
    INotifications* service = Services().notifications.get();
    if (!service)
        return;
    SDesktopNotification n;
    n.appName = LoadString(kStrAppName);
    n.icon = QStringLiteral("orvana");
    n.summary = NoticeSummary(batch);
    n.body = NoticeBody(batch);
    n.actions = {{QString::fromLatin1(kActionAcknowledge), LoadString(kStrNoticeAcknowledge)},
                 {QString::fromLatin1(kActionSnooze), LoadString(kStrNoticeSnooze)},
                 {QString::fromLatin1(kActionOpen), LoadString(kStrNoticeOpen)},
                 {QString::fromLatin1(kActionDefault), QString()}};
    // It stays, also after an action, until its reminders are dealt with (then it is withdrawn).
    n.resident = true;
    n.timeoutMs = 0;
    // The handle is known only after Notify returns; the handler finds its batch by it.
    auto handle = std::make_shared<quint64>(0);
    const QPointer<CReminderAlerts> self(this);
    *handle = service->Notify(n, [self, handle](const QString& key) {
        if (self)
            self->OnAction(*handle, key);
    });
    if (*handle != 0)
        m_batches.push_back({*handle, batch});
}

bool CReminderAlerts::IsLive(CEventItem* event, const COleDateTime& now) const {
    return m_store && m_store->Holds(event) && !IsSnoozed(event) && event->IsReminderDue(now);
}

void CReminderAlerts::OnAction(quint64 handle, const QString& key) {
    const auto it = std::find_if(m_batches.begin(), m_batches.end(),
                                 [handle](const SBatch& b) { return b.handle == handle; });
    if (it == m_batches.end())
        return;
    // Only what is still stored, due and not snoozed: an event dealt with meanwhile keeps its state.
    const COleDateTime now = GetLocalNow();
    EventList live;
    for (CEventItem* e : it->events)
        if (IsLive(e, now))
            live.append(e);
    if (key == QLatin1String(kActionAcknowledge)) {
        if (m_commands && !live.isEmpty())
            m_commands->Acknowledge(live, now);
    } else if (key == QLatin1String(kActionSnooze)) {
        Snooze(live, kDefaultSnoozeMinutes, now);
    } else if (key == QLatin1String(kActionOpen) || key == QLatin1String(kActionDefault)) {
        // Selected by the list's next fill, whether the window opens now or reloads.
        m_woken.insert(live.cbegin(), live.cend());
        // Not from within the notification service's own dispatch: the window may run a modal loop.
        QTimer::singleShot(0, this, [this] { Q_EMIT OpenRequested(); });
    }
    // What was dealt with, before or just now, leaves it; with nothing left it goes.
    Prune(handle, now);
}

void CReminderAlerts::Prune(quint64 handle, const COleDateTime& now) {
    const auto it = std::find_if(m_batches.begin(), m_batches.end(),
                                 [handle](const SBatch& b) { return b.handle == handle; });
    if (it == m_batches.end())
        return;
    it->events.removeIf([this, &now](CEventItem* e) { return !IsLive(e, now); });
    if (!it->events.isEmpty())
        return;
    if (INotifications* service = Services().notifications.get())
        service->Close(it->handle);
    m_batches.erase(it);
}

void CReminderAlerts::Snooze(const EventList& events, int minutes, const COleDateTime& now) {
    if (minutes <= 0)
        return;
    const qint64 until = SecondsOf(now) + qint64(minutes) * 60;
    std::unordered_set<const CEventItem*> snoozed;
    for (CEventItem* e : events) {
        if (!e)
            continue;
        m_snoozes[e] = until;
        m_woken.erase(e);
        snoozed.insert(e);
    }
    if (snoozed.empty())
        return;
    Forget([&snoozed](const CEventItem* e) { return snoozed.count(e) != 0; });
    Q_EMIT SnoozesChanged();
}

bool CReminderAlerts::IsSnoozed(const CEventItem* event) const {
    // The cast only matches the map's key type; the event is not touched.
    return m_snoozes.count(const_cast<CEventItem*>(event)) != 0;
}

void CReminderAlerts::EndSnooze(const CEventItem* event) {
    m_snoozes.erase(const_cast<CEventItem*>(event));
}

EventList CReminderAlerts::TakeExpiredSnoozes(const COleDateTime& now) {
    EventList woke;
    if (m_snoozes.empty())
        return woke;
    const qint64 nowSecs = SecondsOf(now);
    for (auto it = m_snoozes.begin(); it != m_snoozes.end();) {
        // A snooze ending exactly at now has expired.
        if (it->second > nowSecs) {
            ++it;
            continue;
        }
        CEventItem* e = it->first;
        // Erased before the checks, so a snooze whose event is gone or no longer due ends as well,
        // without waking anything.
        it = m_snoozes.erase(it);
        // Acknowledged, or its due period over, meanwhile: nothing to say.
        if (!m_store || !m_store->Holds(e) || !e->IsReminderDue(now))
            continue;
        e->m_notify.SetNewlyDue(true);
        m_woken.insert(e);
        woke.append(e);
    }
    return woke;
}

// The mark works once: a second call for the same event returns false.
bool CReminderAlerts::TakeWoken(const CEventItem* event) {
    return m_woken.erase(event) != 0;
}

bool CReminderAlerts::MarkAlerted(const CEventItem* event) {
    const qint64 occurrence = SecondsOf(event->GetDueOccurrence());
    const auto [it, added] = m_alerted.try_emplace(event, occurrence);
    if (added || it->second != occurrence) {
        it->second = occurrence;
        return true;
    }
    return false;
}

void CReminderAlerts::OnEventsChanged(const SEventChange& change) {
    if (change.kind == EventChange::Added)
        return;
    // Removed, or changed so that its reminder may come due anew.
    for (const CEventItem* e : change.events)
        m_alerted.erase(e);
    // A set: a change of thousands of events against batches of thousands stays linear.
    const std::unordered_set<const CEventItem*> named(change.events.cbegin(), change.events.cend());
    if (change.kind == EventChange::Removed) {
        for (const CEventItem* e : change.events) {
            EndSnooze(e);
            m_woken.erase(e);
        }
        Forget([&named](const CEventItem* e) { return named.count(e) != 0; });
        return;
    }
    // Acknowledged or changed so that it is no longer due: its notification has nothing left to say.
    const COleDateTime now = GetLocalNow();
    Forget([&named, &now](const CEventItem* e) {
        return named.count(e) != 0 && !const_cast<CEventItem*>(e)->IsReminderDue(now);
    });
}

void CReminderAlerts::Forget(const std::function<bool(const CEventItem*)>& gone) {
    INotifications* service = Services().notifications.get();
    for (auto it = m_batches.begin(); it != m_batches.end();) {
        // A batch that still names some events stays open with its text unchanged; only its answer
        // now covers fewer events.
        it->events.removeIf([&gone](const CEventItem* e) { return gone(e); });
        if (!it->events.isEmpty()) {
            ++it;
            continue;
        }
        if (service)
            service->Close(it->handle);
        // The batch goes even when there is no service to close its notification.
        it = m_batches.erase(it);
    }
}

void CReminderAlerts::Clear() {
    m_snoozes.clear();
    m_woken.clear();
    m_alerted.clear();
    Forget([](const CEventItem*) { return true; });
}
