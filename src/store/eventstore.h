// CEventStore: the events of the open calendar: the day table, the repeating list, the UID index, the
// event clipboard, the search results and the seen set of alerted reminders, and the store operations
// that change them. Knows no file: the document (CVantryDoc) loads and saves it.
#pragma once

#include "model/eventitem.h"
#include "store/eventarray.h"
#include "store/pointerset.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

using EventList = QList<CEventItem*>;

// Where a stored event sits: the key of its day array and its index there, and its index in the
// repeating list (-1 when it is not listed). kNoDayKey: no array named (the start date's is meant).
struct SEventPlace {
    DayKey key = kNoDayKey;
    qsizetype dayIndex = -1;
    qsizetype repeatingIndex = -1;
};

// An event taken out of the store with the place it had, so that it can go back exactly there.
struct STakenEvent {
    std::unique_ptr<CEventItem> event;
    SEventPlace place;
};

// What a store operation did to the events it names.
enum class EventChange {
    Added,    // now stored (also put back by an undo)
    Removed,  // taken out; alive while the signal runs, owned by the caller or freed afterwards
    Modified, // still stored, fields changed (perhaps filed under another day)
};

// The payload of CVantryDoc::EventsChanged: one per store operation.
struct SEventChange {
    EventChange kind = EventChange::Modified;
    QList<const CEventItem*> events;
    // The same events by UID, in the same order: what outlives the events themselves.
    QList<CEventUid> uids;
    bool Contains(const CEventItem* event) const { return events.contains(event); }
};

// The months (12 * year + month) in which a rule can occur: from first to last, those whose distance
// from phase is a multiple of period. first > last: none.
struct SRuleMonths {
    std::int32_t first;
    std::int32_t last;
    std::int32_t period;
    std::int32_t phase;
    bool Holds(std::int32_t month) const {
        return first <= month && month <= last && (period == 1 || (month - phase) % period == 0);
    }
};

class CEventStore : public QObject {
    Q_OBJECT

public:
    explicit CEventStore(QObject* parent = nullptr);
    ~CEventStore() override;

    // Store operations: every change to events goes through these; each emits EventsChanged once
    // (nothing for an empty list) and calls OnEventsChanged (the document marks itself modified).

    // Files the event under its start date (and in the repeating list when it repeats). An event
    // without a UID, or with one the store already holds (a copy), gets a new one.
    CEventItem* AddEvent(std::unique_ptr<CEventItem> event);
    // Files the events in order; returns them.
    EventList AddEvents(std::vector<std::unique_ptr<CEventItem>> events);
    // Takes an event out of every list of the store and frees it.
    void RemoveEvent(CEventItem* event);
    // Takes the events (each once; unknown ones are skipped) out of the store, in order, with their places.
    std::vector<STakenEvent> TakeEvents(const EventList& events);
    // TakeEvents of the events the store holds (KeepHeld), the others left alone.
    std::vector<STakenEvent> TakeHeldEvents(const EventList& events);
    // Puts taken events back at their places, the last first, so that each regains its old index.
    // The taken list is left holding no events.
    void RestoreEvents(std::vector<STakenEvent>& taken);
    // Copies an edited copy over a stored event; the event then starts on its first occurrence on or
    // after the edited start date, is filed under that date (at the end of its array when the day
    // changed) and joins or leaves the repeating list; its reminder is no longer seen unless still due.
    void ApplyEdit(CEventItem* event, const CEventItem& edited);
    // Moves a stored event to another start date with the same rules as ApplyEdit.
    void MoveToDate(CEventItem* event, const COleDateTime& startDate);
    // Sets the fields and the place of a stored event exactly (the undo of an edit or a move).
    void RestoreEdit(CEventItem* event, const CEventItem& values, const SEventPlace& place);
    // Copies of the clipboard placed on day, in clipboard order: a repeating copy starts on its first
    // occurrence on or after day, any other copy on day. accept may adjust or refuse each (a refusal
    // ends the list; those before it stay). The copies are not stored.
    std::vector<std::unique_ptr<CEventItem>>
    MakePasteCopies(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept = {}) const;
    // Pastes the clipboard onto day (MakePasteCopies, then AddEvents); returns the pasted events.
    EventList PasteClipboard(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept = {});
    // Sets the acknowledgement moment of each event (a null moment withdraws it).
    void SetAcknowledged(const QList<std::pair<CEventItem*, COleDateTime>>& moments);
    // Where a stored event sits; a dayIndex of -1 when it is not stored.
    SEventPlace PlaceOf(const CEventItem* event) const;
    // Whether the store holds the event.
    bool Holds(const CEventItem* event) const;
    // Counts the store's changes (each operation that signals, each load and each emptying): while it
    // stays the same, the events found before are still stored where they were.
    std::uint64_t GetChangeCount() const { return m_changeCount; }
    // The events of the list that the store holds, in order (Holds for each, each day array read once).
    EventList KeepHeld(const EventList& events) const;

