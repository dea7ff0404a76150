// CReminderAlerts: what happens when reminders come due, besides the Display Reminders window: the
// alert sound, one desktop notification per batch of reminders, and the snoozed reminders. The month
// view owns one; the Display Reminders dialog snoozes through it.
#pragma once

#include "store/vantrydoc.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

class CEventCommands;

class CReminderAlerts : public QObject {
    Q_OBJECT

public:
    // The notification's actions.
    static constexpr const char* kActionAcknowledge = "acknowledge";
    static constexpr const char* kActionSnooze = "snooze";
    static constexpr const char* kActionOpen = "open";
    // A click on the notification: Open, with no label of its own.
    static constexpr const char* kActionDefault = "default";
    // Most reminders a notification names one by one; the rest are counted.
    static constexpr int kMaxNoticeLines = 10;

    CReminderAlerts(CVantryDoc* store, CEventCommands* commands, QObject* parent = nullptr);
    ~CReminderAlerts() override;

    // A moment as whole seconds on one line, for comparing moments and measuring the time between.
    static qint64 SecondsOf(const COleDateTime& moment);

    // The sound chosen in the settings: "RemindersRadioButton" 0 the desktop's alert sound, 1 the
    // "WavFileName" file, 2 none (any other value counts as 0).
    static void PlayReminderSound();

    // One desktop notification naming the events of a batch of newly due reminders, when
    // "DesktopNotifications" is on. Of those still due and not snoozed, its "Acknowledge" acknowledges
    // them (one undo step), "Snooze" snoozes them for the window's default snooze, and "Open" asks for
    // the Display Reminders window with them selected (OpenRequested). It is withdrawn as soon as none
    // of its reminders is still due and unsnoozed, whoever dealt with them.
    void NotifyBatch(const EventList& batch);
    // The notification text of a batch: summary and body.
    static QString NoticeSummary(const EventList& batch);
    static QString NoticeBody(const EventList& batch);

    // Takes the events' reminders out of the reminder list for minutes from now; they alert again when
    // the time is up, unless no longer due by then. Their notifications are withdrawn.
    void Snooze(const EventList& events, int minutes, const COleDateTime& now);
    bool IsSnoozed(const CEventItem* event) const;
    int GetSnoozeCount() const { return int(m_snoozes.size()); }
    // A newly due occurrence ends its event's snooze.
    void EndSnooze(const CEventItem* event);
    // The snoozed events whose time is up at now and which are still due: their snoozes end, each is
    // flagged newly due and counts as woken until the reminder list takes it (TakeWoken).
    EventList TakeExpiredSnoozes(const COleDateTime& now);
    // Whether the reminder list is to select the event at its next fill (it woke from a snooze, or its
    // notification's Open asked for it) and has not yet; clears that.
    bool TakeWoken(const CEventItem* event);
    // Records the event's due occurrence as alerted; false when it was already, and the clock went back
    // over its reminder (the hour repeated when summer time ends): one alert per occurrence. A change
    // of the event forgets it.
    bool MarkAlerted(const CEventItem* event);

Q_SIGNALS:
    // The notification's "Open": the Display Reminders window is wanted (sent from the event loop).
    void OpenRequested();
    // Reminders were snoozed: a list showing them leaves them out.
    void SnoozesChanged();

private:
    struct SBatch {
        quint64 handle = 0; // the notification service's
        EventList events;
    };

    void OnAction(quint64 handle, const QString& key);
    void OnEventsChanged(const SEventChange& change);
    // Drops events from the batches; closes the notifications left naming none.
    void Forget(const std::function<bool(const CEventItem*)>& gone);
    // Stored, due now and not snoozed: what a notification still stands for.
    bool IsLive(CEventItem* event, const COleDateTime& now) const;
    // Drops from the handle's batch what is no longer live; closes its notification when none is.
    void Prune(quint64 handle, const COleDateTime& now);
    void Clear();

    QPointer<CVantryDoc> m_store;
    QPointer<CEventCommands> m_commands;
    std::map<CEventItem*, qint64> m_snoozes; // event -> the second its snooze ends
    std::unordered_set<const CEventItem*> m_woken;
    std::map<const CEventItem*, qint64> m_alerted; // event -> the occurrence it alerted, in seconds
    std::vector<SBatch> m_batches;
};