    // Lower-level filing, used by the operations above (and by tests of the repeating list).
    void MoveEvent(CEventItem* event, const COleDateTime& oldStartDate);
    void UpdateRepeatingList(CEventItem* event);
    void GetEventsOnDay(const COleDateTime& day, EventList& out) const;
    bool HasEventsOnDay(const COleDateTime& day) const;
    bool IsEventOnDay(const CEventItem* event, const COleDateTime& day) const;
    int GetEventCount() const;
    void GetDueReminders(const COleDateTime& moment, EventList& out);
    bool CheckNewReminders();
    bool IsReminderSeen(const CEventItem* event) const;
    void MarkReminderSeen(const CEventItem* event);
    void GetExpiredEvents(const COleDateTime& before, EventList& out) const;
    void GetEventsInRange(const COleDateTime& from, const COleDateTime& to, EventList& events,
                          QStringList& dayTexts) const;
    // Each day from `from` to `to` (whole days) that has events, in date order, with the list that
    // GetEventsOnDay gives for it (not sorted); visit returns false to stop. Each rule is tested only on
    // the days its kind allows, so a long range costs about its occurrences, not days times rules.
    void
    ForEachDayWithEvents(const COleDateTime& from, const COleDateTime& to,
                         const std::function<bool(const COleDateTime& day, EventList& events)>& visit) const;
    // The exchange sort by begin time: for each position in turn, each later event that begins
    // earlier is swapped into it. Computed in n log n steps with the same order, ties included.
    static void SortByBeginTime(EventList& list);

    // Every stored event, day table in its own order, each day in insertion order.
    EventList GetAllEvents() const;
    // The day table's array for a date key, or null when the key was never used.
    const CEventArray* FindDayArray(DayKey key) const;
    // The same for the key of a date, or for the text of a date key ("19990503").
    const CEventArray* FindDayArray(const COleDateTime& date) const { return FindDayArray(DayKeyOf(date)); }
    const CEventArray* FindDayArray(const QString& key) const;
    // Number of entries in the repeating list.
    int GetRepeatingCount() const { return int(m_repeating.size()); }

    // Search results (filled by SearchEvents).
    int GetSearchResultCount() const;
    CEventItem* GetSearchResult(int index) const;
    void ClearSearchResults();
    void AddSearchResult(CEventItem* event);

    // Event clipboard: copies, outliving the open calendar.
    void CopyToClipboard(const CEventItem* event);
    // Empties the clipboard. The store is the copies' only owner, so they are freed either way.
    void ClearClipboard(bool deleteCopies);
    int GetClipboardCount() const;
    CEventItem* GetClipboardEvent(int index) const;

    // The stored event with this UID, or null.
    CEventItem* FindByUid(const CEventUid& uid) const;
    // The stored events of the UIDs, in order; UIDs the store does not hold are left out.
    EventList FindByUids(const QList<CEventUid>& uids) const;

    // Empties the store (the clipboard stays: it outlives the open calendar).
    void ClearEvents();
    // Files records as a calendar file gives them, without signals: the repeating list in their order,
    // each day array in their order. A UID that is null or taken already gets a new one.
    void FileRecords(std::vector<std::unique_ptr<CEventItem>> records);

Q_SIGNALS:
    // After each store operation, naming what it changed.
    void EventsChanged(const SEventChange& change);
    // Before the contents are deleted; lists holding event references empty themselves.
    void ContentsDeleting();

protected:
    // After each change to the stored events (also inside operations that emit once for many).
    virtual void OnEventsChanged() {}

private:
    // Files an event without a signal (loading, and the operations that signal once for many).
    // changeTime: the moment of the operation for events that need one, read at the first (0 until
    // then); null: the clock is read for this event.
    CEventItem* FileEvent(std::unique_ptr<CEventItem> event, qint64* changeTime = nullptr);
    STakenEvent Take(CEventItem* event);
    // TakeEvents, or TakeHeldEvents with heldOnly.
    std::vector<STakenEvent> TakeMany(const EventList& events, bool heldOnly);
    // TakeEvents for distinct events, Take after Take.
    std::vector<STakenEvent> TakeOneByOne(const std::vector<CEventItem*>& events);
    // The distinct events of a list, numbered in order, and by number each one's key (its start
    // date's), the day array of that key (null when none) and its index there (-1 when that array does
    // not hold it); arrays names the arrays, each once.
    struct SLocatedEvents {
        CPointerSet numbers;
        std::vector<CEventItem*> distinct;
        std::vector<DayKey> keyOf;
        std::vector<CEventArray*> arrayOf;
        std::vector<qsizetype> indexOf;
        std::vector<CEventArray*> arrays;
    };
    // Each array is read once.
    SLocatedEvents LocateEvents(const EventList& events) const;
    // Puts an event back at place: its day array's index (the end when none) under the place's key
    // (its start date's when none), and its index in the repeating list when it had one.
    void PutAt(std::unique_ptr<CEventItem> event, const SEventPlace& place);
    void Emit(EventChange kind, QList<const CEventItem*> events);
    CEventArray& ArrayFor(DayKey key);
    // The array of the date's key, creating it on first use.
    CEventArray& ArrayFor(const COleDateTime& date) { return ArrayFor(DayKeyOf(date)); }
    // GetEventsOnDay as the loop over every rule, for a day that is not a whole day.
    void GetEventsOnAnyDay(const COleDateTime& day, EventList& out) const;

    // Gives the event a new UID when it has none or the index holds another event under it; indexes it.
    void IndexUid(CEventItem* event);
    // Where the day index holds the key's array (created empty on first use); null outside its days.
    CEventArray** IndexSlot(DayKey key);

    // Date key -> events of that start date. Integer keys order the days as their texts do.
    std::map<DayKey, std::unique_ptr<CEventArray>> m_dayTable;
    // The day table's arrays by day number from 0 (30 December 1899) to 31 December 2100, null for a
    // key not in the table: records out of day order and each day's listing find their array without a
    // search. Empty until the first array is filed.
    static constexpr DayKey kIndexedDays = 73416;
    std::vector<CEventArray*> m_dayIndex;
    std::vector<CEventItem*> m_repeating; // stored events whose rule is on

    // The months of each entry of the repeating list, in its order: a month's listing tests only the
    // rules that can fall in it, reading a small array instead of every rule. Built on first use after
    // a change to the repeating list or to the events.
    const std::vector<SRuleMonths>& RuleMonths() const;
    void ForgetRuleMonths() { m_ruleMonthsBuilt = false; }
    mutable std::vector<SRuleMonths> m_ruleMonths;
    mutable bool m_ruleMonthsBuilt = false;
    std::uint64_t m_changeCount = 0;
    std::vector<std::unique_ptr<CEventItem>> m_clipboard;
    std::vector<CEventItem*> m_searchResults;
    std::unordered_set<const CEventItem*> m_seen;
    // Every stored event by UID; built on first use after FileRecords (m_uidIndexBuilt false until then).
    QHash<CEventUid, CEventItem*>& UidIndex() const;
    mutable QHash<CEventUid, CEventItem*> m_byUid;
    mutable bool m_uidIndexBuilt = true;
    // The array last reached and its key: a file's records come day by day.
    CEventArray* m_lastArray = nullptr;
    DayKey m_lastKey = kNoDayKey;
};
